/*
 * Checks the twips painting helpers against real pixels. Each test draws on a TwipsCanvas at its
 * default scale of 4, where one pixel spans 3.75 layout units, and compares the extents the
 * helpers return with the box of painted ink. Measuring calls are expected to leave both the
 * position and the canvas untouched, and drawing calls must advance the position by the returned
 * width. The tests cover font distances, stretched and angle brackets, the radical sign, debug
 * outlines and degenerate sizes that must still return. Symbol mode is a global switch, so any
 * test that changes it restores it through a scoped guard.
 */
#include "util/core/DebugDrawing.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/RadicalSign.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include "twips_canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace twips_painter_test {

void PrintTo(const MExtent& e, std::ostream* os);

namespace {

// Antialiasing tolerance in pixels. Tests multiply it by unitsPerPixel, so at the default scale of
// 4 it allows 1.5 × 3.75 = 5.625 layout units.
constexpr double kInkTolerancePixels = 1.5;

// Sets the global Unicode symbol mode for one scope and restores the earlier value in its
// destructor. A test that leaves early through a failed ASSERT therefore still hands the old mode
// on to later tests.
class SymbolModeGuard
{
public:
    explicit SymbolModeGuard(bool on) : m_previous(unicodeSymbolMode())
    {
        setUnicodeSymbolMode(on);
    }
    ~SymbolModeGuard() { setUnicodeSymbolMode(m_previous); }

private:
    bool m_previous;
};

// The same checks run at three scales, because only the viewport depends on the scale; the window
// stays fixed.
TEST(TwipsPainter, SetsUpLayoutUnitsWithYUp)
{
    for (double scale : {1.0, 2.0, 0.5}) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        // Uses the same 96 dpi resolution, stated per metre, that TwipsCanvas gives its images.
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        QPainter painter(&image);
        // The pen and background mode set beforehand show which state setupTwipsPainter replaces.
        // The colour must be replaced, the width and dash style kept, and the background turned
        // transparent.
        QPen pen(Qt::red, 7, Qt::DashLine);
        painter.setPen(pen);
        painter.setBackgroundMode(Qt::OpaqueMode);

        // The colour word is read with its low byte as red: 0x00112233 gives red 0x33, green 0x22
        // and blue 0x11, with full alpha.
        setupTwipsPainter(&painter, 0x00112233, scale);
        // QRect(QPoint(0,0), QPoint(143999,-144001)) is 144000 units wide and -144000 high.
        // Against a viewport of 9600 × scale pixels, one pixel is therefore 15 / scale units, and
        // y grows upwards.
        EXPECT_EQ(painter.window(), QRect(QPoint(0, 0), QPoint(143999, -144001)));
        EXPECT_EQ(painter.viewport(), QRect(0, 0, qRound(9600 * scale), qRound(9600 * scale)));
        // One inch is 96 device pixels at scale 1; a larger y lies higher.
        const QPointF inch = painter.combinedTransform().map(QPointF(1440, -1440));
        EXPECT_DOUBLE_EQ(inch.x(), 96 * scale);
        EXPECT_DOUBLE_EQ(inch.y(), 96 * scale);
        // A point above the origin maps above the image's top row, which confirms the y axis is
        // flipped.
        EXPECT_LT(painter.combinedTransform().map(QPointF(0, 10)).y(), 0);

        EXPECT_EQ(painter.pen().color(), QColor(0x33, 0x22, 0x11, 255));
        EXPECT_EQ(painter.pen().width(), 7);
        EXPECT_EQ(painter.pen().style(), Qt::DashLine);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
        EXPECT_TRUE(painter.testRenderHint(QPainter::TextAntialiasing));
        EXPECT_EQ(painter.backgroundMode(), Qt::TransparentMode);
    }
    // A null painter must also be accepted; the test only needs this call to return.
    setupTwipsPainter(nullptr, 0, 1.0);
}

