// The older function graph and the number line: tick rules, sizes, features,
// answer colours, records and drawing.

#include "Common/MNotationSettings.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInterval.h"
#include "Common/relations/MLinearEquation.h"
#include "graphics/graphs/GraphTicks.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace graph_test {

namespace {

// Wraps a typed expression as a graph function with colour 0xFF0000, width 18 and solid style.
// Only the relation varies between calls, so later colour checks can tell answer-mode recolouring
// apart from this starting colour.
MGraphFunction curve(const char* typed, int relation = graphRelation::kEqual)
{
    return MGraphFunction(MExpression(typed), 0xFF0000, 18, MGraphFeature::kSolid, relation);
}

// Paints the printable at the origin onto a white image. The scale is tied to 96 pixels per inch
// whatever the image's logical DPI, which the drawing tests reckon as about 15 units per pixel.
QImage drawn(const MPrintable& printable, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 96.0 / image.logicalDpiX());
    CPoint at(0, 0);
    printable.draw(&painter, at, false);
    return image;
}

// Counts only exact matches, so antialiased edges in nearby shades are left out; the tests compare
// the count with a floor or with zero.
int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

template <class T> const T* first(const CObList& list)
{
    // The head is cast without a class check, so callers use this only on lists they know hold at
    // least one item of type T.
    return static_cast<const T*>(list.GetHeadPosition()->data);
}

} // namespace

TEST(GraphTicks, UnitsAndSteps)
{
    struct Case
    {
        double inches;
        qint64 range;
        qint64 unit;
    };
    const Case cases[] = {{3, 10, 1},
                          {3, 40, 2},
                          {3, 200, 10},
                          {2, 20, 2},
                          {2, 10, 1},
                          {3, 1000, 50},
                          {1e-300, 100, 1000000000000000000LL}};
    // Each row reads: a plot of so many inches over a range gets this tick unit. For example, 3
    // inches over 40 gives 2 and over 200 gives 10. A near-zero width still ends at a finite unit
    // of 10^18.
    for (const Case& c : cases)
        EXPECT_EQ(graphTicks::tickUnit(c.inches, c.range), c.unit) << c.inches << " " << c.range;
    EXPECT_EQ(graphTicks::labelStep(100, 350), 4);
    EXPECT_EQ(graphTicks::labelStep(0, 350), qint64(1) << 40) << "the doubling ends";
    // Steps of 10/288 across a span of 10 make 288 intervals, and so 289 samples counting both
    // ends; a zero or NaN step yields no samples.
    EXPECT_EQ(graphTicks::sampleCount(10, 10.0 / 288), 289);
    EXPECT_EQ(graphTicks::sampleCount(10, 0), 0);
    EXPECT_EQ(graphTicks::sampleCount(10, std::nan("")), 0);
    // The grey level is rounded to the nearest integer and held within 0 to 255: 520 stops at 255,
    // 32.5 rounds to 33, and a negative or NaN input gives 0.
    EXPECT_EQ(graphTicks::greyLevel(520), 255) << "130 / 0.25";
    EXPECT_EQ(graphTicks::greyLevel(32.5), 33);
    EXPECT_EQ(graphTicks::greyLevel(-4), 0);
    EXPECT_EQ(graphTicks::greyLevel(std::nan("")), 0);
}

