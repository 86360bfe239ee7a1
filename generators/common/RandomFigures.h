#pragma once

#include "object/CString.h"

class MPolygon;

// Random polygons for the geometry topics, and runs of capital letters to
// name their vertices. Draws come from the calling thread's runtime
// generator.

// A new simple polygon (the caller's) of n vertices, its sides whole
// multiples of the grid step (at least 1) between minSide and maxSide, its
// turns near 360 / n degrees and every interior angle from 15 to 165
// degrees, starting at the origin. Null when n is below 3 or no attempt of a
// bounded number succeeds: the caller draws again with other numbers.
MPolygon* randomPolygon(int n, int minSide, int maxSide, int grid, const CString& name);
// The attempts randomPolygon makes before it gives up.
constexpr int kRandomPolygonAttempts = 500;

// count consecutive capital letters ("DEF", or reversed "FED" three times in
// ten) without O and without a letter of `used` (compared without case).
// The empty text for a count below 0 or above 14 (no longer run avoids O),
// or when the letters in use leave no such run.
CString randomLetterRun(int count, const CString& used);
