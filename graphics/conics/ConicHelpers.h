#pragma once

// Small builders the conic kinds share (graphics/conics only).

#include "Common/expression/MExpression.h"

class MConicSection;
class MGeometryGraph;
class MOrderedPair;
class MPointElement;
class MShape;

namespace conics {

constexpr int kStandardMode = 600;
constexpr int kCurveColour = 0xFF0000;
constexpr int kCurveWidth = 20;

// e simplified in the mode.
MExpression simplified(MExpression e, int mode = kStandardMode);
// The finite value of e, or 0.
double valueOrZero(const MExpression& e);
// The integer n over 2, as a quotient.
MExpression half(int n);
// The x part of a standard form: x² when the centre coordinate is 0, else
// (x + u)² with u = -centre, simplified.
MExpression squaredShift(const char* variable, const MExpression& centreCoordinate);
// part / divisor, or part itself when the divisor is 1.
MExpression overUnlessOne(const MExpression& part, const MExpression& divisor);
// The pair with each coordinate simplified.
MOrderedPair simplifiedPair(const MExpression& x, const MExpression& y);
// The window of the graph in graph units.
struct Window
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
};
Window windowOf(const MGeometryGraph& graph);
// The axis-parallel ellipse about (h, k) with semi-axes a (along x) and b,
// blue and of the curves' width, as the one element of a shape added to the
// graph; null, nothing added, unless it lies wholly in the window (touching
// its edge is allowed).
MShape* addExactEllipse(MGeometryGraph* graph, double h, double k, double a, double b);
// The two points d from the centre along x (alongX) or y, the positive side
// first; the moved coordinate simplified.
void pointsAlongAxis(const MOrderedPair& centre, const MExpression& d, bool alongX,
                     MOrderedPair& first, MOrderedPair& second);
// A dot at the pair's values in the colour (and width, when above 0), added
// through the graph's point mapping; nothing when a coordinate has no value.
MPointElement* addDot(MGeometryGraph* graph, const MOrderedPair& at, int colour, int width);

} // namespace conics

#include <functional>

namespace conics {

// The most draws a random maker makes before it keeps the last one.
constexpr int kMaxDraws = 500;
// Runs draw until accept holds, at most kMaxDraws times; when the last draw
// still fails, it is kept and a warning naming the maker goes to the log.
void drawUntil(const char* maker, const std::function<void()>& draw,
               const std::function<bool()>& accept);
// A wrong choice's whole semi-axis near v: down from ceil(v) by 1 to
// ceil(v) - 1 when that is above 1.5, else up by 1 or 2. False, semiAxis
// untouched, when the new value lies within 1 of v.
bool otherWholeSemiAxis(double v, MExpression& semiAxis);
// Negates h (a draw of 1 or 2) and k (2 or 3) where they are not 0: 2
// reflects the centre in the origin. Whether anything changed.
bool reflectCentre(MExpression& h, MExpression& k);
// accept for the makers' coefficient limit: no limit when it is 0 or less.
bool withinLimit(const MConicSection& conic, int maxCoefficient);

} // namespace conics

#include "Common/composite/MOrderedPair.h"

#include <QRecursiveMutex>

#include <initializer_list>

namespace conics {

// The derived values an ellipse or a hyperbola keeps, each with the flag
// that says it holds its value. Guarded by its own lock so that a conic
// asked for values on two threads stays consistent.
struct SemiAxisCache
{
    enum Member
    {
        XSemi = 0,
        XSquared,
        YSemi,
        YSquared,
        Focal,
        Centre,
        MemberCount
    };

    // The member's value, computed by compute and kept when its flag is 0
    // (XSemi to Focal).
    MExpression value(int member, const std::function<MExpression()>& compute);
    // What a setter was given, kept with their flags set.
    void keepSquares(const MExpression& x, const MExpression& y, const MOrderedPair& centre);
    void keepSemiAxes(const MExpression& x, const MExpression& y, const MOrderedPair& centre);
    // The flags, then each value whose copied flag is set.
    void copyFrom(const SemiAxisCache& other);
    void clear();
    void clear(std::initializer_list<int> members);
    MExpression& field(int member);

    mutable QRecursiveMutex lock;
    MExpression xSemi;
    MExpression xSquared;
    MExpression ySemi;
    MExpression ySquared;
    MExpression focal;
    MOrderedPair center;
    int flags[MemberCount] = {0, 0, 0, 0, 0, 0};
};

} // namespace conics
