/*
 * Holds the worksheet's question sets, each an owned MGenerator pointer in a CObList, together
 * with the paper settings, and turns paper millimetres into layout units (twips, 1440 per inch).
 * Every move of sets between lists appends the source nodes and then calls RemoveAll on the
 * source, so each set stays owned by one list, and deleteSets is the only place the document frees
 * them. The geometry setters store only a changed value and then call publishLayout, which passes
 * on values only for the live document. setModified compares the paper with the last paper it saw
 * to decide whether paperChanged is emitted.
 */
#include "document/MDocument.h"

#include "document/CustomQuestionSet.h"
#include "document/LiveLayout.h"
#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MMFCDocument.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"

#include <QCoreApplication>
#include <QPageSize>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The list holds untyped pointers; every element is taken to be an MGenerator.
MGenerator* setIn(POSITION pos)
{
    return static_cast<MGenerator*>(pos->data);
}

} // namespace

MDocument::MDocument(QObject* parent) : MDocument(appContext().preferences(), parent) {}

// m_pageSize stays kCustom while the last paper starts at the preferred one, so after reset
// applies that paper the first setModified emits no paperChanged.
MDocument::MDocument(const MPreferences& preferences, QObject* parent)
    : QObject(parent), m_lastPageSize(preferences.defaultPageSize),
      m_lastOrientation(preferences.defaultPageOrientation)
{
}

MDocument::~MDocument()
{
    deleteSets();
}

void MDocument::setLive(bool live)
{
    m_live = live;
    publishLayout();
}

void MDocument::publishLayout() const
{
    // Documents that are not live, such as temporary reads and snapshots, never overwrite the
    // published values.
    if (!m_live)
        return;
    // The page the layout uses: a paper without a size lays out on the
    // cursor's default page.
    const MPageCursor cursor = pageCursor();
    // The subtraction is done in 64 bits so that extreme margins cannot overflow before the result
    // is clamped to int.
    const int height =
        clampToInt(qint64(cursor.pageSize().cy) - cursor.margins().top - cursor.margins().bottom);
    liveLayout::publish(height, m_numColumns);
}

void MDocument::deleteSets()
{
    while (!m_sets.IsEmpty())
        delete static_cast<MGenerator*>(m_sets.RemoveHead());
}

void MDocument::removeAllSets()
{
    deleteSets();
}

void MDocument::reset()
{
    reset(appContext().preferences());
}

void MDocument::reset(const MPreferences& preferences)
{
    // setPageSize publishes only when the paper differs; the final publishLayout also covers the
    // orientation, margins and columns, which are assigned directly here.
    deleteSets();
    setPageSize(preferences.defaultPageSize);
    m_orientation = preferences.defaultPageOrientation;
    m_desiredMargins = preferences.margins;
    m_tightLayout = preferences.tightLayout;
    m_answersRevealed = 1;
    m_startNum = 1;
    m_modified = false;
    m_pageCount = 1;
    m_heading = preferences.defaultHeading();
    m_numColumns = 2;
    m_compact = false;
    publishLayout();
}

void MDocument::adoptOldDocument(MMFCDocument& old)
{
    // An old orientation of 2 becomes 1, which twipsOf treats as width and height swapped; any
    // other value becomes 0.
    m_orientation = old.orientation == 2 ? 1 : 0;
    m_desiredMargins = old.desiredMargins;
    // Tight layout comes from the current preferences, not from the old document.
    m_tightLayout = appContext().preferences().tightLayout;
    m_answersRevealed = old.answersRevealed;
    m_startNum = old.startNum;
    m_modified = false;
    m_numColumns = 2;
    m_heading.fromOldDocument(old);
    deleteSets();
    // The nodes are appended and the old list is then emptied without deleting, so the sets end up
    // owned only here.
    m_sets.AddTail(&old.sets);
    old.sets.RemoveAll();
    setPageSize(paperForOldSize(old.physicalPageSize.cx, old.physicalPageSize.cy));
    publishLayout();
}

void MDocument::takeContentFrom(MDocument& other)
{
    deleteSets();
    m_sets.AddTail(&other.m_sets);
    other.m_sets.RemoveAll();
    // The page size is assigned directly, not through setPageSize, so the physical size is copied
    // as well; the modified flag and the last paper are kept.
    m_pageSize = other.m_pageSize;
    m_orientation = other.m_orientation;
    m_physicalWidthMm = other.m_physicalWidthMm;
    m_physicalHeightMm = other.m_physicalHeightMm;
    m_desiredMargins = other.m_desiredMargins;
    m_tightLayout = other.m_tightLayout;
    m_answersRevealed = other.m_answersRevealed;
    m_startNum = other.m_startNum;
    m_heading = other.m_heading;
    m_numColumns = other.m_numColumns;
    m_pageCount = other.m_pageCount;
    publishLayout();
}

