// The parser of the function-call text syntax: the trees it builds, its
// normalising pass, the call forms and the worded limit, the list readers and
// their messages, and hostile input (long, deep, malformed and random text).

#include "Common/expression/MExpression.h"
#include "Common/expression/NumericCalls.h"

#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace expression_parser_test {

namespace {

// The tree as text: a leaf is its term's text, an illegal node "!", any
// other node its type followed by its children in parentheses.
std::string shape(const MExpression& e)
{
    // Leaves print through the term's own plain text, so term normalizing shows in the expected
    // strings: "2pi" reads back as "2PI" and "x_[a b]" as "x_ab".
    if (e.nodeType() == MExpression::TermNode) {
        return static_cast<const char*>(e.term().plainText());
    }
    if (e.nodeType() == MExpression::Illegal) {
        return "!";
    }
    // Inner nodes print the numeric value of their node type, so every expected shape string
    // depends on those enum values staying fixed.
    std::string text = std::to_string(e.nodeType()) + "(";
    for (int i = 0; i < e.childCount(); ++i) {
        // Children are joined with commas and no spaces, recursing once per level, so the helper's
        // own depth matches the tree's depth.
        text += (i > 0 ? "," : "") + shape(*e.child(i));
    }
    return text + ")";
}

std::string shapeOf(const char* text)
{
    // Parses through the text constructor, the same path that the document and the hostile tests
    // use.
    return shape(MExpression(text));
}

std::string normalized(const char* text)
{
    // normalizeText and prepareLevelText rewrite a CString in place, so each helper copies the
    // input into a buffer and returns the rewritten text.
    CString buffer(text);
    MExpression::normalizeText(buffer);
    return static_cast<const char*>(buffer);
}

std::string prepared(const char* text)
{
    CString buffer(text);
    MExpression::prepareLevelText(buffer);
    return static_cast<const char*>(buffer);
}

// Everything a reader of a parsed tree may do with it must work on whatever
// the parser returned.
void exercise(const MExpression& e)
{
    // The results are ignored on purpose: on an illegal or ill-formed tree the only demand is that
    // these calls return at all, including evaluation with x at 1.5 and both markup codes.
    double value = 0.0;
    e.evaluate(value, 'x', 1.5);
    e.largestNumber(value);
    (void)e.plainText();
    (void)e.readableText();
    (void)e.editableText(false);
    (void)e.markupText(0);
    (void)e.markupText(1);
    (void)e.hash();
    // The copy lets flatten, which changes the tree, run without touching the const argument.
    MExpression copy(e);
    copy.flatten();
}

// Pairs an input text with its expected shape string from shape().
struct Case
{
    const char* text;
    const char* shape;
};

TEST(ExpressionParser, ReadsOperatorsWithTheirPrecedence)
{
    // Read from the expected shapes: binary minus becomes a negative term in a sum, and paired
    // signs cancel. A leading minus before a power becomes a -1 factor, so ^ binds tighter than
    // the sign. Juxtaposition multiplies, / groups to the left and ^ to the right, and sums or
    // products in parentheses merge into their parent. A missing operand reads as 0.
    const Case cases[] = {
        {"x", "x"},
        {"2+", "10(2,0)"},
        {"*x", "11(0,x)"},
        {"a-b", "10(a,-b)"},
        {"a--b", "10(a,b)"},
        {"a---b", "10(a,-b)"},
        {"2*-3", "11(2,-3)"},
        {"x^-2", "13(x,-2)"},
        {"-x^2", "11(-1,13(x,2))"},
        {"(-x)^2", "13(-x,2)"},
        {"3x^2", "11(3,13(x,2))"},
        {"x^2", "13(x,2)"},
        {"xy^2", "11(x,13(y,2))"},
        {"10^x", "13(10,x)"},
        {"a/b/c", "12(12(a,b),c)"},
        {"a^b^c", "13(a,13(b,c))"},
        {"a*b/c", "11(a,12(b,c))"},
        {"a/b*c", "11(12(a,b),c)"},
        {"a+b*c^d", "10(a,11(b,13(c,d)))"},
        {"a+(b+c)", "10(a,b,c)"},
        {"a*(b*c)*d", "11(a,b,c,d)"},
        {"2(x+1)", "11(2,10(x,1))"},
        {"(x+1)(x-1)", "11(10(x,1),10(x,-1))"},
        {"(x)y", "11(x,y)"},
        {"x(y)", "11(x,y)"},
        {"((x))", "x"},
        {" x  +\t1", "!"}, // a tab is no blank of the syntax
        {" x  + 1 ", "10(x,1)"},
        {"-(x+1)", "11(-1,10(x,1))"},
        {"x^-(y)", "13(x,11(-1,y))"},
        {"-----x", "-x"},
        {"2+++", "10(2,0)"},
        {"+", "!"},
        {"()", "!"},
        {"x()", "11(x,!)"},
        {"2pi", "2PI"},
        {"pi^2", "13(PI,2)"},
        {"2theta^2", "11(2,13(THETA,2))"},
        {"(PI ^ ((5x / 6)))", "13(PI,12(5x,6))"},
        {"x_[a b]^2", "13(x_ab,2)"},
        {"x_\"a-b\"^2", "13(x_\"a-b\",2)"},
    };
    // SCOPED_TRACE puts the input text into any failure message, because a table case has no line
    // of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shapeOf(c.text), c.shape);
    }
}

