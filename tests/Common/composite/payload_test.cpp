// Summations, evaluation bars and integrals: their readers, texts, values,
// comparison and records, and every payload node through the expression's
// parser, archive and drawing.

#include "Common/MMathObject.h"
#include "Common/composite/MEvaluation.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"

#include "support/object_archive.h"
#include "support/printable_ink_check.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <string>

namespace payload_test {

namespace {

// Converts a CString to std::string through its constData, so gtest can compare and print the
// text; the returned string is a copy and outlives the argument.
std::string text(const CString& s)
{
    return std::string(s.constData());
}

// Takes the expression by value and simplifies that copy with the given mode (600 unless a caller
// passes another), so the caller's expression is left as it was; tests compare simplified forms
// because raw expansions need not have the expected structure.
MExpression simplifiedCopy(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

} // namespace

// ---- Summation -----------------------------------------------------------------

TEST(Summation, ReadsTheWordedFormInAnyCase)
{
    // Each case pairs an input with whether MSummation accepts it: bare and bracketed forms, mixed
    // case, missing spaces and keywords in any order pass; a wrong keyword, a missing "of" part, a
    // missing "from" part and the empty text fail.
    struct Case
    {
        const char* input;
        bool valid;
    };
    const Case cases[] = {
        {"sum from [k = 1] to [n] of [k^2]", true},
        {"[sum from [k = 1] to [n] of [k^2]]", true},
        {"The Sum From[i=0]TO[5]Of[2i+1]", true},
        {"thesum of [k] to [3] from [k = 1]", true}, // any order
        {"sigma from [k = 1] to [n] of [k^2]", false},
        {"sum from [k = 1] to [n]", false},
        {"sum to [n] of [k]", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Streaming the input after the expectation names the failing case in the report.
        EXPECT_EQ(MSummation(c.input).isValid(), c.valid) << c.input;
    }
}

TEST(Summation, TextsReadBackThroughTheParser)
{
    const MSummation s("sum from [k = 1] to [n] of [k^2]");
    ASSERT_TRUE(s.isValid());
    // The plain text pads the upper bound with spaces and parenthesises the base of the power, so
    // the expected string is the exact output rather than the input text.
    EXPECT_EQ(text(s.plainText()), "sum from [k = 1] to [ n ] of [ (k) ^ 2 ]");
    // The editable text is the plain text in square brackets; the expression parser reads that
    // bracketed form as a summation node below.
    EXPECT_EQ(text(s.editableText()), "[" + text(s.plainText()) + "]");
    EXPECT_EQ(text(s.markupText(0)), "\\sum_{k=1}^nk^2");

    // Reading the editable text back must give a summation node that is equivalent and has the
    // same editable text, which closes the text round trip.
    const MExpression node(s.editableText().constData());
    ASSERT_EQ(node.nodeType(), MExpression::SummationNode);
    EXPECT_TRUE(node.summation()->isEquivalent(s));
    EXPECT_EQ(text(node.editableText(false)), text(s.editableText()));

    // A default-constructed summation is invalid: it has a fixed placeholder text, no markup,
    // fingerprint 0 and no children.
    const MSummation broken;
    EXPECT_EQ(text(broken.plainText()), "Invalid Summation");
    EXPECT_FALSE(broken.hasMarkupText(0));
    EXPECT_EQ(broken.fingerprint(), 0);
    EXPECT_TRUE(broken.children().isEmpty());
}

TEST(Summation, ExpandsOverIntegerBounds)
{
    struct Case
    {
        const char* summation;
        const char* sum; // null: not expandable
    };
    // A null sum means expand must return false and leave the result as it was: the cases cover a
    // descending range, a symbolic bound, a fractional lower bound, a non-integer upper bound and
    // ranges with too many terms. For example, k = 1 to 3 of k^2 gives 1 + 4 + 9 = 14, and k = 1
    // to 2 of k + x gives (1 + x) + (2 + x) = 3 + 2x.
    const Case cases[] = {
        {"sum from [k = 1] to [3] of [k^2]", "14"},
        {"sum from [k = 4] to [4] of [2k]", "8"},
        {"sum from [i = 1] to [3] of [i^2]", "14"},
        {"sum from [k = 1] to [2] of [k + x]", "3 + 2x"},
        // A summand may hold the capital O; it is no stand-in for the index.
        {"sum from [k = 1] to [2] of [k*O]", "3O"},
        {"sum from [k = 3] to [1] of [k]", nullptr},
        {"sum from [k = 1] to [n] of [k]", nullptr},
        {"sum from [k = 1/2] to [3] of [k]", nullptr},
        {"sum from [k = 1] to [pi] of [k]", nullptr},
        {"sum from [k = 1] to [2000000000] of [k]", nullptr}, // too many terms
        {"sum from [k = -2147483647] to [2147483647] of [k]", nullptr},
    };
    for (const Case& c : cases) {
        const MSummation s(c.summation);
        ASSERT_TRUE(s.isValid()) << c.summation;
        // The result starts as 77, so a failed expansion can be shown to leave it unchanged.
        MExpression result(77);
        const bool ok = s.expand(result, 0, false);
        EXPECT_EQ(ok, c.sum != nullptr) << c.summation;
        if (c.sum) {
            // Both sides are simplified before the comparison, because the expansion is a raw sum
            // of terms.
            EXPECT_TRUE(simplifiedCopy(result).isEquivalent(simplifiedCopy(MExpression(c.sum))))
                << c.summation << " gives " << text(result.plainText());
        } else {
            EXPECT_TRUE(result.equalsInteger(77)) << c.summation;
        }
    }
}

TEST(Summation, ExpansionVariants)
{
    // Not const because expandVariant is called on it; the check after variant 3 shows the
    // variants leave the bounds as they were.
    MSummation s("sum from [k = 3] to [5] of [k]");
    MExpression result;
    // Variants 1 to 3 give different sums over the same summation, as the trailing comments spell
    // out: 3 + 5 = 8, 1 + 2 + 3 + 4 + 5 = 15 and 3 + 4 + 5 + 6 + 7 = 25. Variant 4 is refused.
    ASSERT_TRUE(s.expandVariant(result, 1, 0, false));
    EXPECT_TRUE(simplifiedCopy(result).equalsInteger(8)); // 3 + 5
    ASSERT_TRUE(s.expandVariant(result, 2, 0, false));
    EXPECT_TRUE(simplifiedCopy(result).equalsInteger(15)); // 1 + ... + 5
    ASSERT_TRUE(s.expandVariant(result, 3, 0, false));
    EXPECT_TRUE(simplifiedCopy(result).equalsInteger(25)); // 3 + ... + 7
    // The bounds are as before.
    EXPECT_TRUE(s.isEquivalent(MSummation("sum from [k = 3] to [5] of [k]")));
    EXPECT_FALSE(s.expandVariant(result, 4, 0, false));

    // Grouped terms stay apart as products with 1.
    ASSERT_TRUE(MSummation("sum from [k = 1] to [3] of [k]").expand(result, 600, true));
    // With grouping on, the result stays a Sum node rather than collapsing to a number;
    // simplifying it still gives 1 + 2 + 3 = 6.
    EXPECT_EQ(result.nodeType(), MExpression::Sum);
    EXPECT_TRUE(simplifiedCopy(result).equalsInteger(6));
}

TEST(Summation, IncompleteMatchesOnlyIncomplete)
{
    // a and b differ only in the index letter and are not equivalent, so equivalence does not
    // allow renaming the index.
    const MSummation a("sum from [k = 1] to [n] of [k^2]");
    const MSummation b("sum from [j = 1] to [n] of [j^2]");
    const MSummation none;
    // A copy is equivalent to its source and has the same fingerprint.
    EXPECT_TRUE(a.isEquivalent(MSummation(a)));
    EXPECT_FALSE(a.isEquivalent(b));
    // An invalid summation matches only another invalid one, in either direction.
    EXPECT_FALSE(a.isEquivalent(none));
    EXPECT_FALSE(none.isEquivalent(a));
    EXPECT_TRUE(none.isEquivalent(MSummation()));
    EXPECT_EQ(a.fingerprint(), MSummation(a).fingerprint());
}

TEST(Summation, Records)
{
    const MSummation s("sum from [k = 1] to [n] of [k^2]");
    // storeObject and loadObject are the support archive helpers. A reloaded summation must be
    // equivalent and must store to the same bytes again.
    const QByteArray bytes = storeObject(s);
    MSummation back;
    loadObject(bytes, back);
    EXPECT_TRUE(back.isEquivalent(s));
    EXPECT_EQ(storeObject(back), bytes);

    // An incomplete summation writes flag 0 and nothing after it.
    EXPECT_EQ(storeObject(MSummation()), RecordBytes().i32(1).i32(0).bytes());
    // Loading an incomplete record into a complete summation leaves it invalid, so loading
    // replaces the earlier contents rather than merging with them.
    MSummation cleared(s);
    loadObject(RecordBytes().i32(1).i32(0).bytes(), cleared);
    EXPECT_FALSE(cleared.isValid());
    // A record with schema 2 is rejected with MException.
    EXPECT_THROW(loadObject(RecordBytes().i32(2).i32(0).bytes(), cleared), MException);
}

// ---- Evaluation bar ---------------------------------------------------------------

TEST(Evaluation, ParserFormsAndTexts)
{
    // Two arguments make an evaluation at a point (mode 1); three arguments make an evaluation
    // between bounds (mode 2).
    const MExpression atPoint("eval(x^2, 3)");
    ASSERT_EQ(atPoint.nodeType(), MExpression::EvaluationNode);
    const MEvaluation& one = *atPoint.evaluation();
    EXPECT_EQ(one.mode(), 1);
    EXPECT_EQ(text(atPoint.editableText(false)), "eval((x) ^ 2, 3)");
    // Point markup writes the body followed by the point in parentheses; a body that is a sum is
    // wrapped in \left( and \right), as the next check shows.
    EXPECT_EQ(text(one.markupText(0)), "x^2(3)");
    EXPECT_TRUE(one.isFlat() == false); // a power is not flat
    EXPECT_EQ(text(MExpression("eval(x^2 + 1, 3)").evaluation()->markupText(0)),
              "\\left(x^2+1\\right)(3)");

    const MExpression between("eval(x^2, 1, 3)");
    ASSERT_EQ(between.nodeType(), MExpression::EvaluationNode);
    EXPECT_EQ(between.evaluation()->mode(), 2);
    EXPECT_EQ(text(between.editableText(false)), "eval((x) ^ 2, 1, 3)");
    EXPECT_EQ(text(between.evaluation()->readableText()),
              "eval [ (x) ^ 2 ] from [[ 1 ]] to [[ 3 ]]");
    // For the bounds form, markup style 1 is absent and still returns an empty string rather than
    // failing, while style 0 gives the evaluation bar \left. … \right|_a^b.
    EXPECT_FALSE(between.evaluation()->hasMarkupText(1));
    EXPECT_EQ(text(between.evaluation()->markupText(1)), "");
    EXPECT_EQ(text(MExpression("eval(x^2 + 1, 0, 3)").evaluation()->markupText(0)),
              "\\left.\\left(x^2+1\\right)\\right|_0^3");

    // A constant before an evaluation at a point takes no multiplication
    // sign; two such evaluations make a quotient without parentheses.
    EXPECT_EQ(text(MExpression("2*eval(f, 3)").markupText(0)), "2f(3)");
    // With the inline quotient display code, the markup must contain no \left( anywhere.
    MExpression ratio("eval(f, 3)/eval(g, 3)");
    ratio.setDisplayCode(MExpression::QuotientInline, false);
    EXPECT_EQ(text(ratio.markupText(0)).find("\\left("), std::string::npos)
        << text(ratio.markupText(0));

    // Only two or three arguments are accepted: one argument or four are not well formed.
    EXPECT_FALSE(MExpression("eval(x)").isWellFormed());
    EXPECT_FALSE(MExpression("eval(x, 1, 2, 3)").isWellFormed());
}

TEST(Evaluation, ValuesBetweenBounds)
{
    struct Case
    {
        const char* input;
        int value;
    };
    // Worked values: x^2 from 1 to 3 is 9 − 1 = 8; the constant 5 gives 5 − 5 = 0; t^3 + t from 0
    // to 2 is 10 − 0 = 10; x^3 from 0 to 2 is 8; t^2 from t = 1 to t = 2 is 4 − 1 = 3. Bounds may
    // be bare values or equations of the form variable = value.
    const Case cases[] = {
        {"eval(x^2, 1, 3)", 8},
        {"eval(5, 1, 3)", 0},
        {"eval(t^3 + t, 0, 2)", 10},
        {"[Evaluate [x^3] from [0] to [2]]", 8},
        {"[eval [x^2] from [x = 1] to [x = 3]]", 8},
        {"[eval [t^2] from [t = 1] to [t = 2]]", 3},
    };
    for (const Case& c : cases) {
        const MExpression node(c.input);
        ASSERT_EQ(node.nodeType(), MExpression::EvaluationNode) << c.input;
        MExpression value;
        // evaluate fills value with an expression that is simplified before it is compared with
        // the integer.
        ASSERT_TRUE(node.evaluation()->evaluate(value)) << c.input;
        EXPECT_TRUE(simplifiedCopy(value).equalsInteger(c.value))
            << c.input << " gives " << text(value.plainText());
        // The simplifier takes the value over; numeric evaluation agrees.
        EXPECT_TRUE(simplifiedCopy(node).equalsInteger(c.value)) << c.input;
        double number = 0;
        ASSERT_TRUE(node.evaluate(number)) << c.input;
        EXPECT_DOUBLE_EQ(number, c.value);
    }
    // untouched starts at 7. A point evaluation and a bound whose left side is x^2 rather than a
    // variable must both return false and leave it 7.
    MExpression untouched(7);
    EXPECT_FALSE(MExpression("eval(x^2, 3)").evaluation()->evaluate(untouched));
    EXPECT_FALSE(
        MExpression("[eval [x^2] from [x^2 = 1] to [x = 3]]").evaluation()->evaluate(untouched));
    EXPECT_TRUE(untouched.equalsInteger(7));
}

TEST(Evaluation, WordedFormsAndEquivalence)
{
    // In the worded form, "at" gives mode 1 and "from" alone gives mode 2 with no second bound.
    // Combining "at" with "from", a "to" without "from", and a leading word other than eval or
    // Evaluate are all invalid.
    EXPECT_EQ(MEvaluation("[eval [x^2] at [2]]").mode(), 1);
    EXPECT_EQ(MEvaluation("Evaluate[t^3]from[0]").mode(), 2);
    EXPECT_EQ(MEvaluation("Evaluate[t^3]from[0]").secondBound(), nullptr);
    EXPECT_FALSE(MEvaluation("eval [x] at [1] from [2]").isValid());
    EXPECT_FALSE(MEvaluation("eval [x] to [2]").isValid());
    EXPECT_FALSE(MEvaluation("value [x] at [2]").isValid());

    // Copies taken out of parsed nodes; a and b differ only in their upper bound, 3 against 4.
    const MEvaluation a = *MExpression("eval(x^2, 1, 3)").evaluation();
    const MEvaluation b = *MExpression("eval(x^2, 1, 4)").evaluation();
    const MEvaluation invalid;
    EXPECT_TRUE(a.isEquivalent(MEvaluation(a)));
    EXPECT_FALSE(a.isEquivalent(b));
    // An invalid evaluation matches only another invalid one.
    EXPECT_FALSE(a.isEquivalent(invalid));
    EXPECT_FALSE(invalid.isEquivalent(a));
    EXPECT_TRUE(invalid.isEquivalent(MEvaluation()));
    // An invalid evaluation has fixed texts (the editable one is the readable one in brackets) and
    // fingerprint 0.
    EXPECT_EQ(text(invalid.readableText()), "Invalid Evaluation");
    EXPECT_EQ(text(invalid.editableText()), "[Invalid Evaluation]");
    EXPECT_EQ(invalid.fingerprint(), 0);
}

TEST(Evaluation, RecordsKeepAMissingSecondBound)
{
    // A mode 2 evaluation without a second bound must survive store and load with that bound still
    // null and must store to the same bytes again.
    const MEvaluation lowerOnly("Evaluate[t^3]from[0]");
    ASSERT_TRUE(lowerOnly.isValid());
    const QByteArray bytes = storeObject(lowerOnly);
    MEvaluation back;
    loadObject(bytes, back);
    EXPECT_EQ(back.mode(), 2);
    EXPECT_EQ(back.secondBound(), nullptr);
    EXPECT_TRUE(back.isEquivalent(lowerOnly));
    EXPECT_EQ(storeObject(back), bytes);
    // An empty evaluation stores schema 1 and flag 0; a schema 2 record throws MException.
    EXPECT_EQ(storeObject(MEvaluation()), RecordBytes().i32(1).i32(0).bytes());
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), back), MException);
}

