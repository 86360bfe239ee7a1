// Sum operations: like terms added, fractions brought over a common
// denominator, a common factor taken out, and the tests with which the sum
// passes recognise like terms that are not monomials.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// True only for a non-null quotient node with exactly two children, numerator at index 0 and
// denominator at index 1; quotients with another child count are never treated as fractions by the
// passes below.
bool isQuotientNode(const MExpression* e)
{
    return e && e->nodeType() == MExpression::Quotient && e->childCount() == 2;
}

// Code 800 sends the node through the factoring simplifier and every other code through the
// standard one, so the caller's mode decides which form a rebuilt node ends in.
void resimplify(MExpression& node, int code, MSimplifyOptions* options)
{
    if (code == 800) {
        node.simplifyFactoringNode(options);
    } else {
        node.simplifyStandardNode(options);
    }
}

// Enough for every sum a question holds; dropUnitFactor removes one factor
// per call.
constexpr int kMaxUnitFactorDrops = 4096;

void dropAllUnitFactors(MExpression& e)
{
    // The guard is pre-incremented after each successful drop, so dropUnitFactor is called at most
    // kMaxUnitFactorDrops times even if it keeps reporting a change.
    int guard = 0;
    while (e.dropUnitFactor() && ++guard < kMaxUnitFactorDrops) {
    }
}

// The same for every two terms that isLikeTerm finds alike: the real or
// imaginary kind of the coefficient and the variables with their exponents,
// in no particular order, of the normalized term. (Subscripts are only
// marked: terms that differ in them alone share a key and are told apart by
// isLikeTerm.)
std::string likeTermKey(const MTerm& term)
{
    // A term that is not yet normalized is normalized as a copy with mode 604, so the caller's
    // term stays as it was while differently written equal terms still meet on one key.
    MTerm normalized;
    const MTerm* t = &term;
    if (term.state() != MTerm::Normalized) {
        normalized = term;
        normalized.normalize(604);
        t = &normalized;
    }
    MVariableList variables(t->variables());
    // The copied list is normalized again when it is not normalized or holds subscripts, so equal
    // variable sets give the same factors before they are read.
    if (!variables.isNormalized() || variables.hasSubscripts()) {
        variables.normalize(604);
    }
    std::vector<std::pair<char, int>> parts;
    parts.reserve(size_t(variables.count()));
    for (int v = 0; v < variables.count(); ++v) {
        const MVariableFactor& f = variables.at(v);
        // A subscripted symbol gets its high bit set, so x with a subscript and plain x give
        // different key characters.
        parts.emplace_back(f.hasSubscript() ? char(f.symbol() | 0x80) : f.symbol(), f.exponent());
    }
    // Sorting makes the key independent of the variables' order: x^2 y and y x^2 both give the
    // parts (x,2),(y,1).
    std::sort(parts.begin(), parts.end());
    std::string key(1, t->coefficient().isReal() ? 'r' : 'i');
    for (const auto& part : parts) {
        key += part.first;
        // Each part takes a fixed 1 + sizeof(int) characters, the exponent stored as raw bytes, so
        // the key cannot be split two ways; it is only compared, never shown.
        key.append(reinterpret_cast<const char*>(&part.second), sizeof part.second);
    }
    return key;
}

} // namespace

