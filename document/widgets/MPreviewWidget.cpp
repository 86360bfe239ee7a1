/*
 * Draws questions as fixed-size widgets cropped to their ink and stacks them in a white column.
 * MQuestionWidget measures its question's tight bounds whenever the question or zoom changes. It
 * sizes itself to those bounds and paints with the ink's corner at its origin. MPreviewWidget
 * keeps the widgets in order and adds up their hints to size a view over the first n of them.
 */
#include "document/widgets/MPreviewWidget.h"

#include "document/MQuestion.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"

#include <QPainter>
#include <QVBoxLayout>

MQuestionWidget::MQuestionWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MQuestionWidget::~MQuestionWidget() = default;

void MQuestionWidget::setQuestion(MQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    updateBounds();
    updateGeometry();
}

void MQuestionWidget::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    updateBounds();
    updateGeometry();
}

void MQuestionWidget::updateBounds()
{
    // The bounds are inclusive, so the empty rectangle (0, 0, -1, -1) yields a 0 x 0 hint, since
    // -1 - 0 + 1 = 0. Bounds from 3 to 12 give a width of 10.
    m_bounds = m_question ? m_question->tightBounds(m_zoom, false) : CRect(0, 0, -1, -1);
}

QSize MQuestionWidget::sizeHint() const
{
    return QSize(qMax(0, m_bounds.right - m_bounds.left + 1),
                 qMax(0, m_bounds.bottom - m_bounds.top + 1));
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    QPainter painter(this);
    // The bounds were found on an image at the drawing helpers' resolution;
    // the screen's may differ, so the scale makes up for it and the question
    // fills exactly its bounds.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : ScratchPainter::kImageDpi;
    setupTwipsPainter(&painter, 0, m_zoom / 100.0 * ScratchPainter::kImageDpi / dpi);
    // The ink starts at the widget's top-left corner.
    CPoint origin(-m_bounds.left, -m_bounds.top);
    deviceToLogicalPoint(&painter, origin);
    m_question->print(&painter, &origin, false, true, false);
}

MPreviewWidget::MPreviewWidget(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(10, 10, 10, 10);
    QPalette white = palette();
    // All three colour groups are made white, so the column stays white when the window is
    // inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setBrush(group, backgroundRole(), QBrush(Qt::white));
    setPalette(white);
    setAutoFillBackground(true);
}

MPreviewWidget::~MPreviewWidget() = default;

void MPreviewWidget::addWidget(MQuestionWidget* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.append(widget);
    m_layout->addWidget(widget);
}

void MPreviewWidget::setQuestion(int index, MQuestion* question)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets.at(index)->setQuestion(question);
}

QSize MPreviewWidget::sizeForCount(int n) const
{
    const QMargins margins = m_layout->contentsMargins();
    // Example with three widgets and the default margins and spacing: n = 2 with hints 100 x 30
    // and 80 x 40 gives 120 x 90 (10 + 30 + 10 + 40). With n = 3, the bottom margin would also be
    // added.
    n = qBound(0, n, m_widgets.size());
    int width = 0;
    int height = margins.top();
    for (int i = 0; i < n; ++i) {
        const QSize hint = m_widgets.at(i)->sizeHint();
        width = qMax(width, hint.width());
        height += hint.height();
    }
    if (n > 1)
        height += m_layout->spacing() * (n - 1);
    if (n == m_widgets.size())
        height += margins.bottom();
    return QSize(width + margins.left() + margins.right(), height);
}
