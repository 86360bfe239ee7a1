/*
 * Holds a polygon as a figure whose first m_vertexCount children are line-segment figures, one per
 * side, followed by any marks. Side i (child i - 1) runs from vertex i to vertex i + 1, and the
 * last side closes the polygon back to vertex 1, so vertex i is read as side i's first point.
 * Editing a vertex keeps the two sides that meet at it in step, and inserting sides at their index
 * keeps them in front of the marks. Measurements, label placement and export work from vertices(),
 * and the loader checks that the leading children really are segment figures before side() casts
 * to them.
 */
#include "graphics/shapes/MPolygon.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <cstring>
#include <vector>

M_IMPLEMENT_SERIAL(MPolygon, MShape, 1)

namespace {

constexpr qint32 kPolygonSchema = 1;

// Builds numbered names such as "ABC Side 2" from a printf-style format that takes the name and
// then the number.
CString numberedName(const char* format, const CString& name, int i)
{
    CString text;
    text.Format(format, name.constData(), i);
    return text;
}

// "<letter><suffix>" in italic Times New Roman at the size.
MMathObject vertexLetter(char letter, const CString& suffix, int size)
{
    return MMathObject(MFancyText(CString(letter) + suffix, 2, size, "Times New Roman", 0));
}

MExpression coordinate(double v, bool roundToIntegers)
{
    // When rounding, the coordinate becomes an integer expression; for example, 3.6 becomes 4.
    return roundToIntegers ? MExpression(roundToInt(v)) : MExpression(v);
}

} // namespace

MPolygon::MPolygon(const CString& name) : MShape(name) {}

MPolygon::MPolygon(int n, double side, const CString& name) : MShape(name)
{
    // The corners come from a regular simple polygon with n sides of the given length, and this
    // polygon's sides are built from them.
    const MSimplePolygon regular(n, side, 0, CString());
    setFromSimplePolygon(regular);
}

// MShape's copy brings the side figures along; only the count has to be copied by hand.
MPolygon::MPolygon(const MPolygon& other) : MShape(other), m_vertexCount(other.m_vertexCount) {}

MPolygon::~MPolygon() = default;

CString MPolygon::sideName(int i) const
{
    return numberedName("%s Side %i", name(), i);
}

MLineSegment* MPolygon::side(int i) const
{
    // An index outside 1..count gives null. The indices are 1-based, and child i - 1 holds side i.
    if (i < 1 || i > m_vertexCount)
        return nullptr;
    // A polygon's sides are line-segment figures (its reader makes sure).
    return static_cast<MLineSegment*>(elementAt(i - 1));
}

bool MPolygon::vertexOf(int i, MPoint& out) const
{
    const MLineSegment* s = side(i);
    if (s == nullptr)
        return false;
    out = s->point1();
    return true;
}

MPoint MPolygon::vertex(int i) const
{
    MPoint p(0, 0);
    vertexOf(i, p);
    return p;
}

std::vector<MPoint> MPolygon::vertices() const
{
    std::vector<MPoint> corners;
    for (int k = 1; k <= m_vertexCount; ++k)
        corners.push_back(vertex(k));
    return corners;
}

// Each new vertex is placed between the last vertex and vertex 1. For example, starting from A
// gives side 1 A→A; adding B gives A→B and B→A; adding C turns side 2 into B→C and adds side 3,
// C→A.
void MPolygon::addVertex(const MPoint& p)
{
    if (m_vertexCount == 0) {
        m_vertexCount = 1;
        insertElementAt(0, new MLineSegment(p, p, sideName(1)));
        return;
    }
    MLineSegment* closing = side(m_vertexCount);
    // The closing side's second point is vertex 1, and it becomes the far end of the new closing
    // side.
    const MPoint first = closing->point2();
    closing->setPoint2(p);
    ++m_vertexCount;
    // The new side is inserted at index count - 1, directly after the other sides and in front of
    // any marks.
    insertElementAt(m_vertexCount - 1, new MLineSegment(p, first, sideName(m_vertexCount)));
}