void MExpression::addLikeTerms()
{
    // Matrices and vectors are added with mode 801 before the node type check, so they are handled
    // even for nodes the term collecting below skips.
    addMatrices(801);
    addVectors(801);
    if (m_nodeType != Sum || m_children.count() < 2) {
        return;
    }
    // The terms of a long sum are grouped by their variables first, so that
    // collecting them is linear rather than a comparison of every pair; a
    // short sum is compared pair by pair (cheaper than keys). Within a group
    // the terms are added in the order of the sum.
    constexpr int kPairwiseTerms = 16;
    bool added = false;
    // Adds the child at index to first when the two are like terms.
    auto addIfLike = [this, &added](MExpression* first, int index) {
        // A slot cleared by an earlier addition is null and is skipped; if isLikeTerm agrees but
        // addLikeTerm refuses, both terms stay as they are.
        MExpression* later = m_children.at(index);
        if (!later || later->nodeType() != TermNode || !isLikeTerm(first->term(), later->term()) ||
            !first->term().addLikeTerm(later->term())) {
            return;
        }
        // first now holds the sum of the two terms. The later slot is cleared rather than removed,
        // so the indices held by the loops and the groups stay valid until compact.
        first->invalidateLayout();
        first->markUnsimplified();
        m_children.clearAt(index);
        delete later;
        added = true;
    };
    // With 16 terms this is at most 16·15/2 = 120 comparisons.
    if (m_children.count() <= kPairwiseTerms) {
        for (int i = 0; i < m_children.count(); ++i) {
            MExpression* first = m_children.at(i);
            if (!first || first->nodeType() != TermNode) {
                continue;
            }
            for (int j = i + 1; j < m_children.count(); ++j) {
                addIfLike(first, j);
            }
        }
    } else {
        std::vector<std::vector<int>> groups;
        std::unordered_map<std::string, size_t> groupOfKey;
        for (int i = 0; i < m_children.count(); ++i) {
            const MExpression* c = m_children.at(i);
            // Children that are not term nodes, such as products or quotients, join no group and
            // are left as they are.
            if (c->nodeType() != TermNode) {
                continue;
            }
            // try_emplace adds the key with the next group index only when it is new. For 3x, y,
            // 5x the groups are {0,2} and {1}.
            const auto placed = groupOfKey.try_emplace(likeTermKey(c->term()), groups.size());
            if (placed.second) {
                groups.emplace_back();
            }
            groups[placed.first->second].push_back(i);
        }
        // One unit of budget per child pays for building the keys.
        MWorkBudget::spend(m_children.count());
        for (const std::vector<int>& group : groups) {
            // Terms that differ only in their subscripts share a group and
            // are compared pair by pair: each pair is a step.
            for (size_t a = 0; a < group.size(); ++a) {
                MExpression* first = m_children.at(group[a]);
                if (!first) {
                    continue;
                }
                // Each first term is charged for the group.size() - a comparisons it will make;
                // once spend refuses, the remaining terms of this group stay uncollected.
                if (!MWorkBudget::spend(qint64(group.size() - a))) {
                    break;
                }
                for (size_t b = a + 1; b < group.size(); ++b) {
                    addIfLike(first, group[b]);
                }
            }
        }
    }
    // compact removes the null slots left by clearAt. The sum is marked for another simplification
    // only when a term was actually added.
    if (added) {
        m_children.compact();
        markUnsimplified();
    }
}

bool MExpression::combineOverCommonDenominator(int code, MSimplifyOptions* options)
{
    // Returns false with nothing changed when the node is not a sum, the budget is gone, or no
    // child is a two-child quotient.
    if (m_nodeType != Sum || MWorkBudget::runOut()) {
        return false;
    }
    bool hasQuotient = false;
    for (int i = 0; i < childCount(); ++i) {
        hasQuotient = hasQuotient || isQuotientNode(child(i));
    }
    if (!hasQuotient) {
        return false;
    }
    bool resimplified = false;
    // Each round removes one quotient, so the loop ends by itself (or when the
    // request's work budget runs out).
    while (m_nodeType == Sum && !MWorkBudget::runOut()) {
        int first = -1;
        int second = -1;
        for (int i = 0; i < childCount(); ++i) {
            if (isQuotientNode(child(i))) {
                if (first < 0) {
                    first = i;
                } else {
                    second = i;
                    break;
                }
            }
        }
        if (first >= 0 && second >= 0) {
            MExpression* e = child(first);
            MExpression* f = child(second);
            // Copies of the two denominators are factored and reduced by their common factor,
            // giving u = q/g and v = s/g. For 1/(2x) + 1/(3x) with g = x: u = 2, v = 3, the
            // numerator is 1·3 + 1·2 = 5 and the denominator is 2x·3.
            MExpression u(*e->child(1));
            MExpression v(*f->child(1));
            u.simplifyFactoringNode(options);
            v.simplifyFactoringNode(options);
            cancelCommonFactor(u, v);
            // p/q + r/s = (p v + r u)/(q v) with u = q/g, v = s/g
            MExpression numerator = *e->child(0) * v + *f->child(0) * u;
            *e->child(0) = numerator;
            // Multiplying the denominator by 1 is skipped.
            if (!v.equalsInteger(1)) {
                *e->child(1) *= v;
            }
            e->markUnsimplified();
            // second is greater than first, so deleting it leaves e at its index.
            m_children.deleteAt(second);
            // A quotient with no variable left is brought into standard form at once, with no
            // options.
            if (!e->hasAnyVariable(true)) {
                e->simplifyStandardNode(nullptr);
            }
            markUnsimplified();
            collapseZivodiChild();
            continue;
        }
        // Only one quotient p/q is left, with other children R. It is taken out, and the node
        // becomes (R·q + p)/q; for example, 1 + x/2 becomes (1·2 + x)/2. If only one other child
        // remains, the node is first replaced by that child.
        if (first >= 0) {
            MExpression* q = m_children.at(first);
            m_children.removeAt(first);
            if (m_children.count() == 1) {
                replaceByChild(0);
            }
            MExpression denominator(*q->child(1));
            MExpression numerator(*q->child(0));
            delete q;
            *this *= denominator;
            *this += numerator;
            *this /= denominator;
            markUnsimplified();
            resimplify(*this, code, options);
            resimplified = true;
        }
        // Reached after the single-quotient rebuild, or when no quotient remains.
        break;
    }
    // A node that is no longer a sum is simplified again with the caller's code, unless the
    // single-quotient branch already did so; true reports that the node changed.
    if (m_nodeType != Sum) {
        if (!resimplified) {
            markUnsimplified();
            resimplify(*this, code, options);
        }
        return true;
    }
    // A remaining sum has its nested sums merged, like terms added, a common factor taken out,
    // like terms added once more, and its zero rules applied.
    mergeNestedChildren();
    addLikeTerms();
    combineByCommonFactor();
    addLikeTerms();
    applyZeroRules();
    return true;
}

