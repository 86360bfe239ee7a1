// "Graphs of polar equations": the stored options byte for byte and the
// rules on loading, the curves of the examples with their zeros and maxima,
// the bounded listing, the intervals, trailing spaces and directions, and
// the questions over many seeds with the answers recomputed by sampling
// r(θ).

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/polar/MPolarGraphingGenerator.h"
#include "graphics/polar/MPolarGraph.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace polar_graphing_test {

namespace {

using Record = MPolarGraphingOptionsRecord;
using Set = MPolarGraphingGenerator;

// Wraps the produced object in an owning pointer after a dynamic_cast, so a null result from
// produceQuestion or an object of another type both arrive as nullptr, which the tests assert
// against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The curve of the kind with the parameters, found by drawing.
MPolarCurve curveWith(int kind, int subForm, int a, int b)
{
    // Each draw is made right after reseeding with its own seed, so the returned curve can be
    // reproduced, and the first of up to 20000 seeds whose subForm, a and b all match wins. The
    // random state is left at the matching seed.
    for (int seed = 0; seed < 20000; ++seed) {
        runtimeSrand(seed);
        MPolarCurve c = MPolarCurve::draw(kind);
        if (c.subForm == subForm && c.a == a && c.b == b)
            return c;
    }
    // A non-fatal failure, so the test goes on with a default curve and reports every missing
    // combination instead of stopping at the first.
    ADD_FAILURE() << "no curve " << kind << " " << subForm << " " << a << " " << b;
    return MPolarCurve();
}

QString text(const MMathList& list)
{
    return QString(list.plainText());
}

// One string per line, so the tests can address answer lines by position, such as t[2] for the
// zeros.
QStringList lineTexts(MMathList list)
{
    QStringList lines;
    for (int i = 0; i < list.lineCount(); ++i)
        lines << QString(list.line(i)->plainText());
    return lines;
}

// The value in radians of a listed angle: a radian expression or a number
// of degrees.
double radiansOf(const MExpression& e)
{
    // Radian answers such as PI / 2 evaluate directly. Degree answers carry the degree symbol, so
    // they are divided by one degree and simplified to a plain number, then converted: 120°
    // becomes 120, then 2π/3 ≈ 2.0944.
    double v = 0;
    if (e.evaluate(v))
        return v;
    MExpression degrees = e / MExpression(MTerm(MSymbol::Degrees, 1, 1));
    degrees.simplify(600);
    EXPECT_TRUE(degrees.evaluate(v)) << e.plainText().constData();
    return v * M_PI / 180;
}

// Values come back in the set's own order, so callers that compare against ascending samples sort
// them first.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression e;
        set.getSolution(i, e);
        values.push_back(radiansOf(e));
    }
    return values;
}

// The first item on the line that carries a solution set is returned. A missing line (null) or a
// line of plain text gives nullptr.
const MSolutionSet* solutionSetOnLine(MMathList& list, int line)
{
    MMathList* items = list.line(line);
    for (int i = 0; items && i < items->getCount(); ++i)
        if (const MSolutionSet* set = items->getAt(i)->solutionSet())
            return set;
    return nullptr;
}

// Only the four task flags are set. Every other field keeps the record's default.
Record tasks(bool type, bool symmetry, bool zeros, bool equation)
{
    Record o;
    o.identifyType = type;
    o.identifyAxisOfSymmetry = symmetry;
    o.findZerosAndMaxRValues = zeros;
    o.findEquation = equation;
    return o;
}

// J(θ), θ in degrees, over the curve's domain (the spiral's is θ ≥ 0).
bool jAt(const MPolarCurve& c, double degrees, double& j)
{
    // The spiral exists only for θ ≥ 0, so a negative angle reports no value. The symmetry check
    // reads that as the mirrored point being absent.
    if (c.kind == MPolarCurve::kSpiral && degrees < 0)
        return false;
    return c.rightSide.evaluateAt(degrees, j, 0);
}

