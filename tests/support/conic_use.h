#pragma once

// What a conic generator asks of a conic it holds: every value, word and
// equation form of its kind, and its drawings on a square graph, which is
// then used as a page uses a figure. For the hostile tests and the fuzz
// target of figure records.

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/figure_samples.h"

#include <memory>

inline void askConicValues(const MConicSection& conic)
{
    int a = 0;
    int b = 0;
    int c = 0;
    conic.hashKey(&a, &b, &c);
    conic.largestCoefficient();
    conic.generalFormEquation();
    conic.rotatedAxesGeneralForm(true);
    conic.standardFormEquation();
    conic.eccentricity();
    conic.typeName();
    conic.isValid();
    conic.fitsOnGraph(8);
    MOrderedPair p;
    MOrderedPair q;
    if (auto* e = dynamic_cast<const MEllipse*>(&conic)) {
        e->center();
        e->vertices(p, q);
        e->coVertices(p, q);
        e->foci(p, q);
        e->focalDistanceSquared();
        e->majorAxisLength();
        e->minorAxisLength();
        e->xAxisLength();
        e->latusRectumLength();
        e->majorAxisWord();
        e->minorAxisWord();
    } else if (auto* h = dynamic_cast<const MHyperbola*>(&conic)) {
        MEquation l1;
        MEquation l2;
        h->center();
        h->asymptotes(l1, l2);
        h->vertices(p, q);
        h->coVertices(p, q);
        h->foci(p, q);
        h->latusRectumLength();
        h->transverseAxisLength();
        h->conjugateAxisLength();
        h->xAxisLength();
        h->centralRectanglePerimeter();
        h->openingDirections();
        h->transverseAxisWord();
    } else if (auto* r = dynamic_cast<const MParabola*>(&conic)) {
        MExpression z1;
        MExpression z2;
        r->vertex();
        r->focus();
        r->directrix();
        r->axisOfSymmetry();
        r->latusRectumLength();
        r->axisIntercept();
        r->zeros(z1, z2);
        r->solvedForm();
        r->interceptForm();
        r->focusDirectrixForm();
        r->directionName();
        r->extremumWord();
    } else if (auto* k = dynamic_cast<const MConicCircle*>(&conic)) {
        k->center();
        k->radius();
        k->area();
        k->circumference();
        k->verticalTangent(true);
        k->horizontalTangent(false);
        k->centerLocationWords();
    }
}

// The conic and its features drawn on graph.
inline void drawConicFeatures(const MConicSection& conic, MGeometryGraph* graph)
{
    conic.drawOnGraph(graph);
    if (auto* e = dynamic_cast<const MEllipse*>(&conic)) {
        e->drawCenter(graph, 0, 0xFF0000);
        e->drawFoci(graph, 0, 0xFF0000);
        e->drawVertices(graph, 0, 0xFF0000);
        e->drawCoVertices(graph, 0, 0xFF0000);
    } else if (auto* h = dynamic_cast<const MHyperbola*>(&conic)) {
        h->drawCentralRectangle(graph, 0x00AA00);
        h->drawAsymptotes(graph, 0x0000FF);
        h->drawVertices(graph, 0xFF0000);
        h->drawFoci(graph, 0xFF0000);
    } else if (auto* r = dynamic_cast<const MParabola*>(&conic)) {
        r->drawVertex(graph, true, 0xFF0000);
        r->drawFocus(graph, true, 0xFF0000);
        r->drawAxisOfSymmetry(graph, true, 0x0000FF);
        r->drawDirectrix(graph, true, 0x0000FF);
    } else if (auto* k = dynamic_cast<const MConicCircle*>(&conic)) {
        k->drawCenter(graph, 0xFF0000);
    }
}

// Values, then the square graph of range 8 with the features, used as a
// page uses a figure, and the fitted graph.
inline void useConic(const MConicSection& conic)
{
    askConicValues(conic);
    std::unique_ptr<MGeometryGraph> square(conic.makeSquareGraph(8, 1440));
    MGeometryGraph plain(-8, 8, -8, 8, 1440, 1440, 1, 1, 1, 1, CString(), 1, 1, 0);
    drawConicFeatures(conic, &plain);
    useFigure(plain);
    if (square)
        useFigure(*square);
    std::unique_ptr<MGeometryGraph> fitted(conic.makeFittedGraph(1440));
}
