/*
 * Integer and floating-point helpers for math problems: tolerant comparisons, rounding that
 * saturates to the int range, and number theory (gcd, primes, square factors, factor pairs). They
 * also cover counting functions, fraction recovery by continued fractions, a quadratic solver and
 * angle conversions. Integer routines widen to qint64 for intermediate products, and several
 * report overflow through a sentinel value rather than wrapping. Many floating tests go through
 * nearlyEqual, whose factor k scales a relative tolerance that never falls below 1e-13.
 */
#include "util/core/NumericHelpers.h"

#include <QtGlobal>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr qint64 kIntMax = INT_MAX;

// An already integral double as an int, saturating; NaN gives 0.
int saturateToInt(double integral)
{
    if (std::isnan(integral))
        return 0;
    if (integral >= 2147483647.0)
        return INT_MAX;
    if (integral <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(integral);
}

// The value as an int, or -1 when it leaves the int range.
int fitOrFail(qint64 value)
{
    return value > kIntMax || value < INT_MIN ? -1 : static_cast<int>(value);
}

qint64 absolute(int v)
{
    return v < 0 ? -static_cast<qint64>(v) : v;
}

// The largest integer whose square is at most n.
qint64 integerSqrt(qint64 n)
{
    // The double square root may be off by one for large n, so the two loops correct it downwards,
    // then upwards.
    qint64 r = static_cast<qint64>(std::sqrt(static_cast<double>(n)));
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

} // namespace

bool nearlyEqualAbs(double a, double b, double tol)
{
    const double d = a - b;
    return -tol < d && d < tol;
}

bool nearlyEqual(double a, double b, double k)
{
    const double d = std::fabs(a - b);
    // The tolerance is |a + b| times DBL_EPSILON times k, but never below 1e-13. Example a = 1e6,
    // b = 1e6 + 1e-9, k = 4: the tolerance is about 1.8e-9, which exceeds the difference of 1e-9,
    // so the result is true.
    return d < std::fmax(1e-13, std::fabs(a + b) * DBL_EPSILON * k) || d < DBL_MIN;
}

bool isNearlyInteger(double x, double k)
{
    return nearlyEqual(x, roundToInt(x), k);
}

int roundToInt(double x)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return saturateToInt(std::trunc(x >= 0 ? x + 0.5 : x - 0.5));
}

int floorToInt(double x)
{
    return saturateToInt(std::floor(x));
}

int ceilToInt(double x)
{
    return saturateToInt(std::ceil(x));
}

double roundToFraction(double x, int n)
{
    if (n == 0)
        return x;
    double whole = 0;
    const double fraction = std::modf(x, &whole);
    // steps is the fractional part in units of 1/n, and the 0.500001 offset rounds values a hair
    // below a half up. Example x = 2.37, n = 4: steps is 1.48, which rounds to 1, giving 2.25. x =
    // -2.37 gives -2.25 through ceil.
    const double steps = fraction * n;
    const double rounded = x >= 0 ? std::floor(steps + 0.500001) : std::ceil(steps - 0.500001);
    return rounded / n + whole;
}

double roundToMultiple(double x, double step)
{
    return step * roundToInt(x / step);
}

int roundIntToMultiple(int i, int m)
{
    // Example i = 17, m = 5: 17/5 = 3.4 rounds to 3, giving 15.
    return roundToInt(static_cast<double>(m) * roundToInt(static_cast<double>(i) / m));
}

int gcd(int a, int b)
{
    // A zero argument gives 1, not the other argument.
    if (a == 0 || b == 0)
        return 1;
    // Magnitudes are taken in unsigned arithmetic so that INT_MIN has one. A result of 2^31 does
    // not fit an int and comes back as INT_MIN.
    quint32 x = a < 0 ? 0u - static_cast<quint32>(a) : static_cast<quint32>(a);
    quint32 y = b < 0 ? 0u - static_cast<quint32>(b) : static_cast<quint32>(b);
    while (y != 0) {
        const quint32 t = x % y;
        x = y;
        y = t;
    }
    return x > static_cast<quint32>(INT_MAX) ? INT_MIN : static_cast<int>(x);
}

