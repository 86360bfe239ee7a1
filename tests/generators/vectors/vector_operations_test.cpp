// "Operations" of the plane vectors: the stored options byte for byte and
// the rules on loading, the shared scalar, the title, the answer lines of
// the examples, the zero vector and the empty answer drawn anew, the
// sub-kinds, and the questions over many seeds with every resultant
// recomputed by component arithmetic.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVectorOperationsGenerator.h"
#include "generators/vectors/VectorScalars.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace vector_operations_test {

namespace {

using Record = MVectorOperationsOptionsRecord;
using Set = MVectorOperationsGenerator;

// Appends each value as one byte, in order. Only 0 and 1 are passed here, so the char conversion
// never changes a value.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Takes ownership of the produced question. The dynamic_cast yields null when the produced object
// is not an MExpQuestion, so every caller asserts non-null before use.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Both coordinates start at NaN. If evaluate leaves its argument untouched on failure, a bad
// component shows as NaN instead of a stale number; evaluate's own result is not checked here.
MVector valueOf(const MExpVector2D& v)
{
    double x = NAN;
    double y = NAN;
    v.x().evaluate(x);
    v.y().evaluate(y);
    return MVector(x, y);
}

// Reads the first item of an answer line as a 2D vector, preferring a stored vector payload over
// converting the expression. It returns false when the item is missing, cannot be converted, or
// either coordinate is not finite.
bool vectorOfLine(const MMathList& line, MVector& out)
{
    const MMathObject* item = line.getAt(0);
    const MExpression* e = item ? item->expression() : nullptr;
    if (!e)
        return false;
    MExpVector2D v;
    if (const MExpVector2D* payload = e->vector2DPayload())
        v = *payload;
    else if (!e->toVector2D(v))
        return false;
    out = valueOf(v);
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// "(x, y)" read back.
MPoint pointOf(const MMathObject* item)
{
    const QString text = item->plainText().toQString().remove('(').remove(')');
    return MPoint(text.section(',', 0, 0).toDouble(), text.section(',', 1, 1).toDouble());
}

// Starts from a default record, so every option other than the five operation flags keeps its
// default.
Record withOperations(bool opposite, bool unit, bool scalar, bool sum, bool combination)
{
    Record r;
    r.opOpposite = opposite;
    r.opUnitVector = unit;
    r.opScalar = scalar;
    r.opSumDifference = sum;
    r.opLinearCombination = combination;
    return r;
}

} // namespace

// The default set's option bytes are compared as hex strings, so a mismatch shows at its byte
// position.
TEST(VectorOperations, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0, 0}) + flagBytes({0, 0, 1, 0, 0, 1, 0, 1, 1, 0})).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // The first case must round-trip unchanged. The other two are stored states that the loader
    // rewrites, and the normalised bytes are what optionBytes gives back after loading.
    const Case cases[] = {
        {"every flag as stored", ints({1, 1, 1}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         ints({1, 1, 1}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"nothing given, done or shown; a format the dialog lacks",
         ints({1, 0, 7}) + flagBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 1, 0, 1, 0})},
        {"unit vectors by magnitude and direction alone, only their measures",
         ints({1, 0, 0}) + flagBytes({0, 1, 0, 0, 1, 0, 0, 0, 0, 1}),
         ints({1, 0, 0}) + flagBytes({0, 1, 0, 0, 1, 0, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // The seed is reset just before each build, so a failing question reproduces with the same
        // draw.
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
    }
    Set newer;
    // Raising the first stored int from 1 to 2 makes the load fail, and the target set's record
    // stays equal to a default one.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0, 0}) + flagBytes({0, 0, 1, 0, 0, 1, 0, 1, 1, 0})),
        newer));
    EXPECT_EQ(newer.record, Record());
}

