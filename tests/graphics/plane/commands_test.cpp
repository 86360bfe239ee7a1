// The teacher's drawing commands and their stored lines.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "graphics/plane/PlotCounters.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace commands_test {

namespace {

// Builds a fresh graph with -10..10 on both axes over 2000 by 2000 layout units, so one graph unit
// is 100 layout units; circle(2, 1, 3) below is centred at (200, 100) with a diameter of 600.
std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2000, 2000, CString());
}

// The result of one typed command: the element it returned, which may be null, and the message it
// left.
struct Drawn
{
    MGeometryElement* element = nullptr;
    CString error;
};

Drawn draw(MGeometryGraph& graph, const char* command, double widthFactor = 1.0)
{
    Drawn d;
    // Preset so a test can tell whether the call cleared or overwrote the message; blank lines
    // later expect it empty, so the call must clear it.
    d.error = "old message";
    // Every command through this helper draws in 0x00AA00 under the name "named"; widthFactor
    // scales the stroke, e.g. 1.5 gives width 30 on shapes and arcs.
    d.element = graph.drawUserCommand(command, 0x00AA00, widthFactor, "named", &d.error);
    return d;
}

} // namespace

TEST(DrawingCommands, Messages)
{
    struct Case
    {
        const char* command;
        const char* message;
    };
    // Each command must return null and leave exactly this message; a call that draws should not
    // appear here. Keywords match by their start and in any case, so "arctan(x)" reaches the arc
    // command and "LINE" the line command.
    const Case cases[] = {
        {"line(1, 2, 3)", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line()", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"line 1, 2, 3, 4", "line(x1, y1, x2, y2)\nExactly four values required."},
        {"LINE(0, 0, 40, 0)", "Second point is not on graph"},
        {"line(11, 0, 0, 0)", "First point is not on graph"},
        {"rect(0, 0, 1)", "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values "
                          "required."},
        {"triangle(0, 0, 1, 1, 2, 20)", "Third point is not on graph"},
        {"triangle(0, 0, 1, 1)", "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required."},
        {"circle(2, 1, 0)", "Radius must be positive"},
        {"circle(9, 0, 3)", "Circle goes off graph"},
        {"circle(20, 0, 1)", "Center is not on graph"},
        {"circle(0, 0)", "circle(xCenter, yCenter, radius)\nExactly three values required."},
        {"ellipse(0, 0, 1, -1)", "Radii must be positive"},
        {"ellipse(0, 0, 11, 1)", "Ellipse goes off graph"},
        {"ellipse(0, 0, 1)",
         "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required."},
        {"arc(0, 0, 1)",
         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"arctan(x)",
         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required."},
        {"arc(2, 2, 0, 180, 270)", "Radius must be positive"},
        {"arc(2, 2, -5, 180, 270)", "Radius must be positive"},
        {"arc(8, 0, 5, 0, 90)", "Arc goes off graph"},
        {"arc(0, 0, 11, 0, 10)", "Arc goes off graph"},
        {"arc(0, 0, 1, 30, 30)", "Internal error"},
        {"line(0, 0, 1, 1/0)", "Could not approximate 1 / 0"},
        {"system(y < x)", "system(inequality1, inequality2, ...)\nTwo or more inequalities "
                          "required."},
        {"system y < x", "system(inequality1, inequality2, ...)"},
        // Arguments keep their blanks.
        {"system(y < x, y +)", "' y +' contains an error"},
        {"system(y < x, x + y < 2)",
         "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x "
         "< 4."},
        {"function(x^2)", "function(expression, domain)"},
        {"function(x^2, x + 1)", "function(expression, domain)"},
        {"piecewise [x]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"piecewise [x] if [hello there]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"piecewise [(x] if [x < 1]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"shadebetween(x, 1, 2)", "ShadeBetween(func1, func2, [start, stop])\nExactly two "
                                  "expressions/equations required.  Start and stop are optional."},
        {"ShadeBetween", "ShadeBetween(func1, func2, [start, stop])"},
        {"shadebetween(y < 1, x)", "First parameter must be an expression or equation"},
        {"shadebetween(x, (1, 2))", "Second parameter must be an expression or equation"},
        {"shadebetween(xyz, 1)", "Too many variables"},
        {"shadebetween(x + y = 1, 1)", "Isolate x or y on one side"},
        {"shadebetween(x, x = y^2)", "Both parts must be a function of x, or both a function of y"},
        {"shadebetween(x, 1, 1/0, 2)", "Could not approximate '1 / 0'"},
        {"shadebetween(x, x^2, 20, 30)", "Unable to shade that system"},
    };
    for (const Case& c : cases) {
        // A fresh graph per case, so a shape drawn by an earlier case cannot affect a later one.
        auto graph = plane();
        const Drawn d = draw(*graph, c.command);
        EXPECT_EQ(d.element, nullptr) << c.command;
        EXPECT_STREQ(d.error.constData(), c.message) << c.command;
    }
}

TEST(DrawingCommands, ShapesInGraphUnits)
{
    auto graph = plane();
    // Radius 3 at factor 1.5: the ellipse spans 2 * 3 * 100 = 600 layout units, and its stroke is
    // 30 wide.
    const Drawn circle = draw(*graph, "circle(2, 1, 3)", 1.5);
    ASSERT_NE(circle.element, nullptr);
    EXPECT_TRUE(circle.error.IsEmpty());
    const MShape* wrapper = circle.element->asShape();
    ASSERT_NE(wrapper, nullptr);
    const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(wrapper->elementAt(0));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->center(), MPoint(200, 100));
    EXPECT_NEAR(ellipse->width(), 600, 1e-9);
    EXPECT_EQ(ellipse->style().width(), 30);
    EXPECT_EQ(ellipse->style().colorBGR(), 0x00AA00);

    // Only the beginning of the keyword counts, in any case.
    const Drawn rect = draw(*graph, "Rectangle(-1, -1, 3, 5)");
    ASSERT_NE(rect.element, nullptr);
    // The shape wraps the primitive as its first element; the test reaches through elementAt(0) to
    // check it.
    const auto* polygon =
        dynamic_cast<const MSimplePolygon*>(rect.element->asShape()->elementAt(0));
    ASSERT_EQ(polygon->pointCount(), 4);
    // Corners (-1, -1) and (3, 5) give (3, -1) as the second corner, which is (300, -100) in
    // layout units; the outline is not filled.
    EXPECT_EQ(polygon->points()[1], MPoint(300, -100));
    EXPECT_EQ(polygon->filled(), 0);
    const Drawn ellipse2 = draw(*graph, "ellipse(2, 2, 4, 2)");
    ASSERT_NE(ellipse2.element, nullptr);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Centre (2, 2) with radii 4 and 2 spans x from -2 to 6 and y from 0 to 4, that is -200..600
    // and 0..400, within 2 layout units.
    ellipse2.element->getExtent(0, 0, minX, maxX, minY, maxY, false);
    EXPECT_NEAR(minX, -200, 2);
    EXPECT_NEAR(maxX, 600, 2);
    EXPECT_NEAR(minY, 0, 2);
    EXPECT_NEAR(maxY, 400, 2);

    // Arguments are expressions; angles in degrees unless the x axis is in
    // radians.
    const Drawn line = draw(*graph, "line(0, 0, 4sqrt(2), cos(60))");
    ASSERT_NE(line.element, nullptr);
    const auto* segment =
        dynamic_cast<const MSimpleLineSegment*>(line.element->asShape()->elementAt(0));
    // 4sqrt(2) becomes 400 * sqrt(2) layout units, and cos(60) in degrees is 0.5, which becomes
    // 50.
    EXPECT_NEAR(segment->point2.x, 400 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(segment->point2.y, 50, 1e-9);
    // The same window with x unit kind 3, under which cos(pi) is read in radians, as in the arc
    // cases below.
    auto radians =
        std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2000, 2000, 0, 0, 0, 0, "", 3, 1, 0);
    const Drawn inRadians = draw(*radians, "line(0, 0, 1, cos(pi))");
    ASSERT_NE(inRadians.element, nullptr);
}

TEST(DrawingCommands, ArcsInDegreesOnEveryAxis)
{
    // The angles are degrees also on a graph whose x axis is in radians; a
    // cosine inside an argument follows the axis (cos(pi) is -1 there, and
    // cos(180) is -1 on the other).
    struct Case
    {
        int xUnitKind;
        const char* command;
    };
    // All four cases describe one arc of radius 5 about (2, 2): -5cos(pi) with radians and
    // -5cos(180) with degrees both give 5.
    const Case cases[] = {
        {1, "arc(2, 2, 5, 180, 270)"},
        {3, "arc(2, 2, 5, 180, 270)"},
        {3, "arc(2, 2, -5cos(pi), 180, 270)"},
        {2, "arc(2, 2, -5cos(180), 180, 270)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Named "Plane" so the arc can be checked to take its name from the graph and not from the
        // "named" passed in.
        MGeometryGraph graph(-10, 10, -10, 10, 2000, 2000, 0, 0, 0, 0, "Plane", c.xUnitKind, 1, 0);
        const int before = graph.elementCount();
        const Drawn d = draw(graph, c.command, 1.5);
        ASSERT_NE(d.element, nullptr);
        EXPECT_TRUE(d.error.IsEmpty());
        // Exactly one element is appended, and the returned pointer is that element.
        ASSERT_EQ(graph.elementCount(), before + 1);
        EXPECT_EQ(graph.elementAt(before), d.element);
        const auto* arc = dynamic_cast<const MSpiral*>(d.element);
        ASSERT_NE(arc, nullptr);
        EXPECT_STREQ(arc->name().constData(), "Plane Group") << "the graph's name, not the line's";
        // The arc is an MSpiral carrying one Bezier figure; pointAt(0) and pointAt(3) are the
        // first and last control points of its single segment.
        const MSimpleBezierFigure* curve = arc->curve();
        ASSERT_NE(curve, nullptr);
        // A quarter turn about (2, 2) from (-3, 2) to (2, -3), in layout
        // units (100 per graph unit).
        ASSERT_EQ(curve->segmentCount(), 1);
        const MPoint start = curve->pointAt(0);
        const MPoint end = curve->pointAt(3);
        // Start angle 180 gives (2 - 5, 2) = (-3, 2), which is (-300, 200); end angle 270 gives
        // (2, 2 - 5) = (2, -3), which is (200, -300).
        EXPECT_NEAR(start.x, -300, 1e-6);
        EXPECT_NEAR(start.y, 200, 1e-6);
        EXPECT_NEAR(end.x, 200, 1e-6);
        EXPECT_NEAR(end.y, -300, 1e-6);
        // Styled as every shape command, on the figure and its curve.
        for (const MGeometryElement* e : {static_cast<const MGeometryElement*>(arc),
                                          static_cast<const MGeometryElement*>(curve)}) {
            // Factor 1.5 gives width 30; colour and solid line style are set on both levels, so
            // either one can be read.
            EXPECT_EQ(e->style().width(), 30);
            EXPECT_EQ(e->style().colorBGR(), 0x00AA00);
            EXPECT_EQ(e->style().lineStyle(), 0x2200) << "solid";
        }
    }

    // Only the arc must lie on the graph, not its centre; a clockwise arc
    // keeps its sense.
    auto graph = plane();
    // The centre x = 12 is off the window, but the arc from 135 to 225 degrees runs from x = 12 -
    // 3.54 = 8.46 to x = 12 - 5 = 7, which is inside it.
    const Drawn offCentre = draw(*graph, "arc(12, 0, 5, 135, 225)");
    ASSERT_NE(offCentre.element, nullptr) << offCentre.error.constData();
    // From 90 to 0 degrees with radius 4: the curve starts at (0, 4), y = 400, and ends at (4, 0),
    // x = 400, so the order of the angles is kept.
    const Drawn clockwise = draw(*graph, "arc(0, 0, 4, 90, 0)");
    ASSERT_NE(clockwise.element, nullptr);
    const MSimpleBezierFigure* curve = dynamic_cast<const MSpiral*>(clockwise.element)->curve();
    EXPECT_NEAR(curve->pointAt(0).y, 400, 1e-6);
    EXPECT_NEAR(curve->pointAt(3).x, 400, 1e-6);
    // A failed arc adds nothing.
    const int count = graph->elementCount();
    // Centre x = 8 plus radius 5 reaches 13, past the edge at 10, so this arc is refused.
    EXPECT_EQ(draw(*graph, "arc(8, 0, 5, 0, 90)").element, nullptr);
    // A refused arc must not leave a partial element behind.
    EXPECT_EQ(graph->elementCount(), count);
}

TEST(DrawingCommands, PlainMathAndNames)
{
    // Lines with no command keyword are read as math: a point, an equation in y, an inequality and
    // an expression; each takes the name passed in.
    const char* lines[] = {"(1, 1)", "x = (y+2)(y-1)(y-3)/2", "y < -x/2 + 1", "xx - 2"};
    for (const char* text : lines) {
        auto graph = plane();
        const Drawn d = draw(*graph, text);
        ASSERT_NE(d.element, nullptr) << text;
        EXPECT_STREQ(d.element->name().constData(), "named") << text;
        EXPECT_TRUE(d.error.IsEmpty());
    }
    // The inverse tangent as an equation is math, not an arc.
    auto graph = plane();
    // Contrast with "arctan(x)" in the message cases, which reached the arc command; with "y =" in
    // front, the line is an equation.
    EXPECT_NE(draw(*graph, "y = arctan(x)").element, nullptr);
    // A blank line asks for nothing: null and no message.
    for (const char* blank : {"", "   "}) {
        // Although draw() presets "old message", blank and all-space lines must clear it and
        // return null.
        const Drawn nothing = draw(*graph, blank);
        EXPECT_EQ(nothing.element, nullptr);
        EXPECT_TRUE(nothing.error.IsEmpty()) << nothing.error.constData();
    }
}

// Every other line that draws nothing says why, through the stored row as
// the graph dialogs draw it, whichever family handled it.
TEST(StoredGraphElements, EveryRowThatDrawsNothingSaysWhy)
{
    struct Case
    {
        const char* command;
        const char* reason;
    };
    // Messages that name a column count from 1: in "x^2 - 4)/" the unmatched ")" is the eighth
    // character.
    const Case cases[] = {
        {"circel(1, 2, 3)", "'circel' is no drawing command or function"},
        {"x^2 - 4)/",
         "'x^2 - 4)/' cannot be read as math.\nReading stops at column 8: \")\" closes no \"(\"."},
        {"[", "'[' cannot be read as math.\nReading stops at column 2: \"[\" at column 1 is never "
              "closed."},
        {"hello world", "Too many variables"},
        {"x^2 + y^2 = 4", "Isolate x or y on one side"},
        {"(1, 2, 3)", "A point needs exactly two coordinates"},
        {"y = 100", "No part of this lies on the graph"},
        {"(20, 20)", "No part of this lies on the graph"},
        {"function(x^2, x < -20)", "No part of this lies on the graph"},
        {"piecewise [x] if [x < -20]", "No part of this lies on the graph"},
        {"circle(9, 9, 5)", "Circle goes off graph"},
    };
    for (const Case& c : cases) {
        auto graph = plane();
        const int before = graph->elementCount();
        // The stored row takes the command; drawUserGraphElement is given no error pointer, so the
        // reason can only be read back from the row.
        MUserGraphElement row;
        row.setCommand(c.command);
        EXPECT_EQ(graph->drawUserGraphElement(&row, nullptr), nullptr) << c.command;
        // A line that draws nothing must not add elements either.
        EXPECT_EQ(graph->elementCount(), before) << c.command;
        EXPECT_STREQ(row.lastError().constData(), c.reason) << c.command;
    }
    // A row that draws keeps no message, also when it returns no element.
    for (const char* drawing : {"y = x^2", "function(x^2, -1 < x < 2)"}) {
        auto graph = plane();
        MUserGraphElement row;
        row.setCommand(drawing);
        graph->drawUserGraphElement(&row, nullptr);
        EXPECT_TRUE(row.lastError().IsEmpty()) << drawing << ": " << row.lastError().constData();
    }
}

TEST(DrawingCommands, SystemsAndShading)
{
    auto graph = plane();
    // Factor 2.0 gives the system's boundary curves a width of 60.
    const Drawn system = draw(*graph, "system(y < x+1, y >= -2x)", 2.0);
    ASSERT_NE(system.element, nullptr);
    EXPECT_STREQ(system.element->name().constData(), "named");
    // The boundary stroke sits three shapes deep: the system shape, its curves, then the first
    // curve's first piece.
    const MShape* curves = system.element->asShape()->elementAt(0)->asShape();
    EXPECT_EQ(curves->elementAt(0)->asShape()->elementAt(0)->style().width(), 60);
    // Covers a start and stop given in either order, no start and stop, and an upper-case keyword
    // with both boundaries in y; each shaded region has alpha 64.
    for (const char* command : {"shadebetween(e^-xx, 0, -3, 0)", "shadebetween(e^-xx, 0)",
                                "shadebetween(e^-xx, 0, 3, 1)", "SHADEBETWEEN(x = y^2, x = 4)"}) {
        const Drawn d = draw(*graph, command);
        ASSERT_NE(d.element, nullptr) << command;
        EXPECT_EQ(d.element->asShape()->elementAt(0)->style().alpha(), 64);
    }
}

TEST(DrawingCommands, FunctionsDrawOntoTheGraphAndKeepEverything)
{
    auto graph = plane();
    // The function command draws straight onto the graph and returns null with no message; the
    // added elements show that it drew.
    const Drawn first = draw(*graph, "function(x^2, -1 < x < 2)", 2.0);
    EXPECT_EQ(first.element, nullptr);
    EXPECT_TRUE(first.error.IsEmpty());
    const int afterFirst = graph->elementCount();
    ASSERT_GT(afterFirst, 0);
    // Drawn again in another colour: both stay.
    graph->drawUserCommand("function(x^2, -1 < x < 2)", 0x0000FF, 1.0, "", nullptr);
    EXPECT_EQ(graph->elementCount(), 2 * afterFirst);
    // Element 0 is from the first draw, so it keeps 0x00AA00, and factor 2.0 gives width 40.
    const MShape* curve = graph->elementAt(0)->asShape();
    ASSERT_NE(curve, nullptr);
    const auto* piece = dynamic_cast<const MPolyLine*>(curve->elementAt(0));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->polyline()->style().width(), 40);
    EXPECT_EQ(piece->polyline()->style().colorBGR(), 0x00AA00);

    // A capital F is no function command: the line reads as no math either.
    auto other = plane();
    // Unlike line, rect or shadebetween, "function" only matches in lower case; "Function(...)"
    // falls through to math and fails to read.
    const Drawn capital = draw(*other, "Function(x^2, -1 < x < 2)");
    EXPECT_EQ(capital.element, nullptr);
    EXPECT_STREQ(capital.error.constData(), "'Function' is no drawing command or function");

    // Piecewise: pieces and their end dots (hollow (1, 1), filled (1, 3)).
    auto steps = plane();
    // x < 1 leaves x = 1 out of the first piece and x >= 1 puts it in the second, so (1, 1) ends
    // in a hollow dot and (1, 3) in a filled one.
    const Drawn piecewise = draw(*steps, "piecewise [1] if [x < 1], [3] if [x >= 1]");
    EXPECT_EQ(piecewise.element, nullptr);
    EXPECT_TRUE(piecewise.error.IsEmpty());
    bool hollow = false, filled = false;
    for (int i = 0; i < steps->elementCount(); ++i) {
        const MGeometryElement* e = steps->elementAt(i);
        // Filled dots are MPointElements; only the one at graph point (1, 3) counts. Any shape
        // holding a simple circle counts as hollow, whatever its position.
        if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            MPoint at(dot->center);
            filled = filled || steps->deviceToGraphPoint(at) == MPoint(1, 3);
        } else if (e->asShape() != nullptr && e->asShape()->containsSimpleCircle())
            hollow = true;
    }
    EXPECT_TRUE(hollow);
    EXPECT_TRUE(filled);
}

