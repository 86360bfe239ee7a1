// The summand of a sum from k = 1 to n read as a polynomial in k whose
// coefficients may hold n, and the two forms built from it: the sums of
// powers of k, and the same with every sum replaced by its formula in n.

#include "Common/composite/MSummation.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"

#include <vector>

namespace {

// Powers of k above this are refused, so every coefficient list has at most four entries and
// powerSum is only asked for p from 0 to 3.
constexpr int kHighestPower = 3;
// Deeper trees are refused rather than walked: no summand a question builds
// comes near it.
constexpr int kMaxDepth = 256;

// Coefficients by power of k, index 0 to kHighestPower at most; an entry may
// be empty (no addend of that power yet).
using KPolynomial = std::vector<MExpression>;

// Only a bare integer 0 term counts as empty. The placeholders that resize adds are such terms,
// while a coefficient that merely simplifies to zero is kept as a real entry until powerSumForms
// simplifies it.
bool isZeroEntry(const MExpression& e)
{
    return e.nodeType() == MExpression::TermNode && e.equalsInteger(0);
}

// Builds the node from copies of both operands. Nothing here simplifies coefficients;
// powerSumForms simplifies each one once, at the end.
MExpression plainProduct(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::Product, new MExpression(a), new MExpression(b));
}

MExpression plainSum(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::Sum, new MExpression(a), new MExpression(b));
}

MExpression plainQuotient(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::Quotient, new MExpression(a), new MExpression(b));
}

// Pads into with 0 placeholders up to other's length, then takes or adds each nonzero entry of
// other. Example: into {3} plus other {0, n} gives {3, n}.
void addInto(KPolynomial& into, const KPolynomial& other)
{
    if (into.size() < other.size())
        into.resize(other.size(), MExpression(0));
    for (size_t p = 0; p < other.size(); ++p) {
        if (isZeroEntry(other[p]))
            continue;
        into[p] = isZeroEntry(into[p]) ? other[p] : plainSum(into[p], other[p]);
    }
}

// Convolves the two lists. The product goes into a local list and is moved into out last, because
// callers pass the same list as a and out. A power above kHighestPower returns false and leaves
// out untouched. Example: (1 + k) as {1, 1} times n·k as {0, n} gives {0, 1·n, 1·n}.
bool multiply(const KPolynomial& a, const KPolynomial& b, KPolynomial& out)
{
    KPolynomial result;
    for (size_t i = 0; i < a.size(); ++i) {
        if (isZeroEntry(a[i]))
            continue;
        for (size_t j = 0; j < b.size(); ++j) {
            if (isZeroEntry(b[j]))
                continue;
            if (int(i + j) > kHighestPower)
                return false;
            if (result.size() < i + j + 1)
                result.resize(i + j + 1, MExpression(0));
            const MExpression piece = plainProduct(a[i], b[j]);
            result[i + j] = isZeroEntry(result[i + j]) ? piece : plainSum(result[i + j], piece);
        }
    }
    // Every pair had a zero entry, so the product is the constant 0 rather than an empty list.
    if (result.empty())
        result.push_back(MExpression(0));
    out = std::move(result);
    return true;
}

// e as coefficients of k^0 .. k^3; false for any other power of k, k inside
// a function, a denominator or an exponent, or a tree too deep.
bool readPolynomial(const MExpression& e, char k, int depth, KPolynomial& out)
{
    if (depth > kMaxDepth || !e.isLegal())
        return false;
    // Any subtree free of k is one constant coefficient, whatever it holds. That is how n and
    // functions of n end up in coefficients, and why only a function of k is refused.
    if (!e.containsVariable(k)) {
        out = KPolynomial{e};
        return true;
    }
    switch (e.nodeType()) {
    case MExpression::TermNode: {
        // Example: 3nk^2 has exponent 2 for k, and stripping k leaves 3n, giving {0, 0, 3n}. If
        // stripping fails, the term is refused.
        MTerm t = e.term();
        const int p = t.exponentOf(k);
        if (p < 0 || p > kHighestPower || !t.removePlainSymbol(k))
            return false;
        out = KPolynomial(size_t(p + 1), MExpression(0));
        out[size_t(p)] = MExpression(t);
        return true;
    }
    case MExpression::Sum: {
        // Starts from {0}, so a sum of constants stays a one-entry list.
        KPolynomial total{MExpression(0)};
        for (int i = 0; i < e.childCount(); ++i) {
            KPolynomial part;
            if (!readPolynomial(*e.child(i), k, depth + 1, part))
                return false;
            addInto(total, part);
        }
        out = std::move(total);
        return true;
    }
    case MExpression::Product: {
        // Starts from {1}. Each factor is multiplied in place, and the degree cap can fail midway,
        // as with k^2·k^2.
        KPolynomial total{MExpression(1)};
        for (int i = 0; i < e.childCount(); ++i) {
            KPolynomial part;
            if (!readPolynomial(*e.child(i), k, depth + 1, part) ||
                !multiply(total, part, total))
                return false;
        }
        out = std::move(total);
        return true;
    }
    case MExpression::Quotient: {
        // Only a denominator free of k is allowed; each nonzero coefficient is divided by it.
        // Example: (k^2 + n)/2 gives {n/2, 0, 1/2}, with the middle placeholder left as 0.
        if (e.childCount() != 2 || e.child(1)->containsVariable(k))
            return false;
        KPolynomial top;
        if (!readPolynomial(*e.child(0), k, depth + 1, top))
            return false;
        for (MExpression& c : top) {
            if (!isZeroEntry(c))
                c = plainQuotient(c, *e.child(1));
        }
        out = std::move(top);
        return true;
    }
    case MExpression::Power: {
        // The exponent must read as an integer from 0 to 3. Exponent 0 gives {1}, and (k^2)^2
        // fails in multiply on the degree cap.
        int exponent = -1;
        if (e.childCount() != 2 || !e.child(1)->getInteger(exponent) || exponent < 0 ||
            exponent > kHighestPower)
            return false;
        KPolynomial base;
        if (!readPolynomial(*e.child(0), k, depth + 1, base))
            return false;
        KPolynomial total{MExpression(1)};
        for (int i = 0; i < exponent; ++i) {
            if (!multiply(total, base, total))
                return false;
        }
        out = std::move(total);
        return true;
    }
    // Roots, logarithms, trigonometric and other nodes that hold k are refused.
    default:
        return false;
    }
}

