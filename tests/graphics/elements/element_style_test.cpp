/*
 * Tests MElementStyle: the pen and brush it builds, how a line-style code is stored and named,
 * colour names, width scaling and its stored records. The line-thickness factor is a global
 * notation setting. Tests that change it do so through the Thickness guard, which puts the factor
 * back to 1.0 when the guard goes out of scope, so later tests see the default.
 */
#include "Common/MNotationSettings.h"
#include "graphics/elements/MElementStyle.h"
#include "object/MException.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace element_style_test {

namespace {

// The line-thickness preference for one test.
class Thickness
{
public:
    explicit Thickness(double factor) { MNotationSettings::setLineThickness(factor); }
    // Resets to 1.0 rather than to the value held before, so two nested guards both end at 1.0.
    ~Thickness() { MNotationSettings::setLineThickness(1.0); }
};

} // namespace

TEST(ElementStyle, DefaultPenAndTexts)
{
    const MElementStyle style;
    const QPen pen = style.makePen();
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.color(), QColor(0, 0, 0, 255));
    EXPECT_STREQ(style.colorName().constData(), "Black");
    EXPECT_STREQ(style.lineStyleText().constData(), "Solid-Round-Miter");
    EXPECT_STREQ(style.description().constData(), "10 x Black x Solid-Round-Miter");
    EXPECT_EQ(style.makeBrush().color(), QColor(0, 0, 0, 255));
    EXPECT_EQ(style.makeBrush().style(), Qt::SolidPattern);
}

TEST(ElementStyle, LineStyleCodes)
{
    struct Case
    {
        int set;
        int stored;
        const char* text;
    };
    // A value that is only a low byte gains 0x2200, so 1 becomes 0x2201. -1 gives the default
    // 0x2000, and a full code is stored as given. 0x2201 and 0x1101 share the "Dash" text but
    // differ in cap and join. Groups with no name show as "?".
    const Case cases[] = {
        {1, 0x2201, "Dash-Flat-Miter"},           {-1, 0x2000, "Solid-Round-Miter"},
        {0x1101, 0x1101, "Dash-Square-Bevel"},    {7, 0x2207, "BigDash-Flat-Miter"},
        {0x3F09, 0x3F09, "Style?-Endcap?-Join?"},
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setLineStyle(c.set);
        EXPECT_EQ(style.lineStyle(), c.stored) << c.set;
        EXPECT_STREQ(style.lineStyleText().constData(), c.text);
    }
}

TEST(ElementStyle, PensFollowTheCode)
{
    MElementStyle style;
    // A square cap on a dashed line is drawn flat; dash-dot keeps it.
    style.setLineStyle(0x0101);
    EXPECT_EQ(style.makePen().capStyle(), Qt::FlatCap);
    style.setLineStyle(0x0103);
    EXPECT_EQ(style.makePen().capStyle(), Qt::SquareCap);
    EXPECT_EQ(style.makePen().style(), Qt::DashDotLine);
    EXPECT_EQ(style.lineStyle(), 0x0103); // the stored code is untouched

    // Code 7 is drawn with a custom pattern of 5 on and 4 off, with a flat cap.
    style.setLineStyle(0x2207);
    const QPen big = style.makePen();
    EXPECT_EQ(big.style(), Qt::CustomDashLine);
    EXPECT_EQ(big.dashPattern(), (QVector<qreal>{5.0, 4.0}));
    EXPECT_EQ(big.capStyle(), Qt::FlatCap);

    // Groups outside the tables leave the working pen as the last one set it.
    style.setLineStyle(0x1202);
    // This call sets the working pen to dot line, flat cap and bevel join. The checks below rely
    // on it, because 0xFFF9 leaves the pen as this call left it.
    style.makePen();
    style.setLineStyle(0xFFF9);
    const QPen kept = style.makePen();
    EXPECT_EQ(kept.style(), Qt::DotLine);
    EXPECT_EQ(kept.capStyle(), Qt::FlatCap);
    EXPECT_EQ(kept.joinStyle(), Qt::BevelJoin);
}

