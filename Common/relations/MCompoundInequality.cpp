/*
 * A pair of inequalities under a join code, with reading from text, printing, drawing and storage.
 * The text constructor splits at an "or" word, else at an "and" word, else at the two signs of a
 * chain, and then lets isValid veto the result. Output first asks isChained: a chain prints the
 * whole first part and only the sign and right side of the second, equal parts print once, and
 * anything else prints both parts around the join word. An invalid join makes markup and drawing
 * empty and the plain text an error string.
 */
#include "Common/relations/MCompoundInequality.h"

#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/TextRun.h"

#include <QtGlobal>

M_IMPLEMENT_SERIAL(MCompoundInequality, CObject, 1)

namespace {

constexpr qint32 kCompoundSchema = 1;

// The index of the first of the forms found in the text above index 0; -1
// when none is. `length` receives the form's length.
int findJoinWord(const CString& text, const char* const* forms, int count, int& length)
{
    // Forms are tried in list order, so an earlier form wins even when a later one stands first in
    // the text; a match at index 0 is skipped, as it leaves no left part. For "x < 1 OR x > 5" the
    // result is 5 with length 4, so the parts are "x < 1" and the text from index 9, "x > 5".
    for (int i = 0; i < count; ++i) {
        const int at = text.Find(forms[i]);
        if (at > 0) {
            length = static_cast<int>(qstrlen(forms[i]));
            return at;
        }
    }
    return -1;
}

} // namespace

MCompoundInequality::MCompoundInequality() : m_first("1 < 1"), m_second("1 > 1"), m_join(And) {}

MCompoundInequality::MCompoundInequality(const MExpression& a, int relation1, const MExpression& x,
                                         int relation2, const MExpression& b)
    : m_first(a, relation1, x), m_second(x, relation2, b), m_join(And)
{
}

MCompoundInequality::MCompoundInequality(const MInequality& first, int join,
                                         const MInequality& second)
    : m_first(first), m_second(second), m_join(join == And || join == Or ? join : InvalidJoin)
{
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject(other), MPrintable(other), m_first(other.m_first), m_second(other.m_second),
      m_join(other.m_join)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_second = other.m_second;
        m_join = other.m_join;
    }
    return *this;
}

MCompoundInequality::MCompoundInequality(const CString& text)
    : m_first(static_cast<const char*>(nullptr)), m_second(static_cast<const char*>(nullptr)),
      m_join(InvalidJoin)
{
    // The parts start refused (illegal), so a text that yields none reads as
    // an error rather than as two equal parts "0 < 0".
    static const char* const orForms[] = {" or ", " OR ", " Or "};
    static const char* const andForms[] = {" and ", " AND ", " And "};
    int length = 0;
    int at = findJoinWord(text, orForms, 3, length);
    // All "or" forms are tried before any "and" form, so a text holding both words splits at its
    // "or".
    if (at > 0) {
        m_first = MInequality(text.Left(at).constData());
        m_second = MInequality(text.Mid(at + length).constData());
        m_join = Or;
    } else if ((at = findJoinWord(text, andForms, 3, length)) > 0) {
        m_first = MInequality(text.Left(at).constData());
        m_second = MInequality(text.Mid(at + length).constData());
        m_join = And;
    } else {
        // A chain a < x <= b: the middle term belongs to both parts.
        m_join = InvalidJoin;
        // For "1 < x <= 5": p1 = 2, no '>' follows, p2 = 6; the first part is the text up to 6, "1
        // < x ", and the second starts at 3, " x <= 5".
        const int p1 = text.FindOneOf("<>");
        if (p1 > 0) {
            // A '>' after the first sign is looked for before a '<', whichever sign the text
            // starts with.
            int p2 = text.Find('>', p1 + 1);
            if (p2 < 0) {
                p2 = text.Find('<', p1 + 1);
            }
            // A text with one sign leaves p2 at -1; the parts stay refused and the join stays 0.
            if (p2 > 0) {
                int firstEnd = p2;
                // An '=' just before the second sign is left out of the first part, and an '='
                // just after the first sign is skipped in the second: "1<=x<5" gives "1<=x" and
                // "x<5".
                if (text[firstEnd - 1] == '=') {
                    --firstEnd;
                }
                int secondStart = p1 + 1;
                if (secondStart < text.GetLength() && text[secondStart] == '=') {
                    ++secondStart;
                }
                m_first = MInequality(text.Left(firstEnd).constData());
                m_second = MInequality(text.Mid(secondStart).constData());
                m_join = And;
            }
        }
    }
    // A join word or chain can still yield a part the inequality reader refuses; the join is then
    // reset so isValid and all output treat the whole as invalid.
    if (!isValid()) {
        m_join = InvalidJoin;
    }
}

MCompoundInequality::~MCompoundInequality() = default;

bool MCompoundInequality::operator==(const MCompoundInequality& other) const
{
    return (m_first == other.m_first && m_second == other.m_second) ||
           (m_first == other.m_second && m_second == other.m_first);
}

bool MCompoundInequality::isValid() const
{
    return (m_join == And || m_join == Or) && m_first.lhs().isWellFormed() &&
           m_first.rhs().isWellFormed() && m_second.lhs().isWellFormed() &&
           m_second.rhs().isWellFormed();
}

bool MCompoundInequality::isChained() const
{
    if (m_join != And) {
        return false;
    }
    // Both relations must point the same way, so "1 < x > 0" prints as "1 < x and x > 0" rather
    // than as a chain.
    const bool sameWay =
        (m_first.isLess() && m_second.isLess()) || (m_first.isGreater() && m_second.isGreater());
    if (!sameWay) {
        return false;
    }
    // Every print and drawing asks this. A chain read from text or built
    // around one middle term has identical middles; the equivalence test,
    // which may simplify both, is kept to middles small enough to be cheap.
    const MExpression& left = m_first.rhs();
    const MExpression& right = m_second.lhs();
    if (left.isIdentical(right)) {
        return true;
    }
    return left.complexity() <= kMaxComparedComplexity &&
           right.complexity() <= kMaxComparedComplexity && left.isEquivalent(right);
}

