// "Fundamental Identities": stored options, sub-kinds, and the questions of
// each kind recomputed independently over many seeds.

#include "identity_support.h"

#include "generators/trig/trig_support.h"

#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace fundamental_test {

namespace {

using Record = MFundmentalIdentitiesOptionsRecord;
using Set = MFundmentalIdentitiesGenerator;

// dynamic_cast yields nullptr when the produced question is not an MExpQuestion, and callers
// assert on that.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Gives nullptr when the line is missing or the index is at or past the row's count, so callers
// can assert on one pointer.
const MMathObject* itemOf(const MMathList& list, int line, int index)
{
    MMathList* row = const_cast<MMathList&>(list).line(line);
    return row && index < row->getCount() ? row->getAt(index) : nullptr;
}

// Starts at NaN, so a null item or one without an expression fails every EXPECT_NEAR against a
// real number.
double numberOf(const MMathObject* item)
{
    double value = std::nan("");
    const MExpression* e = item ? item->expression() : nullptr;
    if (e)
        e->evaluate(value);
    return value;
}

// The value of trig function node type 20 to 25 at t radians.
double trigAt(int nodeType, double t)
{
    // Node types other than the first five all fall to the default branch and get the cotangent.
    switch (nodeType) {
    case MExpression::Sine:
        return std::sin(t);
    case MExpression::Cosine:
        return std::cos(t);
    case MExpression::Tangent:
        return std::tan(t);
    case MExpression::Secant:
        return 1 / std::cos(t);
    case MExpression::Cosecant:
        return 1 / std::sin(t);
    default:
        return 1 / std::tan(t);
    }
}

TEST(FundamentalIdentities, StoredOptionsTakeTheDialogsRules)
{
    Set fresh;
    // The option bytes are laid out as schema, multipleChoice, complexity, so a fresh set is
    // schema 1, free response, complexity 1.
    EXPECT_EQ(fresh.optionBytes(), ints({1, 0, 1}));
    struct Case
    {
        QByteArray stored;
        int multipleChoice, complexity;
    };
    // Out-of-range complexities (7, -1) fall back to 1, and complexity 3 forces multipleChoice to
    // 0 even when 1 was stored.
    const Case cases[] = {
        {ints({1, 1, 0}), 1, 0},  // as stored
        {ints({1, 1, 1}), 1, 1},  // as stored
        {ints({1, 0, 7}), 0, 1},  // past the radio group
        {ints({1, 1, -1}), 1, 1}, // a negative index
        {ints({1, 1, 3}), 0, 3},  // a proof is free response
        {ints({0, 0, 2}), 0, 2},  // schema 0 reads the same fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.multipleChoice, c.multipleChoice);
        EXPECT_EQ(set.record.complexity, c.complexity);
        // Storing again always writes schema 1, including for a set that was read from schema 0.
        EXPECT_EQ(set.optionBytes(), ints({1, c.multipleChoice, c.complexity}));
    }
    // A schema past 1 and a record one field short are both refused.
    for (const QByteArray& damaged :
         {withOptionBytes<Set>(ints({2, 0, 1})), withOptionBytes<Set>(ints({1, 0}))}) {
        Set set;
        // Complexity 0 differs from the default of 1, so any partial write by a failed load would
        // show.
        set.record.complexity = 0;
        EXPECT_FALSE(tryLoadObject(damaged, set));
        EXPECT_EQ(set.record.complexity, 0);
    }
}

TEST(FundamentalIdentities, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    for (const auto& [name, complexity] :
         {std::pair<const char*, int>{"MCofunctionOddEvenIdentitiesGenerator", 0},
          std::pair<const char*, int>{"MFundamentalIdentitiesProofsGenerator", 2},
          std::pair<const char*, int>{"MFundmentalIdentitiesGenerator", 1}}) {
        SCOPED_TRACE(name);
        const auto set = createByName<Set>(name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(name));
        EXPECT_EQ(set->record.complexity, complexity);
        // Setting complexity 3 before storing shows that a load keeps the stored value and does
        // not apply the subclass preset again.
        set->record.complexity = 3;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(name));
        EXPECT_EQ(dynamic_cast<const Set*>(back.get())->record.complexity, 3);
    }
}

