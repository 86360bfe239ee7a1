/*
 * Keeps a parabola as the coefficients of A x² + B x + C y² + D y + E = 0. It counts as vertical
 * when only A of the squared terms is nonzero and horizontal when only C is. The setters build the
 * coefficients from vertex form or from two intercepts and then normalize them. Every query
 * derives its answer symbolically from the current coefficients through simplified, so vertex,
 * focus, directrix and the equation forms agree with each other. Most queries give a zero
 * expression, 0 = 0 or a zero pair when A and C are both zero. The numeric helpers turn the
 * coefficients into doubles to find points.
 */
#include "graphics/conics/MParabola.h"

#include "Common/relations/MSolutionSet.h"
#include "graphics/conics/ConicHelpers.h"
#include "util/core/NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MParabola, MConicSection, 1)

using conics::simplified;

namespace {

// 0 = 0, which the equation queries return for an invalid parabola.
MEquation zeroEquation()
{
    return MEquation(MExpression(0), MExpression(0));
}

MExpression tidied(MExpression e)
{
    // Simplifies and then pulls constant denominators out; used to present the solved, vertex and
    // intercept forms.
    e.simplifyWith(603);
    e.pullConstantDenominators(false);
    return e;
}

// The value of e is above (sign 1) or below (sign -1) 0.
bool valueHasSign(const MExpression& e, int sign)
{
    // False when the value cannot be evaluated or is not finite, so coefficients without a numeric
    // value make every direction test fail.
    double v = 0.0;
    if (!e.evaluate(v) || !std::isfinite(v))
        return false;
    return sign > 0 ? v > 0 : v < 0;
}

} // namespace

MParabola::MParabola() = default;

// Only the coefficients are taken from the other conic, whatever its kind.
MParabola::MParabola(const MConicSection& other)
{
    copyCoefficients(other);
}

MParabola::MParabola(const MParabola& other) : MConicSection(other) {}

MParabola::~MParabola() = default;

MParabola& MParabola::assign(const MConicSection& other)
{
    copyCoefficients(other);
    return *this;
}

bool MParabola::isZero(int which) const
{
    return m_coefficients[which].isEquivalent(MExpression(0));
}

bool MParabola::setFromVertex(const MOrderedPair& vertex, MExpression a, bool vertical)
{
    // The coefficients are cleared first, so a zero a leaves the parabola invalid instead of
    // keeping its old values.
    setCoefficientsToZero();
    if (a.isEquivalent(MExpression(0)))
        return false;
    const MExpression& h = vertex.x;
    const MExpression& k = vertex.y;
    const MExpression two(2);
    if (vertical) {
        // y = a(x - h)² + k moved to one side is -a x² + 2ah x + y - a h² - k = 0. For a = 2, h =
        // 1, k = 3 this gives A = -2, B = 4, D = 1, E = -5.
        m_coefficients[A] = -a;
        m_coefficients[B] = (two * a) * h;
        m_coefficients[D] = MExpression(1);
        m_coefficients[E] = ((-a) * h) * h - k;
    } else {
        // The same with x and y swapped, for x = a(y - k)² + h.
        m_coefficients[B] = MExpression(1);
        m_coefficients[C] = -a;
        m_coefficients[D] = (two * a) * k;
        m_coefficients[E] = ((-a) * k) * k - h;
    }
    normalizeCoefficients();
    return isValid();
}

bool MParabola::setFromIntercepts(const MExpression& p, const MExpression& q, const MExpression& a,
                                  bool vertical)
{
    setCoefficientsToZero();
    if (a.isEquivalent(MExpression(0)))
        return false;
    if (vertical) {
        // y = a(x - p)(x - q) expands to -a x² + a(p + q) x + y - a p q = 0, so the x-intercepts
        // are p and q.
        m_coefficients[A] = -a;
        m_coefficients[B] = a * (p + q);
        m_coefficients[D] = MExpression(1);
        m_coefficients[E] = ((-a) * p) * q;
    } else {
        m_coefficients[B] = MExpression(1);
        m_coefficients[C] = -a;
        m_coefficients[D] = a * (p + q);
        m_coefficients[E] = ((-a) * p) * q;
    }
    normalizeCoefficients();
    return isValid();
}

