// Pages of the worksheet: every page shown, printed or measured is laid out
// again from the top with a page cursor (the heading, each set's directions
// and questions, then the answer key); only what falls on the requested
// page is drawn. The same pass on a scratch painter measures the length.

#include "document/MDocument.h"

#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/OverrideCursor.h"
#include "document/widgets/MLengthDialogs.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TextRun.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Every node of m_sets is read as an MGenerator; the cast is unchecked, so the list must hold
// nothing else.
MGenerator* setIn(POSITION pos)
{
    return static_cast<MGenerator*>(pos->data);
}

// Far past the last page: a pass for it only measures.
constexpr int kMeasuringPage = 9999;
// Steps of setLength are capped well above any page (a safety net: each
// loop ends by itself).
constexpr int kMaxShrinkSteps = 100000;

// Spacing of a page's questions: the lowest bottom edge among them.
int lowestBottom(const QList<MQuestion*>& questions)
{
    // Starting from zero, the result is never above zero. For example, questions at y -1000 with
    // height 400 and at y -2000 with height 300 give -2300. saturatingSub keeps a huge height from
    // overflowing.
    int lowest = 0;
    for (const MQuestion* q : questions)
        lowest = qMin(lowest, saturatingSub(q->placement().y, q->placement().height));
    return lowest;
}

} // namespace

// Each pass starts from a fresh cursor on the same page size and margins. Drawing, measuring and
// hit testing place everything identically only because of this.
MPageCursor MDocument::pageCursor() const
{
    MPageCursor cursor;
    cursor.setup(pageSizeTwips(), m_desiredMargins);
    return cursor;
}

// Every call lays out the whole document from the top and draws only what falls on page. A caller
// may pass its own cursor to read how far the layout went afterwards. painter may be null or
// inactive; the direct draws here check for that.
void MDocument::drawPage(QPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                         MPageCursor* given)
{
    MPageCursor own = pageCursor();
    MPageCursor& cursor = given ? *given : own;
    const CRect printable = printableRect();

    // The heading fills the first row of page 1.
    const MExtent heading = m_heading.drawIn(painter, printable, true);
    // The call with true only yields the extent used to place the heading. The cursor is advanced
    // on every pass, so later pages start below it, but the heading is drawn only on page 1.
    CSize headingSize(heading.width(), heading.height());
    CPoint position;
    cursor.place(headingSize, position, MPageCursor::kFullWidth);
    if (page == 1)
        m_heading.drawIn(painter, printable, false);

    // m_pageCount comes from the last measurement without the answer key, so a one-page worksheet
    // shows no number.
    if (appContext().preferences().pageNumbers && m_pageCount > 1 && painter &&
        painter->isActive()) {
        const QFont font = scaledFont(defaultMathFont(), 5, 6);
        const QString text = QStringLiteral("-%1-").arg(page);
        CPoint probe;
        const MExtent e = drawTextRun(painter, font, text, probe, true);
        // The run is centred from its measured width. For example, left 0, right 10000 and width
        // 600 give x 4700. The sum is taken in 64 bits so wide rects cannot overflow.
        CPoint at(clampToInt((qint64(printable.left) + printable.right - e.width()) / 2),
                  saturatingAdd(printable.bottom, e.descent()));
        drawTextRun(painter, font, text, at, false);
    }

    // A set whose directions equal those of the last set with questions is told not to repeat
    // them. Sets without questions leave lastDirections unchanged, so they never break a run.
    CString lastDirections;
    for (POSITION pos = m_sets.GetHeadPosition(); pos && cursor.currentPage() <= page;
         pos = pos->next) {
        MGenerator* set = setIn(pos);
        const CString directions = set->effectiveDirections();
        const MGenerator* next = pos->next ? setIn(pos->next) : nullptr;
        set->print(painter, cursor, directions == lastDirections, page, next, *this);
        if (set->questionCount() > 0)
            lastDirections = directions;
    }

    // The key starts on a new page, and only when the worksheet has not already run past the
    // requested page.
    if (!withAnswerKey || cursor.currentPage() > page)
        return;
    cursor.newPage();
    CString title = m_heading.Title;
    title.Trim(" \t");
    const QString text =
        m_heading.IncludeVersion
            ? tr("Answers to %1 (ID: %2)").arg(title.toQString()).arg(m_heading.Version)
            : tr("Answers to %1").arg(title.toQString());
    const QFont font = pageTextFont();
    CPoint probe;
    const MExtent e = drawTextRun(painter, font, text, probe, true);
    CSize titleSize(e.width(), e.height());
    cursor.place(titleSize, position, MPageCursor::kFullWidth);
    // The title is placed on every pass, but drawn only when it lands on the requested page.
    if (cursor.currentPage() == page && painter && painter->isActive()) {
        CPoint at(clampToInt((qint64(printable.left) + printable.right - e.width()) / 2),
                  saturatingSub(position.y, e.ascent()));
        drawTextRun(painter, font, text, at, false);
    }
    // Half the title's height is left as a gap before the first answers.
    CSize gap(0, e.height() / 2);
    cursor.place(gap, position, MPageCursor::kFullWidth);
    for (POSITION pos = m_sets.GetHeadPosition(); pos && cursor.currentPage() <= page;
         pos = pos->next)
        setIn(pos)->printAnswers(painter, cursor, page, oddAnswersOnly);
}

