/*
 * Solves f(x) = value for the six trigonometric functions. A principal angle comes from the exact
 * table first and from a numeric inverse otherwise, and a second angle follows from the function's
 * symmetry. Both angles are then normalized, ordered and written with their period term. Tangent
 * and cotangent give one family with period 180 degrees (pi). The others give one or two families
 * with period 360 (2 pi), merged into one when the angles coincide or lie 180 apart.
 */
#include "Common/relations/TrigEquations.h"

#include "Common/expression/MExpression.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/NumericHelpers.h"

#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

// An angle in degrees as the expression the solution shows: a whole number
// of degrees exactly, any other angle as a decimal rounded to 1/scale; in
// radians a whole number of degrees as an exact multiple of pi.
MExpression angleExpression(double degrees, bool inDegrees, int scale)
{
    // Whole angles stay exact, so 30 shows as 30 and not as a rounded decimal.
    const bool whole = isNearlyInteger(degrees, 400);
    MExpression out;
    if (inDegrees) {
        out = whole ? MExpression(roundToInt(degrees)) : MExpression(degrees);
    } else if (whole) {
        // Returns early, so the exact multiple of pi is never rounded.
        return degreesToRadianExpression(static_cast<double>(roundToInt(degrees)));
    } else {
        out = MExpression(degrees * kPi / 180.0);
    }
    if (!whole && scale > 0) {
        out.replaceByRoundedValue(scale);
    }
    return out;
}

// The angle plus the period term, or the period term alone for angle 0.
MExpression withPeriod(double angle, const MExpression& angleValue, const MExpression& period)
{
    if (nearlyEqual(angle, 0.0, 4)) {
        return period;
    }
    return angleValue + period;
}

} // namespace

bool trigEquationSolutionSet(int code, const MExpression& value, MSolutionSet* set, bool inDegrees,
                             int scale, char letter, bool* invalid)
{
    if (invalid != nullptr) {
        *invalid = false;
    }
    // The code is checked before the set, so a bad code reports invalid even when the set is null.
    if (code < 0 || code > 5) {
        if (invalid != nullptr) {
            *invalid = true;
        }
        return false;
    }
    if (set == nullptr) {
        return false;
    }
    double alpha = 0.0;
    if (!exactInverseTrigAngle(code, &alpha, value, nullptr) &&
        !inverseTrigDegrees(code, &alpha, value, invalid)) {
        return false;
    }
    // Cleared only once an angle exists, so each failing path above leaves the set as it was.
    set->clear();
    double beta = alpha;
    // For sine x = 1/2, alpha is 30 and beta is 150. Cosine takes the mirror angle -alpha, and
    // tangent and cotangent keep beta equal to alpha.
    switch (code) {
    case 0: // sine
    case 3: // cosecant
        beta = 180.0 - alpha;
        break;
    case 1: // cosine
    case 4: // secant
        beta = -alpha;
        break;
    default:
        break;
    }
    alpha = normalizeDegrees(alpha);
    beta = normalizeDegrees(beta);
    if (beta < alpha) {
        std::swap(alpha, beta);
    }
    const MExpression a = angleExpression(alpha, inDegrees, scale);
    const MExpression b = angleExpression(beta, inDegrees, scale);

    const MExpression parameter(MTerm(letter, 1));
    MExpression half;
    MExpression full;
    if (inDegrees) {
        half = MExpression(180) * parameter;
        full = MExpression(360) * parameter;
    } else {
        const MExpression pi("pi");
        half = pi * parameter;
        full = MExpression(2) * pi * parameter;
    }
    half.simplify(600);
    full.simplify(600);

    if (code == 2 || code == 5) {
        set->include(withPeriod(alpha, a, half), 1);
        return true;
    }
    // Sine x = 1 gives 90 twice, so one family is enough.
    if (nearlyEqual(alpha, beta, 4)) {
        set->include(withPeriod(alpha, a, full), 1);
    } else if (nearlyEqual(beta - alpha, 180.0, 4)) {
        set->include(withPeriod(alpha, a, half), 1);
    } else {
        set->include(withPeriod(alpha, a, full), 1);
        set->include(withPeriod(beta, b, full), 1);
    }
    return true;
}
