// Math images: the gzip member, the search for a printable's ink with its
// bounds, and images of printables without ink.

#include "Common/MPrintable.h"
#include "net/assignments/export/MCorvelImage.h"
#include "net/assignments/export/MathImages.h"

#include <QDomDocument>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>
#include <zlib.h>

namespace images_test {

namespace {

QByteArray gunzip(const QByteArray& gz)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray("<init>");
    QByteArray out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    stream.avail_in = static_cast<uInt>(gz.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    out.resize(static_cast<int>(stream.total_out));
    inflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray("<error>");
}

// A box of 100 × 100 pixels (1500 twips) on its baseline whose ink is a
// filled rectangle reaching `overhang` pixels beyond the box on the left
// (negative: short of it), or nothing at all. Counts the painting passes.
class InkBox : public MPrintable
{
public:
    explicit InkBox(int overhang, bool ink = true) : m_overhang(overhang), m_ink(ink) {}

    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override
    {
        const MExtent extent(1500, 1500, 300);
        if (!measureOnly) {
            ++paints;
            if (m_ink) {
                const int left = position.x - m_overhang * 15;
                const int top = position.y + extent.ascent();
                painter->fillRect(QRectF(left, top - 1500, position.x + 1500 - left, 1500),
                                  Qt::black);
            }
        }
        return extent;
    }

    mutable std::atomic<int> paints{0};

private:
    int m_overhang;
    bool m_ink;
};

} // namespace

TEST(MathImagesTest, GzipOfThreeBytes)
{
    const QByteArray expected = QByteArray::fromHex("1f8b08000000000000" "0b4b4c4a0600c241243503000000");
    const QByteArray gz = gzipCompress("abc", 9);
    EXPECT_EQ(gz.toHex(), expected.toHex());
    EXPECT_EQ(gz.size(), 23);
    EXPECT_EQ(gunzip(gz), QByteArray("abc"));
}

TEST(MathImagesTest, GzipRestoresWhatItPacked)
{
    for (const QByteArray& data :
         {QByteArray(), QByteArray(100000, 'x'), QByteArray::fromHex("00ff00ff10"),
          QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")}) {
        EXPECT_EQ(gunzip(gzipCompress(data, 9)), data);
        EXPECT_EQ(gunzip(gzipCompress(data, 1)), data);
    }
}

TEST(MathImagesTest, InkBeyondTheBoxGrowsTheMarginUntilProven)
{
    struct Case
    {
        const char* name;
        int overhang;
        int paints;
        CRect ink;
    };
    // The box is 100 px wide, 80 px above the baseline and 20 below.
    const Case cases[] = {
        {"within the box", 0, 1, CRect(0, -80, 100, 20)},
        // 20 → 40 → 80 on the left.
        {"30 px to the left", 30, 3, CRect(-30, -80, 100, 20)},
        {"5 px to the left", 5, 2, CRect(-5, -80, 100, 20)},
        {"short of the box", -10, 1, CRect(10, -80, 100, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InkBox box(c.overhang);
        const CRect ink = printableInkRect(box, CRect(20, 20, 20, 20));
        EXPECT_EQ(ink, c.ink) << ink.left << " " << ink.top << " " << ink.right << " "
                              << ink.bottom;
        EXPECT_EQ(box.paints, c.paints);
    }
}

TEST(MathImagesTest, InkThatNeverEndsStopsAtTheBounds)
{
    // Ink far beyond any margin: the search gives up after its rounds with
    // the counts as they stand.
    InkBox box(100000);
    const CRect ink = printableInkRect(box, CRect(20, 20, 20, 20));
    EXPECT_EQ(box.paints, kMaxInkRounds);
    EXPECT_GE(ink.left, -kMaxInkMargin);
    EXPECT_LT(ink.left, 0);
}

TEST(MathImagesTest, APrintableWithoutInkHasAOnePixelViewBox)
{
    InkBox empty(0, false);
    const CRect ink = printableInkRect(empty, CRect(20, 20, 20, 20));
    EXPECT_GT(ink.left, ink.right);
    EXPECT_EQ(svgViewRect(ink), QRect(0, 0, 1, 1));
    // Ink: 2 pixels more on the left, top and bottom, 4 on the right.
    EXPECT_EQ(svgViewRect(CRect(-30, -80, 100, 20)), QRect(-32, -82, 136, 104));
    MCorvelImage image(empty);
    EXPECT_TRUE(image.isValid());
    EXPECT_TRUE(image.svg().contains("viewBox=\"0 0 1 1\"")) << image.svg().constData();
}

TEST(MathImagesTest, TheSvgIsSizedToItsInk)
{
    InkBox box(30);
    const QByteArray svg = renderPrintableSvg(box);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(svg, true)) << svg.constData();
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.attribute("viewBox"), QString("-32 -82 136 104"));
    EXPECT_EQ(root.attribute("width"), QString("136"));
    EXPECT_EQ(root.attribute("height"), QString("104"));
    EXPECT_FALSE(svg.contains('\n'));
}

TEST(MathImagesTest, EqualDrawingsGiveOneImage)
{
    InkBox a(3);
    InkBox b(3);
    InkBox c(4);
    MCorvelImage first(a);
    MCorvelImage second(b);
    MCorvelImage other(c);
    EXPECT_EQ(first.hash().size(), 32);
    EXPECT_EQ(first.gzippedSvg(), second.gzippedSvg());
    EXPECT_EQ(first.hash(), second.hash());
    EXPECT_NE(first.hash(), other.hash());
    EXPECT_EQ(gunzip(first.gzippedSvg()), first.svg());
}

} // namespace images_test
