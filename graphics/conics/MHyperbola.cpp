/*
 * Builds an axis-parallel hyperbola from a centre, semi-axes or their squares and a direction, and
 * reads its exact measures back from the coefficients, using the same kind of cache as the
 * ellipse. A and C must have opposite signs, and the sign of R / (4A²C) picks the transverse axis.
 * The squared semi-axes are that quotient and R / (4AC²), each with its sign turned so both come
 * out positive. Validity is decided from A, C and R without the semi-axis getters, because those
 * consult isTransverseAxisHorizontal(), which itself calls isValid(). The setters seed the cache,
 * and any other coefficient change empties it.
 */
#include "graphics/conics/MHyperbola.h"

#include "util/core/NumericHelpers.h"

#include <QMutexLocker>

#include <cmath>

M_IMPLEMENT_SERIAL(MHyperbola, MConicSection, 1)

using conics::simplified;
using Cache = conics::SemiAxisCache;

MHyperbola::MHyperbola() = default;

MHyperbola::MHyperbola(const MHyperbola& other) : MConicSection()
{
    assign(other);
}

MHyperbola::MHyperbola(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis,
                       bool horizontal)
{
    setFromCenterAndSemiAxes(center, xSemiAxis, ySemiAxis, horizontal, false);
}

MHyperbola::~MHyperbola() = default;

MHyperbola& MHyperbola::assign(const MHyperbola& other)
{
    if (&other == this)
        return *this;
    copyCoefficients(other);
    m_cache.copyFrom(other.m_cache);
    return *this;
}

void MHyperbola::coefficientsChanged()
{
    m_cache.clear();
}

bool MHyperbola::setFromCenterAndSquares(const MOrderedPair& center, MExpression xSquared,
                                         MExpression ySquared, bool horizontal, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    const MExpression X = simplified(xSquared);
    const MExpression Y = simplified(ySquared);
    const MExpression h = simplified(center.x);
    const MExpression k = simplified(center.y);
    m_cache.keepSquares(X, Y, MOrderedPair(h, k));
    const MExpression two(2);
    // The horizontal case multiplies (x - h)²/X - (y - k)²/Y = 1 by XY, giving Y(x - h)² - X(y -
    // k)² - XY = 0. Centre (0, 0), X = 4 and Y = 9 give A = 9, C = -4, E = -36 and B = D = 0.
    if (horizontal) {
        m_coefficients[A] = Y;
        m_coefficients[B] = ((-two) * h) * Y;
        m_coefficients[C] = -X;
        m_coefficients[D] = (two * k) * X;
        m_coefficients[E] = ((Y * h) * h - X * Y) - (k * k) * X;
    } else {
        m_coefficients[A] = -Y;
        m_coefficients[B] = (two * h) * Y;
        m_coefficients[C] = X;
        m_coefficients[D] = ((-two) * k) * X;
        m_coefficients[E] = (((-Y) * h) * h - X * Y) + (k * k) * X;
    }
    // The given squares and centre survive the rescaling, as in the ellipse.
    normalizeKeepingValues();
    const bool valid = isValid();
    // If the result is not a hyperbola, the given squares and centre are dropped.
    if (!valid)
        m_cache.clear({Cache::XSquared, Cache::YSquared, Cache::Centre});
    return valid;
}

bool MHyperbola::setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis,
                                          MExpression ySemiAxis, bool horizontal, bool resetCache)
{
    if (resetCache)
        m_cache.clear();
    m_cache.keepSemiAxes(simplified(xSemiAxis), simplified(ySemiAxis),
                         conics::simplifiedPair(center.x, center.y));
    // resetCache is false so the semi-axes just kept survive.
    const bool valid = setFromCenterAndSquares(center, xSemiAxis * xSemiAxis, ySemiAxis * ySemiAxis,
                                               horizontal, false);
    if (!valid)
        m_cache.clear({Cache::XSemi, Cache::YSemi, Cache::Centre});
    return valid;
}

