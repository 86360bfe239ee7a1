/*
 * Keeps the answer set of an equation or inequality as a kind code plus an ordered list of
 * expression values, each with an optional multiplicity. It offers lookup, set changes, bulk
 * rewrites of the values, hashing, text and markup output, drawing and archiving. Lookups go
 * through indexOf, which compares by equivalence, and contains leaves a shared cursor on the hit
 * for removeCurrent. Every change to the values drops the cached drawn extent, which drawWithFont
 * fills per font and notation key. Multiplicities are kept only when showing them was switched on
 * while the set was still listed and empty, because append stores -1 otherwise.
 */
#include "Common/relations/MSolutionSet.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {

constexpr qint32 kSolutionSetSchema = 2;
// Shown for a listed set with no values until setEmptyText replaces it; plainText ignores it and
// writes its own fixed text.
const char* const kDefaultEmptyText = "No solution.";
const char* const kAllRealsText = "{ All real numbers. }";
const char* const kAllRealsExceptText = "All reals except ";

// Note written after a value; e.g. multiplicity 2 gives " mult. 2".
CString multiplicityNote(int multiplicity)
{
    return formatCString(" mult. %i", multiplicity);
}

} // namespace

MSolutionSet::MSolutionSet() : m_emptyText(kDefaultEmptyText) {}

// The cursor is not copied; the new set starts with it at -1 from its member initializer.
MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable(other), m_values(other.m_values), m_layout(other.m_layout), m_kind(other.m_kind),
      m_showMultiplicity(other.m_showMultiplicity), m_emptyText(other.m_emptyText)
{
}

MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    // Self-assignment returns early because freeValues would otherwise empty the source before it
    // is copied; otherwise the cursor ends at -1 from freeValues.
    if (this == &other) {
        return *this;
    }
    freeValues();
    m_values = other.m_values;
    m_kind = other.m_kind;
    m_showMultiplicity = other.m_showMultiplicity;
    m_emptyText = other.m_emptyText;
    m_layout = other.m_layout;
    return *this;
}

MSolutionSet::~MSolutionSet() = default;

void MSolutionSet::setEmptyText(const CString& text)
{
    m_emptyText = text;
    dropLayout();
}

bool MSolutionSet::getSolution(int index, MExpression& out) const
{
    if (index < 0 || index >= getCount()) {
        return false;
    }
    out = m_values[static_cast<size_t>(index)].value;
    return true;
}

bool MSolutionSet::getSolution(int index, MExpression& out, int& multiplicity) const
{
    if (index < 0 || index >= getCount()) {
        return false;
    }
    out = m_values[static_cast<size_t>(index)].value;
    multiplicity = m_values[static_cast<size_t>(index)].multiplicity;
    return true;
}

int MSolutionSet::indexOf(const MExpression& v) const
{
    // Linear scan, so the first of several equivalent values wins, and each lookup costs one
    // isEquivalent call per stored value.
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i].value.isEquivalent(v)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool MSolutionSet::getMultiplicity(const MExpression& v, int& out) const
{
    const int i = indexOf(v);
    if (i < 0) {
        return false;
    }
    out = m_values[static_cast<size_t>(i)].multiplicity;
    return true;
}

bool MSolutionSet::contains(const MExpression& v) const
{
    const int i = indexOf(v);
    if (i >= 0) {
        // Though const, contains moves the mutable cursor so removeCurrent can drop the value just
        // found; a miss leaves the cursor where it was.
        m_cursor = i;
    }
    return i >= 0;
}

bool MSolutionSet::isSolution(const MExpression& v) const
{
    switch (m_kind) {
    case Listed:
        return contains(v);
    case AllRealsExcept:
        return !contains(v);
    case AllReals:
        return true;
    // Any kind outside the three known codes accepts nothing.
    default:
        return false;
    }
}

int MSolutionSet::append(const MExpression& v, int multiplicity)
{
    Entry entry;
    entry.value = v;
    // A multiplicity is kept only while the set shows multiplicities; otherwise -1 is stored
    // whatever was passed.
    entry.multiplicity = m_showMultiplicity ? multiplicity : -1;
    m_values.push_back(std::move(entry));
    dropLayout();
    return m_values.size() == 1 ? 2 : 1;
}

