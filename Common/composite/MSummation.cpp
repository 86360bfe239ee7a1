// Sigma notation: construction from text, texts, expansion, drawing, archive.

#include "Common/composite/MSummation.h"

#include "Common/RecordSchema.h"
#include "Common/composite/NotationArguments.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/Scanning.h"
#include "util/core/TextRun.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <memory>

M_IMPLEMENT_SERIAL(MSummation, CObject, 1)

namespace {

constexpr qint32 kSummationSchema = 1;
constexpr int kTidyMode = 605;
// A written-out sum longer than this is refused: a typed summation may have
// bounds far apart, and no worksheet shows more terms.
constexpr qint64 kMaxExpandedTerms = 10000;
constexpr int kSigmaGlyph = 74;

} // namespace

MSummation::MSummation() = default;

MSummation::MSummation(const MEquation& start, const MExpression& upper, const MExpression& body)
{
    set(start, upper, body);
}

// The parts stay null, leaving the summation invalid, when text is null, lacks a sum, the sum or
// thesum prefix (any case), or lacks any of the from, to and of arguments; for "sum from i=1 to n
// of i^2" the start is i=1, the upper bound n and the summand i^2.
MSummation::MSummation(const char* text)
{
    if (!text) {
        return;
    }
    // Enclosing brackets are stripped first, so bracketed text such as the form editableText
    // writes reaches the prefix check without them.
    const CString work = withoutEnclosingBrackets(text);
    if (!startsWithNoCase(work, "sum") && !startsWithNoCase(work, "the sum") &&
        !startsWithNoCase(work, "thesum")) {
        return;
    }
    CString from;
    CString to;
    CString of;
    if (!keywordArgument(work, "from", from) || !keywordArgument(work, "to", to) ||
        !keywordArgument(work, "of", of)) {
        return;
    }
    m_start = new MEquation(from.constData());
    m_upper = new MExpression(to.constData());
    m_body = new MExpression(of.constData());
    m_start->simplify(kTidyMode);
    m_upper->simplifyWith(kTidyMode);
    m_body->simplifyWith(kTidyMode);
}

MSummation::MSummation(const MSummation& other) : CObject(), MPrintable()
{
    *this = other;
}

MSummation::~MSummation()
{
    deleteParts();
}

// Nulling after delete lets deleteParts run again, as the destructor does after operator= or
// Serialize, without a double delete, and it makes isValid false.
void MSummation::deleteParts()
{
    delete m_start;
    delete m_upper;
    delete m_body;
    m_start = nullptr;
    m_upper = nullptr;
    m_body = nullptr;
}

MSummation& MSummation::operator=(const MSummation& other)
{
    if (this == &other) {
        return *this;
    }
    // All or nothing: an other missing any part leaves this summation with no parts at all, so a
    // partial summation is never copied.
    deleteParts();
    if (other.isValid()) {
        m_start = new MEquation(*other.m_start);
        m_upper = new MExpression(*other.m_upper);
        m_body = new MExpression(*other.m_body);
    }
    return *this;
}

void MSummation::set(const MEquation& start, const MExpression& upper, const MExpression& body)
{
    // Copies first: an argument may be one of this summation's own parts.
    auto s = std::make_unique<MEquation>(start);
    auto u = std::make_unique<MExpression>(upper);
    auto b = std::make_unique<MExpression>(body);
    deleteParts();
    m_start = s.release();
    m_upper = u.release();
    m_body = b.release();
}

void MSummation::setStart(const MEquation& start)
{
    // The copy is made before the delete, as in set, so start may be this summation's own m_start.
    auto copy = std::make_unique<MEquation>(start);
    delete m_start;
    m_start = copy.release();
}

void MSummation::setUpper(const MExpression& upper)
{
    auto copy = std::make_unique<MExpression>(upper);
    delete m_upper;
    m_upper = copy.release();
}

// Valid means all three parts exist; the members that dereference parts check it first.
bool MSummation::isValid() const
{
    return m_start && m_upper && m_body;
}

bool MSummation::isWellFormed() const
{
    // The start is an equation, so its test is isIllegal, while the bound and summand use
    // isWellFormed.
    return isValid() && !m_start->isIllegal() && m_upper->isWellFormed() && m_body->isWellFormed();
}

bool MSummation::containsType(int nodeType) const
{
    // Each part is null-checked on its own, so a partial summation still answers for the parts it
    // has.
    return (m_body && m_body->containsType(nodeType)) ||
           (m_start && m_start->containsType(nodeType)) ||
           (m_upper && m_upper->containsType(nodeType));
}

