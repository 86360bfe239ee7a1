// "Multiple-Angle Identities": the stored options byte for byte, the
// sub-kinds, the exact values of the half-angle identities, double- and
// half-angle values from a triangle and a range, and every preset's
// questions against answers recomputed independently.

#include "identities_support.h"

#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

namespace multiple_angle_test {

namespace {

using Record = MMultipleAngleOptionsRecord;
using Set = MMultipleAngleIdentitiesGenerator;

// The stored options of a record: version 1 and the multiple-choice flag as ints, then three
// one-byte flags, then units, multiplier and complexity as ints, in that order.
QByteArray stored(int multipleChoice, int s, int c, int t, int units, int multiplier,
                  int complexity)
{
    return ints({1, multipleChoice}) + byte(s) + byte(c) + byte(t) +
           ints({units, multiplier, complexity});
}

// Only the three int fields are set; the flag bytes keep the record's defaults.
Record recordOf(int units, int multiplier, int complexity)
{
    Record r;
    r.units = units;
    r.multiplier = multiplier;
    r.complexity = complexity;
    return r;
}

// Function codes 0 to 5 are sin, cos, tan, csc, sec and cot of an angle in degrees; any other code
// falls to cot. For example, functionValue(3, 30) is 1 / sin(π/6) = 2.
double functionValue(int function, double degrees)
{
    const double r = degrees * kPi / 180;
    switch (function) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return std::tan(r);
    case 3: return 1 / std::sin(r);
    case 4: return 1 / std::cos(r);
    default: return 1 / std::tan(r);
    }
}

} // namespace

// Each sub-kind, made by name, stores its own preset: multiplier 2, 0 or 1 with complexity 1, or
// multiplier 2 with complexity 2.
TEST(MultipleAngle, OptionBytesAndSubKinds)
{
    struct Case
    {
        const char* className;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MMultipleAngleIdentitiesGenerator", stored(0, 1, 1, 1, 0, 2, 1)},
        {"MDoubleAngleIdentitiesGenerator", stored(0, 1, 1, 1, 0, 0, 1)},
        {"MHalfAngleIdentitiesGenerator", stored(0, 1, 1, 1, 0, 1, 1)},
        {"MMultipleAngleIdentitiesTrigProofsGenerator", stored(0, 1, 1, 1, 0, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.className));
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
        ASSERT_NE(set->dialog(), nullptr);
        EXPECT_EQ(set->dialog()->record, set->record);
        // A new set (choice mode 2) keeps its format when the document's
        // changes.
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        EXPECT_EQ(set->multipleChoice, 0);
        // Units 2 is in no preset, so reading it back proves the record came from the file rather
        // than from the sub-kind's defaults.
        const Record changed = recordOf(2, 1, 0);
        set->record = changed;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.className));
        EXPECT_EQ(dynamic_cast<const Set*>(back.get())->record, changed);
    }
}

