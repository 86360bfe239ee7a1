// Quotient passes: cancelling terms and whole factors, rationalising
// denominators, proper fractions by long division, and cancelling powers
// across the fraction bar by their exponents.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "util/core/NumericHelpers.h"

#include <vector>

namespace {

// Simplifies quotients in the factored pass and supplies the pieces it and other passes use.
// simplifyQuotientFactored first simplifies the children, turns a quotient in the denominator into
// a product and a quotient in the numerator into one fraction, then applies zero rules, cancels
// whole factors and leading terms, rationalises the denominator, moves a sign off a term
// denominator and drops unit factors. cancelQuotientFactors writes through pointers into the live
// tree and compares standard-form copies, so the sides change only where a match is found.
// rationalizeDenominator gets a multiplier from rationalizingFactor and restores the quotient when
// one step does not clear the radicals. polynomialDivide does the long division behind
// splitProperFraction, and cancelPowersAcross pulls matching powers out of the denominator with
// extractMatchingPower, subject to exponentCancellationAllowed.
bool isTermNode(const MExpression* e)
{
    return e && e->nodeType() == MExpression::TermNode;
}

bool isPowerNode(const MExpression* e)
{
    // The child count is checked too, because callers read child(0) and child(1) right after this
    // test.
    return e && e->nodeType() == MExpression::Power && e->childCount() == 2;
}

// The term of a quotient side: the side when it is a term, else the first
// factor of a product that is one.
MExpression* leadingTermNode(MExpression* side)
{
    if (isTermNode(side)) {
        return side;
    }
    if (side->nodeType() == MExpression::Product) {
        for (int i = 0; i < side->childCount(); ++i) {
            if (isTermNode(side->child(i))) {
                return side->child(i);
            }
        }
    }
    // Null when the side is neither a term nor a product holding one; cancelTermFactors then
    // leaves the quotient alone.
    return nullptr;
}

// The factors of a quotient side, left in the tree.
std::vector<MExpression*> sideFactors(MExpression* side)
{
    // The pointers point into the quotient itself, so writing through them, as setToOne does,
    // changes the side in place; a side that is not a product gives one pointer, to itself.
    std::vector<MExpression*> out;
    if (side->nodeType() == MExpression::Product) {
        for (int i = 0; i < side->childCount(); ++i) {
            out.push_back(side->child(i));
        }
    } else {
        out.push_back(side);
    }
    return out;
}

MExpression standardCopy(const MExpression& e, MSimplifyOptions* options = nullptr)
{
    // The copy is put in standard form and the tree is left as it is, so sides can be compared in
    // one normal form without rewriting them.
    MExpression copy(e);
    copy.simplifyStandardNode(options);
    return copy;
}

// Code 800 runs the factored pass and 801 the standard pass; any other code does nothing. The node
// is not marked unsimplified here, so callers mark it first, as flattenNestedNumerator does.
void resimplify(MExpression& node, int code, MSimplifyOptions* options)
{
    if (code == 800) {
        node.simplifyFactoringNode(options);
    } else if (code == 801) {
        node.simplifyStandardNode(options);
    }
}

void setToOne(MExpression* e)
{
    *e = MExpression(1);
}

bool isZero(const MExpression& e)
{
    return e.isEquivalent(MExpression(0));
}

// a + b with b's sign changed: the conjugate of a sum of two terms.
MExpression conjugateOf(const MExpression& sum)
{
    // Only child(1) is negated, so the sum needs at least two children. For example, sqrt(x) + 3
    // gives sqrt(x) - 3, and their product x - 9 has no root.
    MExpression conjugate(sum);
    *conjugate.child(1) *= MExpression(-1);
    conjugate.markUnsimplified();
    return conjugate;
}

// Term divisions that extractMatchingPower attempts on one denominator term;
// far more than any exponent a course expression holds.
constexpr int kMaxTermDivisions = 4096;

} // namespace