TEST(FundamentalIdentities, CofunctionValuesAreTheGivenValueOrItsOpposite)
{
    // Given cos(pi/2 - theta) = 0.53, sin(-theta) is -0.53.
    const double angle = std::asin(0.53);
    // The first argument picks the function: 1 gives cosine and 0 gives sine, as the expected
    // values show; cos(pi/2 - theta) = sin(theta) = 0.53.
    EXPECT_DOUBLE_EQ(Set::trigValueAt(1, MExpression("pi/2 - theta"), angle), 0.53);
    EXPECT_DOUBLE_EQ(Set::trigValueAt(0, MExpression("-theta"), angle), -0.53);

    Set set;
    set.record.complexity = Record::kCofunctionOddEven;
    set.multipleChoice = 1;
    const int seeds = propertySeeds();
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        runtimeSrand(unsigned(seed));
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        const MMathList& text = q->question();
        // "If " f(u) = y ", find " g(w) "."
        ASSERT_EQ(text.getCount(), 5);
        // In the five-item text, item 1 is the given equation and item 3 is the asked expression;
        // items 0, 2 and 4 are the surrounding words.
        const MEquation* given = text.getAt(1)->equation();
        const MExpression* asked = text.getAt(3)->expression();
        ASSERT_TRUE(given && asked);
        double yValue = 0;
        ASSERT_TRUE(given->rhs().evaluate(yValue));
        // f(u)/g(w) is 1 or -1 as functions of theta: the answer is y or -y
        // by that ratio.
        MExpression f1 = given->lhs();
        MExpression f2 = *asked;
        // Both sides get the radian code before evaluateAt, so the sample points are read in the
        // same units.
        f1.setDisplayCodeEverywhere(MExpression::AngleRadians);
        f2.setDisplayCodeEverywhere(MExpression::AngleRadians);
        double ratio = 0;
        // Only the last point's ratio is kept, since for an identity it is the same everywhere;
        // for example, with f = cos(pi/2 - t) and g = sin(-t), t = 0.3 gives 0.2955 and -0.2955,
        // so the ratio is -1.
        for (double t : {0.3, 1.1, 2.0}) {
            double f = 0;
            double g = 0;
            ASSERT_TRUE(f1.evaluateAt(t, f, 0));
            ASSERT_TRUE(f2.evaluateAt(t, g, 0));
            ratio = g / f;
        }
        ASSERT_NEAR(std::fabs(ratio), 1, 1e-9);
        const double z = numberOf(q->choice(q->answerIndex()).getAt(0));
        // A tolerance of 0.01 lets the shown answer differ from ratio times y by up to a
        // hundredth.
        EXPECT_NEAR(z, ratio * yValue, 0.01);
        // The wrong choices start with -z and the rounded sqrt|1 - z^2|.
        const double s = roundToFraction(std::sqrt(std::fabs(1 - z * z)), 100);
        std::vector<double> wrong;
        // Five choice slots are read; empty ones are skipped, and exactly four non-empty wrong
        // choices must remain.
        for (int i = 0; i < 5; ++i)
            if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                wrong.push_back(numberOf(q->choice(i).getAt(0)));
        ASSERT_EQ(wrong.size(), 4u);
        const auto offered = [&wrong](double v) {
            return std::any_of(wrong.begin(), wrong.end(),
                               [v](double w) { return std::fabs(w - v) < 1e-9; });
        };
        EXPECT_TRUE(offered(-z));
        // s and -s are required only when s differs from |z|, because otherwise they would repeat
        // z or -z.
        if (std::fabs(s - std::fabs(z)) > 1e-9) {
            EXPECT_TRUE(offered(s));
            EXPECT_TRUE(offered(-s));
        }
        // No wrong choice may equal the answer.
        for (double w : wrong)
            EXPECT_GT(std::fabs(w - z), 1e-9);
    }
}

