#include "util/core/StretchedBrackets.h"

#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QPainter>
#include <QPen>
#include <QPointF>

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

// The height the glyph is stretched to: the content's height, or with `fit`
// that height enlarged so that the glyph's visible part, rather than its whole
// box, covers the content.
int targetHeight(const QFont& font, int contentHeight, bool fit)
{
    if (!fit)
        return contentHeight;
    const int size = fontPixelSize(font);
    int a;
    int b;
    if (isSymbolFont(font)) {
        a = mulDiv(size, 300, 240);
        b = size / 4;
    } else {
        a = mulDiv(size, 285, 240);
        b = mulDiv(size, 45, 225);
    }
    return mulDiv(contentHeight, a, saturatingSub(a, b));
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
    const int advance = bracketAdvance(font, gw, gh, content.height(), widenPercent);
    const MExtent extent(advance, content.height(), content.descent());
    if (measureOnly)
        return extent;

    const int height = targetHeight(font, content.height(), fit);
    double top = static_cast<double>(position.y) + content.ascent();
    if (fit)
        top += roundToInt(height - 1.015 * content.height());

    // A glyph or target without size has nothing to scale; the bracket keeps
    // its room but draws nothing.
    if (painter != nullptr && painter->isActive() && gw > 0 && gh > 0 && advance > 0 &&
        height > 0 && std::isfinite(angle)) {
        painter->save();
        painter->setFont(font);
        painter->translate(position.x, top);
        painter->rotate(angle);
        // Negative y: the glyph's y-down box reads upright on the y-up page.
        painter->scale(static_cast<double>(advance) / gw, -static_cast<double>(height) / gh);
        painter->drawText(QRectF(0, 0, gw, gh), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          glyph);
        painter->restore();
    }
    position.x = saturatingAdd(position.x, advance);
    return extent;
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
    }
    position.x = saturatingAdd(position.x, s);
    return extent;
}