int largestSquareFactor(int n)
{
    qint64 m = absolute(n);
    qint64 result = 1;
    // Each square is divided out as often as it goes. Example 72: 4 goes once, leaving 18, then 9
    // goes once, leaving 2, giving 36.
    for (qint64 root = 2; root * root <= m; ++root) {
        const qint64 square = root * root;
        while (m % square == 0) {
            m /= square;
            result *= square;
        }
    }
    return static_cast<int>(result);
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    static const int smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int p : smallPrimes) {
        if (n == p)
            return true;
    }
    for (int p : smallPrimes) {
        // 29 is not tried here, because a composite whose smallest prime factor is 29 is at least
        // 29 * 29 = 841. So every composite up to 840 has already shown a factor, and larger ones
        // meet 29 in the trial loop.
        if (p != 29 && n % p == 0)
            return false;
    }
    if (n <= 840)
        return true;
    const qint64 limit = integerSqrt(n);
    for (qint64 d = 29; d <= limit; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    qint64 p = static_cast<qint64>(a) * b;
    // Adding half the divisor's magnitude before the truncating division rounds halves away from
    // zero: mulDiv(7, 1, 2) gives 4 and mulDiv(-7, 1, 2) gives -4. A zero divisor, or a quotient
    // outside int, gives -1.
    const qint64 half = absolute(c) / 2;
    p = p >= 0 ? p + half : p - half;
    return fitOrFail(p / c);
}

int factorial(int n)
{
    if (n < 0)
        return 0;
    qint64 r = 1;
    for (int i = 2; i <= n; ++i) {
        // 12! is the largest factorial that fits; 13! and any negative n give 0.
        r *= i;
        if (r > kIntMax)
            return 0;
    }
    return static_cast<int>(r);
}

int binomialCoefficient(int n, int k)
{
    if (n <= 0 || k < 0 || k > n)
        return 0;
    if (k == 0 || k == n)
        return 1;
    const int m = k < n - k ? k : n - k;
    qint64 r = n;
    for (int i = 2; i <= m; ++i) {
        // After step i, r equals C(n, i), so the division is exact. C(5, 2) goes 5, then 5 * 4 / 2
        // = 10. An intermediate product above INT_MAX gives 0 even when the result would fit.
        const qint64 product = r * (n - i + 1);
        if (product > kIntMax)
            return 0;
        r = product / i;
    }
    return static_cast<int>(r);
}

int permutationCount(int n, int k)
{
    if (n <= 0 || k < 0 || k > n)
        return 0;
    if (k == 0)
        return 1;
    qint64 r = n;
    for (int i = 1; i <= k - 1; ++i) {
        r *= n - i;
        if (r > kIntMax)
            return 0;
    }
    return static_cast<int>(r);
}

bool approximateFraction(double x, int& numerator, int& denominator)
{
    if (nearlyEqual(x, 0, 4)) {
        numerator = 0;
        denominator = 1;
        return true;
    }
    const bool negative = x < 0;
    const double y = std::fabs(x);
    if (isNearlyInteger(y, 400)) {
        const int whole = roundToInt(y);
        numerator = negative ? -whole : whole;
        denominator = 1;
        return true;
    }
    // The negated comparison also turns away NaN.
    if (!(y >= 1.0 / 2147483647.0 && y <= 2147483647.0))
        return false;

    // Convergents by continued fractions. A term or convergent beyond the int range means no
    // usable fraction was found: the search gives up as it would at its last step.
    qint64 den = 1;
    qint64 previous = 0;
    double z = y;
    double term = std::trunc(z);
    // Denominators follow den = term * den + previous, starting from 1 and 0, and the numerator is
    // den * y rounded. Example 0.75: terms 1 and 3 give 1/1, then 3/4, which matches and stops the
    // loop.
    for (int step = 1; step <= 20; ++step) {
        z = 1.0 / (z - term);
        term = std::trunc(z);
        if (!(term <= static_cast<double>(kIntMax)))
            return false;
        const qint64 nextDen = den * static_cast<qint64>(term) + previous;
        if (nextDen > kIntMax)
            return false;
        previous = den;
        den = nextDen;
        const double num = std::trunc(static_cast<double>(den) * y + 0.5);
        if (num > static_cast<double>(kIntMax))
            return false;
        numerator = static_cast<int>(num);
        denominator = static_cast<int>(den);
        // Reaching the twentieth convergent counts as failure, with numerator and denominator
        // still set to it.
        if (step == 20)
            return false;
        if (nearlyEqual(y, num / static_cast<double>(den), 4))
            break;
    }
    if (negative)
        numerator = -numerator;
    return true;
}

