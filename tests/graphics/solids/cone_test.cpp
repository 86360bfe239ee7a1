/*
 * Checks how MCone is built from height, radius and tilt into three parts: a tilted elliptical
 * base centred at the origin and two sides from the apex that meet the base where they touch it. A
 * tilt of 0 draws a random tilt. Adding a radius, a radius label or a slant-height label works on
 * the built parts, so a cone made without measures returns null for each. The record test
 * round-trips the cone, a sphere and a cylinder, and checks that a record cut short leaves its
 * target unchanged.
 */
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/solids/MCone.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace cone_test {

TEST(Cone, SidesTouchTheTiltedBase)
{
    // Height 300, radius 100, tilt 60: the base is 200 wide and 100 cos 60 × 2 = 100 tall, and the
    // apex sits at 300 sin 60 = 259.81.
    const MCone cone(300, 100, 60, "K");
    ASSERT_EQ(cone.elementCount(), 3);
    const auto* base = dynamic_cast<const MSimpleEllipse*>(cone.elementAt(0));
    ASSERT_NE(base, nullptr);
    EXPECT_STREQ(base->name().constData(), "K Base");
    int x0, x1, y0, y1;
    base->getExtent(0, 0, x0, x1, y0, y1, false);
    EXPECT_NEAR(x0, -100, 1);
    EXPECT_NEAR(x1, 100, 1);
    EXPECT_NEAR(y0, -50, 1);
    EXPECT_NEAR(y1, 50, 1);
    const auto* left = dynamic_cast<const MLineSegment*>(cone.elementAt(1));
    const auto* right = dynamic_cast<const MLineSegment*>(cone.elementAt(2));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_STREQ(left->name().constData(), "K Left Side Group");
    EXPECT_STREQ(right->name().constData(), "K Right Side Group");
    EXPECT_NEAR(left->point2().y, 259.81, 0.01);
    EXPECT_NEAR(left->point2().x, 0, 1e-9);
    EXPECT_EQ(right->point1(), left->point2());
    // The tangent points of the ellipse from the apex: y = 50^2 / 259.8.
    EXPECT_NEAR(right->point2().y, 9.62, 0.5);
    EXPECT_NEAR(left->point1().y, right->point2().y, 1e-9);
    EXPECT_NEAR(left->point1().x, -right->point2().x, 1e-9);
    // The tangent x is sqrt(100^2 (1 − 9.62^2 / 50^2)), about 98.1.
    EXPECT_GT(right->point2().x, 95);

    for (unsigned seed = 1; seed <= 10; ++seed) {
        // A tilt of 0 draws a random one, which stays within 50..80 for each of ten seeds.
        runtimeSrand(seed);
        const MCone random(300, 100, 0, "r");
        EXPECT_GE(random.tilt(), 50);
        EXPECT_LE(random.tilt(), 80);
    }
    // An apex inside the base: the sides end where the search came closest.
    const MCone flat(50, 200, 30, "f");
    // The apex at 50 sin 30 = 25 lies inside a base of radius 200, yet all three parts are still
    // made.
    EXPECT_EQ(flat.elementCount(), 3);
}

TEST(Cone, RadiusAndItsLabel)
{
    MCone cone(300, 100, 60, "K");
    // Given an empty name, the radius takes the cone's name plus " Radius Group". It runs from the
    // base centre to (100, 0) with colour 0x0000FF and style code 1.
    MLineSegment* radius = cone.addRadius("");
    ASSERT_NE(radius, nullptr);
    EXPECT_STREQ(radius->name().constData(), "K Radius Group");
    EXPECT_NEAR(radius->point1().x, 0, 1e-9);
    EXPECT_NEAR(radius->point1().y, 0, 1e-9);
    EXPECT_EQ(radius->point2(), MPoint(100, 0));
    EXPECT_EQ(radius->segment()->style().colorBGR(), 0x0000FF);
    EXPECT_EQ(radius->segment()->style().lineStyle() & 0xF, 1);

    // A label that fits inside a wide base goes onto the radius.
    const MLabel label("r", MPoint(0, 0), 68, "");
    MCone wide(300, 1000, 60, "W");
    // Radius 1000 leaves room, so only the label is added, which makes 4 elements.
    MLabel* onRadius = wide.addRadiusLabel(label);
    ASSERT_NE(onRadius, nullptr);
    EXPECT_EQ(wide.elementCount(), 4);
    // Too small a base: a leader curve ends at the label, right of its start.
    MCone narrow(300, 100, 60, "N");
    // With radius 100, both the radius and the leader curve with its label are added, which makes
    // 5 elements.
    MLabel* atLeader = narrow.addRadiusLabel(label);
    ASSERT_NE(atLeader, nullptr);
    ASSERT_EQ(narrow.elementCount(), 5);
    const auto* leader = dynamic_cast<const MBezierFigure*>(narrow.elementAt(4));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->segmentCount(), 1);
    const MSimpleBezierFigure* curve = leader->curve();
    EXPECT_GT(curve->pointAt(3).x, curve->pointAt(0).x);
    EXPECT_EQ(leader->elementCount(), 3) << "the curve, its arrow, the label";

    EXPECT_NE(cone.addSlantHeightLabel(&label), nullptr);
    // A cone made by class name has no base or sides yet.
    MCone empty;
    EXPECT_EQ(empty.addRadius(""), nullptr);
    EXPECT_EQ(empty.addRadiusLabel(label), nullptr);
    EXPECT_EQ(empty.addSlantHeightLabel(&label), nullptr);
    EXPECT_EQ(empty.baseCenter(), MPoint(0, 0));
    EXPECT_EQ(empty.elementCount(), 0);
}

TEST(Cone, RoundSolidRecords)
{
    const MCone cone(300, 100, 60, "K");
    MCone read;
    // The round trip keeps height, radius and tilt and stores to the same bytes.
    loadObject(storeObject(cone), read);
    EXPECT_DOUBLE_EQ(read.height(), 300);
    EXPECT_DOUBLE_EQ(read.radius(), 100);
    EXPECT_DOUBLE_EQ(read.tilt(), 60);
    EXPECT_EQ(storeObject(read), storeObject(cone));

    MSphere sphere("S");
    sphere.measures[0] = 7;
    sphere.measures[1] = -2;
    sphere.addElement(new MSimpleEllipse(MPoint(0, 0), 100, 100, "e"));
    MSphere sphereRead;
    loadObject(storeObject(sphere), sphereRead);
    EXPECT_DOUBLE_EQ(sphereRead.measures[1], -2);
    EXPECT_EQ(sphereRead.elementCount(), 1);
    MCylinder cylinder("C");
    cylinder.measures[2] = 9;
    const QByteArray bytes = storeObject(cylinder);
    // The tail is 4 + 16 + 8 = 28 bytes: schema 1, sixteen zero bytes, then the eight given bytes.
    EXPECT_EQ(bytes.right(28), RecordBytes().i32(1).bytes() + QByteArray(16, '\0') +
                                   QByteArray::fromHex("0000000000002240"));
    MCylinder kept("kept");
    kept.measures[0] = 1;
    // A record one byte short fails to load and leaves the target's measures and name as they
    // were.
    EXPECT_FALSE(tryLoadObject(bytes.left(bytes.size() - 1), kept));
    EXPECT_DOUBLE_EQ(kept.measures[0], 1);
    EXPECT_STREQ(kept.name().constData(), "kept");
}

} // namespace cone_test
