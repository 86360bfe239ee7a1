/*
 * Shows the document as a column of MScreenPage widgets, one per page the document measures, and
 * turns presses, drags and double-clicks on them into selection changes, question moves and edit
 * requests. A pixel point goes through pagePositionAt to a page number and layout point, and the
 * document's hit tests (questionAt, headingHit, directionsAt) resolve it to a question, heading or
 * directions block. A selection change redraws only the pages of the questions it adds or drops. A
 * zero-interval single-shot timer gathers move, resize and show events into one updatePagePixmaps
 * pass. That pass renders pages near the viewport, takes the pixmaps of far pages, and keeps up to
 * two of them for reuse at a matching size.
 */
#include "app/MScreenAssignment.h"

#include "app/MScreenPage.h"
#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "util/core/NumericHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A placement rectangle (y up) as the inclusive rectangle the pages take.
QRect inclusiveRect(const CRect& r)
{
    // QRect's bottom-right corner is inclusive, so the exclusive right and bottom edges drop by
    // one: left 10 and right 110 give a QRect 100 pixels wide, spanning x 10 to 109.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// Pages rendered ahead on either side of those on screen, pages that keep
// a pixmap they hold, and pixmaps given up that are kept for reuse.
constexpr int kRenderedAround = 1;
// The kept band is wider than the rendered band, so a page just past the rendered band keeps its
// pixmap and scrolling back needs no new render: with pages 5 to 6 on screen, pages 4 to 7 are
// rendered and pages 3 to 8 keep theirs.
constexpr int kKeptAround = 2;
// Caps m_sparePixmaps: releasePixmap drops a pixmap that finds the list full.
constexpr int kSparePixmaps = 2;

} // namespace

// A null document binds the view to the application context's document.
MScreenAssignment::MScreenAssignment(QWidget* parent, MDocument* document)
    : QWidget(parent), m_document(document ? document : &appContext().document())
{
    m_pagesLayout = new QVBoxLayout();
    m_pagesLayout->setSpacing(10);
    m_pagesLayout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addStretch();
    outer->addLayout(m_pagesLayout);
    outer->addStretch();
    // Stacked from the top: a view taller than its pages leaves the space
    // below them.
    outer->setAlignment(m_pagesLayout, Qt::AlignTop);
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the hover
    // outline needs every move.
    setMouseTracking(true);
    buildQuestionContextMenu();
    // A zero interval fires once control returns to the event loop, so a burst of move and resize
    // events starts one updatePagePixmaps pass.
    m_pixmapTimer.setSingleShot(true);
    m_pixmapTimer.setInterval(0);
    connect(&m_pixmapTimer, &QTimer::timeout, this, &MScreenAssignment::updatePagePixmaps);

    // The pages exist before the first redraw and before the document's signal is connected. At
    // this point no page holds a pixmap, so redrawAllPages only schedules the timer.
    updatePageWidgets();
    redrawAllPages();
    updateGeometry();
    connect(m_document, &MDocument::changed, this, &MScreenAssignment::docChanged);
}

MScreenAssignment::~MScreenAssignment()
{
    // A view destroyed in the middle of a drag would otherwise leave its override cursor on the
    // application's stack.
    restoreDragCursor();
}

int MScreenAssignment::pageCount() const
{
    // The layout holds nothing but page widgets, so its item count is the page count.
    return m_pagesLayout->count();
}

MScreenPage* MScreenAssignment::pageWidget(int n) const
{
    // Pages are numbered from 1; layout index n-1 holds page n.
    if (n < 1 || n > m_pagesLayout->count())
        return nullptr;
    QLayoutItem* item = m_pagesLayout->itemAt(n - 1);
    return item ? qobject_cast<MScreenPage*>(item->widget()) : nullptr;
}

PagePosition MScreenAssignment::pagePositionAt(const QPoint& point) const
{
    PagePosition position;
    // childAt gives the widget under the point. Anything that is not a page, including this view's
    // own background, leaves page -1 with the raw pixel point.
    auto* page = qobject_cast<MScreenPage*>(childAt(point));
    if (!page) {
        position.point = CPoint(point.x(), point.y());
        return position;
    }
    // The page converts from its own pixels, so the point is first made relative to the page's
    // top-left corner.
    position.point = page->pixelToLayout(point - page->pos());
    position.page = page->pageNumber();
    return position;
}