TEST(OlderGraph, SizesTicksAndDrawingConditions)
{
    MGraph graph;
    const MExtent e = graph.measure();
    EXPECT_EQ(e.width(), 4820);
    EXPECT_EQ(e.height(), 4820);
    EXPECT_EQ(e.descent(), 4820);
    qint64 xUnit = 0;
    qint64 yUnit = 0;
    // tickUnits writes both units through its reference parameters; the default window gets 1 on
    // each axis.
    graph.tickUnits(xUnit, yUnit);
    EXPECT_EQ(xUnit, 1);
    EXPECT_EQ(yUnit, 1);
    // Over -95 to 95 on 3 inches the unit is 10, and the first grid line is the smallest multiple
    // of 10 not below -95, which is -90.
    const MGraph::Geometry g = MGraph(-95, 95, -5, 5, 3, 3).gridExtents(CPoint(0, 0));
    EXPECT_EQ(g.xUnit, 10);
    EXPECT_EQ(g.firstX, -90);

    EXPECT_TRUE(MGraph(0, 10, -5, 5, 3, 3).canBeDrawn()) << "the y-axis on the left edge";
    // Each of these fails canBeDrawn: an x-range that excludes 0, zero-width ranges, a zero,
    // enormous, NaN or infinite size, and the whole 32-bit range stretched over 3000 inches.
    const MGraph refused[] = {MGraph(1, 10, -5, 5, 3, 3),
                              MGraph(0, 0, 0, 0, 3, 3),
                              MGraph(-5, 5, -5, 5, 0, 3),
                              MGraph(-5, 5, -5, 5, 3, 1e9),
                              MGraph(-5, 5, -5, 5, std::nan(""), 3),
                              MGraph(-5, 5, -5, 5, 3, std::numeric_limits<double>::infinity()),
                              MGraph(-2147483647 - 1, 2147483647, -5, 5, 3, 3 * 1000)};
    for (const MGraph& r : refused) {
        EXPECT_FALSE(r.canBeDrawn());
        // A refused graph measures as an empty extent, yet its record must still round-trip byte
        // for byte.
        EXPECT_EQ(r.measure(), MExtent());
        // It still saves and loads unchanged.
        const QByteArray bytes = storeObject(r);
        MGraph back;
        ASSERT_TRUE(tryLoadObject(bytes, back));
        EXPECT_EQ(storeObject(back), bytes);
    }
    // Each span here is 4294967295, more than a 32-bit int holds, yet the graph is accepted and
    // drawing still yields an image.
    MGraph wide(-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647, 3, 3);
    EXPECT_TRUE(wide.canBeDrawn());
    EXPECT_FALSE(drawn(wide, 400, 400).isNull()) << "spans in 64 bits";
}

