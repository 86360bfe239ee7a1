// Structural questions about polynomials (degree, coefficients, number of terms, horizontal
// asymptotes), the orderings of their terms, and the queries and rewrites built on them.

#include "Common/SharedConstants.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <algorithm>

namespace {

// The symbol of the term that degree() replaces by 1 when pi counts as a constant.
constexpr char kPiSymbol = 1;

// At a quotient or a power only the denominator or exponent is looked at.
bool hasConstantExponents(const MExpression& node)
{
    // Example: x^2 and x/3 pass, while 2^x and 1/x fail. The base and the numerator are not
    // examined here.
    if (node.nodeType() == MExpression::Quotient || node.nodeType() == MExpression::Power) {
        const MExpression* second = node.child(1);
        return second == nullptr || !second->hasAnyVariable(false);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (!hasConstantExponents(*node.child(i)))
            return false;
    }
    return true;
}

bool isPositiveTerm(const MExpression* node)
{
    // A null or non-term node is never positive. Only a real, defined, non-zero, non-negative
    // coefficient is.
    if (node == nullptr || node->nodeType() != MExpression::TermNode)
        return false;
    const MNumber c = node->term().coefficient();
    return c.isReal() && !c.isUndefined() && !c.isZero() && !c.isNegative();
}

// The degree of a node of a simplified polynomial, its children asked with both flags clear.
int nodeDegree(const MExpression& node)
{
    switch (node.nodeType()) {
    case MExpression::Sum: {
        // A child of degree -1 does not lower the maximum, so only an empty sum yields -1 here.
        int best = -1;
        for (int i = 0; i < node.childCount(); ++i)
            best = std::max(best, node.child(i)->degree(false, false));
        return best;
    }
    case MExpression::Product: {
        // A product is unknown as soon as any factor is; the running total is capped at 65536.
        int total = 0;
        for (int i = 0; i < node.childCount(); ++i) {
            const int d = node.child(i)->degree(false, false);
            if (d < 0)
                return -1;
            total += d;
            if (total > 65536)
                return -1;
        }
        return total;
    }
    case MExpression::Quotient:
        return node.child(0)->degree(false, false);
    case MExpression::TermNode:
        return node.term().degree(true);
    // isPolynomial accepts these nodes only when both children are free of variables, so they act
    // as constants.
    case MExpression::Root:
    case MExpression::Logarithm:
        return 0;
    case MExpression::Power: {
        // A polynomial to a whole power: the standard pass keeps (x + 1)^2 as it stands.
        int n = 0;
        // Example: (x + 1)^2 has d = 1 and n = 2, giving 2. A negative or non-integer exponent, or
        // d * n above 65536, gives -1.
        if (!node.child(1)->getInteger(n) || n < 0)
            return -1;
        const int d = node.child(0)->degree(false, false);
        if (d < 0 || (d > 0 && n > 65536 / d))
            return -1;
        return d * n;
    }
    default:
        return -1;
    }
}

// The constant symbol (pi or e, as the term `symbol`) replaced by 1 where it
// is a factor of the polynomial's terms. The base of a power whose exponent
// holds a variable and the children of function nodes are left alone: e^x
// and log_e 5 would otherwise turn into the constants 1^x and log_1 5.
bool replaceConstantFactor(MExpression& node, const MExpression& symbol)
{
    bool changed = false;
    switch (node.nodeType()) {
    case MExpression::TermNode:
        return node.replaceFactor(symbol, constants::expressionOne());
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
        for (int i = 0; i < node.childCount(); ++i)
            changed = replaceConstantFactor(*node.child(i), symbol) || changed;
        break;
    case MExpression::Power:
        if (node.childCount() != 2)
            return false;
        // The base is rewritten only when the exponent is free of variables; the exponent itself
        // is always visited.
        if (node.child(1)->variableCount(true, true) == 0)
            changed = replaceConstantFactor(*node.child(0), symbol);
        changed = replaceConstantFactor(*node.child(1), symbol) || changed;
        break;
    default:
        return false;
    }
    // A changed node is marked unsimplified so that the next simplification pass revisits it.
    if (changed)
        node.markUnsimplified();
    return changed;
}

} // namespace

// ---- Polynomial queries
// --------------------------------------------------------------------------

