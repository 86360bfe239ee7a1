#pragma once

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MInequality.h"

#include <optional>

// One random curve of a parametric-equations question: the pair of
// equations in t, the rectangular equation, the pieces it is plotted from,
// and the interval or bound of a parabola over part of its domain.
struct ParametricCurve
{
    // 0 circle, 1 ellipse, 2 hyperbola, 3 parabola, 4 parabola over an
    // interval, 5 parabola with a restricted domain.
    int curveType = 0;
    // Circle, ellipse: the semi-axes; hyperbola: a and b; parabola: the sign
    // and the divisor of the leading coefficient.
    int p = 0;
    int q = 0;
    // The centre, or a parabola's shifts of the free and dependent variable.
    int h = 0;
    int k = 0;
    MExpression m;
    MExpression c;
    MExpression x;
    MExpression y;
    MExpression lhs;
    MExpression rhs;
    MExpression tOfFree;
    MExpression half1;
    MExpression half2;
    MExpression asymptote1;
    MExpression asymptote2;
    double tMin = -100;
    double tMax = 100;
    MRange plotRange{-8, 1, 8, 1};
    std::optional<MCompoundInequality> tInterval;
    std::optional<MCompoundInequality> domainInterval;
    std::optional<MInequality> tBound;
    std::optional<MInequality> domainBound;
    int yOfX = 1;
    int labelsOutside = 1;

    // Draws a curve of the family; false when no parameter value of a
    // parabola lands near the origin (the draw is then rejected). A circle
    // drawn apart from another circle never has its radius and centre.
    bool draw(int type, bool shifted, bool harder, bool showParameterValues,
              const ParametricCurve* apartFrom = nullptr);

private:
    void drawEllipse(bool shifted, bool harder, const ParametricCurve* apartFrom);
    void drawHyperbola(bool shifted, bool harder, bool showParameterValues);
    bool drawParabola(bool shifted, bool harder);
};
