#include "util/core/StretchedBrackets.h"

#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <climits>
#include <cmath>

namespace {

// a × b in 64 bits, clamped to the 64-bit range.
qint64 saturatingMul(qint64 a, qint64 b)
{
    qint64 product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? LLONG_MAX : LLONG_MIN;
}

// The bracket's advance: the glyph's width widened with the content height.
int bracketAdvance(const QFont& font, int glyphWidth, int glyphHeight, int contentHeight,
                   int widenPercent)
{
    qint64 widening = 0;
    // A glyph without height (a font too small to have one) cannot be widened
    // in proportion to it.
    if (glyphHeight > 0) {
        const qint64 product =
            saturatingMul(saturatingMul(contentHeight, glyphWidth), widenPercent);
        widening = product / glyphHeight / 100;
    }
    const int natural = clampToInt(static_cast<qint64>(glyphWidth) + widening);
    return mulDiv(natural, isSymbolFont(font) ? 46 : 82, 100);
}

// The room of one line of math in the font: the box of its text runs joined
// with that of the symbols set among them. A run's box depends only on the
// font's size and on whether each font is a symbol font, so each thread keeps
// the answers: deriving the symbol font anew would wait on the toolkit's font
// lock.
MExtent lineExtent(QPainter* painter, const QFont& font)
{
    thread_local QHash<qint64, MExtent> lines;
    const bool symbol = isSymbolFont(font);
    const qint64 key =
        qint64(fontPixelSize(font)) * 4 + (symbol ? 2 : 0) + (unicodeSymbolMode() ? 1 : 0);
    const auto found = lines.constFind(key);
    if (found != lines.constEnd())
        return *found;
    CPoint origin(0, 0);
    MExtent line = drawTextRun(painter, font, QString(), origin, true);
    if (!symbol)
        line += drawTextRun(painter, symbolFont(font, false), QString(), origin, true);
    if (lines.size() >= 256)
        lines.clear();
    return *lines.insert(key, MExtent(0, line.height(), line.descent()));
}

// The box of a glyph's ink, y down with the baseline at 0, from its outline.
// Outlines depend only on the font and the glyph; each thread keeps the boxes
// it has measured, since fonts may not be shared between threads.
QRectF glyphInk(const QFont& font, const QString& glyph)
{
    thread_local QHash<QString, QRectF> measured;
    const QString key = font.key() + QLatin1Char('\n') + glyph;
    const auto found = measured.constFind(key);
    if (found != measured.constEnd())
        return *found;
    if (measured.size() >= 256)
        measured.clear();
    QPainterPath outline;
    outline.addText(QPointF(0, 0), drawingFont(font), drawingText(font, glyph));
    return *measured.insert(key, outline.boundingRect());
}

// Where a glyph's whole text box (y down, its top-left corner at 0) lands when
// it is scaled to the advance and the content's height and turned by `angle`
// degrees about its top-left corner, which stands at the content's ascent
// above `position`.
QTransform wholeBoxTransform(const CPoint& position, const MExtent& content, int advance, int gw,
                             int gh, double angle)
{
    QTransform t;
    t.translate(position.x, static_cast<double>(position.y) + content.ascent());
    t.rotate(angle);
    // Negative y: the glyph's y-down box reads upright on the y-up page.
    t.scale(static_cast<double>(advance) / gw, -static_cast<double>(content.height()) / gh);
    return t;
}

// Whether the content is no taller than one line of the font, above and below
// the baseline.
bool withinLine(const MExtent& content, const MExtent& line)
{
    return content.height() > 0 && content.ascent() <= line.ascent() &&
           content.descent() <= line.descent();
}

} // namespace