TEST(StoredGraphElements, DefaultRecordAndRoundTrip)
{
    const MUserGraphElement element;
    // Schema 1, the empty command, 0xAA0000, the double 1.0, the empty name.
    RecordBytes expected;
    // Built by hand in storage order: schema, command length, colour, width factor, name length.
    expected.i32(1).i8(0).i32(0xAA0000);
    for (qint8 b : {0, 0, 0, 0, 0, 0, -16, 63})
        expected.i8(b);
    expected.i8(0);
    EXPECT_EQ(storeObject(element), expected.bytes());
    // 11141120 is 0xAA0000 in decimal, the default colour of a new row.
    EXPECT_EQ(element.colour(), 11141120);

    MUserGraphElementList list;
    // Three default rows, each then changed in one field so the round trip has something to lose.
    list.ensureCount(3);
    list.elementAt(0)->setCommand("circle(0, 0, 2)");
    list.elementAt(1)->setColour(0x123456);
    list.elementAt(2)->setWidthFactor(2.5);
    list.elementAt(2)->setElementName("third");
    const QByteArray bytes = storeObject(list);
    MUserGraphElementList loaded;
    loadObject(bytes, loaded);
    EXPECT_EQ(loaded.count(), 3);
    // Storing what was loaded must give the same bytes again, so nothing is lost or reordered on
    // reading.
    EXPECT_EQ(storeObject(loaded), bytes);
    EXPECT_STREQ(loaded.elementAt(2)->elementName().constData(), "third");

    // A newer list schema is refused before anything changes; a count the
    // bytes cannot hold too.
    QByteArray newer(bytes);
    // Overwrites the first byte of the list's schema of 1; the refused load must leave the three
    // rows already loaded.
    newer[0] = 2;
    EXPECT_FALSE(tryLoadObject(newer, loaded));
    EXPECT_EQ(loaded.count(), 3);
    // Keeps only the four schema bytes and follows them with a count that no following bytes back.
    QByteArray huge(bytes.left(4));
    huge.append("\xff\xff\xff\x7f", 4);
    EXPECT_FALSE(tryLoadObject(huge, loaded));
    EXPECT_EQ(loaded.count(), 3);
    QByteArray truncated(bytes);
    // Dropping the last 3 bytes cuts the final record short; this also fails without touching the
    // loaded list.
    truncated.chop(3);
    EXPECT_FALSE(tryLoadObject(truncated, loaded));
    EXPECT_EQ(loaded.count(), 3);
}