void MPolygon::setTriangleVertices(const MPoint& a, const MPoint& b, const MPoint& c)
{
    addVertex(a);
    addVertex(b);
    addVertex(c);
}

void MPolygon::moveVertex(int i, const MPoint& p)
{
    if (i < 1 || i > m_vertexCount)
        return;
    // Both sides that meet at vertex i are updated: the start of side i and the end of the side
    // before it.
    side(i)->setPoint1(p);
    side(previousIndex(i))->setPoint2(p);
}

void MPolygon::deleteSides()
{
    // Deleting child 0 count times removes the sides, and the marks behind them then move to the
    // front.
    for (int i = 0; i < m_vertexCount; ++i)
        deleteElementAt(0);
    m_vertexCount = 0;
}

void MPolygon::setFromSimplePolygon(const MSimplePolygon& s)
{
    deleteSides();
    const std::vector<MPoint>& p = s.points();
    const int m = int(p.size());
    if (m == 0)
        return;
    // A single point makes one side that starts and ends at that point.
    if (m == 1) {
        insertElementAt(0, new MLineSegment(p[0], p[0], sideName(1)));
    } else {
        for (int i = 1; i < m; ++i)
            insertElementAt(i - 1, new MLineSegment(p[size_t(i - 1)], p[size_t(i)], sideName(i)));
        // The closing side joins the last point back to the first.
        insertElementAt(m - 1, new MLineSegment(p[size_t(m - 1)], p[0], sideName(m)));
    }
    m_vertexCount = m;
}

MPolygon* MPolygon::assign(const MPolygon* other)
{
    if (other == nullptr || other == this)
        return this;
    MShape::assign(*other);
    // The children come from MShape::assign; the side count is copied along with them.
    m_vertexCount = other->m_vertexCount;
    return this;
}

double MPolygon::perimeter() const
{
    double sum = 0.0;
    for (int i = 1; i <= m_vertexCount; ++i)
        sum += side(i)->length();
    return sum;
}

double MPolygon::area() const
{
    if (m_vertexCount < 3)
        return 0.0;
    // The shoelace sum: the fan of triangles from vertex 1 with signs, which
    // is the enclosed area for concave polygons too.
    double twice = 0.0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint a = vertex(i);
        // The neighbour pairs go round the polygon, including the pair of the last vertex and the
        // first. For the square (0,0), (2,0), (2,2), (0,2) the terms add up to 8, which gives an
        // area of 4.
        const MPoint b = vertex(nextIndex(i));
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0;
}

// This is the average of the vertices, not the centre of the area. For example, (0,0), (4,0) and
// (0,4) give (4/3, 4/3).
MPoint MPolygon::centroid() const
{
    if (m_vertexCount == 0)
        return MPoint(0, 0);
    double x = 0.0;
    double y = 0.0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint v = vertex(i);
        x += v.x;
        y += v.y;
    }
    return MPoint(x / m_vertexCount, y / m_vertexCount);
}

double MPolygon::interiorAngle(int i) const
{
    if (m_vertexCount < 3 || i < 1 || i > m_vertexCount)
        return 0.0;
    return angleAtVertex(vertex(previousIndex(i)), vertex(i), vertex(nextIndex(i)));
}

double MPolygon::secondSideLength() const
{
    // A value is given only for triangles; any other vertex count gives 0.
    return m_vertexCount == 3 ? side(2)->length() : 0.0;
}

int MPolygon::longestSide() const
{
    int longest = 1;
    for (int i = 2; i <= m_vertexCount; ++i) {
        // The comparison is strict, so when two sides are equally long the lower index wins.
        if (side(i)->length() > side(longest)->length())
            longest = i;
    }
    return longest;
}

template <class Better> int MPolygon::extremeVertex(Better better) const
{
    int best = 1;
    for (int i = 2; i <= m_vertexCount; ++i) {
        // The better() test is strict, so when two vertices tie the lower index is kept.
        if (better(vertex(i), vertex(best)))
            best = i;
    }
    return best;
}

