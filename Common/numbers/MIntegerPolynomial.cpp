/*
 * Integer polynomials with 32-bit coefficients, stored lowest degree first, with m_degree marking
 * the highest slot in use. Construction reads a sum of integer terms in at most one variable.
 * Products, Horner evaluation and synthetic division do their work in 64 bits and reject any
 * result that fails isSafe. Each division first runs a test that leaves the polynomial alone, then
 * divides in place, leaving the quotient behind and returning the divisor as a new polynomial.
 * Factoring runs in this order: the content and power of x come out, then a biquadratic
 * substitution is tried, then rational roots, then quadratic factors found from the values at 1
 * and -1. The factors found are appended to a CPtrList, and this polynomial keeps the cofactor.
 */
#include "Common/numbers/MIntegerPolynomial.h"

#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableList.h"
#include "object/CPtrList.h"
#include "util/core/NumericHelpers.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Degrees beyond this are refused when converting typed expressions: x^2000000000 would otherwise
// ask for gigabytes of coefficients.
constexpr int kMaxDegree = 4096;

// Checked on every product, Horner value and quotient before it is narrowed to qint32 or carried
// into the next step.
bool isSafe(qint64 v)
{
    return v >= -MIntegerPolynomial::kSafeLimit && v <= MIntegerPolynomial::kSafeLimit;
}

// Callers pass widened 32-bit values or values already checked against LLONG_MIN, so the negation
// cannot overflow.
qint64 abs64(qint64 v)
{
    return v < 0 ? -v : v;
}

// Saturating 64-bit steps for the rows of the root-bound tests: only the signs of the row values
// matter, and a saturated value keeps its sign through every later step.
qint64 rowMul(qint64 a, qint64 b)
{
    qint64 r = 0;
    // On overflow the result saturates with the sign of the true product: rowMul(LLONG_MAX, -2)
    // gives LLONG_MIN.
    if (!__builtin_mul_overflow(a, b, &r))
        return r;
    return ((a < 0) != (b < 0)) ? LLONG_MIN : LLONG_MAX;
}

qint64 rowAdd(qint64 a, qint64 b)
{
    qint64 r = 0;
    // A sum can only overflow when both operands share a sign, so the sign of b decides which way
    // it saturates.
    if (!__builtin_add_overflow(a, b, &r))
        return r;
    return b > 0 ? LLONG_MAX : LLONG_MIN;
}

