#pragma once

#include "Common/expression/MExpression.h"

class MSolutionSet;

// One equation coefficient * f(insideCoefficient * theta + insidePhase) +
// outsideConstant = rightSide, in the parts of its draw.
struct MSimpleTrigEquationParts
{
    MExpression outsideConstant{0};
    MExpression outsideCoefficient{1};
    MExpression insideCoefficient{1};
    MExpression insidePhase{0};
    MExpression rightSide{0};
};

// Draws one equation in the function (0 sin ... 5 cot) with the steps
// inside and outside (0 to 2 each), exact special values or two-place
// decimals, degrees or radians; with the chance noSolutionPercent (not for
// tan and cot) the value lies outside the function's range. The general
// solutions in n go to solutions (empty without any). False, with the parts
// half drawn, when a redraw reached its bound.
bool drawSimpleTrigEquation(int function, int stepsInside, int stepsOutside, bool exact,
                            bool degrees, int noSolutionPercent, MSimpleTrigEquationParts& parts,
                            MSolutionSet& solutions);