TEST(OlderGraph, FeaturesEqualityAndAnswerColours)
{
    MGraph graph;
    // The three numbers read as a·x + b·y = c. So 2x = 3 becomes a vertical line at x = 1.5, and 0
    // = 4 has no line and is refused. Likewise x + 2y = 4 becomes a function whose value at x = 2
    // is (4 − 2) / 2 = 1.
    MLinearEquation vertical(2, 0, 3);
    ASSERT_TRUE(graph.addLinearEquation(vertical));
    ASSERT_EQ(graph.verticalLines().GetCount(), 1);
    EXPECT_DOUBLE_EQ(first<MVerticalLine>(graph.verticalLines())->x(), 1.5);
    EXPECT_FALSE(graph.addLinearEquation(MLinearEquation(0, 0, 4)));
    ASSERT_TRUE(graph.addLinearEquation(MLinearEquation(1, 2, 4)));
    ASSERT_EQ(graph.functions().GetCount(), 1);
    double y = 0;
    ASSERT_TRUE(first<MGraphFunction>(graph.functions())->evaluateAt(2, y));
    EXPECT_DOUBLE_EQ(y, 1.0);

    // A strict relation swaps the given style 10 for 20, while the non-strict one keeps 10.
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, graphRelation::kGreater).style(), 20);
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, graphRelation::kGreaterEq).style(), 10);
    // An expression in both x and y does not serve as a function of x. It evaluates to the
    // constant 1 and setExpression refuses it. The relation then reads kEqual, not the kLess
    // passed in.
    MGraphFunction twoVariables(MExpression("x+y"), 0, 18, 10, graphRelation::kLess);
    double one = 0;
    ASSERT_TRUE(twoVariables.evaluateAt(7, one));
    EXPECT_EQ(one, 1.0) << "two variables leave the constant 1";
    EXPECT_FALSE(twoVariables.setExpression(MExpression("x+y")));
    EXPECT_EQ(twoVariables.relation(), graphRelation::kEqual);

    // These graphs differ in window and sizes and list their functions in opposite order. They
    // also pair x^2 with x*x and t+1 with s+1, yet they compare equal; one extra point makes them
    // differ.
    MGraph a(-5, 5, -5, 5, 3, 3);
    MGraph b(-10, 10, -2, 2, 1, 2);
    a.addFunctionCopy(curve("x^2"));
    a.addFunctionCopy(curve("t+1"));
    b.addFunctionCopy(curve("s+1"));
    b.addFunctionCopy(curve("x*x"));
    EXPECT_TRUE(a.isEqual(b)) << "order, window and variable names do not matter";
    b.addPointCopy(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0, 18, 10));
    EXPECT_FALSE(a.isEqual(b));

    // Answer mode 1 overwrites the shade colour and the first function's stored colour, replacing
    // the 0xFF0000 from curve. Mode 0 puts neither back, so the record saved below holds the
    // recoloured function.
    a.setAnswerMode(1);
    EXPECT_EQ(a.shadeColor(), 0xC8C8FF);
    EXPECT_EQ(first<MGraphFunction>(a.functions())->color(), 0x0A0AFF);
    a.setAnswerMode(0);
    EXPECT_EQ(a.shadeColor(), 0xC8C8FF) << "off restores nothing";

    // A loaded graph is in normal mode with the grey shading, its features
    // in their stored colours.
    MGraph back;
    ASSERT_TRUE(tryLoadObject(storeObject(a), back));
    EXPECT_EQ(back.answerMode(), 0);
    EXPECT_EQ(back.shadeColor(), 0xDCDCDC);
    EXPECT_EQ(first<MGraphFunction>(back.functions())->color(), 0x0A0AFF);
    EXPECT_TRUE(back.isEqual(a));
}

TEST(OlderGraph, RecordsRoundTripAndRefuseDamage)
{
    MGraph graph(-4, 6, -3, 7, 2.5, 3.5);
    graph.addFunctionCopy(curve("x^2-1", graphRelation::kLess));
    graph.addVerticalLineCopy(MVerticalLine(2, 0xFF, 10, 10, graphRelation::kGreaterEq));
    graph.addPointCopy(MGraphPoint(MOrderedPair(MExpression(1), MExpression(-2)), 0, 30, 10));
    const QByteArray bytes = storeObject(graph);
    MGraph back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(storeObject(back), bytes);
    // Every proper prefix of the record must fail to load and leave the target exactly as copied,
    // so a short read never leaves a half-filled graph. A fresh copy each round keeps one failure
    // from masking another.
    for (int n = 0; n < bytes.size(); ++n) {
        MGraph partial(graph);
        EXPECT_FALSE(tryLoadObject(bytes.left(n), partial)) << n;
        EXPECT_EQ(storeObject(partial), bytes) << "unchanged after a failed read at " << n;
    }
    // The first byte is read as the record's version; 2 makes loading throw rather than return
    // false.
    QByteArray future = bytes;
    future[0] = 2;
    EXPECT_THROW(loadObject(future, back), MLoadingFutureVersionException);

    // A point where the curves belong.
    MGraph swapped;
    // One default point and no functions or vertical lines, so the record holds two empty lists
    // before the points' list.
    swapped.addPointCopy(MGraphPoint());
    QByteArray wrong = storeObject(swapped);
    // A single zero byte, the count of an empty list in this layout.
    const QByteArray emptyList = QByteArray(1, '\0');
    // The three lists are count-prefixed in order: put the points' list first.
    const int listsAt = 4 + 16 + 16 + 8;
    // Skips the two one-byte empty counts and keeps the points' list with everything after it. The
    // rebuilt record puts that list where functions are read, so the loader meets a point's class
    // where it expects a function.
    QByteArray points = wrong.mid(listsAt + 2);
    wrong = wrong.left(listsAt) + points + emptyList + emptyList;
    EXPECT_THROW(loadObject(wrong, back), MArchiveWrongClass);
}