TEST(FundamentalIdentities, PythagoreanValuesFollowFromTheGivenValueAndSign)
{
    Set set;
    set.record.complexity = Record::kPythagorean;
    const int seeds = propertySeeds();
    for (int multiple = 0; multiple < 2; ++multiple) {
        set.multipleChoice = multiple;
        for (int seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " multiple " << multiple);
            runtimeSrand(unsigned(seed));
            const auto q = make(set);
            ASSERT_NE(q, nullptr);
            const MMathList& text = q->question();
            const MMathObject* firstItem = itemOf(text, 0, 1);
            const MMathObject* secondItem = itemOf(text, 0, 3);
            const MMathObject* givenItem = itemOf(text, 1, 1);
            const MMathObject* signItem = itemOf(text, 1, 3);
            ASSERT_TRUE(firstItem && secondItem && givenItem && signItem);
            const MEquation* given = givenItem->equation();
            const MInequality* sign = signItem->inequality();
            ASSERT_TRUE(given && sign);
            const int g = given->lhs().nodeType();
            const int s = sign->lhs().nodeType();
            const int f1 = firstItem->expression()->nodeType();
            const int f2 = secondItem->expression()->nodeType();
            // The two asked functions, the given function and the sign's function must all be
            // distinct, except that the sign may share one with the asked ones.
            EXPECT_NE(f1, f2);
            EXPECT_NE(f1, g);
            EXPECT_NE(f2, g);
            EXPECT_NE(s, g);
            double v = 0;
            ASSERT_TRUE(given->rhs().evaluate(v));
            // theta from the given value, placed by the sign.
            double base = 0;
            double other = 0;
            // Each case finds the two angles in a period that give g its value: for sine and
            // cosecant these are base and pi - base, for cosine and secant base and -base, and for
            // tangent and cotangent base and base + pi.
            switch (g) {
            case MExpression::Sine:
            case MExpression::Cosecant:
                base = std::asin(g == MExpression::Sine ? v : 1 / v);
                other = M_PI - base;
                break;
            case MExpression::Cosine:
            case MExpression::Secant:
                base = std::acos(g == MExpression::Cosine ? v : 1 / v);
                other = -base;
                break;
            default:
                base = std::atan(g == MExpression::Tangent ? v : 1 / v);
                other = base + M_PI;
                break;
            }
            // The sign is read as negative when the relation code is 40.
            const bool negative = sign->getRelation() == 40;
            // For example, given sin = 0.6 with the sign function negative and s = cosine, base =
            // 0.6435 has cos = 0.8 > 0, so theta = pi - 0.6435 = 2.498, where cos = -0.8 and tan =
            // -0.75.
            const double theta = (trigAt(s, base) < 0) == negative ? base : other;
            // These asserts check that the chosen theta meets both the sign and the given value
            // before the answer is judged against it.
            ASSERT_EQ(trigAt(s, theta) < 0, negative);
            ASSERT_NEAR(trigAt(g, theta), v, 1e-9);
            const MMathList& answer = q->choice(q->answerIndex());
            // The answer has three items, and the two values sit at items 0 and 2 in the order the
            // functions are asked.
            ASSERT_EQ(answer.getCount(), 3);
            EXPECT_NEAR(numberOf(answer.getAt(0)), trigAt(f1, theta), 1e-9);
            EXPECT_NEAR(numberOf(answer.getAt(2)), trigAt(f2, theta), 1e-9);
            // This value kind follows the set's multipleChoice, unlike the proof kinds.
            EXPECT_EQ(q->answerFormat(),
                      multiple ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        }
    }
}

// The worked examples: an answer of 0.6 offers -0.6, 0.8 and -0.8 as its
// wrong choices; a tangent of 4/3 is the 3-4-5 triangle (adjacent 3,
// opposite 4, hypotenuse 5), whatever quadrant the signs place it in.
TEST(FundamentalIdentities, WorkedExamplesOfTheValueKinds)
{
    Set set;
    set.multipleChoice = 1;
    set.record.complexity = Record::kCofunctionOddEven;
    bool sixTenths = false;
    // The loop searches up to 2000 seeds and stops at the first question whose answer is 0.6; if
    // none is found, the check after the loop fails.
    for (int seed = 0; seed < 2000 && !sixTenths; ++seed) {
        runtimeSrand(unsigned(seed));
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        if (std::fabs(numberOf(q->choice(q->answerIndex()).getAt(0)) - 0.6) > 1e-12)
            continue;
        SCOPED_TRACE(seed);
        sixTenths = true;
        std::vector<double> wrong;
        for (int i = 0; i < 5; ++i)
            if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                wrong.push_back(numberOf(q->choice(i).getAt(0)));
        // Each of -0.6, 0.8 and -0.8 must appear exactly once, so neither a missing value nor a
        // duplicate passes.
        for (double expected : {-0.6, 0.8, -0.8})
            EXPECT_EQ(
                std::count_if(wrong.begin(), wrong.end(),
                              [expected](double w) { return std::fabs(w - expected) < 1e-12; }),
                1)
                << expected;
    }
    EXPECT_TRUE(sixTenths) << "no question answered 0.6";

    // |f(theta)| on the 3-4-5 triangle, by node type.
    const std::map<int, double> threeFourFive = {
        {MExpression::Sine, 4.0 / 5},    {MExpression::Cosine, 3.0 / 5},
        {MExpression::Tangent, 4.0 / 3}, {MExpression::Cosecant, 5.0 / 4},
        {MExpression::Secant, 5.0 / 3},  {MExpression::Cotangent, 3.0 / 4}};
    set.record.complexity = Record::kPythagorean;
    set.multipleChoice = 0;
    bool triangle = false;
    for (int seed = 0; seed < 2000 && !triangle; ++seed) {
        runtimeSrand(unsigned(seed));
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        const MMathObject* givenItem = itemOf(q->question(), 1, 1);
        const MEquation* given = givenItem ? givenItem->equation() : nullptr;
        ASSERT_NE(given, nullptr);
        double v = 0;
        // Only tangent questions with |v| = 4/3 are taken, whatever their sign.
        if (given->lhs().nodeType() != MExpression::Tangent || !given->rhs().evaluate(v) ||
            std::fabs(std::fabs(v) - 4.0 / 3) > 1e-12)
            continue;
        SCOPED_TRACE(seed);
        triangle = true;
        const MMathObject* firstItem = itemOf(q->question(), 0, 1);
        const MMathObject* secondItem = itemOf(q->question(), 0, 3);
        ASSERT_TRUE(firstItem && secondItem && firstItem->expression() && secondItem->expression());
        const MMathList& answer = q->choice(q->answerIndex());
        ASSERT_EQ(answer.getCount(), 3);
        // Absolute values are compared, so any quadrant the sign condition picks still matches the
        // triangle.
        EXPECT_NEAR(std::fabs(numberOf(answer.getAt(0))),
                    threeFourFive.at(firstItem->expression()->nodeType()), 1e-12);
        EXPECT_NEAR(std::fabs(numberOf(answer.getAt(2))),
                    threeFourFive.at(secondItem->expression()->nodeType()), 1e-12);
    }
    EXPECT_TRUE(triangle) << "no question gave a tangent of 4/3";
}

