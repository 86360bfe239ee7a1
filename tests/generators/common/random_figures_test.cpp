/*
 * Runs randomPolygon and randomLetterRun over many seeds and checks what they return. A local
 * orientation test decides whether two closed segments meet, and isSimple uses it to reject any
 * polygon where two non-adjacent sides touch. The polygon test also checks the vertex count, side
 * lengths within range and on the grid, angle limits, and the first vertex at the origin.
 * Impossible arguments must give null. Letter runs must be consecutive letters going up or down,
 * avoiding O and the letters already in use.
 */
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MPolygon.h"
#include "util/core/Random.h"
#include "generators/common/RandomFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace random_figures_test {

namespace {

// Returns the z part of (a−o)×(b−o), which is positive when o, a, b turn counterclockwise. For
// example, o=(0,0), a=(1,0), b=(0,1) gives 1·1−0·0 = 1.
double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The closed segments ab and cd meet (touching and overlapping included).
bool meet(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    // d1 and d2 place a and b relative to line cd, and d3 and d4 place c and d relative to line
    // ab. The segments cross properly when both pairs have strictly opposite signs.
    const double d1 = cross(c, d, a), d2 = cross(c, d, b);
    const double d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // This handles touching and collinear cases: an endpoint lies on the other segment within a
    // 1e-9 tolerance on the cross product and on the bounding box.
    auto onSegment = [](const MPoint& p, const MPoint& q, const MPoint& r) {
        return std::fabs(cross(p, q, r)) < 1e-9 && std::min(p.x, q.x) <= r.x + 1e-9 &&
               r.x <= std::max(p.x, q.x) + 1e-9 && std::min(p.y, q.y) <= r.y + 1e-9 &&
               r.y <= std::max(p.y, q.y) + 1e-9;
    };
    return onSegment(c, d, a) || onSegment(c, d, b) || onSegment(a, b, c) || onSegment(a, b, d);
}

// No two sides meet except neighbours at their shared vertex.
bool isSimple(const MPolygon& p)
{
    const int n = p.vertexCount();
    // Vertices are numbered from 1. Side i runs from vertex i to i % n + 1, so for n=4 side 4
    // closes from vertex 4 back to vertex 1.
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            // Adjacent sides always share a vertex and so would always "meet". Sides 1 and n are
            // adjacent through vertex 1.
            const bool neighbours = j == i + 1 || (i == 1 && j == n);
            if (neighbours)
                continue;
            if (meet(p.vertex(i), p.vertex(i % n + 1), p.vertex(j), p.vertex(j % n + 1)))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(RandomPolygon, SimpleWithTheVerticesAskedAndAnglesInRange)
{
    struct Case
    {
        int n, minSide, maxSide, grid;
    };
    // Grids 1 and 0 skip the snapping check below, which only runs for a grid above 1.
    const Case cases[] = {{3, 200, 1200, 100}, {4, 300, 1500, 50}, {5, 400, 1400, 100},
                          {6, 300, 900, 1},    {7, 300, 900, 100}, {8, 500, 1000, 0}};
    for (const Case& c : cases) {
        int made = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            runtimeSrand(seed);
            const std::unique_ptr<MPolygon> p(
                randomPolygon(c.n, c.minSide, c.maxSide, c.grid, "P"));
            // A seed may fail and return null, but more than 30 of the 40 seeds must produce a
            // polygon.
            if (!p)
                continue;
            ++made;
            ASSERT_EQ(p->vertexCount(), c.n) << c.n << " seed " << seed;
            EXPECT_TRUE(isSimple(*p)) << c.n << " seed " << seed;
            EXPECT_FALSE(p->hasAngleOutOfRange(15, 15));
            EXPECT_EQ(p->vertex(1), MPoint(0, 0));
            EXPECT_STREQ(p->name().constData(), "P");
            // Only sides 1 through n−2 are held to the length range and the grid.
            for (int i = 1; i < c.n - 1; ++i) {
                const double length = p->side(i)->length();
                EXPECT_GE(length, c.minSide - 1e-6);
                EXPECT_LE(length, c.maxSide + 1e-6);
                if (c.grid > 1) {
                    // length / grid must be an integer, for example 650 on grid 50 gives 13.
                    EXPECT_NEAR(length / c.grid, std::round(length / c.grid), 1e-9);
                }
            }
        }
        EXPECT_GT(made, 30) << c.n;
    }
}

TEST(RandomPolygon, HopelessNumbersEndInNull)
{
    runtimeSrand(1);
    // Two vertices, or side bounds of zero, must give null.
    EXPECT_EQ(randomPolygon(2, 100, 200, 10, "P"), nullptr);
    EXPECT_EQ(randomPolygon(5, 0, 0, 10, "P"), nullptr);
}

TEST(RandomLetterRun, AvoidsOAndTheLettersInUse)
{
    int reversed = 0;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        runtimeSrand(seed);
        // "ab" in use must keep A and B out of the run, and O is always excluded.
        const CString run = randomLetterRun(3, "ab");
        ASSERT_EQ(run.GetLength(), 3);
        EXPECT_EQ(run.Find("O", 0), -1);
        EXPECT_EQ(run.Find("A", 0), -1);
        EXPECT_EQ(run.Find("B", 0), -1);
        // The step between letters is ±1 and the same for both pairs, so the run goes strictly up
        // or strictly down.
        const int step = run.GetAt(1) - run.GetAt(0);
        EXPECT_TRUE(step == 1 || step == -1);
        EXPECT_EQ(run.GetAt(2) - run.GetAt(1), step);
        reversed += step < 0 ? 1 : 0;
    }
    EXPECT_GT(reversed, 100);
    EXPECT_LT(reversed, 200);

    EXPECT_EQ(randomLetterRun(14, "").GetLength(), 14);
    EXPECT_TRUE(randomLetterRun(15, "").IsEmpty());
    EXPECT_TRUE(randomLetterRun(26, "").IsEmpty());
    EXPECT_TRUE(randomLetterRun(-1, "").IsEmpty());
    // Fourteen letters need A to N: one letter of them in use leaves none.
    EXPECT_TRUE(randomLetterRun(14, "c").IsEmpty());
    // These letters leave only Z free, which is too few for a run of two.
    EXPECT_TRUE(randomLetterRun(2, "ABCDEFGHIJKLMNPQRSTUVWXY").IsEmpty());
    // A list of letters in use that contains a repeat must give an empty run.
    EXPECT_TRUE(randomLetterRun(1, "AA").IsEmpty()) << "letters in use repeat";
    EXPECT_TRUE(randomLetterRun(0, "").IsEmpty());
}

} // namespace random_figures_test