// ---- Integral -------------------------------------------------------------------

TEST(Integral, VariablesAndTexts)
{
    struct Case
    {
        const char* input;
        const char* variable;
        const char* editable;
    };
    // Each case gives the expected integration variable and the exact editable text. An integrand
    // with no variable gets x, written out explicitly; an explicit variable stays in the text; two
    // bounds without a variable still use x.
    const Case cases[] = {
        {"integral(x^2)", "x", "integral((x) ^ 2)"},
        {"integral(t^2 + 1)", "t", "integral(((t) ^ 2) + 1)"},
        {"integral(5)", "x", "integral(5, x)"}, // no variable to imply x
        {"integral(x^2, y)", "y", "integral((x) ^ 2, y)"},
        {"integral(x^2, 0, 1)", "x", "integral((x) ^ 2, 0, 1)"},
        {"integral(x^2, t, 0, 1)", "t", "integral((x) ^ 2, t, 0, 1)"},
    };
    for (const Case& c : cases) {
        const MExpression node(c.input);
        ASSERT_EQ(node.nodeType(), MExpression::IntegralNode) << c.input;
        EXPECT_TRUE(node.integral()->variable()->isEquivalent(MExpression(c.variable))) << c.input;
        EXPECT_EQ(text(node.editableText(false)), c.editable);
        // Parsing the editable text back must give an identical node.
        EXPECT_TRUE(MExpression(node.editableText(false).constData()).isIdentical(node)) << c.input;
    }
    const MIntegral inY = *MExpression("integral(x^2, y)").integral();
    // The English text names the variable after "with respect to"; an invalid integral has fixed
    // texts, the editable one in brackets.
    EXPECT_NE(text(inY.englishText()).find("with respect to"), std::string::npos);
    EXPECT_EQ(text(MIntegral().englishText()), "Invalid integral (AM77)");
    EXPECT_EQ(text(MIntegral().editableText()), "[Invalid integral (AM77)]");
}

