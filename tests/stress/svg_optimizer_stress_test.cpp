// Eight threads at once optimise the math images of the figure sheet, as the
// export optimises its images on the pool's workers; each image's bytes must
// be those a single thread writes. Under ThreadSanitizer (test.sh) any
// unordered access to shared state (the property name table, the optimiser's
// constants) fails it even when the bytes come out right.

#include "net/svg/MSvgOptimizer.h"
#include "support/svg_corpus.h"
#include "support/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>

namespace svg_optimizer_stress_test {

namespace {

QByteArray optimised(const QByteArray& svg)
{
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(QSize(100, 80));
    optimizer.setViewBox(QRect(-5, -5, 100, 80));
    return optimizer.toByteArray(-1);
}

TEST(SvgOptimizerStress, EightThreadsWriteTheSingleThreadBytes)
{
    std::vector<QByteArray> inputs;
    for (const SvgSample& sample : svgCorpus(false))
        inputs.push_back(sample.svg);
    // Broken input as well: its error is logged from the worker.
    inputs.push_back(inputs.front().left(inputs.front().size() / 2));

    // The workers start before anything has looked a property up.
    std::vector<QByteArray> threaded(inputs.size());
    std::atomic<size_t> next{0};
    runOnWorkers<int>(8, 1, [&](int) {
        for (size_t i = next++; i < inputs.size(); i = next++)
            threaded[i] = optimised(inputs[i]);
        return 0;
    });
    for (size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(threaded[i], optimised(inputs[i])) << i;
    EXPECT_TRUE(threaded.back().isNull());
}

} // namespace

} // namespace svg_optimizer_stress_test