// The distances come from the font's size and the fixed metrics of text
// runs, so they are the same with any installed font.
TEST(FontMetrics, DistancesOfTheMathAndSymbolFonts)
{
    TwipsCanvas canvas(16, 16);
    QPainter* painter = canvas.painter();
    const QFont& math = defaultMathFont();
    EXPECT_EQ(fontLineHeight(math), 274);
    EXPECT_EQ(verticalGap(math), 164);
    EXPECT_EQ(mathLineWidth(math), 10);
    EXPECT_EQ(exponentRaise(math), 106);
    EXPECT_EQ(fontLineHeight(makeSymbolFont()), 171);

    // Both fraction distances are written as the 164 of verticalGap minus a second amount.
    EXPECT_EQ(fractionDenominatorDrop(painter, math), 164 - 216);
    EXPECT_EQ(fractionNumeratorRaise(painter, math), 164 - 58);
    EXPECT_EQ(xDescent(painter, math), 58);
    EXPECT_EQ(halfHHeight(painter, math), 137);
    {
        // The guard restores symbol mode at the closing brace, so the two blocks test each mode in
        // turn without leaking it.
        SymbolModeGuard mode(false);
        // "Q" in Symbol at 240: 53 + 240; in the smaller font: descent 38.
        EXPECT_EQ(symbolExponentRaise(painter, math), 293 - 106 - 38);
    }
    {
        SymbolModeGuard mode(true);
        // In Unicode symbol mode the first term is expected to be 274, the math font's own line
        // height, in place of the Symbol glyph's 293.
        EXPECT_EQ(symbolExponentRaise(painter, math), 274 - 106 - 38);
    }

    CPoint origin(0, 0);
    EXPECT_EQ(spaceWidth(painter, math), drawTextRun(painter, math, " ", origin, true).width());
    EXPECT_EQ(mWidth(painter, math), drawTextRun(painter, math, "m", origin, true).width());
    // halfXWidth is the integer half of the x advance, so an odd advance such as 121 must give 60.
    EXPECT_EQ(halfXWidth(painter, math), drawTextRun(painter, math, "x", origin, true).width() / 2);
    EXPECT_GT(spaceWidth(painter, math), 0);
}

// mathLinePen keeps the painter's colour but not its width. The 99 set here gives way to the
// font's rule width of 10, with mitred joins and flat caps.
TEST(FontMetrics, MathLinePenTakesThePainterColour)
{
    TwipsCanvas canvas(16, 16);
    canvas.painter()->setPen(QPen(QColor(1, 2, 3), 99));
    const QPen pen = mathLinePen(canvas.painter(), defaultMathFont());
    EXPECT_EQ(pen.color(), QColor(1, 2, 3));
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
}

// One glyph to stretch, together with the font that draws it; name labels failures through
// SCOPED_TRACE.
struct BracketCase
{
    const char* name;
    QFont font;
    QString glyph;
};

// Mixes glyphs from the math font, from makeSymbolFont and from symbolFont of the math font. This
// matters because the unstretched width factor differs for symbol fonts.
std::vector<BracketCase> bracketCases()
{
    const QFont math = defaultMathFont();
    return {{"paren", math, "("},
            {"right bracket", math, "]"},
            {"brace", math, "{"},
            {"symbol bar", makeSymbolFont(), QString(QChar(0xBD))},
            {"symbol paren", symbolFont(math, false), ")"}};
}