TEST(OlderGraph, DrawingShadesWhereTheInequalitiesHold)
{
    // Grid and numbers are off, so the shade 0xDCDCDC (also the default a loaded graph reports)
    // appears only where the inequalities shade.
    MGraph graph(-5, 5, -5, 5, 2, 2);
    graph.setShowGrid(false);
    graph.setShowNumbers(false);
    graph.addFunctionCopy(curve("x", graphRelation::kGreater));
    graph.addVerticalLineCopy(MVerticalLine(0, 0, 18, 10, graphRelation::kLessEq));
    const QImage image = drawn(graph, 400, 400);
    const QRgb shade = qRgb(0xDC, 0xDC, 0xDC);
    // 3440 units = 229 pixels; the plot starts 250 units (about 17 pixels)
    // in. Above y = x and left of x = 0: the upper left, not the lower right.
    EXPECT_EQ(image.pixel(60, 40), shade);
    // Near the lower right, below y = x and right of x = 0, nothing is shaded.
    EXPECT_NE(image.pixel(190, 200), shade);
    EXPECT_NE(image.pixel(150, 40), shade) << "right of the vertical line";
    // More than 1000 shaded pixels shows a filled region, not a thin edge.
    EXPECT_GT(pixelsOf(image, shade), 1000);
}

TEST(NumberLine, TicksExtentsAndEnds)
{
    MLineGraph line;
    EXPECT_EQ(line.tickUnit(), 2) << "ticks every 2 from -10 to 10";
    EXPECT_EQ(line.firstTick(), -10);
    EXPECT_EQ(MLineGraph(-5, 5, 2).tickUnit(), 1);
    // Ticks stay on multiples of the unit inside the scale: from 13 to 31, 13 rounds up to 14 and
    // 31 down to 30, and the negative range mirrors this with -30 and -14.
    MLineGraph fromTwelve(13, 31, 2);
    EXPECT_EQ(fromTwelve.tickUnit(), 2);
    EXPECT_EQ(fromTwelve.firstTick(), 14) << "the end ticks lie inside the scale";
    EXPECT_EQ(fromTwelve.lastTick(), 30);
    EXPECT_EQ(MLineGraph(-31, -13, 2).firstTick(), -30);
    EXPECT_EQ(MLineGraph(-31, -13, 2).lastTick(), -14);

    CPoint at(100, 0);
    // With measuring on, a null painter is accepted and only the extent comes back: 2880 units of
    // scale plus 500. Drawing for real returns the same extent and advances at.x by that width,
    // 3380.
    const MExtent measured = line.draw(nullptr, at, true);
    EXPECT_EQ(measured.width(), 2880 + 500);
    EXPECT_EQ(at.x, 100) << "measuring does not move";
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    EXPECT_EQ(line.draw(&painter, at, false), measured);
    EXPECT_EQ(at.x, 100 + 3380);
    painter.end();

    // Ranges that are empty or reversed are refused, and so are third arguments of 0, 101 or NaN.
    // Each measures as an empty extent even in measuring mode.
    for (const MLineGraph& bad : {MLineGraph(5, 5, 2), MLineGraph(5, -5, 2), MLineGraph(-5, 5, 0),
                                  MLineGraph(-5, 5, 101), MLineGraph(-5, 5, std::nan(""))}) {
        EXPECT_FALSE(bad.canBeDrawn());
        CPoint p;
        EXPECT_EQ(bad.draw(nullptr, p, true), MExtent());
    }
}

