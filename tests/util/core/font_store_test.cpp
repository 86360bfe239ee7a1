// The per-thread font store: derived fonts built once, widths and shaped
// glyphs kept, exactly what the toolkit gives without the store.

#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include "twips_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QThread>

#include <memory>
#include <thread>

namespace font_store_test {

namespace {

TEST(FontStore, DerivedFontsAreBuiltOncePerThread)
{
    const QFont math = defaultMathFont();
    const QFont italic = italicFont(math);
    EXPECT_TRUE(italicFont(math).isCopyOf(italic));
    EXPECT_TRUE(italic.italic());
    EXPECT_EQ(italic.family(), math.family());
    EXPECT_EQ(italic.pixelSize(), 240);
    EXPECT_FALSE(uprightFont(italic).italic());
    EXPECT_EQ(smallerFont(math).pixelSize(), 160);
    EXPECT_EQ(scaledFont(math, 3, 2).pixelSize(), 360);
    EXPECT_TRUE(scaledFont(math, 3, 2).isCopyOf(scaledFont(math, 3, 2)));
    EXPECT_TRUE(isSymbolFont(symbolFont(math, false)));
    EXPECT_TRUE(symbolFont(math, true).italic());

    // A font built elsewhere that equals a stored one finds the stored one's
    // derived fonts.
    QFont rebuilt(math.family());
    rebuilt.setPixelSize(240);
    rebuilt.setStyleStrategy(QFont::PreferQuality);
    EXPECT_TRUE(italicFont(rebuilt).isCopyOf(italic));

    // Another thread builds its own.
    QFont theirs;
    std::thread([&] { theirs = italicFont(defaultMathFont()); }).join();
    EXPECT_FALSE(theirs.isCopyOf(italic));
    EXPECT_EQ(theirs, italic);
}

TEST(FontStore, SymbolFormsFollowTheUnicodeMode)
{
    const QFont math = defaultMathFont();
    EXPECT_EQ(symbolFont(math, false).family(), QString("Symbol"));
    setUnicodeSymbolMode(true);
    EXPECT_EQ(symbolFont(math, false).family(), QString("Times New Roman"));
    setUnicodeSymbolMode(false);
    EXPECT_EQ(symbolFont(math, false).family(), QString("Symbol"));
}

TEST(FontStore, WidthsAreTheToolkitsPerDeviceResolution)
{
    MFontStore& store = threadFontStore();
    // Sized in points, the font's width depends on the device's resolution.
    QFont points(QStringLiteral("Arial"));
    points.setPointSize(20);
    QImage low(10, 10, QImage::Format_ARGB32_Premultiplied);
    QImage high(10, 10, QImage::Format_ARGB32_Premultiplied);
    low.setDotsPerMeterY(qRound(96 / 0.0254));
    high.setDotsPerMeterY(qRound(300 / 0.0254));
    const QString text = QStringLiteral("Widths 123");
    const int index = store.indexOf(points);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store.textWidth(index, &low, text),
                  QFontMetrics(points, &low).horizontalAdvance(text));
        EXPECT_EQ(store.textWidth(index, &high, text),
                  QFontMetrics(points, &high).horizontalAdvance(text));
    }
    const int highWidth = store.textWidth(index, &high, text);
    EXPECT_GT(highWidth, store.textWidth(index, &low, text));
    const QString longText(MFontStore::kMaxMemoText + 5, QLatin1Char('m'));
    EXPECT_EQ(store.textWidth(index, nullptr, longText),
              QFontMetrics(points).horizontalAdvance(longText));
}

TEST(FontStore, FullTablesStartAgainAndStayRight)
{
    MFontStore store;
    QFont font = defaultMathFont();
    const int first = store.indexOf(font);
    const int italic = store.derived(first, MFontStore::Italic);
    EXPECT_TRUE(store.font(italic).italic());
    for (int size = 1; size <= MFontStore::kMaxFonts + 10; ++size) {
        QFont sized(font);
        sized.setPixelSize(size);
        const int index = store.indexOf(sized);
        ASSERT_EQ(store.font(index).pixelSize(), size);
        const int smaller = store.derived(index, MFontStore::Smaller);
        ASSERT_EQ(store.font(smaller).pixelSize(), size * 8 / 12 >= 1 ? size * 8 / 12 : size);
        EXPECT_LE(store.fontCount(), MFontStore::kMaxFonts);
    }
    const int again = store.indexOf(font);
    EXPECT_FALSE(store.font(store.derived(again, MFontStore::Upright)).italic());
    EXPECT_TRUE(store.font(store.derived(again, MFontStore::Italic)).italic());
}

// A store holds font objects that belong to its thread. Threads that end one
// after another (and may be given the same id) each start with a store of
// their own, and painting on each works, on plain threads and the toolkit's.
TEST(FontStore, EachThreadStartsWithItsOwnStore)
{
    auto paint = [] {
        EXPECT_EQ(threadFontStore().fontCount(), 0);
        TwipsCanvas canvas(200, 60);
        CPoint position(60, -300);
        drawTextRun(canvas.painter(), italicFont(defaultMathFont()), QStringLiteral("ab"), position,
                    false);
        EXPECT_FALSE(canvas.blank());
    };
    for (int i = 0; i < 4; ++i)
        std::thread(paint).join();
    for (int i = 0; i < 4; ++i) {
        std::unique_ptr<QThread> thread(QThread::create(paint));
        thread->start();
        thread->wait();
    }
}

// Painting the stored glyphs puts the same ink where drawing the text does;
// a symbol font's text draws the characters its positions stand for.
TEST(FontStore, StoredGlyphsPaintWhatTheTextPaints)
{
    const QFont math = defaultMathFont();
    struct Case
    {
        QFont font;
        QString text;
    };
    const Case cases[] = {
        {math, QStringLiteral("f(x) = 3x + 7")},
        {italicFont(math), QStringLiteral("xyz")},
        {symbolFont(math, false), QString(QChar(0xB4)) + QChar(0x3D) + QChar(0xD6)},
        {smallerFont(math), QStringLiteral("-12")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TwipsCanvas stored(600, 120);
        CPoint position(60, -300);
        drawTextRun(stored.painter(), c.font, c.text, position, false);

        TwipsCanvas direct(600, 120);
        QPainter* painter = direct.painter();
        painter->save();
        painter->setFont(drawingFont(c.font));
        painter->scale(1.0, -1.0);
        painter->drawText(QPointF(60, 300), drawingText(c.font, c.text));
        painter->restore();
        ASSERT_FALSE(direct.blank());
        EXPECT_EQ(stored.image(), direct.image());
    }
}

// A PDF gets the text itself, not stored glyphs; it advances as measured.
TEST(FontStore, PdfPaintsTheTextAndAdvancesAsMeasured)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    QPainter painter(&pdf);
    setupTwipsPainter(&painter, 0, 1.0);
    const QFont font = italicFont(defaultMathFont());
    CPoint measured(100, -500);
    const MExtent extent = drawTextRun(&painter, font, QStringLiteral("xy + 1"), measured, true);
    CPoint painted(100, -500);
    EXPECT_EQ(drawTextRun(&painter, font, QStringLiteral("xy + 1"), painted, false), extent);
    EXPECT_EQ(painted.x, 100 + extent.width());
    painter.end();
    EXPECT_GT(bytes.size(), 0);
}

} // namespace

} // namespace font_store_test