void MSolutionSet::removeAt(int index)
{
    if (index < 0 || index >= getCount()) {
        return;
    }
    // Example: values a, b, c with the cursor on c (index 2). Removing a gives cursor 1, still on
    // c. Removing c leaves no follower, so the cursor becomes -1. Removing b with the cursor on b
    // keeps index 1, which is now c.
    m_values.erase(m_values.begin() + index);
    // The cursor stays on the value that followed the removed one.
    if (m_cursor > index) {
        --m_cursor;
    } else if (m_cursor == index && m_cursor >= getCount()) {
        m_cursor = -1;
    }
    dropLayout();
}

bool MSolutionSet::removeCurrent()
{
    // A cursor outside the list is reset to -1 and nothing is removed.
    if (m_cursor < 0 || m_cursor >= getCount()) {
        m_cursor = -1;
        return false;
    }
    removeAt(m_cursor);
    return true;
}

int MSolutionSet::include(const MExpression& v, int multiplicity)
{
    switch (m_kind) {
    case AllReals:
        return 1;
    case Listed: {
        const int i = indexOf(v);
        // A duplicate is never appended; the cursor moves onto the match whether or not its
        // multiplicity changes.
        if (i < 0) {
            append(v, multiplicity);
            return 3;
        }
        m_cursor = i;
        if (m_showMultiplicity) {
            int& stored = m_values[static_cast<size_t>(i)].multiplicity;
            // A saturating sum: multiplicities come from files as well.
            qint64 sum = qint64(stored) + multiplicity;
            // E.g. a stored INT_MAX plus 5 stays INT_MAX instead of wrapping to a negative count.
            stored = static_cast<int>(qBound<qint64>(INT_MIN, sum, INT_MAX));
            dropLayout();
        }
        return 0;
    }
    case AllRealsExcept: {
        // Including an excluded value removes it from the exceptions, and with none left the set
        // covers all reals, so the kind becomes -1. Returns 2 whether or not v was excluded.
        const int i = indexOf(v);
        if (i >= 0) {
            removeAt(i);
        }
        if (m_values.empty()) {
            m_kind = AllReals;
            dropLayout();
        }
        return 2;
    }
    default:
        return 0;
    }
}

int MSolutionSet::exclude(const MExpression& v)
{
    switch (m_kind) {
    case AllReals:
        // The list is emptied first, as setKind(-1) leaves it, so v becomes the only exception.
        freeValues();
        m_kind = AllRealsExcept;
        append(v, 1);
        return 1;
    case AllRealsExcept:
        // No duplicate exceptions: an equivalent value already listed stays as it is, and 1 is
        // still returned.
        if (indexOf(v) < 0) {
            append(v, 1);
        }
        return 1;
    case Listed: {
        const int i = indexOf(v);
        // Removing a value that is not listed changes nothing and returns 0.
        if (i < 0) {
            return 0;
        }
        removeAt(i);
        return 1;
    }
    default:
        return 0;
    }
}

bool MSolutionSet::setKind(int kind)
{
    // Any other code is refused with nothing changed. Switching to -2 or -3 keeps the current
    // values, which are then read as exceptions or as solutions.
    if (kind != AllReals && kind != AllRealsExcept && kind != Listed) {
        return false;
    }
    m_kind = kind;
    if (kind == AllReals) {
        freeValues();
    }
    dropLayout();
    return true;
}

void MSolutionSet::freeValues()
{
    m_values.clear();
    m_cursor = -1;
    dropLayout();
}

void MSolutionSet::clearSolutions()
{
    freeValues();
}

void MSolutionSet::clear()
{
    freeValues();
    m_kind = Listed;
}

bool MSolutionSet::setShowMultiplicity(bool show)
{
    // Refused once values exist, since their stored multiplicities were fixed by the flag at
    // append time.
    if (m_kind != Listed || !m_values.empty()) {
        return false;
    }
    m_showMultiplicity = show;
    return true;
}

