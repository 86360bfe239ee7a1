#include "app/MScreenPage.h"

#include "app/MScreenAssignment.h"
#include "app/PunchHoles.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "util/core/DeviceMapping.h"
#include "util/core/TwipsPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The page size the layout uses: a paper without a size is laid out on the
// cursor's default page, and shown as such.
CSize layoutPageSize(const MDocument& document)
{
    return document.pageCursor().pageSize();
}

} // namespace

MScreenPage::MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view)
    : QWidget(view), m_pageNumber(pageNumber), m_document(document), m_view(view), m_pixmap(1, 1),
      m_measuringPixmap(5, 5)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    m_devicePixelRatio = std::max(qreal(1), devicePixelRatioF());
    m_measuringPainter.begin(&m_measuringPixmap);
    connect(view, &MScreenAssignment::changed, this, &MScreenPage::pixelSizeChanged);
    if (document)
        connect(document, &MDocument::paperChanged, this, &MScreenPage::pixelSizeChanged);
}

MScreenPage::~MScreenPage()
{
    m_measuringPainter.end();
}

int MScreenPage::zoom() const
{
    return m_view ? m_view->zoom() : 100;
}

QPainter* MScreenPage::measuringPainter(double factor) const
{
    setupTwipsPainter(&m_measuringPainter, 0, zoom() / 100.0 * factor);
    return &m_measuringPainter;
}

QSize MScreenPage::sizeHint() const
{
    if (!m_document)
        return QSize(0, 0);
    CSize size = layoutPageSize(*m_document);
    logicalToDeviceSize(measuringPainter(), size);
    return QSize(size.cx + 2 * kMargin, size.cy + 2 * kMargin);
}

CPoint MScreenPage::pixelToLayout(const QPoint& pixel)
{
    CPoint point(pixel.x() - kMargin, pixel.y() - kMargin);
    deviceToLogicalPoint(measuringPainter(), point);
    return point;
}

QPoint MScreenPage::layoutToPixel(const CPoint& layout)
{
    CPoint point = layout;
    logicalToDevicePoint(measuringPainter(), point);
    return QPoint(point.x + kMargin, point.y + kMargin);
}

void MScreenPage::setDevicePixelRatioForRendering(qreal ratio)
{
    m_devicePixelRatio = std::max(qreal(1), ratio);
}

int MScreenPage::shadowPixels() const
{
    return int(std::lround(kMargin * m_devicePixelRatio));
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    // The pixmap carries its ratio: drawn at the widget's logical size, one
    // pixmap pixel lands on one screen pixel.
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), m_pixmap);
}

void MScreenPage::renderPage()
{
    const qreal d = m_devicePixelRatio;
    const QSize wanted = scaleSize(sizeHint(), d);
    if (m_pixmap.size() != wanted)
        m_pixmap = QPixmap(wanted);
    if (m_pixmap.isNull())
        return;
    // Drawn in device pixels; the pixmap takes the ratio once it is drawn.
    m_pixmap.setDevicePixelRatio(1);
    m_pixmap.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&m_pixmap);
        drawPage(painter);
    }
    m_pixmap.setDevicePixelRatio(d);
}

void MScreenPage::drawPage(QPainter& painter)
{
    drawPaper(painter);
    if (!m_document)
        return;

    setupTwipsPainter(&painter, 0, zoom() / 100.0 * m_devicePixelRatio);
    // Layout (0, 0) at the paper's top-left corner, the shadow's width
    // from the pixmap's edge.
    CSize margin(shadowPixels(), shadowPixels());
    deviceToLogicalSize(&painter, margin);
    painter.translate(margin.cx, -margin.cy);

    drawSelection(painter);
    if (appContext().preferences().showPunchHoles)
        drawPunchHoles(painter);
    if (!m_outline.isNull())
        drawOutline(painter);
    if (!m_indicator.isNull())
        drawDropIndicator(painter);
    m_document->renderPage(&painter, m_pageNumber);
}

