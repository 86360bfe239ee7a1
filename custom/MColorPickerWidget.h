#pragma once

#include <QColor>
#include <QWidget>

// A small square of one colour; a click opens the colour dialog and a colour
// picked there is reported as the user's change.
class MColorPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Stores and repaints; reports nothing.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void changedByUser(QColor color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::white;
};
