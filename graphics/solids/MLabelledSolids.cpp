/*
 * Gives six prism and pyramid kinds a few numbers of their own, stored after their solid's record,
 * and lays out the net of a triangular prism. Each kind's Serialize lists its members in a
 * SolidFields, in record order, and hands it to its base's serializeKind. serializeKind writes or
 * reads the solid's part, then schema 1, then the fields. When loading, the solid's part and the
 * fields are read into side storage and are adopted only after all of them have been read. makeNet
 * returns new shapes that the caller owns.
 */
#include "graphics/solids/MLabelledSolids.h"

#include "Common/RecordSchema.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <memory>

M_IMPLEMENT_SERIAL(MTriangularPrismEx, MPrism, 1)
M_IMPLEMENT_SERIAL(MRectangularPrismEx, MPrism, 1)
M_IMPLEMENT_SERIAL(MPolygonPrismEx, MPrism, 1)
M_IMPLEMENT_SERIAL(MTriangularPyramidEx, MPyramid, 1)
M_IMPLEMENT_SERIAL(MRectangularPyramidEx, MPyramid, 1)
M_IMPLEMENT_SERIAL(MPolygonPyramidEx, MPyramid, 1)

namespace {

constexpr qint32 kLabelledSolidsSchema = 1;

CString exName(const CString& name)
{
    return name + " Ex";
}

} // namespace

// Only a pointer to the member is stored, so a SolidFields must not outlive the object it was
// filled from; each kind builds one locally inside Serialize.
SolidFields& SolidFields::add(double& value)
{
    Field f;
    f.real = &value;
    m_fields.push_back(f);
    return *this;
}

SolidFields& SolidFields::add(qint32& value)
{
    Field f;
    f.integer = &value;
    m_fields.push_back(f);
    return *this;
}

// Fields go out in the order they were added. Each field holds exactly one pointer, and the
// integer branch is taken whenever real is null.
void SolidFields::write(CArchive& ar) const
{
    for (const Field& f : m_fields) {
        if (f.real != nullptr)
            ar << *f.real;
        else
            ar << *f.integer;
    }
}

void SolidFields::read(CArchive& ar)
{
    // Values land in readReal or readInteger; the members stay untouched until commit.
    for (Field& f : m_fields) {
        if (f.real != nullptr)
            ar >> f.readReal;
        else
            ar >> f.readInteger;
    }
}

void SolidFields::commit()
{
    for (const Field& f : m_fields) {
        if (f.real != nullptr)
            *f.real = f.readReal;
        else
            *f.integer = f.readInteger;
    }
}

MPrismEx::MPrismEx(const CString& name) : MPrism(name) {}

MPrismEx::MPrismEx(const MPrismEx& other) : MPrism(other) {}

MPrismEx::~MPrismEx() = default;

void MPrismEx::reflect(const MSimpleLineSegment& mirror)
{
    MPrism::reflect(mirror);
    reverseEdges();
}

void MPrismEx::serializeKind(CArchive& ar, SolidFields& fields)
{
    if (ar.IsStoring()) {
        writePrismPart(ar);
        ar << kLabelledSolidsSchema;
        fields.write(ar);
        return;
    }
    // The object changes only in adoptPrismPart and commit, after every read has returned, so a
    // read that throws leaves the prism as it was.
    PrismPart part;
    readPrismPart(ar, part);
    readRecordSchema(ar, kLabelledSolidsSchema);
    fields.read(ar);
    adoptPrismPart(part);
    fields.commit();
}

MPyramidEx::MPyramidEx(const CString& name) : MPyramid(name) {}

MPyramidEx::MPyramidEx(const MPyramidEx& other) : MPyramid(other) {}

MPyramidEx::~MPyramidEx() = default;

void MPyramidEx::scale(double k)
{
    m_height *= k;
    MPyramid::scale(k);
}

void MPyramidEx::serializeKind(CArchive& ar, SolidFields& fields)
{
    if (ar.IsStoring()) {
        writePyramidPart(ar);
        ar << kLabelledSolidsSchema;
        fields.write(ar);
        return;
    }
    PyramidPart part;
    readPyramidPart(ar, part);
    readRecordSchema(ar, kLabelledSolidsSchema);
    fields.read(ar);
    adoptPyramidPart(part);
    fields.commit();
}

// --- the six kinds ---

MTriangularPrismEx::MTriangularPrismEx(const CString& name) : MPrismEx(exName(name)) {}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double height,
                                       const CString& name)
    : MPrismEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_height(height)
{
    buildSolid();
}

MTriangularPrismEx::~MTriangularPrismEx() = default;

