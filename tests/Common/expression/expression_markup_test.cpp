// LaTeX and AsciiMath markup of expression trees: the entry's options, the
// writer of every non-payload node type, the multiplication-sign rule of
// products and the notation settings.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace expression_markup_test {

namespace {

using E = MExpression;

E t(const char* text)
{
    MTerm term(text);
    term.normalize();
    return E(term);
}

E power(char letter, int exponent)
{
    return E(MTerm(letter, exponent));
}

E node(int type, const E& a)
{
    return E(type, new E(a));
}

E node(int type, const E& a, const E& b)
{
    return E(type, new E(a), new E(b));
}

// Builds a node of any arity from a list whose first child goes through the constructor and whose
// later children are appended in list order. The list must not be empty, since `*children.begin()`
// is read unchecked. Order carries meaning, e.g. a limit reads {variable, point, body, side}.
E nodeOf(int type, std::initializer_list<E> children)
{
    E result = node(type, *children.begin());
    for (auto it = children.begin() + 1; it != children.end(); ++it) {
        result.childArray().append(new E(*it));
    }
    return result;
}

// Takes the expression by value so shared constants such as `x` and `one` keep their codes. The
// code is set on every node of the tree, unlike `setDisplayCode`, which the quotient tests use on
// one node.
E withCode(E e, int code)
{
    e.setDisplayCodeEverywhere(code);
    return e;
}

// Converts to `std::string` so that `EXPECT_EQ` compares text rather than character pointers. The
// same holds for `ascii` below.
std::string latex(const E& e)
{
    return e.markupText(MPrintable::kLatex).constData();
}

std::string ascii(const E& e)
{
    return e.markupText(MPrintable::kAsciiMath).constData();
}

// One expression with its expected LaTeX and AsciiMath text. `name` only labels failures.
struct Case
{
    const char* name;
    E expression;
    const char* latex;
    const char* ascii;
};

// Uses EXPECT rather than ASSERT, so a wrong LaTeX string still lets the AsciiMath check run.
// `SCOPED_TRACE` prints the case name with either failure.
void expectMarkup(const Case& c)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(latex(c.expression), c.latex);
    EXPECT_EQ(ascii(c.expression), c.ascii);
}

// Restores the default notation after a test that changes it.
class NotationTest : public ::testing::Test
{
protected:
    // Tests that change the greatest-integer or combinatorics style rely on this to undo it.
    // Without it, a later test reading `combinatoricsStyle() == 0` or the default floor notation
    // would see leftover settings.
    void TearDown() override { MNotationSettings::resetToDefaults(); }
};

// These are built once and shared by every test. Being const, they are copied whenever a case
// wraps or changes them.
const E x = t("x");
const E y = t("y");
const E one = E(1);
const E two = E(2);

} // namespace