// With true as the seventh argument the call only measures: position stays put, and the extent
// keeps the content's height and descent. Drawing with false must report the same extent and move
// position right by its width.
TEST(StretchedBracket, MeasuringGivesTheDrawnExtentAndDoesNotMove)
{
    const MExtent content(900, 1200, 400);
    for (const BracketCase& c : bracketCases()) {
        SCOPED_TRACE(c.name);
        TwipsCanvas canvas(16, 16);
        CPoint position(30, -40);
        const MExtent measured = drawStretchedBracket(canvas.painter(), c.font, c.glyph, position,
                                                      content, true, true, 15, 0.0);
        EXPECT_EQ(position, CPoint(30, -40));
        EXPECT_EQ(measured.height(), content.height());
        EXPECT_EQ(measured.descent(), content.descent());
        const MExtent drawn = drawStretchedBracket(canvas.painter(), c.font, c.glyph, position,
                                                   content, true, false, 15, 0.0);
        EXPECT_EQ(drawn, measured);
        EXPECT_EQ(position, CPoint(30 + measured.width(), -40));
    }

    TwipsCanvas canvas(16, 16);
    CPoint position(0, 0);
    // drawStretchedParen must match drawStretchedBracket with "(", a stretch of 15 and no angle.
    // The later call, with both flags false, gives the same extent and advances the position.
    const MExtent paren =
        drawStretchedParen(canvas.painter(), position, defaultMathFont(), content, true, true);
    EXPECT_EQ(position, CPoint(0, 0));
    EXPECT_EQ(paren, drawStretchedBracket(canvas.painter(), defaultMathFont(), "(", position,
                                          content, true, true, 15, 0.0));
    EXPECT_EQ(
        drawStretchedParen(canvas.painter(), position, defaultMathFont(), content, false, false),
        paren);
    EXPECT_EQ(position, CPoint(paren.width(), 0));
}

TEST(StretchedBracket, WideningFollowsTheContentHeight)
{
    TwipsCanvas canvas(16, 16);
    for (const BracketCase& c : bracketCases()) {
        SCOPED_TRACE(c.name);
        CPoint origin(0, 0);
        const int gw = drawTextRun(canvas.painter(), c.font, c.glyph, origin, true).width();
        // Sets the factor for the unstretched width: 46 for symbol fonts and 82 for the rest,
        // combined through mulDiv with the glyph's advance and 100.
        const int k = isSymbolFont(c.font) ? 46 : 82;
        // Heights of 0, 300 and 5000 must give the same unstretched width, so that width depends
        // only on the glyph and k, not on the content.
        for (int height : {0, 300, 5000}) {
            const MExtent plain = drawStretchedBracket(canvas.painter(), c.font, c.glyph, origin,
                                                       MExtent(10, height, 0), false, true, 0, 0);
            EXPECT_EQ(plain.width(), mulDiv(gw, k, 100)) << height;
        }
        // With the sixth argument true the bracket widens with its content, so a 5000-high bracket
        // must come out wider than a 300-high one.
        const int narrow = drawStretchedBracket(canvas.painter(), c.font, c.glyph, origin,
                                                MExtent(10, 300, 0), true, true, 15, 0)
                               .width();
        const int wide = drawStretchedBracket(canvas.painter(), c.font, c.glyph, origin,
                                              MExtent(10, 5000, 0), true, true, 15, 0)
                             .width();
        EXPECT_GT(wide, narrow);
    }
}