TEST(ExpressionParser, ReadsFunctionCalls)
{
    // Names match in any case and aliases share one node type: asin and arcsin, int and floor,
    // norm and magnitude. ln becomes a log with base e and sqrt a root with index 2. Wrong
    // argument counts, empty arguments and a name glued to a letter are illegal. Unknown names
    // such as sinh or f read as a product.
    const Case cases[] = {
        {"abs(x)", "15(x)"},
        {"root(3,x)", "16(3,x)"},
        {"log(2,x)", "17(2,x)"},
        {"compose(f,g,h)", "30(f,g,h)"},
        {"sin(x)", "20(x)"},
        {"Sin(X)", "20(X)"},
        {"cos(x)", "21(x)"},
        {"tan(x)", "22(x)"},
        {"sec(x)", "23(x)"},
        {"csc(x)", "24(x)"},
        {"cot(x)", "25(x)"},
        {"asin(x)", "26(x)"},
        {"arcsin(x)", "26(x)"},
        {"ACOS(x)", "27(x)"},
        {"arctan(x)", "28(x)"},
        {"asec(x)", "34(x)"},
        {"arccsc(x)", "35(x)"},
        {"acot(x)", "36(x)"},
        {"lagrange(1,f)", "32(1,f)"},
        {"lagrange(2,f,x)", "32(2,f,x)"},
        {"leibniz(1,f,x)", "33(1,f,x)"},
        {"int(x)", "38(x)"},
        {"floor(x)", "38(x)"},
        {"factorial(n)", "39(n)"},
        {"perm(5,2)", "40(5,2)"},
        {"comb(5,2)", "41(5,2)"},
        {"norm(v)", "45(v)"},
        {"magnitude(v)", "45(v)"},
        {"ln(x)", "17(e,x)"},
        {"sqrt(x)", "16(2,x)"},
        {"lim(x,0,f)", "29(x,0,f)"},
        {"lim(x, 0, f, -1)", "29(x,0,f,-1)"},
        {"2sin(x)", "11(2,20(x))"},
        {"-sin(x)", "11(-1,20(x))"},
        {"sin(x)^2", "13(20(x),2)"},
        {"sin(x)cos(x)", "11(20(x),21(x))"},
        {"sin(x+y)", "20(10(x,y))"},
        {"root(3,x,y)", "!"},
        {"root(x)", "!"},
        {"compose(f)", "!"},
        {"sin()", "!"},
        {"sin(x,)", "!"},
        {"log(,x)", "!"},
        {"sin(xsin(x))", "!"},
        {"xsin(x)", "!"},
        {"sinh(x)", "11(sinh,x)"},
        {"f(x)", "11(f,x)"},
        // Calls whose special form needs a longer text fall to the leaf
        // rules.
        {"ln()", "!"},
        {"det([1])", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shapeOf(c.text), c.shape);
    }
}