void MExpression::simplifyQuotientFactored(MSimplifyOptions* options)
{
    simplifyChildrenFactored(options);
    // Simplifying the children can turn this node into something else, or into a quotient of
    // another shape; the steps below assume a two-child quotient.
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    MExpression* denominator = child(1);
    // Moving the inner denominator's second child to the front makes b/c into c/b; the outer node
    // then becomes a product, so 6/(2/3) is run again as 6 (3/2).
    if (denominator->nodeType() == Quotient && denominator->childCount() == 2) {
        // a/(b/c) = a (c/b)
        denominator->childArray().moveToFront(1);
        denominator->markUnsimplified();
        m_nodeType = Product;
        markUnsimplified();
        simplifyFactoringNode(options);
        return;
    }
    flattenNestedNumerator(800, options);
    // A finished state here means the flattening already ran the whole factored pass on this node,
    // so the steps below would only repeat it.
    if (m_state == FactoredDone) {
        return;
    }
    // The order matters: factors cancel before rationalising, so the rationalising factor
    // multiplies the smaller sides, and the sign step sees the denominator after rationalising.
    applyZeroRules();
    cancelQuotientFactors(options);
    cancelTermFactors();
    rationalizeDenominator(800, options);
    makeDenominatorPositive(options);
    dropUnitFactor();
    collapseZivodiChild();
    // The steps above can leave a product or a single expression; signs are normalised on each
    // side of a quotient, or on the product itself.
    if (m_nodeType == Quotient && childCount() == 2) {
        child(0)->normalizeSignFactors();
        child(1)->normalizeSignFactors();
    } else if (m_nodeType == Product) {
        normalizeSignFactors();
    }
}

void MExpression::flattenNestedNumerator(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    MExpression* inner = child(0);
    if (inner->nodeType() != Quotient || inner->childCount() != 2) {
        return;
    }
    // (a/b)/c = a/(b c)
    MExpression* a = inner->child(0);
    MExpression* b = inner->child(1);
    // Both child arrays are emptied before the inner node is deleted, so that a, b and c, which
    // are reused below, are not freed with it. For example, (x/2)/3 becomes x/(2 3).
    inner->childArray().clear();
    MExpression* c = m_children.at(1);
    m_children.clear();
    delete inner;
    m_children.append(a);
    m_children.append(new MExpression(Product, b, c));
    markUnsimplified();
    resimplify(*this, code, options);
}

bool MExpression::cancelTermFactors()
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return false;
    }
    // A side's term is its first TermNode factor, which need not be at index 0 of a product.
    MExpression* top = leadingTermNode(child(0));
    MExpression* bottom = leadingTermNode(child(1));
    if (!top || !bottom) {
        return false;
    }
    // The terms are copied beforehand, so comparing them afterwards tells whether
    // cancelCommonFactors changed either one.
    const MTerm topBefore(top->term());
    const MTerm bottomBefore(bottom->term());
    cancelCommonFactors(top->term(), bottom->term());
    // Only a change marks the nodes: a finished quotient whose terms have
    // nothing in common stays finished.
    if (top->term() == topBefore && bottom->term() == bottomBefore) {
        // The result is true whenever both sides have a term, even when nothing was cancelled;
        // only the marking below depends on a change.
        return true;
    }
    top->invalidateLayout();
    top->markUnsimplified();
    bottom->invalidateLayout();
    bottom->markUnsimplified();
    markUnsimplified();
    // Tidying lets a side whose term cancelled to a unit lose it.
    child(0)->tidy();
    child(1)->tidy();
    return true;
}

