// Small shape-specific operations that the equation solver and a few
// generators need: a linear expression split into the part with the variable
// and the rest, a sum divided by a monomial, the like terms two expressions
// share, and the terms of a sum ordered by degree.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
// --- solving ---
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
// --- end solving ---

#include <algorithm>
#include <vector>

// For 3x + 5 with the symbol x, withSymbol gathers 0 + 3x and negatedRest 0 - 5, which tidy to 3x
// and -5, the two sides of 3x = -5.
bool MExpression::separateTermsBySymbol(char symbol, MExpression& withSymbol,
                                        MExpression& negatedRest) const
{
    withSymbol = MExpression(0);
    negatedRest = MExpression(0);
    // exponentOf is called on a copy of the addend's term, so the tree is never touched by the
    // test.
    auto hasSymbol = [symbol](const MExpression& t) {
        MTerm copy(t.term());
        return copy.exponentOf(symbol) > 0;
    };
    if (m_nodeType == TermNode) {
        // Only the linear solver calls this, after checking that the symbol
        // occurs; a term without it is passed on as it stands.
        if (hasSymbol(*this)) {
            withSymbol = *this;
        } else {
            negatedRest = *this;
        }
        return true;
    }
    if (m_nodeType != Sum) {
        return false;
    }
    for (int i = 0; i < m_children.count(); ++i) {
        const MExpression& addend = *m_children.at(i);
        // A non-term addend such as 2(x + 1) fails the whole split, and both outputs keep what the
        // earlier addends added, untidied.
        if (addend.m_nodeType != TermNode) {
            return false;
        }
        if (hasSymbol(addend)) {
            withSymbol = withSymbol + addend;
        } else {
            negatedRest = negatedRest - addend;
        }
    }
    // Repeated + leaves nested sums that start at 0, and tidy folds them back into flat sums.
    withSymbol.tidy();
    negatedRest.tidy();
    return true;
}

// For 6x^2 + 4x divided by 2x, each term is divided on its own: 3x + 2. out is written only after
// every term divided, so a failure leaves it as it was.
bool MExpression::divideByMonomial(const MTerm& divisor, MExpression& out) const
{
    std::vector<const MExpression*> terms;
    if (m_nodeType == TermNode) {
        terms.push_back(this);
    } else if (m_nodeType == Sum) {
        for (int i = 0; i < m_children.count(); ++i) {
            terms.push_back(m_children.at(i));
        }
    } else {
        return false;
    }
    MExpression sum(0);
    for (const MExpression* t : terms) {
        MTerm quotient;
        // Both tests must pass, and a sum addend that is not a term fails the division.
        if (t->m_nodeType != TermNode || !variablesDivisibleBy(t->m_term, divisor) ||
            !divideIfDivisible(t->m_term, divisor, quotient)) {
            return false;
        }
        sum = sum + MExpression(quotient);
    }
    sum.tidy();
    out = std::move(sum);
    return true;
}

bool MExpression::sortTermsByDegreeOrder(int order)
{
    if (m_nodeType != Sum || (order != 500 && order != 501)) {
        return false;
    }
    // All degrees are computed before any swap, so an addend with degree -1 returns false with the
    // children still in their order.
    const int n = m_children.count();
    std::vector<int> degrees(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int d = m_children.at(i)->degree(false, false);
        if (d < 0) {
            return false;
        }
        degrees[static_cast<size_t>(i)] = d;
    }
    auto better = [order](int a, int b) { return order == 500 ? a < b : a > b; };
    // Selection sort with a strict comparison, so among equal degrees the earliest stays chosen.
    // Degrees [1, 3, 2] with 501: position 0 takes 3, giving [3, 1, 2], then position 1 takes 2,
    // giving [3, 2, 1].
    for (int pos = 0; pos + 1 < n; ++pos) {
        int chosen = pos;
        for (int j = pos + 1; j < n; ++j) {
            if (better(degrees[static_cast<size_t>(j)], degrees[static_cast<size_t>(chosen)])) {
                chosen = j;
            }
        }
        if (chosen != pos) {
            // Only the child pointers change places. The degrees swap with them so that each index
            // still pairs an addend with its own degree.
            MExpression* a = m_children.at(pos);
            MExpression* b = m_children.at(chosen);
            m_children.replaceAt(pos, b);
            m_children.replaceAt(chosen, a);
            std::swap(degrees[static_cast<size_t>(pos)], degrees[static_cast<size_t>(chosen)]);
        }
    }
    // The child order drives the layout, so the cached measurement no longer fits.
    m_layout.invalidate();
    return true;
}

namespace {

std::vector<MExpression> addendsOf(const MExpression& e)
{
    std::vector<MExpression> out;
    if (e.nodeType() == MExpression::Sum) {
        for (int i = 0; i < e.childCount(); ++i) {
            out.push_back(*e.child(i));
        }
    } else {
        out.push_back(e);
    }
    return out;
}

} // namespace