void MDocument::renderPage(QPainter* painter, int page)
{
    drawPage(painter, page, false, true);
}

// Anything but a paged device prints nothing. With firstPageIsFresh the device already stands on a
// blank page for first. For example, first 2 and last 4 then start new pages only before 3 and 4.
void MDocument::printPages(QPainter* painter, int first, int last, bool oddAnswersOnly,
                           bool firstPageIsFresh)
{
    auto* device = painter ? dynamic_cast<QPagedPaintDevice*>(painter->device()) : nullptr;
    if (!device)
        return;
    for (int i = first; i <= last; ++i) {
        if (i != first || !firstPageIsFresh)
            device->newPage();
        drawPage(painter, i, oddAnswersOnly, true);
    }
}

// The measuring page is never reached, so nothing is drawn; the scratch painter only supplies font
// metrics. The fractional page count comes from the cursor, and only a measurement without the key
// updates m_pageCount.
double MDocument::measureLength(bool withAnswerKey, bool oddAnswersOnly)
{
    ScratchPainter scratch;
    MPageCursor cursor = pageCursor();
    drawPage(scratch.painter(), kMeasuringPage, oddAnswersOnly, withAnswerKey, &cursor);
    const double used = cursor.pagesUsed();
    if (!withAnswerKey)
        m_pageCount = ceilToInt(used);
    return used;
}

int MDocument::printPageCount(int kind, bool total)
{
    int b = 0;
    switch (kind) {
    case 0:
        b = ceilToInt(measureLength(true, false));
        break;
    case 1:
        b = ceilToInt(measureLength(true, true));
        break;
    case 2:
        b = 2 * ceilToInt(measureLength(false, false));
        break;
    case 3:
        b = ceilToInt(measureLength(false, false));
        break;
    default:
        return 0;
    }
    return total ? b : b - ceilToInt(measureLength(false, false));
}

void MDocument::respacePage(int page, double fraction)
{
    // The questions on the page with their sets: a set keeps each question
    // the room it must have (its own answer's, say), whatever a respacing asks.
    QList<MQuestion*> questions;
    QList<const MGenerator*> owners;
    questionsOnPage(page, questions, &owners);
    if (questions.isEmpty())
        return;
    // height is positive because top lies above bottom. With fraction 1 the reserve is 74. With
    // fraction 0.4 and height 14000 it is 8400, so that part of the page stays empty.
    const int n = questions.size();
    const CRect printable = printableRect();
    const qint64 height = qint64(printable.top) - printable.bottom;
    const int reserve = qMax(74, roundToInt(double(height) * (1 - fraction)));
    const qint64 free = qint64(lowestBottom(questions)) - printable.bottom - reserve;
    // free is shared equally. For example, 1200 over 4 questions gives 300 each. A negative free
    // shrinks the spacing instead. Returning on zero also keeps k below from dividing by zero.
    const qint64 s = free / n;
    if (s == 0)
        return;
    for (int i = 0; i < n; ++i)
        owners.at(i)->adjustQuestionSpace(*questions.at(i), clampToInt(s));
    measureLength(false, false);
    const qint64 free2 = qint64(lowestBottom(questions)) - printable.bottom - reserve;
    // Only the questions that push the page's bottom down moved it: in two
    // columns one column's questions may not.
    const qint64 k = (free - free2) / s;
    if (k != 0) {
        for (int i = 0; i < n; ++i)
            owners.at(i)->adjustQuestionSpace(*questions.at(i), clampToInt(free2 / k));
        measureLength(false, false);
    }
}

void MDocument::respaceAll(int pages)
{
    // A non-positive count means every page the worksheet now uses.
    if (pages <= 0)
        pages = ceilToInt(measureLength(false, false));
    for (int i = 1; i <= pages; ++i)
        respacePage(i, 1.0);
}