TEST(StoredGraphElements, ListOperations)
{
    MUserGraphElementList list;
    list.ensureCount(2);
    // ensureCount only grows the list: asking for 1 after 2 keeps 2.
    list.ensureCount(1);
    EXPECT_EQ(list.count(), 2);
    // Indexes outside 0..count-1, either way, give null.
    EXPECT_EQ(list.elementAt(2), nullptr);
    EXPECT_EQ(list.elementAt(-1), nullptr);
    list.setCommandAll("x");
    list.setColorAll(5);
    list.setWidthAll(3);
    EXPECT_STREQ(list.elementAt(1)->command().constData(), "x");
    const MUserGraphElementList copy(list);
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.elementAt(0)->colour(), 5);
    // Assigning a list to itself keeps its rows.
    list.assign(list);
    EXPECT_EQ(list.count(), 2);
    MUserGraphElement* taken = list.elementAt(0);
    MUserGraphElement* kept = list.elementAt(1);
    // detachAll empties the list without deleting the rows; the test then owns them and deletes
    // both itself.
    list.detachAll();
    EXPECT_EQ(list.count(), 0);
    delete taken;
    delete kept;
}

TEST(StoredGraphElements, DrawAll)
{
    auto graph = plane();
    MUserGraphElementList list;
    list.ensureCount(4);
    list.elementAt(0)->setCommand("circle(0, 0, 2)");
    list.elementAt(1)->setCommand("");
    list.elementAt(2)->setCommand("function(x^2, -1 < x < 2)");
    list.elementAt(3)->setCommand("circle(9, 9, 5)");
    // Only the circle returns a drawn element, and drawAll returns 1; the blank row, the function
    // row (which draws but returns null) and the failed circle give none.
    EXPECT_EQ(list.drawAll(graph.get()), 1);
    EXPECT_NE(list.elementAt(0)->drawnElement(), nullptr);
    EXPECT_TRUE(list.elementAt(0)->lastError().IsEmpty());
    EXPECT_EQ(list.elementAt(1)->drawnElement(), nullptr);
    EXPECT_TRUE(list.elementAt(1)->lastError().IsEmpty());
    EXPECT_EQ(list.elementAt(2)->drawnElement(), nullptr);
    EXPECT_TRUE(list.elementAt(2)->lastError().IsEmpty());
    // circle(9, 9, 5) reaches x = 14, off the window, and its row keeps the reason.
    EXPECT_STREQ(list.elementAt(3)->lastError().constData(), "Circle goes off graph");
    // Copies share the drawn element; reading forgets it.
    const MUserGraphElement copy(*list.elementAt(0));
    EXPECT_EQ(copy.drawnElement(), list.elementAt(0)->drawnElement());
    MUserGraphElement loaded(copy);
    loadObject(storeObject(copy), loaded);
    EXPECT_EQ(loaded.drawnElement(), nullptr);
}

