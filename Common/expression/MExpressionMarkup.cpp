// The LaTeX (format 0) and AsciiMath (format 1) markup of an expression: the
// entry with its options, one writer per node type, the parenthesization
// tests they rest on, and the rule that decides where a product shows an
// explicit multiplication sign (the product drawing uses the same rule).
//
// Pieces are always glued with joinMathText and its relatives, which insert a
// blank only where two pieces would otherwise fuse into another token.

#include "Common/MNotationSettings.h"
#include "Common/SharedConstants.h"
#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/TrigNames.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "util/core/MathText.h"

#include <initializer_list>

namespace {

// The writers below test only for this value, so any other format code is written as LaTeX.
constexpr int kAscii = MPrintable::kAsciiMath;

// Assumes the direct trig codes form one unbroken range from Sine to Cotangent; any code placed
// inside that range counts as a trig function here and in every test built on this one.
bool isTrigType(int nodeType)
{
    return nodeType >= MExpression::Sine && nodeType <= MExpression::Cotangent;
}

// Two ranges, InverseSine to InverseTangent and InverseSecant to InverseCotangent; any code lying
// between InverseTangent and InverseSecant is not an inverse trig type.
bool isInverseTrigType(int nodeType)
{
    return (nodeType >= MExpression::InverseSine && nodeType <= MExpression::InverseTangent) ||
           (nodeType >= MExpression::InverseSecant && nodeType <= MExpression::InverseCotangent);
}

// Used where a direct function and its inverse are treated alike, as a power base or as the left
// factor of a product.
bool isTrigOrInverse(int nodeType)
{
    return isTrigType(nodeType) || isInverseTrigType(nodeType);
}

// Written in place of a node that cannot be written: a tree nested too deep, an illegal or unknown
// node, or a payload node without its payload.
CString illegalMarkup(int format)
{
    return format == kAscii ? CString("text(Illegal Expression)")
                            : CString("\\text{Illegal Expression}");
}

// "(" ")" in AsciiMath and around flat LaTeX; "\left(" "\right)" otherwise.
CString parenthesized(int format, bool flat, const CString& text)
{
    if (format == kAscii || flat) {
        return "(" + text + ")";
    }
    return "\\left(" + text + "\\right)";
}

// An AsciiMath piece in parentheses unless it stands as one operand.
CString asciiOperand(const CString& text)
{
    // Used for AsciiMath exponents, log bases and combinatorics operands, where ^ and _ bind only
    // the next simple operand, so x^(n+1) needs the parentheses.
    return isAsciiMathAtom(text, false, false) ? text : "(" + text + ")";
}

// A LaTeX piece in braces unless it is one token.
CString latexToken(const CString& text)
{
    // The LaTeX counterpart for scripts and subscripts: ^ and _ take a single token, so a longer
    // piece such as n+1 must become {n+1}.
    return isZivodiMathToken(text) ? text : "{" + text + "}";
}

bool isTerm(const MExpression* e)
{
    return e && e->nodeType() == MExpression::TermNode;
}

bool isType(const MExpression* e, int nodeType)
{
    return e && e->nodeType() == nodeType;
}

// The imaginary unit alone.
bool isTermI(const MExpression* e)
{
    // The coefficient must itself be the imaginary unit with no variables beside it, so 2i fails
    // and so does i times x.
    return isTerm(e) && e->term().variables().isEmpty() &&
           e->term().coefficient().isImaginaryUnit();
}

// A real term with coefficient 1 and exactly one variable factor, pi
// excluded, to the first power (e counts as a letter here).
bool isBareVariable(const MExpression* e)
{
    // Examples: x and e pass; 2x, -x, x^2, xy and pi fail.
    if (!isTerm(e)) {
        return false;
    }
    const MTerm& term = e->term();
    const MVariableList& variables = term.variables();
    return term.coefficient().isInteger(1) && variables.count() == 1 &&
           variables.at(0).symbol() != MSymbol::Pi && variables.at(0).exponent() == 1;
}

// The term i or a bare variable: a name that needs no parentheses as a
// function, a power base or a differentiated quantity.
bool isPlainBase(const MExpression* e)
{
    return isTermI(e) || isBareVariable(e);
}

// A power whose base satisfies the test.
template <class Test> bool isPowerWithBase(const MExpression* e, Test test)
{
    // The childCount check keeps child(0) in range and insists on a full base and exponent before
    // the base is tested.
    return isType(e, MExpression::Power) && e->childCount() >= 2 && test(e->child(0));
}

bool hasTrigOrInverseBase(const MExpression* e)
{
    return isPowerWithBase(e, [](const MExpression* b) { return isTrigOrInverse(b->nodeType()); });
}

bool hasTrigBase(const MExpression* e)
{
    return isPowerWithBase(e, [](const MExpression* b) { return isTrigType(b->nodeType()); });
}

bool hasPlainBase(const MExpression* e)
{
    // True for x^2 or i^3; false for (x+1)^2 or (2x)^2.
    return isPowerWithBase(e, isPlainBase);
}

// A term of the tree has a variable other than pi (e counts).
bool hasVariableOtherThanPi(const MExpression& e)
{
    // A term answers for itself; any other node answers true as soon as one child does, so the
    // quotient x/2 is true and pi/2 is false.
    if (e.nodeType() == MExpression::TermNode) {
        return e.term().variables().variableCount(false, true) > 0;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (hasVariableOtherThanPi(*e.child(i))) {
            return true;
        }
    }
    return false;
}

// How many bars of absolute values and norms the LaTeX being written stands
// inside, on this thread. Bars inside bars, and bars around them, are written
// \left| \right| so that each pair reads as one.
thread_local int t_barDepth = 0;

// Raises the depth for exactly the scope it lives in. The destructor lowers it again on every way
// out of that scope, so the depth is back to its earlier value once an argument is written.
struct InsideBars
{
    InsideBars() { ++t_barDepth; }
    ~InsideBars() { --t_barDepth; }
    InsideBars(const InsideBars&) = delete;
    InsideBars& operator=(const InsideBars&) = delete;
};

// Looks through the whole subtree, so bars anywhere inside make the enclosing bars stretch: | |x|
// + 1 | is written with \left| \right| on the outside.
bool holdsBars(const MExpression& e)
{
    return e.treeContainsType(MExpression::AbsoluteValue) || e.treeContainsType(MExpression::Norm);
}

// The children a writer needs are there.
bool hasChildren(const MExpression& e, int count)
{
    // The writers return an empty string when this fails. hasMarkupText checks the same counts
    // through requiredChildren, so it reports such a node as having no markup.
    return e.childCount() >= count;
}

// The fewest children each node type's writer reads.
int requiredChildren(int nodeType)
{
    // Must stay in step with the writers' hasChildren checks: a count set lower than a writer's
    // lets hasMarkupText accept a node that writes as an empty string. Limit asks for 3, while
    // limitMarkup writes an Invalid Limit notice when there are fewer.
    switch (nodeType) {
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::PrimeDerivative:
    case MExpression::Permutations:
    case MExpression::Combinations:
        return 2;
    case MExpression::Limit:
    case MExpression::LeibnizDerivative:
        return 3;
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Composition:
    case MExpression::AbsoluteValue:
    case MExpression::Norm:
    case MExpression::GreatestInteger:
    case MExpression::Factorial:
        return 1;
    default:
        return isTrigOrInverse(nodeType) ? 1 : 0;
    }
}

} // namespace

