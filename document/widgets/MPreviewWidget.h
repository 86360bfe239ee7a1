#pragma once

#include "object/CGeometry.h"

#include <QList>
#include <QWidget>

class MQuestion;
class QVBoxLayout;

// One question drawn at a zoom, cropped to its ink: the sample questions of
// the options dialogs. The widget does not own the question; its owner keeps
// it alive while it is shown and repaints the widget after changing it.
class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);
    ~MQuestionWidget() override;

    // Each stores a different value, measures the ink again and updates the
    // geometry; neither repaints.
    void setQuestion(MQuestion* question);
    void setZoom(int percent);
    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // The ink's rectangle at the zoom, in pixels (empty without a question).
    const CRect& inkBounds() const { return m_bounds; }

    // The ink's size; 0 x 0 without a question.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateBounds();

    int m_zoom = 100;
    CRect m_bounds{0, 0, -1, -1};
    MQuestion* m_question = nullptr;
};

// A white column of question widgets (spacing and margins 10): the sample
// area of every options dialog.
class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);
    ~MPreviewWidget() override;

    // Appends a question widget (once) to the list and the layout.
    void addWidget(MQuestionWidget* widget);
    // The index-th widget shows the question; other indexes are ignored.
    void setQuestion(int index, MQuestion* question);
    int count() const { return m_widgets.size(); }
    MQuestionWidget* widgetAt(int index) const { return m_widgets.value(index); }
    QVBoxLayout* columnLayout() const { return m_layout; }

    // The size that shows the first n question widgets: the widest hint plus
    // the side margins, the hints' heights plus the spacing and the top
    // margin, and the bottom margin when n covers every widget.
    QSize sizeForCount(int n) const;

private:
    QVBoxLayout* m_layout;
    QList<MQuestionWidget*> m_widgets;
};
