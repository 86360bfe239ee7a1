/*
 * Holds an equation as two expression sides kept in the MBinaryRelation base, and turns them into
 * plain text, bracket markup, drawn output, math markup, a fingerprint and an archive record. Text
 * goes through parse, which finds the single top-level equals sign and simplifies each side. The
 * text constructor falls back to illegal sides when parse refuses.
 */
#include "Common/relations/MEquation.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"

#include <utility>

namespace {

// Written first in each equation record and checked by readRecordSchema on load.
constexpr qint32 kEquationSchema = 1;

// The mode that tidies a freshly parsed side.
constexpr int kParseTidyMode = 605;

} // namespace

MEquation::MEquation() : MBinaryRelation(MExpression(0), MExpression(0)) {}

MEquation::MEquation(const MExpression& lhs, const MExpression& rhs) : MBinaryRelation(lhs, rhs) {}

MEquation::MEquation(const MEquation& other) = default;

MEquation& MEquation::operator=(const MEquation& other)
{
    MBinaryRelation::operator=(other);
    return *this;
}

MEquation::MEquation(const char* text)
{
    MExpression lhs;
    MExpression rhs;
    // Parsing into locals keeps the sides untouched until the whole text is accepted.
    if (parse(text, lhs, rhs)) {
        m_lhs = std::move(lhs);
        m_rhs = std::move(rhs);
    } else {
        m_lhs = makeIllegal();
        m_rhs = makeIllegal();
    }
}

MEquation::~MEquation() = default;

bool MEquation::parse(const char* text, MExpression& lhs, MExpression& rhs)
{
    if (!text) {
        return false;
    }
    const CString source(text);
    // The depths and the quote flag hide an equals sign inside f(a = b), [x = 1] or a quoted
    // string, so "f(a=b) = 2" has exactly one counted sign.
    int squareDepth = 0;
    int roundDepth = 0;
    bool inQuotes = false;
    int count = 0;
    int position = -1;
    for (int i = 0; i < source.GetLength(); ++i) {
        const char c = source[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            continue;
        } else if (c == '[') {
            ++squareDepth;
        } else if (c == ']') {
            --squareDepth;
        } else if (c == '(') {
            ++roundDepth;
        } else if (c == ')') {
            --roundDepth;
        } else if (c == '=' && squareDepth == 0 && roundDepth == 0) {
            ++count;
            position = i;
        }
    }
    // Zero signs (a bare expression) and two or more (a = b = c) are both refused; with one sign,
    // position is that sign.
    if (count != 1) {
        return false;
    }
    CString left = source.Left(position);
    left.Trim();
    // "= 5" has no left side: a typing slip, not the equation 0 = 5.
    if (left.IsEmpty()) {
        return false;
    }
    // The left side is built from the trimmed text and the right from everything after the sign;
    // both are tidied before the outputs are replaced.
    MExpression l(left.constData());
    MExpression r(source.Mid(position + 1).constData());
    l.simplifyWith(kParseTidyMode);
    r.simplifyWith(kParseTidyMode);
    lhs = std::move(l);
    rhs = std::move(r);
    return true;
}

void MEquation::setZero()
{
    m_lhs = MExpression(0);
    m_rhs = MExpression(0);
}

bool MEquation::operator==(const MEquation& other) const
{
    // Sides are compared in place, so x = 2 and 2 = x are unequal here even though their
    // fingerprints match.
    return m_lhs.isEquivalent(other.m_lhs) && m_rhs.isEquivalent(other.m_rhs);
}

CString MEquation::plainText() const
{
    return m_lhs.plainText() + " = " + m_rhs.plainText();
}

CString MEquation::toMarkup() const
{
    return "[" + m_lhs.editableText(false, 0) + " = " + m_rhs.editableText(false, 0) + "]";
}

int MEquation::foldedFingerprint(quint32 multiplier) const
{
    // Example: side hashes 7 and 3 are ordered to 3 and 7, giving 3 * 97 + 7 = 298 whichever side
    // holds which.
    quint32 a = m_lhs.hash();
    quint32 b = m_rhs.hash();
    // The order is taken on the signed values the fingerprint is made of.
    if (static_cast<qint32>(a) > static_cast<qint32>(b)) {
        std::swap(a, b);
    }
    return static_cast<int>(a * multiplier + b);
}

int MEquation::fingerprint() const
{
    return foldedFingerprint(97);
}

MExtent MEquation::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                bool measureOnly) const
{
    return drawSides(painter, position, font, symbolGlyph(13), measureOnly);
}

CString MEquation::markupText(int format) const
{
    return joinMathText3(format, m_lhs.markupText(format), "=", m_rhs.markupText(format));
}

CArchive& operator<<(CArchive& ar, const MEquation& equation)
{
    const MArchiveDepthGuard guard(ar);
    ar << kEquationSchema << equation.lhs() << equation.rhs();
    return ar;
}

CArchive& operator>>(CArchive& ar, MEquation& equation)
{
    // The schema is checked before any side is read; both sides are read into locals and installed
    // together through setSides.
    readRecordSchema(ar, kEquationSchema);
    MArchiveDepthGuard guard;
    MExpression lhs;
    MExpression rhs;
    ar >> lhs >> rhs;
    equation.setSides(lhs, rhs);
    return ar;
}
