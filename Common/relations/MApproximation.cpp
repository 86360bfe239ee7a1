/*
 * An approximate equality that reuses MEquation's two sides and changes only how the relation is
 * read, printed, drawn and stored. Reading turns the approximation sign into a plain "=" and hands
 * the text to the equation reader, which fills both sides at once. The text forms write " ~= ",
 * markupText picks its sign by format, and the archive record puts its own schema number in front
 * of the equation record.
 */
#include "Common/relations/MApproximation.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"

#include <utility>

namespace {

constexpr qint32 kApproximationSchema = 1;

} // namespace

MApproximation::MApproximation() = default;

MApproximation::MApproximation(const MExpression& lhs, const MExpression& rhs) : MEquation(lhs, rhs)
{
}

MApproximation::MApproximation(const MApproximation& other) = default;

MApproximation& MApproximation::operator=(const MApproximation& other)
{
    // MApproximation holds no fields of its own, so the base assignment copies everything it has.
    MEquation::operator=(other);
    return *this;
}

MApproximation::MApproximation(const char* text)
{
    CString source(text ? text : "");
    int at = source.Find("~=");
    // A position of 0 counts as not found too, since a sign at the very start leaves no left side.
    if (at <= 0) {
        at = source.Find("=~");
        if (at > 0) {
            ++at; // the "~" of "=~"
        }
    }
    MExpression lhs;
    MExpression rhs;
    bool ok = false;
    if (at > 0) {
        // Dropping the one tilde leaves the "=" the equation reader expects: "x ~= 3" has at = 2,
        // "x =~ 3" has at = 3 after the step above, and both become "x = 3".
        source.Delete(at, 1);
        ok = MEquation::parse(source.constData(), lhs, rhs);
    }
    if (ok) {
        m_lhs = std::move(lhs);
        m_rhs = std::move(rhs);
    } else {
        m_lhs = makeIllegal();
        m_rhs = makeIllegal();
    }
}

MApproximation::~MApproximation() = default;

CString MApproximation::plainText() const
{
    return m_lhs.plainText() + " ~= " + m_rhs.plainText();
}

CString MApproximation::toMarkup() const
{
    return "[" + m_lhs.editableText(false, 0) + " ~= " + m_rhs.editableText(false, 0) + "]";
}

int MApproximation::fingerprint() const
{
    return foldedFingerprint(91);
}

MExtent MApproximation::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                     bool measureOnly) const
{
    return drawSides(painter, position, font, symbolGlyph(49), measureOnly);
}

CString MApproximation::markupText(int format) const
{
    return joinMathText3(format, m_lhs.markupText(format),
                         format == MPrintable::kLatex ? "\\approx" : "~~",
                         m_rhs.markupText(format));
}

CArchive& operator<<(CArchive& ar, const MApproximation& approximation)
{
    // operator>> checks this number before the equation record, so both operators must keep this
    // order.
    ar << kApproximationSchema;
    return ar << static_cast<const MEquation&>(approximation);
}

CArchive& operator>>(CArchive& ar, MApproximation& approximation)
{
    readRecordSchema(ar, kApproximationSchema);
    return ar >> static_cast<MEquation&>(approximation);
}