void MTriangularPrismEx::buildSolid()
{
    // The sides are passed as side3, side1, side2. With an angle a = 60 degrees at vertex 1, m =
    // 20 and r ranges over -20..20, so the turn ranges from 40 to 80 degrees and is 60 when r is
    // 0.
    MTriangle t(m_side3, m_side1, m_side2, MTriangle::ThreeSides, CString());
    const double a = t.interiorAngle(1);
    const int m = roundToInt(a / 3.0);
    const int r = randomInt(-m, m);
    t.rotate(MPoint(0, 0), roundToInt(r + 90.0 - a / 2.0));
    const int tilt = randomInt(45, 75);
    // A nonzero tiltX with a tiltY of 0 makes build keep this tilt rather than choose one at
    // random.
    build(&t, m_height, tilt, 0, CString());
}

void MTriangularPrismEx::Serialize(CArchive& ar)
{
    SolidFields fields;
    // The order of the add calls is the order of the record, so reordering them changes the stored
    // format.
    fields.add(m_side1).add(m_side2).add(m_side3).add(m_height);
    serializeKind(ar, fields);
}

MRectangularPrismEx::MRectangularPrismEx(const CString& name) : MPrismEx(exName(name)) {}

MRectangularPrismEx::~MRectangularPrismEx() = default;

void MRectangularPrismEx::Serialize(CArchive& ar)
{
    SolidFields f;
    f.add(fields[0]).add(fields[1]).add(fields[2]);
    serializeKind(ar, f);
}

MPolygonPrismEx::MPolygonPrismEx(const CString& name) : MPrismEx(exName(name)) {}

MPolygonPrismEx::~MPolygonPrismEx() = default;

void MPolygonPrismEx::Serialize(CArchive& ar)
{
    SolidFields f;
    f.add(count).add(fields[0]).add(fields[1]);
    serializeKind(ar, f);
}

MTriangularPyramidEx::MTriangularPyramidEx(const CString& name) : MPyramidEx(exName(name)) {}

MTriangularPyramidEx::~MTriangularPyramidEx() = default;

void MTriangularPyramidEx::scale(double k)
{
    // The lengths are scaled before MPyramidEx::scale, which then scales the height and the
    // elements.
    for (double& field : fields)
        field *= k;
    MPyramidEx::scale(k);
}

void MTriangularPyramidEx::Serialize(CArchive& ar)
{
    SolidFields f;
    f.add(fields[0]).add(fields[1]).add(fields[2]).add(fields[3]);
    serializeKind(ar, f);
}

MRectangularPyramidEx::MRectangularPyramidEx(const CString& name) : MPyramidEx(exName(name)) {}

MRectangularPyramidEx::~MRectangularPyramidEx() = default;

void MRectangularPyramidEx::Serialize(CArchive& ar)
{
    SolidFields f;
    f.add(fields[0]).add(fields[1]).add(fields[2]).add(flag);
    serializeKind(ar, f);
}

MPolygonPyramidEx::MPolygonPyramidEx(const CString& name) : MPyramidEx(exName(name)) {}

MPolygonPyramidEx::~MPolygonPyramidEx() = default;

void MPolygonPyramidEx::Serialize(CArchive& ar)
{
    SolidFields f;
    f.add(count).add(fields[0]).add(fields[1]).add(flag);
    serializeKind(ar, f);
}

// --- the net of the triangular prism ---

namespace {

bool hasText(const MLabel& label)
{
    return label.text().getCount() > 0;
}

// A copy of the label on the side at its middle (left of the side's
// direction when leftSide), when its text holds an item.
void labelSide(MLineSegment* side, const MLabel& label, bool leftSide)
{
    if (side != nullptr && hasText(label))
        side->addLabel(label, leftSide, 0.5, 0, MShape::kPlaceOffDiagonal, CString(), false);
}

} // namespace

