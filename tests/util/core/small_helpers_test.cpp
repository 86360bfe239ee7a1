/*
 * Checks the small text and number helpers with literal cases: repeated and letter-only text,
 * whether a text is one bracketed group, finiteness, 32-bit rotation, modular powers, array
 * minimum and maximum, integer binary search, and HTML colour strings. Powers under the hashes'
 * large modulus are also compared with 64-bit loops written out in the test, so the reduction is
 * exercised well beyond the listed rows.
 */
#include "util/core/SmallHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace small_helpers_test {

TEST(TextTests, RepeatedCharacterAndLetters)
{
    EXPECT_FALSE(hasRepeatedCharacter(CString()));
    EXPECT_FALSE(hasRepeatedCharacter(CString("x")));
    EXPECT_FALSE(hasRepeatedCharacter(CString("abcXYZ")));
    EXPECT_TRUE(hasRepeatedCharacter(CString("abca")));
    EXPECT_TRUE(hasRepeatedCharacter(CString("xx")));
    EXPECT_FALSE(hasRepeatedCharacter(CString("aA"))); // case counts

    // An empty text has no non-letter in it, so it counts as all letters.
    EXPECT_TRUE(isAllLetters(CString()));
    EXPECT_TRUE(isAllLetters(CString("abcXYZ")));
    EXPECT_FALSE(isAllLetters(CString("ab1")));
    EXPECT_FALSE(isAllLetters(CString("a b")));
    EXPECT_FALSE(isAllLetters(CString("caf\xc3\xa9"))); // UTF-8 letters are not ASCII letters
}

TEST(TextTests, WrappedInOneBracketedGroup)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    // Only parentheses are counted, so the '[' in "([a)" does not stop the first '(' from closing
    // at the end; "(a))" closes before its last character, and ")(" starts with a closer.
    const Case parentheses[] = {
        {"(a+b)", true},   {"((a))", true}, {"()", true},  {"([a)", true},
        {"(a)(b)", false}, {"a(b)", false}, {"(a", false}, {"(a))", false},
        {"(", false},      {"", false},     {")(", false},
    };
    for (const Case& c : parentheses)
        EXPECT_EQ(isWrappedInParentheses(c.text), c.expected) << c.text;
    EXPECT_FALSE(isWrappedInParentheses(nullptr));

    // The '(' inside the braces is not counted, so the first '{' still closes at the end.
    EXPECT_TRUE(isWrappedInBraces("{x{y}(}"));
    EXPECT_FALSE(isWrappedInBraces("{x}{y}"));
    EXPECT_FALSE(isWrappedInBraces("(x)"));
    EXPECT_TRUE(isWrappedInBrackets("[1,[2]]"));
    EXPECT_FALSE(isWrappedInBrackets("[1],[2]"));
    EXPECT_FALSE(isWrappedInBrackets(nullptr));
}