void MExpression::cancelQuotientFactors(MSimplifyOptions* options)
{
    // Past the work budget nothing more is cancelled: the standard copies
    // below would each copy a whole side.
    if (m_nodeType != Quotient || childCount() != 2 || MWorkBudget::runOut()) {
        return;
    }
    // When the options ask for cancelling by exponents, this pass cancels nothing.
    if (options && options->cancelByExponents != 0) {
        return;
    }
    MExpression* numerator = child(0);
    MExpression* denominator = child(1);
    // A side that is a single term is handled by cancelTermFactors, which runs after this in the
    // factored pass.
    if (isTermNode(numerator) || isTermNode(denominator)) {
        return;
    }
    if (!numerator->isLegal() || !denominator->isLegal()) {
        return;
    }
    std::vector<MExpression*> top = sideFactors(numerator);
    std::vector<MExpression*> bottom = sideFactors(denominator);
    // Set wherever a factor is cancelled.
    bool changed = false;

    // With one factor on each side, standard forms decide: (x+1)/(x+1) gives 1 and (x-1)/(1-x)
    // gives -1, and 0 over 0 is cleared rather than made 1. Otherwise the pass goes on only for
    // two powers of an equivalent base, which the power step below can reduce.
    if (top.size() == 1 && bottom.size() == 1) {
        MExpression n = standardCopy(*top[0]);
        MExpression d = standardCopy(*bottom[0]);
        if (n.isEquivalent(d)) {
            if (isZero(n)) {
                clear();
            } else {
                *this = MExpression(1);
            }
            return;
        }
        if (n.isEquivalent(standardCopy(-d))) {
            if (isZero(n)) {
                clear();
            } else {
                *this = MExpression(-1);
            }
            return;
        }
        if (!(isPowerNode(&n) && isPowerNode(&d) && n.child(0)->isEquivalent(*d.child(0)))) {
            return;
        }
    }

    // Identical factors.
    std::vector<bool> topMatched(top.size(), false);
    std::vector<bool> bottomMatched(bottom.size(), false);
    // Each bottom factor matches at most one top factor, by exact structure. A matched zero stops
    // the search for that top factor without cancelling, so a zero is never divided away.
    for (size_t i = 0; i < top.size(); ++i) {
        for (size_t j = 0; j < bottom.size(); ++j) {
            if (bottomMatched[j] || !top[i]->isIdentical(*bottom[j])) {
                continue;
            }
            if (!isZero(*top[i])) {
                setToOne(top[i]);
                setToOne(bottom[j]);
                topMatched[i] = true;
                bottomMatched[j] = true;
                markUnsimplified();
                changed = true;
            }
            break;
        }
    }
    bool allTop = true;
    bool allBottom = true;
    for (bool m : topMatched) {
        allTop = allTop && m;
    }
    for (bool m : bottomMatched) {
        allBottom = allBottom && m;
    }
    // When every factor on one side cancelled, the 1s left behind are dropped from both sides and
    // then from the quotient, so x(x+1)/(x+1) ends as x. The guard bounds the loop at 4096 drops.
    if (allTop || allBottom) {
        for (int side = 0; side < 2; ++side) {
            MExpression* part = child(side);
            int guard = 0;
            while (part->dropUnitFactor() && ++guard < 4096) {
            }
            part->collapseZivodiChild();
        }
        dropUnitFactor();
        return;
    }

    // Roots with equal indices: their radicands divided into one another.
    if (numerator->containsRoot() && denominator->containsRoot()) {
        // Roots of equivalent index have their radicands divided into each other. For example,
        // sqrt(8)/sqrt(2) gives the ratio 4, so the top becomes sqrt(4) and the bottom sqrt(1). A
        // simplified ratio that is still a quotient is split between the two radicands. The loop
        // does not stop at a match, so one top root can meet several bottom roots.
        for (MExpression* n : top) {
            if (n->nodeType() != Root || n->childCount() != 2) {
                continue;
            }
            for (MExpression* d : bottom) {
                if (d->nodeType() != Root || d->childCount() != 2 ||
                    !n->child(0)->isEquivalent(*d->child(0))) {
                    continue;
                }
                MExpression ratio = *n->child(1) / *d->child(1);
                ratio.simplifyStandardNode(options);
                if (ratio.nodeType() == Quotient && ratio.childCount() == 2) {
                    *n->child(1) = *ratio.child(0);
                    *d->child(1) = *ratio.child(1);
                } else {
                    *n->child(1) = ratio;
                    *d->child(1) = MExpression(1);
                }
                n->markUnsimplified();
                d->markUnsimplified();
                markUnsimplified();
                changed = true;
            }
        }
    }

    // Working copies, zero factors left out.
    std::vector<MExpression*> topFactors;
    // Each copies vector is kept parallel to its factors vector, so index i names the same factor
    // in both. Zero factors are left out, so they never cancel.
    std::vector<MExpression> topCopies;
    std::vector<MExpression*> bottomFactors;
    std::vector<MExpression> bottomCopies;
    for (MExpression* n : top) {
        if (!isZero(*n)) {
            topFactors.push_back(n);
            topCopies.push_back(standardCopy(*n));
        }
    }
    for (MExpression* d : bottom) {
        if (!isZero(*d)) {
            bottomFactors.push_back(d);
            bottomCopies.push_back(standardCopy(*d));
        }
    }
    if (topCopies.empty() || bottomCopies.empty()) {
        return;
    }
    std::vector<bool> bottomUsed(bottomCopies.size(), false);
    std::vector<bool> topUsed(topCopies.size(), false);

    // Equal and opposite factors.
    for (size_t i = 0; i < topCopies.size(); ++i) {
        bool done = false;
        for (size_t j = 0; j < bottomCopies.size() && !done; ++j) {
            if (!bottomUsed[j] && topCopies[i].isEquivalent(bottomCopies[j])) {
                setToOne(topFactors[i]);
                setToOne(bottomFactors[j]);
                topCopies[i] = MExpression(1);
                bottomCopies[j] = MExpression(1);
                topUsed[i] = bottomUsed[j] = done = true;
            }
        }
        if (done) {
            markUnsimplified();
            changed = true;
            continue;
        }
        const MExpression negated = standardCopy(MExpression(-1) * topCopies[i]);
        for (size_t j = 0; j < bottomCopies.size() && !done; ++j) {
            if (!bottomUsed[j] && bottomCopies[j].isEquivalent(negated)) {
                *topFactors[i] = MExpression(-1);
                setToOne(bottomFactors[j]);
                topCopies[i] = MExpression(1);
                bottomCopies[j] = MExpression(1);
                topUsed[i] = bottomUsed[j] = done = true;
            }
        }
        if (done) {
            markUnsimplified();
            changed = true;
        }
    }

    // Powers with equivalent bases: the smaller exponent cancels.
    for (size_t i = 0; i < topCopies.size(); ++i) {
        if (topUsed[i] || !isPowerNode(&topCopies[i])) {
            continue;
        }
        for (size_t j = 0; j < bottomCopies.size(); ++j) {
            if (bottomUsed[j] || !isPowerNode(&bottomCopies[j]) ||
                !topCopies[i].child(0)->isEquivalent(*bottomCopies[j].child(0))) {
                continue;
            }
            if (!isPowerNode(topFactors[i]) || !isPowerNode(bottomFactors[j])) {
                continue;
            }
            MExpression u = *topFactors[i]->child(1) - *bottomFactors[j]->child(1);
            u.simplifyStandardNode(options);
            if (!u.isNegative()) {
                *topFactors[i]->child(1) = u;
                topFactors[i]->markUnsimplified();
                topCopies[i] = standardCopy(*topFactors[i]);
                setToOne(bottomFactors[j]);
                bottomCopies[j] = MExpression(1);
                bottomUsed[j] = true;
                markUnsimplified();
                changed = true;
                break;
            }
            MExpression v = *bottomFactors[j]->child(1) - *topFactors[i]->child(1);
            v.simplifyStandardNode(options);
            if (v.isNegative()) {
                continue;
            }
            *bottomFactors[j]->child(1) = v;
            bottomFactors[j]->markUnsimplified();
            bottomCopies[j] = standardCopy(*bottomFactors[j]);
            setToOne(topFactors[i]);
            topCopies[i] = MExpression(1);
            topUsed[i] = true;
            markUnsimplified();
            changed = true;
            break;
        }
    }
    // The sides are passed again only when something was cancelled.
    if (changed) {
        // Only the sides are marked here; the quotient itself was marked at each cancellation
        // above.
        numerator->markUnsimplified();
        denominator->markUnsimplified();
    }
}

