// The figures of the figure sheet, one builder per cell (also the corpus
// of the SVG optimiser's tests, which draw each cell as an image).

#include "figure_sheet.h"

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MArc.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/figures/MParallelAndTransversal.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/M3DGraph.h"
#include "graphics/solids/MCone.h"
#include "graphics/solids/MLabelledSolids.h"
#include "graphics/solids/MPrism.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Wraps the text in an MFancyText set in Times New Roman at 12. It anchors it at the origin with
// code 68 and an empty name; the figure methods that receive it get their own placement arguments.
MLabel letterLabel(const char* text)
{
    return MLabel(MMathObject(MFancyText(text, 2, 12, "Times New Roman", 0)), MPoint(0, 0), 68,
                  CString());
}

// Draws six sample lines stacked 300 apart going down, from y 0 to -1500, each 1500 long, with its
// style's name at x 1600 at the same height.
MShape* styles()
{
    auto* shape = new MShape("styles");
    // codes and names are parallel arrays read by the same index, so i = 5 pairs code 7 with "long
    // dashes". A change to one array needs the matching change to the other, and the loop bound 6
    // must follow their length.
    const int codes[] = {0, 1, 2, 3, 4, 7};
    const char* names[] = {"solid", "dashed", "dotted", "dash-dot", "dash-dot-dot", "long dashes"};
    for (int i = 0; i < 6; ++i) {
        auto* line = new MSimpleLineSegment(0, -300.0 * i, 1500, -300.0 * i, "");
        // The solid line at i = 0 is drawn 30 wide and the patterned ones 15; setLineStyle returns
        // an object with setWidth, so the two calls chain.
        line->style().setLineStyle(codes[i]).setWidth(i == 0 ? 30 : 15);
        shape->addElement(line);
        shape->addElement(new MLabel(names[i], MPoint(1600, -300.0 * i), 65, ""));
    }
    return shape;
}

MShape* curves()
{
    auto* shape = new MShape("curves");
    shape->addElement(new MSimpleCircle(500, 0, 450, "circle"));
    auto* ellipse = new MSimpleEllipse(MPoint(1900, 0), 600, 1200, "ellipse");
    // The ellipse is rotated 25 about its own centre (1900, 0), so it turns in place rather than
    // swinging away.
    ellipse->rotate(MPoint(1900, 0), 25);
    ellipse->style().setColor(0xAA0000);
    shape->addElement(ellipse);
    auto* arc = new MSimpleArc(MPoint(500, -1300), 450, 30, 250, "arc", false);
    arc->style().setWidth(25).setColor(0x00AA00);
    shape->addElement(arc);
    // The dot sits at (500, -1300), the centre given to the arc above, so the caption's dot marks
    // the arc's centre.
    shape->addElement(new MPointElement(500, -1300, "centre"));
    auto* bezier = new MSimpleBezierFigure("bezier");
    // The first piece takes four points; appendControlsAndEnd then gets only three, its start
    // being the first piece's end (1900, -1300).
    bezier->appendSegment(MPoint(1300, -1700), MPoint(1300, -900), MPoint(1900, -900),
                          MPoint(1900, -1300));
    bezier->appendControlsAndEnd(MPoint(1900, -1700), MPoint(2500, -1700), MPoint(2500, -900));
    shape->addElement(bezier);
    return shape;
}

MShape* pointLists()
{
    auto* shape = new MShape("lists");
    auto* wave = new MSimplePolyLine("wave");
    // Makes 61 points, x from 0 to 2400 in steps of 40. sin(i·π/15) repeats every 30 steps (1200
    // units), so i = 0..60 draws two full waves of height ±300 that end on zero.
    for (int i = 0; i <= 60; ++i)
        wave->addPoint(MPoint(40.0 * i, 300 * std::sin(i * M_PI / 15)));
    shape->addElement(wave);
    // The hexagon and pentagon calls differ in the third argument, 0 against 1, and the caption
    // calls the second one filled. Both are moved to y -1900, well below the wave's ±300 band.
    auto* hexagon = new MSimplePolygon(6, 500, 0, "hexagon");
    hexagon->translate(200, -1900);
    shape->addElement(hexagon);
    auto* filled = new MSimplePolygon(5, 550, 1, "pentagon");
    filled->style().setColor(0x2AB5FD);
    filled->translate(1500, -1900);
    shape->addElement(filled);
    return shape;
}