MShape* MTriangularPrismEx::makeNet(MLabel side1Label, MLabel side2Label, MLabel side3Label,
                                    MLabel heightLabel, MLabel baseLabel, int placement,
                                    MShape** blankNet) const
{
    // This check runs before anything is allocated, so an unknown placement creates nothing and
    // leaves blankNet untouched.
    if (placement > 1)
        return nullptr;
    auto net = std::make_unique<MShape>(CString());
    // Face k is as long as side 4 - k of the triangle; faces stack up along
    // y from face 1 at the origin.
    const double y[4] = {0, m_side3, m_side3 + m_side2, m_side3 + m_side2 + m_side1};
    // Index 0 is unused so that faces[k] is face k. Face k spans y[k-1] to y[k]; for example, face
    // 3 runs from side3 + side2 to the total, a length of side 1. Faces are added in the order 3,
    // 2, 1.
    MRectangle* faces[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 3; k >= 1; --k) {
        faces[k] = new MRectangle(0, m_height, y[k], y[k - 1], CString());
        net->addElement(faces[k]);
    }
    std::unique_ptr<MShape> blank;
    // The blank copy is taken before any label is added, which is what keeps it unlabelled.
    if (blankNet != nullptr)
        blank = std::make_unique<MShape>(*net);

    labelSide(faces[3]->side(2), side1Label, false);
    labelSide(faces[2]->side(2), side2Label, false);
    labelSide(faces[1]->side(2), side3Label, false);
    labelSide(faces[3]->side(1), heightLabel, true);

    const MTriangle triangle(m_side3, m_side1, m_side2, MTriangle::ThreeSides, CString());
    int k1 = 0, k2 = 0;
    if (placement == 0) {
        // k1 and k2 name the triangle side that is laid against a face; placement 0 uses the
        // longest side for both triangles.
        k1 = k2 = triangle.longestSide();
    } else {
        k1 = randomInt(1, 3);
        k2 = randomInt(1, 3);
    }

    // The first triangle rolls along the line x = 0, the second along the
    // line x = height, each until it lies against the face of its side k.
    auto* t1 = new MTriangle(triangle);
    t1->rotate(MPoint(0, 0), 90);
    // Each roll turns the triangle about a vertex on the line by the angle's supplement. k1 = 3
    // needs no roll, k1 = 2 needs one roll about vertex 3, and k1 = 1 adds a second roll about
    // vertex 2.
    if (k1 < 3)
        t1->rotate(t1->vertex(3), t1->interiorAngle(3) - 180.0);
    if (k1 < 2)
        t1->rotate(t1->vertex(2), t1->interiorAngle(2) - 180.0);
    net->addElement(t1);
    if (blank)
        blank->addTriangleCopy(*t1);

    // A mirrored polygon keeps vertex 1 and runs on clockwise: T2's vertex 2
    // is T1's vertex 3 and its vertex 3 T1's vertex 2, and its side 4 - i is
    // T1's side i.
    auto* t2 = new MTriangle(triangle);
    t2->rotate(MPoint(0, 0), 90);
    // Mirroring across x = height / 2 moves the triangle to the line x = height. The rolls then
    // turn the other way (180 minus the angle) and visit vertex 2 before vertex 3, because the
    // mirror swapped those two vertices.
    t2->reflect(MSimpleLineSegment(m_height / 2, 0, m_height / 2, 1000, CString()));
    if (k2 < 3)
        t2->rotate(t2->vertex(2), 180.0 - t2->interiorAngle(2));
    if (k2 < 2)
        t2->rotate(t2->vertex(3), 180.0 - t2->interiorAngle(3));
    net->addElement(t2);
    if (blank)
        blank->addTriangleCopy(*t2);

    const MLabel* sideLabels[4] = {nullptr, &side1Label, &side2Label, &side3Label};
    for (int i = 1; i <= 3; ++i) {
        // The attached side lies against the face that already carries this label, so it is
        // skipped.
        if (i != k1)
            labelSide(t1->side(i), *sideLabels[i], true);
        if (i != k2)
            labelSide(t2->side(4 - i), *sideLabels[i], true);
    }

    if (hasText(baseLabel)) {
        // The altitude from vertex 2 to side 3, dashed red, its right-angle
        // mark in the shorter part of the base side.
        const double f = base().altitudeFootRatio(2);
        const MPoint top = t1->vertex(2);
        const MPoint foot = t1->side(3)->pointAt(f);
        auto* altitude = new MLineSegment(top, foot, CString());
        altitude->style().setLineStyle(1).setColor(255, 255);
        altitude->applyStyleToElements();
        t1->addElement(altitude);
        // The foot is farther from vertex 3 when the part toward vertex 1 is the shorter one, so
        // the bracket and the label go on that side.
        const bool towardVertex1 = distance(foot, t1->vertex(3)) > distance(foot, t1->vertex(1));
        altitude->addRightAngleBracket(top, foot, towardVertex1 ? t1->vertex(1) : t1->vertex(3),
                                       0.7, 255, CString());
        altitude->addLabel(baseLabel, towardVertex1, 0.65, 0, MShape::kPlaceOffDiagonal, CString(),
                           false);
    }

    // Turning the blank copy by the same 90 degrees about the same point keeps the two nets
    // aligned.
    net->rotate(MPoint(0, 0), 90);
    if (blank) {
        blank->rotate(MPoint(0, 0), 90);
        *blankNet = blank.release();
    }
    // Both shapes pass to the caller here; until this point the unique_ptrs free them if anything
    // throws.
    return net.release();
}
