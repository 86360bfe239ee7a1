// The coordinate plane: window, conversions between graph and layout units,
// containment and border crossings, adding elements in graph units, the
// axes' places, and the record.

#include "graphics/plane/MGeometryGraph.h"

#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"

#include <cmath>
#include <limits>
#include <memory>

M_IMPLEMENT_SERIAL(MGeometryGraph, MShape, 1)

namespace {

// The version written with each record; version 2 adds the two variable names.
constexpr qint32 kGeometryGraphSchema = 2;

// Rejects NaN, infinities, zero and negative values.
bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

// Delegates to set the window, size and variables, then builds the axes and grid with those
// values.
MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double deviceHeight,
                               double deviceWidth, int labelAxes, int drawGrid,
                               int squareAspectRatio, int labelScale, const CString& name,
                               int xUnitKind, int yUnitKind, int integerStepsOnly)
    : MGeometryGraph(xMin, xMax, yMin, yMax, deviceHeight, deviceWidth, name)
{
    buildAxesAndGrid(labelAxes, drawGrid, squareAspectRatio, labelScale, xUnitKind, yUnitKind,
                     integerStepsOnly);
}

// The parameters take height before width, but the members store width first.
MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double deviceHeight,
                               double deviceWidth, const CString& name)
    : MShape(name), m_deviceWidth(deviceWidth), m_deviceHeight(deviceHeight), m_xMin(xMin),
      m_xMax(xMax), m_yMin(yMin), m_yMax(yMax), m_xVariable("x"), m_yVariable("y")
{
}

MGeometryGraph::MGeometryGraph(const CString& name)
    : MShape(name), m_xVariable("x"), m_yVariable("y")
{
}

// The base starts unnamed; assign then copies the shape, including its children, and every field.
MGeometryGraph::MGeometryGraph(const MGeometryGraph& other) : MShape(CString())
{
    assign(other);
}

MGeometryGraph::~MGeometryGraph() = default;

// Copies the unit kinds as well, although Serialize does not store them.
MGeometryGraph& MGeometryGraph::assign(const MGeometryGraph& other)
{
    if (&other == this)
        return *this;
    MShape::assign(other);
    m_deviceWidth = other.m_deviceWidth;
    m_deviceHeight = other.m_deviceHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xUnitKind = other.m_xUnitKind;
    m_yUnitKind = other.m_yUnitKind;
    m_xVariable = other.m_xVariable;
    m_yVariable = other.m_yVariable;
    return *this;
}

void MGeometryGraph::setRange(int xMin, int xMax, int yMin, int yMax, double deviceHeight,
                              double deviceWidth)
{
    setGraphRange(xMin, xMax, yMin, yMax);
    setDeviceSize(deviceHeight, deviceWidth);
}

void MGeometryGraph::setGraphRange(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

void MGeometryGraph::setDeviceSize(double deviceHeight, double deviceWidth)
{
    m_deviceHeight = deviceHeight;
    m_deviceWidth = deviceWidth;
}

void MGeometryGraph::getRange(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

void MGeometryGraph::setXVariable(CString name)
{
    m_xVariable = name;
}

void MGeometryGraph::setYVariable(CString name)
{
    m_yVariable = name;
}

bool MGeometryGraph::hasUsableWindow() const
{
    // The strict comparisons reject an empty window such as xMin == xMax, so scales never divides
    // by a zero span.
    return m_xMin < m_xMax && m_yMin < m_yMax && positiveFinite(m_deviceWidth) &&
           positiveFinite(m_deviceHeight);
}

bool MGeometryGraph::scales(double& sx, double& sy) const
{
    if (!hasUsableWindow())
        return false;
    // The spans are 64-bit, so -2147483648..2147483647 gives 4294967295 without overflow. A width
    // of 400 over -10..10 gives sx = 20.
    sx = m_deviceWidth / double(xSpan());
    sy = m_deviceHeight / double(ySpan());
    // A size near the largest double over a span of 1 stays finite; a tiny
    // size may underflow to 0.
    return positiveFinite(sx) && positiveFinite(sy);
}

double MGeometryGraph::deviceUnitsPerX() const
{
    double sx = 0, sy = 0;
    // 0 tells callers the graph converts nothing.
    return scales(sx, sy) ? sx : 0.0;
}

double MGeometryGraph::deviceUnitsPerY() const
{
    double sx = 0, sy = 0;
    return scales(sx, sy) ? sy : 0.0;
}

int MGeometryGraph::angleCode(bool ofX) const
{
    const int kind = ofX ? m_xUnitKind : m_yUnitKind;
    // PlainNumbers and Degrees both map to the degrees code; only Radians differs.
    return kind == Radians ? MExpression::AngleRadians : MExpression::AngleDegrees;
}

void MGeometryGraph::setAngleMode(MExpression& e, bool ofX) const
{
    e.setDisplayCodeEverywhere(angleCode(ofX));
}

void MGeometryGraph::mapElement(MGeometryElement* e, double kx, double ky) const
{
    if (e != nullptr)
        e->applyLinearMap(MVector(kx, 0), MVector(0, ky));
}

void MGeometryGraph::deviceToGraphElement(MGeometryElement* e) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy))
        mapElement(e, double(xSpan()) / m_deviceWidth, double(ySpan()) / m_deviceHeight);
}