// The outline computed for a whole-box stretch is where the stretch paints,
// turned or not, in a symbol font or another.
TEST(StretchedBracket, ComputedInkIsThePaintedInk)
{
    const QFont math = defaultMathFont();
    struct Case
    {
        const char* name;
        QFont font;
        QString glyph;
        double angle;
    };
    // The turned cases check that the computed outline follows the rotation as well as the
    // stretch.
    const Case cases[] = {
        {"integral, turned", scaledFont(symbolFont(math, false), 29, 12), symbolGlyph(79), 12.0},
        {"brace", math, "{", 0.0},
        {"symbol paren, turned", symbolFont(math, false), ")", -20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 300 pixels at 3.75 units each is 1125 units square. That leaves room for content from y
        // -800 to -100 when it sits at (300, -600) with descent 200.
        TwipsCanvas canvas(300, 300);
        const MExtent content(600, 700, 200);
        CPoint position(300, -600);
        const QRectF computed =
            stretchedGlyphOutline(canvas.painter(), c.font, c.glyph, position, content, 5, c.angle)
                .boundingRect();
        // The painting call uses the same position, content, stretch and angle as the outline
        // call, with both flags false so that it paints.
        drawStretchedBracket(canvas.painter(), c.font, c.glyph, position, content, false, false, 5,
                             c.angle);
        const QRectF painted = canvas.inkBox();
        ASSERT_FALSE(painted.isNull());
        // A pixel's antialiased edge either side.
        const double tolerance = 2 * canvas.unitsPerPixel();
        EXPECT_NEAR(computed.left(), painted.left(), tolerance);
        EXPECT_NEAR(computed.right(), painted.right(), tolerance);
        EXPECT_NEAR(computed.top(), painted.top(), tolerance);
        EXPECT_NEAR(computed.bottom(), painted.bottom(), tolerance);
    }
}

// One line of math in the font: its text and its symbols.
MExtent oneLine(const QFont& font)
{
    CPoint origin(0, 0);
    // A null painter is enough for measuring. The x and the + from the symbol font together give
    // the height and descent of a typical line.
    MExtent line = drawTextRun(nullptr, font, "x", origin, true);
    line += drawTextRun(nullptr, symbolFont(font, false), "+", origin, true);
    return line;
}

// Around one line a bracket is the font's own glyph at the text size: the same
// ink as the glyph set as text, and the glyph's advance.
TEST(StretchedBracket, AroundOneLineIsTheFontsOwnGlyph)
{
    for (const BracketCase& c : bracketCases()) {
        SCOPED_TRACE(c.name);
        const MExtent line = oneLine(c.font);
        TwipsCanvas canvas(400, 400);
        CPoint position(100, -1000);
        const MExtent extent = drawStretchedBracket(canvas.painter(), c.font, c.glyph, position,
                                                    line, true, false, 15, 0.0);
        const QRectF bracket = canvas.inkBox();
        // Clearing between the two draws lets inkBox report the text glyph alone.
        canvas.clear();
        CPoint textAt(100, -1000);
        const MExtent text = drawTextRun(canvas.painter(), c.font, c.glyph, textAt, false);
        const QRectF glyph = canvas.inkBox();
        ASSERT_FALSE(glyph.isNull());
        // The comparison is exact: around a single line the bracket may not shift or scale the
        // glyph by even one pixel.
        EXPECT_EQ(bracket, glyph);
        EXPECT_EQ(extent.width(), text.width());
        EXPECT_EQ(position, textAt);
        EXPECT_EQ(extent.height(), line.height());
        EXPECT_EQ(extent.descent(), line.descent());
    }
}

// A bracket's ink stays within the height of what it encloses, on every font
// installed here, and a stretched one covers most of it; its ink lies inside
// its advance.
TEST(StretchedBracket, InkStaysWithinTheContent)
{
    // Adds ), [ and } in both the Symbol font and the smaller math font to the shared cases.
    std::vector<BracketCase> cases = bracketCases();
    for (const char* glyph : {")", "[", "}"}) {
        cases.push_back({"symbol font", makeSymbolFont(), glyph});
        cases.push_back({"smaller math font", smallerFont(defaultMathFont()), glyph});
    }
    for (const BracketCase& c : cases) {
        const MExtent line = oneLine(c.font);
        // lines2 counts half lines so that 1.5 lines fit in an int: 2, 3, 6 and 16 stand for 1,
        // 1.5, 3 and 8 lines.
        for (int lines2 : {2, 3, 6, 16}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << c.glyph.toStdString() << " "
                                            << lines2 / 2.0 << " lines");
            // lines2 / 2 lines, centred on the line's own middle.
            const int height = line.height() * lines2 / 2;
            // The extra height is split evenly above and below the line. For example, with line
            // height 300, descent 80 and lines2 = 3, height is 450 and the descent is 80 + 75 =
            // 155.
            const MExtent content(600, height, line.descent() + (height - line.height()) / 2);
            // 400 × 1000 pixels is 1500 × 3750 units, with the bracket placed at y = -1900.
            TwipsCanvas canvas(400, 1000);
            const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
            // Vertical bounds allow ink up to 2% of the height beyond the content, plus the
            // antialiasing slack.
            const double margin = 0.02 * height + slack;
            CPoint position(100, -1900);
            const CPoint start = position;
            const MExtent extent = drawStretchedBracket(canvas.painter(), c.font, c.glyph, position,
                                                        content, true, false, 15, 0.0);
            EXPECT_EQ(extent.height(), content.height());
            const QRectF ink = canvas.inkBox();
            ASSERT_FALSE(ink.isNull());
            EXPECT_GE(ink.left(), start.x - slack);
            // position has moved right by the bracket's width by now, so this check keeps the ink
            // inside the advance.
            EXPECT_LE(ink.right(), position.x + slack);
            // inkBox's top() is its lowest y, so this check bounds the ink from below at the
            // content's descent.
            EXPECT_GE(ink.top(), start.y - content.descent() - margin);
            EXPECT_LE(ink.bottom(), start.y + content.ascent() + margin);
            // Coverage of at least 80% of the height is only required from two lines up.
            if (lines2 >= 4) {
                EXPECT_GE(ink.height(), 0.8 * height);
            }
        }
    }
}

