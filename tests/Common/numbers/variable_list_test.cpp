// Variable factors (symbol codes, names, subscripts, markup) and variable
// lists (merging, cancelling, equality, text, drawing, archive).

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/numbers/MVariableList.h"
#include "util/core/MathFonts.h"

#include "support/printable_ink_check.h"
#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

namespace variable_list_test {

namespace {

// Appends the factors as given, without normalizing, so repeated symbols stay separate entries
// until normalize() or an operation that merges them.
MVariableList makeList(std::initializer_list<std::pair<char, int>> factors)
{
    MVariableList list;
    for (const auto& f : factors)
        list.append(MVariableFactor(f.first, f.second));
    return list;
}

// The subscript text is parsed as an expression, so "12" and "n" become expression subscripts.
MVariableFactor withSubscript(char symbol, const char* subscript, int exponent = 1)
{
    return MVariableFactor(symbol, exponent, new MMathObject(MExpression(subscript)));
}

// The text is stored as is, as a text subscript, and is not parsed.
MVariableFactor withTextSubscript(char symbol, const char* text, int exponent = 1)
{
    return MVariableFactor(symbol, exponent, new MMathObject(CString(text)));
}

// "x^2 y_1" from the factors' readable names, in list order.
std::string describe(const MVariableList& list)
{
    // Factors are joined with single spaces in list order, so merges and removals show up in the
    // order a test expects.
    CString text;
    for (int i = 0; i < list.count(); ++i) {
        if (i > 0)
            text += " ";
        text += list.at(i).nameText();
    }
    return text.constData();
}

} // namespace

// ---- Factors ------------------------------------------------------------------

TEST(SymbolNames, ParseInFixedOrderIgnoringCase)
{
    struct Case
    {
        const char* text;
        bool found;
        int code;
        int length;
    };
    // Names match from the start of the text and the consumed length is returned. "Theta2" uses 5
    // characters and leaves "2"; "PIx" uses 2. Single letters, even "p", are not names.
    const Case cases[] = {
        {"Theta2", true, MSymbol::Theta, 5},
        {"eta", true, MSymbol::Eta, 3},
        {"epsilon", true, MSymbol::Epsilon, 7},
        {"PIx", true, MSymbol::Pi, 2},
        {"raisedellipsis", true, MSymbol::RaisedEllipsis, 14},
        {"capdelta", true, MSymbol::CapDelta, 8},
        {"degrees", true, MSymbol::Degrees, 7},
        {"x", false, 0, 0},
        {"", false, 0, 0},
        {"p", false, 0, 0},
    };
    // A found name always gives exponent 1 and sets the length. Cases that are not found check
    // only the return value.
    for (const Case& c : cases) {
        MVariableFactor f;
        int length = 0;
        EXPECT_EQ(parseSymbolName(c.text, f, length), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(f.symbol(), c.code) << c.text;
            EXPECT_EQ(f.exponent(), 1) << c.text;
            EXPECT_EQ(length, c.length) << c.text;
        }
    }
    // A null text is refused rather than read.
    MVariableFactor f;
    int length = 0;
    EXPECT_FALSE(parseSymbolName(nullptr, f, length));
}

TEST(SymbolNames, CodesNamesAndMarkup)
{
    // Names come back in upper case. Codes that are not symbols, whether 31 or a letter such as x,
    // give "?".
    EXPECT_EQ(symbolName(MSymbol::Pi), "PI");
    EXPECT_EQ(symbolName(MSymbol::CapDelta), "CAPDELTA");
    EXPECT_EQ(symbolName(31), "?");
    EXPECT_EQ(symbolName('x'), "?");
    EXPECT_FALSE(isSymbolCode(0));
    EXPECT_TRUE(isSymbolCode(30));
    EXPECT_FALSE(isSymbolCode('a'));

    struct Case
    {
        char symbol;
        const char* latex;
        const char* ascii;
    };
    // Each symbol has a TeX and an ASCII form. Omicron has no TeX command and is written as "o",
    // and ordinary letters pass through unchanged.
    const Case cases[] = {
        {MSymbol::Pi, "\\pi", "pi"},
        {MSymbol::Infinity, "\\infty", "oo"},
        {MSymbol::Omicron, "o", "o"},
        {MSymbol::Blank, "\\text{__}", "text(__)"},
        {MSymbol::Degrees, "\xC2\xB0", "\xC2\xB0"},
        {MSymbol::Ellipsis, "\\ldots", "..."},
        {MSymbol::RaisedEllipsis, "\\cdots", "cdots"},
        {MSymbol::CapDelta, "\\Delta", "Delta"},
        {'x', "x", "x"},
    };
    for (const Case& c : cases) {
        const MVariableFactor f(c.symbol, 1);
        EXPECT_EQ(f.symbolMarkup(0), c.latex) << int(c.symbol);
        EXPECT_EQ(f.symbolMarkup(1), c.ascii) << int(c.symbol);
    }
    // The glyph is the drawn string: U+00B0 for degrees, "__" for the blank, and the letter itself
    // otherwise.
    EXPECT_EQ(MVariableFactor(MSymbol::Degrees, 1).glyph(), QString(QChar(0xB0)));
    EXPECT_EQ(MVariableFactor(MSymbol::Blank, 1).glyph(), QStringLiteral("__"));
    EXPECT_EQ(MVariableFactor('q', 1).glyph(), QStringLiteral("q"));
    // PI is drawn upright, while theta and phi are not.
    EXPECT_TRUE(MVariableFactor(MSymbol::Pi, 1).glyphIsUpright());
    EXPECT_FALSE(MVariableFactor(MSymbol::Theta, 1).glyphIsUpright());
    EXPECT_FALSE(MVariableFactor(MSymbol::Phi, 1).glyphIsUpright());
}

TEST(VariableFactor, ExponentMarkup)
{
    struct Case
    {
        int exponent;
        const char* latex;
        const char* ascii;
    };
    // An exponent of 1 writes nothing, and a single digit 1–9 needs no braces. In the TeX form,
    // 10, 12, -1 and even 0 are braced; the ASCII form writes them bare.
    const Case cases[] = {
        {1, "", ""},          {9, "^9", "^9"},      {10, "^{10}", "^10"},
        {12, "^{12}", "^12"}, {-1, "^{-1}", "^-1"}, {0, "^{0}", "^0"},
    };
    for (const Case& c : cases) {
        const MVariableFactor f('x', c.exponent);
        EXPECT_EQ(f.exponentMarkup(0), c.latex) << c.exponent;
        EXPECT_EQ(f.exponentMarkup(1), c.ascii) << c.exponent;
    }
}

TEST(VariableFactor, ParseSubscriptForms)
{
    struct Case
    {
        const char* text;
        int position; // the symbol's last character
        bool ok;
        int kind; // of the subscript; 0 for none
        const char* content;
        int end;
    };
    // Worked rows: "x12" ends at index 2 and "x_[n]y" at index 4, the closing bracket. A quoted
    // "max" ends at index 6, the closing quote. An unclosed quote or bracket returns false. A lone
    // "_", another letter, or "*" returns true with no subscript.
    const Case cases[] = {
        {"x12", 0, true, MMathObject::ExpressionKind, "12", 2},
        {"x12y", 0, true, MMathObject::ExpressionKind, "12", 2},
        {"x_[n]y", 0, true, MMathObject::ExpressionKind, "n", 4},
        {"x_n", 0, true, MMathObject::ExpressionKind, "n", 2},
        {"x_\"max\"y", 0, true, MMathObject::TextKind, "max", 6},
        {"x_\"max", 0, false, 0, "", 0},
        {"x_[", 0, false, 0, "", 0},
        {"x_[n", 0, false, 0, "", 0},
        {"xy", 0, true, 0, "", 0},
        {"x", 0, true, 0, "", 0},
        {"x_", 0, true, 0, "", 0},
        {"x*y", 0, true, 0, "", 0},
        {"pi3", 1, true, MMathObject::ExpressionKind, "3", 2},
    };
    for (const Case& c : cases) {
        // Each factor starts with an "old" text subscript. The check that none remains proves
        // parseSubscript() clears it both on failure and when no subscript follows.
        MVariableFactor f('x', 1, new MMathObject(CString("old")));
        int position = c.position;
        EXPECT_EQ(parseSubscript(c.text, position, f), c.ok) << c.text;
        // In these cases the position must also be left where it started.
        if (!c.ok || c.kind == 0) {
            EXPECT_FALSE(f.hasSubscript()) << c.text;
            EXPECT_EQ(position, c.position) << c.text;
            continue;
        }
        ASSERT_TRUE(f.hasSubscript()) << c.text;
        EXPECT_EQ(f.subscript()->kind(), c.kind) << c.text;
        EXPECT_EQ(f.subscript()->plainText(), c.content) << c.text;
        EXPECT_EQ(position, c.end) << c.text;
    }
}

TEST(VariableFactor, SubscriptsTakeTheRestOfTheTextOrBrackets)
{
    // "_" and anything but a quote or bracket: the rest of the text.
    MVariableFactor rest('x', 1);
    // With no bracket or quote after "_", the subscript runs to the end: "n+1" is taken, and the
    // position ends at index 4, the last character.
    int position = 0;
    ASSERT_TRUE(parseSubscript("x_n+1", position, rest));
    EXPECT_EQ(position, 4);
    ASSERT_TRUE(rest.hasSubscript());
    EXPECT_EQ(rest.subscript()->kind(), MMathObject::ExpressionKind);

    // Here the subscript stops at the closing bracket, at index 6, so y is left for the next
    // factor.
    MVariableFactor bracketed('x', 1);
    position = 0;
    ASSERT_TRUE(parseSubscript("x_[n+1]y", position, bracketed));
    EXPECT_EQ(position, 6);
    EXPECT_TRUE(bracketed.hasSubscript());
}

TEST(VariableFactor, SubscriptNestingIsBounded)
{
    // Each "_x" nests one more subscript; past the limit the innermost
    // subscript does not parse, so the chain stays short and the stack safe.
    CString text("x");
    // 500 levels of "_x" are requested.
    for (int i = 0; i < 500; ++i)
        text += "_x";
    MVariableFactor f('x', 1);
    int position = 0;
    EXPECT_TRUE(parseSubscript(text, position, f));
    int depth = 0;
    const MVariableFactor* level = &f;
    // The loop follows the first variable of each subscript expression. It counts levels until an
    // expression is not legal or has no variables, and the count must land between 9 and 40.
    while (level->hasSubscript()) {
        const MExpression* expression = level->subscript()->expression();
        ASSERT_NE(expression, nullptr);
        ++depth;
        if (!expression->isLegal() || expression->term().variables().isEmpty())
            break;
        level = &expression->term().variables().at(0);
    }
    EXPECT_GT(depth, 8);
    EXPECT_LE(depth, 40);
}

TEST(VariableFactor, EditableSubscriptText)
{
    // A plain digit subscript is written bare ("12"), another expression gets "_", and a text gets
    // "_" plus the quoted text.
    EXPECT_EQ(MVariableFactor('x', 1).subscriptText(), "");
    EXPECT_EQ(withSubscript('x', "12").subscriptText(), "12");
    EXPECT_EQ(withSubscript('x', "n").subscriptText(), "_n");
    EXPECT_EQ(withTextSubscript('x', "max").subscriptText(), "_\"max\"");
    // A double quote would end the quoted text early when read back.
    EXPECT_EQ(withTextSubscript('x', "a\"b").subscriptText(), "_\"a'b\"");
    // A negative integer is not written bare: the digits form only reads back
    // as a non-negative number.
    const CString negative = withSubscript('x', "-3").subscriptText();
    EXPECT_TRUE(negative.startsWith("_")) << negative.constData();

    // Written forms read back to an equal factor.
    for (const MVariableFactor& f :
         {withSubscript('x', "12"), withSubscript('x', "n"), withTextSubscript('x', "max")}) {
        // Each written form must be read back in full: the parse ends on the last character and
        // gives the same symbol and subscript.
        const CString text = CString("x") + f.subscriptText();
        MVariableFactor back('x', 1);
        int position = 0;
        ASSERT_TRUE(parseSubscript(text, position, back)) << text.constData();
        EXPECT_EQ(position, text.GetLength() - 1) << text.constData();
        EXPECT_TRUE(MVariableFactor::sameSymbol(f, back)) << text.constData();
    }
}

TEST(VariableFactor, SubscriptMarkupFlatnessAndNames)
{
    // In TeX, a one-character subscript needs no braces, while "12" is braced (a_{12}^2). The
    // ASCII form writes "a_12^2".
    const MVariableFactor n = withSubscript('x', "n");
    EXPECT_EQ(n.markupText(0), "x_n");
    EXPECT_EQ(n.markupText(1), "x_n");
    EXPECT_EQ(withSubscript('a', "12", 2).markupText(0), "a_{12}^2");
    EXPECT_EQ(withSubscript('a', "12", 2).markupText(1), "a_12^2");
    const MVariableFactor text = withTextSubscript('v', "max");
    EXPECT_TRUE(text.hasMarkupText(0));
    EXPECT_EQ(text.subscriptMarkup(1), "_text(max)");
    // TeX takes a command with its argument as a script only in braces.
    EXPECT_EQ(text.subscriptMarkup(0), "_{\\text{max}}");
    // A square root in a subscript is written as \sqrt2 inside the braces.
    EXPECT_EQ(withSubscript('x', "sqrt(2)").markupText(0), "x_{\\sqrt2}");
    const MVariableFactor grouped = withTextSubscript('v', "(a)");
    // A text containing parentheses has no ASCII markup. hasMarkupText(1) is false, and the markup
    // comes back as "ERROR".
    EXPECT_FALSE(grouped.hasMarkupText(1));
    EXPECT_EQ(grouped.subscriptMarkup(1), "ERROR");

    // x^1 and a "max" text subscript are flat; x^2 and a "gap" text subscript are not.
    EXPECT_TRUE(MVariableFactor('x', 1).isFlat());
    EXPECT_FALSE(MVariableFactor('x', 2).isFlat());
    EXPECT_TRUE(withTextSubscript('v', "max").isFlat());
    EXPECT_FALSE(withTextSubscript('v', "gap").isFlat());

    // nameText() puts the subscript before the exponent: "x_n^-2".
    EXPECT_EQ(MVariableFactor(MSymbol::Pi, 3).nameText(), "PI^3");
    EXPECT_EQ(withSubscript('x', "n", -2).nameText(), "x_n^-2");
}

TEST(VariableFactor, CopiesOwnTheirSubscripts)
{
    // A copy gets its own subscript object (the pointers differ) but compares as the same symbol.
    // Clearing the copy's subscript makes them differ, and assigning a copies it back.
    MVariableFactor a = withSubscript('x', "n");
    MVariableFactor b(a);
    ASSERT_TRUE(b.hasSubscript());
    EXPECT_NE(a.subscript(), b.subscript());
    EXPECT_TRUE(MVariableFactor::sameSymbol(a, b));
    b.setSubscript(nullptr);
    EXPECT_FALSE(MVariableFactor::sameSymbol(a, b));
    b = a;
    EXPECT_TRUE(MVariableFactor::sameSymbol(a, b));
    // After the move the source has no subscript left.
    MVariableFactor moved(std::move(b));
    EXPECT_TRUE(moved.hasSubscript());
    EXPECT_FALSE(b.hasSubscript());
    EXPECT_FALSE(MVariableFactor::sameSymbol(withSubscript('x', "1"), withSubscript('x', "2")));
}

// ---- Lists ----------------------------------------------------------------------

TEST(VariableList, NormalizeMergesIntoTheFirstOccurrence)
{
    // Merging keeps each symbol at its first position: x, y, x becomes "x^2 y", not "y x^2".
    MVariableList list = makeList({{'x', 1}, {'y', 1}, {'x', 1}});
    EXPECT_FALSE(list.isNormalized());
    list.normalize();
    EXPECT_TRUE(list.isNormalized());
    EXPECT_EQ(describe(list), "x^2 y");

    // Exponents that sum to 0 remove the factor, so x^2·x^-2 leaves the list empty.
    MVariableList cancelled = makeList({{'x', 2}, {'x', -2}});
    cancelled.normalize();
    EXPECT_TRUE(cancelled.isEmpty());

    // x_1 and x_1^2 merge into x_1^3. The plain x differs by subscript and stays a separate entry
    // after it.
    MVariableList subscripts;
    subscripts.append(withSubscript('x', "1"));
    subscripts.append(MVariableFactor('x', 1));
    subscripts.append(withSubscript('x', "1", 2));
    subscripts.normalize();
    EXPECT_EQ(describe(subscripts), "x_1^3 x");

    // x, then x^-1 (the sum passes 0), then x: the first occurrence keeps it.
    MVariableList passesZero = makeList({{'y', 1}, {'x', 1}, {'x', -1}, {'x', 1}});
    // The running x exponent goes 1, 0, 1, yet x keeps its first place after y; it is not removed
    // and added again at the end.
    passesZero.normalize();
    EXPECT_EQ(describe(passesZero), "y x");
}

TEST(VariableList, NormalizeSimplifiesSubscriptsInItsMode)
{
    // a_(2 + 1) and a_3 are one variable: the subscripts are simplified
    // before the factors merge.
    MVariableList list;
    // With the argument 600, the subscript 2+1 is simplified to 3 before merging, so a_3 and a_3^2
    // combine into a_3^3.
    list.append(withSubscript('a', "2+1"));
    list.append(withSubscript('a', "3", 2));
    list.normalize(600);
    EXPECT_EQ(describe(list), "a_3^3");

    // With the argument 601, the subscript 2n+2 comes out factored as 2(n + 1).
    MVariableList factored;
    factored.append(withSubscript('a', "2n+2"));
    factored.normalize(601);
    EXPECT_EQ(describe(factored), "a_2 (n + 1)");

    // A value put in for n shows the subscript it gives: a_4, not a_(3 + 1).
    MExpression term("a_(n+1) + 2a_[n-1]");
    // Putting 3 for n and then simplifying gives a_(3+1) → a_4 and a_[3-1] → a_2, both as plain
    // subscripts.
    term.substitute('n', MExpression(3), 1);
    term.simplify(600);
    EXPECT_EQ(std::string(term.markupText(0).constData()), "a_4+2a_2");
}

TEST(VariableFactor, RewriteSubscriptCleansUpSigns)
{
    // The subscript starts as -1·(-3n). rewriteSubscript() turns it into 3n and returns true. A
    // second call has nothing to change, and text or missing subscripts return false.
    MVariableFactor factor('x', 1,
                           new MMathObject(MExpression(MExpression::Product, new MExpression(-1),
                                                       new MExpression("-3n"))));
    EXPECT_TRUE(factor.rewriteSubscript());
    EXPECT_EQ(std::string(factor.subscript()->plainText().constData()), "3n");
    EXPECT_FALSE(factor.rewriteSubscript());
    EXPECT_FALSE(withTextSubscript('x', "max").rewriteSubscript());
    EXPECT_FALSE(MVariableFactor('x', 1).rewriteSubscript());
}

TEST(VariableList, EqualityIgnoresOrderButNotSubscripts)
{
    // Equality ignores factor order and compares merged exponents, so x·x equals x^2. Different
    // exponents or an extra factor make lists unequal.
    EXPECT_EQ(makeList({{'x', 1}, {'y', 1}}), makeList({{'y', 1}, {'x', 1}}));
    EXPECT_EQ(makeList({{'x', 1}, {'x', 1}}), makeList({{'x', 2}}));
    EXPECT_NE(makeList({{'x', 1}}), makeList({{'x', 2}}));
    EXPECT_NE(makeList({{'x', 1}}), makeList({{'x', 1}, {'y', 1}}));
    EXPECT_EQ(MVariableList(), MVariableList());

    // Subscripts take part in equality. The subscripted-against-plain check runs in both
    // directions, so the result must not depend on which list is on the left.
    MVariableList x1, x2, x1b, plain;
    x1.append(withSubscript('x', "1"));
    x2.append(withSubscript('x', "2"));
    x1b.append(withSubscript('x', "1"));
    plain.append(MVariableFactor('x', 1));
    EXPECT_NE(x1, x2);
    EXPECT_EQ(x1, x1b);
    EXPECT_NE(x1, plain);
    EXPECT_NE(plain, x1);
}

TEST(VariableList, MultiplyAndCancel)
{
    // *= leaves the result normalized: x^2y·xy^-1 gives x^3, and y cancels to nothing.
    MVariableList a = makeList({{'x', 2}, {'y', 1}});
    a *= makeList({{'x', 1}, {'y', -1}});
    EXPECT_EQ(describe(a), "x^3");
    EXPECT_TRUE(a.isNormalized());

    MVariableList single = makeList({{'x', 2}});
    single *= makeList({{'x', -2}});
    EXPECT_TRUE(single.isEmpty());
    EXPECT_TRUE(single.isNormalized());

    // Multiplying a list by itself must read it before writing: xy·xy = x^2y^2.
    MVariableList self = makeList({{'x', 1}, {'y', 1}});
    self *= self;
    EXPECT_EQ(describe(self), "x^2 y^2");

    // Common powers are divided out of both lists: x^3y and xy^2 share x^1 y^1, which leaves x^2
    // and y.
    MVariableList p = makeList({{'x', 3}, {'y', 1}});
    MVariableList q = makeList({{'x', 1}, {'y', 2}});
    cancelCommonVariables(p, q);
    EXPECT_EQ(describe(p), "x^2");
    EXPECT_EQ(describe(q), "y");

    // When a whole factor cancels, it is removed: x^2 goes from both lists, r keeps z, and s ends
    // empty.
    MVariableList r = makeList({{'x', 2}, {'z', 1}});
    MVariableList s = makeList({{'x', 2}});
    cancelCommonVariables(r, s);
    EXPECT_EQ(describe(r), "z");
    EXPECT_TRUE(s.isEmpty());
}

TEST(VariableList, ExponentSumsOutside32BitsAreReported)
{
    // INT_MAX + 1 does not fit. The flag is set, and the exponent stays at INT_MAX instead of
    // wrapping.
    MVariableList big = makeList({{'x', INT_MAX}});
    big *= makeList({{'x', 1}});
    EXPECT_TRUE(big.hasExponentOverflow());
    EXPECT_EQ(big.at(0).exponent(), INT_MAX);

    // INT_MIN + (-1) overflows during normalize() even though y sits between the two x entries.
    MVariableList merged = makeList({{'x', INT_MIN}, {'y', 1}, {'x', -1}});
    merged.normalize();
    EXPECT_TRUE(merged.hasExponentOverflow());

    // INT_MAX + (-1) = 2147483646 fits, so no overflow is reported.
    MVariableList fine = makeList({{'x', INT_MAX}, {'x', -1}});
    fine.normalize();
    EXPECT_FALSE(fine.hasExponentOverflow());
    EXPECT_EQ(fine.at(0).exponent(), INT_MAX - 1);

    MVariableList a = makeList({{'x', INT_MIN}});
    MVariableList b = makeList({{'x', 1}});
    cancelCommonVariables(a, b); // b's exponent becomes 1 - INT_MIN
    EXPECT_TRUE(b.hasExponentOverflow());

    // Two factors at INT_MAX give a degree of INT_MAX, not a wrapped value.
    EXPECT_EQ(makeList({{'x', INT_MAX}, {'y', INT_MAX}}).degree(false), INT_MAX);
}

TEST(VariableList, PowersAndRoots)
{
    // On a tie of exponents, the first factor, x, is reported.
    MVariableFactor top;
    EXPECT_TRUE(makeList({{'x', 2}, {'y', 2}}).highestPowerFactor(top, false));
    EXPECT_EQ(top.symbol(), 'x');
    // With only a negative exponent there is no highest power. The call returns false and resets
    // the output to symbol 0.
    EXPECT_FALSE(makeList({{'x', -1}}).highestPowerFactor(top, false));
    EXPECT_EQ(top.symbol(), 0);
    // With the flag set, e is passed over even though its exponent 5 is higher, so y is chosen.
    EXPECT_TRUE(makeList({{'e', 5}, {'y', 2}}).highestPowerFactor(top, true));
    EXPECT_EQ(top.symbol(), 'y');

    // Against power 2, x^3 gives x and y^2 gives y^2. A power of 0 returns the list unchanged.
    EXPECT_EQ(describe(makeList({{'x', 3}, {'y', 2}}).complementToPower(2)), "x y^2");
    EXPECT_EQ(describe(makeList({{'x', 3}}).complementToPower(0)), "x^3");
    // Against INT_MAX, x^7 gives INT_MAX − 7 = 2147483640.
    EXPECT_EQ(describe(makeList({{'x', 7}}).complementToPower(INT_MAX)), "x^2147483640");

    // Every exponent must divide exactly: x^4y^-2 divided by 2 gives x^2y^-1. 3/2 is refused, as
    // is a divisor of 0.
    MVariableList out;
    EXPECT_TRUE(makeList({{'x', 4}, {'y', -2}}).divideExponents(2, out));
    EXPECT_EQ(describe(out), "x^2 y^-1");
    EXPECT_FALSE(makeList({{'x', 3}}).divideExponents(2, out));
    EXPECT_FALSE(makeList({{'x', 3}}).divideExponents(0, out));
    // INT_MIN / -1 would not fit in 32 bits, so it is refused; -4 / -2 gives x^2.
    EXPECT_FALSE(makeList({{'x', INT_MIN}}).divideExponents(-1, out));
    EXPECT_TRUE(makeList({{'x', -4}}).divideExponents(-2, out));
    EXPECT_EQ(describe(out), "x^2");

    // Negative even exponents count as even, and an empty list passes.
    EXPECT_TRUE(makeList({{'x', -2}, {'y', 4}}).allExponentsEven());
    EXPECT_FALSE(makeList({{'x', -3}}).allExponentsEven());
    EXPECT_TRUE(MVariableList().allExponentsEven());

    // Entries for the same symbol are summed before the check: x plus x^2 reaches 3 but not 4.
    MVariableList at = makeList({{'x', 1}, {'x', 2}});
    EXPECT_TRUE(at.hasExponentAtLeast(3));
    EXPECT_FALSE(at.hasExponentAtLeast(4));
}

TEST(VariableList, LookupsAndEdits)
{
    // The list is x, PI, e^2, x, still unmerged.
    MVariableList list = makeList({{'x', 1}, {MSymbol::Pi, 1}, {'e', 2}, {'x', 1}});
    EXPECT_EQ(list.variableCount(false, false), 4);
    EXPECT_EQ(list.variableCount(true, true), 2);
    EXPECT_EQ(list.degree(true), 3);

    // With the first flag set, e is left out and x and PI remain. Without it, x, PI and e make
    // three.
    CString symbols = list.symbols(true, false); // normalizes first
    EXPECT_EQ(symbols.GetLength(), 2);
    EXPECT_EQ(symbols[0], 'x');
    EXPECT_EQ(symbols[1], MSymbol::Pi);
    EXPECT_EQ(list.symbols(false, false).GetLength(), 3);

    // The merged exponent of x, 2, is both returned and written into the probe.
    MVariableFactor probe('x', 0);
    EXPECT_EQ(list.exponentOf(probe), 2);
    EXPECT_EQ(probe.exponent(), 2);
    // A missing symbol gives exponent 0. findFactor() returns false and sets the index to the
    // count, one past the last entry.
    MVariableFactor missing('z', 7);
    EXPECT_EQ(list.exponentOf(missing), 0);
    int index = -1;
    EXPECT_FALSE(list.findFactor(missing, index));
    EXPECT_EQ(index, list.count());

    // An existing x is updated to 5 and a missing z is appended with exponent 1. Setting a missing
    // w to 0 changes nothing and returns false. Setting PI to 0 removes it and returns true.
    EXPECT_TRUE(list.setExponent('x', 5));
    EXPECT_TRUE(list.setExponent('z', 1));
    EXPECT_FALSE(list.setExponent('w', 0));
    EXPECT_TRUE(list.setExponent(MSymbol::Pi, 0));
    EXPECT_EQ(describe(list), "x^5 e^2 z");

    // Removing e works once; a second call finds nothing and returns false.
    EXPECT_TRUE(list.removePlainSymbol('e'));
    EXPECT_FALSE(list.removePlainSymbol('e'));
    EXPECT_TRUE(list.containsPlainSymbol('z'));
    // An index past either end gives an empty factor with symbol 0.
    EXPECT_EQ(list.factorAt(9).symbol(), 0);
    EXPECT_EQ(list.factorAt(-1).symbol(), 0);

    // Each symbol keeps the larger exponent (x^2, y^3). A symbol only in the argument, w, is
    // appended.
    MVariableList max = makeList({{'x', 2}, {'y', 1}});
    max.mergeMaxExponents(makeList({{'y', 3}, {'x', 1}, {'w', 1}}));
    EXPECT_EQ(describe(max), "x^2 y^3 w");

    // With all three flags set, e, PI and the zero-exponent x are left out, and only y remains.
    const std::vector<MVariableFactor> kept =
        makeList({{'e', 1}, {MSymbol::Pi, 1}, {'x', 0}, {'y', 1}}).factorArray(true, true, true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].symbol(), 'y');
    EXPECT_TRUE(makeList({{'e', 1}}).factorArray(true, false, false).empty());

