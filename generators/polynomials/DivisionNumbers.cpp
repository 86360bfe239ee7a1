/*
 * Supplies the size of numbers for the division topics' slider, and the integer polynomial sum and
 * x-expression that the division generator builds its dividend and displayed polynomials from.
 */
#include "generators/polynomials/DivisionNumbers.h"

#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"

#include <algorithm>

int divisionNumberSize(int sliderIndex)
{
    // Steps of one up to index 8 (size 10), then 12 and 15 at indexes 9 and 10.
    static const int sizes[11] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
    if (sliderIndex < 0 || sliderIndex > 10)
        return 5;
    return sizes[sliderIndex];
}

MIntegerPolynomial addPolynomials(const MIntegerPolynomial& a, const MIntegerPolynomial& b)
{
    if (!a.isValid() || !b.isValid())
        return MIntegerPolynomial();
    const int top = std::max(a.degree(), b.degree());
    MIntegerPolynomial sum(top + 1);
    for (int k = top; k >= 0; --k) {
        int value = 0;
        // Checked per coefficient from the top down; one overflow empties the whole sum instead of
        // wrapping.
        if (__builtin_add_overflow(a.coefficient(unsigned(k)), b.coefficient(unsigned(k)), &value))
            return MIntegerPolynomial();
        sum.setCoefficient(unsigned(k), value);
    }
    return sum;
}

MExpression polynomialInX(const MIntegerPolynomial& p)
{
    return MExpression(p, 'x', false);
}
