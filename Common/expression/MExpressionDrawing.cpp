// The drawing entry of expression nodes with its layout cache, and the
// layouts of terms, sums, products, quotients, powers and superscripts,
// absolute values and norms, trigonometric functions, factorials and payload
// nodes. Roots, logarithms, Leibniz derivatives, permutations and
// combinations, limits, compositions, prime derivatives and the greatest
// integer are in MExpressionDrawingFunctions.cpp.
//
// Every layout computes its extent the same way when measuring and when
// painting, and a painting call places its pieces from the start position and
// ends at the start plus that extent's width, so that page layout, which
// measures first and paints afterwards, gets the geometry it measured.

#include "Common/MNotationSettings.h"
#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MExpressionDrawingUnits.h"
#include "Common/expression/MExpressionLayoutTrace.h"
#include "Common/expression/TrigNames.h"
#include "Common/numbers/MNumber.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPen>

using namespace expressiondrawing;

namespace {

constexpr int kPlusGlyph = 11;
constexpr int kMinusGlyph = 12;
constexpr int kDotGlyph = 16;
constexpr int kTimesGlyph = 17;
constexpr int kDivisionGlyph = 18;

bool isForwardTrig(int type)
{
    return type >= MExpression::Sine && type <= MExpression::Cotangent;
}

bool isInverseTrig(int type)
{
    return (type >= MExpression::InverseSine && type <= MExpression::InverseTangent) ||
           (type >= MExpression::InverseSecant && type <= MExpression::InverseCotangent);
}

// A trigonometric or inverse trigonometric function, or a power of one
// written sin^2 x: the factor is drawn starting with the function's name.
bool startsWithTrigName(const MExpression& e)
{
    const int type = e.nodeType();
    return isForwardTrig(type) || isInverseTrig(type) || e.isTrigPower();
}

// The fewest children the layout of a node type reads; the limit checks its
// own and draws a message of its own.
int requiredChildren(int nodeType)
{
    switch (nodeType) {
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::PrimeDerivative:
    case MExpression::Permutations:
    case MExpression::Combinations:
        return 2;
    case MExpression::LeibnizDerivative:
        return 3;
    case MExpression::AbsoluteValue:
    case MExpression::Norm:
    case MExpression::GreatestInteger:
    case MExpression::Factorial:
        return 1;
    default:
        return isForwardTrig(nodeType) || isInverseTrig(nodeType) ? 1 : 0;
    }
}

// Bounds that keep every layout's arithmetic inside the int range, far
// beyond anything a page shows: fonts up to 100 inches (the bound of the math
// objects' own font sizes), extents up to 2^26 units (about 46,000 inches),
// painting positions up to 2^28 units.
constexpr int kMaxFontPixelSize = 144000;
constexpr int kMaxLayoutLength = 1 << 26;
constexpr qint64 kMaxCoordinate = 1 << 28;

MExtent boundedExtent(const MExtent& e)
{
    auto bound = [](int v) { return qBound(-kMaxLayoutLength, v, kMaxLayoutLength); };
    if (bound(e.width()) == e.width() && bound(e.height()) == e.height() &&
        bound(e.descent()) == e.descent()) {
        return e;
    }
    return MExtent(bound(e.width()), bound(e.height()), bound(e.descent()));
}

// A pen of the painter's colour for the strokes of bars and floor signs.
QPen strokePen(QPainter* painter, int width)
{
    QPen pen(painter->pen().color());
    pen.setWidth(qMax(0, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

bool MExpression::LayoutKey::operator==(const LayoutKey& other) const
{
    return pixelSize == other.pixelSize && weight == other.weight &&
           familyHash == other.familyHash && italic == other.italic &&
           unicodeSymbols == other.unicodeSymbols && parenthesize == other.parenthesize &&
           omitSign == other.omitSign && omitUnitCoefficient == other.omitUnitCoefficient &&
           inFraction == other.inFraction && greatIntStyle == other.greatIntStyle &&
           combinatoricsStyle == other.combinatoricsStyle && vectorStyle == other.vectorStyle &&
           walkDepth == other.walkDepth;
}

// ---- Entry --------------------------------------------------------------------

MExtent MExpression::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return draw(painter, position, defaultMathFont(), false, false, false, measureOnly, false);
}

MExtent MExpression::draw(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                          bool omitSign, bool omitUnitCoefficient, bool measureOnly,
                          bool inFraction) const
{
    // One notation from the first node to the last, whatever the
    // preferences do meanwhile: the key below must say what was measured.
    const MNotationScope notation;
    if (std::abs(qint64(fontPixelSize(font))) > kMaxFontPixelSize) {
        QFont bounded(font);
        bounded.setPixelSize(kMaxFontPixelSize);
        return draw(painter, origin, bounded, parenthesize, omitSign, omitUnitCoefficient,
                    measureOnly, inFraction);
    }
    if (!measureOnly && (std::abs(qint64(origin.x)) > kMaxCoordinate ||
                         std::abs(qint64(origin.y)) > kMaxCoordinate)) {
        // Far beyond any page: nothing there can be seen, and the layouts'
        // positions would leave the int range.
        const MExtent extent = draw(painter, origin, font, parenthesize, omitSign,
                                    omitUnitCoefficient, true, inFraction);
        origin.x = saturatingAdd(origin.x, extent.width());
        return extent;
    }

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
    key.greatIntStyle = MNotationSettings::effectiveGreatIntStyle();
    key.combinatoricsStyle = MNotationSettings::combinatoricsFunctionForm() ? 1 : 0;
    key.vectorStyle = MNotationSettings::vectorArrowStyle() ? 1 : 0;

    // A measurement stands until the node changes, but only for the font,
    // options and notation it was taken with. One that was cut short (a tree
    // deeper than kMaxWalkDepth) also only at the depth it was taken at.
    MExtent cached;
    if (measureOnly && m_layout.find(key, cached)) {
        return cached;
    }
    const WalkLevel level(this);
    if (level.tooDeep()) {
        // Too deep to lay out on the stack: drawn as an illegal node. What
        // was laid out above it is cached for its depth only, since the same
        // node drawn from closer to the root is cut deeper down.
        WalkLevel::noteCut();
        return drawTextRun(painter, font, illegalText(), origin, measureOnly);
    }
    if (measureOnly) {
        key.walkDepth = WalkLevel::depth();
        if (m_layout.find(key, cached)) {
            return cached;
        }
        key.walkDepth = -1;
    }
    const int cutsBefore = WalkLevel::cuts();

    MExpressionLayoutTrace* trace = measureOnly ? nullptr : MExpressionLayoutTrace::current();
    const int traceIndex = trace != nullptr ? trace->open(this, origin) : -1;
    const CPoint start = origin;

    MExtent result;
    if (m_nodeType == TermNode) {
        result = drawTermNode(painter, origin, font, parenthesize, omitSign, omitUnitCoefficient,
                              measureOnly, inFraction);
    } else if (parenthesize) {
        // The node itself is measured and cached without the parentheses.
        const MExtent content =
            draw(painter, origin, font, false, omitSign, omitUnitCoefficient, true, inFraction);
        result = drawStretchedParen(painter, origin, font, content, true, measureOnly);
        result += draw(painter, origin, font, false, omitSign, omitUnitCoefficient, measureOnly,
                       inFraction);
        result += drawStretchedParen(painter, origin, font, content, false, measureOnly);
    } else {
        result = layoutNode(painter, origin, font, omitSign, omitUnitCoefficient, measureOnly,
                            inFraction);
    }
    result = boundedExtent(result);

    if (trace != nullptr) {
        trace->close(traceIndex, result, origin);
    }
    if (!measureOnly) {
        // Every layout ends at start + width; this only matters for extents
        // that had to be bounded.
        origin.x = saturatingAdd(start.x, result.width());
        origin.y = start.y;
    }
    // A parenthesized call is not kept: the node's own extent, cached by the
    // inner call, is what later measurements without parentheses ask for.
    if (!parenthesize) {
        if (WalkLevel::cuts() != cutsBefore) {
            key.walkDepth = WalkLevel::depth();
        }
        m_layout.store(key, result);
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
    if (!hasChildren(*this, requiredChildren(m_nodeType))) {
        return drawTextRun(painter, font, illegalText(), origin, measureOnly);
    }
    switch (m_nodeType) {
    case Sum:
        return drawSum(painter, origin, font, omitSign, measureOnly);
    case Product:
        return drawProduct(painter, origin, font, omitSign, measureOnly);
    case Quotient:
        return drawQuotient(painter, origin, font, omitSign, measureOnly);
    case Power:
        return drawPower(painter, origin, font, measureOnly);
    case AbsoluteValue:
    case Norm:
        return drawAbsoluteValue(painter, origin, font, measureOnly);
    case Root:
        return drawRoot(painter, origin, font, measureOnly);
    case Logarithm:
        return drawLog(painter, origin, font, measureOnly);
    case LeibnizDerivative:
        return drawLeibniz(painter, origin, font, measureOnly);
    case MatrixNode:
    case SummationNode:
    case EvaluationNode:
    case IntegralNode:
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        return drawPayload(painter, origin, font, measureOnly);
    case Limit:
        return drawLimit(painter, origin, font, measureOnly);
    case Composition:
        return drawComposition(painter, origin, font, measureOnly);
    case PrimeDerivative:
        return drawLagrangeDerivative(painter, origin, font, measureOnly);
    case GreatestInteger:
        return drawGreatestInteger(painter, origin, font, measureOnly);
    case Factorial:
        return drawFactorial(painter, origin, font, measureOnly);
    case Permutations:
        return drawPermutations(painter, origin, font, measureOnly);
    case Combinations:
        return drawCombinations(painter, origin, font, measureOnly);
    default:
        break;
    }
    if (isForwardTrig(m_nodeType)) {
        return drawTrigFunction(painter, origin, font, nullptr, measureOnly, 0);
    }
    if (isInverseTrig(m_nodeType)) {
        // Written as the forward function with the exponent -1.
        const MExpression minusOne(-1);
        return drawTrigFunction(painter, origin, font, &minusOne, measureOnly, inverseTrigType());
    }
    return drawTextRun(painter, font, illegalText(), origin, measureOnly);
}

// ---- Sums ---------------------------------------------------------------------

MExtent MExpression::drawSum(QPainter* painter, CPoint& origin, const QFont& font,
                             bool omitSign, bool measureOnly) const
{
    if (m_nodeType != Sum) {
        return MExtent();
    }
    const QFont sf = symbolFont(font, false);
    const int sp = spaceWidth(painter, sf);
    const QString blank = QStringLiteral(" ");
    MExtent result;
    const int n = m_children.count();
    for (int i = 0; i < n; ++i) {
        const MExpression* addend = m_children.at(i);
        if (addend == nullptr) {
            continue;
        }
        // As in the markup: the first addend's minus is left out when this
        // sum stands inside another, which writes it as the sign between.
        const bool omit = (i > 0 || omitSign) && addend->showsLeadingMinus();
        const bool parenthesize = i == 0 && !omit && m_negativeParens == NegativeInParens &&
                                  addend->isNegative() && addend->isNumericFraction();
        result +=
            addend->draw(painter, origin, font, parenthesize, omit, false, measureOnly, false);
        if (i == n - 1) {
            break;
        }
        result += drawTextRun(painter, sf, blank, origin, measureOnly);
        if (addend->m_nodeType == Quotient) {
            result.grow(sp / 2, 0, 0);
            if (!measureOnly) {
                origin.x = saturatingAdd(origin.x, sp / 2);
            }
        }
        const MExpression* next = m_children.at(i + 1);
        const int glyph = next != nullptr && next->showsLeadingMinus() ? kMinusGlyph : kPlusGlyph;
        result += drawTextRun(painter, sf, symbolGlyph(glyph) + blank, origin, measureOnly);
    }
    return result;
}

// ---- Products -----------------------------------------------------------------

MExtent MExpression::drawProduct(QPainter* painter, CPoint& origin, const QFont& font,
                                 bool omitSign, bool measureOnly) const
{
    const int sign = m_productSign;
    if (m_nodeType != Product ||
        (sign != ProductDot && sign != ProductCross && sign != ProductNoSign)) {
        return MExtent();
    }
    const bool withSigns = sign != ProductNoSign;
    const QFont sf = symbolFont(font, false);
    const QString signText = QStringLiteral(" ") +
                             symbolGlyph(sign == ProductDot ? kDotGlyph : kTimesGlyph) +
                             QStringLiteral(" ");
    const int s = spaceWidth(painter, font);

    MExtent result;
    auto gap = [&](int width) {
        result.grow(width, 0, 0);
        if (!measureOnly) {
            origin.x = saturatingAdd(origin.x, width);
        }
    };

    const int n = m_children.count();
    bool leadingUnit = false;
    for (int i = 0; i < n; ++i) {
        const MExpression* factor = m_children.at(i);
        if (factor == nullptr) {
            continue;
        }
        const ProductFactorStyle style = productFactorStyle(i, omitSign, sign, leadingUnit);
        const bool factorOmitSign = style.omitSign;
        const bool unit = style.omitUnit;
        const bool parenthesize = style.parenthesize;
        if (!(sign == ProductNoSign && unit)) {
            result += factor->draw(painter, origin, font, parenthesize, factorOmitSign, unit,
                                   measureOnly, false);
        }
        if (!withSigns) {
            continue;
        }
        const MExpression* next = i + 1 < n ? m_children.at(i + 1) : nullptr;
        if (i == 0 && unit && next != nullptr) {
            // A bare minus before a fraction keeps apart; a negative factor
            // after it stands in parentheses.
            const int nextType = next->m_nodeType;
            if (factor->equalsInteger(-1) &&
                (nextType == Quotient || nextType == LeibnizDerivative)) {
                gap(3 * s / 4);
            }
        }
        if (next == nullptr) {
            continue;
        }
        if (needsMultiplicationSign(*factor, *next, i, unit)) {
            result += drawTextRun(painter, sf, signText, origin, measureOnly);
        } else if ((factor->m_nodeType != Logarithm && next->m_nodeType == Logarithm) ||
                   startsWithTrigName(*next)) {
            // A function name set right after the factor before it would read
            // as one word ("xsin x", "sin xcos x").
            gap(s / 2);
        }
    }
    return result;
}

// ---- Quotients ----------------------------------------------------------------

MExtent MExpression::drawQuotient(QPainter* painter, CPoint& origin, const QFont& font,
                                  bool omitSign, bool measureOnly) const
{
    if (m_nodeType != Quotient || !hasChildren(*this, 2)) {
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
        const MExtent numExtent = measureNode(*n, painter, font, parenNum, numOmit, false, true);
        const MExtent denExtent = measureNode(*d, painter, font, parenDen, false, false, true);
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
        const int m = scaled(20, font);
        const int w = qMax(numExtent.width(), denExtent.width());
        const int numBaseline = a + numExtent.descent();
        const int denBaseline = -b - denExtent.ascent();
        if (!measureOnly) {
            const int x = origin.x;
            const int y = origin.y;
            drawNodeAt(*n, painter, x + (w - numExtent.width()) / 2 + m, y + numBaseline, font,
                       parenNum, false, numOmit, false, true);
            drawNodeAt(*d, painter, x + (w - denExtent.width()) / 2 + m, y + denBaseline, font,
                       parenDen, false, false, false, true);
            if (painter != nullptr) {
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
    // Two evaluation bars of mode 1 stand without parentheses.
    const bool evaluationPair = n->evaluation() && n->evaluation()->mode() == 1 &&
                                d->evaluation() && d->evaluation()->mode() == 1;
    const bool parenNum = !evaluationPair && needsParensInDivision(*n, false, numOmit);
    const bool parenDen = !evaluationPair && needsParensInDivision(*d, true, false);
    if (measureOnly) {
        MExtent result = measureNode(*n, painter, font, parenNum, numOmit);
        result += measureText(painter, sf, symbolGlyph(kDivisionGlyph));
        result += measureNode(*d, painter, font, parenDen);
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

// ---- Powers and superscripts ----------------------------------------------------

MExtent MExpression::drawPower(QPainter* painter, CPoint& origin, const QFont& font,
                               bool measureOnly) const
{
    if (m_nodeType != Power || !hasChildren(*this, 2)) {
        return MExtent();
    }
    const MExpression* base = m_children.at(0);
    const MExpression* exponent = m_children.at(1);
    if (isTrigPower()) {
        // sin^2 x: the exponent stands after the function's name.
        return base->drawTrigFunction(painter, origin, font, exponent, measureOnly, 0);
    }
    MExtent result = base->draw(painter, origin, font, base->needsArgumentParens(), false, false,
                                measureOnly, false);
    exponent->drawSuperscript(painter, origin, font, result, false, measureOnly);
    return result;
}

MExtent MExpression::drawSuperscript(QPainter* painter, CPoint& origin, const QFont& font,
                                     MExtent& preceding, bool parenthesize, bool measureOnly) const
{
    const QFont sf = smallerFont(font);
    const int raise = symbolExponentRaise(painter, font);
    const int t = spaceWidth(painter, sf) / 3;
    const MExtent e = measureNode(*this, painter, sf, parenthesize);

    // The superscript's box starts `raise` below the top of what precedes it.
    const int baseline = preceding.ascent() + e.descent() - raise;
    if (!measureOnly) {
        drawNodeAt(*this, painter, origin.x + t, origin.y + baseline, sf, parenthesize, false);
        origin.x += t + e.width();
    }

    int ascent = preceding.ascent();
    if (e.height() - raise > 0) {
        ascent += e.height() - raise;
    }
    // Only after something without height can the superscript reach below
    // the baseline; the extent then takes it in.
    const int descent = qMax(preceding.descent(), -(baseline - e.descent()));
    preceding = MExtent(preceding.width() + t + e.width(), ascent + descent, descent);
    return e;
}

// ---- Absolute values and norms -----------------------------------------------

MExtent MExpression::drawAbsoluteValue(QPainter* painter, CPoint& origin, const QFont& font,
                                       bool measureOnly) const
{
    if ((m_nodeType != AbsoluteValue && m_nodeType != Norm) || !hasChildren(*this, 1)) {
        return MExtent();
    }
    const MExpression* argument = m_children.at(0);
    const int g = scaled(50, font);
    const int v = scaled(10, font);
    const int w = scaled(12, font);
    const MExtent ae = measureNode(*argument, painter, font, false);
    MExtent result = ae;
    result.grow(4 * g + 2 * w, 2 * v, v);
    if (measureOnly) {
        return result;
    }

    // Each bar takes g + w + g. The bars are placed by their full pen width
    // (not twice its half), so the painted advance is the measured width for
    // every pen width, and their square caps end at the extent's top and
    // bottom.
    const int x = origin.x;
    const int y = origin.y;
    const double half = w / 2.0;
    const double bottom = y - ae.descent() - v + half;
    const double top = y + ae.ascent() + v - half;
    auto bar = [&](double centre) {
        if (painter == nullptr || !painter->isActive()) {
            return;
        }
        const QPen previous = painter->pen();
        painter->setPen(strokePen(painter, w));
        painter->drawLine(QLineF(centre, bottom, centre, top));
        painter->setPen(previous);
    };
    bar(x + g + half);
    addTextLayer(painter, font, QStringLiteral("|"), CPoint(x + g, y), w);
    drawNodeAt(*argument, painter, x + 2 * g + w, y, font, false, false);
    bar(x + 2 * g + w + ae.width() + g + half);
    addTextLayer(painter, font, QStringLiteral("|"), CPoint(x + 2 * g + w + ae.width() + g, y), w);
    origin.x = x + result.width();
    return result;
}

// ---- Trigonometric functions ----------------------------------------------------

MExtent MExpression::drawTrigFunction(QPainter* painter, CPoint& origin, const QFont& font,
                                      const MExpression* exponent, bool measureOnly,
                                      int functionType) const
{
    const int type = functionType == 0 ? int(m_nodeType) : functionType;
    if (!(isForwardTrig(type) || isInverseTrig(type)) || !hasChildren(*this, 1)) {
        return MExtent();
    }
    const QString name = trigFunctionName(trigFunctionIndex(type)).toQString();
    MExtent result = drawTextRun(painter, uprightFont(font), name, origin, measureOnly);
    if (exponent != nullptr) {
        exponent->drawSuperscript(painter, origin, font, result, false, measureOnly);
    }
    const int sp = spaceWidth(painter, font);
    result.grow(sp, 0, 0);
    if (!measureOnly) {
        origin.x += sp;
    }
    const MExpression* argument = m_children.at(0);
    const bool parenthesize = argument->needsParensAsFunctionArgument(true);
    result += argument->draw(painter, origin, font, parenthesize, false, false, measureOnly, false);
    return result;
}

// ---- Factorials -----------------------------------------------------------------

MExtent MExpression::drawFactorial(QPainter* painter, CPoint& origin, const QFont& font,
                                   bool measureOnly) const
{
    if (m_nodeType != Factorial || !hasChildren(*this, 1)) {
        return MExtent();
    }
    const MExpression* argument = m_children.at(0);
    MExtent result = argument->draw(painter, origin, font, argument->needsArgumentParens(), false,
                                    false, measureOnly, false);
    result +=
        drawTextRun(painter, scaledFont(font, 11, 10), QStringLiteral("!"), origin, measureOnly);
    return result;
}

// ---- Payload nodes --------------------------------------------------------------

MExtent MExpression::drawPayload(QPainter* painter, CPoint& origin, const QFont& font,
                                 bool measureOnly) const
{
    if (!isPayloadType(m_nodeType)) {
        return MExtent();
    }
    // A matrix, summation, evaluation bar, integral, vector variable or
    // vector draws itself in the node's font. A payload node without its
    // payload is not well formed and shows as such.
    switch (m_nodeType) {
    case MatrixNode:
        if (m_matrix) {
            return m_matrix->draw(painter, origin, font, measureOnly);
        }
        break;
    case SummationNode:
        if (m_summation) {
            return m_summation->draw(painter, origin, font, measureOnly);
        }
        break;
    case EvaluationNode:
        if (m_evaluation) {
            return m_evaluation->draw(painter, origin, font, measureOnly);
        }
        break;
    case IntegralNode:
        if (m_integral) {
            return m_integral->draw(painter, origin, font, measureOnly);
        }
        break;
    case VectorVariable:
        if (m_vectorVar) {
            return m_vectorVar->drawWithFont(painter, origin, font, measureOnly);
        }
        break;
    case Vector2D:
    case Vector3D:
        if (const MExpVectorBase* vector = vectorPayload()) {
            return vector->drawWithFont(painter, origin, font, measureOnly);
        }
        break;
    default:
        break;
    }
    return drawTextRun(painter, font, illegalText(), origin, measureOnly);
}

// ---- Names --------------------------------------------------------------------

bool MExpression::isSimpleName() const
{
    if (m_nodeType != TermNode) {
        return false;
    }
    const MNumber coefficient = m_term.coefficient();
    const MVariableList& variables = m_term.variables();
    if (variables.isEmpty()) {
        return coefficient.isImaginaryUnit() && !coefficient.isNegativeImaginaryUnit();
    }
    if (!coefficient.isInteger(1) || variables.count() != 1) {
        return false;
    }
    const MVariableFactor& factor = variables.at(0);
    return factor.symbol() != MSymbol::Pi && factor.symbol() != 'e' && factor.exponent() == 1;
}