void cancelCommonFactor(MExpression& a, MExpression& b)
{
    // Both arguments are factored in place first, so callers get them back in factored form even
    // when the common factor is 1.
    a.simplifyFactoringNode(nullptr);
    b.simplifyFactoringNode(nullptr);
    MExpression g = greatestCommonFactor(a, b);
    if (g.equalsInteger(1)) {
        return;
    }
    g.simplifyFactoringNode(nullptr);
    // Each side is divided by g and its factors cancelled. With a = 6x, b = 4x and g = 2x, the
    // results are 3 and 2.
    for (MExpression* part : {&a, &b}) {
        MExpression quotient = *part / g;
        *part = quotient;
        part->cancelQuotientFactors(nullptr);
        part->cancelTermFactors();
        part->dropUnitFactor();
    }
}

void MExpression::factorOutCommonFactor(MSimplifyOptions* options)
{
    // Nothing can be factored out of a sum with fewer than two children, or one with a child equal
    // to 1.
    if (m_nodeType != Sum || childCount() < 2) {
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->equalsInteger(1)) {
            return;
        }
    }
    // g is folded across the children as gcf(gcf(c0, c1), c2)…, stopping as soon as it reaches 1.
    MExpression g(*child(0));
    for (int i = 1; i < childCount(); ++i) {
        g = greatestCommonFactor(g, *child(i));
        if (g.equalsInteger(1)) {
            return;
        }
    }
    for (int i = 0; i < childCount(); ++i) {
        MExpression* t = child(i);
        // Each child is divided by g and its factors cancelled, so 6x divided by 2x is left as 3.
        MExpression reduced = *t / g;
        reduced.cancelTermFactors();
        reduced.cancelFactorPairs(600, nullptr);
        reduced.cancelQuotientFactors(options);
        reduced.cancelTermFactors();
        dropAllUnitFactors(reduced);
        *t = reduced;
    }
    markUnsimplified();
    // The reduced children move into a new sum, and this node becomes the product g·(rest): 6x +
    // 4x^2 becomes 2x(3 + 2x).
    MExpression rest(Sum, nullptr, nullptr);
    rest.takeFrom(*this);
    MExpression product(Product, new MExpression(g), new MExpression(rest));
    takeFrom(product);
    markUnsimplified();
    tidy();
    simplifyFactoringNode(options);
}

bool MExpression::isFunctionNode() const
{
    const int t = m_nodeType;
    // Relies on the node types between each pair of bounds being contiguous in the enum.
    return t == AbsoluteValue || t == Root || t == Logarithm ||
           (t >= Sine && t <= InverseTangent) || (t >= InverseSecant && t <= InverseCotangent) ||
           (t >= GreatestInteger && t <= Combinations) || t == Norm;
}

