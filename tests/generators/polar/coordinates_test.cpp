// "Polar coordinates": the stored options byte for byte and the rules on
// loading, the distance example, one point under its several names, and the
// questions over many seeds with every answer recomputed by r cos θ,
// r sin θ, atan2 and the law of cosines.

#include "generators/functions/functions_support.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/polar/MPolarCoordinatesGenerator.h"
#include "graphics/elements/MGeometryElement.h"
#include "graphics/shapes/MShape.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace coordinates_test {

namespace {

using Record = MPolarCoordinatesOptionsRecord;
using Set = MPolarCoordinatesGenerator;

// The question from produceQuestion, owned by the pointer; it is null when the question is not an
// MExpQuestion.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Builds stored options in this order: the leading int (version 1), the multiple choice flag,
// three one-byte flags (graph, negative radii, negative angles), then units, answers and
// complexity as ints.
QByteArray optionBytes(int mc, bool graph, bool negativeRadii, bool negativeAngles, int units,
                       int answers, int complexity)
{
    QByteArray bytes = ints({1, mc});
    bytes += char(graph ? 1 : 0);
    bytes += char(negativeRadii ? 1 : 0);
    bytes += char(negativeAngles ? 1 : 0);
    return bytes + ints({units, answers, complexity});
}

double valueOf(const MExpression& e)
{
    // Starting from NaN, a failed evaluation both fails the expectation and makes any later
    // comparison with the value fail.
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

// Returns the first item of the list that is an ordered pair, or null when none is.
const MOrderedPair* firstPair(const MMathList& list)
{
    for (int i = 0; i < list.getCount(); ++i)
        if (const MOrderedPair* pair = list.getAt(i)->orderedPair())
            return pair;
    return nullptr;
}

// The first point (r, θ) a written answer or choice names, θ in degrees.
bool firstPoint(MMathList whole, bool radians, double& r, double& theta)
{
    // An answer of several lines is judged by its first line only.
    const MMathList list = whole.lineCount() > 1 ? *whole.line(0) : whole;
    // In radians θ is an expression in n that adds whole turns; at n = 0 it gives the base angle,
    // which is then converted, so π/6 becomes 30.
    if (radians) {
        const MOrderedPair* pair = firstPair(list);
        if (!pair)
            return false;
        r = valueOf(pair->x);
        // θ + 2nπ at n = 0.
        if (!pair->y.evaluateAt(0, theta, 'n'))
            return false;
        theta *= 180 / M_PI;
        return true;
    }
    // In degrees the point is read from the plain text as two signed integers at its start, so
    // "(-2, 30°)" gives r = -2 and θ = 30, and text with fractions does not match.
    static const QRegularExpression point("^\\((-?\\d+), (-?\\d+)\xC2\xB0");
    const QRegularExpressionMatch m = point.match(QString(list.plainText()));
    if (!m.hasMatch())
        return false;
    r = m.captured(1).toDouble();
    theta = m.captured(2).toDouble();
    return true;
}

// The direction of the point in [0, 360), turned half a turn when r is negative: (-2, 30) gives
// 210, and (2, -150) gives fmod -150 plus 360, also 210.
double turnOf(double r, double theta)
{
    double t = std::fmod(r < 0 ? theta + 180 : theta, 360);
    return t < 0 ? t + 360 : t;
}

} // namespace

TEST(PolarCoordinates, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The defaults: single response, graph on, no negatives, Either units, Both answers, plotting.
    EXPECT_EQ(set.optionBytes().toHex(), optionBytes(0, true, false, false, 2, 2, 0).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Each stored set is loaded and stored again: valid values come back unchanged, Either becomes
    // radians for converting to polar, and values outside the radio groups fall back to the
    // defaults 2, 2 and 0.
    const Case cases[] = {
        {"distances in degrees", optionBytes(1, false, true, true, 0, 1, 4),
         optionBytes(1, false, true, true, 0, 1, 4)},
        // The dialog offers no "Either" when converting to polar coordinates.
        {"either unit converting to polar: radians", optionBytes(0, true, true, false, 2, 2, 3),
         optionBytes(0, true, true, false, 1, 2, 3)},
        {"values the radio groups lack", optionBytes(0, true, false, false, 5, -2, 7),
         optionBytes(0, true, false, false, 2, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Each loaded set must still produce a question.
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    // A set claiming version 2 must throw, and the record keeps its values, complexity 4 and the
    // rest default, so nothing of the newer data is half loaded.
    Set newer;
    newer.record.complexity = 4;
    EXPECT_THROW(loadObject(withOptionBytes<Set>(optionBytes(1, false, true, true, 0, 0, 1)
                                                     .replace(0, 4, ints({2}))),
                            newer),
                 MLoadingFutureVersionException);
    EXPECT_EQ(newer.record, [] {
        Record r;
        r.complexity = 4;
        return r;
    }());
}

TEST(PolarCoordinates, ExamplesAndOnePointUnderItsNames)
{
    // The law of cosines: 4 + 16 − 2·2·4·cos 60° = 12, so the distance is √12 = 2√3 ≈ 3.464.
    const MExpression d = Set::exactDistance(2, 30, 4, 90);
    EXPECT_EQ(QString(d.plainText()), QString("2 * root(2, 3)"));
    EXPECT_NEAR(valueOf(d), 3.464, 0.0005);
    // The same point under four names: a negative r adds 180°, and −150 and −330 each differ from
    // 210 by whole turns once r's sign is counted.
    const std::pair<int, int> point = Set::normalisedPoint(2, 210);
    EXPECT_EQ(Set::normalisedPoint(-2, 30), point);
    EXPECT_EQ(Set::normalisedPoint(2, -150), point);
    EXPECT_EQ(Set::normalisedPoint(-2, -330), point);
    EXPECT_NE(Set::normalisedPoint(2, 30), point);
    // The text keeps the point as given, −2 and 30, without normalising it.
    EXPECT_EQ(QString(Set::polarPointText(-2, 30, false).plainText()),
              QString::fromUtf8("(-2, 30°)"));
}

TEST(PolarCoordinates, DirectionsOfConvertingToPolarFollowTheUnit)
{
    for (int units : {0, 1, 2}) {
        Record r;
        r.complexity = Record::kToPolar;
        r.units = units;
        auto set = setWith<Set>(r, 0);
        runtimeSrand(7);
        ASSERT_NE(make(*set), nullptr);
        EXPECT_EQ(QString(set->description()),
                  QString("Converting Between Rectangular and Polar Coordinates"));
        // Only degrees (0) states a range in degrees; radians and Either both state the range up
        // to 2π, as converting to polar has no Either.
        EXPECT_TRUE(QString(set->defaultDirections())
                        .endsWith(units == 0 ? "[0 <= theta < 360 degrees]." : "[0 <= theta < 2PI]."));
        // Samples and answers follow the directions' unit.
        EXPECT_EQ(set->drawnRadians(), units != 0);
    }
}

// Every kind, free response and multiple choice, with and without negative
// radii and angles and the blank graph: the answer recomputed from the
// question's draw; no wrong choice names the question's own point; a
// signature names one point.
TEST(PolarCoordinates, AnswersFollowFromThePoints)
{
    // Each preset runs in free response and then multiple choice, so index counts runs and index /
    // 2 is the preset.
    const int seeds = propertySeeds(300);
    struct Preset
    {
        int complexity, units, answers;
        bool negatives, graph;
    };
    const Preset presets[] = {
        {0, 2, 2, false, true}, {0, 1, 2, true, false}, {1, 0, 2, true, true},
        {1, 1, 2, false, false}, {2, 2, 2, true, true}, {3, 0, 2, true, true},
        {3, 2, 2, false, false}, {4, 0, 0, false, true}, {4, 1, 1, true, false},
        {4, 2, 2, true, true},
    };
    int index = 0;
    for (const Preset& p : presets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice, ++index) {
            SCOPED_TRACE(testing::Message() << "preset " << index / 2 << " mc " << multipleChoice);
            Record r;
            r.complexity = p.complexity;
            r.units = p.units;
            r.answers = p.answers;
            r.allowNegativeDistances = p.negatives;
            r.allowNegativeAngles = p.negatives;
            r.provideGraph = p.graph;
            auto set = setWith<Set>(r, multipleChoice);
            // A distinct seed per run keeps each run repeatable on its own.
            runtimeSrand(700 + index);
            // emplace keeps the first point met for a signature; a later question with the same
            // signature must name the same point, compared by direction and |r|.
            std::map<std::vector<int>, std::pair<int, int>> signatures;
            const int count = std::max(4, seeds / 20);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const int rr = set->askedR();
                const double theta = set->askedTheta();
                const bool radians = set->drawnRadians();
                const std::vector<int> signature(q->signature(), q->signature() + 7);
                const auto known =
                    signatures.emplace(signature, std::make_pair(int(turnOf(rr, theta)), std::abs(rr)));
                EXPECT_EQ(known.first->second, std::make_pair(int(turnOf(rr, theta)), std::abs(rr)));
                // The asked radius is never zero, with or without negatives.
                EXPECT_NE(rr, 0);
                // Without negatives, and always when converting to polar, the asked r is positive
                // and θ non-negative.
                if (!p.negatives || p.complexity == 3) {
                    EXPECT_GT(rr, 0);
                    EXPECT_GE(theta, 0);
                }
                const double rad = theta * M_PI / 180;
                const MMathList answer = q->choice(q->answerIndex());
                const QString text = QString(answer.plainText());
                switch (p.complexity) {
                // Plotting: the answer is a figure, and a blank work graph is present exactly when
                // the graph option is set.
                case 0:
                    ASSERT_NE(answer.getShape(), nullptr);
                    EXPECT_EQ(q->workShape() != nullptr, p.graph);
                    break;
                // Converting to rectangular: x = r cos θ and y = r sin θ, so (2, 30°) gives about
                // (1.732, 1).
                case 2: {
                    const MOrderedPair* xy = firstPair(answer);
                    ASSERT_NE(xy, nullptr) << text.toStdString();
                    EXPECT_NEAR(valueOf(xy->x), rr * std::cos(rad), 0.001);
                    EXPECT_NEAR(valueOf(xy->y), rr * std::sin(rad), 0.001);
                    break;
                }
                case 1:
                case 3: {
                    double ar = 0;
                    double at = 0;
                    ASSERT_TRUE(firstPoint(answer, radians, ar, at)) << text.toStdString();
                    // Converting to polar: r is the length of (x, y) and θ its atan2 angle moved
                    // into [0, 360), so (−1, −1) gives √2 and −135 + 360 = 225; the small
                    // tolerance keeps a round-off just under zero at zero.
                    if (p.complexity == 3) {
                        const MOrderedPair* xy = firstPair(q->question());
                        ASSERT_NE(xy, nullptr);
                        const double x = valueOf(xy->x);
                        const double y = valueOf(xy->y);
                        EXPECT_NEAR(ar, std::hypot(x, y), 0.001);
                        double expected = std::atan2(y, x) * 180 / M_PI;
                        if (expected < -1e-9)
                            expected += 360;
                        EXPECT_NEAR(at, expected, 0.001) << text.toStdString();
                        EXPECT_LT(at, 360);
                    } else {
                        // Finding all polar coordinates: the answer's first point is the asked
                        // point itself.
                        EXPECT_EQ(ar, rr);
                        EXPECT_NEAR(at, theta, 0.001);
                    }
                    // A wrong choice never names the asked point.
                    for (int k = 0; k < q->numChoices(); ++k) {
                        double cr = 0;
                        double ct = 0;
                        if (k == q->answerIndex() || !firstPoint(q->choice(k), radians, cr, ct))
                            continue;
                        EXPECT_FALSE(std::fabs(cr) == std::fabs(ar) &&
                                     std::fabs(turnOf(cr, ct) - turnOf(ar, at)) < 0.001)
                            << q->choice(k).plainText().constData() << " vs " << text.toStdString();
                    }
                    break;
                }
                // Distances: the law of cosines with the angle between the two asked points.
                default: {
                    const int r2 = set->askedR2();
                    const double between = (set->askedTheta2() - theta) * M_PI / 180;
                    const double d =
                        std::sqrt(rr * rr + r2 * r2 - 2.0 * rr * r2 * std::cos(between));
                    // Approximate answers carry their value to at most three decimals, the digits
                    // after the first dot.
                    if (p.answers == 1) {
                        ASSERT_NE(answer.getExpression(), nullptr);
                        EXPECT_NEAR(valueOf(*answer.getExpression()), d, 0.0005);
                        EXPECT_LE(text.section('.', 1).size(), 3) << text.toStdString();
                    } else {
                        // The exact distance first, its value to thousandths
                        // after it with "Both".
                        const MExpression* exact = answer.getAt(0)->expression();
                        // The exact form is the left side of an approximation or an equation,
                        // otherwise the answer's first item.
                        if (const MApproximation* near = answer.getApproximation())
                            exact = &near->lhs();
                        else if (const MEquation* equal = answer.getEquation())
                            exact = &equal->lhs();
                        ASSERT_NE(exact, nullptr) << text.toStdString();
                        EXPECT_NEAR(valueOf(*exact), d, 1e-9);
                        // With Both, the last word of the text is the rounded value.
                        if (p.answers == 2 && answer.getCount() > 1)
                            EXPECT_NEAR(text.section(' ', -1).toDouble(), d, 0.0005);
                    }
                    break;
                }
                }
                // With the graph option and any kind but plotting, the answer figure is always
                // shown: one element, or two for a distance, each in the colour 0x0000FF as
                // colorBGR reports it.
                if (p.graph && p.complexity != 0) {
                    EXPECT_TRUE(q->alwaysShowWorkShape());
                    ASSERT_NE(q->answerShape(), nullptr);
                    EXPECT_EQ(q->answerShape()->elementCount(), p.complexity == 4 ? 2 : 1);
                    for (int k = 0; k < q->answerShape()->elementCount(); ++k)
                        EXPECT_EQ(q->answerShape()->elementAt(k)->style().colorBGR(), 0x0000FF);
                }
            }
        }
    }
}

// Many questions of all polar coordinates with negative radii and angles:
// a wrong choice naming the asked point under another name, (−r, θ + 180°)
// or (r, θ − 360°), is drawn again.
TEST(PolarCoordinates, NoWrongChoiceNamesTheAskedPoint)
{
    // All polar coordinates in degrees with negative radii and angles, as multiple choice, so a
    // wrong choice can name the asked point under another name.
    Record r;
    r.complexity = Record::kAllCoordinates;
    r.units = Record::kDegrees;
    r.allowNegativeDistances = true;
    r.allowNegativeAngles = true;
    r.provideGraph = false;
    auto set = setWith<Set>(r, 1);
    runtimeSrand(4711);
    const int count = std::max(40, propertySeeds(300) / 2);
    for (int i = 0; i < count; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        // The asked point's direction, to compare with each choice together with |r|.
        const double asked = turnOf(set->askedR(), set->askedTheta());
        for (int k = 0; k < q->numChoices(); ++k) {
            double cr = 0;
            double ct = 0;
            if (k == q->answerIndex() || !firstPoint(q->choice(k), false, cr, ct))
                continue;
            EXPECT_FALSE(std::fabs(cr) == std::abs(set->askedR()) &&
                         std::fabs(turnOf(cr, ct) - asked) < 0.001)
                << q->choice(k).plainText().constData();
        }
    }
}

} // namespace coordinates_test
