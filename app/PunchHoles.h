#pragma once

#include "object/CGeometry.h"

#include <QVector>

// Where a hole punch hits a page, for the marks the page view draws: the
// centres in layout units (page top-left at (0, 0), y up, so every centre
// has y <= 0) and the radius. Portrait pages are punched along the left
// edge, landscape pages along the top edge.
struct PunchHolePattern
{
    QVector<CPoint> centres;
    int radius = 0;
};

// The pattern of a paper (the toolkit's page-size id) in an orientation
// (1 landscape) for a page of the given size in layout units (width and
// height as laid out, landscape already swapped). A4 has four holes 80 mm
// apart, A3 and A5 two 80 mm apart, Letter three 4.25 inches apart; any
// other paper none.
PunchHolePattern punchHolePattern(int pageSizeId, int orientation, const CSize& pageSize);