bool MSolutionSet::operator==(const MSolutionSet& other) const
{
    // Only kind, count and the values with their multiplicities are compared. The empty text and
    // the show flag are not compared directly, though the flag shows in the stored multiplicities.
    if (m_kind != other.m_kind || getCount() != other.getCount()) {
        return false;
    }
    // Each value of other may be matched once, so {1, 1} and {1, 2} differ even though every value
    // of the first finds an equivalent in the second.
    std::vector<bool> used(other.m_values.size(), false);
    for (const Entry& mine : m_values) {
        bool matched = false;
        for (size_t j = 0; j < other.m_values.size() && !matched; ++j) {
            if (!used[j] && other.m_values[j].multiplicity == mine.multiplicity &&
                mine.value.isEquivalent(other.m_values[j].value)) {
                used[j] = true;
                matched = true;
            }
        }
        if (!matched) {
            return false;
        }
    }
    return true;
}

int MSolutionSet::fingerprintOfValues() const
{
    if (m_values.empty()) {
        // An empty list hashes to a fixed value.
        return 99;
    }
    std::vector<quint32> numbers;
    numbers.reserve(m_values.size());
    for (const Entry& entry : m_values) {
        quint32 n = entry.value.hash();
        // Multiplicities enter the per-value hash only while they are shown.
        if (m_showMultiplicity) {
            n += static_cast<quint32>(entry.multiplicity);
        }
        numbers.push_back(n);
    }
    // Sorting the per-value hashes (descending, compared as signed) makes the result independent
    // of list order; the loop then folds them as h = n + 3 h, wrapping modulo 2^32. E.g. hashes 2
    // and 5 sort to 5, 2 and give 5, then 2 + 3 * 5 = 17.
    std::sort(numbers.begin(), numbers.end(),
              [](quint32 a, quint32 b) { return static_cast<qint32>(a) > static_cast<qint32>(b); });
    quint32 h = 0;
    for (quint32 n : numbers) {
        h = n + 3u * h;
    }
    return static_cast<int>(h);
}

int MSolutionSet::fingerprint() const
{
    switch (m_kind) {
    case AllReals:
        // The all-reals set has a fixed hash that does not depend on any stored values.
        return 314159;
    case Listed:
        return fingerprintOfValues();
    case AllRealsExcept:
        // Scaled by -3 modulo 2^32, which keeps an exception list from hashing like the same
        // values listed as solutions unless that hash is a multiple of 2^30.
        return static_cast<int>(static_cast<quint32>(fingerprintOfValues()) * quint32(-3));
    default:
        // Unknown kinds hash to 0.
        return 0;
    }
}

void MSolutionSet::sort()
{
    // Numeric values are keyed by round(value * 1000), e.g. 2.5 gives 2500 and -0.0004 gives 0, so
    // values closer than about a thousandth may tie and then keep their list order. Values with no
    // number are keyed by hash and come after all numeric ones.
    struct Keyed
    {
        bool numeric;
        qint64 key;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_values.size());
    for (Entry& entry : m_values) {
        double value = 0.0;
        // Entries are moved out of m_values, which is cleared and refilled below; its moved-from
        // entries must not be read in between.
        Keyed k{false, 0, std::move(entry)};
        if (k.entry.value.evaluate(value)) {
            k.numeric = true;
            k.key = roundToInt(value * 1000.0);
        } else {
            k.key = k.entry.value.hash();
        }
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.numeric != b.numeric) {
            return a.numeric;
        }
        return a.key < b.key;
    });
    m_values.clear();
    for (Keyed& k : keyed) {
        m_values.push_back(std::move(k.entry));
    }
    // Positions changed, so the cursor no longer names a known value.
    m_cursor = -1;
    dropLayout();
}

void MSolutionSet::simplifyAll(int mode, MSimplifyOptions* options)
{
    for (Entry& entry : m_values) {
        entry.value.simplifyWith(mode, options);
    }
    dropLayout();
}

