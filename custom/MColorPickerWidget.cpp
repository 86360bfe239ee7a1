/*
 * Draws a fixed 20-pixel square filled with m_color inside a one-pixel style frame. A mouse
 * release opens a modal colour dialog on the current colour; only an accepted pick is stored,
 * repainted and emitted through changedByUser.
 */
#include "custom/MColorPickerWidget.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
constexpr int kSide = 20;
}

MColorPickerWidget::MColorPickerWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MColorPickerWidget"));
}

void MColorPickerWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize MColorPickerWidget::sizeHint() const
{
    return QSize(kSide, kSide);
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    QColorDialog dialog(m_color, this);
    // A cancelled dialog keeps the old colour and emits nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_color = dialog.currentColor();
    update();
    emit changedByUser(m_color);
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.frameShape = QFrame::Box;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}
