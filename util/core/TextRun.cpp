#include "util/core/TextRun.h"

#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The width the painter's device gives the text in this font. Pixel-sized
// fonts measure the same on every device, so a missing or inactive painter
// (no device) measures against the default resolution.
int textWidth(QPainter* painter, const QFont& font, const QString& text)
{
    QPaintDevice* device = painter != nullptr ? painter->device() : nullptr;
    return QFontMetrics(font, device).horizontalAdvance(text);
}

} // namespace

MExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text, CPoint& position,
                    bool measureOnly)
{
    if (!measureOnly && painter != nullptr && painter->isActive()) {
        // The page's y axis points up: flip locally so the glyphs stand upright.
        painter->save();
        painter->setFont(font);
        painter->scale(1.0, -1.0);
        painter->drawText(QPointF(position.x, -static_cast<double>(position.y)), text);
        painter->restore();
    }

    const int width = textWidth(painter, font, text);
    const qint64 size = fontPixelSize(font);
    qint64 descent;
    qint64 height;
    if (isSymbolFont(font)) {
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
