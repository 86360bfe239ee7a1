/*
 * Builds oblique three-dimensional axes as a figure. build clears the children and records the
 * size, the tick count and the page vectors of one unit along x, y and z. It then adds twelve
 * named groups in drawing order and fills four of them with axis lines, ticks, arrowheads and
 * optional letters, leaving the other eight empty as plotting layers. project maps space through
 * the unit vectors, and makeObliqueArrowhead gives the sheared heads of the flat axes. Serialize
 * writes the shape part before the graph's fields, and when loading it reads every field before
 * adopting any.
 */
#include "graphics/solids/M3DGraph.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/containers/MFancyText.h"
#include "graphics/elements/MElementStyle.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(M3DGraph, MShape, 1)

namespace {

// The schema is written after the shape part, and loading checks it with readRecordSchema.
constexpr qint32 kM3DGraphSchema = 1;

// The layers and the axis groups in drawing order.
const char* const kGroups[] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",
                               "Octant 6", "Octant 8",      "Octant 5", "+Y-axis",
                               "+X-axis",  "Octant 2",      "Octant 4", "Octant 1"};

MLabel axisLetter(const char* letter)
{
    return MLabel(MMathObject(MFancyText(letter, 2, 10, "Times New Roman", 0)), MPoint(0, 0), 68,
                  CString());
}

} // namespace

M3DGraph::M3DGraph(const CString& name) : MShape(name) {}

M3DGraph::M3DGraph(double size, int tickCount, int labelAxes, const CString& name) : MShape(name)
{
    build(size, tickCount, labelAxes);
}

M3DGraph::M3DGraph(const M3DGraph& other)
    : MShape(other), m_size(other.m_size), m_tickCount(other.m_tickCount), m_xUnit(other.m_xUnit),
      m_yUnit(other.m_yUnit), m_zUnit(other.m_zUnit)
{
}

M3DGraph::~M3DGraph() = default;

