// The figure sheet's conic sections: ellipses with their centre, foci,
// vertices and co-vertices; circles with their centre and tangents;
// parabolas with labelled vertex, focus, axis and directrix; hyperbolas with
// their central rectangle, asymptotes, vertices and foci.

#include "figure_sheet.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"

namespace {

// Colours are passed as plain ints to every draw call below.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00AA00;
constexpr int kPurple = 0x800080;
// Every graph maker receives this value as the graph's size.
constexpr double kSize = 2800;

MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Shared by both ellipse cells: centre, foci, vertices and co-vertices each get their own colour.
// When no graph is made, a placeholder shape with text is returned instead of null, because the
// sheet calls getSize on every built figure without checking.
MShape* ellipseWithPoints(const MEllipse& e)
{
    MGeometryGraph* g = e.makeSquareGraph(8, kSize);
    if (!g)
        return new MShape(CString("no graph"));
    e.drawCenter(g, 0, kPurple);
    e.drawFoci(g, 0, kRed);
    e.drawVertices(g, 0, kBlue);
    e.drawCoVertices(g, 0, kGreen);
    return g;
}

MShape* horizontalEllipse()
{
    MEllipse e;
    e.setCoefficients(MExpression(4), MExpression(0), MExpression(9), MExpression(0),
                      MExpression(-36));
    return ellipseWithPoints(e);
}

MShape* shiftedVerticalEllipse()
{
    return ellipseWithPoints(MEllipse(pair("-2", "1"), MExpression(3), MExpression(5)));
}

// The coefficients give x^2 - 6x + y^2 + 4y - 12 = 0. Completing the squares adds 9 and 4, giving
// (x-3)^2 + (y+2)^2 = 12 + 9 + 4 = 25, as the caption says.
MShape* circleWithTangents()
{
    MConicCircle c;
    c.setCoefficients(MExpression(1), MExpression(-6), MExpression(1), MExpression(4),
                      MExpression(-12));
    // A fitted graph is used here, while every other cell asks for a square range.
    MGeometryGraph* g = c.makeFittedGraph(kSize);
    if (!g)
        return new MShape(CString("no graph"));
    c.drawCenter(g, kPurple);
    for (const MEquation& tangent : {c.verticalTangent(true), c.verticalTangent(false),
                                     c.horizontalTangent(true), c.horizontalTangent(false)}) {
        // graphLine may return null, and only the lines it does draw are recoloured.
        if (MLineSegment* line = g->graphLine(tangent))
            line->setColor(kGreen, nullptr, true);
    }
    return g;
}

// All three points lie at distance 5 from the origin (0 + 25, 25 + 0, 9 + 16), so the circle has
// centre (0, 0) and radius 5, and range 7 leaves room around it. The points are then added so they
// show beside the centre.
MShape* circleThroughThreePoints()
{
    MConicCircle c;
    c.setFromThreePoints(pair("0", "5"), pair("5", "0"), pair("-3", "-4"));
    MGeometryGraph* g = c.makeSquareGraph(7, kSize);
    if (!g)
        return new MShape(CString("no graph"));
    c.drawCenter(g, kRed);
    for (const MOrderedPair& p : {pair("0", "5"), pair("5", "0"), pair("-3", "-4")})
        g->addPointFromPair(p);
    return g;
}

MShape* parabolaWithFeatures(const MParabola& p, int range)
{
    MGeometryGraph* g = p.makeSquareGraph(range, kSize);
    if (!g)
        return new MShape(CString("no graph"));
    p.drawAxisOfSymmetry(g, true, kGreen);
    p.drawDirectrix(g, true, kPurple);
    p.drawVertex(g, true, kBlue);
    p.drawFocus(g, true, kRed);
    return g;
}

MShape* upwardParabola()
{
    MParabola p;
    // Vertex (1, -3) with 1/2 and true gives y = (x-1)^2/2 - 3. The sideways cell passes false
    // with -1/2 for the caption's x-form.
    p.setFromVertex(pair("1", "-3"), MExpression("1/2"), true);
    return parabolaWithFeatures(p, 8);
}

MShape* sidewaysParabola()
{
    MParabola p;
    p.setFromVertex(pair("1", "-2"), MExpression("-1/2"), false);
    return parabolaWithFeatures(p, 8);
}

// Shared by both hyperbola cells, with the same placeholder rule as the ellipses. With semi-axes 3
// and 2, c = sqrt(9 + 4) ≈ 3.61, so the foci fit inside range 8.
MShape* hyperbolaWithFeatures(const MHyperbola& h)
{
    MGeometryGraph* g = h.makeSquareGraph(8, kSize);
    if (!g)
        return new MShape(CString("no graph"));
    h.drawCentralRectangle(g, kGreen);
    h.drawAsymptotes(g, kPurple);
    h.drawVertices(g, kBlue);
    h.drawFoci(g, kRed);
    return g;
}

MShape* horizontalHyperbola()
{
    return hyperbolaWithFeatures(MHyperbola(pair("0", "0"), MExpression(3), MExpression(2), true));
}

MShape* shiftedVerticalHyperbola()
{
    // Centred at (1, -1) and opening vertically, its foci sit near y = 2.6 and y = -4.6, still
    // within range 8.
    return hyperbolaWithFeatures(
        MHyperbola(pair("1", "-1"), MExpression(3), MExpression(2), false));
}

} // namespace

// Each cell holds a builder function, so a figure is made only when the sheet calls it. Each
// caption states the equation its builder uses.
std::vector<Cell> conicCells()
{
    return {
        {"ellipse 4x^2+9y^2=36: centre, foci, vertices, co-vertices", &horizontalEllipse},
        {"ellipse centre (-2, 1), semi-axes 3 and 5", &shiftedVerticalEllipse},
        {"circle (x-3)^2+(y+2)^2=25, fitted, its four tangents", &circleWithTangents},
        {"circle through (0,5), (5,0), (-3,-4) with its centre", &circleThroughThreePoints},
        {"y=(x-1)^2/2-3: vertex, focus, axis, directrix", &upwardParabola},
        {"x=-(y+2)^2/2+1: vertex, focus, axis, directrix", &sidewaysParabola},
        {"x^2/9-y^2/4=1: rectangle, asymptotes, vertices, foci", &horizontalHyperbola},
        {"(y+1)^2/4-(x-1)^2/9=1 with its features", &shiftedVerticalHyperbola},
    };
}
