// The product passes of the standard and factored simplification and the
// operations they are built from.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"

#include <vector>

namespace {

constexpr int kStandardCode = 801;
constexpr int kFactoredCode = 800;

bool isTermNode(const MExpression* e)
{
    return e != nullptr && e->nodeType() == MExpression::TermNode;
}

bool isZeroTerm(const MExpression* e)
{
    return isTermNode(e) && e->term().coefficient().isZero();
}

bool isNodeOfType(const MExpression* e, int type, int children)
{
    return e != nullptr && e->nodeType() == type && e->childCount() == children;
}

// Re-simplifies a node after a change, by the pass the code names.
void resimplify(MExpression& node, int code, MSimplifyOptions* options)
{
    if (code != kStandardCode && code != kFactoredCode)
        return;
    node.markUnsimplified();
    if (code == kStandardCode)
        node.simplifyStandardNode(options);
    else
        node.simplifyFactoringNode(options);
}

// The rest of a product, simplified, multiplied out over a sum of the given
// number of terms would make more than maxTerms products; or the rest is a
// product that kept a sum factor, which only happens when an inner level
// stopped at the bound (outer levels would only repeat its work).
bool distributionTooLarge(const MExpression& rest, int sumTerms, int maxTerms)
{
    if (rest.nodeType() == MExpression::Product) {
        for (int i = 0; i < rest.childCount(); ++i) {
            if (rest.child(i)->nodeType() == MExpression::Sum)
                return true;
        }
    }
    const qint64 restTerms = rest.nodeType() == MExpression::Sum ? rest.childCount() : 1;
    return restTerms * qint64(sumTerms) > qint64(maxTerms);
}

// An even integer root index.
bool isEvenIndex(const MExpression& index)
{
    int n = 0;
    return index.getIntegerValue(n) && n % 2 == 0;
}

} // namespace

// ---- The two passes ------------------------------------------------------

void MExpression::simplifyProduct(MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return;
    simplifyChildren(options);
    if (m_nodeType != Product)
        return;
    mergeNestedChildren();
    for (int i = 0; i < m_children.count(); ++i) {
        if (isZeroTerm(m_children.at(i)) && !containsType(MatrixNode)) {
            MExpression zero(0);
            zero.copyDisplayCodesFrom(*this);
            takeFrom(zero);
            markUnsimplified();
            return;
        }
    }
    mergeRootFactors(kStandardCode, options);
    mergeAbsoluteValueFactors(kStandardCode, options);
    if (m_nodeType != Product)
        return;
    mergeNestedChildren();
    multiplyTermFactors();
    multiplyMatrices(kStandardCode);
    scaleVector(kStandardCode);
    if (m_nodeType != Product)
        return;
    productToQuotient(kStandardCode, options);
    addExponentsOfLikePowers(options);
    dropUnitFactor();
    collapseZivodiChild();
    distributeOverSum(kStandardCode, options, true);
    termFactorFirst();
    moveRootsSumsLogsLast();
    moveVectorsLast();
}

void MExpression::simplifyProductFactored(MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return;
    simplifyChildrenFactored(options);
    if (m_nodeType != Product)
        return;
    mergeNestedChildren();
    for (int i = 0; i < m_children.count(); ++i) {
        if (isZeroTerm(m_children.at(i)) && !containsType(MatrixNode)) {
            MExpression zero(0);
            zero.copyDisplayCodesFrom(*this);
            takeFrom(zero);
            markUnsimplified();
            return;
        }
    }
    collapseZivodiChild();
    productToQuotient(kFactoredCode, options);
    if (m_nodeType != Product)
        return;
    simplifyChildrenFactored(options);
    mergeRootFactors(kFactoredCode, options);
    mergeAbsoluteValueFactors(kFactoredCode, options);
    if (m_nodeType != Product)
        return;
    mergeNestedChildren();
    multiplyTermFactors();
    multiplyMatrices(kFactoredCode);
    scaleVector(kFactoredCode);
    if (m_nodeType != Product)
        return;
    productToQuotient(kFactoredCode, options);
    dropUnitFactor();
    collapseZivodiChild();
    termFactorFirst();
    moveRootsSumsLogsLast();
    moveVectorsLast();
}

// ---- Zeros, ones and terms -------------------------------------------------

