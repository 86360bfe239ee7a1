// The notation figures of geometric names, in text and as markup.

#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MShape.h"
#include "support/printable_ink_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace notation_figures_test {

namespace {

const MShape& figureOf(const MMathList& list)
{
    // When the list has no shape, a failure is recorded and a static empty shape is returned, so
    // the test goes on reporting its other checks instead of reading through a null pointer.
    const MShape* shape = list.getShape();
    EXPECT_NE(shape, nullptr);
    static const MShape none;
    return shape != nullptr ? *shape : none;
}

// The leaves of a figure by class.
template <class T> int countOf(const MShape& s)
{
    // Recurses into nested shapes and counts only leaf elements of class T; a nested shape itself
    // is never counted, even when T would match it.
    int n = 0;
    for (int i = 0; i < s.elementCount(); ++i) {
        const MGeometryElement* e = s.elementAt(i);
        if (const MShape* inner = e->asShape())
            n += countOf<T>(*inner);
        else if (dynamic_cast<const T*>(e) != nullptr)
            ++n;
    }
    return n;
}

int arrowCount(const MShape& s)
{
    // The test counts arrowheads as polygons, since the bar figures it is used on hold no other
    // polygon.
    return countOf<MSimplePolygon>(s);
}

} // namespace

TEST(NotationFigures, BarEnds)
{
    struct Case
    {
        int width;
        bool left;
        int x0, x1;
    };
    // Each row gives a name width, whether the left end is adjusted, and the expected ends.
    // Turning left on moves only x0 rightward, from 6 to 21 at width 100 and from -14 to 1 at
    // width 60; x1 stays.
    const Case cases[] = {{60, false, -14, 100}, {60, true, 1, 100},   {100, false, 6, 120},
                          {100, true, 21, 120},  {150, true, 21, 170}, {99, false, 6, 119},
                          {0, false, -44, 70}};
    for (const Case& c : cases) {
        int x0 = 0, x1 = 0;
        overbarEnds(c.width, c.left, x0, x1);
        EXPECT_EQ(x0, c.x0) << c.width << " " << c.left;
        EXPECT_EQ(x1, c.x1) << c.width << " " << c.left;
    }
}

TEST(NotationFigures, BarsArrowsAndMarkup)
{
    struct Case
    {
        std::function<MMathList(const CString&)> build;
        int arrows;
        const char* markup;
    };
    // Each builder makes a plain MShape aligned 3 whose first element is the bar. The line gets
    // two arrowheads, the ray one and the segment none, and each writes back the tag shown.
    const Case cases[] = {
        {makeLineNameList, 2, "[line AB]"},
        {makeRayNameList, 1, "[ray AB]"},
        {makeSegmentNameList, 0, "[segment AB]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const MMathList list = c.build("AB");
        ASSERT_EQ(list.getCount(), 1);
        const MShape& figure = figureOf(list);
        EXPECT_EQ(figure.GetRuntimeClass(), RUNTIME_CLASS(MShape));
        EXPECT_EQ(figure.alignment(), 3);
        EXPECT_EQ(arrowCount(figure), c.arrows);
        EXPECT_STREQ(figure.manualEditText().constData(), c.markup);
        EXPECT_STREQ(list.toMarkup().constData(), c.markup);
        // The bar lies over the name; the ray's arrow at its right end.
        const auto* bar = dynamic_cast<const MSimpleLineSegment*>(figure.elementAt(0));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->style().lineStyle(), 0x100);
        // Both ends share one y, so the bar is level; that y is above 100.
        EXPECT_EQ(bar->point1.y, bar->point2.y);
        EXPECT_GT(bar->point1.y, 100);
        if (c.arrows == 1) {
            const auto* head = dynamic_cast<const MSimplePolygon*>(figure.elementAt(1));
            EXPECT_GT(head->points()[0].x, bar->point2.x);
        }
    }
}

TEST(NotationFigures, SignsBeforeTheName)
{
    const MMathList triangleList = makeTriangleNameList("ABC");
    const MShape& triangle = figureOf(triangleList);
    // The triangle sign is one unfilled polygon of width 8.
    EXPECT_EQ(countOf<MSimplePolygon>(triangle), 1);
    EXPECT_STREQ(triangle.manualEditText().constData(), "[triangle ABC]");
    const auto* sign = dynamic_cast<const MSimplePolygon*>(triangle.elementAt(0));
    EXPECT_EQ(sign->points()[1], MPoint(70, 157));
    EXPECT_EQ(sign->style().width(), 8);
    EXPECT_EQ(sign->filled(), 0);

    const MMathList angle = makeAngleNameList("ABC", false);
    // Measuring adds one element to the angle figure and measure of to its markup.
    EXPECT_EQ(figureOf(angle).elementCount(), 2);
    EXPECT_STREQ(figureOf(angle).manualEditText().constData(), "[angle ABC]");
    const MMathList measured = makeAngleNameList("ABC", true);
    EXPECT_EQ(figureOf(measured).elementCount(), 3);
    EXPECT_STREQ(figureOf(measured).manualEditText().constData(), "[measure of angle ABC]");

    const MMathList circleList = makeCircleNameList("O");
    const MShape& circle = figureOf(circleList);
    // The circle name carries the ManualEdit= prefix and draws one circle and one point element,
    // with the ring first.
    EXPECT_STREQ(circle.name().constData(), "ManualEdit=[circle O]");
    EXPECT_EQ(countOf<MSimpleCircle>(circle), 1);
    EXPECT_EQ(countOf<MPointElement>(circle), 1);
    const auto* ring = dynamic_cast<const MSimpleCircle*>(circle.elementAt(0));
    EXPECT_EQ(ring->style().width(), 8);
    EXPECT_EQ(ring->center, MPoint(-79, 83));

    const MMathObject measure = makeSegmentMeasureObject("PQ");
    ASSERT_NE(measure.shape(), nullptr);
    EXPECT_EQ(measure.shape()->elementCount(), 1);
    EXPECT_STREQ(measure.toMarkup().constData(), "[measure of segment PQ]");

    const MMathObject congruent = makeCongruentSignObject();
    ASSERT_NE(congruent.shape(), nullptr);
    EXPECT_STREQ(congruent.toMarkup().constData(), "[congruent]");
    // The congruence sign has a markup form, written as [congruent].
    EXPECT_TRUE(congruent.hasMarkupForm());
    EXPECT_FALSE(congruent.hasMarkupText(0)) << "no figure name of the export";
}