TEST(ExpressionParser, ReadsTheWordedLimit)
{
    // A side of "from the left" adds -1 as a fourth child and "from the right" adds 1. A phrase
    // that lacks "of" or puts the parts in another order is illegal.
    const Case cases[] = {
        {"lim(as [x] approaches [0] of [sin(x)/x])", "29(x,0,12(20(x),x))"},
        {"lim(as [x] approaches [0] of [1/x] from the left)", "29(x,0,12(1,x),-1)"},
        {"LIM(AS [x] APPROACHES [2] OF [x] FROM THE RIGHT)", "29(x,2,x,1)"},
        {"lim(as [x] approaches [0] sin(x))", "!"},
        {"lim(as [x] of [x] to [2])", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shapeOf(c.text), c.shape);
    }
    // The parts are flattened and their terms normalized (mode 605).
    const MExpression tidy("lim(as [x] approaches [0] of [xx+(1+x)])");
    EXPECT_EQ(shape(tidy), "29(x,0,10(xx,1,x))");
    EXPECT_EQ(tidy.child(2)->child(0)->term().state(), MTerm::Normalized);
    EXPECT_EQ(MExpression("xx").term().state(), MTerm::NeedsNormalizing);

    // Both side phrases are kept, each as its own child in reading order, giving five children.
    const MExpression both("lim(as [x] approaches [0] of [x] from the left from the right)");
    EXPECT_EQ(shape(both), "29(x,0,x,-1,1)");

    // The phrase still reads with every blank removed, so the keywords are found without spaces
    // around them.
    EXPECT_EQ(shape(parseLimitPhrase("lim(as[t]approaches[1]of[t^2]fromtheleft)")),
              "29(t,1,13(t,2),-1)");
    EXPECT_FALSE(parseLimitPhrase("lim(as[t]approaches[1])").isLegal());
    // A null text gives an illegal tree and no crash.
    EXPECT_FALSE(parseLimitPhrase(nullptr).isLegal());
}

TEST(ExpressionParser, SpecialObjectsWithBrokenBodiesAreIllegal)
{
    // Matrices, summations, evaluation bars and integrals whose bodies do not
    // read are not well formed.
    for (const char* text :
         {"[1 2; 3 4]", "det([1 2; 3 4])", "det([[1, 2], [3]])", "eval(x^2)", "eval(x, 1, 2, 3)",
          "integral(x, 1, 2, 3, 4)", "2 + [sum]", "[sum from [k = 1] to [n]]"}) {
        SCOPED_TRACE(text);
        // Each text parses to a tree that is not well formed, and exercise() then checks that
        // every reader still copes with it.
        const MExpression e(text);
        EXPECT_FALSE(e.isWellFormed());
        exercise(e);
    }
}

TEST(ExpressionParser, RejectsCharactersAndBracketsOutsideTheSyntax)
{
    // Characters outside the syntax (bar, bang, braces, backslash, semicolon, tab, non-ASCII
    // bytes) and any unbalanced parenthesis or bracket reject the whole text, not just the part
    // that holds them.
    for (const char* text : {"x|y", "x!", "{x}", "x\\y", "x;y", "x\ty", "(x", "x)", ")x(", "[x",
                             "x]", "caf\xc3\xa9", "\x80"}) {
        SCOPED_TRACE(text);
        const MExpression e(text);
        // A rejected text is one illegal node with no children, marked NotSimplified.
        EXPECT_EQ(e.nodeType(), MExpression::Illegal);
        EXPECT_EQ(e.childCount(), 0);
        EXPECT_EQ(e.state(), MExpression::NotSimplified);
    }
    // Parentheses and brackets balance each on their own.
    EXPECT_EQ(shapeOf("x_[(]+1"), "!");
}

