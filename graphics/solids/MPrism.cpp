/*
 * Builds a prism picture from a base polygon: the base tilted in one plane, a copy shifted by the
 * projected height, and one segment per vertex joining the two. Edges and base sides on the far
 * side are drawn as hidden lines. Elements sit in a fixed order (bottom, top, then edge i at index
 * i + 1), which the hidden-line tests and reverseEdges rely on. Prism and pyramid records hold the
 * shape's part, schema 1, their numbers and the base polygon; loading reads everything into a part
 * before adopting any of it.
 */
#include "graphics/solids/MPrism.h"

#include "Common/RecordSchema.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MPrism, MShape, 1)
M_IMPLEMENT_SERIAL(MPyramid, MShape, 1)
M_IMPLEMENT_SERIAL(MRectangularPrism, MPrism, 1)
M_IMPLEMENT_SERIAL(MRectangularPyramid, MPyramid, 1)

namespace {

constexpr qint32 kPrismSchema = 1;

bool isZero(double v)
{
    return nearlyEqual(v, 0.0, 4);
}

} // namespace

// Sets line style 1 and a fixed colour, and pushes them down to the sub-elements when e is itself
// a shape.
void makeHiddenLine(MGeometryElement& e)
{
    e.style().setLineStyle(1).setColor(0x646464, 255);
    if (MShape* shape = e.asShape())
        shape->applyStyleToElements();
}

MPrism::MPrism(const CString& name) : MShape(name) {}

MPrism::MPrism(const MPrism& other) : MShape(other)
{
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_tiltY = other.m_tiltY;
    m_base.assign(&other.m_base);
}

MPrism::~MPrism() = default;

void MPrism::assign(const MPrism& other)
{
    if (&other == this)
        return;
    MShape::assign(other);
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_tiltY = other.m_tiltY;
    m_base.assign(&other.m_base);
}

void MPrism::build(const MPolygon* base, double height, double tiltX, double tiltY,
                   const CString& name)
{
    m_height = height;
    // After this block exactly one of m_tiltX and m_tiltY is nonzero. When both are zero, one is
    // picked at random; otherwise a nonzero tiltY wins over tiltX.
    if (isZero(tiltX) && isZero(tiltY)) {
        if (randomChance(50)) {
            m_tiltX = randomInt(20, 65);
            m_tiltY = 0;
        } else {
            m_tiltX = 0;
            m_tiltY = randomInt(-50, -20);
        }
    } else if (!isZero(tiltY)) {
        m_tiltX = 0;
        m_tiltY = tiltY;
    } else {
        m_tiltX = tiltX;
        m_tiltY = 0;
    }
    const MPolygon empty;
    // A null base builds from an empty polygon, which gives a bottom and top with no vertices and
    // no edges.
    const MPolygon& given = base != nullptr ? *base : empty;
    m_base.assign(&given);

    auto* bottom = new MPolygon(given);
    bottom->setName(name + " Base");
    tiltPlaneFigure(*bottom, m_tiltX, m_tiltY);
    const MPoint offset = projectPoint3D(0, 0, m_height, 0, m_tiltX, m_tiltY);
    auto* top = new MPolygon(*bottom);
    top->setName(name + " Top");
    top->translate(offset.x, offset.y);
    // The bottom must be added first, because hiddenChain finds it as the first MPolygon child
    // while the edges below are being styled.
    addElement(bottom);
    addElement(top);

    const int n = bottom->vertexCount();
    for (int i = 1; i <= n; ++i) {
        CString edgeName;
        edgeName.Format("%s Edge %i", this->name().constData(), i);
        auto* edge = new MLineSegment(bottom->vertex(i), top->vertex(i), edgeName);
        addElement(edge);
        if (isHiddenEdge(i))
            makeHiddenLine(*edge);
    }
    for (int j = 1; j <= n; ++j) {
        if (isHiddenSide(j))
            makeHiddenLine(*bottom->side(j));
    }
    if (!isZero(m_tiltY))
        rotate(MPoint(0, 0), 8);
}

bool MPrism::hiddenChain(int& a, int& b) const
{
    const auto* bottom = firstChildAs<MPolygon>();
    if (bottom == nullptr || bottom->vertexCount() == 0)
        return false;
    // For a tilt about x the chain runs between the leftmost and rightmost vertices; otherwise it
    // runs between the lowest and highest.
    if (!isZero(m_tiltX)) {
        a = bottom->leftmostVertex();
        b = bottom->rightmostVertex();
    } else {
        a = bottom->bottomVertex();
        b = bottom->topVertex();
    }
    return true;
}

bool MPrism::isHiddenEdge(int i) const
{
    int a = 0, b = 0;
    if (!hiddenChain(a, b) || a == b)
        return false;
    // Hidden edges lie strictly between a and b in index order, wrapping around when a > b. For
    // example, with five vertices, a = 4 and b = 2 hide edges 5 and 1.
    return a < b ? (a < i && i < b) : (i < b || i > a);
}

