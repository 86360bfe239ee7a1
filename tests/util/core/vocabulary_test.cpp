/*
 * Checks the text helpers that word numbers: number words with place values and decimals, ordinal
 * suffixes, thousands grouping, list conjunctions, random picks from fixed tables, and a leading
 * minus sign. The random tests share the global generator behind runtimeSrand and runtimeRand.
 * Each one reseeds before drawing and expects specific results for seeds found by
 * seedForFirstDraw. Inputs and expected outputs sit in TextCase tables, and each failure shows the
 * input that caused it.
 */
#include "util/core/NumberWords.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <climits>
#include <map>
#include <set>
#include <string>

namespace vocabulary_test {

namespace {

// An input text and the text expected from it.
struct TextCase
{
    const char* input;
    const char* expected;
};

TEST(NumberToWords, WholeNumbers)
{
    // Leading zeros and comma or space separators are ignored, a leading minus is dropped, and
    // groups of three digits are joined with commas. For example, 12345 reads as twelve thousand,
    // then three hundred forty-five.
    const TextCase cases[] = {
        {"0", "zero"},
        {"000", "zero"},
        {"7", "seven"},
        {"07", "seven"},
        {"10", "ten"},
        {"13", "thirteen"},
        {"40", "forty"},
        {"47", "forty-seven"},
        {"100", "one hundred"},
        {"105", "one hundred five"},
        {"110", "one hundred ten"},
        {"347", "three hundred forty-seven"},
        {"1000", "one thousand"},
        {"1,000", "one thousand"},
        {"1 000", "one thousand"},
        {"2000", "two thousand"},
        {"1001", "one thousand, one"},
        {"12345", "twelve thousand, three hundred forty-five"},
        {"1000001", "one million, one"},
        {"1000000", "one million"},
        {"1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"2000000000000", "two trillion"},
        {"-47", "forty-seven"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(numberToWords(c.input), CString(c.expected)) << c.input;
}

TEST(NumberToWords, GroupWordsBeyondTrillion)
{
    // 19 digits: the sixth group reads "zillion", the seventh "TOO BIG".
    EXPECT_EQ(numberToWords("1002000000000000000"), CString("one TOO BIG, two zillion"));
    EXPECT_EQ(numberToWords("5000000000000000"), CString("five zillion"));
    // Every group past the sixth reads TOO BIG: 22 digits make eight groups, and the leading 3
    // sits in the eighth.
    EXPECT_EQ(numberToWords("3000000000000000000000"), CString("three TOO BIG"));
}

TEST(NumberToWords, Decimals)
{
    // The fraction is read as a whole number named by the place of its last digit. So 0.0007, with
    // four decimals, is seven ten-thousandths, and a numerator of one takes the singular, as in
    // 4.01.
    const TextCase cases[] = {
        {"3.25", "three and twenty-five hundredths"},
        {"0.5", "five tenths"},
        {".5", "five tenths"},
        {"0.05", "five hundredths"},
        {"0.1", "one tenth"},
        {"4.01", "four and one hundredth"},
        {"1,234.5", "one thousand, two hundred thirty-four and five tenths"},
        {"0.0007", "seven ten-thousandths"},
        {"2.001", "two and one thousandth"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(numberToWords(c.input), CString(c.expected)) << c.input;
}

TEST(NumberToWords, OtherCharactersGiveNoWords)
{
    // A second point, letters, an exponent or a doubled sign must give an empty result.
    for (const char* text : {"1.2.3", "12a", "x", "1e5", "--1"})
        EXPECT_EQ(numberToWords(text), CString()) << text;
    // Long texts stay linear and end cleanly.
    const CString digits(QByteArray("123456789").repeated(400).constData());
    EXPECT_FALSE(numberToWords(digits).IsEmpty());
    EXPECT_FALSE(numberToWords("0." + digits).IsEmpty());
}

TEST(PlaceValueName, PowersBothWays)
{
    // Powers run from -14 to 14, and the bool picks the plural. Positive powers are spaced,
    // negative ones are hyphenated with th, and anything outside the range, INT_MIN included,
    // gives the error text.
    const std::pair<std::pair<int, bool>, const char*> cases[] = {
        {{0, false}, "one"},
        {{2, true}, "hundreds"},
        {{4, true}, "ten thousands"},
        {{14, false}, "hundred trillion"},
        {{-1, false}, "tenth"},
        {{-4, true}, "ten-thousandths"},
        {{-7, false}, "ten-millionth"},
        {{-14, true}, "hundred-trillionths"},
        {{15, false}, "Error 644p"},
        {{-15, true}, "Error 644p"},
        {{INT_MIN, false}, "Error 644p"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeValueName(c.first.first, c.first.second), CString(c.second))
            << c.first.first;
}

TEST(OrdinalSuffix, LastTwoDigitsDecide)
{
    // 11, 12 and 13 take th whatever their last digit, and so do 111 to 113. Signs are ignored,
    // and INT_MIN and INT_MAX end in 48 and 47, so both take th.
    const std::pair<int, const char*> cases[] = {
        {1, "st"},   {2, "nd"},   {3, "rd"},       {4, "th"},       {11, "th"},  {12, "th"},
        {13, "th"},  {19, "th"},  {21, "st"},      {22, "nd"},      {23, "rd"},  {0, "th"},
        {101, "st"}, {111, "th"}, {112, "th"},     {113, "th"},     {121, "st"}, {1012, "th"},
        {-2, "nd"},  {-13, "th"}, {INT_MIN, "th"}, {INT_MAX, "th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ordinalSuffix(c.first), CString(c.second)) << c.first;
}

TEST(ThousandsSeparators, FormatIntegerAndGroupThousands)
{
    EXPECT_EQ(formatInteger(1234567, true), CString("1,234,567"));
    EXPECT_EQ(formatInteger(1234567, false), CString("1234567"));
    EXPECT_EQ(formatInteger(123, true), CString("123"));
    EXPECT_EQ(formatInteger(1000, true), CString("1,000"));
    EXPECT_EQ(formatInteger(0, true), CString("0"));
    EXPECT_EQ(formatInteger(-123456, true), CString("-123,456"));
    // INT_MIN has no positive int counterpart, yet its full magnitude is expected, grouped.
    EXPECT_EQ(formatInteger(INT_MIN, true), CString("-2,147,483,648"));

    // groupThousands cuts leading zeros down to one and groups only the whole part. It leaves the
    // fraction and the sign as they are, and an empty text stays empty.
    const TextCase cases[] = {
        {"1234567.891", "1,234,567.891"},
        {"007", "7"},
        {"0.5", "0.5"},
        {"00.5", "0.5"},
        {"0", "0"},
        {"000", "0"},
        {"1234", "1,234"},
        {"123.4567", "123.4567"},
        {"-1234.5", "-1,234.5"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(groupThousands(c.input), CString(c.expected)) << c.input;
}

TEST(InsertConjunction, ListsOfOneTwoAndThree)
{
    // The word goes before the last item; with exactly two items the comma before it goes too. A
    // list whose first item is empty is left alone.
    const TextCase cases[] = {
        {"a, b, c", "a, b, and c"}, {"a, b", "a and b"}, {"a", "a"}, {"", ""}, {", b", ", b"},
    };
    for (const TextCase& c : cases) {
        CString text = c.input;
        insertConjunction(text, "and");
        EXPECT_EQ(text, CString(c.expected)) << c.input;
    }
    CString text = "red, green, blue, white";
    insertConjunction(text, "or");
    EXPECT_EQ(text, CString("red, green, blue, or white"));
}

// A seed whose first draw leaves the wanted remainder.
unsigned seedForFirstDraw(int modulus, int remainder)
{
    // Tries seeds from 1 upward until the first draw modulo modulus equals remainder. It never
    // ends unless remainder lies in 0 to modulus - 1, and it leaves the generator advanced past
    // that draw.
    for (unsigned seed = 1;; ++seed) {
        runtimeSrand(seed);
        if (runtimeRand() % modulus == remainder)
            return seed;
    }
}

TEST(RandomPersonName, TableEntriesWithTheirPronouns)
{
    CString name, subject, possessive;
    // Reseeding with the returned seed undoes the draw the search used up, so randomPersonName
    // makes the first draw. Remainders 0, 1 and 85 pick table indices 0, 1 and 85 of the 86
    // entries.
    runtimeSrand(seedForFirstDraw(86, 1));
    randomPersonName(name, subject, possessive);
    EXPECT_EQ(name, CString("Heather"));
    EXPECT_EQ(subject, CString("she"));
    EXPECT_EQ(possessive, CString("her"));
    runtimeSrand(seedForFirstDraw(86, 0));
    randomPersonName(name, subject, possessive);
    EXPECT_EQ(name, CString("Mike"));
    EXPECT_EQ(subject, CString("he"));
    EXPECT_EQ(possessive, CString("his"));
    runtimeSrand(seedForFirstDraw(86, 85));
    randomPersonName(name, subject, possessive);
    EXPECT_EQ(name, CString("Huong"));

    // 5000 draws from a fixed seed are expected to reach all 86 names. The map keeps one pronoun
    // per name, and exactly 45 of those must be she.
    std::map<std::string, std::string> seen;
    runtimeSrand(12345);
    for (int i = 0; i < 5000; ++i) {
        randomPersonName(name, subject, possessive);
        EXPECT_TRUE((subject == "she" && possessive == "her") ||
                    (subject == "he" && possessive == "his"));
        seen[name.constData()] = subject.constData();
    }
    ASSERT_EQ(seen.size(), 86u);
    int she = 0;
    for (const auto& entry : seen)
        she += entry.second == "she";
    EXPECT_EQ(she, 45);
}

TEST(RandomOtherPersonName, NeverTheGivenName)
{
    runtimeSrand(777);
    // Over 2000 draws the given name must never come back.
    for (int i = 0; i < 2000; ++i)
        EXPECT_NE(randomOtherPersonName("Mike"), CString("Mike"));
    // Names compare byte for byte: lower-case mike is not in the table.
    runtimeSrand(seedForFirstDraw(86, 0));
    EXPECT_EQ(randomOtherPersonName("mike"), CString("Mike"));
}

TEST(RandomChoices, UnitsAndOneOfFour)
{
    std::set<std::string> units;
    runtimeSrand(99);
    // 500 draws must produce exactly these seven units, no more and no fewer.
    for (int i = 0; i < 500; ++i)
        units.insert(randomLengthUnit().constData());
    EXPECT_EQ(units, (std::set<std::string>{"cm", "m", "km", "in", "ft", "yd", "mi"}));

    const CString options[] = {"a", "b", "c", "d"};
    for (int r = 0; r < 4; ++r) {
        // randomOneOfFour must return the option at the index given by the first draw modulo 4.
        runtimeSrand(seedForFirstDraw(4, r));
        EXPECT_EQ(randomOneOfFour(options[0], options[1], options[2], options[3]), options[r]);
    }
}

TEST(RandomNumberWording, DrawsEvenWhenTheChanceIsFixed)
{
    // Records the second draw after seeding with 5. Each wording call must use up exactly one
    // draw, so the next runtimeRand returns that recorded value whether the chance is 0 or 100.
    runtimeSrand(5);
    runtimeRand();
    const int second = runtimeRand();

    runtimeSrand(5);
    EXPECT_EQ(randomNumberWording(47, 0), CString("47"));
    EXPECT_EQ(runtimeRand(), second);
    runtimeSrand(5);
    EXPECT_EQ(randomNumberWording(47, 100), CString("forty-seven"));
    EXPECT_EQ(runtimeRand(), second);
    // A negative number with a chance of 100 is worded without its sign.
    EXPECT_EQ(randomNumberWording(-3, 100), CString("three"));
}

} // namespace

TEST(MinusSign, ALeadingHyphenBecomesTheMinusSign)
{
    // Each literal is split right after the three-byte escape, because a following hex digit such
    // as 0, 3 or 2 would otherwise be read as part of the escape. A text that already begins with
    // that sequence stays as it is.
    const TextCase cases[] = {
        {"-0.5000", "\xE2\x88\x92"
                    "0.5000"},
        {"-30", "\xE2\x88\x92"
                "30"},
        {"0.5000", "0.5000"},
        {"", ""},
        // Only a leading sign is one.
        {"5-3", "5-3"},
        {"\xE2\x88\x92"
         "2",
         "\xE2\x88\x92"
         "2"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(withMinusSign(CString(c.input)), CString(c.expected)) << c.input;
}

} // namespace vocabulary_test
