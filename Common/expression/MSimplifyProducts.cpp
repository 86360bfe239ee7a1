// The product passes of the standard and factored simplification and the
// operations they are built from.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"

#include <algorithm>
#include <map>
#include <string>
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

// The most sum factors a product is multiplied out over: each is one more
// level of simplifying the rest of the product, and no course expression has
// anywhere near this many.
constexpr int kMaxDistributedSums = 64;

// An upper bound on the number of terms the product makes once multiplied
// out with like terms collected, saturating just above cap: the product of
// the factors' term counts and, when every addend is a term, the product over
// the variables of how many exponents each can reach (the sum over the
// factors of the spread of its exponents, plus one). (x+1)(x+2)...(x+20) has
// 2^20 products but at most 21 terms.
qint64 expandedTermBound(const MExpression& product, qint64 cap)
{
    qint64 products = 1;
    for (int i = 0; i < product.childCount(); ++i) {
        const MExpression& factor = *product.child(i);
        const int addends = factor.nodeType() == MExpression::Sum ? factor.childCount() : 1;
        products = std::min(cap + 1, products * std::max(addends, 1));
    }
    // Within the cap already: the finer count is not needed.
    if (products <= cap) {
        return products;
    }
    bool allTerms = true;
    // Per variable: the spread of its exponent summed over the factors.
    std::map<std::string, qint64> spread;
    for (int i = 0; i < product.childCount(); ++i) {
        const MExpression& factor = *product.child(i);
        const bool isSum = factor.nodeType() == MExpression::Sum;
        const int addends = isSum ? factor.childCount() : 1;
        if (!allTerms) {
            break;
        }
        // The lowest and highest exponent of each variable in this factor
        // (a variable missing from an addend has exponent 0 there).
        std::map<std::string, std::pair<qint64, qint64>> range;
        for (int a = 0; a < addends && allTerms; ++a) {
            const MExpression& addend = isSum ? *factor.child(a) : factor;
            if (addend.nodeType() != MExpression::TermNode) {
                allTerms = false;
                break;
            }
            std::map<std::string, qint64> exponents;
            const MVariableList& variables = addend.term().variables();
            for (int v = 0; v < variables.count(); ++v) {
                const MVariableFactor& f = variables.at(v);
                std::string key(1, f.symbol());
                if (f.hasSubscript()) {
                    key += "_";
                    key += f.subscriptText().constData();
                }
                exponents[key] += f.exponent();
            }
            for (auto& entry : range) {
                if (exponents.find(entry.first) == exponents.end()) {
                    entry.second.first = std::min<qint64>(entry.second.first, 0);
                    entry.second.second = std::max<qint64>(entry.second.second, 0);
                }
            }
            for (const auto& entry : exponents) {
                auto found = range.find(entry.first);
                if (found == range.end()) {
                    // Missing from the addends before this one.
                    const qint64 low = a == 0 ? entry.second : std::min<qint64>(entry.second, 0);
                    const qint64 high = a == 0 ? entry.second : std::max<qint64>(entry.second, 0);
                    range[entry.first] = {low, high};
                } else {
                    found->second.first = std::min(found->second.first, entry.second);
                    found->second.second = std::max(found->second.second, entry.second);
                }
            }
        }
        for (const auto& entry : range) {
            spread[entry.first] += entry.second.second - entry.second.first;
        }
    }
    if (!allTerms) {
        return products;
    }
    qint64 monomials = 1;
    for (const auto& entry : spread) {
        monomials = std::min(cap + 1, monomials * std::min(cap + 1, entry.second + 1));
    }
    return std::min(products, monomials);
}

int sumFactorCount(const MExpression& product)
{
    int count = 0;
    for (int i = 0; i < product.childCount(); ++i) {
        if (product.child(i)->nodeType() == MExpression::Sum) {
            ++count;
        }
    }
    return count;
}

// The tree holds a product that kept a sum factor, at its top or as a term
// of its top sum: a multiplication inside stopped at a bound.
bool keptSumFactor(const MExpression& tree)
{
    auto productWithSum = [](const MExpression& e) {
        return e.nodeType() == MExpression::Product && sumFactorCount(e) > 0;
    };
    if (productWithSum(tree)) {
        return true;
    }
    if (tree.nodeType() == MExpression::Sum) {
        for (int i = 0; i < tree.childCount(); ++i) {
            if (productWithSum(*tree.child(i))) {
                return true;
            }
        }
    }
    return false;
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
    for (int j = first + 1; j < m_children.count(); ++j) {
        MExpression* f = m_children.at(j);
        if (isTermNode(f)) {
            collector->m_term *= f->m_term;
            // Removed all at once below: one by one is quadratic in a long
            // product.
            m_children.clearAt(j);
            delete f;
            merged = true;
        }
    }
    if (merged) {
        m_children.compact();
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
    // Items already in the order of their groups stay where they are; that
    // is the usual case, and it needs no list.
    bool ordered = true;
    for (int i = 1; i < children.count() && ordered; ++i)
        ordered = group(children.at(i - 1)) <= group(children.at(i));
    if (ordered)
        return false;
    std::vector<MExpression*> order;
    order.reserve(static_cast<size_t>(children.count()));
    for (int g = 0; g <= groups; ++g) {
        for (int i = 0; i < children.count(); ++i) {
            if (group(children.at(i)) == g)
                order.push_back(children.at(i));
        }
    }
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
    // term counts; past the bound the product stays as it came. What the
    // whole product can come to is bounded before any of it is multiplied:
    // each level below simplifies the rest of the product again.
    if (simplifyRest && (sumFactorCount(*this) > kMaxDistributedSums ||
                         expandedTermBound(*this, maxTerms) > maxTerms))
        return;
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
    // Every product made is a step of the request's work.
    const qint64 made =
        qint64(addends.size()) * (rest->nodeType() == Sum ? qint64(rest->childCount()) : qint64(1));
    if (!MWorkBudget::spend(made) && simplifyRest) {
        for (MExpression* addend : addends)
            delete addend;
        delete rest;
        *this = start;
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
    // than turning into a sum with a wrong value. A multiplication inside
    // that stopped at a bound or at such a coefficient stops this one too:
    // half multiplied out, the sum would only grow with every level above.
    if (simplifyRest && ((hasUndefinedCoefficient(*this) && !hasUndefinedCoefficient(start)) ||
                         keptSumFactor(*this)))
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