TEST(VectorOperations, ScalarsOfTheSharedDraw)
{
    runtimeSrand(5);
    int roots = 0;
    const int draws = 4000;
    std::set<double> seen;
    for (int i = 0; i < draws; ++i) {
        const MExpression s = randomVectorScalar(true, false);
        double value = 0;
        ASSERT_TRUE(s.evaluate(value));
        // Values within 1e-9 of sqrt(2) or sqrt(3) are counted as roots and skip the integer
        // checks.
        if (std::fabs(value - std::sqrt(2.0)) < 1e-9 || std::fabs(value - std::sqrt(3.0)) < 1e-9) {
            ++roots;
            continue;
        }
        // Every other draw must be an integer with 2 <= |value| <= 10, which allows exactly 18
        // values (±2 to ±10); the size check below demands that all 18 appear.
        EXPECT_EQ(value, std::round(value));
        EXPECT_NE(value, 0);
        EXPECT_NE(std::fabs(value), 1);
        EXPECT_LE(std::fabs(value), 10);
        seen.insert(value);
    }
    // About a quarter of the draws must be roots: around 1000 of 4000, within 0.03 of the ratio.
    EXPECT_NEAR(double(roots) / draws, 0.25, 0.03);
    EXPECT_EQ(seen.size(), 18u);
    bool one = false;
    // With the other argument pair zero is still excluded, but ±1 must appear at least once in 400
    // draws.
    for (int i = 0; i < 400; ++i) {
        double value = 0;
        ASSERT_TRUE(randomVectorScalar(false, true).evaluate(value));
        EXPECT_NE(value, 0);
        one = one || std::fabs(value) == 1;
    }
    EXPECT_TRUE(one);
}

TEST(VectorOperations, TitleAndDirections)
{
    // Operations are listed in a fixed order whatever the argument order: withOperations passes
    // unit before scalar, yet Scaling comes before Unit Vector.
    EXPECT_EQ(QString(Set::titleFor(withOperations(false, true, true, false, false))),
              QString("Vector Operations: Scaling, Unit Vector"));
    EXPECT_EQ(QString(Set::titleFor(withOperations(true, true, true, true, true))),
              QString("Vector Operations: Opposite Vector, Scaling, Addition, Linear Combination, "
                      "Unit Vector"));
    EXPECT_EQ(QString(Set::titleFor(withOperations(false, false, false, true, false))),
              QString("Vector Operations: Addition"));
    struct Case
    {
        bool resultant, magDir;
        int format;
        const char* directions;
    };
    // The directions depend only on answerResultant, answerMagDir and vectorFormat; with neither
    // part asked, the sentence names only the measures.
    for (const Case& c :
         {Case{true, false, 0, "Find the component form of the resultant vector."},
          Case{true, true, 0,
               "Find the component form, magnitude, and direction angle of the resultant vector."},
          Case{false, true, 0, "Find the magnitude and direction angle of the resultant vector."},
          Case{true, false, 1,
               "Express the resultant vector as a linear combination of unit vectors i and j."},
          Case{true, true, 1,
               "Express the resultant vector as a linear combination of unit vectors i and j, "
               "and find the magnitude and direction angle."}}) {
        Record r;
        r.answerResultant = c.resultant;
        r.answerMagDir = c.magDir;
        r.vectorFormat = c.format;
        auto set = setWith<Set>(r, 0);
        runtimeSrand(6);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        // The prompt is the same across all five cases; only the directions change.
        EXPECT_EQ(QString(q->prompt()), QString("Complete the indicated operation:"));
    }
}

TEST(VectorOperations, AnswerLinesOfExamples)
{
    Record r;
    r.answerMagDir = true;
    const MExpVector2D v(MExpression(2), MExpression(3));
    MMathList answer = Set::answerFor(r, Set::kGivenComponents, Set::kScalar, v);
    ASSERT_EQ(answer.lineCount(), 2);
    // For (2, 3) the magnitude is sqrt(4 + 9) = sqrt(13), which is not whole, so an approximation
    // 3.606 follows; the direction is atan2(3, 2) ≈ 56.31 degrees.
    EXPECT_EQ(QString(answer.line(1)->plainText()), QString("root(2, 13) ~= 3.606; 56.31DEGREES"));
    const MExpVector2D whole(MExpression(-3), MExpression(4));
    answer = Set::answerFor(r, Set::kGivenPoints, Set::kOpposite, whole);
    // (-3, 4) has magnitude exactly 5, so only the number is written; atan2(4, -3) ≈ 126.87
    // degrees, in the second quadrant.
    EXPECT_EQ(QString(answer.line(1)->plainText()), QString("5; 126.87DEGREES"));
    // The unit vector: only its direction.
    answer = Set::answerFor(r, Set::kGivenComponents, Set::kUnitVector, whole.unit());
    // A unit vector's line carries only the direction, and that direction equals the direction of
    // the vector it came from.
    EXPECT_EQ(QString(answer.line(1)->plainText()), QString("126.87DEGREES"));
    // In the linear-combination format.
    r.vectorFormat = 1;
    answer = Set::answerFor(r, Set::kGivenComponents, Set::kScalar, whole);
    // vectorFormat 1 writes the components as multiples of i and j.
    EXPECT_EQ(QString(answer.line(0)->plainText()), QString("(-3 * i) + (4 * j)"));
}

