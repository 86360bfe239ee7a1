/*
 * Saturating conversions from doubles to integers, and a finiteness check. Each converter tests
 * NaN first, because every comparison with NaN is false and the cast that follows would be
 * undefined.
 */
#include "graphics/geometry/FigureNumbers.h"

#include <climits>
#include <cmath>

int truncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    // 2147483647.0 is exact in a double, so anything that cannot fit an int saturates before the
    // cast.
    if (x >= 2147483647.0)
        return INT_MAX;
    if (x <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(x);
}

qint64 roundToInt64(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (r >= 9223372036854775808.0)
        return LLONG_MAX;
    if (r <= -9223372036854775808.0)
        return LLONG_MIN;
    return static_cast<qint64>(r);
}

int clampedSum(qint64 a, qint64 b)
{
    const qint64 sum = a + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}