void MSolutionSet::perturbSolutions(int mode, int maxDelta, int percent, bool keepNonNegative)
{
    for (Entry& entry : m_values) {
        if (!entry.value.isWellFormed()) {
            continue;
        }
        // A copy is kept so that a perturbation whose simplified result is ill-formed is undone;
        // values that were already ill-formed are skipped.
        MExpression old(entry.value);
        entry.value.perturbNumbers(maxDelta, percent, keepNonNegative, false);
        entry.value.simplifyWith(mode);
        if (!entry.value.isWellFormed()) {
            entry.value = std::move(old);
        }
    }
    dropLayout();
}

void MSolutionSet::approximate(int scale)
{
    for (Entry& entry : m_values) {
        // Ill-formed values are left unchanged.
        if (entry.value.isWellFormed()) {
            entry.value.replaceByRoundedValue(scale);
        }
    }
    dropLayout();
}

void MSolutionSet::toMixedNumbers()
{
    for (Entry& entry : m_values) {
        MExpression mixed;
        // Only values that have a mixed-number form are replaced; the others stay as they are.
        if (entry.value.toMixedNumber(mixed)) {
            entry.value = std::move(mixed);
        }
    }
    dropLayout();
}

void MSolutionSet::shiftAndScale(const MExpression& p, const MExpression& q)
{
    for (Entry& entry : m_values) {
        entry.value = (entry.value - p) / q;
    }
    dropLayout();
}

bool MSolutionSet::sortTermsByDegree(int order)
{
    // Returns false when any sum could not be ordered, but still orders the remaining values and
    // drops the layout.
    bool all = true;
    for (Entry& entry : m_values) {
        // A value that is no sum has nothing to order.
        if (entry.value.nodeType() == MExpression::Sum &&
            !entry.value.sortTermsByDegreeOrder(order)) {
            all = false;
        }
    }
    dropLayout();
    return all;
}

void MSolutionSet::moveTermsWithVariableLast(char symbol)
{
    for (Entry& entry : m_values) {
        entry.value.moveTermsWithSymbolToBack(symbol);
    }
    dropLayout();
}

void MSolutionSet::removeIrrational()
{
    if (m_kind != Listed) {
        return;
    }
    // Walks backwards, so removeAt, which shifts later values down, never skips an unvisited one.
    // Only kind -3 is filtered; exception lists and all-reals sets are left alone.
    for (int i = getCount() - 1; i >= 0; --i) {
        if (!m_values[static_cast<size_t>(i)].value.isRationalValued(true)) {
            removeAt(i);
        }
    }
}

void MSolutionSet::removeNonReal()
{
    if (m_kind != Listed) {
        return;
    }
    // Same backward walk as removeIrrational, for values containing an imaginary part.
    for (int i = getCount() - 1; i >= 0; --i) {
        if (m_values[static_cast<size_t>(i)].value.containsImaginary()) {
            removeAt(i);
        }
    }
}

void MSolutionSet::dropRandomly(int percent)
{
    // Advances only when the value is kept, because removeAt moves the next value into slot i.
    // E.g. with percent 100 every pass removes index 0 until the list is empty.
    int i = 0;
    while (i < getCount()) {
        if (randomChance(percent)) {
            removeAt(i);
        } else {
            ++i;
        }
    }
}

void MSolutionSet::invalidateLayout()
{
    // Drops the cached layout of each value as well as this set's own extent.
    for (Entry& entry : m_values) {
        entry.value.invalidateLayout();
    }
    dropLayout();
}

bool MSolutionSet::allIntegers() const
{
    return std::all_of(m_values.begin(), m_values.end(),
                       [](const Entry& e) { return e.value.isInteger(); });
}

bool MSolutionSet::isIllegal() const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [](const Entry& e) { return !e.value.isWellFormed(); });
}

bool MSolutionSet::containsType(int nodeType) const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [nodeType](const Entry& e) { return e.value.containsType(nodeType); });
}

bool MSolutionSet::largestNumber(double& out) const
{
    // An empty list has no largest number. A value without one makes the whole call fail with out
    // untouched.
    if (m_values.empty()) {
        return false;
    }
    double best = 0.0;
    bool first = true;
    for (const Entry& entry : m_values) {
        double v = 0.0;
        if (!entry.value.largestNumber(v)) {
            return false;
        }
        if (first || v > best) {
            best = v;
            first = false;
        }
    }
    out = best;
    return true;
}

