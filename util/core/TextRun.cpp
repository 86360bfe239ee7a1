#include "util/core/TextRun.h"

#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"

#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

MExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text, CPoint& position,
                    bool measureOnly)
{
    MFontStore& store = threadFontStore();
    const int index = store.indexOf(font);
    if (!measureOnly && painter != nullptr && painter->isActive()) {
        // The page's y axis points up: flip locally so the glyphs stand upright.
        const QPointF baseline(position.x, -static_cast<double>(position.y));
        // Images get the glyphs the store laid out once: no font to set,
        // nothing to shape again. A printer or PDF gets the text itself, whose
        // characters it keeps, and a font sized in points depends on the
        // device's resolution. A symbol font's text is drawn as the
        // characters it stands for (MFontStore::drawingFont).
        const QPaintEngine* engine = painter->paintEngine();
        const bool image =
            engine != nullptr && engine->type() == QPaintEngine::Raster && font.pixelSize() > 0;
        if (const MFontStore::ShapedText* shaped =
                image ? store.shapedText(index, text) : nullptr) {
            const QTransform before = painter->transform();
            painter->scale(1.0, -1.0);
            for (const QGlyphRun& run : shaped->runs)
                painter->drawGlyphRun(baseline - QPointF(0, shaped->ascent), run);
            if (!shaped->lineOffsets.isEmpty()) {
                painter->save();
                QPen pen(painter->pen().brush(), shaped->lineThickness);
                pen.setCapStyle(Qt::FlatCap);
                painter->setPen(pen);
                for (const qreal offset : shaped->lineOffsets)
                    painter->drawLine(baseline + QPointF(0, offset),
                                      baseline + QPointF(shaped->width, offset));
                painter->restore();
            }
            painter->setTransform(before);
        } else {
            painter->save();
            painter->setFont(store.drawingFont(index));
            painter->scale(1.0, -1.0);
            painter->drawText(baseline, store.drawingText(index, text));
            painter->restore();
        }
    }

    // The width the painter's device gives the text in this font; measured
    // once per thread, so painting reuses what measuring found. Pixel-sized
    // fonts measure the same on every device, so a missing or inactive
    // painter (no device) measures against the default resolution.
    const int width =
        store.textWidth(index, painter != nullptr ? painter->device() : nullptr, text);
    const qint64 size = fontPixelSize(font);
    qint64 descent;
    qint64 height;
    if (store.isSymbol(index)) {
        descent = size * 53 / 240;
        height = descent + size;
    } else {
        descent = size * 29 / 120;
        height = descent + size * 9 / 10;
    }

    if (!measureOnly)
        position.x = saturatingAdd(position.x, width);
    return MExtent(width, clampToInt(height), clampToInt(descent));
}

void addTextLayer(QPainter* painter, const QFont& font, const QString& text, const CPoint& position,
                  int width)
{
    if (painter == nullptr || !painter->isActive() || text.isEmpty() || width <= 0)
        return;
    const QPaintEngine* engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Pdf)
        return;
    MFontStore& store = threadFontStore();
    const int index = store.indexOf(font);
    const int natural = store.textWidth(index, painter->device(), text);
    if (natural <= 0)
        return;
    painter->save();
    painter->setFont(store.drawingFont(index));
    // Fully transparent: the text is in the file, the page shows only the
    // strokes drawn for it.
    painter->setPen(QPen(QColor(0, 0, 0, 0)));
    // The page's y axis points up: the flip stands the glyphs upright.
    painter->translate(position.x, position.y);
    painter->scale(static_cast<double>(width) / natural, -1.0);
    painter->drawText(QPointF(0, 0), store.drawingText(index, text));
    painter->restore();
}

int italicLeadingSpace(int spaceWidth, char c)
{
    switch (c) {
    case 3: // infinity
        return spaceWidth / 3;
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return spaceWidth / 5;
    case 'f':
        return scaledInt(spaceWidth, 4, 5);
    case 'j':
        return scaledInt(spaceWidth, 3, 5);
    case 'p':
        return spaceWidth / 2;
    case 'y':
        return scaledInt(spaceWidth, 2, 5);
    default:
        return 0;
    }
}

int italicTrailingSpace(int spaceWidth, char c)
{
    switch (c) {
    case 1: // pi
        return spaceWidth / 4;
    case 2: // theta
        return scaledInt(spaceWidth, 11, 20);
    case 'F':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
    case 'd':
        return spaceWidth / 3;
    case 'M':
    case 'N':
        return scaledInt(spaceWidth, 2, 5);
    case 'T':
        return spaceWidth / 2;
    case 'f':
        return scaledInt(spaceWidth, 9, 10);
    case 'j':
    case 'l':
        return spaceWidth / 5;
    default:
        return 0;
    }
}

QFont drawingFont(const QFont& font)
{
    MFontStore& store = threadFontStore();
    return store.drawingFont(store.indexOf(font));
}

QString drawingText(const QFont& font, const QString& text)
{
    MFontStore& store = threadFontStore();
    return store.drawingText(store.indexOf(font), text);
}
