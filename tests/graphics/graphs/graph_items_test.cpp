// The older function graph and the number line held by math items (kinds 608
// and 708): their records inside the item's, copies, equality, the item's
// texts and answer colours, and their place on a line of text.

#include "Common/MFigureItem.h"
#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInterval.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/printable_ink_check.h"

#include <gtest/gtest.h>

#include <memory>

namespace graph_items_test {

namespace {

MGraphFunction curve(const char* typed)
{
    return MGraphFunction(MExpression(typed), 0xFF0000, 18, MGraphFeature::kSolid,
                          graphRelation::kEqual);
}

MGraph sampleGraph()
{
    MGraph graph(-3, 3, -3, 3, 1, 1.25);
    graph.addFunctionCopy(curve("x^2-2"));
    return graph;
}

MLineGraph* sampleLine()
{
    auto* line = new MLineGraph(-4, 4, 1.5);
    line->addInterval(MInterval(1, -1, 2, 1));
    return line;
}

template <class T> T* heldAs(const MMathObject& item)
{
    return item.figure() ? dynamic_cast<T*>(&item.figure()->figureObject()) : nullptr;
}

} // namespace

TEST(GraphItems, RecordsCopiesAndEquality)
{
    const MMathObject graphItem(sampleGraph());
    const MMathObject lineItem(MMathObject::LineGraphKind, sampleLine());
    ASSERT_EQ(graphItem.kind(), MMathObject::GraphKind);
    ASSERT_EQ(lineItem.kind(), MMathObject::LineGraphKind);
    for (const MMathObject* item : {&graphItem, &lineItem}) {
        SCOPED_TRACE(item->kind());
        ASSERT_NE(item->figure(), nullptr);
        const QByteArray bytes = storeObject(*item);
        MMathObject back;
        ASSERT_TRUE(tryLoadObject(bytes, back));
        EXPECT_EQ(back.kind(), item->kind());
        EXPECT_EQ(storeObject(back), bytes);
        EXPECT_TRUE(back == *item);
        const MMathObject copy(*item);
        EXPECT_NE(copy.figure(), item->figure());
        EXPECT_EQ(storeObject(copy), bytes);

        // A record cut anywhere is refused, and the item it was read into
        // keeps what it held.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            MMathObject damaged(MExpression("x+1"));
            EXPECT_FALSE(tryLoadObject(bytes.left(cut), damaged)) << cut;
            EXPECT_EQ(damaged.kind(), MMathObject::ExpressionKind) << cut;
        }
    }
    EXPECT_NE(heldAs<MGraph>(graphItem), nullptr);
    EXPECT_NE(heldAs<MLineGraph>(lineItem), nullptr);
    EXPECT_FALSE(graphItem == lineItem);

    // Equal as answers: the same curve on another window is the same graph,
    // another curve is not; a number line compares its marks.
    MGraph wider(-10, 10, -10, 10, 2, 2);
    wider.assignFeatures(sampleGraph());
    EXPECT_TRUE(MMathObject(wider) == graphItem);
    MGraph other(-3, 3, -3, 3, 1, 1.25);
    other.addFunctionCopy(curve("x^2+2"));
    EXPECT_FALSE(MMathObject(other) == graphItem);
    auto* longer = new MLineGraph(-10, 10, 3);
    longer->addInterval(MInterval(1, -1, 2, 1));
    EXPECT_TRUE(MMathObject(MMathObject::LineGraphKind, longer) == lineItem);
    EXPECT_FALSE(MMathObject(MMathObject::LineGraphKind, new MLineGraph()) == lineItem);

    // A number line is not a graph: the item stays empty.
    EXPECT_EQ(MMathObject(MMathObject::GraphKind, sampleLine()).kind(), MMathObject::Empty);
}

TEST(GraphItems, TextsQueriesAndAnswerColours)
{
    struct Case
    {
        MMathObject item;
        const char* plain;
        int fingerprint;
    };
    Case cases[] = {
        {MMathObject(sampleGraph()), "(GRAPH)", 608},
        {MMathObject(MMathObject::LineGraphKind, sampleLine()), "(LINE GRAPH)", 708},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(c.item.plainText(), c.plain);
        EXPECT_EQ(c.item.fingerprint(), c.fingerprint);
        EXPECT_EQ(c.item.toMarkup(), "Internal error 76.");
        EXPECT_EQ(c.item.mathJaxText(2), "Internal error 76.");
        for (int format : {0, 1, 2}) {
            EXPECT_FALSE(c.item.hasMarkupText(format));
            EXPECT_TRUE(c.item.markupText(format).IsEmpty());
        }
        EXPECT_FALSE(c.item.holdsMath());
        EXPECT_FALSE(c.item.hasMarkupForm());
        EXPECT_FALSE(c.item.isIllegal());
        EXPECT_FALSE(c.item.containsGraphic());
        double value = 0;
        EXPECT_FALSE(c.item.maxValue(value));
        EXPECT_TRUE(c.item.children().isEmpty());
    }

    cases[0].item.setAnswerMode();
    EXPECT_EQ(heldAs<MGraph>(cases[0].item)->answerMode(), 1);
    cases[1].item.setAnswerMode();
    EXPECT_EQ(heldAs<MLineGraph>(cases[1].item)->colorMode(), 1);
}

TEST(GraphItems, OnALineOfText)
{
    const MMathObject graphItem(sampleGraph());
    const MMathObject lineItem(MMathObject::LineGraphKind, sampleLine());
    // The arrowheads of the axes and of the number line sit at the very
    // edges of their boxes, and their tips and pens reach a little past.
    const double arrowTips = 60;
    expectDrawingMatchesExtent(graphItem, "graph", 1000, 1000, arrowTips);
    expectDrawingMatchesExtent(lineItem, "number line", 1000, 300, arrowTips);

    // The graph hangs wholly below the baseline: 1.25 inches and the 500
    // units of its margins wide.
    CPoint at(0, 0);
    const MExtent graph = graphItem.draw(nullptr, at, true);
    EXPECT_EQ(graph.descent(), graph.height());
    EXPECT_EQ(graph.width(), int(1.25 * 1440) + 500);
    EXPECT_EQ(graph.height(), 1440 + 500);
    // The number line measures as it does on its own.
    CPoint scratch(0, 0);
    const std::unique_ptr<MLineGraph> line(sampleLine());
    EXPECT_EQ(lineItem.draw(nullptr, at, true), line->draw(nullptr, scratch, true));

    // A graph or number line that cannot be drawn takes no room, even from
    // a record of absurd sizes.
    const MMathObject empty(MGraph(3, 3, -1, 1, 1, 1));
    EXPECT_EQ(empty.draw(nullptr, at, true), MExtent());
    auto* huge = new MLineGraph(-4, 4, 1e9);
    const MMathObject hugeLine(MMathObject::LineGraphKind, huge);
    EXPECT_EQ(hugeLine.draw(nullptr, at, true), MExtent());
    EXPECT_EQ(MMathObject(MGraph(-5, 5, -5, 5, 1e9, 1)).draw(nullptr, at, true), MExtent());
}

TEST(GraphItems, InAMathListOfSeveralLines)
{
    // A question text holding a graph: copies and records keep it.
    MMathList list;
    list.add(MMathObject("The graph of y = x^2 - 2:"));
    list.add(MMathObject(sampleGraph()));
    const QByteArray bytes = storeObject(list);
    MMathList back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    ASSERT_EQ(back.getCount(), 2);
    EXPECT_EQ(back.getAt(1)->kind(), MMathObject::GraphKind);
    EXPECT_EQ(storeObject(back), bytes);
}

} // namespace graph_items_test