std::unique_ptr<MDocument> MDocument::snapshotCopy() const
{
    // The snapshot is written on a worker while the live sets change: it
    // must not share their questions.
    std::unique_ptr<CObList> copies(independentReadOnlyCopies());
    auto copy = std::make_unique<MDocument>();
    copy->m_holdsReadOnlyCopies = true;
    copy->m_sets.AddTail(copies.get());
    // After RemoveAll the copies belong only to the snapshot, and the unique_ptr frees just the
    // empty list.
    copies->RemoveAll();
    copy->m_pageSize = m_pageSize;
    copy->m_orientation = m_orientation;
    copy->m_physicalWidthMm = m_physicalWidthMm;
    copy->m_physicalHeightMm = m_physicalHeightMm;
    copy->m_desiredMargins = m_desiredMargins;
    copy->m_tightLayout = m_tightLayout;
    copy->m_answersRevealed = m_answersRevealed;
    copy->m_startNum = m_startNum;
    copy->m_heading = m_heading;
    copy->m_numColumns = m_numColumns;
    copy->m_pageCount = m_pageCount;
    return copy;
}

void MDocument::setModified(bool modified)
{
    m_modified = modified;
    // The last paper is recorded even when modified is false. For example, going from A4 to Letter
    // emits paperChanged once, and then changed.
    const bool paper = m_pageSize != m_lastPageSize || m_orientation != m_lastOrientation;
    m_lastPageSize = m_pageSize;
    m_lastOrientation = m_orientation;
    if (paper)
        emit paperChanged();
    emit changed();
}

void MDocument::setPageSize(int identifier)
{
    // An unchanged identifier skips the recomputation; updatePhysicalSize is public for cases that
    // need it anyway.
    if (identifier == m_pageSize)
        return;
    m_pageSize = identifier;
    updatePhysicalSize();
    publishLayout();
}

bool MDocument::paperMillimetres(int identifier, double& width, double& height)
{
    switch (identifier) {
    case kLetter:
        width = 215.9;
        height = 279.4;
        return true;
    case kA4:
        width = 210.0;
        height = 297.0;
        return true;
    case kLegal:
        width = 215.9;
        height = 355.6;
        return true;
    default:
        break;
    }
    // Set to -1 before the checks, so every false return leaves -1 x -1.
    width = -1;
    height = -1;
    // The range is checked before the cast to PageSizeId.
    if (identifier < 0 || identifier > QPageSize::LastPageSize || identifier == kCustom)
        return false;
    const QSizeF mm = QPageSize::size(QPageSize::PageSizeId(identifier), QPageSize::Millimeter);
    if (!mm.isValid())
        return false;
    width = mm.width();
    height = mm.height();
    return true;
}

void MDocument::updatePhysicalSize()
{
    paperMillimetres(m_pageSize, m_physicalWidthMm, m_physicalHeightMm);
}

namespace {

CSize twipsOf(double widthMm, double heightMm, int orientation)
{
    // mm × 1440 / 25.4. Letter's 215.9 × 279.4 mm gives exactly 12240 × 15840, and A4's 210 × 297
    // rounds to 11906 × 16838.
    int w = roundToInt(widthMm * 1440 / 25.4);
    int h = roundToInt(heightMm * 1440 / 25.4);
    if (orientation == 1)
        std::swap(w, h);
    return CSize(w, h);
}

CSize printableOf(const CSize& page, const CRect& m)
{
    // Computed in 64 bits and then clamped; the result can be negative when the margins exceed the
    // page.
    return CSize(clampToInt(qint64(page.cx) - m.left - m.right),
                 clampToInt(qint64(page.cy) - m.top - m.bottom));
}

} // namespace

CSize MDocument::printableSizeFor(int identifier, int orientation, const CRect& margins)
{
    double w = 0;
    double h = 0;
    paperMillimetres(identifier, w, h);
    return printableOf(twipsOf(w, h, orientation), margins);
}

