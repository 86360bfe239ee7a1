/*
 * Derives font-dependent layout distances, either as fixed ratios of the line height or by
 * measuring short strings through drawTextRun without drawing them. Each measuring function runs a
 * fresh measurement on every call.
 */
#include "util/core/FontMetrics.h"

#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QPainter>

namespace {

MExtent measure(QPainter* painter, const QFont& font, const char* text)
{
    CPoint origin(0, 0);
    // The run is measured at origin (0, 0) in measure-only mode, so the extent it returns is
    // relative to the baseline.
    return drawTextRun(painter, font, QString::fromLatin1(text), origin, true);
}

} // namespace

int fontLineHeight(const QFont& font)
{
    // With a pixel size of 240, this gives 274 for most fonts and 293 for a symbol font.
    return mulDiv(fontPixelSize(font), isSymbolFont(font) ? 293 : 274, 240);
}

int verticalGap(const QFont& font)
{
    return scaledInt(fontLineHeight(font), 3, 5);
}

int mathLineWidth(const QFont& font)
{
    // Integer division truncates, so a line height of 274 gives a rule 10 units wide.
    return fontLineHeight(font) / 25;
}

int exponentRaise(const QFont& font)
{
    return scaledInt(fontLineHeight(font), 7, 18);
}

int spaceWidth(QPainter* painter, const QFont& font)
{
    return measure(painter, font, " ").width();
}

int fractionDenominatorDrop(QPainter* painter, const QFont& font)
{
    return saturatingSub(verticalGap(font), measure(painter, font, " ").ascent());
}

int fractionNumeratorRaise(QPainter* painter, const QFont& font)
{
    return saturatingSub(verticalGap(font), measure(painter, font, " ").descent());
}

int symbolExponentRaise(QPainter* painter, const QFont& font)
{
    const int height = measure(painter, symbolFont(font, false), "Q").height();
    const int descent = measure(painter, smallerFont(font), "Q").descent();
    return saturatingSub(saturatingSub(height, exponentRaise(font)), descent);
}

int xDescent(QPainter* painter, const QFont& font)
{
    return measure(painter, font, "x").descent();
}

int mWidth(QPainter* painter, const QFont& font)
{
    return measure(painter, font, "m").width();
}

int halfHHeight(QPainter* painter, const QFont& font)
{
    return measure(painter, font, "h").height() / 2;
}

int halfXWidth(QPainter* painter, const QFont& font)
{
    return measure(painter, font, "x").width() / 2;
}

QPen mathLinePen(QPainter* painter, const QFont& font)
{
    // Without a painter, the rule is black.
    QPen pen(painter != nullptr ? painter->pen().color() : QColor(Qt::black));
    // qMax keeps the pen width from going below zero.
    pen.setWidth(qMax(0, mathLineWidth(font)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
