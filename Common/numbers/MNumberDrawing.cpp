// Drawing of numbers. Fractions are stacked quotients, laid out by the expression code so that a
// fraction coefficient and a quotient node look the same.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"

#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QFont>

#include <cstdlib>

namespace {

// The digits of |n| (n may be INT_MIN).
QString magnitudeDigits(qint64 n)
{
    // n is 64-bit, so the magnitude of INT_MIN (2147483648) is formed here without overflow.
    return QString::number(n < 0 ? -n : n);
}

// The number is drawn by building a quotient expression and letting MExpression lay it out. This
// makes a fraction coefficient look exactly like a quotient node.
MExtent drawQuotientOf(qint32 numerator, qint32 denominator, QPainter* painter, CPoint& position,
                       const QFont& font, bool omitSign, bool omitUnitCoefficient, bool measureOnly)
{
    const MExpression quotient =
        MExpression(static_cast<int>(numerator)) / MExpression(static_cast<int>(denominator));
    return quotient.draw(painter, position, font, false, omitSign, omitUnitCoefficient, measureOnly,
                         false);
}

} // namespace

MExtent MNumber::drawNumber(QPainter* painter, CPoint& position, const QFont& font, bool omitSign,
                            bool omitUnitCoefficient, bool measureOnly) const
{
    const QFont digits = symbolFont(font, false);
    MExtent extent;
    // Each case adds its runs to extent and moves position along. The default case returns early,
    // so an undefined number never gets the trailing i.
    switch (m_kind) {
    case kDecimal:
        // The sign goes in its own run ahead of decimalText(), which holds only the absolute
        // value, so omitSign can drop the sign.
        if (m_value < 0 && !omitSign)
            extent += drawTextRun(painter, digits, symbolGlyph(12), position, measureOnly);
        extent += drawTextRun(painter, digits, decimalText().toQString(), position, measureOnly);
        break;
    case kInteger: {
        const bool unit = m_integer == 1 || m_integer == -1;
        if (m_integer < 0 && !omitSign)
            extent += drawTextRun(painter, digits, symbolGlyph(12), position, measureOnly);
        // The digit of i and -i is never drawn, nor that of a unit coefficient.
        if (!(unit && (isImaginary() || omitUnitCoefficient)))
            extent +=
                drawTextRun(painter, digits, magnitudeDigits(m_integer), position, measureOnly);
        break;
    }
    case kFraction:
        extent += drawQuotientOf(m_numerator, m_denominator, painter, position, font, omitSign,
                                 omitUnitCoefficient, measureOnly);
        break;
    case kMixed: {
        // The whole part is truncated toward zero. For 7/2 it is 3 and the remainder is 1, so the
        // number draws as 3, a gap, then 1/2.
        const qint64 whole = static_cast<qint64>(m_numerator) / m_denominator;
        // |INT_MIN / -1| is no whole part of a mixed number: those read as undefined.
        const qint32 shown = static_cast<qint32>(omitSign ? std::llabs(whole) : whole);
        // The whole part is drawn as a real integer, so no i comes from it. omitUnitCoefficient is
        // false so that a whole part of 1 keeps its digit.
        extent += MNumber(shown).drawNumber(painter, position, font, omitSign, false, measureOnly);
        // Half a blank widens the extent with saturating addition. Position moves only when
        // drawing, not when measuring.
        const int gap = spaceWidth(painter, font) / 2;
        extent.setWidth(saturatingAdd(extent.width(), gap));
        if (!measureOnly)
            position.x = saturatingAdd(position.x, gap);
        const qint64 remainder = std::llabs(m_numerator) % std::llabs(m_denominator);
        // The remainder carries no sign and gets no options, because the whole part already showed
        // the sign.
        extent += drawQuotientOf(static_cast<qint32>(remainder), m_denominator, painter, position,
                                 font, false, false, measureOnly);
        break;
    }
    default:
        // This case uses the caller's font as given, not its symbol form.
        return drawTextRun(painter, font, QStringLiteral("ERROR 011.4"), position, measureOnly);
    }
    if (isImaginary())
        extent +=
            drawTextRun(painter, italicFont(font), QStringLiteral("i"), position, measureOnly);
    return extent;
}

MExtent MNumber::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // Uses the shared math font and passes no omit options, so the sign and unit digits are always
    // drawn.
    return drawNumber(painter, position, defaultMathFont(), false, false, measureOnly);
}