TEST(ExpressionParser, StatesAndDisplayCodes)
{
    // Empty text reads as the term 0 and is Simplified; a null pointer ends in the same state.
    const MExpression empty("");
    EXPECT_EQ(shape(empty), "0");
    EXPECT_EQ(empty.state(), MExpression::Simplified);
    EXPECT_EQ(MExpression(static_cast<const char*>(nullptr)).state(), MExpression::Simplified);

    const MExpression sum("2+");
    EXPECT_EQ(sum.state(), MExpression::NotSimplified);
    EXPECT_EQ(sum.child(0)->state(), MExpression::NotSimplified);
    // The empty right side is the empty text: the term 0, simplified.
    EXPECT_EQ(sum.child(1)->state(), MExpression::Simplified);

    // The implied arguments differ: the index 2 that sqrt adds is Simplified, while the base e
    // that ln adds is not.
    const MExpression sqrtNode("sqrt(x)");
    EXPECT_EQ(sqrtNode.child(0)->state(), MExpression::Simplified);
    const MExpression lnNode("ln(x)");
    EXPECT_EQ(lnNode.child(0)->state(), MExpression::NotSimplified);

    const MExpression call("3 sin(x) / (1 + x)");
    ASSERT_EQ(shape(call), "11(3,12(20(x),10(1,x)))");
    // The default display codes and the NotSimplified state hold at the root and at nested call
    // and quotient nodes alike, so the parser sets them at every level.
    for (const MExpression* e : {&call, static_cast<const MExpression*>(call.child(1)),
                                 static_cast<const MExpression*>(call.child(1)->child(1))}) {
        EXPECT_EQ(e->state(), MExpression::NotSimplified);
        EXPECT_EQ(e->quotientStyle(), MExpression::QuotientStacked);
        EXPECT_EQ(e->productSign(), MExpression::ProductDot);
        EXPECT_EQ(e->negativeParens(), MExpression::NegativePlain);
        EXPECT_EQ(e->imaginaryParens(), MExpression::ImaginaryPlain);
        EXPECT_EQ(e->angleUnit(), MExpression::AngleDegrees);
    }
}