MShape* anchorFlags()
{
    auto* shape = new MShape("flags");
    // Lays out a 3 by 3 grid of anchor points, 900 apart across and 700 apart down. Each label
    // gets the code in flags for its cell and prints that same code, so the sheet shows where each
    // code puts text around its dot.
    const int flags[3][3] = {{34, 36, 33}, {66, 68, 65}, {10, 12, 9}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MPoint at(900.0 * col, -700.0 * row);
            auto* dot = new MPointElement(at, "");
            dot->style().setColor(0x0000FF).setWidth(40);
            shape->addElement(dot);
            CString text;
            // CString::Format works like printf, so text becomes the decimal code, e.g. "34" for
            // the top-left cell.
            text.Format("%d", flags[row][col]);
            shape->addElement(new MLabel(text, at, flags[row][col], ""));
        }
    }
    // The turned label uses code 68, the same code letterLabel passes, and is rotated by 30.
    auto* turned = new MLabel("turned 30", MPoint(900, -2200), 68, "");
    turned->setRotation(30);
    shape->addElement(turned);
    return shape;
}

MShape* arrows()
{
    auto* shape = new MShape("arrows");
    auto* ray = new MLineSegment(0, 0, 2200, 0, "ray");
    // The ray gets a dot at its first end and an arrowhead at its second with true in the last
    // slot, where the two-ended line below passes false.
    ray->addPoint1Dot(0);
    ray->addArrowAtPoint2(1, true);
    shape->addElement(ray);
    auto* both = new MLineSegment(0, -600, 2200, -600, "line");
    both->addArrows(1, false);
    shape->addElement(both);
    const double sizes[] = {0.5, 1, 2};
    // Draws three short segments spaced 800 apart, each rising from y -1900 to -1100. Width 10 +
    // 10i and arrow size sizes[i] grow together, so i = 2 draws a 30-wide line with a size-2 head
    // from (1900, -1900) to (2300, -1100).
    for (int i = 0; i < 3; ++i) {
        auto* v = new MLineSegment(300 + 800.0 * i, -1900, 700 + 800.0 * i, -1100, "v");
        v->segment()->style().setWidth(10 + 10 * i);
        v->addArrowAtPoint2(sizes[i], false);
        shape->addElement(v);
    }
    return shape;
}

MShape* angleMarks()
{
    auto* shape = new MShape("angles");
    for (int k = 0; k < 3; ++k) {
        // Places the vertices 900 apart on the x axis. arm1 comes from MVector(0.0) and arm2 from
        // MVector(50 + 20k), that is 50, 70 and 90 for k = 0, 1, 2, both scaled to 800.
        const MPoint vertex(900.0 * k, 0);
        const MPoint arm1 = vertex + MVector(0.0) * 800;
        const MPoint arm2 = vertex + MVector(50.0 + 20 * k) * 800;
        shape->addElement(new MSimpleLineSegment(vertex, arm1, ""));
        shape->addElement(new MSimpleLineSegment(vertex, arm2, ""));
        // The first argument k + 1 gives the three vertices 1, 2 and 3, the counts the caption
        // names.
        shape->addAngleArcs(k + 1, arm1, vertex, arm2, 0, 0, 1, "a", 0xFF3232);
    }
    // a lies 800 to the right of v and b 700 above it, so the two arms are perpendicular and the
    // bracket at v marks a true right angle.
    const MPoint v(300, -1500), a(1100, -1500), b(300, -800);
    shape->addElement(new MSimpleLineSegment(v, a, ""));
    shape->addElement(new MSimpleLineSegment(v, b, ""));
    shape->addRightAngleBracket(a, v, b, 1, 0, "right");
    // d is 700 along MVector(130.0) from w while c runs along the x axis; the value label 230
    // below is 360 - 130, the reflex side of that angle.
    const MPoint w(1900, -1300), c(2600, -1300), d = w + MVector(130.0) * 700;
    shape->addElement(new MSimpleLineSegment(w, c, ""));
    shape->addElement(new MSimpleLineSegment(w, d, ""));
    // The 200 and 1 here, where the plain arcs above pass 0 and 0, go with the caption's reflex
    // arc.
    shape->addAngleArcs(1, c, w, d, 200, 1, 1, "reflex", 0xFF3232);
    shape->addLabelOutsideAngle(makeValueLabel(230, "\xC2\xB0", 9, 0), c, w, d, 220, '(',
                                "reflex label", 0);
    return shape;
}

