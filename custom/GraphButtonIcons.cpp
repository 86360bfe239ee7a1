#include "custom/GraphButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSide = 16;

// Drawn in a 16-unit square, whatever the ratio, so that both densities
// show one picture.
void drawAddGraph(QPainter& p)
{
    // The axes of a small plane in the lower left.
    p.setPen(QPen(QColor(90, 90, 90), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0.5, 12.5), QPointF(10.5, 12.5));
    p.drawLine(QPointF(5.5, 5.0), QPointF(5.5, 15.5));
    // A parabola through it, clear of the plus sign.
    QPainterPath curve;
    curve.moveTo(1.5, 6.5);
    curve.quadTo(5.25, 21.5, 9.0, 6.5);
    p.setPen(QPen(QColor(0, 0, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    // The plus sign in the upper right.
    p.setPen(QPen(QColor(0, 150, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
    // Two units wide on whole units, so that it stays sharp at 1x.
    p.drawLine(QPointF(12.0, 0.0), QPointF(12.0, 6.0));
    p.drawLine(QPointF(9.0, 3.0), QPointF(15.0, 3.0));
}

void drawConfigureGraph(QPainter& p)
{
    // Three slider bars, each with its knob at another place.
    const double knobs[] = {5.0, 11.0, 7.5};
    for (int i = 0; i < 3; ++i) {
        const double y = 3.0 + 5.0 * i;
        p.setPen(QPen(QColor(90, 90, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.setPen(QPen(QColor(0, 0, 120), 1.0));
        p.setBrush(QColor(60, 110, 230));
        p.drawEllipse(QPointF(knobs[i], y), 2.2, 2.2);
    }
}

QImage drawn(GraphButtonPicture picture, int ratio)
{
    QImage image(kSide * ratio, kSide * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    if (picture == GraphButtonPicture::AddGraph)
        drawAddGraph(painter);
    else
        drawConfigureGraph(painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage graphButtonImage(GraphButtonPicture picture, int ratio)
{
    // Kept as images: a pixmap must not outlive the application object.
    static const QImage pictures[2][2] = {
        {drawn(GraphButtonPicture::AddGraph, 1), drawn(GraphButtonPicture::AddGraph, 2)},
        {drawn(GraphButtonPicture::ConfigureGraph, 1),
         drawn(GraphButtonPicture::ConfigureGraph, 2)},
    };
    const int kind = picture == GraphButtonPicture::AddGraph ? 0 : 1;
    return pictures[kind][ratio == 2 ? 1 : 0];
}

QIcon graphButtonIcon(GraphButtonPicture picture)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(graphButtonImage(picture, 1)));
    icon.addPixmap(QPixmap::fromImage(graphButtonImage(picture, 2)));
    return icon;
}
