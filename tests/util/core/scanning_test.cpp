/*
 * Pins down the scanners for formula strings: bracket matching, top-level searches for commas and
 * other separators, keyword and bracketed argument lookup, word ends, in-place character edits,
 * prefix and substring tests, a rolling hash, and parsing a function-call name. Each test feeds
 * literal inputs and checks the exact index or result. A bracket match that is not found gives 0,
 * and the comma, separator and text searches give -1. The final sweep runs every scanner over
 * every prefix of malformed texts, at every position from just before to just past each prefix, so
 * the bounds and not-found values must also hold for truncated input.
 */
#include "util/core/Scanning.h"

#include <gtest/gtest.h>

#include <cstring>

namespace scanning_test {

namespace {

// One findMatchingBracket case: the text, the index of the opening bracket, and the index expected
// for its partner, with 0 for no match; the sweep below requires a real partner to lie after pos,
// so it is never 0.
struct BracketCase
{
    const char* text;
    int pos;
    int expected;
};

TEST(FindMatchingBracket, CountsOnlyTheKindThatOpened)
{
    // Only the kind of bracket at pos is counted: in "[a(b]" the '(' is ignored, so the ']' at 4
    // closes. A pos on a non-bracket, on a closer, outside the text, or on an opener that never
    // closes gives 0. "{a{b}c}" from 2 shows that nesting is measured from pos.
    const BracketCase cases[] = {
        {"f(a(b)c)", 1, 7}, {"(a]", 0, 0},   {"[a(b]", 0, 4},  {"{a{b}c}", 0, 6},
        {"{a{b}c}", 2, 4},  {"(a(b)", 0, 0}, {"f(x)", 0, 0},   {"f(x)", 3, 0},
        {"(x)", -1, 0},     {"(x)", 3, 0},   {"(x)", 1000, 0}, {"", 0, 0},
    };
    for (const BracketCase& c : cases)
        EXPECT_EQ(findMatchingBracket(c.text, c.pos), c.expected) << c.text << " at " << c.pos;
    // A null text gets the same not-found 0 as an empty one.
    EXPECT_EQ(findMatchingBracket(nullptr, 0), 0);
}

TEST(IsWrappedInParens, TheFirstParenthesisClosesAtTheEnd)
{
    EXPECT_TRUE(isWrappedInParens("(a)"));
    EXPECT_TRUE(isWrappedInParens("((a)(b))"));
    EXPECT_TRUE(isWrappedInParens("()"));
    // Here the first '(' closes at 2, not at the last character.
    EXPECT_FALSE(isWrappedInParens("(a)(b)"));
    EXPECT_FALSE(isWrappedInParens("((a)"));
    EXPECT_FALSE(isWrappedInParens("a(b)"));
    // A lone opener and an empty text have nothing that closes at the end.
    EXPECT_FALSE(isWrappedInParens("("));
    EXPECT_FALSE(isWrappedInParens(""));
    EXPECT_FALSE(isWrappedInParens(nullptr));
}

TEST(FindTopLevelComma, SkipsCommasInsideBracketsAndQuotes)
{
    // Counting the '(' at 1 puts the comma at depth 1, so nothing is found.
    EXPECT_EQ(findTopLevelComma("f(a,b)", 0), -1);
    EXPECT_EQ(findTopLevelComma("a,b", 0), 1);
    // The scan starts after start, so a comma at start itself is passed over.
    EXPECT_EQ(findTopLevelComma("a,b,c", 1), 3);
    // From 1 the '(' of f is behind the scan, so the comma at 7 is top level, while the quoted one
    // at 4 is skipped; the next two lines do the same with a square-bracketed and a parenthesised
    // inner group.
    EXPECT_EQ(findTopLevelComma("f(\"a,b\",c)", 1), 7);
    EXPECT_EQ(findTopLevelComma("f(x[a,b],c)", 1), 8);
    EXPECT_EQ(findTopLevelComma("f(g(1,2),3)", 1), 8);
    // A start at or past the end finds nothing, while a start below 0 still reaches index 0, as
    // the leading comma of ",a" shows.
    EXPECT_EQ(findTopLevelComma("a,b", 5), -1);
    EXPECT_EQ(findTopLevelComma(",a", -7), 0);
    // The scan starts after start: from 0 the '(' at 0 is not seen, and its
    // ')' leaves the depth below 0.
    EXPECT_EQ(findTopLevelComma("(a),b", -1), 3);
    EXPECT_EQ(findTopLevelComma("(a),b", 0), -1);
}

TEST(TopLevelPositions, SkipBracketsAndOptionallyQuotes)
{
    // The text, the character searched for, whether double-quoted stretches are skipped, and every
    // top-level index expected, in order.
    struct Row
    {
        const char* text;
        char target;
        bool skipQuoted;
        std::vector<int> expected;
    };
    // In x[1+2]+"p+q"+y the '+' at 3 lies inside brackets and the one at 9 inside quotes, so 9 is
    // listed only when skipQuoted is false; the unclosed "(a,b" keeps its comma at depth 1 and
    // yields an empty list.
    const Row rows[] = {
        {"a+b+c", '+', true, {1, 3}},
        {"f(a+b)+c", '+', true, {6}},
        {"x[1+2]+\"p+q\"+y", '+', true, {6, 12}},
        {"x[1+2]+\"p+q\"+y", '+', false, {6, 9, 12}},
        {"(a,b", ',', false, {}},
        {"", ',', false, {}},
    };
    for (const Row& row : rows) {
        // The length is passed explicitly; here strlen gives the whole text.
        const int n = int(strlen(row.text));
        EXPECT_EQ(topLevelPositions(row.text, n, row.target, row.skipQuoted), row.expected)
            << row.text;
    }
    // One hit at a time, restarting just past the last.
    EXPECT_EQ(findTopLevel("a,b,c", 5, ',', 2, false), 3);
    // From 4 only the 'c' is left, so no comma is found.
    EXPECT_EQ(findTopLevel("a,b,c", 5, ',', 4, false), -1);
}

TEST(BracketsBalanced, RefusesEarlyClosersAndOpenEnds)
{
    EXPECT_TRUE(bracketsBalanced("f(x[1],(2))", 11));
    EXPECT_TRUE(bracketsBalanced("", 0));
    // The counts are equal, but the closer comes first and takes the running depth below zero.
    EXPECT_FALSE(bracketsBalanced(")(", 2));
    EXPECT_FALSE(bracketsBalanced("(a", 2));
    EXPECT_FALSE(bracketsBalanced("a]", 2));
    // Only the given length counts.
    EXPECT_TRUE(bracketsBalanced("(a)(", 3));
}

TEST(FindKeywordArgument, FindsTheBracketsAfterTheKeyword)
{
    // In this text the '[' after "to" is at 10 and its ']' at 12, so start and end bracket "[n]".
    // The keyword "TO" below still matches the lower-case "to", and the parentheses of sum around
    // it do not stop the match.
    const CString text = "sum(k,1,to[n],of[k^2])";
    int start = -5;
    int end = -5;
    ASSERT_TRUE(findKeywordArgument(text, "TO", start, end, 0));
    EXPECT_EQ(text.Mid(start, end - start + 1), CString("[n]"));
    ASSERT_TRUE(findKeywordArgument(text, "of", start, end, 0));
    EXPECT_EQ(text.Mid(start, end - start + 1), CString("[k^2]"));

    // Each failure below must leave start and end at the sentinel -5: a missing keyword, an
    // unclosed bracket, or a keyword with no bracket after it.
    start = end = -5;
    EXPECT_FALSE(findKeywordArgument(text, "from", start, end, 0));
    EXPECT_FALSE(findKeywordArgument("to[n", "to", start, end, 0));
    EXPECT_FALSE(findKeywordArgument("to", "to", start, end, 0));
    EXPECT_EQ(start, -5);
    EXPECT_EQ(end, -5);

    // A keyword inside another argument's brackets is not at depth 0.
    ASSERT_TRUE(findKeywordArgument("of[to[a]],to[b]", "to", start, end, 0));
    // The "to" at 3 lies inside of[...], so the one at 10 is used, and its brackets span 12 to 14.
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 14);
}

TEST(FindBracketedArgument, SkipsAGroupThatBeginsAtFrom)
{
    int start = 0;
    int end = 0;
    // The group [a] opens at from itself, so the next group, [b] from 3 to 5, is returned; in
    // "x[a][b]" from points at x, so the first group, 1 to 3, is taken.
    ASSERT_TRUE(findBracketedArgument("[a][b]", start, end, 0));
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
    ASSERT_TRUE(findBracketedArgument("x[a][b]", start, end, 0));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    // The only group begins at from, so there is none left to return.
    EXPECT_FALSE(findBracketedArgument("[a]", start, end, 0));
}

TEST(FindWordEnd, NextBlankOrLineFeed)
{
    const CString text = "ab cd\nef";
    // From 0 the scan stops at the blank at 2, a start on a blank returns that blank, 3 stops at
    // the line feed at 5, and 6 runs to the length 8; starts past the end clamp to 8, and a
    // negative start acts as 0.
    EXPECT_EQ(findWordEnd(text, 0), 2);
    EXPECT_EQ(findWordEnd(text, 2), 2);
    EXPECT_EQ(findWordEnd(text, 3), 5);
    EXPECT_EQ(findWordEnd(text, 6), 8);
    EXPECT_EQ(findWordEnd(text, 100), 8);
    EXPECT_EQ(findWordEnd(text, -3), 2);
    EXPECT_EQ(findWordEnd("a\nb c", 0), 1);
    EXPECT_EQ(findWordEnd("", 0), 0);
}

TEST(CharacterEditing, InsertAndDeleteWithinCapacity)
{
    char buffer[8] = "ac";
    // The capacity is the whole 8-byte array, and an insertion moves the tail and its terminator
    // right by one byte.
    EXPECT_TRUE(insertCharAt(buffer, sizeof buffer, 'b', 1));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(insertCharAt(buffer, sizeof buffer, '!', 3)); // at the terminator
    EXPECT_STREQ(buffer, "abc!");
    EXPECT_TRUE(deleteCharAt(buffer, sizeof buffer, 3));
    EXPECT_TRUE(deleteCharAt(buffer, sizeof buffer, 1));
    EXPECT_STREQ(buffer, "ac");
    EXPECT_FALSE(deleteCharAt(buffer, sizeof buffer, 2)); // the terminator stays
    EXPECT_FALSE(insertCharAt(buffer, sizeof buffer, 'x', -1));
    EXPECT_FALSE(insertCharAt(buffer, sizeof buffer, 'x', 3)); // beyond the terminator
    EXPECT_STREQ(buffer, "ac");
}

TEST(CharacterEditing, RefusesWhatDoesNotFit)
{
    char full[4] = "abc";
    // "abc" and its terminator fill all 4 bytes, so a fifth byte cannot fit and the text stays as
    // it was.
    EXPECT_FALSE(insertCharAt(full, sizeof full, 'x', 0));
    EXPECT_STREQ(full, "abc");

    // No terminator within the stated capacity: nothing is touched.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_FALSE(deleteCharAt(unterminated, sizeof unterminated, 0));
    EXPECT_FALSE(insertCharAt(unterminated, sizeof unterminated, 'x', 0));
    EXPECT_EQ(std::memcmp(unterminated, "abcd", 4), 0);
    // A null buffer and a zero capacity are refused.
    EXPECT_FALSE(deleteCharAt(nullptr, 10, 0));
    EXPECT_FALSE(insertCharAt(full, 0, 'x', 0));
}

TEST(FormatCString, PrintfStyle)
{
    EXPECT_EQ(formatCString("%s=%d", "x", 12), CString("x=12"));
    // As in printf, a doubled percent sign becomes one literal sign.
    EXPECT_EQ(formatCString("%%"), CString("%"));
}

// The text, the prefix, the case flag, and the result expected from both startsWithText and
// hasPrefix.
struct PrefixCase
{
    const char* text;
    const char* prefix;
    bool caseSensitive;
    bool expected;
};

TEST(PrefixTests, StartsWithTextAndHasPrefix)
{
    // An empty prefix matches any text, even an empty one; a prefix longer than the text never
    // matches.
    const PrefixCase cases[] = {
        {"Circle(1,2)", "circle", false, true},
        {"Circle(1,2)", "circle", true, false},
        {"Circle(1,2)", "Circle", true, true},
        {"ab", "abc", false, false},
        {"ab", "abc", true, false},
        {"abc", "", true, true},
        {"", "", false, true},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(startsWithText(c.text, c.prefix, c.caseSensitive), c.expected)
            << c.text << " / " << c.prefix;
        EXPECT_EQ(hasPrefix(c.text, c.prefix, c.caseSensitive), c.expected)
            << c.text << " / " << c.prefix;
    }
    // The toolkit's comparison folds Latin-1 letters; the upper-casing of
    // hasPrefix folds ASCII only.
    EXPECT_TRUE(startsWithText("\xc9t\xe9", "\xe9t", false));
    EXPECT_FALSE(hasPrefix("\xc9t\xe9", "\xe9t", false));
}

TEST(FindText, WithAndWithoutCase)
{
    EXPECT_EQ(findText("Sum of Terms", "TERM", 0, false), 7);
    EXPECT_EQ(findText("Sum of Terms", "TERM", 0, true), -1);
    // The search begins at the start index: from 2 the "bc" at 1 is passed over and the one at 4
    // is found. An empty needle matches at the start index itself, and a start past the end finds
    // nothing.
    EXPECT_EQ(findText("abcabc", "bc", 2, true), 4);
    EXPECT_EQ(findText("abc", "", 1, true), 1);
    EXPECT_EQ(findText("abc", "a", 10, false), -1);
}

TEST(CapitalizeFirst, UpperCasesOnlyAnAsciiLetterInFront)
{
    EXPECT_EQ(capitalizeFirst("root"), CString("Root"));
    EXPECT_EQ(capitalizeFirst("Root"), CString("Root"));
    EXPECT_EQ(capitalizeFirst("1st"), CString("1st"));
    EXPECT_EQ(capitalizeFirst(""), CString(""));
}

TEST(HashText, KnownValuesAndWrapAround)
{
    EXPECT_EQ(hashText(""), 0);
    // Each byte is added, and the running value is tripled first at even indices: 'a' gives 97,
    // then 97+98 = 195, then 3*195+99 = 684.
    EXPECT_EQ(hashText("abc"), 684);
    // Bytes above 0x7F count as negative.
    EXPECT_EQ(hashText("\xff\xff"), -2);
    // Tripling at every other byte leaves 32 bits quickly; the hash wraps.
    quint32 expected = 0;
    CString longText;
    for (int i = 0; i < 200; ++i) {
        const char c = static_cast<char>('a' + i % 26);
        longText += c;
        // Unsigned arithmetic wraps modulo 2^32, and the cast at the end compares it with the
        // signed hash.
        expected = (i % 2 == 0 ? 3u * expected : expected) + static_cast<quint32>(c);
    }
    EXPECT_EQ(hashText(longText), static_cast<qint32>(expected));
}

// The text, the name expected, and the error message expected, which is empty when the call is
// well formed.
struct CallNameCase
{
    const char* text;
    const char* name;
    const char* error;
};

TEST(ParseFunctionCallName, NamesAndErrors)
{
    // Blanks around the call are ignored. "f((x)" fails like "f(x)(y)": its final ')' closes the
    // inner '(' at 2, not the one after f.
    const CallNameCase cases[] = {
        {"  sin(x)  ", "sin", ""},
        {"f_2(a,b)", "f_2", ""},
        {"x", "", "No open paren"},
        {"", "", "No open paren"},
        {"(x)", "", "No function name"},
        {"f(x", "", "Function call must end with ')'"},
        {"f(x)(y)", "", "Last character does not close function call"},
        {"f((x)", "", "Last character does not close function call"},
        {"2f(x)", "", "First character in function name must be a letter"},
        {"f-g(x)", "", "Function name 'f-g' cannot contain the character '-'"},
    };
    for (const CallNameCase& c : cases) {
        CString err = "previous";
        EXPECT_EQ(parseFunctionCallName(c.text, err), CString(c.name)) << c.text;
        // The error is compared only when one is expected; cases that succeed check the name
        // alone.
        if (*c.error) {
            EXPECT_EQ(err, CString(c.error)) << c.text;
        }
    }
}

// Every prefix of each malformed text, with every start position, goes
// through every scanner: each returns an index inside the text or its
// not-found value, and nothing reads outside the text.
TEST(ScannerSweep, EveryPrefixOfMalformedTextsEndsCleanly)
{
    // Texts with unbalanced brackets, unterminated quotes, stray closers, non-ASCII bytes and line
    // feeds; Left cuts each one at every length.
    const char* const texts[] = {
        "f(a,(b,[c,\"d,e)]\",g)", "sum(k,1,to[n],of[k^2]",   "))((][][\"\"\"", "to[of[to[of[",
        "f(\"unterminated,(x)",   "[[[[]]]]]]]][",           "{a{b}c}}{",      "f-g((x)(y)",
        "  (  ,  ,  )  ",         "\xff\xfe(\xc3\xa9,\x80)", "a\nb c\n[d] e",  "\"\"\"\"(,)[,]",
    };
    for (const char* full : texts) {
        const CString whole(full);
        for (int length = 0; length <= whole.GetLength(); ++length) {
            const CString t = whole.Left(length);
            const char* s = t.constData();
            // Positions run from one before the prefix to one past its end, so the negative and
            // out-of-range paths are taken on every prefix.
            for (int pos = -1; pos <= length + 1; ++pos) {
                const int match = findMatchingBracket(s, pos);
                // A partner that is found must lie after pos and inside the prefix, and a comma
                // that is found must as well.
                EXPECT_TRUE(match == 0 || (match > pos && match < length)) << s << " " << pos;
                const int comma = findTopLevelComma(t, pos);
                EXPECT_TRUE(comma == -1 || (comma > pos && comma < length));
                const int word = findWordEnd(t, pos);
                EXPECT_TRUE(word >= 0 && word <= length);
                int start = -9;
                int end = -9;
                // A hit must put an opening '[' at start and a closing ']' at end.
                if (findKeywordArgument(t, "to", start, end, pos)) {
                    EXPECT_EQ(t.GetAt(start), '[');
                    EXPECT_EQ(t.GetAt(end), ']');
                    EXPECT_LT(start, end);
                }
                // When the keyword search succeeds, start and end carry over from it, and these
                // bounds are checked again.
                if (findBracketedArgument(t, start, end, pos)) {
                    EXPECT_TRUE(start < end && end < length);
                }
                EXPECT_GE(findText(t, "(", pos, false), -1);
            }
            // These results are not checked; each call only has to complete on every prefix.
            isWrappedInParens(s);
            CString err;
            const CString name = parseFunctionCallName(t, err);
            // Exactly one of name and error is non-empty: a parsed name comes without an error,
            // and a failure comes with a message.
            EXPECT_NE(name.IsEmpty(), err.IsEmpty()) << s;
            hashText(t);
            capitalizeFirst(t);
            hasPrefix(t, "F(", false);
            startsWithText(t, "f(", false);
        }
    }
}

} // namespace

} // namespace scanning_test