// Proofs: the identity is the derivation's first line = its last, every
// line equals the one before, every identity named is true, and the lines
// keep to the kind's count.
TEST(FundamentalIdentities, ProofsAreSound)
{
    // A proof search costs far more than a value question.
    const int seeds = std::max(3, propertySeeds() / 50);
    // Both proof kinds are tested, each with multipleChoice set to 1, to show that proofs come out
    // free response anyway.
    for (int complexity : {Record::kProve, Record::kProveHarder}) {
        Set set;
        set.record.complexity = complexity;
        set.multipleChoice = 1;
        for (int seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            runtimeSrand(unsigned(seed));
            const auto q = make(set);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
            // lastDerivation is the proof of the question just made, so it must be read before the
            // next produceQuestion.
            const MTrigIdentityDerivation& d = set.lastDerivation();
            const MEquation* shown = q->question().getAt(0)->equation();
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->lhs().isEquivalent(d.firstExpression()));
            EXPECT_TRUE(shown->rhs().isEquivalent(d.lastExpression()));
            // kProve proofs have exactly three lines; harder ones have four or five and must use a
            // Pythagorean identity.
            if (complexity == Record::kProve) {
                EXPECT_EQ(d.count(), 3);
            } else {
                EXPECT_GE(d.count(), 4);
                EXPECT_LE(d.count(), 5);
                EXPECT_TRUE(set.engine()->usesCategory(d, MTrigIdentityCategory::kPythagorean));
            }
            // Each line is checked against the one before at points drawn from seed + i, so a
            // failing pair can be reproduced.
            for (int i = 1; i < d.count(); ++i) {
                std::string why;
                EXPECT_TRUE(agreeAtPoints(d.steps[size_t(i - 1)].expression,
                                          d.steps[size_t(i)].expression, unsigned(seed + i), &why))
                    << "line " << i << ": " << why;
                // A negative action means the step names no identity; otherwise it indexes the
                // engine's identity table, and that identity's two sides must agree.
                const int action = d.steps[size_t(i)].action;
                if (action >= 0) {
                    const MTrigIdentity& used = *set.engine()->identities[size_t(action)];
                    EXPECT_TRUE(agreeAtPoints(sideOf(used.leftNumerator, used.leftDenominator),
                                              sideOf(used.rightNumerator, used.rightDenominator),
                                              unsigned(action), &why))
                        << why;
                }
            }
            // The question is padded to the proof's width, and no further
            // than a blank past it.
            EXPECT_GE(q->question().measure().width(),
                      q->choice(q->answerIndex()).measure().width() + 360);
        }
        // Switching the document to multiple choice leaves a set of proofs
        // alone.
        set.multipleChoice = 0;
        // setAnswerFormat must leave multipleChoice at 0 for a proof kind.
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        EXPECT_EQ(set.multipleChoice, 0);
    }
}

