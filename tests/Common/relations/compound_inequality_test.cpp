/*
 * Checks how MCompoundInequality reads text made of two relations joined by "and" or "or", or
 * written as a chain, and how it prints that text as plain text, as markup in modes 0 and 1, and
 * in brackets. Further tests build compounds from parts and check chain detection, including its
 * complexity limit. Others test satisfaction by values, fingerprints and equality.
 */
#include "Common/expression/MExpression.h"
#include "Common/relations/MCompoundInequality.h"

#include <gtest/gtest.h>

#include <string>

namespace compound_inequality_test {

namespace {

// One row per input text: the join it should read (55 for and, 56 for or, 0 when the text is
// refused), whether it reads as a chain, and the expected plain text and the markup for modes 0
// and 1.
struct CompoundCase
{
    const char* name;
    const char* text;
    int join;
    bool chained;
    const char* plain;
    const char* latex;
    const char* ascii;
};

TEST(CompoundInequalityText, ReadsDisjunctionsConjunctionsAndChains)
{
    // Rows with join 0 are refused texts: a single relation, a sign with nothing before it, no
    // relation at all, or nothing. They expect the same error text and empty markup, and "equal
    // parts" shows that two identical relations joined by and print as one.
    const CompoundCase cases[] = {
        {"or", "x < -1 or x > 3", 56, false, "x < -1 or x > 3", "x\\lt-1\\text{ or }x>3",
         "xlt-1orx>3"},
        {"OR without blanks at the signs", "x<-1 OR x>3", 56, false, "x < -1 or x > 3",
         "x\\lt-1\\text{ or }x>3", "xlt-1orx>3"},
        {"and", "x > 2 And x < 5", 55, false, "x > 2 and x < 5", "x>2\\text{ and }x\\lt5",
         "x>2and xlt5"},
        {"chain", "1 < x <= 5", 55, true, "1 < x <= 5", "1\\lt x\\le5", "1ltxlt=5"},
        {"chain with at most first", "-2 <= 2x+1 < 7", 55, true, "-2 <= 2x + 1 < 7",
         "-2\\le2x+1\\lt7", "-2lt=2x+1lt7"},
        {"equal parts", "x<1 and x<1", 55, false, "x < 1", "x\\lt1", "xlt1"},
        {"single relation", "x < 1", 0, false, "ERROR 197.7", "", ""},
        {"sign in front", "< x < 1", 0, false, "ERROR 197.7", "", ""},
        {"no relation", "x and y", 0, false, "ERROR 197.7", "", ""},
        {"empty", "", 0, false, "ERROR 197.7", "", ""},
    };
    for (const CompoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MCompoundInequality ci{CString(c.text)};
        EXPECT_EQ(ci.getJoin(), c.join);
        EXPECT_EQ(ci.isChained(), c.chained);
        // Validity follows the join: a compound is valid exactly when its join is nonzero.
        EXPECT_EQ(ci.isValid(), c.join != 0);
        EXPECT_STREQ(ci.plainText().constData(), c.plain);
        EXPECT_STREQ(ci.markupText(0).constData(), c.latex);
        EXPECT_STREQ(ci.markupText(1).constData(), c.ascii);
        // toMarkup puts the plain text in square brackets, so a refused text gives its error text
        // in brackets.
        EXPECT_EQ(ci.toMarkup(), "[" + CString(c.plain) + "]");
    }
}

TEST(CompoundInequalityText, ChainSharesItsMiddleTerm)
{
    const MCompoundInequality ci{CString("1 < x <= 5")};
    // The chain splits into two relations sharing the middle term x: the first ends at it and the
    // second starts from it.
    EXPECT_TRUE(ci.first() == MInequality("1 < x"));
    EXPECT_TRUE(ci.second() == MInequality("x <= 5"));
    // Built from the five pieces it is the same object.
    const MCompoundInequality built(MExpression(1), 40, MExpression("x"), 60, MExpression(5));
    EXPECT_TRUE(built == ci);
    EXPECT_EQ(built.fingerprint(), ci.fingerprint());
}

// Printing and drawing ask whether the relations chain; a long typed middle
// term is compared by its structure, and by equivalence only while small.
TEST(CompoundInequalityText, ChainTestIsBounded)
{
    // The right side of the first relation, 2x, is equivalent to the left side of the second, x*2,
    // so the And join counts as a chain and prints the shared term once, as the first relation
    // writes it.
    const MCompoundInequality swapped(MInequality("1 < 2x"), MCompoundInequality::And,
                                      MInequality("x*2 < 5"));
    EXPECT_TRUE(swapped.isChained());
    EXPECT_STREQ(swapped.plainText().constData(), "1 < 2x < 5");

    // The middle is x plus 60 terms i·x^(i%7+1); for example, i=1 gives 1x^2 and i=7 gives 7x^1.
    std::string middle = "x";
    for (int i = 1; i <= 60; ++i) {
        middle += " + " + std::to_string(i) + "x^" + std::to_string(i % 7 + 1);
    }
    const MCompoundInequality typed{CString(("0 < " + middle + " <= 9").c_str())};
    ASSERT_TRUE(typed.isValid());
    // Read from one chained text, both relations share the same long middle, and it still counts
    // as a chain despite its size.
    EXPECT_TRUE(typed.isChained());

    // The same middle in another order is equivalent but too large to test.
    std::string reordered = "60x^5";
    for (int i = 1; i < 60; ++i) {
        reordered += " + " + std::to_string(i) + "x^" + std::to_string(i % 7 + 1);
    }
    reordered += " + x";
    const MCompoundInequality large(MInequality(("0 < " + middle).c_str()),
                                    MCompoundInequality::And,
                                    MInequality((reordered + " <= 9").c_str()));
    // Precondition of the case: the middle is above kMaxComparedComplexity, so equivalence is not
    // tried and the differently ordered sides do not chain.
    EXPECT_GT(large.first().rhs().complexity(), MCompoundInequality::kMaxComparedComplexity);
    EXPECT_FALSE(large.isChained());
}

TEST(CompoundInequalityValues, JoinsDecideSatisfaction)
{
    const MExpression x("x");
    const MCompoundInequality outside{CString("x < -1 or x > 3")};
    const MCompoundInequality between{CString("-1 < x < 3")};
    const MCompoundInequality invalid{CString("x < 1")};
    for (int v = -3; v <= 5; ++v) {
        SCOPED_TRACE(v);
        const bool inside = v > -1 && v < 3;
        // Both bounds are strict, so -1 and 3 satisfy neither relation of the "or" and fall
        // outside both compounds.
        EXPECT_EQ(outside.isSatisfiedBy(MExpression(v), x), !inside && v != -1 && v != 3);
        EXPECT_EQ(between.isSatisfiedBy(MExpression(v), x), inside);
        // An invalid compound is satisfied by no value.
        EXPECT_FALSE(invalid.isSatisfiedBy(MExpression(v), x));
    }
}

TEST(CompoundInequalityValues, FingerprintsAndEquality)
{
    // Parts of fingerprints a and b: "and" a + b, "or" 7a - 7b, invalid -1.
    const MInequality p("x < 3");
    const MInequality q("x > 5");
    // Fingerprints are taken as unsigned 32-bit so that 7a − 7b wraps the same way the code's
    // result does before it is cast back to int.
    const quint32 a = static_cast<quint32>(p.fingerprint());
    const quint32 b = static_cast<quint32>(q.fingerprint());
    EXPECT_EQ(MCompoundInequality(p, 55, q).fingerprint(), static_cast<int>(a + b));
    EXPECT_EQ(MCompoundInequality(p, 56, q).fingerprint(), static_cast<int>(7u * a - 7u * b));
    // Join 12 is neither and nor or: it is stored as 0 and the fingerprint is -1.
    EXPECT_EQ(MCompoundInequality(p, 12, q).fingerprint(), -1);
    EXPECT_EQ(MCompoundInequality(p, 12, q).getJoin(), 0);
    // The parts may come in either order; the join is not compared.
    EXPECT_TRUE(MCompoundInequality(p, 55, q) == MCompoundInequality(q, 56, p));
    EXPECT_FALSE(MCompoundInequality(p, 55, q) == MCompoundInequality(p, 55, p));

    const MCompoundInequality byDefault;
    EXPECT_EQ(byDefault.getJoin(), 55);
    // The default compound is 1 < 1 and 1 > 1, joined by and.
    EXPECT_STREQ(byDefault.plainText().constData(), "1 < 1 and 1 > 1");
}

} // namespace

} // namespace compound_inequality_test