bool MDocument::setLength(double pages, bool ask)
{
    OverrideCursor wait(Qt::WaitCursor);
    // Both spacings are saved so a cancelled dialog can put them back. The sets' trailing space is
    // zeroed to measure the shortest length.
    const QList<int> spacing = spacingList();
    QList<int> setSpacing;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        setSpacing.append(setIn(pos)->spaceTrailing());
        setIn(pos)->setSpaceTrailing(0);
    }
    double length = measureLength(false, false);
    if (!(pages > length)) {
        // Shorter than it can be: the worksheet keeps its shortest length,
        // unless the teacher chooses whole pages.
        if (!ask)
            return true;
        // A length within 0.1 of a whole number is rounded one page further. For example, 1.95
        // offers 3 and 2.03 also offers 3.
        int roundedUp = ceilToInt(length);
        if (std::fabs(length - roundedUp) < 0.1)
            ++roundedUp;
        int answer = 0;
        {
            OverrideCursor normal(Qt::ArrowCursor);
            MQueryLengthDlg dialog(appContext().mainWindow());
            dialog.setPageCounts(length, roundedUp);
            answer = dialog.exec();
        }
        if (answer == MQueryLengthDlg::kKeepShortest)
            return true;
        if (answer != MQueryLengthDlg::kRoundUp) {
            // Cancelled: the sets and their questions keep their spacing.
            POSITION pos = m_sets.GetHeadPosition();
            for (int i = 0; pos && i < setSpacing.size(); ++i, pos = pos->next)
                setIn(pos)->setSpaceTrailing(setSpacing.at(i));
            restoreSpacing(spacing);
            return false;
        }
        pages = roundedUp;
    }
    // Trailing space grows by 50 per set until the length reaches pages, capped at a page's worth
    // of steps. For example, a printable height of 14000 allows 275. Shrinking by 5 afterwards
    // takes back any overshoot.
    const int steps = (printableSize().cy - 298 + 49) / 50;
    for (int i = 0; i < steps && length < pages; ++i) {
        for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
            setIn(pos)->adjustSpaceTrailing(50);
        length = measureLength(false, false);
    }
    for (int i = 0; length > pages && i < kMaxShrinkSteps; ++i) {
        for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
            setIn(pos)->adjustSpaceTrailing(-5);
        length = measureLength(false, false);
    }
    // The small addend absorbs rounding, so 2.9996 counts as 3. Whole pages are filled completely;
    // a partial last page, for example 0.5 of page 3 for 2.5 pages, keeps the rest of its height
    // in reserve.
    const int whole = int(pages + 0.0005);
    respaceAll(whole);
    if (!nearlyEqual(whole, pages, 4))
        respacePage(whole + 1, pages - whole);
    return true;
}

QList<int> MDocument::spacingList() const
{
    // The order is set by set, then question by question. restoreSpacing relies on that same order
    // and stops when the list runs out.
    QList<int> spacing;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const CObList& questions = setIn(pos)->questions();
        for (POSITION q = questions.GetHeadPosition(); q; q = q->next)
            spacing.append(static_cast<MQuestion*>(q->data)->spaceTrailing());
    }
    return spacing;
}

void MDocument::restoreSpacing(const QList<int>& spacing)
{
    int i = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const CObList& questions = setIn(pos)->questions();
        for (POSITION q = questions.GetHeadPosition(); q && i < spacing.size(); q = q->next)
            static_cast<MQuestion*>(q->data)->setSpaceTrailing(spacing.at(i++));
    }
}

bool MDocument::directionsAt(int page, const CPoint& point, CRect* rect, MGenerator** set) const
{
    // The repeat rule mirrors drawPage, so directions that were not drawn, or are empty, cannot be
    // hit.
    CString lastDirections;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* s = setIn(pos);
        const CString directions = s->effectiveDirections();
        if (!directions.IsEmpty() && directions != lastDirections &&
            s->directionsHit(page, point, rect)) {
            if (set)
                *set = s;
            return true;
        }
        if (s->questionCount() > 0)
            lastDirections = directions;
    }
    return false;
}

bool MDocument::questionAt(int page, const CPoint& point, CRect* rect, MQuestion** question) const
{
    // The first set reporting a hit wins, in list order.
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (setIn(pos)->questionHit(page, point, rect, question))
            return true;
    }
    return false;
}

bool MDocument::headingHit(int page, const CPoint& point, CRect* rect) const
{
    if (page != 1)
        return false;
    // The heading is placed again exactly as drawPage does, with a fresh cursor. Its rect runs
    // down from the placed position by its height, and the hit test includes the left and bottom
    // edges but excludes the right and top.
    ScratchPainter scratch;
    const MExtent heading = m_heading.drawIn(scratch.painter(), printableRect(), true);
    MPageCursor cursor = pageCursor();
    CSize size(heading.width(), heading.height());
    CPoint position;
    cursor.place(size, position, MPageCursor::kFullWidth);
    const CRect r(position.x, position.y, saturatingAdd(position.x, size.cx),
                  saturatingSub(position.y, heading.height()));
    const bool hit =
        point.x >= r.left && point.x < r.right && point.y >= r.bottom && point.y < r.top;
    if (hit && rect)
        *rect = r;
    return hit;
}
