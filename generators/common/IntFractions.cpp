/*
 * Reduces a fraction of ints in place by util/core's gcd.
 */
#include "generators/common/IntFractions.h"

#include "util/core/NumericHelpers.h"

int reduceIntFraction(int& numerator, int& denominator)
{
    const int divisor = gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    return divisor;
}
