// Wrong answers made from a correct one by one random step.

#include "generators/common/functions/WrongAnswerPerturbation.h"

#include "expression_values.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace wrong_answer_perturbation_test {

namespace {

// The ten steps from 5 in the order of the chain, and how often each comes.
TEST(PerturbExpression, FiveBecomesOneOfTenValues)
{
    const double steps[] = {4, 6, 3, 7, 4.5, 5.5, 10, 15, 16.0 / 3, 14.0 / 3};
    const double chances[] = {9, 9.1, 9.83, 10.81, 10.41, 10.17, 10.17, 10.07, 10.22, 10.22};
    const int draws = propertySeeds() * 10;
    std::map<int, int> seen; // step index -> count
    runtimeSrand(11);
    for (int i = 0; i < draws; ++i) {
        MExpression e(5);
        perturbExpression(e, 0);
        const double v = constantValue(e).value_or(-1);
        int step = -1;
        for (int s = 0; s < 10; ++s)
            step = std::fabs(v - steps[s]) < 1e-12 ? s : step;
        ASSERT_GE(step, 0) << text(e);
        ++seen[step];
    }
    if (draws < 1000)
        return;
    for (int s = 0; s < 10; ++s) {
        const double percent = 100.0 * seen[s] / draws;
        EXPECT_NEAR(percent, chances[s], 4.5) << "step " << s << " to " << steps[s];
    }
}

// |1/2 - 1| is the answer again; the absolute value keeps every result at or
// above 0. Other types change nothing.
TEST(PerturbExpression, MayRepeatTheAnswerNeverNegative)
{
    bool repeated = false;
    for (int seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        MExpression e("1/2");
        perturbExpression(e, 0);
        const double v = constantValue(e).value_or(-1);
        EXPECT_GE(v, 0) << text(e);
        repeated |= std::fabs(v - 0.5) < 1e-12;

        MExpression small("1/3");
        perturbExpression(small, 0);
        EXPECT_GE(constantValue(small).value_or(-1), 0) << text(small);
    }
    EXPECT_TRUE(repeated);

    MExpression e(5);
    perturbExpression(e, 1);
    EXPECT_TRUE(e.isIdentical(MExpression(5)));
}

} // namespace

} // namespace wrong_answer_perturbation_test
