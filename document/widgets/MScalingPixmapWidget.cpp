/*
 * Shows a pixmap scaled to the widget's size under the chosen aspect-ratio mode, drawn at the
 * screen's device pixel ratio. The setters ask the layout to recompute (updateGeometry) and
 * repaint. Sizing answers come from the pixmap's logical size. Painting rescales the source pixmap
 * on every paint.
 */
#include "document/widgets/MScalingPixmapWidget.h"

#include "document/widgets/MFixedSizeDialog.h"

#include <QPainter>

MScalingPixmapWidget::MScalingPixmapWidget(QWidget* parent) : QWidget(parent) {}

void MScalingPixmapWidget::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

void MScalingPixmapWidget::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    updateGeometry();
    update();
}

QSizeF MScalingPixmapWidget::logicalPixmapSize() const
{
    // A ratio of zero or less is treated as 1 so the division cannot misbehave. Example: a 400x200
    // pixmap at ratio 2 is 200x100 logical.
    const double ratio = m_pixmap.devicePixelRatioF() > 0 ? m_pixmap.devicePixelRatioF() : 1.0;
    return QSizeF(m_pixmap.size()) / ratio;
}

QSize MScalingPixmapWidget::sizeHint() const
{
    return logicalPixmapSize().toSize();
}

bool MScalingPixmapWidget::hasHeightForWidth() const
{
    // With IgnoreAspectRatio the picture stretches to any height, so no width-to-height link is
    // reported.
    return !m_pixmap.isNull() && m_mode != Qt::IgnoreAspectRatio;
}

int MScalingPixmapWidget::heightForWidth(int width) const
{
    if (m_pixmap.isNull())
        return QWidget::heightForWidth(width);
    // Scaling to (width, 1) by expanding lets the width decide, because any real height exceeds 1.
    // Example: 200x100 logical at width 50 gives 50x25, so 25 is returned.
    return logicalPixmapSize()
        .scaled(QSizeF(width, 1), Qt::KeepAspectRatioByExpanding)
        .toSize()
        .height();
}

void MScalingPixmapWidget::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    const double ratio = devicePixelRatioF();
    const QSize target = scaleSize(size(), ratio);
    const QSize scaled = m_pixmap.size().scaled(target, m_mode);
    // An empty result, such as a zero-sized widget, skips the costly smooth scale.
    if (scaled.isEmpty())
        return;
    QPixmap picture = m_pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(this);
    // The target rectangle is in logical units (device pixels divided by the ratio), placed at the
    // top-left corner.
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(scaled) / ratio), picture,
                       QRectF(picture.rect()));
}