void MSummation::invalidateLayout()
{
    if (m_body) {
        m_body->invalidateLayout();
    }
    if (m_start) {
        m_start->invalidateLayout();
    }
    if (m_upper) {
        m_upper->invalidateLayout();
    }
}

bool MSummation::largestNumber(double& out) const
{
    if (!isValid()) {
        return false;
    }
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    // All three parts must report a largest number; bounds 1 and 10 with a summand whose largest
    // is 3 give 10.
    if (!m_start->largestNumber(a) || !m_upper->largestNumber(b) || !m_body->largestNumber(c)) {
        return false;
    }
    out = std::max({a, b, c});
    return true;
}

bool MSummation::isEquivalent(const MSummation& other) const
{
    // An incomplete summation matches only another incomplete one: letting it
    // match everything would make a broken answer equal every summation.
    if (!isValid() || !other.isValid()) {
        return !isValid() && !other.isValid();
    }
    // The start equations are compared with ==, the bound and summand with isEquivalent; all three
    // must match.
    return *m_start == *other.m_start && m_upper->isEquivalent(*other.m_upper) &&
           m_body->isEquivalent(*other.m_body);
}

int MSummation::fingerprint() const
{
    if (!isValid()) {
        return 0;
    }
    // Unsigned arithmetic makes the multiplications wrap; every invalid summation fingerprints to
    // 0, in line with isEquivalent treating invalid summations as equal.
    quint32 h = quint32(m_start->fingerprint()) * 150u + m_upper->hash();
    h = h * 200u + m_body->hash();
    return int(h);
}

// ---- Expansion ----------------------------------------------------------------

bool MSummation::hasIntegerBounds() const
{
    if (!isValid()) {
        return false;
    }
    int lower = 0;
    int upper = 0;
    // The start must be a plain variable set to an integer, and the upper bound an integer no
    // smaller than it: i=1 to 5 passes, while i=3 to 2 and i=1 to n fail, so an empty or symbolic
    // range is never expanded.
    return m_start->lhs().isPlainVariable(true, false) && m_start->rhs().getInteger(lower) &&
           m_upper->getInteger(upper) && upper >= lower;
}

namespace {

char indexSymbol(const MExpression& index)
{
    // The letter i is matched directly; any other index goes through zivodiVariable for its
    // symbol.
    if (index.isEquivalent(MExpression("i"))) {
        return 'i';
    }
    return index.zivodiVariable();
}

// The terms for the indices first, first + step, ... up to last. Each term
// substitutes the index into a fresh copy of the summand, so no stand-in
// symbol is needed (one a summand could also contain).
void expandTerms(const MExpression& body, char symbol, int first, int last, qint64 step,
                 int termMode, bool grouped, MExpression& result)
{
    bool any = false;
    // k is qint64, so k += step cannot overflow when last is INT_MAX; with first 1, last 4 and
    // step 1 the terms are for 1, 2, 3 and 4.
    for (qint64 k = first; k <= last; k += step) {
        MExpression term = body;
        term.substitute(symbol, MExpression(int(k)), 1);
        if (termMode != 0) {
            term.simplifyWith(termMode);
        }
        // In a grouped expansion, or when the term is itself a Sum, the term becomes the product 1
        // * term, so it is added as a product rather than as a Sum node.
        if (grouped || term.nodeType() == MExpression::Sum) {
            term = MExpression(1) * term;
        }
        // The first term replaces result, so whatever result held on entry is discarded.
        if (!any) {
            result = term;
            any = true;
        } else {
            result += term;
        }
    }
    result.simplifyWith(kTidyMode);
    if (grouped) {
        result.setDisplayCode(MExpression::NegativeInParens, false);
    }
}

} // namespace

bool MSummation::expand(MExpression& result, int termMode, bool grouped) const
{
    if (!hasIntegerBounds()) {
        return false;
    }
    // These reads cannot fail here, since hasIntegerBounds has just made them succeed.
    int lower = 0;
    int upper = 0;
    m_start->rhs().getInteger(lower);
    m_upper->getInteger(upper);
    // The count is worked out in qint64 because upper - lower can overflow int; bounds 1 to 10000
    // give exactly 10000 terms and pass, while 1 to 10001 are refused.
    if (qint64(upper) - lower + 1 > kMaxExpandedTerms) {
        return false;
    }
    expandTerms(*m_body, indexSymbol(m_start->lhs()), lower, upper, 1, termMode, grouped, result);
    return true;
}

