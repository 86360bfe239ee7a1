/*
 * A reusable QPainter on a tiny image, set up for layout units, and the factory for images at a
 * fixed resolution.
 */
#include "util/core/ScratchPainter.h"

#include "util/core/TwipsPainter.h"

#include <QtGlobal>

ScratchPainter::ScratchPainter(double scale) : m_image(newImage(5, 5))
{
    m_image.fill(0);
    m_painter.begin(&m_image);
    setupTwipsPainter(&m_painter, 0, scale);
}

ScratchPainter::~ScratchPainter()
{
    m_painter.end();
}

QImage ScratchPainter::newImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        // 96 / 0.0254 is about 3779.5 dots per metre, rounded to 3780.
        const int dotsPerMetre = qRound(kImageDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    return image;
}
