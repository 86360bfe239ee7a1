// The questions that give a graph and ask for its equation, read back from
// the drawing over many seeds: every curve on the graph (both branches of a
// hyperbola) lies on the conic of the answer's equation and inside the
// window, and no wrong choice's conic runs along the drawing.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "generators/conics/MEquationsEllipseTRVGenerator.h"
#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"
#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace drawn_graphs_test {

namespace {

// Takes ownership of the produced question. The dynamic_cast yields null when the product is not
// an MExpQuestion, and the caller's ASSERT_NE catches that instead of dereferencing it.
template <class Set> std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Questions of each record, free response and multiple choice, checked
// against their drawing.
template <class Set, class Record>
void checkGraphs(const std::vector<Record>& table, size_t branches, unsigned seedBase)
{
    // Splits the property-seed budget over four times the record count, with a floor of three
    // questions per row. For example, a budget of 400 over the nine parabola records gives 400 /
    // 36 = 11.
    const int perSet = std::max(3, propertySeeds() / int(4 * table.size()));
    int row = 0;
    // Taken by value, so normalise() adjusts a copy and the caller's table is left unchanged.
    for (Record r : table) {
        r.normalise();
        // row advances once per free-response and once per multiple-choice pass. The two variants
        // of one record therefore get different seeds, seedBase + row.
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice, ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row);
            auto set = setWith<Set>(r, multipleChoice);
            // Reseeding after setWith makes each row's questions depend only on seedBase and row,
            // not on how many rows ran before it.
            runtimeSrand(seedBase + unsigned(row));
            for (int i = 0; i < perSet; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const auto answerEq = answerEquationOf(q->choice(q->answerIndex()));
                ASSERT_TRUE(answerEq);
                const auto answer = conicOf(*answerEq);
                ASSERT_TRUE(answer);
                // branches is the number of separate curves the graph must hold: one for a
                // parabola, circle or ellipse, two for a hyperbola. The streamed equation text is
                // printed only on failure.
                EXPECT_TRUE(drawn_conic::draws(q->question(), *answer, branches))
                    << answerEq->plainText().toQString().toStdString();
                // Wrong choices must still carry an equation, per the ASSERT below. One that
                // conicOf cannot turn into a conic is skipped rather than failed.
                for (int c = 0; c < q->maxChoices(); ++c) {
                    if (c == q->answerIndex())
                        continue;
                    const auto wrongEq = answerEquationOf(q->choice(c));
                    ASSERT_TRUE(wrongEq);
                    if (const auto wrong = conicOf(*wrongEq))
                        EXPECT_TRUE(drawn_conic::drawsNot(q->question(), *wrong))
                            << wrongEq->plainText().toQString().toStdString();
                }
            }
        }
    }
}

} // namespace

// The reader itself: a fitted graph of y = 1/2 (x - 1)² - 2 reads back
// onto that parabola and off its neighbours; both branches of a hyperbola
// lie on it.
TEST(DrawnGraphs, TheReaderTellsTheDrawnConicFromItsNeighbours)
{
    // Vertex (1, -2) with leading coefficient 1/2, the parabola the test header writes as y = 1/2
    // (x - 1)² - 2.
    MParabola p;
    p.setFromVertex(MOrderedPair(MExpression(1), MExpression(-2)),
                    MExpression(1) / MExpression(2), true);
    MMathList list;
    list.add(p.makeFittedGraph(1872));
    const auto drawing = drawn_conic::drawingIn(list);
    ASSERT_TRUE(drawing);
    // The fitted graph uses one scale for both axes, so a circle drawn on it stays round.
    EXPECT_NEAR(drawing->plane.sx, drawing->plane.sy, 1e-9);
    // The window must reach the parabola's x-intercepts. With y = 0.5 (x - 1)² - 2 = 0, x - 1 =
    // ±2, so x is -1 and 3.
    EXPECT_LE(drawing->plane.xMin, -1);
    EXPECT_GE(drawing->plane.xMax, 3);
    const Conic right = parabolaConic(true, 1, -2, 0.5);
    EXPECT_TRUE(drawn_conic::draws(list, right, 1));
    // Each neighbour moves the vertex or the coefficient by a tenth, or swaps the axis of the
    // parabola. That pushes some sampled points far past the 1e-3 tolerance, so draws must fail
    // and drawsNot must pass.
    for (const Conic& near : {parabolaConic(true, 1, -1.9, 0.5), parabolaConic(true, 1.1, -2, 0.5),
                              parabolaConic(true, 1, -2, 0.55), parabolaConic(false, 1, -2, 0.5)}) {
        EXPECT_FALSE(drawn_conic::draws(list, near, 1));
        EXPECT_TRUE(drawn_conic::drawsNot(list, near));
    }
    // All points of the true parabola lie within 1e-3 of it, so drawsNot finds nothing off the
    // conic.
    EXPECT_FALSE(drawn_conic::drawsNot(list, right));

    // x²/9 - y²/16 = 1.
    const MHyperbola h(MOrderedPair(MExpression(0), MExpression(0)), MExpression(3),
                       MExpression(4), true);
    MMathList graph;
    graph.add(h.makeFittedGraph(1872));
    // 16x² - 9y² - 144 = 0 is x²/9 - y²/16 = 1 multiplied by 144. The fitted graph must show it as
    // two curves, one per branch.
    EXPECT_TRUE(drawn_conic::draws(graph, Conic{16, 0, -9, 0, 0, -144}, 2));
    // Changing the constant by one is enough to be caught. At the vertex (3, 0), F = 144 - 145 =
    // -1 and the gradient is (96, 0), so the distance is 1/96 ≈ 0.0104, above 1e-3.
    EXPECT_TRUE(drawn_conic::drawsNot(graph, Conic{16, 0, -9, 0, 0, -145}));
}

