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

namespace {

const MExpression& zero()
{
    static const MExpression value(0);
    return value;
}

} // namespace

MEllipse::MEllipse() = default;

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
    m_cache.copyFrom(other.m_cache);
    return *this;
}

void MEllipse::coefficientsChanged()
{
    m_cache.clear();
}

MExpression MEllipse::r() const
{
    const MExpression* k = m_coefficients;
    return ((k[B] * k[B]) * k[C] + (k[A] * k[D]) * k[D]) - ((MExpression(4) * k[A]) * k[C]) * k[E];
}

bool MEllipse::setFromCenterAndSquares(const MOrderedPair& center, const MExpression& xSquared,
                                       const MExpression& ySquared, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    const MExpression X = simplified(xSquared);
    const MExpression Y = simplified(ySquared);
    const MExpression h = simplified(center.x);
    const MExpression k = simplified(center.y);
    {
        QMutexLocker lock(&m_cache.lock);
        m_cache.xSquared = X;
        m_cache.ySquared = Y;
        m_cache.center = MOrderedPair(h, k);
        m_cache.flags[conics::SemiAxisCache::XSquared] = m_cache.flags[conics::SemiAxisCache::YSquared] = m_cache.flags[conics::SemiAxisCache::Centre] = 1;
    }
    const MExpression two(2);
    m_coefficients[A] = Y;
    m_coefficients[B] = (-two * h) * Y;
    m_coefficients[C] = X;
    m_coefficients[D] = (-two * k) * X;
    m_coefficients[E] = ((Y * h) * h - X * Y) + (k * k) * X;
    normalizeKeepingValues();
    const bool valid = isValid();
    if (!valid)
        m_cache.clear({conics::SemiAxisCache::XSquared, conics::SemiAxisCache::YSquared, conics::SemiAxisCache::Centre});
    return valid;
}

bool MEllipse::setFromCenterAndSemiAxes(const MOrderedPair& center, const MExpression& xSemiAxis,
                                        const MExpression& ySemiAxis, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    {
        QMutexLocker lock(&m_cache.lock);
        m_cache.xSemi = simplified(xSemiAxis);
        m_cache.ySemi = simplified(ySemiAxis);
        m_cache.center = conics::simplifiedPair(center.x, center.y);
        m_cache.flags[conics::SemiAxisCache::XSemi] = m_cache.flags[conics::SemiAxisCache::YSemi] = m_cache.flags[conics::SemiAxisCache::Centre] = 1;
    }
    const bool valid =
        setFromCenterAndSquares(center, xSemiAxis * xSemiAxis, ySemiAxis * ySemiAxis, false);
    if (!valid)
        m_cache.clear({conics::SemiAxisCache::XSemi, conics::SemiAxisCache::YSemi, conics::SemiAxisCache::Centre});
    return valid;
}

bool MEllipse::isValid() const
{
    const MExpression& a = m_coefficients[A];
    const MExpression& c = m_coefficients[C];
    if (a.isEquivalent(zero()) || c.isEquivalent(zero()) || !sameSignValues(a, c))
        return false;
    double v = 0.0;
    return xSemiAxisSquared().evaluate(v) && v > 0.0;
}

MExpression MEllipse::xSemiAxisSquared() const
{
    QMutexLocker lock(&m_cache.lock);
    if (!m_cache.flags[conics::SemiAxisCache::XSquared]) {
        const MExpression* k = m_coefficients;
        m_cache.xSquared = simplified(r() / (((MExpression(4) * k[A]) * k[A]) * k[C]));
        m_cache.flags[conics::SemiAxisCache::XSquared] = 1;
    }
    return m_cache.xSquared;
}

MExpression MEllipse::ySemiAxisSquared() const
{
    QMutexLocker lock(&m_cache.lock);
    if (!m_cache.flags[conics::SemiAxisCache::YSquared]) {
        const MExpression* k = m_coefficients;
        m_cache.ySquared = simplified(r() / (((MExpression(4) * k[A]) * k[C]) * k[C]));
        m_cache.flags[conics::SemiAxisCache::YSquared] = 1;
    }
    return m_cache.ySquared;
}

MExpression MEllipse::xSemiAxis() const
{
    QMutexLocker lock(&m_cache.lock);
    if (!m_cache.flags[conics::SemiAxisCache::XSemi]) {
        m_cache.xSemi = simplified(makeRoot(MExpression(2), xSemiAxisSquared()));
        m_cache.flags[conics::SemiAxisCache::XSemi] = 1;
    }
    return m_cache.xSemi;
}

