#include "generators/common/functions/NumericTests.h"

#include <climits>
#include <cmath>

namespace {

// trunc(value) for a fingerprint that is the value's eleven-fold: clamped so
// that neither the conversion nor the product leaves the int range.
int truncatedForFingerprint(double value)
{
    constexpr double limit = INT_MAX / 11;
    if (std::isnan(value))
        return 0;
    return int(std::trunc(std::fmax(-limit, std::fmin(limit, value))));
}

} // namespace

int valueFingerprint(const MExpression& f)
{
    constexpr double noValue = -999.0;
    MExpression copy(f);
    const char symbol = f.zivodiVariable();
    if (symbol != 0)
        copy.substitute(symbol, MExpression(2), 0);
    if (!copy.isLegal())
        return 0;
    double value = noValue;
    double evaluated = 0.0;
    if (copy.evaluate(evaluated, 0, 0.0) && std::isfinite(evaluated))
        value = evaluated;
    const int part = truncatedForFingerprint(value);
    // The same value twice: once alone and once as the tens.
    return part + 10 * part;
}

bool evaluateNear(const MExpression& f, const MExpression& point, double& out, int side)
{
    MExpression function(f);
    function.simplifyLight();
    double x = 0.0;
    if (!point.evaluate(x, 0, 0.0) || !std::isfinite(x))
        return false;
    if (side == kLeftOfPoint)
        x -= 0.1;
    else if (side != kAtPoint)
        x += 0.1;
    double value = 0.0;
    if (!function.evaluateAt(x, value, 0) || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool fitsGraphWindow(const MExpression& f, const MExpression& x, int windowType)
{
    // substituted() gives 0 for several variables, which would fit any window.
    if (f.variableCount(true, true) > 1)
        return false;
    MExpression y = f.substituted(x);
    if (y.containsTrig())
        y.setDisplayCodeEverywhere(MExpression::AngleRadians);
    y.simplifyWith(600);
    if (!y.isWellFormed() || y.containsImaginary())
        return false;
    double yv = 0.0;
    double xv = 0.0;
    if (!y.evaluate(yv, 0, 0.0) || !x.evaluate(xv, 0, 0.0))
        return false;
    if (!std::isfinite(yv) || !std::isfinite(xv))
        return false;
    switch (windowType) {
    case kSmallWindow:
        return std::fabs(xv) < 7.1 && std::fabs(yv) < 7.1;
    case kPositiveWindow:
        return std::fabs(xv) < 7.1 && yv > 0.0 && yv < 13.1;
    default:
        return std::fabs(xv) < 14.1 && std::fabs(yv) < 14.1;
    }
}