bool MSolutionSet::allFlat() const
{
    return std::all_of(m_values.begin(), m_values.end(),
                       [](const Entry& e) { return e.value.isFlat(); });
}

MSolutionSet MSolutionSet::randomSubset(int percent) const
{
    MSolutionSet result;
    result.m_kind = m_kind;
    // The chance is clamped to 0..100. An exception set left with no exceptions becomes kind -1,
    // as include would make it.
    percent = qBound(0, percent, 100);
    for (const Entry& entry : m_values) {
        if (randomChance(percent)) {
            result.append(entry.value, entry.multiplicity);
        }
    }
    if (result.m_kind == AllRealsExcept && result.m_values.empty()) {
        result.m_kind = AllReals;
    }
    return result;
}

MSolutionSet MSolutionSet::randomSubsetOfSize(int n) const
{
    const int count = getCount();
    // An impossible size gives a fresh empty listed set; the full size returns a copy of this set,
    // kind included.
    if (n < 0 || n > count) {
        return MSolutionSet();
    }
    if (n == count) {
        return *this;
    }
    // The first n entries of a shuffled 0..count-1 index list pick n distinct values, which
    // include adds to a fresh listed set.
    std::vector<int> indices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        indices[static_cast<size_t>(i)] = i;
    }
    shuffleInts(indices.data(), count);
    MSolutionSet result;
    for (int i = 0; i < n; ++i) {
        const Entry& entry = m_values[static_cast<size_t>(indices[static_cast<size_t>(i)])];
        result.include(entry.value, entry.multiplicity);
    }
    return result;
}

CString MSolutionSet::plainText() const
{
    if (m_kind == AllReals) {
        return kAllRealsText;
    }
    // An empty listed set always prints fixed text here; the configurable empty text is not used.
    if (m_kind == Listed && m_values.empty()) {
        return "NO SOLUTIONS";
    }
    // Kinds other than -1, -2 and -3 give a fixed error text.
    if (m_kind != Listed && m_kind != AllRealsExcept) {
        return "ERROR 33.112";
    }
    CString list = "{";
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0) {
            list += ", ";
        }
        list += m_values[i].value.plainText();
        // Only multiplicities above 1 are noted; e.g. values 1 and 2 with 2 counted twice print
        // "{1, 2 mult. 2}".
        if (m_kind == Listed && m_showMultiplicity && m_values[i].multiplicity > 1) {
            list += multiplicityNote(m_values[i].multiplicity);
        }
    }
    list += "}";
    return m_kind == AllRealsExcept ? kAllRealsExceptText + list : list;
}

CString MSolutionSet::toMarkup() const
{
    if (m_kind == AllReals) {
        return kAllRealsText;
    }
    if (m_kind == Listed && m_values.empty()) {
        // Unlike plainText, the empty case uses the configurable empty text.
        return m_emptyText;
    }
    if (m_kind != Listed && m_kind != AllRealsExcept) {
        return "# Illegal meaning-Error 87 #";
    }
    CString list = "{";
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0) {
            list += ", ";
        }
        list += m_values[i].value.editableText(true, 0);
        if (m_kind == Listed && m_showMultiplicity && m_values[i].multiplicity > 1) {
            list += multiplicityNote(m_values[i].multiplicity);
        }
    }
    list += "}";
    return m_kind == AllRealsExcept ? kAllRealsExceptText + list : list;
}