TEST(Integral, WordedFormAndOneBound)
{
    // The worded form with both bounds is converted to the functional editable form.
    const MIntegral full("[integral of [x^2] with respect to [x] from [0] to [1]]");
    ASSERT_TRUE(full.isValid());
    EXPECT_TRUE(full.lower() && full.upper());
    EXPECT_EQ(text(full.editableText()), "integral((x) ^ 2, 0, 1)");

    // "Integrate" and "respect to" without "with" are read, in any case; the "to" inside "respect
    // to" is not taken as an upper bound.
    const MIntegral t("Integrate of[sin(t)] respect to[t]");
    ASSERT_TRUE(t.isValid());
    EXPECT_TRUE(t.variable()->isEquivalent(MExpression("t")));
    EXPECT_EQ(t.upper(), nullptr); // the "to" of "respect to" is no bound

    // With only a lower bound, the editable text begins with '[' and parses back to an equivalent
    // integral node, so this case also round trips through the parser.
    const MIntegral lowerOnly("[integral of [x^2] from [0]]");
    ASSERT_TRUE(lowerOnly.isValid());
    const std::string editable = text(lowerOnly.editableText());
    EXPECT_EQ(editable.front(), '[');
    const MExpression node(editable.c_str());
    ASSERT_EQ(node.nodeType(), MExpression::IntegralNode) << editable;
    EXPECT_TRUE(node.integral()->isEquivalent(lowerOnly));

    // Text without an "of" part, or starting with a word other than integral, is rejected.
    EXPECT_FALSE(MIntegral("[integral [x^2]]").isValid());
    EXPECT_FALSE(MIntegral("[area of [x^2]]").isValid());
}