TEST(ExpressionParser, NormalisingPass)
{
    // Read from the cases: binary minus turns into "+-", paired signs cancel and unary plus goes.
    // A power base that is a number, a name or follows a coefficient gets parentheses, and implied
    // products get "*". Quoted subscript text stays as typed. Any name followed by "(" other than
    // a known function gets "*", so "f(x,-1)" turns into "f*(x,+-1)", while "xsin(x)" stays whole.
    const struct
    {
        const char* text;
        const char* normalized;
    } cases[] = {
        {"a - b", "a+-b"},
        {"x_[a b] + \"c d\"", "x_[a b]+\"c d\""},
        {"a--b", "a+b"},
        {"a---b", "a+-b"},
        {"a++b", "a+b"},
        {"+a*+b/+c^+d", "a*b/(c)^d"},
        {"(+a)", "(+a)"},
        {"3x^2", "3*(x)^2"},
        {"10^x", "(10)^x"},
        {"2.5^x", "(2.5)^x"},
        {"xy^2", "x*(y)^2"},
        {"x^2", "x^2"},
        {"(x)^2", "(x)^2"},
        {"2pi^2", "2*(pi)^2"},
        {"2sin(x)", "2*sin(x)"},
        {"(a)(b)", "(a)*(b)"},
        {"x(y+1)", "x*(y+1)"},
        {"xsin(x)", "xsin(x)"},
        {"(a)b", "(a)*b"},
        {"(a)2", "(a)*2"},
        {"x^-2", "x^-2"},
        {"(-x)", "(-x)"},
        {"f(x,-1)", "f*(x,+-1)"},
        {"-x", "-x"},
        // Subscript text between double quotes stays as typed.
        {"x_\"a - b(c)^2 --d\" - 1", "x_\"a - b(c)^2 --d\"+-1"},
        {"2y_\"2sin(x)(y)\"", "2y_\"2sin(x)(y)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normalized(c.text), c.normalized);
    }
}

TEST(ExpressionParser, LevelPreparation)
{
    // Read from the cases: redundant outer parentheses are removed. A leading minus before a
    // group, a bracket or a known function name (in any case) becomes "-1*". A minus before a
    // plain term, an unknown call or a quoted subscript is kept.
    const struct
    {
        const char* text;
        const char* prepared;
    } cases[] = {
        {"((a+b))", "a+b"},           {"(a)*(b)", "(a)*(b)"}, {"((a)*(b))", "(a)*(b)"},
        {"-(x)", "-1*(x)"},           {"-[m]", "-1*[m]"},     {"-sin(x)", "-1*sin(x)"},
        {"-SIN(x)", "-1*SIN(x)"},     {"-x", "-x"},           {"x^-(y)", "x^-(y)"},
        {"-f(x)", "-f(x)"},           {"(-(x))", "-1*(x)"},   {"-", "-"},
        {"x_\"-(a)\"", "x_\"-(a)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(prepared(c.text), c.prepared);
    }
}

TEST(ExpressionParser, FunctionNames)
{
    // The check ignores case, takes only whole names (not "si", "magnitudes" or "sin(") and
    // includes forms such as lim and compose that have no plain one-argument reading.
    for (const char* name :
         {"abs",   "ROOT",      "Log",      "det",     "arccot", "lim",      "compose",
          "ln",    "sqrt",      "lagrange", "leibniz", "eval",   "integral", "int",
          "floor", "factorial", "perm",     "comb",    "vector", "norm",     "magnitude"}) {
        EXPECT_TRUE(isFunctionName(name)) << name;
    }
    for (const char* name : {"", "sinh", "si", "f", "exp", "magnitudes", "sin("}) {
        EXPECT_FALSE(isFunctionName(name)) << name;
    }
    // startsWithFunctionCall needs a known name at the very first character followed by "(", and a
    // closing parenthesis is not needed.
    EXPECT_TRUE(startsWithFunctionCall("sin(x)"));
    EXPECT_TRUE(startsWithFunctionCall("ArcTan(x"));
    EXPECT_FALSE(startsWithFunctionCall("sin"));
    EXPECT_FALSE(startsWithFunctionCall("sinx(x)"));
    EXPECT_FALSE(startsWithFunctionCall(" sin(x)"));
    EXPECT_FALSE(startsWithFunctionCall(nullptr));
}

TEST(ExpressionParser, ArgumentsOfACall)
{
    MExpression e;
    // The last two arguments bound the number of call arguments: at least 2 and at most 1000 here,
    // so compose with three arguments passes, and nested calls are parsed as arguments.
    EXPECT_TRUE(e.parseFunctionCall(MExpression::Composition, "compose(f, g(x), h)", 2, 1000));
    EXPECT_EQ(shape(e), "30(f,11(g,x),h)");
    EXPECT_EQ(e.state(), MExpression::NotSimplified);

    // Too few, too many, empty or illegal arguments leave an illegal node
    // without children.
    for (const char* text : {"f(a)", "f(a,b,c)", "f()", "f(a,,b)", "f(a,)", "f(a,x|y)", "f"}) {
        SCOPED_TRACE(text);
        // The node starts as a real tree so that the test shows a failed call throws away the
        // earlier tree instead of leaving part of it.
        MExpression node("x+1");
        EXPECT_FALSE(node.parseFunctionCall(MExpression::Root, text, 2, 2));
        EXPECT_EQ(node.nodeType(), MExpression::Illegal);
        EXPECT_EQ(node.childCount(), 0);
    }
    // Commas inside parentheses, brackets and quotes do not split.
    MExpression nested;
    // Only the three commas at the top level split; the ones inside g(...), the brackets and the
    // quotes do not.
    nested.parseArguments("f(g(1,2),x_[a b],y_\"c,d\")");
    EXPECT_EQ(nested.childCount(), 3);
}

TEST(ExpressionParser, ListOfValues)
{
    std::vector<double> values;
    CString error;
    // Angle code 90 reads angles in degrees, so sin(30) is 0.5. Blanks around the list are
    // allowed.
    ASSERT_TRUE(parseAndApproximate(" (1, 2/4, sqrt(9), sin(30)) ", values, error, 90));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[1], 0.5);
    EXPECT_DOUBLE_EQ(values[2], 3.0);
    EXPECT_NEAR(values[3], 0.5, 1e-12);

    // With code 91 the same reader takes radians: sin(pi/2) is 1.
    ASSERT_TRUE(parseAndApproximate("(sin(pi/2))", values, error, 91));
    EXPECT_NEAR(values[0], 1.0, 1e-12);

    const struct
    {
        const char* text;
        const char* error;
    } failures[] = {
        {"()", "Function parameter required"},
        {"(1,,2)", "Function parameter required"},
        {"no parenthesis", "Function parameter required"},
        {"(1, x|2)", "Invalid expression ' x|2'"},
        {"(1, 1+xsin(x))", "Invalid expression ' 1+xsin(x)'"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.text);
        // The vector is filled beforehand so that the check below proves a failure clears the
        // values rather than leaving them as they were.
        values.assign(3, 1.0);
        error = "";
        EXPECT_FALSE(parseAndApproximate(f.text, values, error, 90));
        EXPECT_TRUE(values.empty());
        // The invalid-expression message quotes the argument exactly as typed, leading blank
        // included.
        EXPECT_EQ(error, f.error);
    }
    // This message adds the item's plainText without quotes, unlike evaluateExpressionText below,
    // which quotes it.
    EXPECT_FALSE(parseAndApproximate("(1, 1/0)", values, error, 90));
    EXPECT_EQ(error, "Could not approximate " + MExpression("1/0").plainText());

    std::vector<MExpression> items;
    // The angle code passed in is set on each parsed item and also on its children.
    ASSERT_TRUE(parseExpressionList("(sin(x), 2)", items, error, 91));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].angleUnit(), 91);
    EXPECT_EQ(items[0].child(0)->angleUnit(), 91);
    error = "";
    // An empty list fails without writing any message.
    EXPECT_FALSE(approximateExpressions({}, values, error));
    EXPECT_TRUE(error.IsEmpty());
}

