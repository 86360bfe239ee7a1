/*
 * Builds a fixed set of sample figures and a math list that holds figure items, then puts them
 * through the calls a page makes on a figure or a question text. sampleFigures hands back owned
 * objects: plain elements, nested shapes, a plotted plane, named quadrilaterals and curves, and
 * solids. Before the solids it reseeds the generator that runtimeSrand drives, so any caller's
 * random sequence restarts there. useFigure measures, paints, hashes, dumps, clones and compares
 * one figure, and useFigureList does the same to a list before passing each figure item in it to
 * useFigure. The results of these calls are discarded, so they show only that each call completes.
 */
#pragma once

// One figure of every archived figure class, and the use a page makes of a
// figure (measure, paint, hash, compare, copy), shared by the figure record
// tests and the figure records fuzz target.

#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/elements/MElementStyle.h"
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
#include "graphics/notation/NotationFigures.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/M3DGraph.h"
#include "graphics/solids/MCone.h"
#include "graphics/solids/MLabelledSolids.h"
#include "graphics/solids/MPrism.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

// Every figure is new on each call and owned by the returned vector through unique_ptr, so the
// caller frees them all by dropping the vector.
inline std::vector<std::unique_ptr<MGeometryElement>> sampleFigures()
{
    std::vector<std::unique_ptr<MGeometryElement>> figures;
    // A figure passed to add belongs to the vector from then on. Elements passed to a shape's
    // addElement are not added here, so they reach the vector only inside that shape.
    auto add = [&](MGeometryElement* e) { figures.emplace_back(e); };

    auto* segment = new MSimpleLineSegment(0, 0, 1000, 250, "AB");
    // setColor returns the style, so setLineStyle applies to the same style object.
    segment->style().setColor(0x0000FF, 200).setLineStyle(1);
    add(segment);
    add(new MSimpleCircle(MPoint(100, -50), 300, "circle"));
    add(new MSimpleEllipse(MPoint(0, 0), 300, 500, "ellipse"));
    add(new MSimpleArc(MPoint(10, 10), 200, 30, 300, "arc", false));
    auto* bezier = new MSimpleBezierFigure("curve");
    bezier->appendSegment(MPoint(0, 0), MPoint(0, 300), MPoint(300, 300), MPoint(300, 0));
    bezier->appendControlsAndEnd(MPoint(300, -300), MPoint(600, -300), MPoint(600, 0));
    add(bezier);
    add(new MSimplePolygon(5, 200, 1, "pentagon"));
    auto* polyline = new MSimplePolyLine("zigzag");
    // x steps by 100 while i % 2 makes y alternate 0, 100, 0, and so on. That gives six points
    // from (0, 0) to (500, 100).
    for (int i = 0; i < 6; ++i)
        polyline->addPoint(MPoint(100 * i, (i % 2) * 100));
    add(polyline);
    auto* label = new MLabel("Label", MPoint(30, 40), 68, "label");
    label->setDirection(MVector(1, 1));
    label->setRotation(30);
    label->setLeaderPoint(MPoint(0, 0));
    add(label);
    add(new MPointElement(12.5, -7.25, "dot"));

    // The outer shape holds a segment, a whole inner shape and angle arcs, so anything that walks
    // a figure's children must go down two levels here.
    auto* shape = new MShape("figure");
    shape->addElement(new MSimpleLineSegment(0, 0, 500, 0, "base"));
    auto* inner = new MShape("inner");
    inner->addElement(new MSimpleCircle(MPoint(250, 250), 100, "c"));
    inner->addElement(new MLabel("in", MPoint(250, 250), 68, "l"));
    shape->addElement(inner);
    shape->addAngleArcs(2, MPoint(500, 0), MPoint(0, 0), MPoint(0, 500), 0, 0, 1, "arcs", 0xFF);
    shape->setAlignment(3);
    add(shape);

    auto* line = new MLineSegment(0, 0, 1200, 400, "PQ");
    line->addArrows(1, true);
    line->addLengthLabel(true, 0, 0.1, 100);
    line->addPoint1Dot(50);
    add(line);

    auto* polygon = new MPolygon(5, 600, "pent");
    polygon->addVertexDots(0);
    polygon->addRightAngleBracket(2, 1, 0);
    add(polygon);

    auto* triangle = new MTriangle(900, 1200, 1500, MTriangle::ThreeSides, "T");
    triangle->addVertexLabels("ABC", "", 12, 20);
    triangle->addRightAngleBracket(1, 1, 0);
    // The three vertices are read from the triangle itself after it is built, so the arcs follow
    // whatever corners the three side lengths produced.
    triangle->addAngleArcs(1, triangle->vertex(1), triangle->vertex(2), triangle->vertex(3), 0, 0,
                           1, "T Angle 2", 0);
    triangle->addSideLengthLabels(1, 100);
    add(triangle);

    // A small plane (a record of a few kilobytes): its axes with names and
    // a grid, a curve with its asymptotes, an inequality, bars, a command.
    auto* graph = new MGeometryGraph(-2, 3, -1, 4, 720, 720, 1, 1, 0, 0, "plane", 1, 1, 0);
    // The plane's x variable is renamed to t, but the plotted function is still written in x.
    graph->setXVariable("t");
    graph->plotFunction(MExpression("1/(x-1)"), 0xFF0000, 0x0000FF, 1, 1, 1, 1, 0.01, nullptr);
    const MInequality below("y < x/2");
    graph->graphInequality(&below, 0xAA00, 0xAA00, 0xAA00, 50, 1, 1, 1, 0.01);
    graph->addAreaBars(MExpression("x^2/4"), 2, 0, 3, 1, 0, 255, 0xFF, 60);
    CString error;
    graph->drawUserCommand("circle(-1, 2, 1)", 0xFF, 1.5, "ring", &error);
    add(graph);
    // The named figures and solids.
    auto* arc = new MArc(MPoint(0, 0), 400, 20, 160, false, "arc");
    arc->addStartArrow(1);
    arc->addEndArrow(1);
    arc->addStartSide();
    arc->addEndSide();
    add(arc);
    add(new MCircle(10, 20, 300, "circle"));
    add(new MRectangle(300, 500, "rectangle"));
    add(new MSquare(250, "square"));
    auto* rhombus = new MRhombus;
    rhombus->addVertex(MPoint(0, 0));
    rhombus->addVertex(MPoint(100, 200));
    rhombus->addVertex(MPoint(300, 200));
    rhombus->addVertex(MPoint(200, 0));
    add(rhombus);
    auto* parallelogram = new MParallelogram("parallelogram");
    // assign runs only after the rhombus has all four vertices, so the parallelogram is taken from
    // a complete quadrilateral.
    parallelogram->assign(rhombus);
    add(parallelogram);
    // The trapezoid and the plain quadrilateral get no vertices, so figures with nothing in them
    // go through the same use as the rest.
    add(new MTrapezoid);
    add(new MQuadrilateral);
    // The kite's vertices mirror each other across the y axis: (-100, 200) against (100, 200),
    // with (0, 0) and (0, 500) on the axis.
    auto* kite = new MKite;
    kite->addVertex(MPoint(0, 0));
    kite->addVertex(MPoint(-100, 200));
    kite->addVertex(MPoint(0, 500));
    kite->addVertex(MPoint(100, 200));
    add(kite);
    auto* chain = new MPolyLine("polyline");
    // x runs 0, 150, 300, 450 and 600 while y alternates between 0 and 120, giving a zigzag of
    // five points.
    for (int i = 0; i < 5; ++i)
        chain->addPoint(MPoint(150.0 * i, (i % 2) * 120.0));
    chain->addStartArrow(1);
    chain->addEndArrow(1);
    add(chain);
    auto* curve = new MBezierFigure("curve");
    curve->addCurve(MPoint(0, 0), MPoint(0, 300), MPoint(300, 300), MPoint(300, 0));
    curve->addArrows(0.8);
    const MLabel mark("t", MPoint(0, 0), 68, "");
    curve->addCurveLabel(0, 0.5, &mark, 0, MShape::kPlaceOffDiagonal, "mark");
    add(curve);
    auto* spiral = new MSpiral(0, 450, 100, 400, "spiral");
    spiral->addEndArrow(1);
    add(spiral);
    auto* parallel = new MParallelAndTransversal("parallel");
    parallel->addElement(new MSimpleLineSegment(0, 0, 800, 0, "l1"));
    parallel->addElement(new MSimpleLineSegment(0, 300, 800, 300, "l2"));
    add(parallel);

    // This seed is set right before the solids are built, so whatever those builders draw follows
    // from it on every call.
    runtimeSrand(11);
    // base is a local 500 by 300 rectangle. The prism and the box are built from its address,
    // while the pyramid gets a new polygon constructed from it.
    MPolygon base("base");
    base.addVertex(MPoint(0, 0));
    base.addVertex(MPoint(0, 300));
    base.addVertex(MPoint(500, 300));
    base.addVertex(MPoint(500, 0));
    auto* prism = new MPrism("prism");
    prism->build(&base, 400, 35, 0, "p");
    add(prism);
    auto* boxPrism = new MRectangularPrism("box");
    boxPrism->build(&base, 200, 0, -30, "b");
    add(boxPrism);
    auto* pyramid = new MPyramid("pyramid");
    pyramid->addElement(new MPolygon(base));
    pyramid->addElement(new MLineSegment(0, 0, 250, 600, "edge"));
    add(pyramid);
    add(new MRectangularPyramid("rectangular pyramid"));
    // These solids are set up by writing their public fields straight after construction, not by a
    // build call.
    add(new MTriangularPrismEx(700, 1680, 1820, 1400, "T"));
    auto* boxEx = new MRectangularPrismEx("box");
    boxEx->fields[1] = 3.5;
    add(boxEx);
    auto* polygonPrism = new MPolygonPrismEx("n-gon");
    polygonPrism->count = 6;
    add(polygonPrism);
    auto* triangularPyramid = new MTriangularPyramidEx("tp");
    triangularPyramid->fields[3] = 2;
    add(triangularPyramid);
    auto* rectangularPyramid = new MRectangularPyramidEx("rp");
    rectangularPyramid->flag = 1;
    add(rectangularPyramid);
    auto* polygonPyramid = new MPolygonPyramidEx("pp");
    polygonPyramid->count = 5;
    add(polygonPyramid);
    auto* cone = new MCone(300, 100, 60, "cone");
    cone->addRadiusLabel(MLabel("r", MPoint(0, 0), 68, ""));
    add(cone);
    auto* cylinder = new MCylinder("cylinder");
    cylinder->measures[0] = 2;
    add(cylinder);
    auto* sphere = new MSphere("sphere");
    sphere->measures[1] = 1.5;
    add(sphere);
    auto* axes = new M3DGraph(1440, 1, 1, "axes");
    axes->addPoint3D(1, -1, 1, 2, 255);
    add(axes);
    return figures;
}

