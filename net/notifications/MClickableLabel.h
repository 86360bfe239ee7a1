#pragma once

#include <QLabel>

// A label that reports a press of any mouse button as a click.
class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