bool nextFactorPair(int& a, int& b)
{
    if (a == INT_MIN || b == INT_MIN)
        return false;
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    if (a == 0 || b == 0 || b == 1)
        return false;
    const qint64 c = static_cast<qint64>(a) * b;
    qint64 na = a;
    qint64 nb = b;
    // Successive calls walk the factor pairs of c = a * b. Example from (2, 6): (3, 4), then (4,
    // 3) as d passes sqrt(12), then (6, 2), then (12, 1), after which b = 1 ends the walk.
    if (a < b) {
        // The next divisor above a: one up to sqrt(c), or else b itself (every divisor between
        // sqrt(c) and b would pair with one between a and sqrt(c)).
        const qint64 root = integerSqrt(c);
        qint64 d = a + 1;
        while (d <= root && c % d != 0)
            ++d;
        if (d > root)
            d = b;
        na = d;
        nb = c / d;
    } else {
        qint64 d = b - 1;
        while (c % d != 0)
            --d;
        nb = d;
        na = c / d;
    }
    if (na > kIntMax || nb > kIntMax)
        return false;
    a = static_cast<int>(na);
    b = static_cast<int>(nb);
    return true;
}

int compareIntsDescending(const void* first, const void* second)
{
    // The difference of two ints can leave the int range, so it is clamped to that range with its
    // sign kept. A positive result puts second first, which gives a descending order.
    const qint64 difference =
        static_cast<qint64>(*static_cast<const int*>(second)) - *static_cast<const int*>(first);
    if (difference > kIntMax)
        return INT_MAX;
    if (difference < INT_MIN)
        return INT_MIN;
    return static_cast<int>(difference);
}

bool sameSign(double a, double b)
{
    // Both values near zero count as the same sign; zero beside a nonzero value does not.
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (nearlyEqual(a, 0, 4) && nearlyEqual(b, 0, 4));
}

bool sameSign(int a, int b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

bool sameParity(int a, int b)
{
    // Evenness is tested against 0 so that negative odd numbers, whose remainder is -1, still
    // match positive odd ones.
    return (a % 2 == 0) == (b % 2 == 0);
}

int solveQuadratic(double& root1, double& root2, double a, double b, double c)
{
    if (nearlyEqual(a, 0, 4))
        return 0;
    const double bSquared = b * b;
    const double fourAC = 4 * a * c;
    double d = bSquared - fourAC;
    // A double root often leaves the discriminant a rounding error below 0; such a root must not
    // be lost.
    if (d < 0 && nearlyEqual(bSquared, fourAC, 4))
        d = 0;
    if (d < 0)
        return 0;
    const double root = std::sqrt(d);
    // root1 takes the positive square root. When 0 is returned, neither root is written.
    root1 = (root - b) / (2 * a);
    root2 = (-root - b) / (2 * a);
    return nearlyEqual(d, 0, 4) ? 1 : 2;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

double radiansToDegrees(double x)
{
    return x * 180 / kPi;
}

double degreesToRadians(double x)
{
    return x * kPi / 180;
}

double normalizeDegrees(double x)
{
    double r = x;
    if (x >= 360) {
        // Example: 725 gives 5, -30 gives 330, and -720 is a whole number of turns and gives 0.
        r = x - 360 * std::trunc(x / 360);
    } else if (x < 0) {
        const double turns = x / 360;
        r = turns == std::trunc(turns) ? 0.0 : x + 360 * (std::trunc(-x / 360) + 1);
    }
    // Rounding can land a hair outside the range (-1e-20 + 360 is 360.0); such a result is the
    // angle 0.
    if (r < 0)
        r += 360;
    if (r >= 360)
        r = 0;
    return r;
}

qint64 gcd64(qint64 a, qint64 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // As with gcd, a zero argument gives 1.
    if (a == 0 || b == 0)
        return 1;
    while (b != 0) {
        const qint64 r = a % b;
        a = b;
        b = r;
    }
    return a;
}
