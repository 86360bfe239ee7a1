/*
 * Holds an inequality as two expression sides plus a relation code, which is always one of the
 * table codes or 80. Text is read by parse, which finds the first < or > and widens it to a
 * two-character sign. differenceAt evaluates lhs - rhs at a value, and isSatisfiedBy and
 * isBoundaryAt compare that number with 0. The free functions map a code to text, to a glyph and
 * to its mirror, which swapSides and fingerprint rely on. Output and the archive record work from
 * the same sides and code.
 */
#include "Common/relations/MInequality.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"

#include <utility>

namespace {

constexpr qint32 kInequalitySchema = 1;
constexpr int kParseTidyMode = 605;

// The five codes that carry a meaning; 80 is outside it.
bool isKnownRelation(int code)
{
    return code == MInequality::Less || code == MInequality::Greater ||
           code == MInequality::LessOrEqual || code == MInequality::GreaterOrEqual ||
           code == MInequality::NotEqual;
}

} // namespace

CString relationText(int code)
{
    switch (code) {
    case MInequality::Less:
        return "<";
    case MInequality::Greater:
        return ">";
    case MInequality::LessOrEqual:
        return "<=";
    case MInequality::GreaterOrEqual:
        return ">=";
    case MInequality::NotEqual:
        return "<>";
    default:
        return "?";
    }
}

QString relationGlyph(int code)
{
    switch (code) {
    case MInequality::Less:
        return symbolGlyph(15);
    case MInequality::Greater:
        return symbolGlyph(14);
    case MInequality::LessOrEqual:
        return symbolGlyph(3);
    case MInequality::GreaterOrEqual:
        return symbolGlyph(4);
    case MInequality::NotEqual:
        return symbolGlyph(78);
    default:
        return QStringLiteral("?");
    }
}

// Example: x < 3 with its sides exchanged is 3 > x; NotEqual and unknown codes are their own
// mirror.
int mirroredRelation(int code)
{
    switch (code) {
    case MInequality::Less:
        return MInequality::Greater;
    case MInequality::Greater:
        return MInequality::Less;
    case MInequality::LessOrEqual:
        return MInequality::GreaterOrEqual;
    case MInequality::GreaterOrEqual:
        return MInequality::LessOrEqual;
    default:
        return code;
    }
}

MInequality::MInequality() : MBinaryRelation(MExpression(0), MExpression(0)) {}

// Unknown codes are folded to InvalidRelation here, so later switches meet only the table codes or
// 80.
MInequality::MInequality(const MExpression& lhs, int relation, const MExpression& rhs)
    : MBinaryRelation(lhs, rhs), m_relation(isKnownRelation(relation) ? relation : InvalidRelation)
{
}

MInequality::MInequality(const MInequality& other) = default;

MInequality& MInequality::operator=(const MInequality& other)
{
    if (this != &other) {
        MBinaryRelation::operator=(other);
        m_relation = other.m_relation;
    }
    return *this;
}

MInequality::MInequality(const char* text)
{
    MExpression lhs;
    MExpression rhs;
    int relation = Less;
    if (parse(text, lhs, relation, rhs)) {
        m_lhs = std::move(lhs);
        m_rhs = std::move(rhs);
        m_relation = relation;
    } else {
        m_lhs = makeIllegal();
        m_rhs = makeIllegal();
        m_relation = InvalidRelation;
    }
}

MInequality::~MInequality() = default;

