// Layouts of the node types written in a notation of their own: roots,
// logarithms, derivatives in Leibniz and prime notation, permutations and
// combinations, limits, compositions and the greatest integer. The entry and
// the operator layouts are in MExpressionDrawing.cpp.

#include "Common/MNotationSettings.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MExpressionDrawingUnits.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/RadicalSign.h"
#include "util/core/Saturating.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>

using namespace expressiondrawing;

namespace {

// Indices handed to symbolGlyph below: kArrowGlyph gives the limit's arrow, and the one-sided mark
// is kMinusGlyph for a limit from the left and kPlusGlyph otherwise.
constexpr int kPlusGlyph = 11;
constexpr int kMinusGlyph = 12;
constexpr int kArrowGlyph = 77;

// The row under "lim" is set at 12/20 of the font's size.
QFont limitSubscriptFont(const QFont& font)
{
    // For a 20-point font this gives 12 points, so the variable, arrow and value under "lim" stay
    // visibly smaller than the "lim" and the body.
    return scaledFont(font, 12, 20);
}

// The arrow of a limit: the symbol font at half the size.
QFont limitArrowFont(const QFont& font)
{
    return scaledFont(symbolFont(font, false), 1, 2);
}

// The ring between the parts of a composition.
QPen compositionPen(const QFont& font, const QColor& colour)
{
    QPen pen(colour);
    // Width is the font's pixel size over 24, taken as absolute and floored at zero: a 48-pixel
    // font gives 2 and anything under 24 pixels gives 0, which Qt draws as a one-pixel cosmetic
    // pen.
    pen.setWidth(qMax(0, std::abs(fontPixelSize(font)) / 24));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QFont copyFont(const QFont& font)
{
    return QFont(font);
}

// A pen of the painter's colour for the strokes of floor signs.
QPen floorPen(QPainter* painter, int width)
{
    // The colour is taken from the painter's current pen, so the signs follow whatever colour the
    // caller set; a negative width is clamped to zero.
    QPen pen(painter->pen().color());
    pen.setWidth(qMax(0, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

bool canPaint(QPainter* painter)
{
    // Only a live, active painter is drawn on directly; every raw stroke in this file is guarded
    // by this check, while measuring and the helper calls go ahead without it.
    return painter != nullptr && painter->isActive();
}

// The real term 1 x letter^1 (Euler's number for 'e').
MExpression letterTerm(char letter)
{
    // Used both for the operator letter 'd' of Leibniz notation and, with 'e', to recognise a
    // natural-log base by equivalence.
    return MExpression(MTerm(letter, 1));
}

// A real term with coefficient 1 and one variable factor, pi excluded, to the
// first power; e counts as a letter.
bool isBareVariable(const MExpression& e)
{
    // Examples: x gives true, while 2x (coefficient), x^2 (exponent), xy (two factors) and pi all
    // give false; anything not a TermNode is rejected before term() is read.
    if (e.nodeType() != MExpression::TermNode) {
        return false;
    }
    const MTerm& term = e.term();
    const MVariableList& variables = term.variables();
    return term.coefficient().isInteger(1) && variables.count() == 1 &&
           variables.at(0).symbol() != MSymbol::Pi && variables.at(0).exponent() == 1;
}

// The term i alone.
bool isImaginaryUnitTerm(const MExpression& e)
{
    // The negative-unit test is kept so that -i, which may also pass isImaginaryUnit, is not
    // treated as a plain name in the numerator.
    return e.nodeType() == MExpression::TermNode && e.term().variables().isEmpty() &&
           e.term().coefficient().isImaginaryUnit() &&
           !e.term().coefficient().isNegativeImaginaryUnit();
}

// One piece of a row of the Leibniz fraction: a node or a variable list.
struct RowPiece
{
    // Exactly one of node and list is meant to be set; node wins if both are, and a piece with
    // neither draws nothing and yields an empty extent.
    const MExpression* node = nullptr;
    const MVariableList* list = nullptr;

    MExtent draw(QPainter* painter, CPoint& at, const QFont& font, bool measureOnly) const
    {
        if (node != nullptr) {
            return node->draw(painter, at, font, false, false, false, measureOnly, false);
        }
        if (list != nullptr) {
            return list->drawList(painter, at, font, measureOnly);
        }
        return MExtent();
    }
};

MExtent drawRow(const RowPiece* pieces, int count, QPainter* painter, int x, int y,
                const QFont& font, bool measureOnly)
{
    // One cursor is passed by reference through every piece, so each piece starts where the
    // previous one left off and the row's extent is the sum of the pieces'.
    CPoint at(x, y);
    MExtent result;
    for (int i = 0; i < count; ++i) {
        result += pieces[i].draw(painter, at, font, measureOnly);
    }
    return result;
}

} // namespace

// ---- Roots --------------------------------------------------------------------

MExtent MExpression::drawRoot(QPainter* painter, CPoint& origin, const QFont& font,
                              bool measureOnly) const
{
    // A node of another type or with fewer than two children draws nothing and returns an empty
    // extent, and the same guard pattern opens each layout below.
    if (m_nodeType != Root || !hasChildren(*this, 2)) {
        return MExtent();
    }
    const MExpression* index = m_children.at(0);
    const MExpression* radicand = m_children.at(1);
    const QFont indexFont = smallerFont(font);
    // An index equivalent to 2 is not shown (plain square root), so its extent stays empty and
    // adds no overhang or extra height.
    const bool square = index->isEquivalent(MExpression(2));
    const MExtent ie = square ? MExtent() : measureNode(*index, painter, indexFont, false);
    const MExtent re = measureNode(*radicand, painter, font, false);

    const int xd = xDescent(painter, font);
    const int m = mWidth(painter, font);
    // Worked case with m = 20: gap is 2 and referenceX is 15; a radicand 16 high gives h = 20 and
    // referenceY = 8.
    const int gap = m / 10;
    const int h = re.height() + 2 * gap;
    const int referenceX = 15 * m / 20;
    const int referenceY = 8 * h / 20;
    // An index wider than referenceX pushes the sign right by the excess; with m = 20 a 10-wide
    // index gives no overhang, a 19-wide one gives 4.
    const int overhang = qMax(0, ie.width() - referenceX);
    // The index stands on the sign's hook, which is raised by the descent of
    // "x"; the extent takes in the index's whole box.
    const int extra = qMax(0, ie.height() + xd - (h - referenceY));
    // Left margin m/6, overhang, sign width m, then the radicand with a gap on each side: with m =
    // 20, no overhang and a 30-wide radicand, 3 + 0 + 20 + 30 + 4 = 57.
    const int width = m / 6 + overhang + m + re.width() + 2 * gap;
    const MExtent result(width, h + extra, re.descent());
    if (measureOnly) {
        return result;
    }

    const int x = origin.x;
    const int y = origin.y;
    const int signX = x + m / 6 + overhang;
    if (!square) {
        // A narrow index is pushed right so its right edge meets referenceX: with m = 20 and a
        // 10-wide index it starts at x + 3 + 5. Positive y offsets lift it, here to the hook
        // height plus the x descent.
        drawNodeAt(*index, painter, x + m / 6 + qMax(0, referenceX - ie.width()),
                   y + referenceY + xd - re.descent() + ie.descent(), indexFont, false, false);
    }
    // The sign is sized to the radicand plus its gaps and sits on the radicand's lowest point, y
    // minus its descent.
    drawRadicalSign(painter, font, signX, y - re.descent(), m,
                    MExtent(re.width() + 2 * gap, h, re.descent()));
    // A text layer carrying the square-root character is laid over the drawn sign, m wide, in the
    // way the floor signs below do for their characters.
    addTextLayer(painter, font, QString(QChar(0x221A)), CPoint(signX, y), m);
    drawNodeAt(*radicand, painter, signX + m + gap, y, font, false, false);
    origin.x = x + width;
    return result;
}

// ---- Logarithms -----------------------------------------------------------------

MExtent MExpression::drawLog(QPainter* painter, CPoint& origin, const QFont& font,
                             bool measureOnly) const
{
    if (m_nodeType != Logarithm || !hasChildren(*this, 2)) {
        return MExtent();
    }
    const MExpression* base = m_children.at(0);
    const MExpression* argument = m_children.at(1);
    // A base equivalent to e gives "ln" and one equivalent to 10 gives "log"; either way the base
    // is hidden, and any other base is drawn lowered after "log".
    const bool natural = base->isEquivalent(letterTerm('e'));
    const bool showBase = !natural && !base->isEquivalent(MExpression(10));
    const QFont nameFont = uprightFont(font);
    const QFont baseFont = smallerFont(font);
    const QString name = natural ? QStringLiteral("ln") : QStringLiteral("log");
    // Whether the argument needs parentheses is decided once here and used for both measuring and
    // drawing, so the two widths agree.
    const bool argumentParens = argument->needsParensAsFunctionArgument(false);

    const MExtent ne = measureText(painter, nameFont, name);
    const MExtent be = showBase ? measureNode(*base, painter, baseFont, false) : MExtent();
    const MExtent ae = measureNode(*argument, painter, font, argumentParens);
    const int g = halfXWidth(painter, baseFont);
    const int h = halfHHeight(painter, nameFont);

    // Only the part of the base's height beyond half the height of "H" deepens the layout; a base
    // no taller than that adds no descent.
    const int extra = showBase ? qMax(0, be.height() - h) : 0;
    const int baseRoom = showBase ? be.width() + g : 0;
    // Name, then base plus a gap g, then two more gaps before the argument: with a 20-wide name,
    // an 8-wide base and g = 3, the argument starts at x + 20 + 11 + 6.
    const int width = ne.width() + baseRoom + 2 * g + ae.width();
    const int descent = qMax(ae.descent(), ne.descent() + extra);
    const MExtent result(width, qMax(ae.ascent(), ne.ascent()) + descent, descent);
    if (measureOnly) {
        return result;
    }

    const int x = origin.x;
    const int y = origin.y;
    drawTextAt(painter, nameFont, name, x, y, false);
    if (showBase) {
        // The base's top is placed h above the name's lowest point, which drops it below the
        // baseline by the base's height less h.
        drawNodeAt(*base, painter, x + ne.width() + g, y + h - ne.descent() - be.ascent(), baseFont,
                   false, false);
    }
    drawNodeAt(*argument, painter, x + ne.width() + baseRoom + 2 * g, y, font, argumentParens,
               false);
    origin.x = x + width;
    return result;
}

// ---- Leibniz derivatives --------------------------------------------------------

MExtent MExpression::drawLeibniz(QPainter* painter, CPoint& origin, const QFont& font,
                                 bool measureOnly) const
{
    if (m_nodeType != LeibnizDerivative || !hasChildren(*this, 3)) {
        return MExtent();
    }
    const MExpression* order = m_children.at(0);
    const MExpression* numerator = m_children.at(1);
    const MExpression* variable = m_children.at(2);
    const MExpression d = letterTerm('d');
    // Order 1 shows no exponent: d and the variable stand bare; other orders are raised as powers
    // of the order expression.
    const bool unitOrder = order->isEquivalent(MExpression(1));
    const bool simpleNumerator = isImaginaryUnitTerm(*numerator) || isBareVariable(*numerator);
    int n = 0;
    // Only an integer order of at least 1 allows the single-term forms below, where n is the
    // exponent given to d on top and to the variable below.
    const bool integerOrder = order->getInteger(n) && n >= 1;

    // The single terms d^n y and d x^n keep their factors in that order.
    MVariableList topList;
    MVariableList bottomList;
    bool singleTop = false;
    bool singleBottom = false;
    if (integerOrder) {
        // With n = 2 and numerator y the top row is the one term d^2 y; with variable x the bottom
        // row is d x^2, d first, as one variable list rather than two nodes.
        if (isBareVariable(*numerator)) {
            topList.append(MVariableFactor('d', n));
            topList.append(numerator->term().variables().at(0));
            singleTop = true;
        }
        if (isBareVariable(*variable)) {
            MVariableFactor factor(variable->term().variables().at(0));
            factor.setExponent(n);
            bottomList.append(MVariableFactor('d', 1));
            bottomList.append(factor);
            singleBottom = true;
        }
    }
    // These values live until the end of the function because the RowPiece pointers below refer to
    // them, as do the lists above.
    const MExpression topOperator = unitOrder ? d : (d ^ *order);
    const MExpression bottomVariable = unitOrder ? *variable : (*variable ^ *order);

    RowPiece top[2];
    int topCount = 1;
    if (singleTop) {
        top[0].list = &topList;
    } else {
        top[0].node = &topOperator;
        // A plain numerator (i or a bare variable) sits on the top row after d^n; any other
        // numerator is left off the fraction and drawn after it.
        if (simpleNumerator) {
            top[1].node = numerator;
            topCount = 2;
        }
    }
    RowPiece bottom[2];
    int bottomCount = 1;
    if (singleBottom) {
        bottom[0].list = &bottomList;
    } else {
        bottom[0].node = &d;
        bottom[1].node = &bottomVariable;
        bottomCount = 2;
    }

    // Both rows are first measured at the origin so the wider one sets the fraction's width and
    // the narrower can be centred.
    const MExtent te = drawRow(top, topCount, painter, 0, 0, font, true);
    const MExtent be = drawRow(bottom, bottomCount, painter, 0, 0, font, true);
    const int w = qMax(te.width(), be.width());
    const int a = fractionNumeratorRaise(painter, font);
    const int b = fractionDenominatorDrop(painter, font);
    const int v = verticalGap(font);
    const int inset = scaled(20, font);
    // The box is the wider row plus 48 scaled units; its descent is the bottom row's height plus
    // the drop, so the baseline passes through the rule region.
    MExtent result(w + scaled(48, font), a + te.height() + b + be.height(), be.height() + b);

    const bool trailing = !simpleNumerator;
    const int type = numerator->m_nodeType;
    // A trailing logarithm or trig function is drawn without parentheses; every other trailing
    // numerator, such as a sum, is enclosed.
    const bool trailingParens = !(type == Logarithm || isTrigFunctionType(type));
    const int s = spaceWidth(painter, font);
    const int x = origin.x;
    const int y = origin.y;
    if (!measureOnly) {
        // Each row starts after the inset and is centred in w: with w = 30 and a 20-wide top row
        // it starts 5 further right.
        drawRow(top, topCount, painter, x + inset + (w - te.width()) / 2, y + a + te.descent(),
                font, false);
        drawRow(bottom, bottomCount, painter, x + inset + (w - be.width()) / 2, y - b - be.ascent(),
                font, false);
        if (canPaint(painter)) {
            const QPen previous = painter->pen();
            painter->setPen(mathLinePen(painter, font));
            const int ruleY = y + 9 * v / 20;
            // The rule spans 40 scaled units more than the rows and starts at x, while the rows
            // are inset 20, so it reaches past both ends of the text.
            painter->drawLine(x, ruleY, x + w + scaled(40, font), ruleY);
            painter->setPen(previous);
        }
    }
    if (trailing) {
        // A numerator that is not a plain name follows the fraction.
        const int fractionWidth = result.width();
        // The numerator starts one space after the fraction, and the extra space is then added to
        // the width.
        const MExtent ne = drawNodeAt(*numerator, painter, x + fractionWidth + s, y, font,
                                      trailingParens, measureOnly);
        result += ne;
        result.grow(s, 0, 0);
    }
    if (!measureOnly) {
        // When only measuring, origin is left untouched, so callers measuring this node must not
        // expect it to advance.
        origin.x = x + result.width();
    }
    return result;
}

// ---- Permutations and combinations ----------------------------------------------

MExtent MExpression::drawPermutations(QPainter* painter, CPoint& origin, const QFont& font,
                                      bool measureOnly) const
{
    if (m_nodeType != Permutations) {
        return MExtent();
    }
    // Both notations share one layout and differ only in the letter passed and, in the nPr form,
    // the spacing after it.
    return drawCombinatorics(QStringLiteral("P"), painter, origin, font, measureOnly);
}

MExtent MExpression::drawCombinations(QPainter* painter, CPoint& origin, const QFont& font,
                                      bool measureOnly) const
{
    if (m_nodeType != Combinations) {
        return MExtent();
    }
    return drawCombinatorics(QStringLiteral("C"), painter, origin, font, measureOnly);
}

MExtent MExpression::drawCombinatorics(const QString& letter, QPainter* painter, CPoint& origin,
                                       const QFont& font, bool measureOnly) const
{
    if ((m_nodeType != Permutations && m_nodeType != Combinations) || !hasChildren(*this, 2)) {
        return MExtent();
    }
    const MExpression* n = m_children.at(0);
    const MExpression* r = m_children.at(1);
    const QFont letterFont = italicFont(font);

    // A global notation setting chooses between function form and subscript form; it is read on
    // every call, so measuring and drawing agree only if it does not change between them.
    if (MNotationSettings::combinatoricsFunctionForm()) {
        // P(n, r)
        const MExtent content =
            measureNode(*n, painter, font, false) + measureNode(*r, painter, font, false);
        MExtent result = drawTextRun(painter, letterFont, letter, origin, measureOnly);
        result += drawStretchedParen(painter, origin, font, content, true, measureOnly);
        result += n->draw(painter, origin, font, false, false, false, measureOnly, false);
        result += drawTextRun(painter, font, QStringLiteral(", "), origin, measureOnly);
        result += r->draw(painter, origin, font, false, false, false, measureOnly, false);
        result += drawStretchedParen(painter, origin, font, content, false, measureOnly);
        return result;
    }

    // nPr: n and r lowered in the smaller font on either side of the letter.
    // The letter is measured in the italic font it is drawn in.
    const QFont small = smallerFont(font);
    const MExtent ne = measureNode(*n, painter, small, false);
    const MExtent re = measureNode(*r, painter, small, false);
    const MExtent le = measureText(painter, letterFont, letter);
    const int dd = le.descent();
    // All offsets follow the letter's descent: with a descent of 4, n and r have their tops raised
    // 6 above the baseline, the gap before the letter is 1, and after "C" it is also 1 (0 after
    // "P").
    const int top = 3 * dd / 2;
    const int before = dd / 4;
    const int after = letter == QLatin1String("C") ? dd / 4 : 0;
    const int width = ne.width() + before + le.width() + after + re.width();
    // Lowered parts deepen the layout only where their height exceeds the raise: a 10-high n with
    // top = 6 gives a descent of 4 unless the letter's own is larger.
    const int descent = qMax(le.descent(), qMax(ne.height(), re.height()) - top);
    const MExtent result(width, le.ascent() + descent, descent);
    if (measureOnly) {
        return result;
    }
    const int x = origin.x;
    const int y = origin.y;
    drawNodeAt(*n, painter, x, y + top - ne.ascent(), small, false, false);
    drawTextAt(painter, letterFont, letter, x + ne.width() + before, y, false);
    drawNodeAt(*r, painter, x + ne.width() + before + le.width() + after, y + top - re.ascent(),
               small, false, false);
    origin.x = x + width;
    return result;
}

// ---- Limits ---------------------------------------------------------------------

MExtent MExpression::drawLimit(QPainter* painter, CPoint& origin, const QFont& font,
                               bool measureOnly) const
{
    if (m_nodeType != Limit || !hasChildren(*this, 3)) {
        // A limit node without its three children is shown as the text "Invalid Limit" in the
        // caller's font rather than as nothing.
        const MFancyText plain(CString("Invalid Limit"), font);
        const MFancyText message(plain.text(), plain.style(), plain.size(), plain.family(), 255);
        return message.draw(painter, origin, measureOnly);
    }
    const MExpression* variable = m_children.at(0);
    const MExpression* value = m_children.at(1);
    const MExpression* body = m_children.at(2);
    const bool fromLeft = isLimitFromLeft();
    // isLimitFromRight is consulted only when the limit is not from the left, so a node that
    // reports both is drawn as from the left.
    const bool fromRight = !fromLeft && isLimitFromRight();
    const bool oneSided = fromLeft || fromRight;

    const QFont lf = copyFont(font);
    const QFont bf = limitSubscriptFont(font);
    const QFont af = limitArrowFont(font);
    // The side mark uses the symbol font at 9/12 of the already reduced row font.
    const QFont gf = scaledFont(symbolFont(bf, false), 9, 12);
    const QString lim = QStringLiteral("lim");
    const QString arrow = symbolGlyph(kArrowGlyph);
    const QString side = symbolGlyph(fromLeft ? kMinusGlyph : kPlusGlyph);
    // A sum or an inline quotient as body is enclosed, so it reads as one operand of the limit.
    const bool bodyParens = body->m_nodeType == Sum || (body->m_nodeType == Quotient &&
                                                        body->m_quotientStyle == QuotientInline);

    const MExtent lm = measureText(painter, lf, lim);
    const MExtent ve = measureNode(*variable, painter, bf, false);
    const MExtent ve2 = measureNode(*value, painter, bf, false);
    const MExtent re = measureText(painter, af, arrow);
    const MExtent bd = measureNode(*body, painter, font, bodyParens);
    const MExtent se = oneSided ? measureText(painter, gf, side) : MExtent();

    const int sp = spaceWidth(painter, font);
    // The row holds the variable, arrow, value and side mark, with 3 quarter-spaces of padding in
    // its measured width.
    const int rowWidth = ve.width() + re.width() + ve2.width() + se.width() + 3 * (sp / 4);
    // The head is the wider of "lim" and its row; the narrower one is centred on the other when
    // drawn.
    const int head = qMax(lm.width(), rowWidth);
    const int rowAscent = qMax(ve.ascent(), ve2.ascent());
    // The row's depth is its tallest ascent plus its deepest descent, so that
    // a variable and a value of different shapes both stay inside.
    const int rowDepth =
        qMax(qMax(ve.height(), ve2.height()), rowAscent + qMax(ve.descent(), ve2.descent()));
    // The row hangs under "lim", lifted by one space, so it deepens the layout only where it
    // reaches below the body's descent.
    const int descent = qMax(bd.descent(), lm.descent() + rowDepth - sp);
    const int width = head + sp + se.width() + bd.width();
    const MExtent result(width, descent + qMax(bd.ascent(), lm.ascent()), descent);
    if (measureOnly) {
        return result;
    }

    const int x = origin.x;
    const int y = origin.y;
    const int limX = rowWidth > lm.width() ? x + (rowWidth - lm.width()) / 2 : x;
    const int rowX = rowWidth > lm.width() ? x : x + (lm.width() - rowWidth) / 2;
    // The row's top sits just under "lim" and is lifted by one space.
    const int rowY = y - lm.descent() - rowAscent + sp;
    drawTextAt(painter, lf, lim, limX, y, false);
    CPoint at(rowX, rowY);
    variable->draw(painter, at, bf, false, false, false, false, false);
    // The arrow is nudged a quarter space right and an eighth space up, and the second step undoes
    // the vertical nudge before the value, which thus shares the variable's baseline.
    at.x += sp / 4;
    at.y += sp / 8;
    drawTextRun(painter, af, arrow, at, false);
    at.x += sp / 4;
    at.y -= sp / 8;
    value->draw(painter, at, bf, false, false, false, false, false);
    if (oneSided) {
        // The side mark is drawn at the row's right end, over the value's top.
        drawTextAt(painter, gf, side, rowX + rowWidth - se.width(),
                   rowY + ve2.ascent() - 17 * sp / 10, false);
    }
    // The body starts one space after the head, further right by the side mark's width when there
    // is one.
    drawNodeAt(*body, painter, x + head + sp + se.width(), y, font, bodyParens, false);
    origin.x = x + width;
    return result;
}

// ---- Compositions ---------------------------------------------------------------

MExtent MExpression::drawComposition(QPainter* painter, CPoint& origin, const QFont& font,
                                     bool measureOnly) const
{
    if (m_nodeType != Composition) {
        return MExtent();
    }
    // The ring's diameter is a space width in the symbol font.
    const int b = spaceWidth(painter, symbolFont(font, false));
    const QString blank = QStringLiteral(" ");
    MExtent result;
    const int n = m_children.count();
    for (int i = 0; i < n; ++i) {
        const MExpression* part = m_children.at(i);
        if (part == nullptr) {
            continue;
        }
        bool bare = part->m_nodeType == TermNode;
        // A power or prime derivative counts as bare only when its base (child 0 of a power, child
        // 1 of a derivative) is a simple name, so f^2 is bare while (f+g)^2 is not.
        if (part->m_nodeType == Power || part->m_nodeType == PrimeDerivative) {
            const MExpression* inner = part->child(part->m_nodeType == Power ? 0 : 1);
            bare = inner != nullptr && inner->isSimpleName();
        }
        // A negative part would set its sign right after the ring.
        bare = bare && !part->isNegative();
        // Parts that are not bare are drawn with the parentheses flag set, the same position
        // Lagrange notation uses for a function that is not a simple name.
        result += part->draw(painter, origin, font, !bare, false, false, measureOnly, false);
        // No ring follows the last part, so n parts give n - 1 rings, each with a blank on both
        // sides.
        if (i == n - 1) {
            break;
        }
        result += drawTextRun(painter, font, blank, origin, measureOnly);
        // The ring's width is counted in the extent even when only measuring, but origin moves
        // past it only when drawing.
        result.grow(b, 0, 0);
        if (!measureOnly) {
            if (canPaint(painter)) {
                painter->save();
                painter->setPen(compositionPen(font, painter->pen().color()));
                painter->setBrush(Qt::NoBrush);
                // The ring is a circle b across, starting at the cursor and set 7/10 of b up from
                // the baseline.
                painter->drawEllipse(QRectF(origin.x, origin.y + 7 * b / 10, b, b));
                painter->restore();
            }
            origin.x = saturatingAdd(origin.x, b);
        }
        result += drawTextRun(painter, font, blank, origin, measureOnly);
    }
    return result;
}

// ---- Prime derivatives ----------------------------------------------------------

MExtent MExpression::drawLagrangeDerivative(QPainter* painter, CPoint& origin, const QFont& font,
                                            bool measureOnly) const
{
    if (m_nodeType != PrimeDerivative || !hasChildren(*this, 2)) {
        return MExtent();
    }
    const MExpression* order = m_children.at(0);
    const MExpression* function = m_children.at(1);
    // The function is drawn first and its extent is what the primes or superscript are placed
    // against.
    MExtent result = function->draw(painter, origin, font, !function->isSimpleName(), false, false,
                                    measureOnly, false);
    int n = 0;
    // Orders 1 to 3 are drawn as that many primes; order 4, a non-integer or an expression falls
    // back to a superscript on the function.
    if (!(order->getInteger(n) && n >= 1 && n <= 3)) {
        order->drawSuperscript(painter, origin, font, result, true, measureOnly);
        return result;
    }

    const QFont primeFont = italicFont(font);
    const QString primes(n, QLatin1Char('\''));
    const MExtent pe = measureText(painter, primeFont, primes);
    const int raise = symbolExponentRaise(painter, font);
    const int c = spaceWidth(painter, smallerFont(font));
    // Measured from the baseline: with an ascent of 20, a raise of 8 and primes 10 high, the
    // primes' baseline is 20 - 8 - 4 = 8 above the baseline.
    const int primesBaseline = result.ascent() - raise - 2 * pe.ascent() / 5;
    if (!measureOnly) {
        drawTextAt(painter, primeFont, primes, origin.x, origin.y + primesBaseline, false);
        origin.x += pe.width() + c / 2;
    }
    // The primes raise the result's ascent only if their top passes the function's: in the case
    // above 8 + 10 = 18 stays under 20.
    const int ascent = qMax(result.ascent(), primesBaseline + pe.ascent());
    result =
        MExtent(result.width() + pe.width() + c / 2, ascent + result.descent(), result.descent());
    return result;
}

// ---- Greatest integer -----------------------------------------------------------

MExtent MExpression::drawGreatestInteger(QPainter* painter, CPoint& origin, const QFont& font,
                                         bool measureOnly) const
{
    if (m_nodeType != GreatestInteger || !hasChildren(*this, 1)) {
        return MExtent();
    }
    const MExpression* argument = m_children.at(0);
    // k, two thirds of a space, is padding: the argument's extent gains 2k in height and k in
    // descent, that is k above and k below it.
    const int k = 2 * spaceWidth(painter, font) / 3;
    MExtent ae = measureNode(*argument, painter, font, false);
    ae.grow(0, 2 * k, k);
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");

    // Style 1 draws single stretched brackets and style 2 doubled ones; any other value falls
    // through to the stroked floor signs.
    const int style = MNotationSettings::effectiveGreatIntStyle();
    if (style == 1) {
        MExtent result =
            drawStretchedBracket(painter, font, open, origin, ae, true, measureOnly, 15, 0.0);
        // The argument's padded extent is added whether or not it is drawn, so measuring and
        // drawing give the same width.
        result += MExtent(ae.width(), ae.height(), ae.descent());
        if (!measureOnly) {
            argument->draw(painter, origin, font, false, false, false, false, false);
        }
        result +=
            drawStretchedBracket(painter, font, close, origin, ae, true, measureOnly, 15, 0.0);
        return result;
    }
    if (style == 2) {
        // Two brackets that overlap by 3/5 of their width on each side.
        CPoint scratch(0, 0);
        const MExtent q =
            drawStretchedBracket(painter, font, open, scratch, ae, true, true, 0, 0.0);
        // With a bracket 10 wide the overlap is 6, so each doubled pair takes 20 - 6 = 14.
        const int overlap = 3 * q.width() / 5;
        auto doubled = [&](const QString& glyph) {
            MExtent pair =
                drawStretchedBracket(painter, font, glyph, origin, ae, true, measureOnly, 0, 0.0);
            pair.grow(-overlap, 0, 0);
            if (!measureOnly) {
                // The cursor steps back by the overlap between the two glyphs, and the extent is
                // shrunk to match.
                origin.x -= overlap;
            }
            pair +=
                drawStretchedBracket(painter, font, glyph, origin, ae, true, measureOnly, 0, 0.0);
            return pair;
        };
        MExtent result = doubled(open);
        result += MExtent(ae.width(), ae.height(), ae.descent());
        if (!measureOnly) {
            argument->draw(painter, origin, font, false, false, false, false, false);
        }
        result += doubled(close);
        return result;
    }

    // Floor signs, stroked. Each sign takes m20 + w + f + m20; it is placed by
    // its full pen width (not twice its half), so the painted advance is the
    // measured width for every pen width, and the square caps and the miter
    // corner end on the extent's edges.
    const int m20 = scaled(20, font);
    const int v = scaled(10, font);
    const int w = scaled(12, font);
    const int f = scaled(50, font);
    MExtent result = ae;
    // Each side takes m20 + w + f + m20: with m20 = 2, w = 1 and f = 5 that is 10 per side, 20 in
    // all, which is 2 * (5 + 1 + 4).
    result.grow(2 * (f + w + 2 * m20), 2 * v, v);
    if (measureOnly) {
        return result;
    }
    const int x = origin.x;
    const int y = origin.y;
    const double half = w / 2.0;
    // The stroke's centre line is offset half a pen width inward from the padded top and bottom,
    // so its outer edges meet the extent.
    const double top = y + ae.ascent() + v - half;
    const double bottom = y - ae.descent() - v + half;
    auto sign = [&](double stem, double foot) {
        if (!canPaint(painter)) {
            return;
        }
        QPainterPath path;
        path.moveTo(stem, top);
        path.lineTo(stem, bottom);
        path.lineTo(foot, bottom);
        painter->save();
        painter->setPen(floorPen(painter, w));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        painter->restore();
    };
    // Stroked signs leave no text in a PDF: a text layer puts their
    // characters (U+230A, U+230B) there, so that a minus before the signs
    // does not run into one inside them ("--2x - 2").
    const double leftStem = x + m20 + half;
    // The left sign's foot runs f to the right of its stem.
    sign(leftStem, leftStem + f);
    addTextLayer(painter, font, QString(QChar(0x230A)), CPoint(x + m20, y), w + f);
    const int argumentX = x + m20 + w + f + m20;
    drawNodeAt(*argument, painter, argumentX, y, font, false, false);
    // The right stem sits after the argument, a margin and the foot length, and its foot runs f
    // back to the left, mirroring the left sign.
    const double rightStem = argumentX + ae.width() + m20 + f + half;
    sign(rightStem, rightStem - f);
    addTextLayer(painter, font, QString(QChar(0x230B)),
                 CPoint(argumentX + ae.width() + m20, y), w + f);
    // Setting origin from the measured width keeps drawing and measuring in step.
    origin.x = x + result.width();
    return result;
}
