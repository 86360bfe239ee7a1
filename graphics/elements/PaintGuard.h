#pragma once

class CPoint;
class MGeometryElement;
class QPainter;
class QPen;

// Whether painting the element at the origin is bounded work. Figures come
// from documents, and a damaged one can hold coordinates of 10^12 or more:
// the toolkit then strokes, dashes and fills in proportion to the size on
// the device. An element whose extent reaches the int range, or spans more
// than about a million device pixels (far beyond any page at any printer's
// resolution), paints nothing; one whose dashes would number more than a
// few tens of thousands is drawn with a solid pen (the pen is changed in
// place when given).
bool boundedPaint(QPainter* painter, const MGeometryElement& element, const CPoint* origin,
                  QPen* pen);