TEST(NumericCalls, ParseNumericFunctionCall)
{
    CString name;
    std::vector<double> values;
    CString error;
    // The name is the text before "(" with the blanks around it removed, and each argument is
    // approximated with the given angle code.
    ASSERT_TRUE(parseNumericFunctionCall("  circle(1, -2.5, sqrt(4)) ", name, values, error, 90));
    EXPECT_EQ(name, "circle");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[1], -2.5);
    EXPECT_DOUBLE_EQ(values[2], 2.0);
    EXPECT_TRUE(error.IsEmpty());

    ASSERT_TRUE(parseNumericFunctionCall("p(cos(pi))", name, values, error, 91));
    EXPECT_DOUBLE_EQ(values[0], -1.0);

    const struct
    {
        const char* text;
        const char* error;
    } failures[] = {
        {"(1)", "No function name"},
        {"f 1", "No open paren"},
        {"f(1,,2)", "Two commas with nothing between them"},
        {"f()", "Two commas with nothing between them"},
        {"f(1, x|2)", "Invalid expression ' x|2'"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.text);
        values.assign(2, 0.0);
        EXPECT_FALSE(parseNumericFunctionCall(f.text, name, values, error, 90));
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(error, f.error);
    }
    // An argument that still holds a variable cannot be approximated, and the message carries its
    // plainText.
    EXPECT_FALSE(parseNumericFunctionCall("f(1, 2x)", name, values, error, 90));
    EXPECT_EQ(error, "Could not approximate " + MExpression("2x").plainText());
}

TEST(NumericCalls, EvaluateExpressionText)
{
    double value = 0.0;
    CString error;
    ASSERT_TRUE(evaluateExpressionText("2^10 - 24", value, error, 90));
    EXPECT_DOUBLE_EQ(value, 1000.0);
    ASSERT_TRUE(evaluateExpressionText("sin(90)", value, error, 90));
    EXPECT_DOUBLE_EQ(value, 1.0);
    ASSERT_TRUE(evaluateExpressionText("cos(pi)", value, error, 91));
    EXPECT_DOUBLE_EQ(value, -1.0);

    // The value is preset so that the last check shows a failure leaves the output untouched.
    value = 7.0;
    EXPECT_FALSE(evaluateExpressionText("1+|x|", value, error, 90));
    EXPECT_EQ(error, "Invalid expression '1+|x|'");
    EXPECT_FALSE(evaluateExpressionText("1/(2-2)", value, error, 90));
    EXPECT_EQ(error, "Could not approximate '" + MExpression("1/(2-2)").plainText() + "'");
    EXPECT_DOUBLE_EQ(value, 7.0);
}

// ---- Hostile input ---------------------------------------------------------

