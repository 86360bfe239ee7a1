/*
 * Common base of two-sided relations: it owns lhs and rhs by value and forwards most edits to
 * both, lhs first. Queries merge the two answers: either side for illegality and node types, both
 * sides for flatness and markup, the larger value for numbers and decimal places, and the
 * variables of the combined expression lhs + rhs. draw passes the shared math font to the
 * subclass's drawWithFont, which MApproximation implements through drawSides with its own glyph.
 */
#include "Common/relations/MBinaryRelation.h"

#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"

#include <QtGlobal>

MBinaryRelation::MBinaryRelation() = default;

MBinaryRelation::MBinaryRelation(const MExpression& lhs, const MExpression& rhs)
    : m_lhs(lhs), m_rhs(rhs)
{
}

MBinaryRelation::MBinaryRelation(const MBinaryRelation& other)
    : MPrintable(other), m_lhs(other.m_lhs), m_rhs(other.m_rhs)
{
}

MBinaryRelation& MBinaryRelation::operator=(const MBinaryRelation& other)
{
    if (this != &other) {
        m_lhs = other.m_lhs;
        m_rhs = other.m_rhs;
    }
    return *this;
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::setSides(const MExpression& lhs, const MExpression& rhs)
{
    // Copies first: either argument may be one of this relation's own sides.
    MExpression left(lhs);
    MExpression right(rhs);
    m_lhs = std::move(left);
    m_rhs = std::move(right);
}

void MBinaryRelation::simplify(int mode, MSimplifyOptions* options)
{
    m_lhs.simplifyWith(mode, options);
    m_rhs.simplifyWith(mode, options);
}

void MBinaryRelation::substitute(char symbol, const MExpression& value, int option)
{
    m_lhs.substitute(symbol, value, option);
    m_rhs.substitute(symbol, value, option);
}

void MBinaryRelation::invalidateLayout()
{
    m_lhs.invalidateLayout();
    m_rhs.invalidateLayout();
}

void MBinaryRelation::setDisplayCode(int code)
{
    m_lhs.setDisplayCodeEverywhere(code);
    m_rhs.setDisplayCodeEverywhere(code);
}

bool MBinaryRelation::isIllegal() const
{
    return !m_lhs.isWellFormed() || !m_rhs.isWellFormed();
}

bool MBinaryRelation::containsType(int nodeType) const
{
    return m_lhs.containsType(nodeType) || m_rhs.containsType(nodeType);
}

int MBinaryRelation::variableCount(bool excludeE, bool excludePi) const
{
    return (m_lhs + m_rhs).variableCount(excludeE, excludePi);
}

CString MBinaryRelation::variableSymbols(bool excludeE, bool excludePi) const
{
    return (m_lhs + m_rhs).variableSymbols(excludeE, excludePi);
}

bool MBinaryRelation::largestNumber(double& out) const
{
    double a = 0.0;
    double b = 0.0;
    // The rhs is asked only when lhs has a number; on false, out keeps whatever it held before.
    if (!m_lhs.largestNumber(a) || !m_rhs.largestNumber(b)) {
        return false;
    }
    out = qMax(a, b);
    return true;
}

bool MBinaryRelation::isFlat() const
{
    return m_lhs.isFlat() && m_rhs.isFlat();
}

void MBinaryRelation::swapSides()
{
    swapExpressions(m_lhs, m_rhs);
}

MExtent MBinaryRelation::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

bool MBinaryRelation::hasMarkupText(int format) const
{
    return m_lhs.hasMarkupText(format) && m_rhs.hasMarkupText(format);
}

QList<const MPrintable*> MBinaryRelation::children() const
{
    // The pointers refer to this object's own sides, so they hold only while the relation lives.
    return {&m_lhs, &m_rhs};
}

int MBinaryRelation::maxDecimalPlaces() const
{
    return qMax(m_lhs.maxDecimalPlaces(), m_rhs.maxDecimalPlaces());
}

MExtent MBinaryRelation::drawSides(QPainter* painter, CPoint& position, const QFont& font,
                                   const QString& glyph, bool measureOnly) const
{
    // The same position is handed to lhs, the padded sign and rhs in turn, so they follow one
    // another; their extents are summed.
    MExtent extent = m_lhs.draw(painter, position, font, false, false, false, measureOnly, false);
    // The sign uses the symbol form of the font, while both sides use the font itself.
    extent +=
        drawTextRun(painter, symbolFont(font, false), " " + glyph + " ", position, measureOnly);
    extent += m_rhs.draw(painter, position, font, false, false, false, measureOnly, false);
    return extent;
}
