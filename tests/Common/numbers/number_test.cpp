/*
 * Checks MNumber, a number that is an integer, fraction, mixed number or decimal, possibly
 * imaginary, or undefined. The checks cover normal forms, arithmetic that turns undefined or
 * refuses instead of overflowing, roots and ratios, the text forms, the fingerprint, archive
 * records, drawing, and the walk over factor pairs. Most checks compare describe strings, which
 * print the kind, the fields and an "i" flag, so one expected string pins kind and value together.
 * Archive checks go through storeValue, loadValue and RecordBytes, and drawing checks measure on a
 * twips canvas.
 */
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/NumberFactorPair.h"
#include "util/core/MathFonts.h"

#include "support/printable_ink_check.h"
#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace number_test {

namespace {

// A compact description of a number for comparisons: kind, then its fields, then "i".
std::string describe(const MNumber& n)
{
    // 96 bytes hold the longest output of any branch, such as a 15-digit decimal with the " i"
    // flag.
    char text[96];
    const char* flag = n.isImaginary() ? " i" : "";
    switch (n.kind()) {
    case MNumber::kDecimal:
        // %.15g keeps at most 15 significant digits, so 1/3 + 0.5 prints as 0.833333333333333.
        snprintf(text, sizeof text, "dec %.15g%s", n.toDouble(), flag);
        break;
    case MNumber::kFraction:
    case MNumber::kMixed:
        // Fraction and mixed share one branch in which isMixed picks the label, and both print
        // numerator/denominator, so a mixed 7/2 prints as "mix 7/2", not 3 1/2.
        snprintf(text, sizeof text, "%s %d/%d%s", n.isMixed() ? "mix" : "frac",
                 n.numerator().intValue(), n.denominator().intValue(), flag);
        break;
    case MNumber::kInteger:
        snprintf(text, sizeof text, "int %d%s", n.intValue(), flag);
        break;
    // Any other kind, undefined included, prints undef.
    default:
        snprintf(text, sizeof text, "undef");
        break;
    }
    return text;
}

MNumber reduced(MNumber n)
{
    // reduce works in place, so the copy is reduced and returned, which lets table rows hold
    // reduced numbers.
    n.reduce();
    return n;
}

MNumber imaginary(qint32 n)
{
    // The bool argument marks the number imaginary, as the "i" that describe prints shows.
    return MNumber(n, true);
}

// ---------------------------------------------------------------------------------------------
// Construction, normalize and reduce

TEST(NumberConstruction, KindsAndNormalForms)
{
    struct Case
    {
        const char* name;
        MNumber number;
        const char* expected;
    };
    // A fraction stays as given until reduce, which moves the sign up and turns whole fractions
    // into integers. A zero denominator, or INT_MIN over -1 whose quotient 2^31 has no int form,
    // is undefined at once. A decimal 1e-14 off an integer becomes that integer, while one 1e-12
    // off stays a decimal. Infinities and NaN are undefined, and imaginary zero becomes plain 0.
    // The exact factories take 64-bit values, reducing 2^32 over 2^33 to 1/2 and refusing 2^31.
    const std::vector<Case> cases = {
        {"default is one", MNumber(), "int 1"},
        {"fraction not reduced", MNumber(6, 4), "frac 6/4"},
        {"fraction reduced", reduced(MNumber(6, 4)), "frac 3/2"},
        {"negative denominator", reduced(MNumber(-3, -6)), "frac 1/2"},
        {"sign moves up", reduced(MNumber(3, -6)), "frac -1/2"},
        {"zero denominator", MNumber(5, 0), "undef"},
        {"min over minus one", MNumber(INT_MIN, -1), "undef"},
        {"whole fraction", reduced(MNumber(8, 4)), "int 2"},
        {"mixed", MNumber(7, 2, true), "mix 7/2"},
        {"proper is no mixed", MNumber(1, 2, true), "frac 1/2"},
        {"mixed reduced stays mixed", reduced(MNumber(14, 4, true)), "mix 7/2"},
        {"nearly whole decimal", MNumber(2.00000000000001), "int 2"},
        {"decimal stays", MNumber(2.000000000001), "dec 2.000000000001"},
        {"half", MNumber(2.5), "dec 2.5"},
        {"decimal beyond int", MNumber(1e12), "dec 1000000000000"},
        {"infinite decimal", MNumber(HUGE_VAL), "undef"},
        {"not a number", MNumber(std::nan("")), "undef"},
        {"imaginary zero", reduced(MNumber(0, true)), "int 0"},
        {"imaginary decimal zero", MNumber(0.0, true), "int 0"},
        {"exact from 64 bits", MNumber::exactFraction(4294967296LL, 8589934592LL), "frac 1/2"},
        {"exact too large", MNumber::exactInteger(2147483648LL), "undef"},
        {"exact fits", MNumber::exactInteger(-2147483648LL), "int -2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.number), c.expected) << c.name;
}

TEST(NumberConstruction, QueriesByKind)
{
    // intValue truncates toward zero, so -7/2 gives -3 and -2.9 gives -2, and a decimal past the
    // int range saturates at INT_MAX.
    EXPECT_EQ(MNumber(-7, 2).intValue(), -3);
    EXPECT_EQ(MNumber(-2.9).intValue(), -2);
    EXPECT_EQ(MNumber(5e20).intValue(), INT_MAX);
    EXPECT_EQ(MNumber(5, 0).intValue(), 1);
    EXPECT_DOUBLE_EQ(MNumber(5, 0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(MNumber(3, 4).doubleValue(), 0.75);
    EXPECT_EQ(describe(MNumber(3, 4).denominator()), "int 4");
    EXPECT_EQ(describe(MNumber(3).numerator()), "int 0");

    // Either sign of a fraction counts, so 1/-3 is negative, while -3i and undefined are not.
    EXPECT_TRUE(MNumber(-1, 3).isNegative());
    EXPECT_TRUE(MNumber(1, -3).isNegative());
    EXPECT_FALSE(imaginary(-3).isNegative());
    EXPECT_FALSE(MNumber::undefinedNumber().isNegative());
    EXPECT_TRUE(MNumber(0, 7).isZero());
    // 1e-15 counts as zero, and it fails as a divisor below for the same reason.
    EXPECT_TRUE(MNumber(1e-15).isZero());
    EXPECT_TRUE(imaginary(0).isZero());
    EXPECT_FALSE(MNumber::undefinedNumber().isZero());
    EXPECT_TRUE(MNumber(4).isInteger(4));
    // The imaginary flag must be clear for isInteger, so 4i does not pass.
    EXPECT_FALSE(imaginary(4).isInteger(4));
    EXPECT_TRUE(imaginary(1).isImaginaryUnit());
    EXPECT_TRUE(imaginary(-1).isNegativeImaginaryUnit());

    // toInteger writes out only on success: after the refused 1/2 and 3i, out still holds the 3
    // from 12/4.
    qint32 out = 99;
    EXPECT_TRUE(MNumber(12, 4).toInteger(out));
    EXPECT_EQ(out, 3);
    EXPECT_FALSE(MNumber(1, 2).toInteger(out));
    EXPECT_FALSE(imaginary(3).toInteger(out));
    EXPECT_EQ(out, 3);
}

TEST(NumberConstruction, NegationNeverOverflows)
{
    MNumber n(INT_MIN);
    // INT_MIN has no positive counterpart, so negate returns false and leaves the number
    // undefined, and unary minus does the same for INT_MIN and INT_MIN/3.
    EXPECT_FALSE(n.negate());
    EXPECT_TRUE(n.isUndefined());
    EXPECT_TRUE((-MNumber(INT_MIN)).isUndefined());
    EXPECT_TRUE((-MNumber(INT_MIN, 3)).isUndefined());
    EXPECT_EQ(describe(-MNumber(INT_MAX)), "int -2147483647");
    // Unary minus keeps a mixed number mixed. For 6/-4 it gives the reduced 3/2, unlike negate
    // below.
    EXPECT_EQ(describe(-MNumber(7, 2, true)), "mix -7/2");
    EXPECT_EQ(describe(-MNumber(6, -4)), "frac 3/2");

    MNumber undefined = MNumber::undefinedNumber();
    // Negating undefined returns false.
    EXPECT_FALSE(undefined.negate());
    MNumber fraction(6, 4);
    EXPECT_TRUE(fraction.negate());
    EXPECT_EQ(describe(fraction), "frac -6/4"); // negate does not reduce
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

struct BinaryCase
{
    const char* name;
    MNumber a;
    MNumber b;
    const char* expected; // "refused" when the operation answers false
};

TEST(NumberArithmetic, AdditionAcrossKinds)
{
    // Fraction plus integer stays a fraction, while anything with a decimal becomes a decimal
    // unless the sum is whole. Real plus imaginary is refused unless one side is zero, and then
    // the other side comes back with its flag. Sums past INT_MAX are undefined, but large parts
    // that cancel give 0. 1/46341 twice fits only because the shared denominator 46341 is kept,
    // since 46341^2 is past INT_MAX.
    const std::vector<BinaryCase> cases = {
        {"halves make one", MNumber(1, 2), MNumber(1, 2), "int 1"},
        {"thirds and a decimal", MNumber(1, 3), MNumber(0.5), "dec 0.833333333333333"},
        {"integer and fraction", MNumber(2), MNumber(3, 4), "frac 11/4"},
        {"mixed reads as fraction", MNumber(7, 2, true), MNumber(1, 3), "frac 23/6"},
        {"decimals", MNumber(0.25), MNumber(0.5), "dec 0.75"},
        {"decimals to integer", MNumber(0.25), MNumber(0.75), "int 1"},
        {"real and imaginary refused", MNumber(2), imaginary(3), "refused"},
        {"zero and imaginary", MNumber(0), imaginary(3), "int 3 i"},
        {"imaginary and decimal zero", imaginary(3), MNumber(0.0), "int 3 i"},
        {"imaginary sum", imaginary(3), imaginary(-3), "int 0"},
        {"large denominators reduce", MNumber(1, 46341), MNumber(1, 46341), "frac 2/46341"},
        {"sum leaves the range", MNumber(INT_MAX), MNumber(1), "undef"},
        {"fraction sum leaves the range", MNumber(INT_MAX, 2), MNumber(INT_MAX, 3), "undef"},
        {"large parts cancel", MNumber(INT_MAX, 2), MNumber(-INT_MAX, 2), "int 0"},
        {"undefined carries", MNumber::undefinedNumber(), MNumber(1), "undef"},
        {"undefined with imaginary", imaginary(2), MNumber::undefinedNumber(), "undef"},
    };
    for (const BinaryCase& c : cases) {
        MNumber out(42);
        const bool ok = addNumbers(c.a, c.b, out);
        // A refused sum must leave both targets as they were: out keeps 42, and add leaves a
        // unchanged.
        if (std::string(c.expected) == "refused") {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_EQ(describe(out), "int 42") << c.name << ": out was written";
            MNumber inPlace(c.a);
            EXPECT_FALSE(inPlace.add(c.b)) << c.name;
            EXPECT_EQ(describe(inPlace), describe(c.a)) << c.name;
        } else {
            EXPECT_TRUE(ok) << c.name;
            EXPECT_EQ(describe(out), c.expected) << c.name;
        }
    }
    MNumber difference;
    // 1/2 - 1/3 = 3/6 - 2/6 = 1/6.
    ASSERT_TRUE(subtractNumbers(MNumber(1, 2), MNumber(1, 3), difference));
    EXPECT_EQ(describe(difference), "frac 1/6");
}

TEST(NumberArithmetic, Multiplication)
{
    // i times i is -1, and two imaginary decimals give the real -0.25. Products are reduced, so
    // 2/3 · 3/4 gives 1/2. 65536 · 65536 = 2^32 is undefined, and so is 1/65536 · 1/65537, whose
    // denominator passes INT_MAX.
    const std::vector<BinaryCase> cases = {
        {"i times i", imaginary(1), imaginary(1), "int -1"},
        {"fractions", MNumber(2, 3), MNumber(3, 4), "frac 1/2"},
        {"fraction to integer", MNumber(2, 3), MNumber(3, 2), "int 1"},
        {"integer and imaginary", MNumber(3), imaginary(2), "int 6 i"},
        {"decimal and imaginary decimal", MNumber(1.5), MNumber(2.5, true), "dec 3.75 i"},
        {"imaginary decimals", MNumber(0.5, true), MNumber(0.5, true), "dec -0.25"},
        {"product leaves the range", MNumber(65536), MNumber(65536), "undef"},
        {"fraction product leaves the range", MNumber(1, 65536), MNumber(1, 65537), "undef"},
        {"large factors cancel", MNumber(65536, 3), MNumber(3, 65536), "int 1"},
        {"undefined", MNumber(2), MNumber(1, 0), "undef"},
    };
    for (const BinaryCase& c : cases) {
        // The binary operator and *= must agree on every row, undefined results included.
        EXPECT_EQ(describe(c.a * c.b), c.expected) << c.name;
        MNumber inPlace(c.a);
        inPlace *= c.b;
        EXPECT_EQ(describe(inPlace), c.expected) << c.name;
    }
}

TEST(NumberArithmetic, Division)
{
    // 1/i gives -i, and 2i/4i loses the flag and gives 1/2. A zero divisor in any form, 0, 1e-15
    // or 0/3, gives undefined, as does INT_MIN / -1. Decimal over fraction gives the whole 2 for
    // 1.5/(3/4), while 1.5/4 stays the decimal 0.375.
    const std::vector<BinaryCase> cases = {
        {"one over i", MNumber(1), imaginary(1), "int -1 i"},
        {"i over i", imaginary(2), imaginary(4), "frac 1/2"},
        {"i over real", imaginary(6), MNumber(4), "frac 3/2 i"},
        {"seven over zero", MNumber(7), MNumber(0), "undef"},
        {"seven over zero decimal", MNumber(7), MNumber(1e-15), "undef"},
        {"over zero fraction", MNumber(7), MNumber(0, 3), "undef"},
        {"six over three", MNumber(6), MNumber(3), "int 2"},
        {"three over minus six", MNumber(3), MNumber(-6), "frac -1/2"},
        {"integer over fraction", MNumber(3), MNumber(3, 4), "int 4"},
        {"fraction over integer", MNumber(3, 4), MNumber(3), "frac 1/4"},
        {"fraction over fraction", MNumber(3, 4), MNumber(9, 8), "frac 2/3"},
        {"decimal over fraction", MNumber(1.5), MNumber(3, 4), "int 2"},
        {"decimal over integer", MNumber(1.5), MNumber(4), "dec 0.375"},
        {"minimum over minus one", MNumber(INT_MIN), MNumber(-1), "undef"},
        {"large quotient reduces", MNumber(INT_MAX), MNumber(INT_MAX), "int 1"},
        {"undefined dividend", MNumber(1, 0), MNumber(2), "undef"},
    };
    for (const BinaryCase& c : cases)
        EXPECT_EQ(describe(c.a / c.b), c.expected) << c.name;
}

TEST(NumberArithmetic, ComparisonAndUndefined)
{
    const MNumber undefined = MNumber::undefinedNumber();
    // Undefined equals only undefined; it is not the value 1.
    EXPECT_FALSE(undefined == MNumber(1));
    EXPECT_FALSE(MNumber(1) == undefined);
    EXPECT_TRUE(undefined != MNumber(1));
    EXPECT_TRUE(undefined == MNumber(3, 0));
    // Undefined is unordered: each comparison with a defined number is false in both directions.
    for (const MNumber& n : {MNumber(1), MNumber(-5), MNumber(0.5), MNumber(1, 2)}) {
        EXPECT_FALSE(undefined < n);
        EXPECT_FALSE(undefined > n);
        EXPECT_FALSE(undefined >= n);
        EXPECT_FALSE(n < undefined);
        EXPECT_FALSE(n > undefined);
        EXPECT_FALSE(n >= undefined);
    }
    // Against itself, >= holds, matching == between undefined numbers such as 3/0.
    EXPECT_TRUE(undefined >= undefined);

    // Equality crosses kinds by value, so 1/2 equals 0.5 and the mixed 7/2 equals the fraction
    // 7/2, but the imaginary flags must match.
    EXPECT_TRUE(MNumber(1, 2) == MNumber(0.5));
    EXPECT_TRUE(MNumber(7, 2, true) == MNumber(7, 2));
    EXPECT_FALSE(imaginary(3) == MNumber(3));
    EXPECT_TRUE(imaginary(3) == MNumber(3.0, true));
    EXPECT_TRUE(MNumber(1, 3) < MNumber(0.34));
    EXPECT_TRUE(imaginary(5) > MNumber(4)); // flags are ignored by the ordering
    EXPECT_TRUE(MNumber(0.1 + 0.2) >= MNumber(3, 10));
    EXPECT_FALSE(MNumber(1, 3) >= MNumber(1, 2));
}

TEST(NumberArithmetic, IntPower)
{
    // intPower returns 0 when the power leaves the int range: 2^31 and 46341^2 give 0, while
    // (-2)^31 = INT_MIN fits and is returned.
    EXPECT_EQ(intPower(2, 10), 1024);
    EXPECT_EQ(intPower(7, 0), 1);
    EXPECT_EQ(intPower(-2, 31), INT_MIN);
    EXPECT_EQ(intPower(-3, 3), -27);
    EXPECT_EQ(intPower(2, 31), 0);
    EXPECT_EQ(intPower(46341, 2), 0);
    EXPECT_EQ(intPower(46340, 2), 2147395600);
    // An exponent of 4000000000 with base 10 also gives 0.
    EXPECT_EQ(intPower(10, 4000000000u), 0);
}

// ---------------------------------------------------------------------------------------------
// Roots and ratios

TEST(NumberRoots, ExtractRoot)
{
    // outside and inside split the number as outside times the index-th root of inside.
    struct Case
    {
        const char* name;
        MNumber number;
        int index;
        const char* outside;
        const char* inside;
    };
    // 72 = 36 · 2 gives 6 and 2, 8/9 gives 2/3 outside √2, and 54 = 27 · 2 gives 3 and 2. A
    // negative stays wholly inside an even root, and the imaginary flag is dropped. An exact
    // decimal root goes outside with 1 inside, while an even root of a negative decimal leaves
    // undefined outside. Index 1 moves everything out, index 0 or below moves nothing, and
    // 2147395600 = 46340^2.
    const std::vector<Case> cases = {
        {"square root of 72", MNumber(72), 2, "int 6", "int 2"},
        {"square root of 8/9", MNumber(8, 9), 2, "frac 2/3", "int 2"},
        {"negative stays inside", MNumber(-8), 2, "int 1", "int -8"},
        {"cube root of 54", MNumber(54), 3, "int 3", "int 2"},
        {"flag is not carried", imaginary(12), 2, "int 2", "int 3"},
        {"decimal", MNumber(2.25), 2, "dec 1.5", "int 1"},
        {"odd root of a negative decimal", MNumber(-3.375), 3, "dec -1.5", "int 1"},
        {"even root of a negative decimal", MNumber(-2.25), 2, "undef", "int 1"},
        {"index one takes everything", MNumber(2147483647), 1, "int 2147483647", "int 1"},
        {"index zero leaves it whole", MNumber(72), 0, "int 1", "int 72"},
        {"negative index leaves it whole", MNumber(3, 4), -2, "int 1", "frac 3/4"},
        {"largest prime", MNumber(2147483647), 2, "int 1", "int 2147483647"},
        {"large square", MNumber(2147395600), 2, "int 46340", "int 1"},
        {"undefined", MNumber::undefinedNumber(), 2, "undef", "undef"},
    };
    for (const Case& c : cases) {
        // Both outputs start at 99, so an output the call leaves unwritten would show.
        MNumber outside(99), inside(99);
        c.number.extractRoot(c.index, outside, inside);
        EXPECT_EQ(describe(outside), c.outside) << c.name;
        EXPECT_EQ(describe(inside), c.inside) << c.name;
    }
}

TEST(NumberRoots, RootSimplifies)
{
    struct Case
    {
        MNumber number;
        int index;
        bool expected;
    };
    // -5 simplifies under indexes 2 and 3 but not 4. Index 0 counts as simplifying and -1 does
    // not. The prime 2147483647 simplifies only under index 1, where 1 does not, and 0 never does
    // in these rows.
    const std::vector<Case> cases = {
        {MNumber(12), 2, true},           {MNumber(15), 2, false},        {MNumber(-5), 2, true},
        {MNumber(-5), 3, true},           {MNumber(-5), 4, false},        {MNumber(3, 4), 2, true},
        {MNumber(2.5), 2, true},          {MNumber(16), 4, true},         {MNumber(24), 3, true},
        {MNumber(2147483647), 2, false},  {MNumber(2147483647), 1, true}, {MNumber(1), 1, false},
        {MNumber(1000000007), 30, false}, {MNumber(0), 2, false},         {MNumber(7), 0, true},
        {MNumber(7), -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number.rootSimplifies(c.index), c.expected)
            << describe(c.number) << " index " << c.index;
}

TEST(NumberRoots, ReduceRatio)
{
    struct Case
    {
        const char* name;
        MNumber a;
        MNumber b;
        const char* expectedA;
        const char* expectedB;
    };
    // A pair is scaled to integers with the same ratio: 1/2 : 3/4 becomes 2 : 3, and the sign
    // moves to the first. Decimals become integers in some orders only, since 3 : 1.5 becomes 2 :
    // 1 while 1.5 : 3 stays. 0 : 5 keeps the 5. A pair whose integer form passes INT_MAX, or one
    // with an undefined member, is left as it was.
    const std::vector<Case> cases = {
        {"fractions", MNumber(1, 2), MNumber(3, 4), "int 2", "int 3"},
        {"integers", MNumber(6), MNumber(4), "int 3", "int 2"},
        {"negative second", MNumber(6), MNumber(-4), "int -3", "int 2"},
        {"both imaginary", imaginary(2), imaginary(4), "int 1", "int 2"},
        {"decimals a over b", MNumber(2.5), MNumber(0.5), "int 5", "int 1"},
        {"decimals b over a", MNumber(1.5), MNumber(4.5), "int 1", "int 3"},
        {"integer and decimal", MNumber(3), MNumber(1.5), "int 2", "int 1"},
        {"decimal and integer untouched", MNumber(1.5), MNumber(3), "dec 1.5", "int 3"},
        {"zero keeps its partner", MNumber(0), MNumber(5), "int 0", "int 5"},
        {"large coprime parts", MNumber(1, 65536), MNumber(1, 65537), "int 65537", "int 65536"},
        {"too large stays", MNumber(INT_MAX, 2), MNumber(1, 3), "frac 2147483647/2", "frac 1/3"},
        {"undefined untouched", MNumber(1, 0), MNumber(2), "undef", "int 2"},
    };
    // Case is taken by value because reduceRatio changes both numbers in place.
    for (Case c : cases) {
        reduceRatio(c.a, c.b);
        EXPECT_EQ(describe(c.a), c.expectedA) << c.name;
        EXPECT_EQ(describe(c.b), c.expectedB) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Text

TEST(NumberText, FormsByKind)
{
    struct Case
    {
        MNumber number;
        const char* latex;
        const char* ascii;
        const char* plain;
    };
    // formatText gives the LaTeX form, markupText the ASCII math form and plainText the plain
    // form. Braces surround only parts with several digits, as in \frac{10}3. A negative numerator
    // and denominator are kept as written. A mixed -7/2 reads -3 1/2. Undefined prints nothing in
    // the first two forms.
    const std::vector<Case> cases = {
        {MNumber(), "1", "1", "1"},
        {MNumber(6, 4), "\\frac64", "6/4", "6/4"},
        {MNumber(3, 4), "\\frac34", "3/4", "3/4"},
        {MNumber(10, 3), "\\frac{10}3", "10/3", "10/3"},
        {MNumber(-3, 4), "-\\frac34", "-3/4", "-3/4"},
        {MNumber(-3, -4), "\\frac{-3}{-4}", "(-3)/-4", "-3/-4"},
        {MNumber(-7, 2, true), "-3\\frac12", "-3 1/2", "-3 1/2"},
        {MNumber(25, 12, true), "2\\frac1{12}", "2 1/12", "2 1/12"},
        {MNumber(INT_MIN, 3), "-\\frac{2147483648}3", "-2147483648/3", "-2147483648/3"},
        {MNumber(-42), "-42", "-42", "-42"},
        {MNumber(2.5), "2.5", "2.5", "2.5"},
        {MNumber(-0.125), "-0.125", "-0.125", "-0.125"},
        {MNumber(1.0 / 3), "0.333333333333", "0.333333333333", "0.333333333333"},
        {MNumber(1e20), "100000000000000000000", "100000000000000000000", "100000000000000000000"},
        {imaginary(2), "2i", "2i", "2i"},
        {imaginary(1), "i", "i", "i"},
        {imaginary(-1), "-i", "-i", "-i"},
        {MNumber(3, 4, false, true), "\\frac34i", "3/4i", "3/4i"},
        {MNumber::undefinedNumber(), "", "", "ERROR 011.4"},
    };
    for (const Case& c : cases) {
        // The plain form labels each failure.
        EXPECT_EQ(CString(c.number.formatText(0)), c.latex) << c.plain;
        EXPECT_EQ(CString(c.number.markupText(1)), c.ascii) << c.plain;
        EXPECT_EQ(CString(c.number.plainText()), c.plain) << c.plain;
    }
}

// Large and small decimals are written out with twelve significant digits and
// never in exponent form: the parser reads "e" as Euler's number, so "1e+20"
// would come back as a different value.
TEST(NumberText, DecimalsNeverUseExponentForm)
{
    struct Case
    {
        double value;
        const char* text;
        int places;
    };
    // Twelve significant digits turn 123456789012345 into 123456789012000 and round 999999999999.7
    // up to 1000000000000. decimalPlaces counts the written fraction digits, 20 for
    // 0.00000000123456789012.
    const std::vector<Case> cases = {
        {1e20, "100000000000000000000", 0},
        {-3.5e15, "-3500000000000000", 0},
        {123456789012345.0, "123456789012000", 0},
        {1e12, "1000000000000", 0},
        {999999999999.7, "1000000000000", 0},
        {123456.5, "123456.5", 1},
        {1.5e-7, "0.00000015", 8},
        {-2.5e-5, "-0.000025", 6},
        {0.0001, "0.0001", 4},
        {1.23456789012345e-9, "0.00000000123456789012", 20},
        {0.333333333333333, "0.333333333333", 12},
    };
    for (const Case& c : cases) {
        const MNumber n(c.value);
        ASSERT_TRUE(n.isDecimal()) << c.text;
        EXPECT_EQ(CString(n.plainText()), c.text);
        EXPECT_EQ(CString(n.formatText(0)), c.text);
        EXPECT_EQ(CString(n.markupText(1)), c.text);
        EXPECT_EQ(n.decimalPlaces(), c.places) << c.text;
        // Read back through the parser, as a worksheet's editable text is.
        double back = 0.0;
        ASSERT_TRUE(MExpression(c.text).evaluate(back)) << c.text;
        // The tolerance is relative, 1e-11 of the value, because only twelve digits are written.
        EXPECT_NEAR(back, c.value, std::fabs(c.value) * 1e-11) << c.text;
    }
    // A decimal coefficient in a term's editable text.
    const MExpression term(MTerm(MNumber(2.5e13), MVariableFactor('x', 1)));
    // editableText must show 2.5e13 as the digits 25000000000000.
    const CString editable = term.editableText(false);
    EXPECT_EQ(editable.Find('e'), -1) << editable.constData();
    EXPECT_NE(editable.Find("25000000000000"), -1) << editable.constData();
}

TEST(NumberText, SignAndUnitOptions)
{
    // The arguments after the style are the sign and unit options. With the unit omitted, 1 prints
    // nothing and -1 prints only its sign, which the sign option then drops too. The sign option
    // alone drops the minus of every kind tried. Style 0 gives the LaTeX form and style 1 the
    // ASCII form.
    EXPECT_EQ(MNumber(-1).formatText(0, false, true), "-");
    EXPECT_EQ(MNumber(-1).formatText(0, true, true), "");
    EXPECT_EQ(MNumber(1).formatText(1, false, true), "");
    EXPECT_EQ(MNumber(-5).formatText(1, true, true), "5");
    EXPECT_EQ(MNumber(-3, 4).formatText(0, true, false), "\\frac34");
    EXPECT_EQ(MNumber(-7, 2, true).formatText(1, true, false), "3 1/2");
    EXPECT_EQ(MNumber(-2.5).formatText(0, true, false), "2.5");
    EXPECT_EQ(imaginary(-1).formatText(0, true, false), "i");
    EXPECT_EQ(MNumber(-1, true).formatText(0, false, true), "-i");
    // 1 still reports markup text, and mathJaxText(2) wraps the ASCII form in backticks.
    EXPECT_TRUE(MNumber().hasMarkupText(0));
    EXPECT_EQ(MNumber(3, 4).mathJaxText(2), "`3/4`");
}

TEST(NumberText, DigitCounts)
{
    struct Case
    {
        MNumber number;
        int digits;
        int places;
    };
    // Digits are counted without sign or point, so 12.5 has 3 and INT_MIN has 10. The fraction
    // 10/3 counts its numerator, 2, while the mixed 1001/10 gives 3, the digits of 100.
    // decimalPlaces is 0 for each number that is not a decimal, undefined included.
    const std::vector<Case> cases = {
        {MNumber(0.25), 2, 2},  {MNumber(12.5), 3, 1},           {MNumber(-0.125), 3, 3},
        {MNumber(10, 3), 2, 0}, {MNumber(-123), 3, 0},           {MNumber(INT_MIN), 10, 0},
        {MNumber(0), 1, 0},     {MNumber(1001, 10, true), 3, 0}, {MNumber(5, 0), 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.digitCount(), c.digits) << describe(c.number);
        EXPECT_EQ(c.number.decimalPlaces(), c.places) << describe(c.number);
    }
    // The free digitCount ignores the sign.
    EXPECT_EQ(digitCount(-7), 1);
    EXPECT_EQ(digitCount(2147483647), 10);
    // decimalText drops the sign, so -2.5 gives 2.5.
    EXPECT_EQ(MNumber(-2.5).decimalText(), "2.5");
}

// ---------------------------------------------------------------------------------------------
// Hash

TEST(NumberHash, FingerprintOfTheValue)
{
    // Expected values of powMod(472891731, H ^ (L + 10) + 165 or 2979, 2^32 - 5).
    EXPECT_EQ(MNumber(1).fingerprint(), 890554240u);
    // Undefined shares the fingerprint of 1, and 1/2 and 0.5 share one, so the fingerprint follows
    // the value across kinds, while the imaginary flag changes it.
    EXPECT_EQ(MNumber::undefinedNumber().fingerprint(), 890554240u);
    EXPECT_EQ(MNumber(1, 2).fingerprint(), 1898158838u);
    EXPECT_EQ(MNumber(0.5).fingerprint(), 1898158838u);
    EXPECT_EQ(imaginary(3).fingerprint(), 1621206654u);
    EXPECT_EQ(MNumber(-2.25).fingerprint(), 673000664u);
    EXPECT_NE(imaginary(1).fingerprint(), MNumber(1).fingerprint());
}

// ---------------------------------------------------------------------------------------------
// Archive

TEST(NumberArchive, RoundTripsAreByteIdentical)
{
    const std::vector<MNumber> numbers = {
        MNumber(),           MNumber(-42),          imaginary(7),
        MNumber(6, 4),       MNumber(-7, 2, true),  MNumber(3, 4, false, true),
        MNumber(0.1),        MNumber(-1e300, true), MNumber::undefinedNumber(),
        MNumber(INT_MIN, 3), MNumber(INT_MAX),      MNumber(2.5)};
    // Each number is stored, loaded over a 99 that must be overwritten, and stored again, and the
    // second bytes must equal the first.
    for (const MNumber& n : numbers) {
        const QByteArray bytes = storeValue(n);
        MNumber back(99);
        loadValue(bytes, back);
        EXPECT_EQ(describe(back), describe(n));
        EXPECT_EQ(storeValue(back), bytes) << describe(n);
    }
    // kind + 1000, version 2, flag, fields.
    EXPECT_EQ(storeValue(MNumber(5, true)), RecordBytes().i32(1003).i32(2).i32(1).i32(5).bytes());
    EXPECT_EQ(storeValue(MNumber(3, 4)),
              RecordBytes().i32(1002).i32(2).i32(0).i32(3).i32(4).bytes());
    EXPECT_EQ(storeValue(MNumber::undefinedNumber()), RecordBytes().i32(901).i32(2).i32(0).bytes());
}

TEST(NumberArchive, OlderRecords)
{
    // n starts imaginary, so the checks can see which records set the flag and which keep it.
    MNumber n(99, true);
    loadValue(RecordBytes().i32(3).i32(5).bytes(), n);
    EXPECT_EQ(describe(n), "int 5"); // no version, no flag: real
    loadValue(RecordBytes().i32(1003).i32(2).i32(1).i32(5).bytes(), n);
    EXPECT_EQ(describe(n), "int 5 i");
    // Version 1 has no flag and keeps the one the number had.
    loadValue(RecordBytes().i32(1002).i32(1).i32(3).i32(4).bytes(), n);
    EXPECT_EQ(describe(n), "frac 3/4 i");
    // An old fraction record has the numerator and denominator right after the kind, and -1/6
    // comes back real.
    loadValue(RecordBytes().i32(2).i32(-1).i32(6).bytes(), n);
    EXPECT_EQ(describe(n), "frac -1/6");
    // An unknown old kind reads as undefined instead of throwing.
    loadValue(RecordBytes().i32(-99).bytes(), n);
    EXPECT_EQ(describe(n), "undef");

    // Version 3 is past what the reader takes, and loading it throws
    // MLoadingFutureVersionException.
    EXPECT_THROW(loadValue(RecordBytes().i32(1003).i32(3).bytes(), n),
                 MLoadingFutureVersionException);
}

TEST(NumberArchive, DamagedRecordsReadAsUndefinedInStep)
{
    struct Case
    {
        const char* name;
        QByteArray record;
    };
    // Each record holds values that cannot make a number, yet its fields must still be consumed: a
    // zero denominator, INT_MIN over -1, an unknown kind, or a NaN decimal.
    const std::vector<Case> cases = {
        {"zero denominator", RecordBytes().i32(1002).i32(2).i32(0).i32(5).i32(0).bytes()},
        {"mixed zero denominator", RecordBytes().i32(4).i32(5).i32(0).bytes()},
        {"min over minus one", RecordBytes().i32(1002).i32(2).i32(0).i32(INT_MIN).i32(-1).bytes()},
        {"unknown kind", RecordBytes().i32(1007).i32(2).i32(0).bytes()},
        {"unknown old kind", RecordBytes().i32(17).bytes()},
        {"not a number", RecordBytes().i32(1001).i32(2).i32(0).bytes() + storeValue(std::nan(""))},
    };
    for (const Case& c : cases) {
        // A marker after the record shows that the stream stayed in step.
        const QByteArray bytes = c.record + RecordBytes().i32(0x5EED).bytes();
        QByteArray copy(bytes);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        MNumber n;
        qint32 marker = 0;
        // The marker reads back only if the number consumed exactly its own bytes, no fewer and no
        // more.
        ar >> n >> marker;
        EXPECT_TRUE(n.isUndefined()) << c.name;
        EXPECT_EQ(marker, 0x5EED) << c.name;
        ar.Close();
    }
}

TEST(NumberArchive, TruncatedRecordsThrow)
{
    // Every prefix shorter than the full record, the empty one included, must fail to load rather
    // than yield a number.
    for (const MNumber& n : {MNumber(3, 4), MNumber(2.5), imaginary(7), MNumber(7, 2, true)}) {
        const QByteArray bytes = storeValue(n);
        for (int length = 0; length < bytes.size(); ++length) {
            MNumber back;
            EXPECT_FALSE(tryLoadValue(bytes.left(length), back))
                << describe(n) << " cut at " << length;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST(NumberDrawing, ExtentMatchesPaintingForEveryKind)
{
    const std::vector<MNumber> numbers = {MNumber(-1204),
                                          MNumber(7),
                                          MNumber(3.25),
                                          MNumber(-0.5),
                                          imaginary(2),
                                          imaginary(-1),
                                          MNumber(3, 4),
                                          MNumber(-7, 2, true),
                                          MNumber(12, 5, false, true),
                                          MNumber::undefinedNumber()};
    // Each kind, undefined included, goes through expectDrawingMatchesExtent, with describe as its
    // label.
    for (const MNumber& n : numbers)
        expectDrawingMatchesExtent(n, describe(n));
}

TEST(NumberDrawing, OptionsChangeTheWidth)
{
    const QFont font = defaultMathFont();
    TwipsCanvas canvas(10, 10);
    CPoint position(0, 0);
    auto width = [&](const MNumber& n, bool omitSign, bool omitUnit) {
        return n.drawNumber(canvas.painter(), position, font, omitSign, omitUnit, true).width();
    };
    // Omitting the sign narrows -5 to exactly the width of 5, omitting the unit makes 1 zero wide,
    // and i is narrower than 2i.
    EXPECT_LT(width(MNumber(-5), true, false), width(MNumber(-5), false, false));
    EXPECT_EQ(width(MNumber(-5), true, false), width(MNumber(5), false, false));
    EXPECT_EQ(width(MNumber(1), false, true), 0);
    EXPECT_LT(width(imaginary(1), false, false), width(imaginary(2), false, false));
    EXPECT_LT(width(MNumber(-7, 2, true), true, false), width(MNumber(-7, 2, true), false, false));
    // A mixed number is wider than its fraction part alone.
    EXPECT_GT(width(MNumber(7, 2, true), false, false), width(MNumber(1, 2), false, false));
    // measure must give the same size as draw called with true.
    EXPECT_EQ(MNumber(3, 4).measure(), MNumber(3, 4).draw(canvas.painter(), position, true));
}

// ---------------------------------------------------------------------------------------------
// Factor pairs

TEST(NumberFactorPairs, WalksRealThenImaginaryDivisors)
{
    // Starting from 1 × 6, each call moves a to the next divisor: the positive ones, then the
    // negatives, then the same values with the flag. For the imaginary ones b becomes -6/a times
    // i, since 1i · -6i = 6. Every step keeps the product at 6.
    MNumber a(1), b(6);
    std::vector<std::string> seen;
    while (nextNumberFactorPair(a, b)) {
        seen.push_back(describe(a));
        EXPECT_EQ(describe(a * b), "int 6") << describe(a);
        // This stops a walk that would never end after 20 steps.
        ASSERT_LT(seen.size(), 20u);
    }
    const std::vector<std::string> expected = {
        "int 2",   "int 3",   "int 6",   "int -1",   "int -2",   "int -3",   "int -6",  "int 1 i",
        "int 2 i", "int 3 i", "int 6 i", "int -1 i", "int -2 i", "int -3 i", "int -6 i"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(describe(a), "int -6 i"); // the last pair stays
    // The last pair is -6i × 1i. The call that returned false after it left the pair in place.
    EXPECT_EQ(describe(b), "int 1 i");
}

TEST(NumberFactorPairs, RefusesWhatHasNoPairs)
{
    struct Case
    {
        const char* name;
        MNumber a;
        MNumber b;
    };
    // Products that are zero, not integers, undefined, or outside int, INT_MIN included, give
    // false with both numbers unchanged.
    const std::vector<Case> cases = {
        {"zero product", MNumber(0), MNumber(5)},
        {"fraction", MNumber(1, 2), MNumber(4)},
        {"decimal", MNumber(1), MNumber(2.5)},
        {"undefined", MNumber(1), MNumber::undefinedNumber()},
        {"product out of range", MNumber(65536), MNumber(65536)},
        {"product is INT_MIN", MNumber(1), MNumber(INT_MIN)},
    };
    for (Case c : cases) {
        const std::string a = describe(c.a), b = describe(c.b);
        EXPECT_FALSE(nextNumberFactorPair(c.a, c.b)) << c.name;
        EXPECT_EQ(describe(c.a), a) << c.name;
        EXPECT_EQ(describe(c.b), b) << c.name;
    }
    MNumber a(1), b(1);
    ASSERT_TRUE(nextNumberFactorPair(a, b)); // 1 = 1 x 1 goes on with -1 x -1
    EXPECT_EQ(describe(a), "int -1");
    EXPECT_EQ(describe(b), "int -1");
    // 7 × 1 is the last positive pair of 7, so the walk goes on to -1 × -7.
    MNumber p(7), q(1);
    ASSERT_TRUE(nextNumberFactorPair(p, q));
    EXPECT_EQ(describe(p), "int -1");
    EXPECT_EQ(describe(q), "int -7");
}

} // namespace

} // namespace number_test