// A command written to be slow stops at its budget: what was drawn stays,
// and the row says why the rest is missing. Ordinary commands, the graph
// window's examples among them, stay far inside it at any size, and the
// program's own figures are not charged at all.
TEST(DrawingCommands, SlowCommandsStopAtTheirBudget)
{
    // Wraps inner in depth calls: nest("sin", 2, "x") gives "sin(sin(x))".
    auto nest = [](const char* call, int depth, const char* inner) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += std::string(call) + "(";
        text += inner;
        return text + std::string(size_t(depth), ')');
    };
    // Forty terms 1/(x-k)+ with k cycling 0..6 and ending in 1, plus a system of twenty
    // inequalities y<1/(x-k) with k cycling 0..4 and a final y>-9.
    std::string reciprocals;
    std::string system = "system(";
    for (int i = 0; i < 40; ++i) {
        reciprocals += "1/(x-" + std::to_string(i % 7) + ")+";
        if (i < 20)
            system += "y<1/(x-" + std::to_string(i % 5) + "),";
    }
    reciprocals += "1";
    system += "y>-9)";
    const std::string slow[] = {
        "y = " + nest("sin", 60, "x"),
        "y = " + nest("floor", 60, "x"),
        reciprocals,
        system,
        "piecewise [" + nest("sin", 40, "x") + "] if [x<1], [x] if [x>=1]",
        "function(" + nest("tan", 40, "x") + ", -5<x<5)",
    };
    // The step budget for a typed command on a 2880 by 2880 graph, which the slow commands must
    // run out of.
    const qint64 budget = typedDrawingSteps(2880, 2880);
    for (const std::string& command : slow) {
        SCOPED_TRACE(command.substr(0, 30));
        // Each command is shorter than the length limit, so it is the step budget, not the length,
        // that stops it.
        ASSERT_LT(command.size(), size_t(MUserGraphElement::kMaxDrawnCommandLength));
        MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
        MUserGraphElement element;
        element.setCommand(command.c_str());
        // A far larger budget around the call measures how much the command spent inside its own
        // limit.
        const MWorkBudget outer(100 * budget);
        CString error;
        graph.drawUserGraphElement(&element, &error);
        EXPECT_STREQ(error.constData(), "This command takes too long to draw.");
        EXPECT_EQ(element.lastError(), error);
        // One charge may pass the limit before the drawing stops.
        EXPECT_LE(outer.spent(), budget + budget / 10);
    }
    // The curve drawn up to the budget is kept.
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
    MUserGraphElement nested;
    nested.setCommand(("y = " + nest("sin", 60, "x")).c_str());
    // Stopped by the budget, the nested-sine curve still returns an element and leaves what it
    // drew on the graph.
    ASSERT_NE(graph.drawUserGraphElement(&nested, nullptr), nullptr);
    EXPECT_GT(graph.elementCount(), 0);

    const char* const ordinary[] = {
        "x = (y+2)(y-1)(y-3)/2",
        "system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)",
        "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))",
        "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880",
        "1/(1+e^-1.9x)",
        "piecewise [x] if [x < 1], [2] if [x >= 1]",
    };
    // Each ordinary command is tried at 2880 and at six times that size, since the budget grows
    // with the graph.
    for (const double size : {2880.0, 17280.0}) {
        for (const char* command : ordinary) {
            SCOPED_TRACE(command);
            MGeometryGraph sized(-8, 8, -8, 8, size, size, CString());
            MUserGraphElement element;
            element.setCommand(command);
            const MWorkBudget outer(100 * budget);
            sized.drawUserGraphElement(&element, nullptr);
            EXPECT_TRUE(element.lastError().IsEmpty()) << element.lastError().constData();
            // Ordinary commands must spend under four fifths of the budget for their size, leaving
            // room before the limit.
            EXPECT_LT(outer.spent(), typedDrawingSteps(size, size) * 4 / 5) << size;
        }
    }

    // The program's own curves are sampled in full, even inside a budget
    // that has run out.
    auto samples = [] {
        MGeometryGraph own(-10, 10, -10, 10, 2880, 2880, CString());
        resetPlotCounters();
        const std::unique_ptr<MShape> curve(
            own.plotCurve(MExpression("x^2-3"), 0, 14, 1, 0.01, nullptr, 1, 0));
        return plotCounters().evaluations;
    };
    const qint64 free = samples();
    // An inner budget of 1 charged 2 steps is exhausted; sampling the curve again inside it must
    // evaluate exactly as often as outside any budget.
    const MWorkBudget tiny(1);
    MWorkBudget::spend(2);
    ASSERT_TRUE(tiny.exhausted());
    EXPECT_EQ(samples(), free);
    // More than 100 evaluations, so a curve cut short by the budget would show a lower count.
    EXPECT_GT(free, 100);
}