bool MExpression::isConstantTerm(bool piIsConstant, bool eIsConstant) const
{
    return m_nodeType == TermNode && m_term.isConstant(piIsConstant, eIsConstant);
}

bool MExpression::hasAnyVariable(bool countImaginary) const
{
    if (m_nodeType == TermNode)
        return m_term.hasVariables(countImaginary);
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->hasAnyVariable(countImaginary))
            return true;
    }
    return false;
}

bool MExpression::isQuickPolynomial() const
{
    // The cheap test needs no simplification; anything it rejects goes to the full check in
    // isPolynomial.
    return isLegal() && !containsFunctionNode() && !containsImaginary() &&
           hasConstantExponents(*this);
}

bool MExpression::isPolynomial() const
{
    if (!isLegal())
        return false;
    if (isQuickPolynomial())
        return true;
    // The slow path simplifies a copy and judges its shape. A quotient needs a polynomial over a
    // constant term, and a root or logarithm needs two constant children.
    MExpression copy(*this);
    copy.simplify(600);
    switch (copy.nodeType()) {
    case Sum:
    case Product:
        for (int i = 0; i < copy.childCount(); ++i) {
            if (!copy.child(i)->isPolynomial())
                return false;
        }
        return true;
    case TermNode:
        return true;
    case Quotient:
        return copy.child(0)->isPolynomial() && copy.child(1)->isConstantTerm(true, true);
    case Root:
    case Logarithm:
        return copy.child(0)->variableCount(true, true) == 0 &&
               copy.child(1)->variableCount(true, true) == 0;
    default:
        return false;
    }
}

int MExpression::degree(bool piIsConstant, bool eIsConstant) const
{
    if (!isLegal())
        return -1;
    // Any expression without variables, pi and e included, has degree 0 before any copying.
    if (!hasAnyVariable(false))
        return 0;
    MExpression copy(*this);
    // With the constant factors set to 1, terms such as pi x^2 are measured by x alone.
    if (piIsConstant)
        replaceConstantFactor(copy, MExpression(MTerm(kPiSymbol, 1, 1)));
    if (eIsConstant)
        replaceConstantFactor(copy, constants::expressionE());
    copy.simplifyStandardNode(nullptr);
    if (!copy.isPolynomial())
        return -1;
    return nodeDegree(copy);
}

MExpression& MExpression::coefficientOfDegree(MExpression& out, int n, bool piIsConstant,
                                              bool eIsConstant) const
{
    if (n < 0) {
        out = MExpression(0);
        return out;
    }
    MExpression copy(*this);
    MExpression accumulator(0);
    // A single term of the wanted degree yields its constant part directly.
    if (copy.nodeType() == TermNode && copy.degree(piIsConstant, eIsConstant) == n) {
        out = MExpression(copy.term().constantPart(!piIsConstant, !eIsConstant));
        return out;
    }
    if (copy.nodeType() == Sum) {
        // Each addend of degree n is stripped to its coefficients inside copy and added to the
        // accumulator.
        for (int i = 0; i < copy.childCount(); ++i) {
            MExpression* addend = copy.child(i);
            if (addend->degree(piIsConstant, eIsConstant) != n)
                continue;
            addend->stripToCoefficients(eIsConstant, piIsConstant);
            accumulator = accumulator + *addend;
        }
    }
    // The degree is read again from copy after its addends were stripped. Example: 3x^2 + x with n
    // = 2 gives accumulator 3, while copy becomes 3 + x of degree 1, so out is 3.
    if (copy.degree(piIsConstant, eIsConstant) == n)
        out = copy;
    else
        out = accumulator;
    return out;
}

void MExpression::stripToCoefficients(bool keepE, bool keepPi)
{
    // A term keeps only its constant part, and the same strip runs down every child. The node is
    // then marked unsimplified.
    if (m_nodeType == TermNode) {
        m_term = m_term.constantPart(!keepPi, !keepE);
        m_term.invalidateLayout();
    }
    for (int i = 0; i < childCount(); ++i)
        child(i)->stripToCoefficients(keepE, keepPi);
    markUnsimplified();
}

