#pragma once

#include <QtGlobal>

class MExpression;
class MIntegerPolynomial;

// What the dividing and remainder-theorem topics share: the size of numbers
// behind their slider, and small integer polynomial arithmetic.

// The size s of numbers for a slider index 0 to 10; 5 for any other index.
int divisionNumberSize(int sliderIndex);

// a + b; empty when an operand is empty or a coefficient leaves the int
// range. The degree drops over cancelled leading terms.
MIntegerPolynomial addPolynomials(const MIntegerPolynomial& a, const MIntegerPolynomial& b);

// The polynomial in x, highest power first, zero coefficients left out.
MExpression polynomialInX(const MIntegerPolynomial& p);