// The set's own build, seen from inside.
struct Probe : Set
{
    using Set::answerContent;
    using Set::restart;
};

// A sum or difference can be the zero vector, whose direction would read
// 0 degrees: such a build is drawn anew, and every accepted build has a
// resultant with a direction. A unit vector given by magnitude and direction
// with only its measures asked is drawn anew at once, not after 200 refused
// wrong choices.
TEST(VectorOperations, NoZeroDirectionsAndNoEmptyAnswers)
{
    Record sums = withOperations(false, false, false, true, false);
    sums.answerMagDir = true;
    // Probe exposes restart and answerContent, so a single buildQuestion call can be inspected
    // without producing a whole question.
    Probe probe;
    probe.record = sums;
    int redrawn = 0;
    // Seeds 840 and 967 draw u = v for u - v or -u + v.
    for (unsigned seed = 800; seed <= 1000; ++seed) {
        runtimeSrand(seed);
        // restart is cleared before each build, so after the build it shows whether this build
        // alone asked to be drawn anew.
        probe.restart = false;
        probe.buildQuestion(false);
        const MVector r = probe.asked().resultant.numericValue();
        if (probe.restart) {
            ++redrawn;
            continue;
        }
        // Each accepted build must have a non-zero resultant, and its answer must keep its second,
        // magnitude and direction, line.
        ASSERT_FALSE(r.x == 0 && r.y == 0) << "seed " << seed;
        EXPECT_EQ(probe.answerContent.lineCount(), 2);
    }
    // Exactly two seeds in 800..1000 are redrawn.
    EXPECT_EQ(redrawn, 2);
    // The set offers a unit vector or scaling, given only by magnitude and direction, with only
    // the measures asked. The unit vector would leave nothing to answer, so every produced
    // question must be a scaling.
    Record empty = withOperations(false, true, true, false, false);
    empty.givenComponents = false;
    empty.givenMagDir = true;
    empty.answerResultant = false;
    empty.answerMagDir = true;
    auto measures = setWith<Set>(empty, 1);
    runtimeSrand(9);
    for (int i = 0; i < 40; ++i) {
        const auto q = make(*measures);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(measures->operation(), Set::kScalar);
        // At most 60 candidates per question shows the empty unit-vector draw is dropped early.
        EXPECT_LE(measures->lastCandidates(), 60);
        EXPECT_GT(q->choice(q->answerIndex()).lineCount(), 0);
    }
}

TEST(VectorOperations, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        Record presets;
    };
    const Case cases[] = {
        {"MVectorOperationsAddGenerator", withOperations(false, false, false, true, false)},
        {"MVectorOperationsOppositeGenerator", withOperations(true, false, false, false, false)},
        {"MVectorOperationsScalarGenerator", withOperations(false, false, true, false, false)},
        {"MVectorOperationsUnitGenerator", withOperations(false, true, false, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sub-kind is created by its class name and must report that name. Both the set and
        // its dialog must carry the sub-kind's presets.
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record, c.presets);
        ASSERT_NE(set->dialog(), nullptr);
        EXPECT_EQ(set->dialog()->record, c.presets);
        // The record is reset before storing. Reading back a default record shows the presets are
        // not reapplied on load, while the runtime class is still the sub-kind.
        set->record = Record();
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, Record());
    }
    // The parent class starts from the default record, with no presets.
    const auto parent = createByName<Set>("MVectorOperationsGenerator");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->record, Record());
}

