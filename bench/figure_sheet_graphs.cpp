// The figure sheet's coordinate planes: axes, grids and scale numbers in
// numbers, degrees and radians; curves with asymptotes, holes and jumps;
// Riemann bars; inequalities and a system; every drawing command; shading
// between curves; piecewise functions with their dots and their printed
// form; a line of text that holds a piecewise function, an older graph and a
// number line.

#include "figure_sheet.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MInterval.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "graphics/tables/MTable.h"

namespace {

// kBlue and kRed are the same bytes in swapped order, 0xFF0000 and 0x0000FF; kGreen and kPurple
// read the same either way round.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00AA00;
constexpr int kPurple = 0x800080;

// Builds a square plane from lo to hi on both axes, size by size, with every other setting fixed;
// cells that need other settings call MGeometryGraph directly.
MGeometryGraph* plane(int lo, int hi, int size = 2500)
{
    return new MGeometryGraph(lo, hi, lo, hi, size, size, 1, 1, 0, 1, CString(), 1, 1, 0);
}

void plot(MGeometryGraph* g, const char* f, int colour)
{
    // The colour goes in twice, and the step is 0.01.
    g->plotFunction(MExpression(f), colour, colour, 1, 1, 1, 1, 0.01, nullptr);
}

MShape* curvesAndAsymptotes()
{
    MGeometryGraph* g = plane(-10, 10);
    plot(g, "x^2/4-3", kBlue);
    plot(g, "1/x", kRed);
    // (x² - 1)/(x - 1) - 6 equals x - 5 except at x = 1, where it is undefined, leaving a hole at
    // (1, -4). 1/x adds asymptotes along both axes.
    plot(g, "(x^2-1)/(x-1)-6", kGreen);
    return g;
}

MShape* rationalWithTwoAsymptotes()
{
    MGeometryGraph* g = plane(-8, 8);
    // (2x + 1)/(x - 2) has asymptotes x = 2 and y = 2; sqrt(x + 4) starts at x = -4, and ln(x)
    // exists only for x > 0.
    plot(g, "(2x+1)/(x-2)", kBlue);
    plot(g, "sqrt(x+4)", kGreen);
    plot(g, "ln(x)", kRed);
    return g;
}

MShape* radianTangent()
{
    // The 3 here, 2 in degreeSine and 1 in plane() fill the same slot, matching the captions'
    // radian, degree and plain axes.
    auto* g = new MGeometryGraph(-7, 7, -5, 5, 2200, 3000, 1, 1, 0, 1, CString(), 3, 1, 0);
    MExpression tangent("tan(x)");
    // The expression is marked as taking radians. On -7..7, tan has asymptotes at ±π/2 and ±3π/2
    // (±1.57, ±4.71), while ±5π/2 = ±7.85 falls outside.
    tangent.setDisplayCodeEverywhere(MExpression::AngleRadians);
    g->plotFunction(tangent, kBlue, kRed, 1, 1, 1, 1, 0.01, nullptr);
    return g;
}

MShape* degreeSine()
{
    // -360..360 holds two full periods of sine, and -2..2 fits its amplitude of 2.
    auto* g = new MGeometryGraph(-360, 360, -2, 2, 1600, 3000, 1, 1, 0, 1, CString(), 2, 1, 0);
    g->plotFunction(MExpression("2sin(x)"), kBlue, kBlue, 1, 1, 1, 1, 0.01, nullptr);
    return g;
}

MShape* floorAndBars()
{
    MGeometryGraph* g = plane(-5, 5);
    MExpression floor("floor(x)");
    g->plotFunction(floor, kPurple, kPurple, 1, 1, 1, 1, 0.01, nullptr);
    // addAreaBars takes an MExpression, so the parabola is kept as one while plot builds its own
    // from the same text.
    const MExpression square("x^2/4");
    plot(g, "x^2/4", kBlue);
    g->addAreaBars(square, 1, 0, 4, 0.5, kBlue, 255, kBlue, 60);
    return g;
}

MShape* inequalities()
{
    MGeometryGraph* g = plane(-10, 10);
    // The boundaries are the line y = -x/2 + 1, the vertical x = 4, and the parabola with vertex
    // (0, -8) that reaches y = 10 at x = ±6. The strict < and the >= come from the strings.
    const MInequality below("y < -x/2 + 1");
    g->graphInequality(&below, kBlue, kBlue, kBlue, 50, 1, 1, 1, 0.01);
    const MInequality right("x >= 4");
    g->graphInequality(&right, kRed, kRed, kRed, 50, 1, 1, 1, 0.01);
    const MInequality parabola("y >= x^2/2 - 8");
    g->graphInequality(&parabola, kGreen, kGreen, kGreen, 50, 1, 1, 1, 0.01);
    return g;
}

MShape* systemOfInequalities()
{
    MGeometryGraph* g = plane(-10, 10);
    CString error;
    // y = x + 1 and y = -2x meet at (-1/3, 2/3). x = 6 meets them at y = 7 and y = -12, the last
    // outside the -10..10 plane.
    g->drawUserCommand("system(y < x+1, y >= -2x, x < 6)", kBlue, 1.0, "system", &error);
    return g;
}

MShape* commands()
{
    MGeometryGraph* g = plane(-10, 10);
    MUserGraphElementList lines;
    // A bare pair such as (2, 2) is also a command. The function row limits x^3/20 to -4 < x <= 3,
    // running from -3.2 up to 1.35.
    const struct
    {
        const char* command;
        int colour;
    } rows[] = {
        {"line(-9, -9, -3, 5)", kBlue},
        {"rect(-2, 6, 3, 9)", kRed},
        {"triangle(5, 5, 9, 5, 7, 9)", kGreen},
        {"circle(5, -5, 3)", kPurple},
        {"ellipse(-5, -6, 4, 2)", kBlue},
        {"arc(0, 0, 3, 0, 135)", kRed},
        {"(2, 2)", kRed},
        {"function(x^3/20, -4 < x <= 3)", kGreen},
    };
    // Each row becomes one MUserGraphElement with its command and colour, and the list draws them
    // all onto g in a single drawAll after the loop.
    for (const auto& row : rows) {
        auto* element = new MUserGraphElement;
        element->setCommand(row.command);
        element->setColour(row.colour);
        lines.append(element);
    }
    lines.drawAll(g);
    return g;
}

MShape* shadeBetween()
{
    MGeometryGraph* g = plane(-4, 4, 2300);
    // e^(-xx)*3 and the 3e^-xx below are the same curve written two ways; the first shadebetween
    // carries the bounds -1 and 2.
    plot(g, "e^(-xx)*3", kBlue);
    CString error;
    g->drawUserCommand("shadebetween(3e^-xx, 0, -1, 2)", kBlue, 1.0, "area", &error);
    g->drawUserCommand("y = x - 2", kRed, 1.0, "line", &error);
    // Without bounds, x - 2 = x²/2 - 2 gives x = 0 and x = 2 as the crossings. On that span the
    // line is the upper curve: at x = 1 it gives -1 against -1.5.
    g->drawUserCommand("shadebetween(x-2, x^2/2-2)", kRed, 1.0, "between", &error);
    return g;
}

MShape* piecewiseGraph()
{
    MGeometryGraph* g = plane(-5, 5);
    MPiecewiseFunction f;
    // The pieces meet as the caption's dots need. At x = -1, x + 3 ends open at 2 and 1 starts
    // closed. At x = 1, the constant 1 ends open, the single value 3 is closed, and 4 - x starts
    // open at 3.
    f.parse("piecewise function [ x+3 ] if [x < -1], [ 1 ] if [-1 <= x < 1], [ 3 ] if [x = 1], "
            "[ 4 - x ] if [x > 1]");
    f.drawOnGraph(*g, kBlue);
    MPiecewiseFunction hole;
    // On 1 <= x <= 3 this equals x - 3 but is undefined at x = 1, so it runs from a hole at (1,
    // -2) to (3, 0).
    hole.parse("piecewise [ (x^2-1)/(x-1) - 4 ] if [1 <= x <= 3]");
    hole.drawOnGraph(*g, kRed);
    return g;
}

MShape* functionOfY()
{
    MGeometryGraph* g = plane(-6, 6, 2300);
    CString error;
    // The cubic in y crosses x = 0 at y = -2, 1 and 3. x = y² - 4 opens right from (-4, 0) and is
    // drawn at 1.5 where the others use 1.0.
    g->drawUserCommand("x = (y+2)(y-1)(y-3)/2", kBlue, 1.0, "", &error);
    g->drawUserCommand("x = y^2 - 4", kRed, 1.5, "", &error);
    g->drawUserCommand("y = 2x + 1", kGreen, 1.0, "", &error);
    return g;
}

MShape* table()
{
    MTable t;
    // Row 0 holds the heads; every entry, heads included, is parsed as an MExpression.
    const char* cells[3][3] = {{"x", "y", "x^2-1"}, {"-1", "1/2", "0"}, {"2", "sqrt(5)", "3"}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            t.setEntry(i, j, MMathList(MMathObject(MExpression(cells[i][j]))));
    }
    t.getColumn(0).setBackground(0xF0E0D0);
    for (int j = 0; j < 3; ++j)
        t.entry(0, j)->horizontalAlignment = 2;
    t.setAllBorders(MElementStyle(0, 10, 0));
    t.setRowBorder(0, 1, 3, MElementStyle(0, 30, 0));
    MShape* figure = t.toShape();
    // The finished table shape is enlarged by half.
    figure->scale(1.5);
    return figure;
}

// The older function graph: a shaded inequality, a curve, a vertical line and
// a point; it hangs below its top-left corner.
void olderGraph(QPainter* painter, const CPoint& topLeft)
{
    // 1.6 inches: with its margins it fits the cell below the caption.
    MGraph graph(-5, 5, -5, 5, 1.6, 1.6);
    graph.addFunctionCopy(
        MGraphFunction(MExpression("x^2/2-3"), 0xD20000, 25, 10, graphRelation::kGreaterEq));
    graph.addFunctionCopy(
        MGraphFunction(MExpression("-x+1"), 0x00AA00, 25, 10, graphRelation::kLess));
    graph.addVerticalLineCopy(MVerticalLine(3, 0x0000FF, 20, 10, graphRelation::kEqual));
    graph.addPointCopy(
        MGraphPoint(MOrderedPair(MExpression(-2), MExpression(4)), 0x800080, 80, 10));
    // at is a writable copy, handed to draw in place of the const topLeft.
    CPoint at = topLeft;
    graph.draw(painter, at, false);
}

// Number lines: a closed interval, an open ray, a point.
void numberLines(QPainter* painter, const CPoint& topLeft)
{
    MLineGraph closed(-3, 5, 2.2);
    // The first and last numbers of each MInterval match the caption's ends: 1 for the closed
    // [-1.5, 2] and {14}, 0 for the open (4, 12).
    closed.addInterval(MInterval(1, -1.5, 2, 1));
    MLineGraph ray(-12, 12, 2.2);
    ray.addInterval(MInterval(0, 4, 12, 0));
    MLineGraph point(0, 20, 2.2);
    point.addInterval(MInterval(1, 14, 14, 1));
    int y = topLeft.y;
    for (const MLineGraph* line : {&closed, &ray, &point}) {
        // Draws each line twice: first at a throwaway (0, 0) with true, used here only for its
        // extent, then for real, placed ascent below y so its top sits at y.
        CPoint probe(0, 0);
        const MExtent e = line->draw(painter, probe, true);
        CPoint at(topLeft.x, y - e.ascent());
        line->draw(painter, at, false);
        // The next line starts its height plus 500 lower. For example, ascent 300 and height 600
        // put the first line at topLeft.y - 300 and the next top 1100 below topLeft.y.
        y -= e.height() + 500;
    }
}

// A question text as a document carries it: a piecewise function read from
// its markup, then an older graph and a number line as items of the same
// text, wrapped to the cell. The graph hangs below its line; the number line
// stands on its baseline.
void textWithGraphs(QPainter* painter, const CPoint& topLeft)
{
    MMathList question;
    question.parseMarkup("f(x) = [piecewise function [ x+2 ] if [x < 0], [ 2-x ] if [x >= 0]] "
                         "has the graph ");
    MGraph graph(-4, 4, -4, 4, 0.7, 0.7);
    graph.addFunctionCopy(
        MGraphFunction(MExpression("x+2"), 0xD20000, 25, 10, graphRelation::kEqual));
    graph.addFunctionCopy(
        MGraphFunction(MExpression("2-x"), 0x00AA00, 25, 10, graphRelation::kEqual));
    // After the parsed markup, the graph, a string, the number line and " ." are appended as
    // objects of the same list.
    question.add(MMathObject(graph));
    question.add(MMathObject(" and f(x) \xE2\x89\xA5 1 on "));
    auto* line = new MLineGraph(-4, 4, 1.2);
    line->addInterval(MInterval(1, -1, 1, 1));
    question.add(MMathObject(MMathObject::LineGraphKind, line));
    question.add(MMathObject(" ."));
    // Wrapping comes before measure, so the ascent used to place the text is that of the wrapped
    // layout; moving at.y down by it puts the first line's top at topLeft.
    question.wrapToWidth(3300, painter);
    CPoint at = topLeft;
    at.y -= question.measure(painter).ascent();
    question.draw(painter, at, false);
}

} // namespace

