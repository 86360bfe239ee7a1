// "Ellipses, graphing & properties": the stored options byte for byte and
// the rules on loading, the texts and spaces of the examples, the
// eccentricity of a 5-by-3 ellipse, the random wrong lengths, and the
// questions over many seeds with every answer recomputed from the shown
// equation.

#include "conic_property_support.h"
#include "generators/functions/functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MPropertiesEllipseTRVGenerator.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace properties_ellipse_test {

namespace {

using Record = MPropertiesEllipseTRVOptionsRecord;
using Set = MPropertiesEllipseTRVGenerator;
using namespace conic_test;

// Takes ownership through dynamic_cast, so a question of another type is null and is asserted
// against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The flags after the form and the origin: provide, sketch, mark, then
// vertices, foci, co-vertices, center, major, minor, latus rectum,
// eccentricity.
Record options(int form, std::initializer_list<int> flags)
{
    // The origin flag is always off here. The flags fill the fields in the listed order, and a
    // shorter list leaves the later fields at Record's defaults.
    Record r;
    r.givenForm = form;
    r.centerAtOrigin = 0;
    int* fields[] = {&r.provideGraph,      &r.sketchGraph,       &r.markOnGraph,
                     &r.identifyVertices,  &r.identifyFoci,      &r.identifyCoVertices,
                     &r.identifyCenter,    &r.identifyMajorAxis, &r.identifyMinorAxis,
                     &r.identifyLatusRectum, &r.identifyEccentricity};
    int i = 0;
    for (int f : flags)
        *fields[i++] = f;
    return r;
}

// Reads a line's number from its first plain value. Failing that, it takes the left side of its
// first equation, such as an exact form. If neither gives a number, the result is NaN.
double lineValue(const Line& line)
{
    if (!line.values.empty())
        return line.values[0];
    if (!line.equations.empty())
        if (const auto v = finiteValueOf(line.equations[0].lhs()))
            return *v;
    return NAN;
}

// Compares the points as a multiset in any order, removing each matched expected point. For
// example, shown {(1,0),(1,0)} against expected {(1,0),(-1,0)} fails on the second point.
bool samePoints(const std::vector<std::pair<double, double>>& shown,
                std::vector<std::pair<double, double>> expected)
{
    if (shown.size() != expected.size())
        return false;
    for (const auto& p : shown) {
        const auto at = std::find_if(expected.begin(), expected.end(), [&](const auto& e) {
            return near(p.first, e.first) && near(p.second, e.second);
        });
        if (at == expected.end())
            return false;
        expected.erase(at);
    }
    return true;
}

} // namespace

