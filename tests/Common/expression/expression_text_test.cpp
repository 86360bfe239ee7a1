// The readable, plain and editable texts of expressions.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace expression_text_test {

namespace {

// A leaf read by the term syntax alone, so that these tests do not depend on
// the expression parser.
MExpression leaf(const char* text)
{
    // Every test leaf goes through the term syntax, so "x", "-3", "pi", "2i" and "3e" each become
    // one term node, and the expected texts below rest on how a term prints itself rather than on
    // a parsed tree.
    return MExpression(MTerm(text));
}

// Builds a node of any type with the given children in the given order, without checking their
// count, so shapes such as a limit with a fourth side child can be made directly; the order
// carries meaning, e.g. a root's first child is its index ("root(3, x)").
MExpression node(int type, std::initializer_list<MExpression> children)
{
    // The node starts with no child, and each child is appended afterwards as a fresh heap copy,
    // so the caller's MExpression values stay untouched.
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    return result;
}

// One term whose coefficient is numerator/denominator times the letter to the first power; `mixed`
// goes to MNumber as given, e.g. (3, 2, 'y', true) must still edit as "3y / 2".
MExpression fractionTerm(int numerator, int denominator, char letter, bool mixed = false)
{
    return MExpression(MTerm(MNumber(numerator, denominator, mixed), MVariableFactor(letter, 1)));
}

// One tree with its three expected texts: readable brackets every operation and keeps "+ -3",
// plain drops the outer brackets and writes "x - 3", editable is the form the parser is meant to
// read back.
struct TextCase
{
    const char* name;
    MExpression e;
    const char* readable;
    const char* plain;
    const char* editable;
};

// EXPECT rather than ASSERT, so one case reports every form that differs, and the trace names the
// case.
void expectTexts(const TextCase& c)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.e.readableText(), c.readable);
    EXPECT_EQ(c.e.plainText(), c.plain);
    // Asked without brackets; with `true` the whole text is wrapped in "[ ]", as the product-sign
    // test shows.
    EXPECT_EQ(c.e.editableText(false), c.editable);
}

