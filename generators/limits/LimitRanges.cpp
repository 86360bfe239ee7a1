/*
 * Reads the stored range text as a whole number held to 3..7, draws integers within it, and
 * rewrites a stored "2" as "3".
 */
#include "generators/limits/LimitRanges.h"

#include "document/MOptionsRecord.h"
#include "util/core/Random.h"

#include <algorithm>

int rangeOfText(const CString& text)
{
    return std::clamp(wholeNumberOfText(text), kSmallestRange, kLargestRange);
}

int randomRangeValue(const CString& text)
{
    const int n = rangeOfText(text);
    return randomInt(-n, n);
}

void mendStoredRange(CString& text)
{
    if (text == CString("2"))
        text = CString("3");
}