void MGeometryGraph::graphToDeviceShape(MGeometryElement* e) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy))
        mapElement(e, sx, sy);
}

MPoint& MGeometryGraph::deviceToGraphPoint(MPoint& p) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy)) {
        p.x /= sx;
        p.y /= sy;
    }
    return p;
}

MPoint MGeometryGraph::deviceToGraphPointCopy(MVector& v) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy)) {
        v.x /= sx;
        v.y /= sy;
    }
    return MPoint(v.x, v.y);
}

MPoint& MGeometryGraph::graphToDevicePoint(MPoint& p) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy)) {
        p.x *= sx;
        p.y *= sy;
    }
    return p;
}

MPoint MGeometryGraph::graphToDevicePointCopy(const MPoint& p) const
{
    MPoint copy(p);
    return graphToDevicePoint(copy);
}

MPoint MGeometryGraph::graphToDeviceVector(MVector& v) const
{
    double sx = 0, sy = 0;
    if (scales(sx, sy)) {
        v.x *= sx;
        v.y *= sy;
    }
    return MPoint(v.x, v.y);
}

double MGeometryGraph::xLengthToDevice(double dx) const
{
    return deviceUnitsPerX() * dx;
}

double MGeometryGraph::yLengthToDevice(double dy) const
{
    return deviceUnitsPerY() * dy;
}

int MGeometryGraph::containsXY(const double* x, const double* y) const
{
    // The bounds are inclusive; a NaN coordinate fails every comparison and gives 0.
    return m_xMin <= *x && *x <= m_xMax && m_yMin <= *y && *y <= m_yMax ? 1 : 0;
}

int MGeometryGraph::containsPoint(const MPoint& p) const
{
    return containsXY(&p.x, &p.y);
}

int MGeometryGraph::isNearEdge(MPoint p, double margin) const
{
    double sx = 0, sy = 0;
    if (!scales(sx, sy))
        return 1;
    // The layout-unit margin becomes a graph-unit margin per axis. With margin 40 and sx = 20, mx
    // is 2, so in a -10..10 window x < -8 or x > 8 counts as near.
    const double mx = margin / sx;
    const double my = margin / sy;
    const bool near =
        p.x < m_xMin + mx || p.x > m_xMax - mx || p.y < m_yMin + my || p.y > m_yMax - my;
    // A point that is not a number is nowhere near the window: near its edge.
    return near || std::isnan(p.x) || std::isnan(p.y) ? 1 : 0;
}

