/*
 * Stores an interval's two ends and their closed flags; set takes both ends before both flags, and
 * isDegenerate treats nearly equal ends as one point.
 */
#include "Common/numbers/MRange.h"

#include "util/core/NumericHelpers.h"

MRange::MRange(double low_, int lowSet_, double high_, int highSet_)
    : low(low_), lowSet(lowSet_), high(high_), highSet(highSet_)
{
}

void MRange::set(double low_, double high_, int lowSet_, int highSet_)
{
    low = low_;
    high = high_;
    lowSet = lowSet_;
    highSet = highSet_;
}

bool MRange::isDegenerate() const
{
    return nearlyEqual(low, high, 4);
}