void MExpression::makeDenominatorPositive(MSimplifyOptions* options)
{
    // Only a single-term denominator is looked at.
    if (m_nodeType != Quotient || childCount() != 2 || !isTermNode(child(1))) {
        return;
    }
    const double value = child(1)->term().coefficient().toDouble();
    // The test is written as !(value <= 0), so a coefficient that does not compare, such as NaN,
    // is left alone, while zero is negated. For example, x/(-2) becomes (-x)/2.
    if (!(value <= 0.0)) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        *child(side) *= MExpression(-1);
        child(side)->simplifyStandardNode(options);
    }
    markUnsimplified();
}

void MExpression::rationalizeDenominator(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    if (options && options->rationalizeDenominators == 0) {
        return;
    }
    if (child(1)->isRationalValued(true)) {
        return;
    }
    // A copy is passed because rationalizingFactor simplifies the expression it is called on.
    MExpression copy(*child(1));
    MExpression factor;
    if (!copy.rationalizingFactor(factor, options)) {
        return;
    }
    // The snapshot is what the quotient returns to when the denominator stays irrational.
    const MExpression before(*this);
    if (options && options->cancelByExponents != 0) {
        // In exponent mode, absolute values are removed from the factor and its roots become
        // fractional powers, so that both sides are multiplied as powers. For example,
        // 1/(sqrt(x)+1) is multiplied by sqrt(x)-1 above and below, leaving x - 1 underneath.
        factor.removeAbsoluteValues();
        rootsToFractionalPowers(factor);
        factor.simplify(600, options);
        // The denominator's roots are written as powers too, so that the
        // factor's powers meet them and their exponents add up.
        rootsToFractionalPowers(*child(1));
        for (int side = 0; side < 2; ++side) {
            *child(side) *= factor;
            child(side)->simplify(600, options);
        }
    } else {
        for (int side = 0; side < 2; ++side) {
            *child(side) *= factor;
            child(side)->simplifyStandardNode(options);
        }
    }
    markUnsimplified();
    // The simplification can change this node, and then there is no denominator left to check.
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    // One step did not clear the denominator (a nested radical such as
    // 1/sqrt(sqrt(x) + 1)): the quotient keeps the denominator it had.
    if (!child(1)->isRationalValued(true)) {
        *this = before;
        return;
    }
    if (code == 800) {
        simplifyFactoringNode(options);
    } else {
        simplifyStandardNode(options);
    }
}

