// Four generation workers build polar grids and plot curves and lines on
// them at once; each result equals the one built on the main thread.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "graphics/polar/MPolarGraph.h"
#include "support/worker_threads.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace polar_threads_test {

namespace {

struct Result
{
    QByteArray records;
    QImage image;
};

Result makeGraphs(int variant)
{
    Result result;
    result.image = QImage(240, 120, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    setupTwipsPainter(&painter, 0, 0.08);
    const char* curves[] = {"3*sin(2*theta)", "2 + 2*cos(theta)", "theta/100", "1/(theta-100)"};
    for (int i = 0; i < 2; ++i) {
        MPolarGraph graph("Polar");
        graph.setSizeTwips(1440);
        graph.setDiameterUnits(8 + 2 * variant);
        graph.setAngleUnit(i == 0 ? MPolarGraph::kDegrees : MPolarGraph::kRadians);
        graph.buildGrid();
        graph.plotExpression(MExpression(curves[(variant + i) % 4]), MRange(1, 1, 360, 1), false,
                             0xFF0000);
        graph.plotEquation(MEquation(MExpression("theta"), MExpression(30 * variant)), 0xFF);
        // Records are appended in graph order, so the byte comparison also checks that order.
        result.records += graph.serializeToByteArray();
        graph.drawAt(&painter, CPoint(i * 1500, -100), false);
    }
    return result;
}

} // namespace

TEST(PolarThreads, WorkersBuildTheSameGraphsAsTheMainThread)
{
    std::vector<Result> expected;
    for (int v = 0; v < 4; ++v)
        expected.push_back(makeGraphs(v));
    // results[v] holds every Result the workers made for variant v, and each one is checked
    // against the main-thread Result.
    const auto results = runOnWorkers<Result>(4, 2, &makeGraphs);
    for (int v = 0; v < 4; ++v) {
        for (const Result& r : results[size_t(v)]) {
            EXPECT_EQ(r.records, expected[size_t(v)].records) << v;
            // QImage equality compares every pixel, so any drawing difference on a worker fails
            // here.
            EXPECT_TRUE(r.image == expected[size_t(v)].image) << v;
        }
    }
}

} // namespace polar_threads_test
