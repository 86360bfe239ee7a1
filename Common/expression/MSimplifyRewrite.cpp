// The rewriting passes of the modes that ask for a particular written form:
// radicals as fractional powers, like bases gathered, common factors of a
// quotient cancelled, and negative exponents moved across the fraction bar
// (or denominators written as negative powers).

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"

#include <cstdlib>

namespace {

// Both null and a power node that lacks exactly two children (base then exponent) give false, so
// callers can read child(0) and child(1) without further checks.
bool isPowerNode(const MExpression* e)
{
    return e && e->nodeType() == MExpression::Power && e->childCount() == 2;
}

bool isTermNode(const MExpression* e)
{
    return e && e->nodeType() == MExpression::TermNode;
}

// A product side gives its factors (its shell is deleted), any other side
// itself.
void takeSideFactors(MExpression* side, MPointerArray& out)
{
    // The child array is emptied before the shell is deleted, so the shell no longer holds the
    // factors that out now holds; the caller takes over all of them.
    if (side->nodeType() == MExpression::Product) {
        MPointerArray& children = side->childArray();
        for (int i = 0; i < children.count(); ++i) {
            out.append(children.at(i));
        }
        children.clear();
        delete side;
    } else {
        out.append(side);
    }
}

// Equivalence of the two in their standard form, so that x - 1 and
// -1 (1 - x) are recognised.
bool standardEquivalent(const MExpression& a, const MExpression& b)
{
    // The cheap structural comparison comes first; the copies and their standard simplification
    // are paid for only when it fails.
    if (a.isEquivalent(b)) {
        return true;
    }
    MExpression left(a);
    MExpression right(b);
    // Working on copies leaves a and b untouched; marking them unsimplified makes
    // simplifyStandardNode rework them even if they were already simplified.
    left.markUnsimplified();
    right.markUnsimplified();
    left.simplifyStandardNode(nullptr);
    right.simplifyStandardNode(nullptr);
    // A copy that simplifies to something illegal never counts as a match, even if the other copy
    // is illegal too.
    return left.isLegal() && right.isLegal() && left.isEquivalent(right);
}

bool matches(const MExpression& a, const MExpression& b)
{
    return standardEquivalent(a, b);
}

bool matchesNegated(const MExpression& a, const MExpression& b)
{
    // Used for opposite factors such as x - 1 against 1 - x, where cancelling them costs one sign
    // change.
    return standardEquivalent(a, -b);
}

// A term without variables (pi and e count as variables), real, of the
// integer kind.
bool integerConstant(const MExpression& e, int& value)
{
    // value is meaningful only when this returns true.
    return e.getInteger(value);
}

void simplifyExponent(MExpression* power, int mode, MSimplifyOptions* options)
{
    // The exponent is simplified in place, and the power is then marked unsimplified so the power
    // node itself is reworked with its new exponent.
    power->child(1)->simplify(mode, options);
    power->markUnsimplified();
}

// exponent becomes exponent - amount, simplified.
void lowerExponent(MExpression* power, const MExpression& amount, int mode,
                   MSimplifyOptions* options)
{
    // For example, x^5 lowered by 2 becomes x^(5 - 2), which simplifies to x^3.
    MExpression* exponent = power->child(1);
    *exponent -= amount;
    simplifyExponent(power, mode, options);
}

void negateExponent(MExpression* power, int mode, MSimplifyOptions* options)
{
    MExpression* exponent = power->child(1);
    *exponent *= MExpression(-1);
    simplifyExponent(power, mode, options);
}

bool powerWithNegativeExponent(const MExpression* e)
{
    // The sign is read through startsNegative, so an exponent such as -n + 1 counts as negative
    // because its first summand does.
    return isPowerNode(e) && e->child(1)->startsNegative();
}

// The factors of a quotient side, not taken out of the tree.
void sideFactors(const MExpression* side, std::vector<MExpression*>& out)
{
    // The pointers stay owned by the tree. In this code they are only passed to
    // powerWithNegativeExponent, and the const_cast exists only so they fit the vector.
    if (side->nodeType() == MExpression::Product) {
        for (int i = 0; i < side->childCount(); ++i) {
            out.push_back(side->child(i));
        }
    } else {
        out.push_back(const_cast<MExpression*>(side));
    }
}

// One expression from a list of factors (the list is emptied): 1 for none,
// the factor itself for one, else their product.
MExpression* factorsToExpression(MPointerArray& factors)
{
    // Only a product result is marked unsimplified. A single factor, or the 1 made for an empty
    // list, is returned as it is.
    MExpression* result = factors.toProduct();
    if (result->nodeType() == MExpression::Product) {
        result->markUnsimplified();
    }
    return result;
}

} // namespace

