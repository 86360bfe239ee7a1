// Styled text runs: fonts from styles, the MathJax HTML, Symbol-font signs
// and positions, the archive record and the drawn extent.

#include "Common/containers/MFancyText.h"

#include "object/CArchive.h"
#include "object/CObject.h"
#include "object/MException.h"
#include "support/printable_ink_check.h"
#include "support/value_archive.h"
#include "util/core/TextRun.h"

#include <QBuffer>
#include <QFont>

#include <gtest/gtest.h>

#include <string>

namespace fancy_text_test {

namespace {

// The default family of a run; the default-constructor test expects it.
const char kTimes[] = "Times New Roman";

// Mode 0 gives LaTeX-style output and 2 AsciiMath-style, as the lone-sign cases show.
std::string html(const MFancyText& run, int mode = 0)
{
    return run.mathJaxText(mode).constData();
}

QByteArray store(MFancyText& run)
{
    return run.serializeToByteArray();
}

// Reads a record into run; archive exceptions pass to the caller.
void load(const QByteArray& bytes, MFancyText& run)
{
    // QBuffer needs a non-const byte array, so the record is copied before being wrapped for
    // reading.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Serialize on a load archive reads the record into run. Any archive exception passes out
    // before Close.
    CArchive ar(&buffer, CArchive::load);
    run.Serialize(ar);
    ar.Close();
}

// "α" U+03B1, "β" U+03B2, "×" U+00D7 in UTF-8.
const char kAlphaBeta[] = "\xCE\xB1\xCE\xB2";
const char kTimesSign[] = "2\xC3\x97"
                          "3";

} // namespace

TEST(FancyText, DefaultAndFieldConstructors)
{
    const MFancyText created;
    EXPECT_TRUE(created.text().IsEmpty());
    // Defaults are style 3 (bold and italic bits), size 12, the Times family and colour 0.
    EXPECT_EQ(created.style(), 3);
    EXPECT_EQ(created.size(), 12);
    EXPECT_EQ(created.family(), kTimes);
    EXPECT_EQ(created.colour(), 0);

    // The class is looked up by name in the runtime registry, which must report schema 1. An
    // object created through it must equal a default-constructed run.
    CRuntimeClass* cls = CRuntimeClass::FromName("MFancyText");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->schema(), 1);
    // The created object is owned by the unique_ptr and freed at the end of the test.
    std::unique_ptr<CObject> made(cls->CreateObject());
    auto* run = dynamic_cast<MFancyText*>(made.get());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(*run, created);

    const MFancyText a("x", 1, 10, "Arial", 255);
    MFancyText b(a);
    EXPECT_EQ(a, b);
    b = MFancyText("x", 1, 10, "arial", 255);
    EXPECT_NE(a, b); // the family compares byte-wise
    b = a;
    // Assigning an object to itself must leave it intact.
    MFancyText& alias = b;
    b = alias;
    EXPECT_EQ(a, b);
}

TEST(FancyText, FromFontTakesFamilyStyleAndSize)
{
    QFont font(kTimes);
    // 240 pixels become size 12, so one point counts as 20 pixels.
    font.setPixelSize(240);
    EXPECT_EQ(MFancyText("t", font), MFancyText("t", 0, 12, kTimes, 0));

    font.setItalic(true);
    font.setUnderline(true);
    font.setWeight(75);
    font.setPixelSize(200);
    // Italic, underline and weight 75 give style 7, the bold, italic and underline bits 1|2|4; 200
    // pixels give size 10.
    EXPECT_EQ(MFancyText("t", font), MFancyText("t", 7, 10, kTimes, 0));

    font.setWeight(57); // not above 57: not bold
    // Weight 57 keeps italic and underline but drops bold, leaving 6.
    EXPECT_EQ(MFancyText("t", font).style(), 6);
}

