// Where a line of typed math stops being readable: operators without an
// operand, brackets and quotes that do not pair, characters no reading takes.

#include "Common/expression/TypedMathStop.h"

#include <gtest/gtest.h>

#include <string>

namespace typed_math_stop_test {

TEST(TypedMathStop, SoundLinesAreNotStopped)
{
    const char* const lines[] = {
        "",
        "   ",
        "y = 2x + 1",
        "y = -x",
        "x = 3",
        "y = - -x",
        "y = 2x + +3",
        "y = x^-2",
        "e^-xx",
        "y = 2 x",
        "y = .5x + 3.",
        "y < -x/2 + 1",
        "1 < x <= 3",
        "x = (y+2)(y-1)(y-3)/2",
        "(1, 1)",
        "log(2, x) + root(3, x)",
        "sin(2x)/x",
        "[y = x^2]",
        "y = [[1, 2], [3, 4]]",
        "x_\"a +\" = 2",
        "y = f'(x)",
        "y ~= 3.14",
    };
    for (const char* line : lines) {
        const TypedMathStop stop = findTypedMathStop(line);
        EXPECT_FALSE(stop.stopped()) << line << " stops at " << stop.index;
        EXPECT_EQ(stop.unknown, -1) << line;
        EXPECT_EQ(stop.firstIndex(), -1) << line;
    }
}

TEST(TypedMathStop, WhereAndWhyReadingStops)
{
    struct Case
    {
        const char* line;
        TypedMathStop::Kind kind;
        int index;
        int opener;
    };
    using K = TypedMathStop;
    const Case cases[] = {
        // An operator or sign with nothing after it: the reader would take
        // the missing operand as 0 (or a lone '-' as -1).
        {"y = 2x +", K::MissingOperand, 8, -1},
        {"y = 2x -", K::MissingOperand, 8, -1},
        {"y = 2x *", K::MissingOperand, 8, -1},
        {"y = 2x + +", K::MissingOperand, 10, -1},
        {"y = 2x +   ", K::MissingOperand, 8, -1},
        {"y =", K::MissingOperand, 3, -1},
        {"y < x <", K::MissingOperand, 7, -1},
        {"y = sin(x +)", K::MissingOperand, 11, -1},
        {"y = sin()", K::MissingOperand, 8, -1},
        {"(1, , 2)", K::MissingOperand, 4, -1},
        {"y = 2x,", K::MissingOperand, 7, -1},
        {"[y = 2x +]", K::MissingOperand, 9, -1},
        // An operator with nothing before it.
        {"* 2x", K::MissingOperandBefore, 0, -1},
        {"y = 2x + * 3", K::MissingOperandBefore, 9, -1},
        {"y = = 2", K::MissingOperandBefore, 4, -1},
        {"= 2x", K::MissingOperandBefore, 0, -1},
        // Brackets and quotes that do not pair.
        {"y = (2x", K::Unclosed, 7, 4},
        {"y = ((2x)", K::Unclosed, 9, 4},
        {"y = [2x", K::Unclosed, 7, 4},
        {"x_\"a = 2", K::Unclosed, 8, 2},
        {"[", K::Unclosed, 1, 0},
        {"x^2 - 4)/", K::UnmatchedClose, 7, -1},
        {"y = 2x)", K::UnmatchedClose, 6, -1},
    };
    for (const Case& c : cases) {
        const TypedMathStop stop = findTypedMathStop(c.line);
        EXPECT_EQ(stop.kind, c.kind) << c.line;
        EXPECT_EQ(stop.index, c.index) << c.line;
        EXPECT_EQ(stop.opener, c.opener) << c.line;
        EXPECT_EQ(stop.firstIndex(), c.index) << c.line;
    }
}

// A character no reading takes is noted, not a stop (a subscript may hold
// it); a stop after it is still found, and a reason points at the earlier.
TEST(TypedMathStop, UnknownCharactersAreNotedNotStopped)
{
    struct Case
    {
        const char* line;
        int unknown;
        bool stopped;
        int first;
    };
    const Case cases[] = {
        {"y = 2x $ 3", 7, false, 7},
        {"y = |x|", 4, false, 4},
        {"y = x!", 5, false, 5},
        {"y == 2x", 2, false, 2},
        {"y \xE2\x89\xA4 2x", 2, false, 2},
        {"y = 2x # +", 7, true, 7},
        {"y = 2x + ) $", -1, true, 9},
        // Inside square brackets and quotes the reader decides alone.
        {"y = [sum from k = 1 to 3 of k; ]", -1, false, -1},
        {"x_\"$\" = 1", -1, false, -1},
    };
    for (const Case& c : cases) {
        const TypedMathStop stop = findTypedMathStop(c.line);
        EXPECT_EQ(stop.unknown, c.unknown) << c.line;
        EXPECT_EQ(stop.stopped(), c.stopped) << c.line;
        EXPECT_EQ(stop.firstIndex(), c.first) << c.line;
    }
}

// Every beginning of a sound line that ends in an operator, a sign, a comma
// or an open bracket stops, at its end or before; none reaches past it.
TEST(TypedMathStop, BeginningsThatEndInAnOperatorStop)
{
    for (const std::string line :
         {"y = (2x + 1)/(x - 3) * log(2, x^2)", "y <= -x/2 + 1", "x = (y+2)(y-1)"}) {
        for (size_t n = 1; n <= line.size(); ++n) {
            const std::string prefix = line.substr(0, n);
            const TypedMathStop stop = findTypedMathStop(CString(prefix.c_str()));
            EXPECT_LE(stop.index, int(n)) << prefix;
            if (std::string("+-*/^=<(,").find(prefix.back()) != std::string::npos) {
                EXPECT_TRUE(stop.stopped()) << prefix;
            }
        }
    }
}

// Deep nesting and long texts cost a scan, not the stack.
TEST(TypedMathStop, HostileTextsEndInAStop)
{
    const int n = 200000;
    struct Case
    {
        std::string text;
        TypedMathStop::Kind kind;
        int index;
    };
    const Case cases[] = {
        {std::string(n, '('), TypedMathStop::Unclosed, n},
        {std::string(n, '[') + "x", TypedMathStop::Unclosed, n + 1},
        {std::string(n, '(') + "x" + std::string(n, ')'), TypedMathStop::None, -1},
        {"x" + std::string(n, ')'), TypedMathStop::UnmatchedClose, 1},
        {std::string(n, '-'), TypedMathStop::MissingOperand, n},
        {"\"" + std::string(n, '+'), TypedMathStop::Unclosed, n + 1},
    };
    for (const Case& c : cases) {
        const TypedMathStop stop = findTypedMathStop(CString(c.text.c_str()));
        EXPECT_EQ(stop.kind, c.kind) << c.text.substr(0, 3);
        EXPECT_EQ(stop.index, c.index) << c.text.substr(0, 3);
    }
}

} // namespace typed_math_stop_test