bool MHyperbola::isValid() const
{
    const MExpression& a = m_coefficients[A];
    const MExpression& c = m_coefficients[C];
    // sameSignValues() is also false when a value is missing, so such a coefficient gets past this
    // test and fails at the R check below.
    if (a.isEquivalent(MExpression(0)) || c.isEquivalent(MExpression(0)) || sameSignValues(a, c))
        return false;
    double v = 0.0;
    bool known = false;
    {
        QMutexLocker lock(&m_cache.lock);
        // The cache is read here under its own lock rather than through xSemiAxisSquared(),
        // because that fill calls isTransverseAxisHorizontal() and so isValid() again. A kept x
        // square stands in for R.
        known = m_cache.flags[Cache::XSquared] ? m_cache.xSquared.evaluate(v)
                                               : squaresNumerator().evaluate(v);
    }
    // R = 0 turns the equation into a pair of crossing lines. That case is refused here, along
    // with values near zero and values that are not finite.
    return known && std::isfinite(v) && !nearlyEqual(v, 0.0, 4.0);
}

bool MHyperbola::isTransverseAxisHorizontal() const
{
    if (!isValid())
        return false;
    const MExpression* k = m_coefficients;
    double v = 0.0;
    // A positive R / (4A²C) means the x term carries the +1. In the example -5184 / (4·81·(-4)) =
    // 4 > 0, so the transverse axis is horizontal.
    return (squaresNumerator() / (((MExpression(4) * k[A]) * k[A]) * k[C])).evaluate(v) && v > 0;
}

CString MHyperbola::openingDirections() const
{
    if (!isValid())
        return CString("Error 6691");
    return CString(isTransverseAxisHorizontal() ? "left/right" : "up/down");
}

CString MHyperbola::transverseAxisWord() const
{
    if (!isValid())
        return CString("Error 6692");
    return CString(isTransverseAxisHorizontal() ? "horizontal" : "vertical");
}

MOrderedPair MHyperbola::center() const
{
    QMutexLocker lock(&m_cache.lock);
    if (m_cache.flags[Cache::Centre])
        return m_cache.center;
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression two(2);
    m_cache.center = MOrderedPair(simplified(-m_coefficients[B] / (two * m_coefficients[A])),
                                  simplified(-m_coefficients[D] / (two * m_coefficients[C])));
    m_cache.flags[Cache::Centre] = 1;
    return m_cache.center;
}

MExpression MHyperbola::xSemiAxisSquared() const
{
    return m_cache.value(Cache::XSquared, [this] {
        const MExpression* k = m_coefficients;
        const MExpression q = squaresNumerator() / (((MExpression(4) * k[A]) * k[A]) * k[C]);
        // The quotient is negative for a vertical hyperbola, so the sign is turned to give a
        // positive square: 4 in the example.
        return simplified(isTransverseAxisHorizontal() ? q : -q);
    });
}

MExpression MHyperbola::ySemiAxisSquared() const
{
    return m_cache.value(Cache::YSquared, [this] {
        const MExpression* k = m_coefficients;
        const MExpression q = squaresNumerator() / (((MExpression(4) * k[A]) * k[C]) * k[C]);
        // R / (4AC²) = -5184 / 576 = -9 in the example, turned to 9 because the transverse axis is
        // horizontal.
        return simplified(isTransverseAxisHorizontal() ? -q : q);
    });
}

MExpression MHyperbola::xSemiAxis() const
{
    return m_cache.value(
        Cache::XSemi, [this] { return simplified(makeRoot(MExpression(2), xSemiAxisSquared())); });
}

MExpression MHyperbola::ySemiAxis() const
{
    return m_cache.value(
        Cache::YSemi, [this] { return simplified(makeRoot(MExpression(2), ySemiAxisSquared())); });
}

MExpression MHyperbola::focalDistance() const
{
    return m_cache.value(Cache::Focal, [this] {
        const MExpression y = ySemiAxisSquared();
        const MExpression x = xSemiAxisSquared();
        // c² = a² + b² for a hyperbola: sqrt(4 + 9) = sqrt(13) in the example.
        return simplified(makeRoot(MExpression(2), x + y));
    });
}

MExpression MHyperbola::xAxisLength() const
{
    return simplified(MExpression(2) * xSemiAxis(), 604);
}

MExpression MHyperbola::yAxisLength() const
{
    return simplified(MExpression(2) * ySemiAxis(), 604);
}

MExpression MHyperbola::centralRectanglePerimeter() const
{
    // The central rectangle has sides 2a and 2b, giving 4(a + b): 4·(2 + 3) = 20 in the example.
    return simplified(MExpression(4) * (xSemiAxis() + ySemiAxis()));
}