// r(θ): J, in radians for the spiral, √J for the lemniscate where J ≥ 0.
bool rAt(const MPolarCurve& c, double degrees, double& r)
{
    // J is written straight into r and then adjusted in place for the two kinds whose r differs
    // from J.
    if (!jAt(c, degrees, r))
        return false;
    // The spiral's J is scaled by π/180 to give r. For example, J = 270 becomes 3π/2 ≈ 4.712.
    if (c.kind == MPolarCurve::kSpiral)
        r = r * M_PI / 180;
    if (c.kind == MPolarCurve::kLemniscate) {
        // Negative J gives no real r. Negatives within 1e-9 are rounding, so they are clamped to 0
        // and the lemniscate still reaches r = 0 at those angles.
        if (r < -1e-9)
            return false;
        r = std::sqrt(std::max(0.0, r));
    }
    return true;
}

} // namespace

TEST(PolarGraphing, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The bytes a fresh generator stores. They are compared as hex so that a failure shows the
    // differing byte.
    const QByteArray medium =
        ints({1, 0}) + QByteArray::fromHex("000101010100010101010001") + ints({1, 0});
    EXPECT_EQ(set.optionBytes().toHex(), medium.toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Each case loads the stored bytes and stores them again, and normalised is what the loading
    // rules make of them. In the last case the trailing integers 7 and -3 come back as the default
    // 1 and 0.
    const Case cases[] = {
        {"the defaults", medium, medium},
        {"a given graph clears the sketch and the blank graph",
         ints({1, 1}) + QByteArray::fromHex("000101010100010101010001") + ints({1, 1}),
         ints({1, 1}) + QByteArray::fromHex("000101010100000101010000") + ints({1, 1})},
        {"a given equation clears the written equation",
         ints({1, 0}) + QByteArray::fromHex("000101010100010101010101") + ints({1, 0}),
         ints({1, 0}) + QByteArray::fromHex("000101010100010101010001") + ints({1, 0})},
        {"degrees drop the spiral; no curve gives the centered circle",
         ints({1, 0}) + QByteArray::fromHex("000000000001010101010001") + ints({0, 0}),
         ints({1, 0}) + QByteArray::fromHex("010000000000010101010001") + ints({0, 0})},
        {"no task from an equation: the sketch",
         ints({1, 0}) + QByteArray::fromHex("000101010100000000000000") + ints({2, 0}),
         ints({1, 0}) + QByteArray::fromHex("000101010100000000000001") + ints({2, 0})},
        {"no task from a graph: the written equation",
         ints({1, 0}) + QByteArray::fromHex("000101010100000000000000") + ints({1, 1}),
         ints({1, 0}) + QByteArray::fromHex("000101010100000000000100") + ints({1, 1})},
        {"values the radio groups lack",
         ints({1, 0}) + QByteArray::fromHex("000101010100010101010001") + ints({7, -3}), medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // ASSERT, so a failed load ends that case before its bytes are compared.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // The same seed for every case, so a case fails only if its normalised options cannot
        // produce a question.
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    // units is set to 0 before the refused load, so the check after it shows that loading a
    // leading integer of 2 throws before it changes the record.
    Set newer;
    newer.record.units = 0;
    EXPECT_THROW(loadObject(withOptionBytes<Set>(ints({2, 0}) +
                                                 QByteArray::fromHex("000101010100010101010001") +
                                                 ints({1, 0})),
                            newer),
                 MLoadingFutureVersionException);
    EXPECT_EQ(newer.record.units, 0);
}

TEST(PolarGraphing, CurvesOfTheExamples)
{
    const Record all = tasks(true, true, true, true);
    // An out-parameter: each answerLines call stores its line count here.
    int lines = 0;
    {
        SCOPED_TRACE("looped limaçon r = 1 + 2 cos θ in degrees");
        // r = 1 + 2 cos θ is zero where cos θ = −1/2, at 120° and 240° (2π/3 and 4π/3). Its
        // largest |r| is 1 + 2 = 3 at θ = 0, since at π r is only −1.
        const MPolarCurve c = curveWith(MPolarCurve::kLimacon, 1, 1, 2);
        EXPECT_EQ(text(MMathList(MMathObject(Set::curveEquation(c)))),
                  QString("r = 1 + (2 * cos(THETA))"));
        MMathList answer = Set::answerLines(c, all, false, lines);
        EXPECT_EQ(lines, 5);
        const MSolutionSet* zeros = solutionSetOnLine(answer, 2);
        ASSERT_NE(zeros, nullptr);
        const std::vector<double> z = valuesOf(*zeros);
        ASSERT_EQ(z.size(), 2u);
        EXPECT_NEAR(z[0], 2 * M_PI / 3, 1e-9);
        EXPECT_NEAR(z[1], 4 * M_PI / 3, 1e-9);
        EXPECT_EQ(lineTexts(answer)[3], QString("|r| = 3 when THETA = {0}"));
    }
    {
        SCOPED_TRACE("offset circle r = 4 sin θ in radians");
        // 4 sin θ traces the whole circle once on [0, π), so thetaMax is 180. The zero is at 0
        // only, because π is excluded, and the maximum is 4 at π/2.
        const MPolarCurve c = curveWith(MPolarCurve::kOffsetCircle, 1, 4, 0);
        EXPECT_EQ(c.thetaMax, 180);
        EXPECT_EQ(text(Set::intervalText(c, true)), QString("0 ≤ THETA < PI"));
        const QStringList t = lineTexts(Set::answerLines(c, all, true, lines));
        EXPECT_EQ(t[2], QString("r = 0 when THETA = {0}"));
        EXPECT_EQ(t[3], QString("|r| = 4 when THETA = {PI / 2}"));
    }
    struct Rose
    {
        int k, subForm, count;
        const char* end;
    };
    // The roses are 3 cos kθ or 3 sin kθ. An odd k retraces after π and shows k petals there,
    // while an even k needs 2π. Each petal has one tip, so both zeros and maxima number 4 for k =
    // 2 and k for odd k.
    for (const Rose& r : {Rose{2, 1, 4, "2PI"}, Rose{2, 0, 4, "2PI"}, Rose{3, 1, 3, "PI"},
                          Rose{3, 0, 3, "PI"}, Rose{5, 0, 5, "PI"}}) {
        SCOPED_TRACE(testing::Message() << "rose k = " << r.k << " form " << r.subForm);
        const MPolarCurve c = curveWith(MPolarCurve::kRose, r.subForm, 3, r.k);
        EXPECT_EQ(text(Set::intervalText(c, true)), QString("0 ≤ THETA < ") + r.end);
        MMathList answer = Set::answerLines(c, all, true, lines);
        // A symmetry class of 2 writes its answer over two lines, which pushes the zeros and the
        // maxima down by one line.
        const MSolutionSet* zeros = solutionSetOnLine(answer, 2 + (c.symmetry == 2 ? 1 : 0));
        const MSolutionSet* maxima = solutionSetOnLine(answer, 3 + (c.symmetry == 2 ? 1 : 0));
        ASSERT_NE(zeros, nullptr);
        ASSERT_NE(maxima, nullptr);
        EXPECT_EQ(zeros->getCount(), r.count);
        EXPECT_EQ(maxima->getCount(), r.count);
    }
    {
        SCOPED_TRACE("spiral a = 3");
        const MPolarCurve c = curveWith(MPolarCurve::kSpiral, 0, 3, 0);
        EXPECT_EQ(c.thetaMax, 381);
        EXPECT_EQ(c.halfExtent, 20);
        const QStringList t = lineTexts(Set::answerLines(c, all, true, lines));
        // The spiral's symmetry answer also takes two lines. Because r grows without bound, no
        // maximum is listed.
        EXPECT_EQ(t, (QStringList{"Spiral of Archimedes", "Not symmetric about the origin,",
                                  "polar axis, or line THETA = PI / 2", "r = 0 when THETA = {0}",
                                  "No maximum |r|", "r = 3 * THETA, THETA > 0"}));
        // Plotted past 2π, so its interval has no end.
        EXPECT_EQ(text(Set::intervalText(c, true)), QString("THETA ≥ 0"));
    }
    {
        SCOPED_TRACE("centered circle, degrees");
        const MPolarCurve c = curveWith(MPolarCurve::kCenteredCircle, 0, 5, 0);
        // Only type and zeros are asked. The centered circle r = 5 never reaches 0, and every θ
        // gives the maximum, so no angles are listed.
        const QStringList t =
            lineTexts(Set::answerLines(c, tasks(true, false, true, false), false, lines));
        EXPECT_EQ(
            t, (QStringList{"Circle", "No values of THETA where r = 0", "|r| = 5 for all THETA"}));
        // The false flag gives the interval in degrees, where the true flag above gives radian
        // endpoints.
        EXPECT_EQ(text(Set::intervalText(c, false)), QString("0° ≤ THETA < 360°"));
    }
}

// The listing ends at a value that cannot be evaluated and after 64 values
// of a general solution that never reaches the bound.
TEST(PolarGraphing, ListingIsBounded)
{
    MSolutionSet falling;
    // As n counts up, −n moves away from 3.14, so only the kMaxListed cap ends this listing.
    falling.include(MExpression("-n"), 1);
    EXPECT_EQ(Set::listedMaxima(falling, 3.14, true).getCount(), Set::kMaxListed);
    MSolutionSet failing;
    // 1/(n−1) cannot be evaluated at n = 1, and the listing stops at the first value that fails,
    // leaving one listed value.
    failing.include(MExpression("1/(n-1)"), 1);
    const MSolutionSet listed = Set::listedZeros(failing, 3.14, true);
    EXPECT_EQ(listed.getCount(), 1);
}

TEST(PolarGraphing, TrailingSpaceDirectionsAndTheGraphs)
{
    // A given graph with classify and symmetry, all three: three lines.
    Record o = tasks(true, true, false, false);
    // Every type except the simple circle is switched off, so every drawn curve is a simple
    // circle, and its given graph must appear as the question's shape.
    o.given = Record::kGivenGraph;
    o.typeLimacon = o.typeLemniscate = o.typeCircle = o.typeSpiral = false;
    o.typeRose = false;
    o.typeSimpleCircle = true;
    Set set;
    set.record = o;
    runtimeSrand(5);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->spaceTrailing(), 1920);
    EXPECT_EQ(set.description(), CString("Analyzing Graphs Classic Polar Curves"));
    EXPECT_EQ(set.defaultDirections(),
              CString("Consider each polar graph.  Classify the curve;  and determine if the "
                      "graph is symmetric with respect to the origin, polar axis, and line "
                      "[THETA]=[PI]/[2]."));
    MMathList question = q->question();
    ASSERT_NE(question.getShape(), nullptr);

    struct Case
    {
        bool type, symmetry, zeros, graph, blank;
        int space;
        const char* directions;
    };
    // graph sets graphEquation and blank sets provideGraph. The work and answer shapes must appear
    // only when both are set, and the chosen answer must carry a shape whenever sketching is
    // asked.
    const Case cases[] = {
        {true, false, false, true, false, 3000,
         "Consider each polar equation.  Classify the curve;  and sketch the graph."},
        {false, false, true, true, true, 480,
         "Consider each polar equation over the given interval.  Find the values of [THETA] "
         "where [r] is zero; find the maximum [abs(r)] value and the values of [THETA] where "
         "this occurs;  and sketch the graph."},
        {false, true, false, false, false, 2200,
         "Consider each polar equation.  Determine if the graph is symmetric with respect to "
         "the origin, polar axis, and line [THETA]=[PI]/[2]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Record r = tasks(c.type, c.symmetry, c.zeros, false);
        r.graphEquation = c.graph;
        r.provideGraph = c.blank;
        Set s;
        s.record = r;
        // Every case is reseeded alike, so the cases differ only by their options.
        runtimeSrand(7);
        auto made = make(s);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->spaceTrailing(), c.space);
        EXPECT_EQ(s.defaultDirections(), CString(c.directions));
        EXPECT_EQ(made->workShape() != nullptr, c.graph && c.blank);
        EXPECT_EQ(made->answerShape() != nullptr, c.graph && c.blank);
        MMathList answer = made->choice(made->answerIndex());
        EXPECT_EQ(answer.getShape() != nullptr, c.graph);
    }
}

// Every question of each preset and curve, free response and multiple
// choice: the zeros listed are the whole degrees below θmax where r(θ) = 0,
// the maxima those where |r| is the largest sampled |r|, the symmetry class
// from r(−θ), r(π − θ) and r(θ + π), and no two questions of a set share a
// signature.
TEST(PolarGraphing, AnswersFollowFromSamplingTheCurve)
{
    const int seeds = propertySeeds(300);
    struct Preset
    {
        int given, units;
    };
    int index = 0;
    // units 0 must never ask in radians, and spirals are allowed only when units is nonzero, since
    // a spiral must always be asked in radians.
    for (const Preset& p : {Preset{1, 0}, Preset{1, 1}, Preset{1, 2}, Preset{0, 1}}) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "given " << p.given << " units " << p.units << " mc "
                                            << multipleChoice);
            Record r = tasks(true, true, true, false);
            r.given = p.given;
            r.units = p.units;
            r.typeSimpleCircle = true;
            r.typeSpiral = p.units != 0;
            r.graphEquation = false;
            Set set;
            set.record = r;
            set.multipleChoice = multipleChoice;
            // A distinct seed for each preset and mode, 2100 to 2107, so the eight runs draw
            // different questions.
            runtimeSrand(2100 + 2 * index + multipleChoice);
            std::set<std::vector<int>> signatures;
            // Each of the eight runs makes at least 8 questions, however small the seed budget.
            const int count = std::max(8, seeds / 8);
            for (int i = 0; i < count; ++i) {
                auto q = make(set);
                ASSERT_NE(q, nullptr);
                // The curve of the question just produced. It is read before the next make
                // replaces it.
                const MPolarCurve& c = set.askedCurve();
                if (p.units == 0)
                    EXPECT_FALSE(set.askedInRadians());
                if (c.kind == MPolarCurve::kSpiral)
                    EXPECT_TRUE(set.askedInRadians());
                MMathList answer = q->choice(q->answerIndex());
                // The findEquation task is off, so the four lines are type, symmetry, zeros and
                // maximum, with one extra line when symmetry class 2 or 4 splits over two.
                ASSERT_EQ(answer.lineCount(), c.symmetry == 2 || c.symmetry == 4 ? 5 : 4);
                const int zerosLine = answer.lineCount() - 2;
                // Sampled every whole degree below the end of the interval.
                double largest = 0;
                std::vector<double> rs;
                // Degrees 0 to thetaMax−1 are sampled. Angles without a real r are stored as NaN
                // and are left out of the largest |r|.
                for (int d = 0; d < c.thetaMax; ++d) {
                    double value = 0;
                    rs.push_back(rAt(c, d, value) ? value : NAN);
                    if (!std::isnan(rs.back()))
                        largest = std::max(largest, std::fabs(value));
                }
                std::vector<double> zeros, maxima;
                for (int d = 0; d < c.thetaMax; ++d) {
                    if (std::isnan(rs[d]))
                        continue;
                    double j = 0;
                    // The zero test looks at J, not r. For the lemniscate, J = 1e-12 gives r =
                    // 1e-6, which would fail a 1e-9 test on r.
                    if (jAt(c, d, j) && std::fabs(j) < 1e-9)
                        zeros.push_back(d * M_PI / 180);
                    // Every sampled angle whose |r| ties the largest within 1e-9 counts as a
                    // maximum, so all petal tips are expected.
                    if (std::fabs(std::fabs(rs[d]) - largest) < 1e-9)
                        maxima.push_back(d * M_PI / 180);
                }
                const QStringList t = lineTexts(answer);
                // The samples are collected in ascending degrees and the listed values are sorted,
                // so they pair index by index.
                if (zeros.empty()) {
                    EXPECT_TRUE(t[zerosLine].startsWith("No values of"))
                        << t.join(" | ").toStdString();
                } else {
                    const MSolutionSet* listed = solutionSetOnLine(answer, zerosLine);
                    ASSERT_NE(listed, nullptr) << t.join(" | ").toStdString();
                    std::vector<double> got = valuesOf(*listed);
                    std::sort(got.begin(), got.end());
                    ASSERT_EQ(got.size(), zeros.size()) << t.join(" | ").toStdString();
                    for (size_t k = 0; k < got.size(); ++k)
                        EXPECT_NEAR(got[k], zeros[k], 1e-9);
                }
                const QString maxLine = t[zerosLine + 1];
                if (c.kind == MPolarCurve::kSpiral) {
                    EXPECT_EQ(maxLine, QString("No maximum |r|"));
                } else {
                    EXPECT_TRUE(maxLine.startsWith(QString("|r| = %1 ").arg(largest)))
                        << maxLine.toStdString();
                    // On a centered circle every θ ties for the maximum, so the answer states "for
                    // all THETA" instead of listing a set.
                    if (c.kind == MPolarCurve::kCenteredCircle) {
                        EXPECT_TRUE(maxLine.endsWith("for all THETA"));
                    } else {
                        const MSolutionSet* listed = solutionSetOnLine(answer, zerosLine + 1);
                        ASSERT_NE(listed, nullptr);
                        std::vector<double> got = valuesOf(*listed);
                        std::sort(got.begin(), got.end());
                        ASSERT_EQ(got.size(), maxima.size()) << maxLine.toStdString();
                        for (size_t k = 0; k < got.size(); ++k)
                            EXPECT_NEAR(got[k], maxima[k], 1e-9);
                    }
                }
                // Symmetry: (r, −θ) or (−r, π − θ) on the curve for the polar
                // axis, (r, π − θ) or (−r, −θ) for the line, (r, θ + π) for
                // the origin; r² = J does not see the sign of r.
                const double sign = c.kind == MPolarCurve::kLemniscate ? 1 : -1;
                bool axis = true, line = true, origin = true;
                // Each test must hold at all six angles. A single failure clears its flag.
                for (double d : {11.0, 37.0, 53.0, 71.0, 104.0, 139.0}) {
                    double f = 0, g = 0, h = 0;
                    ASSERT_TRUE(jAt(c, d, f));
                    // For the spiral the negative angle has no value, so only the π − θ
                    // alternative can establish the axis or line symmetry.
                    const bool atMinus = jAt(c, -d, g);
                    const bool atPiMinus = jAt(c, 180 - d, h);
                    const auto same = [](double x, double y) { return std::fabs(x - y) < 1e-9; };
                    axis = axis && ((atMinus && same(g, f)) || (atPiMinus && same(h, sign * f)));
                    line = line && ((atPiMinus && same(h, f)) || (atMinus && same(g, sign * f)));
                    origin = origin && jAt(c, d + 180, g) && same(g, f);
                }
                const int symmetry = axis && line && origin ? 2
                                     : axis                 ? 0
                                     : line                 ? 1
                                     : origin               ? 3
                                                            : 4;
                EXPECT_EQ(c.symmetry, symmetry) << c.name.constData();
                std::vector<int> signature(q->signature(), q->signature() + 7);
                EXPECT_EQ(signature[0], Set::kKindCode);
                if (multipleChoice)
                    EXPECT_GT(q->numChoices(), 3);
                // Once the set accepts the question, it holds the pointer and ownership is
                // released. A rejected question is still deleted by the unique_ptr. An accepted
                // signature already in std::set makes insert return false and fails the check.
                if (set.addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    q.release();
                }
            }
        }
        ++index;
    }
}

} // namespace polar_graphing_test