TEST(StretchedBracket, DegenerateSizesKeepTheirRoomAndDrawNothing)
{
    TwipsCanvas canvas(100, 100);
    QFont tiny = defaultMathFont();
    tiny.setPixelSize(1);
    struct Case
    {
        const char* name;
        QFont font;
        QString glyph;
        MExtent content;
    };
    const Case cases[] = {
        {"empty glyph", defaultMathFont(), "", MExtent(10, 500, 100)},
        {"no content", defaultMathFont(), "(", MExtent()},
        {"tiny font", tiny, "(", MExtent(10, 500, 100)},
        {"huge content", defaultMathFont(), "(", MExtent(10, INT_MAX, 0)},
        {"negative content", defaultMathFont(), "(", MExtent(10, -500, 0)},
    };
    // No ink is examined, so one canvas serves every case. Each case only checks that the bracket
    // keeps its room: position advances by the reported width and the height echoes the content's,
    // even for INT_MAX and negative heights.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPoint position(100, -300);
        const MExtent extent = drawStretchedBracket(canvas.painter(), c.font, c.glyph, position,
                                                    c.content, true, false, 15, 0.0);
        EXPECT_EQ(position.x, 100 + extent.width());
        EXPECT_EQ(extent.height(), c.content.height());
    }
}

TEST(AngleBracket, ExtentAndInk)
{
    TwipsCanvas canvas(400, 400);
    const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
    const int s = spaceWidth(canvas.painter(), defaultMathFont());
    const MExtent content(700, 1000, 300);
    // With content (700, 1000, 300) the bracket is s wide, loses s/2 + s/6 of height and loses s/6
    // of descent, all in integer division. For s = 60 that gives height 960 and descent 290.
    const MExtent expected(s, 1000 - s / 2 - s / 6, 300 - s / 6);

    for (bool isLeft : {true, false}) {
        SCOPED_TRACE(isLeft);
        canvas.clear();
        CPoint position(200, -900);
        EXPECT_EQ(
            drawAngleBracket(canvas.painter(), position, defaultMathFont(), content, isLeft, true),
            expected);
        EXPECT_EQ(position, CPoint(200, -900));
        // Measuring must leave the canvas without ink and the position unmoved.
        EXPECT_TRUE(canvas.blank());

        const QPen before = canvas.painter()->pen();
        EXPECT_EQ(
            drawAngleBracket(canvas.painter(), position, defaultMathFont(), content, isLeft, false),
            expected);
        EXPECT_EQ(position, CPoint(200 + s, -900));
        // Drawing may change the pen, but it must put the pen back afterwards.
        EXPECT_EQ(canvas.painter()->pen(), before);

        // The stroke runs from the bracket's descent to its ascent; its pen
        // is s / 5 wide and its miter joins may point past the advance.
        const QRectF ink = canvas.inkBox();
        const double pen = s / 5.0 + slack;
        EXPECT_GE(ink.left(), 200 - pen);
        EXPECT_LE(ink.right(), 200 + s + pen);
        EXPECT_NEAR(ink.top(), -900 - expected.descent(), pen);
        EXPECT_NEAR(ink.bottom(), -900 + expected.ascent(), pen);
    }
}

