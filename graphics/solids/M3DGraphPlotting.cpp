// Plotting into the three-dimensional axes: every element goes into the
// layer of one octant, so it is drawn over or under the axes as that
// octant's place in the drawing order says.

#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/solids/M3DGraph.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

bool nearlyZero(double v)
{
    return nearlyEqual(v, 0.0, 4);
}

// Nearly 0 counts as positive.
bool positive(double v)
{
    return v > 0.0 || nearlyZero(v);
}

} // namespace

int M3DGraph::octantOf(double x, double y, double z)
{
    if (std::isnan(x) || std::isnan(y) || std::isnan(z))
        return 0;
    // By the signs of x and y, with z positive; z negative adds 4.
    static const int kUpper[2][2] = {{3, 2}, {4, 1}}; // [x positive][y positive]
    const int upper = kUpper[positive(x) ? 1 : 0][positive(y) ? 1 : 0];
    return positive(z) ? upper : upper + 4;
}

int M3DGraph::isOnCoordinatePlane(double x, double y, double z)
{
    return nearlyZero(x) || nearlyZero(y) || nearlyZero(z) ? 1 : 0;
}

MShape* M3DGraph::octantGroup(int octant, int fallback) const
{
    if (octant == 0)
        octant = fallback >= 1 && fallback <= 8 ? fallback : 1;
    if (octant < 1 || octant > 8)
        return nullptr;
    CString name;
    name.Format("Octant %d", octant);
    // A document decides what carries the name: only a group is a layer.
    MGeometryElement* found = findElement(name, true);
    return found != nullptr ? found->asShape() : nullptr;
}

void M3DGraph::addSegment3D(double x1, double y1, double z1, double x2, double y2, double z2,
                            int arrowAtStart, int arrowAtEnd, int lineStyle, int colour, int octant)
{
    int o1 = octant;
    int o2 = octant;
    if (octant < 1 || octant > 8) {
        const bool onPlane1 = isOnCoordinatePlane(x1, y1, z1) != 0;
        const bool onPlane2 = isOnCoordinatePlane(x2, y2, z2) != 0;
        if (!onPlane1 && !onPlane2) {
            o1 = octantOf(x1, y1, z1);
            o2 = octantOf(x2, y2, z2);
        } else if (!onPlane1) {
            o1 = o2 = octantOf(x1, y1, z1);
        } else if (!onPlane2) {
            o1 = o2 = octantOf(x2, y2, z2);
        } else {
            // Both on planes: the octant of the first end, its zero
            // coordinates taken from the second.
            o1 = o2 = octantOf(nearlyZero(x1) ? x2 : x1, nearlyZero(y1) ? y2 : y1,
                               nearlyZero(z1) ? z2 : z1);
        }
    }
    if (o1 > 0 && o2 > 0 && o1 != o2)
        return;
    MShape* layer = octantGroup(o1, o2);
    if (layer == nullptr)
        return;
    auto* segment = new MSimpleLineSegment(project(x1, y1, z1), project(x2, y2, z2), CString());
    segment->style().setWidth(16).setLineStyle(lineStyle).setColor(colour, 255);
    layer->addElement(segment);
    const double p1[3] = {x1, y1, z1};
    const double p2[3] = {x2, y2, z2};
    if (arrowAtStart != 0)
        addSegmentArrow(*layer, p2, p1, colour);
    if (arrowAtEnd != 0)
        addSegmentArrow(*layer, p1, p2, colour);
}

void M3DGraph::addSegmentArrow(MShape& layer, const double from[3], const double at[3], int colour)
{
    const MPoint tip = project(at[0], at[1], at[2]);
    MGeometryElement* head = nullptr;
    if (nearlyEqual(from[0], at[0], 4) && nearlyEqual(from[1], at[1], 4)) {
        // Along z: an upright arrowhead.
        head = layer.makeArrowhead(tip, MVector(project(from[0], from[1], from[2]), tip), 1.6,
                                   CString());
    } else {
        // In the x-y plane: a step along y is (1, 0), one along x (0, -1).
        head = makeObliqueArrowhead(MVector(at[1] - from[1], -(at[0] - from[0])));
        head->translate(tip.x, tip.y);
        layer.addElement(head);
    }
    head->style().setColor(colour, 255);
}

MPointElement* M3DGraph::addPointElement(double x, double y, double z, int colour)
{
    MShape* layer = octantGroup(octantOf(x, y, z), 1);
    if (layer == nullptr)
        return nullptr;
    auto* dot = new MPointElement(project(x, y, z), CString());
    dot->style().setWidth(100).setColor(colour, 255);
    layer->addElement(dot);
    return dot;
}

MPointElement* M3DGraph::addPoint3D(double x, double y, double z, int style, int colour)
{
    const int o = octantOf(x, y, z);
    if (style == 1) {
        addSegment3D(x, 0, 0, x, y, 0, 0, 0, 1, colour, o);
        addSegment3D(0, y, 0, x, y, 0, 0, 0, 1, colour, o);
        addSegment3D(x, y, 0, x, y, z, 0, 0, 1, colour, o);
    } else if (style == 2) {
        // The last arrow stops short of the dot.
        const double s = z > 0 ? -0.15 : (z < 0 ? 0.15 : 0.0);
        addSegment3D(0, 0, 0, x, 0, 0, 0, 1, 0, colour, -1);
        addSegment3D(x, 0, 0, x, y, 0, 0, 1, 0, colour, -1);
        addSegment3D(x, y, 0, x, y, z + s, 0, 1, 0, colour, -1);
    } else if (style == 3) {
        const double x0 = std::min(x, 0.0), x1 = std::max(x, 0.0);
        const double y0 = std::min(y, 0.0), y1 = std::max(y, 0.0);
        const double z0 = std::min(z, 0.0), z1 = std::max(z, 0.0);
        // The three edges at the corner the oblique view hides are dashed;
        // the others too when the box is flat.
        const int others = isOnCoordinatePlane(x, y, z) != 0 ? 1 : 0;
        const double edges[12][6] = {
            {x0, y0, z0, x1, y0, z0}, {x0, y0, z0, x0, y1, z0}, {x0, y0, z0, x0, y0, z1},
            {x1, y0, z0, x1, y1, z0}, {x1, y0, z0, x1, y0, z1}, {x0, y1, z0, x1, y1, z0},
            {x0, y1, z0, x0, y1, z1}, {x0, y0, z1, x1, y0, z1}, {x0, y0, z1, x0, y1, z1},
            {x1, y1, z1, x0, y1, z1}, {x1, y1, z1, x1, y0, z1}, {x1, y1, z1, x1, y1, z0},
        };
        for (int i = 0; i < 12; ++i) {
            const double* e = edges[i];
            addSegment3D(e[0], e[1], e[2], e[3], e[4], e[5], 0, 0, i < 3 ? 1 : others, colour, o);
        }
    }
    return addPointElement(x, y, z, colour);
}