TEST(NotationFigures, ArcsAndTheirPrefixes)
{
    struct Case
    {
        const char* prefix;
        int labels;
        const char* markup;
    };
    // The prefix m gives measure of and L gives length of, each adding a second label. An unknown
    // prefix such as x is still drawn as a label but is not written into the markup.
    const Case cases[] = {{"", 1, "[arc AB]"},
                          {"m", 2, "[measure of arc AB]"},
                          {"L", 2, "[length of arc AB]"},
                          {"x", 2, "[arc AB]"}};
    for (const Case& c : cases) {
        const MMathList list = makeArcNameList("AB", c.prefix);
        const MShape& figure = figureOf(list);
        EXPECT_EQ(figure.GetRuntimeClass(), RUNTIME_CLASS(MShape)) << "an item holds a plain shape";
        EXPECT_EQ(countOf<MLabel>(figure), c.labels) << c.prefix;
        EXPECT_EQ(countOf<MSimpleBezierFigure>(figure), 1);
        EXPECT_STREQ(figure.manualEditText().constData(), c.markup);
        EXPECT_TRUE(figure.name().Left(11) == "ManualEdit=");
    }
}

TEST(NotationFigures, ArcSpansTheInkOfItsName)
{
    for (const char* name : {"AB", "WXYZ", "f", "PQ"}) {
        for (const char* prefix : {"", "m"}) {
            SCOPED_TRACE(std::string(name) + " " + prefix);
            MMathList text;
            text.add(MMathObject(CString(name)));
            // The reference ink comes from an italic copy of the name, because the arc's ends and
            // apex are checked against its width and ascent.
            text.setItalic(true);
            const MExtent ink = text.inkExtent();
            const double w = ink.width();
            const double a = ink.ascent();
            ASSERT_GT(w, 0);
            ASSERT_GT(a, 0);

            const MMathList list = makeArcNameList(name, prefix);
            const MShape& figure = figureOf(list);
            ASSERT_GT(figure.elementCount(), 0);
            const auto* curve = dynamic_cast<const MSimpleBezierFigure*>(figure.elementAt(0));
            ASSERT_NE(curve, nullptr);
            ASSERT_EQ(curve->segmentCount(), 1);
            MPoint p0, c1, c2, p3;
            ASSERT_TRUE(curve->getSegment(0, p0, c1, c2, p3));
            // The ends 32 units above the ink, from the origin to 20 past its
            // right edge.
            EXPECT_NEAR(p0.x, 0, 1e-9);
            EXPECT_NEAR(p0.y, a + 32, 1e-9);
            EXPECT_NEAR(p3.x, w + 20, 1e-9);
            EXPECT_NEAR(p3.y, a + 32, 1e-9);
            // The apex the controls lean towards: midway, 87 above the ink.
            const MPoint apex1((20 * c1.x - 8 * p0.x) / 12, (20 * c1.y - 8 * p0.y) / 12);
            const MPoint apex2((20 * c2.x - 8 * p3.x) / 12, (20 * c2.y - 8 * p3.y) / 12);
            for (const MPoint& apex : {apex1, apex2}) {
                EXPECT_NEAR(apex.x, (w + 20) / 2, 1e-9);
                EXPECT_NEAR(apex.y, a + 87, 1e-9);
            }
        }
    }
}

TEST(NotationFigures, InlineFiguresMeasureAsTheyPaint)
{
    MMathList line;
    line.add(MMathObject("Compare "));
    // Each figure is checked alone, then all of them in one line between words, with the segment
    // measure and congruence sign at the end, and finally the congruence sign in a list of its
    // own.
    for (const MMathList& figure :
         {makeLineNameList("AB"), makeRayNameList("CD"), makeSegmentNameList("EF"),
          makeArcNameList("GH", "m"), makeTriangleNameList("IJK"), makeAngleNameList("LMN", true),
          makeCircleNameList("O")}) {
        expectDrawingMatchesExtent(figure, figure.toMarkup().constData());
        line.append(figure);
        line.add(MMathObject(" and "));
    }
    line.add(makeSegmentMeasureObject("PQ"));
    line.add(makeCongruentSignObject());
    expectDrawingMatchesExtent(line, "a line of every notation figure");
    expectDrawingMatchesExtent(MMathList(makeCongruentSignObject()), "congruence sign");
}

} // namespace notation_figures_test
