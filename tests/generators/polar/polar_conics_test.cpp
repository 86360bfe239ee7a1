// "Polar forms of conic sections": the stored options byte for byte and the
// rules on loading, the vertices and equations of the examples, the
// eccentricity windows, the directions, and the questions over many seeds
// with e, d and the orientation read back off the equation and every
// choice's eccentricity agreeing with its conic.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/IntFractions.h"
#include "generators/polar/MPolarConicsGenerator.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace polar_conics_test {

namespace {

using Record = MPolarConicsOptionsRecord;
using Set = MPolarConicsGenerator;

// Turns the set's next question into an MExpQuestion; if the produced object is of another type
// the dynamic_cast gives null, so callers check the pointer before using it.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Renders an expression the way a question shows it, by wrapping it in an MMathObject inside an
// MMathList and taking the plain text, so tests compare strings such as "3 / 2" or "y = -4".
QString text(const MExpression& e)
{
    return QString(MMathList(MMathObject(e)).plainText());
}

QString text(const MEquation& e)
{
    return QString(MMathList(MMathObject(e)).plainText());
}

// Gives one string per line of a question or choice list, in order; answers are read line by line,
// e.g. "Eccentricity: 0.5" and then "Directrix: x = 2".
QStringList lineTexts(MMathList list)
{
    QStringList lines;
    for (int i = 0; i < list.lineCount(); ++i)
        lines << QString(list.line(i)->plainText());
    return lines;
}

// Builds a record with only the asked items set and the given form chosen by complexity;
// provideGraph is always cleared here, so a test that wants the blank graph sets it afterwards.
// Every other field keeps the Record default.
Record asked(bool eccentricity, bool directrix, bool type, bool equation, bool graph,
             int complexity)
{
    Record r;
    r.findEccentricity = eccentricity;
    r.findDirectrix = directrix;
    r.identifyType = type;
    r.findEquation = equation;
    r.graphEquation = graph;
    r.provideGraph = false;
    r.complexity = complexity;
    return r;
}

// The bytes a fresh set writes: a pair of ints, nine one-byte flags, and a trailing pair of ints.
// The leading int is the one the future-version case below raises to 2, and the trailing pair is
// the one the last case resets to 1, 1.
const QByteArray kDefaults =
    ints({1, 0}) + QByteArray::fromHex("010101010101010001") + ints({1, 1});

} // namespace

// Saves a fresh set, then loads stored bytes that break the dialog's rules and saves them again,
// so each case shows how loading corrects the options.
TEST(PolarConics, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), kDefaults.toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Each case pairs stored bytes with the bytes they save back as; the first two flag bytes that
    // read back as zero show which asked items a given form removes.
    const Case cases[] = {
        {"the defaults", kDefaults, kDefaults},
        {"given e and the directrix: neither asked, the equation may be",
         ints({1, 1}) + QByteArray::fromHex("010101010101010101") + ints({0, 2}),
         ints({1, 1}) + QByteArray::fromHex("010101010100000101") + ints({0, 2})},
        {"given e and the vertices: the directrix stays",
         ints({1, 0}) + QByteArray::fromHex("010101000001010000") + ints({2, 3}),
         ints({1, 0}) + QByteArray::fromHex("010101000000010000") + ints({2, 3})},
        {"given an equation: not the equation; no conic gives the ellipse; no item the graph",
         ints({1, 0}) + QByteArray::fromHex("000000010000000100") + ints({1, 0}),
         ints({1, 0}) + QByteArray::fromHex("010000010000000001") + ints({1, 0})},
        {"given e and the directrix with nothing asked: the equation",
         ints({1, 0}) + QByteArray::fromHex("000100000000000000") + ints({1, 2}),
         ints({1, 0}) + QByteArray::fromHex("000100000000000100") + ints({1, 2})},
        {"values the radio groups lack",
         ints({1, 0}) + QByteArray::fromHex("010101010101010001") + ints({-1, 4}), kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // The load itself must succeed even when the stored options break the rules; only the
        // re-saved bytes show the correction.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Reseeds before each produce so every loaded set is tried with the same random draws.
        runtimeSrand(3);
        // A corrected set, including the one with out-of-range radio values, must still yield a
        // question.
        EXPECT_NE(make(read), nullptr);
    }
    // Complexity is set to 3 before the failing load, so the check on the last line shows a
    // refused load leaves the record as it was.
    Set newer;
    newer.record.complexity = 3;
    EXPECT_THROW(
        loadObject(withOptionBytes<Set>(ints({2, 0}) + QByteArray::fromHex("010101010101010001") +
                                        ints({1, 1})),
                   newer),
        MLoadingFutureVersionException);
    EXPECT_EQ(newer.record.complexity, 3);
}

