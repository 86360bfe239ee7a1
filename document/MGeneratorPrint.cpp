// A question set on the page cursor: its directions block, the rule that
// keeps the directions with the first question, the compact block of a tight
// layout, the answers, and the hit tests of the page view.

#include "document/MGenerator.h"

#include "Common/containers/MMathList.h"
#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"

namespace {

// Every node of m_questions holds an MQuestion, so its data is cast back without a check.
MQuestion* questionIn(POSITION pos)
{
    return static_cast<MQuestion*>(pos->data);
}

// Page 0 draws on every page; any other page draws only while the cursor is on it. Callers still
// place every block whatever page is asked for, so placements stay right for pages not drawn.
bool drawsOn(int page, const MPageCursor& cursor)
{
    return page == 0 || cursor.currentPage() == page;
}

// The same print call that draws a question, but with the third argument true and at a zero
// origin; only the returned size is used.
CSize measureQuestion(MQuestion* q, QPainter* painter)
{
    CPoint origin;
    return q->print(painter, &origin, true, true, false);
}

} // namespace

// Directions are parsed by parseMarkup, so any directions text the set accepts stays within what
// markup may hold.
static_assert(MGenerator::kMaxDirectionsLength == MMathList::kMaxMarkupLength,
              "directions are read as markup");

MMathList MGenerator::directionsText(const CString& text, int width, QPainter* painter)
{
    MMathList list;
    list.parseMarkup(text);
    // Bold before wrapping, so that the wider letters decide the breaks.
    list.setFontWeight(700);
    // Wraps at 7/8 of the column: a width of 8000 wraps at 7000.
    list.wrapToWidth(mulDiv(width, 35, 40), painter);
    list.invalidateLayout(true);
    return list;
}

// Without effective directions the extent is empty. Half and third columns take 200 off their
// share of the printable width: 9000 gives 4300 or 2800, then wrapped at 7/8. Any other mode uses
// the full printable width.
MExtent MGenerator::directionsBlock(QPainter* painter, const CPoint& position, bool measureOnly,
                                    int columnMode, const MDocument& document) const
{
    const CString directions = effectiveDirections();
    if (directions.IsEmpty())
        return MExtent();
    int width = document.printableSize().cx;
    if (columnMode == MPageCursor::kHalfWidth)
        width = width / 2 - 200;
    else if (columnMode == MPageCursor::kThirdWidth)
        width = width / 3 - 200;
    MMathList list = directionsText(directions, width, painter);
    CPoint at = position;
    return list.draw(painter, at, measureOnly);
}

// Walks the document's sets that follow this one, stopping at the first whose effective directions
// differ. With A (3 questions) and B (2) sharing directions and C differing, A gives 5. A set not
// in the document counts only itself.
int MGenerator::directionsRunCount(const MDocument& document) const
{
    int count = questionCount();
    const CString directions = effectiveDirections();
    const CObList& sets = document.sets();
    POSITION pos = sets.Find(this);
    for (pos = pos ? pos->next : nullptr; pos; pos = pos->next) {
        const auto* set = static_cast<const MGenerator*>(pos->data);
        if (set->effectiveDirections() != directions)
            break;
        count += set->questionCount();
    }
    return count;
}

// Uses the placement from the last print pass; rect is filled only on a hit.
bool MGenerator::directionsHit(int page, const CPoint& point, CRect* rect) const
{
    if (!m_directionsPlacement.contains(page, point))
        return false;
    if (rect)
        *rect = m_directionsPlacement.toRect();
    return true;
}

// The first question in print order whose hitTest succeeds wins; on a miss, neither rect nor
// *question is written by this loop.
bool MGenerator::questionHit(int page, const CPoint& point, CRect* rect, MQuestion** question) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->hitTest(page, point, rect)) {
            if (question)
                *question = questionIn(pos);
            return true;
        }
    }
    return false;
}

// The compact block's size: the directions at half width with 200 below,
// and the question under them.
static CSize compactBlockSize(const MGenerator& set, QPainter* painter, const MDocument& document,
                              MExtent* directions)
{
    // Directions 1500 high and a first question 2000 high give a block 3700 high, as wide as the
    // wider of the two.
    const MExtent d =
        set.directionsBlock(painter, CPoint(), true, MPageCursor::kHalfWidth, document);
    if (directions)
        *directions = d;
    MQuestion* q = set.questionAt(0);
    // A set without questions gives a block of the directions alone.
    const CSize question = q ? measureQuestion(q, painter) : CSize();
    return CSize(qMax(d.width(), question.cx),
                 saturatingAdd(saturatingAdd(d.height(), 200), question.cy));
}

bool MGenerator::fitsCompactBlock(const MPageCursor& cursor, const MDocument& document) const
{
    // Only a set whose directions cover its own questions alone, and that has directions, can be a
    // compact block.
    if (directionsRunCount(document) != 1 || !hasDirections())
        return false;
    const CSize size = compactBlockSize(*this, nullptr, document, nullptr);
    return cursor.startsOnCurrentRow(&size);
}

