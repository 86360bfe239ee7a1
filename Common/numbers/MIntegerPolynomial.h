#pragma once

#include <QVector>
#include <QtGlobal>

class CPtrList;
class MExpression;

// A polynomial in one variable with 32-bit integer coefficients, used to factor sums of
// integer-coefficient terms over the integers and by the polynomial generators.
//
// The coefficient of x^k is at index k; `degree` is the highest index in use, -1 for the empty
// polynomial (no polynomial at all: a failed conversion, or a product with an empty operand). Slots
// above the degree hold 0.
//
// Every operation that can overflow works in 64 bits and refuses intermediate values outside the
// safe range -2147483645 to 2147483645: evaluation and the divisibility tests answer false, a
// product that leaves the range is the empty polynomial, and the rows of the root-bound tests
// saturate (only their signs matter).
//
// Factor lists are CPtrLists of new MIntegerPolynomial objects that the caller deletes.
class MIntegerPolynomial
{
public:
    static constexpr qint64 kSafeLimit = 2147483645;

    // Empty: nothing allocated, degree -1.
    MIntegerPolynomial();
    // size zero coefficients, degree size - 1 (size <= 0 gives the empty polynomial).
    explicit MIntegerPolynomial(int size);
    // a x + b; degree 1 when a != 0, else 0.
    MIntegerPolynomial(int a, int b);
    // a x^2 + b x + c; degree of the highest nonzero of a, b, else 0.
    MIntegerPolynomial(int a, int b, int c);
    // a x^3 + b x^2 + c x + d.
    MIntegerPolynomial(int a, int b, int c, int d);
    // A term (minTerms <= 1) or a sum of at least minTerms terms in at most one variable, each with
    // a real integer coefficient and a degree of 0 or more; like powers add up. Anything else, or a
    // coefficient sum that leaves the int range, gives the empty polynomial.
    MIntegerPolynomial(const MExpression& e, int minTerms);
    MIntegerPolynomial(const MIntegerPolynomial& other) = default;
    MIntegerPolynomial& operator=(const MIntegerPolynomial& other);
    ~MIntegerPolynomial() = default;

    int degree() const { return m_degree; }
    int allocated() const { return m_coefficients.size(); }

    // Degree 0, every slot 0, slot 0 = a.
    void setConstant(int a);
    // 0 above the degree or when empty.
    int coefficient(unsigned k) const;
    // Sets the coefficient of x^k, growing the block when needed; the degree follows (it drops
    // over zero leading coefficients when the leading one is set to 0, never below 0). Indexes
    // beyond 65536 are ignored.
    void setCoefficient(unsigned k, int value);
    int leadingCoefficient() const;
    bool hasNegativeLeadingCoefficient() const;
    bool hasNegativeConstant() const;
    // Nonzero coefficients at 0 to the degree.
    int termCount() const;
    bool allCoefficientsNonzero() const;
    // Every coefficient c satisfies -bound < c < bound.
    bool coefficientsWithin(int bound) const;
    int maxAbsCoefficient() const;
    // Something allocated and degree != -1.
    bool isValid() const;
    // Every coefficient changes sign (INT_MIN saturates to INT_MAX).
    void negate();

    // The product; empty when an operand is empty or a coefficient leaves the safe range; the zero
    // polynomial when an operand is the constant 0.
    MIntegerPolynomial operator*(const MIntegerPolynomial& other) const;
    bool operator==(const MIntegerPolynomial& other) const;
    bool operator!=(const MIntegerPolynomial& other) const { return !(*this == other); }

    // Horner's value at x; false when empty or an intermediate value leaves the safe range.
    bool evaluate(int x, int& out) const;
    // Divides in place by x - a when a is a root; returns the new factor x - a, or null.
    MIntegerPolynomial* divideByRoot(int a);
    // a x - b divides with an integer quotient (false for a = 0).
    bool dividesByLinear(int a, int b) const;
    // Divides in place by a x - b; returns the new factor a x - b, or null.
    MIntegerPolynomial* divideByLinear(int a, int b);
    // a x^2 + b x + c divides with an integer quotient.
    bool dividesByQuadratic(int a, int b, int c) const;
    // Divides in place; returns the new factor a x^2 + b x + c, or null.
    MIntegerPolynomial* divideByQuadratic(int a, int b, int c);

    // The upper and lower bound theorems by synthetic division.
    bool isUpperRootBound(int a) const;
    bool isLowerRootBound(int a) const;
    // The first bound found from the coefficients' hint outwards (up to 999 or down to -999);
    // -1 (upper) and 1 (lower) when none.
    int upperRootBound() const;
    int lowerRootBound() const;

    // Factoring over the integers: each appends the factors it finds to `factors` and leaves the
    // cofactor in this polynomial.
    // The content and the lowest power of x as one monomial factor g x^j.
    bool extractCommonFactor(CPtrList& factors);
    // The factors p x - q of the rational roots q/p.
    bool extractLinearFactors(CPtrList& factors);
    // Quadratic factors found from the values at 1 and -1; without allowMiddleTerm only those of
    // the form A x^2 + c.
    bool extractQuadraticFactors(CPtrList& factors, int allowMiddleTerm);
    // A polynomial c[n] x^n + c[m] x^m + c[0] with n = 2m >= 4, split through the quadratic in
    // y = x^m and factored further. On success this polynomial becomes the constant 1.
    bool extractBiquadraticFactors(CPtrList& factors, int maxCoefficient, int allowMiddleTerm);
    // The whole procedure; always true.
    bool factor(CPtrList& factors, int maxCoefficient, int allowMiddleTerm);

    // The positive divisors of |n| increasing (the list of 0 is 1, 0), and that list followed by
    // the negatives of its entries.
    static QVector<qint64> positiveDivisors(qint64 n);
    static QVector<qint64> signedDivisors(qint64 n);

private:
    // Steps 2 on of factor(): the search for linear and quadratic factors.
    void factorSearch(CPtrList& factors, int maxCoefficient, int allowMiddleTerm);
    // Drops the lowest `places` slots (the quotient moves down) and lowers the degree.
    void shiftDown(int places);

    QVector<qint32> m_coefficients;
    qint32 m_degree = -1;
};

// An upper bound of the number of positive divisors of |n|: the divisor count of the largest
// highly composite number not above |n| (even n, 0 included), or of the largest odd record holder
// not above |n| (odd n).
int maxDivisorCount(qint64 n);
