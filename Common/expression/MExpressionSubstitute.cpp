// Rewrites that rest on term algebra: substituting an expression for a
// variable and replacing a factor.

#include "Common/expression/MExpression.h"

namespace {

// A term divided by a constant decimal stays divisible for ever; replaceFactor
// stops after this many divisions and leaves the term as it was.
constexpr int kMaxFactorDivisions = 256;

} // namespace

void MExpression::substitute(char symbol, const MExpression& value, int option)
{
    if (!isLegal() || isPayloadType(m_nodeType))
        return;
    if (m_nodeType == TermNode) {
        MExpression result = m_term.substitute(symbol, value, option);
        MExpression codes;
        codes.copyDisplayCodesFrom(*this);
        takeFrom(result);
        copyDisplayCodesFrom(codes);
        markUnsimplified();
        return;
    }
    for (int i = 0; i < m_children.count(); ++i)
        m_children.at(i)->substitute(symbol, value, option);
    markUnsimplified();
}

bool MExpression::replaceFactor(const MExpression& what, const MExpression& with)
{
    // Every node is compared with what: its standard form is made once.
    const MComparisonSide side(what);
    return replaceFactorThrough(side, with);
}

bool MExpression::replaceFactor(const MExpression& what, const MComparisonForm& whatForm,
                                const MExpression& with)
{
    const MComparisonSide side(what, whatForm);
    return replaceFactorThrough(side, with);
}

bool MExpression::replaceFactorThrough(const MComparisonSide& whatSide, const MExpression& with)
{
    const MExpression& what = whatSide.tree();
    bool changed = false;
    if (isEquivalent(MComparisonSide(*this), whatSide)) {
        MExpression codes;
        codes.copyDisplayCodesFrom(*this);
        MExpression copy(with);
        takeFrom(copy);
        copyDisplayCodesFrom(codes);
        changed = true;
    } else if (m_nodeType == TermNode) {
        if (what.m_nodeType != TermNode || what.m_term.isInteger(1) || what.m_term.isInteger(-1))
            return false;
        MTerm term = m_term;
        int k = 0;
        while (k <= kMaxFactorDivisions && isDivisibleBy(term, what.m_term)) {
            MTerm quotient;
            if (!divideTerms(term, what.m_term, quotient))
                break;
            term = quotient;
            ++k;
        }
        if (k == 0 || k > kMaxFactorDivisions)
            return false;
        m_term = term;
        m_term.invalidateLayout();
        for (int i = 0; i < k; ++i)
            *this *= with;
        changed = true;
    } else if (!isPayloadType(m_nodeType)) {
        for (int i = 0; i < m_children.count(); ++i)
            changed = m_children.at(i)->replaceFactorThrough(whatSide, with) || changed;
    }
    if (changed)
        markUnsimplified();
    return changed;
}