TEST(Integral, Markup)
{
    // Markup places the bounds as a subscript and superscript and puts the differential after a
    // thin space; a compound bound is braced and a sum integrand is parenthesised. Markup style 1
    // gives a plainer form.
    EXPECT_EQ(text(MExpression("integral(x^2, 0, 1)").integral()->markupText(0)),
              "\\int_0^1x^2\\,dx");
    EXPECT_EQ(text(MExpression("integral(x + 1, 0, x + 1)").integral()->markupText(0)),
              "\\int_0^{x+1}(x+1)\\,dx");
    EXPECT_EQ(text(MExpression("integral(x^2)").integral()->markupText(1)), "intx^2\\ dx");
}

TEST(Integral, RecordFlagsAndEquality)
{
    // Built directly from an integrand, with no variable text and no bounds.
    const MIntegral indefinite(MExpression("x^2"));
    const QByteArray bytes = storeObject(indefinite);
    // Schema, then flags 1 and 1 with their records, then 0 and 0.
    EXPECT_EQ(bytes.left(8), RecordBytes().i32(1).i32(1).bytes());
    EXPECT_EQ(bytes.right(8), RecordBytes().i32(0).i32(0).bytes());
    // The reloaded integral must compare equal with operator== and store to the same bytes again.
    MIntegral back;
    loadObject(bytes, back);
    EXPECT_TRUE(back == indefinite);
    EXPECT_EQ(storeObject(back), bytes);

    // Two default integrals are not equal under operator==, and an integral with bounds is not
    // equal to the same integrand without them.
    EXPECT_FALSE(MIntegral() == MIntegral());
    EXPECT_FALSE(indefinite == MIntegral(MExpression("x^2"), MExpression(0), MExpression(1)));
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), back), MException);
}