MShape* segmentFigure()
{
    // The segment from (0, 0) to (2400, 700) is 2500 long, since 2400² + 700² = 2500² (the 24-7-25
    // triangle times 100). Its length is therefore a whole number.
    auto* figure = new MLineSegment(0, 0, 2400, 700, "AB");
    figure->addPoint1Dot(0);
    figure->addLabel(letterLabel("m"), true, 0.3, 0, '2', "", false);
    figure->addLengthLabel(false, 0, 0.1, 100);
    figure->addEndLabel(letterLabel("B"), '(', "end");
    figure->addPerpendicular(600, 250, 0.7, true, "h");
    return figure;
}

MShape* rightTriangle()
{
    // Sides 3, 4, 5 scaled by 450 become 1350, 1800 and 2250; the same 450 is passed again to
    // addSideLengthLabels below.
    auto* t = new MTriangle(3, 4, 5, MTriangle::ThreeSides, "T");
    t->scale(450);
    t->addVertexLabels("ABC", "", 12, 20);
    t->addRightAngleBracket(1, 1, 0);
    // In each addAngleArcs call the middle point is the vertex: vertex 2 gets one arc and the name
    // "B", vertex 3 gets two and the name "C". This matches the letters "ABC", and the different
    // arc counts tell the two angles apart.
    t->addAngleArcs(1, t->vertex(1), t->vertex(2), t->vertex(3), 0, 0, 1, "B", 0);
    t->addAngleArcs(2, t->vertex(2), t->vertex(3), t->vertex(1), 0, 0, 1, "C", 0);
    t->addSideLengthLabels(1, 450);
    return t;
}

MShape* sasTriangle()
{
    // The 50 given to the constructor is repeated in the value label at vertex 1 (P), the middle
    // point of the arc call. Keep the two in step if the angle changes.
    auto* t = new MTriangle(2200, 50, 1600, MTriangle::TwoSidesAndAngle, "S");
    t->addVertexLabels("PQR", "", 12, 20);
    t->addVertexDots(0);
    t->addAngleArcs(1, t->vertex(3), t->vertex(1), t->vertex(2), 0, 0, 1, "P", 0);
    t->addAngleLabel(1, makeValueLabel(50, "\xC2\xB0", 9, 0), 1, 0, '(', false);
    t->addSideLengthLabels(0.1, 100);
    return t;
}

MShape* asaTriangle()
{
    // The constructor's angles 35 and 75 are repeated in the value labels at X and Y; the third
    // angle, 180 - 35 - 75 = 70, gets no arc.
    auto* t = new MTriangle(2300, 35, 75, MTriangle::SideAndTwoAngles, "A");
    t->addVertexLabels("XYZ", "", 12, 20);
    t->addAngleArcs(1, t->vertex(3), t->vertex(1), t->vertex(2), 0, 0, 1, "X", 0);
    t->addAngleLabel(1, makeValueLabel(35, "\xC2\xB0", 9, 0), 1, 200, 'A', false);
    t->addAngleArcs(2, t->vertex(1), t->vertex(2), t->vertex(3), 0, 0, 1, "Y", 0);
    t->addAngleLabel(2, makeValueLabel(75, "\xC2\xB0", 9, 0), 1, 0, '(', false);
    return t;
}

