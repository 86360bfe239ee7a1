// Four generation workers make random conics, ask them for their values and
// forms and draw them on square graphs at once; each result equals the one
// made on the main thread from the same seed.

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "support/worker_threads.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace threads_test {

namespace {

// Holds everything one variant produces: archived bytes, plain-text forms and the picture, each
// compared whole.
struct Result
{
    QByteArray records;
    CString text;
    QImage image;
};

// Appends the conic's archive and three plain-text forms. When a square graph exists, its archive
// is added and it is drawn in its column, 1500 units right of the one before. Otherwise a marker
// text is appended, so runs without a graph still compare.
void addConic(Result& result, const MConicSection& conic, QPainter& painter, int column)
{
    result.records += storeObject(conic);
    result.text += conic.standardFormEquation().plainText();
    result.text += conic.generalFormEquation().plainText();
    result.text += conic.eccentricity().plainText();
    std::unique_ptr<MGeometryGraph> graph(conic.makeSquareGraph(8, 1440));
    if (!graph) {
        result.text += " no graph;";
        return;
    }
    result.records += graph->serializeToByteArray();
    graph->drawAt(&painter, CPoint(column * 1500, -100), false);
}

// Seeds with 100 + variant. The maker calls must keep this order, since each draws its random
// values after the ones before it.
Result makeConics(int variant)
{
    runtimeSrand(unsigned(100 + variant));
    Result result;
    result.image = QImage(480, 120, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    setupTwipsPainter(&painter, 0, 0.08);
    const MEllipse ellipse = makeRandomEllipse(8, 50, false, false, 0, false);
    addConic(result, ellipse, painter, 0);
    const MConicCircle circle = makeRandomCircle(8, false, true, true, 0, false);
    addConic(result, circle, painter, 1);
    const MParabola parabola = makeRandomParabola(8, 50, false, false, false, false);
    addConic(result, parabola, painter, 2);
    MHyperbola hyperbola = makeRandomHyperbola(8, 50, false, true, 0, false);
    addConic(result, hyperbola, painter, 3);
    // perturb(true) draws after the graphs are made, and its standard form ends the text.
    hyperbola.perturb(true);
    result.text += hyperbola.standardForm().plainText();
    return result;
}

} // namespace

TEST(ConicThreads, WorkersMakeTheSameConicsAsTheMainThread)
{
    std::vector<Result> expected;
    for (int v = 0; v < 4; ++v)
        expected.push_back(makeConics(v));
    // results[v] holds every worker run of variant v, and each is compared with the main-thread
    // result.
    const auto results = runOnWorkers<Result>(4, 2, &makeConics);
    for (int v = 0; v < 4; ++v) {
        for (const Result& r : results[size_t(v)]) {
            EXPECT_EQ(r.records, expected[size_t(v)].records) << v;
            EXPECT_EQ(r.text, expected[size_t(v)].text) << v;
            EXPECT_TRUE(r.image == expected[size_t(v)].image) << v;
        }
    }
}

} // namespace threads_test
