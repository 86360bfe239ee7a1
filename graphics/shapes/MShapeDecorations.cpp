// The marks figures add to themselves: arrowheads, angle arcs, right-angle
// marks and placed labels.

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/geometry/MThreePointAngle.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Arrowhead.h"

#include <memory>

namespace {

// The name of arc i of count: the name itself for a single arc.
CString arcName(const CString& name, int count, int i)
{
    if (count == 1)
        return name;
    CString numbered;
    numbered.Format("%s %i", name.constData(), i);
    return numbered;
}

// The room a label needs around a point, taken from its size through halfDiagonal; only the '-'
// and '2' placements add it to the push length.
double labelHalfDiagonal(const MLabel& label)
{
    const CSize size = label.getSize();
    return halfDiagonal(size.cx, size.cy);
}

// Anchors the label for the placement mode: centred for '-', left to its
// direction for '2', placed off the anchor for every other mode. The result
// is the room that '-' keeps from the point: the label's half diagonal.
double anchorForMode(MLabel& label, int mode)
{
    // The centred mode returns the half diagonal so that every caller adds it to the push length
    // and the label's whole box clears the point.
    if (mode == MShape::kPlaceCentred) {
        label.setAnchor(68);
        return labelHalfDiagonal(label);
    }
    // Mode '2' keeps the prototype's anchor and returns 0; addLabel adds the half diagonal for
    // this mode itself.
    if (mode != MShape::kPlaceByDirection)
        label.setAnchor(MLabel::kCentreOnCenterPoint);
    return 0.0;
}

} // namespace

MSimplePolygon* MShape::makeArrowhead(const MPoint& tip, const MVector& direction, double size,
                                      const CString& name)
{
    // The outline's corners become the polygon's points. The head is appended to this shape, which
    // then owns it, and is returned for further changes.
    auto* head = new MSimplePolygon(1, name);
    head->style().assign(MElementStyle(0, 10, 0x2100));
    for (const QPointF& corner :
         arrowheadOutline(QPointF(tip.x, tip.y), QPointF(direction.x, direction.y), size))
        head->addPoint(MPoint(corner.x(), corner.y()));
    addElement(head);
    return head;
}

double MShape::addAngleArcs(int count, const MPoint& arm1, const MPoint& vertex, const MPoint& arm2,
                            double radius, int reflex, double radiusFactor, const CString& name,
                            int colorBGR)
{
    if (count < 1)
        return 0.0;
    // The arc is first built at a provisional radius of 20 only so that its sweep can be read;
    // each copy gets its own radius in the loop below.
    const double a1 = MVector(vertex, arm1).angle();
    const double a2 = MVector(vertex, arm2).angle();
    MSimpleArc arc(vertex, 20.0, a1, a2, name, false);
    arc.style().setColor(colorBGR, 255);
    // A sweep over 180 means the arc runs round the reflex side; reverse() switches sides whenever
    // that disagrees with the reflex flag.
    const double sweep = arc.endAngle - arc.startAngle;
    if ((sweep > 180.0 && reflex == 0) || (sweep < 180.0 && reflex != 0))
        arc.reverse();
    // Without a positive radius, the arc length rule of angleMarkRadius is applied to the final
    // sweep and then scaled by the factor.
    const double r =
        radius > 0.0 ? radius : angleMarkRadius(arc.endAngle - arc.startAngle) * radiusFactor;
    // The radii are spaced evenly so that the outermost equals r. For example, r = 60 and count =
    // 2 give radii 40 and 60. When the step would exceed 90 it is capped: r = 400 and count = 3
    // give radii 220, 310 and 400.
    double step = r / (count + 1);
    double first = 2.0 * step;
    if (step > 90.0) {
        step = 90.0;
        first = r - (count - 1) * 90.0;
    }
    for (int i = 1; i <= count; ++i) {
        arc.radius = first + (i - 1) * step;
        arc.setName(arcName(name, count, i));
        // Each arc added is a fresh copy of the template, so the loop can keep changing its radius
        // and name.
        addElement(new MSimpleArc(arc));
    }
    return r;
}

double MShape::addAngleArcs(int count, const MThreePointAngle& angle, double radius,
                            double radiusFactor, const CString& name, int colorBGR)
{
    // The angle's own reflex flag picks the side, as in the point form.
    return addAngleArcs(count, angle.arm1, angle.vertex, angle.arm2, radius, angle.reflex,
                        radiusFactor, name, colorBGR);
}