MShape* pentagon()
{
    auto* p = new MPolygon(5, 1100, "pent");
    p->addVertexLabels("ABCDE", "", 12, 20);
    p->addVertexDots(0);
    // Side indices run 1 to 5, as vertex indices elsewhere in this file start at 1.
    for (int i = 1; i <= 5; ++i)
        p->addSideLabel(i, letterLabel("s"), 0, '(', false);
    return p;
}

MShape* concave()
{
    auto* p = new MPolygon("dart");
    // The walk K, L, M, N, O goes clockwise (shoelace sum -3,370,000) but turns left at M (1000,
    // 500), which makes M the one reflex corner. Its arms meet at about 104 degrees outside, so
    // the inside angle is about 256.
    for (const MPoint& v : {MPoint(0, 0), MPoint(900, 1600), MPoint(1000, 500), MPoint(2300, 300),
                            MPoint(1500, -400)})
        p->addVertex(v);
    p->addVertexLabels("KLMNO", "", 12, 20);
    // The arc is drawn at vertex 3, M, with 1 in the slot where angleMarks's reflex arc also has
    // 1.
    p->addAngleArcs(1, p->vertex(2), p->vertex(3), p->vertex(4), 0, 1, 1, "M", 0xFF3232);
    // The label is 360 minus interiorAngle(3), cut to a whole number by int().
    p->addAngleLabel(3, makeValueLabel(int(360 - p->interiorAngle(3)), "\xC2\xB0", 9, 0), 1, 0, '(',
                     false);
    return p;
}

MShape* mirrored()
{
    // Reuses rightTriangle under a new name, so any change to that cell also changes this mirrored
    // one.
    MShape* t = rightTriangle();
    t->setName("mirrored");
    t->flipHorizontally();
    return t;
}

MShape* vectorArrow()
{
    const MExpVector2D v{MExpression(3), MExpression(2)};
    // The vector <3, 2> gives the arrow; the axes added by hand are 2200 and 1300 long from the
    // origin.
    MShape* arrow = v.makeShape(2, MPoint(0, 0), MPoint(0, 0), 1.5);
    arrow->addElement(new MSimpleLineSegment(0, 0, 2200, 0, "x axis"));
    arrow->addElement(new MSimpleLineSegment(0, 0, 0, 1300, "y axis"));
    // (3, 2) lies on the vector's line through the origin with slope 2/3, so it gives the arc the
    // arrow's direction even though it is tiny next to the 2200-long x axis.
    arrow->addAngleArcs(1, MPoint(2200, 0), MPoint(0, 0), MPoint(3, 2), 0, 0, 1, "angle", 0);
    return arrow;
}

MShape* arcAndCircle()
{
    auto* shape = new MShape("arcs");
    // The first arc is given 20 then 140 with false. The second is given 200 then 20 with true, so
    // the two calls differ in order and flag as well as in their arrows.
    auto* arc = new MArc(MPoint(0, 0), 900, 20, 140, false, "a");
    arc->addEndArrow(1);
    arc->addStartSide();
    arc->addEndSide();
    shape->addElement(arc);
    auto* both = new MArc(MPoint(1700, -1500), 500, 200, 20, true, "b");
    both->addStartArrow(1);
    both->addEndArrow(1);
    shape->addElement(both);
    shape->addElement(new MCircle(500, -1600, 400, "c"));
    return shape;
}

