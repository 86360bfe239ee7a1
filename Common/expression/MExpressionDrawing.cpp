// The drawing entry of expression nodes with its layout cache, the term leaf
// and the quotient layout. The layouts of the other node types come with the
// rest of the expression layer; until then they are drawn as the text
// "Illegal Expression", as a node type without a layout is.

#include "Common/MExpression.h"
#include "Common/MNumber.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QHash>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kMinusGlyph = 12;
constexpr int kDivisionGlyph = 18;

} // namespace

bool MExpression::LayoutKey::operator==(const LayoutKey& other) const
{
    return pixelSize == other.pixelSize && weight == other.weight &&
           familyHash == other.familyHash && italic == other.italic &&
           unicodeSymbols == other.unicodeSymbols && parenthesize == other.parenthesize &&
           omitSign == other.omitSign && omitUnitCoefficient == other.omitUnitCoefficient &&
           inFraction == other.inFraction;
}

MExtent MExpression::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return draw(painter, position, defaultMathFont(), false, false, false, measureOnly, false);
}

MExtent MExpression::draw(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                          bool omitSign, bool omitUnitCoefficient, bool measureOnly,
                          bool inFraction) const
{
    LayoutKey key;
    key.pixelSize = fontPixelSize(font);
    key.weight = font.weight();
    key.familyHash = qHash(font.family());
    key.italic = font.italic();
    key.unicodeSymbols = unicodeSymbolMode();
    key.parenthesize = parenthesize;
    key.omitSign = omitSign;
    key.omitUnitCoefficient = omitUnitCoefficient;
    key.inFraction = inFraction;

    // A measurement taken with the same font and options stands until the
    // node changes.
    if (measureOnly && m_measured && key == m_layoutKey) {
        return m_extent;
    }

    MExtent result;
    if (m_nodeType == TermNode) {
        result = drawTermNode(painter, origin, font, parenthesize, omitSign, omitUnitCoefficient,
                              measureOnly, inFraction);
    } else if (parenthesize) {
        CPoint scratch(origin);
        const MExtent content =
            layoutNode(painter, scratch, font, omitSign, omitUnitCoefficient, true, inFraction);
        result = drawStretchedParen(painter, origin, font, content, true, measureOnly);
        result += layoutNode(painter, origin, font, omitSign, omitUnitCoefficient, measureOnly,
                             inFraction);
        result += drawStretchedParen(painter, origin, font, content, false, measureOnly);
    } else {
        result = layoutNode(painter, origin, font, omitSign, omitUnitCoefficient, measureOnly,
                            inFraction);
    }
    if (!m_measured || !(key == m_layoutKey)) {
        m_extent = result;
        m_layoutKey = key;
        m_measured = true;
    }
    return result;
}

MExtent MExpression::drawTermNode(QPainter* painter, CPoint& origin, const QFont& font,
                                  bool parenthesize, bool omitSign, bool omitUnitCoefficient,
                                  bool measureOnly, bool inFraction) const
{
    const MNumber coefficient = m_term.coefficient();
    const bool negativeConstant = !inFraction && !omitSign &&
                                  m_negativeParens == NegativeInParens &&
                                  m_term.isConstant(true, true) && coefficient.isNegative();
    const bool imaginary = m_imaginaryParens == ImaginaryInParens && m_term.isImaginary();
    if (!(parenthesize || negativeConstant || imaginary)) {
        return m_term.drawTerm(painter, origin, font, omitSign, omitUnitCoefficient, measureOnly);
    }
    CPoint scratch(origin);
    const MExtent content =
        m_term.drawTerm(painter, scratch, font, omitSign, omitUnitCoefficient, true);
    MExtent result = drawStretchedParen(painter, origin, font, content, true, measureOnly);
    result += m_term.drawTerm(painter, origin, font, omitSign, omitUnitCoefficient, measureOnly);
    result += drawStretchedParen(painter, origin, font, content, false, measureOnly);
    return result;
}

MExtent MExpression::layoutNode(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                                bool omitUnitCoefficient, bool measureOnly, bool inFraction) const
{
    Q_UNUSED(omitUnitCoefficient);
    Q_UNUSED(inFraction);
    if (m_nodeType == Quotient && m_children.count() == 2) {
        return drawQuotient(painter, origin, font, omitSign, measureOnly);
    }
    return drawTextRun(painter, font, QStringLiteral("Illegal Expression"), origin, measureOnly);
}