void MScreenPage::drawPaper(QPainter& painter)
{
    const int m = shadowPixels();
    const int w = m_pixmap.width();
    const int h = m_pixmap.height();
    QRect paper(QPoint(m, m), QPoint(w - m - 1, h - m - 1));
    painter.fillRect(paper, Qt::white);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m; ++i) {
        paper.adjust(-1, -1, 1, 1);
        const int alpha = (m - i) * (m - i) * 150 / (m * m);
        painter.setPen(QColor(100, 100, 100, alpha));
        const double radius = i * 20.0 / 12.0;
        painter.drawRoundedRect(paper, radius, radius, Qt::AbsoluteSize);
    }
}

void MScreenPage::drawSelection(QPainter& painter)
{
    const QColor yellow(255, 242, 0);
    for (const MQuestion* q : m_view->selectedQuestions()) {
        const MPageRect& r = q->placement();
        if (r.page != m_pageNumber)
            continue;
        const QRect area(QPoint(r.x, r.y), QPoint(r.x + r.width - 1, r.y - r.height - 1 + 30));
        painter.fillRect(area.normalized(), yellow);
    }
}

void MScreenPage::drawPunchHoles(QPainter& painter)
{
    const PunchHolePattern holes = punchHolePattern(
        m_document->pageSize(), m_document->orientation(), layoutPageSize(*m_document));
    if (holes.centres.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 180, 180));
    for (const CPoint& c : holes.centres)
        painter.drawEllipse(QPoint(c.x, c.y), holes.radius, holes.radius);

    // A shading inside each hole, darkest at the rim.
    const int p = std::max(1, deviceToLogicalLength(&painter, 1));
    const int m = shadowPixels();
    painter.setBrush(Qt::NoBrush);
    int radius = holes.radius;
    for (int k = -m; k <= -1; ++k) {
        radius -= p;
        if (radius <= 0)
            break;
        const int magnitude = -k;
        const int alpha = magnitude * magnitude * magnitude * 150 / (m * m * m);
        painter.setPen(QPen(QBrush(QColor(100, 100, 100, alpha)), p, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        for (const CPoint& c : holes.centres)
            painter.drawEllipse(QPoint(c.x, c.y), radius, radius);
    }
    painter.restore();
}

void MScreenPage::drawOutline(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QBrush(Qt::blue), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_outline.normalized());
    painter.restore();
}

void MScreenPage::drawDropIndicator(QPainter& painter)
{
    const int left = m_indicator.left();
    const int top = m_indicator.top();
    const int right = m_indicator.right();
    const int bottom = m_indicator.bottom();
    const int c = std::min(top - bottom, 500);
    QPainterPath path;
    if (m_draggedNumber > m_targetNumber) {
        // Moving up: the question lands before the target.
        path.moveTo(left + 500, top);
        path.lineTo(left, top);
        path.lineTo(left, top - c);
    } else {
        path.moveTo(right - 500, bottom);
        path.lineTo(right, bottom);
        path.lineTo(right, bottom + c);
    }
    painter.save();
    painter.setPen(QPen(QBrush(Qt::blue), 35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void MScreenPage::setOutlineRect(const QRect& rect)
{
    if (rect == m_outline)
        return;
    m_outline = rect;
    renderPage();
    update();
}

void MScreenPage::clearOutlineRect(bool redraw)
{
    if (m_outline.isNull())
        return;
    m_outline = QRect();
    if (redraw) {
        renderPage();
        update();
    }
}

void MScreenPage::setDragDropIndicator(const QRect& rect, int targetNumber, int draggedNumber)
{
    if (rect == m_indicator)
        return;
    m_targetNumber = targetNumber;
    m_draggedNumber = draggedNumber;
    m_indicator = rect;
    renderPage();
    update();
}

void MScreenPage::clearDragDropIndicatorRect(bool redraw)
{
    if (m_indicator.isNull())
        return;
    m_indicator = QRect();
    if (redraw) {
        renderPage();
        update();
    }
}

void MScreenPage::pixelSizeChanged()
{
    // A zoom or paper change moves everything: a hover outline is stale.
    clearOutlineRect(false);
    renderPage();
    update();
    updateGeometry();
}
