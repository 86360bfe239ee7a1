#pragma once

#include "Common/expression/MExpression.h"

#include <optional>
#include <string>

// Small readers that the toolkit's tests use to judge a built expression by
// its values rather than by the toolkit's own queries.

inline std::string text(const MExpression& e)
{
    return e.editableText(false).constData();
}

// The value of e with its only variable at x (or of a constant e).
inline std::optional<double> valueAt(const MExpression& e, double x)
{
    double out = 0.0;
    if (!e.isWellFormed() || !e.evaluateAt(x, out, 0))
        return std::nullopt;
    return out;
}

inline std::optional<double> constantValue(const MExpression& e)
{
    double out = 0.0;
    if (!e.isWellFormed() || !e.evaluate(out, 0, 0.0))
        return std::nullopt;
    return out;
}