bool MExpression::applyZeroRules()
{
    if (m_nodeType != Sum && m_nodeType != Product && m_nodeType != Quotient)
        return false;
    if (m_children.count() < 2)
        return false;
    for (int i = m_children.count() - 1; i >= 0; --i) {
        if (!isZeroTerm(m_children.at(i)))
            continue;
        if (m_nodeType == Sum) {
            m_children.deleteAt(i);
            markUnsimplified();
            return true;
        }
        if (m_nodeType == Quotient && i == 1) {
            clear();
            return true;
        }
        if (containsType(MatrixNode))
            return false;
        MExpression zero(0);
        zero.copyDisplayCodesFrom(*this);
        takeFrom(zero);
        markUnsimplified();
        return true;
    }
    return false;
}

void MExpression::multiplyTermFactors()
{
    if (m_nodeType != Product)
        return;
    int first = -1;
    for (int i = 0; i < m_children.count(); ++i) {
        if (isTermNode(m_children.at(i))) {
            first = i;
            break;
        }
    }
    if (first < 0 || first == m_children.count() - 1)
        return;
    MExpression* collector = m_children.at(first);
    bool merged = false;
    int j = first + 1;
    while (j < m_children.count()) {
        MExpression* f = m_children.at(j);
        if (isTermNode(f)) {
            collector->m_term *= f->m_term;
            m_children.deleteAt(j);
            merged = true;
        } else {
            ++j;
        }
    }
    if (merged) {
        collector->markUnsimplified();
        collector->invalidateLayout();
        m_layout.invalidate();
    }
}

bool MExpression::termFactorFirst()
{
    if (m_nodeType != Product || m_children.count() < 2)
        return false;
    for (int i = 0; i < m_children.count(); ++i) {
        if (isTermNode(m_children.at(i))) {
            if (i == 0)
                return false;
            m_children.moveToFront(i);
            m_layout.invalidate();
            return true;
        }
    }
    return false;
}

namespace {

// Stable regrouping of a child array: the items for which group() answers 0
// stay first, then the groups 1, 2, ... in turn, each in its order.
template <typename GroupOf> bool regroup(MPointerArray& children, int groups, GroupOf group)
{
    std::vector<std::vector<MExpression*>> buckets(static_cast<size_t>(groups) + 1);
    for (int i = 0; i < children.count(); ++i) {
        MExpression* c = children.at(i);
        buckets[static_cast<size_t>(group(c))].push_back(c);
    }
    std::vector<MExpression*> order;
    for (const auto& bucket : buckets)
        order.insert(order.end(), bucket.begin(), bucket.end());
    bool moved = false;
    for (int i = 0; i < children.count(); ++i)
        moved = moved || children.at(i) != order[static_cast<size_t>(i)];
    if (!moved)
        return false;
    children.clear();
    for (MExpression* c : order)
        children.append(c);
    return true;
}

} // namespace

void MExpression::moveRootsSumsLogsLast()
{
    if (m_nodeType != Product)
        return;
    const bool moved = regroup(m_children, 3, [](const MExpression* c) {
        switch (c->nodeType()) {
        case Root:
            return 1;
        case Sum:
            return 2;
        case Logarithm:
            return 3;
        default:
            return 0;
        }
    });
    if (moved)
        m_layout.invalidate();
}

void MExpression::moveVectorsLast()
{
    if (m_nodeType != Product)
        return;
    const bool moved = regroup(m_children, 1, [](const MExpression* c) {
        const int t = c->nodeType();
        return (t == VectorVariable || t == Vector2D || t == Vector3D) ? 1 : 0;
    });
    if (moved)
        m_layout.invalidate();
}

bool MExpression::dropUnitFactor()
{
    if (m_nodeType != Product && m_nodeType != Quotient)
        return false;
    for (int i = m_children.count() - 1; i >= 0; --i) {
        const MExpression* c = m_children.at(i);
        if (!isTermNode(c) || !c->m_term.isInteger(1))
            continue;
        if (m_nodeType == Product && m_children.count() > 1) {
            m_children.deleteAt(i);
            markUnsimplified();
            return true;
        }
        if (m_nodeType == Quotient && i == 1 && m_children.count() == 2) {
            replaceByChild(0);
            markUnsimplified();
            return true;
        }
        return false;
    }
    return false;
}

// ---- Quotient factors --------------------------------------------------------

bool MExpression::mergeQuotientFactors()
{
    if (m_nodeType != Product)
        return false;
    int first = -1;
    int second = -1;
    for (int i = 0; i < m_children.count(); ++i) {
        if (!isNodeOfType(m_children.at(i), Quotient, 2))
            continue;
        if (first < 0) {
            first = i;
        } else {
            second = i;
            break;
        }
    }
    if (second < 0)
        return false;
    MExpression* q = m_children.at(first);
    const MExpression* r = m_children.at(second);
    *q->m_children.at(0) *= *r->m_children.at(0);
    *q->m_children.at(1) *= *r->m_children.at(1);
    m_children.deleteAt(second);
    q->markUnsimplified();
    markUnsimplified();
    q->tidy();
    collapseZivodiChild();
    return true;
}

