// "Right triangle trig: Finding ratios": the stored options, the dialog's
// rules on options from files, the sides' limits, four-decimal values, and
// the questions of every kind over many seeds checked against the sides
// (or the other ratio) with the standard library's functions.

#include "trig_support.h"

#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace right_triangle_ratios_test {

namespace {

using Record = MRightTriTrigRatiosOptionsRecord;
using Set = MRightTriTrigRatiosGeneratorTRV;

// The six functions at an angle in radians, by the standard library.
double ratioAt(int code, double radians)
{
    // Codes 0 to 5 are sin, cos, tan, csc, sec and cot; any other code falls to cotangent.
    switch (code) {
    case 0:
        return std::sin(radians);
    case 1:
        return std::cos(radians);
    case 2:
        return std::tan(radians);
    case 3:
        return 1 / std::sin(radians);
    case 4:
        return 1 / std::cos(radians);
    default:
        return 1 / std::tan(radians);
    }
}

// The ratio of the sides: opposite a, adjacent b, hypotenuse c.
double ratioOfSides(int code, double a, double b, double c)
{
    // Builds all six ratios and then indexes them, so code must be 0 to 5. For the 3-4-5 triangle
    // (a=3, b=4, c=5), code 2 gives 0.75 and code 4 gives 1.25.
    const double values[6] = {a / c, b / c, a / b, c / a, c / b, b / a};
    return values[code];
}

// The acute angle at which the function takes the value.
double angleOfRatio(int code, double v)
{
    // The reciprocal codes invert v before the inverse function. For example, csc 2 becomes
    // asin(0.5), which is about 0.5236 radians (30 degrees).
    switch (code) {
    case 0:
        return std::asin(v);
    case 1:
        return std::acos(v);
    case 2:
        return std::atan(v);
    case 3:
        return std::asin(1 / v);
    case 4:
        return std::acos(1 / v);
    default:
        return std::atan(1 / v);
    }
}

// Plain text of a math list, used where the test compares shown strings rather than values.
QString text(const MMathList& list)
{
    return list.plainText().toQString();
}

} // namespace

TEST(RightTriangleRatios, OptionBytesAndTheDialogsRulesOnRead)
{
    Set set;
    // Expected eleven option values of a default set. Positions 2 to 7 are the six ratio switches,
    // all on.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // Each case pairs the stored bytes with what optionBytes must return after loading. The first
    // case is valid and comes back unchanged. In the last case, the negative final index falls
    // back to its default of 1, so the two-ratio rule for the other-ratio kind (3) does not add
    // cosine.
    const Case cases[] = {
        {ints({1, 1, 1, 0, 1, 0, 0, 1, 2, 1, 3}), ints({1, 1, 1, 0, 1, 0, 0, 1, 2, 1, 3})},
        // Indexes past their radio groups take the defaults.
        {ints({1, 4, 7, 0, 0, 0, 0, 0, 3, 2, 9}), ints({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1})},
        // No ratio at all: sine.
        {ints({1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}), ints({1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0})},
        // Another ratio needs two: sine and cosine, or sine beside tangent.
        {ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), ints({1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3})},
        {ints({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3}), ints({1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 3})},
        {ints({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, -3}), ints({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        // The trace names the stored bytes in hex.
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Every normalised set must still produce a question.
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    // Bytes with a leading 2 in place of 1 must fail to load.
    Set newer;
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1})), newer));
}

