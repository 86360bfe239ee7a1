// "Circles, graphing & properties": the stored options byte for byte and
// the rules on loading, the texts and spaces of the examples, the wrong
// radii, and the questions over many seeds with every answer recomputed
// from the shown equation.

#include "conic_property_support.h"
#include "generators/functions/functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MPropertiesCircleTRVGenerator.h"
#include "graphics/elements/MLabel.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <map>

namespace properties_circle_test {

namespace {

using Record = MPropertiesCircleTRVOptionsRecord;
using Set = MPropertiesCircleTRVGenerator;
using namespace conic_test;

// Takes ownership of the produced question through dynamic_cast. A question of any other type
// comes back as null, which every caller asserts against before using it.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Sets the seven flags in the order of the parameters, so each call site reads as one row of 0s
// and 1s. Any field not listed keeps the default that Record gives it.
Record options(int form, int origin, int provide, int sketch, int center, int radius, int mark)
{
    Record r;
    r.givenForm = form;
    r.centerAtOrigin = origin;
    r.provideGraph = provide;
    r.sketchGraph = sketch;
    r.identifyCenter = center;
    r.identifyRadius = radius;
    r.markOnGraph = mark;
    return r;
}

} // namespace

// Compares the default set's bytes with a fixed row. Each case then loads stored bytes, compares
// the result with the normalised row, and produces one question to show the normalised options
// still build.
TEST(PropertiesCircle, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The bytes are compared as hex, so a mismatch prints readable byte values.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 1, 1, 1, 1, 1}).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // The first case must come back unchanged. The others show the loader applying the dialog's
    // rules, as their labels say. With no sketch and nothing asked, a sketch is added. A blank
    // graph and a mark without a sketch are cleared. Values outside the controls are brought back
    // into range.
    const Case cases[] = {
        {"as stored", ints({1, 1, 2, 1, 0, 0, 1, 0, 0}), ints({1, 1, 2, 1, 0, 0, 1, 0, 0})},
        {"neither a sketch nor a property: the sketch", ints({1, 0, 0, 0, 1, 0, 0, 0, 1}),
         ints({1, 0, 0, 0, 1, 1, 0, 0, 1})},
        {"the blank graph and the mark without the sketch", ints({1, 0, 1, 0, 1, 0, 1, 1, 1}),
         ints({1, 0, 1, 0, 0, 0, 1, 1, 0})},
        {"values the controls lack", ints({1, 5, 9, 7, 1, -1, 1, 3, 1}),
         ints({1, 1, 0, 1, 1, 1, 1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // An ASSERT inside the loop ends the whole test, so one unreadable case hides the cases
        // after it.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Each case is reseeded with the same value, so any single case can be replayed alone.
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    // A leading byte of 2 must throw MLoadingFutureVersionException with this exact message.
    // ADD_FAILURE catches a load that returns normally instead.
    Set newer;
    try {
        loadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 1, 1, 1, 1})), newer);
        ADD_FAILURE() << "a newer record was read";
    } catch (const MLoadingFutureVersionException& e) {
        EXPECT_EQ(e.message(), CString("Loading an assignment saved with a more recent version"));
    }
    // The rejected load must leave the target's options equal to those of a new set.
    EXPECT_EQ(newer.optionBytes(), Set().optionBytes());
}