// ---- Entry --------------------------------------------------------------------

CString MExpression::markupText(int format) const
{
    // All options off: no parentheses, signs and unit coefficients written, not inside a stacked
    // fraction, quotients in their usual form.
    return markupText(format, false, false, false, false, false);
}

CString MExpression::markupText(int format, bool parenthesize, bool omitSign,
                                bool omitUnitCoefficient, bool inStackedFraction,
                                bool asciiFracForm) const
{
    // The level counts nesting for the whole recursive walk; once tooDeep() reports the limit, the
    // node is written as the illegal notice instead of recursing further.
    const WalkLevel level(this);
    if (level.tooDeep()) {
        return illegalMarkup(format);
    }
    // Terms go straight to termMarkup with parenthesize still set, because a term picks its own
    // bracket style from its own flatness.
    if (m_nodeType == TermNode) {
        return termMarkup(format, parenthesize, omitSign, omitUnitCoefficient, inStackedFraction);
    }
    // The inner call writes the node unparenthesized and with asciiFracForm off. An empty inner
    // result, a writer's refusal, stays empty rather than becoming ().
    if (parenthesize) {
        const CString inner =
            markupText(format, false, omitSign, omitUnitCoefficient, inStackedFraction, false);
        return inner.IsEmpty() ? inner : parenthesized(format, isFlat(), inner);
    }
    switch (m_nodeType) {
    case Sum:
        return sumMarkup(format, omitSign);
    case Product:
        return productMarkup(format, omitSign);
    case Quotient:
        return quotientMarkup(format, omitSign, asciiFracForm);
    case Power:
        return powerMarkup(format);
    case AbsoluteValue:
    case Norm:
        return absMarkup(format);
    case Root:
        return rootMarkup(format);
    case Logarithm:
        return logMarkup(format);
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        // No exponent is passed, and the node's own type names the function.
        return trigMarkup(format, nullptr, m_nodeType);
    case InverseSine:
    case InverseCosine:
    case InverseTangent:
    case InverseSecant:
    case InverseCosecant:
    case InverseCotangent: {
        // The inverse reads as the function to the power -1.
        const MExpression minusOne(-1);
        // trigMarkup only writes a direct trig type after mapping an inverse code back, so the
        // name written is the direct function's, followed by the exponent -1.
        return trigMarkup(format, &minusOne, inverseTrigType());
    }
    case Limit:
        return limitMarkup(format);
    case Composition:
        return composeMarkup(format);
    case PrimeDerivative:
        return lagrangeMarkup(format);
    case LeibnizDerivative:
        return leibnizMarkup(format);
    case GreatestInteger:
        return floorMarkup(format);
    case Factorial:
        return factorialMarkup(format);
    case Permutations:
        return permutationMarkup(format);
    case Combinations:
        return combinationMarkup(format);
    default:
        break;
    }
    // Payload nodes are written by their payload object.
    if (isPayloadType(m_nodeType) && hasPayloadOfType(m_nodeType)) {
        return payloadMarkupText(format);
    }
    // Illegal nodes, unknown codes and payload nodes without their payload.
    return illegalMarkup(format);
}

// Parentheses have three sources: the caller's request; a negative constant under the
// in-parentheses style, unless it is inside a stacked fraction or its sign is left out; and an
// imaginary coefficient under its own parentheses style.
CString MExpression::termMarkup(int format, bool parenthesize, bool omitSign,
                                bool omitUnitCoefficient, bool inStackedFraction) const
{
    const CString text = m_term.markupText(format, omitSign, omitUnitCoefficient);
    const MNumber coefficient = m_term.coefficient();
    const bool negativeConstant = !inStackedFraction && m_negativeParens == NegativeInParens &&
                                  m_term.isConstant(true, true) && coefficient.isNegative() &&
                                  !omitSign;
    const bool imaginary = m_imaginaryParens == ImaginaryInParens && coefficient.isImaginary();
    if (parenthesize || negativeConstant || imaginary) {
        return parenthesized(format, m_term.isFlat(), text);
    }
    return text;
}

// ---- Writers --------------------------------------------------------------------

CString MExpression::sumMarkup(int format, bool omitSign) const
{
    // Each writer returns an empty string when called on another node type, so markupText shows
    // such a call as a missing piece.
    if (m_nodeType != Sum) {
        return CString();
    }
    CString text;
    const int n = m_children.count();
    for (int i = 0; i < n; ++i) {
        const MExpression* child = m_children.at(i);
        const bool negative = child->isNegative();
        // A negative addend after the first is written as a subtraction; so
        // is the first when this sum stands inside another after its sign.
        const bool omitChildSign = (i > 0 || omitSign) && child->showsLeadingMinus();
        // Only the first addend can be bracketed here, and only while it keeps its own sign: a
        // negative numeric fraction under the in-parentheses style.
        const bool parenthesize = m_negativeParens == NegativeInParens && i == 0 && negative &&
                                  !omitChildSign && child->isNumericFraction();
        text = joinMathText(format, text,
                            child->markupText(format, parenthesize, omitChildSign, false, false,
                                              false));
        // The operator comes from the next child's showsLeadingMinus, the same test that makes
        // that child leave out its sign on the next pass. For the children x and -3 the pieces are
        // x, - and 3, with no doubled sign.
        if (i < n - 1) {
            text = joinMathText(format, text,
                                m_children.at(i + 1)->showsLeadingMinus() ? "-" : "+");
        }
    }
    return text;
}