// The sum of k^p for k from 1 to n and its formula, for p from 0 to 3.
void powerSum(int p, const MExpression& k, const MExpression& n, MExpression& sigma,
              MExpression& closed)
{
    // Check with n = 2: p = 1 gives 2·3/2 = 3, p = 2 gives 2·3·5/6 = 5 = 1 + 4, and p = 3 gives
    // 9·4/4 = 9 = 1 + 8.
    const MExpression one(1);
    const MExpression two(2);
    const MExpression nPlusOne = plainSum(n, one);
    MExpression body;
    switch (p) {
    case 0:
        body = one;
        closed = n;
        break;
    case 1:
        body = k;
        closed = plainQuotient(plainProduct(n, nPlusOne), two);
        break;
    case 2: {
        body = MExpression(MExpression::Power, new MExpression(k), new MExpression(2));
        MExpression factors = plainProduct(n, nPlusOne);
        factors *= plainSum(plainProduct(two, n), one);
        closed = plainQuotient(factors, MExpression(6));
        break;
    }
    // Serves p = 3. readPolynomial never yields a higher power.
    default: {
        body = MExpression(MExpression::Power, new MExpression(k), new MExpression(3));
        const MExpression squareOfNext =
            MExpression(MExpression::Power, new MExpression(nPlusOne), new MExpression(2));
        const MExpression squareOfN =
            MExpression(MExpression::Power, new MExpression(n), new MExpression(2));
        closed = plainQuotient(plainProduct(squareOfNext, squareOfN), MExpression(4));
        break;
    }
    }
    // The summation runs from k = 1 to n over body, matching the closed form built above.
    sigma = MExpression(MSummation(MEquation(k, one), n, body));
}

} // namespace

// Walks from the highest power down, so both results list their parts in descending powers. Each
// coefficient is simplified and checked. A nonzero simplify result or an ill-formed coefficient
// fails the whole call, zero coefficients are skipped, and a coefficient of 1 is left off.
// Example: 3k^2 + n reads as {n, 0, 3}, giving sums 3·Σk^2 + n·Σ1 and closed 3·n(n+1)(2n+1)/6 +
// n·n.
bool MExpression::powerSumForms(MExpression& sums, MExpression& closed) const
{
    const MExpression k("k");
    const MExpression n("n");
    KPolynomial coefficients;
    if (!readPolynomial(*this, 'k', 0, coefficients))
        return false;
    bool any = false;
    for (int p = int(coefficients.size()) - 1; p >= 0; --p) {
        MExpression c = coefficients[size_t(p)];
        if (c.simplify(603) != 0 || !c.isWellFormed())
            return false;
        if (c.isEquivalent(MExpression(0)))
            continue;
        MExpression sigma;
        MExpression formula;
        powerSum(p, k, n, sigma, formula);
        const bool unit = c.isEquivalent(MExpression(1));
        MExpression sumPart = unit ? sigma : plainProduct(c, sigma);
        MExpression closedPart = unit ? formula : plainProduct(c, formula);
        if (!any) {
            sums = std::move(sumPart);
            closed = std::move(closedPart);
            any = true;
        } else {
            sums += sumPart;
            closed += closedPart;
        }
    }
    // Every coefficient was zero: both forms are 0, and the call still succeeds.
    if (!any) {
        sums = MExpression(0);
        closed = MExpression(0);
    }
    return true;
}
