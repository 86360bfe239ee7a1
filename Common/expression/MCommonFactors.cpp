// Common factors of expressions: factor lists, the greatest common factor and
// least common multiple, like radicals and functions combined through their
// common factor, factoring by grouping, and sums of cubic form.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyMemo.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/expression/MWorkBudget.h"

#include <numeric>
#include <utility>
#include <vector>

namespace {

// A power x^n is spread into n copies of x only up to this n; beyond it the
// power stands for itself (no course expression comes near it).
constexpr int kMaxSpreadExponent = 64;

// Flattens an expression into its multiplicative factors. Product children are taken as they are,
// except powers, which recurse. A quotient contributes only its numerator. A power x^n with
// integer n from 1 to 64 becomes n copies of x, so x^3 gives x, x, x. An illegal expression
// contributes nothing.
void addFactors(const MExpression& e, std::vector<MExpression>& out)
{
    if (!e.isLegal()) {
        return;
    }
    switch (e.nodeType()) {
    case MExpression::Product:
        for (int i = 0; i < e.childCount(); ++i) {
            const MExpression* f = e.child(i);
            // Only powers among a product's children are spread; a nested product, quotient or sum
            // child is kept as one factor.
            if (f->nodeType() == MExpression::Power) {
                addFactors(*f, out);
            } else {
                out.push_back(*f);
            }
        }
        return;
    case MExpression::Quotient:
        if (e.childCount() == 2) {
            // The denominator is dropped, so the list of a/b is a's list alone.
            addFactors(*e.child(0), out);
        }
        return;
    case MExpression::Power: {
        int n = 0;
        if (e.childCount() == 2 && e.child(1)->getInteger(n) && n >= 1 && n <= kMaxSpreadExponent) {
            for (int i = 0; i < n; ++i) {
                out.push_back(*e.child(0));
            }
            return;
        }
        // A power whose exponent is symbolic, non-integer, below 1 or above the limit stays one
        // factor; the symbolic-exponent step of commonFactorOfLists may split it later.
        out.push_back(e);
        return;
    }
    default:
        out.push_back(e);
        return;
    }
}

// Returns a copy brought to the standard form and leaves e untouched; the equivalence passes
// compare these copies rather than the factors as found.
MExpression standardCopy(const MExpression& e)
{
    MExpression copy(e);
    copy.simplifyStandardNode(nullptr);
    return copy;
}

// Gives the index of the first term node, or -1 when there is none; only that one term of each
// list takes part in the numeric common-factor step.
int firstTermIndex(const std::vector<MExpression>& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].nodeType() == MExpression::TermNode) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isPowerNode(const MExpression& e)
{
    return e.nodeType() == MExpression::Power && e.childCount() == 2;
}

// A sum whose children are all term nodes.
bool isSumOfTerms(const MExpression& e)
{
    if (e.nodeType() != MExpression::Sum) {
        return false;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i)->nodeType() != MExpression::TermNode) {
            return false;
        }
    }
    return true;
}

// Builds a new sum that owns copies of the given addends; the pointers themselves stay with the
// caller.
MExpression sumOf(const std::vector<const MExpression*>& parts)
{
    MExpression sum(MExpression::Sum, nullptr, nullptr);
    for (const MExpression* p : parts) {
        sum.childArray().append(new MExpression(*p));
    }
    return sum;
}

} // namespace

// The factors are read off a copy brought to the factoring form first, so the list follows that
// form's products and powers; the expression itself is not changed.
std::vector<MExpression> MExpression::expandedFactorList() const
{
    MExpression copy(*this);
    copy.simplifyFactoringNode(nullptr);
    std::vector<MExpression> out;
    addFactors(copy, out);
    return out;
}

namespace {

// The common factors found, as one expression: 1 for none.
MExpression productOfCommonFactors(const std::vector<MExpression>& result)
{
    if (result.empty()) {
        return MExpression(1);
    }
    if (result.size() == 1) {
        return result[0];
    }
    MExpression product(MExpression::Product, nullptr, nullptr);
    for (const MExpression& f : result) {
        product.childArray().append(new MExpression(f));
    }
    return product;
}

// The common factors of two expanded factor lists (the lists are used up).
MExpression commonFactorOfLists(std::vector<MExpression> listA, std::vector<MExpression> listB);
// The same for two parts whose factor lists and standard factors are kept.
MExpression commonFactorOfParts(const MFactoredPart& a, const MFactoredPart& b);

} // namespace

