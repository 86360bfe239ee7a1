/*
 * Builds a cone picture from a tilted base ellipse and two side segments that touch its outline,
 * and adds a radius and labels to it; the cylinder and sphere only keep and store their measures.
 * The cone's elements are added in a fixed order (base, left side, right side), and the label
 * methods find them by that position. All three shapes store the shape's record, then schema 1 and
 * their measures, through one helper.
 */
#include "graphics/solids/MCone.h"

#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MCone, MShape, 1)
M_IMPLEMENT_SERIAL(MCylinder, MShape, 1)
M_IMPLEMENT_SERIAL(MSphere, MShape, 1)

namespace {

constexpr qint32 kConeSchema = 1;

} // namespace

MCone::MCone(const CString& name) : MShape(name) {}

MCone::MCone(double height, double radius, double tilt, const CString& name)
    : MShape(name), m_height(height), m_radius(radius), m_tilt(tilt)
{
    if (nearlyEqual(m_tilt, 0.0, 4))
        m_tilt = randomInt(50, 80);
    // The base is a circle of diameter 2 * radius centred on the origin before tilting, so it
    // stays symmetric about x = 0; that symmetry is what lets the left touching point be the right
    // one mirrored.
    auto* base = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, this->name() + " Base");
    const MPoint apex = projectPoint3D(0, 0, height, 0, m_tilt, 0);
    tiltPlaneFigure(*base, m_tilt, 0);

    // The right side touches the outline between its top and its right end,
    // or (an apex low over the base) between its right end and its bottom.
    MPoint touch;
    double error = 0;
    // When tangentPoint finds no exact touch, error reports how close it came; the lower search
    // replaces the first result only when it came closer.
    if (!base->tangentPoint(1, apex, touch, error)) {
        MPoint lower;
        double lowerError = 0;
        base->tangentPoint(4, apex, lower, lowerError);
        if (lowerError < error)
            touch = lower;
    }
    // This is index 0, so the left side becomes element 1, which is where addSlantHeightLabel
    // reads it back.
    addElement(base);
    addElement(new MLineSegment(MPoint(-touch.x, touch.y), apex, this->name() + " Left Side"));
    addElement(new MLineSegment(apex, touch, this->name() + " Right Side"));
}

MCone::MCone(const MCone& other)
    : MShape(other), m_height(other.m_height), m_radius(other.m_radius), m_tilt(other.m_tilt)
{
}

MCone::~MCone() = default;

MSimpleEllipse* MCone::baseOutline() const
{
    return firstChildAs<MSimpleEllipse>();
}

MPoint MCone::baseCenter() const
{
    const MSimpleEllipse* base = baseOutline();
    return base != nullptr ? base->center() : MPoint(0, 0);
}

MLineSegment* MCone::addRadius(const CString& name)
{
    const MSimpleEllipse* base = baseOutline();
    if (base == nullptr)
        return nullptr;
    auto* radius = new MLineSegment(baseCenter(), base->pointAt(6),
                                    name.IsEmpty() ? this->name() + " Radius" : name);
    radius->style().setLineStyle(1).setColor(0x0000FF, 255);
    radius->applyStyleToElements();
    addElement(radius);
    return radius;
}

MLabel* MCone::addSlantHeightLabel(const MLabel* prototype)
{
    auto* left = dynamic_cast<MLineSegment*>(elementAt(1));
    if (left == nullptr || prototype == nullptr)
        return nullptr;
    return left->addLabel(*prototype, true, 0.4, 0, kPlaceOffDiagonal, CString(), false);
}

MLabel* MCone::addRadiusLabel(MLabel label)
{
    const MSimpleEllipse* base = baseOutline();
    // addRadius returns null only when base is null, so base is non-null everywhere below.
    MLineSegment* radius = addRadius(CString());
    if (radius == nullptr)
        return nullptr;
    const CSize size = label.getSize();
    const double a = base->width() / 2;
    const double b = base->height() / 2;
    // The test asks whether the label's far corner, at (g, k) from the centre, lies inside the
    // ellipse. For example, a = 200, b = 100, a radius 200 long and a 40 by 20 label give g = 145
    // and k = 155; 0.53 + 2.40 > 1, so the label goes on a leader.
    const double g = radius->length() / 2 + size.cx / 2.0 + 25;
    const double k = size.cy / 2.0 + 145;
    if (g * g / (a * a) + k * k / (b * b) < 1)
        return radius->addLabel(label, false, 0.5, 0, kPlaceOffDiagonal, CString(), false);

    // A leader from below the radius's middle down and out to the label.
    const double s = std::max(b, 180.0) * 0.004;
    const MPoint start = radius->pointAt(0.5) + radius->direction().rotated(-90) * 25.0;
    const MPoint c1 = start + MVector(0, -200) * s;
    const MPoint c2 = c1 + MVector(50, -100) * s;
    const MPoint end = c2 + MVector(100, 0) * s;
    auto* leader = new MBezierFigure(CString());
    leader->addCurve(start, c1, c2, end);
    leader->addStartArrow(0.75);
    MLabel* placed = leader->addEndLabel(&label, 30, kPlaceOffDiagonal, CString());
    addElement(leader);
    return placed;
}

void MCone::Serialize(CArchive& ar)
{
    // The members are copied in and copied back out, so one call serves both directions: storing
    // gives them back unchanged, and loading fills them.
    double measures[3] = {m_height, m_radius, m_tilt};
    serializeShapeThenMeasures(ar, kConeSchema, measures, 3);
    m_height = measures[0];
    m_radius = measures[1];
    m_tilt = measures[2];
}

MGeometryElement* MCone::clone() const
{
    return new MCone(*this);
}

MCylinder::MCylinder(const CString& name) : MShape(name) {}

MCylinder::MCylinder(const MCylinder& other) : MShape(other)
{
    std::copy(other.measures, other.measures + 3, measures);
}

MCylinder::~MCylinder() = default;

void MCylinder::Serialize(CArchive& ar)
{
    // The cylinder writes the same schema constant as the cone.
    serializeShapeThenMeasures(ar, kConeSchema, measures, 3);
}

MGeometryElement* MCylinder::clone() const
{
    return new MCylinder(*this);
}

MSphere::MSphere(const CString& name) : MShape(name) {}

MSphere::MSphere(const MSphere& other) : MShape(other)
{
    std::copy(other.measures, other.measures + 2, measures);
}

MSphere::~MSphere() = default;

void MSphere::Serialize(CArchive& ar)
{
    serializeShapeThenMeasures(ar, kConeSchema, measures, 2);
}

MGeometryElement* MSphere::clone() const
{
    return new MSphere(*this);
}