TEST(RightTriangleRatios, SidesAboveTwentyFiveAreRedrawn)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* c;
        bool allowed;
    };
    // The limit is 25 on every side, and 25 itself passes. 20-21-29 fails on its 29. The
    // hypotenuse 5√26, about 25.50, fails, while 2√13, about 7.21, passes.
    for (const Case& k : {Case{"24", "7", "25", true}, Case{"20", "21", "29", false},
                          Case{"4", "6", "2*sqrt(13)", true}, Case{"5", "25", "5*sqrt(26)", false},
                          Case{"3", "4", "5", true}}) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(Set::sidesWithinLimit(MExpression(k.a), MExpression(k.b), MExpression(k.c)),
                  k.allowed);
    }
    // The draw keeps to them, as whole triples or with a radical.
    runtimeSrand(3);
    int radicals = 0;
    for (int i = 0; i < 300; ++i) {
        MExpression a, b, c;
        // Each diagram triangle must satisfy a² + b² = c², keep within the limit, and have its
        // angle atan(a/b) between 15 and 75 degrees.
        ASSERT_TRUE(Set::drawExactTriangle(Record::kDiagram, a, b, c));
        double va = 0, vb = 0, vc = 0;
        ASSERT_TRUE(a.evaluate(va) && b.evaluate(vb) && c.evaluate(vc));
        EXPECT_TRUE(nearlySame(va * va + vb * vb, vc * vc));
        EXPECT_TRUE(Set::sidesWithinLimit(a, b, c));
        const double angle = std::atan(va / vb) * 180 / kPi;
        EXPECT_GE(angle, 15);
        EXPECT_LE(angle, 75);
        // A triangle counts as whole when its three sides differ in total from the nearest
        // integers by less than 1e-9; otherwise some side holds a radical.
        const bool whole = std::fabs(va - std::round(va)) + std::fabs(vb - std::round(vb)) +
                               std::fabs(vc - std::round(vc)) <
                           1e-9;
        radicals += whole ? 0 : 1;
    }
    // Between 60 and 240 of the 300 draws hold a radical, so both forms turn up.
    EXPECT_GT(radicals, 60);
    EXPECT_LT(radicals, 240);
}

