#pragma once

#include <QtGlobal>

#include <initializer_list>

// Number conversions of the figure code. Figure coordinates are doubles that
// may come from a damaged file (huge, infinite, not a number), so every
// conversion to an int saturates and every hash wraps instead of
// overflowing.

// x truncated toward zero, clamped to the int range; NaN gives 0.
int truncToInt(double x);

// x rounded half away from zero to 64 bits, clamped to the 64-bit range;
// NaN gives 0.
qint64 roundToInt64(double x);

// A 64-bit value wrapped to 32 bits (two's complement), the way hash keys
// combine.
inline int wrapToInt32(qint64 v)
{
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(v)));
}

// A hash sum computed in doubles as a 32-bit key: rounded to 64 bits with
// saturation, then wrapped.
inline int hashFromSum(double sum)
{
    return wrapToInt32(roundToInt64(sum));
}

// a + b in 64 bits (both from ints), clamped to the int range.
int clampedSum(qint64 a, qint64 b);

// Every value is finite.
bool allFinite(std::initializer_list<double> values);