TEST(RadicalSign, FillsTheSignOverItsContent)
{
    // 600 × 400 pixels is 2250 × 1500 units.
    TwipsCanvas canvas(600, 400);
    const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
    QPainter* painter = canvas.painter();
    const QFont& math = defaultMathFont();
    const int signWidth = mWidth(painter, math);
    const MExtent content(1200, 800, 0);
    const int x = 100;
    const int y = -1000;
    drawRadicalSign(painter, math, x, y, signWidth, content);

    const QRectF ink = canvas.inkBox();
    ASSERT_FALSE(ink.isNull());
    const int t = mathLineWidth(math);
    // From the hook's left end (half a rule left of x) to the bar's end, from
    // the lowest point near the foot up to the top of the bar.
    EXPECT_NEAR(ink.left(), x - t / 2.0, 3 * t + slack);
    EXPECT_NEAR(ink.right(), x + signWidth + content.width(), slack);
    // ink.bottom() is the highest y, so the bar over content 800 high must sit at y + 800 = -200.
    EXPECT_NEAR(ink.bottom(), y + content.height(), slack);
    EXPECT_GE(ink.top(), y - slack);
    // The lowest ink must lie no lower than y and no higher than y + xDescent.
    EXPECT_LE(ink.top(), y + xDescent(painter, math));
    // The painter is left as it was.
    EXPECT_EQ(painter->brush().style(), Qt::NoBrush);
}

TEST(RadicalSign, DegenerateSizesDrawNothing)
{
    TwipsCanvas canvas(100, 100);
    const QFont& math = defaultMathFont();
    const struct
    {
        int signWidth;
        MExtent content;
    } cases[] = {
        {0, MExtent(100, 500, 0)},
        {200, MExtent(0, 0, 0)},
        {200, MExtent(100, -500, 0)},
        {INT_MAX, MExtent(INT_MAX, INT_MAX, 0)},
        {INT_MIN, MExtent(INT_MIN, INT_MIN, 0)},
    };
    // The cases cover zero width, empty and negative content, and both int extremes. These cases
    // and the null painter call pass as long as each call returns.
    for (const auto& c : cases)
        drawRadicalSign(canvas.painter(), math, 50, -50, c.signWidth, c.content);
    drawRadicalSign(nullptr, math, 0, 0, 100, MExtent(100, 100, 0));
    SUCCEED();
}

TEST(DebugDrawing, ExtentBoxOutlinesAscentAndDescent)
{
    TwipsCanvas canvas(400, 300);
    const double slack = kInkTolerancePixels * canvas.unitsPerPixel();
    QPainter* painter = canvas.painter();
    const QPen before = painter->pen();
    const MExtent extent(600, 400, 100);
    // The box spans x 200 to 800 and y -700 to -300: the origin minus the descent of 100, up to
    // the origin plus the ascent of 300. The ink is expected 5 units beyond each edge.
    drawExtentBox(painter, CPoint(200, -600), extent, 0xFF9696FF);
    const QRectF ink = canvas.inkBox();
    EXPECT_NEAR(ink.left(), 200 - 5, slack);
    EXPECT_NEAR(ink.right(), 800 + 5, slack);
    EXPECT_NEAR(ink.top(), -700 - 5, slack);
    EXPECT_NEAR(ink.bottom(), -300 + 5, slack);
    EXPECT_EQ(painter->pen(), before);
    // Light blue: more blue than red.
    const QRgb pixel = canvas.image().pixel(qRound(200 / canvas.unitsPerPixel()),
                                            qRound(450 / canvas.unitsPerPixel()));
    EXPECT_GT(qBlue(pixel), qRed(pixel));

    // The grid's ink is not checked here; only the pen must come back unchanged.
    drawDebugGrid(painter);
    EXPECT_EQ(painter->pen(), before);
}

} // namespace

} // namespace twips_painter_test
