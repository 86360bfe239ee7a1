#include "generators/common/AngleFigures.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/TrigValues.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "generators/common/AnswerBuilders.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Colours 0x00BBGGRR.
constexpr int kSideColour = 0xFF0000;
constexpr int kArcColour = 0x0000FF;
constexpr int kLabelColour = 0x0505F0;
constexpr int kAuxiliaryColour = 0x00AA00;
constexpr double kSideLength = 1000;
constexpr double kAuxiliaryRadius = 700;

MPoint pointAt(double degrees, double distance)
{
    return MPoint(MVector(degrees) * distance);
}

MLineSegment* side(double degrees, const char* name)
{
    auto* group = new MLineSegment(MPoint(0, 0), pointAt(degrees, kSideLength), name);
    group->segment()->style().setWidth(15);
    group->addArrowAtPoint2(1.0, false);
    group->setColor(kSideColour, nullptr, false);
    return group;
}

// A measure as a label's text at the size in twentieths of a point.
MMathList measureText(double degrees, bool inDegrees, int twentieths)
{
    MMathList text = angleValueMathList(degrees, true, inDegrees);
    text.setFontSize(-twentieths);
    return text;
}

} // namespace

MShape* makeStandardPositionAngle(double start, double end, const MAngleFigureParts& parts)
{
    auto figure = std::make_unique<MShape>();
    if (parts.graph)
        figure->addElement(new MGeometryGraph(-1000, 1000, -1000, 1000, 2000, 2000, 1, 0, 1, 0,
                                              "Graph", MGeometryGraph::PlainNumbers,
                                              MGeometryGraph::PlainNumbers, 0));
    figure->addElement(side(start, "Initial Side"));
    figure->addElement(side(end, "Terminal Side"));
    if (!parts.arc && !parts.label)
        return figure.release();

    const double sweep = end - start;
    const double size = std::fabs(sweep);
    // A short turn gets a wider arc so that its arrowhead fits; a whole
    // rotation or more winds outwards so that each turn shows.
    auto arc = size < 360
                   ? std::make_unique<MSpiral>(start, end, qBound(300.0, 30000 / size, 600.0),
                                               qBound(300.0, 30000 / size, 600.0), "Angle Arc")
                   : std::make_unique<MSpiral>(start, end, 200, 500, "Angle Arc");
    arc->addEndArrow(0.8);
    arc->setColor(kArcColour, nullptr, false);
    if (parts.label) {
        MLabel prototype(measureText(sweep, parts.degrees, 160), MPoint(0, 0), 0x44, CString());
        prototype.setTextColor(kLabelColour);
        const int segments = arc->segmentCount();
        if (MLabel* label = arc->addCurveLabel(segments >= 2 ? segments - 2 : 0, 0.5, &prototype,
                                               60, MShape::kPlaceOffDiagonal, "Angle Label"))
            figure->addElement(arc->removeElement(label));
    }
    // Without the arc it only served to place the label.
    if (parts.arc)
        figure->addElement(arc.release());
    return figure.release();
}

double addAuxiliaryAngleMark(MShape& figure, double a, bool degrees)
{
    const double r = referenceAngle(a);
    if (nearlyEqual(r, 0, 4) || nearlyEqual(r, 90, 4))
        return 0;
    const int quadrant = quadrantOfAngle(a);
    const bool oddQuadrant = quadrant == 1 || quadrant == 3;
    // Within a quarter turn of the initial side, either way.
    const bool ownReference = nearlyEqual(std::fabs(a), r, 4);
    double t = 0;
    double other = 0;
    // A wide reference angle is marked against the x axis, unless it is the
    // angle itself; a narrow one against the y axis, where the mark is wider.
    if ((!ownReference && r > 70) || (r > 20 && r < 70 && randomChance(50))) {
        t = r;
        other = oddQuadrant ? a - t : a + t;
    } else {
        t = 90 - r;
        if (randomChance(20) || (t < 20 && ownReference))
            t += 90;
        other = oddQuadrant ? a + t : a - t;
    }
    const MPoint vertex(0, 0);
    figure.addAngleArcs(1, pointAt(a, kAuxiliaryRadius), vertex, pointAt(other, kAuxiliaryRadius),
                        kAuxiliaryRadius, 0, 1.0, "Extra Arc", kAuxiliaryColour);
    MLabel prototype(measureText(t, degrees, 150), MPoint(0, 0), 0x44, CString());
    prototype.setTextColor(kAuxiliaryColour);
    MVector bisector((a + other) / 2);
    // A wide angle's label would sit on the axis beyond it.
    if (t > 155)
        bisector = bisector.rotated(20);
    figure.addLabel(prototype, MPoint(bisector * kAuxiliaryRadius), bisector, 20,
                    MShape::kPlaceOffDiagonal, "Extra Arc Label");
    return t;
}
