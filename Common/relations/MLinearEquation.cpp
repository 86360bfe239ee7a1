/*
 * Represents a line by integer coefficients a, b, c of a·x + b·y = c, built directly, from a slope
 * and intercept, or from two points, and converts back to a slope, an intercept and a y = ... or x
 * = ... equation. fromExpressions is the path from expressions to coefficients: it clears
 * denominators and requires 32-bit integers. reduce then divides out the common factor and flips
 * the signs so that a is not negative. randomLinearEquation draws two distinct integer points and
 * builds the line through them.
 */
#include "Common/relations/MLinearEquation.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MOrderedPair.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <climits>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MLinearEquation, CObject, 1)

namespace {

constexpr qint32 kLinearEquationSchema = 1;

// Redraws of a random point before a fallback point is taken.
constexpr int kMaxRedraws = 1000;

// True only for expressions with no variables and a rational value; anything else stops the line
// from taking the coefficients.
bool isConstantRational(const MExpression& e)
{
    return e.variableCount(false, true) == 0 && e.isRationalValued(true);
}

} // namespace

MLinearEquation::MLinearEquation() = default;

MLinearEquation::MLinearEquation(int a, int b, int c) : m_a(a), m_b(b), m_c(c) {}

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject(other), m_a(other.m_a), m_b(other.m_b), m_c(other.m_c)
{
}

MLinearEquation& MLinearEquation::operator=(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& intercept)
{
    MExpression m(slope);
    m.simplifyWith(600);
    if (m.isWellFormed()) {
        // The arguments -m, 1 and intercept encode -m·x + y = intercept, that is y = m·x +
        // intercept.
        fromExpressions(-m, MExpression(1), intercept);
    } else {
        // An unusable slope gives 1·x + 0·y = 0, the line x = 0.
        fromExpressions(MExpression(1), MExpression(0), MExpression(0));
    }
}

MLinearEquation::MLinearEquation(const MOrderedPair& p, const MOrderedPair& q)
    : MLinearEquation(throughPoints(p.x, p.y, q.x, q.y))
{
}

MLinearEquation::~MLinearEquation() = default;

MLinearEquation MLinearEquation::throughPoints(const MExpression& px, const MExpression& py,
                                               const MExpression& qx, const MExpression& qy)
{
    MLinearEquation line;
    MExpression dx = qx - px;
    dx.simplifyWith(600);
    double dxValue = 0.0;
    // The line is vertical when dx is symbolically 0 or evaluates to nearly 0; m is still formed
    // but then goes unused.
    const bool vertical =
        dx.isEquivalent(MExpression(0)) || (dx.evaluate(dxValue) && nearlyEqual(dxValue, 0, 4));
    MExpression m = (qy - py) / dx;
    m.simplifyWith(600);
    if (!vertical && m.isWellFormed()) {
        // Example: p = (1, 2) and q = (3, 6) give m = 2 and c = 2 - 2·1 = 0, so -2x + y = 0; p =
        // (4, 1) and q = (4, 5) give 1·x + 0·y = 4.
        line.fromExpressions(-m, MExpression(1), py - m * px);
    } else {
        line.fromExpressions(MExpression(1), MExpression(0), px);
    }
    return line;
}

