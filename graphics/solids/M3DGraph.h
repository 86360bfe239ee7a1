#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MPointElement;

// Three-dimensional coordinate axes in an oblique projection: z up, y to the
// right, x slanting down to the left and foreshortened to 0.65, each with
// tick marks, arrowheads at both ends and, on request, the italic letters.
// Besides the axes the graph keeps the page vectors of one unit step along
// x, y and z (so any point in space can be projected) and eight empty groups,
// one per octant, that are the drawing layers of plotted points and segments.
//
// Children of a built graph, in drawing order: "Octant 7", "Negative Axes",
// "Octant 3", "+Z-axis", "Octant 6", "Octant 8", "Octant 5", "+Y-axis",
// "+X-axis", "Octant 2", "Octant 4", "Octant 1". Octants are numbered by the
// signs of (x, y, z): 1 (+, +, +), 2 (-, +, +), 3 (-, -, +), 4 (+, -, +), 5
// (+, +, -), 6 (-, +, -), 7 (-, -, -), 8 (+, -, -); a coordinate nearly 0
// counts as positive.
class M3DGraph : public MShape
{
    M_DECLARE_SERIAL(M3DGraph)

public:
    explicit M3DGraph(const CString& name = CString());
    // Built at once.
    M3DGraph(double size, int tickCount, int labelAxes, const CString& name);
    M3DGraph(const M3DGraph& other);
    ~M3DGraph() override;

    // (Re)builds the axes, deleting every child (plotted points included):
    // the y and z axes are `size` long between their last ticks, tickCount
    // ticks on each half axis, the letters when labelAxes is not 0. A size
    // or count that is not positive changes nothing.
    void build(double size, int tickCount, int labelAxes);
    // x xUnit + y yUnit + z zUnit.
    MPoint project(double x, double y, double z) const;
    // A new arrowhead (the caller's) lying in the x-y plane, its tip at the
    // origin: a direction (±1, 0) points along ±y, (0, ∓1) along ±x.
    static MGeometryElement* makeObliqueArrowhead(const MVector& direction);

    double size() const { return m_size; }
    int tickCount() const { return m_tickCount; }
    const MVector& xUnit() const { return m_xUnit; }
    const MVector& yUnit() const { return m_yUnit; }
    const MVector& zUnit() const { return m_zUnit; }

    // --- plotting ---
    // The octant 1 to 8 of the point; 0 when a coordinate is not a number.
    static int octantOf(double x, double y, double z);
    // 1 when a coordinate is nearly 0, else 0.
    static int isOnCoordinatePlane(double x, double y, double z);
    // The layer of the octant (0: of the fallback when it is 1 to 8, else of
    // octant 1): the group of that name. Null for another number, or when the
    // graph has no such group or the element of that name is no group.
    MShape* octantGroup(int octant, int fallback) const;
    // A segment of width 16 in the line style (0 solid, 1 dashed) and colour,
    // with arrowheads pointing out of its ends when asked, in the layer of
    // the octant (1 to 8) or else of its ends' octants. A segment whose ends
    // lie in two octants is not added.
    void addSegment3D(double x1, double y1, double z1, double x2, double y2, double z2,
                      int arrowAtStart, int arrowAtEnd, int lineStyle, int colour, int octant);
    // The dot (diameter 100) of the point in its octant's layer; null without
    // a layer.
    MPointElement* addPointElement(double x, double y, double z, int colour);
    // The guides of the style (1 base and altitude, 2 three arrows from the
    // origin, 3 the box from the origin to the point), then the dot.
    MPointElement* addPoint3D(double x, double y, double z, int style, int colour);

    // The shape's record, schema 1, size, tickCount, then the three unit
    // vectors' records.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    // The arrowhead of a segment's end at `at`, pointing along the segment
    // from `from` (in space), in the layer.
    void addSegmentArrow(MShape& layer, const double from[3], const double at[3], int colour);

    double m_size = 0.0;
    qint32 m_tickCount = 0;
    MVector m_xUnit;
    MVector m_yUnit;
    MVector m_zUnit;
};