int MPolygon::leftmostVertex() const
{
    return extremeVertex([](const MPoint& a, const MPoint& b) { return a.x < b.x; });
}

int MPolygon::rightmostVertex() const
{
    return extremeVertex([](const MPoint& a, const MPoint& b) { return a.x > b.x; });
}

int MPolygon::topVertex() const
{
    return extremeVertex([](const MPoint& a, const MPoint& b) { return a.y > b.y; });
}

int MPolygon::bottomVertex() const
{
    return extremeVertex([](const MPoint& a, const MPoint& b) { return a.y < b.y; });
}

double MPolygon::altitudeFootRatio(int i) const
{
    if (m_vertexCount != 3 || i < 1 || i > 3)
        return 0.0;
    const MPoint v = vertex(i);
    // For vertex i, i % 3 + 1 picks the side opposite it: vertex 1 gets side 2 (vertex 2 to vertex
    // 3), and vertex 3 gets side 1.
    const MLineSegment* s = side(i % 3 + 1);
    const double h = s->distanceToLine(v);
    const MPoint foot = v + s->direction().rotated(90.0) * h;
    const double c = distance(foot, s->point1());
    const double e = distance(foot, s->point2());
    if (c + e == 0.0)
        return 0.0;
    const double ratio = c / (c + e);
    // The ratio is where the foot of the altitude lies along the side, counted from its first
    // point. For a side of length 10, a foot 3 units in gives 0.3. A foot 2 units before the first
    // point gives c = 2 and e = 12, and the result is -2/14.
    return e >= s->length() && c < e ? -ratio : ratio;
}

bool MPolygon::isSelfIntersecting() const
{
    const int n = m_vertexCount;
    // Triangles return false, because no two of their sides can be non-adjacent.
    if (n <= 3)
        return false;
    for (int i = 1; i < n; ++i) {
        // Starting j at i + 2 skips the side next to i. The pair of side 1 and side n is skipped
        // as well, because they meet at vertex 1.
        for (int j = i + 2; j <= n; ++j) {
            if (i == 1 && j == n)
                continue;
            MPoint at;
            if (side(i)->intersects(*side(j), at))
                return true;
        }
    }
    return false;
}

bool MPolygon::hasAngleOutOfRange(double minAngle, double margin) const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        const double x = interiorAngle(i);
        // For example, with minAngle 20 and margin 10, any interior angle outside 20..170 degrees
        // counts.
        if (x < minAngle || x > 180.0 - margin)
            return true;
    }
    return false;
}

bool MPolygon::isVertexTurnedLeft(int i) const
{
    // Triangles are never reported as turned, so their labels are placed with the plain rule.
    if (m_vertexCount == 3 || i < 1 || i > m_vertexCount)
        return false;
    const MPoint m = ::midpoint(vertex(previousIndex(i)), vertex(nextIndex(i)));
    // The midpoint of the two neighbouring vertices is tested against both sides that meet at
    // vertex i. The result is passed as the reflex flag when placing labels.
    return side(i)->isLeftOf(m) || side(previousIndex(i))->isLeftOf(m);
}

void MPolygon::vertexKeys(int& k1, int& k2, int& k3) const
{
    int* keys[3] = {&k1, &k2, &k3};
    for (int i = 1; i <= 3 && i <= m_vertexCount; ++i) {
        const MPoint v = vertex(i);
        *keys[i - 1] = wrapToInt32(qint64(roundToInt(v.x)) * 100 + roundToInt(v.y));
    }
}

void MPolygon::reflect(const MSimpleLineSegment& mirror)
{
    MShape::reflect(mirror);
    // The image runs the other way round. Turning every side end for end
    // makes it run clockwise again, but the sides then follow each other in
    // the opposite order: reversing their order too keeps side i running
    // from vertex i to vertex i + 1, with vertex 1 the image of vertex 1.
    // The sides keep their names and marks.
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i)
        side(i)->swapEnds();
    std::vector<MGeometryElement*> sides;
    for (int i = 0; i < n; ++i)
        sides.push_back(takeElementAt(0));
    for (int i = 0; i < n; ++i)
        insertElementAt(i, sides[size_t(n - 1 - i)]);
}

