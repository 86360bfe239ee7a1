#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

#include <QtGlobal>

class QPainter;

// Developer aids for checking layouts by eye.

// Outlines the ascent box and the descent box of `extent` drawn at `origin`
// (a baseline point) with a 10-unit pen in the colour 0xAARRGGBB.
void drawExtentBox(QPainter* painter, const CPoint& origin, const MExtent& extent, quint32 colour);

// A reference grid every quarter inch, with the negative half axes in blue
// and the positive ones in red. The painter's pen is kept.
void drawDebugGrid(QPainter* painter);