CString MSolutionSet::listMarkup(int format, bool wrap) const
{
    Q_UNUSED(wrap);
    if (format == 2) {
        // Format 2 builds both forms, each wrapped, and returns the shorter by length. A tie or a
        // missing AsciiMath form gives the LaTeX one; a missing LaTeX form gives the AsciiMath
        // one, which may be empty.
        const CString a = hasMarkupText(0) ? listMarkup(0, true) : CString();
        const CString b = hasMarkupText(1) ? listMarkup(1, true) : CString();
        if (a.IsEmpty()) {
            return b;
        }
        if (!b.IsEmpty() && b.GetLength() < a.GetLength()) {
            return b;
        }
        return a;
    }
    // Any format other than kAsciiMath is written as LaTeX.
    const bool ascii = format == MPrintable::kAsciiMath;
    const int f = ascii ? MPrintable::kAsciiMath : MPrintable::kLatex;
    CString text;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0) {
            text = joinMathText(f, text, ",");
        }
        text = joinMathText(f, text, m_values[i].value.markupText(f));
        if (m_kind == Listed && m_showMultiplicity && m_values[i].multiplicity > 1) {
            const int m = m_values[i].multiplicity;
            // The note is written as a text command; in AsciiMath an explicit space comes before
            // it.
            const CString note =
                ascii ? joinMathText(f, "\\ ", textCommand(f, formatCString("mult. %i", m)))
                      : textCommand(f, multiplicityNote(m));
            text = joinMathText(f, text, note);
        }
    }
    if (ascii) {
        text = "{" + text + "}";
        return wrap ? "`" + text + "`" : text;
    }
    // Flat values get fixed braces; otherwise \left and \right let the braces grow with the
    // content.
    text = allFlat() ? "\\{" + text + "\\}" : "\\left\\{" + text + "\\right\\}";
    return wrap ? "\\(" + text + "\\)" : text;
}

bool MSolutionSet::hasMarkupText(int format) const
{
    // The fixed texts of kind -1 and of an empty listed set count as available. A non-empty list
    // needs every value to have the format, and unknown kinds have none.
    if (m_kind == AllReals || (m_kind == Listed && m_values.empty())) {
        return true;
    }
    if ((m_kind == Listed || m_kind == AllRealsExcept) && !m_values.empty()) {
        return std::all_of(m_values.begin(), m_values.end(),
                           [format](const Entry& e) { return e.value.hasMarkupText(format); });
    }
    return false;
}

CString MSolutionSet::markupText(int format) const
{
    // Only a non-empty listed set yields markup here; every other case returns an empty string,
    // even where hasMarkupText is true.
    if (m_kind == Listed && !m_values.empty()) {
        return listMarkup(format, false);
    }
    return CString();
}

CString MSolutionSet::mathJaxText(int mode) const
{
    // The mode doubles as listMarkup's format, so 2 picks the shorter form. Fixed sentences are
    // HTML-escaped instead of being written as math.
    if (mode < 0 || mode > 2) {
        return CString();
    }
    switch (m_kind) {
    case AllReals:
        return escapeHtmlForMathJax(kAllRealsText);
    case AllRealsExcept:
        // The prefix stays plain text outside the wrapped math list.
        return kAllRealsExceptText + listMarkup(mode, true);
    case Listed:
        return m_values.empty() ? escapeHtmlForMathJax(m_emptyText) : listMarkup(mode, true);
    default:
        return CString();
    }
}

QList<const MPrintable*> MSolutionSet::children() const
{
    QList<const MPrintable*> list;
    for (const Entry& entry : m_values) {
        // The pointers point into m_values and stop being valid once the vector changes or the set
        // is destroyed.
        list.append(&entry.value);
    }
    return list;
}

int MSolutionSet::maxDecimalPlaces() const
{
    // 0 for an empty list, otherwise the most places of any value.
    int most = 0;
    for (const Entry& entry : m_values) {
        most = qMax(most, entry.value.maxDecimalPlaces());
    }
    return most;
}

MExtent MSolutionSet::drawValues(QPainter* painter, CPoint& position, const QFont& font,
                                 bool measureOnly) const
{
    MExtent extent;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const Entry& entry = m_values[i];
        extent +=
            entry.value.draw(painter, position, font, false, false, false, measureOnly, false);
        if (m_kind == Listed && m_showMultiplicity && entry.multiplicity > 1) {
            extent += drawTextRun(painter, font, multiplicityNote(entry.multiplicity).toQString(),
                                  position, measureOnly);
        }
        if (i + 1 < m_values.size()) {
            extent += drawTextRun(painter, font, QStringLiteral(", "), position, measureOnly);
        }
    }
    return extent;
}

