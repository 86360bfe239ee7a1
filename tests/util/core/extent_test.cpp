/*
 * Checks the layout primitives: how MExtent joins, sets and saturates, the math font helpers and
 * their per-thread cache, the symbol glyph table in both symbol modes, italic spacing fractions
 * and the radical sign outline. The unicode symbol mode is process-wide state read by symbolFont,
 * makeSymbolFont and symbolGlyph. Tests that change it therefore go through SymbolModeGuard, which
 * restores the earlier mode when it leaves scope, even after a failed expectation.
 */
#include "util/core/MExtent.h"
#include "util/core/MathFonts.h"
#include "util/core/RadicalSign.h"
#include "util/core/TextRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>

namespace extent_test {

// Lets gtest print an extent as (width, height, descent) when an EXPECT_EQ fails, instead of
// dumping raw bytes.
void PrintTo(const MExtent& e, std::ostream* os)
{
    *os << "(" << e.width() << ", " << e.height() << ", " << e.descent() << ")";
}

namespace {

// Restores the symbol mode whatever a test does with it.
class SymbolModeGuard
{
public:
    // Reads the current mode before switching, so the destructor restores exactly what was there
    // and not a fixed default.
    explicit SymbolModeGuard(bool on) : m_previous(unicodeSymbolMode())
    {
        setUnicodeSymbolMode(on);
    }
    ~SymbolModeGuard() { setUnicodeSymbolMode(m_previous); }

private:
    bool m_previous;
};

TEST(MExtent, JoinsOnOneBaseline)
{
    struct Case
    {
        MExtent a, b, joined;
    };
    // Joining keeps one baseline: widths add, and the taller ascent and the deeper descent win. In
    // the first case the ascents are 25 and 25 and the descents 5 and 15, giving (30, 40, 15). In
    // the second, an ascent of 50 over a descent of 10 gives height 60. A default extent joins as
    // nothing.
    const Case cases[] = {
        {MExtent(10, 30, 5), MExtent(20, 40, 15), MExtent(30, 40, 15)},
        {MExtent(10, 50, 0), MExtent(5, 10, 10), MExtent(15, 60, 10)},
        {MExtent(), MExtent(7, 274, 58), MExtent(7, 274, 58)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a + c.b, c.joined);
        MExtent inPlace = c.a;
        // += must hand back the left operand itself, so calls can be chained on it.
        EXPECT_EQ(&(inPlace += c.b), &inPlace);
        EXPECT_EQ(inPlace, c.joined);
    }
}

TEST(MExtent, SettersKeepTheirPartners)
{
    // Ascent is height minus descent: 274 - 58 = 216.
    MExtent e(100, 274, 58);
    EXPECT_EQ(e.ascent(), 216);
    // Setting the ascent keeps the descent at 58, so the height becomes 300 + 58 = 358. grow then
    // adds 5 to the width, -8 to the height and 2 to the descent.
    e.setAscent(300);
    EXPECT_EQ(e, MExtent(100, 358, 58));
    e.grow(5, -8, 2);
    EXPECT_EQ(e, MExtent(105, 350, 60));
    EXPECT_EQ(e.size(), CPoint(105, 350));
}

TEST(MExtent, DebugTextListsHeightAscentDescentWidth)
{
    EXPECT_STREQ(MExtent(100, 274, 58).debugText(), "H:274 (216/58)  W:100");
}

TEST(MExtent, SumsSaturateInsteadOfWrapping)
{
    // Each sum clamps to the int range instead of wrapping past it.
    EXPECT_EQ((MExtent(INT_MAX, 10, 0) + MExtent(5, 10, 0)).width(), INT_MAX);
    EXPECT_EQ((MExtent(INT_MIN, 10, 0) + MExtent(-5, 10, 0)).width(), INT_MIN);
    // Ascent here is INT_MAX minus INT_MIN, which does not fit in an int, so it clamps to INT_MAX.
    EXPECT_EQ(MExtent(0, INT_MAX, INT_MIN).ascent(), INT_MAX);
    EXPECT_EQ((MExtent(0, INT_MAX, 0) + MExtent(0, 10, 10)).height(), INT_MAX);
    // Setting an ascent of 10 over a descent of INT_MAX clamps the height. grow then gives width
    // INT_MAX, height INT_MAX + INT_MIN = -1, and descent INT_MAX + 1 clamped back to INT_MAX.
    MExtent e(0, 0, INT_MAX);
    e.setAscent(10);
    EXPECT_EQ(e.height(), INT_MAX);
    e.grow(INT_MAX, INT_MIN, 1);
    EXPECT_EQ(e, MExtent(INT_MAX, -1, INT_MAX));
}

TEST(MathFonts, DerivedFontsScaleThePixelSize)
{
    const QFont& math = defaultMathFont();
    EXPECT_EQ(math.family(), "Times New Roman");
    EXPECT_EQ(fontPixelSize(math), 240);
    EXPECT_EQ(math.styleStrategy(), QFont::PreferQuality);

    // The smaller font is two thirds of 240. scaledFont multiplies and then divides: 240 * 29 / 12
    // = 580. A zero divisor keeps 240, and 240 times INT_MAX clamps to INT_MAX.
    EXPECT_EQ(fontPixelSize(smallerFont(math)), 160);
    EXPECT_EQ(superscriptFontSize(math), 140);
    EXPECT_EQ(fontPixelSize(scaledFont(math, 29, 12)), 580);
    EXPECT_EQ(fontPixelSize(scaledFont(math, 1, 0)), 240);
    EXPECT_EQ(fontPixelSize(scaledFont(math, INT_MAX, 1)), INT_MAX);
    EXPECT_EQ(fontPixelSize(pageTextFont()), 320);
    EXPECT_EQ(pageTextFont().family(), "Times New Roman");
    // The argument is never changed.
    EXPECT_EQ(fontPixelSize(math), 240);

    // uprightFont undoes italicFont, bringing the style back to normal.
    EXPECT_EQ(italicFont(math).style(), QFont::StyleItalic);
    EXPECT_EQ(uprightFont(italicFont(math)).style(), QFont::StyleNormal);
}

TEST(MathFonts, SymbolFontsFollowTheUnicodeMode)
{
    const QFont italic = italicFont(defaultMathFont());
    {
        SymbolModeGuard mode(false);
        // Without unicode mode the symbol font is the Symbol family at the same pixel size. It is
        // upright even when made from an italic font, unless the second argument asks for italic.
        const QFont symbol = symbolFont(italic, false);
        EXPECT_EQ(symbol.family(), "Symbol");
        EXPECT_EQ(symbol.style(), QFont::StyleNormal);
        EXPECT_EQ(fontPixelSize(symbol), 240);
        EXPECT_TRUE(isSymbolFont(symbol));
        EXPECT_EQ(symbolFont(defaultMathFont(), true).style(), QFont::StyleItalic);

        // makeSymbolFont is built at the superscript size, 140, not at the math size of 240.
        const QFont made = makeSymbolFont();
        EXPECT_EQ(made.family(), "Symbol");
        EXPECT_EQ(fontPixelSize(made), 140);
        EXPECT_EQ(made.styleStrategy(), QFont::PreferQuality);
    }
    {
        SymbolModeGuard mode(true);
        // In unicode mode symbols come from the math family itself, which isSymbolFont rejects.
        EXPECT_EQ(symbolFont(italic, false).family(), "Times New Roman");
        EXPECT_EQ(makeSymbolFont().family(), "Times New Roman");
        EXPECT_FALSE(isSymbolFont(makeSymbolFont()));
    }
}

TEST(MathFonts, SymbolFontTestIsACaseSensitivePrefix)
{
    struct Case
    {
        const char* family;
        bool symbol;
    };
    // Only an exact-case prefix counts, so "symbol" and a family that merely contains the word are
    // refused.
    const Case cases[] = {{"Symbol", true},
                          {"SymbolMT", true},
                          {"symbol", false},
                          {"Standard Symbols PS", false},
                          {"Times New Roman", false}};
    for (const Case& c : cases) {
        QFont font;
        font.setFamily(c.family);
        EXPECT_EQ(isSymbolFont(font), c.symbol) << c.family;
    }
}

TEST(MathFonts, EachThreadHasItsOwnMathFont)
{
    const QFont* mine = &defaultMathFont();
    EXPECT_EQ(&defaultMathFont(), mine);

    // Both threads hold their fonts at the same time, so neither can reuse a
    // finished thread's slot.
    std::atomic<int> ready{0};
    const QFont* theirs[2] = {nullptr, nullptr};
    // Each worker counts itself ready and then spins until both are, so both threads are alive
    // together and hold their per-thread fonts at the same time.
    auto work = [&](int i) {
        theirs[i] = &defaultMathFont();
        EXPECT_EQ(&defaultMathFont(), theirs[i]);
        EXPECT_EQ(fontPixelSize(*theirs[i]), 240);
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    // Three threads alive at one moment must see three different font objects.
    EXPECT_NE(theirs[0], theirs[1]);
    EXPECT_NE(theirs[0], mine);
    EXPECT_NE(theirs[1], mine);
}

TEST(MathFonts, ReleasedFontsAreMadeAgainOnDemand)
{
    // clear drops the cached font, and the next threadFont call builds a fresh one at the same 240
    // size.
    MThreadFontCache cache;
    const QFont& first = cache.threadFont();
    EXPECT_EQ(fontPixelSize(first), 240);
    cache.clear();
    EXPECT_EQ(fontPixelSize(cache.threadFont()), 240);
}

TEST(MathFonts, StyleStrategyNames)
{
    struct Case
    {
        int flags;
        const char* text;
    };
    // Flags are named in increasing bit order and joined with "| ", and zero gives an empty
    // string.
    const Case cases[] = {
        {0, ""},
        {0x40, "PreferQuality"},
        {0x41, "PreferDefault| PreferQuality"},
        {0x180, "NoAntialias| PreferAntialias"},
        {0x8420, "NoFontMerging| PreferMatch| ForceIntegerMetrics"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontStyleStrategyText(c.flags), QString(c.text)) << c.flags;
}

TEST(SymbolGlyph, BothFormsOfTheTable)
{
    struct Case
    {
        int code;
        ushort unicode;
        ushort symbolFont;
    };
    // Each code maps to one character in unicode mode and to a Symbol-font position otherwise, and
    // codes 75 and 76 share a glyph. Codes outside the table give '?' in both modes: 0, gaps such
    // as 5 and 19, 83 past the end, and negatives.
    const Case cases[] = {
        {1, 0x2013, 0x2013},
        {2, 0x221A, 0xD6},
        {12, 0x2212, 0x2D},
        {16, 0x22C5, 0xD7},
        {48, 0x03C0, 'p'},
        {50, 0x03B8, 'q'},
        {51, 0x221E, 0xA5},
        {52, 0x03B1, 'a'},
        {58, 0x03B7, 'h'},
        {59, 0x03B9, 'i'},
        {65, 0x03BF, 'o'},
        {66, 0x03C1, 'r'},
        {67, 0x03C3, 's'},
        {73, 0x03C9, 'w'},
        {74, 0x03A3, 'S'},
        {75, 0x2026, 0xBC},
        {76, 0x2026, 0xBC},
        {79, 0x222B, 0xF2},
        {81, 0x2245, '@'},
        {82, 0x2220, 0xD0},
        // Codes outside the table.
        {0, '?', '?'},
        {5, '?', '?'},
        {19, '?', '?'},
        {46, '?', '?'},
        {83, '?', '?'},
        {-1, '?', '?'},
    };
    for (const Case& c : cases) {
        {
            // Each mode is set in its own scope, so the guard restores it before the other mode or
            // the next case runs.
            SymbolModeGuard mode(true);
            EXPECT_EQ(symbolGlyph(c.code), QString(QChar(c.unicode))) << c.code;
        }
        {
            SymbolModeGuard mode(false);
            EXPECT_EQ(symbolGlyph(c.code), QString(QChar(c.symbolFont))) << c.code;
        }
    }
}

TEST(ItalicSpaces, FractionsOfTheSpaceWidth)
{
    struct Case
    {
        char c;
        int leading;
        int trailing;
    };
    // With a space width of 100.
    const Case cases[] = {
        {1, 0, 25},   {2, 0, 55},    {3, 33, 0},    {'M', 20, 40}, {'N', 20, 40}, {'g', 20, 0},
        {'x', 20, 0}, {'f', 80, 90}, {'j', 60, 20}, {'p', 50, 0},  {'y', 40, 0},  {'F', 0, 33},
        {'Z', 0, 33}, {'d', 0, 33},  {'T', 0, 50},  {'l', 0, 20},  {'a', 0, 0},   {'A', 0, 0},
    };
    // Each expected value is a percentage of the space width 100, looked up per character, codes 1
    // to 3 included. Characters not listed, such as 'a', get no extra space.
    for (const Case& c : cases) {
        EXPECT_EQ(italicLeadingSpace(100, c.c), c.leading) << int(c.c);
        EXPECT_EQ(italicTrailingSpace(100, c.c), c.trailing) << int(c.c);
    }
    // Large widths take the fraction without overflowing.
    EXPECT_EQ(italicTrailingSpace(INT_MAX, 'f'), static_cast<int>(INT_MAX * 9LL / 10));
}

TEST(RadicalSignPoints, FiveFractionsOfTheBox)
{
    // X coordinates are fractions of 200 and y coordinates fractions of 100. For example, 125 is
    // five eighths of 200 and 30 is three tenths of 100.
    const auto points = radicalSignPoints(100, 200);
    const CPoint expected[] = {CPoint(0, 30), CPoint(40, 40), CPoint(125, 0), CPoint(200, 100),
                               CPoint(150, 40)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(points[i], expected[i]) << i;
}

} // namespace

} // namespace extent_test
