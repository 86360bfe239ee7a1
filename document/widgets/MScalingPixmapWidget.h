#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that fills the widget's width and keeps its proportions (or
// not, by the aspect-ratio mode), sharp at any device pixel ratio.
class MScalingPixmapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_Pixmap READ pixmap WRITE setPixmap)

public:
    explicit MScalingPixmapWidget(QWidget* parent = nullptr);

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap);
    Qt::AspectRatioMode aspectRatioMode() const { return m_mode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF logicalPixmapSize() const;

    QPixmap m_pixmap;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatio;
};
