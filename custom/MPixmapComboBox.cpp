/*
 * Shows pictures instead of text, both in a combo box and in its popup list. The combo box lets
 * the style draw only its frame and arrow, then paints the current item's pixmap centred inside.
 * The delegate paints the standard item, then draws the pixmap stored under Qt::UserRole centred
 * over it, and sizes each row to that pixmap plus margins. Both read Qt::UserRole, the default
 * role of currentData.
 */
#include "custom/MPixmapComboBox.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

// Gives a null pixmap when the value holds neither a pixmap nor anything convertible to one;
// callers then draw nothing.
QPixmap pixmapFromVariant(const QVariant& value)
{
    if (value.userType() == QMetaType::QPixmap)
        return value.value<QPixmap>();
    if (value.canConvert<QPixmap>())
        return value.value<QPixmap>();
    return QPixmap();
}

// Uses the inclusive right and bottom edges. An area from 0 to 99 and a pixmap 40 wide give 49 -
// 19 = 30, so the pixmap spans 30 to 69.
QPoint centredPixmapCorner(const QRect& area, const QPixmap& pixmap)
{
    const QRect own = pixmap.rect();
    return QPoint((area.left() + area.right()) / 2 - (own.left() + own.right()) / 2,
                  (area.top() + area.bottom()) / 2 - (own.top() + own.bottom()) / 2);
}

void MPixmapComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With the text and icon cleared, the style paints an empty box for the pixmap to fill.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // Inside the frame, clear of the arrow.
    const QRect content = option.rect.adjusted(4, 2, -18, -2);
    // Clipping keeps a pixmap larger than the box from painting over the frame or the arrow.
    painter.setClipRect(content);
    const QPixmap picture = pixmapFromVariant(currentData());
    if (!picture.isNull())
        painter.drawPixmap(centredPixmapCorner(content, picture), picture);
}

MPixmapItemDelegate::MPixmapItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void MPixmapItemDelegate::setMargins(int horizontal, int vertical)
{
    m_horizontalMargin = horizontal;
    m_verticalMargin = vertical;
}

void MPixmapItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap picture = pixmapFromVariant(index.data(Qt::UserRole));
    if (!picture.isNull())
        painter->drawPixmap(centredPixmapCorner(option.rect, picture), picture);
}

QSize MPixmapItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QPixmap picture = pixmapFromVariant(index.data(Qt::UserRole));
    // A null pixmap has size 0x0, so such a row is only as big as its margins.
    return picture.size() + QSize(2 * m_horizontalMargin, 2 * m_verticalMargin);
}
