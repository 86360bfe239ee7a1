/*
 * Holds one line segment as a figure: the segment is the figure's first child, and m_segment keeps
 * a pointer to it so it need not be searched for. Every query and edit goes through segment(),
 * which hands the pointer out only while it is still that first child, so an emptied or rearranged
 * figure answers zeros instead of touching a child it no longer owns. Arrowheads, labels, dots and
 * perpendiculars are added as further children behind the segment. The copy constructor and the
 * loader find the pointer again from the first child, because the child list is copied or read as
 * a whole.
 */
#include "graphics/shapes/MLineSegment.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"
#include "util/core/Arrowhead.h"
#include "util/core/NumericHelpers.h"

M_IMPLEMENT_SERIAL(MLineSegment, MShape, 1)

namespace {

// The version written after the shape's record and checked again when it is read back.
constexpr qint32 kLineSegmentSchema = 1;

} // namespace

// The empty figure gets the group name but no child, so m_segment stays null and every accessor
// falls back to its default.
MLineSegment::MLineSegment(const CString& n) : MShape(groupShapeName(n)) {}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& n)
    : MShape(groupShapeName(n))
{
    // The segment carries the plain name n, while the figure carries the group name. Adding it
    // first makes it child 0, which segment() requires.
    m_segment = new MSimpleLineSegment(x1, y1, x2, y2, n);
    addElement(m_segment);
}

MLineSegment::MLineSegment(const MPoint& p1, const MPoint& p2, const CString& n)
    : MLineSegment(p1.x, p1.y, p2.x, p2.y, n)
{
}

MLineSegment::MLineSegment(const MLineSegment& other) : MShape(other)
{
    // MShape's copy brought over copies of the children, so the pointer is found again in the
    // copy; it is null when the first child is not a simple line segment.
    m_segment = dynamic_cast<MSimpleLineSegment*>(elementAt(0));
}

MLineSegment::~MLineSegment() = default;

MSimpleLineSegment* MLineSegment::segment() const
{
    // Children can be taken out and replaced through the shape's interface:
    // the segment counts only while it is still the first child.
    MGeometryElement* first = elementAt(0);
    if (first == nullptr || first != m_segment)
        return nullptr;
    return dynamic_cast<MSimpleLineSegment*>(first);
}

MPoint MLineSegment::point1() const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->point1 : MPoint(0, 0);
}

MPoint MLineSegment::point2() const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->point2 : MPoint(0, 0);
}

void MLineSegment::setPoint1(const MPoint& p)
{
    if (MSimpleLineSegment* s = segment())
        s->point1 = p;
}

void MLineSegment::setPoint2(const MPoint& p)
{
    if (MSimpleLineSegment* s = segment())
        s->point2 = p;
}

MPoint MLineSegment::midpoint() const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->midpoint() : MPoint(0, 0);
}

MPoint MLineSegment::pointAt(double t) const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->pointAt(t) : MPoint(0, 0);
}

double MLineSegment::length() const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->length() : 0.0;
}

MVector MLineSegment::direction() const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->unitDirection() : MVector(0, 0);
}

void MLineSegment::extendStart(double d)
{
    if (MSimpleLineSegment* s = segment())
        s->extendStart(d);
}

void MLineSegment::extendEnd(double d)
{
    if (MSimpleLineSegment* s = segment())
        s->extendEnd(d);
}

void MLineSegment::swapEnds()
{
    if (MSimpleLineSegment* s = segment())
        s->swapEnds();
}

double MLineSegment::distanceToLine(const MPoint& p) const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr ? s->distanceToLine(p) : 0.0;
}

bool MLineSegment::isLeftOf(const MPoint& p) const
{
    const MSimpleLineSegment* s = segment();
    return s != nullptr && s->isLeftOf(p);
}

bool MLineSegment::intersects(const MLineSegment& other, MPoint& at) const
{
    const MSimpleLineSegment* a = segment();
    const MSimpleLineSegment* b = other.segment();
    return a != nullptr && b != nullptr && segmentsIntersect(*a, *b, at);
}

