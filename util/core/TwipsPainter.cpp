/*
 * Sets a painter up for drawing in layout units, and borrows the thread's shared measuring painter
 * for one scope. The constructor saves that painter's state and the destructor restores it, so
 * nested scopes unwind in reverse order.
 */
#include "util/core/TwipsPainter.h"

#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <cstdlib>

void setupTwipsPainter(QPainter* painter, int colour, double scale)
{
    if (painter == nullptr || painter->device() == nullptr)
        return;
    const QPaintDevice* device = painter->device();

    // QRect(QPoint, QPoint) is inclusive: width 143999 - 0 + 1 = 144000 units (100 inches of
    // 1440), height -144001 - 0 + 1 = -144000, so y grows upwards.
    painter->setWindow(QRect(QPoint(0, 0), QPoint(143999, -144001)));
    // At 96 dpi and scale 1 the viewport is 9600 pixels wide, so 1440 units map to 96 pixels.
    painter->setViewport(0, 0, roundToInt(100.0 * std::abs(device->logicalDpiX()) * scale),
                         roundToInt(100.0 * std::abs(device->logicalDpiY()) * scale));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    QPen pen = painter->pen();
    // The low byte is red, then green, then blue.
    pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

MMeasuringPainter::MMeasuringPainter()
    : m_painter(&mathFontCache().threadStore().measuringPainter())
{
    m_painter->save();
}

MMeasuringPainter::~MMeasuringPainter()
{
    m_painter->restore();
}