// Fifteen bytes per record, checked the same way as for circles: the defaults, then each stored
// row against its row after loading.
TEST(PropertiesEllipse, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(),
              ints({1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Besides the circle's rules, this checks that marks are dropped when no point is asked, even
    // with the sketch on.
    const Case cases[] = {
        {"as stored", ints({1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}),
         ints({1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1})},
        {"neither a sketch nor a property: the sketch",
         ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"the blank graph and the marks without the sketch",
         ints({1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"marks without an asked point", ints({1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0}),
         ints({1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
        {"values the controls lack", ints({1, 3, -2, 4, 1, 1, 1, 1, 7, 0, 0, 0, 0, 0, -9}),
         ints({1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // Only the exception's type is checked here, not its message or the set's state afterwards.
    EXPECT_THROW(loadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0,
                                                        0, 0})),
                            newer),
                 MLoadingFutureVersionException);
}

// Each case is built with seed 11 in free response. The defaults case uses Record() itself, not
// the options helper.
TEST(PropertiesEllipse, TextsAndSpacesOfTheExamples)
{
    // The set's title is title-cased as every set's is.
    struct Case
    {
        const char* what;
        Record options;
        const char* prompt;
        const char* description;
        int space;
    };
    const Case cases[] = {
        {"the defaults", Record(), "Graph then find the vertices and foci: ",
         "Ellipses: Graphing + Finding Properties", 480},
        {"the hard preset", options(2, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}),
         "Find the length of the major axis, length of the minor axis, length of the latus "
         "rectum, and eccentricity: ",
         "Finding Properties of Ellipses", 2800},
        {"center, vertices and foci, sketched", options(0, {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0}),
         "Graph then find the center, vertices, and foci: ",
         "Ellipses: Graphing + Finding Properties", 2400},
        {"the foci alone", options(0, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}), "Find the foci: ",
         "Ellipses: Find the Foci", 700},
        {"a sketch alone", options(1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "Graph: ",
         "Graphing Ellipses Given General Conic Form", 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = setWith<Set>(c.options, 0);
        runtimeSrand(11);
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->prompt(), CString(c.prompt));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(q->spaceTrailing(), c.space);
    }
}

// With a = 5 and b = 3, c = √(25 − 9) = 4. That gives a major axis of 10, a minor axis of 6, a
// latus rectum of 2·9/5 = 18/5, and e = 4/5 = 0.8.
TEST(PropertiesEllipse, EccentricityAndLengthsOfAFiveByThreeEllipse)
{
    const MEllipse ellipse(MOrderedPair(MExpression(0), MExpression(0)), MExpression(5),
                           MExpression(3));
    const Record all = options(0, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
    // answerBlock is called directly on a known ellipse, with no generator state or random numbers
    // involved.
    const std::vector<Line> lines = readBlock(Set::answerBlock(ellipse, all));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QString("Major Axis: 10 units"));
    EXPECT_EQ(lines[1].text, QString("Minor Axis: 6 units"));
    EXPECT_EQ(lines[2].text, QString("Latus Rectum: 18 / 5 units"));
    EXPECT_EQ(lines[3].text, QString("Eccentricity: 4 / 5 = 0.8"));
    // A length of 1 is one unit.
    EXPECT_EQ(Set::lengthLine(MExpression(1)).plainText().toQString(), QString("1 unit"));
}

// This asks for the major axis alone, in multiple choice. Each wrong length must read "… units"
// and be either an even whole number from 2 to 16 or a value whose square is a whole number from 2
// to 190.
TEST(PropertiesEllipse, WrongLengthsAreRandomLengths)
{
    auto set = setWith<Set>(options(0, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}), 1);
    runtimeSrand(23);
    for (int i = 0; i < 60; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        for (int k = 0; k < q->numChoices(); ++k) {
            if (k == q->answerIndex())
                continue;
            const std::vector<Line> wrong = readBlock(q->choice(k));
            ASSERT_EQ(wrong.size(), 1u);
            EXPECT_TRUE(wrong[0].text.endsWith(" units")) << wrong[0].text.toStdString();
            // lineValue accepts both a plain number and an exact form written as an equation.
            const double v = lineValue(wrong[0]);
            const double s = v * v;
            const bool even = v == std::round(v) && int(v) % 2 == 0 && v >= 2 && v <= 16;
            const bool root = near(s, std::round(s), 1e-9) && s >= 2 - 1e-9 && s <= 190 + 1e-9;
            EXPECT_TRUE(even || root) << v;
        }
    }
}

// Every question of each preset and of further selections, free response
// and multiple choice: from the shown equation's completed squares the
// centre, the semi-axes and the orientation, and from them the vertices,
// co-vertices, foci, axis lengths, latus rectum 2b²/a and e = c/a to
// 0.001; a graph answer's drawn ellipse; the perturbed ellipses of a
// sketch inside -8..8; one signature per ellipse.
TEST(PropertiesEllipse, AnswersFollowFromTheShownEquation)
{
    // Eight presets, each run twice, give sixteen runs reseeded with 900 + index, with at least
    // six questions in each.
    const int seeds = propertySeeds(300);
    const Record presets[] = {
        Record(),
        options(0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        options(1, {1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}),
        options(2, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}),
        options(2, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        options(1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
        options(2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
        options(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}),
    };
    int index = 0;
    for (const Record& o : presets) {
        for (int mc = 0; mc < 2; ++mc, ++index) {
            SCOPED_TRACE(testing::Message() << "preset " << index);
            auto set = setWith<Set>(o, mc);
            runtimeSrand(900 + index);
            std::map<std::vector<int>, std::vector<double>> signatures;
            const int count = std::max(6, seeds / 15);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const MEquation* shown = q->question().getEquation();
                ASSERT_NE(shown, nullptr);
                const auto coefficients = coefficientsOf(*shown);
                ASSERT_TRUE(coefficients) << shown->plainText().constData();
                const Quadratic& qc = *coefficients;
                EXPECT_TRUE(near(qc.f, 0, 1e-9));
                const Completed sq = completeSquares(qc);
                ASSERT_GT(sq.xSquare, 0);
                ASSERT_GT(sq.ySquare, 0);
                // Equal squares would make a circle, leaving the major axis undefined.
                ASSERT_FALSE(near(sq.xSquare, sq.ySquare, 1e-9));
                // The major axis lies along x when xSquare is the larger square. The larger square
                // gives a, the smaller gives b, and c = √(a² − b²).
                const bool horizontal = sq.xSquare > sq.ySquare;
                const double a = std::sqrt(std::max(sq.xSquare, sq.ySquare));
                const double b = std::sqrt(std::min(sq.xSquare, sq.ySquare));
                const double c = std::sqrt(a * a - b * b);
                const double h = sq.h;
                const double k = sq.k;
                // Returns the two points at distance d from the centre along the major or minor
                // axis. For example, horizontal with h = 1, k = 2, a = 5 gives vertices (6,2) and
                // (−4,2). With b = 3, the co-vertices are (1,5) and (1,−1).
                const auto along = [&](double d, bool major) {
                    const bool x = major == horizontal;
                    return std::vector<std::pair<double, double>>{
                        x ? std::make_pair(h + d, k) : std::make_pair(h, k + d),
                        x ? std::make_pair(h - d, k) : std::make_pair(h, k - d)};
                };
                MMathList answer = q->choice(q->answerIndex());
                std::vector<Line> lines;
                if (o.sketchGraph) {
                    const MShape* graph = answer.getShape();
                    ASSERT_NE(graph, nullptr);
                    const MGeometryGraph plane = answerPlane();
                    std::vector<const MSimpleEllipse*> drawn;
                    collect(*graph, drawn);
                    ASSERT_EQ(drawn.size(), 1u);
                    const DrawnEllipse d = inGraphUnits(plane, *drawn[0]);
                    // The drawn ellipse's a and b are its x and y semi-axes, not its major and
                    // minor ones, so they are matched against the roots of xSquare and ySquare.
                    EXPECT_TRUE(near(d.h, h) && near(d.k, k) &&
                                near(d.a, std::sqrt(sq.xSquare)) &&
                                near(d.b, std::sqrt(sq.ySquare)));
                    const std::vector<const MLabel*> labels = blockLabels(*graph);
                    if (o.propertyCount() > 0) {
                        ASSERT_EQ(labels.size(), 1u);
                        lines = readBlock(labels[0]->text());
                    }
                    // Wrong graphs exist only in multiple choice. Each must fit inside -8..8 per
                    // axis with its own semi-axis plus one unit, and must not be a circle.
                    for (int n = 0; mc && n < q->numChoices(); ++n) {
                        if (n == q->answerIndex())
                            continue;
                        MMathList wrong = q->choice(n);
                        ASSERT_NE(wrong.getShape(), nullptr);
                        std::vector<const MSimpleEllipse*> other;
                        collect(*wrong.getShape(), other);
                        ASSERT_EQ(other.size(), 1u);
                        const DrawnEllipse w = inGraphUnits(plane, *other[0]);
                        EXPECT_LE(std::fabs(w.h) + w.a + 1, 8 + 1e-6);
                        EXPECT_LE(std::fabs(w.k) + w.b + 1, 8 + 1e-6);
                        EXPECT_FALSE(near(w.a, w.b)) << "a circle among the ellipses";
                    }
                    // When the sketch is on, the blank work graph appears only if the provided
                    // graph is on.
                    EXPECT_EQ(q->workShape() != nullptr, o.provideGraph != 0);
                } else {
                    lines = readBlock(answer);
                }
                // The lines follow the block's order: centre, vertices, co-vertices, foci, then
                // the lengths. This differs from the order of the options helper's flags.
                ASSERT_EQ(int(lines.size()), o.propertyCount());
                size_t next = 0;
                if (o.identifyCenter)
                    EXPECT_TRUE(samePoints(lines[next++].points, {{h, k}}));
                if (o.identifyVertices)
                    EXPECT_TRUE(samePoints(lines[next++].points, along(a, true)));
                if (o.identifyCoVertices)
                    EXPECT_TRUE(samePoints(lines[next++].points, along(b, false)));
                if (o.identifyFoci)
                    EXPECT_TRUE(samePoints(lines[next++].points, along(c, true)));
                if (o.identifyMajorAxis)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * a));
                if (o.identifyMinorAxis)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * b));
                // For 5 by 3 this is 2·9/5 = 3.6.
                if (o.identifyLatusRectum)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * b * b / a));
                if (o.identifyEccentricity) {
                    const Line& line = lines[next++];
                    // The exact eccentricity must equal c/a. For example, 4/5 for the 5-by-3
                    // ellipse.
                    EXPECT_TRUE(near(lineValue(line), c / a));
                    // The decimal beside the exact value, to thousandths.
                    if (line.values.size() == 2)
                        EXPECT_TRUE(near(line.values[1], std::round(c / a * 1000) / 1000, 1e-9));
                }
                const qint32* s = q->signature();
                // The ellipse is recorded per signature as its centre and both squares, so a
                // swapped orientation counts as a different shape.
                const std::vector<double> shape = {h, k, sq.xSquare, sq.ySquare};
                const auto known = signatures.emplace(std::vector<int>(s, s + 7), shape);
                EXPECT_TRUE(sameValues(known.first->second, shape));
            }
        }
    }
}

} // namespace properties_ellipse_test
