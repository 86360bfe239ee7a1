// Four generation workers build, measure and paint planes at once; each
// result equals the one made on the main thread.

#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "support/worker_threads.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace threads_test {

namespace {

// Holds every product of makePlane that the test compares between the main thread and the workers:
// the stored bytes, the hash key, the size and the painted image.
struct Result
{
    // Bytes from storeObject, so any difference in the stored elements shows up as a byte
    // mismatch.
    QByteArray record;
    int hash = 0;
    CSize size;
    QImage image;
};

// A plane of every kind of drawing, varied by the variant.
Result makePlane(int variant)
{
    // The variant changes one bound by its own value and another argument by variant % 3. Variants
    // 0 and 3 share the second value (1) but differ in the first, so all four planes differ.
    MGeometryGraph graph(-10, 10, -10 + variant, 10, 2000, 2000, 1, 1, 0, 1, CString(),
                         1 + variant % 3, 1, 0);
    graph.plotFunction(MExpression("x^2/4 - 3"), 0xFF0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    graph.plotFunction(MExpression("1/(x-1)"), 0xFF, 0xFF, 1, 1, 1, 1, 0.01, nullptr);
    graph.plotFunction(MExpression("floor(x/3)"), 0xAA00, 0xAA00, 1, 1, 1, 1, 0.01, nullptr);
    // variant % 6 passes 0 to 3 here for the four variants, so the bars also differ from plane to
    // plane.
    graph.addAreaBars(MExpression("x/2"), variant % 6, 0, 6, 1, 0, 255, 0xFF00, 60);
    const MInequality q("y >= x^2/2 - 8");
    graph.graphInequality(&q, 0xAA0000, 0xAA0000, 0xAA0000, 50, 1, 1, 1, 0.01);
    CString error;
    // All four commands write into the same error string. The test compares results and never
    // reads it.
    graph.drawUserCommand("system(y < x+1, y >= -2x, x < 6)", 0x800080, 1.5, "s", &error);
    graph.drawUserCommand("circle(-5, 5, 2)", 0x0080FF, 1.0, "c", &error);
    graph.drawUserCommand("piecewise [1] if [x < 1], [3] if [x >= 1]", 0x008080, 1.0, "", &error);
    graph.drawUserCommand("shadebetween(x, x^2/4, 0, 4)", 0x808000, 1.0, "b", &error);
    Result result;
    result.record = storeObject(graph);
    result.hash = graph.hashKey();
    result.size = graph.getSize();
    // A fixed 240 by 240 canvas is filled transparent first. A fresh QImage holds uninitialised
    // pixels, so without the fill, untouched pixels could differ between runs.
    result.image = QImage(240, 240, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    setupTwipsPainter(&painter, 0, 0.75);
    graph.drawAt(&painter, CPoint(20, -20), false);
    return result;
}

} // namespace

TEST(PlaneThreads, WorkersMakeTheSamePlanesAsTheMainThread)
{
    // The reference results are built one after another on the main thread, before any worker
    // runs.
    std::vector<Result> expected;
    for (int v = 0; v < 4; ++v)
        expected.push_back(makePlane(v));
    // The loops below read results[v] as a list of Results for variant v, from 0 to 3, and check
    // every entry in each list.
    const auto results = runOnWorkers<Result>(4, 2, &makePlane);
    for (int v = 0; v < 4; ++v) {
        for (const Result& r : results[size_t(v)]) {
            EXPECT_EQ(r.record, expected[size_t(v)].record) << v;
            EXPECT_EQ(r.hash, expected[size_t(v)].hash) << v;
            EXPECT_EQ(r.size, expected[size_t(v)].size) << v;
            // QImage's operator== compares format, size and every pixel, so any difference in
            // painting fails this check.
            EXPECT_TRUE(r.image == expected[size_t(v)].image) << v;
        }
    }
}

} // namespace threads_test