// Each case is built with seed 11 and a 0 passed to setWith, the slot that the later test fills
// with its multiple-choice flag.
TEST(PropertiesCircle, TextsAndSpacesOfTheExamples)
{
    // The set's title is title-cased as every set's is.
    struct Case
    {
        const char* what;
        Record options;
        const char* prompt;
        const char* directions;
        const char* description;
        int space;
    };
    const Case cases[] = {
        {"sketch alone", options(1, 0, 1, 1, 0, 0, 1), "Graph: ", "Graph each equation.",
         "Graphing Circles Given General Conic Form", 480},
        {"sketch, center and radius", options(0, 0, 1, 1, 1, 1, 1),
         "Graph then find the center and radius: ",
         "Identify the center and radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding Properties", 480},
        {"sketch without the blank graph, the radius", options(0, 0, 0, 1, 0, 1, 1),
         "Graph then find the radius: ", "Identify the radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding the Radius", 2400},
        {"no sketch, center and radius", options(2, 0, 0, 0, 1, 1, 0),
         "Find the center and radius: ", "Identify the center and radius of each.",
         "Circles: Find the Center and Radius", 1400},
        {"no sketch, the center", options(0, 0, 0, 0, 1, 0, 0), "Find the center: ",
         "Identify the center of each.", "Circles: Find the Center", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = setWith<Set>(c.options, 0);
        runtimeSrand(11);
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->prompt(), CString(c.prompt));
        EXPECT_EQ(set->defaultDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        // The expected space follows the options: 480 whenever the sketch and the blank graph are
        // on, 2400 for a sketch drawn without the blank graph, and 1400 or 700 with no sketch,
        // depending on how many properties are asked.
        EXPECT_EQ(q->spaceTrailing(), c.space);
        // The blank work graph and the answer overlay exist only when both the sketch and the
        // provided graph are on. In the third case the sketch is on without the blank graph, so
        // both must be null.
        const bool shapes = c.options.sketchGraph && c.options.provideGraph;
        EXPECT_EQ(q->workShape() != nullptr, shapes);
        EXPECT_EQ(q->answerShape() != nullptr, shapes);
    }
}

// This asks for the radius alone, in multiple choice, over 150 questions. The correct choice must
// be the bare radius, and each wrong choice must fit one of the rules checked below.
TEST(PropertiesCircle, WrongRadiiOfTheBareRadius)
{
    auto set = setWith<Set>(options(0, 0, 0, 0, 0, 1, 0), 1);
    runtimeSrand(21);
    bool sawSquare = false;
    for (int i = 0; i < 150; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        // finiteValueOf yields a value only when the set's current conic has a finite numeric
        // radius. Its absence fails the question at once.
        const auto r = finiteValueOf(set->conic().radius());
        ASSERT_TRUE(r);
        const MMathList answer = q->choice(q->answerIndex());
        const std::vector<Line> lines = readBlock(answer);
        ASSERT_EQ(lines.size(), 1u);
        // The bare value, no label.
        EXPECT_FALSE(lines[0].text.contains(':'));
        ASSERT_EQ(lines[0].values.size(), 1u);
        EXPECT_TRUE(near(lines[0].values[0], *r, 1e-9));
        // Each wrong choice must still read as one line holding one number.
        for (int k = 0; k < q->numChoices(); ++k) {
            if (k == q->answerIndex())
                continue;
            const std::vector<Line> wrong = readBlock(q->choice(k));
            ASSERT_EQ(wrong.size(), 1u);
            ASSERT_EQ(wrong[0].values.size(), 1u);
            const double v = wrong[0].values[0];
            // A wrong value may be the radius squared, for example 9 for r = 3, or half of that,
            // 4.5. Either counts only when it is at most 100. It may also be a whole number from 1
            // to 9, or a value whose square is a whole number from 2 to 85, such as √20. The 1e-9
            // slack lets the squares and bounds survive rounding.
            const double square = *r * *r;
            const bool isSquare = near(v, square, 1e-9) && square <= 100;
            const bool isHalf = near(v, square / 2, 1e-9) && square / 2 <= 100;
            const bool whole = v == std::round(v) && v >= 1 && v <= 9;
            const double s = v * v;
            const bool root = near(s, std::round(s), 1e-9) && s >= 2 - 1e-9 && s <= 85 + 1e-9;
            sawSquare = sawSquare || isSquare;
            EXPECT_TRUE(isSquare || isHalf || whole || root) << v;
        }
    }
    // The squared radius must turn up at least once in the run, so that rule is shown in use, not
    // merely allowed.
    EXPECT_TRUE(sawSquare);
}

// Every question of each preset and of the forms without a sketch, free
// response and multiple choice: the centre and radius from the shown
// equation's completed squares; the answer block's lines; the drawn circle
// of a graph answer and of every wrong graph inside -8..8 with a unit to
// spare; the red overlay on the blank graph; one signature per circle.
TEST(PropertiesCircle, AnswersFollowFromTheShownEquation)
{
    // The seed budget is shared among the twelve runs, with at least six questions in each.
    const int seeds = propertySeeds(300);
    // Each preset runs twice, as free response and as multiple choice. That gives indices 0 to 11,
    // reseeded with 700 + index.
    const Record presets[] = {
        options(0, 1, 1, 1, 0, 0, 1), options(0, 0, 1, 1, 1, 1, 1), options(2, 0, 1, 1, 1, 1, 1),
        options(1, 0, 0, 0, 1, 1, 0), options(2, 0, 0, 1, 0, 1, 0), options(2, 0, 0, 0, 1, 0, 0),
    };
    int index = 0;
    for (const Record& o : presets) {
        for (int mc = 0; mc < 2; ++mc, ++index) {
            SCOPED_TRACE(testing::Message() << "preset " << index);
            auto set = setWith<Set>(o, mc);
            runtimeSrand(700 + index);
            // This maps the first seven signature ints to the circle first seen with them. emplace
            // keeps the earlier entry, so a repeated signature with a different circle fails
            // sameValues.
            std::map<std::vector<int>, std::vector<double>> signatures;
            const int count = std::max(6, seeds / 12);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const MEquation* shown = q->question().getEquation();
                ASSERT_NE(shown, nullptr);
                const auto coefficients = coefficientsOf(*shown);
                ASSERT_TRUE(coefficients) << shown->plainText().constData();
                const Quadratic& c = *coefficients;
                // A circle's shown equation needs equal coefficients a and c and a zero f, within
                // 1e-9.
                ASSERT_NE(c.a, 0);
                EXPECT_TRUE(near(c.a, c.c, 1e-9));
                EXPECT_TRUE(near(c.f, 0, 1e-9));
                const Completed sq = completeSquares(c);
                ASSERT_GT(sq.xSquare, 0);
                // The radius is the root of xSquare after completing the squares, so an xSquare of
                // 16 gives r = 4 about the centre (h, k).
                const double r = std::sqrt(sq.xSquare);
                if (o.centerAtOrigin) {
                    EXPECT_TRUE(near(sq.h, 0) && near(sq.k, 0));
                }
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
                    EXPECT_TRUE(near(d.h, sq.h) && near(d.k, sq.k) && near(d.a, r) && near(d.b, r))
                        << d.h << " " << d.k << " " << d.a;
                    // The circle plus one unit must fit inside -8..8 on each axis. For example,
                    // centre (3, -2) with r = 4 gives 3 + 4 + 1 = 8 on x, the largest allowed.
                    EXPECT_LE(std::fabs(sq.h) + r + 1, 8 + 1e-9);
                    EXPECT_LE(std::fabs(sq.k) + r + 1, 8 + 1e-9);
                    const std::vector<const MLabel*> labels = blockLabels(*graph);
                    // When a property is asked, the graph carries exactly one label holding the
                    // answer block. A sketch alone carries no label.
                    if (o.propertyCount() > 0) {
                        ASSERT_EQ(labels.size(), 1u);
                        lines = readBlock(labels[0]->text());
                    } else {
                        EXPECT_TRUE(labels.empty());
                    }
                    // Wrong graphs exist only in multiple choice; with mc at 0 the loop ends
                    // before its first pass. Each must fit with its larger centre coordinate plus
                    // its radius plus one unit.
                    for (int k = 0; mc && k < q->numChoices(); ++k) {
                        if (k == q->answerIndex())
                            continue;
                        MMathList wrong = q->choice(k);
                        const MShape* wrongGraph = wrong.getShape();
                        ASSERT_NE(wrongGraph, nullptr);
                        std::vector<const MSimpleEllipse*> other;
                        collect(*wrongGraph, other);
                        ASSERT_EQ(other.size(), 1u);
                        const DrawnEllipse w = inGraphUnits(plane, *other[0]);
                        EXPECT_LE(std::max(std::fabs(w.h), std::fabs(w.k)) + w.a + 1, 8 + 1e-6);
                    }
                    if (o.provideGraph) {
                        ASSERT_NE(q->workShape(), nullptr);
                        ASSERT_NE(q->answerShape(), nullptr);
                        std::vector<const MSimpleEllipse*> overlay;
                        collect(*q->answerShape(), overlay);
                        ASSERT_EQ(overlay.size(), 1u);
                        // The overlay must be the single ellipse, coloured 0x0000FF in
                        // colorToBGR's packing.
                        EXPECT_EQ(colorToBGR(overlay[0]->style().color()), 0x0000FF);
                    }
                } else {
                    lines = readBlock(answer);
                }
                // The block is labelled when more than one property is asked or when it sits on a
                // graph. For example, the centre alone with no sketch prints a bare point.
                ASSERT_EQ(int(lines.size()), o.propertyCount());
                const bool labelled = o.propertyCount() > 1 || o.sketchGraph;
                // The lines come in a fixed order, centre before radius, and next walks through
                // them.
                size_t next = 0;
                if (o.identifyCenter) {
                    const Line& line = lines[next++];
                    EXPECT_EQ(line.text.startsWith("Center: "), labelled);
                    ASSERT_EQ(line.points.size(), 1u);
                    EXPECT_TRUE(near(line.points[0].first, sq.h) &&
                                near(line.points[0].second, sq.k));
                }
                if (o.identifyRadius) {
                    const Line& line = lines[next++];
                    EXPECT_EQ(line.text.startsWith("Radius: "), labelled);
                    ASSERT_EQ(line.values.size(), 1u);
                    EXPECT_TRUE(near(line.values[0], r));
                }
                // One signature, one circle.
                const qint32* s = q->signature();
                // One circle is recorded per signature, as centre and radius.
                const std::vector<double> circle = {sq.h, sq.k, r};
                const auto known = signatures.emplace(std::vector<int>(s, s + 7), circle);
                EXPECT_TRUE(sameValues(known.first->second, circle));
            }
        }
    }
}

// With givenForm 2, the form each question really used is read back through questionForm. About
// 70% must be form 2, within 0.07, and 15% each must be forms 0 and 1, within 0.05. For example,
// 420 of the 600 questions at form 2.
TEST(PropertiesCircle, AnyFormIsMostlyShuffled)
{
    auto set = setWith<Set>(options(2, 0, 0, 0, 1, 1, 0), 0);
    runtimeSrand(31);
    int counts[3] = {0, 0, 0};
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        ++counts[set->questionForm()];
    }
    EXPECT_NEAR(counts[2] / double(n), 0.70, 0.07);
    EXPECT_NEAR(counts[0] / double(n), 0.15, 0.05);
    EXPECT_NEAR(counts[1] / double(n), 0.15, 0.05);
}

} // namespace properties_circle_test