MExtent MSolutionSet::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                   bool measureOnly) const
{
    const MNotationScope notation;
    // The key, not the font: a font object may not be shared between
    // threads, and a set drawn on two threads at once would assign one.
    const LayoutKey key{MFontLayoutKey::of(font), MNotationKey::current()};
    MExtent cached;
    const bool known = m_layout.find(key, cached);
    // A measure-only call with a cached extent returns it without moving position. A real draw
    // always paints, and only an unknown key is stored.
    if (measureOnly && known) {
        return cached;
    }
    MExtent extent;
    switch (m_kind) {
    case AllReals:
        extent =
            drawTextRun(painter, font, QString::fromLatin1(kAllRealsText), position, measureOnly);
        break;
    case AllRealsExcept:
    case Listed: {
        if (m_kind == Listed && m_values.empty()) {
            extent = drawTextRun(painter, font, m_emptyText.toQString(), position, measureOnly);
            break;
        }
        // For -2 the prefix starts the extent and the braces and values are added to it; for -3
        // the extent starts empty.
        if (m_kind == AllRealsExcept) {
            extent = drawTextRun(painter, font, QString::fromLatin1(kAllRealsExceptText), position,
                                 measureOnly);
        }
        const QFont braceFont = symbolFont(font, false);
        // Values are first measured at a scratch copy of position, leaving the real position
        // unmoved, so both braces can be stretched to the content's extent.
        CPoint scratch = position;
        const MExtent content = drawValues(painter, scratch, font, true);
        extent += drawStretchedBracket(painter, braceFont, QStringLiteral("{"), position, content,
                                       false, measureOnly, 18, 0.0);
        extent += drawValues(painter, position, font, measureOnly);
        extent += drawStretchedBracket(painter, braceFont, QStringLiteral("}"), position, content,
                                       false, measureOnly, 18, 0.0);
        break;
    }
    default:
        // Unknown kinds draw nothing and cache an empty extent.
        break;
    }
    if (!known) {
        m_layout.store(key, extent);
    }
    return extent;
}

MExtent MSolutionSet::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

CArchive& operator<<(CArchive& ar, const MSolutionSet& set)
{
    const MArchiveDepthGuard guard(ar);
    // The field order is the record layout that operator>> reads back, with the count written
    // before the values.
    ar << kSolutionSetSchema << qint32(set.m_kind) << qint32(set.m_showMultiplicity ? 1 : 0)
       << set.m_emptyText << qint32(set.getCount());
    for (const MSolutionSet::Entry& entry : set.m_values) {
        ar << entry.value << qint32(entry.multiplicity);
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MSolutionSet& set)
{
    const qint32 schema = readRecordSchema(ar, kSolutionSetSchema);
    MArchiveDepthGuard guard;
    // Read into a fresh set: a damaged record leaves the target as it was.
    MSolutionSet loaded;
    qint32 kind = MSolutionSet::Listed;
    ar >> kind;
    loaded.m_kind = kind;
    // Schema 1 records lack the flag and the empty text, so the defaults stay: hidden
    // multiplicities and the default empty text.
    if (schema >= 2) {
        qint32 show = 0;
        ar >> show >> loaded.m_emptyText;
        loaded.m_showMultiplicity = show != 0;
    }
    qint32 count = 0;
    ar >> count;
    if (count < 0) {
        MArchiveBadLength().raise();
    }
    // Every value is an expression record of more than four bytes, plus its
    // multiplicity in the current schema.
    ar.checkLength(static_cast<quint64>(count), schema >= 2 ? 8 : 4);
    loaded.m_values.reserve(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        MExpression value;
        ar >> value;
        qint32 multiplicity = 1;
        if (schema >= 2) {
            ar >> multiplicity;
        }
        // append, not include, keeps duplicates in the record as stored. The flag read above
        // decides whether each multiplicity is kept or becomes -1, so it must be set before this
        // loop.
        loaded.append(value, multiplicity);
    }
    loaded.m_cursor = -1;
    // The target changes only here, after every read has succeeded; the assignment also copies the
    // layout cache, which is then dropped.
    set = loaded;
    set.dropLayout();
    return ar;
}