TEST(RightTriangleRatios, ValuesToFourDecimals)
{
    struct Case
    {
        int code;
        double degrees;
        const char* shown;
    };
    // ratioValueText takes degrees and rounds to four places. Sec 80 is 1/0.173648, which shows as
    // 5.7588; cot 89 is 0.017455, which shows as 0.0175; tan 90 shows as "Undefined".
    for (const Case& c : {Case{0, 30, "0.5000"}, Case{2, 45, "1.0000"}, Case{1, 60, "0.5000"},
                          Case{0, 37, "0.6018"}, Case{4, 80, "5.7588"}, Case{5, 89, "0.0175"},
                          Case{2, 90, "Undefined"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(text(Set::ratioValueText(c.code, c.degrees)), QString(c.shown));
    }
}

namespace {

struct Config
{
    const char* name;
    Record options;
};

std::vector<Config> configs()
{
    // Easy uses three given sides (givenSides 1), the diagram kind, and no csc, sec or cot.
    Record easy;
    easy.givenSides = 1;
    easy.complexity = Record::kDiagram;
    for (int code = 3; code < 6; ++code)
        easy.ratioEnabled[code] = 0;
    Record medium;
    medium.complexity = Record::kDiagram;
    Record hard;
    hard.complexity = Record::kOtherRatio;
    // Angles uses units index 2; "two sides" and "three sides" differ only in givenSides.
    Record angles;
    angles.complexity = Record::kAngleMeasure;
    angles.angleUnits = 2;
    Record measurements;
    measurements.complexity = Record::kMeasurements;
    Record allMeasurements = measurements;
    allMeasurements.givenSides = 1;
    return {{"Easy", easy},     {"Medium", medium},          {"Hard", hard},
            {"angles", angles}, {"two sides", measurements}, {"three sides", allMeasurements}};
}

// The side equations "a = 3" of a measurement question, by letter.
std::map<char, double> sideEquations(const MMathList& question)
{
    // Keeps only equations whose right side evaluates and whose left side is one character, keyed
    // by that letter; a later equation with the same letter overwrites an earlier one.
    std::map<char, double> sides;
    for (int i = 0; i < question.getCount(); ++i) {
        const MEquation* e = question.getAt(i)->equation();
        double value = 0;
        if (!e || !e->rhs().evaluate(value))
            continue;
        const QString letter = e->lhs().editableText(false).toQString();
        if (letter.size() == 1)
            sides[letter.at(0).toLatin1()] = value;
    }
    return sides;
}

} // namespace

// Every kind of question, free response and multiple choice, over 300
// seeds: the answer is the ratio the question asks for, by the sides or
// the other ratio through the standard library's functions.
TEST(RightTriangleRatios, EveryAnswerIsTheRatioAskedFor)
{
    for (const Config& config : configs()) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            const int complexity = config.options.complexity;
            // Each seed reseeds the generator, so a failure message names a seed that reproduces
            // it.
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(300)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 552);
                // Entry 1 of the signature is the code of the asked ratio; it must be enabled in
                // the options.
                const int code = sig[1];
                ASSERT_TRUE(code >= 0 && code < 6);
                ASSERT_TRUE(config.options.ratioEnabled[code]) << code;
                EXPECT_EQ(q->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                // The answer is the choice at answerIndex, in both formats.
                const MMathList& answer = q->choice(q->answerIndex());
                const QString asked = text(q->question());
                double expected = 0;
                if (complexity == Record::kAngleMeasure) {
                    // Entry 6 holds the angle in tenths of a degree, so 375 means 37.5 degrees.
                    // The question shows a degree sign exactly when entry 5 is 0.
                    const double degrees = sig[6] / 10.0;
                    ASSERT_GE(degrees, 2);
                    ASSERT_LE(degrees, 88);
                    EXPECT_EQ(asked.contains(QChar(0x00B0)), sig[5] == 0) << asked.toStdString();
                    // "%.4f" of the rounded value.
                    const double v = ratioAt(code, degrees * kPi / 180);
                    EXPECT_EQ(text(answer),
                              QString::asprintf("%.4f", std::round(v * 10000) / 10000))
                        << asked.toStdString();
                    // Angle answers are compared as text, so the numeric check below is skipped.
                    continue;
                }
                const std::optional<double> value = expressionValue(answer);
                ASSERT_TRUE(value) << seed;
                if (complexity == Record::kMeasurements) {
                    // Two or three sides are given. A missing leg is found as sqrt(c² − other²)
                    // and a missing hypotenuse by hypot; for example, b=4 and c=5 give a=3.
                    std::map<char, double> sides = sideEquations(q->question());
                    ASSERT_EQ(sides.size(), config.options.givenSides ? 3u : 2u)
                        << asked.toStdString();
                    if (!sides.count('a'))
                        sides['a'] = std::sqrt(sides['c'] * sides['c'] - sides['b'] * sides['b']);
                    if (!sides.count('b'))
                        sides['b'] = std::sqrt(sides['c'] * sides['c'] - sides['a'] * sides['a']);
                    if (!sides.count('c'))
                        sides['c'] = std::hypot(sides['a'], sides['b']);
                    EXPECT_TRUE(nearlySame(sides['a'] * sides['a'] + sides['b'] * sides['b'],
                                           sides['c'] * sides['c']));
                    expected = ratioOfSides(code, sides['a'], sides['b'], sides['c']);
                } else if (complexity == Record::kOtherRatio) {
                    // Entry 2 is the code of the given ratio. Its value comes from the first
                    // equation, is turned into the acute angle, and the asked ratio is taken
                    // there. For example, sin = 0.6 gives asin(0.6), about 36.87 degrees, where
                    // tan is 0.75.
                    const int other = sig[2];
                    EXPECT_NE(other, code);
                    const MEquation* given = nullptr;
                    for (int i = 0; i < q->question().getCount() && !given; ++i)
                        given = q->question().getAt(i)->equation();
                    ASSERT_NE(given, nullptr);
                    double v = 0;
                    ASSERT_TRUE(given->rhs().evaluate(v));
                    expected = ratioAt(code, angleOfRatio(other, v));
                } else {
                    // Diagram: the triangle follows the ratio and theta in
                    // the question's line, and the answer is a ratio of an
                    // acute angle of 15 to 75 degrees.
                    EXPECT_EQ(q->workShape(), nullptr);
                    // The line holds three items, the third being the triangle's shape. The answer
                    // is only checked for an angle in range, so it is its own expected value.
                    const MMathList& line = q->question();
                    ASSERT_EQ(line.getCount(), 3);
                    EXPECT_NE(line.getAt(2)->shape(), nullptr);
                    const double theta = angleOfRatio(code, *value) * 180 / kPi;
                    EXPECT_GE(theta, 15 - 1e-9);
                    EXPECT_LE(theta, 75 + 1e-9);
                    expected = *value;
                }
                EXPECT_TRUE(nearlySame(*value, expected))
                    << seed << ": " << asked.toStdString() << " gave " << text(answer).toStdString()
                    << ", not " << expected;
                if (!multipleChoice)
                    continue;
                // A multiple-choice question has four choices, and no two of them may be nearly
                // equal in value.
                ASSERT_EQ(q->numChoices(), 4);
                std::vector<double> values;
                for (int i = 0; i < q->numChoices(); ++i) {
                    const std::optional<double> v = expressionValue(q->choice(i));
                    ASSERT_TRUE(v) << seed << " choice " << i;
                    for (double earlier : values)
                        EXPECT_FALSE(nearlySame(earlier, *v))
                            << seed << ": " << asked.toStdString();
                    values.push_back(*v);
                }
            }
        }
    }
}