bool MExpression::rationalizingFactor(MExpression& factor, MSimplifyOptions* options)
{
    if (options && options->cancelByExponents != 0) {
        // In exponent mode the state is reset so that the simplification below runs again, even on
        // a node already marked done.
        setSimplifiedState(NotSimplified, false);
    }
    simplify(603, nullptr);
    if (m_nodeType != Sum && m_nodeType != Product && m_nodeType != TermNode &&
        m_nodeType != Root) {
        return false;
    }
    if (isRationalValued(true)) {
        return false;
    }
    const int n = termCount();
    // Without roots, a single term qualifies only when it is imaginary; it gets a factor built
    // from -1 when its coefficient is positive and from 1 otherwise. A two-term sum gets its
    // conjugate.
    if ((n == 1 || n == 2) && !containsRoot()) {
        if (n == 1) {
            if (m_nodeType != TermNode || !m_term.isImaginary()) {
                return false;
            }
            const bool positive = m_term.coefficient().toDouble() > 0.0;
            factor = MExpression(MTerm(MNumber(positive ? -1 : 1, true)));
            factor.tidy();
            return true;
        }
        if (m_nodeType != Sum || childCount() != 2) {
            return false;
        }
        factor = conjugateOf(*this);
        return true;
    }
    int k = 0;
    // A root with an integer index k of at least 2 and no variable exponent below it gets a k-th
    // root that completes a k-th power. For k = 2 this is the root itself, since sqrt(a) sqrt(a) =
    // a. For a cube root of x+1 it is the cube root of (x+1)^2. A term radicand asks its term for
    // the factor.
    if (m_nodeType == Root && childCount() == 2 && child(0)->getInteger(k) && k >= 2 &&
        !hasVariableExponent()) {
        const MExpression* radicand = child(1);
        if (k == 2) {
            factor = *this;
        } else if (isTermNode(radicand)) {
            factor = makeRoot(MExpression(k), radicand->term().rationalizingFactor(k));
        } else {
            factor = makeRoot(MExpression(k), *radicand ^ MExpression(k - 1));
        }
        return true;
    }
    if (m_nodeType == Product) {
        // The factor of a product is the product of its factors' own rationalizing factors.
        // Factors that need none are skipped, and a single result stands alone rather than in a
        // one-child product.
        MExpression product(Product, nullptr, nullptr);
        for (int i = 0; i < childCount(); ++i) {
            MExpression part(*child(i));
            MExpression partFactor;
            if (part.rationalizingFactor(partFactor, options)) {
                product.childArray().append(new MExpression(partFactor));
            }
        }
        if (product.childCount() == 0) {
            return false;
        }
        if (product.childCount() == 1) {
            product.replaceByChild(0);
        }
        factor = product;
        return true;
    }
    // The conjugate suits only square roots: sqrt(2)+sqrt(3) times sqrt(2)-sqrt(3) is 2 - 3 = -1.
    if (m_nodeType == Sum && childCount() == 2 && hasOnlySquareRoots()) {
        factor = conjugateOf(*this);
        return true;
    }
    return false;
}

