// Piecewise functions nested in their own conditions: reading and drawing
// them is bounded in work, and what goes past the bound is refused whole,
// with a reason, in a fraction of a second.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MWorkBudget.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "support/cpu_time.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nesting_cost_test {

namespace {

// This thread's processor time, which a busy machine does not stretch: far
// above the half second these took on a loaded machine, so that only a
// return of the old cost (seconds) fails, also under the sanitizers.
constexpr double kGenerousMs = 5000;

CString nested(int depth, const char* innermost = "[x < 0]")
{
    CString text(innermost);
    for (int i = 0; i < depth; ++i)
        text = "[piecewise [x] if " + text + "]";
    return text;
}

CString fuzzSeed(const char* name)
{
    QFile file(QStringLiteral(MT_TEST_DATA "/../../fuzz/seeds/fuzz_markup/") +
               QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return CString(file.readAll().trimmed().constData());
}

} // namespace

TEST(PiecewiseNesting, TheFuzzSeedIsRefusedWholeWithinTheBudget)
{
    const CString seed = fuzzSeed("piecewise_nested.txt");
    ASSERT_GT(seed.GetLength(), 700);
    const double startMs = cpuTime::threadMs();
    {
        // Inside a request's budget the refusal is the budget's: it runs out,
        // the same way on every machine.
        const MWorkBudget budget;
        MMathList list;
        list.parseMarkup(seed);
        EXPECT_TRUE(budget.exhausted());
        ASSERT_EQ(list.getCount(), 1);
        EXPECT_TRUE(list.getAt(0)->isUnreadableText());
    }
    // Without a budget around it, the same: one tag, kept as typed, that
    // does not read, as the question editor finds it too.
    MMathList page;
    page.parseMarkup(seed);
    ASSERT_EQ(page.getCount(), 1);
    EXPECT_TRUE(page.getAt(0)->isUnreadableText());
    EXPECT_EQ(page.getAt(0)->plainText(), seed);
    const std::vector<MMarkupTag> tags = MMathList::markupTags(seed);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_FALSE(tags[0].readable);
    EXPECT_EQ(tags[0].end - tags[0].begin, seed.GetLength());
    EXPECT_LT(cpuTime::threadMs() - startMs, kGenerousMs);
}

TEST(PiecewiseNesting, WithinTheBoundFunctionsNestAndStayCheap)
{
    // Sixteen levels read, a little of the budget spent, and measure.
    const CString text = nested(16);
    const double startMs = cpuTime::threadMs();
    const MWorkBudget budget;
    MMathList list;
    list.setMarkup(text, 8640, nullptr);
    EXPECT_FALSE(budget.exhausted());
    EXPECT_LT(budget.spent(), MWorkBudget::kDefaultSteps / 10);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getAt(0)->kind(), MMathObject::ShapeKind);
    EXPECT_FALSE(MMathList::markupTags(text).at(0).readable == false);
    EXPECT_LT(cpuTime::threadMs() - startMs, kGenerousMs);
}

TEST(PiecewiseNesting, GraphRowsPastTheBoundSayWhyAndDrawNothing)
{
    struct Row
    {
        int depth;
        const char* error; // null: drawn
    };
    // A graph row is redrawn on every keystroke: 52 levels used to take
    // over a second each time. A condition that is no relation is not
    // graphed; past the bound the row is refused before anything is read.
    const char* const usage = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
    const char* const tooLong = "This command takes too long to draw.";
    const Row rows[] = {{1, nullptr}, {16, usage}, {17, tooLong}, {52, tooLong}};
    for (const Row& row : rows) {
        MGeometryGraph graph(-5, 5, -5, 5, 1000, 1000, CString());
        const int before = graph.elementCount();
        MUserGraphElement element;
        element.setCommand(nested(row.depth));
        const double ms =
            cpuTime::threadMsOf([&] { graph.drawUserGraphElement(&element, nullptr); });
        EXPECT_LT(ms, kGenerousMs) << row.depth;
        if (row.error == nullptr) {
            EXPECT_GT(graph.elementCount(), before) << row.depth;
            EXPECT_TRUE(element.lastError().IsEmpty()) << row.depth;
        } else {
            EXPECT_EQ(graph.elementCount(), before) << row.depth;
            EXPECT_STREQ(element.lastError().constData(), row.error) << row.depth;
        }
    }
}

} // namespace nesting_cost_test
