// Choices read as values: equality in value (the framework refuses a wrong
// choice equal in value to an earlier one), the numbers a choice shows with
// their forms, and the numbers written in a text.

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace choice_values_test {

namespace {

MMathList expr(const char* text)
{
    // Wraps a parsed expression as the single item of a list.
    return MMathList(MMathObject(MExpression(text)));
}

MMathList text(const char* t)
{
    // Wraps raw text as the single item of a list, so numbers in it are read from the written
    // characters.
    return MMathList(MMathObject(t));
}

// An expression followed by a text, as the angle answers are made.
MMathList exprThenText(const char* e, const char* t)
{
    MMathList list = expr(e);
    // The text is added as a second item after the expression, so the number and its trailing text
    // are separate list items.
    list.add(MMathObject(t));
    return list;
}

MMathList solutions(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* v : values)
        set.append(MExpression(v), 1);
    return MMathList(MMathObject(set));
}

MMathList pair(const char* x, const char* y)
{
    return MMathList(MMathObject(MOrderedPair(MExpression(x), MExpression(y))));
}

MMathList equation(const char* lhs, const char* rhs)
{
    return MMathList(MMathObject(MEquation(MExpression(lhs), MExpression(rhs))));
}

MMathList twoLines(const MMathList& first, const MMathList& second)
{
    MVerticalList lines;
    // Each list becomes one line of a vertical list, and the whole is wrapped as a single list
    // item.
    lines.addLine(first);
    lines.addLine(second);
    return MMathList(MMathObject(lines));
}

struct ValueCase
{
    const char* name;
    std::function<MMathList()> a;
    std::function<MMathList()> b;
    bool equal;
};

} // namespace