void MPolygon::makeSideHorizontal(int i)
{
    const MLineSegment* s = side(i);
    if (s == nullptr)
        return;
    // The whole shape, marks included, turns about vertex i, so that vertex stays where it is; for
    // example, a side at 30 degrees turns by 150.
    rotate(vertex(i), 180.0 - s->direction().angle());
}

bool MPolygon::snapVerticesToGrid(double xStep, double yStep)
{
    // Every vertex is snapped first. A duplicate found later still leaves the snapped positions in
    // place.
    for (int i = 1; i <= m_vertexCount; ++i)
        moveVertex(i, snapPointToGrid(vertex(i), xStep, yStep));
    for (int i = 1; i <= m_vertexCount; ++i) {
        for (int j = i + 1; j <= m_vertexCount; ++j) {
            // False when any two vertices land on the same grid point.
            if (MVector(vertex(i)) == MVector(vertex(j)))
                return false;
        }
    }
    return true;
}

MLabel* MPolygon::addSideLabel(int i, const MLabel& prototype, double distanceFromSide, int mode,
                               bool withLeader)
{
    MLineSegment* s = side(i);
    if (s == nullptr)
        return nullptr;
    // The label goes on the left of the side's direction, at its middle.
    MLabel* label = s->addLabel(prototype, true, 0.5, distanceFromSide, mode, CString(), false);
    if (withLeader)
        label->setLeaderPoint(s->pointAt(0.5));
    return label;
}

void MPolygon::addSideLengthLabels(double multiple, double unit)
{
    for (int i = 1; i <= m_vertexCount; ++i)
        side(i)->addLengthLabel(true, 0.0, multiple, unit);
}

void MPolygon::addVertexDots(int width)
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        // The dots are named "<name> Point i". A width of 0 keeps the default width.
        auto* dot = new MPointElement(vertex(i), numberedName("%s Point %i", name(), i));
        if (!nearlyEqual(width, 0.0, 4))
            dot->style().setWidth(width);
        addElement(dot);
    }
}

MShape* MPolygon::addRightAngleBracket(int i, double size, int colorBGR)
{
    if (m_vertexCount < 3 || i < 1 || i > m_vertexCount)
        return nullptr;
    // The bracket sits at vertex i, between its two neighbours.
    return MShape::addRightAngleBracket(vertex(previousIndex(i)), vertex(i), vertex(nextIndex(i)),
                                        size, colorBGR,
                                        numberedName("%s Angle %i Right Angle Bracket", name(), i));
}

MLabel* MPolygon::addVertexLabel(int i, const MLabel& prototype, double distanceOut, int mode,
                                 bool withLeader)
{
    if (m_vertexCount < 3 || i < 1 || i > m_vertexCount)
        return nullptr;
    // At a turned vertex the label is moved 60 units farther out and the turned case is passed on.
    const bool turned = isVertexTurnedLeft(i);
    MLabel* label =
        addLabelOutsideAngle(prototype, vertex(previousIndex(i)), vertex(i), vertex(nextIndex(i)),
                             turned ? distanceOut + 60.0 : distanceOut, mode,
                             numberedName("%s Point %i Label", name(), i), turned ? 1 : 0);
    if (withLeader)
        label->setLeaderPoint(vertex(i));
    return label;
}

MLabel* MPolygon::addAngleLabel(int i, const MLabel& prototype, int arcDrawn, double distanceIn,
                                int mode, bool withLeader)
{
    if (m_vertexCount < 3 || i < 1 || i > m_vertexCount)
        return nullptr;
    const bool reflex = isVertexTurnedLeft(i);
    MLabel* label = addLabelInAngle(
        prototype, vertex(previousIndex(i)), vertex(i), vertex(nextIndex(i)), distanceIn, mode,
        numberedName("%s Angle %i Label", name(), i), reflex ? 1 : 0, arcDrawn);
    // A label set against both arms may land beside another corner, so it is checked and moved
    // when it does.
    keepLabelAtCorner(*label, i, reflex, arcDrawn != 0);
    if (withLeader)
        label->setLeaderPoint(vertex(i));
    return label;
}