int MDocument::paperForOldSize(int w, int h)
{
    // A size within 72 units of the A4 pair on both axes is A4, and any other size is Letter; the
    // exact pairs below then override. For example, 12240 × 20160 fails the A4 test, becomes
    // Letter, and then becomes Legal.
    int paper = std::abs(w - 11905.92) < 72 && std::abs(h - 16837.92) < 72 ? kA4 : kLetter;
    if (w == 12240 && h == 15840)
        paper = kLetter;
    if (w == 12240 && h == 20160)
        paper = kLegal;
    return paper;
}

void MDocument::setOrientation(int orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    publishLayout();
}

void MDocument::setDesiredMargins(const CRect& margins)
{
    if (margins == m_desiredMargins)
        return;
    m_desiredMargins = margins;
    publishLayout();
}

void MDocument::setStartNum(int startNum)
{
    m_startNum = startNum;
}

void MDocument::setTightLayout(int tight)
{
    m_tightLayout = tight;
}

void MDocument::setHeading(const MHeading& heading)
{
    if (heading != m_heading)
        m_heading = heading;
}

void MDocument::setHeadingVersion(int version)
{
    m_heading.Version = version;
}

bool MDocument::setNumColumns(int n)
{
    // For example, setNumColumns(3) returns false and changes nothing. A change drops every set's
    // cached layout before publishing.
    if ((n != 1 && n != 2) || n == m_numColumns)
        return false;
    m_numColumns = n;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->invalidateLayout();
    publishLayout();
    return true;
}

void MDocument::setAnswersRevealed(bool revealed)
{
    // Stored as 1 or 0 and pushed down to every set.
    m_answersRevealed = revealed ? 1 : 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->setAnswersRevealed(revealed);
}

void MDocument::toggleAnswers()
{
    setAnswersRevealed(m_answersRevealed == 0);
}

void MDocument::appendSet(MGenerator* set)
{
    if (set)
        m_sets.AddTail(set);
}

void MDocument::takeSets(CObList& list)
{
    list.AddTail(&m_sets);
    m_sets.RemoveAll();
}

void MDocument::appendSetsFrom(MDocument& other)
{
    // Appending its own list to itself and then calling RemoveAll would empty the document.
    if (&other == this)
        return;
    m_sets.AddTail(&other.m_sets);
    other.m_sets.RemoveAll();
}

bool MDocument::deleteSet(MGenerator* set)
{
    // A null pointer, or a set that is not in the list, returns false and nothing is deleted.
    POSITION pos = set ? m_sets.Find(set) : nullptr;
    if (!pos)
        return false;
    m_sets.RemoveAt(pos);
    delete set;
    return true;
}

bool MDocument::moveSet(int from, int to)
{
    const int count = m_sets.GetCount();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    POSITION pos = m_sets.FindIndex(from);
    void* set = pos->data;
    m_sets.RemoveAt(pos);
    // After the removal the list holds count-1 sets, so FindIndex(count-1) finds nothing and the
    // tail append is used instead. For example, with A B C D, moveSet(0, 2) gives B C A D, and
    // moveSet(0, 3) gives B C D A.
    if (to == count - 1)
        m_sets.AddTail(set);
    else
        m_sets.InsertBefore(m_sets.FindIndex(to), set);
    return true;
}

MGenerator* MDocument::setAt(int index) const
{
    // Null when no set stands at that index.
    POSITION pos = m_sets.FindIndex(index);
    return pos ? setIn(pos) : nullptr;
}

const MGenerator* MDocument::nextSet(const MGenerator* set) const
{
    POSITION pos = m_sets.Find(set);
    // Null when the set is not in the list or is the last one.
    return pos && pos->next ? setIn(pos->next) : nullptr;
}

void MDocument::renumber()
{
    int n = m_startNum;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        setIn(pos)->setStartNum(n);
        // Only numbered questions advance the count, and the sum saturates instead of overflowing.
        // For example, starting at 1 with sets of 5 and 3 numbered questions, the sets start at 1
        // and 6.
        n = saturatingAdd(n, setIn(pos)->numberedQuestionCount());
    }
}

int MDocument::questionCount() const
{
    int count = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        count += setIn(pos)->questionCount();
    return count;
}

int MDocument::nonEmptySetCount() const
{
    int count = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        count += setIn(pos)->questionCount() > 0 ? 1 : 0;
    return count;
}

MGenerator* MDocument::findSetContaining(const MQuestion* question) const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        // The first set in page order that holds the question wins.
        if (setIn(pos)->contains(question))
            return setIn(pos);
    }
    return nullptr;
}