TEST(FancyText, ToQFont)
{
    const QFont font = MFancyText("t", 1 | 2 | 4 | 8, 10, "Arial", 0).toQFont();
    EXPECT_EQ(font.family(), "Arial");
    // Size 10 times 20 gives 200 pixels, and style bit 1 gives weight 75.
    EXPECT_EQ(font.pixelSize(), 200);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.weight(), 75);
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.overline()); // drawn by the run itself

    const QFont plain = MFancyText("t", 8, 12, kTimes, 0).toQFont();
    EXPECT_FALSE(plain.underline());
    EXPECT_FALSE(plain.overline());
    EXPECT_FALSE(plain.italic());
    EXPECT_EQ(plain.pixelSize(), 240);

    // Sizes from a damaged document stay within 1 to 1000 points.
    EXPECT_EQ(MFancyText("t", 0, 0, kTimes, 0).toQFont().pixelSize(), 20);
    EXPECT_EQ(MFancyText("t", 0, -5, kTimes, 0).toQFont().pixelSize(), 20);
    EXPECT_EQ(MFancyText("t", 0, INT_MAX, kTimes, 0).toQFont().pixelSize(), 20000);
}

TEST(FancyText, MathJaxHtml)
{
    struct Case
    {
        const char* name;
        MFancyText run;
        const char* html;
    };
    // Font sizes are written as size/12 em with trailing zeros dropped: 10 gives .83, 6 gives .5,
    // 24 gives 2, 121 gives 10.08. Size 12, colour 0 and the default family, in any case, add
    // nothing. Colour keeps red in its low byte, so 0x3366FF becomes #FF6633, shortened to #F63.
    const Case cases[] = {
        {"plain run is only escaped", MFancyText("a<b & c", 0, 12, "times new roman", 0),
         "a&lt;b &amp; c"},
        {"empty text", MFancyText("", 1, 10, "Arial", 255), ""},
        {"overline only", MFancyText("x", 8, 12, kTimes, 0),
         "<span style=\"text-decoration:overline\">x</span>"},
        {"underline and overline", MFancyText("x", 12, 12, kTimes, 0),
         "<span style=\"text-decoration:underline overline\">x</span>"},
        {"bold Arial size 10 red", MFancyText("t", 1, 10, "ARIAL", 255),
         "<span style=\"font-weight:bold;font-family:Arial,Helvetica,sans-serif;font-size:.83em;"
         "color:red\">t</span>"},
        {"italic other family", MFancyText("t", 2, 12, "Courier", 0),
         "<span style=\"font-style:italic;font-family:'Courier'\">t</span>"},
        {"size 6 is last", MFancyText("t", 0, 6, kTimes, 0),
         "<span style=\"font-size:.5em\">t</span>"},
        {"size 24", MFancyText("t", 0, 24, kTimes, 0), "<span style=\"font-size:2em\">t</span>"},
        {"size 121 keeps its zeros", MFancyText("t", 0, 121, kTimes, 0),
         "<span style=\"font-size:10.08em\">t</span>"},
        {"colour", MFancyText("t", 0, 12, kTimes, 0x0000FF), "<span style=\"color:red\">t</span>"},
        {"colour multiple of 17", MFancyText("t", 0, 12, kTimes, 0x3366FF),
         "<span style=\"color:#F63\">t</span>"},
        {"quotes in a family cannot leave the attribute", MFancyText("t", 0, 12, "A\"B'C;<D>", 0),
         "<span style=\"font-family:'ABCD'\">t</span>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is rendered in mode 0.
        EXPECT_EQ(html(c.run), c.html);
    }
}

TEST(FancyText, LoneSymbolSigns)
{
    struct Case
    {
        const char* text;
        const char* latex;
        const char* ascii;
    };
    const Case cases[] = {
        {" = ", " \\(\\;=\\;\\) ", "`=`"},
        {"\xC2\xB1", "\\(\\pm\\)", "\xC2\xB1"},
        {"\xC2\xB1 ", "\\(\\pm\\:\\)", "\xC2\xB1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MFancyText sign(c.text, 0, 12, "symbol", 0);
        // Modes 1 and 2 give the same AsciiMath text; mode 3 gives none.
        EXPECT_EQ(std::string(sign.symbolMathJax(0).constData()), c.latex);
        EXPECT_EQ(std::string(sign.symbolMathJax(1).constData()), c.ascii);
        EXPECT_EQ(std::string(sign.symbolMathJax(2).constData()), c.ascii);
        EXPECT_TRUE(sign.symbolMathJax(3).IsEmpty());
        EXPECT_EQ(html(sign, 0), c.latex);
        EXPECT_EQ(html(sign, 2), c.ascii);
        EXPECT_TRUE(sign.hasMarkupText(0));
    }

    // At size 14 the sign is ordinary styled text, without markup text.
    const MFancyText big(" = ", 0, 14, "Symbol", 0);
    EXPECT_TRUE(big.symbolMathJax(0).IsEmpty());
    EXPECT_FALSE(big.hasMarkupText(0));
    EXPECT_EQ(html(big), "<span style=\"font-family:'Symbol';font-size:1.17em\"> = </span>");

    // Other Symbol texts have none; other families always have markup.
    EXPECT_FALSE(MFancyText("x", 0, 12, "Symbol", 0).hasMarkupText(1));
    // A non-Symbol family has markup text even with non-default style, size and colour.
    EXPECT_TRUE(MFancyText("x", 3, 30, "Arial", 7).hasMarkupText(1));
}

TEST(FancyText, SymbolFontPositions)
{
    MFancyText greek(kAlphaBeta, 0, 12, "Symbol", 0);
    // convertSymbolFont turns each mapped character back into its Symbol-font position, so the two
    // Greek letters become "ab".
    greek.convertSymbolFont();
    EXPECT_EQ(greek.text(), "ab");

    // The not, times and division signs alone do not make a text to convert.
    MFancyText times(kTimesSign, 0, 12, "Symbol", 0);
    // A text holding only signs outside the test set is left untouched.
    times.convertSymbolFont();
    EXPECT_EQ(times.text(), kTimesSign);

    // With a character of the test set, every mapped character converts:
    // times (0xB4), minus U+2212 (0x2D), euro U+20AC (0xA0), final sigma
    // (0x56), for-all U+2200 (0x22), U+F8E5 (0x60).
    MFancyText mixed("\xC3\x97\xE2\x88\x92\xE2\x82\xAC\xCF\x82\xE2\x88\x80\xEF\xA3\xA5z", 0, 12,
                     "Symbol", 0);
    mixed.convertSymbolFont();
    EXPECT_EQ(mixed.text().toQString(), QString::fromUtf8("\xC2\xB4-\xC2\xA0V\"`z"));
}

TEST(FancyText, ArchiveRecord)
{
    MFancyText run("ab", 2, 12, "Arial", 255);
    const QByteArray bytes = store(run);
    const QByteArray expected = RecordBytes()
                                    .i32(1)
                                    .i8(2)
                                    .i8('a')
                                    .i8('b')
                                    .i32(2)
                                    .i32(12)
                                    .i8(5)
                                    .i8('A')
                                    .i8('r')
                                    .i8('i')
                                    .i8('a')
                                    .i8('l')
                                    .i32(255)
                                    .bytes();
    // Hex strings are compared so a mismatch prints the differing bytes. The record holds the
    // schema, the length-prefixed text, style, size, the length-prefixed family and colour.
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    MFancyText loaded;
    load(bytes, loaded);
    EXPECT_EQ(loaded, run);

    // A loaded Symbol-family run is converted; "symbol" is not the family.
    MFancyText greek(kAlphaBeta, 0, 12, "Symbol", 0);
    // Loading converts a run whose family is exactly "Symbol"; the lowercase family is kept as
    // written.
    load(store(greek), loaded);
    EXPECT_EQ(loaded.text(), "ab");
    MFancyText lower(kAlphaBeta, 0, 12, "symbol", 0);
    load(store(lower), loaded);
    EXPECT_EQ(loaded.text(), kAlphaBeta);
}

TEST(FancyText, HostileRecordsChangeNothing)
{
    MFancyText source("ab", 2, 12, "Arial", 255);
    const QByteArray bytes = store(source);
    const MFancyText before("keep", 1, 9, kTimes, 3);

    // A newer schema.
    QByteArray future = bytes;
    // The first byte of the schema field is set to 2, turning the record into a newer schema that
    // the load must refuse.
    future[0] = 2;
    MFancyText run = before;
    EXPECT_THROW(load(future, run), MException);
    EXPECT_EQ(run, before);

    // Every truncation.
    for (int n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        run = before;
        EXPECT_THROW(load(bytes.left(n), run), MException);
        EXPECT_EQ(run, before);
    }

    // A huge string length.
    const QByteArray huge =
        RecordBytes().i32(1).i8(char(0xFF)).i8(char(0xFF)).i8(char(0xFF)).i32(0x7FFFFFFF).bytes();
    run = before;
    EXPECT_THROW(load(huge, run), MException);
    EXPECT_EQ(run, before);
}

TEST(FancyText, HighlightRuns)
{
    const MFancyText highlight = makeHighlightText("2x+");
    // makeHighlightText gives style 4 (underline only), size 12, the Times family and colour
    // 0x2AB5FC. That colour is written in HTML as #FCB52A.
    EXPECT_EQ(highlight, MFancyText("2x+", 4, 12, kTimes, 0x2AB5FC));
    EXPECT_TRUE(highlight.isHighlightStyle());
    // The highlight check ignores the family's case but needs exactly style 4 and colour 0x2AB5FC:
    // style 5 or colour 0x2AB5FD fail.
    EXPECT_TRUE(MFancyText("t", 4, 12, "TIMES NEW ROMAN", 0x2AB5FC).isHighlightStyle());
    EXPECT_FALSE(MFancyText("t", 5, 12, kTimes, 0x2AB5FC).isHighlightStyle());
    EXPECT_FALSE(MFancyText("t", 4, 12, kTimes, 0x2AB5FD).isHighlightStyle());
    EXPECT_EQ(html(highlight),
              "<span style=\"text-decoration:underline;color:#FCB52A\">2x+</span>");
}

TEST(FancyText, ExtentDropsTheDescentOfTextWithoutDescenders)
{
    const MFancyText yes("yes", 0, 12, kTimes, 0);
    const MFancyText hello("HELLO", 0, 12, kTimes, 0);
    const MFancyText italicQ("Q", 2, 12, kTimes, 0);
    CPoint origin(0, 0);
    // The raw extent is what drawTextRun reports for the run's font and text with no painter,
    // before the run adjusts it.
    auto raw = [&](const MFancyText& run) {
        return drawTextRun(nullptr, run.toQFont(), run.text().toQString(), origin, true);
    };

    const MExtent yesRaw = raw(yes);
    const MExtent yesExtent = yes.measure();
    EXPECT_EQ(yesExtent.width(), yesRaw.width());
    EXPECT_EQ(yesExtent.descent(), yesRaw.descent());
    // Measured height drops a seventh of the raw height, for example 280 becomes 280 - 40 = 240.
    // Width and descent stay the same.
    EXPECT_EQ(yesExtent.height(), yesRaw.height() - yesRaw.height() / 7);

    const MExtent helloRaw = raw(hello);
    const MExtent helloExtent = hello.measure();
    EXPECT_EQ(helloExtent.descent(), 0);
    // "HELLO" has no descenders, so its descent becomes 0 and is also taken off the height.
    EXPECT_EQ(helloExtent.height(), helloRaw.height() - helloRaw.height() / 7 - helloRaw.descent());

    // An italic Q keeps its full box.
    EXPECT_EQ(italicQ.measure(), raw(italicQ));

    expectDrawingMatchesExtent(yes, "yes");
    expectDrawingMatchesExtent(hello, "HELLO");
}

TEST(FancyText, OverlineIsPaintedAboveTheText)
{
    const MFancyText plain("ace", 0, 12, kTimes, 255);
    const MFancyText overlined("ace", 8, 12, kTimes, 255);
    // The overline bit does not change the measured extent; the bar is painted inside the same
    // box.
    EXPECT_EQ(plain.measure(), overlined.measure());

    auto inkTop = [](const MFancyText& run) {
        TwipsCanvas canvas(700, 300);
        // Drawing starts at x 300 and baseline y -700, and the returned width must be the exact
        // advance of position.x.
        CPoint position(300, -700);
        const MExtent painted = run.draw(canvas.painter(), position, false);
        EXPECT_EQ(position.x, 300 + painted.width());
        return canvas.inkBox().bottom(); // bottom() is the highest y
    };
    const double plainTop = inkTop(plain);
    const double overlineTop = inkTop(overlined);
    // The bar stands 23/20 of the ascent above the baseline.
    const int ascent = overlined.measure().ascent();
    EXPECT_GT(overlineTop, plainTop);
    // The bar's top must sit near -700 plus 23/20 of the ascent plus 10. The tolerance is 2 * 1440
    // / (96 * 4) = 7.5 twips.
    EXPECT_NEAR(overlineTop, -700 + 23 * ascent / 20 + 10, 2 * 1440.0 / (96 * 4));
}

} // namespace fancy_text_test