TEST(NumberLine, MarksEqualityRecordsAndDrawing)
{
    MLineGraph a;
    a.addInterval(MInterval(1, 2, 2, 1));
    a.addInterval(MInterval(0, -9999999.9, 6, 1));
    MLineGraph b(-3, 3, 1);
    b.addInterval(MInterval(0, -9999999.9, 6, 1));
    b.addInterval(MInterval(1, 2, 2, 1));
    // Marks compare equal whatever order they were added in and whatever the scale, here the
    // default against -3 to 3.
    EXPECT_TRUE(a.isEqual(b));
    b.copyIntervalsFrom(a);
    // After copyIntervalsFrom, b holds four marks and no longer equals a, so the copy does not
    // simply replace b's marks with a's.
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_EQ(b.marks().GetCount(), 4);

    const QByteArray bytes = storeObject(a);
    MLineGraph back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(storeObject(back), bytes);
    QByteArray future = bytes;
    future[0] = 2;
    // The number line's record also starts with a version byte and refuses 2.
    EXPECT_THROW(loadObject(future, back), MLoadingFutureVersionException);

    // Blue marks on a black line, or red answer marks.
    const QImage blue = drawn(a, 300, 60);
    EXPECT_GT(pixelsOf(blue, qRgb(10, 10, 240)), 50);
    // Colour mode 2 draws marks in 250,10,10 and leaves no pixel in the normal mark colour.
    a.setColorMode(2);
    const QImage red = drawn(a, 300, 60);
    EXPECT_GT(pixelsOf(red, qRgb(250, 10, 10)), 50);
    EXPECT_EQ(pixelsOf(red, qRgb(10, 10, 240)), 0);

    // A mark wholly beyond the scale is not drawn.
    MLineGraph beyond;
    beyond.addInterval(MInterval(1, 12, 20, 1));
    EXPECT_EQ(pixelsOf(drawn(beyond, 300, 60), qRgb(10, 10, 240)), 0);
}

TEST(OlderGraph, AxesAndGridFollowTheModeAndTheLineThickness)
{
    MGraph graph(-5, 5, -5, 5, 2, 2);
    graph.setShowGrid(false);
    graph.setShowNumbers(false);
    // The axes cross at the middle of the 2-inch plot, 250 + 1440 units in,
    // about 113 pixels; the most inked pixel around there.
    auto inkAtCentre = [](const QImage& image) {
        // Darkness is judged by blue plus green only, so red answer ink counts as dark as black
        // ink and the same search finds either.
        QColor darkest(Qt::white);
        for (int y = 110; y <= 116; ++y)
            for (int x = 110; x <= 116; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() + c.green() < darkest.blue() + darkest.green())
                    darkest = c;
            }
        return darkest;
    };
    const QColor centre = inkAtCentre(drawn(graph, 400, 400));
    // Normal mode draws the axes dark in red and blue; answer mode 1 keeps blue low but raises
    // red.
    EXPECT_LT(centre.red(), 80);
    EXPECT_LT(centre.blue(), 80);
    graph.setAnswerMode(1);
    const QColor answer = inkAtCentre(drawn(graph, 400, 400));
    EXPECT_GT(answer.red(), 180);
    EXPECT_LT(answer.blue(), 80);

    // The grid pen's grey is greyLevel of 130 divided by the thickness, and its width grows with
    // the thickness. So 0.25 gives 255 and width 2, and 4 gives 32.5, rounded to 33, with width
    // 32.
    MNotationSettings::setLineThickness(0.25);
    EXPECT_EQ(MGraph().gridPen().color(), QColor(255, 255, 255)) << "130 / 0.25 kept at 255";
    EXPECT_EQ(MGraph().gridPen().width(), 2);
    MNotationSettings::setLineThickness(4);
    EXPECT_EQ(MGraph().gridPen().color(), QColor(33, 33, 33));
    EXPECT_EQ(MGraph().gridPen().width(), 32);
    // Each new MGraph reads this setting, so the test ends at thickness 1, where the grey is 130.
    MNotationSettings::setLineThickness(1);
    EXPECT_EQ(MGraph().gridPen().color(), QColor(130, 130, 130));
}

} // namespace graph_test
