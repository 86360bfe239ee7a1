#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

#include <QFont>

#include <array>

class QPainter;

// The simple outline of a radical sign of height h and width w, as (x, y)
// with y up from the sign's foot: the start of the short upstroke, its top,
// the foot of the long stroke, the top end, and the anchor of a root index.
std::array<CPoint, 5> radicalSignPoints(int h, int w);

// Fills the radical sign over `content` as one ten-point outline in the
// painter's pen colour, without a border: a hook of width signWidth whose
// lowest point lies near (x, y), and a bar of the font's rule width over the
// content. Degenerate sizes for which the outline has no shape draw nothing.
void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int signWidth,
                     const MExtent& content);
