/*
 * A circle whose only stored state is the base MConicSection coefficients; radius squared, radius
 * and centre are computed on demand and kept in mutable members, each with a flag, under a
 * recursive lock. coefficientsChanged clears every flag, and the base setters call it. The setters
 * here first clear the flags, then store the exact centre and radius squared, then write the
 * coefficients and normalize them through normalizeKeepingValues, which does not call the hook, so
 * the stored exact values survive. Drawing and fitting work on the numeric values of centre and
 * radius.
 */
#include "graphics/conics/MConicCircle.h"

#include "graphics/conics/ConicHelpers.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"

#include <QMutexLocker>

#include <cmath>

M_IMPLEMENT_SERIAL(MConicCircle, MConicSection, 1)

using conics::simplified;

MConicCircle::MConicCircle() = default;

MConicCircle::MConicCircle(const MOrderedPair& center, const MExpression& radiusSquared)
{
    setFromCenterAndRadiusSquared(center, radiusSquared);
}

MConicCircle::MConicCircle(const MConicCircle& other) : MConicSection()
{
    assign(other);
}

MConicCircle::~MConicCircle() = default;

// Self-assignment returns at once. copyCoefficients runs its hook, which clears the flags, before
// the cache is locked; the other circle's flags are then copied, and each value only where its
// flag is set.
MConicCircle& MConicCircle::assign(const MConicCircle& other)
{
    if (&other == this)
        return *this;
    copyCoefficients(other);
    QMutexLocker source(&other.m_lock);
    QMutexLocker self(&m_lock);
    for (int i = 0; i < MemberCount; ++i)
        m_flags[i] = other.m_flags[i];
    if (m_flags[Radius])
        m_radius = other.m_radius;
    if (m_flags[RadiusSquared])
        m_radiusSquared = other.m_radiusSquared;
    if (m_flags[Centre])
        m_center = other.m_center;
    return *this;
}

void MConicCircle::coefficientsChanged()
{
    QMutexLocker lock(&m_lock);
    for (int& flag : m_flags)
        flag = 0;
}

void MConicCircle::setFromCenterAndRadiusSquared(const MOrderedPair& center,
                                                 const MExpression& radiusSquared)
{
    // The flags are cleared first, so a radius left from a previous circle is not returned; radius
    // is computed again from the new radius squared.
    coefficientsChanged();
    const MExpression h = center.x;
    const MExpression k = center.y;
    {
        QMutexLocker lock(&m_lock);
        m_radiusSquared = simplified(radiusSquared);
        m_center = conics::simplifiedPair(h, k);
        m_flags[RadiusSquared] = m_flags[Centre] = 1;
    }
    const MExpression two(2);
    // Example: centre (2, -3), radius squared 4 gives A = 1, B = -4, C = 1, D = 6, E = 4 + 9 - 4 =
    // 9. F is not written here.
    m_coefficients[A] = MExpression(1);
    m_coefficients[B] = -two * h;
    m_coefficients[C] = MExpression(1);
    m_coefficients[D] = -two * k;
    m_coefficients[E] = (h * h + k * k) - radiusSquared;
    // This normalization leaves the flags alone, so the exact centre and radius squared just
    // stored are kept.
    normalizeKeepingValues();
}

