#pragma once

#include "object/CGeometry.h"

class QPainter;

// Conversions between a painter's window (layout units, 1/1440 inch, y up on
// the twips painter) and its viewport (device pixels). The window and the
// viewport are read from the painter at every call; results are rounded half
// away from zero. Rectangles are mapped edge by edge and not normalised, so
// one may come out with right < left or bottom < top. Sizes come out as
// absolute values. A null painter leaves its argument unchanged.

void logicalToDevicePoint(QPainter* painter, CPoint& point);
void logicalToDeviceRect(QPainter* painter, CRect& rect);
void logicalToDeviceSize(QPainter* painter, CSize& size);
void deviceToLogicalPoint(QPainter* painter, CPoint& point);
void deviceToLogicalRect(QPainter* painter, CRect& rect);
void deviceToLogicalSize(QPainter* painter, CSize& size);

// A length of n device units in layout units: the x of the point (n, n)
// mapped from the viewport to the window.
int deviceToLogicalLength(QPainter* painter, int n);

// Lengths in layout units, rounded half away from zero and clamped to the
// int range.
int inchesToTwips(double inches);
int millimetresToTwips(double millimetres);