CString MExpression::productMarkup(int format, bool omitSign) const
{
    if (m_nodeType != Product) {
        return CString();
    }
    // Only the dot, the cross and no sign are known; any other value yields an empty string.
    const int sign = m_productSign;
    CString signText;
    if (sign == ProductDot) {
        signText = format == kAscii ? "*" : "\\cdot";
    } else if (sign == ProductCross) {
        signText = format == kAscii ? "xx" : "\\times";
    } else if (sign != ProductNoSign) {
        return CString();
    }
    const bool withSigns = sign == ProductDot || sign == ProductCross;

    CString text;
    const int n = m_children.count();
    bool leadingUnit = false;
    // productFactorStyle sets leadingUnit while styling the first factor; every later factor and
    // every sign decision then reads it.
    for (int i = 0; i < n; ++i) {
        const MExpression* factor = m_children.at(i);
        const ProductFactorStyle style = productFactorStyle(i, omitSign, sign, leadingUnit);
        const bool factorOmitSign = style.omitSign;
        const bool unit = style.omitUnit;
        const bool parenthesize = style.parenthesize;
        // Without signs an omitted unit factor is skipped outright; with signs it is still
        // written, but with its unit coefficient left out. In the no-sign style a -1 is omitted
        // only when the caller already dropped the sign.
        if (!(sign == ProductNoSign && unit)) {
            text = joinMathText(
                format, text,
                factor->markupText(format, parenthesize, factorOmitSign, unit, false, false));
        }
        // unit is this factor's omitted-unit flag, and productFactorStyle assigns it only for the
        // first factor. needsMultiplicationSign therefore sees leadingUnit only for the pair after
        // a leading 1 or -1.
        if (withSigns && i < n - 1 &&
            needsMultiplicationSign(*factor, *m_children.at(i + 1), i, unit)) {
            text = joinMathText(format, text, signText);
        }
    }
    return text;
}

