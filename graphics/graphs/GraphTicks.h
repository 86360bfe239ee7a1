#pragma once

#include <QtGlobal>

// The scale rules shared by the older function graph and the number line.
namespace graphTicks {

// The tick unit of an axis of `range` units drawn `inches` long: the first
// power of ten e whose ticks lie at least 0.12 inch apart, then e / 5 or
// e / 2 when those still do. Units are 1, 2, 5, 10, 20, 50, ... The search
// ends at 10^18 whatever the size.
qint64 tickUnit(double inches, qint64 range);

// The label step k (1, 2, 4, ...): doubled while k ticks `spacing` apart
// are closer than `minimum`. Ends at 2^40 when the spacing is 0.
qint64 labelStep(qint64 spacing, qint64 minimum);

// a * b, kept at the ends of the 64-bit range.
qint64 saturatingProduct(qint64 a, qint64 b);

// The samples x = from + i * step, i = 0, 1, ..., that stay within `range`
// of the start: floor(range / step) + 1, or 0 for a step that is not
// positive and finite.
qint64 sampleCount(double range, double step);

// A colour channel from a grey level computed from the line-thickness
// factor: rounded and kept in 0..255.
int greyLevel(double level);

// The preferences' factor for the pens of graphs and figures (kept in
// 0.25 to 4).
double lineThicknessFactor();

} // namespace graphTicks
