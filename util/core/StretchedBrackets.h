#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

class QPainter;

// Brackets that take the height and descent of what they enclose. Each one
// measures, or draws with its box's top-left corner at the content's ascent
// above `position` (layout units, y up) and moves position.x by its advance.

// The glyph scaled to the content's height, widened by widenPercent of the
// content's height, rotated by `angle` degrees about its top-left corner.
// With `fit` the glyph is a bracket: around content no taller than a line of
// the font (its text and its symbols) it is the font's own glyph at the text
// size; around taller content its measured ink is stretched to span the
// content as the unscaled glyph's ink spans a line. A fitted bracket's extent
// takes in that line.
MExtent drawStretchedBracket(QPainter* painter, const QFont& font, const QString& glyph,
                             CPoint& position, const MExtent& content, bool fit, bool measureOnly,
                             int widenPercent, double angle);

// The outline that drawStretchedBracket fills without `fit` for the same
// arguments (the glyph's whole box scaled to the content and turned), in
// layout units with y up; empty when it paints nothing.
QPainterPath stretchedGlyphOutline(QPainter* painter, const QFont& font, const QString& glyph,
                                   const CPoint& position, const MExtent& content, int widenPercent,
                                   double angle);

// "(" or ")" fitted to the content, widened by 15 percent when stretched.
MExtent drawStretchedParen(QPainter* painter, CPoint& position, const QFont& font,
                           const MExtent& content, bool isLeft, bool measureOnly);

// The angle brackets around a vector's components, drawn as two strokes.
MExtent drawAngleBracket(QPainter* painter, CPoint& position, const QFont& font,
                         const MExtent& content, bool isLeft, bool measureOnly);