QPoint MScreenAssignment::layoutToView(const CPoint& point, int page) const
{
    MScreenPage* widget = pageWidget(page);
    if (!widget)
        return QPoint(point.x, point.y);
    // This is the inverse of pagePositionAt: the page's pixel point is shifted by the page's
    // position within this view.
    return widget->layoutToPixel(point) + widget->pos();
}

void MScreenAssignment::setZoom(int zoom)
{
    // Out-of-range or unchanged values return before anything is hidden or emitted.
    if (zoom == m_zoom || zoom < 1 || zoom > 1000)
        return;
    m_zoom = zoom;
    // Hidden while every page takes its new size: the scroll area lays the
    // view out once.
    hide();
    emit changed();
    show();
}

void MScreenAssignment::updatePageWidgets()
{
    // The measured length may be fractional and is rounded up, so a length of 2.3 gives 3 page
    // widgets; a negative result is clamped to zero.
    const int wanted = std::max(0, ceilToInt(m_document->measureLength(true, false)));
    if (wanted == pageCount())
        return;
    // Hidden or not of its own: a view whose window is not shown yet must
    // not stay hidden when the window shows.
    const bool wasHidden = isHidden();
    // Hidden while pages are added or removed, so the layout is not redone for each page.
    hide();
    while (pageCount() < wanted) {
        auto* page = new MScreenPage(pageCount() + 1, m_document, this);
        m_pagesLayout->addWidget(page, 0);
        page->show();
    }
    // Pages are removed from the end, so the remaining pages keep the numbers 1 to wanted that
    // match their layout positions.
    while (pageCount() > wanted) {
        QLayoutItem* item = m_pagesLayout->takeAt(pageCount() - 1);
        delete item->widget();
        delete item;
    }
    // Restores the visibility the view had before it was hidden.
    setVisible(!wasHidden);
}

void MScreenAssignment::docChanged()
{
    ++m_documentChanges;
    // The selection is pruned before any page is redrawn, so only questions still in a set are
    // drawn as selected.
    pruneSelection();
    // The page numbers printed on the pages follow the worksheet's own
    // length, which the window measures only after the view.
    if (appContext().preferences().pageNumbers)
        m_document->measureLength(false, false);
    updatePageWidgets();
    // Held pixmaps stay true: a changed page near the viewport is rendered
    // again, one further away gives its pixmap up.
    refreshPages([](const MScreenPage* page) { return page->contentChanged(); });
    update();
}

void MScreenAssignment::refreshPages(const std::function<bool(const MScreenPage*)>& stale)
{
    // This is the same band updatePagePixmaps renders: the pages on screen, widened by one page on
    // either side.
    const PageRange rendered = pagesOnScreen().widened(kRenderedAround);
    for (int n = 1; n <= pageCount(); ++n) {
        MScreenPage* page = pageWidget(n);
        if (!stale(page))
            continue;
        if (rendered.contains(n)) {
            page->renderPage();
            page->update();
        } else {
            // A stale page outside the band drops its pixmap and is rendered fresh when
            // updatePagePixmaps brings it back into the band.
            releasePixmap(page);
        }
    }
    // The timer then settles the pages whose band membership may have changed along with the page
    // count.
    schedulePixmapUpdate();
}

void MScreenAssignment::pruneSelection()
{
    // Only pointers are compared: a question that left may be deleted.
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        // The loop walks backwards, so removeAt never shifts an element that is still to be
        // checked.
        if (!m_document->findSetContaining(m_selection.at(i)))
            m_selection.removeAt(i);
    }
}

void MScreenAssignment::redrawAllPages()
{
    // Only pages that hold a pixmap are picked; the others are rendered when they are next
    // painted.
    refreshPages([](const MScreenPage* page) { return page->hasPixmap(); });
}

void MScreenAssignment::redrawPage(int n)
{
    // A page without a pixmap is rendered as it is when it is painted.
    if (MScreenPage* page = pageWidget(n)) {
        if (page->hasPixmap())
            page->renderPage();
        page->update();
    }
}

