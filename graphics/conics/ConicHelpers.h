#pragma once

// Small builders the conic kinds share (graphics/conics only).

#include "Common/expression/MExpression.h"

class MConicSection;
class MGeometryGraph;
class MOrderedPair;
class MPointElement;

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

    // The flags, then each value whose copied flag is set.
    void copyFrom(const SemiAxisCache& other);
    void clear();
    void clear(std::initializer_list<int> members);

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