// Identical inputs are their own factor, and two terms go through commonFactor of their terms.
// Anything else is matched factor by factor through the two expanded lists.
MExpression greatestCommonFactor(const MExpression& a, const MExpression& b)
{
    if (a.isIdentical(b)) {
        return a;
    }
    if (a.nodeType() == MExpression::TermNode && b.nodeType() == MExpression::TermNode) {
        return MExpression(commonFactor(a.term(), b.term()));
    }
    std::vector<MExpression> listA = a.expandedFactorList();
    std::vector<MExpression> listB = b.expandedFactorList();
    return commonFactorOfLists(std::move(listA), std::move(listB));
}

// Takes the same shortcuts as the expression overload; otherwise the parts' cached lists are used.
MExpression greatestCommonFactor(const MFactoredPart& a, const MFactoredPart& b)
{
    const MExpression& x = a.expression();
    const MExpression& y = b.expression();
    if (x.isIdentical(y)) {
        return x;
    }
    if (x.nodeType() == MExpression::TermNode && y.nodeType() == MExpression::TermNode) {
        return MExpression(commonFactor(x.term(), y.term()));
    }
    // The kept standard factors are what the lists' own would be only where
    // a standard form depends on nothing but its tree: outside any request's
    // budget, simplification or comparison.
    if (MWorkBudget::anyOpen() || simplifyMemoIsOpen() || equivalenceSimplifyDepth() != 0) {
        // The lists are passed by value and copied, since commonFactorOfLists uses up its
        // arguments.
        return commonFactorOfLists(a.factors(), b.factors());
    }
    // Outside those, the cached standard forms can stand in for the simplification that
    // commonFactorOfLists would repeat on every call.
    return commonFactorOfParts(a, b);
}

// Makes the expanded factor list on first use and keeps it, so later calls return the same vector.
const std::vector<MExpression>& MFactoredPart::factors() const
{
    if (!m_listed) {
        m_factors = m_expression.expandedFactorList();
        m_listed = true;
    }
    return m_factors;
}

namespace {

// A part's factors each in the standard form (negated first when asked),
// made whole at once, so a list is either complete or still to be made.
void makeStandardFactors(const std::vector<MExpression>& list, bool negated,
                         std::vector<MExpression>& made)
{
    // Equal sizes mean an earlier call already made the list. Because made is only ever assigned
    // whole, a partly built list cannot occur.
    if (made.size() == list.size()) {
        return;
    }
    std::vector<MExpression> standard;
    standard.reserve(list.size());
    for (const MExpression& f : list) {
        standard.push_back(negated ? standardCopy(-f) : standardCopy(f));
    }
    made = std::move(standard);
}

} // namespace

// The index i refers to factors(); both standard lists follow its positions one to one.
const MExpression& MFactoredPart::standardFactor(size_t i) const
{
    makeStandardFactors(factors(), false, m_standardFactors);
    return m_standardFactors[i];
}

const MExpression& MFactoredPart::negatedStandardFactor(size_t i) const
{
    makeStandardFactors(factors(), true, m_negatedStandardFactors);
    return m_negatedStandardFactors[i];
}

// Splits the fraction once and wraps each side, so the factor lists and standard forms of the
// numerator and denominator are each made at most once.
MFactoredFraction::MFactoredFraction(const MExpression& fraction)
{
    MExpression n;
    MExpression d;
    fraction.splitFraction(n, d);
    numerator = MFactoredPart(std::move(n));
    denominator = MFactoredPart(std::move(d));
}

