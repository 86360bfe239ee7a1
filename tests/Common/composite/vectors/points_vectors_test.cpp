// Plane points and vectors: the numeric value types that figures and the
// vector generators compute with.

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include "support/object_archive.h"

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace points_vectors_test {

namespace {

// Builds the expected bytes of a point or vector record. It holds a 4-byte little-endian schema,
// then x and then y, each as a little-endian 64-bit IEEE pattern, making 20 bytes in all.
QByteArray coordinateRecord(qint32 schema, double x, double y)
{
    QByteArray bytes(20, '\0');
    qToLittleEndian(schema, bytes.data());
    quint64 bits = 0;
    // memcpy moves the double's bit pattern into an integer so that qToLittleEndian can reorder
    // its bytes without converting the value. Offset 4 skips the schema and offset 12 skips the
    // schema plus x.
    std::memcpy(&bits, &x, 8);
    qToLittleEndian(bits, bytes.data() + 4);
    std::memcpy(&bits, &y, 8);
    qToLittleEndian(bits, bytes.data() + 12);
    return bytes;
}

// The tolerance is absolute, so components that should be 0 (such as cos 90° computed in radians)
// still pass.
void expectVector(const MVector& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
}

} // namespace

TEST(PlaneVector, LengthUnitAndDivision)
{
    // This is the 3-4-5 triangle: the length is sqrt(9 + 16) = 5, and the unit vector divides by
    // it to give (0.6, 0.8).
    EXPECT_DOUBLE_EQ(MVector(3, 4).length(), 5.0);
    expectVector(MVector(3, 4).unit(), 0.6, 0.8);
    // The unit of a (nearly) zero vector is the zero vector, never NaN.
    for (const MVector& zero : {MVector(0, 0), MVector(1e-300, 0)}) {
        // A length of 1e-300 is not zero, yet the unit vector must still come out exactly (0, 0),
        // so tiny lengths are treated like zero.
        const MVector u = zero.unit();
        EXPECT_EQ(u.x, 0.0);
        EXPECT_EQ(u.y, 0.0);
    }
    // Dividing by 0.0 leaves the vector unchanged instead of producing infinities.
    expectVector(MVector(2, 4) / 0.0, 2, 4);
    expectVector(MVector(2, 4) / 2, 1, 2);
    expectVector(-MVector(2, -4), -2, 4);
    MVector v(1, 2);
    // (1, 2) + (3, 4) = (4, 6), which doubles to (8, 12); swapComponents then exchanges x and y.
    v += MVector(3, 4);
    v *= 2;
    expectVector(v, 8, 12);
    v.swapComponents();
    expectVector(v, 12, 8);
}

TEST(PlaneVector, DirectionAngles)
{
    struct Case
    {
        MVector v;
        double degrees;
    };
    // Angles are in degrees. (-1, -0.0) must read 180 even though its y is negative zero, and the
    // zero vector reads 0.
    const Case cases[] = {{MVector(0, -1), -90},
                          {MVector(-1, 0), 180},
                          {MVector(1, 1), 45},
                          {MVector(0, 0), 0},
                          {MVector(-1, -0.0), 180}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.v.angle(), c.degrees, 1e-12) << c.v.x << ", " << c.v.y;
    }
    expectVector(MVector(1, 0).rotated(90), 0, 1);
    // rotated turns counterclockwise by degrees, so (1, 0) rotated by -135° lands on (cos -135°,
    // sin -135°) = (-√0.5, -√0.5).
    expectVector(MVector(1, 0).rotated(-135), -std::sqrt(0.5), -std::sqrt(0.5));
}

TEST(PlaneVector, UnitVectorOfADirection)
{
    // On the vertical axis the vector is exact, whatever turn the angle names.
    for (double d : {90.0, -270.0, 450.0}) {
        // The one-double constructor builds the unit vector at that angle in degrees. These three
        // turns must give exactly (0, 1), checked with EXPECT_EQ rather than within a tolerance.
        const MVector v(d);
        EXPECT_EQ(v.x, 0.0) << d;
        EXPECT_EQ(v.y, 1.0) << d;
    }
    const MVector down(270.0);
    EXPECT_EQ(down.x, 0.0);
    EXPECT_EQ(down.y, -1.0);
    expectVector(MVector(0.0), 1, 0);
    expectVector(MVector(180.0), -1, 0);
    // 719° is one degree short of two turns; these angles are checked against cos and sin only
    // within the tolerance.
    for (double d : {30.0, 135.0, -100.0, 225.0, 719.0}) {
        const MVector v(d);
        const double a = d * M_PI / 180.0;
        expectVector(v, std::cos(a), std::sin(a));
    }
}

