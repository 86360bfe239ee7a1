// The Symbol font's encoding, both ways, and the font that draws a symbol
// font's text.

#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/SymbolEncoding.h"
#include "util/core/TextRun.h"

#include <gtest/gtest.h>

namespace symbol_encoding_test {

TEST(SymbolEncoding, PositionsDrawTheCharactersTheyStandFor)
{
    struct Case
    {
        ushort position;
        ushort character;
    };
    // clang-format off
    const Case cases[] = {
        {'p', 0x03C0},  {'q', 0x03B8},  {'a', 0x03B1},  {'S', 0x03A3},  {'D', 0x0394},
        {'-', 0x2212},  {0xD0, 0x2220}, {0xA3, 0x2264}, {0xB3, 0x2265}, {0xB9, 0x2260},
        {0xA5, 0x221E}, {0xD6, 0x221A}, {0xB4, 0x00D7}, {0xB8, 0x00F7}, {0xD7, 0x22C5},
        {0x40, 0x2245}, {0xF2, 0x222B}, {0xBC, 0x2026}, {0xAE, 0x2192},
        // Signs the encoding keeps where ASCII and Latin-1 have them.
        {'2', '2'},     {'+', '+'},     {'=', '='},     {'(', '('},     {' ', ' '},
        {0xB0, 0xB0},   {0xB1, 0xB1},
        // Private-area signs and the old angle brackets become standard
        // characters.
        {0xBD, 0x23D0}, {0xEF, 0x23AA}, {0xE2, 0x00AE}, {0xE1, 0x27E8},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(symbolFontCharacters(QString(QChar(c.position))), QString(QChar(c.character)))
            << std::hex << c.position;
    }
    // Characters beyond Latin-1 are already themselves.
    const QString unicode = QString(QChar(0x2013)) + QChar(0x03C0) + QChar(0x2212);
    EXPECT_EQ(symbolFontCharacters(unicode), unicode);
}

TEST(SymbolEncoding, EveryMappedCharacterComesBackFromItsPosition)
{
    int mapped = 0;
    for (int u = 0x80; u <= 0xF8FF; ++u) {
        const QChar c(u);
        const int position = symbolFontPosition(c);
        if (position < 0)
            continue;
        ++mapped;
        ASSERT_GE(position, 0x20);
        ASSERT_LE(position, 0xFF);
        // Private-area characters and the old angle brackets come back as
        // standard ones.
        if (u < 0xE000 && u != 0x2329 && u != 0x232A) {
            EXPECT_EQ(symbolFontCharacters(QString(QChar(position))), QString(c)) << std::hex << u;
        }
    }
    EXPECT_EQ(mapped, 154);
    EXPECT_EQ(symbolFontPosition(QChar('p')), -1);
    EXPECT_EQ(symbolFontPosition(QChar(0x03C0)), 'p');
}

TEST(SymbolEncoding, ASymbolFontDrawsInTheMathFamilyAtItsSizeAndStyle)
{
    const QFont math = defaultMathFont();
    for (bool italic : {false, true}) {
        const QFont symbol = symbolFont(scaledFont(math, 3, 2), italic);
        ASSERT_TRUE(isSymbolFont(symbol));
        const QFont drawn = drawingFont(symbol);
        EXPECT_EQ(drawn.family(), QString::fromLatin1(kMathFontFamily));
        EXPECT_EQ(drawn.pixelSize(), symbol.pixelSize());
        EXPECT_EQ(drawn.italic(), italic);
        EXPECT_EQ(drawingText(symbol, "2p-q"),
                  QString("2") + QChar(0x03C0) + QChar(0x2212) + QChar(0x03B8));
    }
    // Other fonts draw themselves.
    const QFont italic = italicFont(math);
    EXPECT_EQ(drawingFont(italic), italic);
    EXPECT_EQ(drawingText(italic, "2p-q"), QString("2p-q"));
}

} // namespace symbol_encoding_test
