/*
 * Paints one question large on a white widget, in layout units scaled by the zoom percentage:
 * optional directions at the top, the question below them, then optional blue work lines under it
 * and, when there is room, beside it. Each setter stores its value and repaints only when the
 * value changes. paintEvent does all the drawing from the shared question, which it does not own.
 * While painting it changes the question's answers-shown flag and lays the question out again,
 * then puts the question's placement back as it was.
 */
#include "app/presentation/MPresentationViewWidget.h"

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "document/MPageCursor.h"
#include "document/MQuestion.h"
#include "util/core/DeviceMapping.h"
#include "util/core/MExtent.h"
#include "util/core/TwipsPainter.h"

#include <QPainter>
#include <QPen>

namespace {

// Room between the directions and the question, and the question's left
// inset (layout units).
constexpr int kDirectionsGap = 500;
constexpr int kQuestionInset = 25;
// Choices narrower than this stay in their grid rather than trying one row.
constexpr int kGridChoicesWidth = 8000;
// Side lines need a tall question and this much room to its right.
constexpr int kSideRoom = 1950;
constexpr int kBelowQuestion = 360;
constexpr int kSideStep = 660;
constexpr int kLinePenWidth = 4;

} // namespace

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent) : QWidget(parent)
{
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
}

// Both tests are done in qint64, so the sum and the difference cannot overflow int. For example, a
// printed height of 1700 gives 1700 + 360 = 2060, which is more than 1950; an area 12000 wide less
// a printed width of 9000 leaves 3000, which is also more than 1950, so side lines are drawn.
bool MPresentationViewWidget::hasSideLines(int printedHeight, int printedWidth, int areaWidth)
{
    return qint64(printedHeight) + kBelowQuestion > kSideRoom &&
           qint64(areaWidth) - printedWidth > kSideRoom;
}

void MPresentationViewWidget::setQuestion(MQuestion* question)
{
    if (question == m_pQuestion)
        return;
    m_pQuestion = question;
    update();
}

void MPresentationViewWidget::setPrintNumber(bool print)
{
    if (print == m_bPrintNumber)
        return;
    m_bPrintNumber = print;
    update();
}

void MPresentationViewWidget::setDirections(const CString& directions)
{
    if (directions == m_strDirections)
        return;
    m_strDirections = directions;
    update();
}

void MPresentationViewWidget::setZoom(int zoom)
{
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    update();
}

void MPresentationViewWidget::showLines(bool show)
{
    if (show == m_bShowLines)
        return;
    m_bShowLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(bool show)
{
    if (show == m_bShowAnswers)
        return;
    m_bShowAnswers = show;
    update();
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    // Without a question there is nothing to draw, and a zoom of zero or less would give a scale
    // of zero or less.
    if (!m_pQuestion || m_nZoom <= 0)
        return;
    QPainter painter(this);
    setupTwipsPainter(&painter, 0, m_nZoom / 100.0);
    // The widget's pixel size is converted to layout units at the current scale, so that layout
    // and lines are worked out in the same units as the drawing.
    const int areaWidth = deviceToLogicalLength(&painter, width());
    const int areaHeight = deviceToLogicalLength(&painter, height());

    int directionsDepth = 0;
    if (!m_strDirections.IsEmpty()) {
        MMathList directions;
        directions.setMarkup(m_strDirections, areaWidth, &painter);
        const MExtent extent = directions.measure(&painter);
        directionsDepth = extent.height() + kDirectionsGap;
        // Layout y values become more negative going down the page, so the directions start one
        // ascent below the top edge.
        CPoint origin(0, -extent.ascent());
        directions.draw(&painter, origin, false);
    }

    m_pQuestion->setAnswersShown(m_bShowAnswers);
    // The flag is applied and the layout thrown away, so the next measure or print reflects the
    // current answer setting.
    m_pQuestion->invalidateLayout();

    const auto* expQuestion = dynamic_cast<const MExpQuestion*>(m_pQuestion);
    // A question that is not an MExpQuestion always keeps grid choices; otherwise the choices stay
    // in a grid only if they fit within 8000 units.
    const bool gridChoices = !expQuestion || expQuestion->choicesFitWithin(kGridChoicesWidth);

    // Measuring and drawing lay the question out anew, which also moves its
    // placement; the worksheet's page needs the one it had.
    const MPageRect placement = m_pQuestion->placement();
    // The ink is measured with the answer shown, so that revealing the
    // answer does not move the question.
    m_pQuestion->setAnswersShown(true);
    const CRect ink = m_pQuestion->tightBounds(m_nZoom, gridChoices);
    m_pQuestion->setAnswersShown(m_bShowAnswers);
    // The negated top-left of the ink is converted from device to layout units. Only a negative y
    // produces a shift, and the shift pushes the question further down by that amount.
    CPoint inkTop(-ink.left, -ink.top);
    deviceToLogicalPoint(&painter, inkTop);
    const int shift = inkTop.y < 0 ? -inkTop.y : 0;

    CPoint origin(kQuestionInset, -(directionsDepth + shift));
    const CSize printed = m_pQuestion->print(&painter, &origin, false, m_bPrintNumber, gridChoices);
    m_pQuestion->placement() = placement;

    if (!m_bShowLines)
        return;
    const QPen kept = painter.pen();
    painter.setPen(QPen(Qt::blue, kLinePenWidth));
    // For example, with no directions, a printed height of 3000 and trailing space of 200, the
    // first line lies at 3000 - 200 + 410 = 3210. Later lines follow every 650 units until they
    // pass the area's height.
    const qint64 firstLine =
        qint64(directionsDepth) + printed.cy - m_pQuestion->spaceTrailing() + kFirstLineGap;
    for (qint64 depth = firstLine; depth <= areaHeight; depth += kLineSpacing)
        painter.drawLine(QPointF(0, -depth), QPointF(areaWidth, -depth));
    if (hasSideLines(printed.cy, printed.cx, areaWidth)) {
        // Side lines climb from the first line in 650-unit steps while 660 times j stays below the
        // question's depth less one spacing. With a first line at 3210 and no directions, that
        // limit is 2560: j = 1, 2 and 3 pass and j = 4 (2640) stops, giving lines at 2560, 1910
        // and 1260. Each runs from the question's right edge to the area's right edge.
        for (qint64 j = 1; kSideStep * j < firstLine - directionsDepth - kLineSpacing; ++j) {
            const qint64 depth = firstLine - kLineSpacing * j;
            painter.drawLine(QPointF(printed.cx, -depth), QPointF(areaWidth, -depth));
        }
    }
    // The pen the painter had before the lines is put back.
    painter.setPen(kept);
}