bool MPrism::isHiddenSide(int j) const
{
    int a = 0, b = 0;
    if (!hiddenChain(a, b) || a == b)
        return false;
    // Hidden sides run from a up to b - 1, wrapping around the same way. For example, a = 1 and b
    // = 3 hide sides 1 and 2.
    return a < b ? (a <= j && j < b) : (j < b || j >= a);
}

void MPrism::reverseEdges()
{
    // Edge i is element i + 1, after the bottom and top. Elements there that are not line
    // segments, as a document may hold, are skipped.
    const int n = m_base.vertexCount();
    for (int i = 1; i <= n; ++i) {
        if (auto* edge = dynamic_cast<MLineSegment*>(elementAt(i + 1)))
            edge->swapEnds();
    }
}

void MPrism::writePrismPart(CArchive& ar) const
{
    writeShapePart(ar);
    ar << kPrismSchema << m_height << m_tiltX << m_tiltY;
    // The const_cast is needed because the polygon's Serialize is not const.
    const_cast<MPolygon&>(m_base).Serialize(ar);
}

void MPrism::readPrismPart(CArchive& ar, PrismPart& part)
{
    readShapePart(ar, part.shape);
    readRecordSchema(ar, kPrismSchema);
    ar >> part.height >> part.tiltX >> part.tiltY;
    part.base.Serialize(ar);
}

void MPrism::adoptPrismPart(PrismPart& part)
{
    adoptShapePart(part.shape);
    m_height = part.height;
    m_tiltX = part.tiltX;
    m_tiltY = part.tiltY;
    m_base.assign(&part.base);
}

void MPrism::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writePrismPart(ar);
        return;
    }
    PrismPart part;
    readPrismPart(ar, part);
    adoptPrismPart(part);
}

MGeometryElement* MPrism::clone() const
{
    return new MPrism(*this);
}

MPyramid::MPyramid(const CString& name) : MShape(name) {}

MPyramid::MPyramid(const MPyramid& other)
    : MShape(other), m_height(other.m_height), m_second(other.m_second)
{
    m_base.assign(&other.m_base);
}

MPyramid::~MPyramid() = default;

void MPyramid::assign(const MPyramid& other)
{
    if (&other == this)
        return;
    MShape::assign(other);
    m_height = other.m_height;
    m_second = other.m_second;
    m_base.assign(&other.m_base);
}

MPoint MPyramid::apex() const
{
    // A document may put anything in second place.
    const auto* edge = dynamic_cast<const MLineSegment*>(elementAt(1));
    return edge != nullptr ? edge->point2() : MPoint(0, 0);
}

void MPyramid::writePyramidPart(CArchive& ar) const
{
    writeShapePart(ar);
    // Uses the same schema constant as the prism, followed by the height and m_second.
    ar << kPrismSchema << m_height << m_second;
    const_cast<MPolygon&>(m_base).Serialize(ar);
}

void MPyramid::readPyramidPart(CArchive& ar, PyramidPart& part)
{
    readShapePart(ar, part.shape);
    readRecordSchema(ar, kPrismSchema);
    ar >> part.height >> part.second;
    part.base.Serialize(ar);
}

void MPyramid::adoptPyramidPart(PyramidPart& part)
{
    adoptShapePart(part.shape);
    m_height = part.height;
    m_second = part.second;
    m_base.assign(&part.base);
}

void MPyramid::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writePyramidPart(ar);
        return;
    }
    PyramidPart part;
    readPyramidPart(ar, part);
    adoptPyramidPart(part);
}

MGeometryElement* MPyramid::clone() const
{
    return new MPyramid(*this);
}

MRectangularPrism::MRectangularPrism(const CString& name) : MPrism(name) {}

MRectangularPrism::MRectangularPrism(const MRectangularPrism& other) : MPrism(other) {}

MRectangularPrism::~MRectangularPrism() = default;

void MRectangularPrism::Serialize(CArchive& ar)
{
    // This schema comes before the whole prism record, so the stored record holds the schema value
    // twice: once here and once inside the prism part.
    if (ar.IsStoring())
        ar << kPrismSchema;
    else
        readRecordSchema(ar, kPrismSchema);
    MPrism::Serialize(ar);
}

MGeometryElement* MRectangularPrism::clone() const
{
    return new MRectangularPrism(*this);
}

MRectangularPyramid::MRectangularPyramid(const CString& name) : MPyramid(name) {}

MRectangularPyramid::MRectangularPyramid(const MRectangularPyramid& other) : MPyramid(other) {}

MRectangularPyramid::~MRectangularPyramid() = default;

void MRectangularPyramid::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << kPrismSchema;
    else
        readRecordSchema(ar, kPrismSchema);
    MPyramid::Serialize(ar);
}

MGeometryElement* MRectangularPyramid::clone() const
{
    return new MRectangularPyramid(*this);
}