int MExpression::termCount() const
{
    // A term counts as 1 even before legality is checked.
    if (m_nodeType == TermNode)
        return 1;
    if (!isLegal())
        return -1;
    MExpression copy(*this);
    copy.simplify(600);
    if (!copy.isPolynomial())
        return -1;
    switch (copy.nodeType()) {
    // A product counts as one term, and a sum adds up the counts of its children.
    case Sum: {
        int total = 0;
        for (int i = 0; i < copy.childCount(); ++i) {
            const int count = copy.child(i)->termCount();
            if (count < 0)
                return -1;
            total += count;
        }
        return total;
    }
    case Product:
    case TermNode:
        return 1;
    case Quotient:
        return copy.child(0)->termCount();
    default:
        return -1;
    }
}

// ---- Term orderings
// ------------------------------------------------------------------------------

bool MExpression::sortTermsByExponent(char symbol, int order)
{
    // Needs a sum, a non-zero symbol and one of the two orders. Any non-term child makes it return
    // false before anything moves.
    if (m_nodeType != Sum || symbol == 0 ||
        (order != kOrderAscending && order != kOrderDescending)) {
        return false;
    }
    const int count = childCount();
    std::vector<int> exponents(count);
    for (int i = 0; i < count; ++i) {
        if (child(i)->nodeType() != TermNode)
            return false;
        exponents[i] = child(i)->term().exponentOf(symbol);
    }
    // A selection sort that exchanges two slots through a pair of replaceAt calls. It is not
    // stable, so equal exponents may change their relative order.
    for (int i = 0; i + 1 < count; ++i) {
        int chosen = i;
        for (int j = i + 1; j < count; ++j) {
            const bool better = order == kOrderAscending ? exponents[j] < exponents[chosen]
                                                         : exponents[j] > exponents[chosen];
            if (better)
                chosen = j;
        }
        if (chosen != i) {
            MExpression* moved = m_children.replaceAt(chosen, m_children.at(i));
            m_children.replaceAt(i, moved);
            std::swap(exponents[i], exponents[chosen]);
        }
    }
    m_layout.invalidate();
    return true;
}

bool MExpression::sortTerms(int order)
{
    if (m_nodeType != Sum || childCount() == 0)
        return false;
    char symbol = 0;
    // The sort symbol is the highest-power symbol of the first term, or of the last term if the
    // first gives none.
    const MExpression* first = child(0);
    if (first->nodeType() == TermNode)
        symbol = first->term().highestPowerSymbol(true);
    if (symbol == 0) {
        const MExpression* last = child(childCount() - 1);
        if (last->nodeType() == TermNode)
            symbol = last->term().highestPowerSymbol(true);
    }
    if (symbol == 0)
        return false;
    // Returns true even when sortTermsByExponent declined, for example when some child is not a
    // term.
    sortTermsByExponent(symbol, order);
    return true;
}

bool MExpression::sortTermsByDegree()
{
    if (m_nodeType != Sum)
        return false;
    const int count = childCount();
    std::vector<int> degrees(count);
    for (int i = 0; i < count; ++i)
        degrees[i] = child(i)->degree(false, false);
    // Highest degree first; children whose degree is unknown (-1) end up last.
    for (int i = 0; i + 1 < count; ++i) {
        int chosen = i;
        for (int j = i + 1; j < count; ++j) {
            if (degrees[j] > degrees[chosen])
                chosen = j;
        }
        if (chosen != i) {
            MExpression* moved = m_children.replaceAt(chosen, m_children.at(i));
            m_children.replaceAt(i, moved);
            std::swap(degrees[i], degrees[chosen]);
        }
    }
    m_layout.invalidate();
    return true;
}

bool MExpression::sortTermsLeadingPositive()
{
    if (m_nodeType != Sum)
        return false;
    // Both orders are tried on copies. Descending wins when it leads with a positive term, then
    // ascending, and descending is the fallback.
    MExpression descending(*this);
    descending.sortTerms(kOrderDescending);
    MExpression ascending(*this);
    ascending.sortTerms(kOrderAscending);
    if (isPositiveTerm(descending.child(0)))
        *this = std::move(descending);
    else if (isPositiveTerm(ascending.child(0)))
        *this = std::move(ascending);
    else
        *this = std::move(descending);
    return true;
}

// ---- Rational functions and translations
// ---------------------------------------------------------

