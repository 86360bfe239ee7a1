#pragma once

// A transparent ARGB image with a twips painter on it, for drawing tests that
// compare where ink lands with the extents the code reports.

#include "util/core/ImageMargins.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <memory>

class TwipsCanvas
{
public:
    static constexpr int kDpi = 96;

    // An image of width × height pixels at 96 dpi; `scale` enlarges the
    // drawing so that one pixel is 15 / scale layout units.
    TwipsCanvas(int width, int height, double scale = 4.0)
        : m_image(width, height, QImage::Format_ARGB32_Premultiplied), m_scale(scale)
    {
        const int dotsPerMetre = qRound(kDpi / 0.0254);
        m_image.setDotsPerMeterX(dotsPerMetre);
        m_image.setDotsPerMeterY(dotsPerMetre);
        m_image.fill(0);
        m_painter = std::make_unique<QPainter>(&m_image);
        setupTwipsPainter(m_painter.get(), 0, scale);
    }

    QPainter* painter() { return m_painter.get(); }
    const QImage& image() { return m_image; }

    // Layout units per device pixel.
    double unitsPerPixel() const { return 1440.0 / (kDpi * m_scale); }

    bool blank() { return inkBox().isNull(); }

    // The box that holds every pixel with ink, in layout units (y up: top() is
    // the lowest y, bottom() the highest); a null box when nothing was drawn.
    QRectF inkBox()
    {
        int top, bottom, left, right;
        findImageMargins(m_image, top, bottom, left, right, 0);
        if (top == m_image.height())
            return QRectF();
        const double u = unitsPerPixel();
        const double x1 = left * u;
        const double x2 = (m_image.width() - right) * u;
        const double yLow = -(m_image.height() - bottom) * u;
        const double yHigh = -top * u;
        return QRectF(QPointF(x1, yLow), QPointF(x2, yHigh));
    }

    void clear() { m_image.fill(0); }

private:
    QImage m_image;
    double m_scale;
    std::unique_ptr<QPainter> m_painter;
};