std::vector<Cell> graphCells()
{
    // The last three cells pass nullptr for the shape builder and give instead a function that
    // paints straight onto the sheet from a top-left point.
    return {
        {"plane: x^2/4-3, 1/x with asymptotes, a hole", &curvesAndAsymptotes},
        {"(2x+1)/(x-2), sqrt(x+4), ln x", &rationalWithTwoAsymptotes},
        {"tan x on a radian axis (steps pi/4)", &radianTangent},
        {"2 sin x on a degree axis (steps 45)", &degreeSine},
        {"greatest integer with dots; right-end bars", &floorAndBars},
        {"y < -x/2+1, x >= 4, y >= x^2/2-8", &inequalities},
        {"system(y < x+1, y >= -2x, x < 6)", &systemOfInequalities},
        {"commands: line rect triangle circle ellipse arc", &commands},
        {"ShadeBetween with and without bounds", &shadeBetween},
        {"piecewise function with filled and hollow dots", &piecewiseGraph},
        {"functions of y and a line", &functionOfY},
        {"table: ruled, a heavier line under the heads", &table},
        {"older graph: shaded y >= x^2/2-3 and y < 1-x, x = 3, a point", nullptr, &olderGraph},
        {"number lines: [-1.5, 2], (4, 12), {14}", nullptr, &numberLines},
        {"a text: piecewise function, older graph, number line", nullptr, &textWithGraphs},
    };
}