int MExpression::horizontalAsymptote(MExpression& out) const
{
    // Returns 0 when the expression is not a rational function of known degrees, and 1 with out
    // set when there is an asymptote.
    if (!isLegal())
        return 0;
    MExpression copy(*this);
    copy.simplify(600);
    MExpression numerator(copy);
    MExpression denominator(1);
    if (copy.nodeType() == Quotient) {
        numerator.dropDenominator();
        denominator = copy.childCopy(1);
    }
    if (!numerator.isPolynomial() || !denominator.isPolynomial())
        return 0;
    const int e = numerator.degree(false, false);
    const int f = denominator.degree(false, false);
    // A polynomial whose degree cannot be told is no rational function of known shape.
    if (e < 0 || f < 0)
        return 0;
    // Example: (2x^2 + 1) / (4x^2) has e = f = 2, so out is 2 / 4, simplified. With e < f out is
    // 0.
    if ((e != 0 || f != 0) && f >= e) {
        if (e < f) {
            out = MExpression(0);
        } else {
            MExpression top, bottom;
            numerator.coefficientOfDegree(top, e, true, true);
            denominator.coefficientOfDegree(bottom, f, true, true);
            out = top / bottom;
            out.simplify(600);
        }
        return 1;
    }
    // The numerator's degree exceeds the denominator's, or both degrees are 0.
    return -1;
}

MExpression MExpression::translated(int h, int k) const
{
    MExpression copy(*this);
    // Without the variable from zivodiVariable() only the vertical shift k applies.
    const char x = zivodiVariable();
    if (h != 0 && x != 0) {
        // Example: h = 3 substitutes x - 3 for x, and k is then added to the whole expression.
        MExpression shifted = MExpression(MTerm(x, 1)) - MExpression(h);
        shifted.simplify(600);
        copy.substitute(x, shifted, 0);
    }
    if (k != 0)
        copy = copy + MExpression(k);
    return copy;
}

// ---- Queries and rewrites built on the polynomial structure
// --------------------------------------

bool MExpression::isBinomial() const
{
    // The expression must be a polynomial whose simplified form has exactly two terms.
    return isPolynomial() && termCount() == 2;
}

bool MExpression::isRationalValued(bool allowPiAndE) const
{
    switch (m_nodeType) {
    case TermNode:
        return m_term.isRealTerm(allowPiAndE);
    case Root: {
        MExpression copy(*this);
        copy.simplifyStandardNode(nullptr);
        return copy.nodeType() != Root && copy.isRationalValued(allowPiAndE);
    }
    case Power: {
        MExpression copy(*this);
        // Marked unsimplified so that the standard pass really rewrites the power. Any root left
        // anywhere in the result makes it irrational.
        copy.markUnsimplified();
        copy.simplifyStandardNode(nullptr);
        return copy.nodeType() != Root && !copy.hasNodeOfType(Root, false);
    }
    default:
        for (int i = 0; i < childCount(); ++i) {
            if (!child(i)->isRationalValued(allowPiAndE))
                return false;
        }
        return isLegal();
    }
}

void MExpression::expandIntegerPowers(MSimplifyOptions* options)
{
    // Written out, nested powers multiply their copies level by level: the
    // request's work budget bounds them.
    if (MWorkBudget::runOut()) {
        return;
    }
    // Children are expanded first, so a power sees already expanded operands.
    for (int i = 0; i < childCount(); ++i) {
        MExpression* c = child(i);
        if (c->nodeType() != TermNode)
            c->expandIntegerPowers(options);
    }
    // Only a power node is rewritten as a repeated product, with the limit 800 and the given
    // options.
    if (m_nodeType == Power)
        powerToRepeatedProduct(800, options);
    tidy();
}

int MExpression::factorCount() const
{
    // The count is taken from an expanded copy: a product gives its child count, and anything else
    // counts as one factor.
    MExpression copy(*this);
    copy.expandIntegerPowers(nullptr);
    return copy.nodeType() == Product ? copy.childCount() : 1;
}

std::vector<MExpression> MExpression::factors()
{
    // Unlike factorCount, this expands the powers of this expression itself before copying out its
    // factors.
    expandIntegerPowers(nullptr);
    std::vector<MExpression> out;
    if (m_nodeType == Product) {
        out.reserve(size_t(childCount()));
        for (int i = 0; i < childCount(); ++i)
            out.push_back(*child(i));
    } else {
        out.push_back(*this);
    }
    return out;
}