TEST(ExpressionParserHostile, ManySignsAndParentheses)
{
    // Counts just below, at and just above 1,000 signs; each run of signs still reads as one leaf
    // and not as nested nodes.
    for (int n : {999, 1000, 1001}) {
        SCOPED_TRACE(n);
        const std::string minus(static_cast<size_t>(n), '-');
        // An even number of signs cancels, an odd one leaves -x.
        EXPECT_EQ(shapeOf((minus + "x").c_str()), n % 2 == 0 ? "x" : "-x");
        const MExpression difference(("1" + minus + "x").c_str());
        EXPECT_TRUE(difference.isWellFormed());
        exercise(difference);
    }

    // Redundant parentheses add no levels, so 1,000 of them around one group still parse.
    const std::string open(1000, '(');
    const std::string close(1000, ')');
    EXPECT_EQ(shapeOf((open + "x+1" + close).c_str()), "10(x,1)");
    EXPECT_EQ(shapeOf((open + "x" + close + "^2").c_str()), "13(x,2)");

    // 1,000 nested groups that each hold an operator nest the tree too deep:
    // the whole text is one clean illegal node.
    std::string nested = "x";
    // Each round adds a product inside a sum, so the tree grows about two levels per round and
    // passes the depth limit long before round 1,000.
    for (int i = 0; i < 1000; ++i) {
        nested = "(" + nested + ")*2+1";
    }
    const MExpression deep(nested.c_str());
    EXPECT_EQ(deep.nodeType(), MExpression::Illegal);
    EXPECT_EQ(deep.childCount(), 0);

    std::string calls = "x";
    // A call node cannot merge with its argument, so 1,000 nested calls give 1,000 levels and the
    // text is rejected.
    for (int i = 0; i < 1000; ++i) {
        calls = "sin(" + calls + ")";
    }
    EXPECT_EQ(shapeOf(calls.c_str()), "!");
}

TEST(ExpressionParserHostile, DepthLimit)
{
    // Chains of quotients and powers nest one level per operator.
    auto chain = [](const char* op, int n) {
        std::string text = "x";
        for (int i = 0; i < n; ++i) {
            text += op;
            text += "x";
        }
        return text;
    };
    // A chain of n powers nests n levels, so kMaxParseDepth - 2 of them stay inside the limit.
    const MExpression shallow(chain("^", MExpression::kMaxParseDepth - 2).c_str());
    EXPECT_TRUE(shallow.isWellFormed());
    EXPECT_FALSE(MExpression(chain("^", 5000).c_str()).isLegal());
    EXPECT_FALSE(MExpression(chain("/", 5000).c_str()).isLegal());

    // Subscript expressions count too.
    std::string subscripts = "x";
    // Each round wraps the text so far in a subscript after nine powers, adding about ten levels;
    // twenty rounds pass the limit though no single subscript is deep.
    for (int i = 0; i < 20; ++i) {
        subscripts = "x_[" + chain("^", 9) + "^" + subscripts + "]";
    }
    EXPECT_FALSE(MExpression(subscripts.c_str()).isLegal());

    // A rejected text leaves nothing behind for the next one on the thread.
    EXPECT_EQ(shapeOf("a+b"), "10(a,b)");

    // The deepest trees the parser builds, subscripts included, still fit
    // the nesting that a document reader accepts.
    std::string nestedSubscripts = "x";
    // Eleven rounds of eight powers stay inside the limit, unlike the twenty rounds above.
    for (int i = 0; i < 11; ++i) {
        nestedSubscripts = "x_[" + chain("^", 8) + "^" + nestedSubscripts + "]";
    }
    for (const std::string& text :
         {chain("^", MExpression::kMaxParseDepth - 1), nestedSubscripts}) {
        const MExpression deepest(text.c_str());
        ASSERT_TRUE(deepest.isWellFormed());
        // Stores, loads and stores again, and demands the same bytes, so the deepest legal tree
        // passes through the document reader without any change.
        const QByteArray bytes = storeValue(deepest);
        MExpression read;
        ASSERT_TRUE(tryLoadValue(bytes, read));
        EXPECT_EQ(storeValue(read), bytes);
    }
}