// A divisor-list entry as an int argument of the division routines; |INT_MIN| is no int.
bool toInt(qint64 v, int& out)
{
    if (v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Any number up to the next threshold has at most count divisors.
struct Record
{
    qint64 threshold;
    int count;
};

// The highly composite numbers (more divisors than every smaller positive integer) with their
// divisor counts, up to the first beyond 2^32.
constexpr Record kEvenRecords[] = {
    {1LL, 1},
    {2LL, 2},
    {4LL, 3},
    {6LL, 4},
    {12LL, 6},
    {24LL, 8},
    {36LL, 9},
    {48LL, 10},
    {60LL, 12},
    {120LL, 16},
    {180LL, 18},
    {240LL, 20},
    {360LL, 24},
    {720LL, 30},
    {840LL, 32},
    {1260LL, 36},
    {1680LL, 40},
    {2520LL, 48},
    {5040LL, 60},
    {7560LL, 64},
    {10080LL, 72},
    {15120LL, 80},
    {20160LL, 84},
    {25200LL, 90},
    {27720LL, 96},
    {45360LL, 100},
    {50400LL, 108},
    {55440LL, 120},
    {83160LL, 128},
    {110880LL, 144},
    {166320LL, 160},
    {221760LL, 168},
    {277200LL, 180},
    {332640LL, 192},
    {498960LL, 200},
    {554400LL, 216},
    {665280LL, 224},
    {720720LL, 240},
    {1081080LL, 256},
    {1441440LL, 288},
    {2162160LL, 320},
    {2882880LL, 336},
    {3603600LL, 360},
    {4324320LL, 384},
    {6486480LL, 400},
    {7207200LL, 432},
    {8648640LL, 448},
    {10810800LL, 480},
    {14414400LL, 504},
    {17297280LL, 512},
    {21621600LL, 576},
    {32432400LL, 600},
    {36756720LL, 640},
    {43243200LL, 672},
    {61261200LL, 720},
    {73513440LL, 768},
    {110270160LL, 800},
    {122522400LL, 864},
    {147026880LL, 896},
    {183783600LL, 960},
    {245044800LL, 1008},
    {294053760LL, 1024},
    {367567200LL, 1152},
    {551350800LL, 1200},
    {698377680LL, 1280},
    {735134400LL, 1344},
    {1102701600LL, 1440},
    {1396755360LL, 1536},
    {2095133040LL, 1600},
    {2205403200LL, 1680},
    {2327925600LL, 1728},
    {2793510720LL, 1792},
    {3491888400LL, 1920},
    {4655851200LL, 2016},
};

// The odd numbers with more divisors than every smaller odd number, likewise.
constexpr Record kOddRecords[] = {
    {1LL, 1},
    {3LL, 2},
    {9LL, 3},
    {15LL, 4},
    {45LL, 6},
    {105LL, 8},
    {225LL, 9},
    {315LL, 12},
    {945LL, 16},
    {1575LL, 18},
    {2835LL, 20},
    {3465LL, 24},
    {10395LL, 32},
    {17325LL, 36},
    {31185LL, 40},
    {45045LL, 48},
    {121275LL, 54},
    {135135LL, 64},
    {225225LL, 72},
    {405405LL, 80},
    {675675LL, 96},
    {1576575LL, 108},
    {2027025LL, 120},
    {2297295LL, 128},
    {3828825LL, 144},
    {6891885LL, 160},
    {11486475LL, 192},
    {26801775LL, 216},
    {34459425LL, 240},
    {43648605LL, 256},
    {72747675LL, 288},
    {130945815LL, 320},
    {218243025LL, 384},
    {509233725LL, 432},
    {654729075LL, 480},
    {1003917915LL, 512},
    {1527701175LL, 576},
    {3011753745LL, 640},
    {4583103525LL, 720},
};

// Returns the count of the last threshold not above n. For n = 100 in the even table, the last
// such threshold is 60, so the result is 12; 100 itself has 9 divisors. Any n below 1 keeps the
// starting count of 1.
template <size_t N> int recordCount(const Record (&table)[N], qint64 n)
{
    int count = 1;
    for (const Record& record : table) {
        if (record.threshold > n)
            break;
        count = record.count;
    }
    return count;
}

} // namespace

// Only serves as a capacity hint in positiveDivisors, and that caller caps it at 4096.
int maxDivisorCount(qint64 n)
{
    // |INT64_MIN| does not exist; it is even and beyond every threshold anyway.
    const qint64 m = n == LLONG_MIN ? LLONG_MAX : abs64(n);
    if (n % 2 == 0)
        return recordCount(kEvenRecords, m);
    return recordCount(kOddRecords, m);
}

// ---------------------------------------------------------------------------------------------
// Construction and access

MIntegerPolynomial::MIntegerPolynomial() = default;

// All size slots are zeroed, and m_degree is set to the top slot even though that coefficient is
// 0; callers fill in the coefficients afterwards. A size of 0 or less leaves the default state.
MIntegerPolynomial::MIntegerPolynomial(int size)
{
    if (size <= 0)
        return;
    m_coefficients.fill(0, size);
    m_degree = size - 1;
}

// Stored lowest first, so the result is a x + b. When a is 0 the degree drops to 0: (0, 5) is the
// constant 5.
MIntegerPolynomial::MIntegerPolynomial(int a, int b)
{
    m_coefficients = {b, a};
    m_degree = a != 0 ? 1 : 0;
}

MIntegerPolynomial::MIntegerPolynomial(int a, int b, int c)
{
    m_coefficients = {c, b, a};
    m_degree = a != 0 ? 2 : (b != 0 ? 1 : 0);
}

MIntegerPolynomial::MIntegerPolynomial(int a, int b, int c, int d)
{
    m_coefficients = {d, c, b, a};
    m_degree = a != 0 ? 3 : (b != 0 ? 2 : (c != 0 ? 1 : 0));
}

// Only a single term, or a sum whose children are all terms with at least minTerms of them, is
// read. Any other shape, a second variable, a non-integer or non-real coefficient, or a degree
// outside 0..kMaxDegree leaves the default state.
MIntegerPolynomial::MIntegerPolynomial(const MExpression& e, int minTerms)
{
    QVector<const MTerm*> terms;
    if (e.nodeType() == MExpression::TermNode && minTerms <= 1) {
        terms.append(&e.term());
    } else if (e.nodeType() == MExpression::Sum && e.childCount() >= minTerms) {
        for (int i = 0; i < e.childCount(); ++i) {
            const MExpression* child = e.child(i);
            if (child == nullptr || child->nodeType() != MExpression::TermNode)
                return;
            terms.append(&child->term());
        }
    } else {
        return;
    }

    // At most one variable in the whole expression; pi and e count as variables. Terms equal
    // to 0 take no part.
    MVariableList all;
    for (const MTerm* term : terms) {
        if (term->coefficient().isZero())
            continue;
        MVariableList variables = term->variables();
        variables.normalize();
        all.mergeMaxExponents(variables);
    }
    all.normalize();
    if (all.variableCount(false, false) > 1)
        return;

    int degree = 0;
    for (const MTerm* term : terms) {
        const MNumber coefficient = term->coefficient();
        if (!coefficient.isIntegerKind() || !coefficient.isReal())
            return;
        const int d = term->degree(false);
        // x^-1 has no place in a polynomial.
        if (d < 0 || d > kMaxDegree)
            return;
        degree = std::max(degree, d);
    }

    // Like terms are added per degree in 64 bits, so 3x + 2x fills slot 1 with 5. Each running
    // slot must stay within int range.
    QVector<qint64> sums(degree + 1, 0);
    for (const MTerm* term : terms) {
        qint32 value = 0;
        term->coefficient().toInteger(value);
        qint64& slot = sums[term->degree(false)];
        slot += value;
        if (slot < INT_MIN || slot > INT_MAX)
            return;
    }
    m_coefficients.resize(degree + 1);
    for (int k = 0; k <= degree; ++k)
        m_coefficients[k] = static_cast<qint32>(sums[k]);
    // This is the highest degree among the terms. It is not trimmed when those terms cancel, so
    // x^2 - x^2 + 1 keeps degree 2 with a 0 in the top slot.
    m_degree = degree;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(const MIntegerPolynomial& other)
{
    if (this != &other) {
        m_coefficients = other.m_coefficients;
        m_degree = other.m_degree;
    }
    return *this;
}

// The storage keeps its length and every slot is zeroed, so later setCoefficient calls within that
// length need no growth.
void MIntegerPolynomial::setConstant(int a)
{
    if (m_coefficients.isEmpty())
        m_coefficients.resize(1);
    m_coefficients.fill(0);
    m_coefficients[0] = a;
    m_degree = 0;
}

// Any k above the degree reads as 0, including on a polynomial with degree -1.
int MIntegerPolynomial::coefficient(unsigned k) const
{
    if (m_degree < 0 || k > static_cast<unsigned>(m_degree))
        return 0;
    return m_coefficients[static_cast<int>(k)];
}

// Inside the storage, a write above the degree raises the degree. Zeroing the top slot trims the
// degree down to the highest nonzero slot, stopping at 0: from 0 x^2 + 0 x + 4 it falls to degree
// 0. Beyond the storage, a 0 is ignored, and so is any k above 16 * kMaxDegree.
void MIntegerPolynomial::setCoefficient(unsigned k, int value)
{
    if (k < static_cast<unsigned>(m_coefficients.size())) {
        const int index = static_cast<int>(k);
        m_coefficients[index] = value;
        if (index > m_degree) {
            m_degree = index;
        } else if (index == m_degree && value == 0) {
            while (m_degree > 0 && m_coefficients[m_degree] == 0)
                --m_degree;
        }
        return;
    }
    if (value == 0 || k > static_cast<unsigned>(kMaxDegree) * 16)
        return;
    const int index = static_cast<int>(k);
    m_coefficients.resize(index + 1); // new slots are zeroed
    m_coefficients[index] = value;
    m_degree = index;
}

int MIntegerPolynomial::leadingCoefficient() const
{
    return m_degree < 0 ? 0 : m_coefficients[m_degree];
}

bool MIntegerPolynomial::hasNegativeLeadingCoefficient() const
{
    return leadingCoefficient() < 0;
}

bool MIntegerPolynomial::hasNegativeConstant() const
{
    return m_degree >= 0 && m_coefficients[0] < 0;
}

int MIntegerPolynomial::termCount() const
{
    int count = 0;
    for (int k = 0; k <= m_degree; ++k) {
        if (m_coefficients[k] != 0)
            ++count;
    }
    return count;
}

bool MIntegerPolynomial::allCoefficientsNonzero() const
{
    for (int k = 0; k <= m_degree; ++k) {
        if (m_coefficients[k] == 0)
            return false;
    }
    return true;
}

// The bound is strict on both sides: a bound of 10 admits -9..9.
bool MIntegerPolynomial::coefficientsWithin(int bound) const
{
    for (int k = 0; k <= m_degree; ++k) {
        const qint64 c = m_coefficients[k];
        if (!(-static_cast<qint64>(bound) < c && c < bound))
            return false;
    }
    return true;
}

// Works in 64 bits so that |INT_MIN| = 2^31 can be formed, then clamps the result to INT_MAX.
int MIntegerPolynomial::maxAbsCoefficient() const
{
    qint64 result = 0;
    for (int k = 0; k <= m_degree; ++k)
        result = std::max(result, abs64(m_coefficients[k]));
    return static_cast<int>(std::min<qint64>(result, INT_MAX));
}

bool MIntegerPolynomial::isValid() const
{
    return !m_coefficients.isEmpty() && m_degree != -1;
}

// INT_MIN has no 32-bit negation, so it becomes INT_MAX.
void MIntegerPolynomial::negate()
{
    for (int k = 0; k <= m_degree; ++k)
        m_coefficients[k] = m_coefficients[k] == INT_MIN ? INT_MAX : -m_coefficients[k];
}

// Only slots up to the degree are compared; storage beyond them is ignored.
bool MIntegerPolynomial::operator==(const MIntegerPolynomial& other) const
{
    if (m_degree != other.m_degree)
        return false;
    for (int k = 0; k <= m_degree; ++k) {
        if (m_coefficients[k] != other.m_coefficients[k])
            return false;
    }
    return true;
}

// Divides by x^places and drops the low places slots, which hold the remainder after a synthetic
// division. From degree 3 [d, c, b, a], shiftDown(1) gives [c, b, a, 0] with degree 2.
void MIntegerPolynomial::shiftDown(int places)
{
    const int oldDegree = m_degree;
    for (int k = 0; k + places <= oldDegree; ++k)
        m_coefficients[k] = m_coefficients[k + places];
    for (int k = std::max(0, oldDegree - places + 1); k <= oldDegree; ++k)
        m_coefficients[k] = 0;
    m_degree = oldDegree - places;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic and division

MIntegerPolynomial MIntegerPolynomial::operator*(const MIntegerPolynomial& other) const
{
    if (!isValid() || !other.isValid())
        return MIntegerPolynomial();
    // A zero constant factor gives a one-slot zero polynomial of degree 0.
    if ((m_degree == 0 && m_coefficients[0] == 0) ||
        (other.m_degree == 0 && other.m_coefficients[0] == 0))
        return MIntegerPolynomial(1);

    MIntegerPolynomial product(m_degree + other.m_degree + 1);
    // Coefficient k is the sum of c_i * d_(k-i), with i limited so both indices exist. For (x +
    // 1)(x - 1) this gives -1, 0, 1, which is x^2 - 1.
    for (int k = 0; k <= product.m_degree; ++k) {
        qint64 sum = 0;
        const int first = std::max(0, k - other.m_degree);
        const int last = std::min(k, m_degree);
        for (int i = first; i <= last; ++i) {
            const qint64 term =
                static_cast<qint64>(m_coefficients[i]) * other.m_coefficients[k - i];
            if (__builtin_add_overflow(sum, term, &sum))
                return MIntegerPolynomial();
        }
        if (!isSafe(sum))
            return MIntegerPolynomial();
        product.m_coefficients[k] = static_cast<qint32>(sum);
    }
    return product;
}

// Horner's rule from the top, checking each partial value. For x^2 - 3x + 2 at 1, the steps are 1,
// -2, 0.
bool MIntegerPolynomial::evaluate(int x, int& out) const
{
    if (!isValid())
        return false;
    qint64 v = m_coefficients[m_degree];
    for (int k = m_degree - 1; k >= 0; --k) {
        v = v * x + m_coefficients[k];
        if (!isSafe(v))
            return false;
    }
    out = static_cast<int>(v);
    return true;
}

// Requires a to be a root. Slot k-1 takes the Horner value, so slots 1..degree end up holding the
// quotient and slot 0 holds the zero remainder. For x^2 - 3x + 2 with a = 1, the slots become 0,
// -2, 1; after the shift this is x - 2, and x - 1 is returned.
MIntegerPolynomial* MIntegerPolynomial::divideByRoot(int a)
{
    // x - INT_MIN has no 32-bit form.
    if (m_degree <= 0 || a == INT_MIN)
        return nullptr;
    int value = 0;
    if (!evaluate(a, value) || value != 0)
        return nullptr;
    // The running values are those evaluate() has just checked.
    for (int k = m_degree; k >= 1; --k)
        m_coefficients[k - 1] =
            static_cast<qint32>(m_coefficients[k - 1] + static_cast<qint64>(a) * m_coefficients[k]);
    shiftDown(1);
    return new MIntegerPolynomial(1, -a);
}

// Tests whether a x - b divides exactly, dividing each running value by a as it goes. For 2x^2 - x
// - 1 with (2, -1), q runs 1, -1, then the remainder is 0: (2x + 1)(x - 1).
bool MIntegerPolynomial::dividesByLinear(int a, int b) const
{
    if (a == 0 || !isValid())
        return false;
    qint64 q = m_coefficients[m_degree];
    if (q % a != 0)
        return false;
    q /= a;
    for (int k = m_degree - 1; k >= 0; --k) {
        const qint64 v = static_cast<qint64>(b) * q + m_coefficients[k];
        if (v % a != 0)
            return false;
        q = v / a;
        if (!isSafe(q))
            return false;
    }
    return q == 0;
}

// The divisor is a x - b, so a = 1 reduces to the root b.
MIntegerPolynomial* MIntegerPolynomial::divideByLinear(int a, int b)
{
    if (a == 1)
        return divideByRoot(b);
    // a x - INT_MIN has no 32-bit form.
    if (a == 0 || m_degree <= 0 || b == INT_MIN || !dividesByLinear(a, b))
        return nullptr;
    // Work on a copy so that an impossible failure leaves this polynomial as it was.
    QVector<qint32> work = m_coefficients;
    // Slot k receives the quotient coefficient of degree k-1. Slot 0 is overwritten by shiftDown.
    qint64 v = work[m_degree];
    for (int k = m_degree; k >= 1; --k) {
        const qint64 u = v / a;
        if (!isSafe(u)) {
            Q_ASSERT_X(false, "MIntegerPolynomial::divideByLinear", "quotient out of range");
            return nullptr;
        }
        work[k] = static_cast<qint32>(u);
        v = static_cast<qint64>(b) * u + work[k - 1];
    }
    m_coefficients = work;
    shiftDown(1);
    return new MIntegerPolynomial(a, -b);
}

// Long division by a x^2 + b x + c, keeping only the two highest live coefficients in top and
// next. When the loop ends, they are the x and constant coefficients of the remainder. A zero a
// reduces to b x - (-c), and -INT_MIN does not fit in an int.
bool MIntegerPolynomial::dividesByQuadratic(int a, int b, int c) const
{
    if (m_degree < 2)
        return false;
    if (a == 0)
        return c != INT_MIN && dividesByLinear(b, -c);
    qint64 top = m_coefficients[m_degree];
    qint64 next = m_coefficients[m_degree - 1];
    for (int i = m_degree; i >= 2; --i) {
        if (top % a != 0)
            return false;
        const qint64 q = top / a;
        if (!isSafe(q))
            return false;
        qint64 bq = 0, cq = 0;
        // |b q| and |c q| are below 2^62; the differences may not be.
        if (__builtin_mul_overflow(static_cast<qint64>(b), q, &bq) ||
            __builtin_mul_overflow(static_cast<qint64>(c), q, &cq) ||
            __builtin_sub_overflow(next, bq, &top) ||
            __builtin_sub_overflow(static_cast<qint64>(m_coefficients[i - 2]), cq, &next))
            return false;
    }
    return top == 0 && next == 0;
}

MIntegerPolynomial* MIntegerPolynomial::divideByQuadratic(int a, int b, int c)
{
    // Here a = 0 skips the degree check; divideByLinear makes its own.
    if (a == 0)
        return c == INT_MIN ? nullptr : divideByLinear(b, -c);
    if (m_degree < 2 || !dividesByQuadratic(a, b, c))
        return nullptr;
    QVector<qint32> work = m_coefficients;
    qint64 top = work[m_degree];
    qint64 next = work[m_degree - 1];
    for (int i = m_degree; i >= 2; --i) {
        const qint64 q = top / a;
        if (!isSafe(q)) {
            Q_ASSERT_X(false, "MIntegerPolynomial::divideByQuadratic", "quotient out of range");
            return nullptr;
        }
        // The quotient coefficient goes where the top was; the slot below i - 1 is still read.
        const qint64 below = work[i - 2];
        work[i] = static_cast<qint32>(q);
        top = next - static_cast<qint64>(b) * q;
        next = below - static_cast<qint64>(c) * q;
    }
    m_coefficients = work;
    shiftDown(2);
    return new MIntegerPolynomial(a, b, c);
}

// Synthetic division by x - a. If the leading coefficient is non-negative and every row value, the
// remainder included, is non-negative, no real root lies above a. For x^2 - 3x + 2, a = 2 gives
// row 1, -1 and fails; a = 3 gives 1, 0, 2 and passes.
bool MIntegerPolynomial::isUpperRootBound(int a) const
{
    if (m_degree <= 0 || a < 0 || leadingCoefficient() < 0)
        return false;
    qint64 v = m_coefficients[m_degree];
    for (int k = m_degree - 1; k >= 0; --k) {
        v = rowAdd(rowMul(v, a), m_coefficients[k]);
        if (v < 0)
            return false;
    }
    return true;
}

// A zero row value passes either test. For x^2 - 3x + 2 at a = 0, the row 1, -3, 2 alternates, so
// 0 bounds the roots (1 and 2) from below.
bool MIntegerPolynomial::isLowerRootBound(int a) const
{
    if (m_degree <= 0 || a > 0 || leadingCoefficient() < 0)
        return false;
    qint64 v = m_coefficients[m_degree];
    // The leading coefficient counts as non-negative; the row must alternate from there.
    bool wantNonPositive = true;
    for (int k = m_degree - 1; k >= 0; --k) {
        v = rowAdd(rowMul(v, a), m_coefficients[k]);
        if (wantNonPositive ? v > 0 : v < 0)
            return false;
        wantNonPositive = !wantNonPositive;
    }
    return true;
}

// The search starts at the larger of 0 and the ceiling of -c_(n-1) / c_n, and goes up to 999. It
// returns -1 when none is found, when the degree is 0 or less, or when the leading coefficient is
// negative. For x^2 - 3x + 2 the search starts at 3 and returns 3.
int MIntegerPolynomial::upperRootBound() const
{
    if (m_degree <= 0 || leadingCoefficient() < 0)
        return -1;
    const double hint =
        -(static_cast<double>(m_coefficients[m_degree - 1]) / m_coefficients[m_degree]);
    for (int a = std::max(ceilToInt(hint), 0); a <= 999; ++a) {
        if (isUpperRootBound(a))
            return a;
    }
    return -1;
}

// Any valid answer is 0 or less, so 1 signals failure. For x^2 - 3x + 2 the hint of 3 is clamped
// to 0, which passes at once.
int MIntegerPolynomial::lowerRootBound() const
{
    if (m_degree <= 0 || leadingCoefficient() < 0)
        return 1;
    const double hint =
        -(static_cast<double>(m_coefficients[m_degree - 1]) / m_coefficients[m_degree]);
    for (int a = std::min(floorToInt(hint), 0); a >= -999; --a) {
        if (isLowerRootBound(a))
            return a;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Divisor lists

QVector<qint64> MIntegerPolynomial::positiveDivisors(qint64 n)
{
    // LLONG_MIN gives an empty list, and zero gives {1, 0}.
    if (n == LLONG_MIN)
        return {};
    n = abs64(n);
    if (n == 0)
        return {1, 0};
    // Trial division up to the square root; each small divisor d brings its partner n / d.
    QVector<qint64> small;
    QVector<qint64> large;
    small.reserve(std::min(maxDivisorCount(n), 4096));
    // Trial division up to the square root. Appending the large partners in reverse gives
    // ascending order: 12 yields 1, 2, 3, then 4, 6, 12. For a square such as 36, 6 is added only
    // once.
    for (qint64 d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        small.append(d);
        if (d != n / d)
            large.append(n / d);
    }
    for (int i = large.size() - 1; i >= 0; --i)
        small.append(large[i]);
    return small;
}

// The positive divisors come first, then their negatives in the same order: 6 gives 1, 2, 3, 6,
// -1, -2, -3, -6.
QVector<qint64> MIntegerPolynomial::signedDivisors(qint64 n)
{
    QVector<qint64> list = positiveDivisors(n);
    const int count = list.size();
    list.reserve(2 * count);
    for (int i = 0; i < count; ++i)
        list.append(-list[i]);
    return list;
}

// ---------------------------------------------------------------------------------------------
// Factoring

bool MIntegerPolynomial::extractCommonFactor(CPtrList& factors)
{
    // A constant of ±1 means a content of 1 and no power of x, so there is nothing to take out.
    if (m_degree <= 0 || m_coefficients[0] == 1 || m_coefficients[0] == -1)
        return false;
    // The gcd runs over the nonzero coefficients and stops early once it reaches 1.
    qint64 g = abs64(m_coefficients[m_degree]);
    for (int k = m_degree - 1; k >= 0 && g > 1; --k) {
        if (m_coefficients[k] != 0)
            g = gcd64(g, m_coefficients[k]);
    }
    // A content of 2^31 (every coefficient INT_MIN or 0) has no 32-bit factor.
    if (g < 1 || g > INT_MAX || termCount() <= 1)
        return false;
    // j counts the zero low slots, which is the power of x dividing the polynomial. termCount
    // above 1 ensures a nonzero slot exists.
    int j = 0;
    while (m_coefficients[j] == 0)
        ++j;
    if (g == 1 && j == 0)
        return false;

    // The monomial g x^j gets j+1 zeroed slots with g in the top slot. For 6x^3 + 4x^2, the factor
    // 2x^2 comes out and 3x + 2 is left.
    auto* monomial = new MIntegerPolynomial(j + 1);
    monomial->m_coefficients[j] = static_cast<qint32>(g);
    factors.AddTail(monomial);
    for (int k = j; k <= m_degree; ++k)
        m_coefficients[k - j] = static_cast<qint32>(m_coefficients[k] / g);
    for (int k = m_degree - j + 1; k <= m_degree; ++k)
        m_coefficients[k] = 0;
    m_degree -= j;
    return true;
}

bool MIntegerPolynomial::extractLinearFactors(CPtrList& factors)
{
    // A quadratic with a negative discriminant gives false and stays whole.
    if (m_degree < 2)
        return true;
    if (m_degree == 2) {
        // b^2 - 4ac < 0 exactly when ac > floor(b^2 / 4): no product leaves 64 bits.
        const qint64 a = m_coefficients[2];
        const qint64 b = m_coefficients[1];
        const qint64 c = m_coefficients[0];
        if (a * c > (b * b) / 4)
            return false;
    }
    // Candidates p x - q, with p a positive divisor of the leading coefficient and q a signed
    // divisor of the constant. Each quotient's leading and constant coefficients divide the
    // originals, so these lists stay complete after every division.
    const QVector<qint64> leading = positiveDivisors(m_coefficients[m_degree]);
    const QVector<qint64> constant = positiveDivisors(m_coefficients[0]);

    // With all three coefficients positive, a quadratic is positive for every x > 0, so candidates
    // with positive roots are skipped.
    const bool skipPositive =
        m_degree == 2 && m_coefficients[0] > 0 && m_coefficients[1] > 0 && m_coefficients[2] > 0;
    for (int sign : {1, -1}) {
        if (sign == 1 && skipPositive)
            continue;
        for (qint64 p64 : leading) {
            for (int i = constant.size() - 1; i >= 0; --i) {
                int p = 0, q = 0;
                if (!toInt(p64, p) || !toInt(sign * constant[i], q))
                    continue;
                // Repeats while the candidate still divides, so a repeated root is taken as often
                // as it occurs.
                while (MIntegerPolynomial* factor = divideByLinear(p, q)) {
                    factors.AddTail(factor);
                    if (m_degree < 2)
                        return true;
                }
            }
        }
    }
    return true;
}

// A factor A x^2 + B x + c of P takes values at 1, -1 and 0 that divide P(1), P(-1) and P(0).
// Negating a factor flips all three values together, so only positive w is tried. For x^4 + 3x^2 +
// 2, w = 2, c = 1 and v = 2 give A = 1, B = 0, which is x^2 + 1.
bool MIntegerPolynomial::extractQuadraticFactors(CPtrList& factors, int allowMiddleTerm)
{
    if (m_degree <= 2)
        return true;
    int atMinusOne = 0;
    int atOne = 0;
    if (!evaluate(-1, atMinusOne) || !evaluate(1, atOne))
        return false;
    const QVector<qint64> ws = positiveDivisors(atMinusOne);
    const QVector<qint64> cs = signedDivisors(m_coefficients[0]);
    const QVector<qint64> vs = signedDivisors(atOne);
    const qint64 leading = m_coefficients[m_degree];

    for (qint64 w : ws) {
        for (qint64 c64 : cs) {
            for (qint64 v : vs) {
                // A x^2 + B x + c takes the value v at 1 and w at -1.
                if ((v + w) % 2 != 0 || (v - w) % 2 != 0)
                    continue;
                const qint64 a64 = (v + w) / 2 - c64;
                const qint64 b64 = (v - w) / 2;
                // A must divide the leading coefficient. A zero allowMiddleTerm admits only
                // factors with B = 0.
                if (a64 == 0 || leading % a64 != 0 || (!allowMiddleTerm && b64 != 0))
                    continue;
                int a = 0, b = 0, c = 0;
                if (!toInt(a64, a) || !toInt(b64, b) || !toInt(c64, c))
                    continue;
                while (MIntegerPolynomial* factor = divideByQuadratic(a, b, c)) {
                    factors.AddTail(factor);
                    if (m_degree < 3)
                        return true;
                }
            }
        }
    }
    return true;
}

// When P has terms only at degrees 0, m and 2m, the substitution y = x^m gives the quadratic R.
// For x^4 - 5x^2 + 4, R is y^2 - 5y + 4 = (y - 1)(y - 4), and the pieces x^2 - 1 and x^2 - 4 are
// then factored further. When false is returned, this polynomial is unchanged.
bool MIntegerPolynomial::extractBiquadraticFactors(CPtrList& factors, int maxCoefficient,
                                                   int allowMiddleTerm)
{
    const int n = m_degree;
    if (n < 4 || n % 2 != 0)
        return false;
    const int m = n / 2;
    for (int k = 1; k < n; ++k) {
        if (k != m && m_coefficients[k] != 0)
            return false;
    }

    MIntegerPolynomial r(m_coefficients[n], m_coefficients[m], m_coefficients[0]);
    CPtrList scratch;
    // The content of R goes into scratch with the other pieces. When it is a constant, it ends up
    // in the cofactor below.
    r.extractCommonFactor(scratch);
    if (r.m_degree >= 2 && (maxCoefficient <= 0 || r.coefficientsWithin(maxCoefficient)))
        r.factorSearch(scratch, maxCoefficient, allowMiddleTerm);
    if (scratch.IsEmpty())
        return false;

    // Every piece of R in y becomes a piece of P in x = y^(1/m): the factors found, then what
    // is left of R. Each is factored completely and then appended itself; constant pieces stay
    // in the cofactor so that the factors and the cofactor still multiply to P.
    QVector<MIntegerPolynomial*> pieces;
    while (!scratch.IsEmpty())
        pieces.append(static_cast<MIntegerPolynomial*>(scratch.RemoveHead()));
    pieces.append(new MIntegerPolynomial(r));

    qint64 cofactor = 1;
    for (MIntegerPolynomial* piece : pieces) {
        // Coefficient k of a piece moves to slot k*m, which undoes the substitution. A constant
        // piece yields a single slot.
        MIntegerPolynomial f(piece->m_degree * m + 1);
        for (int k = 0; k <= piece->m_degree; ++k)
            f.m_coefficients[k * m] = piece->m_coefficients[k];
        delete piece;
        if (f.m_degree == 0) {
            cofactor *= f.m_coefficients[0];
            continue;
        }
        // Whatever stays after the factors are taken out is either a constant, which joins the
        // cofactor, or a piece kept as a factor of its own.
        f.factor(factors, maxCoefficient, allowMiddleTerm);
        if (f.m_degree > 0)
            factors.AddTail(new MIntegerPolynomial(f));
        else
            cofactor *= f.m_coefficients[0];
    }
    // The constant pieces multiply to a divisor of P's content, so the cofactor fits.
    setConstant(static_cast<int>(cofactor));
    return true;
}

// maxCoefficient of 0 or less means no bound. When the biquadratic path does not apply or finds
// nothing, rational roots are tried first and quadratic factors second.
void MIntegerPolynomial::factorSearch(CPtrList& factors, int maxCoefficient, int allowMiddleTerm)
{
    if (m_degree > 1 && (maxCoefficient <= 0 || coefficientsWithin(maxCoefficient)) &&
        !extractBiquadraticFactors(factors, maxCoefficient, allowMiddleTerm)) {
        extractLinearFactors(factors);
        extractQuadraticFactors(factors, allowMiddleTerm);
    }
}

// Content and the power of x come out first, which shrinks the divisor lists that the searches
// walk. The return value is always true.
bool MIntegerPolynomial::factor(CPtrList& factors, int maxCoefficient, int allowMiddleTerm)
{
    extractCommonFactor(factors);
    factorSearch(factors, maxCoefficient, allowMiddleTerm);
    return true;
}