TEST(ExpressionMarkup, SumsWriteNegativeAddendsAsSubtractions)
{
    // `half` is −1 over 2. Its leading minus becomes the sign between addends ("-\frac12+x")
    // unless code 301 (`NegativeInParens`) brackets the whole quotient.
    const E half = node(E::Quotient, E(-1), two);
    const Case cases[] = {
        {"x + (-3)", x + E(-3), "x-3", "x-3"},
        {"x + y + (-2x)", nodeOf(E::Sum, {x, y, t("-2x")}), "x+y-2x", "x+y-2x"},
        {"-1/2 + x, code 302", half + x, "-\\frac12+x", "-1/2+x"},
        {"-1/2 + x, code 301", withCode(half + x, E::NegativeInParens),
         "\\left(-\\frac12\\right)+x", "(-1/2)+x"},
        // A negative imaginary part is subtracted as a real one is.
        {"3 + (-2i)", nodeOf(E::Sum, {E(3), E(MNumber(-2, true))}), "3-2i", "3-2i"},
        {"3 + (-i)", nodeOf(E::Sum, {E(3), E(MNumber(-1, true))}), "3-i", "3-i"},
        {"3 + 2i", nodeOf(E::Sum, {E(3), E(MNumber(2, true))}), "3+2i", "3+2i"},
        // ... and so is a product or quotient led by one, as a complex number
        // with a radical or fraction in its imaginary part has it.
        {"3 + (-3i)(sqrt 3)", E(3) + E(MNumber(-3, true)) * E("sqrt(3)"), "3-3i\\sqrt3",
         "3-3isqrt(3)"},
        {"3 + (-i)(sqrt 3)", E(3) + E(MNumber(-1, true)) * E("sqrt(3)"), "3-i\\sqrt3",
         "3-isqrt(3)"},
        {"3 + (-3i)/2", E(3) + node(E::Quotient, E(MNumber(-3, true)), two), "3-\\frac{3i}2",
         "3-(3i)/2"},
        // A sum inside a sum stands without parentheses: its first term's
        // minus is the sign between.
        {"1/x + (-v + 8)", node(E::Sum, node(E::Quotient, one, x), node(E::Sum, t("-v"), E(8))),
         "\\frac1x-v+8", "1/x-v+8"},
        // A leading factor or numerator that is a sum is no sign of the whole.
        {"3 + (-v + 8)x", E(3) + nodeOf(E::Product, {t("-v") + E(8), x}), "3+(-v+8)x", "3+(-v+8)x"},
        {"3 + (-v + 8)/2", E(3) + node(E::Quotient, t("-v") + E(8), two), "3+\\frac{-v+8}2",
         "3+(-v+8)/2"},
    };
    // Each case is checked in both formats. A failing case does not stop the ones after it.
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, QuotientsStackedAndOnOneLine)
{
    // Stacked, the numerator's minus is pulled in front of the fraction bar: −x over 2 is written
    // "-\frac x2", not "\frac{-x}2".
    const E minusXOverTwo = node(E::Quotient, t("-x"), two);
    E inlineQuotient = minusXOverTwo;
    // The inline form writes a division sign ("\div" in LaTeX, "-:" in AsciiMath). The leading
    // minus stays before the numerator.
    inlineQuotient.setDisplayCode(E::QuotientInline, true);
    // An inline denominator that is negative is bracketed, "x\div(-3)", so the minus is not read
    // as a second operator.
    E inlineNegativeDenominator = node(E::Quotient, x, E(-3));
    inlineNegativeDenominator.setDisplayCode(E::QuotientInline, true);
    // An inline denominator that is a sum is bracketed, "x\div(x+1)". A stacked one needs no
    // brackets, as the "(x+1)/y" case shows for the numerator's braces.
    E inlineSumDenominator = node(E::Quotient, x, x + one);
    inlineSumDenominator.setDisplayCode(E::QuotientInline, true);
    const Case cases[] = {
        {"-x/2 stacked pulls the sign", minusXOverTwo, "-\\frac x2", "-x/2"},
        {"-x/2 with a division sign", inlineQuotient, "-x\\div2", "-x-:2"},
        {"x/(x+1) with a division sign", inlineSumDenominator, "x\\div(x+1)", "x-:(x+1)"},
        {"x/(-3) with a division sign", inlineNegativeDenominator, "x\\div(-3)", "x-:(-3)"},
        {"1/2", node(E::Quotient, one, two), "\\frac12", "1/2"},
        {"(x+1)/y", node(E::Quotient, x + one, y), "\\frac{x+1}y", "(x+1)/y"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, PowersAndTrigonometricFunctions)
{
    // `sine` is reused as a base. With exponent 2 the exponent is moved after the function name
    // ("\sin^2x"); with exponent x the base is bracketed instead. This matches `isTrigPower` being
    // true only for the first.
    const E sine = node(E::Sine, x);
    const Case cases[] = {
        {"x^2", x ^ two, "x^2", "x^2"},
        {"x^12", x ^ E(12), "x^{12}", "x^12"},
        {"x^(-1)", x ^ E(-1), "x^{-1}", "x^-1"},
        {"x^(y+1)", x ^ (y + one), "x^{y+1}", "x^(y+1)"},
        {"(x+1)^2", (x + one) ^ two, "(x+1)^2", "(x+1)^2"},
        {"(2x)^2", t("2x") ^ two, "(2x)^2", "(2x)^2"},
        {"sin x", sine, "\\sin x", "sinx"},
        {"cos(x+1)", node(E::Cosine, x + one), "\\cos(x+1)", "cos(x+1)"},
        {"sin(x)^2 puts the exponent after the name", sine ^ two, "\\sin^2x", "sin^2x"},
        {"sin(x)^x parenthesizes the base", sine ^ x, "(\\sin x)^x", "(sinx)^x"},
        {"arcsin x", node(E::InverseSine, x), "\\sin^{-1}x", "sin^-1x"},
        {"arccot x", node(E::InverseCotangent, x), "\\cot^{-1}x", "cot^-1x"},
        {"sin(1/2) writes the AsciiMath frac form", node(E::Sine, node(E::Quotient, one, two)),
         "\\sin\\frac12", "sinfrac(1)(2)"},
        {"sin(sin x)", node(E::Sine, sine), "\\sin(\\sin x)", "sin(sinx)"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, LimitsCompositionsAndPrimeDerivatives)
{
    const E oneOverX = node(E::Quotient, one, x);
    // The fourth child picks the side: 1 writes "^+" and −1 writes "^-". The three-child form
    // below is two-sided.
    const E fromRight = nodeOf(E::Limit, {x, E(0), oneOverX, E(1)});
    // A negative approach point gets a space after "->" in AsciiMath ("x-> -2"), keeping the arrow
    // and the minus apart.
    const E fromLeftAtMinusTwo = nodeOf(E::Limit, {x, E(-2), oneOverX, E(-1)});
    // When the point is a quotient such as π/2, the side mark is attached through an empty group:
    // "\!{}^+" in LaTeX, "{::}^+" in AsciiMath. This keeps the "+" from being read as the
    // fraction's exponent.
    const E towardsHalfPi = nodeOf(E::Limit, {x, node(E::Quotient, t("PI"), two), oneOverX, one});
    // A prime derivative takes the order first and the function second. Orders 1 to 3 are written
    // as primes, a letter order as "^{(n)}", and a base with a coefficient is bracketed, "(2f)'".
    const E f = t("f");
    const E g = t("g");
    const Case cases[] = {
        {"two-sided", nodeOf(E::Limit, {x, E(0), x + one}), "\\lim_{x\\to0}(x+1)",
         "lim_(x->0)(x+1)"},
        {"from the right", fromRight, "\\lim_{x\\to0^+}\\frac1x", "lim_(x->0^+)1/x"},
        {"from the left at -2", fromLeftAtMinusTwo, "\\lim_{x\\to-2^-}\\frac1x",
         "lim_(x-> -2^-)1/x"},
        {"towards pi/2", towardsHalfPi, "\\lim_{x\\to\\frac\\pi2\\!{}^+}\\frac1x",
         "lim_(x->pi/2{::}^+)1/x"},
        {"f o g", node(E::Composition, f, g), "f\\circ g", "f@g"},
        {"f o (x+1)", node(E::Composition, f, x + one), "f\\circ(x+1)", "f@(x+1)"},
        {"f'", node(E::PrimeDerivative, one, f), "f'", "f^'"},
        {"f''", node(E::PrimeDerivative, two, f), "f''", "f^\xE2\x80\xB3"},
        {"f'''", node(E::PrimeDerivative, E(3), f), "f'''", "f^\xE2\x80\xB4"},
        {"f of order n", node(E::PrimeDerivative, t("n"), f), "f^{(n)}", "f^((n))"},
        {"(2f)'", node(E::PrimeDerivative, one, t("2f")), "(2f)'", "(2f)^'"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, MalformedLimitIsStyledText)
{
    // A limit with only two children is malformed. Its LaTeX is styled red text rather than an
    // empty string, so a limit is the one node type whose missing parts still write something.
    const E limit = node(E::Limit, x, E(0));
    EXPECT_EQ(latex(limit),
              "<span style=\"font-weight:bold;font-style:italic;color:red\">Invalid Limit</span>");
}

TEST(ExpressionMarkup, AbsoluteValuesNormsAndFactorials)
{
    // Bars around a flat argument are plain. A tall argument such as x^2 gets "\left|…\right|".
    // When bars nest, the outer ones switch to `abs(…)` in AsciiMath so each pair can be matched.
    const Case cases[] = {
        {"|x|", node(E::AbsoluteValue, x), "|x|", "|x|"},
        {"|x^2|", node(E::AbsoluteValue, x ^ two), "\\left|x^2\\right|", "|x^2|"},
        {"|x+|y||: nested bars pair", node(E::AbsoluteValue, x + node(E::AbsoluteValue, y)),
         "\\left|x+\\left|y\\right|\\right|", "abs(x+|y|)"},
        {"norm x", node(E::Norm, x), "|x|", "|x|"},
        {"n!", node(E::Factorial, t("n")), "n!", "n!"},
        {"5!", node(E::Factorial, E(5)), "5!", "5!"},
        {"(x+1)!", node(E::Factorial, x + one), "(x+1)!", "(x+1)!"},
        {"(2n)!", node(E::Factorial, t("2n")), "(2n)!", "(2n)!"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, RootsAndLogarithms)
{
    // The logarithm's first child is its base: base e writes "\ln", base 10 writes "\log", and any
    // other base is subscripted, braced when it has two digits ("\log_{12}"). A root's first child
    // is its index, and index 2 writes "\sqrt".
    const E e = t("e");
    const Case cases[] = {
        {"square root of x", node(E::Root, two, x), "\\sqrt x", "sqrt(x)"},
        {"square root of 2", node(E::Root, two, two), "\\sqrt2", "sqrt(2)"},
        {"square root of a sum", node(E::Root, two, x + one), "\\sqrt{x+1}", "sqrt(x+1)"},
        {"root of a root is braced", node(E::Root, two, node(E::Root, two, x)), "\\sqrt{\\sqrt x}",
         "sqrt(sqrt(x))"},
        {"cube root", node(E::Root, E(3), x + one), "\\sqrt[3]{x+1}", "root(3)(x+1)"},
        {"ln x", node(E::Logarithm, e, x), "\\ln x", "lnx"},
        {"log x", node(E::Logarithm, E(10), x), "\\log x", "logx"},
        {"log_2(x+1)", node(E::Logarithm, two, x + one), "\\log_2(x+1)", "log_2(x+1)"},
        {"log_b(2x)", node(E::Logarithm, t("b"), t("2x")), "\\log_b2x", "log_b2x"},
        {"log_12 x", node(E::Logarithm, E(12), x), "\\log_{12}x", "log_12x"},
        {"log_2(x^2)", node(E::Logarithm, two, x ^ two), "\\log_2x^2", "log_2x^2"},
        {"log_2(1/x)", node(E::Logarithm, two, node(E::Quotient, one, x)), "\\log_2\\frac1x",
         "log_2frac(1)(x)"},
        {"ln(x * y)", node(E::Logarithm, e, x * y), "\\ln(x\\cdot y)", "ln(x*y)"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, ProductsChooseSignsAndParentheses)
{
    // These cases trace the rule tested directly in `MultiplicationSignRule`. Constant before
    // variable is juxtaposed ("3x"), constant before constant gets "\cdot", and a factor of −1 is
    // written as its sign alone unless code 301 brackets it.
    const E three = E(3);
    const E sine = node(E::Sine, x);
    const Case cases[] = {
        {"1 * x leaves out the 1", one * x, "x", "x"},
        {"-1 * x writes only the sign", E(-1) * x, "-x", "-x"},
        {"-1 * x with code 301", withCode(E(-1) * x, E::NegativeInParens), "(-1)x", "(-1)x"},
        {"3 * x", three * x, "3x", "3x"},
        {"3 * 5", three * E(5), "3\\cdot5", "3*5"},
        {"3 * 5, cross", withCode(three * E(5), E::ProductCross), "3\\times5", "3xx5"},
        {"x * y", x * y, "x\\cdot y", "x*y"},
        {"2 * x^2", two * (x ^ two), "2x^2", "2x^2"},
        {"x^2 * y", (x ^ two) * y, "x^2\\cdot y", "x^2*y"},
        {"x^2 * y^3", (x ^ two) * (y ^ E(3)), "x^2y^3", "x^2y^3"},
        {"2 * (x+1)", two * (x + one), "2(x+1)", "2(x+1)"},
        {"(x+1)(x-1)", (x + one) * (x + E(-1)), "(x+1)(x-1)", "(x+1)(x-1)"},
        {"1/2 * x", node(E::Quotient, one, two) * x, "\\frac12x", "1/2x"},
        {"x/2 * y", node(E::Quotient, x, two) * y, "\\frac x2\\cdot y", "x/2*y"},
        {"sin x cos x", sine * node(E::Cosine, x), "\\sin x\\cos x", "sinxcosx"},
        {"sin x * 2", sine * two, "\\sin x\\cdot2", "sinx*2"},
        {"3! 4!", node(E::Factorial, three) * node(E::Factorial, E(4)), "3!4!", "3!4!"},
        {"x * 3!", x * node(E::Factorial, three), "x\\cdot3!", "x*3!"},
        {"2 sqrt x", two * node(E::Root, two, x), "2\\sqrt x", "2sqrt(x)"},
        {"x sqrt x: juxtaposed", x * node(E::Root, two, x), "x\\sqrt x", "xsqrt(x)"},
        {"3 * (-2)", three * E(-2), "3\\cdot(-2)", "3*(-2)"},
        {"3 * (-2), code 301", withCode(three * E(-2), E::NegativeInParens), "3\\cdot(-2)",
         "3*(-2)"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, ProductsWithoutSignBracketEveryFactor)
{
    // With `ProductNoSign` each factor is bracketed, using `\left`…`\right` in LaTeX when it is
    // tall. A power whose base is already bracketed is not bracketed again. A unit factor of 1 is
    // dropped, while −1 is kept as a factor, "(-1)(x)".
    const Case cases[] = {
        {"3 x", withCode(E(3) * x, E::ProductNoSign), "(3)(x)", "(3)(x)"},
        {"2 x^2", withCode(two * (x ^ two), E::ProductNoSign), "(2)\\left(x^2\\right)", "(2)(x^2)"},
        {"3 (x+1)^2 keeps the bracketed base", withCode(E(3) * ((x + one) ^ two), E::ProductNoSign),
         "(3)(x+1)^2", "(3)(x+1)^2"},
        {"1 x: the lone factor is bracketed as with a sign", withCode(one * x, E::ProductNoSign),
         "x", "x"},
        {"1 (x+1)", withCode(one * (x + one), E::ProductNoSign), "(x+1)", "(x+1)"},
        {"-1 x keeps the -1 as a factor", withCode(E(-1) * x, E::ProductNoSign), "(-1)(x)",
         "(-1)(x)"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
}

TEST(ExpressionMarkup, LeibnizDerivatives)
{
    // Children are order, function and variable. When the function is a sum or a function call,
    // "d/dx" is written before it instead of inside the fraction. An order given by a letter reads
    // "d^ny" over "dx^n".
    const E d1 = nodeOf(E::LeibnizDerivative, {one, y, x});
    const E d2 = nodeOf(E::LeibnizDerivative, {two, y, x});
    const E ofSum = nodeOf(E::LeibnizDerivative, {one, x + y, x});
    const E ofSine = nodeOf(E::LeibnizDerivative, {one, node(E::Sine, x), x});
    const E ofOrderN = nodeOf(E::LeibnizDerivative, {t("n"), y, x});
    const Case cases[] = {
        {"dy/dx", d1, "\\frac{dy}{dx}", "dy/dx"},
        {"d2y/dx2", d2, "\\frac{d^2y}{dx^2}", "(d^2y)/(dx^2)"},
        {"d/dx (x+y)", ofSum, "\\frac d{dx}(x+y)", "d/dx(x+y)"},
        {"d/dx sin x", ofSine, "\\frac d{dx}\\sin x", "d/dxsinx"},
        {"order n", ofOrderN, "\\frac{d^ny}{dx^n}", "(d^ny)/(d x^n)"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
    // With only order and function, the node writes the empty string.
    EXPECT_EQ(latex(node(E::LeibnizDerivative, one, y)), "");
}

TEST_F(NotationTest, GreatestIntegerFollowsTheSetting)
{
    // `flat` and `tall` show the plain delimiters next to the `\left`…`\right` ones, chosen by
    // whether the argument is a power.
    const E flat = node(E::GreatestInteger, x);
    const E tall = node(E::GreatestInteger, x ^ two);
    struct StyleCase
    {
        int style;
        const char* flatLatex;
        const char* tallLatex;
        const char* ascii;
    };
    // Style 1 writes square brackets, and 7 is read as 1. Style 2 writes hollow brackets, whose
    // tall form uses the "str" variants rather than `\left`. Style 3 writes floor brackets,
    // "|__x__|" in AsciiMath.
    const StyleCase cases[] = {
        {1, "[x]", "\\left[x^2\\right]", "[x]"},
        {7, "[x]", "\\left[x^2\\right]", "[x]"}, // any other value reads as 1
        {2, "\\llbracket x\\rrbracket", "\\llbracketstr x^2\\rrbracketstr", "[x]"},
        {3, "\\lfloor x\\rfloor", "\\left\\lfloor x^2\\right\\rfloor", "|__x__|"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        // The style is global. It is set before each case's expressions are written, and
        // `TearDown` restores it after the test.
        MNotationSettings::setGreatIntStyle(c.style);
        EXPECT_EQ(latex(flat), c.flatLatex);
        EXPECT_EQ(latex(tall), c.tallLatex);
        EXPECT_EQ(ascii(flat), c.ascii);
        // Hollow brackets have no AsciiMath form.
        EXPECT_EQ(flat.hasMarkupText(MPrintable::kAsciiMath), c.style != 2);
        EXPECT_TRUE(flat.hasMarkupText(MPrintable::kLatex));
    }
}

TEST_F(NotationTest, PermutationsAndCombinationsFollowTheSetting)
{
    const E p = node(E::Permutations, E(5), E(3));
    const E c = node(E::Combinations, t("n"), t("r"));
    const E tall = node(E::Combinations, x ^ two, E(12));

    // This checks the default, which holds only if every earlier test that changed the style reset
    // it.
    EXPECT_EQ(MNotationSettings::combinatoricsStyle(), 0);
    // The default style writes the left index through an empty group, "{::}" in AsciiMath and
    // "{_…" inside braces in LaTeX. Scripts longer than one character are bracketed or braced, as
    // "tall" shows.
    EXPECT_EQ(ascii(p), "{::}_5P_3");
    EXPECT_EQ(latex(p), "{_5P_3}");
    EXPECT_EQ(ascii(c), "{::}_nC_r");
    EXPECT_EQ(latex(c), "{_nC_r}");
    EXPECT_EQ(latex(tall), "{_{x^2}C_{12}}");
    EXPECT_EQ(ascii(tall), "{::}_(x^2)C_12");

    // Style 1 writes function notation, "P(5,3)". A tall argument makes LaTeX use
    // `\left(`…`\right)`.
    MNotationSettings::setCombinatoricsStyle(1);
    EXPECT_EQ(ascii(p), "P(5,3)");
    EXPECT_EQ(latex(p), "P(5,3)");
    EXPECT_EQ(latex(tall), "C\\left(x^2,12\\right)");
}

TEST(ExpressionMarkup, EntryOptions)
{
    // Code 301 brackets a negative constant and code 401 brackets an imaginary term. Without a
    // code, "2i" is written plain, as the case named 402 shows.
    const Case cases[] = {
        {"negative constant, code 301", withCode(E(-3), E::NegativeInParens), "(-3)", "(-3)"},
        {"imaginary term, code 401", withCode(t("2i"), E::ImaginaryInParens), "(2i)", "(2i)"},
        {"imaginary term, code 402", t("2i"), "2i", "2i"},
    };
    for (const Case& c : cases) {
        expectMarkup(c);
    }
    const E sum = x + one;
    // In these calls format 0 gives LaTeX and 1 AsciiMath, as the "\left" and "frac" outputs show.
    // The first flag asks for enclosing parentheses.
    EXPECT_EQ(CString(sum.markupText(0, true, false, false, false, false)), "(x+1)");
    const E tall = x ^ two;
    EXPECT_EQ(CString(tall.markupText(0, true, false, false, false, false)), "\\left(x^2\\right)");
    // The same request in AsciiMath gives plain parentheses, because AsciiMath has no `\left`.
    EXPECT_EQ(CString(tall.markupText(1, true, false, false, false, false)), "(x^2)");
    // A negative constant in a stacked fraction stands without parentheses.
    const E minusThree = withCode(E(-3), E::NegativeInParens);
    // With the fourth flag set, the code-301 parentheses on −3 are dropped, so a stacked fraction
    // shows the bare "-3".
    EXPECT_EQ(CString(minusThree.markupText(0, false, false, false, true, false)), "-3");
    // With the second flag set, the sign is left off and "3" is written; the caller is expected to
    // write the minus itself.
    EXPECT_EQ(CString(minusThree.markupText(0, false, true, false, false, false)), "3");
    // A stacked quotient asked for the AsciiMath frac form.
    const E half = node(E::Quotient, one, two);
    // The fifth flag asks for the AsciiMath frac form, "frac(1)(2)", instead of "1/2".
    EXPECT_EQ(CString(half.markupText(1, false, false, false, false, true)), "frac(1)(2)");
    // The unit coefficient reaches the term.
    EXPECT_EQ(CString(t("-x").markupText(0, false, false, true, false, false)), "-x");
    EXPECT_EQ(CString(E(-1).markupText(0, false, false, true, false, false)), "-");
}

TEST(ExpressionMarkup, IllegalNodesAreWrittenAsText)
{
    const E illegal = makeIllegal();
    // Illegal nodes write fixed text in both formats, yet `hasMarkupText` reports false. A sum
    // holding one writes its other addends as usual, but it also reports false.
    EXPECT_EQ(latex(illegal), "\\text{Illegal Expression}");
    EXPECT_EQ(ascii(illegal), "text(Illegal Expression)");
    EXPECT_EQ(latex(x + illegal), "x+\\text{Illegal Expression}");
    EXPECT_FALSE(illegal.hasMarkupText(MPrintable::kLatex));
    EXPECT_FALSE((x + illegal).hasMarkupText(MPrintable::kAsciiMath));
    // A payload node without its payload is not well formed either.
    const E matrix = node(E::MatrixNode, x);
    EXPECT_EQ(latex(matrix), "\\text{Illegal Expression}");
    EXPECT_FALSE(matrix.hasMarkupText(MPrintable::kLatex));
}

TEST(ExpressionMarkup, NodesMissingChildrenWriteNothingAndReportNoMarkup)
{
    const int types[] = {E::Quotient,
                         E::Power,
                         E::Root,
                         E::Logarithm,
                         E::Sine,
                         E::InverseSine,
                         E::Limit,
                         E::PrimeDerivative,
                         E::LeibnizDerivative,
                         E::GreatestInteger,
                         E::Factorial,
                         E::Permutations,
                         E::Combinations,
                         E::AbsoluteValue,
                         E::Norm};
    for (int type : types) {
        SCOPED_TRACE(type);
        // No children at all, and one child where the type reads more.
        const E lone(type, nullptr);
        const E single(type, new E(x));
        // These are the single-argument types, for which one child is a complete node. Every other
        // listed type reads at least two children.
        const bool oneIsEnough = type == E::Sine || type == E::InverseSine ||
                                 type == E::GreatestInteger || type == E::Factorial ||
                                 type == E::AbsoluteValue || type == E::Norm;
        for (int format : {0, 1}) {
            // A limit without its parts writes the "Invalid Limit" text.
            EXPECT_EQ(lone.markupText(format).IsEmpty(), type != E::Limit);
            EXPECT_FALSE(lone.hasMarkupText(format));
            // A one-child node writes text exactly when the type needs one child or is a limit.
            // `hasMarkupText` is true only in the first case.
            EXPECT_EQ(single.markupText(format).IsEmpty(), !oneIsEnough && type != E::Limit);
            EXPECT_EQ(single.hasMarkupText(format), oneIsEnough);
        }
    }
}

TEST(ExpressionMarkup, HasMarkupTextFollowsTheChildren)
{
    // `hasMarkupText` holds for a well-formed tree. One illegal child anywhere below makes the
    // whole node report false.
    EXPECT_TRUE((x + one).hasMarkupText(0));
    EXPECT_TRUE(node(E::Sine, x ^ two).hasMarkupText(1));
    EXPECT_TRUE(nodeOf(E::LeibnizDerivative, {one, y, x}).hasMarkupText(0));
    EXPECT_FALSE(node(E::Sine, makeIllegal()).hasMarkupText(0));
}

TEST(ExpressionMarkup, MultiplicationSignRule)
{
    const E sine = node(E::Sine, x);
    const E sineSquared = sine ^ two;
    const E sineToX = sine ^ x;
    // The `index` is 1 in the power cases and 0 elsewhere. `leadingUnit` marks a left factor of ±1
    // that is written as its sign alone.
    struct SignCase
    {
        const char* name;
        E left;
        E right;
        int index;
        bool leadingUnit;
        bool sign;
    };
    // For example, 2 before 3 needs a sign ("3\cdot5"), while 2 before x does not ("3x"). A sum
    // before a variable is juxtaposed, but before a constant it gets a sign.
    const SignCase cases[] = {
        {"term before a trig power", two, sineSquared, 1, false, false},
        {"term before a power of a sum", two, (x + one) ^ two, 1, false, false},
        {"power of a plain base after a term", two, y ^ two, 1, false, false},
        {"two powers of plain bases", x ^ two, y ^ two, 1, false, false},
        {"quotient before a sum", node(E::Quotient, one, two), x + one, 0, false, false},
        {"trig before trig", sine, node(E::Cosine, x), 0, false, false},
        {"trig power before a trig power", sineSquared, node(E::Cosine, x) ^ two, 0, false, false},
        {"trig to x before trig", sineToX, node(E::Cosine, x), 0, false, true},
        {"trig to x before trig to x", sineToX, node(E::Cosine, x) ^ x, 0, false, false},
        {"power before a term", x ^ two, y, 0, false, true},
        {"term before a quotient", two, node(E::Quotient, x, y), 0, false, true},
        {"leading unit before a quotient", E(-1), node(E::Quotient, x, y), 0, true, false},
        {"constant before a variable", two, x, 0, false, false},
        {"constant before a constant", two, E(3), 0, false, true},
        {"variable before a variable", x, y, 0, false, true},
        {"quotient before the term i", node(E::Quotient, x, y), t("i"), 0, false, false},
        {"quotient with variables before a variable", node(E::Quotient, x, two), y, 0, false, true},
        {"numeric quotient before a variable", node(E::Quotient, one, two), y, 0, false, false},
        {"product before a term", x * y, two, 0, false, true},
        {"sum before a variable", x + one, y, 0, false, false},
        {"sum before a constant", x + one, two, 0, false, true},
        {"absolute value before a term", node(E::AbsoluteValue, x), y, 0, false, true},
        {"root before a term", node(E::Root, two, x), y, 0, false, true},
        {"logarithm before anything", node(E::Logarithm, two, x), y, 0, false, true},
        {"term before a prime derivative", two, node(E::PrimeDerivative, one, t("f")), 0, false,
         true},
        {"leading unit before a prime derivative", E(-1), node(E::PrimeDerivative, one, t("f")), 0,
         true, false},
        {"term before a limit", two, nodeOf(E::Limit, {x, E(0), x}), 0, false, true},
        {"leading unit before a limit", E(-1), nodeOf(E::Limit, {x, E(0), x}), 0, true, false},
        {"floor before a term", node(E::GreatestInteger, x), two, 0, false, true},
        {"composition before a term", node(E::Composition, t("f"), t("g")), x, 0, false, false},
        {"factorial before a variable", node(E::Factorial, t("n")), x, 0, false, true},
        {"variable before a permutation", x, node(E::Permutations, E(5), E(3)), 0, false, true},
    };
    for (const SignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The static rule is checked on the two factors alone, without building a product, so each
        // case isolates one decision.
        EXPECT_EQ(E::needsMultiplicationSign(c.left, c.right, c.index, c.leadingUnit), c.sign);
    }
}

TEST(ExpressionMarkup, ParenthesizationTests)
{
    // needsArgumentParens
    EXPECT_FALSE(x.needsArgumentParens());
    EXPECT_FALSE(t("PI").needsArgumentParens());
    EXPECT_FALSE(t("e").needsArgumentParens());
    EXPECT_FALSE(t("i").needsArgumentParens());
    EXPECT_FALSE(E(3).needsArgumentParens());
    EXPECT_TRUE(E(-3).needsArgumentParens());
    EXPECT_TRUE(t("2x").needsArgumentParens());
    EXPECT_TRUE(t("2i").needsArgumentParens());
    EXPECT_TRUE(power('x', 2).needsArgumentParens());
    EXPECT_FALSE(node(E::AbsoluteValue, x + one).needsArgumentParens());
    EXPECT_FALSE(node(E::GreatestInteger, x + one).needsArgumentParens());
    EXPECT_TRUE((x + one).needsArgumentParens());

    // isTrigPower
    EXPECT_TRUE((node(E::Sine, x) ^ two).isTrigPower());
    EXPECT_FALSE((node(E::Sine, x) ^ E(-1)).isTrigPower());
    EXPECT_FALSE((node(E::Sine, x) ^ x).isTrigPower());
    EXPECT_FALSE((node(E::InverseSine, x) ^ two).isTrigPower());

    // needsParenthesesAsFactor
    EXPECT_TRUE((x + one).needsParenthesesAsFactor(false, false, E::ProductDot));
    EXPECT_FALSE(x.needsParenthesesAsFactor(false, false, E::ProductDot));
    EXPECT_TRUE(x.needsParenthesesAsFactor(false, false, E::ProductNoSign));
    EXPECT_FALSE(((x + one) ^ two).needsParenthesesAsFactor(false, false, E::ProductNoSign));
    EXPECT_TRUE((x ^ two).needsParenthesesAsFactor(false, false, E::ProductNoSign));
    // This is −1 times one half with code 301 throughout. In the middle of a product it needs
    // brackets. As the first factor with its sign written by the caller, the two true flags, it
    // does not.
    const E negativeHalf = withCode(E(-1) * node(E::Quotient, one, two), E::NegativeInParens);
    EXPECT_TRUE(negativeHalf.needsParenthesesAsFactor(false, false, E::ProductDot));
    // First and written without its sign: the caller writes the sign.
    EXPECT_FALSE(negativeHalf.needsParenthesesAsFactor(true, true, E::ProductDot));

    // Leading and trailing factors
    EXPECT_TRUE((x * two).hasUnitLeadingCoefficient());
    EXPECT_FALSE((two * x).hasUnitLeadingCoefficient());
    EXPECT_FALSE(one.hasUnitLeadingCoefficient());
    EXPECT_TRUE((x * t("3PI")).endsWithRealConstant());
    EXPECT_FALSE((two * x).endsWithRealConstant());
    EXPECT_FALSE(t("2i").endsWithRealConstant());
}

TEST(ExpressionMarkup, ParsedTextsToMarkup)
{
    struct TextCase
    {
        const char* text;
        const char* latex;
        const char* ascii;
    };
    // These texts run through the parser and rely on the default notation settings. The floor case
    // writes "\lfloor" and the combination cases use the subscript form.
    const TextCase cases[] = {
        {"x-3", "x-3", "x-3"},
        {"-1/2+x", "-\\frac12+x", "-1/2+x"},
        {"-x/2", "-\\frac x2", "-x/2"},
        {"1/2", "\\frac12", "1/2"},
        {"sin(1/2)", "\\sin\\frac12", "sinfrac(1)(2)"},
        {"sin(x)^2", "\\sin^2x", "sin^2x"},
        {"sin(x)^x", "(\\sin x)^x", "(sinx)^x"},
        {"asin(x)", "\\sin^{-1}x", "sin^-1x"},
        {"cos(x+1)", "\\cos(x+1)", "cos(x+1)"},
        {"lim(x,0,1/x,1)", "\\lim_{x\\to0^+}\\frac1x", "lim_(x->0^+)1/x"},
        {"lim(x,-2,1/x,-1)", "\\lim_{x\\to-2^-}\\frac1x", "lim_(x-> -2^-)1/x"},
        {"lim(x,PI/2,1/x,1)", "\\lim_{x\\to\\frac\\pi2\\!{}^+}\\frac1x", "lim_(x->pi/2{::}^+)1/x"},
        {"compose(f,g)", "f\\circ g", "f@g"},
        {"lagrange(2,f,x)", "f''", "f^\xE2\x80\xB3"},
        {"abs(x+abs(y))", "\\left|x+\\left|y\\right|\\right|", "abs(x+|y|)"},
        {"norm(x)", "|x|", "|x|"},
        {"floor(x)", "\\lfloor x\\rfloor", "|__x__|"},
        {"factorial(x+1)", "(x+1)!", "(x+1)!"},
        {"factorial(3)*factorial(4)", "3!4!", "3!4!"},
        {"sqrt(x)", "\\sqrt x", "sqrt(x)"},
        {"sqrt(x+1)", "\\sqrt{x+1}", "sqrt(x+1)"},
        {"sqrt(sqrt(x))", "\\sqrt{\\sqrt x}", "sqrt(sqrt(x))"},
        {"root(3,x+1)", "\\sqrt[3]{x+1}", "root(3)(x+1)"},
        {"ln(x)", "\\ln x", "lnx"},
        {"log(10,x)", "\\log x", "logx"},
        {"log(2,x+1)", "\\log_2(x+1)", "log_2(x+1)"},
        {"3x", "3x", "3x"},
        {"3*5", "3\\cdot5", "3*5"},
        {"2x^2", "2x^2", "2x^2"},
        {"x^2*y", "x^2\\cdot y", "x^2*y"},
        {"2(x+1)", "2(x+1)", "2(x+1)"},
        {"(x+1)(x-1)", "(x+1)(x-1)", "(x+1)(x-1)"},
        {"sin(x)cos(x)", "\\sin x\\cos x", "sinxcosx"},
        {"leibniz(1,y,x)", "\\frac{dy}{dx}", "dy/dx"},
        {"leibniz(2,y,x)", "\\frac{d^2y}{dx^2}", "(d^2y)/(dx^2)"},
        {"leibniz(1,x+y,x)", "\\frac d{dx}(x+y)", "d/dx(x+y)"},
        {"perm(5,3)", "{_5P_3}", "{::}_5P_3"},
        {"comb(n,r)", "{_nC_r}", "{::}_nC_r"},
        {"x^(y+1)", "x^{y+1}", "x^(y+1)"},
        {"e^x", "e^x", "e^x"},
        // A script or argument that is a command with arguments is braced.
        {"e^(sqrt(x))", "e^{\\sqrt x}", "e^sqrt(x)"},
        {"x^(1/2)", "x^{\\frac12}", "x^(1/2)"},
        {"e^pi", "e^\\pi", "e^pi"},
        {"root(3, 9/8)", "\\sqrt[3]{\\frac98}", "root(3)(9/8)"},
        {"sqrt(pi)", "\\sqrt\\pi", "sqrt(pi)"},
        {"root(root(3,2), x)", "\\sqrt[{\\sqrt[3]2}]x", "root(root(3)(2))(x)"},
        {"log(sqrt(2), x)", "\\log_{\\sqrt2}x", "log_sqrt(2)x"},
        {"a_(sqrt(2))", "a_{\\sqrt2}", "a_sqrt(2)"},
        {"comb(sqrt(x), 2)", "{_{\\sqrt x}C_2}", "{::}_sqrt(x)C_2"},
        // A negative operand of a function, a product or a difference is
        // parenthesized.
        {"sin(-30)", "\\sin(-30)", "sin(-30)"},
        {"sin(-x)^2", "\\sin^2(-x)", "sin^2(-x)"},
        {"asin(-x)", "\\sin^{-1}(-x)", "sin^-1(-x)"},
        {"sin(-1/2)", "\\sin\\left(-\\frac12\\right)", "sin(-1/2)"},
        {"ln(-x)", "\\ln(-x)", "ln(-x)"},
        {"log(2,-x)", "\\log_2(-x)", "log_2(-x)"},
        {"3-(-x)", "3-(-x)", "3-(-x)"},
        {"x-(-1/2)", "x-\\left(-\\frac12\\right)", "x-(-1/2)"},
        {"x-2(-3)", "x-2\\cdot(-3)", "x-2*(-3)"},
        {"(2)(-3)", "2\\cdot(-3)", "2*(-3)"},
        {"-1*(-3)", "-(-3)", "-(-3)"},
        {"x*(-1/2)", "x\\cdot\\left(-\\frac12\\right)", "x*(-1/2)"},
        {"-(-(-(x)))", "-(-1)\\cdot(-1)x", "-(-1)*(-1)x"},
        {"compose(f,-x)", "f\\circ(-x)", "f@(-x)"},
        // Nested bars pair; bars side by side stay plain.
        {"abs(x*abs(x))", "\\left|x\\left|x\\right|\\right|", "abs(x|x|)"},
        {"abs(abs(x)-1)", "\\left|\\left|x\\right|-1\\right|", "abs(|x|-1)"},
        {"abs(x)*abs(y)", "|x|\\cdot|y|", "|x|*|y|"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const E e(c.text);
        // ASSERT ends the whole test on a parse that is not well formed, so the later cases are
        // not checked against a malformed tree.
        ASSERT_TRUE(e.isWellFormed());
        EXPECT_EQ(latex(e), c.latex);
        EXPECT_EQ(ascii(e), c.ascii);
        EXPECT_TRUE(e.hasMarkupText(MPrintable::kLatex));
        EXPECT_TRUE(e.hasMarkupText(MPrintable::kAsciiMath));
    }
}

// Trees of any node type with any number of children, display codes and
// notation settings: every writer gives some text and never fails.
TEST_F(NotationTest, RandomTreesAlwaysWrite)
{
    // The fixed seed makes every run build the same 3000 trees, so a failure can be reproduced.
    std::mt19937 random(5);
    // Both bounds of `pick` are inclusive.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const E leaves[] = {x,
                        y,
                        one,
                        E(-1),
                        E(-3),
                        t("2i"),
                        t("i"),
                        t("PI"),
                        t("e"),
                        t("-2x"),
                        power('x', 2),
                        E(0.5),
                        node(E::Quotient, E(-1), two)};
    // Any node may receive any code, including codes meant for another node type, to cover writers
    // that meet an unexpected code.
    const int codes[] = {E::QuotientStacked,  E::QuotientInline,   E::QuotientAuto,
                         E::ProductDot,       E::ProductCross,     E::ProductNoSign,
                         E::NegativeInParens, E::ImaginaryInParens};
    std::function<E(int)> grow = [&](int depth) -> E {
        // At each level, one draw in four stops with a leaf, and depth 0 always does, so trees
        // stay at most five levels deep.
        if (depth == 0 || pick(0, 3) == 0) {
            return leaves[pick(0, int(std::size(leaves)) - 1)];
        }
        // The type is drawn from the numeric range `Sum`..`Norm`, with about one in 21 replaced by
        // `Illegal`. Child counts of 0 to 4 cover both missing and surplus children.
        int type = pick(E::Sum, E::Norm);
        if (pick(0, 20) == 0) {
            type = E::Illegal;
        }
        E result(type, nullptr);
        const int count = pick(0, 4);
        for (int i = 0; i < count; ++i) {
            result.childArray().append(new E(grow(depth - 1)));
        }
        // About one node in three gets a display code. The rest keep whatever the constructor set.
        if (pick(0, 2) == 0) {
            result.setDisplayCode(codes[pick(0, int(std::size(codes)) - 1)], true);
        }
        return result;
    };
    for (int round = 0; round < 3000; ++round) {
        // Styles 0 and 4 lie outside the 1 to 3 used above, so out-of-range settings are exercised
        // too.
        MNotationSettings::setGreatIntStyle(pick(0, 4));
        MNotationSettings::setCombinatoricsStyle(pick(0, 1));
        const E tree = grow(5);
        for (int format : {0, 1}) {
            const CString text = tree.markupText(format);
            // The check runs one way only: markup implies non-empty text. A node such as a
            // malformed limit writes text while reporting no markup.
            if (tree.hasMarkupText(format)) {
                EXPECT_FALSE(text.IsEmpty());
            }
            (void)tree.markupText(format, true, true, true, true, true);
        }
    }
}

} // namespace expression_markup_test
