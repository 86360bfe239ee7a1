/*
 * Builds a collapsible section: a checkable header button and a separator line above a scroll area
 * that starts at zero height. Clicking the header runs one parallel animation group forward or
 * backward. That group grows the section's minimum and maximum heights and the body's maximum
 * height together. setContentLayout installs the body layout and sets every animation's start, end
 * and duration. Until it is called, the animations have no end values.
 */
#include "document/widgets/Section.h"

#include <QFrame>
#include <QGridLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>

Section::Section(const QString& title, int durationMs, QWidget* parent)
    : QWidget(parent),
      m_outerLayout(new QGridLayout),
      m_headerButton(new QToolButton(this)),
      m_separatorLine(new QFrame(this)),
      m_expandAnimation(new QParallelAnimationGroup(this)),
      m_bodyArea(new QScrollArea(this)),
      m_durationMs(durationMs)
{
    m_headerButton->setObjectName("headerButton");
    m_headerButton->setStyleSheet("QToolButton {border: none;}");
    m_headerButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_headerButton->setArrowType(Qt::RightArrow);
    m_headerButton->setText(title);
    m_headerButton->setCheckable(true);
    m_headerButton->setChecked(false);

    m_separatorLine->setFrameShape(QFrame::HLine);
    m_separatorLine->setFrameShadow(QFrame::Sunken);
    m_separatorLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    m_bodyArea->setObjectName("bodyArea");
    // A fixed vertical policy with minimum and maximum at 0 keeps the body collapsed at start.
    // After that, only the animated maximum height opens it.
    m_bodyArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bodyArea->setMaximumHeight(0);
    m_bodyArea->setMinimumHeight(0);

    // The section grows with its content area, all three together.
    m_expandAnimation->addAnimation(new QPropertyAnimation(this, "minimumHeight"));
    m_expandAnimation->addAnimation(new QPropertyAnimation(this, "maximumHeight"));
    // setContentLayout treats the last animation as the body's and casts all three to
    // QPropertyAnimation, so this order and type must stay.
    m_expandAnimation->addAnimation(new QPropertyAnimation(m_bodyArea, "maximumHeight"));

    m_outerLayout->setVerticalSpacing(0);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->addWidget(m_headerButton, 0, 0, 1, 1, Qt::AlignLeft);
    m_outerLayout->addWidget(m_separatorLine, 0, 2, 1, 1);
    // Column 1 is left empty between the header and the line. The body spans all three columns.
    m_outerLayout->addWidget(m_bodyArea, 1, 0, 1, 3);
    setLayout(m_outerLayout);

    connect(m_headerButton, &QToolButton::clicked, this, &Section::toggle);
}

Section::~Section() = default;

void Section::toggle(bool checked)
{
    m_headerButton->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
    // A running group turns round and goes on from where it stands.
    m_expandAnimation->setDirection(checked ? QAbstractAnimation::Forward
                                            : QAbstractAnimation::Backward);
    // KeepWhenStopped keeps the group owned by the section after it finishes, so later toggles can
    // run it again.
    m_expandAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void Section::setContentLayout(QLayout* layout)
{
    // QWidget::setLayout refuses to replace an existing layout, so the old one is deleted first.
    // Deleting a null layout does nothing.
    delete m_bodyArea->layout();
    m_bodyArea->setLayout(layout);
    // Subtracting the body's current maximum height leaves the header's height. It is 0 while
    // collapsed, and wrong if called while the section is open.
    const int collapsedHeight = sizeHint().height() - m_bodyArea->maximumHeight();
    const int contentHeight = layout->sizeHint().height();
    const int last = m_expandAnimation->animationCount() - 1;
    for (int i = 0; i <= last; ++i) {
        auto* animation = static_cast<QPropertyAnimation*>(m_expandAnimation->animationAt(i));
        animation->setDuration(m_durationMs);
        // Example: a header of 24 and content of 100 animate the section from 24 to 124 and the
        // body from 0 to 100.
        if (i < last) {
            animation->setStartValue(collapsedHeight);
            animation->setEndValue(collapsedHeight + contentHeight);
        } else {
            animation->setStartValue(0);
            animation->setEndValue(contentHeight);
        }
    }
}
