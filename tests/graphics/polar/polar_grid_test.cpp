// The polar grid: the ring unit, the rings and scale a size and diameter
// give, the radii and their labels, points placed by polar coordinates, and
// the grids that cannot be built.

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/polar/MPolarGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace polar_grid_test {

namespace {

// Applies every setting before buildGrid, which builds the grid from them.
std::unique_ptr<MPolarGraph> grid(double size, int diameter, bool fractional = false,
                                  bool snap = true, int angleUnit = MPolarGraph::kDegrees)
{
    auto g = std::make_unique<MPolarGraph>("Polar");
    g->setSizeTwips(size);
    g->setDiameterUnits(diameter);
    g->setFractionalRings(fractional);
    g->setSnapToRings(snap);
    g->setAngleUnit(angleUnit);
    g->buildGrid();
    return g;
}

// Returns nullptr when no element has the name or the element is not a shape.
MShape* group(const MPolarGraph& g, const char* name)
{
    auto* e = g.findElement(name, false);
    return e != nullptr ? e->asShape() : nullptr;
}

// The ring diameters, in order.
std::vector<double> ringWidths(const MPolarGraph& g)
{
    // Returns an empty list when there is no circles group. Every child of the group is cast to an
    // ellipse.
    std::vector<double> widths;
    const MShape* circles = group(g, "Polar Circles Group");
    for (int i = 0; circles != nullptr && i < circles->elementCount(); ++i)
        widths.push_back(static_cast<MSimpleEllipse*>(circles->elementAt(i))->width());
    return widths;
}

} // namespace

TEST(PolarRingUnit, FirstCandidateWhoseRingsLieMoreThan150Apart)
{
    struct Row
    {
        const char* name;
        double halfSize;
        double R;
        bool fractional;
        double unit;
    };
    // Each row gives halfSize / R device units per graph unit. For 1440 over 20 this is 72: units
    // 1 and 2 give 72 and 144, and 5 gives 360. Exactly 150 (1500 over 10, unit 1) does not count.
    // For 1000 over 100, 10 units per unit need a unit of 20 (200 apart). For 700 over 1000 the
    // unit is 250, since 250 × 0.7 = 175 is past 150.
    const Row rows[] = {
        {"360 per unit", 1440, 4, false, 1},
        {"205.7 per unit", 1440, 7, false, 1},
        {"72 per unit: 1 and 2 fail", 1440, 20, false, 5},
        {"exactly 150 per unit is not enough", 1500, 10, false, 2},
        {"fractional 1/10 too small, 1/4 fits", 1440, 1, true, 0.25},
        {"fractional 1/10 fits", 1600, 1, true, 0.1},
        {"fractional, none fits: whole units", 300, 1, true, 1},
        {"power of ten, then a fifth", 1000, 100, false, 20},
        {"a quarter of a power of ten", 700, 1000, false, 250},
        {"half a power of ten", 350, 1000, false, 500},
    };
    for (const Row& row : rows) {
        MExpression exact;
        EXPECT_DOUBLE_EQ(MPolarGraph::chooseRingUnit(row.halfSize, row.R, &exact, row.fractional),
                         row.unit)
            << row.name;
        double value = 0;
        // The exact expression must evaluate to the same unit that chooseRingUnit returns.
        EXPECT_TRUE(exact.evaluate(value)) << row.name;
        EXPECT_DOUBLE_EQ(value, row.unit) << row.name;
    }
    MExpression quarter;
    MPolarGraph::chooseRingUnit(1440, 1, &quarter, true);
    // The fractional unit is kept as the exact fraction 1/4.
    EXPECT_TRUE(quarter.isEquivalent(MExpression("1/4")));
}

TEST(PolarRingUnit, SizesThatNeverReachTheSpacingEndTheSearch)
{
    // With a zero, negative or NaN half-size, no candidate ever exceeds the spacing. The search
    // must still stop and return a finite unit of at least 1.
    for (double halfSize : {0.0, -5.0, std::nan("")}) {
        const double unit = MPolarGraph::chooseRingUnit(halfSize, 4, nullptr, false);
        EXPECT_TRUE(std::isfinite(unit)) << halfSize;
        EXPECT_GE(unit, 1.0) << halfSize;
    }
}

TEST(PolarGrid, RingsRadiusAndScaleFromSizeAndDiameter)
{
    struct Row
    {
        const char* name;
        double size;
        int diameter;
        bool fractional;
        bool snap;
        int rMax;
        double scale;
        std::vector<double> widths;
    };
    // Widths are ring diameters, rounded: 2880/7 = 411.43 gives 411 and 822.86 gives 823. For 1800
    // over 18 the scale is 100, so unit 1 (100 apart) fails and unit 2 gives rings at 2, 4, 6 and
    // 8. Snapping then cuts rMax from 9 to 8. A diameter of 9 halves to R = 4. For two billion
    // units, rings 2e8 apart are 288 device units apart.
    const Row rows[] = {
        {"2880 / 8", 2880, 8, false, true, 4, 360, {720, 1440, 2160, 2880}},
        {"2880 / 14",
         2880,
         14,
         false,
         true,
         7,
         2880 / 14.0,
         {411, 823, 1234, 1646, 2057, 2469, 2880}},
        {"2880 / 40", 2880, 40, false, true, 20, 72, {720, 1440, 2160, 2880}},
        {"2880 / 2, fractional", 2880, 2, true, true, 1, 1440, {720, 1440, 2160, 2880}},
        {"1800 / 18, snapped", 1800, 18, false, true, 8, 100, {400, 800, 1200, 1600}},
        {"1800 / 18, not snapped", 1800, 18, false, false, 9, 100, {400, 800, 1200, 1600}},
        {"odd diameter: R = 4", 2880, 9, false, true, 4, 360, {720, 1440, 2160, 2880}},
        {"two billion units: rings 2e8 apart",
         2880,
         2000000000,
         false,
         true,
         1000000000,
         1440 / 1e9,
         {576, 1152, 1728, 2304, 2880}},
    };
    for (const Row& row : rows) {
        const auto g = grid(row.size, row.diameter, row.fractional, row.snap);
        EXPECT_TRUE(g->isBuilt()) << row.name;
        EXPECT_EQ(g->rMax(), row.rMax) << row.name;
        EXPECT_DOUBLE_EQ(g->scale(), row.scale) << row.name;
        EXPECT_EQ(ringWidths(*g), row.widths) << row.name;
    }
}

TEST(PolarGrid, RingsATenthApartKeepTheOuterRing)
{
    // 1600 units per graph unit, rings 0.1 apart: 3 / 0.1 is 29.999... in
    // doubles, which would lose the ring at 3 and cut rMax to 2.
    const auto g = grid(9600, 6, true);
    EXPECT_EQ(g->rMax(), 3);
    const std::vector<double> widths = ringWidths(*g);
    ASSERT_EQ(widths.size(), 30u);
    EXPECT_EQ(widths.back(), 9600);
    EXPECT_NE(g->findElement("r = 3 Label", false), nullptr);
}

TEST(PolarGrid, SnappedOuterRingLiesInsideTheRadii)
{
    const auto g = grid(1800, 18);
    const MShape* radii = group(*g, "Polar Radii Group");
    ASSERT_NE(radii, nullptr);
    const auto* up = dynamic_cast<MSimpleLineSegment*>(radii->findElement("Angle 90", false));
    ASSERT_NE(up, nullptr);
    // The 90-degree radius still reaches the full half-size, 900.
    EXPECT_NEAR(up->point2.y, 900, 1e-9);
    // The outermost ring is snapped to r = 8, which is 800 device units.
    EXPECT_EQ(ringWidths(*g).back() / 2, 800);
}

TEST(PolarGrid, GroupsInOrderWithTheirNamedParts)
{
    const auto g = grid(2880, 8);
    // The four groups are added in this fixed order and make up the whole grid.
    ASSERT_EQ(g->elementCount(), 4);
    const char* groups[] = {"Polar Circles Group", "Polar Radii Group", "Polar Radii Labels Group",
                            "Magnitude Labels Group"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g->elementAt(i)->name(), CString(groups[i]));

    const MShape* radii = group(*g, "Polar Radii Group");
    EXPECT_EQ(radii->elementCount(), 25); // 24 radii and the arrowhead of 0
    EXPECT_NE(dynamic_cast<MSimplePolygon*>(radii->findElement("Angle 0 Arrow", false)), nullptr);
    for (int angle = 0; angle < 360; angle += 15) {
        const CString name = CString("Angle ") + CString(std::to_string(angle).c_str());
        EXPECT_NE(dynamic_cast<MSimpleLineSegment*>(radii->findElement(name, false)), nullptr)
            << angle;
    }
    // Radii are every 15 degrees, but angle labels only every 30, giving 12.
    EXPECT_EQ(group(*g, "Polar Radii Labels Group")->elementCount(), 12);
    EXPECT_NE(g->findElement("Angle 330 Group Label", false), nullptr);

    const MShape* magnitudes = group(*g, "Magnitude Labels Group");
    ASSERT_EQ(magnitudes->elementCount(), 4);
    const auto* outer = static_cast<MLabel*>(magnitudes->findElement("r = 4 Label", false));
    ASSERT_NE(outer, nullptr);
    // The outer magnitude label is anchored on the 0-degree axis, at radius 4 × 360.
    EXPECT_EQ(outer->anchor().x, 1440);
    EXPECT_EQ(outer->anchor().y, 0);
    EXPECT_EQ(outer->anchorFlags(), 12);
    EXPECT_NE(g->findElement("r = 3", false), nullptr);
}

TEST(PolarGrid, FlagsLeaveOutTheirGroups)
{
    MPolarGraph g("Polar");
    g.setSizeTwips(2880);
    g.setDiameterUnits(8);
    g.setShowCircles(false);
    g.setShowRadiiLabels(false);
    g.setShowMagnitudeLabels(false);
    g.buildGrid();
    // With circles and both kinds of labels turned off, only the radii group is built.
    ASSERT_EQ(g.elementCount(), 1);
    EXPECT_EQ(g.elementAt(0)->name(), CString("Polar Radii Group"));
    g.setShowRadii(false);
    g.buildGrid(); // a second grid, now with nothing in it
    // After rebuilding with the radii also off, the element count stays at 1.
    EXPECT_EQ(g.elementCount(), 1);
}

TEST(PolarGrid, RadiiStyles)
{
    const MPolarGraph g("Polar");
    struct Row
    {
        int angle;
        int width;
        bool black;
        double innerEnd;
    };
    // The 0, 90 and 270 axes are black, 14 wide and start at the pole. Other radii are 12 wide,
    // not black, and start 100 from the pole.
    for (const Row& row : {Row{0, 14, true, 0}, Row{90, 14, true, 0}, Row{270, 14, true, 0},
                           Row{45, 12, false, 100}, Row{300, 12, false, 100}}) {
        std::unique_ptr<MLineSegment> radius(g.makeRadius(1440, row.angle));
        EXPECT_EQ(radius->name(), CString("Angle ") + CString(std::to_string(row.angle).c_str()) +
                                      CString(" Group"));
        const MSimpleLineSegment* s = radius->segment();
        EXPECT_EQ(s->style().width(), row.width) << row.angle;
        EXPECT_EQ(s->style().colorBGR() == 0, row.black) << row.angle;
        EXPECT_NEAR(std::hypot(s->point1.x, s->point1.y), row.innerEnd, 1e-6) << row.angle;
        // The 0-degree radius runs 170 past the edge. All other radii stop at the edge.
        const double outer = row.angle == 0 ? 1440 + 170 : 1440;
        EXPECT_NEAR(std::hypot(s->point2.x, s->point2.y), outer, 1e-6) << row.angle;
        // atan2 returns -180 to 180, so 300 is compared as -60.
        EXPECT_NEAR(std::atan2(s->point2.y, s->point2.x) * 180 / M_PI,
                    row.angle > 180 ? row.angle - 360 : row.angle, 1e-9);
    }
}

TEST(PolarGrid, AngleLabelsInDegreesAndInMultiplesOfPi)
{
    const char* radians[] = {"0",  "pi/6",  "pi/3",  "pi/2",  "2pi/3", "5pi/6",
                             "pi", "7pi/6", "4pi/3", "3pi/2", "5pi/3", "11pi/6"};
    const auto inRadians = grid(2880, 8, false, true, MPolarGraph::kRadians);
    const auto inDegrees = grid(2880, 8);
    const MShape* radianLabels = group(*inRadians, "Polar Radii Labels Group");
    const MShape* degreeLabels = group(*inDegrees, "Polar Radii Labels Group");
    for (int i = 0; i < 12; ++i) {
        const auto* label = static_cast<MLabel*>(radianLabels->elementAt(i));
        const MExpression* value = label->text().getExpression();
        ASSERT_NE(value, nullptr) << i;
        EXPECT_TRUE(value->isEquivalent(MExpression(radians[i])))
            << value->plainText().constData() << " is not " << radians[i];
        // The plain text of each radian label must not contain "24".
        EXPECT_EQ(value->plainText().Find("24"), -1) << value->plainText().constData();

        const auto* degrees = static_cast<MLabel*>(degreeLabels->elementAt(i));
        // Degree labels are 30 × i followed by the degree sign.
        EXPECT_EQ(degrees->text().plainText(),
                  CString((std::to_string(30 * i) + "\u00B0").c_str()));
    }
}

TEST(PolarGrid, LabelsSitBeyondTheirRadii)
{
    const auto g = grid(2880, 8);
    const MShape* labels = group(*g, "Polar Radii Labels Group");
    for (int i = 0; i < 12; ++i) {
        const auto* label = static_cast<MLabel*>(labels->elementAt(i));
        const double angle = std::atan2(label->anchor().y, label->anchor().x) * 180 / M_PI;
        EXPECT_NEAR(std::fmod(angle + 360, 360), 30 * i, 1e-6) << i;
        // Each label sits at its radius's angle, more than 10 past the edge at 1440.
        EXPECT_GT(std::hypot(label->anchor().x, label->anchor().y), 1440 + 10) << i;
    }
}

TEST(PolarGrid, UnitWiderThanTheGridGivesOneRingAtTheNominalRadius)
{
    // 50 device units per graph unit: the unit is 5, wider than R = 1.
    for (bool snap : {true, false}) {
        // Size 100 over diameter 2 gives 50 per unit. Unit 1 gives 50 and 2 gives 100, so the unit
        // becomes 5, which is wider than R = 1.
        const auto g = grid(100, 2, false, snap);
        EXPECT_TRUE(g->isBuilt());
        EXPECT_EQ(g->rMax(), 1);
        EXPECT_DOUBLE_EQ(g->scale(), 50);
        EXPECT_EQ(ringWidths(*g), std::vector<double>{100});
        EXPECT_NE(g->findElement("r = 1 Label", false), nullptr);
    }
}

TEST(PolarGrid, UnusableFieldsBuildNothing)
{
    struct Row
    {
        const char* name;
        double size;
        int diameter;
    };
    // Each row fails one check: a diameter under 2, a size that is not positive, NaN or infinite,
    // or a size of 1e12.
    const Row rows[] = {
        {"diameter 1", 2880, 1},
        {"diameter 0", 2880, 0},
        {"negative diameter", 2880, -8},
        {"size 0", 0, 8},
        {"negative size", -2880, 8},
        {"size not a number", std::nan(""), 8},
        {"infinite size", std::numeric_limits<double>::infinity(), 8},
        {"size past 100 inches", 1e12, 8},
    };
    for (const Row& row : rows) {
        const auto g = grid(row.size, row.diameter);
        EXPECT_FALSE(g->isBuilt()) << row.name;
        EXPECT_EQ(g->elementCount(), 0) << row.name;
        EXPECT_EQ(g->rMax(), 0) << row.name;
        EXPECT_EQ(g->scale(), 0) << row.name;
        // An unbuilt grid refuses points, returning nullptr and adding nothing.
        EXPECT_EQ(g->addPointElement(new MPointElement(1, 0, "P")), nullptr) << row.name;
        EXPECT_EQ(g->elementCount(), 0) << row.name;
    }
}

TEST(PolarGrid, PointsArePlacedByRadiusAndAngle)
{
    const auto g = grid(2880, 8);
    struct Row
    {
        MPoint polar;
        MPoint device;
    };
    // Each point is given as (r, angle) and placed at 360 device units per unit. A negative r
    // lands on the opposite side: (-1, 45) goes to (-254.6, -254.6).
    for (const Row& row : {Row{{2, 90}, {0, 720}}, Row{{1, 0}, {360, 0}},
                           Row{{-1, 45}, {-360 / std::sqrt(2.0), -360 / std::sqrt(2.0)}},
                           Row{{4, 180}, {-1440, 0}}}) {
        auto* dot = new MPointElement(row.polar, "P");
        ASSERT_EQ(g->addPointElement(dot), dot);
        EXPECT_NEAR(dot->center.x, row.device.x, 1e-9);
        EXPECT_NEAR(dot->center.y, row.device.y, 1e-9);
        EXPECT_EQ(g->elementAt(g->elementCount() - 1), dot);
    }
    // Both ends of a segment are taken as (r, angle). (3, 270) becomes (0, -1080).
    auto* segment = new MSimpleLineSegment(MPoint(3, 270), MPoint(5, 5), "S");
    g->addPointElement(segment);
    EXPECT_NEAR(segment->point1.x, 0, 1e-9);
    EXPECT_NEAR(segment->point1.y, -1080, 1e-9);
    // A null element gives nullptr.
    EXPECT_EQ(g->addPointElement(nullptr), nullptr);
}

TEST(PolarGrid, SavesAsAShapeAndReadsBackTheSame)
{
    const auto g = grid(2880, 14, false, true, MPolarGraph::kRadians);
    g->plotExpression(MExpression("3*sin(2*theta)"), MRange(0, 1, 360, 1), false, 0xFF0000);
    // The grid reports its runtime class as MShape. It is stored as a plain shape, read back as
    // MShape and stored again to the same bytes.
    EXPECT_EQ(g->GetRuntimeClass(), RUNTIME_CLASS(MShape));
    const QByteArray bytes = storeTaggedObject(g.get());
    std::unique_ptr<CObject> loaded = loadTaggedObject(bytes, RUNTIME_CLASS(MShape));
    ASSERT_NE(dynamic_cast<MShape*>(loaded.get()), nullptr);
    EXPECT_EQ(storeTaggedObject(loaded.get()), bytes);
    EXPECT_TRUE(static_cast<MShape*>(loaded.get())->isEqual(g.get()));

    std::unique_ptr<MGeometryElement> copy(g->clone());
    // A clone stores to the same bytes as the original.
    EXPECT_EQ(storeTaggedObject(copy.get()), bytes);
}

TEST(PolarGrid, ASavedGridCutShortOrFlippedReadsCleanly)
{
    const auto g = grid(1440, 8);
    g->plotExpression(MExpression("2 + 2*cos(theta)"), MRange(1, 1, 360, 1), false, 0xFF);
    const QByteArray bytes = storeTaggedObject(g.get());
    // Every 37th prefix must throw MException. Flipping the byte at that point may load or throw,
    // but a loaded object must store again without failing.
    for (int n = 0; n < bytes.size(); n += 37) {
        EXPECT_THROW(loadTaggedObject(bytes.left(n), RUNTIME_CLASS(MShape)), MException) << n;
        QByteArray flipped(bytes);
        flipped[n] = char(flipped[n] ^ 0x5A);
        try {
            std::unique_ptr<CObject> loaded = loadTaggedObject(flipped, RUNTIME_CLASS(MShape));
            if (loaded)
                storeTaggedObject(loaded.get());
        } catch (const MException&) {
        }
    }
}

TEST(ShapeMoves, LineSegmentsLeaveTheTreeInWalkOrder)
{
    MShape shape("S");
    shape.addElement(new MSimpleLineSegment(0, 0, 1, 0, "a"));
    auto* inner = new MShape("inner");
    inner->addElement(new MSimpleLineSegment(0, 0, 2, 0, "b"));
    inner->addElement(new MPointElement(1, 1, "dot"));
    shape.addElement(inner);
    shape.addElement(new MSimpleLineSegment(0, 0, 3, 0, "c"));

    MShape target("T");
    // Segments are gathered depth first in the order a, b, c. The inner shape stays in place with
    // only its point left.
    shape.moveLineSegmentsTo(&target);
    ASSERT_EQ(target.elementCount(), 3);
    EXPECT_EQ(target.elementAt(0)->name(), CString("a"));
    EXPECT_EQ(target.elementAt(1)->name(), CString("b"));
    EXPECT_EQ(target.elementAt(2)->name(), CString("c"));
    EXPECT_EQ(shape.elementCount(), 1);
    EXPECT_EQ(inner->elementCount(), 1);
    EXPECT_FALSE(shape.containsSimpleLineSegment());

    // A null target removes the segments from target, leaving it empty.
    target.moveLineSegmentsTo(nullptr);
    EXPECT_EQ(target.elementCount(), 0);
}

} // namespace polar_grid_test
