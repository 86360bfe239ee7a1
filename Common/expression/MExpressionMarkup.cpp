// The LaTeX (format 0) and AsciiMath (format 1) markup of an expression.
//
// The entry and the writers of terms and quotients are here; the writers of
// the other node types come with the rest of the expression layer, and until
// then those nodes report that they have no markup, so callers draw them.

#include "Common/MExpression.h"
#include "Common/MNumber.h"
#include "util/core/MathText.h"

namespace {

bool isKnownNodeType(int nodeType)
{
    return nodeType >= MExpression::Sum && nodeType <= MExpression::Norm;
}

CString illegalMarkup(int format)
{
    return format == MPrintable::kAsciiMath ? CString("text(Illegal Expression)")
                                            : CString("\\text(Illegal Expression)");
}

CString parenthesized(int format, bool flat, const CString& text)
{
    if (format == MPrintable::kAsciiMath || flat) {
        return "(" + text + ")";
    }
    return "\\left(" + text + "\\right)";
}

} // namespace

CString MExpression::markupText(int format) const
{
    return markupText(format, false, false, false, false, false);
}

CString MExpression::markupText(int format, bool parenthesize, bool omitSign,
                                bool omitUnitCoefficient, bool inStackedFraction,
                                bool asciiFracForm) const
{
    if (m_nodeType == TermNode) {
        return termMarkup(format, parenthesize, omitSign, omitUnitCoefficient, inStackedFraction);
    }
    if (parenthesize) {
        const CString inner =
            markupText(format, false, omitSign, omitUnitCoefficient, inStackedFraction, false);
        return inner.IsEmpty() ? inner : parenthesized(format, isFlat(), inner);
    }
    if (m_nodeType == Quotient) {
        return quotientMarkup(format, omitSign, asciiFracForm);
    }
    if (m_nodeType == Illegal || !isKnownNodeType(m_nodeType)) {
        return illegalMarkup(format);
    }
    return CString();
}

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

CString MExpression::quotientMarkup(int format, bool omitSign, bool asciiFracForm) const
{
    if (m_nodeType != Quotient || m_children.count() < 2) {
        return CString();
    }
    const MExpression* n = m_children.at(0);
    const MExpression* d = m_children.at(1);
    const bool pullSign = n->isNegative() && !d->isNegative() && n->m_nodeType != Quotient &&
                          m_quotientStyle == QuotientStacked;
    const bool omitNumeratorSign = omitSign || pullSign;
    const bool parens301 = m_negativeParens == NegativeInParens;

    if (isStackedQuotient()) {
        const bool parenNum =
            !omitNumeratorSign && parens301 && n->isSignedNumericFraction() && n->isNegative();
        const bool parenDen = parens301 && d->isSignedNumericFraction() && d->isNegative();
        const CString prefix = pullSign && !omitSign ? CString("-") : CString();
        CString num = n->markupText(format, parenNum, omitNumeratorSign, false, true, false);
        CString den = d->markupText(format, parenDen, false, false, true, false);
        CString fraction;
        if (format != MPrintable::kAsciiMath) {
            num = n->containsBigOperator() ? joinMathText3(format, "{\\displaystyle", num, "}")
                                           : latexGroup(num);
            den = d->containsBigOperator() ? joinMathText3(format, "{\\displaystyle", den, "}")
                                           : latexGroup(den);
            fraction = joinMathText3(format, "\\frac", num, den);
        } else if (asciiFracForm) {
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
            fraction = num + "/" + den;
        }
        return joinMathText(format, prefix, fraction);
    }

    // On one line with a division sign.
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
    const bool parenNum = needsParens(n, omitNumeratorSign);
    const bool parenDen = needsParens(d, false);
    const CString num = n->markupText(format, parenNum, omitNumeratorSign, false, false, false);
    const CString den = d->markupText(format, parenDen, false, false, false, false);
    return joinMathText3(format, num, format == MPrintable::kAsciiMath ? "-:" : "\\div", den);
}

bool MExpression::hasMarkupText(int format) const
{
    if (m_nodeType == Illegal) {
        return false;
    }
    if (m_nodeType == TermNode) {
        return m_term.hasMarkupText(format);
    }
    if (isPayloadType(m_nodeType)) {
        // Payload nodes write their payload's markup; there is none here.
        return false;
    }
    if (m_nodeType == Quotient) {
        if (m_children.count() < 2) {
            return false;
        }
        if (format == MPrintable::kAsciiMath && isStackedQuotient() &&
            (hasChildOfType(IntegralNode) || hasChildOfType(SummationNode))) {
            return false;
        }
    } else if (isKnownNodeType(m_nodeType)) {
        // No writer for this node type yet.
        return false;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        if (!m_children.at(i)->hasMarkupText(format)) {
            return false;
        }
    }
    return true;
}
