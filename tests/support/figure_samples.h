#pragma once

// One figure of every archived figure class, and the use a page makes of a
// figure (measure, paint, hash, compare, copy), shared by the figure record
// tests and the figure records fuzz target.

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
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

inline std::vector<std::unique_ptr<MGeometryElement>> sampleFigures()
{
    std::vector<std::unique_ptr<MGeometryElement>> figures;
    auto add = [&](MGeometryElement* e) { figures.emplace_back(e); };

    auto* segment = new MSimpleLineSegment(0, 0, 1000, 250, "AB");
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
    for (int i = 0; i < 6; ++i)
        polyline->addPoint(MPoint(100 * i, (i % 2) * 100));
    add(polyline);
    auto* label = new MLabel("Label", MPoint(30, 40), 68, "label");
    label->setDirection(MVector(1, 1));
    label->setRotation(30);
    label->setLeaderPoint(MPoint(0, 0));
    add(label);
    add(new MPointElement(12.5, -7.25, "dot"));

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
    triangle->addAngleArcs(1, triangle->vertex(1), triangle->vertex(2), triangle->vertex(3), 0, 0,
                           1, "T Angle 2", 0);
    triangle->addSideLengthLabels(1, 100);
    add(triangle);
    return figures;
}

// What a page does with a figure it read: measure with and without the pen,
// measure and paint on a small image, hash it, compare it, copy it, dump it.
inline void useFigure(const MGeometryElement& figure)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    figure.getExtent(0, 0, minX, maxX, minY, maxY, false);
    figure.getExtent(-7, 11, minX, maxX, minY, maxY, true);
    figure.getSize();
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    const CPoint origin(100, -100);
    figure.draw(&painter, &origin, true);
    figure.draw(&painter, &origin, false);
    CPoint position(0, -200);
    figure.print(&painter, &position, false);
    figure.hashKey();
    figure.dump(0);
    figure.children();
    const std::unique_ptr<MGeometryElement> copy(figure.clone());
    if (const MShape* shape = figure.asShape()) {
        shape->isEqual(copy->asShape());
        shape->leafCount();
        shape->labelsOverlapAnything(0, true);
        double value = 0;
        shape->maxLabelValue(value);
        CPoint inline_(0, 0);
        shape->printInline(&painter, &inline_, false);
    } else {
        figure.isEqualLeaf(*copy);
    }
}
