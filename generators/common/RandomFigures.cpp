#include "generators/common/RandomFigures.h"

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MPolygon.h"
#include "util/core/Random.h"
#include "util/core/SmallHelpers.h"
#include "generators/common/TriangleSolving.h"

#include <algorithm>
#include <memory>

namespace {

// Tries at one vertex after the first placement, as the polygon is drawn.
constexpr int kTriesPerVertex = 10;
// The longest run without O: A to N.
constexpr int kLongestRun = 14;
// Draws of a start before the first fitting start is taken.
constexpr int kMaxLetterDraws = 10000;

class PolygonDraw
{
public:
    PolygonDraw(int n, int minSide, int maxSide, int grid)
        : m_n(n), m_grid(std::max(grid, 1)), m_kLow(minSide / m_grid), m_kHigh(maxSide / m_grid),
          m_mean(360.0 / n)
    {
    }

    // One attempt on the polygon; false when it must start again.
    bool attempt(MPolygon& polygon) const
    {
        polygon.deleteSides();
        polygon.addVertex(MPoint(0, 0));
        MPoint current(0, 0);
        MVector heading(-1, 0);
        for (int v = 2; v <= m_n - 1; ++v) {
            MVector step = nextStep(heading);
            polygon.addVertex(current + step);
            int tries = 0;
            while (polygon.isSelfIntersecting()) {
                // A vertex that finds no place restarts the polygon, so that
                // it never has fewer vertices than asked.
                if (++tries > kTriesPerVertex)
                    return false;
                step = nextStep(heading);
                polygon.moveVertex(v, current + step);
            }
            current = current + step;
            heading = step.unit();
        }
        const double r1 = side();
        const double r2 = side();
        MPoint first, second;
        const int meeting = circleIntersection(current.x, current.y, r1, 0, 0, r2, first, second);
        if (meeting == 0)
            return false;
        polygon.addVertex(first);
        if (polygon.isSelfIntersecting()) {
            if (meeting < 2)
                return false;
            polygon.moveVertex(m_n, second);
            if (polygon.isSelfIntersecting())
                return false;
        }
        return !polygon.hasAngleOutOfRange(15, 15);
    }

private:
    double side() const { return double(m_grid) * randomInt(m_kLow, m_kHigh, true); }

    // A side length, then a turn near the mean, applied to the heading.
    MVector nextStep(const MVector& heading) const
    {
        const double length = side();
        const int turn = randomInt(int(0.6 * m_mean), int(1.4 * m_mean));
        return heading.rotated(-turn) * length;
    }

    int m_n;
    int m_grid;
    int m_kLow;
    int m_kHigh;
    double m_mean;
};

bool runFits(const CString& run, const CString& used)
{
    return run.Find("O", 0) < 0 && !hasRepeatedCharacter(run + used);
}

CString runAt(int start, int count)
{
    CString run;
    for (int i = 0; i < count; ++i)
        run += char('A' + start + i);
    return run;
}

} // namespace

MPolygon* randomPolygon(int n, int minSide, int maxSide, int grid, const CString& name)
{
    if (n < 3)
        return nullptr;
    const PolygonDraw draw(n, minSide, maxSide, grid);
    auto polygon = std::make_unique<MPolygon>(name);
    for (int i = 0; i < kRandomPolygonAttempts; ++i) {
        if (draw.attempt(*polygon) && polygon->vertexCount() == n)
            return polygon.release();
    }
    return nullptr;
}

CString randomLetterRun(int count, const CString& used)
{
    if (count < 0 || count > kLongestRun)
        return CString();
    CString letters(used);
    letters.MakeUpper();
    const int starts = 26 - count > 0 ? 27 - count : 1;
    // A run must exist before the draws look for one.
    int firstFit = -1;
    for (int s = 0; s < starts && firstFit < 0; ++s) {
        if (runFits(runAt(s, count), letters))
            firstFit = s;
    }
    if (firstFit < 0)
        return CString();
    CString run;
    for (int i = 0;; ++i) {
        const int s = starts > 1 ? runtimeRand() % starts : 0;
        run = runAt(s, count);
        if (runFits(run, letters))
            break;
        if (i >= kMaxLetterDraws) {
            run = runAt(firstFit, count);
            break;
        }
    }
    if (runtimeRand() % 100 < 30) {
        CString reversed;
        for (int i = run.GetLength() - 1; i >= 0; --i)
            reversed += run.GetAt(i);
        run = reversed;
    }
    return run;
}
