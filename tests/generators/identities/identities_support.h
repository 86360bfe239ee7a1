#pragma once

// What the identity topics' tests share: creating sets by name, stored
// option bytes, and reading expressions back as numbers.

#include "trig_support.h"

#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "object/CObject.h"

#include <memory>
#include <random>
#include <string>

// One byte, as a bool option is stored.
inline QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// The expression of a one-item list, or null.
inline const MExpression* onlyExpression(const MMathList& list)
{
    return list.getCount() == 1 ? list.getExpression() : nullptr;
}

// The expression's plain text, for messages and for checks of what shows.
inline QString shown(const MExpression& e)
{
    return MMathList(MMathObject(e)).plainText().toQString();
}

// The value, when the expression has one without a variable; degree signs
// are read as the degrees they mark.
inline std::optional<double> valueOf(MExpression e)
{
    double v = 0;
    e.removeDegreeSigns();
    if (!e.isLegal() || !e.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The value at x of the expression's only variable (its value when it has
// none).
inline std::optional<double> valueAt(MExpression e, double x)
{
    double v = 0;
    e.removeDegreeSigns();
    if (!e.isLegal())
        return std::nullopt;
    const bool ok = e.variableCount(true, true) == 0 ? e.evaluate(v) : e.evaluateAt(x, v, 0);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

inline bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(a));
}

// Whether a and b, functions of x, take the same values at `points` points
// drawn from (-3, 3); points where either has no value (or a huge one) are
// skipped, and at least a quarter must evaluate. why gets the first
// disagreement.
inline bool sameAtPoints(const MExpression& a, const MExpression& b, unsigned seed,
                         std::string* why = nullptr, int points = 20)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> draw(-3.0, 3.0);
    int evaluated = 0;
    for (int i = 0; i < points; ++i) {
        const double x = draw(engine);
        double va = 0;
        double vb = 0;
        if (!a.evaluate(va, 'x', x) || !b.evaluate(vb, 'x', x) || !std::isfinite(va) ||
            !std::isfinite(vb) || std::fabs(va) > 1e6 || std::fabs(vb) > 1e6)
            continue;
        ++evaluated;
        if (std::fabs(va - vb) > 1e-7 * std::max(1.0, std::fabs(va))) {
            if (why)
                *why = shown(a).toStdString() + " = " + std::to_string(va) + " but " +
                       shown(b).toStdString() + " = " + std::to_string(vb) + " at x = " +
                       std::to_string(x);
            return false;
        }
    }
    if (evaluated * 4 < points) {
        if (why)
            *why = "too few points evaluate";
        return false;
    }
    return true;
}