MExpression MEllipse::ySemiAxis() const
{
    QMutexLocker lock(&m_cache.lock);
    if (!m_cache.flags[conics::SemiAxisCache::YSemi]) {
        m_cache.ySemi = simplified(makeRoot(MExpression(2), ySemiAxisSquared()));
        m_cache.flags[conics::SemiAxisCache::YSemi] = 1;
    }
    return m_cache.ySemi;
}

bool MEllipse::isMajorAxisHorizontal() const
{
    double x = 0.0;
    double y = 0.0;
    const bool hasX = xSemiAxisSquared().evaluate(x);
    const bool hasY = ySemiAxisSquared().evaluate(y);
    return hasX && hasY && y < x;
}

MExpression MEllipse::focalDistance() const
{
    QMutexLocker lock(&m_cache.lock);
    if (!m_cache.flags[conics::SemiAxisCache::Focal]) {
        const MExpression difference = isMajorAxisHorizontal()
                                           ? xSemiAxisSquared() - ySemiAxisSquared()
                                           : ySemiAxisSquared() - xSemiAxisSquared();
        m_cache.focal = simplified(makeRoot(MExpression(2), difference));
        m_cache.flags[conics::SemiAxisCache::Focal] = 1;
    }
    return m_cache.focal;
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
    return simplified(focalDistance() / semiMajorAxis());
}

MOrderedPair MEllipse::center() const
{
    QMutexLocker lock(&m_cache.lock);
    if (m_cache.flags[conics::SemiAxisCache::Centre])
        return m_cache.center;
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression two(2);
    m_cache.center = MOrderedPair(simplified(-m_coefficients[B] / (two * m_coefficients[A])),
                            simplified(-m_coefficients[D] / (two * m_coefficients[C])));
    m_cache.flags[conics::SemiAxisCache::Centre] = 1;
    return m_cache.center;
}

void MEllipse::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    if (isMajorAxisHorizontal()) {
        const MExpression a = xSemiAxis();
        first = MOrderedPair(simplified(c.x + a), c.y);
        second = MOrderedPair(simplified(c.x - a), c.y);
    } else {
        const MExpression a = ySemiAxis();
        first = MOrderedPair(c.x, simplified(c.y + a));
        second = MOrderedPair(c.x, simplified(c.y - a));
    }
}

void MEllipse::coVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    if (isMajorAxisHorizontal()) {
        const MExpression b = ySemiAxis();
        first = MOrderedPair(c.x, simplified(c.y + b));
        second = MOrderedPair(c.x, simplified(c.y - b));
    } else {
        const MExpression b = xSemiAxis();
        first = MOrderedPair(simplified(c.x + b), c.y);
        second = MOrderedPair(simplified(c.x - b), c.y);
    }
}

void MEllipse::foci(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    const MExpression f = focalDistance();
    if (isMajorAxisHorizontal()) {
        first = MOrderedPair(simplified(c.x + f), c.y);
        second = MOrderedPair(simplified(c.x - f), c.y);
    } else {
        first = MOrderedPair(c.x, simplified(c.y + f));
        second = MOrderedPair(c.x, simplified(c.y - f));
    }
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
    const MExpression xTerm = conics::overUnlessOne(conics::squaredShift("x", c.x),
                                                    xSemiAxisSquared());
    const MExpression yTerm = conics::overUnlessOne(conics::squaredShift("y", c.y),
                                                    ySemiAxisSquared());
    return MEquation(xTerm + yTerm, MExpression(1));
}

bool MEllipse::numericShape(double& h, double& k, double& a, double& b) const
{
    return pairValues(center(), h, k) && xSemiAxis().evaluate(a) && ySemiAxis().evaluate(b) &&
           std::isfinite(a) && std::isfinite(b);
}

MShape* MEllipse::drawOnGraph(MGeometryGraph* graph) const
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    double h = 0.0;
    double k = 0.0;
    double a = 0.0;
    double b = 0.0;
    if (!numericShape(h, k, a, b))
        return nullptr;
    if (!(xMax >= h + a && xMin <= h - a && yMax >= k + b && yMin <= k - b))
        return nullptr;
    auto* ellipse = new MSimpleEllipse(MPoint(h, k), 2.0 * b, 2.0 * a, CString(""));
    ellipse->style().setColor(conics::kCurveColour, 255);
    ellipse->style().setWidth(conics::kCurveWidth);
    return static_cast<MShape*>(graph->addInGraphUnits(new MShape(ellipse, CString(""))));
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
    return makeFittedConicGraph(*this, h - (a + 1), h + (a + 1), k - (b + 1), k + (b + 1), size);
}

void MEllipse::Serialize(CArchive& ar)
{
    serializeWithVersion(ar, 1);
}