CString MExpression::quotientMarkup(int format, bool omitSign, bool asciiFracForm) const
{
    if (m_nodeType != Quotient || !hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* n = m_children.at(0);
    const MExpression* d = m_children.at(1);
    // Under the stacked style, a negative numerator over a positive denominator gives its minus to
    // the whole fraction, so the minus is written before \frac rather than inside the numerator. A
    // numerator that is itself a quotient keeps its sign.
    const bool pullSign = n->isNegative() && !d->isNegative() && n->m_nodeType != Quotient &&
                          m_quotientStyle == QuotientStacked;
    const bool omitNumeratorSign = omitSign || pullSign;
    const bool parens301 = m_negativeParens == NegativeInParens;

    if (isStackedQuotient()) {
        const bool parenNum =
            !omitNumeratorSign && parens301 && n->isSignedNumericFraction() && n->isNegative();
        const bool parenDen = parens301 && d->isSignedNumericFraction() && d->isNegative();
        // The pulled minus is written here only when the caller keeps signs; with omitSign set,
        // the caller writes the sign itself.
        const CString prefix = pullSign && !omitSign ? CString("-") : CString();
        CString num = n->markupText(format, parenNum, omitNumeratorSign, false, true, false);
        CString den = d->markupText(format, parenDen, false, false, true, false);
        CString fraction;
        if (format != kAscii) {
            // A big operator in either part is set in \displaystyle so it keeps its full size
            // inside the fraction; any other part goes through latexGroup.
            num = n->containsBigOperator() ? joinMathText3(format, "{\\displaystyle", num, "}")
                                           : latexGroup(num);
            den = d->containsBigOperator() ? joinMathText3(format, "{\\displaystyle", den, "}")
                                           : latexGroup(den);
            fraction = joinMathText3(format, "\\frac", num, den);
        } else if (asciiFracForm) {
            // Written only when the caller asks for the frac()() form, as the function writers do
            // for a bare quotient argument.
            fraction = "frac(" + num + ")(" + den + ")";
        } else {
            // A part already put in parentheses by parenNum or parenDen is not
            // wrapped a second time.
            if (!parenNum &&
                (!isAsciiMathAtom(num, false, false) || (!omitNumeratorSign && n->isNegative()))) {
                num = "(" + num + ")";
            }
            if (!parenDen && !isAsciiMathAtom(den, false, false)) {
                den = "(" + den + ")";
            }
            // Slash form: a+b over c gives (a+b)/c, and a numerator that keeps its minus is
            // bracketed even when it is one operand.
            fraction = num + "/" + den;
        }
        return joinMathText(format, prefix, fraction);
    }

    // On one line with a division sign.
    // Two evaluation bars of mode 1 stand without parentheses.
    const bool evaluationPair = n->m_nodeType == EvaluationNode && n->m_evaluation &&
                                n->m_evaluation->mode() == 1 && d->m_nodeType == EvaluationNode &&
                                d->m_evaluation && d->m_evaluation->mode() == 1;
    // needsParensInDivision judges each side. The denominator is asked with its flag set, so a
    // negative denominator is bracketed.
    const bool parenNum = !evaluationPair && needsParensInDivision(*n, false, omitNumeratorSign);
    const bool parenDen = !evaluationPair && needsParensInDivision(*d, true, false);
    const CString num = n->markupText(format, parenNum, omitNumeratorSign, false, false, false);
    const CString den = d->markupText(format, parenDen, false, false, false, false);
    // AsciiMath writes the division sign as -: and LaTeX as \div, as in (a+b) \div c.
    return joinMathText3(format, num, format == kAscii ? "-:" : "\\div", den);
}

CString MExpression::powerMarkup(int format) const
{
    if (m_nodeType != Power || !hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* base = m_children.at(0);
    const MExpression* exponent = m_children.at(1);
    if (isTrigPower()) {
        // sin^2 x: the exponent stands right after the function name.
        return base->trigMarkup(format, exponent, 0);
    }
    // needsArgumentParens brackets the base: x^2 and pi^2 stay bare, while (x+1)^2, (2x)^2 and
    // (-3)^2 are bracketed.
    const CString baseText =
        base->markupText(format, base->needsArgumentParens(), false, false, false, false);
    const CString exponentText = exponent->markupText(format);
    if (format == kAscii) {
        // In AsciiMath the exponent is bracketed unless it is one operand, as in x^(n+1).
        return joinMathText3(format, baseText, "^", asciiOperand(exponentText));
    }
    // In LaTeX a big operator in the exponent is set in \displaystyle inside braces. A one-token
    // exponent is attached bare, and anything else is braced.
    if (exponent->containsBigOperator()) {
        return joinMathText4(format, baseText, "^{\\displaystyle", exponentText, "}");
    }
    if (isZivodiMathToken(exponentText)) {
        return joinMathText3(format, baseText, "^", exponentText);
    }
    return joinMathText4(format, baseText, "^{", exponentText, "}");
}

CString MExpression::absMarkup(int format) const
{
    if ((m_nodeType != AbsoluteValue && m_nodeType != Norm) || !hasChildren(*this, 1)) {
        return CString();
    }
    const MExpression* argument = m_children.at(0);
    // AsciiMath has no stretching bars, so only nesting changes the form: an absolute value inside
    // makes the outer one abs(...). Norm nodes are written with the same single bars.
    if (format == kAscii) {
        const CString a = argument->markupText(format);
        // Nested bars would pair up wrongly.
        if (argument->treeContainsType(AbsoluteValue)) {
            return joinMathText3(format, "abs(", a, ")");
        }
        return joinMathText3(format, "|", a, "|");
    }
    // The depth is read before InsideBars raises it, so this node's choice depends only on
    // enclosing bars, its argument's flatness and any bars inside it. The argument is then written
    // at the raised depth, so its own bars stretch too.
    const bool paired = t_barDepth > 0 || !argument->isFlat() || holdsBars(*argument);
    CString a;
    {
        const InsideBars inside;
        a = argument->markupText(format);
    }
    if (!paired) {
        return joinMathText3(format, "|", a, "|");
    }
    return joinMathText3(format, "\\left|", a, "\\right|");
}

CString MExpression::rootMarkup(int format) const
{
    if (m_nodeType != Root || !hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* index = m_children.at(0);
    const MExpression* radicand = m_children.at(1);
    // Only an index equivalent to 2 is left unwritten; every other index appears.
    const bool square = index->isEquivalent(MExpression(2));
    CString radicandText = radicand->markupText(format);
    if (format == kAscii) {
        if (square) {
            return "sqrt(" + radicandText + ")";
        }
        return "root(" + index->markupText(format) + ")(" + radicandText + ")";
    }
    // A radicand that is itself a root is always braced, as is any radicand that isZivodiMathToken
    // rejects.
    if (radicand->m_nodeType == Root || !isZivodiMathToken(radicandText)) {
        radicandText = "{" + radicandText + "}";
    }
    if (square) {
        return joinMathText(format, "\\sqrt", radicandText);
    }
    CString indexText = index->markupText(format);
    if (indexText.Find(']') >= 0 || (indexText.Left(1) == "{" && !isZivodiMathToken(indexText))) {
        // A bracket inside would end the optional argument early, and web
        // renderers misread one that begins with a group and goes on.
        indexText = "{" + indexText + "}";
    }
    // The index goes in LaTeX's optional argument, as in \sqrt[3]{x+1}.
    return "\\sqrt[" + indexText + "]" + radicandText;
}

CString MExpression::logMarkup(int format) const
{
    if (m_nodeType != Logarithm || !hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* base = m_children.at(0);
    const MExpression* argument = m_children.at(1);
    // Base e gives ln and base 10 gives log, both without a subscript; any other base is written
    // as a subscript, log_b.
    const bool natural = base->isEquivalent(constants::expressionE());
    const bool common = !natural && base->isEquivalent(constants::expressionTen());
    CString name = natural ? "ln" : "log";
    if (format != kAscii) {
        name = "\\" + name;
    }
    if (!natural && !common) {
        const CString baseText = base->markupText(format);
        name += "_" + (format == kAscii ? asciiOperand(baseText) : latexToken(baseText));
    }
    // The argument is bracketed when it is a sum, a product or negative: ln x, but ln(x+1) and
    // ln(-x). In AsciiMath an unbracketed quotient argument takes the frac()() form.
    const bool parenthesize = argument->needsParensAsFunctionArgument(false);
    const CString argumentText =
        argument->markupText(format, parenthesize, false, false, false,
                             format == kAscii && argument->m_nodeType == Quotient && !parenthesize);
    return joinMathText(format, name, argumentText);
}

CString MExpression::trigMarkup(int format, const MExpression* exponent, int nodeType) const
{
    // nodeType 0 means this node's own type. powerMarkup passes 0 and sends its base here together
    // with its exponent.
    int type = nodeType == 0 ? int(m_nodeType) : nodeType;
    if (isInverseTrigType(type)) {
        type = inverseTrigType(type);
    }
    // After mapping, only a direct trig type with an argument goes on; anything else yields an
    // empty string.
    if (!isTrigType(type) || !hasChildren(*this, 1)) {
        return CString();
    }
    CString name = trigFunctionName(trigFunctionIndex(type));
    if (format != kAscii) {
        name = "\\" + name;
    }
    if (exponent) {
        const CString exponentText = exponent->markupText(format);
        // The exponent sits between the name and the argument: sin^2 x, or the -1 of an inverse.
        name += "^" + (format == kAscii ? asciiOperand(exponentText) : latexToken(exponentText));
    }
    const MExpression* argument = m_children.at(0);
    // With trig set, a trig argument is bracketed too, so sin of cos x reads sin(cos x).
    const bool parenthesize = argument->needsParensAsFunctionArgument(true);
    const bool fracForm = format == kAscii && argument->m_nodeType == Quotient && !parenthesize;
    return joinMathText(format, name,
                        argument->markupText(format, parenthesize, false, false, false, fracForm));
}

CString MExpression::limitMarkup(int format) const
{
    if (m_nodeType != Limit) {
        return CString();
    }
    // With fewer than three children a visible Invalid Limit notice is written rather than an
    // empty string; hasMarkupText already reports such a node as having no markup.
    if (!hasChildren(*this, 3)) {
        return MFancyText("Invalid Limit", MFancyText::Bold | MFancyText::Italic, 12,
                          "Times New Roman", 255)
            .mathJaxText(format);
    }
    const MExpression* variable = m_children.at(0);
    const MExpression* value = m_children.at(1);
    const MExpression* body = m_children.at(2);
    const CString varText = variable->markupText(format);
    const CString valueText = value->markupText(format);
    // A sum body, or a body that is an inline quotient, is bracketed so the limit covers all of
    // it.
    const bool bodyParens = body->m_nodeType == Sum || (body->m_nodeType == Quotient &&
                                                        body->m_quotientStyle == QuotientInline);
    const CString bodyText = body->markupText(format, bodyParens, false, false, false, false);

    // LaTeX gives \lim_{x\to a} and AsciiMath gives lim_(x->a). The brace or parenthesis is closed
    // only after any side sign is added.
    CString head = format == kAscii ? "lim_(" + joinMathText3(format, varText, "->", valueText)
                                    : joinMathText(format, "\\lim_{" + varText + "\\to", valueText);
    char side = 0;
    if (isLimitFromLeft()) {
        side = '-';
    } else if (isLimitFromRight()) {
        side = '+';
    }
    if (side != 0) {
        // A side sign goes on the value itself when the value is a term with no superscript of its
        // own, as in x\to 0^+. Otherwise an empty base carries it, so 2^k is followed by {}^+
        // rather than a second superscript.
        if (value->m_nodeType == TermNode && valueText.Find('^') < 0) {
            head = joinMathText(format, head, "^" + CString(side));
        } else {
            // In LaTeX an empty group carries the sign: a script directly
            // after the negative space would have no base.
            head =
                joinMathText(format, head, (format == kAscii ? "{::}^" : "\\!{}^") + CString(side));
        }
    }
    head += format == kAscii ? ")" : "}";
    return joinMathText(format, head, bodyText);
}

CString MExpression::composeMarkup(int format) const
{
    if (m_nodeType != Composition) {
        return CString();
    }
    CString text;
    for (int i = 0; i < m_children.count(); ++i) {
        const MExpression* child = m_children.at(i);
        // A negative part would set its sign right after the ring.
        const bool bare = !child->isNegative() &&
                          (child->m_nodeType == TermNode || isPowerWithBase(child, isPlainBase) ||
                           (child->m_nodeType == PrimeDerivative && child->childCount() >= 2 &&
                            isPlainBase(child->child(1))));
        if (i > 0) {
            text = joinMathText(format, text, format == kAscii ? "@" : "\\circ");
        }
        // Non-negative terms, powers of a plain base and prime derivatives of a plain function
        // stand bare. Every other part, a sum for example, is bracketed: f\circ(g+h).
        text = joinMathText(format, text,
                            child->markupText(format, !bare, false, false, false, false));
    }
    return text;
}

CString MExpression::lagrangeMarkup(int format) const
{
    if (m_nodeType != PrimeDerivative || !hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* order = m_children.at(0);
    const MExpression* function = m_children.at(1);
    // The function is bracketed unless it is a plain name: f' but (f+g)'.
    const CString functionText =
        function->markupText(format, !isPlainBase(function), false, false, false, false);
    // Orders 1 to 3 are written as prime marks. Any other order, symbolic or larger, becomes a
    // superscript holding the order in parentheses, such as (4) for the fourth derivative.
    int n = 0;
    CString marks;
    if (order->getInteger(n) && n >= 1 && n <= 3) {
        static const char* const latexPrimes[] = {"'", "''", "'''"};
        // The double and triple prime characters, in UTF-8.
        static const char* const asciiPrimes[] = {"^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4"};
        marks = format == kAscii ? asciiPrimes[n - 1] : latexPrimes[n - 1];
    } else {
        const CString orderText = order->markupText(format, true, false, false, false, false);
        marks = format == kAscii ? "^(" + orderText + ")" : "^{" + orderText + "}";
    }
    return joinMathText(format, functionText, marks);
}

CString MExpression::leibnizMarkup(int format) const
{
    if (m_nodeType != LeibnizDerivative || !hasChildren(*this, 3)) {
        return CString();
    }
    const MExpression* order = m_children.at(0);
    const MExpression* numerator = m_children.at(1);
    const MExpression* variable = m_children.at(2);
    const MExpression d(MTerm('d', 1));

    const bool unitOrder = order->isEquivalent(MExpression(1));
    const bool simpleNumerator = isPlainBase(numerator);
    int n = 0;
    const bool integerOrder = order->getInteger(n) && n >= 1;

    // The single terms d^n y and d x^n, as variable lists in that order.
    CString top;
    CString bottom;
    // For an integer order n and bare variables, the top and the bottom are each built as one
    // variable list. d^n y and dx^n then read as single terms, with the exponents on d and on x.
    if (integerOrder) {
        if (simpleNumerator && isBareVariable(numerator)) {
            MVariableList list;
            list.append(MVariableFactor('d', n));
            list.append(numerator->term().variables().at(0));
            top = list.markupText(format);
        }
        if (isBareVariable(variable)) {
            MVariableList list;
            list.append(MVariableFactor('d', 1));
            MVariableFactor factor(variable->term().variables().at(0));
            factor.setExponent(n);
            list.append(factor);
            bottom = list.markupText(format);
        }
    }
    // Each missing half is built from pieces. The top is d, or d to the order when the order is
    // not 1, followed by the numerator when it is a plain name. The bottom is d followed by the
    // variable, raised to the order in the same way.
    if (top.IsEmpty() || bottom.IsEmpty()) {
        const CString operatorText =
            unitOrder ? d.markupText(format) : (d ^ *order).markupText(format);
        if (top.IsEmpty()) {
            top = simpleNumerator
                      ? joinMathText(format, operatorText, numerator->markupText(format))
                      : operatorText;
        }
        if (bottom.IsEmpty()) {
            const CString variableText =
                unitOrder ? variable->markupText(format) : (*variable ^ *order).markupText(format);
            bottom = joinMathText(format, d.markupText(format), variableText);
        }
    }

    CString fraction;
    if (format == kAscii) {
        fraction = asciiOperand(top) + "/" + asciiOperand(bottom);
    } else {
        fraction = joinMathText3(format, "\\frac", latexGroup(top), latexGroup(bottom));
    }
    // A plain numerator already sits in the top. Any other numerator follows the fraction,
    // bracketed unless it is a logarithm or a trig function: d/dx (x^2+1), but d/dx sin x.
    if (simpleNumerator) {
        return fraction;
    }
    const int type = numerator->m_nodeType;
    const bool bare = type == Logarithm || isTrigType(type);
    return joinMathText(format, fraction,
                        numerator->markupText(format, !bare, false, false, false, false));
}

CString MExpression::floorMarkup(int format) const
{
    if (m_nodeType != GreatestInteger || !hasChildren(*this, 1)) {
        return CString();
    }
    const MExpression* argument = m_children.at(0);
    const CString a = argument->markupText(format);
    const bool flat = argument->isFlat();
    // Style 2 writes hollow brackets, style 3 floor brackets and any other style plain square
    // brackets. In LaTeX, an argument that is not flat takes the other command pair.
    switch (MNotationSettings::effectiveGreatIntStyle()) {
    case 2:
        if (format == kAscii) {
            return "[" + a + "]";
        }
        return flat ? joinMathText3(format, "\\llbracket", a, "\\rrbracket")
                    : joinMathText3(format, "\\llbracketstr", a, "\\rrbracketstr");
    case 3:
        if (format == kAscii) {
            return joinMathText3(format, "|__", a, "__|");
        }
        return flat ? joinMathText3(format, "\\lfloor", a, "\\rfloor")
                    : joinMathText3(format, "\\left\\lfloor", a, "\\right\\rfloor");
    default:
        if (format == kAscii || flat) {
            return "[" + a + "]";
        }
        return "\\left[" + a + "\\right]";
    }
}

CString MExpression::factorialMarkup(int format) const
{
    if (m_nodeType != Factorial || !hasChildren(*this, 1)) {
        return CString();
    }
    const MExpression* argument = m_children.at(0);
    // needsArgumentParens leaves only simple terms bare: n! and 3!, but (n+1)! and (-3)!.
    return joinMathText(
        format,
        argument->markupText(format, argument->needsArgumentParens(), false, false, false, false),
        "!");
}

CString MExpression::permutationMarkup(int format) const
{
    return m_nodeType == Permutations ? combinatoricsMarkup(format, 'P') : CString();
}

CString MExpression::combinationMarkup(int format) const
{
    return m_nodeType == Combinations ? combinatoricsMarkup(format, 'C') : CString();
}

CString MExpression::combinatoricsMarkup(int format, char letter) const
{
    if (!hasChildren(*this, 2)) {
        return CString();
    }
    const MExpression* n = m_children.at(0);
    const MExpression* r = m_children.at(1);
    const CString nText = n->markupText(format);
    const CString rText = r->markupText(format);
    const CString letterText(letter);
    // The function form is C(n,r). Otherwise the prescript form puts subscripts before and after
    // the letter, {_n C_r} in LaTeX, while AsciiMath hangs its first subscript on the empty {::}
    // so that it comes before the letter.
    if (MNotationSettings::combinatoricsFunctionForm()) {
        const bool plain = format == kAscii || (n->isFlat() && r->isFlat());
        return joinMathText6(format, letterText, plain ? "(" : "\\left(", nText, ",", rText,
                             plain ? ")" : "\\right)");
    }
    if (format == kAscii) {
        return joinMathText5(format, "{::}_", asciiOperand(nText), letterText, "_",
                             asciiOperand(rText));
    }
    return joinMathText6(format, "{_", latexToken(nText), letterText, "_", latexToken(rText), "}");
}

// ---- Payloads -------------------------------------------------------------------

// The payload classes write their own markup.
CString MExpression::payloadMarkupText(int format) const
{
    // A missing payload gives an empty string, as does a type that has no payload.
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix ? m_matrix->markupText(format) : CString();
    case SummationNode:
        return m_summation ? m_summation->markupText(format) : CString();
    case EvaluationNode:
        return m_evaluation ? m_evaluation->markupText(format) : CString();
    case IntegralNode:
        return m_integral ? m_integral->markupText(format) : CString();
    case VectorVariable:
        return m_vectorVar ? m_vectorVar->markupText(format) : CString();
    case Vector2D:
    case Vector3D:
        return vectorPayload() ? vectorPayload()->markupText(format) : CString();
    default:
        return CString();
    }
}

// Mirrors payloadMarkupText case for case, so a node reports markup only when its payload object
// exists and says it has some.
bool MExpression::payloadHasMarkupText(int format) const
{
    switch (m_nodeType) {
    case MatrixNode:
        return m_matrix && m_matrix->hasMarkupText(format);
    case SummationNode:
        return m_summation && m_summation->hasMarkupText(format);
    case EvaluationNode:
        return m_evaluation && m_evaluation->hasMarkupText(format);
    case IntegralNode:
        return m_integral && m_integral->hasMarkupText(format);
    case VectorVariable:
        return m_vectorVar && m_vectorVar->hasMarkupText(format);
    case Vector2D:
    case Vector3D:
        return vectorPayload() && vectorPayload()->hasMarkupText(format);
    default:
        return false;
    }
}

// ---- Markup availability ---------------------------------------------------------

bool MExpression::hasMarkupText(int format) const
{
    // Decides in advance whether markupText would give real markup, following the same paths.
    // Terms and payloads ask their own objects, other nodes need their writer's child count, and
    // then every child must qualify as well.
    if (m_nodeType == Illegal || !isKnownNodeType(m_nodeType)) {
        return false;
    }
    if (m_nodeType == TermNode) {
        return m_term.hasMarkupText(format);
    }
    if (isPayloadType(m_nodeType)) {
        return hasPayloadOfType(m_nodeType) && payloadHasMarkupText(format);
    }
    if (m_children.count() < requiredChildren(m_nodeType)) {
        return false;
    }
    // Integrals and sums are refused where LaTeX would use \displaystyle: as direct children of
    // stacked quotients, anywhere in an exponent, and as direct children of prescript
    // combinatorics.
    if (format == kAscii) {
        auto bigOperatorChild = [this] {
            return hasChildOfType(IntegralNode) || hasChildOfType(SummationNode);
        };
        switch (m_nodeType) {
        case GreatestInteger:
            // Hollow brackets have no AsciiMath form.
            if (MNotationSettings::effectiveGreatIntStyle() == 2) {
                return false;
            }
            break;
        case Quotient:
            if (isStackedQuotient() && bigOperatorChild()) {
                return false;
            }
            break;
        case Power:
            if (m_children.at(1)->treeContainsType(IntegralNode) ||
                m_children.at(1)->treeContainsType(SummationNode)) {
                return false;
            }
            break;
        case Permutations:
        case Combinations:
            if (!MNotationSettings::combinatoricsFunctionForm() && bigOperatorChild()) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (!m_children.at(i)->hasMarkupText(format)) {
            return false;
        }
    }
    return true;
}

// ---- Parenthesization tests -------------------------------------------------------

bool MExpression::needsArgumentParens() const
{
    switch (m_nodeType) {
    case AbsoluteValue:
    case Norm:
    case MatrixNode:
    case GreatestInteger:
        return false;
    case TermNode:
        break;
    default:
        return true;
    }
    // The unit i stands bare, as in i^2.
    if (isTermI(this)) {
        return false;
    }
    const MNumber coefficient = m_term.coefficient();
    if (coefficient.isImaginary() || coefficient.isMixed()) {
        return true;
    }
    const MVariableList& variables = m_term.variables();
    // Pi and e count as variables here.
    if (variables.isEmpty() && !coefficient.isNegative()) {
        return false;
    }
    // Examples: 3, pi, x and e stand bare; -3, 2x, x^2, xy and 2i are bracketed.
    if (coefficient.isInteger(1) && variables.count() == 1 && variables.at(0).exponent() == 1) {
        return false;
    }
    return true;
}

bool MExpression::isTrigPower() const
{
    // A trig power has a direct trig base and a positive whole real constant as exponent. sin^2 x
    // qualifies; (sin x)^{-1}, (sin x)^{1/2} and (sin x)^n do not, and are written with a
    // bracketed base.
    if (m_nodeType != Power || !hasChildren(*this, 2) ||
        !isTrigType(m_children.at(0)->m_nodeType)) {
        return false;
    }
    const MExpression* exponent = m_children.at(1);
    if (exponent->m_nodeType != TermNode || !exponent->m_term.variables().isEmpty()) {
        return false;
    }
    const MNumber coefficient = exponent->m_term.coefficient();
    return coefficient.isIntegerKind() && coefficient.isReal() && coefficient.intValue() > 0;
}

bool MExpression::needsParenthesesAsFactor(bool first, bool second, int productSign) const
{
    // Without a sign, every factor is bracketed, (a+b)(c-d), apart from the power described below.
    if (productSign == ProductNoSign) {
        // A power whose base is bracketed already reads as one factor.
        if (m_nodeType == Power && !isTrigPower() && hasChildren(*this, 2) &&
            m_children.at(0)->needsArgumentParens()) {
            return false;
        }
        return true;
    }
    // Only the dot and cross styles go on; any other sign value needs no parentheses.
    if (productSign != ProductDot && productSign != ProductCross) {
        return false;
    }
    if (m_nodeType == Sum || m_nodeType == Composition) {
        return true;
    }
    // Under the in-parentheses style a negative signed fraction is bracketed, unless it is a first
    // term, product or quotient whose sign the caller leaves out. A product holding a matrix is
    // bracketed unless it stands first.
    if (m_negativeParens == NegativeInParens && !isTermProductOrQuotientPair(first, second) &&
        isSignedNumericFraction() && isNegative()) {
        return true;
    }
    return !first && m_nodeType == Product && containsType(MatrixNode);
}

bool MExpression::isTermProductOrQuotientPair(bool a, bool b) const
{
    // Both flags hold only for a first factor whose minus the caller drops, so no sign is written
    // next to it.
    return a && b && (m_nodeType == TermNode || m_nodeType == Product || m_nodeType == Quotient);
}

bool MExpression::needsParensAsFunctionArgument(bool trig) const
{
    // log x and sin x stand bare; log(x+1), a product argument and log(-x) are bracketed, and for
    // trig so is sin(cos x).
    return m_nodeType == Sum || m_nodeType == Product || (trig && isTrigType(m_nodeType)) ||
           isNegative();
}

bool MExpression::needsParensInDivision(const MExpression& part, bool denominator,
                                        bool omitPartSign) const
{
    // Stacked quotients and integrals are never bracketed on either side of the division sign.
    if (part.m_nodeType == Quotient && part.m_quotientStyle == QuotientStacked) {
        return false;
    }
    if (part.m_nodeType == IntegralNode) {
        return false;
    }
    const bool signedFraction = part.isSignedNumericFraction();
    // Terms, powers, and signed numeric fractions under the automatic style are bracketed only for
    // a sign: a negative denominator, or a negative fraction that keeps its sign under the
    // in-parentheses style. Every other part, a sum for example, is bracketed: (a+b) \div c.
    if (part.m_nodeType == TermNode || part.m_nodeType == Power ||
        (signedFraction && m_quotientStyle == QuotientAuto)) {
        if (denominator && part.isNegative()) {
            // After the division sign a sign of its own reads as two.
            return true;
        }
        return !omitPartSign && m_negativeParens == NegativeInParens && signedFraction &&
               part.isNegative();
    }
    return true;
}

bool MExpression::hasUnitLeadingCoefficient() const
{
    // Follows first factors down through nested products: x, xy and the product (x)(2) count; 2x,
    // 1 alone and a sum do not.
    const MExpression* node = this;
    while (node->m_nodeType == Product && node->childCount() > 0) {
        node = node->child(0);
    }
    return node->m_nodeType == TermNode && node->m_term.coefficient().isInteger(1) &&
           !node->m_term.variables().isEmpty();
}

bool MExpression::endsWithRealConstant() const
{
    // Follows last factors down through nested products: 3 and the product (x)(3) end in a real
    // constant; x and 3i do not.
    const MExpression* node = this;
    while (node->m_nodeType == Product && node->childCount() > 0) {
        node = node->child(node->childCount() - 1);
    }
    return node->m_nodeType == TermNode && node->m_term.coefficient().isReal() &&
           node->m_term.isConstant(true, true);
}

bool MExpression::isTrigFunctionType(int type) const
{
    // Type 0 means this node's own type.
    return isTrigType(type == 0 ? int(m_nodeType) : type);
}

// ---- Multiplication signs ---------------------------------------------------------

bool MExpression::needsMultiplicationSign(const MExpression& left, const MExpression& right,
                                          int index, bool leadingUnit)
{
    // The rules are tried in order and the first match decides, so an earlier rule overrides any
    // later one; the rules that juxtapose come first. index is the left factor's place, and
    // leadingUnit tells whether it is an omitted leading 1 or -1.
    const MExpression* L = &left;
    const MExpression* R = &right;
    const int l = L->m_nodeType;
    const int r = R->m_nodeType;
    const bool lTerm = l == TermNode;
    const bool rTerm = r == TermNode;
    const bool lConstantLike = L->isSignedNumericFraction();
    const bool rPower = r == Power;
    auto imaginary401 = [](const MExpression* e) {
        return e->m_nodeType == TermNode && e->m_imaginaryParens == ImaginaryInParens &&
               e->m_term.coefficient().isImaginary();
    };
    auto oneOf = [](int type, std::initializer_list<int> types) {
        for (int t : types) {
            if (type == t) {
                return true;
            }
        }
        return false;
    };
    // A power whose base needs no parentheses.
    auto bareBase = [](const MExpression* power) {
        return isPowerWithBase(power,
                               [](const MExpression* b) { return !b->needsArgumentParens(); });
    };

    // Juxtaposed pairs first.
    if (lTerm && hasTrigOrInverseBase(R)) {
        // Examples of the juxtaposing rules: 3 sin^2 x, 2(x+1)^2, and 3x^2 read as 3 before a
        // power of the plain base x.
        return false;
    }
    if ((lTerm || lConstantLike) &&
        isPowerWithBase(R, [](const MExpression* b) { return b->nodeType() == Sum; })) {
        return false;
    }
    if (lTerm && hasPlainBase(R)) {
        return false;
    }
    if (lTerm && index == 0 && imaginary401(R)) {
        return false;
    }
    if (imaginary401(L) && imaginary401(R)) {
        return false;
    }
    // A constant before an evaluation bar of mode 1.
    if (lTerm && L->variableCount(false, false) == 0 && !L->containsImaginary() &&
        r == EvaluationNode && R->evaluation() && R->evaluation()->mode() == 1) {
        return false;
    }
    if (hasPlainBase(L) && hasPlainBase(R)) {
        return false;
    }
    if (l == Quotient && r == Sum) {
        return false;
    }
    if (l == Sum && isPowerWithBase(R, [](const MExpression* b) { return b->nodeType() == Sum; })) {
        return false;
    }
    if (lConstantLike && (hasPlainBase(R) || r == Root)) {
        return false;
    }
    if (l == Factorial && r == Factorial) {
        return false;
    }
    if (isTrigType(l) && (isTrigType(r) || hasTrigOrInverseBase(R))) {
        return false;
    }
    if (L->isTrigPower() && hasTrigOrInverseBase(R)) {
        return false;
    }
    // A power of a trig base that is not a trig power, such as (sin x)^{1/2}, takes a sign before
    // a trig function but none before another power of that kind.
    const bool lTrigBaseNotForm = hasTrigBase(L) && !L->isTrigPower();
    if (lTrigBaseNotForm && isTrigType(r)) {
        return true;
    }
    if (lTrigBaseNotForm && hasTrigBase(R) && !R->isTrigPower()) {
        return false;
    }
    // From here on the rules add signs; a power takes one before a term, power, quotient or
    // product, as in x^2 · 3.
    if (l == Power && oneOf(r, {TermNode, Power, Quotient, Product})) {
        return true;
    }
    // After an omitted leading unit the next factor stands alone, so neither term rule adds a sign
    // there.
    if (lTerm && !leadingUnit && oneOf(r, {Quotient, Power, Product})) {
        return true;
    }
    // Two terms take a sign unless the left ends in a real constant and the right starts with a
    // unit coefficient on variables: 2 · 3 and x · y, but 2x.
    if (lTerm && !leadingUnit && rTerm &&
        !(L->endsWithRealConstant() && R->hasUnitLeadingCoefficient())) {
        return true;
    }
    // A quotient takes a sign before sums, quotients and powers, and none before a vector variable
    // or i. Before a term it takes one if the term lacks a unit leading coefficient or the
    // quotient holds a variable other than pi: (1/2)x stands together, (x/2) · y does not.
    if (l == Quotient) {
        if (oneOf(r, {Sum, Quotient, Power})) {
            return true;
        }
        if (r == VectorVariable || isTermI(R)) {
            return false;
        }
        if (rTerm) {
            if (!R->hasUnitLeadingCoefficient() || hasVariableOtherThanPi(*L)) {
                return true;
            }
        } else {
            return true;
        }
    }
    if (l == Product && oneOf(r, {TermNode, Product, Quotient, Power})) {
        return true;
    }
    if (l == Product && r == Root && L->treeContainsType(Root)) {
        return true;
    }
    if (l == Product && index == 0 && r == MatrixNode) {
        return true;
    }
    // A sum takes a sign before a quotient, power or matrix, and before a term or product unless
    // that starts with a unit coefficient: (a+b)x, but (a+b) · 2.
    if (l == Sum && (oneOf(r, {Quotient, Power, MatrixNode}) ||
                     (oneOf(r, {TermNode, Product}) && !R->hasUnitLeadingCoefficient()))) {
        return true;
    }
    if (l == AbsoluteValue &&
        (oneOf(r, {AbsoluteValue, TermNode, Quotient}) || (rPower && bareBase(R)))) {
        return true;
    }
    if (l == Root && (oneOf(r, {Root, Product, TermNode, VectorVariable, Quotient}) ||
                      (rPower && bareBase(R) && R->child(0)->m_nodeType != TermNode))) {
        return true;
    }
    if (oneOf(l, {Logarithm, SummationNode, Limit, EvaluationNode, PrimeDerivative,
                  LeibnizDerivative, IntegralNode}) ||
        isTrigOrInverse(l)) {
        return true;
    }
    if (l == MatrixNode && !(rTerm && R->hasUnitLeadingCoefficient())) {
        return true;
    }
    if (l == GreatestInteger && (r == GreatestInteger || rTerm)) {
        return true;
    }
    // On the right, summations and derivatives take a sign unless the left is an omitted unit;
    // limits and evaluation bars take one unless the left is a term that is an omitted unit;
    // integrals take one after anything but a term.
    if (oneOf(r, {SummationNode, PrimeDerivative, LeibnizDerivative}) && !leadingUnit) {
        return true;
    }
    if (oneOf(r, {EvaluationNode, Limit}) && !(lTerm && leadingUnit)) {
        return true;
    }
    if (r == IntegralNode && !lTerm) {
        return true;
    }
    if (oneOf(l, {Factorial, Permutations, Combinations}) ||
        oneOf(r, {Factorial, Permutations, Combinations})) {
        return true;
    }
    // Any pair no rule names stands juxtaposed, as in 2|x|.
    return false;
}

MExpression::ProductFactorStyle MExpression::productFactorStyle(int i, bool omitSign, int sign,
                                                                bool& leadingUnit) const
{
    // Markup and drawing of a product decide each factor alike.
    const int n = m_children.count();
    const MExpression* factor = m_children.at(i);
    const int type = factor->m_nodeType;
    ProductFactorStyle style;
    // omitSign reaches only the first factor, and only when it is a product, quotient or term,
    // which can leave out its own minus.
    style.omitSign =
        i == 0 && omitSign && (type == Product || type == Quotient || type == TermNode);
    if (i == 0) {
        const bool minusOne = factor->equalsInteger(-1);
        // A leading 1 or -1 is normally left out, with two exceptions, both for a -1 whose sign is
        // kept: in the no-sign style it is shown as a factor, and under the in-parentheses style
        // it is shown.
        style.omitUnit = factor->equalsInteger(1) || minusOne;
        if (sign == ProductNoSign && minusOne && !omitSign) {
            // Shown as a factor (-1) of its own.
            style.omitUnit = false;
        } else if (style.omitUnit && !style.omitSign && m_negativeParens == NegativeInParens &&
                   minusOne) {
            style.omitUnit = false;
        }
        // Stored for the caller, which passes it back for every later factor; later calls only
        // read it.
        leadingUnit = style.omitUnit;
    }
    // The second of two factors after a leading unit that is left out stands
    // alone, so it is asked as with a sign.
    const int askedSign =
        sign == ProductNoSign && n == 2 && i == 1 && leadingUnit ? int(ProductDot) : sign;
    // A negative factor after another, or after the sign of the sum it stands
    // in, would set two signs side by side.
    style.parenthesize = factor->needsParenthesesAsFactor(i == 0, omitSign, askedSign) ||
                         (i > 0 && factor->isNegative());
    // Example: with no sign, 1 times x+1 drops the 1, and x+1 is asked as with a dot, which still
    // brackets a sum; a lone x asked the same way is not bracketed. Any negative factor after the
    // first is always bracketed, 2 · (-3).
    return style;
}
