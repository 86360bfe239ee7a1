/*
 * Tests how printables choose and wrap LaTeX or AsciiMath markup, how they default and combine
 * digit counts over their children, how they measure on any thread, how they render to padded and
 * trimmed images, and how they copy images to the clipboard. A stub printable with settable
 * markup, digit counts and a solid black box drives most tests. A helper counts the blank rows and
 * columns around an image's ink, so the image tests can check where the ink sits.
 */
#include "Common/MPrintable.h"
#include "Common/numbers/MNumber.h"

#include "util/core/ImageMargins.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <cmath>
#include <thread>
#include <vector>

namespace printable_test {

namespace {

// A printable with set markup texts, digit counts and a drawing of a solid box. The box can be
// shifted and widened beyond the extent, to draw ink where the extent says there is none.
class StubPrintable : public MPrintable
{
public:
    StubPrintable() = default;
    // The has-flags come from whether each pointer is null, so an empty string still counts as
    // present markup until the printable itself treats it as empty.
    StubPrintable(const char* latex, const char* ascii) : m_latex(latex), m_ascii(ascii)
    {
        m_hasLatex = latex != nullptr;
        m_hasAscii = ascii != nullptr;
    }

    // The box spans the extent's height with its bottom edge the descent below the position,
    // widened by the two ink offsets. The position only advances when ink is painted; measuring
    // returns the extent untouched.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override
    {
        const MExtent extent(m_width, m_height, m_descent);
        if (measureOnly || !m_ink)
            return extent;
        painter->fillRect(QRect(QPoint(position.x + m_inkLeft, position.y - m_descent),
                                QPoint(position.x + m_width + m_inkRight - 1,
                                       position.y + m_height - m_descent - 1)),
                          Qt::black);
        position.x += m_width;
        return extent;
    }
    bool hasMarkupText(int format) const override
    {
        // Format 0 is LaTeX and 1 is AsciiMath; every other format reports no markup.
        return format == 0 ? m_hasLatex : format == 1 && m_hasAscii;
    }
    CString markupText(int format) const override
    {
        return format == 0 ? m_latex : format == 1 ? m_ascii : CString();
    }
    QList<const MPrintable*> children() const override { return m_children; }
    int maxDigits() const override
    {
        // The sentinel hands the count to the base class, which the defaults test shows takes the
        // maximum over the children.
        return m_digits == kUseDefault ? MPrintable::maxDigits() : m_digits;
    }
    int maxDecimalPlaces() const override
    {
        return m_places == kUseDefault ? MPrintable::maxDecimalPlaces() : m_places;
    }

