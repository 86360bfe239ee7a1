/*
 * Helpers shared by the conic classes: expression builders that simplify, shift and divide; graph
 * helpers that add an ellipse or a dot only when the values exist and fit the window; drawUntil, a
 * bounded retry loop for random makers that logs when it gives up; small random changes used to
 * build wrong choices; and SemiAxisCache. SemiAxisCache holds derived values, each with a flag set
 * when the value is held. Every cache operation takes the cache's recursive lock, so a compute
 * callback may call back into the same cache on that thread.
 */
#include "graphics/conics/ConicHelpers.h"

#include "Common/composite/MOrderedPair.h"
#include "graphics/conics/MConicSection.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/plane/MGeometryGraph.h"

#include <cmath>
#include <utility>

namespace conics {

// Takes e by value, so the caller's expression is left as it was and the simplified copy is
// returned.
MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

double valueOrZero(const MExpression& e)
{
    double v = 0.0;
    // A failed evaluation and an infinite or NaN result both give 0.
    return e.evaluate(v) && std::isfinite(v) ? v : 0.0;
}

MExpression half(int n)
{
    // Built by MExpression division and not simplified here, so half(3) stays the quotient 3 / 2
    // rather than 1.5.
    return MExpression(n) / MExpression(2);
}

MExpression squaredShift(const char* variable, const MExpression& centreCoordinate)
{
    const MExpression v(variable);
    // For centre coordinate 3 the shift is -3 and the result is (v + -3)², built from the
    // simplified shift; a zero shift gives plain v², so no "+ 0" appears.
    const MExpression shift = simplified(-centreCoordinate);
    if (shift.isEquivalent(MExpression(0)))
        return v ^ MExpression(2);
    return (v + shift) ^ MExpression(2);
}

MExpression overUnlessOne(const MExpression& part, const MExpression& divisor)
{
    // A divisor of 1 gives part itself, so no "/ 1" shows in the expression.
    if (divisor.isEquivalent(MExpression(1)))
        return part;
    return part / divisor;
}

MOrderedPair simplifiedPair(const MExpression& x, const MExpression& y)
{
    return MOrderedPair(simplified(x), simplified(y));
}

Window windowOf(const MGeometryGraph& graph)
{
    Window w;
    graph.getRange(w.xMin, w.xMax, w.yMin, w.yMax);
    return w;
}

MShape* addExactEllipse(MGeometryGraph* graph, double h, double k, double a, double b)
{
    const Window w = windowOf(*graph);
    // The ellipse's bounding box [h - a, h + a] by [k - b, k + b] must lie inside the int window,
    // with equality allowed: h = 0, a = 5 needs xMin ≤ -5 and xMax ≥ 5. The test is written
    // negated, so a NaN input fails every comparison and returns null.
    if (!(w.xMax >= h + a && w.xMin <= h - a && w.yMax >= k + b && w.yMin <= k - b))
        return nullptr;
    // The constructor receives the full diameters, 2b before 2a.
    auto* ellipse = new MSimpleEllipse(MPoint(h, k), 2.0 * b, 2.0 * a, CString(""));
    ellipse->style().setColor(kCurveColour, 255);
    ellipse->style().setWidth(kCurveWidth);
    // The ellipse is wrapped in a new MShape and added in graph units; the pointer the graph
    // returns is cast back to MShape*.
    return static_cast<MShape*>(graph->addInGraphUnits(new MShape(ellipse, CString(""))));
}

void pointsAlongAxis(const MOrderedPair& centre, const MExpression& d, bool alongX,
                     MOrderedPair& first, MOrderedPair& second)
{
    // The positive offset goes to first and the negative one to second; only the moved coordinate
    // is simplified, and the other is copied as it is.
    if (alongX) {
        first = MOrderedPair(simplified(centre.x + d), centre.y);
        second = MOrderedPair(simplified(centre.x - d), centre.y);
    } else {
        first = MOrderedPair(centre.x, simplified(centre.y + d));
        second = MOrderedPair(centre.x, simplified(centre.y - d));
    }
}

MPointElement* addDot(MGeometryGraph* graph, const MOrderedPair& at, int colour, int width)
{
    double x = 0.0;
    double y = 0.0;
    // Returns null before anything is allocated when there is no graph or either coordinate fails
    // to evaluate.
    if (!graph || !pairValues(at, x, y))
        return nullptr;
    auto* dot = new MPointElement(x, y, CString(""));
    // A width of 0 or less leaves the element's own default width.
    if (width > 0)
        dot->style().setWidth(width);
    dot->style().setColor(colour, 255);
    return static_cast<MPointElement*>(graph->addPointElement(dot));
}

} // namespace conics

#include "object/MLogFile.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>

