#pragma once

#include <QtGlobal>

#include <climits>

// Integer arithmetic for layout lengths that clamps to the int range instead
// of wrapping. Lengths come from measured text and from stored documents, so
// a damaged file must not be able to push a sum past the range.

inline int saturatingAdd(int a, int b)
{
    int sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

inline int saturatingSub(int a, int b)
{
    int difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? INT_MAX : INT_MIN;
}

inline int clampToInt(qint64 value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// value × num / den with the product taken in 64 bits and the division
// truncating towards zero; den must not be 0.
inline int scaledInt(int value, int num, int den)
{
    return clampToInt(static_cast<qint64>(value) * num / den);
}