    // True only for a list that is exactly x^3; the extra y makes it false.
    EXPECT_TRUE(makeList({{'x', 3}}).isZivodi('x', 3));
    EXPECT_FALSE(makeList({{'x', 3}, {'y', 1}}).isZivodi('x', 3));
}

TEST(VariableList, FingerprintIsTheExponentProduct)
{
    // An empty list gives 1, and each factor multiplies in 2·exponent + 51: x^2 gives 55 and y^1
    // gives 53.
    EXPECT_EQ(MVariableList().fingerprint(), 1u);
    EXPECT_EQ(makeList({{'x', 2}, {'y', 1}}).fingerprint(), 55u * 53u);
    // Symbols do not take part; the product wraps in 32 bits.
    EXPECT_EQ(makeList({{'a', 2}}).fingerprint(), makeList({{'z', 2}}).fingerprint());
    // 2·2147483647 + 51 = 4294967345, which wraps in 32 bits on both sides of the comparison.
    EXPECT_EQ(makeList({{'x', INT_MAX}}).fingerprint(), 2u * 2147483647u + 51u);
}

TEST(VariableList, EditableText)
{
    MVariableList subscripted;
    subscripted.append(withSubscript('x', "1"));
    subscripted.append(MVariableFactor('y', 1));
    struct Case
    {
        MVariableList list;
        const char* text;
    };
    // Repeated letters write out a power (x^2y is "xxy"). A "*" goes next to a multi-letter name
    // or after a subscript, as in "PI*x", "x*PI" and "x1*y". The factor with a negative exponent
    // is left out, leaving "y".
    const Case cases[] = {
        {makeList({{MSymbol::Pi, 1}, {'x', 1}}), "PI*x"},
        {makeList({{'x', 1}, {MSymbol::Pi, 1}}), "x*PI"},
        {makeList({{'x', 2}, {'y', 1}}), "xxy"},
        {makeList({{MSymbol::Theta, 2}}), "THETA*THETA"},
        {makeList({{'x', -1}, {'y', 1}}), "y"},
        {subscripted, "x1*y"},
        {MVariableList(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.list.plainText(), c.text) << c.text;
}

TEST(VariableList, Markup)
{
    struct Case
    {
        MVariableList list;
        const char* latex;
        const char* ascii;
    };
    // In TeX a space follows \pi so that x is not read into the command name, while the ASCII form
    // writes "pix". An exponent of 12 is braced in TeX only.
    const Case cases[] = {
        {makeList({{'x', 2}, {'y', 1}}), "x^2y", "x^2y"},
        {makeList({{MSymbol::Pi, 1}, {'x', 1}}), "\\pi x", "pix"},
        {makeList({{'x', 12}}), "x^{12}", "x^12"},
        {makeList({{'d', 1}, {'x', 1}}), "dx", "dx"},
        {makeList({{MSymbol::Degrees, 1}}), "\xC2\xB0", "\xC2\xB0"},
        {MVariableList(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.markupText(0), c.latex) << c.latex;
        EXPECT_EQ(c.list.markupText(1), c.ascii) << c.ascii;
        EXPECT_TRUE(c.list.hasMarkupText(0));
    }
}

TEST(VariableList, DigitCountsAndChildren)
{
    // Digits come from exponents: 123 gives 3, and an exponent of 1 adds none. No factor here has
    // decimal places.
    MVariableList list = makeList({{'x', 123}});
    EXPECT_EQ(list.maxDigits(), 3);
    EXPECT_EQ(list.maxDecimalPlaces(), 0);
    list.append(withSubscript('a', "12345"));
    list.append(withTextSubscript('b', "max"));
    EXPECT_EQ(list.children().size(), 1); // the expression; a text has no children
    EXPECT_EQ(makeList({{'x', 1}}).maxDigits(), 0);
}

TEST(VariableList, DrawingMatchesItsExtent)
{
    // The list is x^2, a_12 and b_n^3, covering digit and letter subscripts and an exponent beside
    // a subscript.
    MVariableList subscripted = makeList({{'x', 2}});
    subscripted.append(withSubscript('a', "12"));
    subscripted.append(withSubscript('b', "n", 3));
    struct Case
    {
        const char* name;
        MVariableList list;
    };
    const Case cases[] = {
        {"letters and exponent", makeList({{'x', 2}, {'y', 1}})},
        {"greek", makeList({{MSymbol::Pi, 1}, {MSymbol::Theta, 1}, {MSymbol::Alpha, -12}})},
        {"raised ellipsis", makeList({{'a', 1}, {MSymbol::RaisedEllipsis, 1}, {'z', 1}})},
        {"degrees and blank", makeList({{MSymbol::Blank, 1}, {MSymbol::Degrees, 1}})},
        {"subscripts", subscripted},
    };
    for (const Case& c : cases)
        expectDrawingMatchesExtent(c.list, c.name);

    // The subscript hangs below the baseline; the stored subscript is untouched.
    TwipsCanvas canvas(20, 20);
    // Drawing a subscripted list must reach further below the baseline than a plain a.
    CPoint origin(0, 0);
    const MExtent plain =
        makeList({{'a', 1}}).drawList(canvas.painter(), origin, defaultMathFont(), true);
    const MExtent low = subscripted.drawList(canvas.painter(), origin, defaultMathFont(), true);
    EXPECT_GT(low.descent(), plain.descent());
    // Drawing must not store a font size into the subscript it draws; it is still 0 afterwards.
    EXPECT_EQ(subscripted.at(1).subscript()->fontSize(), 0);
    // An empty list draws to an empty extent.
    EXPECT_EQ(MVariableList().drawList(canvas.painter(), origin, defaultMathFont(), true),
              MExtent());
}

// ---- Archive --------------------------------------------------------------------

TEST(VariableListArchive, RoundTripsByteForByte)
{
    MVariableList list = makeList({{'x', 2}, {MSymbol::Pi, -1}});
    list.append(withSubscript('a', "12"));
    list.append(withTextSubscript('v', "max", 3));
    const QByteArray bytes = storeValue(list);
    // The record starts with -100, then 2, then the factor count, 4 here. A 3 in the second field
    // throws MLoadingFutureVersionException.
    EXPECT_EQ(bytes.left(12), RecordBytes().i32(-100).i32(2).i32(4).bytes());

    // A loaded list is not marked normalized even though it equals the stored one.
    MVariableList back;
    loadValue(bytes, back);
    EXPECT_FALSE(back.isNormalized());
    EXPECT_EQ(back, list);
    EXPECT_EQ(describe(back), describe(list));
    EXPECT_EQ(storeValue(back), bytes);

    // The empty list is the exception: it loads as normalized.
    MVariableList empty;
    loadValue(storeValue(MVariableList()), empty);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.isNormalized());
}

TEST(VariableListArchive, FactorRecord)
{
    const MVariableFactor f = withTextSubscript(MSymbol::Theta, "max", -3);
    const QByteArray bytes = storeValue(f);
    // The factor record starts with the field the loader checks (2 there throws), then the symbol
    // byte and the exponent -3. These 13 bytes are compared.
    EXPECT_EQ(bytes.left(13), RecordBytes().i32(1).i8(MSymbol::Theta).i32(-3).i32(1).bytes());
    // back starts with another symbol, exponent and text subscript, so loading must overwrite all
    // three.
    MVariableFactor back('q', 9, new MMathObject(CString("old")));
    loadValue(bytes, back);
    EXPECT_TRUE(MVariableFactor::sameSymbol(back, f));
    EXPECT_EQ(back.exponent(), -3);
    EXPECT_EQ(storeValue(back), bytes);

    // Loading a factor without a subscript must clear the one left from the previous load.
    loadValue(storeValue(MVariableFactor('x', 2)), back);
    EXPECT_FALSE(back.hasSubscript());
}

TEST(VariableListArchive, OlderLayoutAndVersions)
{
    // No marker: the count, then symbol and exponent per factor.
    MVariableList old;
    // Without the -100 marker, each factor is one symbol byte and an int exponent, with no
    // subscript.
    loadValue(RecordBytes().i32(2).i8('x').i32(3).i8('y').i32(-1).bytes(), old);
    EXPECT_EQ(describe(old), "x^3 y^-1");

    // Versions above the known ones throw instead of being read.
    MVariableList future;
    EXPECT_THROW(loadValue(RecordBytes().i32(-100).i32(3).i32(0).bytes(), future),
                 MLoadingFutureVersionException);
    MVariableFactor factor;
    EXPECT_THROW(loadValue(RecordBytes().i32(2).i8('x').i32(1).i32(0).bytes(), factor),
                 MLoadingFutureVersionException);
}

TEST(VariableListArchive, HostileBytesEndInAnException)
{
    MVariableList list;
    // Counts the data cannot hold are refused before anything is reserved.
    EXPECT_THROW(loadValue(RecordBytes().i32(-100).i32(2).i32(0x7FFFFFFF).bytes(), list),
                 MArchiveBadLength);
    EXPECT_THROW(loadValue(RecordBytes().i32(-100).i32(2).i32(-5).bytes(), list),
                 MArchiveBadLength);
    // This count belongs to the layout without a marker; no factor data follows it.
    EXPECT_THROW(loadValue(RecordBytes().i32(100000).bytes(), list), MArchiveBadLength);

    // The sample covers a plain factor, an expression subscript and a text subscript, so cuts and
    // flips reach every field kind.
    MVariableList sample = makeList({{'x', 2}});
    sample.append(withSubscript('a', "12"));
    sample.append(withTextSubscript('v', "max"));
    const QByteArray bytes = storeValue(sample);
    // Every strict prefix must make tryLoadValue() return false.
    for (int n = 0; n < bytes.size(); ++n) {
        MVariableList cut;
        EXPECT_FALSE(tryLoadValue(bytes.left(n), cut)) << "prefix of " << n << " bytes";
    }
    // Every single bit flipped: a clean result or an exception, never a crash.
    for (int i = 0; i < bytes.size() * 8; ++i) {
        // Only byte i/8 changes, with bit i%8 inverted. The result is not checked: loading must
        // end normally or through an exception.
        QByteArray flipped(bytes);
        flipped[i / 8] = static_cast<char>(flipped[i / 8] ^ (1 << (i % 8)));
        MVariableList damaged;
        tryLoadValue(flipped, damaged);
    }
}

} // namespace variable_list_test
