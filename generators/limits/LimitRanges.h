#pragma once

#include "object/CString.h"

// The x-values of the limit and continuity topics come from a stored range
// text ("5" from every preset). The text is kept as it was written; only the
// number read from it is held to what the draws can meet.

// The smallest and largest range the draws use: below 3 some second points
// cannot be found (they must lie 3 to 5 away), above 7 the points leave the
// graph windows.
constexpr int kSmallestRange = 3;
constexpr int kLargestRange = 7;

// The whole number the text begins with (0 when none), held to 3..7.
int rangeOfText(const CString& text);

// An integer from -N to N, zero allowed, N = rangeOfText(text).
int randomRangeValue(const CString& text);

// What loading does to a stored range text: exactly "2" reads as "3";
// every other text is kept byte for byte.
void mendStoredRange(CString& text);