// Walks each node type once, plus two illegal trees and an unknown type code, whose error texts
// differ between the readable and plain forms and the editable one.
TEST(ExpressionText, EveryNodeTypeInItsThreeForms)
{
    using E = MExpression;
    const MExpression x = leaf("x");
    const MExpression f = leaf("f");
    const MExpression n = leaf("n");
    const MExpression r = leaf("r");
    // Only the limit changes wording in its editable form, spelling out "as [ ] approaches [ ] of
    // [ ]"; the side child -1 or 1 adds "from the left" or "from the right".
    const TextCase cases[] = {
        {"sum", node(E::Sum, {x, leaf("-3")}), "(x + -3)", "x - 3", "x - 3"},
        {"product", node(E::Product, {leaf("2"), node(E::Sum, {x, leaf("1")})}), "(2 * (x + 1))",
         "2 (x + 1)", "2 (x + 1)"},
        {"quotient", node(E::Quotient, {x, leaf("y")}), "(x / y)", "x / y", "x / y"},
        {"power", node(E::Power, {x, leaf("2")}), "((x) ^ 2)", "(x) ^ 2", "(x) ^ 2"},
        {"term", leaf("3x"), "3x", "3x", "3x"},
        {"abs", node(E::AbsoluteValue, {x}), "|x|", "|x|", "abs(x)"},
        {"root", node(E::Root, {leaf("3"), x}), "root(3, x)", "root(3, x)", "root(3, x)"},
        {"log", node(E::Logarithm, {leaf("2"), x}), "log(2, x)", "log(2, x)", "log(2, x)"},
        {"sin", node(E::Sine, {x}), "sin(x)", "sin(x)", "sin(x)"},
        {"cos", node(E::Cosine, {x}), "cos(x)", "cos(x)", "cos(x)"},
        {"tan", node(E::Tangent, {x}), "tan(x)", "tan(x)", "tan(x)"},
        {"sec", node(E::Secant, {x}), "sec(x)", "sec(x)", "sec(x)"},
        {"csc", node(E::Cosecant, {x}), "csc(x)", "csc(x)", "csc(x)"},
        {"cot", node(E::Cotangent, {x}), "cot(x)", "cot(x)", "cot(x)"},
        {"asin", node(E::InverseSine, {x}), "asin(x)", "asin(x)", "asin(x)"},
        {"acos", node(E::InverseCosine, {x}), "acos(x)", "acos(x)", "acos(x)"},
        {"atan", node(E::InverseTangent, {x}), "atan(x)", "atan(x)", "atan(x)"},
        {"asec", node(E::InverseSecant, {x}), "asec(x)", "asec(x)", "asec(x)"},
        {"acsc", node(E::InverseCosecant, {x}), "acsc(x)", "acsc(x)", "acsc(x)"},
        {"acot", node(E::InverseCotangent, {x}), "acot(x)", "acot(x)", "acot(x)"},
        {"limit", node(E::Limit, {x, leaf("0"), f}), "lim(x --> 0 of f)", "lim(x --> 0 of f)",
         "lim(as [ x ] approaches [ 0 ] of [ f ])"},
        {"limit from the left", node(E::Limit, {x, leaf("0"), f, leaf("-1")}),
         "lim(x --> 0 from the left of f)", "lim(x --> 0 from the left of f)",
         "lim(as [ x ] approaches [ 0 ] from the left of [ f ])"},
        {"limit from the right", node(E::Limit, {x, leaf("0"), f, leaf("1")}),
         "lim(x --> 0 from the right of f)", "lim(x --> 0 from the right of f)",
         "lim(as [ x ] approaches [ 0 ] from the right of [ f ])"},
        // Each part of the worded limit is tidied on its own.
        {"limit parts", node(E::Limit, {x, leaf("1"), node(E::Sum, {x, leaf("-1")})}),
         "lim(x --> 1 of (x + -1))", "lim(x --> 1 of (x - 1))",
         "lim(as [ x ] approaches [ 1 ] of [ x - 1 ])"},
        {"compose", node(E::Composition, {f, leaf("g"), leaf("h")}), "compose(f, g, h)",
         "compose(f, g, h)", "compose(f, g, h)"},
        {"lagrange", node(E::PrimeDerivative, {leaf("2"), f}), "lagrange(2, f)", "lagrange(2, f)",
         "lagrange(2, f)"},
        {"lagrange at", node(E::PrimeDerivative, {leaf("1"), f, x}), "lagrange(1, f, x)",
         "lagrange(1, f, x)", "lagrange(1, f, x)"},
        {"leibniz", node(E::LeibnizDerivative, {leaf("1"), f, x}), "leibniz(1, f, x)",
         "leibniz(1, f, x)", "leibniz(1, f, x)"},
        {"floor", node(E::GreatestInteger, {x}), "int(x)", "int(x)", "int(x)"},
        {"factorial", node(E::Factorial, {n}), "factorial(n)", "factorial(n)", "factorial(n)"},
        {"perm", node(E::Permutations, {n, r}), "perm(n, r)", "perm(n, r)", "perm(n, r)"},
        {"comb", node(E::Combinations, {n, r}), "comb(n, r)", "comb(n, r)", "comb(n, r)"},
        {"norm", node(E::Norm, {leaf("v")}), "norm(v)", "norm(v)", "norm(v)"},
        {"illegal", makeIllegal(), "Illegal expression 62.7", "Illegal expression 62.7",
         "# Illegal expression-Error 86 # "},
        {"illegal inside", node(E::Sum, {x, makeIllegal()}), "(x + Illegal expression 62.7)",
         "x + Illegal expression 62.7", "x + # Illegal expression-Error 86 # "},
        {"unknown code", MExpression(77, nullptr), "UNKNOWN TYPE OF NODE.  E6656.",
         "UNKNOWN TYPE OF NODE.  E6656.", "# UNKNOWN NODE-ERROR 87 #"},
    };
    // Each case is checked on its own, so a failure in one does not hide the rest.
    for (const TextCase& c : cases)
        expectTexts(c);
}