void rootsToFractionalPowers(MExpression& tree)
{
    if (!tree.isLegal()) {
        return;
    }
    // The node is converted before its children are visited, so the recursion goes into the new
    // power's base and its 1/index exponent, and a nested root inside the radicand is reached too.
    tree.rootToFractionalPower();
    for (int i = 0; i < tree.childCount(); ++i) {
        rootsToFractionalPowers(*tree.child(i));
    }
}

bool MExpression::rootToFractionalPower()
{
    if (m_nodeType != Root || childCount() != 2) {
        return false;
    }
    MExpression* index = child(0);
    MExpression* radicand = child(1);
    // The children are detached before reuse, so they move into the new power rather than being
    // freed. For example, the cube root of x becomes x^(1/3).
    m_children.clear();
    auto* exponent = new MExpression(Quotient, new MExpression(1), index);
    MExpression power(Power, radicand, exponent);
    takeFrom(power);
    markUnsimplified();
    return true;
}

bool MExpression::hasVariableExponent() const
{
    // A term's own exponents are not looked at; only Power nodes whose exponent has variables
    // count.
    if (m_nodeType == TermNode || !isLegal()) {
        return false;
    }
    if (m_nodeType == Power && childCount() == 2 && child(1)->variableCount(true, true) > 0) {
        return true;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->hasVariableExponent()) {
            return true;
        }
    }
    return false;
}

bool MExpression::hasOnlySquareRoots() const
{
    if (!isLegal()) {
        return false;
    }
    if (m_nodeType == TermNode) {
        return true;
    }
    // The answer for a Root is given by its index alone: it must be equivalent to 2.
    if (m_nodeType == Root) {
        return childCount() == 2 && child(0)->isEquivalent(MExpression(2));
    }
    for (int i = 0; i < childCount(); ++i) {
        if (!child(i)->hasOnlySquareRoots()) {
            return false;
        }
    }
    return true;
}

bool MExpression::hasVariableFreeDenominators() const
{
    // At a quotient or a power, the answer is whether its second child has no variables.
    if ((m_nodeType == Quotient || m_nodeType == Power) && childCount() == 2) {
        return child(1)->variableCount(true, true) == 0;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (!child(i)->hasVariableFreeDenominators()) {
            return false;
        }
    }
    return true;
}

bool MExpression::splitProperFraction(MSimplifyOptions* options)
{
    if (m_nodeType != Quotient || childCount() != 2 || child(0)->nodeType() != Sum) {
        return false;
    }
    // For example, over a term, (2x+4)/2 becomes 2x/2 + 4/2. Over a sum, (x^2+1)/(x+1) becomes the
    // quotient x-1 plus the remainder over the divisor, 2/(x+1).
    if (isTermNode(child(1))) {
        return splitOverTermDenominator(options);
    }
    MExpression quotient;
    MExpression remainder;
    if (!polynomialDivide(*child(0), *child(1), quotient, remainder)) {
        return false;
    }
    MExpression properPart = remainder / *child(1);
    properPart.simplifyStandardNode(options);
    MExpression result = quotient + properPart;
    takeFrom(result);
    markUnsimplified();
    tidy();
    return true;
}

bool MExpression::splitOverTermDenominator(MSimplifyOptions* options)
{
    if (m_nodeType != Quotient || childCount() != 2 || child(0)->nodeType() != Sum ||
        !isTermNode(child(1))) {
        return false;
    }
    const MExpression* numerator = child(0);
    MExpression sum(Sum, nullptr, nullptr);
    for (int i = 0; i < numerator->childCount(); ++i) {
        // Each addend is divided by the term and simplified by itself, so every part of the sum is
        // finished before it is put in.
        auto* part = new MExpression(*numerator->child(i) / *child(1));
        part->simplifyStandardNode(options);
        part->foldDecimalQuotient();
        sum.childArray().append(part);
    }
    takeFrom(sum);
    markUnsimplified();
    return true;
}

