#pragma once

#include "object/CGeometry.h"

class CArchive;
class MShape;
class QPainter;

// What a question does with its figures (work, answer and multiple-choice
// shapes), in one place. All accept null.
namespace questionFigures {

void deleteShape(MShape* shape);
MShape* copyShape(const MShape* shape);
// A question keeps its figures as plain shapes: they are stored through the
// shape's own record and read back into a plain shape, so a derived figure
// (a triangle, say) would write a record its reader cannot read. Takes the
// shape over and gives a plain shape with its style, name, alignment and
// copies of its children (the shape itself when it is plain).
MShape* plainShape(MShape* shape);
// A shape's own record without class tag; reading makes a figure with an
// empty name.
void writeShape(CArchive& ar, const MShape& shape);
MShape* readShape(CArchive& ar);

bool labelsHaveIllegalItem(const MShape* shape);
bool labelsContainExpressionType(const MShape* shape, int nodeType);
bool hasDrawnElements(const MShape* shape);
void invalidateLabelLayout(const MShape* shape);

// The size of the shape drawn with its top-left corner at topLeft.
CSize drawAt(const MShape* shape, QPainter* painter, const CPoint& topLeft, bool measureOnly);
// A new figure holding copies of both (answer may be null); the caller
// deletes it.
MShape* combine(const MShape* work, const MShape* answer);
// The shape's extent at the drawing origin: left and top (the highest y);
// false for no shape or no extent.
bool originExtent(const MShape* shape, int& left, int& top);

} // namespace questionFigures