TEST(DrawingCommands, HugeAndUndefinedArguments)
{
    // Values at or past the double range, NaN from 0/0, subnormal radii and infinite results, in
    // every command family.
    const char* lines[] = {
        "circle(1e308, 0, 1)",
        "circle(0, 0, 1e308)",
        "circle(0, 0, 10^400)",
        "line(0/0, 0, 1, 1)",
        "ellipse(0, 0, 1e-320, 1e-320)",
        "rect(-1e300, -1e300, 1e300, 1e300)",
        "triangle(0, 0, 1, 1, 2, 1e400)",
        "arc(0, 0, 1e300, 0, 1e300)",
        "function(x^2, -1e308 < x < 1e308)",
        "function(1/0, x > 0)",
        "piecewise [x] if [x < 1e308], [1e308] if [x >= 1e308]",
        "shadebetween(x, 1e308, -1e308, 1e308)",
        "shadebetween(x, 1, 0/0, 1)",
        "system(y < 1e308 x, y > -1e308, x < 1e308)",
        "y < 10^400 x",
        "(1e308, 1e308)",
    };
    for (const char* line : lines) {
        for (int kind : {2, 3}) {
            // Unit kinds 2 and 3, degrees and radians, with colour 0 and a width factor of 1e308;
            // whether or not each line draws is not checked.
            MGeometryGraph graph(-10, 10, -10, 10, 2000, 2000, 0, 0, 0, 0, "", kind, 1, 0);
            CString error;
            graph.drawUserCommand(line, 0, 1e308, "", &error);
            // Whatever was drawn saves and reads back the same.
            const QByteArray bytes = storeObject(graph);
            // A default-built graph must accept the stored bytes, and storing it again must give
            // the same bytes.
            MGeometryGraph again;
            ASSERT_TRUE(tryLoadObject(bytes, again)) << line;
            EXPECT_EQ(storeObject(again), bytes) << line;
        }
    }
}

} // namespace commands_test
