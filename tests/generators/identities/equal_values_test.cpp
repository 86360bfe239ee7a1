// Wrong choices equal in value to the answer, which the identity topics can
// draw: the framework's value check refuses them, and no question offers
// one.

#include "identities_support.h"

#include "Common/containers/ChoiceValues.h"
#include "Common/expression/TrigValues.h"
#include "document/MExpQuestion.h"
#include "generators/identities/MProductToSumIdentitiesGenerator.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

namespace equal_values_test {

namespace {

MExpression degrees(int n)
{
    return MExpression(n).withDegreeSigns();
}

MExpression exact(int function, int angle)
{
    MExpression value;
    EXPECT_TRUE(exactTrigValue(function, &value, angle, true));
    return value;
}

MMathList listOf(const MExpression& e)
{
    return MMathList(MMathObject(e));
}

// No wrong choice of the set's questions is worth the answer.
template <class Set> void expectNoChoiceWorthTheAnswer(Set& set, int seeds)
{
    set.multipleChoice = 1;
    for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        const MMathList& answer = q->choice(q->answerIndex());
        for (int i = 0; i < q->numChoices(); ++i)
            if (i != q->answerIndex()) {
                EXPECT_FALSE(equalInValue(q->choice(i), answer))
                    << seed << ": " << q->choice(i).plainText().constData() << " beside "
                    << answer.plainText().constData();
            }
    }
}

} // namespace

// The misapplied sum formula of sin(45° + 30°) may come out as the true
// expansion.
TEST(IdentityChoiceValues, AWrongFormulaThatIsTheTrueExpansion)
{
    MExpression expansion = exact(0, 45) * exact(1, 30) + exact(1, 45) * exact(0, 30);
    expansion.simplifyWith(600);
    EXPECT_TRUE(equalInValue(MSumDifferenceIdentitiesTRVGenerator::exactValueList(75, 0),
                             listOf(expansion)));
    MSumDifferenceIdentitiesTRVGenerator set;
    set.record.complexity = MSumDifferenceOptionsRecord::kNumericAngle;
    expectNoChoiceWorthTheAnswer(set, scaledSeeds(100));
}

// cos(-3x) is cos 3x.
TEST(IdentityChoiceValues, CosineOfTheNegatedArgument)
{
    EXPECT_TRUE(equalInValue(listOf(MExpression("cos(-3x)")), listOf(MExpression("cos(3x)"))));
    EXPECT_FALSE(equalInValue(listOf(MExpression("sin(-3x)")), listOf(MExpression("sin(3x)"))));
    MSumDifferenceIdentitiesTRVGenerator set;
    set.record.complexity = MSumDifferenceOptionsRecord::kSimplify;
    expectNoChoiceWorthTheAnswer(set, scaledSeeds(100));
}

// ½(sin 70° + sin 20°) is ½(cos 20° + cos 70°).
TEST(IdentityChoiceValues, SinesOfComplementsAreCosines)
{
    const MExpression half = MExpression(1) / MExpression(2);
    EXPECT_TRUE(equalInValue(listOf(half * (makeSin(degrees(70)) + makeSin(degrees(20)))),
                             listOf(half * (makeCos(degrees(20)) + makeCos(degrees(70))))));
    MProductToSumIdentitiesGenerator set;
    set.record.angles = MProductToSumOptionsRecord::kNumeric;
    expectNoChoiceWorthTheAnswer(set, scaledSeeds(100));
}

} // namespace equal_values_test
