/*
 * Checks the helpers that write angles and other measures and the ones that join statements in
 * random order. Angle values come back as plain text or as math lists with a separate unit sign.
 * Expressions are wrapped as degree measures whose value must survive removal of the signs, and
 * solution sets are rewritten one element at a time. Statements like "name = value" are built from
 * a shape, a text and a value object. The joining tests reseed the shared generator before each
 * call and predict the result from draws taken on the same seed, so they depend on how many
 * runtimeRand draws each joiner consumes.
 */
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Random.h"
#include "generators/common/MeasureStatements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace measure_statements_test {

namespace {

// Copies into a std::string so that EXPECT_EQ compares text content rather than the pointer that
// constData returns.
std::string plain(const MMathList& list)
{
    return list.plainText().constData();
}

// Each label F, S, T is a one-object list, so the joined text shows directly which order the
// joiner chose.
MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

TEST(MeasureStatements, AngleValues)
{
    EXPECT_STREQ(formatAngleValue(30, true).constData(), "30\xC2\xB0");
    EXPECT_STREQ(formatAngleValue(22.5, false).constData(), "22.5");
    EXPECT_STREQ(formatAngleInteger(-45, true).constData(), "-45\xC2\xB0");
    // The 14 passed in is expected back as a font size of 280 on the expression part, and the unit
    // sign comes as a second object.
    const MMathList integer = angleIntegerMathList(40, true, 14);
    ASSERT_EQ(integer.getCount(), 2);
    EXPECT_EQ(integer.getAt(0)->kind(), MMathObject::ExpressionKind);
    EXPECT_EQ(integer.getAt(0)->fontSize(), 280);
    EXPECT_STREQ(integer.getAt(1)->plainText().constData(), "\xC2\xB0");
    // With false, no unit sign is appended, so only the expression object remains.
    EXPECT_EQ(angleExpressionMathList(MExpression("x+1"), false).getCount(), 1);
}

TEST(MeasureStatements, DegreeMeasures)
{
    // The written value, then whether it still evaluates to the same number
    // once the signs are taken off.
    const std::pair<MExpression, const char*> cases[] = {
        {MExpression(240), "240DEGREES"},
        {MExpression(0), "0DEGREES"},
        {MExpression(-30), "-30DEGREES"},
        {MExpression(53.1), "53.1DEGREES"},
        {MExpression(315) / MExpression(2), "157.5DEGREES"},
        {MExpression(45) / MExpression(4), "11.25DEGREES"},
        // A fraction no short decimal writes stays exact.
        {MExpression(100) / MExpression(3), "100DEGREES / 3"},
        {MExpression("30+360n"), "30DEGREES + 360n"},
    };
    for (const auto& [value, written] : cases) {
        MExpression measure = degreeMeasure(value);
        EXPECT_STREQ(measure.plainText().constData(), written);
        double before = 0;
        double after = 0;
        // Measures that do not evaluate, such as 30+360n with its free n, skip the numeric check.
        // Every other measure must give the same number once its signs are gone.
        measure.removeDegreeSigns();
        if (value.evaluate(before)) {
            ASSERT_TRUE(measure.evaluate(after)) << written;
            EXPECT_NEAR(after, before, 1e-9) << written;
        }
    }
}

TEST(MeasureStatements, SolutionSetsInDegrees)
{
    MSolutionSet listed;
    listed.append(MExpression(150), -1);
    listed.append(MExpression(210), -1);
    EXPECT_STREQ(degreeMeasures(listed).plainText().constData(), "{150DEGREES, 210DEGREES}");
    MSolutionSet general;
    general.append(MExpression("30+360n"), -1);
    general.append(MExpression("150+360n"), -1);
    // n counts whole turns: the turn is a measure too.
    EXPECT_STREQ(degreeMeasures(general).plainText().constData(),
                 "{30DEGREES + 360n*DEGREES, 150DEGREES + 360n*DEGREES}");
    EXPECT_STREQ(degreeMeasures(general).markupText(MPrintable::kLatex).constData(),
                 "\\{30\xC2\xB0+360n\xC2\xB0,150\xC2\xB0+360n\xC2\xB0\\}");
    // No solution stays as it was.
    const MSolutionSet none;
    // An empty set has no elements to rewrite, so its text must match the input's text.
    EXPECT_EQ(degreeMeasures(none).plainText(), none.plainText());
}

TEST(MeasureStatements, Statements)
{
    // Three parts are expected in order: a shape whose markup names the angle, a fancy text
    // holding " = ", and the value with its unit sign.
    const MMathList angle = angleMeasureStatement("ABC", 40, true, true);
    ASSERT_EQ(angle.getCount(), 3);
    ASSERT_NE(angle.getAt(0)->shape(), nullptr);
    EXPECT_STREQ(angle.getAt(0)->toMarkup().constData(), "[measure of angle ABC]");
    ASSERT_NE(angle.getAt(1)->fancyText(), nullptr);
    EXPECT_STREQ(angle.getAt(1)->fancyText()->text().constData(), " = ");
    EXPECT_STREQ(angle.getAt(2)->plainText().constData(), "40\xC2\xB0");
    EXPECT_STREQ(
        angleMeasureStatementForLetter('B', 12.5, false, false).getAt(0)->toMarkup().constData(),
        "[angle B]");

    EXPECT_EQ(plain(measureStatementForLetter('a', 5, "cm")), "a = 5 cm");
    EXPECT_EQ(plain(measureStatementForLetter('b', 2.5, "")), "b = 2.5");
    const MMathList letter = measureStatementForLetter('c', 1, "");
    // The letter's fancy text is expected to carry style 2, which the failure message calls
    // italic.
    EXPECT_EQ(letter.getAt(0)->fancyText()->style(), 2) << "italic";
}

TEST(MeasureStatements, JoiningInRandomOrder)
{
    const MMathList f = textList("F"), s = textList("S"), t = textList("T");
    // May not swap: the order stays, but the draw is made.
    runtimeSrand(9);
    // The comma operator makes two draws and keeps the second. After reseeding, the joiner must
    // use up exactly the first draw, even with swapping off, so the next runtimeRand returns that
    // second value.
    const int expected = (runtimeRand(), runtimeRand());
    runtimeSrand(9);
    EXPECT_EQ(plain(joinTwoInRandomOrder(f, s, 1, false)), "F\nS");
    EXPECT_EQ(runtimeRand(), expected);
    // Layout 0 separates with a comma and two spaces. Only the first four characters are checked
    // because the swap flag is off.
    EXPECT_EQ(plain(joinTwoInRandomOrder(f, s, 0, false)).substr(0, 4), "F,  ");

    int swapped = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        // This is the draw the joiner will make on the same seed: 50 or more means S comes first.
        // For example, a draw of 73 gives "S,  F".
        const int draw = runtimeRand() % 100;
        runtimeSrand(seed);
        const std::string joined = plain(joinTwoInRandomOrder(f, s, 0, true));
        EXPECT_EQ(joined, draw >= 50 ? "S,  F" : "F,  S");
        swapped += joined[0] == 'S' ? 1 : 0;
    }
    // Between 60 and 140 swaps out of 200 seeds keeps the split near half.
    EXPECT_GT(swapped, 60);
    EXPECT_LT(swapped, 140);

    const char* orders[6] = {"FST", "FTS", "SFT", "STF", "TFS", "TSF"};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        runtimeSrand(seed);
        // orders lists the six permutations in alphabetical order, so draw % 6 picks the
        // permutation the joiner should produce.
        const int draw = runtimeRand() % 6;
        for (int layout : {0, 1, 2}) {
            runtimeSrand(seed);
            const std::string joined = plain(joinThreeInRandomOrder(f, s, t, layout, true));
            // Layout 0 puts a comma between both pairs, layout 1 a newline between both, and
            // layout 2 a comma and then a newline.
            const std::string sep1 = layout == 1 ? "\n" : ",  ";
            const std::string sep2 = layout == 0 ? ",  " : "\n";
            const char* o = orders[draw];
            EXPECT_EQ(joined, std::string(1, o[0]) + sep1 + o[1] + sep2 + o[2]);
        }
        runtimeSrand(seed);
        // With shuffling off, the input order F, S, T is kept.
        EXPECT_EQ(plain(joinThreeInRandomOrder(f, s, t, 0, false)), "F,  S,  T");
    }
}

} // namespace measure_statements_test
