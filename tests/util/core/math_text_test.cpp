/*
 * Tests the text-building helpers for the two equation formats: 1 is AsciiMath, and 0 or any other
 * value is LaTeX. joinMathText decides whether a blank is needed where two pieces meet, using the
 * AsciiMath symbol list that is built once and shared by all threads; the 3- to 6-piece forms fold
 * left to right. Further tests cover HTML escaping for MathJax, text and italic commands, grouping
 * and atom predicates. A final sweep feeds every prefix of malformed input through all of them.
 */
#include "util/core/MathText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <climits>
#include <random>
#include <thread>
#include <vector>

namespace math_text_test {

namespace {

struct JoinCase
{
    int format;
    const char* a;
    const char* b;
    const char* expected;
};

TEST(JoinMathText, BlankOnlyWherePiecesWouldFuse)
{
    // AsciiMath needs a blank when digits would run into one number or when a symbol name would
    // span the seam: "s" + "in" spells "sin", while "pi" + "+" does not, because "pi" lies wholly
    // in the first piece. LaTeX needs one only after a command name. An odd run of backslashes
    // before "alpha" makes a command; an even run is escaped backslashes followed by plain
    // letters.
    const JoinCase cases[] = {
        // AsciiMath: numbers running together.
        {1, "2", "3", "2 3"},
        {1, "2", ".5", "2 .5"},
        {1, "x", "2", "x2"},
        {1, "2", "x", "2x"},
        // AsciiMath: a symbol name formed across the seam.
        {1, "s", "in", "s in"},
        {1, "si", "n", "si n"},
        {1, "p", "i", "p i"},
        {1, "sin", "h", "sin h"},
        {1, "x", "x", "x x"},
        {1, "lt", "=", "lt ="},
        {1, "-", "<", "- <"},
        {1, "a", "b", "ab"},
        {1, "sin", "x", "sinx"},
        {1, "x+", "1", "x+1"},
        // A name wholly inside one piece is no reason for a blank.
        {1, "pi", "+", "pi+"},
        {1, "", "x", "x"},
        {1, "x", "", "x"},
        // LaTeX: a command name followed by a letter.
        {0, "\\alpha", "x", "\\alpha x"},
        {0, "\\sqrt", "x", "\\sqrt x"},
        {0, "\\alpha", "2", "\\alpha2"},
        {0, "\\alpha", "{x}", "\\alpha{x}"},
        {0, "\\\\", "x", "\\\\x"},
        {0, "\\\\alpha", "x", "\\\\alphax"},
        {0, "\\\\\\alpha", "x", "\\\\\\alpha x"},
        {0, "2", "3", "23"},
        {0, "x", "y", "xy"},
        // Any format other than AsciiMath joins as LaTeX.
        {2, "\\pi", "r", "\\pi r"},
        {2, "2", "3", "23"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(joinMathText(c.format, c.a, c.b), CString(c.expected))
            << c.format << " [" << c.a << "] [" << c.b << "]";
}

TEST(JoinMathText, ThreeToSixPiecesJoinLeftToRight)
{
    // With "s", "" and "in", the empty middle piece still leaves a seam that spells "sin", so the
    // blank appears.
    EXPECT_EQ(joinMathText3(1, "2", "3", "4"), CString("2 3 4"));
    EXPECT_EQ(joinMathText3(1, "s", "", "in"), CString("s in"));
    EXPECT_EQ(joinMathText4(0, "\\int", "_0", "^1", "x"), CString("\\int_0^1x"));
    EXPECT_EQ(joinMathText5(1, "int", "_0", "^1", "x", "\\ "), CString("int_0^1x\\ "));
    EXPECT_EQ(joinMathText6(0, "\\left.", "x", "\\right|", "_", "0", "\\,"),
              CString("\\left.x\\right|_0\\,"));
}

// The literal rule: the first occurrence of each name at or after the seam
// position, over the whole joined text.
CString referenceAsciiJoin(const QByteArray& a, const QByteArray& b)
{
    // An empty side can never form a name across the seam, so no blank is added.
    if (a.isEmpty() || b.isEmpty())
        return CString((a + b).constData(), a.size() + b.size());
    const QByteArray c = a + b;
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // Fusing digits decide first. Otherwise names are scanned shortest first, and the scan stops
    // at the first blank or once a name is longer than the whole text, since every later name is
    // too.
    bool blank = digit(a.back()) && (digit(b.front()) || b.front() == '.');
    for (const QString& name : asciiMathSymbolList()) {
        const QByteArray n = name.toUtf8();
        if (blank || n.size() > c.size())
            break;
        // The search starts at the earliest position from which the name could still reach into b,
        // and a hit counts only if it starts in a, so it spans the seam. For a = "s", b = "in" and
        // the name "sin", the search starts at max(0, 1 - 3 + 1) = 0 and finds the name at 0,
        // which is at most 0.
        const int at = c.indexOf(n, std::max(0, a.size() - n.size() + 1));
        blank = at >= 0 && at <= a.size() - 1;
    }
    const QByteArray joined = blank ? a + " " + b : c;
    return CString(joined.constData(), joined.size());
}

TEST(JoinMathText, AgreesWithTheLiteralRuleOnRandomTexts)
{
    const char alphabet[] = "abcdeilmnopqrstuvxyzAENO0123456789.+-*/\\^_|<>=!:~()[]{} ";
    // The fixed seed keeps the 4000 texts the same from run to run. Subtracting 2 from sizeof
    // drops the terminating NUL, and lengths from 0 include empty pieces.
    std::mt19937 engine(2024);
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 4000; ++round) {
        QByteArray a, b;
        for (int i = length(engine); i > 0; --i)
            a += alphabet[pick(engine)];
        for (int i = length(engine); i > 0; --i)
            b += alphabet[pick(engine)];
        EXPECT_EQ(
            joinMathText(1, CString(a.constData(), a.size()), CString(b.constData(), b.size())),
            referenceAsciiJoin(a, b))
            << "[" << a.constData() << "] [" << b.constData() << "]";
    }
}

TEST(AsciiMathSymbolList, AllNamesShortestFirst)
{
    // Building twice must leave the list exactly as the first call left it.
    buildAsciiMathSymbolList();
    buildAsciiMathSymbolList(); // a second call changes nothing
    const QStringList& names = asciiMathSymbolList();
    // Shortest-first order is what lets a join stop scanning once names outgrow the text.
    ASSERT_EQ(names.size(), 316);
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LE(names.at(i - 1).size(), names.at(i).size()) << i;
    for (const char* name : {"\\\\", "\\ ", "/_\\", "|><|", "twoheadrightarrowtail", "xx", "TT"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    QStringList unique = names;
    // removeDuplicates returns the number it removed, so zero means each name appears once.
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST(AsciiMathSymbolList, FirstUseFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::vector<CString> results(8);
    // Eight threads start joining at once, so the symbol list's first build can be raced, and each
    // must still get "s in".
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &results] {
            for (int i = 0; i < 200; ++i)
                results[t] = joinMathText(1, "s", "in");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const CString& result : results)
        EXPECT_EQ(result, CString("s in"));
}

TEST(EscapeHtmlForMathJax, EntitiesDelimitersAndBlanks)
{
    // Runs of blanks alternate a plain space and &nbsp;, starting with the space. Backticks become
    // apostrophes, an existing entity's ampersand is escaped again, and an empty HTML comment is
    // put between a backslash and a parenthesis.
    const std::pair<const char*, const char*> cases[] = {
        {"    ", " &nbsp; &nbsp;"},
        {"   ", " &nbsp; "},
        {"a b", "a b"},
        {"a<b>&c", "a&lt;b&gt;&amp;c"},
        {"`x`", "'x'"},
        {"\\(x\\)", "\\<!---->(x\\<!---->)"},
        {"&lt;", "&amp;lt;"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeHtmlForMathJax(c.first), CString(c.second)) << c.first;
}

TEST(TextCommand, FormsOfBothFormats)
{
    // In LaTeX a single letter follows \text after a blank and a single digit follows directly.
    // Longer text, and text that needs escaping, is braced. AsciiMath wraps the text in text( )
    // and escapes blank runs.
    EXPECT_EQ(textCommand(0, "a"), CString("\\text a"));
    EXPECT_EQ(textCommand(0, "5"), CString("\\text5"));
    EXPECT_EQ(textCommand(0, "ab"), CString("\\text{ab}"));
    EXPECT_EQ(textCommand(0, "<"), CString("\\text{&lt;}"));
    EXPECT_EQ(textCommand(0, ""), CString("\\text{}"));
    EXPECT_EQ(textCommand(1, "a b"), CString("text(a b)"));
    EXPECT_EQ(textCommand(1, "x  y"), CString("text(x &nbsp;y)"));
}

TEST(ItalicText, LettersStayApartInAsciiMath)
{
    // Letters-only LaTeX text comes back unchanged, and other LaTeX text is wrapped in \textit
    // with escaping. Text containing braces in LaTeX, a prime in AsciiMath, or empty input gives
    // an empty string.
    EXPECT_EQ(italicText(0, "AB"), CString("AB"));
    EXPECT_EQ(italicText(1, "pi"), CString("p i"));
    EXPECT_EQ(italicText(1, "ab"), CString("ab"));
    // Only the seams that would spell a name get a blank.
    EXPECT_EQ(italicText(1, "sinh"), CString("si nh"));
    EXPECT_EQ(italicText(0, "x'"), CString("\\textit{x'}"));
    EXPECT_EQ(italicText(0, "a<b"), CString("\\textit{a&lt;b}"));
    EXPECT_EQ(italicText(0, "{x}"), CString());
    EXPECT_EQ(italicText(1, "x'"), CString());
    EXPECT_EQ(italicText(0, ""), CString());
}

TEST(RelationSymbolText, CodesOfBothFormats)
{
    // Codes 0 and 80 give no text in either format; the other codes map to the listed pairs in the
    // same order.
    const int codes[] = {40, 50, 60, 70, 100, 0, 80};
    const char* const ascii[] = {"lt", ">", "lt=", ">=", "!=", "", ""};
    const char* const latex[] = {"\\lt", ">", "\\le", "\\ge", "\\ne", "", ""};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(relationSymbolText(1, codes[i]), CString(ascii[i])) << codes[i];
        EXPECT_EQ(relationSymbolText(0, codes[i]), CString(latex[i])) << codes[i];
    }
}

TEST(BracedNumber, BracesForAnythingButOneDigit)
{
    // Only 0 to 9 stay bare. Other numbers, negatives and INT_MIN included, are braced and printed
    // in full.
    EXPECT_EQ(bracedNumber(7), CString("7"));
    EXPECT_EQ(bracedNumber(0), CString("0"));
    EXPECT_EQ(bracedNumber(9), CString("9"));
    EXPECT_EQ(bracedNumber(10), CString("{10}"));
    EXPECT_EQ(bracedNumber(12), CString("{12}"));
    EXPECT_EQ(bracedNumber(-1), CString("{-1}"));
    EXPECT_EQ(bracedNumber(INT_MIN), CString("{-2147483648}"));
}

TEST(NumberAndGroupingTests, PlainNumbersTopLevelCharsAndGrouping)
{
    // A plain number is digits with at most one point, which may lead but not trail. The signed
    // form also allows one leading minus, never a plus, and exponents are refused.
    const struct
    {
        const char* text;
        bool unsignedResult;
        bool signedResult;
    } numbers[] = {
        {"12", true, true},    {"3.5", true, true},  {".5", true, true},
        {"5.", false, false},  {"", false, false},   {".", false, false},
        {"-3.5", false, true}, {"-.5", false, true}, {"1.2.3", false, false},
        {"1-2", false, false}, {"+3", false, false}, {"1e5", false, false},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(isPlainNumberText(c.text, false), c.unsignedResult) << c.text;
        EXPECT_EQ(isPlainNumberText(c.text, true), c.signedResult) << c.text;
    }

    // Only characters outside parentheses count, so text inside a group is skipped, and "a)^b",
    // with an unmatched closer, gives -1.
    EXPECT_EQ(findTopLevelChar("a^(b^c)", '^'), 1);
    EXPECT_EQ(findTopLevelChar("(a^b)^c", '^'), 5);
    EXPECT_EQ(findTopLevelChar("(a^b)", '^'), -1);
    EXPECT_EQ(findTopLevelChar("a)^b", '^'), -1);
    EXPECT_EQ(findTopLevelChar("", '^'), -1);

    EXPECT_TRUE(isUngroupedText(1, "{x}"));
    EXPECT_FALSE(isUngroupedText(1, "f(x"));
    EXPECT_TRUE(isUngroupedText(0, "f(x)"));
    EXPECT_FALSE(isUngroupedText(0, "x}"));
    EXPECT_FALSE(isUngroupedText(0, "\\(x"));
    EXPECT_TRUE(isUngroupedText(0, ""));
}

TEST(LatexGroup, BracesUnlessAlreadyOneUnit)
{
    // Braces are added unless the text is one character, one braced group or a known command
    // alone. "\alphax" is not a known command and "{a}{b}" is two groups, so both get wrapped.
    const std::pair<const char*, const char*> cases[] = {
        {"x", "x"},
        {"", ""},
        {"{ab}", "{ab}"},
        {"\\alpha", "\\alpha"},
        {"\\infty", "\\infty"},
        {"\\alphax", "{\\alphax}"},
        {"ab", "{ab}"},
        {"12", "{12}"},
        {"{a}{b}", "{{a}{b}}"},
        {"\\sqrt2", "{\\sqrt2}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(latexGroup(c.first), CString(c.second)) << c.first;
}

TEST(IsZivodiMathToken, SingleUnitsOfLatex)
{
    // A single unit is one accepted character, one braced group, or a known command with optional
    // trailing blanks. Commands that take arguments, such as \sqrt, \frac and \hat, never count,
    // whether complete or not.
    const std::pair<const char*, bool> cases[] = {
        {"x", true},
        {"5", true},
        {"-", true},
        {"+", true},
        {"*", false},
        {"", false},
        {"\\", false},
        {"12", false},
        {"{x+1}", true},
        {"{a}{b}", false},
        {"\\alpha", true},
        {"\\alpha  ", true},
        {"\\infty", true},
        {"\\foo", false},
        {"\\sqrt", false},
        {"\\sqrt2", false}, // TeX would take \sqrt alone
        {"\\sqrt x", false},
        {"\\sqrt{x+1}", false},
        {"\\sqrt{x}+1", false},
        {"\\sqrt[3]{x}", false},
        {"\\sqrt[3]2", false},
        {"\\sqrt[34{x}", false},
        {"\\sqrt[3", false},
        {"\\frac{1}{2}", false},
        {"\\frac12", false},
        {"\\frac{1}", false},
        {"\\frac{1}{2}{3}", false},
        {"\\hat{x}", false},
        {"\\hat x", false},
        {"\\vec\\alpha", false},
        {"\\vec\\foo", false},
        {"\\text{a b}", false},
        {"\\frac}{", false},
        {"\\alpha x", false},
        {"\\hat{x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isZivodiMathToken(c.first), c.second) << c.first;
}

struct AtomCase
{
    const char* text;
    bool allowSubscript;
    bool allowPower;
    bool expected;
};

TEST(IsAsciiMathAtom, OperandsThatNeedNoParentheses)
{
    // Subscript and power are accepted only when allowed, with at most one power and a subscript
    // only before it. A function call with all its parenthesised arguments counts, but not when
    // trailing text follows.
    const AtomCase cases[] = {
        {"x", false, false, true},
        {"-x", false, false, true},
        {"-12.5", false, false, true},
        {"12", false, false, true},
        {"x+1", false, false, false},
        {"(x+1)", false, false, true},
        {"pi", false, false, true},
        {"sin x", false, false, true},
        {"sqrt(2)", false, false, true},
        {"x^2", false, false, false},
        {"x^2", false, true, true},
        {"x^(2+y)", false, true, true},
        {"x^2^3", false, true, false},
        {"x_1", true, false, true},
        {"x_1", false, false, false},
        {"x_1^2", true, true, true},
        {"x^2_1", true, true, false},
        {"x_1^2", false, true, false},
        {"text(abc)", false, false, true},
        {"text(a)b", false, false, false},
        {"frac(1)(2)", false, false, true},
        {"root(3)(x)", false, false, true},
        {"frac(1)(2)x", false, false, false},
        {"frac(1)", false, false, false},
        {"frac(1)(2", false, false, false},
        {"", false, false, false},
        {"ab", false, false, false},
        {"a)^b", true, true, false},
    };
    for (const AtomCase& c : cases)
        EXPECT_EQ(isAsciiMathAtom(c.text, c.allowSubscript, c.allowPower), c.expected)
            << c.text << " " << c.allowSubscript << c.allowPower;
}

TEST(IsFunctionApplication, OneArgumentFunctionsOfSimpleArguments)
{
    // A one-argument function may apply to a name, a number, a parenthesised group or a further
    // application, but not to a signed number or a sum. "cosx" counts, while "log_2 x" does not.
    const std::pair<const char*, bool> cases[] = {
        {"sin x", true},    {"sinh x", true},    {"sin(x+1)", true}, {"sin 2.5", true},
        {"sin -2", false},  {"sin cos x", true}, {"sin", false},     {"sin(x)(y)", false},
        {"sin x+1", false}, {"cosx", true},      {"x", false},       {"log_2 x", false},
        {"sqrt(", false},   {"sin )", false},    {"abs(x)", true},   {"ln 10", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFunctionApplication(c.first), c.second) << c.first;

    // Deep nesting is a loop, not a recursion.
    const CString nested(QByteArray("sin ").repeated(50000).constData());
    EXPECT_TRUE(isFunctionApplication(nested + "x"));
    EXPECT_FALSE(isFunctionApplication(nested));
    EXPECT_TRUE(isAsciiMathAtom(nested + "(x)", false, false));
}

TEST(ListExtremes, SmallestLargestAndEmpty)
{
    // An empty list gives -99 from both.
    EXPECT_EQ(minOfList({}), -99);
    EXPECT_EQ(maxOfList({}), -99);
    EXPECT_EQ(minOfList({3, -1, 2}), -1);
    EXPECT_EQ(maxOfList({3, -1, 2}), 3);
}

// Every prefix of each malformed text goes through every test and join;
// each ends cleanly, and a join keeps both pieces intact.
TEST(MathTextSweep, EveryPrefixOfMalformedTextsEndsCleanly)
{
    // The texts hold unclosed groups, stray backslashes and raw high bytes. Each prefix is paired
    // with the rest of its text, so every cut point is tried.
    const char* const texts[] = {
        "\\sqrt[3{x}}", "\\frac{{1}{2}",      "}{\\alpha\\",   "frac((1)(2)", "text(a)(b",
        "x^_^_(y",      "sin sin (",          "\\\\\\\\\\",    "{[(<&>)]}`",  "-.-.5.",
        "root(3)(x))(", "\xc3\xa9\xff\\\xc3", "\\sqrt[ [ [ ]", "\\(  \\)  ",  "lt=>-<=",
    };
    for (const char* full : texts) {
        const CString whole(full);
        for (int length = 0; length <= whole.GetLength(); ++length) {
            const CString t = whole.Left(length);
            const CString rest = whole.Mid(length);
            isZivodiMathToken(t);
            latexGroup(t);
            for (int flags = 0; flags < 4; ++flags)
                isAsciiMathAtom(t, flags & 1, flags & 2);
            isFunctionApplication(t);
            isPlainNumberText(t, true);
            const int top = findTopLevelChar(t, '^');
            // A found position must lie inside the prefix that was searched.
            EXPECT_TRUE(top == -1 || (top >= 0 && top < length));
            for (int format : {0, 1}) {
                const CString joined = joinMathText(format, t, rest);
                // A join may add at most one blank and never alters either piece.
                EXPECT_TRUE(joined == whole || joined == t + " " + rest) << full;
                escapeHtmlForMathJax(t);
                textCommand(format, t);
                italicText(format, t);
                isUngroupedText(format, t);
            }
        }
    }
}

} // namespace

} // namespace math_text_test