bool MConicCircle::setFromThreePoints(const MOrderedPair& p1, const MOrderedPair& p2,
                                      const MOrderedPair& p3)
{
    // All coefficients are zeroed first, so a false return leaves the circle all zero.
    setCoefficientsToZero();
    const MExpression x1 = simplified(p1.x);
    const MExpression y1 = simplified(p1.y);
    const MExpression x2 = simplified(p2.x);
    const MExpression y2 = simplified(p2.y);
    const MExpression x3 = simplified(p3.x);
    const MExpression y3 = simplified(p3.y);
    const MExpression two(2);
    // Subtracting the circle equation at p2 (and at p3) from the one at p1 gives the linear pair
    // a1 h + b1 k = c1 and a2 h + b2 k = c2, solved below by Cramer's rule.
    const MExpression a1 = simplified(two * (x1 - x2));
    const MExpression b1 = simplified(two * (y1 - y2));
    const MExpression c1 = simplified(((x1 * x1 + y1 * y1) - x2 * x2) - y2 * y2);
    const MExpression a2 = simplified(two * (x1 - x3));
    const MExpression b2 = simplified(two * (y1 - y3));
    const MExpression c2 = simplified(((x1 * x1 + y1 * y1) - x3 * x3) - y3 * y3);
    const MExpression det = simplified(a1 * b2 - a2 * b1);
    // A zero determinant means the points are collinear or two coincide, and no circle passes
    // through them.
    if (det.isEquivalent(MExpression(0)))
        return false;
    // Example: (0, 0), (2, 0), (0, 2) give a1 = -4, b1 = 0, c1 = -4, a2 = 0, b2 = -4, c2 = -4 and
    // det = 16, so h = 16 / 16 = 1, k = 1, and the radius squared to (0, 0) is 2.
    const MExpression h = simplified((c1 * b2 - c2 * b1) / det);
    const MExpression k = simplified((a1 * c2 - a2 * c1) / det);
    const MOrderedPair centre(h, k);
    setFromCenterAndRadiusSquared(centre,
                                  simplified(squaredDistance(centre, MOrderedPair(x1, y1))));
    return true;
}

void MConicCircle::translate(const MExpression& dx, const MExpression& dy)
{
    // Centre and radius squared are read before the setter clears the flags.
    const MOrderedPair c = center();
    const MExpression r2 = radiusSquared();
    setFromCenterAndRadiusSquared(MOrderedPair(c.x + dx, c.y + dy), r2);
}

MExpression MConicCircle::radiusSquared() const
{
    QMutexLocker lock(&m_lock);
    if (!m_flags[RadiusSquared]) {
        const MExpression* k = m_coefficients;
        const MExpression fourA = MExpression(4) * k[A];
        // Completing the squares, (x + B/2A)² + (y + D/2A)² = (B² + D² - 4AE) / 4A²; for A = 1, B
        // = -4, D = 6, E = 9 this is (16 + 36 - 36) / 4 = 4.
        m_radiusSquared = simplified(((k[B] * k[B] + k[D] * k[D]) - fourA * k[E]) / (fourA * k[A]));
        m_flags[RadiusSquared] = 1;
    }
    return m_radiusSquared;
}

MExpression MConicCircle::radius() const
{
    QMutexLocker lock(&m_lock);
    if (!m_flags[Radius]) {
        // Called under m_lock; radiusSquared takes the same lock again, which is allowed because
        // the mutex is recursive.
        m_radius = simplified(makeRoot(MExpression(2), radiusSquared()));
        m_flags[Radius] = 1;
    }
    return m_radius;
}

bool MConicCircle::isValid() const
{
    const MExpression& a = m_coefficients[A];
    // A and C must be equal and nonzero, and the radius squared must evaluate above 0, so a single
    // point (radius squared 0) is not valid.
    if (!a.isEquivalent(m_coefficients[C]) || a.isEquivalent(MExpression(0)))
        return false;
    double v = 0.0;
    return radiusSquared().evaluate(v) && v > 0.0;
}

MOrderedPair MConicCircle::center() const
{
    QMutexLocker lock(&m_lock);
    // A held centre is returned before any validity test.
    if (m_flags[Centre])
        return m_center;
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression twoA = MExpression(2) * m_coefficients[A];
    // Example: A = 1, B = -4, D = 6 gives the centre (2, -3).
    m_center =
        MOrderedPair(simplified(-m_coefficients[B] / twoA), simplified(-m_coefficients[D] / twoA));
    m_flags[Centre] = 1;
    return m_center;
}

MExpression MConicCircle::area() const
{
    if (!isValid())
        return MExpression(0);
    // pi stays a symbol, so the area is exact: radius squared 2 gives 2·pi.
    return simplified(MExpression("pi") * radiusSquared());
}

