// Generation workers build, measure and paint figures on images at once; a
// figure made on a worker is the same as one made on the main thread.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInterval.h"
#include "graphics/elements/MLabel.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "support/object_archive.h"
#include "support/worker_threads.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace threads_test {

namespace {

// Holds what one build of a figure yields; a worker's Result must match the main thread's in every
// field.
struct Result
{
    // The object as storeObject serialises it, compared byte for byte.
    QByteArray record;
    int hash = 0;
    CSize size;
    bool overlap = false;
    QImage image;
};

// A labelled triangle with a ray beside it, built, measured and painted.
Result makeFigure(int variant)
{
    Result result;
    MShape figure("F");
    // Only the first side depends on the variant, so each of the four variants is a distinct
    // figure.
    auto* triangle = new MTriangle(900 + 100 * variant, 1200, 1500, MTriangle::ThreeSides, "T");
    triangle->addVertexLabels("ABC", "", 12, 20);
    triangle->addAngleArcs(2, triangle->vertex(3), triangle->vertex(1), triangle->vertex(2), 0, 0,
                           1, "arc", 0);
    triangle->addRightAngleBracket(2, 1, 0);
    triangle->addSideLengthLabels(0.1, 100);
    triangle->addAngleLabel(1, makeValueLabel(37, "\xC2\xB0", 9, 0), 1, 0, 'A', false);
    figure.addElement(triangle);
    auto* ray = new MLineSegment(0, -300, 1500, -300, "r");
    ray->addArrowAtPoint2(1, true);
    ray->addLabel(MLabel("ray", MPoint(0, 0), 68, ""), false, 0.5, 0, '2', "", true);
    figure.addElement(ray);
    // Record, hash, size and overlap are all taken before the figure is painted.
    result.record = storeObject(figure);
    result.hash = figure.hashKey();
    result.size = figure.getSize();
    result.overlap = figure.labelsOverlapAnything(0, true);
    result.image = QImage(400, 350, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill makes pixels that nothing paints equal in every run, so the image
    // comparison sees only painted ink.
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    setupTwipsPainter(&painter, 0, 1.5);
    figure.drawAt(&painter, CPoint(50, -50), false);
    return result;
}

// A question text that holds a piecewise function read from its markup, an
// older graph and a number line, wrapped, measured and painted.
Result makeTextWithGraphs(int variant)
{
    Result result;
    MMathList text;
    CString markup;
    markup.Format("f(x) = [piecewise function [ x+%d ] if [x < 0], [ 2-x ] if [x >= 0]] and ",
                  variant);
    // The variant goes into the first piece, so each variant's markup, and the text parsed from
    // it, differs.
    text.parseMarkup(markup);
    MGraph graph(-4, 4, -4, 4, 0.7, 0.7);
    graph.addFunctionCopy(
        MGraphFunction(MExpression("2-x"), 0xAA00, 25, 10, graphRelation::kLessEq));
    text.add(MMathObject(graph));
    auto* line = new MLineGraph(-4, 4, 1.2);
    // The interval carries the variant too.
    line->addInterval(MInterval(1, -1, variant, 0));
    text.add(MMathObject(MMathObject::LineGraphKind, line));
    // Wrapping comes before storing and measuring, so the record, fingerprint and size all reflect
    // the layout at width 3000.
    text.wrapToWidth(3000, nullptr);
    result.record = storeObject(text);
    result.hash = text.fingerprint();
    const MExtent extent = text.measure();
    result.size = CSize(extent.width(), extent.height());
    result.image = QImage(260, 300, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    setupTwipsPainter(&painter, 0, 0.75);
    CPoint at(20, -20 - extent.ascent());
    text.draw(&painter, at, false);
    return result;
}

// Builds the four expected Results on the main thread first, then has the workers build them;
// results[v] holds the worker-made Results for variant v, and each is checked against the main
// thread's in all five fields.
template <class Make> void expectWorkersMakeTheSame(Make make, int rounds)
{
    std::vector<Result> expected;
    for (int v = 0; v < 4; ++v)
        expected.push_back(make(v));
    const auto results = runOnWorkers<Result>(4, rounds, make);
    for (int v = 0; v < 4; ++v) {
        for (const Result& r : results[size_t(v)]) {
            EXPECT_EQ(r.record, expected[size_t(v)].record) << v;
            EXPECT_EQ(r.hash, expected[size_t(v)].hash) << v;
            EXPECT_EQ(r.size, expected[size_t(v)].size) << v;
            EXPECT_EQ(r.overlap, expected[size_t(v)].overlap) << v;
            // QImage equality compares size, format and every pixel; EXPECT_TRUE is used because
            // gtest cannot print a QImage.
            EXPECT_TRUE(r.image == expected[size_t(v)].image) << v;
        }
    }
}

} // namespace

TEST(FigureThreads, WorkersMakeTheSameFiguresAsTheMainThread)
{
    // The figure test runs three rounds, and the text test below runs two.
    expectWorkersMakeTheSame(&makeFigure, 3);
}

TEST(FigureThreads, WorkersReadAndDrawTextsWithGraphsAsTheMainThreadDoes)
{
    expectWorkersMakeTheSame(&makeTextWithGraphs, 2);
}

} // namespace threads_test
