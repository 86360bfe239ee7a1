/*
 * Checks how MEquation, MApproximation, MInequality and MCompoundInequality read typed text and
 * write it back. Each is built from a string, and the tests compare its plain text, markup,
 * markupText output, validity flags, fingerprint and equality. Table rows run in loops under
 * SCOPED_TRACE, so a failure names its row. Inequality relations are integer codes: the tables
 * pair 40, 50, 60, 70 and 100 with <, >, <=, >= and <>, and 80 marks a refused text. The last test
 * feeds every prefix of longer texts to all four readers, and each prefix must either read or be
 * refused without a crash.
 */
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"

#include <gtest/gtest.h>

#include <string>

namespace relation_text_test {

namespace {

// One row of the equation table: the input, whether the constructor and the static parse both
// accept it, and the plain text expected for accepted rows.
struct EquationCase
{
    const char* name;
    const char* text;
    bool accepted;
    const char* plain; // when accepted
};

TEST(EquationText, SplitsAtTheOnlyOuterEqualsSign)
{
    // The refused rows cover each way the single outer sign can be missing, doubled, placed first
    // or hidden inside parentheses. An empty right side is accepted and read as 0.
    const EquationCase cases[] = {
        {"simple", "x+1=2", true, "x + 1 = 2"},
        {"blanks", "  3x = 12 ", true, "3x = 12"},
        {"empty right side reads 0", "x=", true, "x = 0"},
        {"no sign", "x+1", false, nullptr},
        {"two outer signs", "a=b=c", false, nullptr},
        {"sign in front", "=5", false, nullptr},
        {"only a sign", "=", false, nullptr},
        {"empty text", "", false, nullptr},
        {"sign only inside parentheses", "2*(x=1)", false, nullptr},
    };
    for (const EquationCase& c : cases) {
        SCOPED_TRACE(c.name);
        MEquation e(c.text);
        // Both entry points must agree: the constructor reports refusal through isIllegal, and the
        // static parse through its return value.
        EXPECT_EQ(!e.isIllegal(), c.accepted);
        MExpression l;
        MExpression r;
        EXPECT_EQ(MEquation::parse(c.text, l, r), c.accepted);
        if (c.accepted) {
            EXPECT_STREQ(e.plainText().constData(), c.plain);
        } else {
            // Never the misleading identity 0 = 0.
            EXPECT_STRNE(e.plainText().constData(), "0 = 0");
        }
    }
}

TEST(EquationText, SignsInsideBracketsAndQuotesDoNotSplit)
{
    MExpression l;
    MExpression r;
    // The inner "=" of a bracketed or quoted part is skipped; the outer one
    // splits.
    ASSERT_TRUE(MEquation::parse("f(x=1) = 2", l, r));
    EXPECT_TRUE(r.isEquivalent(MExpression(2)));
    ASSERT_TRUE(MEquation::parse("[a=b] = 3", l, r));
    EXPECT_TRUE(r.isEquivalent(MExpression(3)));
    ASSERT_TRUE(MEquation::parse("\"=\" = 4", l, r));
    EXPECT_TRUE(r.isEquivalent(MExpression(4)));
    // A null text is refused and is not read as an empty one.
    EXPECT_FALSE(MEquation::parse(nullptr, l, r));
}

TEST(EquationText, EqualityFingerprintAndMarkup)
{
    MEquation a("x = 2");
    MEquation b("2 = x");
    EXPECT_FALSE(a == b);
    // The sides in the other order are unequal under ==, yet they share a fingerprint, so the
    // fingerprint ignores side order. swapSides then makes the two equations equal.
    EXPECT_EQ(a.fingerprint(), b.fingerprint());
    b.swapSides();
    EXPECT_TRUE(a == b);
    EXPECT_STREQ(a.toMarkup().constData(), "[x = 2]");
    // markupText(0) drops the blanks that plainText and toMarkup keep.
    EXPECT_STREQ(a.markupText(0).constData(), "x=2");
    // A default equation prints as 0 = 0, which is why refused texts in the table above must never
    // print that.
    EXPECT_STREQ(MEquation().plainText().constData(), "0 = 0");

    // Large hashes fold with wrap-around, never signed overflow.
    MEquation big("x^9 + 12345 y^7 = 98765 z^5 + 3");
    // The result is unused; the call only has to run, so that the sanitizers see the hash
    // arithmetic on large terms.
    big.fingerprint();
}

TEST(ApproximationText, ReadsEitherSpellingOfTheSign)
{
    MApproximation a("2~=x");
    ASSERT_FALSE(a.isIllegal());
    EXPECT_STREQ(a.plainText().constData(), "2 ~= x");
    EXPECT_STREQ(a.toMarkup().constData(), "[2 ~= x]");
    // Index 0 and index 1 give two different markup dialects for the same sign.
    EXPECT_STREQ(a.markupText(0).constData(), "2\\approx x");
    EXPECT_STREQ(a.markupText(1).constData(), "2~~x");
    // Both ~= and =~ are read; a missing left side or a plain = is refused.
    EXPECT_FALSE(MApproximation("y =~ 3.14").isIllegal());
    EXPECT_TRUE(MApproximation("~= 3").isIllegal());
    EXPECT_TRUE(MApproximation("x = 3").isIllegal());
    EXPECT_STREQ(MApproximation().plainText().constData(), "0 ~= 0");

    // Equation and approximation of the same sides hash differently.
    EXPECT_NE(MApproximation("x ~= 2").fingerprint(), MEquation("x = 2").fingerprint());
}

// One row of the inequality table. Refused rows have null texts and expect the fixed error string
// instead.
struct InequalityCase
{
    const char* name;
    const char* text;
    int relation;      // 80 when refused
    const char* plain; // when accepted
    const char* latex; // when accepted
};

TEST(InequalityText, ReadsEverySignSpelling)
{
    // The =< and => spellings come out as <= and >=. A sign at the end leaves an empty right side,
    // which is read as 0, while a sign in front is refused.
    const InequalityCase cases[] = {
        {"less", "x < 3", 40, "x < 3", "x\\lt3"},
        {"greater", "2x+1 > 5", 50, "2x + 1 > 5", "2x+1>5"},
        {"at most", "x <= 3", 60, "x <= 3", "x\\le3"},
        {"at least", "x>=3", 70, "x >= 3", "x\\ge3"},
        {"not equal", "x<>3", 100, "x <> 3", "x\\ne3"},
        {"at most written =<", "x =< 3", 60, "x <= 3", "x\\le3"},
        {"at least written =>", "x=>3", 70, "x >= 3", "x\\ge3"},
        {"sign at the end", "x<", 40, "x < 0", "x\\lt0"},
        {"sign in front", "<3", 80, nullptr, nullptr},
        {"=< in front", "=<3", 80, nullptr, nullptr},
        {"no sign", "x+1", 80, nullptr, nullptr},
        {"too short", "x", 80, nullptr, nullptr},
    };
    for (const InequalityCase& c : cases) {
        SCOPED_TRACE(c.name);
        MInequality in(c.text);
        EXPECT_EQ(in.getRelation(), c.relation);
        // isValid must follow the relation code exactly: only code 80 is invalid.
        EXPECT_EQ(in.isValid(), c.relation != 80);
        if (c.plain) {
            EXPECT_STREQ(in.plainText().constData(), c.plain);
            EXPECT_STREQ(in.markupText(0).constData(), c.latex);
            EXPECT_TRUE(in.hasMarkupText(0));
        } else {
            // A refused inequality prints a fixed error string and offers no markup.
            EXPECT_STREQ(in.plainText().constData(), "Error with type.");
            EXPECT_FALSE(in.hasMarkupText(0));
            EXPECT_TRUE(in.isIllegal());
        }
    }
}

TEST(InequalityText, RelationCodesSwapsAndFingerprints)
{
    // An unknown code passed to the constructor becomes the refused code 80.
    EXPECT_EQ(MInequality(MExpression(1), 123, MExpression(2)).getRelation(), 80);
    MInequality in("x < 3");
    in.setRelation(100); // the constructor's code, but not a setter's
    // The setter ignored 100, so the code read from the text, 40, is kept.
    EXPECT_EQ(in.getRelation(), 40);
    in.setRelation(70);
    EXPECT_EQ(in.getRelation(), 70);

    MInequality less("x < 3");
    MInequality mirrored(less);
    mirrored.swapSides();
    // Swapping sides mirrors the relation, so 40 becomes 50 and the text reads 3 > x. The
    // fingerprint stays the same, but == fails because the sides now stand in the other order.
    EXPECT_EQ(mirrored.getRelation(), 50);
    EXPECT_STREQ(mirrored.plainText().constData(), "3 > x");
    EXPECT_EQ(mirrored.fingerprint(), less.fingerprint());
    EXPECT_FALSE(mirrored == less);

    MInequality notEqual("x <> 3");
    // <> reads the same both ways, so swapping keeps code 100.
    notEqual.swapSides();
    EXPECT_EQ(notEqual.getRelation(), 100);
    EXPECT_EQ(MInequality("x >= 1").fingerprint(), MInequality("1 <= x").fingerprint());

    int direction = -1;
    // getDirection writes through its out parameter and returns false for <>, which has no
    // direction; for <= it writes 1.
    EXPECT_TRUE(MInequality("x <= 1").getDirection(direction));
    EXPECT_EQ(direction, 1);
    EXPECT_FALSE(MInequality("x <> 1").getDirection(direction));
    // Unknown codes print as a question mark in both the text helper and the glyph helper.
    EXPECT_STREQ(relationText(80).constData(), "?");
    EXPECT_EQ(relationGlyph(7), QStringLiteral("?"));
}

TEST(InequalityValues, SatisfactionAndBoundaries)
{
    const MExpression x("x");
    struct Case
    {
        const char* inequality;
        const char* value;
        bool satisfied;
    };
    // Each row evaluates the inequality at one value of x. Rows at an edge, such as 2x + 1 <= 7 at
    // 3, tell the strict signs from the non-strict ones.
    const Case cases[] = {
        {"2x + 1 < 7", "2", true},
        {"2x + 1 < 7", "3", false},
        {"2x + 1 <= 7", "3", true},
        {"x^2 > 4", "-3", true},
        {"x^2 >= 4", "-2", true},
        {"x <> 1", "1", false},
        {"x <> 1", "1/2", true},
        {"x > 1/3", "0.3334", true},
        // No value at the point: never satisfied, whatever the relation.
        {"1/x < 5", "0", false},
        {"1/x <> 5", "0", false},
        {"sqrt(x) >= 0", "-4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inequality + std::string(" at ") + c.value);
        EXPECT_EQ(MInequality(c.inequality).isSatisfiedBy(MExpression(c.value), x), c.satisfied);
    }
    // The boundary holds where both sides are equal, as 2*3 + 1 = 7. It fails at 2, and where a
    // side has no value, as 1/x at 0.
    EXPECT_TRUE(MInequality("2x + 1 < 7").isBoundaryAt(MExpression(3), x));
    EXPECT_FALSE(MInequality("2x + 1 < 7").isBoundaryAt(MExpression(2), x));
    EXPECT_FALSE(MInequality("1/x < 7").isBoundaryAt(MExpression(0), x));
}

} // namespace

namespace {

TEST(RelationText, EveryPrefixOfATypedRelationReadsOrIsRefused)
{
    // The texts mix chains, or, brackets, quotes, absolute bars and an unclosed parenthesis, so
    // the prefixes stop inside every kind of half-read token.
    const char* texts[] = {"-2 <= 2(x + 1)/3 < sqrt(7) or x =< [y = 2]",
                           "log(2, x) ~= \"a=b\" + 3^(x-1)", "|x - 1| <> ((5"};
    for (const char* text : texts) {
        const std::string full(text);
        // n runs up to the full length, so both the empty prefix and the whole text are read.
        for (size_t n = 0; n <= full.size(); ++n) {
            const std::string prefix = full.substr(0, n);
            SCOPED_TRACE(prefix);
            const MEquation equation(prefix.c_str());
            const MInequality inequality(prefix.c_str());
            const MApproximation approximation(prefix.c_str());
            const MCompoundInequality compound{CString(prefix.c_str())};
            // A refused text is illegal; an accepted one has legal sides or
            // sides the expression reader itself refused.
            EXPECT_EQ(inequality.isValid(),
                      inequality.getRelation() != 80 && !inequality.isIllegal());
            // A compound is valid exactly when it found a join.
            EXPECT_EQ(compound.isValid(), compound.getJoin() != 0);
            // With no = sign anywhere, an equation can never be accepted.
            if (prefix.find('=') == std::string::npos) {
                EXPECT_TRUE(equation.isIllegal());
            }
            // The results of these output calls are ignored; they only have to run without a crash
            // on whatever was read.
            equation.plainText();
            approximation.markupText(1);
            compound.markupText(0);
        }
    }
}

} // namespace

} // namespace relation_text_test
