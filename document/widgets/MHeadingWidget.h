#pragma once

#include <QFrame>

class MHeading;

// The worksheet heading on a strip of paper as wide as the open document's
// page, on the page view's grey: the preview of the heading dialog. It does
// not own the heading.
class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MHeadingWidget(QWidget* parent = nullptr);
    ~MHeadingWidget() override;

    void setHeading(MHeading* heading);
    MHeading* heading() const { return m_heading; }

    // The page's width and 2.5 inches at actual size, plus 48 pixels of
    // width.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading = nullptr;
};