TEST(DrawnGraphs, ParabolaGraphsDrawTheAnswersParabola)
{
    using Record = MEquationsParabolaTRVOptionsRecord;
    std::vector<Record> table;
    // Three orientations times forms 0, 2 and 4 make nine records. Only form 0 takes notation 1.
    for (int orientation = 0; orientation < 3; ++orientation)
        for (int form = 0; form < 5; form += 2) {
            Record r;
            r.givenKind = Record::kGraph;
            r.orientation = orientation;
            r.equationForm = form;
            r.notation = form == 0 ? 1 : 0;
            table.push_back(r);
        }
    // One curve per graph. The seed bases 7100, 7200, 7300 and 7400 keep the four conic tests on
    // separate random streams.
    checkGraphs<MEquationsParabolaTRVGenerator>(table, 1, 7100);
}

TEST(DrawnGraphs, CircleGraphsDrawTheAnswersCircle)
{
    using Record = MEquationsCircleTRVOptionsRecord;
    std::vector<Record> table;
    // Two equation forms times centre at the origin or not, four records in all.
    for (int form = 0; form < 2; ++form)
        for (int origin = 0; origin < 2; ++origin) {
            Record r;
            r.givenKind = Record::kGraph;
            r.equationForm = form;
            r.centerAtOrigin = origin;
            table.push_back(r);
        }
    checkGraphs<MEquationsCircleTRVGenerator>(table, 1, 7200);
}

TEST(DrawnGraphs, EllipseGraphsDrawTheAnswersEllipse)
{
    using Record = MEquationsEllipseTRVOptionsRecord;
    std::vector<Record> table;
    for (int form = 0; form < 2; ++form)
        for (int origin = 0; origin < 2; ++origin) {
            Record r;
            r.givenKind = Record::kGraph;
            r.equationForm = form;
            r.centerAtOrigin = origin;
            // niceNumbers follows the form, so the standard-form rows also avoid fractions and
            // radicals.
            r.niceNumbers = form;
            table.push_back(r);
        }
    checkGraphs<MEquationsEllipseTRVGenerator>(table, 1, 7300);
}

TEST(DrawnGraphs, HyperbolaGraphsDrawBothBranchesOfTheAnswersHyperbola)
{
    using Record = MEquationsHyperbolaTRVOptionsRecord;
    std::vector<Record> table;
    for (int orientation = 0; orientation < 3; ++orientation)
        for (int form = 0; form < 2; ++form) {
            Record r;
            r.givenKind = Record::kGraph;
            r.orientation = orientation;
            r.equationForm = form;
            // The centre is put at the origin only for orientation 1. Every row expects both
            // branches of the hyperbola.
            r.centerAtOrigin = orientation == 1 ? 1 : 0;
            r.niceNumbers = form;
            table.push_back(r);
        }
    checkGraphs<MEquationsHyperbolaTRVGenerator>(table, 2, 7400);
}

} // namespace drawn_graphs_test