// Rewrites (a + b)/c as a/c + b/c, simplifying each part on its own without options. It returns 1
// after a rewrite, and 0 when the node is not a two-sided quotient or its numerator is not a sum
// of at least two parts.
int MExpression::splitQuotientOverSum(int mode)
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return 0;
    }
    const MExpression* numerator = child(0);
    if (numerator->nodeType() != Sum || numerator->childCount() < 2) {
        return 0;
    }
    const MExpression* denominator = child(1);
    MExpression sum(Sum, nullptr, nullptr);
    for (int i = 0; i < numerator->childCount(); ++i) {
        // Each part is built from copies of the summand and of the whole denominator, so the old
        // sides are left for takeFrom to replace.
        auto* part = new MExpression(*numerator->child(i) / *denominator);
        part->simplify(mode, nullptr);
        sum.childArray().append(part);
    }
    takeFrom(sum);
    return 1;
}

// Folds a quotient of two constant terms into one term, and only when at least one coefficient is
// decimal. For example, 1.5/3 becomes a single term if divideIfDivisible produces one; otherwise
// the quotient is kept.
void MExpression::foldDecimalQuotient()
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    const MExpression* a = child(0);
    const MExpression* b = child(1);
    if (!isTermNode(a) || !isTermNode(b) || !a->term().isConstant(true, true) ||
        !b->term().isConstant(true, true)) {
        return;
    }
    // A quotient of two non-decimal constants is left untouched by this pass.
    if (!a->term().coefficient().isDecimal() && !b->term().coefficient().isDecimal()) {
        return;
    }
    // A zero divisor would leave a legal-looking term with an undefined
    // coefficient; the quotient has no value, so the node says so.
    if (b->term().coefficient().isZero()) {
        clear();
        return;
    }
    MTerm folded;
    if (!divideIfDivisible(a->term(), b->term(), folded)) {
        return;
    }
    // The old sides are deleted before the node turns into the folded term.
    m_children.deleteAll();
    m_nodeType = TermNode;
    m_term = folded;
    markUnsimplified();
}

// Nothing below an illegal node is visited. With onlyWithVariables set, a root is converted only
// when its content has a variable.
void MExpression::rootsToPowers(int mode, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (!isLegal()) {
        return;
    }
    if (m_nodeType == Root && childCount() == 2 && (!onlyWithVariables || hasAnyVariable(true))) {
        rootToPower(mode, options);
    }
    // The children are visited after any conversion, so an index or radicand that has become the
    // exponent or base is still searched for nested roots.
    for (int i = 0; i < childCount(); ++i) {
        child(i)->rootsToPowers(mode, options, onlyWithVariables);
    }
}

// Child 0 is the index and child 1 the radicand. For example, the cube root of x^6 becomes
// x^(6/3), which simplifies to x^2, and the square root of x + 1 becomes (x + 1)^(1/2).
void MExpression::rootToPower(int mode, MSimplifyOptions* options)
{
    if (m_nodeType != Root || childCount() != 2) {
        return;
    }
    MExpression* index = child(0);
    MExpression* radicand = child(1);
    // A power radicand keeps its base and has its exponent divided by the index. The radicand is
    // taken out of the children before this node takes over its contents, and it is deleted
    // afterwards.
    if (isPowerNode(radicand)) {
        *radicand->child(1) *= MExpression(Quotient, new MExpression(1), new MExpression(*index));
        radicand->child(1)->simplify(mode, options);
        radicand->markUnsimplified();
        m_children.removeAt(1);
        takeFrom(*radicand);
        delete radicand;
        return;
    }
    MExpression exponent;
    MExpression base;
    MExpression k;
    // Only a real single-variable term is split. variable keeps what takeExponent leaves, and k
    // gets the exponent it reports, giving base^(k/index): the square root of x^3 becomes x^(3/2).
    if (isTermNode(radicand) && radicand->term().coefficient().isReal() &&
        radicand->term().variables().count() == 1) {
        MTerm variable = radicand->term();
        if (variable.takeExponent(k)) {
            base = MExpression(variable);
            exponent = MExpression(Quotient, new MExpression(k), new MExpression(*index));
        }
    }
    // This is the fallback whenever the split did not happen or failed: the whole radicand becomes
    // the base, with exponent 1/index.
    if (base.nodeType() != TermNode || exponent.nodeType() != Quotient) {
        base = *radicand;
        exponent = MExpression(Quotient, new MExpression(1), new MExpression(*index));
    }
    exponent.markUnsimplified();
    MExpression power(Power, new MExpression(base), new MExpression(exponent));
    power.child(1)->simplify(mode, options);
    takeFrom(power);
}