    // The sentinel lies far outside any count a test sets, so negative counts such as -7 can still
    // be stored as overrides.
    static constexpr int kUseDefault = -1000;
    CString m_latex;
    CString m_ascii;
    bool m_hasLatex = false;
    bool m_hasAscii = false;
    QList<const MPrintable*> m_children;
    int m_digits = kUseDefault;
    int m_places = kUseDefault;
    int m_width = 1500;
    int m_height = 600;
    int m_descent = 150;
    bool m_ink = true;
    int m_inkLeft = 0;  // where the ink starts, relative to the position
    int m_inkRight = 0; // how far the ink reaches beyond the width
};

TEST(PrintableMathJax, WrapsTheShorterMarkup)
{
    struct Case
    {
        const char* name;
        const char* latex; // null: no LaTeX markup
        const char* ascii; // null: no AsciiMath markup
        int mode;
        const char* expected;
    };
    // In mode 2 the expected values keep AsciiMath while its wrapped form is shorter or the same
    // text. `abc` (5 characters) beats \(ab\) (6), but `abcd` ties at 6 and LaTeX is kept. Empty
    // markup counts as absent. Modes 0 and 1 force one format, and any other mode gives an empty
    // string.
    const std::vector<Case> cases = {
        {"same text prefers AsciiMath", "x^2", "x^2", 2, "`x^2`"},
        {"shorter AsciiMath", "\\frac{1}{2}", "1/2", 2, "`1/2`"},
        {"AsciiMath two longer", "ab", "abcd", 2, "\\(ab\\)"},
        {"AsciiMath one longer", "ab", "abc", 2, "`abc`"},
        {"only LaTeX", "x", nullptr, 2, "\\(x\\)"},
        {"only AsciiMath", nullptr, "x", 2, "`x`"},
        {"empty LaTeX falls back", "", "x", 2, "`x`"},
        {"empty AsciiMath ignored", "x", "", 2, "\\(x\\)"},
        {"neither", nullptr, nullptr, 2, ""},
        {"both empty", "", "", 2, ""},
        {"mode 0", "\\frac12", "1/2", 0, "\\(\\frac12\\)"},
        {"mode 0 empty text", "", "1/2", 0, ""},
        {"mode 0 without LaTeX", nullptr, "1/2", 0, ""},
        {"mode 1", "\\frac12", "1/2", 1, "`1/2`"},
        {"mode 1 without AsciiMath", "x", nullptr, 1, ""},
        {"mode 3", "x", "x", 3, ""},
        {"mode -1", "x", "x", -1, ""},
    };
    for (const Case& c : cases) {
        StubPrintable p(c.latex, c.ascii);
        EXPECT_EQ(p.mathJaxText(c.mode), CString(c.expected)) << c.name;
    }

    // Texts behind a false hasMarkupText are never used.
    StubPrintable hidden("x", "y");
    // The flags are cleared after construction, so the markup texts stay set but must be ignored.
    hidden.m_hasLatex = false;
    hidden.m_hasAscii = false;
    for (int mode : {0, 1, 2})
        EXPECT_EQ(hidden.mathJaxText(mode), "") << mode;
}

TEST(PrintableDefaults, NoMarkupAndDigitMaxima)
{
    StubPrintable base;
    EXPECT_FALSE(base.hasMarkupText(0));
    // With no override and no children, both maxima are 0.
    EXPECT_EQ(base.maxDigits(), 0);
    EXPECT_EQ(base.maxDecimalPlaces(), 0);

    StubPrintable three, five, negative;
    three.m_digits = 3;
    three.m_places = 1;
    five.m_digits = 5;
    five.m_places = 0;
    negative.m_digits = -7;
    negative.m_places = -2;
    StubPrintable container;
    // The null child is skipped; the maxima are taken per count, giving 5 digits from one child
    // and 1 place from another.
    container.m_children = {&three, &five, nullptr};
    EXPECT_EQ(container.maxDigits(), 5);
    EXPECT_EQ(container.maxDecimalPlaces(), 1);
    // Negative child counts do not pull the maxima below 0.
    container.m_children = {&negative};
    EXPECT_EQ(container.maxDigits(), 0);
    EXPECT_EQ(container.maxDecimalPlaces(), 0);

    // Numbers keep the base's counts (they have no children).
    EXPECT_EQ(MNumber(12.375).maxDigits(), 0);
}

TEST(PrintableMeasure, MeasuresWithoutPaintingOnAnyThread)
{
    StubPrintable box;
    EXPECT_EQ(box.measure(), MExtent(1500, 600, 150));

    const MNumber number(-37, 8);
    const MExtent here = number.measure();
    MExtent there;
    // Measuring on a worker thread must give the same extent as on the test thread, with no
    // painting device involved.
    std::thread worker([&] { there = number.measure(); });
    worker.join();
    EXPECT_EQ(here, there);
    EXPECT_GT(here.width(), 0);
}

// Counts of blank rows and columns around the ink of an image.
struct Margins
{
    int top = 0, bottom = 0, left = 0, right = 0;
};

Margins marginsOf(const QImage& image)
{
    Margins m;
    findImageMargins(image, m.top, m.bottom, m.left, m.right, 0);
    return m;
}

TEST(PrintableImages, ToImageAddsTheMarginOnEverySide)
{
    StubPrintable box; // 1500 x 600 layout units: 100 x 40 pixels at 96 dpi
    const QImage image = box.toImage(100, 0.05);
    // 72 layout units of margin (4.8 pixels) on each side.
    EXPECT_EQ(image.width(), 110);
    EXPECT_EQ(image.height(), 50);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const Margins m = marginsOf(image);
    for (int blank : {m.top, m.bottom, m.left, m.right}) {
        // The rounding of 4.8 pixels leaves either 4 or 5 blank pixels on each side.
        EXPECT_GE(blank, 4);
        EXPECT_LE(blank, 5);
    }
    // The margin is transparent, not white.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

    // The first argument scales the pixels: 200 + 2 × 9.6 rounds to 219 and 80 + 19.2 rounds to
    // 99.
    const QImage doubled = box.toImage(200, 0.05);
    EXPECT_EQ(doubled.width(), 219);
    EXPECT_EQ(doubled.height(), 99);
    // A zero scale yields a null image rather than an empty one.
    EXPECT_TRUE(box.toImage(0, 0.05).isNull());
}

TEST(PrintableImages, TrimmedImageKeepsOnlyInkAndBorder)
{
    StubPrintable box;
    // Trimming crops to the ink, so the 100 × 40 box fills the image within a pixel, and the last
    // argument of 0 adds no border.
    const QImage plain = box.renderTrimmedImage(100, 20, 20, 20, 20, 18, 0);
    EXPECT_NEAR(plain.width(), 100, 1);
    EXPECT_NEAR(plain.height(), 40, 1);
    const Margins none = marginsOf(plain);
    EXPECT_EQ(none.left + none.right + none.top + none.bottom, 0);

    const QImage framed = box.renderTrimmedImage(100, 20, 20, 20, 20, 18, 10);
    // A border of 10 adds exactly 10 blank pixels on every side.
    EXPECT_EQ(framed.width(), plain.width() + 20);
    EXPECT_EQ(framed.height(), plain.height() + 20);
    const Margins border = marginsOf(framed);
    EXPECT_EQ(border.left, 10);
    EXPECT_EQ(border.top, 10);
    EXPECT_EQ(border.right, 10);
    EXPECT_EQ(border.bottom, 10);
}

TEST(PrintableImages, InkBeyondTheExtentGrowsTheMarginsAndKeepsTheBorder)
{
    StubPrintable overhang;
    overhang.m_inkLeft = -450; // 30 pixels of ink left of the position
    // The 30 extra pixels of ink left of the position widen the image to 130 plus the border, so
    // trimming follows the ink, not the extent.
    const QImage image = overhang.renderTrimmedImage(100, 20, 20, 20, 20, 18, 10);
    EXPECT_NEAR(image.width(), 130 + 20, 1);
    const Margins m = marginsOf(image);
    EXPECT_EQ(m.left, 10);
    EXPECT_EQ(m.right, 10);
}

TEST(PrintableImages, BlankAndRunawayDrawingsEnd)
{
    StubPrintable blank;
    blank.m_ink = false;
    // Without ink, the result is a single transparent pixel.
    const QImage pixel = blank.renderTrimmedImage(100, 20, 20, 20, 20, 18, 10);
    ASSERT_EQ(pixel.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(pixel.pixel(0, 0)), 0);

    // Ink that covers any image made for it: the redrawing stops after a few rounds.
    StubPrintable runaway;
    runaway.m_inkLeft = -10000000;
    runaway.m_inkRight = 10000000;
    const QImage image = runaway.renderTrimmedImage(100, 20, 20, 20, 20, 18, 0);
    EXPECT_FALSE(image.isNull());

    EXPECT_TRUE(StubPrintable().renderTrimmedImage(0, 20, 20, 20, 20, 18, 0).isNull());
    StubPrintable huge;
    // Two billion layout units is too wide for an image, so both renderers return a null image.
    huge.m_width = 2000000000;
    EXPECT_TRUE(huge.toImage(100, 0.05).isNull());
    EXPECT_TRUE(huge.renderTrimmedImage(100, 20, 20, 20, 20, 18, 0).isNull());
}

TEST(PrintableClipboard, ImagesGoOnTheClipboardAsPngAndPlainImage)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);

    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    ASSERT_TRUE(copyScaledImageToClipboard(image, 4.0));
    const QMimeData* mime = clipboard->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat("image/png"));
    ASSERT_TRUE(mime->hasImage());
    const QImage copied = qvariant_cast<QImage>(mime->imageData());
    EXPECT_EQ(copied.size(), QSize(20, 10));
    // 384 dots per inch.
    EXPECT_EQ(copied.dotsPerMeterX(), qRound(384 * 39.3700787));
    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(mime->data("image/png"), "PNG"));
    EXPECT_EQ(fromPng.size(), QSize(20, 10));

    StubPrintable box;
    box.copyAsImage(100, 0.05);
    // copyAsImage puts the same 110 × 50 image on the clipboard that toImage returns for these
    // arguments.
    EXPECT_EQ(qvariant_cast<QImage>(clipboard->mimeData()->imageData()).size(), QSize(110, 50));

    // A null image is refused and nothing is copied.
    EXPECT_FALSE(copyScaledImageToClipboard(QImage(), 1.0));
    bool fromWorker = true;
    // Called off the GUI thread, the copy reports failure.
    std::thread worker([&] { fromWorker = copyScaledImageToClipboard(image, 1.0); });
    worker.join();
    EXPECT_FALSE(fromWorker) << "only the GUI thread may use the clipboard";
}

} // namespace

} // namespace printable_test