void MLinearEquation::getCoefficients(int& a, int& b, int& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

void MLinearEquation::reduce()
{
    // Each case takes the gcd of the nonzero coefficients only, and a single nonzero coefficient
    // is its own divisor. Example: (6, 4, 2) gives g = 2 and becomes (3, 2, 1); (0, 5, 0) becomes
    // (0, 1, 0).
    int g = 1;
    if (m_a == 0 && m_c == 0) {
        g = m_b;
    } else if (m_b == 0 && m_c == 0) {
        g = m_a;
    } else if (m_a != 0 && m_b != 0 && m_c != 0) {
        g = gcd(m_a, gcd(m_b, m_c));
    } else if (m_c == 0) {
        g = gcd(m_a, m_b);
    } else if (m_b == 0) {
        g = gcd(m_a, m_c);
    } else {
        g = gcd(m_b, m_c);
    }
    // A g of 1 or below divides nothing.
    if (g > 1) {
        m_a /= g;
        m_b /= g;
        m_c /= g;
    }
    // The most negative int has no positive counterpart: such a line keeps
    // its signs rather than wrap.
    if (m_a < 0 && m_a != INT_MIN && m_b != INT_MIN && m_c != INT_MIN) {
        // A negative a flips all three signs, as (-2, 1, 3) becomes (2, -1, -3); the line
        // described is unchanged.
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
}

bool MLinearEquation::fromExpressions(MExpression a, MExpression b, MExpression c)
{
    // A refusal leaves the coefficients as they were.
    if (!isConstantRational(a) || !isConstantRational(b) || !isConstantRational(c)) {
        return false;
    }
    a.simplifyWith(600);
    b.simplifyWith(600);
    c.simplifyWith(600);
    // m collects the product of the denominators of any coefficient that simplified to a quotient,
    // and reduce divides out any surplus factor. Example: a = -1/2, b = 1 and c = 3 give m = 2 and
    // values (-1, 2, 6), which reduce turns into (1, -2, -6), that is x - 2y = -6.
    MExpression m(1);
    for (const MExpression* e : {&a, &b, &c}) {
        if (e->nodeType() == MExpression::Quotient && e->childCount() == 2) {
            m = m * *e->child(1);
        }
    }
    m.simplifyWith(600);
    int values[3] = {0, 0, 0};
    int i = 0;
    for (MExpression* e : {&a, &b, &c}) {
        MExpression scaled = *e * m;
        scaled.simplifyWith(600);
        // A coefficient that is no 32-bit integer once the denominators are
        // cleared (a decimal, a multiple of pi, too large) leaves the line.
        if (!scaled.getInteger(values[i])) {
            return false;
        }
        ++i;
    }
    m_a = values[0];
    m_b = values[1];
    m_c = values[2];
    reduce();
    return true;
}

MExpression MLinearEquation::slope() const
{
    // b = 0 is a vertical line, which has no slope and no y-intercept; intercept refuses the same
    // case.
    if (m_b == 0) {
        return makeIllegal();
    }
    // From a·x + b·y = c it follows that y = -a/b·x + c/b, so (1, -2, -6) gives slope 1/2 and
    // intercept 3.
    MExpression m = -MExpression(m_a) / MExpression(m_b);
    m.simplifyWith(600);
    return m;
}

MExpression MLinearEquation::intercept() const
{
    if (m_b == 0) {
        return makeIllegal();
    }
    MExpression k = MExpression(m_c) / MExpression(m_b);
    k.simplifyWith(600);
    return k;
}

MEquation MLinearEquation::toEquation(const MExpression* x) const
{
    const MExpression variable = x ? *x : MExpression("x");
    const MExpression y("y");
    const MExpression m = slope();
    const MExpression k = intercept();
    // Non-vertical lines come out as y = k, y = m·x or y = m·x + k, dropping a zero slope or
    // intercept; vertical lines come out as x = c/a.
    if (m.isWellFormed()) {
        if (m.isEquivalent(MExpression(0))) {
            return MEquation(y, k);
        }
        if (k.isEquivalent(MExpression(0))) {
            return MEquation(y, m * variable);
        }
        return MEquation(y, m * variable + k);
    }
    // With a and b both 0 the coefficients describe no line, so the right side is illegal.
    MExpression value = m_a == 0 ? makeIllegal() : MExpression(m_c) / MExpression(m_a);
    value.simplifyWith(600);
    return MEquation(variable, value);
}

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLinearEquationSchema << m_a << m_b << m_c;
        return;
    }
    // Loaded coefficients are taken as stored, without reduce.
    readRecordSchema(ar, kLinearEquationSchema);
    qint32 a = 0;
    qint32 b = 0;
    qint32 c = 0;
    ar >> a >> b >> c;
    m_a = a;
    m_b = b;
    m_c = c;
}

MLinearEquation randomLinearEquation(int percentAxisParallel, bool throughYAxis, int range,
                                     MOrderedPair& p, MOrderedPair& q)
{
    // A range of 0 leaves no second point; at least one step either way.
    const int r = qBound(1, range == INT_MIN ? INT_MAX : std::abs(range), 1000000);
    auto coordinate = [r]() { return randomInt(-r, r); };
    int x1 = throughYAxis ? 0 : coordinate();
    int y1 = coordinate();
    int x2 = 0;
    int y2 = 0;
    // About percentAxisParallel percent of the lines are horizontal or vertical, split evenly
    // between the two. The rest have both coordinates different, so their slope is defined and
    // nonzero.
    if (randomChance(percentAxisParallel)) {
        if (randomChance(50)) {
            // Vertical: the first point cannot stay on the y axis.
            if (throughYAxis) {
                x1 = coordinate();
                y1 = coordinate();
            }
            x2 = x1;
            int tries = 0;
            do {
                y2 = coordinate();
            } while (y2 == y1 && ++tries < kMaxRedraws);
            // After 1000 equal draws the fallback steps by one toward the inside of [-r, r]: with
            // r = 1 and y1 = 1, y2 becomes 0.
            if (y2 == y1) {
                y2 = y1 < r ? y1 + 1 : y1 - 1;
            }
        } else {
            y2 = y1;
            int tries = 0;
            do {
                x2 = coordinate();
            } while (x2 == x1 && ++tries < kMaxRedraws);
            if (x2 == x1) {
                x2 = x1 < r ? x1 + 1 : x1 - 1;
            }
        }
    } else {
        int tries = 0;
        do {
            x2 = coordinate();
            y2 = coordinate();
        } while ((x2 == x1 || y2 == y1) && ++tries < kMaxRedraws);
        if (x2 == x1) {
            x2 = x1 < r ? x1 + 1 : x1 - 1;
        }
        if (y2 == y1) {
            y2 = y1 < r ? y1 + 1 : y1 - 1;
        }
    }
    p = MOrderedPair(MExpression(x1), MExpression(y1));
    q = MOrderedPair(MExpression(x2), MExpression(y2));
    return MLinearEquation(p, q);
}

// Draws the line the same way and discards the two points.
MLinearEquation randomLinearEquation(int percentAxisParallel, bool throughYAxis, int range)
{
    MOrderedPair p;
    MOrderedPair q;
    return randomLinearEquation(percentAxisParallel, throughYAxis, range, p, q);
}