bool MSummation::expandVariant(MExpression& result, int variant, int termMode, bool grouped)
{
    if (!hasIntegerBounds()) {
        return false;
    }
    int lower = 0;
    int upper = 0;
    m_start->rhs().getInteger(lower);
    m_upper->getInteger(upper);
    const char symbol = indexSymbol(m_start->lhs());
    // Variant 1 keeps only the end terms, 2 starts from 1 instead of the lower bound, and 3 moves
    // the upper bound to upper + lower - 1; any other variant gives false.
    switch (variant) {
    case 1: {
        // Stepping by upper - lower reaches only the two ends: for 2 to 7 the step is 5, giving
        // terms for 2 and 7; equal bounds use step 1 and give one term.
        const qint64 step = qint64(upper) - lower >= 1 ? qint64(upper) - lower : 1;
        expandTerms(*m_body, symbol, lower, upper, step, termMode, grouped, result);
        return true;
    }
    case 2: {
        // The lower bound is swapped for 1, and expand runs with its own checks, so an upper bound
        // below 1 gives false. The saved bound is put back whatever the result.
        const MExpression former = m_start->rhs();
        m_start->rhs() = MExpression(1);
        const bool ok = expand(result, termMode, grouped);
        m_start->rhs() = former;
        return ok;
    }
    case 3: {
        // The sum is worked out in qint64 and range-checked before it becomes an int. For 3 to 5
        // the last index is 7, giving five terms, 3 to 7, before the bound is reset to 5.
        const qint64 last = qint64(upper) + lower - 1;
        if (last > std::numeric_limits<int>::max() || last < std::numeric_limits<int>::min()) {
            return false;
        }
        setUpper(MExpression(int(last)));
        const bool ok = expand(result, termMode, grouped);
        setUpper(MExpression(upper));
        return ok;
    }
    default:
        return false;
    }
}

// ---- Text ---------------------------------------------------------------------

CString MSummation::plainText() const
{
    if (!isValid()) {
        return "Invalid Summation";
    }
    CString text;
    // The from, to and of keywords are the ones the text constructor searches for.
    text.Format("sum from %s to %s of %s", m_start->toMarkup().constData(),
                m_upper->editableText(true).constData(), m_body->editableText(true).constData());
    return text;
}

CString MSummation::editableText() const
{
    return "[" + plainText() + "]";
}

bool MSummation::hasMarkupText(int format) const
{
    return isWellFormed() && m_start->hasMarkupText(format) && m_upper->hasMarkupText(format) &&
           m_body->hasMarkupText(format);
}

CString MSummation::markupText(int format) const
{
    if (!isValid()) {
        return CString();
    }
    // The first flag passed with the summand is true exactly when the summand is a Sum, the same
    // test draw uses for its body.
    const CString body = m_body->markupText(format, m_body->nodeType() == MExpression::Sum, false,
                                            false, false, false);
    CString upper = m_upper->markupText(format);
    // Format 2 is LaTeX as well: writing AsciiMath into it would break the
    // surrounding LaTeX.
    if (format == 0 || format == 2) {
        // The LaTeX form always braces the start, but braces the upper bound only when
        // isZivodiMathToken rejects it.
        const CString start = "{" + m_start->markupText(format) + "}";
        if (!isZivodiMathToken(upper)) {
            upper = "{" + upper + "}";
        }
        return "\\sum_" + start + "^" + upper + body;
    }
    // Other formats get AsciiMath: the start in parentheses, the upper bound in parentheses unless
    // it is an atom, then the summand joined by joinMathText.
    const CString start = "(" + m_start->markupText(format) + ")";
    if (!isAsciiMathAtom(upper, true, true)) {
        upper = "(" + upper + ")";
    }
    return joinMathText(format, "sum_" + start + "^" + upper, body);
}

// ---- Drawing ------------------------------------------------------------------

QFont MSummation::sigmaFont(const QFont& font)
{
    // The sigma is twice the text size and the bounds seven twelfths of it, each at least one
    // pixel: a 24-pixel font gives a 48-pixel sigma and 14-pixel bounds.
    QFont sigma = symbolFont(font, false);
    sigma.setPixelSize(std::max(1, fontPixelSize(font) * 2));
    return sigma;
}

QFont MSummation::boundFont(const QFont& font)
{
    QFont bound(font);
    bound.setPixelSize(std::max(1, fontPixelSize(font) * 7 / 12));
    return bound;
}