MScreenAssignment::PageRange MScreenAssignment::pagesOnScreen() const
{
    PageRange range;
    // The default range has first 1 and last 0, which is empty, so contains fails for every page.
    if (!isVisible() || pageCount() == 0)
        return range;
    QRect area = rect();
    // The parent is taken as the viewport, and its rectangle is mapped into this widget. For
    // example, scrolled down 500 pixels, this widget sits at y -500, mapFromParent(0,0) gives
    // (0,500), and the area spans y 500 to 500+h-1.
    if (QWidget* viewport = parentWidget())
        area &= QRect(mapFromParent(QPoint(0, 0)), viewport->size());
    if (area.isEmpty())
        return range;
    // A page the layout has not placed yet (of another size than the pages
    // take) is on no screen.
    const QSize laidOut = pageWidget(1)->sizeHint();
    for (int n = 1; n <= pageCount(); ++n) {
        const QRect g = pageWidget(n)->geometry();
        // A page counts as on screen when any of its rows falls within the visible area.
        if (g.size() != laidOut || g.bottom() < area.top() || g.top() > area.bottom())
            continue;
        // The first page found sets first, and every later hit moves last, so the range runs from
        // the first visible page to the last.
        if (range.last < range.first)
            range.first = n;
        range.last = n;
    }
    return range;
}

bool MScreenAssignment::wantsPixmap(int n) const
{
    return pagesOnScreen().widened(kRenderedAround).contains(n);
}

void MScreenAssignment::schedulePixmapUpdate()
{
    // A pending timer is left running instead of being restarted, so only one pass is ever
    // pending.
    if (!m_pixmapTimer.isActive())
        m_pixmapTimer.start();
}

void MScreenAssignment::updatePagePixmaps()
{
    // Pages in the kept band but outside the rendered band stay as they are. With pages 5 to 6 on
    // screen, page 3 keeps a pixmap if it has one but gets no new render, while page 2 gives its
    // pixmap up.
    const PageRange onScreen = pagesOnScreen();
    const PageRange rendered = onScreen.widened(kRenderedAround);
    const PageRange kept = onScreen.widened(kKeptAround);
    for (int n = 1; n <= pageCount(); ++n) {
        MScreenPage* page = pageWidget(n);
        if (rendered.contains(n) && !page->hasPixmap()) {
            page->renderPage();
            page->update();
        } else if (!kept.contains(n) && page->hasPixmap()) {
            releasePixmap(page);
        }
    }
}

void MScreenAssignment::releasePixmap(MScreenPage* page)
{
    // The page gives up its pixmap; it is kept only if it is not null and the spare list has room.
    QPixmap pixmap = page->takePixmap();
    if (!pixmap.isNull() && m_sparePixmaps.size() < kSparePixmaps)
        m_sparePixmaps.append(pixmap);
}

QPixmap MScreenAssignment::sparePixmap(const QSize& size)
{
    // Only an exact size match is reused, and the first match is taken out of the list.
    for (int i = 0; i < m_sparePixmaps.size(); ++i) {
        if (m_sparePixmaps.at(i).size() == size)
            return m_sparePixmaps.takeAt(i);
    }
    // Spares of another zoom or paper are of no further use.
    m_sparePixmaps.clear();
    return QPixmap();
}

// A move, resize or show can change which pages are on screen, so each of these events schedules a
// pixmap pass.
void MScreenAssignment::moveEvent(QMoveEvent*)
{
    schedulePixmapUpdate();
}

void MScreenAssignment::resizeEvent(QResizeEvent*)
{
    schedulePixmapUpdate();
}

void MScreenAssignment::showEvent(QShowEvent*)
{
    schedulePixmapUpdate();
}

void MScreenAssignment::redrawPageSet(const QList<int>& pages)
{
    // Several questions often share a page; the set ensures each page is redrawn once.
    QSet<int> done;
    for (int n : pages) {
        if (!done.contains(n)) {
            done.insert(n);
            redrawPage(n);
        }
    }
}

void MScreenAssignment::redrawPages(const QList<MQuestion*>& questions)
{
    QList<int> pages;
    for (const MQuestion* q : questions)
        pages.append(q->placement().page);
    redrawPageSet(pages);
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int n = 1; n <= pageCount(); ++n)
        pageWidget(n)->clearOutlineRect();
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int n = 1; n <= pageCount(); ++n)
        pageWidget(n)->clearDragDropIndicatorRect();
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const int w = r.width();
    // The gradient runs horizontally from 10% to 90% of the width, and the colours are padded
    // beyond those points.
    QLinearGradient gradient(r.left() + w / 10, r.top(), r.right() - w / 10, r.top());
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(r, gradient);
}