namespace {

// The box that holds both the label's measured text and its ink; false when
// it has no extent.
bool labelBox(const MLabel& label, MPoint& centre, double& w, double& h)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int inkMinX = 0, inkMaxX = 0, inkMinY = 0, inkMaxY = 0;
    // Both the measured text and the ink are taken at the origin, and the box covers the two
    // together.
    if (!label.getExtent(0, 0, minX, maxX, minY, maxY, false) ||
        !label.getExtent(0, 0, inkMinX, inkMaxX, inkMinY, inkMaxY, true))
        return false;
    const double x0 = qMin(minX, inkMinX);
    const double x1 = qMax(maxX, inkMaxX);
    const double y0 = qMin(minY, inkMinY);
    const double y1 = qMax(maxY, inkMaxY);
    centre = MPoint((x0 + x1) / 2, (y0 + y1) / 2);
    w = x1 - x0;
    h = y1 - y0;
    return true;
}

} // namespace

bool MPolygon::angleLabelFits(const MLabel& label, int i) const
{
    MPoint centre;
    double w = 0.0, h = 0.0;
    if (m_vertexCount < 3 || i < 1 || i > m_vertexCount || !labelBox(label, centre, w, h))
        return false;
    const std::vector<MPoint> corners = vertices();
    const bool reflex = isVertexTurnedLeft(i);
    // The combined box is tested first, and then the text box and the ink box each on its own.
    if (!boxFitsCorner(corners, i - 1, reflex, w, h, 0.0, 0.0, centre))
        return false;
    // The box of the text and the box of its ink each read as the angle's too: in a near tie
    // the centre of the two together can lie nearer the label's own vertex while the ink's
    // centre lies nearer another.
    for (bool ink : {false, true}) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label.getExtent(0, 0, minX, maxX, minY, maxY, ink);
        // Each box is tested at its own centre.
        const MPoint own((double(minX) + maxX) / 2, (double(minY) + maxY) / 2);
        if (!boxFitsCorner(corners, i - 1, reflex, double(maxX) - minX, double(maxY) - minY, 0.0,
                           0.0, own))
            return false;
    }
    return true;
}

void MPolygon::keepLabelAtCorner(MLabel& label, int i, bool reflex, bool arcDrawn) const
{
    MPoint centre;
    double w = 0.0, h = 0.0;
    if (!labelBox(label, centre, w, h))
        return;
    const std::vector<MPoint> corners = vertices();
    // A label that already reads as this corner is left where it is.
    if (boxFitsCorner(corners, i - 1, reflex, w, h, 0.0, 0.0, centre))
        return;
    // In a thin triangle the box set against both arms can end up beside
    // another vertex, where it reads as that vertex's angle, or across the
    // opposite side. It moves to the nearest place that reads as its own,
    // with as much room from the sides as there is; a drawn arc stays clear.
    double arcRadius = 0.0;
    if (arcDrawn) {
        const double opening = interiorAngle(i);
        // For a reflex vertex the arc spans the outer angle, 360 minus the interior angle, and its
        // radius is kept clear.
        arcRadius = angleMarkRadius(reflex ? 360.0 - opening : opening);
    }
    MPoint better;
    // A place with more room from the sides has less room too: when even
    // the least room leaves no place, none reads as the label's own, and
    // the label stays where it was put.
    if (!nearestCentreInCorner(corners, i - 1, reflex, w, h, 10.0, arcRadius, better))
        return;
    // More room is tried first: 60 units, then 30. The first that finds a place is used.
    for (double clearance : {60.0, 30.0}) {
        if (nearestCentreInCorner(corners, i - 1, reflex, w, h, clearance, arcRadius, better))
            break;
    }
    // The label is moved by the gap between its box centre and the chosen place.
    label.translate(better.x - centre.x, better.y - centre.y);
}

