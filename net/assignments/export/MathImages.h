#pragma once

#include "object/CGeometry.h"

#include <QByteArray>
#include <QRect>

class MPrintable;

// Math images for the online service: a printable drawn as SVG, its view box
// trimmed to the ink drawn plus a small margin.

// The printable drawn by the toolkit's SVG generator at 96 dots per inch,
// minimised, sized and with its view box on its ink; null when the
// optimiser refuses the drawing. Any thread; nothing else may draw the
// printable meanwhile.
QByteArray renderPrintableSvg(const MPrintable& printable);

// The rectangle of the printable's ink in 1/96 inch relative to its drawing
// position (y down; left and top usually negative). margins are the blank
// pixels drawn around its box at first (left, top, right, bottom); a side
// whose ink comes closer than 18 pixels to the edge is drawn again with a
// wider margin, a bounded number of times.
CRect printableInkRect(const MPrintable& printable, CRect margins);

// The SVG's view rectangle around the ink: 2 pixels more on the left, top
// and bottom, 4 on the right; a single pixel when there is no ink.
QRect svgViewRect(const CRect& ink);

// One gzip member (RFC 1952) of the data, deflated at the level, without
// name or time.
QByteArray gzipCompress(const QByteArray& data, int level);

// The bounds of the ink search: rounds of drawing and pixels of margin.
constexpr int kMaxInkRounds = 6;
constexpr int kMaxInkMargin = 2048;