bool MInequality::parse(const char* text, MExpression& lhs, int& relation, MExpression& rhs)
{
    // A null text is read as empty and then refused by the length check.
    CString source(text ? text : "");
    // Blanks are removed first, so the indices below refer to the compacted text: "x >= 3" becomes
    // "x>=3".
    source.Remove(' ');
    if (source.GetLength() < 2) {
        return false;
    }
    // A sign in front has no left side: refused rather than read as 0.
    const char first = source[0];
    if (first == '<' || first == '>' || first == '=') {
        return false;
    }
    // Only the first < or > is taken; each two-character sign contains one of them.
    const int sign = source.FindOneOf("<>");
    if (sign < 0) {
        return false;
    }
    // Example: in "x>=3" the sign is at 1 and next is '=', so the code is GreaterOrEqual and the
    // right side starts at 3. In "2x=<5" the sign is at 3 and the '=' before it moves the left end
    // to 2, leaving "2x" and "5".
    const char c = source[sign];
    const char next = sign + 1 < source.GetLength() ? source[sign + 1] : '\0';
    int code = c == '<' ? Less : Greater;
    int leftEnd = sign;
    int rightStart = sign + 1;
    // The index sign - 1 below is valid because a sign in the first character was already refused,
    // so sign is at least 1.
    if (c == '<' && next == '>') {
        code = NotEqual;
        ++rightStart;
    } else if (next == '=') {
        code = c == '<' ? LessOrEqual : GreaterOrEqual;
        ++rightStart;
    } else if (source[sign - 1] == '=') {
        // "=<" and "=>" mean what "<=" and ">=" mean.
        code = c == '<' ? LessOrEqual : GreaterOrEqual;
        --leftEnd;
    }
    // Guards against an empty left text once a leading '=' has been dropped.
    if (leftEnd <= 0) {
        return false;
    }
    MExpression l(source.Left(leftEnd).constData());
    MExpression r(source.Mid(rightStart).constData());
    l.simplifyWith(kParseTidyMode);
    r.simplifyWith(kParseTidyMode);
    lhs = std::move(l);
    rhs = std::move(r);
    relation = code;
    return true;
}

void MInequality::setZero()
{
    m_lhs = MExpression(0);
    m_rhs = MExpression(0);
    // The relation is reset too, so the result reads 0 < 0.
    m_relation = Less;
}

bool MInequality::operator==(const MInequality& other) const
{
    return m_relation == other.m_relation && m_lhs.isEquivalent(other.m_lhs) &&
           m_rhs.isEquivalent(other.m_rhs);
}

// NotEqual and unknown codes are ignored, and the relation stays as it was.
void MInequality::setRelation(int relation)
{
    if (relation == Less || relation == Greater || relation == LessOrEqual ||
        relation == GreaterOrEqual) {
        m_relation = relation;
    }
}

bool MInequality::isLess() const
{
    return m_relation == Less || m_relation == LessOrEqual;
}

bool MInequality::isGreater() const
{
    return m_relation == Greater || m_relation == GreaterOrEqual;
}

bool MInequality::isInclusive() const
{
    return m_relation == LessOrEqual || m_relation == GreaterOrEqual;
}

bool MInequality::getDirection(int& out) const
{
    if (isLess()) {
        out = 1;
        return true;
    }
    if (isGreater()) {
        out = 0;
        return true;
    }
    return false;
}

bool MInequality::isValid() const
{
    return m_lhs.isWellFormed() && m_rhs.isWellFormed() && isKnownRelation(m_relation);
}

// Example: 2 < x becomes x > 2; NotEqual stays NotEqual after the exchange.
void MInequality::swapSides()
{
    MBinaryRelation::swapSides();
    m_relation = mirroredRelation(m_relation);
}

bool MInequality::differenceAt(const MExpression& value, const MExpression& variable,
                               double& out) const
{
    // The difference is simplified once and reused by the numeric fallback below.
    MExpression d = m_lhs - m_rhs;
    d.simplifyWith(600);
    MExpression atValue(d);
    // Example: for x^2 < 4 at x = 1, the difference x^2 - 4 becomes 1 - 4 and evaluates to -3.
    atValue.replaceFactor(variable, value);
    atValue.simplifyWith(600);
    if (atValue.evaluate(out)) {
        return true;
    }
    // A variable that the factor replacement could not reach (inside a
    // function argument, say) is still evaluated at the value numerically.
    double v = 0.0;
    if (variable.isPlainVariable(false, false) && value.evaluate(v)) {
        const char symbol = variable.zivodiVariable();
        return symbol != 0 && d.evaluate(out, symbol, v);
    }
    return false;
}

