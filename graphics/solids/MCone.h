#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/shapes/MShape.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// A right circular cone drawn as a flat picture: its base circle seen at a
// slant (an ellipse, "<name> Base") and the two slanted sides from the apex
// to where they touch the base's outline ("<name> Left Side" from the left
// touching point to the apex, "<name> Right Side" from the apex to the right
// one). It can add its radius, dashed red, and label the radius and the slant
// height. A cone made by class name has no elements until it is read; the
// radius and labels then add nothing.
class MCone : public MShape
{
    M_DECLARE_SERIAL(MCone)

public:
    explicit MCone(const CString& name = CString());
    // A tilt nearly 0 becomes a random 50 to 80 degrees. When the apex lies
    // inside the tilted base no side touches it; the sides end where the
    // search came closest.
    MCone(double height, double radius, double tilt, const CString& name);
    MCone(const MCone& other);
    ~MCone() override;

    // The centre of the base outline; (0, 0) without one.
    MPoint baseCenter() const;
    // The radius from the base's centre to its right end, dashed red, named
    // name ("<shape> Radius" when empty); null without a base outline.
    MLineSegment* addRadius(const CString& name);
    // A copy of the prototype beside the left side, 0.4 of the way up.
    MLabel* addSlantHeightLabel(const MLabel* prototype);
    // The radius, and the label on it when it fits inside the base, else at
    // the end of a leader curve whose arrow points at the radius.
    MLabel* addRadiusLabel(MLabel label);

    double height() const { return m_height; }
    double radius() const { return m_radius; }
    double tilt() const { return m_tilt; }

    // The shape's record, schema 1, height, radius, tilt.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    MSimpleEllipse* baseOutline() const;

    double m_height = 0.0;
    double m_radius = 0.0;
    double m_tilt = 0.0;
};

// A cylinder as documents hold it: three measures kept and stored as the
// cone's; its elements come from the document.
class MCylinder : public MShape
{
    M_DECLARE_SERIAL(MCylinder)

public:
    explicit MCylinder(const CString& name = CString());
    MCylinder(const MCylinder& other);
    ~MCylinder() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

    double measures[3] = {0.0, 0.0, 0.0};
};

// A sphere as documents hold it: two measures.
class MSphere : public MShape
{
    M_DECLARE_SERIAL(MSphere)

public:
    explicit MSphere(const CString& name = CString());
    MSphere(const MSphere& other);
    ~MSphere() override;

    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

    double measures[2] = {0.0, 0.0};
};
