#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QString>

class QPainter;

// Measures one run of text in one font, or draws it with its baseline at
// `position` (layout units, y up) and moves position.x by its width. The
// height and descent are fixed fractions of the font's pixel size, not the
// font's own metrics, so that layouts do not depend on the installed fonts'
// vertical metrics. A null or inactive painter measures without drawing.
MExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text, CPoint& position,
                    bool measureOnly);

// On a device that keeps the text it is given (a PDF), writes `text` as
// invisible text squeezed or stretched to `width` along the baseline at
// `position`: a sign drawn as strokes or an outline (a radical, the bars of an
// absolute value, angle brackets) then reads as its character in the file's
// text, where the page shows it. Draws nothing anywhere else.
void addTextLayer(QPainter* painter, const QFont& font, const QString& text, const CPoint& position,
                  int width);

// The font that draws a text set in `font`, and the characters it draws: a
// symbol font's text is given in the Symbol font's own positions ("p" for pi)
// and is drawn as the characters they stand for, in the math family at the
// font's size and style; any other text is drawn as it stands. What measures
// a text's ink or paints it without drawTextRun goes through these.
QFont drawingFont(const QFont& font);
QString drawingText(const QFont& font, const QString& text);

// The extra room before and after an italic letter (or the symbol code of a
// special variable: 1 pi, 2 theta, 3 infinity), as a fraction of the width
// of a blank in the italic font.
int italicLeadingSpace(int spaceWidth, char c);
int italicTrailingSpace(int spaceWidth, char c);