// ---- Payload nodes in expressions -------------------------------------------------

namespace {

// One input per payload form, shared by the node tests below: matrices (one inside a sum), a
// determinant, a summation, both evaluation modes in functional and worded form, and integrals
// that are indefinite, definite with an explicit variable, or have only a lower bound.
const char* const kPayloadTexts[] = {
    "[[1, x], [3, 4]]",
    "det([[1, 2], [3, 4]])",
    "[sum from [k = 1] to [n] of [k^2]]",
    "eval(x^2, 3)",
    "eval(x^2 + 1, 0, 2)",
    "[eval [x^2] from [1] to [3]]",
    "[eval [x^2] from [x = 1] to [x = 3]]",
    "integral(x^2)",
    "integral(x^2, u, 0, 1)",
    "[integral of [x^2] from [0]]",
    "2*[[1, 2], [3, 4]] + x",
};

} // namespace

TEST(PayloadNodes, SaveAndLoadByteIdentically)
{
    for (const char* source : kPayloadTexts) {
        const MExpression e(source);
        ASSERT_TRUE(e.isWellFormed()) << source;
        // A reloaded node must be well formed and identical, must store to the same bytes, and
        // must keep the same hash.
        const QByteArray bytes = storeValue(e);
        MExpression back;
        loadValue(bytes, back);
        EXPECT_TRUE(back.isWellFormed()) << source;
        EXPECT_TRUE(back.isIdentical(e)) << source;
        EXPECT_EQ(storeValue(back), bytes) << source;
        EXPECT_EQ(back.hash(), e.hash()) << source;
        // Every prefix fails cleanly.
        for (int n = 0; n < bytes.size(); n += 7) {
            MExpression partial;
            // Prefixes are sampled every 7 bytes from 0 up to but not including the full length;
            // tryLoadValue must return false for each one.
            EXPECT_FALSE(tryLoadValue(bytes.left(n), partial)) << source << " prefix " << n;
        }
    }
}