TEST(ChoiceValues, EqualInValueTable)
{
    // Held in an array so the exprThenText case can append these bytes as a separate text item
    // after the number 24.1.
    const char degree[] = "\xC2\xB0";
    const ValueCase cases[] = {
        // Numbers, whatever their form.
        {"0.5 vs 1/2", [] { return expr("0.5"); }, [] { return expr("1/2"); }, true},
        {"text 0.5 vs 1/2", [] { return text("0.5"); }, [] { return expr("1/2"); }, true},
        {"2^(1/2) vs 4^(1/4)", [] { return expr("2^(1/2)"); }, [] { return expr("4^(1/4)"); },
         true},
        {"1/2 vs 1/3", [] { return expr("1/2"); }, [] { return expr("1/3"); }, false},
        // A decimal shown is compared as shown: never equal to the exact
        // value it was rounded from.
        {"1/3 vs 0.3333", [] { return expr("1/3"); }, [] { return text("0.3333"); }, false},
        // Decimals at their shown precision.
        {"24.1° vs 24.10°", [&] { return text("24.1\xC2\xB0"); },
         [&] { return text("24.10\xC2\xB0"); }, true},
        {"24.1° vs 24.2°", [&] { return text("24.1\xC2\xB0"); },
         [&] { return text("24.2\xC2\xB0"); }, false},
        {"24.1 then ° vs 24.1°", [&] { return exprThenText("24.1", degree); },
         [&] { return text("24.1\xC2\xB0"); }, true},
        {"17 ft vs 17.0 ft", [] { return text("17 ft"); }, [] { return text("17.0 ft"); }, true},
        {"17 ft vs 17 m", [] { return text("17 ft"); }, [] { return text("17 m"); }, false},
        {"24.1° or 155.9° vs the other order", [] { return text("24.1\xC2\xB0 or 155.9\xC2\xB0"); },
         [] { return text("155.9\xC2\xB0 or 24.1\xC2\xB0"); }, false},
        // A hyphen is a sign only before a number that starts a term.
        {"-5 vs true minus 5", [] { return text("-5"); }, [] { return text("\xE2\x88\x92" "5"); },
         true},
        {"text -5 vs expression -5", [] { return text("-5"); }, [] { return expr("-5"); }, true},
        // Words: blanks and case aside.
        {"None vs none", [] { return text("None"); }, [] { return text(" none"); }, true},
        {"One vs Two triangles", [] { return text("One triangle"); },
         [] { return text("Two triangles"); }, false},
        // Functions of one variable, by their values (degrees).
        {"sin(θ+90°) vs cos θ", [] { return expr("sin(theta+90)"); },
         [] { return expr("cos(theta)"); }, true},
        {"sin θ vs cos θ", [] { return expr("sin(theta)"); }, [] { return expr("cos(theta)"); },
         false},
        {"sin(180°-θ) vs sin θ", [] { return expr("sin(180-theta)"); },
         [] { return expr("sin(theta)"); }, true},
        {"(x+1)^2 vs x^2+2x+1", [] { return expr("(x+1)^2"); },
         [] { return expr("x^2+2x+1"); }, true},
        {"x^2 vs x^3", [] { return expr("x^2"); }, [] { return expr("x^3"); }, false},
        {"sqrt(x^2) vs x", [] { return expr("sqrt(x^2)"); }, [] { return expr("x"); }, false},
        // Where one side has a value and the other none, they differ.
        {"sqrt(x)^2 vs x", [] { return expr("sqrt(x)^2"); }, [] { return expr("x"); }, false},
        {"x^2 vs t^2", [] { return expr("x^2"); }, [] { return expr("t^2"); }, false},
        // Several variables: the symbolic test.
        {"x+y vs y+x", [] { return expr("x+y"); }, [] { return expr("y+x"); }, true},
        {"x+y vs x*y", [] { return expr("x+y"); }, [] { return expr("x*y"); }, false},
        // Solution sets in any order; tuples and relations part by part.
        {"{2, -2} vs {-2, 2}", [] { return solutions({"2", "-2"}); },
         [] { return solutions({"-2", "2"}); }, true},
        {"{2, -2} vs {2, 2}", [] { return solutions({"2", "-2"}); },
         [] { return solutions({"2", "2"}); }, false},
        {"{2} vs {2, -2}", [] { return solutions({"2"}); }, [] { return solutions({"2", "-2"}); },
         false},
        {"{0.5, 3} vs {3, 1/2}", [] { return solutions({"0.5", "3"}); },
         [] { return solutions({"3", "1/2"}); }, true},
        {"(0.5, 2) vs (1/2, 2)", [] { return pair("0.5", "2"); }, [] { return pair("1/2", "2"); },
         true},
        {"(1, 2) vs (2, 1)", [] { return pair("1", "2"); }, [] { return pair("2", "1"); }, false},
        {"x = 0.5 vs x = 1/2", [] { return equation("x", "0.5"); },
         [] { return equation("x", "1/2"); }, true},
        {"x = 2 vs y = 2", [] { return equation("x", "2"); }, [] { return equation("y", "2"); },
         false},
        // Lines of a vertical list one by one.
        {"two lines", [] { return twoLines(text("A = 30\xC2\xB0"), text("b = 4.5")); },
         [] {
             // The second line is built as the text "b = " followed by the expression 4.50. It
             // must match the single text "b = 4.5" line for line, just as 30.0 matches 30.
             MMathList b = text("b = ");
             b.append(expr("4.50"));
             return twoLines(text("A = 30.0\xC2\xB0"), b);
         },
         true},
        {"the lines joined", [] { return twoLines(text("A = 30"), text("b = 4.5")); },
         [] { return text("A = 30 b = 4.5"); }, false},
        {"empty vs 0", [] { return MMathList(); }, [] { return expr("0"); }, false},
    };
    // Nothing is drawn: the runtime generator's sequence stays as it was.
    runtimeSrand(5);
    // Reseeding with 5 and taking one value records what the generator's next draw will be. After
    // the seed is set again and every comparison has run, that same value must still come next,
    // which proves no comparison drew a random number.
    const int before = runtimeRand();
    runtimeSrand(5);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MMathList a = c.a();
        const MMathList b = c.b();
        // Each case is checked in both orders, and each side is checked against itself, so
        // equalInValue must be symmetric and reflexive on every case.
        EXPECT_EQ(equalInValue(a, b), c.equal);
        EXPECT_EQ(equalInValue(b, a), c.equal);
        EXPECT_TRUE(equalInValue(a, a));
    }
    EXPECT_EQ(runtimeRand(), before);
}

TEST(ChoiceValues, ExpressionsAndItems)
{
    // 0.1+0.2 must equal 0.3 despite binary rounding, while 24.1 against 24.1000001 must stay
    // unequal.
    EXPECT_TRUE(equalInValue(MExpression("0.1+0.2"), MExpression("0.3")));
    EXPECT_FALSE(equalInValue(MExpression("24.1"), MExpression("24.1000001")));
    // Two illegal values are never equal in value, even to each other.
    EXPECT_FALSE(equalInValue(makeIllegal(), makeIllegal()));
    // A mixed pair of an expression item and a text item compares by value: 1/4 matches the
    // written "0.25" but not "0.26".
    EXPECT_TRUE(equalInValue(MMathObject(MExpression("1/4")), MMathObject("0.25")));
    EXPECT_FALSE(equalInValue(MMathObject(MExpression("1/4")), MMathObject("0.26")));
}