bool MInequality::isSatisfiedBy(const MExpression& value, const MExpression& variable) const
{
    double r = 0.0;
    if (!differenceAt(value, variable, r)) {
        return false;
    }
    // The strict relations compare r with 0 directly, so a tiny negative r from rounding still
    // satisfies Less; the inclusive ones also accept r that is nearly 0. The default branch serves
    // NotEqual, and also 80, as r not nearly 0.
    const bool zero = nearlyEqual(r, 0.0, 4);
    switch (m_relation) {
    case Less:
        return r < 0;
    case Greater:
        return r > 0;
    case LessOrEqual:
        return r < 0 || zero;
    case GreaterOrEqual:
        return r > 0 || zero;
    default:
        return !zero;
    }
}

bool MInequality::isBoundaryAt(const MExpression& value, const MExpression& variable) const
{
    double r = 0.0;
    return differenceAt(value, variable, r) && nearlyEqual(r, 0.0, 4);
}

// Each formula matches its mirror: x < 3 gives b - 7a with a = hash(x) and b = hash(3), and 3 > x,
// with the hashes exchanged, gives the same value under Greater. The inclusive pair adds 59 to
// stay apart from the strict pair, and NotEqual is symmetric in a and b. The arithmetic wraps in
// 32 unsigned bits.
int MInequality::fingerprint() const
{
    const quint32 a = m_lhs.hash();
    const quint32 b = m_rhs.hash();
    switch (m_relation) {
    case Less:
        return static_cast<int>(b - 7u * a);
    case Greater:
        return static_cast<int>(a - 7u * b);
    case LessOrEqual:
        return static_cast<int>(b - 7u * a + 59u);
    case GreaterOrEqual:
        return static_cast<int>(a - 7u * b + 59u);
    case InvalidRelation:
        return -1;
    case NotEqual:
        return static_cast<int>((a + b) * 11u);
    default:
        return 99;
    }
}

CString MInequality::plainText() const
{
    // Codes outside the table, in practice 80, report an error text here, where toMarkup writes
    // "?".
    if (!isKnownRelation(m_relation)) {
        return "Error with type.";
    }
    return m_lhs.plainText() + " " + relationText(m_relation) + " " + m_rhs.plainText();
}

CString MInequality::toMarkup() const
{
    return "[" + m_lhs.editableText(false, 0) + " " + relationText(m_relation) + " " +
           m_rhs.editableText(false, 0) + "]";
}

MExtent MInequality::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                  bool measureOnly) const
{
    return drawSides(painter, position, font, relationGlyph(m_relation), measureOnly);
}

bool MInequality::hasMarkupText(int format) const
{
    // Legal sides and a known code are required before the base is asked.
    return m_lhs.isLegal() && m_rhs.isLegal() && isKnownRelation(m_relation) &&
           MBinaryRelation::hasMarkupText(format);
}

CString MInequality::markupText(int format) const
{
    return joinMathText3(format, m_lhs.markupText(format), relationSymbolText(format, m_relation),
                         m_rhs.markupText(format));
}

CArchive& operator<<(CArchive& ar, const MInequality& inequality)
{
    const MArchiveDepthGuard guard(ar);
    // The code is stored as a 32-bit integer after both sides.
    ar << kInequalitySchema << inequality.lhs() << inequality.rhs()
       << qint32(inequality.getRelation());
    return ar;
}

CArchive& operator>>(CArchive& ar, MInequality& inequality)
{
    // The schema is checked first, and the object is then rebuilt through the three-argument
    // constructor.
    readRecordSchema(ar, kInequalitySchema);
    MArchiveDepthGuard guard;
    MExpression lhs;
    MExpression rhs;
    qint32 relation = MInequality::Less;
    ar >> lhs >> rhs >> relation;
    // A code outside the table becomes 80, as the constructor makes it.
    inequality = MInequality(lhs, relation, rhs);
    return ar;
}