bool MGenerator::useCompactBlock(const MPageCursor& cursor, bool skipDirections,
                                 const MGenerator* next, const MDocument& document) const
{
    // Compact blocks appear only in tight layout mode 1, and never when the directions are
    // skipped.
    if (skipDirections || !hasDirections() || document.tightLayout() != 1)
        return false;
    if (next) {
        const CString nextDirections = next->effectiveDirections();
        // A next set with no directions, or with the same ones, rules out the compact block.
        if (nextDirections.IsEmpty() || nextDirections == effectiveDirections())
            return false;
    }
    if (cursor.startsOnCurrentRow() && fitsCompactBlock(cursor, document))
        return true;
    // Otherwise this block is placed on a copy of the cursor, leaving the real one untouched, and
    // the compact block is used when the next set's block would fit after it.
    if (next && directionsRunCount(document) == 1) {
        MPageCursor copy(cursor);
        CSize size = compactBlockSize(*this, nullptr, document, nullptr);
        CPoint position;
        copy.place(size, position, MPageCursor::kAutoFit);
        return next->fitsCompactBlock(copy, document);
    }
    return false;
}

CSize MGenerator::printCompactBlock(QPainter* painter, MPageCursor& cursor, int page,
                                    const MDocument& document)
{
    MExtent directions;
    // The unplaced size is returned below, so the set's size does not follow whatever place does
    // to placed.
    const CSize size = compactBlockSize(*this, painter, document, &directions);
    CSize placed = size;
    CPoint position;
    cursor.place(placed, position, MPageCursor::kAutoFit);
    const int directionsHeight = saturatingAdd(directions.height(), 200);
    MQuestion* q = questionAt(0);
    // y falls going down the page here: the question starts directionsHeight below the block's
    // top, so 10000 with directions 1500 high puts it at 8300.
    CPoint questionTop(position.x, saturatingSub(position.y, directionsHeight));
    // Placed by every pass, as the questions are: the page view hit-tests
    // directions on pages it has not drawn since the last change.
    m_directionsPlacement.setPosition(position, cursor.currentPage());
    m_directionsPlacement.setSize(CSize(directions.width(), directionsHeight));
    if (drawsOn(page, cursor))
        directionsBlock(painter, CPoint(position.x, position.y - directions.ascent()), false,
                        MPageCursor::kHalfWidth, document);
    if (q) {
        // Like the directions, the question's placement is recorded on every pass so that hit
        // tests work on undrawn pages.
        q->placement().setPosition(questionTop, cursor.currentPage());
        if (drawsOn(page, cursor))
            q->print(painter, &questionTop, false, true, false);
    }
    return size;
}

CSize MGenerator::print(QPainter* painter, MPageCursor& cursor, bool skipDirections, int page,
                        const MGenerator* next, const MDocument& document)
{
    // An empty set places nothing, not even its directions.
    if (m_questions.IsEmpty())
        return CSize(0, 0);
    if (useCompactBlock(cursor, skipDirections, next, document))
        return printCompactBlock(painter, cursor, page, document);

    CSize result;
    if (!skipDirections && hasDirections()) {
        const MExtent directions =
            directionsBlock(painter, CPoint(), true, MPageCursor::kFullWidth, document);
        const int height = saturatingAdd(directions.height(), 200);
        // The set is not empty, so a head question exists.
        const CSize first = measureQuestion(questionIn(m_questions.GetHeadPosition()), painter);
        // The directions never end a page alone.
        if (!cursor.fits(CSize(directions.width(), saturatingAdd(height, first.cy)),
                         MPageCursor::kFullWidth))
            cursor.newPage();
        CSize slot(directions.width(), height);
        CPoint position;
        cursor.place(slot, position, MPageCursor::kFullWidth);
        m_directionsPlacement.setPosition(position, cursor.currentPage());
        m_directionsPlacement.setSize(CSize(directions.width(), height));
        if (drawsOn(page, cursor))
            directionsBlock(painter, CPoint(position.x, position.y - directions.ascent()), false,
                            MPageCursor::kFullWidth, document);
        // The result's width stays the directions' width; the loop below adds only heights.
        result = CSize(directions.width(), height);
    }
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = questionIn(pos);
        const CSize size = measureQuestion(q, painter);
        CSize slot = size;
        CPoint position;
        cursor.place(slot, position, MPageCursor::kAutoFit);
        q->placement().setPosition(position, cursor.currentPage());
        if (drawsOn(page, cursor))
            q->print(painter, &position, false, true, false);
        // The measured height is added, whatever place did to slot.
        result.cy = saturatingAdd(result.cy, size.cy);
    }
    return result;
}

void MGenerator::printAnswers(QPainter* painter, MPageCursor& cursor, int page, bool oddOnly)
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = questionIn(pos);
        CPoint origin;
        // Each answer is measured before the odd-only test, but an even-numbered one is then
        // skipped entirely and takes no room: numbers 1 to 4 place only 1 and 3.
        CSize size = q->printAnswer(painter, &origin, true);
        if (oddOnly && q->number() % 2 == 0)
            continue;
        CPoint position;
        cursor.place(size, position, MPageCursor::kAutoFit);
        // As with questions, the answer is placed on every pass but drawn only on the requested
        // page.
        if (drawsOn(page, cursor))
            q->printAnswer(painter, &position, false);
    }
}
