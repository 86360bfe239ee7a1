/*
 * Builds an axis-parallel ellipse from a centre and semi-axes or their squares, and reads its
 * exact measures back from the coefficients through a cache of derived values. The setters write A
 * to E by clearing the denominators of the standard form, and they seed the cache with what they
 * were given, so those values stay exact after normalization rescales the equation. Any other
 * change to the coefficients reaches coefficientsChanged() and empties the cache. Every measure is
 * built from the cached squares, semi-axes, focal distance and centre, each computed once from R
 * and then kept. The drawing methods turn the centre and semi-axes into doubles and hand them to
 * the shared conic helpers.
 */
#include "graphics/conics/MEllipse.h"

#include "graphics/conics/ConicHelpers.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QMutexLocker>

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MEllipse, MConicSection, 1)

using conics::simplified;
using Cache = conics::SemiAxisCache;

namespace {

// One shared zero, built on first use, serves the equivalence tests in isValid() without a
// temporary on each call.
const MExpression& zero()
{
    static const MExpression value(0);
    return value;
}

} // namespace

MEllipse::MEllipse() = default;

// Starts from an empty base and lets assign() copy the coefficients and then the cache, the same
// path operator= takes.
MEllipse::MEllipse(const MEllipse& other) : MConicSection()
{
    assign(other);
}

MEllipse::MEllipse(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis)
{
    setFromCenterAndSemiAxes(center, xSemiAxis, ySemiAxis, false);
}

MEllipse::~MEllipse() = default;

MEllipse& MEllipse::assign(const MEllipse& other)
{
    if (&other == this)
        return *this;
    copyCoefficients(other);
    // Copied only after copyCoefficients(), whose change empties this cache through
    // coefficientsChanged(); in the other order the source's values would be cleared again.
    m_cache.copyFrom(other.m_cache);
    return *this;
}

void MEllipse::coefficientsChanged()
{
    m_cache.clear();
}

// Multiplies (x - h)²/X + (y - k)²/Y = 1 by XY, giving Y(x - h)² + X(y - k)² - XY = 0, and expands
// it. For centre (1, 2), X = 4 and Y = 9 this gives A = 9, B = -18, C = 4, D = -16 and E = 9 + 16
// - 36 = -11.
bool MEllipse::setFromCenterAndSquares(const MOrderedPair& center, const MExpression& xSquared,
                                       const MExpression& ySquared, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    const MExpression X = simplified(xSquared);
    const MExpression Y = simplified(ySquared);
    const MExpression h = simplified(center.x);
    const MExpression k = simplified(center.y);
    // Kept before the coefficients are written, so later reads return these exact forms rather
    // than ones rebuilt from R.
    m_cache.keepSquares(X, Y, MOrderedPair(h, k));
    const MExpression two(2);
    m_coefficients[A] = Y;
    m_coefficients[B] = (-two * h) * Y;
    m_coefficients[C] = X;
    m_coefficients[D] = (-two * k) * X;
    m_coefficients[E] = ((Y * h) * h - X * Y) + (k * k) * X;
    // The cache survives because the squares and centre do not depend on the equation's scale; in
    // the example the coefficients share no factor and stay as they are.
    normalizeKeepingValues();
    const bool valid = isValid();
    // An invalid result must not leave given squares behind that disagree with isValid(); entries
    // the caller kept, such as semi-axes, are cleared by that caller.
    if (!valid)
        m_cache.clear({Cache::XSquared, Cache::YSquared, Cache::Centre});
    return valid;
}

bool MEllipse::setFromCenterAndSemiAxes(const MOrderedPair& center, const MExpression& xSemiAxis,
                                        const MExpression& ySemiAxis, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    // The given semi-axes are kept too, so xSemiAxis() and ySemiAxis() return them as written
    // rather than as roots of their squares.
    m_cache.keepSemiAxes(simplified(xSemiAxis), simplified(ySemiAxis),
                         conics::simplifiedPair(center.x, center.y));
    // resetCache is false here, or the semi-axes just kept would be cleared inside.
    const bool valid =
        setFromCenterAndSquares(center, xSemiAxis * xSemiAxis, ySemiAxis * ySemiAxis, false);
    if (!valid)
        m_cache.clear({Cache::XSemi, Cache::YSemi, Cache::Centre});
    return valid;
}

