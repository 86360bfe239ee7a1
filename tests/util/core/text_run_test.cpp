#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"

#include "twips_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <thread>

namespace text_run_test {

namespace {

// Antialiasing may tint one pixel beyond a glyph's outline.
constexpr double kInkTolerancePixels = 1.5;

QFont underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

struct RunCase
{
    const char* name;
    QFont font;
    QString text;
};

std::vector<RunCase> runCases()
{
    const QFont math = defaultMathFont();
    return {
        {"math", math, QStringLiteral("Hxpdq 2047")},
        {"math brackets", math, QStringLiteral("(a+b)[c]")},
        {"italic", italicFont(math), QStringLiteral("BCD nmx")},
        {"smaller", smallerFont(math), QStringLiteral("Qjgy")},
        {"page text", pageTextFont(), QStringLiteral("Answers to Set 1")},
        {"symbol", makeSymbolFont(), QStringLiteral("abgq")},
        {"symbol at math size", symbolFont(math, false), QString(QChar(0xB4)) + QChar(0x3D)},
        {"underlined", underlined(math), QStringLiteral("Hxpdq 2047")},
    };
}

TEST(TextRun, HeightAndDescentDependOnlyOnTheSize)
{
    TwipsCanvas canvas(16, 16);
    CPoint position(0, 0);
    for (const char* text : {"x", "Hg", "", "(Qj)"}) {
        const MExtent math = drawTextRun(canvas.painter(), defaultMathFont(), text, position, true);
        EXPECT_EQ(math.height(), 274) << text;
        EXPECT_EQ(math.descent(), 58) << text;
        const MExtent symbol =
            drawTextRun(canvas.painter(), makeSymbolFont(), text, position, true);
        EXPECT_EQ(symbol.height(), 170) << text;
        EXPECT_EQ(symbol.descent(), 30) << text;
    }
    EXPECT_EQ(drawTextRun(canvas.painter(), defaultMathFont(), "", position, true).width(), 0);
}

TEST(TextRun, MeasuringNeitherMovesNorDraws)
{
    TwipsCanvas canvas(200, 100);
    CPoint position(150, -500);
    const MExtent extent =
        drawTextRun(canvas.painter(), defaultMathFont(), "Measure", position, true);
    EXPECT_GT(extent.width(), 0);
    EXPECT_EQ(position, CPoint(150, -500));
    EXPECT_TRUE(canvas.blank());
}

TEST(TextRun, DrawingAdvancesByTheMeasuredWidthAndKeepsThePainterFont)
{
    TwipsCanvas canvas(400, 100);
    QFont before("Arial");
    before.setPixelSize(99);
    canvas.painter()->setFont(before);

    CPoint measureAt(0, 0);
    const MExtent measured =
        drawTextRun(canvas.painter(), defaultMathFont(), "Advance", measureAt, true);
    CPoint position(100, -500);
    const MExtent drawn =
        drawTextRun(canvas.painter(), defaultMathFont(), "Advance", position, false);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position, CPoint(100 + measured.width(), -500));
    EXPECT_EQ(canvas.painter()->font().family(), QString("Arial"));
    EXPECT_EQ(canvas.painter()->font().pixelSize(), 99);
    EXPECT_FALSE(canvas.blank());
}

// The ink of a run lies in the box that its extent claims: from the start
// position to the advanced one, from the descent below the baseline to the
// ascent above it.
TEST(TextRun, InkLiesInsideTheExtent)
{
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE(c.name);
        TwipsCanvas canvas(1400, 160);
        const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
        CPoint position(60, -300);
        const CPoint start = position;
        const MExtent extent = drawTextRun(canvas.painter(), c.font, c.text, position, false);
        const QRectF ink = canvas.inkBox();
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), start.x - slack);
        EXPECT_LE(ink.right(), position.x + slack);
        EXPECT_GE(ink.top(), start.y - extent.descent() - slack);
        EXPECT_LE(ink.bottom(), start.y + extent.ascent() + slack);
    }
}