MShape* quadrilaterals()
{
    auto* shape = new MShape("quadrilaterals");
    auto* rectangle = new MRectangle(600, 1100, "r");
    rectangle->addVertexLabels("ABCD", "", 12, 20);
    shape->addElement(rectangle);
    auto* square = new MSquare(600, "s");
    // The rectangle stays at the origin and the square is moved 1800 to the right; the
    // vertex-built kinds below use rows from y -700 down.
    square->translate(1800, 0);
    square->addRightAngleBracket(1, 1, 0);
    shape->addElement(square);
    // The kinds without builders, from their vertices.
    auto place = [&](MPolygon* p, const std::vector<MPoint>& vertices) {
        for (const MPoint& v : vertices)
            p->addVertex(v);
        shape->addElement(p);
    };
    // Each vertex list keeps its shape's rule. The parallelogram's opposite sides are both (250,
    // 600), and every rhombus side is 650 long (250² + 600² = 650²). The trapezoid has parallel
    // sides of 550 and 1150, and the kite is mirrored about x = 1950.
    place(new MParallelogram("p"), {{0, -1300}, {250, -700}, {1100, -700}, {850, -1300}});
    place(new MRhombus, {{1500, -1300}, {1750, -700}, {2400, -700}, {2150, -1300}});
    place(new MTrapezoid, {{0, -2300}, {300, -1700}, {850, -1700}, {1150, -2300}});
    place(new MKite, {{1950, -2400}, {1600, -1900}, {1950, -1600}, {2300, -1900}});
    return shape;
}

MShape* polylineAndCurve()
{
    auto* shape = new MShape("curves");
    auto* chain = new MPolyLine("p");
    for (int i = 0; i <= 8; ++i)
        chain->addPoint(MPoint(300.0 * i, 400 * std::sin(i * 0.9)));
    chain->addStartArrow(1);
    chain->addEndArrow(1);
    shape->addElement(chain);
    auto* curve = new MBezierFigure("c");
    // The join at (1200, -1900) has its incoming control at (1200, -1200) and its outgoing one at
    // (1200, -2600). Both lie on x = 1200, so the curve passes through the join vertically without
    // a corner.
    curve->addCurve(MPoint(0, -2400), MPoint(0, -1200), MPoint(1200, -1200), MPoint(1200, -1900));
    curve->addCurveTo(MPoint(1200, -2600), MPoint(2400, -2600), MPoint(2400, -1400));
    curve->showControlPoints();
    curve->addStartArrow(1);
    curve->addEndArrow(1);
    const MLabel p = letterLabel("P");
    curve->addAnchorLabel(1, &p, 0, '(', "");
    const MLabel t = letterLabel("t");
    curve->addCurveLabel(0, 0.5, &t, 0, '(', "");
    shape->addElement(curve);
    return shape;
}

MShape* spirals()
{
    auto* shape = new MShape("spirals");
    // 720 is twice 360, the caption's two turns, and the end label prints that same 720.
    auto* turns = new MSpiral(0, 720, 150, 1100, "s");
    turns->addEndArrow(1.2);
    const MLabel theta = letterLabel("720\xC2\xB0");
    turns->addEndLabel(&theta, 30, '(', "");
    shape->addElement(turns);
    // This spiral gets 450 twice where the first has 150 and 1100, and the caption calls it a
    // circular arc. It is moved to (1900, -1700), clear of the first.
    auto* arc = new MSpiral(200, 20, 450, 450, "arc");
    arc->translate(1900, -1700);
    arc->addEndArrow(1);
    shape->addElement(arc);
    return shape;
}

MShape* prismAboutX()
{
    // Seeds with a fixed value before the build, so any random draw made while building comes out
    // the same on every run; prismAboutY builds without reseeding.
    runtimeSrand(2);
    const MPolygon base(5, 800, "base");
    auto* prism = new MPrism("P");
    // The 35 and 0 here become 0 and -35 in prismAboutY; the captions call these tilts about x and
    // about y.
    prism->build(&base, 1300, 35, 0, "p");
    return prism;
}

