/*
 * Builds arc and circle figures as shapes whose first child is one simple arc or circle. For the
 * arc it derives the radius vectors to the two ends, and the end arrowheads and the radial sides
 * are built from them. Each of these methods fetches the first child again through arc(), so a
 * shape without a simple arc first returns zero vectors or null and adds nothing. Both classes
 * store the shape's record followed by the same schema constant.
 */
#include "graphics/figures/MArc.h"

#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MLineSegment.h"

M_IMPLEMENT_SERIAL(MArc, MShape, 1)
M_IMPLEMENT_SERIAL(MCircle, MShape, 1)

namespace {

constexpr qint32 kArcSchema = 1;

} // namespace

MArc::MArc(const CString& name) : MShape(groupShapeName(name))
{
    addElement(new MSimpleArc(name));
}

MArc::MArc(const MPoint& center, double radius, double startAngle, double endAngle, bool shorterArc,
           const CString& name)
    : MShape(groupShapeName(name))
{
    addElement(new MSimpleArc(center, radius, startAngle, endAngle, name, shorterArc));
}

MArc::MArc(const MArc& other) : MShape(other) {}

MArc::~MArc() = default;

MSimpleArc* MArc::arc() const
{
    return firstChildAs<MSimpleArc>();
}

MVector MArc::startRadiusVector() const
{
    const MSimpleArc* a = arc();
    return a != nullptr ? a->startVector() : MVector();
}

MVector MArc::endRadiusVector() const
{
    const MSimpleArc* a = arc();
    return a != nullptr ? a->endVector() : MVector();
}

MSimplePolygon* MArc::addStartArrow(double size)
{
    const MSimpleArc* a = arc();
    if (a == nullptr)
        return nullptr;
    const MVector r = startRadiusVector();
    // The tangent at the start is the radius turned by -90 degrees, which points backwards out of
    // a counter-clockwise arc. At the end, +90 turns it forwards along the arc.
    return makeArrowhead(a->center + r, r.rotated(-90), size, name() + " Start Point Arrow");
}

MSimplePolygon* MArc::addEndArrow(double size)
{
    const MSimpleArc* a = arc();
    if (a == nullptr)
        return nullptr;
    const MVector r = endRadiusVector();
    return makeArrowhead(a->center + r, r.rotated(90), size, name() + " End Point Arrow");
}

MLineSegment* MArc::addSide(const MVector& radius, const char* suffix)
{
    const MSimpleArc* a = arc();
    if (a == nullptr)
        return nullptr;
    // The side is appended after the arc, so the arc is still the first child that arc() finds.
    auto* side = new MLineSegment(a->center, a->center + radius, name() + suffix);
    addElement(side);
    return side;
}

MLineSegment* MArc::addStartSide()
{
    return addSide(startRadiusVector(), " Start Side");
}

MLineSegment* MArc::addEndSide()
{
    return addSide(endRadiusVector(), " End Side");
}

void MArc::Serialize(CArchive& ar)
{
    serializeShapeThenSchema(ar, kArcSchema);
}

// Cloning goes through the copy constructor, which passes everything to the MShape copy.
MGeometryElement* MArc::clone() const
{
    return new MArc(*this);
}

MCircle::MCircle(const CString& name) : MShape(groupShapeName(name))
{
    addElement(new MSimpleCircle(name));
}

MCircle::MCircle(double centerX, double centerY, double radius, const CString& name)
    : MShape(groupShapeName(name))
{
    addElement(new MSimpleCircle(centerX, centerY, radius, name));
}

MCircle::MCircle(const MCircle& other) : MShape(other) {}

MCircle::~MCircle() = default;

MSimpleCircle* MCircle::circle() const
{
    return firstChildAs<MSimpleCircle>();
}

void MCircle::Serialize(CArchive& ar)
{
    serializeShapeThenSchema(ar, kArcSchema);
}

MGeometryElement* MCircle::clone() const
{
    return new MCircle(*this);
}