TEST(PayloadNodes, CopiesTextsAndDrawing)
{
    for (const char* source : kPayloadTexts) {
        SCOPED_TRACE(source);
        const MExpression e(source);
        // Copy construction and move construction must both give a node identical to the source.
        const MExpression copy(e);
        EXPECT_TRUE(copy.isIdentical(e)) << source;
        MExpression moved(copy);
        MExpression target(std::move(moved));
        EXPECT_TRUE(target.isIdentical(e)) << source;
        // The editable text reads back to the same node.
        const MExpression again(e.editableText(false).constData());
        EXPECT_TRUE(again.isIdentical(e)) << source << " / " << text(e.editableText(false));
        EXPECT_TRUE(e.hasMarkupText(0)) << source;
        expectDrawingMatchesExtent(e, source);
    }
}

TEST(PayloadNodes, ContainsTypeLooksInside)
{
    // containsType searches inside payloads: matrix entries, the integrand, the evaluation body
    // and the summand.
    EXPECT_TRUE(MExpression("[[sin(x), 1]]").containsType(MExpression::Sine));
    EXPECT_TRUE(MExpression("integral(sqrt(x))").containsType(MExpression::Root));
    EXPECT_TRUE(MExpression("eval(ln(x), 1, 2)").containsType(MExpression::Logarithm));
    EXPECT_TRUE(MExpression("[sum from [k = 1] to [n] of [factorial(k)]]")
                    .containsType(MExpression::Factorial));
    EXPECT_FALSE(MExpression("[[1, 2]]").containsType(MExpression::Sine));
    double largest = 0;
    // largestNumber over a matrix reports 7 for the entry −7, so the sign does not count.
    ASSERT_TRUE(MExpression("[[1, -7], [3, 4]]").largestNumber(largest));
    EXPECT_DOUBLE_EQ(largest, 7);
}