MShape* prismAboutY()
{
    const MRectangle base(700, 1400, "base");
    auto* prism = new MRectangularPrism("R");
    prism->build(&base, 1500, 0, -35, "r");
    return prism;
}

MShape* triangularPrism()
{
    runtimeSrand(4);
    // The base sides 700, 1680 and 1820 are 5, 12 and 13 times 140, so the base triangle is
    // right-angled (700² + 1680² = 1820²).
    return new MTriangularPrismEx(700, 1680, 1820, 1400, "T");
}

MShape* prismNet()
{
    // Uses the same seed 4 and the same dimensions as triangularPrism, so the net unfolds the
    // prism of the cell before it.
    runtimeSrand(4);
    const MTriangularPrismEx prism(700, 1680, 1820, 1400, "T");
    // The net's labels use Arial at 9, not letterLabel's Times New Roman at 12.
    auto label = [](const char* text) {
        return MLabel(MMathObject(MFancyText(text, 0, 9, "Arial", 0)), MPoint(0, 0), 68, "");
    };
    MShape* net = prism.makeNet(label("Side 1"), label("Side 2"), label("Side 3"), label("Height"),
                                label("Base"), 0, nullptr);
    // Shrinks the finished net to 62 percent of its built size.
    net->scale(0.62);
    return net;
}

MShape* cone()
{
    // The slant-height label is passed by address and the radius labels by value. The second cone
    // is moved 1900 right and 200 down, beside the first.
    auto* cone = new MCone(1800, 800, 65, "K");
    const MLabel slant = letterLabel("s");
    cone->addSlantHeightLabel(&slant);
    cone->addRadiusLabel(letterLabel("r"));
    auto* small = new MCone(1000, 300, 70, "k");
    small->addRadiusLabel(letterLabel("r"));
    small->translate(1900, -200);
    auto* shape = new MShape("cones");
    shape->addElement(cone);
    shape->addElement(small);
    return shape;
}

MShape* documentSolids()
{
    // Nothing builds these; a document gives their elements.
    auto* shape = new MShape("solids");
    auto* pyramid = new MPyramid("pyramid");
    MPolygon* base = new MPolygon("base");
    for (const MPoint& v : {MPoint(0, 0), MPoint(300, 350), MPoint(1200, 350), MPoint(900, 0)})
        base->addVertex(v);
    // Side 2 of the base and the edge from vertex 2, (300, 350), to the apex (600, 1300) become
    // hidden lines. Vertices 2 and 3 are the two at y = 350, the back of the base as drawn.
    makeHiddenLine(*base->side(2));
    pyramid->addElement(base);
    for (int i = 1; i <= 4; ++i) {
        auto* edge = new MLineSegment(base->vertex(i), MPoint(600, 1300), "edge");
        if (i == 2)
            makeHiddenLine(*edge);
        pyramid->addElement(edge);
    }
    shape->addElement(pyramid);
    auto* cylinder = new MCylinder("cylinder");
    // The cylinder's sides stand at x = 2300 ± 400, half of the 800 passed to each ellipse, and
    // run from y 100 to 1150, the two ellipse centres.
    cylinder->addElement(new MSimpleEllipse(MPoint(2300, 100), 260, 800, "bottom"));
    cylinder->addElement(new MSimpleEllipse(MPoint(2300, 1150), 260, 800, "top"));
    cylinder->addElement(new MSimpleLineSegment(1900, 100, 1900, 1150, ""));
    cylinder->addElement(new MSimpleLineSegment(2700, 100, 2700, 1150, ""));
    shape->addElement(cylinder);
    auto* sphere = new MSphere("sphere");
    sphere->addElement(new MSimpleCircle(600, -900, 500, "outline"));
    // The equator's 1000 equals the outline's diameter, twice its radius 500, and line style 1 is
    // the "dashed" entry in styles().
    auto* equator = new MSimpleEllipse(MPoint(600, -900), 220, 1000, "equator");
    equator->style().setLineStyle(1);
    sphere->addElement(equator);
    shape->addElement(sphere);
    auto* parallel = new MParallelAndTransversal("p");
    // Two parallels run at y -1250 and -600, both from x 1700 to 3000; the transversal from (1950,
    // -1400) to (2650, -400) crosses y from below the first to above the second.
    parallel->addElement(new MSimpleLineSegment(1700, -1250, 3000, -1250, ""));
    parallel->addElement(new MSimpleLineSegment(1700, -600, 3000, -600, ""));
    parallel->addElement(new MSimpleLineSegment(1950, -1400, 2650, -400, ""));
    shape->addElement(parallel);
    return shape;
}