bool MParabola::setFromIntercepts(int p, int q, const MExpression& a, bool vertical)
{
    return setFromIntercepts(MExpression(p), MExpression(q), a, vertical);
}

bool MParabola::isValid() const
{
    // When both squared terms are present the parabola is valid but neither vertical nor
    // horizontal, and the queries then use the horizontal formulas.
    return !isZero(A) || !isZero(C);
}

bool MParabola::isVertical() const
{
    return isZero(C) && !isZero(A);
}

bool MParabola::isHorizontal() const
{
    return !isZero(C) && isZero(A);
}

bool MParabola::opensUp() const
{
    // -A / D is the a of y = a(x - h)² + k, and the parabola opens up when it is positive. In the
    // example, -(-2) / 1 = 2, so it opens up.
    return !isZero(A) && !isZero(D) && valueHasSign(-m_coefficients[A] / m_coefficients[D], 1);
}

bool MParabola::opensDown() const
{
    return !isZero(A) && !isZero(D) && valueHasSign(-m_coefficients[A] / m_coefficients[D], -1);
}

bool MParabola::opensLeft() const
{
    // -C / B is the a of x = a(y - k)² + h, and a negative value opens left.
    return !isZero(C) && !isZero(B) && valueHasSign(-m_coefficients[C] / m_coefficients[B], -1);
}

bool MParabola::opensRight() const
{
    return !isZero(C) && !isZero(B) && valueHasSign(-m_coefficients[C] / m_coefficients[B], 1);
}

CString MParabola::directionName() const
{
    if (opensUp())
        return CString("Up");
    if (opensDown())
        return CString("Down");
    if (opensLeft())
        return CString("Left");
    if (opensRight())
        return CString("Right");
    return CString("Invalid Parabola");
}

CString MParabola::extremumWord() const
{
    if (!isValid())
        return CString("Error 703");
    // A parabola that opens up or right has its least y or x at the vertex, hence Min.
    return CString(opensUp() || opensRight() ? "Min" : "Max");
}

MExpression MParabola::leadingCoefficient() const
{
    const MExpression* k = m_coefficients;
    return simplified(isVertical() ? -k[A] / k[D] : -k[C] / k[B]);
}

MOrderedPair MParabola::vertex() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression* c = m_coefficients;
    const MExpression two(2);
    const MExpression four(4);
    if (isVertical()) {
        // The vertex x is -B / (2A), and y comes from the equation at that x: -E/D + B²/(4AD). In
        // the example this gives x = -4 / -4 = 1 and y = 5 + 16 / -8 = 3.
        return MOrderedPair(simplified(-c[B] / (two * c[A])),
                            simplified(-c[E] / c[D] + (c[B] * c[B]) / ((four * c[A]) * c[D])));
    }
    return MOrderedPair(simplified(-c[E] / c[B] + (c[D] * c[D]) / ((four * c[B]) * c[C])),
                        simplified(-c[D] / (two * c[C])));
}

MExpression MParabola::focalDistance() const
{
    if (!isValid())
        return MExpression(0);
    const MExpression four(4);
    if (isVertical())
        return simplified(-m_coefficients[D] / (four * m_coefficients[A]));
    return simplified(-m_coefficients[B] / (four * m_coefficients[C]));
}

MOrderedPair MParabola::focus() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MOrderedPair v = vertex();
    const MExpression p = focalDistance();
    // The focus is p along the axis from the vertex, and the directrix is the same distance on the
    // other side.
    if (isVertical())
        return MOrderedPair(v.x, simplified(v.y + p));
    return MOrderedPair(simplified(v.x + p), v.y);
}

MEquation MParabola::axisOfSymmetry() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    if (isVertical())
        return MEquation(MExpression("x"), v.x);
    return MEquation(MExpression("y"), v.y);
}

MEquation MParabola::directrix() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    const MExpression p = focalDistance();
    if (isVertical())
        return MEquation(MExpression("y"), simplified(v.y - p));
    return MEquation(MExpression("x"), simplified(v.x - p));
}

