/*
 * Tests the helpers for splitting call arguments, checking expression text, finding e-mail
 * addresses, and small integer arithmetic. Each output array or error string is first filled with
 * "stale", so every expectation also shows that the helper replaces what the caller passed in
 * rather than appending to it. The array results are copied into vectors so that a failure prints
 * the whole list.
 */
#include "util/core/ArgumentLists.h"

#include "object/CStringArray.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <climits>
#include <vector>

namespace argument_lists_test {

namespace {

// Copies the array into a vector so that EXPECT_EQ can compare and print whole lists.
std::vector<CString> items(const CStringArray& array)
{
    std::vector<CString> result;
    for (int i = 0; i < array.GetSize(); ++i)
        result.push_back(array.GetAt(i));
    return result;
}

// One input to splitCallArguments, with the expected arguments and the expected error text; an
// empty error means the text was accepted.
struct SplitCase
{
    const char* text;
    std::vector<CString> arguments;
    const char* error;
};

// Only commas outside brackets and quotes split the text. Spaces around the call are dropped, but
// spaces inside an argument are kept, as in " 2". Any empty argument, including "f()", "f(1,)" and
// an unclosed "f(", gives the same error and an empty list. Text with no call gives neither
// arguments nor an error.
TEST(SplitCallArguments, SplitsAtTopLevelCommas)
{
    const char* const empty = "Two commas with nothing between them";
    const SplitCase cases[] = {
        {"f(1,2,3)", {"1", "2", "3"}, ""},
        {"  f(g(1,2),3)  ", {"g(1,2)", "3"}, ""},
        {"f(x[1,2],\"a,b\")", {"x[1,2]", "\"a,b\""}, ""},
        {"f(1, 2)", {"1", " 2"}, ""},
        {"f(x)", {"x"}, ""},
        {"f(1,,3)", {}, empty},
        {"f()", {}, empty},
        {"f(1,)", {}, empty},
        {"f(", {}, empty},
        {"no call", {}, ""},
        {"", {}, ""},
    };
    for (const SplitCase& c : cases) {
        CStringArray args;
        args.Add("stale");
        CString error = "stale";
        splitCallArguments(c.text, args, error);
        EXPECT_EQ(items(args), c.arguments) << c.text;
        EXPECT_EQ(error, CString(c.error)) << c.text;
    }
}

TEST(ExpressionCharacters, AllowedSetAndBalance)
{
    EXPECT_TRUE(hasOnlyExpressionChars("sum(k,1,to[n],of[k^2]) <= \"x_1\" * 3.5 / -2 + y=z>w"));
    EXPECT_FALSE(hasOnlyExpressionChars("a\\b"));
    EXPECT_FALSE(hasOnlyExpressionChars("a{b}"));
    EXPECT_FALSE(hasOnlyExpressionChars("a\tb"));
    EXPECT_FALSE(hasOnlyExpressionChars("\xc3\xa9"));
    EXPECT_TRUE(hasOnlyExpressionChars(""));

    // Each of these fails for a different reason: an unclosed bracket, a close before its open,
    // and a square close first.
    EXPECT_FALSE(isBalancedBrackets("(()"));
    EXPECT_FALSE(isBalancedBrackets(")("));
    EXPECT_FALSE(isBalancedBrackets("][x"));
    EXPECT_TRUE(isBalancedBrackets("[x](y)"));
    EXPECT_TRUE(isBalancedBrackets("([)]")); // the two kinds are counted apart
    // A semicolon counts as unbalanced even inside matched brackets.
    EXPECT_FALSE(isBalancedBrackets("(a;b)"));
    EXPECT_TRUE(isBalancedBrackets(""));
}

// One text for extractEmailAddresses, with the addresses expected from it in order.
struct EmailCase
{
    const char* text;
    std::vector<CString> addresses;
};

TEST(ExtractEmailAddresses, ValidAddressesInOrder)
{
    const EmailCase cases[] = {
        {"Write to jo.doe@mail.example.com. Thanks", {"jo.doe@mail.example.com"}},
        {"a@b", {}},
        {"x@ab.c", {"x@ab.c"}},
        {"..x@ab.c..", {"x@ab.c"}},
        {"a..b@ex.com", {}},
        {"a@ex..com", {}},
        {"a@.com", {}},
        {"a@.example.org", {}},
        {"a@b@ex.com", {"ab@ex.com"}},
        {"one@ex.org, two_2@ex.net", {"one@ex.org", "two_2@ex.net"}},
        {"@@@", {}},
        {"first_name@ex_ample.com", {}},
    };
    for (const EmailCase& c : cases) {
        CStringArray found;
        found.Add("stale");
        extractEmailAddresses(c.text, found);
        EXPECT_EQ(items(found), c.addresses) << c.text;
    }
}

TEST(ExtractEmailAddresses, HostileTextsEndCleanly)
{
    // Every "@" joins its neighbours into one long run that the next "@"
    // looks back over.
    CStringArray found;
    // With 20000 copies of "@b", every domain is a lone "b" without a dot, so nothing is found
    // however long the run behind it grows.
    const QByteArray joined = QByteArray(20000, 'a') + QByteArray("@b").repeated(20000);
    extractEmailAddresses(joined.constData(), found);
    EXPECT_EQ(found.GetSize(), 0);
    extractEmailAddresses(QByteArray("@a.b").repeated(20000).constData(), found);
    EXPECT_EQ(found.GetSize(), 10000);
    for (int i = 0; i < found.GetSize(); ++i)
        EXPECT_EQ(found.GetAt(i), CString("a.b@a.b"));

    // Every prefix of a text with stray dots and doubled "@" signs: whatever is found must have at
    // least one character before its "@" (Find gives -1 when there is no "@").
    const CString sample = "x.y@ab.cd.@@e-f@gh.ij..k@l.mn";
    for (int length = 0; length <= sample.GetLength(); ++length) {
        extractEmailAddresses(sample.Left(length), found);
        for (int i = 0; i < found.GetSize(); ++i)
            EXPECT_GE(found.GetAt(i).Find('@'), 1);
    }
}

TEST(IntegerHelpers, SquaresAndGcd)
{
    EXPECT_TRUE(isPerfectSquare(0));
    EXPECT_TRUE(isPerfectSquare(1));
    // 46340 squared is 2147395600, the largest square that fits in an int.
    EXPECT_TRUE(isPerfectSquare(46340 * 46340));
    EXPECT_FALSE(isPerfectSquare(2));
    EXPECT_FALSE(isPerfectSquare(-4));
    EXPECT_FALSE(isPerfectSquare(INT_MAX));

    int a = 12;
    int b = -18;
    // reduceByGcd divides both values by their gcd and returns it, keeping the signs: gcd(12, -18)
    // = 6, giving 2 and -3.
    EXPECT_EQ(reduceByGcd(a, b), 6);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, -3);
    a = 0;
    b = 7;
    // With a zero argument, the result is 1 and the other value is left as it was.
    EXPECT_EQ(reduceByGcd(a, b), 1);
    EXPECT_EQ(b, 7);
    // Both values at INT_MIN must reduce to 1 and 1 without overflow, although the magnitude of
    // INT_MIN does not fit in an int.
    a = INT_MIN;
    b = INT_MIN;
    reduceByGcd(a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(IntegerHelpers, PowInt)
{
    // A negative exponent gives the reciprocal: 2^-3 = 1/8.
    EXPECT_DOUBLE_EQ(powInt(2, -3), 0.125);
    EXPECT_DOUBLE_EQ(powInt(3, 5), 243);
    EXPECT_DOUBLE_EQ(powInt(-2, 3), -8);
    EXPECT_DOUBLE_EQ(powInt(7.5, 0), 1);
    EXPECT_DOUBLE_EQ(powInt(0, 0), 1);
    // INT_MIN cannot be negated as an int. The sign of -1 to that power depends only on parity:
    // INT_MIN is even, so the result is 1, and INT_MAX is odd, so it is -1.
    EXPECT_DOUBLE_EQ(powInt(1, INT_MIN), 1);
    EXPECT_DOUBLE_EQ(powInt(-1, INT_MIN), 1);
    EXPECT_DOUBLE_EQ(powInt(-1, INT_MAX), -1);
}

TEST(IntegerHelpers, NextPrime)
{
    // Pairs of argument and the smallest prime strictly above it. Anything below 2 gives 2, and
    // 2147483647 is INT_MAX.
    const int cases[][2] = {{-5, 2}, {INT_MIN, 2}, {0, 2},     {1, 2},
                            {2, 3},  {3, 5},       {4, 5},     {5, 7},
                            {7, 11}, {113, 127},   {840, 853}, {2147483629, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(nextPrime(c[0]), c[1]) << c[0];
    // No int prime lies above the largest one.
    EXPECT_EQ(nextPrime(2147483647), 0);
    EXPECT_EQ(nextPrime(2147483646), 2147483647);
}

TEST(IntegerHelpers, SortIntsDescending)
{
    int values[] = {3, INT_MIN, 7, -1, INT_MAX, 3, 0};
    sortIntsDescending(values, 7);
    const int expected[] = {INT_MAX, 7, 3, 3, 0, -1, INT_MIN};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
    // A null array and a negative count must return without touching memory.
    sortIntsDescending(nullptr, 3);
    sortIntsDescending(values, -1);
}

} // namespace

} // namespace argument_lists_test