TEST(PlaneVector, AngleBetweenPointAndVector)
{
    // The result is an unsigned angle in degrees. A vector just below the negative x axis is
    // almost opposite (1, 0) and lies just under 180.
    const double nearlyOpposite = angleBetween(MPoint(1, 0), MVector(-1, -0.0001));
    EXPECT_LT(nearlyOpposite, 180.0);
    EXPECT_GT(nearlyOpposite, 179.99);
    EXPECT_NEAR(angleBetween(MPoint(1, 1), MVector(1, -1)), 90.0, 1e-12);
    // Across the -180/180 seam the smaller angle is taken.
    EXPECT_NEAR(angleBetween(MPoint(-1, 0.01), MVector(-1, -0.01)), 2 * 0.5729386976834859, 1e-9);
}

TEST(PlanePoint, MovesMeasuresAndTruncates)
{
    const MPoint p(1, 2);
    const MVector v(3, -1);
    // Adding moves the point: (1, 2) + (3, -1) = (4, 1). MPoint(p, v) gives the same translation,
    // and MVector(a, b) is b - a = (4 - 1, 5 - 1) = (3, 4).
    EXPECT_EQ(p + v, MPoint(4, 1));
    EXPECT_EQ(p - v, MPoint(-2, 3));
    EXPECT_EQ(MPoint(p, v), MPoint(4, 1));
    EXPECT_EQ(MVector(MPoint(1, 1), MPoint(4, 5)), MVector(3, 4));
    EXPECT_DOUBLE_EQ(distance(MPoint(1, 1), MPoint(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(distanceSquared(MPoint(1, 1), MPoint(4, 5)), 25.0);
    // Equality is tolerant of rounding, not of real differences.
    EXPECT_EQ(MPoint(0.1 + 0.2, 1), MPoint(0.3, 1));
    // A gap of 0.0001 exceeds the equality tolerance, while 0.1 + 0.2 against 0.3 differs only by
    // rounding.
    EXPECT_NE(MPoint(0.3001, 1), MPoint(0.3, 1));

    MPoint a(1, 2);
    MPoint b(3, 4);
    swapPoints(a, b);
    EXPECT_EQ(a, MPoint(3, 4));
    EXPECT_EQ(b, MPoint(1, 2));

    // toCPoint truncates toward zero, so -2.9 becomes -2, not -3.
    EXPECT_EQ(MPoint(2.9, -2.9).toCPoint(), CPoint(2, -2));
    // Values beyond int saturate instead of overflowing.
    EXPECT_EQ(MPoint(1e12, -1e12).toCPoint(), CPoint(INT_MAX, INT_MIN));
    // NaN converts to 0.
    EXPECT_EQ(MPoint(std::nan(""), 0).toCPoint(), CPoint(0, 0));
}

TEST(PlanePoint, RecordIsSchemaAndTwoDoubles)
{
    // Storing writes schema 1, then x, then y.
    MPoint p(1.5, -2);
    const QByteArray bytes = storeObject(p);
    EXPECT_EQ(bytes, coordinateRecord(1, 1.5, -2));
    MVector v(1.5, -2);
    // A vector with the same components stores exactly the same bytes as a point.
    EXPECT_EQ(storeObject(v), bytes);

    MPoint loaded;
    loadObject(bytes, loaded);
    EXPECT_EQ(loaded.x, 1.5);
    EXPECT_EQ(loaded.y, -2.0);
    // Older schemas read as schema 1.
    MVector older;
    // A schema-0 record loads with the same layout as schema 1.
    loadObject(coordinateRecord(0, 7, 8), older);
    expectVector(older, 7, 8);
}

TEST(PlanePoint, DamagedOrNewerRecordLeavesThePoint)
{
    MPoint p(5, 6);
    // A schema above 1 is refused, and a 12-byte record (schema plus x only) is refused as well.
    // In both cases the point must keep (5, 6), so no component may be assigned before the whole
    // record has been read.
    EXPECT_THROW(loadObject(coordinateRecord(2, 1, 2), p), MLoadingFutureVersionException);
    EXPECT_EQ(p, MPoint(5, 6));
    EXPECT_THROW(loadObject(coordinateRecord(1, 1, 2).left(12), p), MArchiveException);
    EXPECT_EQ(p, MPoint(5, 6));
}

TEST(PlanePoint, RegisteredByName)
{
    for (const char* name : {"MPoint", "MVector"}) {
        // Each name must resolve in the runtime class registry, with base CObject and schema 1,
        // the same schema that the stored records carry.
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->getBaseClassName(), CString("CObject"));
        EXPECT_EQ(cls->schema(), 1);
    }
}

} // namespace points_vectors_test