bool MExpression::productToQuotient(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return false;
    while (m_nodeType == Product && mergeQuotientFactors()) {
    }
    if (m_nodeType != Product)
        return true;
    int index = -1;
    for (int i = 0; i < m_children.count(); ++i) {
        if (isNodeOfType(m_children.at(i), Quotient, 2)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return true;
    MExpression* q = m_children.at(index);
    m_children.removeAt(index);
    // A rest of one factor is that factor; a product of one child would only
    // be collapsed again.
    if (m_children.count() == 1)
        *q->m_children.at(0) *= *m_children.at(0);
    else if (m_children.count() > 1)
        *q->m_children.at(0) *= *this;
    q->markUnsimplified();
    takeFrom(*q);
    delete q;
    markUnsimplified();
    resimplify(*this, code, options);
    return true;
}

// ---- Powers, sums, roots and absolute values -------------------------------

int MExpression::addExponentsOfLikePowers(MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return 0;
    int merges = 0;
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* e = m_children.at(i);
        if (!isNodeOfType(e, Power, 2))
            continue;
        bool added = false;
        int j = i + 1;
        while (j < m_children.count()) {
            const MExpression* f = m_children.at(j);
            if (isNodeOfType(f, Power, 2) &&
                f->m_children.at(0)->isEquivalent(*e->m_children.at(0))) {
                MExpression sum = *e->m_children.at(1) + *f->m_children.at(1);
                *e->m_children.at(1) = sum;
                m_children.deleteAt(j);
                ++merges;
                added = true;
            } else {
                ++j;
            }
        }
        if (added) {
            e->markUnsimplified();
            markUnsimplified();
            e->simplifyStandardNode(options);
        }
    }
    return merges;
}

void MExpression::distributeOverSum(int code, MSimplifyOptions* options, bool simplifyRest,
                                    int maxTerms)
{
    if (m_nodeType != Product)
        return;
    int index = -1;
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->nodeType() == Sum) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // Sums in different variables multiply out into the product of their
    // term counts; past the bound the product stays as it came.
    const MExpression start(simplifyRest ? *this : MExpression());
    MExpression* sum = m_children.at(index);
    m_children.removeAt(index);

    auto* rest = new MExpression(1);
    if (m_children.count() > 0) {
        markUnsimplified();
        if (simplifyRest)
            simplifyStandardNode(options);
        else
            flatten();
        rest->takeFrom(*this);
    }
    m_children.deleteAll();
    deletePayloads();

    if (simplifyRest && distributionTooLarge(*rest, sum->m_children.count(), maxTerms)) {
        delete rest;
        delete sum;
        *this = start;
        return;
    }

    std::vector<MExpression*> addends;
    for (int i = 0; i < sum->m_children.count(); ++i)
        addends.push_back(sum->m_children.at(i));
    sum->m_children.clear();
    delete sum;

    if (addends.empty()) {
        // A sum without terms is 0.
        delete rest;
        MExpression zero(0);
        zero.copyDisplayCodesFrom(*this);
        takeFrom(zero);
        markUnsimplified();
        return;
    }
    m_nodeType = Sum;
    std::vector<MExpression*> copies;
    for (size_t i = 1; i < addends.size(); ++i)
        copies.push_back(new MExpression(*rest));
    m_children.append(new MExpression(Product, rest, addends[0]));
    for (size_t i = 1; i < addends.size(); ++i)
        m_children.append(new MExpression(Product, copies[i - 1], addends[i]));
    markUnsimplified();
    if (code == kStandardCode)
        simplifyStandardNode(options);
    // Coefficients of the multiplied-out form that do not fit the exact
    // numbers come back undefined; the product then stays as it came rather
    // than turning into a sum with a wrong value.
    if (simplifyRest && hasUndefinedCoefficient(*this) && !hasUndefinedCoefficient(start))
        *this = start;
}