TEST(NumberHelpers, FiniteRotateAndModPow)
{
    EXPECT_TRUE(isFiniteValue(0.0));
    EXPECT_TRUE(isFiniteValue(-1e308));
    EXPECT_FALSE(isFiniteValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFiniteValue(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFiniteValue(std::numeric_limits<double>::quiet_NaN()));

    struct Rotation
    {
        quint32 value;
        int n;
        quint32 expected;
    };
    // The shift is taken modulo 32: 36 acts as 4, -4 rotates left by 4, and INT_MIN, a multiple of
    // 32, leaves the value unchanged. Rotating 0x80000001 by 1 moves its low bit to the top,
    // giving 0xC0000000.
    const Rotation rotations[] = {
        {0x12345678u, 0, 0x12345678u},
        {0x12345678u, 4, 0x81234567u},
        {0x12345678u, 32, 0x12345678u},
        {0x12345678u, 36, 0x81234567u},
        {0x12345678u, -4, 0x23456781u},
        {0x80000001u, 1, 0xC0000000u},
        {1u, INT_MIN, 1u},
    };
    for (const Rotation& r : rotations)
        EXPECT_EQ(rotateRight(r.value, r.n), r.expected) << r.n;

    struct Power
    {
        quint32 base;
        int exponent;
        quint32 modulus;
        quint32 expected;
    };
    // 2^10 = 1024 leaves 24 mod 1000; a modulus of 1 or 0 gives 0; 0xFFFFFFFF mod 0xFFFFFFFE is 1,
    // so its square is 1.
    const Power powers[] = {
        {2, 10, 1000, 24},
        {2, 10, 1, 0},
        {7, 0, 13, 1},
        {13, 5, 13, 0},  // the base reduces to 0
        {14, 99, 13, 1}, // the base reduces to 1
        {0xFFFFFFFFu, 2, 0xFFFFFFFEu, 1},
        {5, 3, 0, 0},
    };
    for (const Power& p : powers)
        EXPECT_EQ(modPow(p.base, p.exponent, p.modulus), p.expected)
            << p.base << "^" << p.exponent << " mod " << p.modulus;

    // Products near 2^64 against plain repeated multiplication, with the hashes' modulus.
    const quint32 modulus = 4294967291u;
    quint64 expected = 1;
    for (int i = 1; i <= 300; ++i) {
        expected = expected * 4000000007u % modulus;
        ASSERT_EQ(modPow(4000000007u, i, modulus), expected) << i;
    }
    // A negative exponent counts as its 32-bit pattern: 2^0xFFFFFFFF mod 7, where 2^3 = 1.
    EXPECT_EQ(modPow(2, -1, 7), 1u);
    // The hashes' modulus with whole 32-bit exponents and bases above it (values from an
    // independent big-integer computation).
    EXPECT_EQ(modPow(472891731u, -1, modulus), 2723259557u);
    EXPECT_EQ(modPow(0xFFFFFFFFu, 0x7FFFFFFF, modulus), 16u);
    // m - 1 is -1 modulo m, and (-1)^3 = -1, which is m - 1 again.
    EXPECT_EQ(modPow(modulus - 1, 3, modulus), modulus - 1);

    // The hashes' modulus is reduced without a division: against the plain remainder, with
    // bases and exponents around every edge of the reduction.
    const auto plainPower = [modulus](quint32 base, quint32 exponent) {
        // Square-and-multiply with a plain 64-bit %: both factors stay below the modulus, so no
        // product passes 2^64.
        quint64 b = base % modulus;
        quint64 result = 1;
        for (; exponent != 0; exponent >>= 1) {
            if (exponent & 1u)
                result = result * b % modulus;
            b = b * b % modulus;
        }
        return quint32(result);
    };
    const quint32 bases[] = {2, 5, 6, modulus - 2, modulus - 1, modulus + 1, modulus + 4,
                             0xFFFFFFFFu, 0x80000000u, 472891731u, 2723259557u};
    quint32 state = 12345;
    for (quint32 base : bases) {
        for (int i = 0; i < 200; ++i) {
            state = state * 1664525u + 1013904223u;
            // The first four exponents are 0xFFFFFFFF down to 0xFFFFFFFC, and the rest come from a
            // linear congruential sequence; the int cast makes those above INT_MAX negative,
            // relying on the 32-bit pattern rule checked above.
            const quint32 exponent = i < 4 ? 0xFFFFFFFFu - quint32(i) : state;
            ASSERT_EQ(modPow(base, int(exponent), modulus), plainPower(base, exponent))
                << base << "^" << exponent;
        }
    }
}

TEST(NumberHelpers, ArraysAndSearch)
{
    const double values[] = {3.5, -2, 8, 0};
    EXPECT_EQ(minOfArray(values, 4), -2);
    EXPECT_EQ(maxOfArray(values, 4), 8);
    EXPECT_EQ(minOfArray(values, 1), 3.5);
    EXPECT_EQ(maxOfArray(values, 2), 3.5);
    // A count of 0 or less, or a null array, gives 0 instead of an element.
    EXPECT_EQ(minOfArray(values, 0), 0);
    EXPECT_EQ(maxOfArray(values, -1), 0);
    EXPECT_EQ(maxOfArray(nullptr, 3), 0);

    const int sorted[] = {-9, -2, 0, 4, 7, 7, 100};
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // 7 appears twice, so the test checks only the value at the returned index, not which copy
        // was found.
        const int found = binarySearchInts(sorted, count, sorted[i]);
        ASSERT_GE(found, 0);
        EXPECT_EQ(sorted[found], sorted[i]);
    }
    // Keys that fall between entries, beyond either end, or at the int limits must all give -1.
    for (int key : {-10, -1, 5, 101, INT_MIN, INT_MAX})
        EXPECT_EQ(binarySearchInts(sorted, count, key), -1) << key;
    EXPECT_EQ(binarySearchInts(sorted, 0, 4), -1);
    EXPECT_EQ(binarySearchInts(nullptr, 5, 4), -1);
}

TEST(HtmlColour, ShortAndLongForms)
{
    struct Case
    {
        int r, g, b;
        const char* expected;
    };
    // Of these cases only pure red gets a name. When every channel repeats one hex digit the
    // three-digit form is used, as 17, 34, 51 = 0x11, 0x22, 0x33 gives #123; otherwise six digits
    // are written.
    const Case cases[] = {
        {255, 0, 0, "red"},       {0, 255, 0, "#0F0"},     {255, 255, 255, "#FFF"},
        {0, 0, 0, "#000"},        {18, 52, 86, "#123456"}, {5, 160, 255, "#05A0FF"},
        {255, 10, 10, "#FF0A0A"}, {0, 0, 255, "#00F"},     {17, 34, 51, "#123"},
    };
    for (const Case& c : cases) {
        // Red goes in the low byte, green in the next, and blue in the third.
        const int colour = c.r | (c.g << 8) | (c.b << 16);
        EXPECT_STREQ(colorToHtml(colour).constData(), c.expected) << c.expected;
    }
    // Bits above the blue byte play no part.
    EXPECT_STREQ(colorToHtml(static_cast<int>(0xFF123456u)).constData(), "#563412");
}

} // namespace small_helpers_test
