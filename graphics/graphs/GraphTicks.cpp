/*
 * Scale helpers for the graphs' axes and pens, written to give a usable value on zero, negative,
 * NaN or overflowing input: a range of 0 or less gives unit 1, an overflowing multiplication stops
 * the doubling or saturates, and a NaN level or step gives 0.
 */
#include "graphics/graphs/GraphTicks.h"

#include "Common/MNotationSettings.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <cstdint>

namespace graphTicks {

qint64 tickUnit(double inches, qint64 range)
{
    if (range <= 0)
        return 1;
    qint64 e = 1;
    double d = 0;
    for (int i = 0; i <= 18; ++i) {
        d = double(e) * inches / double(range);
        // Example: 3 inches over a range of 100 gives d = 0.03 at e = 1, then 0.3 at e = 10; d / 5
        // = 0.06 is too close but d / 2 = 0.15 clears 0.12, so the unit is 5.
        if (d >= 0.12 || i == 18)
            break;
        e *= 10;
    }
    if (e > 1) {
        if (d / 5 > 0.12)
            return e / 5;
        if (d / 2 > 0.12)
            return e / 2;
    }
    return e;
}

qint64 labelStep(qint64 spacing, qint64 minimum)
{
    qint64 k = 1;
    for (int i = 0; i < 40; ++i) {
        qint64 reach = 0;
        if (__builtin_mul_overflow(k, spacing, &reach) || reach >= minimum)
            break;
        k *= 2;
    }
    return k;
}

qint64 saturatingProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return product;
}

qint64 sampleCount(double range, double step)
{
    if (!(step > 0) || !std::isfinite(step) || !(range >= 0))
        return 0;
    return qint64(std::floor(range / step)) + 1;
}

int greyLevel(double level)
{
    // NaN is the only value unequal to itself; it gives 0 before any rounding.
    if (!(level == level))
        return 0;
    return qBound(0, roundToInt(level), 255);
}

double lineThicknessFactor()
{
    return MNotationSettings::lineThickness();
}

} // namespace graphTicks
