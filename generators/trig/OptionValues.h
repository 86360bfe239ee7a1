#pragma once

// A rule the trigonometry topics' option records share when they read
// stored values, which may hold any int.

// The entry of a size slider's table of lengths; 13 for a position outside
// the table.
template <int N> int lengthForSize(const int (&lengths)[N], int size)
{
    return size < 0 || size >= N ? 13 : lengths[size];
}