// Every question of each preset and form, free response and multiple
// choice (in component form; the other format is the examples'): the given vectors read back from the question (points, or the
// equation), the resultant recomputed by component arithmetic from them and
// the drawn scalars, its magnitude sqrt(x^2 + y^2) and direction atan2 in
// [0, 360).
TEST(VectorOperations, ResultantsByComponentArithmetic)
{
    // Each of the 18 combinations builds max(6, seeds / 20) questions.
    const int seeds = propertySeeds(300);
    for (int form = 0; form < 3; ++form) {
        for (int preset = 0; preset < 3; ++preset) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                SCOPED_TRACE(testing::Message() << "form " << form << " preset " << preset
                                                << " mc " << multipleChoice);
                // Preset 0 enables all five operations, preset 1 scaling and addition, and preset
                // 2 unit vector and linear combination; answerMagDir is off only for preset 1.
                Record r = preset == 0   ? withOperations(true, true, true, true, true)
                           : preset == 1 ? withOperations(false, false, true, true, false)
                                         : withOperations(false, true, false, false, true);
                r.givenComponents = form == 0;
                r.givenPoints = form == 1;
                r.givenMagDir = form == 2;
                r.answerMagDir = preset != 1;
                auto set = setWith<Set>(r, multipleChoice);
                // Each combination gets its own seed: 900 + 6*form + 2*preset + multipleChoice
                // covers 900..917 with no repeats.
                runtimeSrand(900 + 6 * form + 2 * preset + multipleChoice);
                const int count = std::max(6, seeds / 20);
                for (int i = 0; i < count; ++i) {
                    const auto q = make(*set);
                    ASSERT_NE(q, nullptr);
                    ASSERT_EQ(set->givenForm(), form);
                    const int op = set->operation();
                    MMathList shown = q->question();
                    // u and v start as the set's stored vectors; where the form allows, u is then
                    // replaced by what is read back from the question text.
                    MVector u = valueOf(set->asked().u);
                    const MVector v = valueOf(set->asked().v);
                    if (form == 1) {
                        const MMathList* first = shown.line(0);
                        ASSERT_NE(first, nullptr);
                        // Items 3 and 7 of the first line hold the two points, and the given
                        // vector is the second minus the first. For example, (1, 2) and (4, -1)
                        // give (3, -3).
                        const MPoint a = pointOf(first->getAt(3));
                        const MPoint b = pointOf(first->getAt(7));
                        EXPECT_FALSE(a == b);
                        EXPECT_EQ(u.x, b.x - a.x);
                        EXPECT_EQ(u.y, b.y - a.y);
                    } else if (form == 0) {
                        const auto given = equationsOf(*shown.line(0));
                        ASSERT_EQ(given.size(), 1u);
                        MExpVector2D read;
                        const MExpression& rhs = given[0]->rhs();
                        if (const MExpVector2D* payload = rhs.vector2DPayload())
                            read = *payload;
                        else
                            ASSERT_TRUE(rhs.toVector2D(read)) << rhs.plainText().constData();
                        u = valueOf(read);
                        EXPECT_NEAR(u.x, valueOf(set->asked().u).x, 1e-9);
                        EXPECT_NEAR(u.y, valueOf(set->asked().u).y, 1e-9);
                        // For sums and linear combinations, the shown x component must be an
                        // integer of at most 12 in absolute value.
                        if (op == Set::kSumDifference || op == Set::kLinearCombination) {
                            EXPECT_EQ(u.x, std::round(u.x));
                            EXPECT_LE(std::fabs(u.x), 12);
                        }
                    } else {
                        // When given by magnitude and direction, u's length must be a whole number
                        // from 2 to 25.
                        const double m = u.length();
                        EXPECT_NEAR(m, std::round(m), 1e-6);
                        EXPECT_GE(m, 2 - 1e-9);
                        EXPECT_LE(m, 25 + 1e-9);
                    }
                    double s1 = 0;
                    double s2 = 0;
                    set->asked().s1.evaluate(s1);
                    set->asked().s2.evaluate(s2);
                    MVector expected;
                    switch (op) {
                    case Set::kOpposite:
                        expected = MVector(-u.x, -u.y);
                        break;
                    case Set::kScalar:
                        EXPECT_NE(std::fabs(s1), 1);
                        expected = MVector(s1 * u.x, s1 * u.y);
                        break;
                    case Set::kSumDifference: {
                        // The pattern picks the signs: su is +1 for pattern <= 2 and sv is -1 for
                        // odd patterns. So 1 gives u - v, 2 gives u + v, 3 gives -u - v and 4
                        // gives -u + v.
                        const double su = set->asked().pattern <= 2 ? 1 : -1;
                        const double sv = set->asked().pattern % 2 == 1 ? -1 : 1;
                        expected = MVector(su * u.x + sv * v.x, su * u.y + sv * v.y);
                        break;
                    }
                    case Set::kLinearCombination:
                        EXPECT_NE(s1, 0);
                        EXPECT_NE(s2, 0);
                        expected = MVector(s1 * u.x + s2 * v.x, s1 * u.y + s2 * v.y);
                        break;
                    default: {
                        // Pattern 1 gives the opposite unit vector -u/|u|; any other pattern gives
                        // u/|u|. For example, u = (-3, 4) with pattern 0 gives (-0.6, 0.8).
                        const double k = (set->asked().pattern == 1 ? -1 : 1) / u.length();
                        expected = MVector(k * u.x, k * u.y);
                        break;
                    }
                    }
                    MMathList answer = q->choice(q->answerIndex());
                    MVector written;
                    ASSERT_TRUE(vectorOfLine(*answer.line(0), written))
                        << answer.line(0)->plainText().constData();
                    // In the magnitude-and-direction form the written components may differ by
                    // 0.005; in the other forms they must match within 1e-9.
                    const double tolerance = form == 2 ? 0.005 + 1e-9 : 1e-9;
                    EXPECT_NEAR(written.x, expected.x, tolerance);
                    EXPECT_NEAR(written.y, expected.y, tolerance);
                    // The second line is expected whenever magnitude and direction are asked,
                    // except for a unit vector given by magnitude and direction.
                    const bool magDirLine = r.answerMagDir && !(op == Set::kUnitVector && form == 2);
                    ASSERT_EQ(answer.lineCount(), magDirLine ? 2 : 1);
                    if (!magDirLine)
                        continue;
                    const QString text = QString(answer.line(1)->plainText());
                    ASSERT_GT(expected.length(), 1e-9);
                    // atan2 returns (-180, 180], and negative results are shifted by 360. For
                    // example, (1, -1) gives -45, then 315.
                    double direction = std::atan2(expected.y, expected.x) * 180 / M_PI;
                    if (direction < 0)
                        direction += 360;
                    // The angle is the text after the last "; ", up to DEGREES.
                    const QString angle = text.section("; ", -1).section("DEGREES", 0, 0);
                    const double shownAngle = angle.toDouble();
                    // A difference of 360 is also accepted, so a shown 0.00 passes against a
                    // computed 359.998.
                    EXPECT_TRUE(std::fabs(shownAngle - direction) < 0.005 + 1e-9 ||
                                std::fabs(std::fabs(shownAngle - direction) - 360) < 0.005 + 1e-9)
                        << text.toStdString() << " vs " << direction;
                    EXPECT_LT(shownAngle, 360);
                    // A unit vector's line has no magnitude to check.
                    if (op != Set::kUnitVector) {
                        const QString magnitude = text.section("; ", 0, 0);
                        // A magnitude written with "~=" or " = " is read from its last
                        // space-separated word, so "root(2, 13) ~= 3.606" gives 3.606; otherwise
                        // the whole text is the number.
                        const double shownMagnitude =
                            (magnitude.contains("~=") || magnitude.contains(" = "))
                                ? magnitude.section(' ', -1).toDouble()
                                : magnitude.toDouble();
                        EXPECT_NEAR(shownMagnitude, expected.length(),
                                    form == 2 ? 0.005 + 1e-6 : 0.0005 + 1e-9)
                            << text.toStdString();
                    }
                }
            }
        }
    }
}

} // namespace vector_operations_test