int MGeometryGraph::borderCrossing(double x1, double y1, double x2, double y2, double& x,
                                   double& y) const
{
    const bool firstInside = containsXY(&x1, &y1) != 0;
    const bool secondInside = containsXY(&x2, &y2) != 0;
    // Measured from the end that is inside (the first when both or neither).
    const double fromX = !firstInside && secondInside ? x2 : x1;
    const double fromY = !firstInside && secondInside ? y2 : y1;
    // A crossing of a border line counts only where it lies on the window's
    // edge: a segment that cuts a corner crosses the line of one side
    // outside the window before it crosses the other side.
    const double slack = 1e-9 * (1.0 + std::fabs(double(m_xMax)) + std::fabs(double(m_xMin)) +
                                 std::fabs(double(m_yMax)) + std::fabs(double(m_yMin)));
    bool found = false;
    double bestX = 0, bestY = 0, bestDistance = std::numeric_limits<double>::infinity();
    auto consider = [&](double cx, double cy) {
        if (!std::isfinite(cx) || !std::isfinite(cy))
            return;
        if (cx < m_xMin - slack || cx > m_xMax + slack || cy < m_yMin - slack ||
            cy > m_yMax + slack)
            return;
        const double d = std::hypot(cx - fromX, cy - fromY);
        if (d < bestDistance) {
            bestDistance = d;
            bestX = cx;
            bestY = cy;
            found = true;
        }
    };
    // Requires strict crossing: an end lying exactly on c, or a segment parallel to that line, is
    // skipped, so the divisions below never divide by zero.
    auto crossesStrictly = [](double a, double b, double c) {
        return (a < c && c < b) || (a > c && c > b);
    };
    // For (5, 5)-(15, 25) in a -10..10 window, the crossing with x = 10 is at y = 15, outside the
    // window, and is discarded. The crossing with y = 10 is at x = 7.5 and is the one kept.
    for (double c : {double(m_xMin), double(m_xMax)}) {
        if (crossesStrictly(x1, x2, c))
            consider(c, y1 + (y2 - y1) / (x2 - x1) * (c - x1));
    }
    for (double c : {double(m_yMax), double(m_yMin)}) {
        if (crossesStrictly(y1, y2, c))
            consider(x1 + (x2 - x1) / (y2 - y1) * (c - y1), c);
    }
    if (!found)
        return 0;
    x = bestX;
    y = bestY;
    return 1;
}

MGeometryElement* MGeometryGraph::addInGraphUnits(MGeometryElement* e)
{
    if (e == nullptr)
        return nullptr;
    // Ownership passes in either case: on failure e is deleted, so the caller must not use it
    // afterwards.
    if (!hasUsableWindow()) {
        delete e;
        return nullptr;
    }
    graphToDeviceShape(e);
    return addElement(e);
}

MPointElement* MGeometryGraph::addPoint(MPoint p)
{
    // Containment is tested in graph units before mapping; nothing is allocated for a point off
    // the window.
    if (!hasUsableWindow() || !containsPoint(p))
        return nullptr;
    auto* dot = new MPointElement(p, CString());
    graphToDeviceShape(dot);
    addElement(dot);
    return dot;
}

MGeometryElement* MGeometryGraph::addPointElement(MGeometryElement* e)
{
    if (e == nullptr)
        return nullptr;
    if (!hasUsableWindow()) {
        delete e;
        return nullptr;
    }
    // Only the position is scaled, unlike addInGraphUnits, so the element's other geometry stays
    // as given.
    mapElementPosition(e, [this](const MPoint& p) { return graphToDevicePointCopy(p); });
    return addElement(e);
}

MLineSegment* MGeometryGraph::findXAxis() const
{
    // This relies on buildAxesAndGrid putting the axes at indexes 0 and 1. The name check comes
    // first, and dynamic_cast then gives null for a child that is not a segment.
    MGeometryElement* first = elementAt(0);
    if (first == nullptr || first->name().Find("X-Axis") < 0)
        return nullptr;
    return dynamic_cast<MLineSegment*>(first);
}

MLineSegment* MGeometryGraph::findYAxis() const
{
    MGeometryElement* second = elementAt(1);
    if (second == nullptr || second->name().Find("Y-Axis") < 0)
        return nullptr;
    return dynamic_cast<MLineSegment*>(second);
}

void MGeometryGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeShapePart(ar);
        ar << kGeometryGraphSchema << m_deviceWidth << m_deviceHeight << m_xMin << m_xMax << m_yMin
           << m_yMax;
        ar << m_xVariable << m_yVariable;
        return;
    }
    // Every value is read into locals, and members are assigned only after the whole record is
    // read.
    ShapePart part;
    readShapePart(ar, part);
    const qint32 schema = readRecordSchema(ar, kGeometryGraphSchema);
    double width = 0, height = 0;
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    ar >> width >> height >> xMin >> xMax >> yMin >> yMax;
    CString xVariable("x"), yVariable("y");
    // Schema 1 records keep the defaults "x" and "y".
    if (schema >= 2)
        ar >> xVariable >> yVariable;
    adoptShapePart(part);
    m_deviceWidth = width;
    m_deviceHeight = height;
    setGraphRange(xMin, xMax, yMin, yMax);
    // Unit kinds are not stored in the record, so a loaded graph reverts to PlainNumbers.
    m_xUnitKind = PlainNumbers;
    m_yUnitKind = PlainNumbers;
    m_xVariable = xVariable;
    m_yVariable = yVariable;
}

MGeometryElement* MGeometryGraph::clone() const
{
    // Copies through the copy constructor, and so through assign.
    return new MGeometryGraph(*this);
}
