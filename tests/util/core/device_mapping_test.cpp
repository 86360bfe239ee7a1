/*
 * Tests the conversions between a painter's logical and device coordinates, the inch and
 * millimetre to twip conversions, and findImageMargins. The mappings are checked both on painters
 * with a hand-set window and viewport and on a twips canvas at scale 1.0, where 1440 twips map to
 * 96 pixels with y growing upward. The checks cover rounding, orientation, saturation at the int
 * limits, and degenerate painters. The margin tests count blank rows and columns around ink
 * against an exact ARGB background word.
 */
#include "util/core/DeviceMapping.h"
#include "util/core/ImageMargins.h"

#include "twips_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <limits>

namespace device_mapping_test {

namespace {

// A painter on a small image with its own window and viewport.
struct MappedPainter
{
    // The painter begins on the image in the initializer list. This works because image is
    // declared before painter and so is built first.
    MappedPainter(const QRect& window, const QRect& viewport)
        : image(8, 8, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        painter.setWindow(window);
        painter.setViewport(viewport);
    }
    QImage image;
    QPainter painter;
};

TEST(DeviceMapping, WindowEqualToViewportIsTheIdentity)
{
    MappedPainter p(QRect(-50, 20, 300, 400), QRect(-50, 20, 300, 400));
    for (const CPoint& original : {CPoint(0, 0), CPoint(-7, 13), CPoint(123456, -98765)}) {
        CPoint point = original;
        logicalToDevicePoint(&p.painter, point);
        EXPECT_EQ(point, original);
        deviceToLogicalPoint(&p.painter, point);
        EXPECT_EQ(point, original);
    }
    CRect rect(5, 6, -7, 8);
    logicalToDeviceRect(&p.painter, rect);
    EXPECT_EQ(rect, CRect(5, 6, -7, 8));
}

TEST(DeviceMapping, RoundsHalfAwayFromZero)
{
    struct Case
    {
        // A point maps to value * to / from, rounded half away from zero: 1 * 5 / 2 = 2.5 gives 3,
        // and -2.5 gives -3.
        int from; // width of the source range
        int to;   // width of the target range
        int value;
        int expected;
    };
    const Case cases[] = {
        {2, 5, 1, 3},   // 2.5
        {2, 5, -1, -3}, // -2.5
        {5, 2, 1, 0},   // 0.4
        {5, 2, -1, 0},  // -0.4
        {4, 6, 3, 5},   // 4.5
        {4, 6, -3, -5}, // -4.5
    };
    for (const Case& c : cases) {
        MappedPainter p(QRect(0, 0, c.from, c.from), QRect(0, 0, c.to, c.to));
        CPoint point(c.value, c.value);
        logicalToDevicePoint(&p.painter, point);
        EXPECT_EQ(point, CPoint(c.expected, c.expected)) << c.from << " " << c.to << " " << c.value;

        // Swapping the window and viewport makes deviceToLogicalPoint compute the same ratio, so
        // it must round the same way.
        MappedPainter back(QRect(0, 0, c.to, c.to), QRect(0, 0, c.from, c.from));
        CPoint again(c.value, c.value);
        deviceToLogicalPoint(&back.painter, again);
        EXPECT_EQ(again, CPoint(c.expected, c.expected));
    }
}

TEST(DeviceMapping, TwipsPainterMapsInchesToPixelsWithYUp)
{
    TwipsCanvas canvas(8, 8, 1.0);
    QPainter* painter = canvas.painter();

    // At scale 1.0, 1440 twips (one inch) become 96 pixels. The logical y of -1440 becomes device
    // y 96, because the y axis is flipped.
    CPoint point(1440, -1440);
    logicalToDevicePoint(painter, point);
    EXPECT_EQ(point, CPoint(96, 96));
    CPoint higher(1440, -720);
    logicalToDevicePoint(painter, higher);
    EXPECT_LT(higher.y, point.y);

    deviceToLogicalPoint(painter, point);
    EXPECT_EQ(point, CPoint(1440, -1440));

    // Rectangles keep their orientation: a y-up rectangle comes out upside down.
    CRect rect(0, 0, 2880, 1440);
    logicalToDeviceRect(painter, rect);
    EXPECT_EQ(rect, CRect(0, 0, 192, -96));
    deviceToLogicalRect(painter, rect);
    EXPECT_EQ(rect, CRect(0, 0, 2880, 1440));

    // Sizes stay positive although the window's height is negative.
    CSize size(1440, 2880);
    logicalToDeviceSize(painter, size);
    EXPECT_EQ(size, CSize(96, 192));
    deviceToLogicalSize(painter, size);
    EXPECT_EQ(size, CSize(1440, 2880));

    // One pixel is 1440 / 96 = 15 twips.
    EXPECT_EQ(deviceToLogicalLength(painter, 96), 1440);
    EXPECT_EQ(deviceToLogicalLength(painter, 1), 15);
}

TEST(DeviceMapping, ExtremeValuesSaturate)
{
    TwipsCanvas canvas(8, 8, 1.0);
    CPoint point(INT_MAX, INT_MIN);
    // The x value INT_MAX times 15 clamps to INT_MAX. The y flip turns INT_MIN into a large
    // positive value, which also clamps to INT_MAX.
    deviceToLogicalPoint(canvas.painter(), point);
    EXPECT_EQ(point, CPoint(INT_MAX, INT_MAX));
    CSize size(INT_MIN, INT_MAX);
    // A size is mapped by magnitude, so the negative width comes out as INT_MAX as well.
    deviceToLogicalSize(canvas.painter(), size);
    EXPECT_EQ(size, CSize(INT_MAX, INT_MAX));

    // A window without width has no scale; the mapping must still not fail.
    MappedPainter empty(QRect(0, 0, 0, 0), QRect(0, 0, 10, 10));
    CPoint any(5, 5);
    logicalToDevicePoint(&empty.painter, any);
    EXPECT_EQ(any, CPoint(0, 0));

    CPoint untouched(3, 4);
    // A null painter leaves the point as it was.
    logicalToDevicePoint(nullptr, untouched);
    EXPECT_EQ(untouched, CPoint(3, 4));
}

TEST(LengthUnits, InchesAndMillimetres)
{
    EXPECT_EQ(inchesToTwips(1.0), 1440);
    EXPECT_EQ(inchesToTwips(0.5), 720);
    EXPECT_EQ(inchesToTwips(-0.25), -360);
    EXPECT_EQ(inchesToTwips(1.0 / 2880), 1);   // 0.5 rounds up
    EXPECT_EQ(inchesToTwips(-1.0 / 2880), -1); // and -0.5 down
    EXPECT_EQ(millimetresToTwips(25.4), 1440);
    // 10 mm is 10 / 25.4 * 1440 = 566.93 twips, which rounds to 567.
    EXPECT_EQ(millimetresToTwips(10.0), 567);
    EXPECT_EQ(millimetresToTwips(-10.0), -567);
    // Results past the int range clamp to its ends, and NaN gives 0.
    EXPECT_EQ(inchesToTwips(1e300), INT_MAX);
    EXPECT_EQ(millimetresToTwips(-1e300), INT_MIN);
    EXPECT_EQ(inchesToTwips(std::numeric_limits<double>::quiet_NaN()), 0);
}

class ImageMarginsTest : public ::testing::Test
{
protected:
    static QImage blankImage(int w, int h, quint32 background)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(background);
        return image;
    }