// Out-of-range fields fall back to the defaults: units 3 and -7 become 0, multiplier -1 and 3
// become 2, and complexity 5 and -1 become 1. With all three flag bytes 0, the first is set.
TEST(MultipleAngle, OptionsReadFromAFile)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {stored(1, 0, 1, 0, 2, 0, 0), stored(1, 0, 1, 0, 2, 0, 0)},
        {stored(0, 1, 0, 1, 3, -1, 5), stored(0, 1, 0, 1, 0, 2, 1)},
        {stored(0, 0, 0, 0, -7, 3, -1), stored(0, 1, 0, 0, 0, 2, 1)},
        // A proof takes no choices.
        {stored(1, 1, 1, 1, 0, 2, 4), stored(0, 1, 1, 1, 0, 2, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        // Every normalised record must still make a question, here with seed 5.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    }
    // The first byte, part of the version, becomes 2, or the record is cut to 15 bytes. Either
    // load fails and leaves the record as it was set just before.
    for (const QByteArray& bad :
         {withOptionBytes<Set>(stored(0, 1, 1, 1, 0, 2, 0).replace(0, 1, "\x02")),
          withOptionBytes<Set>(stored(0, 1, 1, 1, 0, 2, 0).left(15))}) {
        Set set;
        set.record.units = Record::kRadians;
        EXPECT_FALSE(tryLoadObject(bad, set));
        EXPECT_EQ(set.record, recordOf(1, 2, 1));
    }
}

// Each exact value must hold no trig function, match the function's value within 1e-12 and show as
// the listed radical. For example, tan 165° = -tan 15° = -(2 - √3), which shows as "root(2, 3) -
// 2".
TEST(MultipleAngle, ExactValuesOfTheHalfAngleIdentities)
{
    struct Case
    {
        int function;
        double degrees;
        const char* shown;
    };
    const Case cases[] = {
        {0, 15, "root(2, (2 + (-1 * root(2, 3)))) / 2"},
        {1, 105, "(-1 * root(2, (2 + (-1 * root(2, 3))))) / 2"},
        {2, 112.5, "-1 + (-1 * root(2, 2))"},
        {2, 157.5, "1 + (-1 * root(2, 2))"},
        {2, 165, "root(2, 3) - 2"},
        {1, 202.5, "(-1 * root(2, (2 + root(2, 2)))) / 2"},
        {0, 337.5, "(-1 * root(2, (2 + (-1 * root(2, 2))))) / 2"},
        {2, 67.5, "1 + root(2, 2)"},
        {0, -15, "(-1 * root(2, (2 + (-1 * root(2, 3))))) / 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " at " << c.degrees);
        const MExpression value = specialAngleExactValue(c.function, c.degrees);
        EXPECT_EQ(value.trigFunctionMask(), 0);
        ASSERT_TRUE(valueOf(value));
        EXPECT_NEAR(*valueOf(value), functionValue(c.function, c.degrees), 1e-12);
        EXPECT_EQ(shown(value).toStdString(), c.shown);
    }
    // 30° is not among the angles above, and for it the result is the integer 0, not sin 30°.
    EXPECT_TRUE(specialAngleExactValue(0, 30).equalsInteger(0));
    // In radians: 165° is 11π/12, 22.5° is π/8.
    EXPECT_EQ(shown(Set::angleExpressionOf(165, 91)).toStdString(), "11PI / 12");
    EXPECT_EQ(shown(Set::angleExpressionOf(22.5, 91)).toStdString(), "PI / 8");
    // With 90 in place of 91, the same angle stays the number 22.5.
    EXPECT_EQ(shown(Set::angleExpressionOf(22.5, 90)).toStdString(), "22.5");
}

TEST(MultipleAngle, DoubleAndHalfAngleValues)
{
    // θ in the second quarter turn with sin θ = 3/5: legs -4 and 3.
    const MExpression x(-4);
    const MExpression y(3);
    const MExpression h(5);
    // asin 0.6 is about 36.87°, so θ is about 143.13°, with sin θ = 0.6 and cos θ = -0.8.
    const double theta = 180 - std::asin(0.6) * 180 / kPi;
    for (int function = 0; function < 6; ++function) {
        SCOPED_TRACE(function);
        // The second argument picks the double angle (0) or the half angle (1). The last picks the
        // range, here 90 <= θ < 180. The legs go in as y, then x, then the hypotenuse.
        const auto twice = valueOf(multipleAngleValue(function, 0, y, x, h, 90));
        ASSERT_TRUE(twice);
        EXPECT_NEAR(*twice, functionValue(function, 2 * theta), 1e-12);
        const auto half = valueOf(multipleAngleValue(function, 1, y, x, h, 90));
        ASSERT_TRUE(half);
        EXPECT_NEAR(*half, functionValue(function, theta / 2), 1e-12);
        // Shifted by a turn, 450 <= θ < 540: θ/2 lies in the third quarter
        // turn, so the half-angle sine is negative.
        const auto shifted = valueOf(multipleAngleValue(function, 1, y, x, h, 450));
        ASSERT_TRUE(shifted);
        EXPECT_NEAR(*shifted, functionValue(function, (theta + 360) / 2), 1e-12);
    }
    // (143.13 + 360) / 2 is about 251.57°, in the third quarter turn, so the sine is negative.
    EXPECT_LT(*valueOf(multipleAngleValue(0, 1, y, x, h, 450)), 0);
}

namespace {

// θ in [start, start + 90) with f(θ) = v.
std::optional<double> thetaFrom(int function, double v, int start)
{
    // Scans the quarter turn in 9000 steps of 0.01° for a step whose ends straddle v. The |a - b|
    // < 1 test skips a step across a pole of tan, sec, csc or cot, where the sign flips through
    // infinity. With no bracket found, there is no θ.
    for (int step = 0; step < 9000; ++step) {
        // θ is the step's midpoint; with start 90, step 0 covers [90, 90.01].
        const double theta = start + step / 100.0 + 0.005;
        const double a = functionValue(function, theta - 0.005);
        const double b = functionValue(function, theta + 0.005);
        if ((a - v) * (b - v) <= 0 && std::fabs(a - b) < 1) {
            // Refine by bisection.
            double lo = theta - 0.005;
            double hi = theta + 0.005;
            // Sixty halvings shrink the 0.01° bracket to about 9e-21°, below the spacing of
            // doubles near these angles.
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                // Keeps whichever half still has its ends on opposite sides of v.
                if ((functionValue(function, lo) - v) * (functionValue(function, mid) - v) <= 0)
                    hi = mid;
                else
                    lo = mid;
            }
            return (lo + hi) / 2;
        }
    }
    return std::nullopt;
}

// For free response and then multiple choice, each seed's question must carry the kind code and
// complexity in its signature. Its answer must be one expression with no trig function and a
// finite value. That value is checked against the asked expression for exact values, or against θ
// recomputed from the given ratio and range otherwise.
void checkAnswers(const char* name, const Record& options, int seeds)
{
    for (int multipleChoice : {0, 1}) {
        SCOPED_TRACE(testing::Message() << name << " multiple choice " << multipleChoice);
        Set set;
        set.record = options;
        set.multipleChoice = multipleChoice;
        for (unsigned seed = 1; seed <= unsigned(scaledSeeds(seeds)); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            // Signature slots read here: 0 is the kind, 1 the asked function, 2 the half flag, 3
            // the given function, 4 the range's start and 6 the complexity.
            const qint32* sig = q->signature();
            EXPECT_EQ(sig[0], Set::kKindCode);
            EXPECT_EQ(sig[6], options.complexity);
            const MExpression* answer = onlyExpression(q->choice(q->answerIndex()));
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->trigFunctionMask(), 0);
            const auto value = valueOf(*answer);
            ASSERT_TRUE(value) << seed;
            if (options.complexity == Record::kExactValue) {
                const MExpression* asked = q->question().getAt(0)->expression();
                ASSERT_NE(asked, nullptr);
                SCOPED_TRACE(testing::Message() << seed << ": " << shown(*asked).toStdString()
                                                << " = " << shown(*answer).toStdString());
                const auto expected = valueOf(*asked);
                ASSERT_TRUE(expected);
                EXPECT_NEAR(*value, *expected, 1e-9);
                EXPECT_TRUE(answer->containsRoot());
                // A degree question has a second item and shows no PI; a radian one has only the
                // expression, with PI in it.
                const bool degrees = q->question().getCount() == 2;
                EXPECT_EQ(degrees, !shown(*asked).contains("PI"));
                continue;
            }
            // The given ratio and range fix θ; the answer is the asked
            // function of 2θ or θ/2.
            MMathList question = q->question();
            // The given equation is the first line; its right side is the ratio, read as a number.
            ASSERT_EQ(question.lineCount(), 2);
            const MEquation* given = question.line(0)->getAt(0)->equation();
            ASSERT_NE(given, nullptr);
            const auto ratio = valueOf(given->rhs());
            ASSERT_TRUE(ratio);
            const int function = sig[1];
            const int half = sig[2];
            const int givenFunction = sig[3];
            const int start = sig[4];
            const auto theta = thetaFrom(givenFunction, *ratio, start);
            ASSERT_TRUE(theta) << seed << " " << givenFunction << " " << *ratio << " " << start;
            // For example, given sin θ = 3/5 from 90 and asked cos with half 0: θ is about 143.13°
            // and cos 286.26° is about 0.28, which is 1 - 2 · 0.36.
            const double expected = functionValue(function, half ? *theta / 2 : 2 * *theta);
            // The tolerance is relative and looser than elsewhere because θ comes from a numeric
            // search.
            EXPECT_NEAR(*value, expected, 1e-7 * std::max(1.0, std::fabs(expected)))
                << seed << ": " << shown(*answer).toStdString();
        }
    }
}

} // namespace