int MCompoundInequality::fingerprint() const
{
    // The arithmetic is done in quint32 so it wraps instead of overflowing a signed int; for "and"
    // the sum does not depend on which part comes first, as in operator==.
    const quint32 a = static_cast<quint32>(m_first.fingerprint());
    const quint32 b = static_cast<quint32>(m_second.fingerprint());
    switch (m_join) {
    case And:
        return static_cast<int>(a + b);
    case Or:
        return static_cast<int>(7u * a - 7u * b);
    case InvalidJoin:
        return -1;
    default:
        return 99;
    }
}

bool MCompoundInequality::isSatisfiedBy(const MExpression& value, const MExpression& variable) const
{
    // The second part is tested only when the first does not already decide the result.
    if (m_join == Or) {
        return m_first.isSatisfiedBy(value, variable) || m_second.isSatisfiedBy(value, variable);
    }
    if (m_join == And) {
        return m_first.isSatisfiedBy(value, variable) && m_second.isSatisfiedBy(value, variable);
    }
    return false;
}

void MCompoundInequality::invalidateLayout()
{
    m_first.invalidateLayout();
    m_second.invalidateLayout();
}

bool MCompoundInequality::isIllegal() const
{
    return m_first.isIllegal() || m_second.isIllegal();
}

bool MCompoundInequality::containsNodeType(int nodeType) const
{
    return m_first.containsType(nodeType) || m_second.containsType(nodeType);
}

bool MCompoundInequality::isFlat() const
{
    return m_first.isFlat() && m_second.isFlat();
}

bool MCompoundInequality::largestNumber(double& out) const
{
    double a = 0.0;
    double b = 0.0;
    if (!m_first.largestNumber(a) || !m_second.largestNumber(b)) {
        return false;
    }
    out = qMax(a, b);
    return true;
}

CString MCompoundInequality::plainText() const
{
    if (isChained()) {
        // Only the second part's sign and rhs are added: "1 < x" and "x <= 5" print as "1 < x <=
        // 5".
        return m_first.plainText() + " " + relationText(m_second.getRelation()) + " " +
               m_second.rhs().plainText();
    }
    // Parts equal by MInequality's own comparison print once.
    if (m_first == m_second) {
        return m_first.plainText();
    }
    if (m_join == And || m_join == Or) {
        return m_first.plainText() + (m_join == And ? " and " : " or ") + m_second.plainText();
    }
    return "ERROR 197.7";
}

CString MCompoundInequality::toMarkup() const
{
    return "[" + plainText() + "]";
}

CString MCompoundInequality::markupText(int format) const
{
    if (m_join != And && m_join != Or) {
        return CString();
    }
    if (isChained()) {
        return joinMathText3(format, m_first.markupText(format),
                             relationSymbolText(format, m_second.getRelation()),
                             m_second.rhs().markupText(format));
    }
    if (m_first == m_second) {
        return m_first.markupText(format);
    }
    const CString word = m_join == And ? "and" : "or";
    // AsciiMath takes the bare word; the other formats wrap it with blanks in textCommand.
    const CString joint =
        format == MPrintable::kAsciiMath ? word : textCommand(format, " " + word + " ");
    return joinMathText3(format, m_first.markupText(format), joint, m_second.markupText(format));
}

bool MCompoundInequality::hasMarkupText(int format) const
{
    // isValid comes first, matching markupText's empty result for an invalid join.
    return isValid() && m_first.hasMarkupText(format) && m_second.hasMarkupText(format);
}

QList<const MPrintable*> MCompoundInequality::children() const
{
    return m_first.children() + m_second.children();
}

MExtent MCompoundInequality::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                          bool measureOnly) const
{
    if (m_join != And && m_join != Or) {
        return MExtent();
    }
    if (isChained()) {
        // Same layout as plainText: the first part whole, then the second part's sign and rhs, so
        // the middle term is drawn once.
        MExtent extent = m_first.drawWithFont(painter, position, font, measureOnly);
        extent +=
            drawTextRun(painter, symbolFont(font, false),
                        " " + relationGlyph(m_second.getRelation()) + " ", position, measureOnly);
        extent +=
            m_second.rhs().draw(painter, position, font, false, false, false, measureOnly, false);
        return extent;
    }
    if (m_first == m_second) {
        return m_first.drawWithFont(painter, position, font, measureOnly);
    }
    MExtent extent = m_first.drawWithFont(painter, position, font, measureOnly);
    // The join word is drawn in the plain font, while relation signs use its symbol form.
    extent +=
        drawTextRun(painter, font, m_join == And ? QStringLiteral(" and ") : QStringLiteral(" or "),
                    position, measureOnly);
    extent += m_second.drawWithFont(painter, position, font, measureOnly);
    return extent;
}

MExtent MCompoundInequality::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const MArchiveDepthGuard guard(ar);
        ar << kCompoundSchema << m_first << m_second << qint32(m_join);
        return;
    }
    // The schema is checked before any field is read, and the fields come in the order they are
    // stored.
    readRecordSchema(ar, kCompoundSchema);
    MArchiveDepthGuard guard;
    MInequality first;
    MInequality second;
    qint32 join = 0;
    ar >> first >> second >> join;
    // Members change only after the whole record has been read, so a read that throws leaves this
    // object as it was.
    m_first = first;
    m_second = second;
    m_join = join;
}