    struct Margins
    {
        // The margins start at -1, so any field the function fails to write shows up in the
        // expectations.
        int top = -1, bottom = -1, left = -1, right = -1;
    };

    static Margins margins(const QImage& image, quint32 background)
    {
        Margins m;
        findImageMargins(image, m.top, m.bottom, m.left, m.right, background);
        return m;
    }
};

TEST_F(ImageMarginsTest, CountsBlankRowsAndColumns)
{
    const quint32 white = 0xFFFFFFFF;
    QImage image = blankImage(10, 10, white);
    // An image with no ink reports every margin as its full extent.
    Margins all = margins(image, white);
    EXPECT_EQ(all.top, 10);
    EXPECT_EQ(all.bottom, 10);
    EXPECT_EQ(all.left, 10);
    EXPECT_EQ(all.right, 10);

    image.setPixel(5, 3, 0xFF000000);
    // For a 10 by 10 image with ink at (5, 3): the top is 3, the bottom is 10 - 3 - 1 = 6, the
    // left is 5, and the right is 10 - 5 - 1 = 4.
    Margins one = margins(image, white);
    EXPECT_EQ(one.top, 3);
    EXPECT_EQ(one.bottom, 6);
    EXPECT_EQ(one.left, 5);
    EXPECT_EQ(one.right, 4);

    // Ink in the corners leaves no margin; an ink pixel outside the rows of
    // the ink still counts for the columns.
    image.setPixel(0, 9, 0xFF000000);
    image.setPixel(9, 0, 0xFF000000);
    Margins corners = margins(image, white);
    EXPECT_EQ(corners.top, 0);
    EXPECT_EQ(corners.bottom, 0);
    EXPECT_EQ(corners.left, 0);
    EXPECT_EQ(corners.right, 0);
}

TEST_F(ImageMarginsTest, ComparesWholeWords)
{
    const quint32 white = 0xFFFFFFFF;
    QImage image = blankImage(6, 4, white);
    // White at another alpha is not the background.
    image.setPixel(2, 1, 0x00FFFFFF);
    // For a 6 by 4 image with ink at (2, 1): the top is 1, the bottom is 2, the left is 2, and the
    // right is 6 - 2 - 1 = 3.
    Margins m = margins(image, white);
    EXPECT_EQ(m.top, 1);
    EXPECT_EQ(m.bottom, 2);
    EXPECT_EQ(m.left, 2);
    EXPECT_EQ(m.right, 3);
}

TEST_F(ImageMarginsTest, OddImagesDoNotBreakIt)
{
    // A null image gives zero margins.
    Margins none = margins(QImage(), 0);
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.left, 0);

    // Fewer bits per pixel: compared in the ARGB form.
    QImage grey(7, 5, QImage::Format_Grayscale8);
    grey.fill(255);
    grey.setPixel(1, 4, qRgb(0, 0, 0));
    // Grey 255 converts to 0xFFFFFFFF, so only the black pixel at (1, 4) counts as ink. In a 7 by
    // 5 image this gives top 4, bottom 0, left 1 and right 5.
    Margins m = margins(grey, 0xFFFFFFFF);
    EXPECT_EQ(m.top, 4);
    EXPECT_EQ(m.bottom, 0);
    EXPECT_EQ(m.left, 1);
    EXPECT_EQ(m.right, 5);

    // A single pixel that is all ink leaves no margin on any side.
    QImage single = blankImage(1, 1, 0);
    single.setPixel(0, 0, 0xFF123456);
    Margins s = margins(single, 0);
    EXPECT_EQ(s.top + s.bottom + s.left + s.right, 0);
}

} // namespace

} // namespace device_mapping_test
