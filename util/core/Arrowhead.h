#pragma once

#include <QPointF>

#include <array>

// The arrowhead that figures and vector arrows share: a filled, swept-back
// head. Each barb leaves the tip 16 degrees off the backward axis for 55
// size units and bends a further 8 degrees outwards for 38; the back is
// notched at 64 on the axis, so at size 1 the head is about 88 units long.
// Coordinates are layout units with y up; the figures' arrowheads and the
// arrow over a vector variable both come from here, so they look alike.

// The six corners in drawing order: the tip, the right barb's inner and
// outer point, the notch, the left barb's outer and inner point (as seen
// looking along the direction). A direction of (nearly) zero length gives
// every corner at the tip.
std::array<QPointF, 6> arrowheadOutline(const QPointF& tip, const QPointF& direction, double size);

// Where an arrowhead goes at the end of a line of the given pen width that
// runs along `outward` (a unit vector pointing out of the line at that end):
// without pullBack the end stays and the tip lies 1.75 widths beyond it, so
// the line ends inside the head; with pullBack the end first moves back by
// 1.75 widths + 18 units, so the tip lies 18 units inside the old end.
struct ArrowEnd
{
    QPointF end;
    QPointF tip;
};
ArrowEnd arrowAtLineEnd(const QPointF& end, const QPointF& outward, double lineWidth,
                        bool pullBack);
