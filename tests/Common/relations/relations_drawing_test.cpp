/*
 * Checks drawing and the MMathObject holder. For each relation kind, expectDrawingMatchesExtent
 * compares what is painted with the extent measured for it, including a holder in a larger font.
 * One test draws a single solution set from two threads at once, and each thread's extents must
 * match those measured beforehand on private copies. The last test checks how a holder answers
 * queries according to the kind of object it wraps.
 */
#include "Common/MMathObject.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"

#include "support/printable_ink_check.h"

#include "util/core/MathFonts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace relations_drawing_test {

namespace {

// Two listed values, one of them a fraction, with the multiplicity notes shown or hidden.
MSolutionSet listedSet(bool multiplicities)
{
    MSolutionSet set;
    set.setShowMultiplicity(multiplicities);
    set.include(MExpression("1/2"), 2);
    set.include(MExpression("-3"), 1);
    return set;
}

TEST(RelationDrawing, PaintedAsMeasured)
{
    MSolutionSet allReals;
    allReals.setKind(MSolutionSet::AllReals);
    MSolutionSet except;
    except.setKind(MSolutionSet::AllReals);
    except.exclude(MExpression(2));

    // The cases cover each relation kind and each kind of solution set, with and without
    // exclusions.
    expectDrawingMatchesExtent(MEquation("x^2 + 1 = 2/x"), "equation");
    expectDrawingMatchesExtent(MApproximation("pi ~= 3.14"), "approximation");
    expectDrawingMatchesExtent(MInequality("x <> 3"), "inequality");
    expectDrawingMatchesExtent(MCompoundInequality(CString("1 < x <= 5")), "chain");
    expectDrawingMatchesExtent(MCompoundInequality(CString("x < -1 or x > 3")), "or");
    expectDrawingMatchesExtent(listedSet(true), "listed set with multiplicities");
    expectDrawingMatchesExtent(MSolutionSet(), "no solution");
    expectDrawingMatchesExtent(allReals, "all reals");
    expectDrawingMatchesExtent(except, "all reals except");
    MMathObject red(listedSet(false));
    // The font size is raised on the holder, so the check measures and paints in that size.
    red.setFontSize(400);
    expectDrawingMatchesExtent(red, "held set in a larger font");
}

// One set drawn on two threads at once, each in its own font. The set used to
// keep the font it was measured in, assigned from both threads: a font object
// freed twice. Each thread must get its own font's extent every time.
TEST(RelationDrawing, SharedSetDrawsOnTwoThreadsAtOnce)
{
    MSolutionSet shared;
    shared.include(MExpression(2), 1);
    // Worker 0 draws in the default font and worker 1 in a scaled one, so the two expected extents
    // differ.
    const auto fontOf = [](int worker) {
        return worker == 0 ? defaultMathFont() : scaledFont(defaultMathFont(), 5, 3);
    };
    MExtent expected[2];
    for (int worker = 0; worker < 2; ++worker) {
        // The expected extents come from copies, so the shared set is never measured before the
        // threads start.
        const MSolutionSet fresh(shared);
        CPoint origin(0, 0);
        expected[worker] = fresh.drawWithFont(nullptr, origin, fontOf(worker), true);
    }
    // If the extents were equal, a thread drawing in the other thread's font would go unnoticed.
    ASSERT_NE(expected[0], expected[1]);
    // Each thread writes only its own slot, so the counters need no lock.
    int wrong[2] = {0, 0};
    std::atomic<int> ready{0};
    auto work = [&](int worker) {
        TwipsCanvas canvas(400, 200);
        const QFont font = fontOf(worker);
        // Both start together, so that their calls overlap.
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < 20000; ++i) {
            CPoint origin(100, -800);
            // Most calls only measure; every sixteenth call also paints on the thread's own
            // canvas.
            const bool measureOnly = i % 16 != 0;
            if (shared.drawWithFont(canvas.painter(), origin, font, measureOnly) !=
                expected[worker])
                ++wrong[worker];
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
}

TEST(RelationDrawing, InvalidCompoundDrawsNothing)
{
    const MCompoundInequality invalid{CString("x < 1")};
    CPoint position(0, 0);
    // An invalid compound reports an empty extent and paints nothing.
    EXPECT_EQ(invalid.draw(nullptr, position, true), MExtent());
    // A chain is narrower than the same parts joined by "and".
    const MCompoundInequality chain{CString("1 < x < 5")};
    const MCompoundInequality joined(MInequality("1 < x"), 55, MInequality("x > 5"));
    // The chain 1 < x < 5 writes x only once, so it is narrower than two inequalities joined.
    EXPECT_LT(chain.measure().width(), joined.measure().width());
}

TEST(RelationObjects, HolderAnswersByKind)
{
    const MMathObject empty(MSolutionSet{});
    // An empty set holds no math but still has a markup form. Its markup is empty, while its plain
    // text gives the stock wording.
    EXPECT_FALSE(empty.holdsMath());
    EXPECT_TRUE(empty.hasMarkupForm());
    EXPECT_STREQ(empty.markupText(0).constData(), "");
    EXPECT_STREQ(empty.plainText().constData(), "NO SOLUTIONS");
    EXPECT_EQ(empty.fingerprint(), 99);

    const MMathObject set(listedSet(false));
    EXPECT_TRUE(set.holdsMath());
    EXPECT_STREQ(set.markupText(0).constData(), "\\left\\{\\frac12,-3\\right\\}");
    // The holder's children are the set's two values.
    EXPECT_EQ(set.children().size(), 2);

    const MMathObject invalid(MCompoundInequality(CString("x < 1")));
    EXPECT_FALSE(invalid.hasMarkupForm());
    // An invalid compound still counts as math but has no markup form.
    EXPECT_TRUE(invalid.holdsMath());

    const MMathObject equation(MEquation("x + 1 = 2"));
    MMathObject copy(equation);
    EXPECT_TRUE(copy == equation);
    EXPECT_FALSE(copy == MMathObject(MApproximation("x + 1 ~= 2")));
    EXPECT_STREQ(copy.toMarkup().constData(), "[x + 1 = 2]");
    EXPECT_STREQ(copy.mathJaxText(0).constData(), "\\(x+1=2\\)");
    // The holder's fingerprint equals that of the wrapped equation, and the order of the sides
    // does not change it.
    EXPECT_EQ(copy.fingerprint(), MEquation("2 = x + 1").fingerprint());
    EXPECT_TRUE(MMathObject(MEquation("=2")).isIllegal());
    double largest = 0;
    // maxValue finds 30 as the largest number in x < 30.
    EXPECT_TRUE(MMathObject(MInequality("x < 30")).maxValue(largest));
    EXPECT_EQ(largest, 30.0);
}

} // namespace

} // namespace relations_drawing_test