void M3DGraph::build(double size, int tickCount, int labelAxes)
{
    // Written as !(size > 0.0), the test also rejects NaN; in that case the old children stay
    // untouched.
    if (!(size > 0.0) || tickCount <= 0)
        return;
    {
        // Deleted in one pass: a stored graph may hold many plotted points.
        MShape old;
        // old dies at the end of this block, taking the moved children with it before any new
        // group is added.
        old.moveElementsFrom(*this);
    }
    m_size = size;
    m_tickCount = tickCount;
    const double half = size * 0.5;
    // The last tick lies 374 units short of the arrowhead.
    const double length = half + std::nextafter(374.0, 375.0);
    const double unit = half / tickCount;
    m_yUnit = MVector(unit, 0);
    m_zUnit = MVector(0, unit);
    m_xUnit = m_yUnit.rotated(-140) * 0.65;

    // The indices follow kGroups, so 1, 3, 7 and 8 are the negative, +Z, +Y and +X groups used
    // below.
    MShape* groups[12] = {};
    for (int i = 0; i < 12; ++i) {
        groups[i] = new MShape(kGroups[i]);
        addElement(groups[i]);
    }
    MShape& negative = *groups[1];
    MShape& plusZ = *groups[3];
    MShape& plusY = *groups[7];
    MShape& plusX = *groups[8];

    MElementStyle axisStyle;
    axisStyle.setLineStyle(0).setWidth(14).setColor(0, 255);
    MElementStyle tickStyle;
    tickStyle.setLineStyle(0).setWidth(8).setColor(0, 255);
    // Ticks sit at step * i for i from 1 to tickCount, with none at the origin. Each runs from
    // -across/4 to +across/4 about that point.
    auto ticks = [&](MShape& group, const MVector& step, const MVector& across) {
        for (int i = 1; i <= tickCount; ++i) {
            const MPoint c(step * double(i));
            auto* tick = new MSimpleLineSegment(c - across / 4.0, c + across / 4.0, CString());
            tick->style().assign(tickStyle);
            group.addElement(tick);
        }
    };
    // The z axis stands upright: its arrowheads are the ordinary ones.
    auto zHalf = [&](MShape& group, double sign) {
        auto* axis = new MLineSegment(0, 0, 0, sign * length, CString());
        axis->style().assign(axisStyle);
        // Both the line figure and its inner segment get the axis style. The arrowhead goes at
        // point 2, the far end.
        axis->segment()->style().assign(axisStyle);
        axis->addArrowAtPoint2(1.6, false);
        group.addElement(axis);
        ticks(group, m_zUnit * sign, m_yUnit);
    };
    // The y and x axes lie in the slanted x-y plane: sheared arrowheads.
    auto flatHalf = [&](MShape& group, const MVector& toEnd, const MVector& head,
                        const MVector& step, const MVector& across) {
        auto* axis = new MSimpleLineSegment(MPoint(0, 0), toEnd, CString());
        axis->style().assign(axisStyle);
        group.addElement(axis);
        MGeometryElement* arrow = makeObliqueArrowhead(head);
        arrow->translate(toEnd.x, toEnd.y);
        group.addElement(arrow);
        ticks(group, step, across);
    };
    // The x axis is shortened by the same 0.65 as its unit vector.
    const MVector xEnd = m_xUnit.unit() * (length * 0.65);
    zHalf(negative, -1);
    zHalf(plusZ, 1);
    // The negative group collects the negative halves of all three axes. Heads follow
    // makeObliqueArrowhead's convention: (±1, 0) points along ±y, and (0, ∓1) along ±x.
    flatHalf(negative, MVector(-length, 0), MVector(-1, 0), -m_yUnit, m_xUnit);
    flatHalf(plusY, MVector(length, 0), MVector(1, 0), m_yUnit, m_xUnit);
    flatHalf(negative, -xEnd, MVector(0, 1), -m_xUnit, m_yUnit);
    flatHalf(plusX, xEnd, MVector(0, -1), m_xUnit, m_yUnit);

    if (labelAxes != 0) {
        // The letters sit just past the positive ends, offset by 70, -50 and 120 page units.
        plusZ.addLabel(axisLetter("z"), MPoint(70, length), m_yUnit, 0, kPlaceOffDiagonal,
                       CString());
        plusY.addLabel(axisLetter("y"), MPoint(length, -50), m_xUnit, 0, kPlaceOffDiagonal,
                       CString());
        plusX.addLabel(axisLetter("x"), MPoint(xEnd) + MVector(120, 0), m_yUnit, 0,
                       kPlaceOffDiagonal, CString());
    }
}

MPoint M3DGraph::project(double x, double y, double z) const
{
    // For example, (0, 2, 3) maps to (2 * unit, 3 * unit), since the y and z units lie on the page
    // axes.
    return MPoint(m_xUnit * x + m_yUnit * y + m_zUnit * z);
}

MGeometryElement* M3DGraph::makeObliqueArrowhead(const MVector& direction)
{
    MShape scratch;
    MGeometryElement* head = scratch.makeArrowhead(MPoint(0, 0), direction, 1.6, CString());
    // makeArrowhead adds the head to scratch, and removing it keeps scratch's destruction from
    // deleting it, so the caller owns the result.
    scratch.removeElement(head);
    head->shear(50);
    return head;
}

void M3DGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeShapePart(ar);
        ar << kM3DGraphSchema << m_size << m_tickCount;
        m_xUnit.Serialize(ar);
        m_yUnit.Serialize(ar);
        m_zUnit.Serialize(ar);
        return;
    }
    // Shape part, schema, size, count and units are all read into locals first. The graph's fields
    // change only after the last read.
    ShapePart part;
    readShapePart(ar, part);
    readRecordSchema(ar, kM3DGraphSchema);
    double size = 0;
    qint32 tickCount = 0;
    MVector units[3];
    ar >> size >> tickCount;
    for (MVector& u : units)
        u.Serialize(ar);
    adoptShapePart(part);
    m_size = size;
    m_tickCount = tickCount;
    m_xUnit = units[0];
    m_yUnit = units[1];
    m_zUnit = units[2];
}

MGeometryElement* M3DGraph::clone() const
{
    // The copy constructor carries the five fields along with the children.
    return new M3DGraph(*this);
}