// Four decimals can coincide for two ratios of one angle only when they
// are equal; the question refuses a repeated text, so the choices differ.
TEST(RightTriangleRatios, AngleQuestionsHaveDistinctChoices)
{
    Set set;
    // Angle questions in multiple choice over 200 seeds: the text of each choice must differ from
    // all earlier ones.
    set.record.complexity = Record::kAngleMeasure;
    set.multipleChoice = 1;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        for (int i = 0; i < q->numChoices(); ++i)
            for (int j = 0; j < i; ++j)
                EXPECT_NE(text(q->choice(i)), text(q->choice(j))) << seed;
    }
}

TEST(RightTriangleRatios, ASetNeverHoldsOneSignatureTwice)
{
    // Sine of whole-degree angles only: 87 x 2 questions at most.
    Set set;
    set.record.complexity = Record::kAngleMeasure;
    for (int code = 1; code < 6; ++code)
        set.record.ratioEnabled[code] = 0;
    runtimeSrand(17);
    int refused = 0;
    // Stops at 60 questions or 600 attempts. A question the set refuses is deleted here.
    for (int attempt = 0; attempt < 600 && set.questionCount() < 60; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set.addQuestion(q)) {
            ++refused;
            delete q;
        }
    }
    EXPECT_EQ(set.questionCount(), 60);
    // At least one refusal shows that repeats were drawn and turned away.
    EXPECT_GT(refused, 0);
    // No two kept questions may share their first seven signature entries.
    for (int i = 0; i < set.questionCount(); ++i)
        for (int j = 0; j < i; ++j) {
            const qint32* a = set.questionAt(i)->signature();
            const qint32* b = set.questionAt(j)->signature();
            EXPECT_FALSE(std::equal(a, a + 7, b));
        }
}

// "Find sec θ if sin θ = 11/21": the given ratio is one equation whose left
// side is the function of theta, as the question's items, its markup and
// its LaTeX state it, for every function given.
TEST(RightTriangleRatios, TheGivenRatioIsOneEquationOfTheFunctionOfTheta)
{
    // Function names in code order, 0 to 5.
    static const char* const names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    Set set;
    set.record.complexity = Record::kOtherRatio;
    std::set<int> given;
    // Over 120 seeds, the given function must take all six codes.
    for (unsigned seed = 1; seed <= 120; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        const int other = q->signature()[2];
        ASSERT_TRUE(other >= 0 && other < 6);
        given.insert(other);
        const MMathList& question = q->question();
        SCOPED_TRACE(testing::Message() << seed << ": " << question.toMarkup().constData());
        const MMathObject* item = nullptr;
        // Exactly one item of the question is an equation.
        for (int i = 0; i < question.getCount(); ++i) {
            if (question.getAt(i)->equation()) {
                EXPECT_EQ(item, nullptr) << "one equation";
                item = question.getAt(i);
            }
        }
        ASSERT_NE(item, nullptr);
        const MEquation* e = item->equation();
        const MExpression theta("theta");
        // Its left side is a function node whose type and text match makeTrigByIndex(other,
        // theta).
        EXPECT_TRUE(e->lhs().isFunctionNode());
        EXPECT_EQ(e->lhs().nodeType(), makeTrigByIndex(other, theta).nodeType());
        EXPECT_EQ(e->lhs().editableText(false).toQString().toStdString(),
                  makeTrigByIndex(other, theta).editableText(false).toQString().toStdString());
        // Nothing but the equation names the given function.
        EXPECT_EQ(question.plainText().toQString().count(names[other]), 1)
            << question.plainText().constData();

        // The markup must start like "[sin(THETA) = ", and the LaTeX must start with the
        // backslashed name, then \theta, then "=".
        const QString markup = item->toMarkup().toQString();
        const QString latex = item->markupText(MPrintable::kLatex).toQString();
        EXPECT_TRUE(markup.startsWith(QString("[%1(THETA) = ").arg(names[other])))
            << markup.toStdString();
        EXPECT_TRUE(
            latex.contains(QRegularExpression(QString("^\\\\%1.*\\\\theta.*=").arg(names[other]))))
            << latex.toStdString();
    }
    // All six functions were given at least once.
    EXPECT_EQ(given.size(), 6u);
}

} // namespace right_triangle_ratios_test