// --- scrolling ---

void MScreenAssignment::ensureVisible(const QRect& rect)
{
    // The view expects to be a QScrollArea's widget, whose parent is the scroll area's viewport;
    // in any other setting nothing scrolls.
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    const int h = viewport->height();
    QRect r = rect;
    // A rectangle taller than the viewport is cut to the viewport height from its top, so its top
    // edge is the part brought into view.
    if (r.height() > h)
        r.setBottom(r.top() + h - 1);
    // QScrollArea::ensureVisible takes a centre point and margins. For x 100 to 299 the centre is
    // 199 and the x margin is 100+20=120, so the whole width plus 20 pixels shows. The y margin of
    // half the viewport height tries to show the cut rectangle in full.
    area->ensureVisible((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2,
                        (r.right() - r.left() + 1) / 2 + 20, h / 2);
}

void MScreenAssignment::ensureVisible(MQuestion* question)
{
    if (!question)
        return;
    const MPageRect& p = question->placement();
    // Layout y grows upward, so the bottom edge is y minus height; the bottom-right corner is
    // exclusive and drops by one pixel.
    const QPoint topLeft = layoutToView(CPoint(p.x, p.y), p.page);
    const QPoint bottomRight = layoutToView(CPoint(p.x + p.width, p.y - p.height), p.page);
    ensureVisible(QRect(topLeft, bottomRight - QPoint(1, 1)));
}

void MScreenAssignment::ensureVisible(MGenerator* set)
{
    if (!set || set->questionCount() == 0)
        return;
    QRect box;
    for (int i = 0; i < set->questionCount(); ++i) {
        const MPageRect& p = set->questionAt(i)->placement();
        const QPoint a = layoutToView(CPoint(p.x, p.y), p.page);
        const QPoint b = layoutToView(CPoint(p.x + p.width, p.y - p.height), p.page);
        // Each question's box is normalized and united into one box. The isNull check makes the
        // first question's box the start instead of uniting it with an empty box.
        const QRect r = QRect(a, b).normalized();
        box = box.isNull() ? r : box.united(r);
    }
    ensureVisible(QRect(box.topLeft(), box.bottomRight() - QPoint(1, 1)));
}

// --- selection ---

void MScreenAssignment::selectQuestionAdditional(MQuestion* question)
{
    // A question is never held twice, and a question that is already selected causes no redraw.
    if (!question || m_selection.contains(question))
        return;
    m_selection.append(question);
    redrawPage(question->placement().page);
}

void MScreenAssignment::deselectQuestion(MQuestion* question)
{
    // removeOne reports false for a question that was not selected, which skips the redraw.
    if (!m_selection.removeOne(question))
        return;
    redrawPage(question->placement().page);
}

void MScreenAssignment::toggleSelection(MQuestion* question)
{
    if (m_selection.contains(question))
        deselectQuestion(question);
    else
        selectQuestionAdditional(question);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* question)
{
    QList<MQuestion*> questions;
    if (question)
        questions.append(question);
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::selectQuestionsExclusive(const QList<MQuestion*>& questions,
                                                 MQuestion* current)
{
    // The old selection is remembered so that pages of deselected questions are redrawn too.
    QList<MQuestion*> touched = m_selection;
    m_selection.clear();
    for (MQuestion* q : questions) {
        if (q && !m_selection.contains(q))
            m_selection.append(q);
    }
    // Putting current last makes it the anchor that the next Shift-click ranges from.
    if (current) {
        m_selection.removeAll(current);
        m_selection.append(current);
    }
    touched.append(m_selection);
    redrawPages(touched);
}

void MScreenAssignment::selectSetAdditional(MGenerator* set)
{
    if (!set)
        return;
    QList<MQuestion*> added;
    for (int i = 0; i < set->questionCount(); ++i) {
        MQuestion* q = set->questionAt(i);
        if (!m_selection.contains(q)) {
            m_selection.append(q);
            added.append(q);
        }
    }
    redrawPages(added);
}

void MScreenAssignment::selectSetExclusive(MGenerator* set)
{
    QList<MQuestion*> questions;
    for (int i = 0; set && i < set->questionCount(); ++i)
        questions.append(set->questionAt(i));
    selectQuestionsExclusive(questions);
}

QList<MQuestion*> MScreenAssignment::rangeFromAnchorTo(const MQuestion* question) const
{
    // The anchor is the last selected question; both callers check that the selection is not
    // empty. For an anchor numbered 7 and a question numbered 3, the questions numbered 3 to 7 are
    // gathered, skipping any number with no question.
    const MQuestion* anchor = m_selection.last();
    const int a = std::min(anchor->number(), question->number());
    const int b = std::max(anchor->number(), question->number());
    QList<MQuestion*> range;
    for (int n = a; n <= b; ++n) {
        if (MQuestion* q = m_document->findQuestionByNumber(n))
            range.append(q);
    }
    return range;
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* question)
{
    if (m_selection.isEmpty()) {
        selectQuestionAdditional(question);
        return;
    }
    // A Shift-click on the anchor itself changes nothing.
    if (m_selection.last() == question)
        return;
    // The clicked question is passed as current, so it becomes the new anchor.
    selectQuestionsExclusive(rangeFromAnchorTo(question), question);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* question)
{
    if (m_selection.isEmpty()) {
        selectQuestionAdditional(question);
        return;
    }
    if (m_selection.last() == question)
        return;
    // The questions between are added one by one. The clicked question is then moved to the end
    // even if it was already selected, so it becomes the new anchor.
    for (MQuestion* q : rangeFromAnchorTo(question)) {
        if (q != question)
            selectQuestionAdditional(q);
    }
    m_selection.removeAll(question);
    m_selection.append(question);
    redrawPage(question->placement().page);
}

void MScreenAssignment::selectPageAdditional(int page)
{
    QList<MQuestion*> onPage;
    // The document fills onPage with the page's questions, and the page is redrawn once after all
    // of them are added.
    m_document->questionsOnPage(page, onPage);
    for (MQuestion* q : onPage) {
        if (!m_selection.contains(q))
            m_selection.append(q);
    }
    redrawPage(page);
}

void MScreenAssignment::selectPageExclusive(int page)
{
    QList<MQuestion*> onPage;
    m_document->questionsOnPage(page, onPage);
    selectQuestionsExclusive(onPage);
}

void MScreenAssignment::clearSelectedQuestions()
{
    QList<int> pages;
    // Each question's page is collected as the selection is emptied; redrawPageSet then redraws
    // each page once.
    while (!m_selection.isEmpty())
        pages.append(m_selection.takeLast()->placement().page);
    redrawPageSet(pages);
}

// --- mouse ---

void MScreenAssignment::followInSetList(MQuestion* question)
{
    if (!m_mainWindow)
        return;
    if (MGenerator* set = m_document->findSetContaining(question))
        m_mainWindow->selectGenerator(set);
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonPressed(event);
    else if (event->button() == Qt::RightButton)
        rightButtonPressed(event);
}

void MScreenAssignment::leftButtonPressed(QMouseEvent* event)
{
    const PagePosition at = pagePositionAt(event->pos());
    MQuestion* q = nullptr;
    // A hit counts only when questionAt succeeds and also yields a question.
    if (m_document->questionAt(at.page, at.point, nullptr, &q) && q) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        const bool shift = mods & Qt::ShiftModifier;
        const bool ctrl = mods & Qt::ControlModifier;
        // Shift with Ctrl adds the range from the anchor, Shift alone replaces the selection with
        // that range, and Ctrl toggles the question. Only a plain click selects exclusively and
        // arms a drag of the question.
        if (shift && ctrl) {
            selectFromLastToGivenAdditional(q);
        } else if (shift) {
            selectFromLastToGivenExclusive(q);
        } else if (ctrl) {
            toggleSelection(q);
        } else {
            selectQuestionExclusive(q);
            m_dragging = true;
            m_dragged = q;
        }
        followInSetList(q);
        return;
    }
    // Shift pressed over a page's open area, away from the heading and any directions, selects the
    // whole page; with Ctrl as well, the page is added to the selection.
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    if ((mods & Qt::ShiftModifier) && !m_document->headingHit(at.page, at.point, nullptr) &&
        !m_document->directionsAt(at.page, at.point, nullptr, nullptr)) {
        if (mods & Qt::ControlModifier)
            selectPageAdditional(at.page);
        else
            selectPageExclusive(at.page);
        return;
    }
    // Any other press, including a Shift-press on a heading or directions, empties the selection.
    clearSelectedQuestions();
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press before it has selected what is under the pointer.
    if (!m_mainWindow || event->button() != Qt::LeftButton)
        return;
    const PagePosition at = pagePositionAt(event->pos());
    if (m_document->headingHit(at.page, at.point, nullptr)) {
        m_mainWindow->editHeading();
        return;
    }
    MGenerator* set = nullptr;
    if (m_document->directionsAt(at.page, at.point, nullptr, &set) && set)
        m_mainWindow->editDirections(set);
}

void MScreenAssignment::rightButtonPressed(QMouseEvent* event)
{
    // Right presses are ignored while a left-button drag is in progress.
    if (m_dragging)
        return;
    const PagePosition at = pagePositionAt(event->pos());
    MQuestion* q = nullptr;
    if (!m_document->questionAt(at.page, at.point, nullptr, &q) || !q) {
        clearSelectedQuestions();
        return;
    }
    // A right-click on a selected question keeps a selection of several questions, so the menu
    // acts on all of them; a right-click on an unselected question replaces the selection.
    if (!m_selection.contains(q))
        selectQuestionExclusive(q);
    followInSetList(q);
    // Not modal: the press's event handling ends before the menu's choice.
    prepareQuestionContextMenu()->popup(event->globalPos());
}

void MScreenAssignment::setDragCursor(Qt::CursorShape shape)
{
    // The view holds at most one entry on the override stack: a request for the shape already
    // shown returns at once, and any other shape first pops the view's own entry.
    const QCursor* current = QGuiApplication::overrideCursor();
    if (m_cursorPushed && current && current->shape() == shape)
        return;
    restoreDragCursor();
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_cursorPushed = true;
}

void MScreenAssignment::restoreDragCursor()
{
    if (!m_cursorPushed)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_cursorPushed = false;
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    const PagePosition at = pagePositionAt(event->pos());
    MScreenPage* page = pageWidget(at.page);

    if (m_dragging) {
        MQuestion* target = nullptr;
        CRect rect;
        // A drop target must be a different question in the same set as the dragged one, on a page
        // the view has. Only then are the other pages' indicators cleared and this page's
        // indicator shown; anywhere else the cursor forbids the drop.
        const bool hit = m_document->questionAt(at.page, at.point, &rect, &target) && target;
        MGenerator* set = hit ? m_document->findSetContaining(target) : nullptr;
        if (hit && page && target != m_dragged && set &&
            set == m_document->findSetContaining(m_dragged)) {
            setDragCursor(Qt::DragMoveCursor);
            for (int n = 1; n <= pageCount(); ++n) {
                if (n != at.page)
                    pageWidget(n)->clearDragDropIndicatorRect();
            }
            page->setDragDropIndicator(inclusiveRect(rect), target->number(), m_dragged->number());
        } else {
            setDragCursor(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }

    CRect rect;
    MQuestion* q = nullptr;
    // The heading is tested first, then directions, then a question, and the first hit fills rect.
    // Every other page's outline is cleared, so only one outline shows at a time.
    const bool hit = page && (m_document->headingHit(at.page, at.point, &rect) ||
                              m_document->directionsAt(at.page, at.point, &rect, nullptr) ||
                              (m_document->questionAt(at.page, at.point, &rect, &q) && q));
    if (!hit) {
        clearAllOutlineRects();
        return;
    }
    for (int n = 1; n <= pageCount(); ++n) {
        if (n != at.page)
            pageWidget(n)->clearOutlineRect();
    }
    page->setOutlineRect(inclusiveRect(rect));
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton && m_dragged) {
        const PagePosition at = pagePositionAt(event->pos());
        MQuestion* target = nullptr;
        // The same-set test is repeated at the drop point. The document is renumbered and marked
        // modified only when the set reports that it moved the question.
        if (m_document->questionAt(at.page, at.point, nullptr, &target) && target &&
            target != m_dragged) {
            MGenerator* set = m_document->findSetContaining(target);
            if (set && set == m_document->findSetContaining(m_dragged) &&
                set->moveQuestion(m_dragged, target)) {
                m_document->renumber();
                m_document->setModified(true);
            }
        }
    }
    // Any button release ends the drag state, whether or not a move took place.
    restoreDragCursor();
    clearAllDragDropIndicatorRects();
    m_dragging = false;
    m_dragged = nullptr;
}