MExtent drawStretchedBracket(QPainter* painter, const QFont& font, const QString& glyph,
                             CPoint& position, const MExtent& content, bool fit, bool measureOnly,
                             int widenPercent, double angle)
{
    CPoint origin(0, 0);
    const MExtent natural = drawTextRun(painter, font, glyph, origin, true);
    const int gw = natural.width();
    const int gh = natural.height();
    const MExtent line = fit ? lineExtent(painter, font) : MExtent();

    if (fit && angle == 0.0 && withinLine(content, line)) {
        // Around one line the font's own bracket, unscaled, reads as text.
        MExtent extent(gw, content.height(), content.descent());
        extent += line;
        if (!measureOnly)
            drawTextRun(painter, font, glyph, position, false);
        return extent;
    }

    const int advance = bracketAdvance(font, gw, gh, content.height(), widenPercent);
    MExtent extent(advance, content.height(), content.descent());
    if (fit && content.height() > 0)
        extent += line;
    if (measureOnly)
        return extent;

    const bool drawable = painter != nullptr && painter->isActive() && gw > 0 && gh > 0 &&
                          advance > 0 && content.height() > 0 && std::isfinite(angle);
    if (drawable && fit) {
        // The glyph's ink spans the content as the unscaled glyph's ink spans
        // a line: the room the line leaves above and below the ink is kept.
        const QRectF ink = glyphInk(font, glyph);
        const double top = static_cast<double>(position.y) + extent.ascent() -
                           qMax(0.0, line.ascent() + ink.top());
        const double bottom = static_cast<double>(position.y) - extent.descent() +
                              qMax(0.0, line.descent() - ink.bottom());
        if (ink.height() > 0 && top > bottom) {
            painter->save();
            painter->setFont(drawingFont(font));
            painter->translate(position.x, top);
            painter->rotate(angle);
            // Negative y: the glyph's y-down outline reads upright on the
            // y-up page.
            painter->scale(static_cast<double>(advance) / gw, -(top - bottom) / ink.height());
            painter->translate(0, -ink.top());
            painter->drawText(QPointF(0, 0), drawingText(font, glyph));
            painter->restore();
        }
    } else if (drawable) {
        // The glyph's whole box scaled to the content.
        painter->save();
        painter->setFont(drawingFont(font));
        painter->setTransform(wholeBoxTransform(position, content, advance, gw, gh, angle), true);
        painter->drawText(QRectF(0, 0, gw, gh), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          drawingText(font, glyph));
        painter->restore();
    }
    position.x = saturatingAdd(position.x, advance);
    return extent;
}

QPainterPath stretchedGlyphOutline(QPainter* painter, const QFont& font, const QString& glyph,
                                   const CPoint& position, const MExtent& content, int widenPercent,
                                   double angle)
{
    CPoint origin(0, 0);
    const MExtent natural = drawTextRun(painter, font, glyph, origin, true);
    const int gw = natural.width();
    const int gh = natural.height();
    const int advance = bracketAdvance(font, gw, gh, content.height(), widenPercent);
    if (gw <= 0 || gh <= 0 || advance <= 0 || content.height() <= 0 || !std::isfinite(angle))
        return QPainterPath();
    // The box's text stands with its baseline at the font's ascent below the
    // box's top, as drawing it in the box sets it.
    const QFont drawn = drawingFont(font);
    QPainterPath outline;
    outline.addText(QPointF(0, QFontMetricsF(drawn).ascent()), drawn, drawingText(font, glyph));
    return wholeBoxTransform(position, content, advance, gw, gh, angle).map(outline);
}

MExtent drawStretchedParen(QPainter* painter, CPoint& position, const QFont& font,
                           const MExtent& content, bool isLeft, bool measureOnly)
{
    return drawStretchedBracket(painter, font, QString(QChar(isLeft ? u'(' : u')')), position,
                                content, true, measureOnly, 15, 0.0);
}

MExtent drawAngleBracket(QPainter* painter, CPoint& position, const QFont& font,
                         const MExtent& content, bool isLeft, bool measureOnly)
{
    const int s = spaceWidth(painter, font);
    const MExtent extent(s, saturatingSub(saturatingSub(content.height(), s / 2), s / 6),
                         saturatingSub(content.descent(), s / 6));
    if (measureOnly)
        return extent;

    if (painter != nullptr && painter->isActive()) {
        const double x = position.x;
        const double y = position.y;
        const double a = extent.ascent();
        const double d = extent.descent();
        const double middle = y - d + 0.5 * extent.height();
        const double inset = (s / 5) / 2;
        QPointF stroke[3];
        if (isLeft) {
            stroke[0] = QPointF(x + s, y - d);
            stroke[1] = QPointF(x + inset, middle);
            stroke[2] = QPointF(x + s, y + a);
        } else {
            stroke[0] = QPointF(x, y - d);
            stroke[1] = QPointF(x + s - inset, middle);
            stroke[2] = QPointF(x, y + a);
        }
        const QPen previous = painter->pen();
        QPen pen(previous.color());
        pen.setWidth(qMax(0, s / 5));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->drawPolyline(stroke, 3);
        painter->setPen(previous);
        addTextLayer(painter, font, QString(QChar(isLeft ? 0x27E8 : 0x27E9)), position, s);
    }
    position.x = saturatingAdd(position.x, s);
    return extent;
}