TEST(ChoiceValues, AgreementSeesWhereEachSideHasAValue)
{
    // tan has no value at 90 degrees; the test is told so.
    std::vector<std::pair<bool, bool>> seen;
    // The callback receives, at each point, whether each side is defined and its value, and
    // returns whether they agree there. At 90 the tan side reports undefined while x is defined;
    // at 45 both are defined.
    const bool agree = agreeAtPoints(MExpression("tan(x)"), MExpression("x"), 'x', {90, 45},
                                     [&seen](bool definedF, double, bool definedG, double) {
                                         seen.emplace_back(definedF, definedG);
                                         return true;
                                     });
    EXPECT_TRUE(agree);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(false, true));
    EXPECT_EQ(seen[1], std::make_pair(true, true));
    // The first disagreement ends the walk.
    int calls = 0;
    // On the first call ++calls makes calls 1, so the callback returns false. The walk stops
    // there, leaving points 2 and 3 unvisited and calls at 1.
    EXPECT_FALSE(agreeAtPoints(MExpression("x"), MExpression("x"), 'x', {1, 2, 3},
                               [&calls](bool, double, bool, double) { return ++calls > 1; }));
    EXPECT_EQ(calls, 1);
}

TEST(ChoiceValues, WrittenNumbers)
{
    struct Case
    {
        const char* text;
        std::vector<double> values;
        std::vector<int> decimals;
    };
    // Each case lists the values found, in order, with the number of digits after the point as
    // written. For example "12.50" gives 12.5 with 2 decimals, so a trailing zero still counts.
    const Case cases[] = {
        {"24.1\xC2\xB0", {24.1}, {1}},
        {"17 ft", {17}, {0}},
        {"A = 30\xC2\xB0, b = 12.50 cm", {30, 12.5}, {0, 2}},
        {"24.1\xC2\xB0 or 155.9\xC2\xB0", {24.1, 155.9}, {1, 1}},
        {"(-3, 4.25)", {-3, 4.25}, {0, 2}},
        {"\xE2\x88\x92" "0.5", {-0.5}, {1}},
        // A hyphen between operands is no sign.
        {"x-5", {5}, {0}},
        {"3-5", {3, 5}, {0, 0}},
        // A point that does not stand between digits ends the number.
        {"5. and .5", {5, 5}, {0, 0}},
        {"1.2.3", {1.2}, {1}},
        {"Not a triangle", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // writtenNumbers takes a raw UTF-8 byte array; the cases feed the text unchanged.
        const std::vector<MWrittenNumber> found = writtenNumbers(QByteArray(c.text));
        ASSERT_EQ(found.size(), c.values.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_DOUBLE_EQ(found[i].value, c.values[i]);
            EXPECT_EQ(found[i].decimals, c.decimals[i]);
        }
    }
    // Where the number stands, its sign included.
    const QByteArray t = "m = \xE2\x88\x92" "2.5 cm";
    const std::vector<MWrittenNumber> found = writtenNumbers(t);
    ASSERT_EQ(found.size(), 1u);
    // offset and length are byte positions in t. The span includes the multibyte minus ahead of
    // the digits, and trueMinus records that this sign, rather than a hyphen, made the number
    // negative.
    EXPECT_EQ(t.mid(found[0].offset, found[0].length), QByteArray("\xE2\x88\x92" "2.5"));
    EXPECT_TRUE(found[0].trueMinus);
}

TEST(ChoiceValues, ShownNumbersAndTheirForms)
{
    struct Case
    {
        const char* name;
        MMathList list;
        std::vector<MNumberForm> forms;
        std::vector<int> decimals;
    };
    // Forms other than Decimal list 0 decimals. A text "30.0" counts as Decimal with 1, keeping
    // its shown zero. Expressions with a variable and words give no shown numbers.
    const Case cases[] = {
        {"whole", expr("3"), {MNumberForm::Whole}, {0}},
        {"decimal", expr("2.75"), {MNumberForm::Decimal}, {2}},
        {"fraction", expr("1/2"), {MNumberForm::Fraction}, {0}},
        {"root", expr("sqrt(2)"), {MNumberForm::Exact}, {0}},
        {"text with a shown zero", text("30.0\xC2\xB0"), {MNumberForm::Decimal}, {1}},
        {"solution set", solutions({"1/2", "3"}), {MNumberForm::Fraction, MNumberForm::Whole},
         {0, 0}},
        {"pair", pair("0.5", "2"), {MNumberForm::Decimal, MNumberForm::Whole}, {1, 0}},
        {"function", expr("x+1"), {}, {}},
        {"words", text("Undefined"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A solution set and a pair give one entry per member, in their stored order.
        const std::vector<MShownNumber> shown = shownNumbers(c.list);
        ASSERT_EQ(shown.size(), c.forms.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].form, c.forms[i]);
            EXPECT_EQ(shown[i].decimals, c.decimals[i]);
        }
    }
}

} // namespace choice_values_test
