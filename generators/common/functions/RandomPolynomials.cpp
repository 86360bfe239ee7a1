/*
 * Draws random polynomials and rational functions term by term through randomTerm, summing only
 * the non-zero terms. The cubic and rational builders redraw up to kMaxFunctionDraws times until a
 * test passes. The linear and quadratic builders make one pass and fail as soon as a term draw
 * fails.
 */
#include "generators/common/functions/RandomPolynomials.h"

#include "Common/numbers/MNumber.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/common/functions/DrawLimits.h"
#include "generators/common/functions/RandomTerms.h"
#include "util/core/Random.h"

#include <utility>

namespace {

bool isZero(const MExpression& e)
{
    return e.isEquivalent(MExpression());
}

// Whether f' = 0 has no real solution; a derivative that cannot be solved is
// not taken on trust.
bool hasNoCriticalPoint(const MExpression& f, char symbol)
{
    MExpression derivative(f);
    if (!derivative.derivative(symbol, 0))
        return false;
    derivative.simplifyWith(600);
    MSolutionSet zeros;
    if (!derivative.solveEqualsZero(zeros, nullptr))
        return false;
    // A solution set of any kind other than Listed is treated as possibly holding critical points.
    if (zeros.getKind() != MSolutionSet::Listed)
        return false;
    zeros.removeNonReal();
    return zeros.getCount() == 0;
}

} // namespace

bool randomLinearPolynomial(const MExpression& x, int, int slopeLo, int slopeHi, int constantLo,
                            int constantHi, MExpression& out, int forceConstant)
{
    MExpression terms[2];
    if (!randomTerm(1, 1, 1, 1, slopeLo, slopeHi, x, &terms[0]))
        return false;
    int count = 1;
    // The 75 % chance is drawn on every call, even when forceConstant makes the constant certain.
    const bool withConstant = randomChance(75);
    if (withConstant || forceConstant != 0) {
        if (!randomTerm(6, 1, 0, 0, constantLo, constantHi, x, &terms[1]))
            return false;
        // A constant that drew 0 stays in terms[1], but count remains 1, so sortAndSumTerms never
        // reads it.
        if (!isZero(terms[1]))
            count = 2;
    }
    sortAndSumTerms(terms, out, count, false, false, 0);
    return true;
}

bool randomQuadraticPolynomial(const MExpression& x, int, int leadLo, int leadHi, int otherLo,
                               int otherHi, MExpression& out, int setting)
{
    if (setting != 1 && setting != 3)
        return false;
    MExpression terms[3];
    if (!randomTerm(1, 1, 2, 2, leadLo, leadHi, x, &terms[0]))
        return false;
    int next = 1;
    // next advances only past a non-zero term, so a zero slot is overwritten by the next draw.
    // With setting 3 and b = 0, c lands in terms[1] and the sum is a x^2 + c.
    if (setting == 3) {
        if (!randomTerm(1, 1, 1, 1, otherLo, otherHi, x, &terms[next]))
            return false;
        if (!isZero(terms[next]))
            ++next;
    }
    if (!randomTerm(6, 1, 0, 0, otherLo, otherHi, x, &terms[next]))
        return false;
    if (!isZero(terms[next]))
        ++next;
    int count = next;
    sortAndSumTerms(terms, out, count, false, false, 0);
    return true;
}

bool randomCubicPolynomial(const MExpression& x, int, int leadLo, int leadHi, int, int,
                           MExpression& out, int setting)
{
    if (setting != 4)
        return false;
    const char symbol = x.zivodiVariable();
    for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
        // h and m are drawn non-zero; r may be 0.
        const int h = randomInt(leadLo, leadHi, true);
        const int r = randomInt(leadLo, leadHi);
        const int m = randomInt(leadLo, leadHi, true);
        // h^2 as the product of h i and -h i.
        const MExpression hSquared =
            MExpression(MNumber(qint32(h), true)) * MExpression(MNumber(qint32(-h), true));
        // f' = x^2 - m x + h^2 has discriminant m^2 - 4h^2, which is negative only when |m| <
        // 2|h|. h = 1, m = 1 gives -3 and is kept; h = 1, m = 2 gives a double zero at x = 1 and
        // is redrawn.
        const MExpression f = (x ^ MExpression(3)) / MExpression(3) -
                              MExpression(m) * (x ^ MExpression(2)) / MExpression(2) +
                              hSquared * x + MExpression(r);
        if (!hasNoCriticalPoint(f, symbol))
            continue;
        // Multiplying by 3 clears the 1/3 on x^3. Negating keeps the derivative free of real
        // zeros.
        MExpression cubic = MExpression(3) * f;
        if (randomChance(50))
            cubic = -cubic;
        cubic.simplifyWith(603);
        cubic.sortTermsByDegree();
        out = std::move(cubic);
        return true;
    }
    return false;
}

bool randomRationalFunction(int pattern, const MExpression& x, int, int numeratorLead,
                            int denominatorLead, MExpression& out)
{
    if (pattern != 23 && pattern != 30)
        return false;
    for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
        MExpression numerator;
        MExpression denominator;
        if (pattern == 23) {
            // A failed part draw ends the whole call; only the quotient test below leads to a
            // redraw.
            if (!randomQuadraticPolynomial(x, 1, numeratorLead, numeratorLead, 1, 5, numerator, 1))
                return false;
            if (!randomQuadraticPolynomial(x, 1, denominatorLead, denominatorLead, 1, 5,
                                           denominator, 1))
                return false;
        } else {
            if (!randomLinearPolynomial(x, 1, 1, denominatorLead, -5, 5, denominator, 1))
                return false;
            // Drawn after the denominator with the non-zero flag, so the numerator is never 0.
            numerator = MExpression(randomInt(-numeratorLead, numeratorLead, true));
        }
        MExpression quotient = numerator / denominator;
        quotient.simplifyWith(600);
        // A constant denominator (a lead of 0) would leave a polynomial over
        // a number, still a quotient node.
        if (quotient.nodeType() != MExpression::Quotient ||
            !quotient.child(1)->hasAnyVariable(false))
            continue;
        out = std::move(quotient);
        return true;
    }
    return false;
}
