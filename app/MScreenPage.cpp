#include "app/MScreenPage.h"

#include "app/MScreenAssignment.h"
#include "app/PunchHoles.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/DeviceMapping.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QCryptographicHash>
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
    : QWidget(view), m_pageNumber(pageNumber), m_document(document), m_view(view),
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

QSize MScreenPage::wantedPixmapSize() const
{
    return scaleSize(sizeHint(), m_devicePixelRatio);
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    // A page is rendered when it is first painted, and again after a zoom
    // or paper change that left it without a pixmap of its size.
    if (m_pixmap.isNull() || m_pixmap.size() != wantedPixmapSize())
        renderPage();
    // The pixmap carries its ratio: drawn at the widget's logical size, one
    // pixmap pixel lands on one screen pixel.
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), m_pixmap);
}

void MScreenPage::moveEvent(QMoveEvent*)
{
    m_view->schedulePixmapUpdate();
}

void MScreenPage::resizeEvent(QResizeEvent*)
{
    m_view->schedulePixmapUpdate();
}

QPixmap MScreenPage::takePixmap()
{
    QPixmap pixmap;
    pixmap.swap(m_pixmap);
    m_renderedKey.clear();
    return pixmap;
}

void MScreenPage::renderPage()
{
    const qreal d = m_devicePixelRatio;
    const QSize wanted = wantedPixmapSize();
    if (wanted.isEmpty()) {
        takePixmap();
        return;
    }
    if (m_pixmap.size() != wanted || !m_pixmap.hasAlphaChannel()) {
        // A pixmap another page gave up has its memory in place already; a
        // new one is left unfilled, since drawPaper sets every pixel.
        m_pixmap = m_view->sparePixmap(wanted);
        if (m_pixmap.isNull())
            m_pixmap = QPixmap::fromImage(QImage(wanted, QImage::Format_ARGB32_Premultiplied));
    }
    if (m_pixmap.isNull())
        return;
    ++m_renderCount;
    // Drawn in device pixels; the pixmap takes the ratio once it is drawn.
    m_pixmap.setDevicePixelRatio(1);
    {
        QPainter painter(&m_pixmap);
        drawPage(painter);
    }
    m_pixmap.setDevicePixelRatio(d);
    // Taken after drawing: the drawing placed the page's questions.
    m_renderedKey = contentKey();
}

void MScreenPage::writeDocumentKey(CArchive& ar) const
{
    MDocument& document = *m_document;
    const CSize paper = layoutPageSize(document);
    const CRect& margins = document.desiredMargins();
    ar << qint32(paper.cx) << qint32(paper.cy) << qint32(document.pageSize())
       << qint32(document.orientation()) << qint32(margins.left) << qint32(margins.top)
       << qint32(margins.right) << qint32(margins.bottom) << qint32(document.tightLayout())
       << qint32(document.numColumns()) << qint32(document.answersRevealed())
       << qint32(appContext().preferences().pageNumbers != 0 && document.pageCount() > 1);
    if (m_pageNumber == 1) {
        MHeading heading(document.heading());
        heading.Serialize(ar);
    }
    // Each question on the page with its place and its whole record; the
    // directions drawn with a set's first question, and what decides
    // whether and how they are drawn.
    const QList<MQuestion*> selection = m_view->selectedQuestions();
    bool anyQuestion = false;
    CString lastDirections;
    const CObList& sets = document.sets();
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
        auto* set = static_cast<MGenerator*>(pos->data);
        const CString directions = set->effectiveDirections();
        const CObList& questions = set->questions();
        bool first = true;
        for (POSITION q = questions.GetHeadPosition(); q; q = q->next, first = false) {
            auto* question = static_cast<MQuestion*>(q->data);
            const MPageRect& r = question->placement();
            if (r.page != m_pageNumber)
                continue;
            anyQuestion = true;
            if (first) {
                const auto* next = pos->next ? static_cast<MGenerator*>(pos->next->data) : nullptr;
                ar << directions << qint32(directions == lastDirections)
                   << qint32(next && next->effectiveDirections() == directions);
            }
            ar << qint32(r.x) << qint32(r.y) << qint32(r.width) << qint32(r.height)
               << qint32(selection.contains(question));
            question->Serialize(ar);
        }
        if (!questions.IsEmpty())
            lastDirections = directions;
    }
    // A page without questions (the answer key's) follows from every
    // question: it counts as changed by every change of the document.
    if (!anyQuestion)
        ar << qint32(m_view->documentChanges());
}

bool MScreenPage::contentChanged() const
{
    return hasPixmap() && contentKey() != m_renderedKey;
}

QByteArray MScreenPage::contentKey() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        CArchive ar(&buffer, CArchive::store);
        const QSize size = wantedPixmapSize();
        ar << qint32(m_pageNumber) << qint32(zoom()) << qint32(size.width())
           << qint32(size.height()) << qint32(appContext().preferences().showPunchHoles);
        for (const QRect& r : {m_outline, m_indicator})
            ar << qint32(r.left()) << qint32(r.top()) << qint32(r.right()) << qint32(r.bottom());
        ar << qint32(m_draggedNumber) << qint32(m_targetNumber);
        if (m_document)
            writeDocumentKey(ar);
        ar.Close();
    } catch (const MException&) {
        // Whatever cannot be written is taken as changed.
        static int unwritable = 0;
        return QByteArray("unwritable ") + QByteArray::number(++unwritable);
    }
    return QCryptographicHash::hash(buffer.data(), QCryptographicHash::Md5);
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
    // The pixmap's old pixels are cleared only in the shadow's band around
    // the paper: filling the whole page first would write every pixel twice.
    const QColor clear(0, 0, 0, 0);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (paper.isEmpty()) {
        painter.fillRect(QRect(0, 0, w, h), clear);
    } else {
        painter.fillRect(QRect(0, 0, w, m), clear);
        painter.fillRect(QRect(0, h - m, w, m), clear);
        painter.fillRect(QRect(0, m, m, h - 2 * m), clear);
        painter.fillRect(QRect(w - m, m, m, h - 2 * m), clear);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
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

void MScreenPage::refresh()
{
    if (hasPixmap())
        renderPage();
    update();
}

void MScreenPage::setOutlineRect(const QRect& rect)
{
    if (rect == m_outline)
        return;
    m_outline = rect;
    refresh();
}

void MScreenPage::clearOutlineRect(bool redraw)
{
    if (m_outline.isNull())
        return;
    m_outline = QRect();
    if (redraw)
        refresh();
}

void MScreenPage::setDragDropIndicator(const QRect& rect, int targetNumber, int draggedNumber)
{
    if (rect == m_indicator)
        return;
    m_targetNumber = targetNumber;
    m_draggedNumber = draggedNumber;
    m_indicator = rect;
    refresh();
}

void MScreenPage::clearDragDropIndicatorRect(bool redraw)
{
    if (m_indicator.isNull())
        return;
    m_indicator = QRect();
    if (redraw)
        refresh();
}

void MScreenPage::pixelSizeChanged()
{
    // A zoom or paper change moves everything: a hover outline is stale.
    clearOutlineRect(false);
    // The old pixmap has the old size. A page on screen gets its new one at
    // once; the others when they are painted (a zoom hides the whole view).
    takePixmap();
    if (m_view->wantsPixmap(m_pageNumber))
        renderPage();
    update();
    updateGeometry();
}