void MExpression::collectFunctionNodes(std::vector<const MExpression*>& out) const
{
    // An illegal node contributes nothing, not even the function nodes below it.
    if (!isLegal()) {
        return;
    }
    // Collecting stops at a function node, so a function nested in another function's argument is
    // not listed separately.
    if (isFunctionNode()) {
        out.push_back(this);
        return;
    }
    for (int i = 0; i < childCount(); ++i) {
        child(i)->collectFunctionNodes(out);
    }
}

// Returns true when some function node on one side has no node of the same type equivalent to it
// on the other. Counts are not compared: sin x · sin x against sin x gives false.
bool haveDifferentFunctionNodes(const MExpression& a, const MExpression& b)
{
    std::vector<const MExpression*> first;
    std::vector<const MExpression*> second;
    // Room for the usual few at once, rather than growing one by one.
    first.reserve(8);
    second.reserve(8);
    a.collectFunctionNodes(first);
    b.collectFunctionNodes(second);
    // marked records which nodes of b were matched, so the second loop only searches for the
    // unmatched ones.
    std::vector<bool> marked(second.size(), false);
    for (const MExpression* f : first) {
        bool found = false;
        for (size_t j = 0; j < second.size(); ++j) {
            if (second[j]->nodeType() == f->nodeType() && f->isEquivalent(*second[j])) {
                marked[j] = true;
                found = true;
            }
        }
        if (!found) {
            return true;
        }
    }
    for (size_t j = 0; j < second.size(); ++j) {
        if (marked[j]) {
            continue;
        }
        bool found = false;
        for (const MExpression* f : first) {
            if (f->nodeType() == second[j]->nodeType() && f->isEquivalent(*second[j])) {
                found = true;
                break;
            }
        }
        if (!found) {
            return true;
        }
    }
    return false;
}

bool MExpression::containsFunctionNode() const
{
    const int t = m_nodeType;
    // Unlike collectFunctionNodes, the search goes on into arguments and returns at the first
    // function node found anywhere.
    if (t == AbsoluteValue || t == Root || t == Logarithm || (t >= Sine && t <= InverseTangent) ||
        (t >= InverseSecant && t <= InverseCotangent) || (t >= GreatestInteger && t <= Norm)) {
        return true;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->containsFunctionNode()) {
            return true;
        }
    }
    return false;
}

void MExpression::setCoefficientsToOne()
{
    // Only term nodes, products and quotients are changed. Sums, powers and other nodes stop the
    // descent and keep their coefficients, so 3x/(2y) becomes x/y while 3(x + 2) keeps its 2.
    if (m_nodeType == TermNode) {
        m_term.setUnitCoefficient();
        invalidateLayout();
        markUnsimplified();
        return;
    }
    if (m_nodeType == Product || m_nodeType == Quotient) {
        for (int i = 0; i < childCount(); ++i) {
            child(i)->setCoefficientsToOne();
        }
    }
}

bool equalApartFromCoefficients(MExpression a, MExpression b)
{
    // The parameters are by value, so only the local copies lose their coefficients.
    a.setCoefficientsToOne();
    b.setCoefficientsToOne();
    a.markUnsimplified();
    b.markUnsimplified();
    if (a.isEquivalent(b)) {
        return true;
    }
    // Unit coefficients leave factors 1 behind (1 sqrt(2) against sqrt(2));
    // the standard forms decide.
    a.simplifyStandardNode(nullptr);
    b.simplifyStandardNode(nullptr);
    return a.isLegal() && b.isLegal() && a.isEquivalent(b);
}

bool MExpression::isRealNumberTerm() const
{
    // Needs a real coefficient and no variable factor.
    return m_nodeType == TermNode && m_term.coefficient().isReal() && !m_term.hasVariables(false);
}

bool MExpression::isRealConstant() const
{
    // A term node decides by its own term, and any other node only if every child is a real
    // constant; a legal node with no children gives true.
    if (!isLegal()) {
        return false;
    }
    if (m_nodeType == TermNode) {
        return m_term.coefficient().isReal() && m_term.isConstant(true, true);
    }
    for (int i = 0; i < childCount(); ++i) {
        if (!child(i)->isRealConstant()) {
            return false;
        }
    }
    return true;
}

bool MExpression::hasProductWithSumFactor() const
{
    // Only direct children are checked: 2 + 3(x + 1) qualifies, but a product deeper inside does
    // not.
    if (m_nodeType != Sum) {
        return false;
    }
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* t = child(i);
        if (t->nodeType() == Product && t->hasChildOfType(Sum)) {
            return true;
        }
    }
    return false;
}