bool MEllipse::isValid() const
{
    const MExpression& a = m_coefficients[A];
    const MExpression& c = m_coefficients[C];
    // With A and C nonzero and of one sign, both squared semi-axes share the sign of R times C.
    // Testing the x square alone therefore decides the case: zero gives a single point and a
    // negative value gives no points.
    if (a.isEquivalent(zero()) || c.isEquivalent(zero()) || !sameSignValues(a, c))
        return false;
    double v = 0.0;
    return xSemiAxisSquared().evaluate(v) && v > 0.0;
}

MExpression MEllipse::xSemiAxisSquared() const
{
    return m_cache.value(Cache::XSquared, [this] {
        const MExpression* k = m_coefficients;
        // In the example R = 1296 + 2304 + 1584 = 5184, and 5184 / (4·81·4) = 4.
        return simplified(squaresNumerator() / (((MExpression(4) * k[A]) * k[A]) * k[C]));
    });
}

MExpression MEllipse::ySemiAxisSquared() const
{
    return m_cache.value(Cache::YSquared, [this] {
        const MExpression* k = m_coefficients;
        // 5184 / (4·9·16) = 9 in the example.
        return simplified(squaresNumerator() / (((MExpression(4) * k[A]) * k[C]) * k[C]));
    });
}

MExpression MEllipse::xSemiAxis() const
{
    // A separate flag for the root lets semi-axes given to setFromCenterAndSemiAxes() come back
    // untouched.
    return m_cache.value(
        Cache::XSemi, [this] { return simplified(makeRoot(MExpression(2), xSemiAxisSquared())); });
}

MExpression MEllipse::ySemiAxis() const
{
    return m_cache.value(
        Cache::YSemi, [this] { return simplified(makeRoot(MExpression(2), ySemiAxisSquared())); });
}

bool MEllipse::isMajorAxisHorizontal() const
{
    double x = 0.0;
    double y = 0.0;
    const bool hasX = xSemiAxisSquared().evaluate(x);
    const bool hasY = ySemiAxisSquared().evaluate(y);
    // False when either square has no value; equal squares, as in a circle, count as vertical. The
    // example's 4 and 9 give vertical.
    return hasX && hasY && y < x;
}

MExpression MEllipse::focalDistance() const
{
    return m_cache.value(Cache::Focal, [this] {
        // The larger square minus the smaller keeps the root real for a valid ellipse: sqrt(9 - 4)
        // = sqrt(5) in the example.
        const MExpression difference = isMajorAxisHorizontal()
                                           ? xSemiAxisSquared() - ySemiAxisSquared()
                                           : ySemiAxisSquared() - xSemiAxisSquared();
        return simplified(makeRoot(MExpression(2), difference));
    });
}

MExpression MEllipse::focalDistanceSquared() const
{
    const MExpression c = focalDistance();
    return simplified(c * c);
}

MExpression MEllipse::semiMajorAxis() const
{
    return isMajorAxisHorizontal() ? xSemiAxis() : ySemiAxis();
}

MExpression MEllipse::semiMinorAxis() const
{
    return isMajorAxisHorizontal() ? ySemiAxis() : xSemiAxis();
}

MExpression MEllipse::xAxisLength() const
{
    return simplified(MExpression(2) * xSemiAxis());
}

MExpression MEllipse::yAxisLength() const
{
    return simplified(MExpression(2) * ySemiAxis());
}

MExpression MEllipse::majorAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(MExpression(2) * semiMajorAxis());
}

MExpression MEllipse::minorAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(MExpression(2) * semiMinorAxis());
}

MExpression MEllipse::latusRectumLength() const
{
    if (!isValid())
        return -MExpression(1);
    if (isMajorAxisHorizontal())
        return simplified((MExpression(2) * ySemiAxisSquared()) / xSemiAxis());
    return simplified((MExpression(2) * xSemiAxisSquared()) / ySemiAxis());
}

MExpression MEllipse::eccentricity() const
{
    if (!isValid())
        return -MExpression(1);
    // c/a, sqrt(5)/3 in the example; since c² = a² - b², the result lies from 0 (a circle) up to
    // but not including 1.
    return simplified(focalDistance() / semiMajorAxis());
}

MOrderedPair MEllipse::center() const
{
    // The lock is held from the flag test to the store, so the check and the fill happen as one
    // step.
    QMutexLocker lock(&m_cache.lock);
    if (m_cache.flags[Cache::Centre])
        return m_cache.center;
    // An invalid ellipse gets (0, 0) without the flag being set, so a later valid equation still
    // has its real centre computed.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression two(2);
    // Completing the squares gives x = -B/(2A) and y = -D/(2C): 18/18 = 1 and 16/8 = 2 in the
    // example.
    m_cache.center = MOrderedPair(simplified(-m_coefficients[B] / (two * m_coefficients[A])),
                                  simplified(-m_coefficients[D] / (two * m_coefficients[C])));
    m_cache.flags[Cache::Centre] = 1;
    return m_cache.center;
}

