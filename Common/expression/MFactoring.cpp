// Factoring of polynomial sums: over the integers in one variable, as a difference of two squares,
// as a trinomial in two monomials, and by rational roots. Each either succeeds completely or
// leaves the node as it was.

#include "Common/expression/MExpression.h"
#include "Common/expression/MSimplifyOptions.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CPtrList.h"
#include "util/core/NumericHelpers.h"

#include <QtGlobal>

namespace {

// The symbol code that holdsPi looks up as pi.
constexpr char kPiSymbol = 1;

// Stepping through the factor pairs (or divisors) of larger numbers costs too much for what it
// finds in a worksheet's polynomials.
constexpr double kPairSearchLimit = 100000.0;

bool withinSearchLimit(const MNumber& n)
{
    // The test uses the absolute value as a double, so -100000 passes and 100001 is refused.
    return qAbs(n.toDouble()) <= kPairSearchLimit;
}

void deleteFactorList(CPtrList& factors)
{
    // The list holds MIntegerPolynomial pointers made with new. Each one is deleted here and then
    // the list is emptied, so no caller may use its entries afterwards.
    POSITION pos = factors.GetHeadPosition();
    while (pos != nullptr)
        delete static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
    factors.RemoveAll();
}

bool isIntegerNumber(const MNumber& n)
{
    return n.isIntegerKind() && n.isReal();
}

bool holdsPi(const MTerm& term)
{
    MTerm copy = term;
    // True when pi appears in the term with any nonzero exponent, positive or negative.
    return copy.exponentOf(kPiSymbol) != 0;
}

// The term number * variables, the variables having coefficient 1.
MExpression scaledTerm(const MNumber& number, const MTerm& variables)
{
    MTerm term = variables;
    term.setCoefficient(number);
    return MExpression(term);
}

// (p X + q Y)(r X + s Y), unsimplified.
MExpression linearProduct(const MNumber& p, const MNumber& q, const MNumber& r, const MNumber& s,
                          const MTerm& x, const MTerm& y)
{
    // For example, p = 1, q = 2, r = 1, s = -2 with x and y give (x + 2y)(x − 2y).
    const MExpression first = scaledTerm(p, x) + scaledTerm(q, y);
    const MExpression second = scaledTerm(r, x) + scaledTerm(s, y);
    return first * second;
}

// The square root of a term's variable part (pi left out, e kept); false when some exponent is
// odd.
bool variablePartAndRoot(const MTerm& term, MTerm& part, MTerm& root)
{
    // For example, a variable part x²y⁴ gives the root xy², while x³y has an odd exponent and
    // fails.
    part = term.variablePart(false, true);
    return part.variableRoot(2, root);
}

} // namespace

// ---- One-variable integer polynomials -----------------------------------------------------------

int MExpression::factorIntegerPolynomial(int coefficientLimit, MSimplifyOptions* options)
{
    // The return value 0 means the method does not apply. The value 1 means it was handled, and
    // that includes the case where no factor was found and the node is left unchanged.
    if (!isQuickPolynomial())
        return 0;
    MIntegerPolynomial polynomial(*this, 2);
    if (!polynomial.isValid())
        return 0;

    // The factors are rebuilt in a plain letter: a variable with a subscript, or pi or e standing
    // as the variable, would not come back as it was.
    const CString symbols = variableSymbols(false, false);
    // A polynomial with no variable symbol falls back to the letter x.
    const char variable = symbols.GetLength() > 0 ? symbols[0] : 'x';
    if (variable == 'e' ||
        !((variable >= 'a' && variable <= 'z') || (variable >= 'A' && variable <= 'Z'))) {
        return 0;
    }
    // Every non-constant addend must be the chosen letter alone, raised to its degree, before
    // anything is changed. Any other variable part refuses the whole sum.
    for (int i = 0; i < childCount(); ++i) {
        const MTerm& term = child(i)->term();
        if (term.coefficient().isZero() || term.degree(false) == 0)
            continue;
        const MTerm plain(MNumber(1), MVariableFactor(variable, term.degree(false)));
        if (term.variablePart(false, false) != plain)
            return 0;
    }

    // With no options, the quadratic factor flag defaults to 1.
    const int flag = options != nullptr ? options->quadraticFactorFlag : 1;
    CPtrList factors;
    polynomial.factor(factors, coefficientLimit, flag);
    // Nothing factored, but the sum was a valid case, so 1 is returned with the node as it was.
    if (factors.GetCount() == 0)
        return 1;

    // The order is taken from the sum before it is cleared. Both the sign rule and the rebuilt
    // factors depend on it.
    const bool ascending = isAscendingIntegerPolynomial();
    // A constant left over other than 1 (a sign, say) stays a factor, so that the product keeps
    // the sum's value.
    if (polynomial.degree() != 0 || polynomial.coefficient(0) != 1)
        factors.AddTail(new MIntegerPolynomial(polynomial));
    normalizeFactorSigns(factors, ascending);

    // The node is cleared only now, after every check has passed, so a refusal earlier never
    // leaves it half rebuilt.
    clear();
    m_nodeType = Product;
    POSITION pos = factors.GetHeadPosition();
    while (pos != nullptr) {
        const auto* factor = static_cast<const MIntegerPolynomial*>(factors.GetNext(pos));
        m_children.append(new MExpression(*factor, variable, ascending));
    }
    deleteFactorList(factors);
    markUnsimplified();
    return 1;
}