MExpression MParabola::latusRectumLength() const
{
    if (!isValid())
        return MExpression(0);
    const MExpression* c = m_coefficients;
    // |D / A| = |1/a| = 4|p|; for a = 2 it is 1/2.
    return simplified(isVertical() ? makeAbs(c[D] / c[A]) : makeAbs(c[B] / c[C]));
}

MExpression MParabola::axisIntercept() const
{
    if (!isValid())
        return MExpression(0);
    const MExpression* c = m_coefficients;
    // Setting the squared variable to 0 leaves D y + E = 0 (or B x + E = 0). This gives the
    // y-intercept of a vertical parabola and the x-intercept of a horizontal one, 5 in the
    // example.
    return simplified(isVertical() ? -c[E] / c[D] : -c[E] / c[B]);
}

MExpression MParabola::extremeValue() const
{
    if (!isValid())
        return MExpression(0);
    const MOrderedPair v = vertex();
    return isVertical() ? v.y : v.x;
}

int MParabola::zeros(MExpression& first, MExpression& second) const
{
    if (!isValid())
        return 0;
    // Solves 0 = the right-hand side of the solved form, which gives the roots in x for a vertical
    // parabola or in y for a horizontal one.
    const MEquation equation(MExpression(0), solvedForm().rhs());
    MSolutionSet set;
    if (!equation.solve(set, nullptr, true) || set.getCount() < 1)
        return 0;
    MExpression one;
    // Only the first solution is tested for an imaginary part. A failed lookup or an imaginary
    // first root gives 0 zeros.
    if (!set.getSolution(0, one) || one.containsImaginary())
        return 0;
    first = one;
    MExpression two;
    // second is written only when a second solution is found; otherwise it keeps the caller's
    // value.
    if (set.getCount() >= 2 && set.getSolution(1, two)) {
        second = two;
        return 2;
    }
    return 1;
}

MExpression MParabola::yAt(const MExpression& x) const
{
    const MExpression* c = m_coefficients;
    // The vertical relation y = -(A x² + B x + E) / D, with no validity test.
    return simplified(((c[A] * x) * x + c[B] * x + c[E]) / (-c[D]));
}

MExpression MParabola::xAt(const MExpression& y) const
{
    const MExpression* c = m_coefficients;
    return simplified(((c[C] * y) * y + c[D] * y + c[E]) / (-c[B]));
}

MEquation MParabola::solvedForm() const
{
    if (!isValid())
        return zeroEquation();
    const MExpression* c = m_coefficients;
    if (isVertical()) {
        const MExpression x("x");
        // y = (-A x² - B x - E) / D; the example reads y = 2x² - 4x + 5.
        return MEquation(MExpression("y"), tidied((((-c[A]) * x) * x - c[B] * x - c[E]) / c[D]));
    }
    const MExpression y("y");
    return MEquation(MExpression("x"), tidied((((-c[C]) * y) * y - c[D] * y - c[E]) / c[B]));
}

MEquation MParabola::vertexForm() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair v = vertex();
    const bool vertical = isVertical();
    const MExpression& inside = vertical ? v.x : v.y;
    const MExpression& outside = vertical ? v.y : v.x;
    const MExpression a = leadingCoefficient();
    // u is x - h or y - k. The factor a is left out when it is 1, and + k when k is 0, so the
    // example reads y = 2(x - 1)^2 + 3.
    const MExpression u = simplified(MExpression(vertical ? "x" : "y") - inside, 603);
    const MExpression square = u ^ MExpression(2);
    MExpression body = a.isEquivalent(MExpression(1)) ? square : a * square;
    if (inside.isEquivalent(MExpression(0)))
        body = tidied(body);
    if (outside.isNotEquivalent(MExpression(0)))
        body = body + outside;
    return MEquation(MExpression(vertical ? "y" : "x"), body);
}