TEST(PolarConics, VerticesEquationsAndEccentricityWindows)
{
    // reduceIntFraction returns the common divisor and reduces in place: 6/-4 gives 2 and leaves
    // 3/-2, so the sign stays on the denominator.
    int n = 6, d = -4;
    EXPECT_EQ(reduceIntFraction(n, d), 2);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(d, -2);
    n = 5;
    d = 0;
    // A zero denominator is not reduced: the divisor returned is 1 and d stays 0.
    EXPECT_EQ(reduceIntFraction(n, d), 1);
    EXPECT_EQ(d, 0);

    // A parabola, d = 3: one vertex, at 3/2.
    EXPECT_EQ(text(Set::vertexCoordinateAtZero(10, 3)), QString("3 / 2"));
    // Eccentricity in tenths 10 is a parabola, whose denominator 1 − e is zero at θ = π, so no
    // vertex expression is built there.
    EXPECT_FALSE(Set::vertexCoordinateAtPi(10, 3).isWellFormed());
    // e = 0.5 and d = 2: r = ed/(1 − e) = 1/0.5 = 2 at θ = π, a vertex at x = −2.
    EXPECT_EQ(text(Set::vertexCoordinateAtPi(5, 2)), QString("-2"));
    // The third argument scales numerator and denominator: ed = 1 times 4 gives 4, and e = 0.5
    // times 4 gives 2, so no decimal remains.
    EXPECT_EQ(text(Set::conicEquation(5, 2, 4, 0)), QString("r = 4 / (4 + (2 * cos(THETA)))"));
    // With a scale of 1 the form is the standard one, keeping the decimal 0.5; the answers below
    // build their standard form this way.
    EXPECT_EQ(text(Set::conicEquation(5, 2, 1, 0)), QString("r = 1 / (1 + (0.5 * cos(THETA)))"));
    // Orientation 3 is a sine term with a minus sign, so the directrix is horizontal and below the
    // focus: y = −4 for d = 4.
    EXPECT_EQ(text(Set::directrixEquation(4, 3)), QString("y = -4"));

    // Which e each window allows: ed/(1 − e) from 2 to 7 for an ellipse,
    // ed/(e − 1) at most 6 for a hyperbola.
    const auto allowed = [](int from, int to, int d, bool ellipse) {
        std::vector<int> kept;
        for (int e = from; e <= to; ++e) {
            double v = 0;
            EXPECT_TRUE(Set::vertexCoordinateAtPi(e, d).evaluate(v));
            // An ellipse's vertex at π lies left of the origin, so −v is ed/(1 − e); a hyperbola's
            // value there is negative too, so only its size counts.
            if (ellipse ? (-v >= 2 && -v <= 7) : std::fabs(v) <= 6)
                kept.push_back(e);
        }
        return kept;
    };
    // d = 6: e = 0.2 gives 1.2/0.8 = 1.5 (too small), e = 0.5 gives 3/0.5 = 6, e = 0.6 gives
    // 3.6/0.4 = 9 (too large), leaving 3, 4 and 5.
    EXPECT_EQ(allowed(1, 9, 6, true), (std::vector<int>{3, 4, 5}));
    // d = 1: e = 0.7 gives 0.7/0.3 ≈ 2.33 and e = 0.8 gives 4, while e = 0.9 gives 9, past 7.
    EXPECT_EQ(allowed(1, 9, 1, true), (std::vector<int>{7, 8}));
    // d = 3: e = 1.9 gives 5.7/0.9 ≈ 6.33, past 6, and e = 2.0 gives exactly 6, so 20 is the first
    // allowed.
    EXPECT_EQ(allowed(11, 30, 3, false).front(), 20);
}