// An underlined run's line lies under its text, from where it starts to where
// it advances to: a short run, painted from the glyphs the font store keeps
// (whose own lines the toolkit would place by device coordinates), as a long
// one, painted as text.
TEST(TextRun, UnderlineRunsUnderTheTextFromStartToAdvance)
{
    const QString shortText = QStringLiteral("Hxx");
    const QString longText = QStringLiteral("Hxx ").repeated(14).trimmed();
    ASSERT_GT(longText.size(), MFontStore::kMaxMemoText);
    for (const QString& text : {shortText, longText}) {
        SCOPED_TRACE(text.toStdString());
        TwipsCanvas canvas(3000, 160);
        const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
        CPoint position(60, -300);
        const CPoint start = position;
        const MExtent extent =
            drawTextRun(canvas.painter(), underlined(defaultMathFont()), text, position, false);
        const QRectF ink = canvas.inkBox();
        ASSERT_FALSE(ink.isNull());
        EXPECT_NEAR(ink.left(), start.x, slack);
        EXPECT_NEAR(ink.right(), position.x, slack);
        // Below the baseline (no letter here descends), within the descent.
        EXPECT_LT(ink.top(), start.y - slack);
        EXPECT_GE(ink.top(), start.y - extent.descent() - slack);
        EXPECT_LE(ink.bottom(), start.y + extent.ascent() + slack);
    }
}

// Painting a run in two pieces, the second at the position the first
// advanced to, puts the glyphs where one run of the whole text puts them:
// the measured width is the painted advance.
TEST(TextRun, MeasuredWidthIsThePaintedAdvance)
{
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE(c.name);
        // "H" on both sides of every cut: a pair that no font kerns, so the
        // whole run and the pieces space their glyphs alike.
        const QString piece = QLatin1Char('H') + c.text + QLatin1Char('H');
        TwipsCanvas whole(3000, 160);
        CPoint wholeAt(60, -300);
        drawTextRun(whole.painter(), c.font, piece + piece + piece, wholeAt, false);

        TwipsCanvas parts(3000, 160);
        CPoint partsAt(60, -300);
        for (int i = 0; i < 3; ++i)
            drawTextRun(parts.painter(), c.font, piece, partsAt, false);

        const QRectF a = whole.inkBox();
        const QRectF b = parts.inkBox();
        const double slack = kInkTolerancePixels * whole.unitsPerPixel();
        EXPECT_NEAR(a.left(), b.left(), slack);
        EXPECT_NEAR(a.right(), b.right(), slack);
        EXPECT_NEAR(a.top(), b.top(), slack);
        EXPECT_NEAR(a.bottom(), b.bottom(), slack);
        // Integer widths may lose under half a unit per piece.
        EXPECT_NEAR(partsAt.x, wholeAt.x, 2);
    }
}

TEST(TextRun, WorkerThreadsMeasureWhatTheGuiThreadMeasures)
{
    const QString text = QStringLiteral("f(x) = 3x^2 - 7");
    TwipsCanvas canvas(16, 16);
    CPoint origin(0, 0);
    const MExtent here = drawTextRun(canvas.painter(), defaultMathFont(), text, origin, true);

    MExtent there[2];
    auto work = [&](int i) {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        CPoint at(0, 0);
        there[i] = drawTextRun(&painter, defaultMathFont(), text, at, true);
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    EXPECT_EQ(there[0], here);
    EXPECT_EQ(there[1], here);
}

TEST(TextRun, WithoutAPainterItMeasuresAndAdvances)
{
    CPoint position(10, 20);
    const MExtent extent = drawTextRun(nullptr, defaultMathFont(), "abc", position, false);
    EXPECT_EQ(extent.width(), QFontMetrics(defaultMathFont()).horizontalAdvance("abc"));
    EXPECT_EQ(extent.height(), 274);
    EXPECT_EQ(position, CPoint(10 + extent.width(), 20));
}

} // namespace

} // namespace text_run_test