MEquation MParabola::interceptForm() const
{
    if (!isValid())
        return zeroEquation();
    const MExpression* c = m_coefficients;
    const bool vertical = isVertical();
    const MExpression t(vertical ? "x" : "y");
    // The squared, linear and constant coefficients over the divisor.
    const MExpression& square = vertical ? c[A] : c[C];
    const MExpression& linear = vertical ? c[B] : c[D];
    const MExpression& divisor = vertical ? c[D] : c[B];
    double lead = 0.0;
    // A negative leading coefficient is handled by simplifying the negated polynomial, whose
    // leading term is positive, and putting the sign back afterwards. A leading coefficient that
    // cannot be evaluated is treated as positive.
    const bool negate = (-square / divisor).evaluate(lead) && lead < 0;
    MExpression g = negate ? ((square * t) * t + linear * t + c[E]) / divisor
                           : (((-square) * t) * t - linear * t - c[E]) / divisor;
    g.simplifyWith(601);
    const MExpression g0 = g;
    if (negate)
        g = simplified(MExpression(-1) * g, 601);
    // For a quotient whose numerator is a product, term or power, the denominator is moved into
    // the coefficient; any other quotient is tidied.
    if (g.nodeType() == MExpression::Quotient) {
        const int top = g.child(0)->nodeType();
        if (top == MExpression::Product || top == MExpression::TermNode ||
            top == MExpression::Power)
            g.denominatorIntoCoefficient();
        else
            g = tidied(g);
    } else if (negate) {
        const int type = g0.nodeType();
        if (type != MExpression::Product && type != MExpression::Power &&
            type != MExpression::TermNode)
            g = tidied(MExpression(-1) * g0);
    }
    return MEquation(MExpression(vertical ? "y" : "x"), g);
}

MEquation MParabola::focusDirectrixForm() const
{
    if (!isValid())
        return zeroEquation();
    const MOrderedPair vx = vertex();
    const MExpression zero(0);
    MExpression v = vx.y.isEquivalent(zero) ? MExpression("y") : MExpression("y") - vx.y;
    MExpression w = vx.x.isEquivalent(zero) ? MExpression("x") : MExpression("x") - vx.x;
    v = tidied(v);
    w = tidied(w);
    const MExpression* c = m_coefficients;
    if (isVertical()) {
        // 4p = -D / A = 1/a, giving 4p(y - k) = (x - h)². The example gives (1/2)(y - 3) = (x -
        // 1)^2, and the factor is left out when 4p is 1.
        const MExpression fourP = simplified(-c[D] / c[A]);
        if (fourP.isNotEquivalent(MExpression(1)))
            v = fourP * v;
        return MEquation(v, w ^ MExpression(2));
    }
    const MExpression fourP = simplified(-c[B] / c[C]);
    if (fourP.isNotEquivalent(MExpression(1)))
        w = fourP * w;
    return MEquation(w, v ^ MExpression(2));
}

double MParabola::yValueAt(double x) const
{
    // Numeric form of yAt, with no validity test and no test of D.
    return -(valueOr0(A) * x * x + valueOr0(B) * x + valueOr0(E)) / valueOr0(D);
}

double MParabola::xValueAt(double y) const
{
    return -(valueOr0(C) * y * y + valueOr0(D) * y + valueOr0(E)) / valueOr0(B);
}

int MParabola::xValuesAtY(double y, double& x1, double& x2) const
{
    if (!isValid())
        return 0;
    // Crossings of the horizontal line at y: A x² + B x + (D y + E) = 0. The C y² term is not
    // included.
    return solveQuadratic(x1, x2, valueOr0(A), valueOr0(B), valueOr0(D) * y + valueOr0(E));
}

int MParabola::yValuesAtX(double x, double& y1, double& y2) const
{
    if (!isValid())
        return 0;
    // Crossings of the vertical line at x: C y² + D y + (B x + E) = 0. The A x² term is not
    // included.
    return solveQuadratic(y1, y2, valueOr0(C), valueOr0(D), valueOr0(B) * x + valueOr0(E));
}

void MParabola::Serialize(CArchive& ar)
{
    // Written with version 1, the same schema number given in M_IMPLEMENT_SERIAL.
    serializeWithVersion(ar, 1);
}
