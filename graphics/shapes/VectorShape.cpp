// The arrow figure of a two-dimensional vector. The vector lives in the math
// core, which knows no figures; its figure is built here.

#include "Common/composite/MExpVector.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/shapes/MLineSegment.h"

MShape* MExpVector2D::makeShape(double s, const MPoint& p1, const MPoint& p2, double w) const
{
    const MPoint origin(0, 0);
    const MVector d =
        p1 == origin && p2 == origin ? numericValue().unit() * (s * 1000.0) : MVector(p1, p2);
    auto* figure = new MLineSegment(p1, p1 + d, "Vector");
    figure->segment()->style().setWidth(truncToInt(w * 10.0));
    figure->addArrowAtPoint2(1.0, false);
    figure->setColor(0xFF0000, nullptr, true);
    return figure;
}