bool MExpression::isAscendingIntegerPolynomial() const
{
    // This holds for a sum of term nodes with integer coefficients in at most one variable, whose
    // degrees never fall. Equal degrees are allowed, so 1 + 3x + x² passes and x² + 1 fails.
    if (m_nodeType != Sum || variableCount(false, false) > 1)
        return false;
    int previous = 0;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* addend = child(i);
        if (addend->nodeType() != TermNode || !isIntegerNumber(addend->term().coefficient()))
            return false;
        const int d = addend->term().degree(false);
        if (i > 0 && d < previous)
            return false;
        previous = d;
    }
    return true;
}

void normalizeFactorSigns(CPtrList& factors, bool ascending)
{
    // For ascending order a factor counts as negative by its constant term; otherwise it counts by
    // its leading coefficient.
    auto isNegative = [ascending](const MIntegerPolynomial* f) {
        return ascending ? f->hasNegativeConstant() : f->hasNegativeLeadingCoefficient();
    };
    int negatives = 0;
    POSITION pos = factors.GetHeadPosition();
    while (pos != nullptr) {
        if (isNegative(static_cast<const MIntegerPolynomial*>(factors.GetNext(pos))))
            ++negatives;
    }
    // With an odd count of negative factors the signs are left as they are, since flipping all of
    // them would change the product's sign.
    if (negatives % 2 != 0)
        return;
    // An even number of flips cancels out. For example, (−x + 1)(−x − 2) becomes (x − 1)(x + 2)
    // with the same value.
    pos = factors.GetHeadPosition();
    while (pos != nullptr) {
        auto* factor = static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
        if (isNegative(factor))
            factor->negate();
    }
}

// ---- The quadratic search
// ------------------------------------------------------------------------

