#pragma once

#include "Common/expression/MExpression.h"
#include "generators/identities/MTrigIdentity.h"
#include "generators/identities/MTrigIdentityDerivation.h"
#include "support/property_seeds.h"

#include <cmath>
#include <random>
#include <string>

// Whether a and b take the same values at `points` points of x drawn from
// (-3, 3), points where either side has no value skipped. At least a quarter
// of the points must evaluate, so a pair that is nowhere defined never
// passes. why receives the first disagreement.
inline bool agreeAtPoints(const MExpression& a, const MExpression& b, unsigned seed,
                          std::string* why = nullptr, int points = 20)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> draw(-3.0, 3.0);
    int evaluated = 0;
    for (int i = 0; i < points; ++i) {
        const double x = draw(engine);
        double va = 0;
        double vb = 0;
        if (!a.evaluate(va, 'x', x) || !b.evaluate(vb, 'x', x))
            continue;
        if (!std::isfinite(va) || !std::isfinite(vb) || std::fabs(va) > 1e6 || std::fabs(vb) > 1e6)
            continue;
        ++evaluated;
        if (std::fabs(va - vb) > 1e-7 * std::max(1.0, std::fabs(va))) {
            if (why) {
                *why = std::string(a.editableText(false).constData()) + " = " + std::to_string(va) +
                       " but " + b.editableText(false).constData() + " = " + std::to_string(vb) +
                       " at x = " + std::to_string(x);
            }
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

inline MExpression sideOf(const MExpression& numerator, const MExpression& denominator)
{
    return numerator / denominator;
}