TEST(PayloadNodes, HostileTextsGiveCleanResults)
{
    // Every prefix of each payload text parses to something, legal or not.
    for (const char* source : kPayloadTexts) {
        const std::string full(source);
        // n runs up to and including the length, so both the empty text and the full text are
        // parsed. The results are discarded; the test only needs every call to return.
        for (size_t n = 0; n <= full.size(); ++n) {
            const MExpression e(full.substr(0, n).c_str());
            (void)e.isWellFormed();
            (void)e.plainText();
        }
    }
    // Matrices, determinants and summations nested far beyond the parser's
    // depth are refused, not followed.
    std::string nested = "1";
    // 300 levels of nesting for each of matrices, determinants and summations; each result must be
    // refused as not well formed.
    for (int i = 0; i < 300; ++i)
        nested = "[[" + nested + "]]";
    EXPECT_FALSE(MExpression(nested.c_str()).isWellFormed());
    std::string determinants = "[[1]]";
    for (int i = 0; i < 300; ++i)
        determinants = "det([[" + determinants + "]])";
    EXPECT_FALSE(MExpression(determinants.c_str()).isWellFormed());
    std::string sums = "k";
    for (int i = 0; i < 300; ++i)
        sums = "[sum from [k = 1] to [2] of [" + sums + "]]";
    EXPECT_FALSE(MExpression(sums.c_str()).isWellFormed());
    // A few levels are fine.
    EXPECT_TRUE(MExpression("[[ [[1, 2]] , 3]]").isWellFormed());
}