void MPolygon::addVertexLabels(const char* letters, const CString& suffix, int fontSize,
                               int distanceOut)
{
    if (letters == nullptr)
        return;
    const int available = int(std::strlen(letters));
    // A lone vertex is labelled outward along the line from the origin through that vertex.
    if (m_vertexCount == 1 && available >= 1) {
        const MPoint v = vertex(1);
        const MVector e = MVector(v).unit();
        addElement(new MLabel(vertexLetter(letters[0], suffix, fontSize),
                              v + e * (distanceOut + 10.0), e, name() + " Zivodi Point Label"));
        return;
    }
    // Only as many vertices as there are letters get labels; any extra letters are ignored.
    for (int i = 1; i <= m_vertexCount && i <= available; ++i) {
        const MLabel prototype(vertexLetter(letters[i - 1], suffix, fontSize), MPoint(0, 0), 68,
                               CString());
        addVertexLabel(i, prototype, distanceOut, kPlaceOffDiagonal, false);
    }
}

MMathList MPolygon::vertexCoordinateLabels(const char* letters, const CString& suffix,
                                           bool roundToIntegers) const
{
    MMathList list;
    const int available = letters != nullptr ? int(std::strlen(letters)) : 0;
    // This gives a list such as "A(1, 2), B(3, 4)", with a comma before every entry after the
    // first.
    for (int i = 1; i <= m_vertexCount && i <= available; ++i) {
        if (i > 1)
            list.add(MMathObject(", "));
        list.add(vertexLetter(letters[i - 1], suffix, 12));
        const MPoint v = vertex(i);
        list.add(MMathObject(
            MOrderedPair(coordinate(v.x, roundToIntegers), coordinate(v.y, roundToIntegers))));
    }
    return list;
}

MExpression MPolygon::vertexMatrix(bool roundToIntegers, bool rotate, bool lastToFront) const
{
    MMatrix matrix;
    // A 2 x n matrix whose column i holds the x and y of vertex i.
    matrix.resize(2, m_vertexCount);
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint v = vertex(i);
        matrix.setColumn(i, coordinate(v.x, roundToIntegers), coordinate(v.y, roundToIntegers));
    }
    if (rotate)
        matrix.rotateColumns(lastToFront);
    return MExpression(matrix);
}

void MPolygon::writePolygonPart(CArchive& ar) const
{
    writeShapePart(ar);
    // The vertex count follows the schema number, and readPolygonPart reads them in that order.
    ar << kPolygonSchema << m_vertexCount;
}

void MPolygon::readPolygonPart(CArchive& ar)
{
    ShapePart part;
    readShapePart(ar, part);
    readRecordSchema(ar, kPolygonSchema);
    qint32 count = 0;
    ar >> count;
    // A count that is negative or larger than the number of children read is rejected as a bad
    // length.
    if (count < 0 || size_t(count) > part.children.size())
        MArchiveBadLength().raise();
    for (qint32 i = 0; i < count; ++i) {
        const auto* s = dynamic_cast<const MLineSegment*>(part.children[size_t(i)]);
        // Each of the first count children must be a line-segment figure with its segment, because
        // side() relies on this when it casts them.
        if (s == nullptr || s->segment() == nullptr)
            MArchiveWrongClass().raise();
    }
    // The children are adopted only after every check has passed.
    adoptShapePart(part);
    m_vertexCount = count;
}

void MPolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        writePolygonPart(ar);
    else
        readPolygonPart(ar);
}

void MPolygon::serializeAfterSchemas(CArchive& ar, int count)
{
    const qint32 schema = 1;
    // Writes, or reads and checks, count extra schema numbers (each 1) before the polygon record.
    for (int i = 0; i < count; ++i) {
        if (ar.IsStoring())
            ar << schema;
        else
            readRecordSchema(ar, schema);
    }
    if (ar.IsStoring())
        writePolygonPart(ar);
    else
        readPolygonPart(ar);
}

MGeometryElement* MPolygon::clone() const
{
    // A deep copy through the copy constructor; the copy keeps the side count.
    return new MPolygon(*this);
}