// Works bottom-up. In each product, every power gathers the factors that share its base, adding
// their counts to its exponent. For example, x^2 · 3x gives x^3 · 3, and (x + 1)^2 · (x + 1) · (x
// + 1)^4 gives (x + 1)^7.
void MExpression::combineLikeBases(int mode, MSimplifyOptions* options)
{
    if (!isLegal()) {
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        child(i)->combineLikeBases(mode, options);
    }
    if (m_nodeType != Product) {
        return;
    }
    bool anyChange = false;
    for (int c = 0; c < m_children.count(); ++c) {
        MExpression* power = m_children.at(c);
        if (!isPowerNode(power)) {
            continue;
        }
        MExpression* base = power->child(0);
        bool changed = false;
        if (isTermNode(base)) {
            int g = 0;
            for (int j = 0; j < m_children.count(); ++j) {
                MExpression* f = m_children.at(j);
                if (j == c || !isTermNode(f)) {
                    continue;
                }
                // The term f gives up k whole powers of the base, so it is marked for new layout
                // and new simplification. Only positive k is counted.
                const int k = extractPower(f->term(), base->term());
                if (k > 0) {
                    f->invalidateLayout();
                    f->markUnsimplified();
                    g += k;
                }
            }
            if (g > 0) {
                *power->child(1) += MExpression(g);
                changed = true;
            }
        } else {
            int removed = 0;
            // The scan runs backwards so that deleteAt never skips an entry. c is moved down when
            // a deleted factor sat before the power, so that c still points at the power.
            for (int j = m_children.count() - 1; j >= 0; --j) {
                if (j != c && m_children.at(j)->isEquivalent(*base)) {
                    m_children.deleteAt(j);
                    if (j < c) {
                        --c;
                    }
                    ++removed;
                }
            }
            if (removed > 0) {
                *power->child(1) += MExpression(removed);
                changed = true;
            }
        }
        // Only later powers are merged. An earlier power with an equivalent base would already
        // have gathered this one on its own turn.
        for (int j = c + 1; j < m_children.count();) {
            MExpression* later = m_children.at(j);
            if (isPowerNode(later) && later->child(0)->isEquivalent(*base)) {
                *power->child(1) += *later->child(1);
                m_children.deleteAt(j);
                changed = true;
            } else {
                ++j;
            }
        }
        if (!changed) {
            continue;
        }
        anyChange = true;
        simplifyExponent(power, mode, options);
        // A zero exponent makes the factor 1, so it is dropped and c is stepped back to stay
        // aligned. With a zero base it is 0^0 instead.
        if (power->child(1)->equalsInteger(0)) {
            if (base->equalsInteger(0)) {
                // 0^0 has no value.
                clear();
                return;
            }
            m_children.deleteAt(c);
            --c;
        }
    }
    if (!anyChange) {
        return;
    }
    // Once nothing remains but units, the product collapses. For example, x^2 · x^(-2) reaches
    // exponent 0, the power is dropped, and the node becomes 1.
    markUnsimplified();
    m_children.removeUnitFactors();
    if (m_children.count() == 1) {
        replaceByChild(0);
    } else if (m_children.count() == 0) {
        *this = MExpression(1);
    }
}