TEST(MultipleAngle, ExactValuesAreTheRadicals)
{
    // Complexity 0 is the exact-value preset; units 0 and then 2 cover degrees and either unit.
    checkAnswers("easy", recordOf(0, 2, 0), 120);
    checkAnswers("either units", recordOf(2, 2, 0), 120);
}

TEST(MultipleAngle, GivenRatioAnswersFollowFromTheRange)
{
    // Multipliers 2, 1 and 0 cover either multiple, half and double; the double case runs on fewer
    // seeds.
    checkAnswers("medium", recordOf(0, 2, 1), 120);
    checkAnswers("half, radians", recordOf(1, 1, 1), 120);
    checkAnswers("double", recordOf(2, 0, 1), 60);
}

// Proofs of every length: the first line is the identity's left side and
// the last its right side, each line is worth the one before, each identity
// used is true, one of them is a double-angle or power-reducing identity,
// and the proof is free response even in a multiple-choice set.
TEST(MultipleAngle, ProofsAreSound)
{
    // A separately loaded engine gives the identity table that the set's proof actions index. Its
    // double-angle and power-reducing categories span first to last inclusive.
    MTrigIdentityEngine reference;
    reference.loadMultipleAngleIdentities();
    std::vector<MEquation> multipleAngle;
    for (const MTrigIdentityCategory& category : reference.categories)
        if (category.code == MTrigIdentityCategory::kDoubleAngle ||
            category.code == MTrigIdentityCategory::kPowerReducing)
            for (int i = category.first; i <= category.last; ++i)
                multipleAngle.push_back(reference.identities[size_t(i)]->toEquation());
    // A used identity counts only when both of its sides match one of those, side for side.
    auto isMultipleAngle = [&](const MEquation& used) {
        for (const MEquation& e : multipleAngle)
            if (e.lhs().isEquivalent(used.lhs()) && e.rhs().isEquivalent(used.rhs()))
                return true;
        return false;
    };

    // The line-count bounds are inclusive, and seeds is the unscaled count per complexity.
    struct Case
    {
        int complexity;
        int fewest;
        int most;
        int seeds;
    };
    // One set for all three, as its engine's pool serves every length; a
    // proof takes a search, and the long ones many, so the counts are small.
    Set set;
    // A multiple-choice set, to show that proofs stay free response anyway.
    set.multipleChoice = 1;
    for (const Case& c : {Case{Record::kVerifyEasy, 3, 3, 8}, Case{Record::kVerifyMedium, 4, 4, 4},
                          Case{Record::kVerifyHard, 5, 6, 2}}) {
        SCOPED_TRACE(c.complexity);
        set.record = recordOf(0, 2, c.complexity);
        for (unsigned seed = 1; seed <= unsigned(scaledSeeds(c.seeds, 2)); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
            EXPECT_EQ(q->signature()[6], c.complexity);
            const MEquation* identity = q->question().getAt(0)->equation();
            ASSERT_NE(identity, nullptr);
            // Blanks after the identity give the proof its room.
            for (int i = 1; i < q->question().getCount(); ++i)
                EXPECT_EQ(q->question().getAt(i)->plainText(), CString(" "));
            // The proof is the engine's table of lines and reasons.
            EXPECT_NE(q->choice(q->answerIndex()).getShape(), nullptr);
            // proofLines and proofActions describe the proof made by the last produceQuestion
            // call, indexed by the same row.
            const std::vector<MExpression>& steps = set.proofLines;
            const int lines = int(steps.size());
            EXPECT_GE(lines, c.fewest);
            EXPECT_LE(lines, c.most);
            // At least two lines are needed for the front, back and row checks to mean anything.
            ASSERT_GE(lines, 2);
            std::string why;
            EXPECT_TRUE(steps.front().isEquivalent(identity->lhs()));
            EXPECT_TRUE(steps.back().isEquivalent(identity->rhs()));
            bool usesMultipleAngle = false;
            for (int row = 1; row < lines; ++row) {
                // Each row gets its own points through the seed seed * 7 + row.
                EXPECT_TRUE(sameAtPoints(steps[size_t(row - 1)], steps[size_t(row)],
                                         seed * 7 + unsigned(row), &why))
                    << seed << " line " << row << ": " << why;
                // A negative action names no identity, so that line is checked only for being
                // worth the one before.
                const int action = set.proofActions[size_t(row)];
                if (action < 0)
                    continue;
                ASSERT_LT(action, int(reference.identities.size()));
                const MEquation used = reference.identities[size_t(action)]->toEquation();
                // The identity itself must hold at sample points, so a false rule cannot pass by
                // matching lines.
                EXPECT_TRUE(sameAtPoints(used.lhs(), used.rhs(), seed, &why))
                    << seed << " line " << row << " uses " << why;
                usesMultipleAngle = usesMultipleAngle || isMultipleAngle(used);
            }
            // At least one line must use a double-angle or power-reducing identity.
            EXPECT_TRUE(usesMultipleAngle) << seed;
        }
    }
}

} // namespace multiple_angle_test