void MExpression::mergeRootFactors(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return;
    bool anyMerge = false;
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* e = m_children.at(i);
        if (!isNodeOfType(e, Root, 2))
            continue;
        bool radicandsMerged = false;
        int j = i + 1;
        while (j < m_children.count() && isNodeOfType(e, Root, 2)) {
            const MExpression* f = m_children.at(j);
            if (!isNodeOfType(f, Root, 2)) {
                ++j;
                continue;
            }
            const MExpression& ei = *e->m_children.at(0);
            const MExpression& er = *e->m_children.at(1);
            const MExpression& fi = *f->m_children.at(0);
            const MExpression& fr = *f->m_children.at(1);
            if (ei.isEquivalent(fi)) {
                // sqrt(-a) sqrt(-b) is -sqrt(ab), not sqrt(ab): two negative
                // constants under an even root stay apart.
                if (isEvenIndex(ei) && er.isNegativeValue() && fr.isNegativeValue()) {
                    ++j;
                    continue;
                }
                *e->m_children.at(1) *= fr;
                m_children.deleteAt(j);
                radicandsMerged = true;
                anyMerge = true;
            } else if (er.isEquivalent(fr)) {
                MExpression exponent =
                    MExpression(1) / MExpression(fi) + MExpression(1) / MExpression(ei);
                exponent.simplify(600, options);
                const MExpression power = MExpression(er) ^ exponent;
                *e = power;
                e->rationalExponentToRoot(code, options);
                m_children.deleteAt(j);
                anyMerge = true;
            } else {
                ++j;
            }
        }
        if (radicandsMerged)
            resimplify(*e, code, options);
    }
    if (anyMerge)
        resimplify(*this, code, nullptr);
}

bool MExpression::mergeAbsoluteValueFactors(int code, MSimplifyOptions* options)
{
    if (m_nodeType != Product)
        return false;
    bool merged = false;
    for (int i = 0; i < m_children.count(); ++i) {
        MExpression* e = m_children.at(i);
        if (!isNodeOfType(e, AbsoluteValue, 1))
            continue;
        int k = 1;
        int j = i + 1;
        while (j < m_children.count()) {
            const MExpression* f = m_children.at(j);
            if (isNodeOfType(f, AbsoluteValue, 1) &&
                f->m_children.at(0)->isEquivalent(*e->m_children.at(0))) {
                m_children.deleteAt(j);
                ++k;
            } else {
                ++j;
            }
        }
        if (k < 2)
            continue;
        merged = true;
        const MExpression a(*e->m_children.at(0));
        if (a.containsImaginary())
            *e = makeBinaryNode(Power, makeAbs(a), MExpression(k));
        else if (k % 2 == 1)
            *e = makeBinaryNode(Power, a, MExpression(k - 1)) * makeAbs(a);
        else
            *e = makeBinaryNode(Power, a, MExpression(k));
        e->markUnsimplified();
    }
    markUnsimplified();
    if (merged)
        resimplify(*this, code, options);
    return merged;
}

bool MExpression::normalizeSignFactors()
{
    if (m_nodeType != Product)
        return false;
    const MExpression minusOne(-1);
    int k = 0;
    for (int i = 0; i < m_children.count(); ++i) {
        if (m_children.at(i)->isIdentical(minusOne))
            ++k;
    }
    bool changed = false;
    int toRemove = 2 * (k / 2);
    for (int i = 0; i < m_children.count() && toRemove > 0;) {
        if (m_children.at(i)->isIdentical(minusOne)) {
            m_children.deleteAt(i);
            --toRemove;
            changed = true;
        } else {
            ++i;
        }
    }
    if (m_children.count() == 0) {
        MExpression one(1);
        one.copyDisplayCodesFrom(*this);
        takeFrom(one);
        markUnsimplified();
        return true;
    }
    if (m_children.count() > 1 && k % 2 == 1) {
        int index = -1;
        for (int i = 0; i < m_children.count(); ++i) {
            if (m_children.at(i)->isIdentical(minusOne)) {
                index = i;
                break;
            }
        }
        if (m_children.count() == 2) {
            const int other = 1 - index;
            if (m_children.at(other)->nodeType() == Sum) {
                m_children.deleteAt(index);
                MExpression* sum = m_children.at(0);
                *sum *= minusOne;
                sum->markUnsimplified();
                sum->simplifyStandardNode(nullptr);
                sum->markUnsimplified();
                sum->simplifyFactoringNode(nullptr);
                replaceByChild(0);
                markUnsimplified();
                return true;
            }
        }
        if (index > 0) {
            m_children.moveToFront(index);
            changed = true;
        }
    }
    if (changed)
        markUnsimplified();
    return changed;
}

bool hasUndefinedCoefficient(const MExpression& tree)
{
    if (tree.nodeType() == MExpression::TermNode) {
        return tree.term().coefficient().isUndefined();
    }
    for (int i = 0; i < tree.childCount(); ++i) {
        if (hasUndefinedCoefficient(*tree.child(i))) {
            return true;
        }
    }
    return false;
}