bool factorQuadratic(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                     MNumber* s)
{
    // This looks for p, q, r, s with pr = a, ps + qr = b and qs = c, so that aX² + bXY + cY² = (pX
    // + qY)(rX + sY). All-integer input goes through MIntegerPolynomial; other input is searched
    // pair by pair.
    if (isIntegerNumber(a) && isIntegerNumber(b) && isIntegerNumber(c)) {
        MIntegerPolynomial polynomial(a.intValue(), b.intValue(), c.intValue());
        // A zero leading coefficient lowers the degree and is refused here.
        if (polynomial.degree() != 2)
            return false;
        CPtrList content;
        CPtrList linear;
        polynomial.extractCommonFactor(content);
        polynomial.extractLinearFactors(linear);
        bool found = false;
        // A match needs one linear factor, at most one content factor, and a linear remainder.
        // Then p and q are the linear factor's coefficients times the content g, and r and s are
        // the remainder's coefficients.
        if (linear.GetCount() == 1 && content.GetCount() <= 1 && polynomial.degree() == 1) {
            const auto* factor = static_cast<const MIntegerPolynomial*>(linear.GetHead());
            qint64 g = 1;
            if (content.GetCount() == 1) {
                const auto* monomial = static_cast<const MIntegerPolynomial*>(content.GetHead());
                // After a power of t is taken out no linear factor is left to find.
                g = monomial->degree() == 0 ? monomial->coefficient(0) : 0;
            }
            const MNumber pValue = MNumber::exactInteger(g * factor->coefficient(1));
            const MNumber qValue = MNumber::exactInteger(g * factor->coefficient(0));
            // g is 0 when the content was a power of t, and exactInteger gives undefined when it
            // cannot hold the product; both refuse the match.
            if (g != 0 && !pValue.isUndefined() && !qValue.isUndefined()) {
                *p = pValue;
                *q = qValue;
                *r = MNumber(polynomial.coefficient(1));
                *s = MNumber(polynomial.coefficient(0));
                found = true;
            }
        }
        // Both lists are freed on every path through the integer branch, whether a match was found
        // or not.
        deleteFactorList(content);
        deleteFactorList(linear);
        return found;
    }

    // A zero a or c has no factor pairs to step through, so it is refused before the search
    // starts.
    if (a.isZero() || c.isZero() || !withinSearchLimit(a) || !withinSearchLimit(c))
        return false;
    // Each pair pairR·pairP = a is tried against each pair pairQ·pairS = c. The first one whose
    // cross sum pairP·pairS + pairQ·pairR equals b wins.
    MNumber pairR(1);
    MNumber pairP = a;
    do {
        MNumber pairQ(1);
        MNumber pairS = c;
        do {
            MNumber middle = pairP * pairS;
            // The add must succeed, and all four numbers must be real, before the pair is
            // accepted.
            if (middle.add(pairQ * pairR) && middle == b && pairP.isReal() && pairQ.isReal() &&
                pairR.isReal() && pairS.isReal()) {
                *p = pairP;
                *q = pairQ;
                *r = pairR;
                *s = pairS;
                return true;
            }
        } while (nextFactorPair(pairQ, pairS));
    } while (nextFactorPair(pairR, pairP));
    return false;
}

// ---- Two squares and trinomials
// ------------------------------------------------------------------

bool MExpression::factorTwoSquares(MSimplifyOptions* options)
{
    // Only a sum of exactly two term nodes is considered. Each variable part must be a perfect
    // square and the middle coefficient is taken as 0, so 4x² − 9y² can come back as a product
    // such as (2x + 3y)(2x − 3y).
    if (m_nodeType != Sum || childCount() != 2 || child(0)->nodeType() != TermNode ||
        child(1)->nodeType() != TermNode) {
        return false;
    }
    const MTerm first = child(0)->term();
    const MTerm second = child(1)->term();
    // At least one variable is required, so a sum of two plain numbers is never treated as two
    // squares.
    if (variableCount(true, true) < 1 || holdsPi(first) || holdsPi(second))
        return false;
    MTerm partX, partY, x, y;
    if (!variablePartAndRoot(first, partX, x) || !variablePartAndRoot(second, partY, y))
        return false;
    const MNumber a = first.coefficient();
    const MNumber c = second.coefficient();
    if (!isIntegerNumber(a) || !isIntegerNumber(c))
        return false;
    MNumber p, q, r, s;
    if (!factorQuadratic(a, MNumber(0), c, &p, &q, &r, &s))
        return false;
    *this = linearProduct(p, q, r, s, x, y);
    // The node is replaced only after factorQuadratic succeeds; every earlier return leaves it as
    // it was.
    simplifyFactoringNode(options);
    return true;
}