MSimplePolygon* MLineSegment::addArrowAt(bool atEnd2, double size, bool pullBack)
{
    MSimpleLineSegment* s = segment();
    if (s == nullptr)
        return nullptr;
    // The unit direction runs from end 1 to end 2. The arrow at end 1 therefore points against it,
    // so that both arrows point out of the segment.
    const MVector d = s->unitDirection();
    const MVector outward = atEnd2 ? d : -d;
    // A reference into the segment: writing to it further down moves that end of the segment
    // itself.
    MPoint& end = atEnd2 ? s->point2 : s->point1;
    // The line width goes in because the arrow's offset from the end is measured in widths.
    const ArrowEnd arrow = arrowAtLineEnd(QPointF(end.x, end.y), QPointF(outward.x, outward.y),
                                          s->style().width(), pullBack);
    // Without pullBack the end is expected to stay put; with it the end moves back so the line
    // stops inside the arrowhead.
    end = MPoint(arrow.end.x(), arrow.end.y());
    // The tip comes from arrowAtLineEnd and the arrowhead is built on it, pointing outward. It is
    // named after the figure and the end it sits on.
    return makeArrowhead(MPoint(arrow.tip.x(), arrow.tip.y()), outward, size,
                         name() + (atEnd2 ? " Point 2 Arrow" : " Point 1 Arrow"));
}

MSimplePolygon* MLineSegment::addArrowAtPoint1(double size, bool pullBack)
{
    return addArrowAt(false, size, pullBack);
}

MSimplePolygon* MLineSegment::addArrowAtPoint2(double size, bool pullBack)
{
    return addArrowAt(true, size, pullBack);
}

MSimplePolygon* MLineSegment::addArrows(double size, bool pullBack)
{
    addArrowAtPoint1(size, pullBack);
    // The first arrow is not returned, but it is still made, and it still pulls back end 1 when
    // pullBack is set.
    return addArrowAtPoint2(size, pullBack);
}

MLabel* MLineSegment::addLabel(const MLabel& prototype, bool leftSide, double t, double distance,
                               int mode, const CString& labelName, bool withDot)
{
    // The dot sits on the segment at t, under the label, and is added as a child before the label.
    if (withDot)
        addElement(new MPointElement(pointAt(t), CString()));
    // Rotating the direction by 90 degrees gives the normal on the left of travel from end 1 to
    // end 2; the right side uses its negation.
    MVector n = direction().rotated(90.0);
    if (!leftSide)
        n = -n;
    auto* label = new MLabel(prototype);
    // An empty name gives the figure's name + " Label".
    label->setName(labelName.IsEmpty() ? name() + " Label" : labelName);
    const MPoint p = pointAt(t);
    if (mode == kPlaceCentred) {
        label->setAnchor(68);
        const CSize size = label->getSize();
        // The offset adds the box's half-diagonal, so the centred box stays clear of the segment
        // in any direction, and then the extra distance.
        label->setAnchorPoint(p + n * (halfDiagonal(size.cx, size.cy) + distance));
    } else {
        // In kPlaceByDirection mode the prototype's own anchor is kept; every mode apart from that
        // and kPlaceCentred centres the label on its anchor point.
        if (mode != kPlaceByDirection)
            label->setAnchor(MLabel::kCentreOnCenterPoint);
        // A fixed 50 units are kept between the segment and the anchor point in addition to the
        // distance asked for.
        label->setAnchorPoint(p + n * (distance + 50.0));
        label->setDirection(n);
    }
    addElement(label);
    return label;
}

MLabel* MLineSegment::addLengthLabel(bool leftSide, double value, double multiple, double unit)
{
    double v = value;
    // A value of 0, a negative value or NaN all choose the measured length. A unit that is nearly
    // 0 leaves the length in device units; for example, a length of 1440 with unit 144 labels 10.
    if (!(value > 0.0)) {
        v = length();
        if (!nearlyEqual(unit, 0.0, 4))
            v /= unit;
    }
    // The chosen value is rounded to the multiple in every case, including a value passed in by
    // the caller.
    v = roundToMultiple(v, multiple);
    const MLabel prototype = makeValueLabel(v, CString(), 9, 0);
    return addLabel(prototype, leftSide, 0.5, 0.0, kPlaceOffDiagonal, CString(), false);
}