namespace conics {

// draw and accept share state only through what they capture: each pass calls draw, then accept,
// and the first success returns. After kMaxDraws failures the state of the last draw is left in
// place, and a level-2 log entry names the maker.
void drawUntil(const char* maker, const std::function<void()>& draw,
               const std::function<bool()>& accept)
{
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        draw();
        if (accept())
            return;
    }
    applicationLog().add(2, "%s: no draw met the limits in %d attempts; the last one is kept",
                         maker, kMaxDraws);
}

bool otherWholeSemiAxis(double v, MExpression& semiAxis)
{
    const double ceiling = ceilToInt(v);
    // Example: v = 3.4 gives ceiling 4; a draw of 2 gives next 2, which is 1.4 from v, so semiAxis
    // becomes 2, while a draw of 1 gives 3, only 0.4 away, and returns false. The max keeps
    // randomInt's upper bound at 1 or more.
    const double next = ceiling > 1.5 ? ceiling - randomInt(1, std::max(roundToInt(ceiling) - 1, 1))
                                      : ceiling + randomInt(1, 2);
    if (std::fabs(next - v) < 1.0)
        return false;
    semiAxis = MExpression(roundToInt(next));
    return true;
}

bool reflectCentre(MExpression& h, MExpression& k)
{
    const MExpression zero(0);
    bool changed = false;
    // which = 1 negates only h, 2 negates both, 3 only k; a zero coordinate is skipped, so changed
    // stays false when every chosen coordinate is 0 (for example which = 1 with h = 0).
    const int which = randomInt(1, 3);
    if (which <= 2 && h.isNotEquivalent(zero)) {
        h = simplified(-h);
        changed = true;
    }
    if (which >= 2 && k.isNotEquivalent(zero)) {
        k = simplified(-k);
        changed = true;
    }
    return changed;
}

bool withinLimit(const MConicSection& conic, int maxCoefficient)
{
    // largestCoefficient looks only at A through E, so the xy coefficient F is never held to the
    // limit.
    return maxCoefficient <= 0 || conic.largestCoefficient() <= maxCoefficient;
}

} // namespace conics

#include <QMutexLocker>

namespace conics {

// Self-copy returns early. The source is locked before this cache; only values whose copied flag
// is set are copied, and a value left over here under a cleared flag is never returned, because
// value() recomputes it first.
void SemiAxisCache::copyFrom(const SemiAxisCache& other)
{
    if (&other == this)
        return;
    QMutexLocker source(&other.lock);
    QMutexLocker self(&lock);
    for (int i = 0; i < MemberCount; ++i)
        flags[i] = other.flags[i];
    if (flags[XSemi])
        xSemi = other.xSemi;
    if (flags[XSquared])
        xSquared = other.xSquared;
    if (flags[YSemi])
        ySemi = other.ySemi;
    if (flags[YSquared])
        ySquared = other.ySquared;
    if (flags[Focal])
        focal = other.focal;
    if (flags[Centre])
        center = other.center;
}

// Centre and any other index fall through to focal, so value() serves only XSemi to Focal; the
// centre is written only by keepSquares, keepSemiAxes and copyFrom.
MExpression& SemiAxisCache::field(int member)
{
    switch (member) {
    case XSemi:
        return xSemi;
    case XSquared:
        return xSquared;
    case YSemi:
        return ySemi;
    case YSquared:
        return ySquared;
    default:
        return focal;
    }
}

// compute runs at most once while the flag stays set, and it runs under the lock; a compute that
// reenters this cache on the same thread works because the mutex is recursive. A copy of the held
// value is returned.
MExpression SemiAxisCache::value(int member, const std::function<MExpression()>& compute)
{
    QMutexLocker self(&lock);
    if (!flags[member]) {
        field(member) = compute();
        flags[member] = 1;
    }
    return field(member);
}

// Sets the squares and the centre with their flags; the flags of the semi-axes and of focal are
// not touched here.
void SemiAxisCache::keepSquares(const MExpression& x, const MExpression& y,
                                const MOrderedPair& centre)
{
    QMutexLocker self(&lock);
    xSquared = x;
    ySquared = y;
    center = centre;
    flags[XSquared] = flags[YSquared] = flags[Centre] = 1;
}

void SemiAxisCache::keepSemiAxes(const MExpression& x, const MExpression& y,
                                 const MOrderedPair& centre)
{
    QMutexLocker self(&lock);
    xSemi = x;
    ySemi = y;
    center = centre;
    flags[XSemi] = flags[YSemi] = flags[Centre] = 1;
}

// Only the flags are zeroed and the old values stay in place, so each member is recomputed on its
// next value() call.
void SemiAxisCache::clear()
{
    QMutexLocker self(&lock);
    for (int& flag : flags)
        flag = 0;
}

// Each listed member indexes flags directly, so it must be below MemberCount.
void SemiAxisCache::clear(std::initializer_list<int> members)
{
    QMutexLocker self(&lock);
    for (int m : members)
        flags[m] = 0;
}

} // namespace conics
