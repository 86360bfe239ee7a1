// An equation solved for one variable of degree 1, and a line in
// slope-intercept form.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MLinearEquation.h"

bool MEquation::solveLinearFor(char symbol, MEquation& out, int mode) const
{
    // lhs - rhs as a sum of terms: a symbol + rest = 0.
    MExpression difference = m_lhs - m_rhs;
    difference.simplifyWith(600);
    // Over a common denominator free of the symbol only the numerator
    // counts: (3x + 2y - 6)/6 = 0 is 3x + 2y - 6 = 0.
    MExpression denominator;
    if (difference.getDenominator(denominator) && !denominator.containsVariable(symbol)) {
        MExpression numerator;
        difference.getNumerator(numerator);
        difference = numerator;
    }
    MExpression withSymbol(0);
    MExpression negatedRest(0);
    if (!difference.separateTermsBySymbol(symbol, withSymbol, negatedRest) ||
        negatedRest.containsVariable(symbol))
        return false;
    MExpression coefficient;
    if (!withSymbol.divideByMonomial(MTerm(symbol, 1), coefficient) ||
        coefficient.containsVariable(symbol) || coefficient.isEquivalent(MExpression(0)))
        return false;
    MExpression value = negatedRest / coefficient;
    value.simplifyWith(mode);
    if (!value.isWellFormed())
        return false;
    out = MEquation(MExpression(MTerm(symbol, 1)), value);
    return true;
}

MEquation MLinearEquation::slopeInterceptForm(const MExpression* x) const
{
    MEquation form = toEquation(x);
    form.rhs().simplifyWith(600);
    return form;
}
