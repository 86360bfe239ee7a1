// The calculus toolkit's builders on eight worker threads at once: each
// worker seeds its own generator and must build exactly the functions the
// main thread builds from the same seed. The builders keep no state, so any
// difference is a shared value that one thread disturbed for another.

#include "Common/expression/MExpression.h"
#include "generators/common/functions/NumericTests.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "generators/common/functions/RandomTerms.h"
#include "generators/common/functions/WrongAnswerPerturbation.h"
#include "support/worker_threads.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace toolkit_stress_test {

namespace {

void note(std::string& out, bool ok, const MExpression& e)
{
    out += ok ? e.editableText(false).constData() : "(failed)";
    out += "; ";
}

// One worker's batch: every builder a few times, with the numeric tests.
std::string buildBatch(unsigned seed)
{
    runtimeSrand(seed);
    const MExpression x("x");
    std::string out;
    for (int i = 0; i < 3; ++i) {
        MExpression f;
        note(out, randomLinearPolynomial(x, 1, -5, 5, -5, 5, f, 0), f);
        note(out, randomQuadraticPolynomial(x, 1, -2, 2, -2, 2, f, 3), f);
        out += std::to_string(valueFingerprint(f)) + " ";
        out += fitsGraphWindow(f, MExpression(1), kSmallWindow) ? "fits " : "out ";
        note(out, randomCubicPolynomial(x, 1, -3, 3, 0, 0, f, 4), f);
        note(out, randomRationalFunction(23, x, 1, 1, 2, f), f);
        note(out, randomRationalFunction(30, x, 1, 2, 2, f), f);
        double near = 0;
        out += evaluateNear(f, MExpression(1), near, kLeftOfPoint) ? std::to_string(near) : "-";
        note(out, randomTerm(5, 2, 2, 6, -4, 4, x, &f), f);
        MExpression left;
        MExpression right;
        note(out, randomIntervalInRange(MExpression("-PI"), MExpression("PI"), left, right), right);
        MExpression wrong("7/2");
        perturbExpression(wrong, 0);
        note(out, true, wrong);
    }
    return out;
}

TEST(ToolkitStress, WorkersBuildWhatOneThreadBuilds)
{
    constexpr int kWorkers = 8;
    constexpr int kRounds = 2;
    std::vector<std::string> expected;
    for (int v = 0; v < kWorkers; ++v)
        expected.push_back(buildBatch(500u + unsigned(v)));
    const auto results = runOnWorkers<std::string>(
        kWorkers, kRounds, [](int v) { return buildBatch(500u + unsigned(v)); });
    for (int v = 0; v < kWorkers; ++v) {
        ASSERT_EQ(results[size_t(v)].size(), size_t(kRounds));
        for (const std::string& batch : results[size_t(v)])
            EXPECT_EQ(batch, expected[size_t(v)]) << "worker " << v;
    }
}

} // namespace

} // namespace toolkit_stress_test