// The set's room below its questions is what its last question asked for;
// a taller proof made before it keeps room for itself, so that the teacher's
// copy draws it below its question and short of the next one, also when
// the worksheet is respaced to its shortest.
TEST(FundamentalIdentities, EveryProofKeepsRoomForItsOwnAnswer)
{
    Set set;
    set.record.complexity = Record::kProve;
    set.multipleChoice = 0;
    runtimeSrand(11);
    // Eight attempts are made; a question that addQuestion refuses is deleted here, and at least
    // four must be kept.
    for (int i = 0; i < 8; ++i) {
        MQuestion* q = set.produceQuestion();
        if (q && !set.addQuestion(q))
            delete q;
    }
    ASSERT_GE(set.questionCount(), 4);
    std::set<int> heights;
    for (int i = 0; i < set.questionCount(); ++i)
        heights.insert(
            dynamic_cast<const MExpQuestion&>(*set.questionAt(i)).choice(0).measure().height());
    // Differing heights make sure one shared space for the whole set could not pass by chance.
    ASSERT_GT(heights.size(), 1u) << "the proofs should differ in height";
    // Each question's trailing space must be at least its own answer's height plus 400, whatever
    // respacing came before.
    auto expectRoom = [&set](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < set.questionCount(); ++i) {
            const auto& e = dynamic_cast<const MExpQuestion&>(*set.questionAt(i));
            EXPECT_GE(e.spaceTrailing(), e.choice(e.answerIndex()).measure().height() + 400);
        }
    };
    expectRoom("as made");
    // Zeroing the space, shrinking the whole set and shrinking each question through the set must
    // all leave that floor in place.
    set.setSpaceTrailing(0);
    expectRoom("respaced to nothing");
    set.adjustSpaceTrailing(-500);
    expectRoom("shrunk");
    // A page's respacing moves one question at a time through its set.
    for (int i = 0; i < set.questionCount(); ++i)
        set.adjustQuestionSpace(*set.questionAt(i), -5000);
    expectRoom("a page respaced");
}

// A proof depends on its seed and its own set alone: proofs made on the same
// thread before it, by other sets of the same tables, change nothing. Each
// set's engine remembers within its bound; how much it remembers may vary
// from run to run, with the order in which searches made side by side end.
TEST(FundamentalIdentities, AProofDependsOnItsSeedAndItsSetAlone)
{
    // Holds a run's two proofs and the engine's memo size and bound at the end of the run.
    struct Made
    {
        std::vector<MTrigIdentityDerivation> proofs;
        size_t remembered = 0;
        size_t bound = 0;
    };
    // Each run uses a fresh set and seeds its two questions with seed and seed + 1.
    auto prove = [](int complexity, unsigned seed) {
        Made made;
        Set set;
        set.record.complexity = complexity;
        set.multipleChoice = 0;
        for (unsigned question = 0; question < 2; ++question) {
            runtimeSrand(seed + question);
            EXPECT_NE(make(set), nullptr);
            made.proofs.push_back(set.lastDerivation());
        }
        made.remembered = set.engine()->memoEntryCount();
        made.bound = set.engine()->memoEntryBound();
        return made;
    };
    // The middle run uses the other complexity and another seed, so the third run shows that it
    // left nothing behind.
    const Made first = prove(Record::kProve, 5);
    const Made other = prove(Record::kProveHarder, 9);
    const Made again = prove(Record::kProve, 5);
    ASSERT_EQ(again.proofs.size(), first.proofs.size());
    for (size_t p = 0; p < first.proofs.size(); ++p) {
        const auto& a = first.proofs[p].steps;
        const auto& b = again.proofs[p].steps;
        ASSERT_EQ(a.size(), b.size()) << "proof " << p;
        // Steps must match in expression, action and mode, not just in value.
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i].expression.isIdentical(b[i].expression)) << p << ", " << i;
            EXPECT_EQ(a[i].action, b[i].action) << p << ", " << i;
            EXPECT_EQ(a[i].mode, b[i].mode) << p << ", " << i;
        }
    }
    // Memo sizes are only bounded, not compared between runs, because they may vary from run to
    // run.
    for (const Made* made : {&first, &other, &again}) {
        EXPECT_GT(made->remembered, 0u);
        EXPECT_LE(made->remembered, made->bound);
    }
}

} // namespace

} // namespace fundamental_test