MShape* MShape::addRightAngleBracket(const MPoint& arm1, const MPoint& vertex, const MPoint& arm2,
                                     double size, int colorBGR, const CString& name)
{
    // The legs are the arms' unit directions scaled to 140 × size. The corner is the fourth vertex
    // of their parallelogram, a square when the arms are perpendicular.
    const MVector u1 = MVector(vertex, arm1).unit() * (140.0 * size);
    const MVector u2 = MVector(vertex, arm2).unit() * (140.0 * size);
    const MPoint corner = vertex + u1 + u2;
    auto* mark = new MShape(name);
    // The two segments join each leg's end to the corner; the vertex itself is never joined.
    mark->addElement(new MSimpleLineSegment(vertex + u1, corner, name + " Part 1"));
    mark->addElement(new MSimpleLineSegment(vertex + u2, corner, name + " Part 2"));
    // The colour, opaque, goes on the mark first and is then copied to its two segments by
    // applyStyleToElements.
    mark->style().setColor(colorBGR, 255);
    mark->applyStyleToElements();
    addElement(mark);
    return mark;
}

MLabel* MShape::placeLabel(MLabel* label, const MPoint& from, const MVector& d, double length,
                           int mode)
{
    // d is expected to be a unit vector, so length is a distance. The centred mode gives the label
    // no direction.
    label->setAnchorPoint(from + d * length);
    if (mode != kPlaceCentred)
        label->setDirection(d);
    addElement(label);
    return label;
}

MLabel* MShape::addLabel(const MLabel& prototype, const MPoint& point, const MVector& direction,
                         double distance, int mode, const CString& name)
{
    auto* label = new MLabel(prototype);
    label->setName(name);
    // Every mode keeps 10 + distance from the point. Mode '-' adds the half diagonal through
    // anchorForMode, and mode '2' adds it here.
    double length = 10.0 + distance + anchorForMode(*label, mode);
    if (mode == kPlaceByDirection)
        length += labelHalfDiagonal(*label);
    return placeLabel(label, point, direction.unit(), length, mode);
}

MLabel* MShape::addLabelInAngle(const MLabel& prototype, const MPoint& arm1, const MPoint& vertex,
                                const MPoint& arm2, double distance, int mode, const CString& name,
                                int reflex, int arcDrawn)
{
    auto* label = new MLabel(prototype);
    label->setName(name);
    // In these two modes, a box is fitted into the opening by angleLabelCentre and the anchor is
    // then pushed further out along the line from the vertex by distance. 'A' fits the ink
    // rectangle with a margin of 20; '<' fits the label's full size.
    if (mode == kPlaceInkInAngle || mode == kPlaceBoxInAngle) {
        label->setAnchor(68);
        int boxWidth = 0;
        int boxHeight = 0;
        MExtent measured;
        CRect ink;
        if (mode == kPlaceInkInAngle) {
            measured = label->text().measure();
            ink = label->text().inkRect(1.0);
            boxWidth = ink.right - ink.left + 20;
            boxHeight = ink.top - ink.bottom + 20;
        } else {
            const CSize size = label->getSize();
            boxWidth = size.cx;
            boxHeight = size.cy;
        }
        const MPoint p = angleLabelCentre(arm1, vertex, arm2, boxWidth, boxHeight, reflex != 0);
        const MVector v(vertex, p);
        MPoint anchor = vertex + v.unit() * (v.length() + distance);
        if (mode == kPlaceInkInAngle) {
            // The ink, not the measured box, is centred on the point.
            anchor.x += measured.width() / 2 - (ink.right - ink.left) / 2 - ink.left;
            anchor.y += measured.height() / 2 - (ink.top - ink.bottom) / 2 - ink.bottom -
                        measured.descent();
        }
        label->setAnchorPoint(anchor);
        addElement(label);
        return label;
    }
    // For the other modes, the label goes along the bisector of the chosen side. It starts beyond
    // the arc's radius when an arc is drawn, and 40 from the vertex otherwise.
    const double r = arcDrawn != 0 ? angleMarkRadius(angleAtVertex(arm1, vertex, arm2)) : 40.0;
    const MVector d = angleBisectorDirection(arm1, vertex, arm2, reflex != 0).unit();
    const double length = r + 10.0 + distance + anchorForMode(*label, mode);
    return placeLabel(label, vertex, d, length, mode);
}

MLabel* MShape::addLabelOutsideAngle(const MLabel& prototype, const MPoint& arm1,
                                     const MPoint& vertex, const MPoint& arm2, double distance,
                                     int mode, const CString& name, int reflex)
{
    auto* label = new MLabel(prototype);
    label->setName(name);
    // The reflex flag is inverted, so the bisector points away from the opening and the label sits
    // beyond the vertex with no arc to clear.
    const MVector d = angleBisectorDirection(arm1, vertex, arm2, reflex == 0).unit();
    const double length = distance + 10.0 + anchorForMode(*label, mode);
    return placeLabel(label, vertex, d, length, mode);
}