// Moves the factors of both sides into the arrays, which now own them, and leaves this node with
// no children. The caller must rebuild the node, for example with rebuildQuotient. A non-quotient
// leaves the arrays untouched.
void MExpression::splitQuotientFactors(MPointerArray& numerator, MPointerArray& denominator)
{
    if (m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    MExpression* a = m_children.at(0);
    MExpression* b = m_children.at(1);
    m_children.clear();
    takeSideFactors(a, numerator);
    takeSideFactors(b, denominator);
}

// The arrays may hold holes left by clearAt, and compact removes them. With no denominator, the
// node becomes the single numerator factor or a product; otherwise it becomes a quotient whose
// sides are each one factor, a product, or 1.
void MExpression::rebuildQuotient(MPointerArray& numerator, MPointerArray& denominator)
{
    m_children.deleteAll();
    numerator.compact();
    denominator.compact();
    if (numerator.isEmpty() && denominator.isEmpty()) {
        *this = MExpression(1);
        return;
    }
    if (denominator.isEmpty()) {
        if (numerator.count() == 1) {
            MExpression* only = numerator.at(0);
            numerator.clear();
            takeFrom(*only);
            delete only;
            return;
        }
        m_nodeType = Product;
        m_children.assign(numerator);
        numerator.clear();
        markUnsimplified();
        return;
    }
    m_nodeType = Quotient;
    m_children.append(factorsToExpression(numerator));
    m_children.append(factorsToExpression(denominator));
    markUnsimplified();
}

// Cancels matching factors across the fraction bar of each quotient, children first. The return
// value reports only a rewrite of this node; the children's results are ignored.
int MExpression::cancelFactorPairs(int mode, MSimplifyOptions* options)
{
    if (!isLegal()) {
        return 0;
    }
    for (int i = 0; i < childCount(); ++i) {
        child(i)->cancelFactorPairs(mode, options);
    }
    if (m_nodeType != Quotient || childCount() != 2) {
        return 0;
    }
    MPointerArray num;
    MPointerArray den;
    splitQuotientFactors(num, den);
    // signChanges counts cancellations of opposite factors such as x - 1 against 1 - x. Only its
    // parity is used after the loops.
    int signChanges = 0;
    bool rewrote = false;
    for (int i = 0; i < num.count(); ++i) {
        for (int j = 0; j < den.count(); ++j) {
            MExpression* n = num.at(i);
            MExpression* d = den.at(j);
            // A cleared numerator slot ends the inner loop at once, and a cleared denominator slot
            // is skipped.
            if (!n) {
                break;
            }
            if (!d) {
                continue;
            }
            // a. Two powers: only their bases decide.
            if (isPowerNode(n) && isPowerNode(d)) {
                // For example, x^5/x^2 lowers the numerator exponent by 2 and removes the
                // denominator, giving x^3.
                const MExpression& b = *n->child(0);
                const MExpression& g = *d->child(0);
                int value = 0;
                if (matches(b, g)) {
                    lowerExponent(n, *d->child(1), mode, options);
                    den.clearAt(j);
                    delete d;
                    rewrote = true;
                } else if (matchesNegated(b, g)) {
                    // With opposite bases, the sign of (-1)^e must be known, so an integer
                    // exponent is needed. (x - 1)^3/(1 - x)^2 gives (x - 1)^1 with 2 % 2 = 0 sign
                    // changes. (1 - x)^3/(x - 1)^(1/2) lowers the denominator to (x - 1)^(-5/2)
                    // and counts 1.
                    if (integerConstant(*d->child(1), value)) {
                        lowerExponent(n, *d->child(1), mode, options);
                        den.clearAt(j);
                        delete d;
                        signChanges += std::abs(value % 2);
                        rewrote = true;
                    } else if (integerConstant(*n->child(1), value)) {
                        lowerExponent(d, *n->child(1), mode, options);
                        num.clearAt(i);
                        delete n;
                        signChanges += std::abs(value % 2);
                        rewrote = true;
                    }
                }
                // Two powers never fall through to the cases below, even when their bases differ.
                continue;
            }
            // b. A power of a term over a term holding whole powers of it.
            if (isPowerNode(n) && isTermNode(n->child(0)) && isTermNode(d)) {
                // For example, x^5/(3x^2): k is 2, the numerator becomes x^3, and the denominator
                // term keeps what extractPower leaves.
                const int k = extractPower(d->term(), n->child(0)->term());
                if (k != 0) {
                    d->invalidateLayout();
                    d->markUnsimplified();
                    lowerExponent(n, MExpression(k), mode, options);
                    rewrote = true;
                    continue;
                }
            }
            // c. A term holding whole powers of a denominator power's base.
            if (isTermNode(n) && isPowerNode(d) && isTermNode(d->child(0))) {
                // For example, 2x^3/x^5: k is 3, the denominator power becomes x^(3 - 5) = x^(-2)
                // and moves into the numerator, and 2 stays behind.
                const int k = extractPower(n->term(), d->child(0)->term());
                if (k != 0) {
                    n->invalidateLayout();
                    n->markUnsimplified();
                    MExpression* exponent = d->child(1);
                    MExpression moved = MExpression(k) - *exponent;
                    *exponent = moved;
                    simplifyExponent(d, mode, options);
                    den.clearAt(j);
                    num.append(d);
                    rewrote = true;
                    continue;
                }
            }
            // d. A factor over a power of it.
            if (isPowerNode(d)) {
                // For example, (x + 1)/(x + 1)^3 gives (x + 1)^(1 - 3) = (x + 1)^(-2), which takes
                // the numerator slot. Against 1 - x instead of x - 1, one sign change is counted
                // whatever the exponent.
                const bool direct = matches(*n, *d->child(0));
                if (direct || matchesNegated(*n, *d->child(0))) {
                    if (!direct) {
                        ++signChanges;
                    }
                    MExpression* exponent = d->child(1);
                    MExpression lowered = MExpression(1) - *exponent;
                    *exponent = lowered;
                    simplifyExponent(d, mode, options);
                    num.replaceAt(i, d);
                    den.clearAt(j);
                    delete n;
                    rewrote = true;
                    continue;
                }
            }
            // e. A power over its base.
            if (isPowerNode(n)) {
                // For example, x^3/x gives x^2, and (x - 1)^3/(1 - x) gives (x - 1)^2 with one
                // sign change.
                const bool direct = matches(*n->child(0), *d);
                if (direct || matchesNegated(*n->child(0), *d)) {
                    if (!direct) {
                        ++signChanges;
                    }
                    lowerExponent(n, MExpression(1), mode, options);
                    den.clearAt(j);
                    delete d;
                    rewrote = true;
                    continue;
                }
            }
            // f. Equal (or opposite) factors.
            const bool direct = matches(*n, *d);
            if (direct || matchesNegated(*n, *d)) {
                if (!direct) {
                    ++signChanges;
                }
                num.clearAt(i);
                den.clearAt(j);
                delete n;
                delete d;
                rewrote = true;
                // The numerator slot is now empty, so no further denominator factor is tried
                // against it.
                break;
            }
        }
    }
    // Holes are removed, first powers are unwrapped and factors of 1 are dropped before
    // rebuilding.
    num.compact();
    den.compact();
    num.unwrapFirstPowers();
    num.removeUnitFactors();
    den.removeUnitFactors();
    den.unwrapFirstPowers();
    const bool odd = (signChanges % 2) != 0;
    // An odd count puts a minus sign on the first term factor of the numerator by negating its
    // coefficient. Only when the numerator has no term factor is a -1 factor appended.
    if (odd) {
        bool negated = false;
        for (int i = 0; i < num.count() && !negated; ++i) {
            if (isTermNode(num.at(i))) {
                num.at(i)->term().negate();
                num.at(i)->invalidateLayout();
                num.at(i)->markUnsimplified();
                negated = true;
            }
        }
        if (!negated) {
            num.append(new MExpression(-1));
        }
    }
    rebuildQuotient(num, den);
    // cancelTermFactors runs only when a sign was folded in and the node is still a quotient.
    if (odd && m_nodeType == Quotient) {
        cancelTermFactors();
    }
    return rewrote ? 1 : 0;
}

// Sums, products and quotients are judged by their first child, and term nodes by the sign of
// their coefficient. Every other node type, and any empty container, gives false. For example, -2x
// + 3 starts negative and x - 2 does not.
bool MExpression::startsNegative() const
{
    switch (m_nodeType) {
    case Sum:
    case Product:
    case Quotient:
        return childCount() > 0 && child(0)->startsNegative();
    case TermNode:
        return m_term.coefficient() < MNumber(0);
    default:
        return false;
    }
}

// Direction 1 moves powers with negative exponents to the other side of the fraction bar.
// Direction 2 turns denominator factors into negative powers in the numerator. Any other direction
// only recurses. Children of a quotient node are not visited in any direction.
void MExpression::moveNegativeExponents(int mode, int direction, MSimplifyOptions* options)
{
    if (!isLegal()) {
        return;
    }
    if (m_nodeType != Quotient) {
        for (int i = 0; i < childCount(); ++i) {
            MExpression* c = child(i);
            // If the power were visited itself, the lone-power branch below would turn it into its
            // own quotient 1/x^n before this product could gather it.
            if (direction == 1 && m_nodeType == Product && powerWithNegativeExponent(c)) {
                // The product gathers this power itself; only its parts are
                // visited.
                c->child(0)->moveNegativeExponents(mode, direction, options);
                c->child(1)->moveNegativeExponents(mode, direction, options);
            } else {
                c->moveNegativeExponents(mode, direction, options);
            }
        }
    }
    if (direction == 1) {
        if (m_nodeType == Product) {
            MExpression* denominator = nullptr;
            // i is not advanced when a factor is removed. For example, 3 · x^(-2) · y^(-1) gives
            // the denominator x^2 · y and the result 3/(x^2 · y).
            for (int i = 0; i < m_children.count();) {
                MExpression* f = m_children.at(i);
                if (!powerWithNegativeExponent(f)) {
                    ++i;
                    continue;
                }
                negateExponent(f, mode, options);
                if (f->child(1)->equalsInteger(1)) {
                    f->replaceByChild(0);
                }
                m_children.removeAt(i);
                if (!denominator) {
                    denominator = f;
                } else {
                    *denominator *= *f;
                    delete f;
                }
            }
            if (!denominator) {
                return;
            }
            markUnsimplified();
            // When every factor has moved, the numerator becomes 1, as in x^(-1) · y^(-2), which
            // gives 1/(x · y^2).
            if (m_children.isEmpty()) {
                MExpression quotient(Quotient, new MExpression(1), denominator);
                takeFrom(quotient);
                return;
            }
            if (m_children.count() == 1) {
                replaceByChild(0);
            }
            // The quotient is built with an empty numerator, which then takes over this product's
            // contents before this node takes over the quotient.
            MExpression quotient(Quotient, new MExpression(), denominator);
            quotient.child(0)->takeFrom(*this);
            takeFrom(quotient);
            return;
        }
        if (m_nodeType == Quotient && childCount() == 2) {
            std::vector<MExpression*> top;
            std::vector<MExpression*> bottom;
            // Both sides are first inspected in place, so a quotient with nothing to move is never
            // split apart.
            sideFactors(child(0), top);
            sideFactors(child(1), bottom);
            bool any = false;
            for (MExpression* f : top) {
                any = any || powerWithNegativeExponent(f);
            }
            for (MExpression* f : bottom) {
                any = any || powerWithNegativeExponent(f);
            }
            if (!any) {
                return;
            }
            MPointerArray num;
            MPointerArray den;
            splitQuotientFactors(num, den);
            MPointerArray numKept;
            MPointerArray denKept;
            MPointerArray intoNum;
            MPointerArray intoDen;
            // Kept factors come first and incoming ones are appended after them. For example,
            // x^(-2)/(y · z^(-3)) becomes z^3/(y · x^2).
            for (int i = 0; i < num.count(); ++i) {
                MExpression* f = num.at(i);
                if (powerWithNegativeExponent(f)) {
                    negateExponent(f, mode, options);
                    intoDen.append(f);
                } else {
                    numKept.append(f);
                }
            }
            for (int i = 0; i < den.count(); ++i) {
                MExpression* f = den.at(i);
                if (powerWithNegativeExponent(f)) {
                    negateExponent(f, mode, options);
                    intoNum.append(f);
                } else {
                    denKept.append(f);
                }
            }
            num.clear();
            den.clear();
            // A factor 1 left behind is no factor, and a power brought to the
            // exponent 1 is its base: 1/(x + 1)^(-1) is x + 1.
            numKept.removeUnitFactors();
            denKept.removeUnitFactors();
            intoNum.unwrapFirstPowers();
            intoDen.unwrapFirstPowers();
            numKept.appendAll(intoNum);
            denKept.appendAll(intoDen);
            intoNum.clear();
            intoDen.clear();
            MExpression* top2 = factorsToExpression(numKept);
            // With no denominator factors left, the node becomes its numerator alone.
            if (denKept.isEmpty()) {
                takeFrom(*top2);
                delete top2;
                return;
            }
            MExpression* bottom2 = factorsToExpression(denKept);
            m_children.append(top2);
            m_children.append(bottom2);
            markUnsimplified();
            return;
        }
        // A lone power becomes a quotient: x^(-3) gives 1/x^3, and x^(-1) gives 1/x.
        if (powerWithNegativeExponent(this)) {
            MExpression power(*this);
            negateExponent(&power, mode, options);
            if (power.child(1)->equalsInteger(1)) {
                power.replaceByChild(0);
            }
            MExpression quotient(Quotient, new MExpression(1), new MExpression(power));
            takeFrom(quotient);
        }
        return;
    }
    // Direction 2 works only on two-sided quotients. The denominator is detached and split into
    // factors, while the numerator stays as child 0 and receives the moved powers.
    if (direction != 2 || m_nodeType != Quotient || childCount() != 2) {
        return;
    }
    const bool numeratorWasSum = child(0)->nodeType() == Sum;
    MExpression* numerator = child(0);
    MExpression* denominatorSide = child(1);
    m_children.removeAt(1);
    MPointerArray den;
    takeSideFactors(denominatorSide, den);
    bool moved = false;
    // A numerator equal to 1 is replaced instead of multiplied, so 1/x^2 becomes x^(-2) rather
    // than 1 · x^(-2).
    auto multiplyIn = [numerator](const MExpression& power) {
        if (numerator->nodeType() == TermNode && numerator->equalsInteger(1)) {
            *numerator = power;
        } else {
            *numerator *= power;
        }
    };
    for (int j = 0; j < den.count(); ++j) {
        MExpression* f = den.at(j);
        // Any power in the denominator moves, whatever the sign of its exponent.
        if (isPowerNode(f)) {
            negateExponent(f, mode, options);
            multiplyIn(*f);
            den.clearAt(j);
            delete f;
            moved = true;
        } else if (isTermNode(f) && f->term().hasVariables(false)) {
            // Each variable factor v^g of the term moves up as v^(-g), and the term keeps only its
            // coefficient. For example, 1/(3x^2) becomes x^(-2)/3. A term whose coefficient is 1
            // then leaves the denominator.
            for (const MVariableFactor& v : f->term().factorArray(true)) {
                MVariableFactor single(v);
                const int g = single.exponent();
                single.setExponent(1);
                MExpression power(Power, new MExpression(MTerm(single)), new MExpression(-g));
                multiplyIn(power);
            }
            f->term() = MTerm(f->term().coefficient());
            f->invalidateLayout();
            f->markUnsimplified();
            if (f->equalsInteger(1)) {
                den.clearAt(j);
                delete f;
            }
            moved = true;
        }
    }
    den.compact();
    // When nothing moved, the denominator is rebuilt and put back as child 1, so the node is as
    // before.
    if (!moved) {
        m_children.append(factorsToExpression(den));
        return;
    }
    markUnsimplified();
    // An emptied denominator makes the node its numerator. The numerator is taken out of the
    // children before its contents are taken over, and it is deleted afterwards.
    if (den.isEmpty()) {
        m_children.removeAt(0);
        takeFrom(*numerator);
        delete numerator;
    } else {
        m_children.append(factorsToExpression(den));
    }
    // A sum numerator has become a product holding that sum, such as (x + 1) · x^(-2). It is
    // distributed so that the like bases in each part can be gathered.
    if (numeratorWasSum) {
        if (m_nodeType == Quotient && child(0)->nodeType() == Product) {
            child(0)->distributeAndCombine(mode, options);
        } else if (m_nodeType == Product) {
            distributeAndCombine(mode, options);
        }
    }
}

// Distribution happens only for a product with a sum factor, and distributeOverSum is called once
// however many sums there are. The node is then flattened, its like bases are gathered and it is
// tidied, before termFactorFirst is applied to each child and finally to the node itself.
void MExpression::distributeAndCombine(int mode, MSimplifyOptions* options)
{
    if (m_nodeType == Product) {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->nodeType() == Sum) {
                distributeOverSum(0, options, false);
                break;
            }
        }
    }
    flatten();
    combineLikeBases(mode, options);
    tidy();
    for (int i = 0; i < childCount(); ++i) {
        child(i)->termFactorFirst();
    }
    termFactorFirst();
}