// The readable power brackets every base but sums and non-negative real
// constants; the editable one also leaves the bases alone that the parser
// reads as a unit, and a few more exponents.
TEST(ExpressionText, PowerBasesAndExponents)
{
    using E = MExpression;
    // Shared leaves; `two` serves both as base and as exponent below.
    const MExpression x = leaf("x");
    const MExpression two = leaf("2");
    // Readable and plain bracket every base except sums and non-negative real constants; editable
    // also drops the brackets around function-style bases such as abs, norm, root, log, int,
    // factorial, perm and comb, but keeps them for "pi", "3e", negative, imaginary and sine bases.
    const TextCase cases[] = {
        {"sum base", node(E::Power, {node(E::Sum, {x, leaf("1")}), two}), "((x + 1) ^ 2)",
         "(x + 1) ^ 2", "(x + 1) ^ 2"},
        {"constant base", node(E::Power, {two, x}), "(2 ^ x)", "2 ^ x", "2 ^ x"},
        {"decimal base", node(E::Power, {leaf("2.5"), x}), "(2.5 ^ x)", "2.5 ^ x", "2.5 ^ x"},
        {"e base", node(E::Power, {leaf("e"), x}), "(e ^ x)", "e ^ x", "e ^ x"},
        // The parser takes only the number or the letter before a '^' as the
        // base: other constant bases keep their parentheses when edited.
        {"pi base", node(E::Power, {leaf("pi"), two}), "(PI ^ 2)", "PI ^ 2", "(PI) ^ 2"},
        {"3e base", node(E::Power, {leaf("3e"), x}), "(3e ^ x)", "3e ^ x", "(3e) ^ x"},
        {"negative base", node(E::Power, {leaf("-2"), leaf("3")}), "((-2) ^ 3)", "(-2) ^ 3",
         "(-2) ^ 3"},
        {"imaginary base", node(E::Power, {leaf("2i"), two}), "((2i) ^ 2)", "(2i) ^ 2", "(2i) ^ 2"},
        {"abs base", node(E::Power, {node(E::AbsoluteValue, {x}), two}), "((|x|) ^ 2)", "(|x|) ^ 2",
         "abs(x) ^ 2"},
        {"norm base", node(E::Power, {node(E::Norm, {x}), two}), "((norm(x)) ^ 2)", "(norm(x)) ^ 2",
         "norm(x) ^ 2"},
        {"root base", node(E::Power, {node(E::Root, {two, x}), two}), "((root(2, x)) ^ 2)",
         "(root(2, x)) ^ 2", "root(2, x) ^ 2"},
        {"log base", node(E::Power, {node(E::Logarithm, {two, x}), two}), "((log(2, x)) ^ 2)",
         "(log(2, x)) ^ 2", "log(2, x) ^ 2"},
        {"floor base", node(E::Power, {node(E::GreatestInteger, {x}), two}), "((int(x)) ^ 2)",
         "(int(x)) ^ 2", "int(x) ^ 2"},
        {"factorial base", node(E::Power, {node(E::Factorial, {x}), two}), "((factorial(x)) ^ 2)",
         "(factorial(x)) ^ 2", "factorial(x) ^ 2"},
        {"perm base", node(E::Power, {node(E::Permutations, {x, two}), two}), "((perm(x, 2)) ^ 2)",
         "(perm(x, 2)) ^ 2", "perm(x, 2) ^ 2"},
        {"comb base", node(E::Power, {node(E::Combinations, {x, two}), two}), "((comb(x, 2)) ^ 2)",
         "(comb(x, 2)) ^ 2", "comb(x, 2) ^ 2"},
        {"sine base", node(E::Power, {node(E::Sine, {x}), two}), "((sin(x)) ^ 2)", "(sin(x)) ^ 2",
         "(sin(x)) ^ 2"},
        {"sum exponent", node(E::Power, {x, node(E::Sum, {leaf("n"), leaf("1")})}),
         "((x) ^ (n + 1))", "(x) ^ (n + 1)", "(x) ^ (n + 1)"},
        {"quotient exponent", node(E::Power, {x, node(E::Quotient, {leaf("1"), two})}),
         "((x) ^ ((1 / 2)))", "(x) ^ ((1 / 2))", "(x) ^ ((1 / 2))"},
        {"factorial exponent", node(E::Power, {two, node(E::Factorial, {leaf("n")})}),
         "(2 ^ (factorial(n)))", "2 ^ (factorial(n))", "2 ^ factorial(n)"},
        {"comb exponent", node(E::Power, {two, node(E::Combinations, {leaf("n"), two})}),
         "(2 ^ (comb(n, 2)))", "2 ^ (comb(n, 2))", "2 ^ comb(n, 2)"},
        {"power exponent", node(E::Power, {two, node(E::Power, {x, two})}), "(2 ^ (((x) ^ 2)))",
         "2 ^ (((x) ^ 2))", "2 ^ (((x) ^ 2))"},
    };
    // Same check as above.
    for (const TextCase& c : cases)
        expectTexts(c);
}

