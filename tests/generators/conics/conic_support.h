#pragma once

// What the conic topics' tests share: a question's facts read back in
// order, and conics as the six coefficients of A x² + B xy + C y² + D x +
// E y + F = 0 found from values of an equation, apart from the topics' own
// code, so that two equations are compared up to a factor.

#include "generators/functions/functions_support.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"

#include <QString>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using Conic = std::array<double, 6>; // A, B, C, D, E, F

// The items of a list in reading order, the lines of a vertical list
// opened up.
inline void flattenInto(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    flattenInto(*line, out);
        } else {
            out.push_back(item);
        }
    }
}

struct Facts
{
    QString text;
    std::vector<std::array<double, 2>> points;
    std::vector<const MEquation*> equations;
    std::vector<double> numbers;
    std::vector<const MInequality*> inequalities;
};

inline std::optional<double> valueOf(const MExpression& e)
{
    double v = 0;
    if (!e.isLegal() || !e.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline Facts factsOf(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flattenInto(list, items);
    Facts f;
    for (const MMathObject* item : items) {
        if (const CString* t = item->text())
            f.text += t->toQString();
        else if (const MOrderedPair* p = item->orderedPair()) {
            const auto x = valueOf(p->x);
            const auto y = valueOf(p->y);
            if (x && y)
                f.points.push_back({*x, *y});
        } else if (const MEquation* e = item->equation())
            f.equations.push_back(e);
        else if (const MInequality* in = item->inequality())
            f.inequalities.push_back(in);
        else if (const MExpression* e = item->expression()) {
            if (const auto v = valueOf(*e))
                f.numbers.push_back(*v);
            else
                f.text += e->plainText().toQString();
        }
    }
    return f;
}

// lhs - rhs at (x, y).
inline std::optional<double> differenceAt(const MEquation& e, int x, int y)
{
    MExpression f = e.leftSide() - e.rightSide();
    f.substitute('x', MExpression(x), 0);
    f.substitute('y', MExpression(y), 0);
    return valueOf(f);
}

// The coefficients read off values at six lattice points, checked at two
// more (nullopt when the equation is not a polynomial of degree two).
inline std::optional<Conic> conicOf(const MEquation& e)
{
    auto at = [&](int x, int y) { return differenceAt(e, x, y); };
    const auto f00 = at(0, 0), f10 = at(1, 0), fm0 = at(-1, 0), f01 = at(0, 1), f0m = at(0, -1),
               f11 = at(1, 1);
    if (!f00 || !f10 || !fm0 || !f01 || !f0m || !f11)
        return std::nullopt;
    Conic c{};
    c[5] = *f00;
    c[0] = (*f10 + *fm0) / 2 - c[5];
    c[3] = (*f10 - *fm0) / 2;
    c[2] = (*f01 + *f0m) / 2 - c[5];
    c[4] = (*f01 - *f0m) / 2;
    c[1] = *f11 - c[0] - c[2] - c[3] - c[4] - c[5];
    for (const auto& p : {std::array<int, 2>{2, 3}, std::array<int, 2>{-3, 5}}) {
        const auto v = at(p[0], p[1]);
        const double x = p[0], y = p[1];
        const double model = c[0] * x * x + c[1] * x * y + c[2] * y * y + c[3] * x + c[4] * y + c[5];
        if (!v || std::fabs(*v - model) > 1e-6 * std::max(1.0, std::fabs(model)))
            return std::nullopt;
    }
    return c;
}

inline bool proportional(const Conic& a, const Conic& b)
{
    int w = 0;
    for (int i = 1; i < 6; ++i)
        if (std::fabs(b[size_t(i)]) > std::fabs(b[size_t(w)]))
            w = i;
    if (std::fabs(b[size_t(w)]) < 1e-12)
        return false;
    const double r = a[size_t(w)] / b[size_t(w)];
    if (std::fabs(r) < 1e-12)
        return false;
    for (size_t i = 0; i < 6; ++i)
        if (std::fabs(a[i] - r * b[i]) > 1e-7 * std::max(1.0, std::fabs(a[i])))
            return false;
    return true;
}

// An equation whose left side is f applied to a variable.
inline bool inFunctionNotation(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->equation())
        return false;
    return list.getAt(0)->equation()->leftSide().plainText().toQString().contains('f');
}

// The one equation of an answer list; in function notation the left side
// f(v) read as the other variable.
inline std::optional<MEquation> answerEquationOf(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->equation())
        return std::nullopt;
    const MEquation& e = *list.getAt(0)->equation();
    if (inFunctionNotation(list)) {
        const bool ofX = e.rightSide().containsVariable('x');
        return MEquation(MExpression(ofX ? "y" : "x"), e.rightSide());
    }
    return e;
}

// The parabola (x - h)² = 4p(y - k), or (y - k)² = 4p(x - h).
inline Conic parabolaConic(bool vertical, double h, double k, double p)
{
    if (vertical)
        return {1, 0, 0, -2 * h, -4 * p, h * h + 4 * p * k};
    return {0, 0, 1, -4 * p, -2 * k, k * k + 4 * p * h};
}

// The line x = c (vertical) or y = c of an equation.
inline std::optional<std::pair<bool, double>> lineOf(const MEquation& e)
{
    const auto c = valueOf(e.rightSide());
    if (!c)
        return std::nullopt;
    const QString left = e.leftSide().plainText().toQString().trimmed();
    if (left == "x")
        return std::make_pair(true, *c);
    if (left == "y")
        return std::make_pair(false, *c);
    return std::nullopt;
}

// The circle (x - h)² + (y - k)² = r².
inline Conic circleConic(double h, double k, double r2)
{
    return {1, 0, 1, -2 * h, -2 * k, h * h + k * k - r2};
}
