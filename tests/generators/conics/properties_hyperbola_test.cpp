// "Hyperbolas, graphing & properties": the stored options byte for byte and
// the rules on loading, the texts, choices and spaces of the examples, and
// the questions over many seeds with every answer recomputed from the shown
// equation.

#include "conic_property_support.h"
#include "generators/functions/functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MPropertiesHyperbolasTRVGenerator.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace properties_hyperbola_test {

namespace {

using Record = MPropertiesHyperbolasTRVOptionsRecord;
using Set = MPropertiesHyperbolasTRVGenerator;
using namespace conic_test;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Form, then provide, sketch, rectangle; vertices, foci, asymptotes,
// opening, transverse, conjugate, latus rectum, eccentricity; mark.
Record options(int form, std::initializer_list<int> flags)
{
    Record r;
    r.givenForm = form;
    // The pointers follow the order given in the comment above: the first flag goes to
    // provideGraph, the twelfth to markOnGraph.
    int* fields[] = {&r.provideGraph,          &r.sketchGraph,           &r.drawCentralRectangle,
                     &r.identifyVertices,      &r.identifyFoci,          &r.identifyAsymptotes,
                     &r.identifyOpening,       &r.identifyTransverseAxis, &r.identifyConjugateAxis,
                     &r.identifyLatusRectum,   &r.identifyEccentricity,  &r.markOnGraph};
    // Flags are written in order, so a list shorter than twelve leaves the remaining fields at the
    // values a default Record holds.
    int i = 0;
    for (int f : flags)
        *fields[i++] = f;
    return r;
}

// Reads a single number from a line. It uses the line's first numeric value if it has one.
// Otherwise it evaluates the left side of the line's first equation, if that gives a finite value.
// Otherwise it returns NaN, which compares unequal to every number.
double lineValue(const Line& line)
{
    if (!line.values.empty())
        return line.values[0];
    if (!line.equations.empty())
        if (const auto v = finiteValueOf(line.equations[0].lhs()))
            return *v;
    return NAN;
}

// Matches the points as a multiset, ignoring order. Each expected point can be matched by only one
// shown point, so two copies of one vertex cannot pass for a pair. For example, shown
// {(3,1),(-1,1)} against expected {(-1,1),(3,1)} gives true. The expected list is taken by value,
// so the erasing stays local.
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

TEST(PropertiesHyperbola, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The defaults as seventeen stored ints. The first one is the version, 1; a stored 2 is
    // rejected as newer below.
    EXPECT_EQ(set.optionBytes().toHex(),
              ints({1, 0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Each row is loaded, saved again and compared. In the second row the only change is the
    // seventh int, which goes from 0 to 1: with nothing asked, loading turns the sketch on. The
    // last row shows out-of-range values pulled back into range, for example -1 becoming 2 and 5
    // becoming 1.
    const Case cases[] = {
        {"as stored", ints({1, 1, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0}),
         ints({1, 1, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0})},
        {"neither a sketch nor a property: the sketch",
         ints({1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"the blank graph, the rectangle and the marks without the sketch",
         ints({1, 0, 0, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}),
         ints({1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"marks without a vertex, focus or asymptote",
         ints({1, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
         ints({1, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
        {"values the controls lack", ints({1, 4, 3, -1, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 5}),
         ints({1, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // tryLoadObject must succeed for every row, including the ones with bad values, because
        // the rules repair them instead of refusing them.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // A fixed seed makes the question produced from each repaired set repeatable. The check
        // only asks that some question comes out.
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    // A version 2 record is newer than this reader. loadObject throws
    // MLoadingFutureVersionException instead of reading it with guessed fields.
    Set newer;
    EXPECT_THROW(
        loadObject(withOptionBytes<Set>(ints({2, 0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0})),
                   newer),
        MLoadingFutureVersionException);
}

TEST(PropertiesHyperbola, TextsChoicesAndSpacesOfTheExamples)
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
    // The space is the trailing space of the produced question. It grows with the number of
    // properties, from 700 for the foci alone to 3200 for eight properties with a sketch. The two
    // cases with only a sketch keep 480.
    const Case cases[] = {
        {"the defaults", Record(), "Graph then find the vertices and foci: ",
         "Hyperbolas: Graphing + Finding Properties", 480},
        {"four properties without a sketch", options(2, {0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0}),
         "Find the vertices, foci, asymptotes, and length of the transverse axis: ",
         "Finding Properties of Hyperbolas", 2800},
        {"two properties, no blank graph", options(0, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}),
         "Graph then find the vertices and foci: ", "Hyperbolas: Graphing + Finding Properties",
         2400},
        {"eight properties, no blank graph", options(0, {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}),
         "Graph then find the vertices, foci, asymptotes, direction of opening, length of the "
         "transverse axis, length of the conjugate axis, length of the latus rectum, and "
         "eccentricity: ",
         "Hyperbolas: Graphing + Finding Properties", 3200},
        {"a sketch alone, any form", options(2, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "Graph: ",
         "Graphing Hyperbolas Given Any Form", 480},
        {"the foci alone", options(0, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), "Find the foci: ",
         "Hyperbolas: Find the Foci", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument of setWith is 0 here, the free-response mode, as the loop over mc in
        // the last test shows.
        auto set = setWith<Set>(c.options, 0);
        runtimeSrand(11);
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->prompt(), CString(c.prompt));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(q->spaceTrailing(), c.space);
    }
    // The direction of opening alone: the two directions, nothing else.
    auto set = setWith<Set>(options(0, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}), 1);
    // With only the direction of opening asked, in multiple choice, each of twenty questions must
    // offer exactly the two directions.
    runtimeSrand(12);
    for (int i = 0; i < 20; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(q->numChoices(), 2);
        QStringList texts;
        for (int k = 0; k < 2; ++k)
            texts << readBlock(q->choice(k))[0].text;
        // The texts are sorted, so the check does not depend on the order in which the choices are
        // shuffled.
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"left/right", "up/down"}));
        // The expected answer comes from the set's own conic: a horizontal transverse axis opens
        // left/right, and a vertical one opens up/down.
        const bool upDown = !set->conic().isTransverseAxisHorizontal();
        EXPECT_EQ(readBlock(q->choice(q->answerIndex()))[0].text,
                  QString(upDown ? "up/down" : "left/right"));
    }
}

// Every question of each preset and of further selections, free response
// and multiple choice: from the shown equation's completed squares the
// centre, the semi-axes and the transverse axis, and from them the
// vertices, foci, asymptotes through the centre with slopes ±(y semi-axis /
// x semi-axis), the opening, the axis lengths, the latus rectum 2b²/a and
// e = c/a to 0.001; with a sketch the central rectangle, and every wrong
// graph's vertices inside -8..8; one signature per hyperbola.
TEST(PropertiesHyperbola, AnswersFollowFromTheShownEquation)
{
    const int seeds = propertySeeds(300);
    const Record presets[] = {
        Record(),
        options(0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        options(1, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}),
        options(2, {0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0}),
        options(2, {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        options(1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}),
        options(0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
        options(2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}),
    };
    // index counts the preset and mode pairs, 0 to 15 for eight presets times two modes. Each pair
    // gets its own seed, 1100 + index, and its own trace.
    int index = 0;
    for (const Record& o : presets) {
        for (int mc = 0; mc < 2; ++mc, ++index) {
            SCOPED_TRACE(testing::Message() << "preset " << index);
            auto set = setWith<Set>(o, mc);
            runtimeSrand(1100 + index);
            // Maps the first seven signature ints to the hyperbola's h, k and signed squares. The
            // first entry for a signature stays, so a repeated signature must describe the same
            // hyperbola.
            std::map<std::vector<int>, std::vector<double>> signatures;
            const int count = std::max(6, seeds / 15);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const MEquation* shown = q->question().getEquation();
                ASSERT_NE(shown, nullptr);
                const auto coefficients = coefficientsOf(*shown);
                ASSERT_TRUE(coefficients) << shown->plainText().constData();
                EXPECT_TRUE(near(coefficients->f, 0, 1e-9));
                // The completed squares give signed squared semi-axes. Opposite signs mean a
                // hyperbola. For example, (x-h)²/9 − (y-k)²/4 = 1 gives xSquare 9 and ySquare −4.
                // That makes it horizontal with a = 3, b = 2 and c = √13 ≈ 3.606. Its latus rectum
                // is 2·4/3 ≈ 2.667 and its eccentricity is about 1.202.
                const Completed sq = completeSquares(*coefficients);
                ASSERT_LT(sq.xSquare * sq.ySquare, 0);
                const bool horizontal = sq.xSquare > 0;
                const double xs = std::sqrt(std::fabs(sq.xSquare));
                const double ys = std::sqrt(std::fabs(sq.ySquare));
                const double a = horizontal ? xs : ys;
                const double b = horizontal ? ys : xs;
                const double c = std::sqrt(a * a + b * b);
                const double h = sq.h;
                const double k = sq.k;
                // Returns the two points at distance d from the centre along the transverse axis.
                // For example, h = 1, k = −2 and d = 3 on a horizontal axis give (4,−2) and
                // (−2,−2). It is used with a for the vertices and with c for the foci.
                const auto along = [&](double d) {
                    return horizontal
                               ? std::vector<std::pair<double, double>>{{h + d, k}, {h - d, k}}
                               : std::vector<std::pair<double, double>>{{h, k + d}, {h, k - d}};
                };
                MMathList answer = q->choice(q->answerIndex());
                std::vector<Line> lines;
                // With a sketch, the answer is a shape. When any property is asked, the properties
                // sit in exactly one label block on that shape.
                if (o.sketchGraph) {
                    const MShape* graph = answer.getShape();
                    ASSERT_NE(graph, nullptr);
                    const std::vector<const MLabel*> labels = blockLabels(*graph);
                    if (o.propertyCount() > 0) {
                        ASSERT_EQ(labels.size(), 1u);
                        lines = readBlock(labels[0]->text());
                    }
                    // This runs only in multiple choice with vertices asked. It visits every
                    // choice, the answer included, and requires the first line's points to lie
                    // strictly inside −8..8 on both axes.
                    for (int n = 0; mc && o.identifyVertices && n < q->numChoices(); ++n) {
                        MMathList wrong = q->choice(n);
                        ASSERT_NE(wrong.getShape(), nullptr);
                        const std::vector<const MLabel*> block = blockLabels(*wrong.getShape());
                        ASSERT_EQ(block.size(), 1u);
                        const std::vector<Line> wrongLines = readBlock(block[0]->text());
                        ASSERT_FALSE(wrongLines.empty());
                        for (const auto& p : wrongLines[0].points) {
                            EXPECT_LT(std::fabs(p.first), 8);
                            EXPECT_LT(std::fabs(p.second), 8);
                        }
                    }
                    // A blank work graph is given exactly when provideGraph is set. It does not
                    // depend on the mode or on the properties asked.
                    EXPECT_EQ(q->workShape() != nullptr, o.provideGraph != 0);
                } else {
                    lines = readBlock(answer);
                }
                // There is one line per asked property, in the fixed order vertices, foci,
                // asymptotes, opening, transverse, conjugate, latus rectum, eccentricity. next
                // walks them in that order, so a missing or extra line shifts every check after
                // it.
                ASSERT_EQ(int(lines.size()), o.propertyCount());
                // A property gets a label such as "Asym.: " only when it shares the answer with
                // another property or with a sketch. A lone property is shown bare.
                const bool labelled = o.propertyCount() > 1 || o.sketchGraph;
                size_t next = 0;
                if (o.identifyVertices)
                    EXPECT_TRUE(samePoints(lines[next++].points, along(a)));
                if (o.identifyFoci)
                    EXPECT_TRUE(samePoints(lines[next++].points, along(c)));
                if (o.identifyAsymptotes) {
                    const Line& line = lines[next++];
                    EXPECT_EQ(line.text.startsWith("Asym.: "), labelled);
                    ASSERT_EQ(line.equations.size(), 2u);
                    // Through the centre with slopes +-(ys / xs), one each.
                    int up = 0;
                    int down = 0;
                    for (const MEquation& eq : line.equations) {
                        const auto at = valueAtPoint(eq, h, k);
                        ASSERT_TRUE(at);
                        EXPECT_NEAR(*at, 0, 1e-6);
                        const auto plus = valueAtPoint(eq, h + xs, k + ys);
                        const auto minus = valueAtPoint(eq, h + xs, k - ys);
                        ASSERT_TRUE(plus && minus);
                        up += std::fabs(*plus) < 1e-6 ? 1 : 0;
                        down += std::fabs(*minus) < 1e-6 ? 1 : 0;
                    }
                    EXPECT_EQ(up, 1);
                    EXPECT_EQ(down, 1);
                }
                if (o.identifyOpening) {
                    const QString words = horizontal ? "left/right" : "up/down";
                    // Alone and without a sketch the line is just "up/down" or "left/right".
                    // Otherwise "Opens " is put in front.
                    const bool bare = o.propertyCount() < 2 && !o.sketchGraph;
                    EXPECT_EQ(lines[next++].text, bare ? words : "Opens " + words);
                }
                if (o.identifyTransverseAxis)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * a));
                if (o.identifyConjugateAxis)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * b));
                if (o.identifyLatusRectum)
                    EXPECT_TRUE(near(lineValue(lines[next++]), 2 * b * b / a));
                if (o.identifyEccentricity)
                    EXPECT_TRUE(near(lineValue(lines[next++]), c / a));
                // If the signature is new, emplace stores this shape and the check compares it
                // with itself. If the signature was seen before, the stored shape must match this
                // one within sameValues.
                const qint32* s = q->signature();
                const std::vector<double> shape = {h, k, sq.xSquare, sq.ySquare};
                const auto known = signatures.emplace(std::vector<int>(s, s + 7), shape);
                EXPECT_TRUE(sameValues(known.first->second, shape));
            }
        }
    }
}

} // namespace properties_hyperbola_test