namespace {

const MExpression& leadingTerm(const MExpression& sorted)
{
    // The first addend of a sum sorted by degree; any other expression is its own leading term.
    if (sorted.nodeType() == MExpression::Sum && sorted.childCount() > 0) {
        return *sorted.child(0);
    }
    return sorted;
}

} // namespace

bool polynomialDivide(const MExpression& dividend, const MExpression& divisor,
                      MExpression& quotient, MExpression& remainder, int maxSteps)
{
    MExpression n(dividend);
    MExpression d(divisor);
    // A dividend of lower degree than the divisor is refused before any simplification is done.
    if (!n.isPolynomial() || !d.isPolynomial() || n.degree(false, false) < d.degree(false, false)) {
        return false;
    }
    n.simplify(603, nullptr);
    d.simplify(603, nullptr);
    int degreeN = n.degree(false, false);
    const int degreeD = d.degree(false, false);
    // A divisor that is a single term or a constant is not divided here.
    if (degreeN < 0 || degreeD < 1 || d.nodeType() != MExpression::Sum) {
        return false;
    }
    // Both sides are sorted so that leadingTerm reads the term sortTermsByDegree puts first.
    n.sortTermsByDegree();
    d.sortTermsByDegree();
    MExpression q;
    bool first = true;
    int steps = 0;
    // Traced on x^2+1 over x+1: e = x leaves -x+1, then e = -1 leaves 2, whose degree 0 is below
    // 1. So q = x-1 and the remainder is 2. A step count above maxSteps, a non-polynomial step
    // quotient or a negative degree makes the division fail.
    while (degreeN >= degreeD) {
        if (++steps > maxSteps) {
            return false;
        }
        MExpression e = leadingTerm(n) / leadingTerm(d);
        e.simplifyStandardNode(nullptr);
        if (!e.isPolynomial()) {
            return false;
        }
        MExpression next = n - d * e;
        next.simplify(603, nullptr);
        next.sortTermsByDegree();
        n = next;
        if (first) {
            q = e;
            first = false;
        } else {
            q += e;
        }
        degreeN = n.degree(false, false);
        if (degreeN < 0) {
            return false;
        }
    }
    // The loop never ran, because simplifying lowered the dividend's degree below the divisor's;
    // the quotient is then 0 and the remainder is the whole dividend.
    if (first) {
        q = MExpression(0);
    }
    q.flatten();
    q.tidy();
    quotient = q;
    remainder = n;
    return true;
}

bool cancelPowersAcross(MExpression& quotientNode, MExpression& numerator, MExpression& denominator)
{
    bool changed = false;
    switch (numerator.nodeType()) {
    case MExpression::Power: {
        if (numerator.childCount() != 2) {
            return false;
        }
        // extractMatchingPower removes the matching power from the denominator, leaving 1 in its
        // place, and hands it back. The numerator's exponent loses the exponent found: x^5 over
        // x^2 gives x^3 over 1. The caller owns the returned node and deletes it.
        MExpression* found =
            denominator.extractMatchingPower(*numerator.child(0), *numerator.child(1));
        if (found) {
            if (found->nodeType() == MExpression::Power && found->childCount() == 2) {
                *numerator.child(1) -= *found->child(1);
                numerator.markUnsimplified();
                changed = true;
            }
            delete found;
        }
        break;
    }
    case MExpression::Product:
        for (int i = 0; i < numerator.childCount(); ++i) {
            changed = cancelPowersAcross(quotientNode, *numerator.child(i), denominator) || changed;
        }
        break;
    case MExpression::TermNode: {
        MExpression gathered(MExpression::Product, nullptr, nullptr);
        // Each variable v^e of the term is matched on its own, with base v^1. For 3x^2 over the
        // term x^5, the power x^5 comes back and its exponent becomes 2 - 5. The term divided by
        // x^2 leaves 3, and the numerator becomes 3 times x^(-3).
        for (const MVariableFactor& v : numerator.term().factorArray(true)) {
            MVariableFactor unit(v);
            unit.setExponent(1);
            MExpression base{MTerm(unit)};
            MExpression* found = denominator.extractMatchingPower(base, MExpression(v.exponent()));
            if (!found) {
                continue;
            }
            if (found->nodeType() == MExpression::Power && found->childCount() == 2) {
                MExpression rest = MExpression(v.exponent()) - *found->child(1);
                *found->child(1) = rest;
                found->markUnsimplified();
                gathered.childArray().append(found);
                MTerm reduced;
                if (divideIfDivisible(numerator.term(), MTerm(v), reduced)) {
                    numerator.term() = reduced;
                    numerator.invalidateLayout();
                    numerator.markUnsimplified();
                }
            } else {
                delete found;
            }
        }
        if (gathered.childCount() > 0) {
            if (gathered.childCount() == 1) {
                gathered.replaceByChild(0);
            }
            // The gathered powers are multiplied onto the numerator only after every variable of
            // the term has been tried.
            numerator *= gathered;
            changed = true;
        }
        break;
    }
    default: {
        // Any other numerator is matched whole, with exponent 1, and becomes the numerator raised
        // to 1 minus the exponent found.
        MExpression z(numerator);
        MExpression* found = denominator.extractMatchingPower(z, MExpression(1));
        if (found) {
            if (found->nodeType() == MExpression::Power && found->childCount() == 2) {
                MExpression exponent = MExpression(1) - *found->child(1);
                numerator =
                    MExpression(MExpression::Power, new MExpression(z), new MExpression(exponent));
                changed = true;
            }
            delete found;
        }
        break;
    }
    }
    if (changed) {
        quotientNode.markUnsimplified();
    }
    return changed;
}