TEST(ExpressionParserHostile, LongTexts)
{
    // A long sum is one level with many children.
    std::string sum = "1";
    // 3,000 rounds add 1,500 "+x" and 1,500 "-2" after the leading 1, giving 3,001 children on a
    // single level.
    for (int i = 0; i < 3000; ++i) {
        sum += i % 2 == 0 ? "+x" : "-2";
    }
    const MExpression longSum(sum.c_str());
    ASSERT_EQ(longSum.nodeType(), MExpression::Sum);
    EXPECT_EQ(longSum.childCount(), 3001);
    double value = 0.0;
    ASSERT_TRUE(longSum.evaluate(value, 'x', 3.0));
    // At x = 3: 1 + 1500 * 3 - 1500 * 2 = 1501.
    EXPECT_DOUBLE_EQ(value, 1.0 + 1500 * 3.0 - 1500 * 2.0);

    std::string product = "2";
    // Factors are alternately glued together and joined by "*", yet the result is still one
    // product node.
    for (int i = 0; i < 3000; ++i) {
        product += "x";
        product += i % 2 == 0 ? "*" : "";
    }
    EXPECT_EQ(MExpression(product.c_str()).nodeType(), MExpression::Product);

    // Beyond the length limit the text is refused as a whole.
    const std::string tooLong(static_cast<size_t>(MExpression::kMaxParseTextLength) + 1, '1');
    const MExpression refused(tooLong.c_str());
    EXPECT_EQ(refused.nodeType(), MExpression::Illegal);
    EXPECT_EQ(refused.childCount(), 0);
}

TEST(ExpressionParserHostile, EveryPrefixOfMalformedTexts)
{
    const char* const texts[] = {
        "sin(x",
        "root(3, x^2 + 1",
        "lim(as [x] approaches [0] of [sin(x)/x] from the left)",
        "compose(f, g, , h)",
        "x_[a_[b_\"c\"]]^-(2/3)",
        "((1+2)*(3-4)/(5^6))^-7",
        "2sin(x)cos(x)^2 - -3(x)(y)/-4",
        "leibniz(2, sqrt(x^2 + 1), x) / lagrange(1, f)",
        "det([1 2; 3 4]) + eval(x, 1, 2) - integral(x, x, 0, 1)",
        "factorial(perm(5, comb(4, 2))) + norm(vector(1, 2, 3))",
        "1.2.3 + x..y - ..^^//**",
        "-(-(-(-x)))^^2",
        "\"unterminated + x",
    };
    for (const char* text : texts) {
        const std::string full(text);
        // Every cut point, the empty prefix and the full text included, must give either a legal
        // tree or an illegal node without children, and must pass exercise().
        for (size_t n = 0; n <= full.size(); ++n) {
            const std::string prefix = full.substr(0, n);
            SCOPED_TRACE(prefix);
            const MExpression e(prefix.c_str());
            if (!e.isLegal()) {
                EXPECT_EQ(e.childCount(), 0);
            }
            exercise(e);
        }
    }
}

TEST(ExpressionParserHostile, RandomAndMutatedTexts)
{
    // A fixed seed makes each run produce the same texts, so a failure can be reproduced.
    std::mt19937 random(20240605);
    const std::string alphabet = "xy2.()^*/-+ ,[]_\"=<>abcPIsinlogrootsqrtlim";
    const char* const words[] = {"sin(", "root(", "log(", "lim(", "compose(", "(",   ")", "[",
                                 "]",    "^",     "-",    "+",    "*",        "/",   "x", "2",
                                 "pi",   ",",     "_",    "\"",   "as[",      "of[", "e"};
    // A 10 KB text of characters of the syntax.
    std::string big;
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    while (big.size() < 10 * 1024) {
        big += alphabet[pick(random)];
    }
    exercise(MExpression(big.c_str()));

    // Texts of words of the syntax, then single-byte mutations of them.
    std::uniform_int_distribution<size_t> word(0, std::size(words) - 1);
    // Mutated bytes start at 1, never 0, so c_str() still passes the whole mutated text to the
    // parser.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Each round joins between 1 and 60 syntax words.
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            text += words[word(random)];
        }
        exercise(MExpression(text.c_str()));
        // The four mutations pile up on the same text, so later parses see up to four changed
        // bytes.
        for (int m = 0; m < 4 && !text.empty(); ++m) {
            text[random() % text.size()] = static_cast<char>(byte(random));
            exercise(MExpression(text.c_str()));
        }
    }
}

} // namespace

} // namespace expression_parser_test
