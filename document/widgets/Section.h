#pragma once

#include <QWidget>

class QFrame;
class QGridLayout;
class QLayout;
class QParallelAnimationGroup;
class QScrollArea;
class QToolButton;

// A one-line header (an arrow button with a title and a line) above a
// content area that opens and closes with an animation. The header button's
// checked state is the open state; nothing else records it.
//
// The animated heights are fixed when the content layout is set, so callers
// fill the layout first and call setContentLayout right after construction.
class Section : public QWidget
{
    Q_OBJECT

public:
    Section(const QString& title, int durationMs, QWidget* parent = nullptr);
    ~Section() override;

    // Takes the layout over; a layout set before is deleted (its widgets stay
    // children of the content area).
    void setContentLayout(QLayout* layout);

    QToolButton* headerButton() const { return m_headerButton; }
    QScrollArea* bodyArea() const { return m_bodyArea; }
    QParallelAnimationGroup* expandAnimation() const { return m_expandAnimation; }

private:
    void toggle(bool checked);

    QGridLayout* m_outerLayout;
    QToolButton* m_headerButton;
    QFrame* m_separatorLine;
    QParallelAnimationGroup* m_expandAnimation;
    QScrollArea* m_bodyArea;
    int m_durationMs;
};