MExpression* MExpression::extractMatchingPower(const MExpression& base, const MExpression& exponent)
{
    if (m_nodeType == Power && childCount() == 2) {
        if (!child(0)->isEquivalent(base) || !exponentCancellationAllowed(exponent, *child(1))) {
            return nullptr;
        }
        // The children are moved into the returned power before this node is overwritten with 1,
        // so they are not freed with it.
        auto* result = new MExpression(Power, m_children.at(0), m_children.at(1));
        m_children.clear();
        *this = MExpression(1);
        return result;
    }
    if (m_nodeType == Product) {
        for (int i = 0; i < childCount(); ++i) {
            if (MExpression* found = child(i)->extractMatchingPower(base, exponent)) {
                markUnsimplified();
                return found;
            }
        }
        return nullptr;
    }
    if (m_nodeType == TermNode && base.nodeType() == TermNode && base.term().hasVariables(false)) {
        const MTerm saved = m_term;
        int count = 0;
        // The term is divided by the base as often as it divides, up to kMaxTermDivisions times,
        // stopping at a decimal constant. For example, 4x^3 with base x divides three times,
        // leaving 4, and x^3 is returned. When no division happens, or the count reaches the cap
        // or is refused, the saved term is restored.
        while (count < kMaxTermDivisions && isDivisibleBy(m_term, base.term()) &&
               !(m_term.isConstant(true, true) && m_term.coefficient().isDecimal())) {
            MTerm reduced;
            if (!divideTerms(m_term, base.term(), reduced)) {
                break;
            }
            m_term = reduced;
            ++count;
        }
        if (count > 0 && count < kMaxTermDivisions &&
            exponentCancellationAllowed(exponent, MExpression(count))) {
            invalidateLayout();
            markUnsimplified();
            return new MExpression(Power, new MExpression(base), new MExpression(count));
        }
        m_term = saved;
        invalidateLayout();
    }
    return nullptr;
}

bool exponentCancellationAllowed(const MExpression& numeratorExponent,
                                 const MExpression& denominatorExponent)
{
    // Exponents with variables, exponents that do not evaluate, and negative exponents all allow
    // cancelling. A check on numbers alone applies only to two non-negative constants.
    if (numeratorExponent.variableCount(true, true) > 0 ||
        denominatorExponent.variableCount(true, true) > 0) {
        return true;
    }
    double x = 0.0;
    double y = 0.0;
    if (!numeratorExponent.evaluate(x) || !denominatorExponent.evaluate(y)) {
        return true;
    }
    if (x < 0.0 || y < 0.0) {
        return true;
    }
    // A root of the base is not cancelled against whole powers of it.
    return !(isNearlyInteger(y, 400) && x < 1.0);
}
