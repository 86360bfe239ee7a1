// Terms: the term grammar, normalization (powers of i, zero), products and
// like terms, text forms, the keyed layout cache, drawing and the archive.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "util/core/MathFonts.h"
#include "util/core/SmallHelpers.h"

#include "support/printable_ink_check.h"
#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>

namespace term_test {

namespace {

// Takes the term by value, so the caller's term keeps its state and only the returned copy is
// normalized. Parsed terms stay NeedsNormalizing, so tests that compare text or factor counts go
// through this helper first.
MTerm normalized(MTerm term)
{
    term.normalize();
    return term;
}

// Starts from the coefficient and multiplies in one single-factor term per (symbol, exponent)
// pair, in list order. Cases that need i powers or a zero coefficient folded pass the result
// through normalized().
MTerm termOf(const MNumber& coefficient, std::initializer_list<std::pair<char, int>> factors)
{
    MTerm term(coefficient);
    for (const auto& f : factors)
        term *= MTerm(MVariableFactor(f.first, f.second));
    return term;
}

} // namespace

// ---- Grammar ----------------------------------------------------------------

TEST(TermGrammar, ReadsCoefficientSymbolsAndSubscripts)
{
    // One row per input: the text, whether parse() accepts it, the plain text expected after
    // normalizing, and how many variable factors remain.
    struct Case
    {
        const char* text;
        bool ok;
        const char* plain; // after normalizing; the term 0 when the parse fails
        int factors;
    };
    // Worked rows: "3x2y" reads coefficient 3, then x with subscript 2, then y, so two factors
    // print as "3x2*y". "iii" is i^3, which folds to -i and leaves no factors. A lone "-" is the
    // coefficient -1. Every rejected text normalizes to the term 0 with no factors.
    const Case cases[] = {
        {"3x2y", true, "3x2*y", 2},
        {"x", true, "x", 1},
        {"-x", true, "-x", 1},
        {"-", true, "-1", 0},
        {"2.5", true, "2.5", 0},
        {"0.125ab", true, "0.125ab", 2},
        {"12", true, "12", 0},
        {"2pi", true, "2PI", 1},
        {"PIr", true, "PIr", 3}, // a name followed by a letter is read as letters
        {"PI*x", true, "PI", 1}, // after a name and its subscript the rest is ignored
        {"xx", true, "xx", 1},
        {"ix", true, "ix", 1},
        {"iii", true, "-i", 0},
        {"theta", true, "THETA", 1},
        {"2.5x_[n]y", true, "2.5x_n*y", 2},
        {"x_\"max\"", true, "x_\"max\"", 1},
        {"3$", false, "0", 0},
        {"x3$", false, "0", 0},
        {"x_\"open", false, "0", 0},
        {"", false, "0", 0},
        {"4.", true, "4", 0},
    };
    // Each row is checked twice: parse() on a default term, and the text constructor. parse()
    // leaves the term NeedsNormalizing whether or not it succeeds, so the text checks only hold
    // after normalizing.
    for (const Case& c : cases) {
        MTerm parsed;
        EXPECT_EQ(parsed.parse(c.text), c.ok) << c.text;
        EXPECT_EQ(parsed.state(), MTerm::NeedsNormalizing) << c.text;
        // The constructor must follow the same grammar as parse(): this copy is held to the same
        // text and factor count.
        const MTerm term = normalized(MTerm(c.text));
        EXPECT_EQ(term.plainText(), c.plain) << c.text;
        EXPECT_EQ(term.variables().count(), c.factors) << c.text;
    }
}

TEST(TermGrammar, SubscriptsInTheGrammar)
{
    // A digit straight after a symbol is read as that symbol's subscript, not as an exponent. So
    // "3x2y" gives coefficient 3, an x subscripted "2", and a plain y.
    const MTerm term = normalized(MTerm("3x2y"));
    EXPECT_TRUE(term.coefficient().isInteger(3));
    ASSERT_EQ(term.variables().count(), 2);
    const MVariableFactor& x = term.variables().at(0);
    EXPECT_EQ(x.symbol(), 'x');
    ASSERT_TRUE(x.hasSubscript());
    EXPECT_EQ(x.subscript()->plainText(), "2");
    EXPECT_FALSE(term.variables().at(1).hasSubscript());

    // A bracketed subscript ends at its bracket; the letters after it follow.
    const MTerm bracketed("2.5x_[n+1]y");
    // The subscript "n+1" ends at its closing bracket. y is therefore the second factor, and the
    // coefficient stays 2.5.
    ASSERT_EQ(bracketed.variables().count(), 2);
    EXPECT_TRUE(bracketed.variables().at(0).hasSubscript());
    EXPECT_EQ(bracketed.variables().at(1).symbol(), 'y');
    EXPECT_DOUBLE_EQ(bracketed.coefficient().toDouble(), 2.5);

    // x_1 and x_2 are different variables; x1x1 is x_1 squared.
    EXPECT_EQ(normalized(MTerm("x1x2")).variables().count(), 2);
    // Normalizing merges factors only when both symbol and subscript match: x_1·x_1 becomes one
    // x_1 with exponent 2.
    const MTerm square = normalized(MTerm("x1x1"));
    ASSERT_EQ(square.variables().count(), 1);
    EXPECT_EQ(square.variables().at(0).exponent(), 2);
}

TEST(TermGrammar, EditableTextReadsBack)
{
    // Texts of one term; "*" between factors is the expression parser's business.
    for (const char* text :
         {"3x2", "-x", "PI", "2.5ab", "i", "-i", "5THETA", "x1x1", "ab_\"max\"", "-7.25"}) {
        // Round trip: the plain text of a normalized term must parse back to an equal term. A
        // change to plainText() therefore needs a matching change to the grammar, including the
        // quoted and bracketed subscript forms.
        const MTerm term = normalized(MTerm(text));
        const MTerm back = normalized(MTerm(term.plainText()));
        EXPECT_EQ(back, term) << text << " -> " << term.plainText().constData();
    }
}

TEST(TermGrammar, HugeCoefficients)
{
    // Thirty nines do not fit a 32-bit int, so the coefficient is kept as a decimal rather than an
    // integer.
    const MTerm wide(std::string(30, '9').c_str());
    EXPECT_TRUE(wide.coefficient().isDecimal());
    // 400 nines exceed the double range. The coefficient becomes undefined, but the trailing x is
    // still read as a factor.
    const MTerm beyondDouble((std::string(400, '9') + "x").c_str());
    EXPECT_TRUE(beyondDouble.coefficient().isUndefined());
    EXPECT_EQ(beyondDouble.variables().count(), 1);
    // A value near 1e-401 is below the smallest double, so after normalizing the coefficient is
    // zero.
    const MTerm tiny(("0." + std::string(400, '0') + "1").c_str());
    EXPECT_TRUE(normalized(tiny).coefficient().isZero());
}

TEST(TermGrammar, EveryPrefixOfMalformedTextIsHandled)
{
    // No result is asserted here. Every prefix of texts with unclosed brackets, unclosed quotes,
    // nested brackets or empty subscripts must get through parsing, normalizing and printing
    // without crashing.
    for (const char* text : {"3x_[n", "x_\"ab", "-2.5q_[[x]]", "x_[]", "3.x$y", "pi_\"\""}) {
        const CString full(text);
        // The bound includes n == length, so the full text is tried as well as the empty prefix.
        for (int n = 0; n <= full.GetLength(); ++n) {
            const CString prefix = full.Left(n);
            MTerm term(prefix.constData());
            term.normalize();
            (void)term.plainText();
        }
    }
}

// ---- Normalizing and arithmetic -------------------------------------------------

TEST(TermArithmetic, NormalizeFoldsPowersOfI)
{
    struct Case
    {
        MTerm term;
        const char* plain;
    };
    // Worked rows: i^4 folds to 1, i^3 to -i, and 2·i^2·x to -2x. A zero coefficient drops x^2 and
    // prints "0". The fraction 6/4 is reduced and printed as "3/2x".
    const Case cases[] = {
        {termOf(MNumber(3, true), {{'i', 1}}), "-3"},
        {termOf(MNumber(1), {{'i', 3}}), "-i"},
        {termOf(MNumber(1), {{'i', 4}}), "1"},
        {termOf(MNumber(2), {{'i', 2}, {'x', 1}}), "-2x"},
        {termOf(MNumber(0), {{'x', 2}}), "0"},
        {termOf(MNumber(0, true), {}), "0"},
        {termOf(MNumber(6, 4), {{'x', 1}}), "3/2x"},
    };
    // Every row must end in the Normalized state, not only print the right text.
    for (const Case& c : cases) {
        const MTerm n = normalized(c.term);
        EXPECT_EQ(n.plainText(), c.plain) << c.plain;
        EXPECT_EQ(n.state(), MTerm::Normalized);
    }
    // A negative power of i stays a variable.
    MTerm inverse(MVariableFactor('i', -1));
    inverse.normalize();
    EXPECT_EQ(inverse.variables().count(), 1);
    // 0 has no variables and is real.
    const MTerm zero = normalized(termOf(MNumber(0, true), {{'y', 1}}));
    EXPECT_TRUE(zero.isInteger(0));
    EXPECT_FALSE(zero.hasVariables(true));
}

TEST(TermArithmetic, Products)
{
    // 2x times 3x^-1: the x exponents sum to 0, the factor goes, and 6 remains. Zero times x is 0
    // in either order.
    EXPECT_EQ(MTerm("2x") * termOf(MNumber(3), {{'x', -1}}), MTerm(6));
    EXPECT_EQ(MTerm(0) * MTerm("x"), MTerm(0));
    EXPECT_TRUE((MTerm("x") * MTerm(0)).isInteger(0));
    EXPECT_EQ(MTerm("3xy") * MTerm("2x"), termOf(MNumber(6), {{'x', 2}, {'y', 1}}));
    EXPECT_EQ(MTerm("ix") * MTerm("ix"), termOf(MNumber(-1), {{'x', 2}}));

    // Multiplying a term by itself must read the operand before writing to it: 2x·2x gives 4x^2.
    MTerm product("2x");
    product *= product;
    EXPECT_EQ(product, termOf(MNumber(4), {{'x', 2}}));
}

TEST(TermArithmetic, ResultsOutside32BitsAreUndefined)
{
    // 46341^2 = 2147488281, which is above INT_MAX (2147483647). The coefficient becomes undefined
    // instead of wrapping.
    const MTerm big = MTerm(46341) * MTerm("x");
    const MTerm square = big * big; // 46341^2 > INT_MAX
    EXPECT_TRUE(square.coefficient().isUndefined());

    // Raising x^INT_MAX by one more x overflows the exponent. The overflow shows up as an
    // undefined coefficient, and the list's own overflow flag is false afterwards.
    MTerm high(MNumber(2), MVariableFactor('x', INT_MAX));
    const MTerm tooHigh = high * MTerm("x");
    EXPECT_TRUE(tooHigh.coefficient().isUndefined());
    EXPECT_FALSE(tooHigh.variables().hasExponentOverflow());

    // 1/46341 times 2 is 2/46341, and both parts fit in 32 bits, so the product stays defined.
    const MTerm fraction = MTerm(MNumber(1, 46341)) * MTerm(MNumber(2));
    EXPECT_FALSE(fraction.coefficient().isUndefined());
}

TEST(TermArithmetic, LikeTerms)
{
    // Like terms need the same variable part, whatever the coefficient or factor order. 3x^2y and
    // -yx^2 match. An extra i, a different letter, or a different subscript (x_1 against x_2)
    // makes them unlike.
    EXPECT_TRUE(isLikeTerm(MTerm("3xxy"), MTerm("-yxx")));
    EXPECT_FALSE(isLikeTerm(MTerm("3x"), MTerm("3ix")));
    EXPECT_FALSE(isLikeTerm(MTerm("3x"), MTerm("3y")));
    EXPECT_FALSE(isLikeTerm(MTerm("x1"), MTerm("x2")));

    // addLikeTerm() sums the coefficients in place: 3x + (-x) = 2x. Then 2x + (-2x) = 0, and the
    // variables are dropped as well.
    MTerm sum("3x");
    EXPECT_TRUE(sum.addLikeTerm(MTerm("-x")));
    EXPECT_EQ(sum, MTerm("2x"));
    EXPECT_TRUE(sum.addLikeTerm(MTerm("-2x")));
    EXPECT_TRUE(sum.isInteger(0));
    EXPECT_FALSE(sum.hasVariables(false));

    // A real integer and 2i are not like terms. The call returns false and leaves the term at 3.
    MTerm real(3);
    EXPECT_FALSE(real.addLikeTerm(MTerm("2i")));
    EXPECT_TRUE(real.isInteger(3));
}

TEST(TermArithmetic, EqualityAndConstructors)
{
    // Factor order does not matter for equality, but subscripts do: 2x is not 2x_1.
    EXPECT_EQ(MTerm("xy"), MTerm("yx"));
    EXPECT_NE(MTerm("2x"), MTerm("2x1"));
    EXPECT_EQ(MTerm('x', 2), normalized(MTerm("xx")));
    EXPECT_TRUE(MTerm('x', 0).isInteger(1)); // x^0
    EXPECT_TRUE(MTerm('i', 2).isInteger(0));
    EXPECT_TRUE(MTerm('3', 1).isInteger(0));
    // The three-argument form takes symbol, exponent and coefficient: PI, 2, 3 prints as "3PI*PI".
    EXPECT_EQ(MTerm(MSymbol::Pi, 2, 3).plainText(), "3PI*PI");
    EXPECT_TRUE(MTerm('x', 1, 3).isInteger(0));
    EXPECT_TRUE(MTerm(MSymbol::Pi, 1, 0).isInteger(0));
    // Construction sets the state: an integer coefficient, or one with a plain x^2, starts
    // Normalized. A decimal coefficient, or an i factor, starts NeedsNormalizing.
    EXPECT_EQ(MTerm(MNumber(2)).state(), MTerm::Normalized);
    EXPECT_EQ(MTerm(MNumber(2.5)).state(), MTerm::NeedsNormalizing);
    EXPECT_EQ(MTerm(MNumber(2), MVariableFactor('x', 2)).state(), MTerm::Normalized);
    EXPECT_EQ(MTerm(MNumber(0), MVariableFactor('x', 2)), MTerm(0));
    EXPECT_EQ(MTerm(MNumber(2), MVariableFactor('i', 1)).state(), MTerm::NeedsNormalizing);
    EXPECT_TRUE(MTerm().isInteger(0));
}

TEST(TermQueries, ConstantsAndParts)
{
    // The term is -6·PI·e·x. In isConstant(), the first flag lets PI count as a constant and the
    // second lets e count: 3PI passes only with the first flag, 2e with the second.
    const MTerm term = normalized(termOf(MNumber(-6), {{MSymbol::Pi, 1}, {'e', 1}, {'x', 1}}));
    EXPECT_TRUE(MTerm("3PI").isConstant(true, false));
    EXPECT_FALSE(MTerm("3PI").isConstant(false, false));
    EXPECT_TRUE(MTerm("2e").isConstant(false, true));
    EXPECT_FALSE(term.isConstant(true, true));
    EXPECT_FALSE(term.isRealTerm(false));
    EXPECT_TRUE(term.isRealTerm(true));
    EXPECT_FALSE(MTerm("2i").isRealTerm(true));
    // 4x^2 can never be negative. 4x can be negative depending on x, and -4 already is.
    EXPECT_TRUE(MTerm("4xx").isNeverNegative());
    EXPECT_FALSE(MTerm("4x").isNeverNegative());
    EXPECT_FALSE(MTerm("-4").isNeverNegative());
    EXPECT_TRUE(MTerm("i").isImaginary());

    // With both flags set, PI and e leave the variable part and only x remains. With neither set,
    // the constant part is -6PI*e. Setting the first flag takes PI out of it, leaving -6e.
    EXPECT_EQ(term.variablePart(true, true).plainText(), "x");
    EXPECT_EQ(normalized(term.constantPart(false, false)).plainText(), "-6PI*e");
    EXPECT_EQ(normalized(term.constantPart(true, false)).plainText(), "-6e");
    // -6 plus three variables counts as 4. The unit coefficient of x is not counted, but the lone
    // 1 still counts as one factor.
    EXPECT_EQ(term.factorCount(), 4);
    EXPECT_EQ(MTerm("x").factorCount(), 1);
    EXPECT_EQ(MTerm(1).factorCount(), 1);

    // toInteger() succeeds only for a variable-free real integer and writes it through the
    // reference. 7x and 7i are refused.
    int value = 0;
    EXPECT_TRUE(MTerm(-7).toInteger(value));
    EXPECT_EQ(value, -7);
    EXPECT_FALSE(MTerm("7x").toInteger(value));
    EXPECT_FALSE(MTerm("7i").isRealIntegerConstant());

    // Exponents 3 and 3 both divide by 3, so the cube root is xy. They do not divide by 2. On the
    // tie, highestPowerSymbol() reports x, the first factor. factorArray(false) gives each factor
    // with exponent 1, while factorArray(true) keeps the 3.
    MTerm cube = normalized(MTerm("xxxyyy"));
    MTerm root;
    EXPECT_TRUE(cube.variableRoot(3, root));
    EXPECT_EQ(normalized(root), MTerm("xy"));
    EXPECT_FALSE(cube.variableRoot(2, root));
    EXPECT_EQ(cube.highestPowerSymbol(false), 'x');
    // The bound is the absolute value of the coefficient, 12 for -12x.
    EXPECT_DOUBLE_EQ(MTerm("-12x").magnitudeBound(), 12.0);
    EXPECT_EQ(cube.exponentOf('y'), 3);
    EXPECT_EQ(cube.symbols(false, false), "xy");
    EXPECT_EQ(cube.factorArray(false).size(), 2u);
    EXPECT_EQ(cube.factorArray(false)[0].exponent(), 1);
    EXPECT_EQ(cube.factorArray(true)[0].exponent(), 3);

    // takeExponent() moves the exponent 3 out into an expression and leaves x. A second call has
    // no exponent to take and returns false.
    MTerm power = normalized(MTerm("xxx"));
    MExpression exponent;
    EXPECT_TRUE(power.takeExponent(exponent));
    EXPECT_TRUE(exponent.equalsInteger(3));
    EXPECT_EQ(power, MTerm("x"));
    EXPECT_FALSE(power.takeExponent(exponent));
}

TEST(TermQueries, DigitCounts)
{
    // Digit counts cover the coefficient and the exponents. A unit coefficient adds no digits, as
    // with -x and i, while a lone 1 counts as one digit. x^12 gives 2 from its exponent, and 2.125
    // has 3 decimal places.
    EXPECT_EQ(MTerm("-x").maxDigits(), 0);
    EXPECT_EQ(MTerm("i").maxDigits(), 0);
    EXPECT_EQ(MTerm(1).maxDigits(), 1);
    EXPECT_EQ(MTerm("123x").maxDigits(), 3);
    EXPECT_EQ(normalized(MTerm("xxxxxxxxxxxx")).maxDigits(), 2);
    EXPECT_EQ(MTerm("2.125x").maxDecimalPlaces(), 3);
}

// ---- Text -------------------------------------------------------------------------

TEST(TermText, PlainAndMarkup)
{
    // markupText(0) gives the TeX form (\frac, \pi, braces) and markupText(1) the ASCII math form
    // (1/2, pi, x^2).
    struct Case
    {
        MTerm term;
        const char* plain;
        const char* latex;
        const char* ascii;
    };
    // Degrees with coefficient 1 prints "DEGREES" in plain text but "1°" in markup. The unit
    // coefficient is only left out of the plain form here.
    const Case cases[] = {
        {MTerm("-x"), "-x", "-x", "-x"},
        {MTerm(-1), "-1", "-1", "-1"},
        {MTerm(1), "1", "1", "1"},
        {MTerm("x"), "x", "x", "x"},
        {normalized(MTerm("3xxy")), "3xxy", "3x^2y", "3x^2y"},
        {MTerm(MSymbol::Degrees, 1, 1), "DEGREES", "1\xC2\xB0", "1\xC2\xB0"},
        {MTerm(MSymbol::Degrees, 1, 45), "45DEGREES", "45\xC2\xB0", "45\xC2\xB0"},
        {normalized(MTerm("2i")), "2i", "2i", "2i"},
        {normalized(MTerm("-i")), "-i", "-i", "-i"},
        {normalized(termOf(MNumber(1, 2), {{'x', 1}})), "1/2x", "\\frac12x", "1/2x"},
        {normalized(termOf(MNumber(-1), {{MSymbol::Pi, 1}, {'r', 2}})), "-PI*rr", "-\\pi r^2",
         "-pir^2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.term.plainText(), c.plain) << c.plain;
        EXPECT_EQ(c.term.markupText(0), c.latex) << c.plain;
        EXPECT_EQ(c.term.markupText(1), c.ascii) << c.plain;
        EXPECT_TRUE(c.term.hasMarkupText(0));
    }
    // Options: the sign and a unit coefficient can be left out.
    EXPECT_EQ(MTerm("-3x").markupText(0, true, false), "3x");
    EXPECT_EQ(MTerm(-1).markupText(0, false, true), "-");
    EXPECT_EQ(MTerm(MSymbol::Degrees, 1, 1).markupText(0, false, true), "\xC2\xB0");
    EXPECT_EQ(MTerm(-1).markupText(0, true, true), "");
}

TEST(TermText, MathJaxWrapping)
{
    // Kind 0 wraps the TeX form in \( and \); kind 2 wraps the same body in backticks.
    EXPECT_EQ(normalized(MTerm("3xx")).mathJaxText(0), "\\(3x^2\\)");
    EXPECT_EQ(normalized(MTerm("3xx")).mathJaxText(2), "`3x^2`");
}

// ---- Drawing --------------------------------------------------------------------

TEST(TermDrawing, DrawingMatchesItsExtent)
{
    // One case per layout path: sign, exponents, i, degree sign, Greek letters, both subscript
    // kinds, a fraction coefficient and an undefined value.
    struct Case
    {
        const char* name;
        MTerm term;
    };
    const Case cases[] = {
        {"integer", MTerm(-42)},
        {"monomial", normalized(MTerm("3xxy"))},
        {"minus variable", MTerm("-x")},
        {"decimal", MTerm("2.5ab")},
        {"imaginary", normalized(MTerm("-2ix"))},
        {"degrees", MTerm(MSymbol::Degrees, 1, 1)},
        {"greek", normalized(termOf(MNumber(-1), {{MSymbol::Pi, 1}, {'r', 2}}))},
        {"subscripts", MTerm("3x2y")},
        {"text subscript", MTerm("v_\"max\"")},
        {"fraction", normalized(termOf(MNumber(-3, 4), {{'x', 1}}))},
        {"undefined", MTerm(MNumber(1, 0))},
    };
    for (const Case& c : cases)
        expectDrawingMatchesExtent(c.term, c.name);
}

TEST(TermDrawing, LayoutCacheIsKeyedByFontAndOptions)
{
    // The cached layout must depend on the font and the flags. Leaving out the sign narrows -5, a
    // doubled font widens it, and repeating the first call returns the same extent.
    TwipsCanvas canvas(20, 20);
    CPoint origin(0, 0);
    const QFont& font = defaultMathFont();
    const MTerm term = MTerm(-5);

    const MExtent full = term.drawTerm(canvas.painter(), origin, font, false, false, true);
    const MExtent unsigned5 = term.drawTerm(canvas.painter(), origin, font, true, false, true);
    EXPECT_LT(unsigned5.width(), full.width());
    const MExtent big =
        term.drawTerm(canvas.painter(), origin, scaledFont(font, 2, 1), false, false, true);
    EXPECT_GT(big.width(), full.width());
    EXPECT_EQ(term.drawTerm(canvas.painter(), origin, font, false, false, true), full);

    // Changes drop the cached layout.
    MTerm changed("x");
    const MExtent x = changed.drawTerm(canvas.painter(), origin, font, false, false, true);
    // Each edit must drop the cached layout: -x is wider than x, -123x wider still, and x^2 adds
    // an exponent on top of that.
    changed.negate();
    EXPECT_GT(changed.drawTerm(canvas.painter(), origin, font, false, false, true).width(),
              x.width());
    changed.setCoefficient(MNumber(-123));
    const MExtent wide = changed.drawTerm(canvas.painter(), origin, font, false, false, true);
    EXPECT_GT(wide.width(), x.width());
    changed.setExponent('x', 2);
    EXPECT_GT(changed.drawTerm(canvas.painter(), origin, font, false, false, true).width(),
              wide.width());
    // measure() must agree with drawTerm() when called with these flags.
    EXPECT_EQ(changed.measure().width(),
              changed.drawTerm(canvas.painter(), origin, font, false, false, true).width());
}

TEST(TermDrawing, MeasuresOnAWorkerThread)
{
    // A copy measured on another thread must give the same extent as the original measured here,
    // and the width must be non-zero.
    const MTerm term = normalized(MTerm("-3x2yy"));
    const MExtent here = term.measure();
    MExtent there;
    std::thread worker([&] { there = MTerm(term).measure(); });
    worker.join();
    EXPECT_EQ(there, here);
    EXPECT_GT(here.width(), 0);
}

// ---- Hash and archive -------------------------------------------------------------

TEST(TermFingerprint, FollowsTheFormula)
{
    // Worked formula: for -3x^2y the list fingerprint is 55·53, the variable list test's value for
    // x^2y. That value is rotated right by 5 and used as the power of the coefficient's
    // fingerprint, modulo 4294967291.
    const MTerm term = normalized(MTerm("-3xxy"));
    const quint32 expected = modPow(term.coefficient().fingerprint(),
                                    static_cast<int>(rotateRight(55u * 53u, 5)), 4294967291u);
    EXPECT_EQ(term.fingerprint(), expected);
    EXPECT_EQ(MTerm("3xy").fingerprint(), MTerm("3yx").fingerprint());
    EXPECT_NE(MTerm("3xy").fingerprint(), MTerm("3xxy").fingerprint());
}

TEST(TermArchive, RoundTripsByteForByte)
{
    // The terms cover zero, a digit subscript, a decimal coefficient with PI, a fraction with a
    // negative exponent, a text subscript, and an imaginary term.
    const MTerm terms[] = {
        MTerm(0),
        MTerm("3x2y"),
        normalized(termOf(MNumber(-2.5), {{MSymbol::Pi, 1}, {'r', 2}})),
        normalized(termOf(MNumber(7, 3), {{'z', -4}})),
        MTerm("v_\"max\"w"),
        normalized(MTerm("5i")),
    };
    for (const MTerm& term : terms) {
        const QByteArray bytes = storeValue(term);
        // back starts as "q", so loading must replace every part of an existing term. State,
        // equality, text and the re-stored bytes must all match the original.
        MTerm back("q");
        loadValue(bytes, back);
        EXPECT_EQ(back.state(), term.state()) << term.plainText().constData();
        EXPECT_EQ(back, term) << term.plainText().constData();
        EXPECT_EQ(back.plainText(), term.plainText());
        EXPECT_EQ(storeValue(back), bytes) << term.plainText().constData();
    }
    // The record: number, list, state.
    const QByteArray zero = storeValue(MTerm(0));
    // The middle -100, 2, 0 has the same layout as a variable list record with 0 factors (see the
    // variable list archive test), and the final 40 is the stored state.
    EXPECT_EQ(zero,
              RecordBytes().i32(1003).i32(2).i32(0).i32(0).i32(-100).i32(2).i32(0).i32(40).bytes());
}

TEST(TermArchive, OlderRecordsAndHostileBytes)
{
    // An older number (bare kind 3), an older list (count 1: 'x', 2), state 45.
    MTerm old;
    // Besides the old layout, the stored state 45 is not taken as it is: the loaded term comes
    // back NeedsNormalizing.
    loadValue(RecordBytes().i32(3).i32(5).i32(1).i8('x').i32(2).i32(45).bytes(), old);
    EXPECT_EQ(old.state(), MTerm::NeedsNormalizing);
    EXPECT_EQ(old, termOf(MNumber(5), {{'x', 2}}));

    // A stored state other than 40 means the term must be normalized again.
    MTerm odd;
    loadValue(RecordBytes().i32(3).i32(5).i32(0).i32(777).bytes(), odd);
    EXPECT_EQ(odd.state(), MTerm::NeedsNormalizing);

    // Every strict prefix of a valid record must make tryLoadValue() return false, not succeed
    // with partial data.
    const QByteArray bytes = storeValue(MTerm("-3x_[n]y_\"max\""));
    for (int n = 0; n < bytes.size(); ++n) {
        MTerm cut;
        EXPECT_FALSE(tryLoadValue(bytes.left(n), cut)) << "prefix of " << n << " bytes";
    }
    // Each bit of the record is flipped in turn. When a damaged record still loads, the term must
    // survive normalizing and printing; nothing else is checked.
    for (int i = 0; i < bytes.size() * 8; ++i) {
        QByteArray flipped(bytes);
        flipped[i / 8] = static_cast<char>(flipped[i / 8] ^ (1 << (i % 8)));
        MTerm damaged;
        if (tryLoadValue(flipped, damaged)) {
            damaged.normalize();
            (void)damaged.plainText();
            (void)damaged.markupText(0);
        }
    }
}

TEST(TermArchive, DeeplyNestedSubscriptsAreRefused)
{
    // y with a subscript whose term is y with a subscript ..., 300 levels deep.
    MTerm term("x");
    // Each pass wraps the previous term as the subscript expression of y, so after n passes the
    // term is n + 1 levels deep.
    for (int depth = 0; depth < 300; ++depth) {
        const MTerm wrapped(MNumber(1),
                            MVariableFactor('y', 1, new MMathObject(MExpression(term))));
        term = wrapped;
        // At this depth the store-and-load round trip still works and gives the same bytes. Only
        // the full 300-level chain must be refused.
        if (depth == 20) {
            MTerm back;
            ASSERT_TRUE(tryLoadValue(storeValue(term), back));
            EXPECT_EQ(storeValue(back), storeValue(term));
        }
    }
    // Reading would refuse it, so saving does.
    EXPECT_THROW(storeValue(term), MArchiveTooDeepToSave);
}

} // namespace term_test