MExtent MSummation::draw(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const
{
    // An invalid summation draws a message instead; measuring it uses a copy of the position, so
    // the position does not advance.
    if (!isValid()) {
        const MFancyText invalid("Invalid summation", font);
        if (measureOnly) {
            CPoint origin = position;
            return invalid.draw(painter, origin, true);
        }
        return invalid.draw(painter, position, false);
    }
    const QFont sigma = sigmaFont(font);
    const QFont bound = boundFont(font);
    const QString glyph = symbolGlyph(kSigmaGlyph);
    const bool sumBody = m_body->nodeType() == MExpression::Sum;

    // Each part is measured from a fresh copy of the position, so measuring moves neither the
    // position nor the other parts.
    CPoint origin = position;
    const MExtent g = drawTextRun(painter, sigma, glyph, origin, true);
    origin = position;
    const MExtent e = m_start->drawWithFont(painter, origin, bound, true);
    origin = position;
    const MExtent t = m_upper->draw(painter, origin, bound, false, false, false, true, false);
    origin = position;
    const MExtent b = m_body->draw(painter, origin, font, sumBody, false, false, true, false);

    // The sigma, start and upper bound share a column as wide as the widest of them, followed by a
    // gap of a fifth of the sigma's width and then the summand: widths 20, 30, 10 and 50 give a
    // column of 30 and a total width of 30 + 4 + 50 = 84.
    const int w = std::max({g.width(), e.width(), t.width()});
    const int x = position.x;
    const int y = position.y;
    // The sigma is raised by an eighth of its height. The start hangs below the baseline by half
    // the sigma's descent plus its own ascent, and the upper bound sits above the sigma. Ascent
    // and descent then cover whichever reaches further, the bounds or the summand.
    const int sigmaY = y - g.height() / 8;
    const int startY = y - (g.descent() * 5) / 10 - e.ascent();
    const int upperY = sigmaY + (g.ascent() * 7) / 10 + t.descent();

    const int width = w + g.width() / 5 + b.width();
    const int ascent = std::max(b.ascent(), upperY - y + t.ascent());
    const int descent = std::max(b.descent(), y - startY + e.descent());
    const MExtent extent(width, ascent + descent, descent);
    // Measuring returns here, before anything is drawn and with position unmoved.
    if (measureOnly) {
        return extent;
    }
    // Each part is centred in the column; with the widths above, the sigma starts 5 to the right
    // of x.
    CPoint at(x + w / 2 - g.width() / 2, sigmaY);
    drawTextRun(painter, sigma, glyph, at, false);
    at = CPoint(x + w / 2 - e.width() / 2, startY);
    m_start->drawWithFont(painter, at, bound, false);
    at = CPoint(x + w / 2 - t.width() / 2, upperY);
    m_upper->draw(painter, at, bound, false, false, false, false, false);
    at = CPoint(x + w + g.width() / 5, y);
    m_body->draw(painter, at, font, sumBody, false, false, false, false);
    // Only a real draw advances position, by the full width.
    position.x += width;
    return extent;
}

MExtent MSummation::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return draw(painter, position, defaultMathFont(), measureOnly);
}

QList<const MPrintable*> MSummation::children() const
{
    QList<const MPrintable*> list;
    // An invalid summation has no children; the start adds its own children rather than itself.
    if (!isValid()) {
        return list;
    }
    list.append(m_start->children());
    list.append(m_upper);
    list.append(m_body);
    return list;
}

// ---- Archive --------------------------------------------------------------------

void MSummation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The flag records whether the parts follow, so an incomplete summation is stored as the
        // schema and a 0 alone.
        ar << kSummationSchema << qint32(isValid() ? 1 : 0);
        if (isValid()) {
            const MArchiveDepthGuard depth(ar);
            ar << *m_start << *m_upper << *m_body;
        }
        return;
    }
    // Loading checks the schema before anything changes, then drops the current parts, so a record
    // with flag 0 yields an invalid summation.
    readRecordSchema(ar, kSummationSchema);
    qint32 flag = 0;
    ar >> flag;
    deleteParts();
    if (flag == 0) {
        return;
    }
    MArchiveDepthGuard depth;
    // The parts are read into owned temporaries and handed over only after all three reads finish;
    // an exception along the way frees them and leaves the summation with no parts.
    auto start = std::make_unique<MEquation>();
    auto upper = std::make_unique<MExpression>();
    auto body = std::make_unique<MExpression>();
    ar >> *start >> *upper >> *body;
    m_start = start.release();
    m_upper = upper.release();
    m_body = body.release();
}