MExpression MConicCircle::circumference() const
{
    if (!isValid())
        return MExpression(0);
    return simplified((MExpression(2) * MExpression("pi")) * radius());
}

MEquation MConicCircle::standardForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    // Each side comes from squaredShift, so a zero coordinate of the centre shows as x² or y².
    return MEquation(conics::squaredShift("x", c.x) + conics::squaredShift("y", c.y),
                     radiusSquared());
}

MEquation MConicCircle::verticalTangent(bool leftSide) const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression h = center().x;
    const MExpression r = radius();
    // The tangents parallel to the y-axis touch the circle at the leftmost and rightmost points, h
    // - r and h + r.
    return MEquation(MExpression("x"), simplified(leftSide ? h - r : h + r));
}

MEquation MConicCircle::horizontalTangent(bool upperSide) const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression k = center().y;
    const MExpression r = radius();
    return MEquation(MExpression("y"), simplified(upperSide ? k + r : k - r));
}

CString MConicCircle::centerLocationWords() const
{
    double h = 0.0;
    double k = 0.0;
    if (!isValid() || !pairValues(center(), h, k))
        return CString("Error 1771");
    // A coordinate that nearlyEqual, with its argument 4, reports as 0 counts as on an axis; the
    // origin is tested before either axis.
    const bool hZero = nearlyEqual(h, 0.0, 4);
    const bool kZero = nearlyEqual(k, 0.0, 4);
    if (hZero && kZero)
        return CString("at the origin");
    if (hZero)
        return CString("on the y-axis");
    if (kZero)
        return CString("on the x-axis");
    if (h > 0 && k > 0)
        return CString("in the first quadrant");
    if (h < 0 && k > 0)
        return CString("in the second quadrant");
    if (h < 0 && k < 0)
        return CString("in the third quadrant");
    if (h > 0 && k < 0)
        return CString("in the fourth quadrant");
    return CString("Error 1772");
}

bool MConicCircle::numericShape(double& h, double& k, double& r) const
{
    // The centre must evaluate and the radius must evaluate to a finite number.
    return pairValues(center(), h, k) && radius().evaluate(r) && std::isfinite(r);
}

MShape* MConicCircle::drawOnGraph(MGeometryGraph* graph) const
{
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!graph || !isValid() || !numericShape(h, k, r))
        return nullptr;
    // A circle is the ellipse with both semi-axes r, and it is added only when it lies wholly in
    // the window.
    return conics::addExactEllipse(graph, h, k, r, r);
}

MPointElement* MConicCircle::drawCenter(MGeometryGraph* graph, int colour) const
{
    double h = 0.0;
    double k = 0.0;
    if (!graph || !isValid() || !pairValues(center(), h, k))
        return nullptr;
    // Added through the graph's addPoint; the colour is set only when a point element comes back.
    MPointElement* dot = graph->addPoint(MPoint(h, k));
    if (dot)
        dot->style().setColor(colour, 255);
    return dot;
}

bool MConicCircle::fitsOnGraph(int range) const
{
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!numericShape(h, k, r))
        return false;
    // One spare unit on every side: h = 2, r = 3, range 6 fits, since 2 - 4 = -2 ≥ -6 and 2 + 4 =
    // 6 ≤ 6.
    return h - (r + 1) >= -range && h + (r + 1) <= range && k - (r + 1) >= -range &&
           k + (r + 1) <= range;
}

MGeometryGraph* MConicCircle::makeFittedGraph(double size) const
{
    double h = 0.0;
    double k = 0.0;
    double r = 0.0;
    if (!isValid() || !numericShape(h, k, r))
        return nullptr;
    // The window bounds carry the same one-unit margin used by fitsOnGraph.
    return makeFittedConicGraph(*this, h - (r + 1), h + (r + 1), k - (r + 1), k + (r + 1), size);
}

void MConicCircle::Serialize(CArchive& ar)
{
    // Writes the base coefficient record and then this class's version 1.
    serializeWithVersion(ar, 1);
}