MExtent MExpression::drawQuotient(QPainter* painter, CPoint& origin, const QFont& font,
                                  bool omitSign, bool measureOnly) const
{
    if (m_nodeType != Quotient || m_children.count() < 2) {
        return MExtent();
    }
    const MExpression* n = m_children.at(0);
    const MExpression* d = m_children.at(1);
    const QFont sf = symbolFont(font, false);
    const int sp = spaceWidth(painter, font);
    const bool leadMinus = n->isNegative() && !d->isNegative() && n->m_nodeType != Quotient &&
                           m_quotientStyle == QuotientStacked;
    const bool numOmit = omitSign || leadMinus;
    const bool parens301 = m_negativeParens == NegativeInParens;
    const int startX = origin.x;

    if (isStackedQuotient()) {
        const bool parenNum =
            !numOmit && parens301 && n->isSignedNumericFraction() && n->isNegative();
        const bool parenDen = parens301 && d->isSignedNumericFraction() && d->isNegative();
        CPoint zero(0, 0);
        const MExtent numExtent =
            n->draw(painter, zero, font, parenNum, numOmit, false, true, true);
        const MExtent denExtent = d->draw(painter, zero, font, parenDen, false, false, true, true);
        const int a = fractionNumeratorRaise(painter, font);
        const int b = fractionDenominatorDrop(painter, font);
        const int g = verticalGap(font);

        MExtent lead;
        if (leadMinus && !omitSign) {
            lead = drawTextRun(painter, sf, symbolGlyph(kMinusGlyph), origin, measureOnly);
            lead.grow(3 * sp / 4, 0, 0);
            if (!measureOnly) {
                origin.x += 3 * sp / 4;
            }
        }
        const int m = mulDiv(20, std::abs(fontPixelSize(font)), 240);
        const int w = qMax(numExtent.width(), denExtent.width());
        const int numBaseline = a + numExtent.descent();
        const int denBaseline = -b - denExtent.ascent();
        if (!measureOnly) {
            const int x = origin.x;
            const int y = origin.y;
            CPoint numOrigin(x + (w - numExtent.width()) / 2 + m, y + numBaseline);
            n->draw(painter, numOrigin, font, parenNum, numOmit, false, false, true);
            CPoint denOrigin(x + (w - denExtent.width()) / 2 + m, y + denBaseline);
            d->draw(painter, denOrigin, font, parenDen, false, false, false, true);
            if (painter) {
                const QPen previous = painter->pen();
                painter->setPen(mathLinePen(painter, font));
                const int barY = y + 9 * g / 20;
                painter->drawLine(x, barY, x + w + 2 * m, barY);
                painter->setPen(previous);
            }
        }
        MExtent result(lead.width() + w + 2 * m,
                       (numBaseline - denBaseline) + numExtent.ascent() + denExtent.descent(),
                       denExtent.height() + b);
        if (!measureOnly) {
            origin.x = startX + result.width();
        }
        return result;
    }

    // On one line: numerator, division sign, denominator.
    auto needsParens = [this](const MExpression* part, bool omitPartSign) {
        if (part->m_nodeType == Quotient && part->m_quotientStyle == QuotientStacked) {
            return false;
        }
        if (part->m_nodeType == IntegralNode) {
            return false;
        }
        const bool signedFraction = part->isSignedNumericFraction();
        if (part->m_nodeType == TermNode || part->m_nodeType == Power ||
            (signedFraction && m_quotientStyle == QuotientAuto)) {
            return !omitPartSign && m_negativeParens == NegativeInParens && signedFraction &&
                   part->isNegative();
        }
        return true;
    };
    const bool parenNum = needsParens(n, numOmit);
    const bool parenDen = needsParens(d, false);
    if (measureOnly) {
        CPoint zero(origin);
        MExtent result = n->draw(painter, zero, font, parenNum, numOmit, false, true, false);
        result += drawTextRun(painter, sf, symbolGlyph(kDivisionGlyph), zero, true);
        result += d->draw(painter, zero, font, parenDen, false, false, true, false);
        result.grow(2 * sp, 0, 0);
        return result;
    }
    MExtent result = n->draw(painter, origin, font, parenNum, numOmit, false, false, false);
    origin.x += sp;
    result += drawTextRun(painter, sf, symbolGlyph(kDivisionGlyph), origin, false);
    origin.x += sp;
    result += d->draw(painter, origin, font, parenDen, false, false, false, false);
    result.grow(2 * sp, 0, 0);
    return result;
}
