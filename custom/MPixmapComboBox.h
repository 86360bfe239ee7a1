#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

// A combo box whose items are pictures (each item's user data), drawn
// centred in place of text.
class MPixmapComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints a picture item of a list (the item's user data) centred, with the
// toolkit's background, selection and focus around it.
class MPixmapItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MPixmapItemDelegate(QObject* parent = nullptr);

    void setMargins(int horizontal, int vertical);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_horizontalMargin = 0;
    int m_verticalMargin = 0;
};

// The picture a variant holds; an empty one when it holds none.
QPixmap pixmapFromVariant(const QVariant& value);
// The top-left corner that centres the picture in the rectangle.
QPoint centredPixmapCorner(const QRect& area, const QPixmap& pixmap);