void MEllipse::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool horizontal = isMajorAxisHorizontal();
    // Vertices lie on the major axis, one major semi-axis from the centre.
    conics::pointsAlongAxis(center(), horizontal ? xSemiAxis() : ySemiAxis(), horizontal, first,
                            second);
}

void MEllipse::coVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool horizontal = isMajorAxisHorizontal();
    // Co-vertices use the other semi-axis in the perpendicular direction, hence !horizontal.
    conics::pointsAlongAxis(center(), horizontal ? ySemiAxis() : xSemiAxis(), !horizontal, first,
                            second);
}

void MEllipse::foci(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    conics::pointsAlongAxis(center(), focalDistance(), isMajorAxisHorizontal(), first, second);
}

CString MEllipse::majorAxisWord() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(isMajorAxisHorizontal() ? "horizontal" : "vertical");
}

CString MEllipse::minorAxisWord() const
{
    if (!isValid())
        return CString("Invalid Ellipse");
    return CString(isMajorAxisHorizontal() ? "vertical" : "horizontal");
}

MEquation MEllipse::standardForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression xTerm =
        conics::overUnlessOne(conics::squaredShift("x", c.x), xSemiAxisSquared());
    const MExpression yTerm =
        conics::overUnlessOne(conics::squaredShift("y", c.y), ySemiAxisSquared());
    return MEquation(xTerm + yTerm, MExpression(1));
}

bool MEllipse::numericShape(double& h, double& k, double& a, double& b) const
{
    return pairValues(center(), h, k) && xSemiAxis().evaluate(a) && ySemiAxis().evaluate(b) &&
           std::isfinite(a) && std::isfinite(b);
}

MShape* MEllipse::drawOnGraph(MGeometryGraph* graph) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    // A null graph, an invalid ellipse or a shape without numeric values draws nothing.
    if (!graph || !isValid() || !numericShape(h, k, a, b))
        return nullptr;
    return conics::addExactEllipse(graph, h, k, a, b);
}

void MEllipse::drawPoints(MGeometryGraph* graph, const MOrderedPair& first,
                          const MOrderedPair* second, int colour) const
{
    conics::addDot(graph, first, colour, 0);
    if (second)
        conics::addDot(graph, *second, colour, 0);
}

void MEllipse::drawCenter(MGeometryGraph* graph, int, int colour) const
{
    if (isValid())
        drawPoints(graph, center(), nullptr, colour);
}

void MEllipse::drawFoci(MGeometryGraph* graph, int, int colour) const
{
    if (!isValid())
        return;
    MOrderedPair first;
    MOrderedPair second;
    foci(first, second);
    drawPoints(graph, first, &second, colour);
}

void MEllipse::drawVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!isValid())
        return;
    MOrderedPair first;
    MOrderedPair second;
    vertices(first, second);
    drawPoints(graph, first, &second, colour);
}

void MEllipse::drawCoVertices(MGeometryGraph* graph, int, int colour) const
{
    if (!isValid())
        return;
    MOrderedPair first;
    MOrderedPair second;
    coVertices(first, second);
    drawPoints(graph, first, &second, colour);
}

bool MEllipse::fitsOnGraph(int range) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!numericShape(h, k, a, b))
        return false;
    // One unit is spared beyond each semi-axis. For h = 1, a = 2 and range 5, the tests are -2 ≥
    // -5 and 4 ≤ 5, so that direction fits.
    return h - (a + 1) >= -range && h + (a + 1) <= range && k - (b + 1) >= -range &&
           k + (b + 1) <= range;
}

MGeometryGraph* MEllipse::makeFittedGraph(double size) const
{
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!isValid() || !numericShape(h, k, a, b))
        return nullptr;
    // The same box with a unit to spare as in fitsOnGraph(), which makeFittedConicGraph() widens
    // to whole units balanced about the origin.
    return makeFittedConicGraph(*this, h - (a + 1), h + (a + 1), k - (b + 1), k + (b + 1), size);
}

void MEllipse::Serialize(CArchive& ar)
{
    // Writes or reads the base coefficients and then the ellipse's own schema 1; a load empties
    // the cache through coefficientsChanged().
    serializeWithVersion(ar, 1);
}