// "* (" loses its '*' except after a closing square bracket, where the parser
// would not supply the product again.
TEST(ExpressionText, EditableTidyingOfProductSigns)
{
    using E = MExpression;
    // The right factor of each product; being a sum, it always prints inside parentheses.
    const MExpression sum = node(E::Sum, {leaf("y"), leaf("1")});
    // Only the case after a subscript's closing square bracket keeps its "*" in the editable form,
    // and the "no group" case keeps it because no parenthesis follows.
    const TextCase cases[] = {
        {"after a parenthesis", node(E::Product, {node(E::Sine, {leaf("x")}), sum}),
         "(sin(x) * (y + 1))", "sin(x) (y + 1)", "sin(x) (y + 1)"},
        {"two groups", node(E::Product, {node(E::Sum, {leaf("x"), leaf("-1")}), sum}),
         "((x + -1) * (y + 1))", "(x - 1) (y + 1)", "(x - 1) (y + 1)"},
        {"after a bracket", node(E::Product, {leaf("x_[n+1]"), sum}), "(x_[ n + 1 ] * (y + 1))",
         "x_[ n + 1 ] (y + 1)", "x_[ n + 1 ] * (y + 1)"},
        {"no group", node(E::Product, {leaf("2"), node(E::Sine, {leaf("x")})}), "(2 * sin(x))",
         "2 * sin(x)", "2 * sin(x)"},
    };
    // Same check as above.
    for (const TextCase& c : cases)
        expectTexts(c);

    // A term whose text holds a '*' is grouped where the parser would split it
    // first: as a denominator and as an exponent.
    const MExpression piX(MTerm(MSymbol::Pi, 1, 2) * MTerm('x', 1));
    // A product of terms kept as one term; its text holds a '*', and the readable form shows it as
    // "x2*y".
    const MExpression x2y(MTerm("x_[2]") * MTerm('y', 1));
    // A starred term gets parentheses in the editable form only as a denominator or an exponent;
    // as a numerator "x2*y / 3" is left as it is.
    const TextCase starred[] = {
        {"denominator", node(E::Quotient, {leaf("1"), piX}), "(1 / 2PI*x)", "1 / 2PI*x",
         "1 / (2PI*x)"},
        {"numerator", node(E::Quotient, {x2y, leaf("3")}), "(x2*y / 3)", "x2*y / 3", "x2*y / 3"},
        {"exponent", node(E::Power, {leaf("2"), x2y}), "(2 ^ x2*y)", "2 ^ x2*y", "2 ^ (x2*y)"},
    };
    // Same check as above.
    for (const TextCase& c : starred)
        expectTexts(c);

    // Brackets are asked for at depth 0 only; deeper calls give the raw text.
    const MExpression difference = node(E::Sum, {leaf("x"), leaf("-3")});
    // At depth 0 with brackets asked for, the sum is tidied to "x - 3" and wrapped in square
    // brackets.
    EXPECT_EQ(difference.editableText(true), "[ x - 3 ]");
    // At depth 1 the same call gives the untidied readable-style text with "+ -3" and no square
    // brackets.
    EXPECT_EQ(difference.editableText(true, 1), "(x + -3)");
}

// Fraction and mixed-number coefficients are written as quotients, without
// changing the tree: printing a stored answer leaves its hash and its record
// as they were.
TEST(ExpressionText, EditableTextLeavesFractionCoefficientsInTheTree)
{
    // The editable text alone is compared here; the other forms are checked against a copy taken
    // before printing.
    struct Case
    {
        const char* name;
        MExpression e;
        const char* editable;
    };
    // Fraction coefficients in several positions, including inside a sum and a limit body, to show
    // the quotient form is written at every depth.
    const Case cases[] = {
        {"3x/4", fractionTerm(3, 4, 'x'), "3x / 4"},
        {"mixed", fractionTerm(3, 2, 'y', true), "3y / 2"},
        {"imaginary", MExpression(MTerm(MNumber(3, 4, false, true))), "3i / 4"},
        {"nested", node(MExpression::Sum, {fractionTerm(-1, 2, 'x'), leaf("1")}), "(-x / 2) + 1"},
        {"in a limit", node(MExpression::Limit, {leaf("x"), leaf("0"), fractionTerm(1, 3, 'x')}),
         "lim(as [ x ] approaches [ 0 ] of [ x / 3 ])"},
    };
    // Each case is traced by name, so a change to the tree is tied to the expression that caused
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshot of the whole tree taken before any text is asked for.
        const MExpression before = c.e;
        // The stored record and the hash are also taken before printing, so the checks below
        // compare against the untouched state.
        const QByteArray bytes = storeValue(c.e);
        const quint32 hash = c.e.hash();
        // The print happens after the snapshots, so if writing "3x / 4" turned the term into a
        // quotient node in place, the four checks that follow would show it.
        EXPECT_EQ(c.e.editableText(false), c.editable);
        // The node type stays a term rather than becoming a quotient.
        EXPECT_EQ(c.e.nodeType(), before.nodeType());
        // The readable text still shows the original term, not the quotient written above.
        EXPECT_EQ(c.e.readableText(), before.readableText());
        EXPECT_EQ(c.e.hash(), hash);
        // The stored record is compared byte for byte with the one taken before printing.
        EXPECT_EQ(storeValue(c.e), bytes);
    }
}

} // namespace

} // namespace expression_text_test