MLabel* MLineSegment::addEndLabel(const MLabel& prototype, int mode, const CString& labelName)
{
    const MPoint p1 = point1();
    const MPoint p2 = point2();
    // The direction comes from the two ends as read, so on an empty figure both ends are (0, 0).
    const MVector e = MVector(p1, p2).unit();
    auto* label = new MLabel(prototype);
    label->setName(labelName);
    const CSize size = label->getSize();
    // The half-diagonal of the label's box plus 10 units keeps the box clear of end 2 whatever the
    // label's size.
    const double clear = halfDiagonal(size.cx, size.cy) + 10.0;
    if (mode == kPlaceCentred) {
        label->setAnchor(68);
        label->setAnchorPoint(p2 + e * clear);
    } else if (mode == kPlaceByDirection) {
        label->setAnchorPoint(p2 + e * clear);
        label->setDirection(e);
    } else {
        label->setAnchor(MLabel::kCentreOnCenterPoint);
        // The remaining modes centre the label on a point only 10 units past end 2 and give it the
        // segment's direction.
        label->setAnchorPoint(p2 + e * 10.0);
        label->setDirection(e);
    }
    addElement(label);
    return label;
}

MPointElement* MLineSegment::addPoint1Dot(int width)
{
    auto* dot = new MPointElement(point1(), name() + " Point 1");
    // A width of 0 (within 4 places) keeps the dot's default width.
    if (!nearlyEqual(width, 0.0, 4))
        dot->style().setWidth(width);
    addElement(dot);
    return dot;
}

MLineSegment* MLineSegment::addPerpendicular(double leftLength, double rightLength, double t,
                                             bool withBracket, const CString& perpendicularName)
{
    if (segment() == nullptr)
        return nullptr;
    const MVector d = direction();
    const MPoint foot = pointAt(t);
    // Rotating by -90 degrees points to the right of the direction and by 90 to the left. Both
    // arms start at the foot, the point at t.
    const MPoint right = foot + d.rotated(-90.0) * rightLength;
    const MPoint left = foot + d.rotated(90.0) * leftLength;
    // The new figure runs from the right end to the left end, and it is a child of this figure.
    auto* perpendicular = new MLineSegment(right, left, perpendicularName);
    addElement(perpendicular);
    if (withBracket) {
        // The bracket's reference arm runs toward the end of this segment that lies farther from
        // the foot: end 1 when t is at least 0.5.
        const MPoint far = t >= 0.5 ? point1() : point2();
        const CString bracketName = perpendicularName + " Right Angle Bracket";
        // The bracket goes on the longer arm, with a tie going to the left arm. For example, left
        // 300 and right 100 put it on the left arm; arms of 200 and 150 get no bracket.
        if (rightLength > leftLength && rightLength > 210.0)
            addRightAngleBracket(far, foot, right, 1.0, 0, bracketName);
        else if (leftLength >= rightLength && leftLength > 210.0)
            addRightAngleBracket(far, foot, left, 1.0, 0, bracketName);
    }
    return perpendicular;
}

void MLineSegment::Serialize(CArchive& ar)
{
    // The shape's record and the schema number are written, or read and checked, by the shared
    // helper.
    serializeShapeThenSchema(ar, kLineSegmentSchema);
    if (ar.IsStoring())
        return;
    // Only a simple line segment in first place is the figure's segment.
    m_segment = dynamic_cast<MSimpleLineSegment*>(elementAt(0));
}

MGeometryElement* MLineSegment::clone() const
{
    // A deep copy through the copy constructor, which finds the segment pointer again in the copy.
    return new MLineSegment(*this);
}