MExpression MHyperbola::transverseAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(MExpression(2) * (isTransverseAxisHorizontal() ? xSemiAxis() : ySemiAxis()));
}

MExpression MHyperbola::conjugateAxisLength() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(MExpression(2) * (isTransverseAxisHorizontal() ? ySemiAxis() : xSemiAxis()));
}

MExpression MHyperbola::eccentricity() const
{
    if (!isValid())
        return -MExpression(1);
    const MExpression a = isTransverseAxisHorizontal() ? xSemiAxis() : ySemiAxis();
    // c over the transverse semi-axis: sqrt(13)/2 in the example.
    return simplified(focalDistance() / a);
}

MExpression MHyperbola::latusRectumLength() const
{
    if (!isValid())
        return -MExpression(1);
    const bool horizontal = isTransverseAxisHorizontal();
    const MExpression a = horizontal ? xSemiAxis() : ySemiAxis();
    const MExpression b2 = horizontal ? ySemiAxisSquared() : xSemiAxisSquared();
    // 2b²/a, with a on the transverse axis and b on the conjugate one: 2·9/2 = 9 in the example.
    return simplified((MExpression(2) * b2) / a);
}

MEquation MHyperbola::standardForm() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression xPart =
        conics::overUnlessOne(conics::squaredShift("x", c.x), xSemiAxisSquared());
    const MExpression yPart =
        conics::overUnlessOne(conics::squaredShift("y", c.y), ySemiAxisSquared());
    // The positive term belongs to the transverse axis.
    if (isTransverseAxisHorizontal())
        return MEquation(xPart - yPart, MExpression(1));
    return MEquation(yPart - xPart, MExpression(1));
}

void MHyperbola::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const bool horizontal = isTransverseAxisHorizontal();
    // Vertices lie on the transverse axis, one transverse semi-axis from the centre.
    conics::pointsAlongAxis(center(), horizontal ? xSemiAxis() : ySemiAxis(), horizontal, first,
                            second);
}

void MHyperbola::foci(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    conics::pointsAlongAxis(center(), focalDistance(), isTransverseAxisHorizontal(), first, second);
}

void MHyperbola::coVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    // The unmoved coordinate is the centre's, simplified already.
    const bool horizontal = isTransverseAxisHorizontal();
    conics::pointsAlongAxis(center(), horizontal ? ySemiAxis() : xSemiAxis(), !horizontal, first,
                            second);
}

void MHyperbola::asymptotes(MEquation& first, MEquation& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    // The asymptotes are y = ±(b/a)(x - h) + k; in the example they are y = 3/2 x and y = -3/2 x.
    const MExpression s = ySemiAxis() / xSemiAxis();
    const MExpression shift = MExpression("x") - c.x;
    auto line = [&](const MExpression& slope) {
        MExpression right = slope * shift + c.y;
        right.simplifyWith(603);
        right.sortTermsByDegree();
        right.pullConstantDenominators(false);
        return MEquation(MExpression("y"), right);
    };
    first = line(s);
    // An invalid hyperbola returns early and leaves both outputs as they were.
    second = line(-s);
}

int MHyperbola::hashKey(int* first, int* second, int* third) const
{
    const MOrderedPair c = center();
    // The key is built from the squared semi-axes, centre and direction rather than from the
    // coefficients. X = 4 and Y = 9 give 10·9 + 10000·4 = 40090.
    const int one = roundToInt(10.0 * conics::valueOrZero(ySemiAxisSquared()) +
                               10000.0 * conics::valueOrZero(xSemiAxisSquared()));
    // The centre enters as 1000h + 10k, rounded, which is 0 at the origin.
    const int two = roundToInt(10.0 * conics::valueOrZero(c.y) + 1000.0 * conics::valueOrZero(c.x));
    const int three = isTransverseAxisHorizontal() ? 1 : 0;
    if (first)
        *first = one;
    if (second)
        *second = two;
    if (third)
        *third = three;
    // Returns the direction, 1 for horizontal; each output pointer may be null and is then
    // skipped.
    return three;
}

void MHyperbola::Serialize(CArchive& ar)
{
    // Writes or reads the base coefficients and then the hyperbola's own schema 1; a load empties
    // the cache through coefficientsChanged().
    serializeWithVersion(ar, 1);
}