TEST(PayloadRecords, ByteLayouts)
{
    // Summation: schema, parts flag, start equation, upper bound, summand.
    const MSummation s("sum from [k = 1] to [n] of [k^2]");
    ASSERT_TRUE(s.isValid());
    // Hex strings make a failed comparison print readable bytes. A summation stores schema 1, flag
    // 1, then the start, upper bound and body values in that order.
    EXPECT_EQ(storeObject(s).toHex(),
              (RecordBytes().i32(1).i32(1).bytes() + storeValue(*s.start()) +
               storeValue(*s.upper()) + storeValue(*s.body()))
                  .toHex());

    // Evaluation: schema, present flag, mode, body, first bound, second-bound
    // flag and bound. Within one archive the second list refers back to the
    // class written by the first, so the comparison stops at its flag.
    const MEvaluation e = *MExpression("eval(x^2, 1, 3)").evaluation();
    // Evaluation layout: schema 1, present flag 1, mode 2, body value, first bound object, then
    // flag 1 for the second bound. Only this prefix is compared, and the whole record must be
    // longer than it.
    const QByteArray evaluationPrefix = RecordBytes().i32(1).i32(1).i32(2).bytes() +
                                        storeValue(*e.body()) + storeObject(*e.firstBound()) +
                                        RecordBytes().i32(1).bytes();
    const QByteArray evaluationBytes = storeObject(e);
    EXPECT_EQ(evaluationBytes.left(evaluationPrefix.size()).toHex(), evaluationPrefix.toHex());
    EXPECT_GT(evaluationBytes.size(), evaluationPrefix.size());

    // Integral: a flag before each part.
    const MIntegral i = *MExpression("integral(x^2, 0, 1)").integral();
    // Integral layout: schema, then a flag of 1 before the integrand, the variable, the lower
    // bound and the upper bound, in that order. Only the prefix up to the upper bound's flag is
    // compared.
    const QByteArray integralPrefix = RecordBytes().i32(1).i32(1).bytes() +
                                      storeValue(*i.integrand()) + RecordBytes().i32(1).bytes() +
                                      storeValue(*i.variable()) + RecordBytes().i32(1).bytes() +
                                      storeObject(*i.lower()) + RecordBytes().i32(1).bytes();
    const QByteArray integralBytes = storeObject(i);
    EXPECT_EQ(integralBytes.left(integralPrefix.size()).toHex(), integralPrefix.toHex());
    EXPECT_GT(integralBytes.size(), integralPrefix.size());
}

TEST(PayloadNodes, FontsOfSignsAndBounds)
{
    const QFont& font = defaultMathFont();
    // The expected font sizes assume the default math font is 240 pixels, so this assertion guards
    // the checks that follow.
    ASSERT_EQ(fontPixelSize(font), 240);
    EXPECT_EQ(fontPixelSize(MSummation::sigmaFont(font)), 480);
    EXPECT_EQ(fontPixelSize(MSummation::boundFont(font)), 140);

    // Drawing sets the bound sizes on copies: what is stored stays as read.
    CPoint at(0, 0);
    const MExpression integral("integral(x^2, 0, 1)");
    const QByteArray integralRecord = storeValue(integral);
    // Drawing with a null painter must not change the stored record of an integral or of an
    // evaluation between bounds.
    integral.draw(nullptr, at, true);
    EXPECT_EQ(storeValue(integral), integralRecord);
    const MExpression between("eval(x^2, 1, 3)");
    const QByteArray evaluationRecord = storeValue(between);
    between.draw(nullptr, at, true);
    EXPECT_EQ(storeValue(between), evaluationRecord);

    MEvaluation twoBounds = *between.evaluation();
    // On a copy, setBoundFont gives both bounds of a two-bound evaluation 156 pixels, while the
    // point of a point evaluation keeps the full 240.
    twoBounds.setBoundFont(font);
    EXPECT_EQ(twoBounds.firstBound()->getAt(0)->fontSize(), 156);
    EXPECT_EQ(twoBounds.secondBound()->getAt(0)->fontSize(), 156);
    MEvaluation point = *MExpression("eval(x^2, 3)").evaluation();
    point.setBoundFont(font);
    EXPECT_EQ(point.firstBound()->getAt(0)->fontSize(), 240);
}

} // namespace payload_test