namespace {

// commonFactorOfLists step for step, on the parts' kept lists: the factors
// still unmatched are positions in the lists instead of copies, and the
// standard forms are the parts' own. Powers with symbolic exponents, which
// that function rewrites as it goes, are left to it.
MExpression commonFactorOfParts(const MFactoredPart& a, const MFactoredPart& b)
{
    // The shorter list drives the outer loops, with a first on a tie, as in commonFactorOfLists,
    // so both functions pair factors in the same order.
    const bool aFirst = a.factors().size() <= b.factors().size();
    const MFactoredPart& firstPart = aFirst ? a : b;
    const MFactoredPart& secondPart = aFirst ? b : a;
    const std::vector<MExpression>& firstList = firstPart.factors();
    const std::vector<MExpression>& secondList = secondPart.factors();
    // first and second hold the positions still unmatched. Erasing a position removes that factor
    // from further matching without copying it.
    std::vector<size_t> first(firstList.size());
    std::vector<size_t> second(secondList.size());
    std::iota(first.begin(), first.end(), size_t(0));
    std::iota(second.begin(), second.end(), size_t(0));
    std::vector<MExpression> result;

    const auto termIndex = [](const std::vector<MExpression>& list,
                              const std::vector<size_t>& left) {
        for (size_t i = 0; i < left.size(); ++i) {
            if (list[left[i]].nodeType() == MExpression::TermNode) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int ta = termIndex(firstList, first);
    const int tb = termIndex(secondList, second);
    if (ta >= 0 && tb >= 0) {
        MTerm common = commonFactor(firstList[first[ta]].term(), secondList[second[tb]].term());
        MExpression commonNode(common);
        // A common factor of 1 is left out, but both terms are consumed either way.
        if (!commonNode.equalsInteger(1)) {
            result.push_back(commonNode);
        }
        first.erase(first.begin() + ta);
        second.erase(second.begin() + tb);
    }

    // Identical pass: each factor of the first list takes at most one identical partner, so
    // duplicates pair off one by one. For (x+1)(x+2) and (x+1)^2 the lists [x+1, x+2] and [x+1,
    // x+1] match one x+1. i advances only on a miss, because an erase shifts the next factor into
    // place.
    for (size_t i = 0; i < first.size();) {
        bool matched = false;
        for (size_t j = 0; j < second.size(); ++j) {
            if (firstList[first[i]].isIdentical(secondList[second[j]])) {
                result.push_back(firstList[first[i]]);
                first.erase(first.begin() + i);
                second.erase(second.begin() + j);
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }

    // Equivalence pass on what is left: a factor also matches the negative of itself, so x - 1
    // pairs with 1 - x. The first list's own form goes into the result, and the sign difference is
    // not carried into it.
    for (size_t i = 0; i < first.size();) {
        const MExpression& copy = firstPart.standardFactor(first[i]);
        const MExpression& negated = firstPart.negatedStandardFactor(first[i]);
        bool matched = false;
        for (size_t j = 0; j < second.size(); ++j) {
            const MExpression& other = secondPart.standardFactor(second[j]);
            if (other.isEquivalent(copy) || other.isEquivalent(negated)) {
                result.push_back(firstList[first[i]]);
                first.erase(first.begin() + i);
                second.erase(second.begin() + j);
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }

    // If a leftover pair are powers of one base whose exponents share a part holding a variable,
    // the whole computation is redone by commonFactorOfLists on copies, which rewrites such
    // powers; the matches made here are discarded.
    for (const size_t i : first) {
        const MExpression& p = firstList[i];
        for (const size_t j : second) {
            const MExpression& q = secondList[j];
            MExpression c;
            if (isPowerNode(p) && isPowerNode(q) && p.child(0)->isEquivalent(*q.child(0)) &&
                commonTerms(*p.child(1), *q.child(1), &c) && c.variableCount(false, false) > 0) {
                return commonFactorOfLists(a.factors(), b.factors());
            }
        }
    }

    return productOfCommonFactors(result);
}

// Follows the same steps as commonFactorOfParts, but on owned lists that it changes freely, and
// adds the symbolic-exponent step.
MExpression commonFactorOfLists(std::vector<MExpression> listA, std::vector<MExpression> listB)
{
    const bool aFirst = listA.size() <= listB.size();
    std::vector<MExpression>& first = aFirst ? listA : listB;
    std::vector<MExpression>& second = aFirst ? listB : listA;
    std::vector<MExpression> result;

    const int ta = firstTermIndex(first);
    const int tb = firstTermIndex(second);
    if (ta >= 0 && tb >= 0) {
        MTerm common = commonFactor(first[ta].term(), second[tb].term());
        MExpression commonNode(common);
        if (!commonNode.equalsInteger(1)) {
            result.push_back(commonNode);
        }
        first.erase(first.begin() + ta);
        second.erase(second.begin() + tb);
    }

    for (size_t i = 0; i < first.size();) {
        bool matched = false;
        for (size_t j = 0; j < second.size(); ++j) {
            if (first[i].isIdentical(second[j])) {
                result.push_back(first[i]);
                first.erase(first.begin() + i);
                second.erase(second.begin() + j);
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }

    // The standard copies of the second list run parallel to it, so every erase at j in second
    // must also erase secondCopies at j.
    std::vector<MExpression> secondCopies;
    for (const MExpression& f : second) {
        secondCopies.push_back(standardCopy(f));
    }
    for (size_t i = 0; i < first.size();) {
        const MExpression copy = standardCopy(first[i]);
        const MExpression negated = standardCopy(-first[i]);
        bool matched = false;
        for (size_t j = 0; j < second.size(); ++j) {
            if (secondCopies[j].isEquivalent(copy) || secondCopies[j].isEquivalent(negated)) {
                result.push_back(first[i]);
                first.erase(first.begin() + i);
                second.erase(second.begin() + j);
                secondCopies.erase(secondCopies.begin() + j);
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }

    // Powers with symbolic exponents: x^n and x^(n + 1) share x^n.
    bool symbolic = false;
    // This loop only decides whether the symbolic step is needed. A common part without variables,
    // as between numeric exponents, does not start that step.
    for (const MExpression& p : first) {
        for (const MExpression& q : second) {
            MExpression c;
            if (isPowerNode(p) && isPowerNode(q) && p.child(0)->isEquivalent(*q.child(0)) &&
                commonTerms(*p.child(1), *q.child(1), &c) && c.variableCount(false, false) > 0) {
                symbolic = true;
            }
        }
    }
    if (symbolic) {
        // For each power left in the first list, every power of the same base in the second list
        // gives base^c to the result. That second power loses c from its exponent, or is removed
        // when c was its whole exponent, and the first power is then reduced the same way. For x^n
        // and x^(n+1), x^n is taken, the first power is removed and the second is left with
        // exponent n+1 less n.
        for (size_t i = 0; i < first.size();) {
            bool firstLeft = false;
            if (isPowerNode(first[i])) {
                for (size_t j = 0; j < second.size();) {
                    MExpression c;
                    if (!isPowerNode(second[j]) ||
                        !first[i].child(0)->isEquivalent(*second[j].child(0)) ||
                        !commonTerms(*first[i].child(1), *second[j].child(1), &c)) {
                        ++j;
                        continue;
                    }
                    // Once the step has begun, any common part c that commonTerms finds is taken,
                    // including one without variables.
                    result.push_back(*first[i].child(0) ^ c);
                    bool secondLeft = false;
                    if (second[j].child(1)->isEquivalent(c)) {
                        second.erase(second.begin() + j);
                        secondLeft = true;
                    } else {
                        *second[j].child(1) -= c;
                        second[j].markUnsimplified();
                        second[j].simplifyStandardNode(nullptr);
                    }
                    if (first[i].child(1)->isEquivalent(c)) {
                        first.erase(first.begin() + i);
                        firstLeft = true;
                        break;
                    }
                    *first[i].child(1) -= c;
                    first[i].markUnsimplified();
                    first[i].simplifyStandardNode(nullptr);
                    // Simplifying may turn the reduced power into something that is no longer a
                    // power, and then it cannot share with further powers.
                    if (!isPowerNode(first[i])) {
                        break;
                    }
                    // j stays put when the second power was erased, since the next one has moved
                    // into its place.
                    if (!secondLeft) {
                        ++j;
                    }
                }
            }
            if (!firstLeft) {
                ++i;
            }
        }
    }

    return productOfCommonFactors(result);
}

} // namespace

// Computes a times b over their greatest common factor and simplifies it; when the factor is 1,
// the result is the simplified product.
MExpression leastCommonMultiple(const MExpression& a, const MExpression& b)
{
    MExpression result = (a * b) / greatestCommonFactor(a, b);
    result.simplifyStandardNode(nullptr);
    return result;
}

namespace {

// A part that like terms can share beyond their variables: a function node,
// or a power with a variable exponent (2 e^x + 3 e^x is 5 e^x).
bool hasSharedPart(const MExpression& e)
{
    return e.containsFunctionNode() || e.hasVariableExponent();
}

} // namespace

// Adds like addends that share a function or variable-exponent part, as in 2 e^x + 3 e^x becoming
// 5 e^x. For each addend a, every later addend b that differs from a only in coefficients is
// divided, along with a, by their common factor g. When both quotients are real numbers, their sum
// times g replaces a and b is removed.
void MExpression::combineByCommonFactor()
{
    if (m_nodeType != Sum || !hasSharedPart(*this)) {
        return;
    }
    // Every pair of addends is compared: each pair is a step of the
    // request's work, which ends the comparisons when it runs out (the
    // addends combined so far are kept, and the sum is compacted).
    bool outOfWork = false;
    for (int i = 0; i < m_children.count() && !outOfWork; ++i) {
        MExpression* a = m_children.at(i);
        // Quotient addends are skipped, and null children are the slots cleared earlier in this
        // pass.
        if (!a || a->nodeType() == Quotient || !hasSharedPart(*a)) {
            continue;
        }
        bool combined = false;
        for (int j = i + 1; j < m_children.count(); ++j) {
            if (!MWorkBudget::spend()) {
                outOfWork = true;
                break;
            }
            MExpression* b = m_children.at(j);
            if (!b || b->nodeType() == Quotient || !hasSharedPart(*b) ||
                haveDifferentFunctionNodes(*a, *b) || !equalApartFromCoefficients(*a, *b)) {
                continue;
            }
            MExpression g = greatestCommonFactor(*a, *b);
            if (!hasSharedPart(g)) {
                continue;
            }
            MExpression ra = *a / g;
            MExpression rb = *b / g;
            ra.simplifyStandardNode(nullptr);
            rb.simplifyStandardNode(nullptr);
            // Only numeric ratios are combined; 2 e^x and x e^x stay apart because x is not a
            // number.
            if (!ra.isRealNumberTerm() || !rb.isRealNumberTerm()) {
                continue;
            }
            MExpression s = ra + rb;
            s.simplifyStandardNode(nullptr);
            markUnsimplified();
            // Opposite addends cancel: both are removed and the inner loop stops, since a no
            // longer exists. A sum of just these two becomes 0.
            if (s.isEquivalent(MExpression(0))) {
                if (m_children.count() == 2) {
                    *this = MExpression(0);
                    return;
                }
                // Clearing keeps the positions stable during the loops; compact removes the empty
                // slots afterwards.
                m_children.clearAt(i);
                m_children.clearAt(j);
                delete a;
                delete b;
                a = nullptr;
                break;
            }
            *a = s * g;
            m_children.clearAt(j);
            delete b;
            combined = true;
        }
        if (a && combined) {
            int guard = 0;
            // Tidies a combined addend: unit factors are dropped repeatedly, up to a fixed bound,
            // then nested products are merged and term factors multiplied together.
            while (a->dropUnitFactor() && ++guard < 4096) {
            }
            a->mergeNestedChildren();
            a->multiplyTermFactors();
        }
    }
    m_children.compact();
    if (m_children.isEmpty()) {
        *this = MExpression(0);
    }
}

// Brings both halves to the factoring form, joins them into a two-addend sum and hands it to
// factorOutCommonFactor. Success means the sum became a product, which then goes to out; otherwise
// out is left unchanged.
bool MExpression::factorPairByCommonFactor(const MExpression& a, const MExpression& b,
                                           MExpression& out)
{
    MExpression first(a);
    MExpression second(b);
    first.simplifyFactoringNode(nullptr);
    second.simplifyFactoringNode(nullptr);
    MExpression sum(Sum, new MExpression(first), new MExpression(second));
    sum.factorOutCommonFactor(nullptr);
    if (sum.nodeType() != Product) {
        return false;
    }
    out = sum;
    return true;
}

bool MExpression::factorByGrouping()
{
    // Only sums of four or six plain terms in at least two variables are tried.
    if (!isSumOfTerms(*this) || (childCount() != 4 && childCount() != 6)) {
        return false;
    }
    MVariableList variables;
    collectVariables(variables);
    if (variables.variableCount(false, false) < 2) {
        return false;
    }
    std::vector<const MExpression*> t;
    for (int i = 0; i < childCount(); ++i) {
        t.push_back(child(i));
    }
    MExpression result;
    bool found = false;
    if (t.size() == 4) {
        // With four terms, the groupings (0,1)(2,3) and then (0,2)(1,3) are tried, and the first
        // that factors wins. For ax + ay + bx + by the first grouping is a x + a y and b x + b y.
        const int tries[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};
        for (const auto& g : tries) {
            if (factorPairByCommonFactor(sumOf({t[g[0]], t[g[1]]}), sumOf({t[g[2]], t[g[3]]}),
                                         result)) {
                found = true;
                break;
            }
        }
    } else {
        // With six terms, the first term and each pair j < k from 1 to 5 form a group of three,
        // and the remaining three form the other group. That makes ten groupings, tried in order
        // until one factors.
        for (int j = 1; j <= 4 && !found; ++j) {
            for (int k = j + 1; k <= 5 && !found; ++k) {
                std::vector<const MExpression*> rest;
                for (int m = 1; m <= 5; ++m) {
                    if (m != j && m != k) {
                        rest.push_back(t[m]);
                    }
                }
                found = factorPairByCommonFactor(sumOf({t[0], t[j], t[k]}), sumOf(rest), result);
            }
        }
    }
    if (!found) {
        return false;
    }
    // The sum is replaced only on success; otherwise it stays as it was.
    takeFrom(result);
    return true;
}

// Factors a sum of two to four terms, each passing termInteger with an integer-kind coefficient,
// that reads as a x^3 + b x^2 y + c x y^2 + d y^3. x and y are the cube roots of the variable
// parts of the first and last terms after a descending sort. factorCubic supplies p, q, r, s and
// u, and the sum becomes (p x + q y)(r x^2 + s x y + u y^2), then simplified.
bool MExpression::factorCubicForm(MSimplifyOptions* options)
{
    if (!isSumOfTerms(*this) || childCount() < 2 || childCount() > 4) {
        return false;
    }
    for (int i = 0; i < childCount(); ++i) {
        int n = 0;
        if (!child(i)->termInteger(n) || !child(i)->term().coefficient().isIntegerKind()) {
            return false;
        }
    }
    MExpression sorted(*this);
    // Sorting a copy leaves this sum unchanged when the form is not found.
    if (!sorted.sortTerms(kOrderDescending) || !isSumOfTerms(sorted)) {
        return false;
    }
    const int count = sorted.childCount();
    const MTerm& firstTerm = sorted.child(0)->term();
    const MTerm& lastTerm = sorted.child(count - 1)->term();
    // pi and e stay in the variable parts, so a term holding one only passes
    // when it is a whole cube of it.
    MTerm x;
    MTerm y;
    if (!firstTerm.variablePart(false, false).variableRoot(3, x) ||
        !lastTerm.variablePart(false, false).variableRoot(3, y)) {
        return false;
    }
    x.normalize(604);
    y.normalize(604);
    // x must hold a variable, so a sum whose leading variable part has none is not factored here.
    if (!x.hasVariables(false)) {
        return false;
    }
    const MTerm x2y = x * x * y;
    const MTerm xy2 = x * y * y;
    MNumber a = firstTerm.coefficient();
    MNumber d = lastTerm.coefficient();
    MNumber b(0);
    MNumber c(0);
    auto varPart = [](const MTerm& t) {
        MTerm v = t.variablePart(false, false);
        v.normalize(604);
        return v;
    };
    MTerm x2yNorm = x2y;
    x2yNorm.normalize(604);
    MTerm xy2Norm = xy2;
    xy2Norm.normalize(604);
    // With four terms, the middle two must be x^2 y and then x y^2. With three, the middle term
    // sets b or c and the other stays 0. With two, both stay 0, as for a sum or difference of two
    // cubes.
    if (count == 4) {
        if (varPart(sorted.child(1)->term()) != x2yNorm ||
            varPart(sorted.child(2)->term()) != xy2Norm) {
            return false;
        }
        b = sorted.child(1)->term().coefficient();
        c = sorted.child(2)->term().coefficient();
    } else if (count == 3) {
        const MTerm middle = varPart(sorted.child(1)->term());
        if (middle == x2yNorm) {
            b = sorted.child(1)->term().coefficient();
        } else if (middle == xy2Norm) {
            c = sorted.child(1)->term().coefficient();
        } else {
            return false;
        }
    }
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    MNumber u;
    if (!factorCubic(a, b, c, d, &p, &q, &r, &s, &u)) {
        return false;
    }
    auto termOf = [](const MNumber& k, const MTerm& v) {
        MTerm t(k);
        t *= v;
        return new MExpression(t);
    };
    MExpression linear(Sum, termOf(p, x), termOf(q, y));
    MExpression quadratic(Sum, termOf(r, x * x), termOf(s, x * y));
    quadratic.childArray().append(termOf(u, y * y));
    MExpression product(Product, new MExpression(linear), new MExpression(quadratic));
    takeFrom(product);
    markUnsimplified();
    simplify(601, options);
    return true;
}