bool MExpression::factorTrinomial(MSimplifyOptions* options)
{
    if (m_nodeType != Sum || childCount() != 3)
        return false;
    MTerm terms[3];
    MTerm parts[3];
    MTerm roots[3];
    bool squares[3];
    MNumber k[3];
    for (int i = 0; i < 3; ++i) {
        if (child(i)->nodeType() != TermNode)
            return false;
        terms[i] = child(i)->term();
        k[i] = terms[i].coefficient();
        if (!isIntegerNumber(k[i]) || holdsPi(terms[i]))
            return false;
        // A term whose variable part is not a perfect square can still take the middle place in an
        // arrangement.
        squares[i] = variablePartAndRoot(terms[i], parts[i], roots[i]);
    }

    // Each arrangement that fits replaces the one before: the last one wins.
    bool fits = false;
    MTerm x, y;
    MNumber a, b, c;
    // For example, x² + 5xy + 6y² fits here with X = x, Y = y, a = 1, b = 5 and c = 6. The
    // quadratic search then gives p = 1, q = 2, r = 1, s = 3, that is (x + 2y)(x + 3y).
    if (squares[0] && squares[2] && parts[1] == roots[0] * roots[2]) {
        fits = true;
        x = roots[0];
        y = roots[2];
        a = k[0];
        b = k[1];
        c = k[2];
    }
    if (squares[1] && squares[2] && parts[0] == roots[1] * roots[2]) {
        fits = true;
        x = roots[1];
        y = roots[2];
        a = k[1];
        b = k[0];
        c = k[2];
    }
    if (squares[0] && squares[1] && parts[2] == roots[0] * roots[1]) {
        fits = true;
        x = roots[0];
        y = roots[1];
        a = k[0];
        b = k[2];
        c = k[1];
    }
    if (!fits)
        return false;
    MNumber p, q, r, s;
    if (!factorQuadratic(a, b, c, &p, &q, &r, &s))
        return false;
    *this = linearProduct(p, q, r, s, x, y);
    simplifyFactoringNode(options);
    return true;
}

// ---- Rational roots
// ------------------------------------------------------------------------------

bool MExpression::isRootAt(const MNumber& value, char variable, int variableCount) const
{
    // Only a real, defined value is tried, and only when there is exactly one variable. The check
    // evaluates in doubles and accepts a result near zero, so an inexact root can pass here and is
    // later caught by the exact division.
    if (variableCount != 1 || value.isImaginary() || value.isUndefined())
        return false;
    double result = 0.0;
    if (!evaluate(result, variable, value.toDouble()))
        return false;
    return nearlyEqual(result, 0.0, 4);
}

int MExpression::factorByRationalRoots(int degree, MSimplifyOptions* options)
{
    // Only sums of degree above 3 are handled. All the work is done on a copy, so this node
    // changes only when the method ends with roots found.
    if (m_nodeType != Sum || degree <= 3)
        return 0;
    MExpression work(*this);
    if (!work.isPolynomial() || work.variableCount(true, true) != 1)
        return 0;
    const char variable = work.zivodiVariable();
    if (work.nodeType() == Quotient && work.child(0)->nodeType() == Sum &&
        work.child(1)->nodeType() == TermNode) {
        work.splitOverTermDenominator(options);
    }
    work.sortTerms(kOrderDescending);
    if (work.nodeType() != Sum || work.childCount() < 2 || work.child(0)->nodeType() != TermNode ||
        work.child(work.childCount() - 1)->nodeType() != TermNode) {
        return 0;
    }
    // The candidates q/p pair divisors of the constant term with divisors of the leading
    // coefficient, both taken from the polynomial before any division.
    const MNumber leading = work.child(0)->term().coefficient();
    const MNumber constant = work.child(work.childCount() - 1)->term().coefficient();
    if (!withinSearchLimit(leading) || !withinSearchLimit(constant))
        return 0;
    const MExpression variableNode(MTerm(variable, 1));

    MExpression collected(1);
    bool any = false;
    MNumber p(1);
    MNumber pPartner = leading;
    do {
        MNumber q(1);
        MNumber qPartner = constant;
        do {
            const MNumber candidate = q / p;
            // Each division lowers the degree, so a root divides at most degree times.
            for (int round = 0; round <= degree && work.isRootAt(candidate, variable, 1); ++round) {
                const MExpression linear = variableNode + MExpression(-candidate);
                MExpression quotient, remainder;
                // The division must go through with an empty remainder; otherwise the method
                // returns 0 and the node is untouched.
                if (!polynomialDivide(work, linear, quotient, remainder) ||
                    !remainder.isEquivalent(MExpression())) {
                    return 0;
                }
                if (any)
                    collected *= linear;
                else
                    collected = linear;
                any = true;
                // Later candidates are tested against the reduced quotient, so a repeated root is
                // divided out once per multiplicity.
                work = quotient;
            }
        } while (nextFactorPair(q, qPartner));
    } while (nextFactorPair(p, pPartner));

    // The result is the linear factors times whatever is left undivided. With no root found, 1 is
    // still returned and the node is unchanged.
    if (any) {
        collected *= work;
        *this = collected;
        simplify(601, options);
    }
    return 1;
}