TEST(ElementStyle, LineThicknessScalesPensOnly)
{
    MElementStyle style;
    {
        const Thickness thick(1.5);
        // With factor 1.5, a width of 30 gives 45. A width of 0 falls back to the style's own
        // width of 10, giving 15.
        EXPECT_EQ(style.makePen(30).width(), 45);
        EXPECT_EQ(style.makePen(0).width(), 15);
    }
    {
        const Thickness thick(1.25);
        // 10 × 1.25 = 12.5, which becomes 12.
        EXPECT_EQ(style.makePen().width(), 12); // truncated
    }
    // The factor is read clamped, so nothing divides by 0 or runs away.
    for (double factor : {0.0, -3.0, 100.0}) {
        const Thickness thick(factor);
        const double read = MNotationSettings::lineThickness();
        EXPECT_GE(read, 0.25);
        EXPECT_LE(read, 4.0);
    }
    {
        // A NaN factor reads as 1.0, not as either clamp bound.
        const Thickness thick(std::nan(""));
        EXPECT_EQ(MNotationSettings::lineThickness(), 1.0);
    }
    // The style's stored width is still 10 after every factor above.
    EXPECT_EQ(style.width(), 10);
}

TEST(ElementStyle, ColourNamesAndEquality)
{
    MElementStyle style;
    // Colours are given as 0xBBGGRR, so 0x0000FF is RGBA(255, 0, 0). Only named colours at full
    // alpha get a name: alpha 128, or red 254, falls back to the RGBA text.
    style.setColor(0x0000FF, 255);
    EXPECT_STREQ(style.colorName().constData(), "Red");
    style.setColor(0x2AB5FD, 255);
    EXPECT_STREQ(style.colorName().constData(), "Orange");
    style.setColor(0x0000FF, 128);
    EXPECT_STREQ(style.colorName().constData(), "RGBA(255, 0, 0, 128)");
    style.setColor(0x0000FE, 255);
    EXPECT_STREQ(style.colorName().constData(), "RGBA(254, 0, 0, 255)");

    MElementStyle a(0xFF0000, 10, 0);
    MElementStyle b(a);
    EXPECT_TRUE(a.isEqual(b));
    // isEqual also compares alpha.
    b.setColor(0xFF0000, 254);
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_EQ(a.colorBGR(), 0xFF0000);
    // Code 0 passed to the constructor is stored as 0x2200, the same widening a low-byte code gets
    // from setLineStyle.
    EXPECT_EQ(a.lineStyle(), 0x2200);
}

TEST(ElementStyle, ScaleWidthRoundsHalfAwayFromZero)
{
    MElementStyle style;
    style.setWidth(15).scaleWidth(0.5);
    EXPECT_EQ(style.width(), 8);
    style.setWidth(-15).scaleWidth(0.5);
    EXPECT_EQ(style.width(), -8);
}

TEST(ElementStyle, Records)
{
    // The default style: schema 2, colour 0, width 10, code 0x2000, alpha 255.
    const QByteArray expected = RecordBytes().i32(2).i32(0).i32(10).i32(0x2000).i32(255).bytes();
    EXPECT_EQ(storeObject(MElementStyle()), expected);

    // A style stored with alpha 77 reads back equal and keeps that alpha.
    MElementStyle style(0x123456, 33, 0x1104);
    style.setColor(0x123456, 77);
    MElementStyle read;
    loadObject(storeObject(style), read);
    EXPECT_TRUE(read.isEqual(style));
    EXPECT_EQ(read.alpha(), 77);

    // Schema 1 has no alpha and loads opaque; the code read is kept as stored.
    const QByteArray old = RecordBytes().i32(1).i32(0x0000FF).i32(20).i32(3).bytes();
    loadObject(old, read);
    EXPECT_EQ(read.alpha(), 255);
    EXPECT_EQ(read.colorBGR(), 0x0000FF);
    // Unlike setLineStyle, loading does not widen 3 to 0x2203.
    EXPECT_EQ(read.lineStyle(), 3);

    // A newer schema changes nothing.
    const QByteArray newer = RecordBytes().i32(3).i32(0x00FF00).i32(1).i32(0).i32(9).bytes();
    // After the throw, read still holds the colour and width from the schema 1 record.
    EXPECT_THROW(loadObject(newer, read), MLoadingFutureVersionException);
    EXPECT_EQ(read.colorBGR(), 0x0000FF);
    EXPECT_EQ(read.width(), 20);
}

} // namespace element_style_test