// Every pair of like addends contributes the one with the smaller coefficient. For f = 3x + 2 and
// g = 5x + 7, 3x meets 5x, giving 3x, and 2 meets 7, giving 2, so out is 3x + 2. An addend like
// two of g's addends counts twice.
bool commonTerms(MExpression f, MExpression g, MExpression* out)
{
    if (!out) {
        return false;
    }
    f.simplify(603, nullptr);
    g.simplify(603, nullptr);
    const std::vector<MExpression> fs = addendsOf(f);
    const std::vector<MExpression> gs = addendsOf(g);
    bool taken = false;
    MExpression result;
    for (const MExpression& a : fs) {
        for (const MExpression& b : gs) {
            // Running out of budget gives false and leaves out untouched, even when pairs were
            // already found.
            if (MWorkBudget::runOut()) {
                return false;
            }
            MExpression likeA(a);
            MExpression likeB(b);
            likeA.setCoefficientsToOne();
            likeB.setCoefficientsToOne();
            likeA.setSimplifiedState(MExpression::NotSimplified, false);
            likeB.setSimplifiedState(MExpression::NotSimplified, false);
            if (!likeA.isEquivalent(likeB)) {
                continue;
            }
            MExpression numericA(a);
            MExpression numericB(b);
            numericA.keepNumericCoefficients();
            numericB.keepNumericCoefficients();
            double va = 0.0;
            double vb = 0.0;
            // A pair whose numeric part cannot be evaluated is passed over, not compared.
            if (!numericA.evaluate(va) || !numericB.evaluate(vb)) {
                continue;
            }
            // When the values are equal, b's addend is taken.
            const MExpression& smaller = vb > va ? a : b;
            if (!taken) {
                result = smaller;
                taken = true;
            } else {
                result = result + smaller;
            }
        }
    }
    if (taken) {
        *out = std::move(result);
    }
    return taken;
}

// --- solving ---
bool MExpression::solveTwoTermEquation(MSolutionSet& out) const
{
    // 2x^3 - 16 gives e = 3, b = -16 and c = 2, so the radicand is 8 and the cube root 2 is the
    // one solution. x^2 - 9 gives 3, and then -3 for the even e.
    if (m_nodeType != Sum || childCount() != 2 || termCount() != 2) {
        return false;
    }
    const int d1 = child(0)->degree(true, true);
    const int d2 = child(1)->degree(true, true);
    const int e = std::max(d1, d2);
    const int g = std::min(d1, d2);
    if (g != 0 || e < 1) {
        return false;
    }
    MExpression b;
    MExpression c;
    coefficientOfDegree(b, 0, true, true);
    coefficientOfDegree(c, e, true, true);
    MExpression radicand = -b / c;
    radicand.simplify(600);
    // An even root of a negative number has no real value: x^4 + 16 = 0 has
    // no real solution rather than an unreal or illegal one.
    double value = 0.0;
    // true with out unchanged: the shape was solved and has no real solution.
    if (e % 2 == 0 && radicand.evaluate(value) && value < 0.0) {
        return true;
    }
    MExpression r = makeRoot(MExpression(e), radicand);
    r.simplify(600);
    // A root that simplifies to a malformed tree also counts as solved without a solution.
    if (!r.isWellFormed()) {
        return true;
    }
    out.include(r, 1);
    if (e % 2 == 0) {
        MExpression negative = -r;
        negative.simplify(600);
        out.include(negative, 1);
    }
    return true;
}

// |x - 1| - 2 becomes x - 3, solved as 3, and -(x - 1) - 2, solved as -1, giving {3, -1}. Only an
// absolute value holding a variable is chosen.
bool MExpression::solveAbsoluteValueEquation(MSolutionSet& out) const
{
    MExpression absolute;
    if (!findNodeOfType(AbsoluteValue, absolute, true) || absolute.childCount() != 1) {
        return false;
    }
    const MExpression& u = *absolute.child(0);
    MSolutionSet result;
    result.setShowMultiplicity(out.showsMultiplicity());
    MExpression positive(*this);
    positive.replaceFactor(absolute, u);
    MSolutionSet first;
    first.setShowMultiplicity(out.showsMultiplicity());
    // An absolute value is a real quantity: neither branch answers a value
    // with an imaginary part.
    if (MEquation(positive, MExpression(0)).solve(first, nullptr, true)) {
        first.removeNonReal();
        result = first;
    }
    MExpression negative(*this);
    negative.replaceFactor(absolute, -u);
    MSolutionSet second;
    second.setShowMultiplicity(out.showsMultiplicity());
    if (MEquation(negative, MExpression(0)).solve(second, nullptr, true)) {
        second.removeNonReal();
        if (result.getKind() == MSolutionSet::Listed && second.getKind() == MSolutionSet::Listed) {
            // A value both branches find (a zero of u) is one solution, not
            // two: its multiplicity is the first branch's.
            for (int i = 0; i < second.getCount(); ++i) {
                MExpression v;
                int multiplicity = 1;
                second.getSolution(i, v, multiplicity);
                if (!result.contains(v)) {
                    result.include(v, multiplicity);
                }
            }
        } else {
            // When either set is not a plain list, unite merges them without the duplicate check.
            result.unite(second);
        }
    }
    // out is replaced, not extended, and the result is true even when both branches failed to
    // solve.
    out = result;
    return true;
}
// --- end solving ---