TEST(PolarConics, DirectionsAndTrailingSpace)
{
    struct Case
    {
        Record options;
        int space;
        const char* directions;
    };
    // Each case pairs asked items with the directions they produce and the trailing space of the
    // question.
    const Case cases[] = {
        {asked(true, true, false, false, false, 0), 1400,
         "Each polar equation describes a conic section with a focus at the origin.  Find the "
         "eccentricity,  and find the equation of the directrix associated with the focus at the "
         "origin."},
        {asked(false, false, true, true, true, 2), 3000,
         "Each problem describes a conic section with a focus at the origin.  Classify the conic "
         "section, write the polar equation in standard form,  and graph the polar equation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        Set set;
        set.record = c.options;
        runtimeSrand(4);
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        // The directions are checked after producing a question, with the set's options fixed by
        // the record.
        EXPECT_EQ(set.defaultDirections(), CString(c.directions));
        EXPECT_EQ(set.description(), CString("Analyzing Polar Conic Sections"));
        EXPECT_EQ(q->spaceTrailing(), c.space);
    }
    // Only the classification: three choices, the three names.
    Set classify;
    classify.record = asked(false, false, true, false, false, 0);
    classify.multipleChoice = 1;
    // Seeded once before the loop, so the ten questions differ while the run stays repeatable.
    runtimeSrand(6);
    for (int i = 0; i < 10; ++i) {
        auto q = make(classify);
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(q->numChoices(), 3);
        QStringList names;
        for (int c = 0; c < 3; ++c)
            names << lineTexts(q->choice(c)).join(" ");
        names.sort();
        // Sorting makes the check independent of choice order: three choices carrying the three
        // names means each conic appears exactly once.
        EXPECT_EQ(names, (QStringList{"Ellipse", "Hyperbola", "Parabola"}));
    }
    // With the blank graph: the working grid and the red overlay.
    Set graphed;
    graphed.record = asked(false, false, false, false, true, 0);
    graphed.record.provideGraph = true;
    runtimeSrand(5);
    auto q = make(graphed);
    ASSERT_NE(q, nullptr);
    // With only the graph asked and provideGraph set, the question keeps 480 of trailing space and
    // carries a work shape, an answer shape, and a shape on the correct choice.
    EXPECT_EQ(q->spaceTrailing(), 480);
    EXPECT_NE(q->workShape(), nullptr);
    EXPECT_NE(q->answerShape(), nullptr);
    EXPECT_NE(q->choice(q->answerIndex()).getShape(), nullptr);
}

// A wrong choice that changes the conic's type draws its eccentricity
// anew: a parabola's 1 never stays with an ellipse or a hyperbola, nor a
// hyperbola's e with a parabola.
TEST(PolarConics, AVariantOfAnotherTypeHasItsOwnEccentricity)
{
    // Three option sets, asking the directrix, the eccentricity, or neither besides the type, so
    // variants are drawn under each mix.
    for (const Record& options :
         {asked(false, true, true, false, false, 3), asked(true, false, true, false, false, 0),
          asked(false, false, true, false, false, 0)}) {
        Set set;
        set.record = options;
        runtimeSrand(41);
        for (int i = 0; i < 40; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            for (int v = 0; v < 10; ++v) {
                // Each call draws another variant answer on the set's current question; its
                // eccentricity and type are read back from the set right after.
                set.buildVariantAnswer();
                const int e = set.currentEccentricityTenths();
                // Tenths decide the type: 10 is a parabola, 7 an ellipse, and 15 a hyperbola, and
                // the set's own type must match.
                const int type = e == 10  ? Set::kParabola
                                 : e < 10 ? Set::kEllipse
                                          : Set::kHyperbola;
                ASSERT_EQ(set.currentType(), type) << "e = " << e / 10.0;
            }
        }
    }
}

// Every question of each given form, free response and multiple choice:
// read off the shown equation (1/r = 1/(ed) ± cos θ/d or ± sin θ/d) or the
// given eccentricity and directrix, the answer's eccentricity, directrix,
// name and standard form agree; every choice names the conic its own
// eccentricity makes; no two questions share a signature.
TEST(PolarConics, AnswersFollowFromTheConic)
{
    // The seed count scales the run; count below uses a tenth of it but never fewer than 8
    // questions per preset and mode, e.g. 30 for 300.
    const int seeds = propertySeeds(300);
    struct Preset
    {
        int complexity;
        bool directrix;
    };
    // Without the directrix a parabola's wrong choices change the conic.
    const Preset presets[] = {{0, true}, {1, true}, {2, false}, {3, true}, {0, false}};
    int index = 0;
    for (const Preset& preset : presets) {
        const int complexity = preset.complexity;
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " directrix "
                                            << preset.directrix << " mc " << multipleChoice);
            Set set;
            // The eccentricity is asked only when an equation is shown, and the equation only when
            // e is given.
            set.record =
                asked(complexity < 2, preset.directrix, true, complexity >= 2, false, complexity);
            // Units 2 is the third radio, "eitherUnits", in the dialog's order.
            set.record.units = 2;
            set.record.typeParabola = true;
            set.multipleChoice = multipleChoice;
            // Each preset and mode has its own seed, so the ten runs draw different questions yet
            // repeat from run to run.
            runtimeSrand(3100 + 2 * index + multipleChoice);
            std::set<std::vector<int>> signatures;
            const int count = std::max(8, seeds / 10);
            for (int i = 0; i < count; ++i) {
                auto q = make(set);
                ASSERT_NE(q, nullptr);
                MMathList question = q->question();
                double e = 0, d = 0;
                int orientation = 0;
                if (complexity < 2) {
                    const MEquation* shown = question.getAt(0)->equation();
                    ASSERT_NE(shown, nullptr);
                    const MExpression r = shown->rightSide();
                    // Evaluates r at an angle in degrees and returns 1/r, which is linear in cos θ
                    // and sin θ: 1/r = 1/(ed) ± cos θ/d or ± sin θ/d.
                    const auto inverse = [&](double degrees) {
                        double value = 0;
                        EXPECT_TRUE(r.evaluateAt(degrees, value, 0)) << degrees;
                        return 1 / value;
                    };
                    const double a = 10;
                    // Cos and sin flip sign from a to a + 180, so the mean keeps the constant
                    // 1/(ed) and the half difference keeps qc·cos a + qs·sin a.
                    const double p = (inverse(a) + inverse(a + 180)) / 2;
                    const double plus = (inverse(a) - inverse(a + 180)) / 2;
                    // At −a and 180 − a the cosine keeps its sign pattern and the sine's flips,
                    // giving qc·cos a − qs·sin a; the sum and the difference then isolate qc and
                    // qs. Using a = 10 keeps both cos a and sin a nonzero.
                    const double minus = (inverse(-a) - inverse(180 - a)) / 2;
                    const double qc = (plus + minus) / 2 / std::cos(a * M_PI / 180);
                    const double qs = (plus - minus) / 2 / std::sin(a * M_PI / 180);
                    const bool cosine = std::fabs(qc) > std::fabs(qs);
                    const double q1 = cosine ? qc : qs;
                    // The coefficient is ±1/d and the constant is 1/(ed); e.g. 1/r = 1 + 0.5 cos θ
                    // gives d = 2, e = 0.5 and orientation 0.
                    d = 1 / std::fabs(q1);
                    e = std::fabs(q1) / p;
                    // Orientation numbers are 0 for +cos, 1 for −cos, 2 for +sin and 3 for −sin,
                    // the same numbering the directrix text and the signature use.
                    orientation = (cosine ? 0 : 2) + (q1 < 0 ? 1 : 0);
                    EXPECT_NEAR(cosine ? qs : qc, 0, 1e-9);
                } else {
                    const QStringList given = lineTexts(question);
                    ASSERT_TRUE(given[0].startsWith("Eccentricity: "));
                    // "Eccentricity: " is 14 characters, so mid(14) is the number.
                    e = given[0].mid(14).toDouble();
                    if (complexity == 2) {
                        // The second given line reads like "Directrix: y = -4": the part after ":
                        // " gives the axis, the part after "= " gives the signed distance.
                        const QString dir = given[1].section(": ", 1);
                        const bool y = dir.startsWith("y");
                        d = std::fabs(dir.section("= ", 1).toDouble());
                        orientation = (y ? 2 : 0) + (dir.contains("-") ? 1 : 0);
                    } else {
                        // Vertices are not parsed back, so d and orientation come from the set
                        // itself; only the label is checked, singular for a parabola's one vertex.
                        d = set.askedD();
                        orientation = set.askedOrientation();
                        EXPECT_TRUE(given[1].startsWith(e == 1 ? "Vertex: " : "Vertices: "));
                    }
                }
                EXPECT_NEAR(e, set.askedEccentricityTenths() / 10.0, 1e-9);
                EXPECT_NEAR(d, set.askedD(), 1e-9);
                EXPECT_EQ(orientation, set.askedOrientation());
                // The type number here is 0 for an ellipse, 1 for a parabola and 2 for a
                // hyperbola, the order of names below.
                const int type = std::fabs(e - 1) < 1e-9 ? 1 : e < 1 ? 0 : 2;
                EXPECT_EQ(type, set.askedType());
                const char* names[3] = {"Ellipse", "Parabola", "Hyperbola"};
                // Only the first seven signature ints are kept; entries 1 to 4 must carry the
                // type, orientation, d and e in tenths.
                std::vector<int> signature(q->signature(), q->signature() + 7);
                EXPECT_EQ(signature[1], type);
                EXPECT_EQ(signature[2], orientation);
                EXPECT_EQ(signature[3], int(std::lround(d)));
                EXPECT_EQ(signature[4], int(std::lround(10 * e)));
                const QStringList answer = lineTexts(q->choice(q->answerIndex()));
                // Orientation 3 with d = 4 gives "Directrix: y = -4", matching
                // directrixEquation(4, 3) above.
                const QString directrix = QString("Directrix: %1 = %2")
                                              .arg(orientation >= 2 ? "y" : "x")
                                              .arg(orientation % 2 ? -d : d);
                if (complexity < 2) {
                    EXPECT_EQ(answer[0], QString("Eccentricity: %1").arg(e));
                    if (preset.directrix)
                        EXPECT_EQ(answer[1], directrix);
                } else if (complexity == 3) {
                    EXPECT_EQ(answer[0], directrix);
                }
                EXPECT_TRUE(answer.contains(names[type])) << answer.join(" | ").toStdString();
                if (complexity >= 2) {
                    // The standard form uses scale 1, so a decimal e stays in the denominator, as
                    // with 0.5 above.
                    const QString standard =
                        QString(MMathList(MMathObject(Set::conicEquation(int(std::lround(10 * e)),
                                                                         int(std::lround(d)), 1,
                                                                         orientation)))
                                    .plainText());
                    EXPECT_EQ(answer.last(), standard);
                }
                // Each choice's conic fits its own eccentricity.
                for (int c = 0; c < q->numChoices(); ++c) {
                    const QStringList lines = lineTexts(q->choice(c));
                    // −1 marks a choice with no eccentricity line; such a choice is skipped.
                    double ce = -1;
                    QString name;
                    for (const QString& l : lines) {
                        if (l.startsWith("Eccentricity: "))
                            ce = l.mid(14).toDouble();
                        for (const char* n : names)
                            if (l == n)
                                name = n;
                    }
                    if (ce < 0)
                        continue;
                    const int ct = std::fabs(ce - 1) < 1e-9 ? 1 : ce < 1 ? 0 : 2;
                    EXPECT_EQ(name, QString(names[ct])) << lines.join(" | ").toStdString();
                }
                // Only a question the set accepts counts: its signature must be new, and the
                // pointer gives it up so it is not deleted at the end of this loop pass.
                if (set.addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    q.release();
                }
            }
        }
        ++index;
    }
}

} // namespace polar_conics_test