// Lists of text with figure items, as question texts hold them: every
// notation figure and the three-dimensional axes.
inline MMathList sampleFigureList()
{
    MMathList list;
    list.add(MMathObject("Name "));
    list.append(makeLineNameList("AB"));
    list.append(makeRayNameList("CD"));
    list.append(makeSegmentNameList("EF"));
    list.add(makeSegmentMeasureObject("GH"));
    list.append(makeArcNameList("IJ", "m"));
    list.append(makeTriangleNameList("KLM"));
    list.append(makeAngleNameList("NPQ", true));
    list.append(makeCircleNameList("O"));
    list.add(makeCongruentSignObject());
    // The cast to MShape* picks the add that receives a shape, the same way the notation items
    // above go in through add or append.
    list.add(static_cast<MShape*>(new M3DGraph(1440, 1, 0, "axes")));
    return list;
}

// What a page does with a figure it read: measure with and without the pen,
// measure and paint on a small image, hash it, compare it, copy it, dump it.
inline void useFigure(const MGeometryElement& figure)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Both calls write into the same four ints. The second, offset by (-7, 11) and with the flag
    // set, overwrites what the first found.
    figure.getExtent(0, 0, minX, maxX, minY, maxY, false);
    figure.getExtent(-7, 11, minX, maxX, minY, maxY, true);
    figure.getSize();
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The painter is declared after the canvas, so it is destroyed first and stops painting before
    // the image it paints on goes.
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    const CPoint origin(100, -100);
    // Drawing once with the flag set and once without makes both paths run on the same painter.
    figure.draw(&painter, &origin, true);
    figure.draw(&painter, &origin, false);
    CPoint position(0, -200);
    figure.print(&painter, &position, false);
    figure.hashKey();
    figure.dump(0);
    figure.children();
    // The clone is freed when useFigure returns, and it is the object each comparison below
    // measures against.
    const std::unique_ptr<MGeometryElement> copy(figure.clone());
    if (const MShape* shape = figure.asShape()) {
        shape->isEqual(copy->asShape());
        shape->leafCount();
        shape->labelsOverlapAnything(0, true);
        double value = 0;
        shape->maxLabelValue(value);
        // The trailing underscore is there because inline is a keyword.
        CPoint inline_(0, 0);
        shape->printInline(&painter, &inline_, false);
    } else {
        figure.isEqualLeaf(*copy);
    }
}

// What a page and the export do with a question text that may hold figures:
// measure and paint it, take its texts, ask its queries, copy it, and use
// each figure it holds as a page would.
inline void useFigureList(const MMathList& list)
{
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    list.measure(&painter);
    CPoint at(0, -300);
    list.draw(&painter, at, false);
    list.plainText();
    list.toMarkup();
    list.mathJaxText(2);
    list.fingerprint();
    list.hasIllegalItem();
    list.containsGraphic();
    double value = 0;
    list.maxValue(value);
    // The copy is marked as an answer before the comparison, and the result of == is discarded.
    MMathList copy(list);
    copy.markAsAnswer();
    (void)(copy == list);
    // Text items give no shape, so only the figure items in the list are passed on to useFigure.
    for (int i = 0; i < list.getCount(); ++i) {
        if (const MShape* figure = list.getAt(i)->shape())
            useFigure(*figure);
    }
}