MShape* axesWithPoints()
{
    auto* axes = new M3DGraph(2100, 3, 1, "axes");
    // The points (2, 2, 2), (-2, 1, -1) and (1, -2, 1) go in with 1, 2 and 3 in the fourth slot
    // and colours 0, 255 and 0x00AA00.
    axes->addPoint3D(2, 2, 2, 1, 0);
    axes->addPoint3D(-2, 1, -1, 2, 255);
    axes->addPoint3D(1, -2, 1, 3, 0x00AA00);
    return axes;
}

MShape* axesWithoutLetters()
{
    // Differs from axesWithPoints only in passing 4 and 0 for its 3 and 1, and in adding no
    // points.
    return new M3DGraph(2100, 4, 0, "axes");
}

} // namespace

std::vector<Cell> figureCells()
{
    // Each Cell pairs a caption with a builder. The order here is the order of the sheet, and the
    // graph, conic and polar cells follow these.
    std::vector<Cell> cells{
        {"element styles and widths", &styles},
        {"circle, turned ellipse, arc, dot, Bezier chain", &curves},
        {"polyline, polygon, filled polygon", &pointLists},
        {"label anchor flags (dot = anchor), turned label", &anchorFlags},
        {"arrowheads: pulled back, both ends, sizes 0.5 1 2", &arrows},
        {"angle arcs 1 2 3, right angle, reflex arc and label", &angleMarks},
        {"line-segment figure: dot, labels, length, perpendicular", &segmentFigure},
        {"triangle 3-4-5: letters, arcs, right angle, lengths", &rightTriangle},
        {"triangle from two sides and the included angle", &sasTriangle},
        {"triangle from a side and two angles", &asaTriangle},
        {"regular pentagon: letters, dots, side labels", &pentagon},
        {"concave polygon: letters, reflex angle", &concave},
        {"the 3-4-5 triangle mirrored", &mirrored},
        {"the arrow figure of the vector <3, 2>", &vectorArrow},
        {"arcs with arrows and sides, a circle", &arcAndCircle},
        {"rectangle, square; parallelogram, rhombus; trapezoid, kite", &quadrilaterals},
        {"polyline with arrows; Bezier curve, control points, labels", &polylineAndCurve},
        {"spiral of two turns with arrow and label; circular arc", &spirals},
        {"pentagonal prism tilted about x", &prismAboutX},
        {"rectangular prism tilted about y (turned 8 degrees)", &prismAboutY},
        {"triangular prism 700-1680-1820, height 1400", &triangularPrism},
        {"its net with side, height and base labels", &prismNet},
        {"cones: slant height, radius on it, radius by a leader", &cone},
        {"pyramid, cylinder, sphere, parallels (elements given)", &documentSolids},
        {"axes in space: guides, arrows and box of three points", &axesWithPoints},
        {"axes in space without letters", &axesWithoutLetters},
    };
    // Each list is a fresh vector returned by value, so its Cells can be moved out while the loop
    // keeps the temporary alive.
    for (Cell& cell : graphCells())
        cells.push_back(std::move(cell));
    for (Cell& cell : conicCells())
        cells.push_back(std::move(cell));
    for (Cell& cell : polarCells())
        cells.push_back(std::move(cell));
    return cells;
}