MQuestion* MDocument::findQuestionByNumber(int number) const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (MQuestion* q = setIn(pos)->findQuestionByNumber(number))
            return q;
    }
    return nullptr;
}

bool MDocument::allQuestionsHaveFormat(int format) const
{
    // A document without sets gives true.
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (!setIn(pos)->allQuestionsHaveFormat(format))
            return false;
    }
    return true;
}

int MDocument::commonTrailingSpace() const
{
    // -1 means that no question has been seen yet. Spaces 2, 2, 2 give 2; spaces 2, 3 give -1; a
    // document without questions gives -1.
    int common = -1;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const CObList& questions = setIn(pos)->questions();
        for (POSITION q = questions.GetHeadPosition(); q; q = q->next) {
            const int space = static_cast<MQuestion*>(q->data)->spaceTrailing();
            if (common >= 0 && space != common)
                return -1;
            common = space;
        }
    }
    return common;
}

bool MDocument::allSetsCustomOrReadOnly() const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = setIn(pos);
        if (!isCustomQuestionSet(set) && !dynamic_cast<const MReadOnlyGenerator*>(set))
            return false;
    }
    return true;
}

bool MDocument::hasReadOnlySets() const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (dynamic_cast<const MReadOnlyGenerator*>(setIn(pos)))
            return true;
    }
    return false;
}

void MDocument::questionsOnPage(int page, QList<MQuestion*>& list,
                                QList<const MGenerator*>* owners) const
{
    // Both lists are replaced, not appended to, and owners stays parallel to list.
    list.clear();
    if (owners)
        owners->clear();
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const CObList& questions = setIn(pos)->questions();
        for (POSITION q = questions.GetHeadPosition(); q; q = q->next) {
            auto* question = static_cast<MQuestion*>(q->data);
            if (question->placement().page != page)
                continue;
            list.append(question);
            if (owners)
                owners->append(setIn(pos));
        }
    }
}

CObList* MDocument::independentReadOnlyCopies() const
{
    auto copies = std::make_unique<CObList>();
    // On an exception the copies made so far are deleted before rethrowing; release hands the list
    // and its elements to the caller.
    try {
        for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
            copies->AddTail(setIn(pos)->makeReadOnlyCopy());
    } catch (...) {
        copies->deleteAll();
        throw;
    }
    return copies.release();
}

CObList* MDocument::readOnlyCopies() const
{
    auto copies = std::make_unique<CObList>();
    try {
        for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
            copies->AddTail(setIn(pos)->makeReadOnlyCopySharingQuestions());
    } catch (...) {
        copies->deleteAll();
        throw;
    }
    return copies.release();
}

void MDocument::restoreReadOnlySets()
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(setIn(pos));
        if (!readOnly)
            continue;
        // A set that does not convert back stays read-only. SetAt keeps the set's position in the
        // list.
        if (MGenerator* full = readOnly->convertBack()) {
            m_sets.SetAt(pos, full);
            delete readOnly;
        }
    }
}

CSize MDocument::pageSizeTwips() const
{
    // Uses the stored millimetres, so the result follows the last updatePhysicalSize.
    return twipsOf(m_physicalWidthMm, m_physicalHeightMm, m_orientation);
}

CSize MDocument::printableSize() const
{
    return printableOf(pageSizeTwips(), m_desiredMargins);
}

CRect MDocument::printableRect() const
{
    const CSize page = pageSizeTwips();
    const CRect& m = m_desiredMargins;
    // y runs upward. For example, Letter portrait with 1440 margins on every side gives (1440,
    // -1440, 10800, -14400).
    return CRect(m.left, -m.top, clampToInt(qint64(page.cx) - m.right),
                 clampToInt(qint64(m.bottom) - page.cy));
}

int MDocument::questionTextWidth() const
{
    // Half the printable width, but at least 4320, less 1152. A printable width of 9360 gives
    // 3528, and 6000 gives 3168.
    return qMax(printableSize().cx / 2, 4320) - 1152;
}

int MDocument::customQuestionWidth() const
{
    // The full printable width, but at least 4320, less 1152; for example, 9360 gives 8208.
    return qMax(printableSize().cx, 4320) - 1152;
}

void MDocument::report(const QString& title, const QString& text) const
{
    // Shown as a warning through whichever reporter the context has installed.
    appContext().reporter().warning(title, text);
}
