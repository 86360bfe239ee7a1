// "Rotations of conic sections": the stored options byte for byte and the
// rules on loading, the rotation of y = x² by 45°, the four names of a
// classification, and the questions over many seeds, each answer checked
// by its coefficients: the class from F² - 4AC, the angle that removes the
// xy term, and the equations turned by +-θ compared up to a factor.

#include "conic_property_support.h"
#include "generators/functions/functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MRotatedConicsGenerator.h"
#include "graphics/conics/MParabola.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace rotated_conics_test {

namespace {

using Record = MRotatedConicsOptionsRecord;
using Set = MRotatedConicsGenerator;
using namespace conic_test;

// Takes ownership of the produced question; dynamic_cast gives null when the question is not an
// MExpQuestion, so each caller's non-null check also checks the type.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// All three conics are on unless the caller turns one off; every field not set here keeps the
// Record's own default.
Record options(int form, int complexity, int parabola = 1, int ellipse = 1, int hyperbola = 1)
{
    Record r;
    r.equationForm = form;
    r.complexity = complexity;
    r.useParabola = parabola;
    r.useEllipse = ellipse;
    r.useHyperbola = hyperbola;
    return r;
}

// The equations a list shows, in order (a block's lines included).
std::vector<MEquation> shownEquations(const MMathList& list)
{
    // Equations are collected line by line in the order readBlock returns them, so index 0 is the
    // first equation shown.
    std::vector<MEquation> found;
    for (const Line& line : readBlock(list))
        for (const MEquation& eq : line.equations)
            found.push_back(eq);
    return found;
}

} // namespace

TEST(RotatedConics, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // A default set stores seven values, the first being the record version; the cases below show
    // the fourth is the complexity and the last three are the parabola, ellipse and hyperbola
    // flags.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 1, 1, 1}).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // The last case traces the rules together: 5 becomes 1, complexity -1 becomes 0, and the flags
    // 2 and 7 become 1, so a nonzero flag reads as on and an unknown complexity falls back to 0.
    const Case cases[] = {
        {"as stored", ints({1, 1, 0, 3, 0, 1, 0}), ints({1, 1, 0, 3, 0, 1, 0})},
        {"a complexity past the four kinds", ints({1, 0, 1, 9, 1, 1, 1}),
         ints({1, 0, 1, 0, 1, 1, 1})},
        {"no conic at all: the parabola", ints({1, 0, 1, 2, 0, 0, 0}),
         ints({1, 0, 1, 2, 1, 0, 0})},
        {"values the controls lack", ints({1, 0, 5, -1, 2, 0, 7}), ints({1, 0, 1, 0, 1, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        // Every case keeps version 1, so each load must succeed; only the values after it are
        // normalised.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Seeding right before make makes each case's question reproducible; the check is only
        // that a normalised record still yields a question.
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A leading version of 2 is newer than the reader, and loadObject reports that by throwing
    // rather than returning.
    EXPECT_THROW(loadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 1, 1, 1})), newer),
                 MLoadingFutureVersionException);
}

TEST(RotatedConics, TheParabolaYEqualsXSquaredTurnedBy45Degrees)
{
    MParabola parabola;
    // The five coefficients describe y = x² (x² - y = 0), the conic the expected equation below is
    // derived from.
    parabola.setCoefficients(MExpression(1), MExpression(0), MExpression(0), MExpression(-1),
                          MExpression(0));
    // Complexity kXYToUV turns the xy equation into uv coordinates; 45 is the rotation angle in
    // degrees.
    const MMathList answer = Set::answerFor(parabola, 45, options(1, Record::kXYToUV));
    const std::vector<MEquation> shown = shownEquations(answer);
    ASSERT_EQ(shown.size(), 1u);
    // Reads the shown equation as a quadratic in u and v; the optional is empty when it is not
    // one.
    const auto q = coefficientsOf(shown[0], 'u', 'v');
    ASSERT_TRUE(q);
    // u² - 2uv + v² - √2 u - √2 v = 0.
    Quadratic expected;
    // With x = (u - v)/√2 and y = (u + v)/√2, x² - y becomes (u² - 2uv + v²)/2 - (u + v)/√2;
    // doubling it gives these coefficients (f the uv term, b and d the u and v terms).
    expected.a = 1;
    expected.f = -2;
    expected.c = 1;
    expected.b = -std::sqrt(2.0);
    expected.d = -std::sqrt(2.0);
    // proportional accepts any nonzero multiple, and the next check pins the u² coefficient to 1,
    // so together they fix the scale of the shown equation.
    EXPECT_TRUE(proportional(expected, *q));
    EXPECT_NEAR(q->a, 1, 1e-9);
}

TEST(RotatedConics, TextsAndSpaces)
{
    struct Case
    {
        Record options;
        const char* directions;
    };
    const Case cases[] = {
        {options(1, 0), "Classify each conic section."},
        {options(0, 1), "Transform each equation from the [xy]-plane to the rotated [uv]-plane.  "
                        "The [uv]-plane's angle of rotation is provided."},
        {options(0, 2),
         "Eliminate the cross-product term by determining an angle of rotation between [0]° and "
         "[90]° and transforming the equation from the [xy]-plane to the rotated [uv]-plane.  "
         "Write the equation in standard form."},
        {options(1, 3), "Transform each equation from the rotated [uv]-plane to the [xy]-plane.  "
                        "The [uv]-plane's angle of rotation is provided."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        // The second argument is the multiple-choice flag, 0 here, as in the loop of the next
        // test.
        auto set = setWith<Set>(c.options, 0);
        runtimeSrand(13);
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set->defaultDirections().toQString(), QString::fromUtf8(c.directions));
        EXPECT_EQ(q->prompt().toQString(), QString::fromUtf8(c.directions));
        EXPECT_EQ(set->description(), CString("Rotations of Conic Sections"));
        // Every kind leaves the same trailing space of 780 after a question.
        EXPECT_EQ(q->spaceTrailing(), 780);
        const QString text = q->question().plainText().toQString();
        // Only complexities 1 and 3 state the angle of rotation, so only their plain text contains
        // θ.
        const bool angleShown = c.options.complexity == 1 || c.options.complexity == 3;
        // The plain text spells θ out.
        EXPECT_EQ(text.contains("THETA"), angleShown) << text.toStdString();
    }
}

// Every kind, both forms, free response and multiple choice, each answer
// from the question's coefficients: the class from F² - 4AC (F the xy
// coefficient); for the elimination the angle in (0°, 90°) with
// cot 2θ = (A - C) / F and no xy term after turning by it, the answer the
// turned equation; xy to uv the question turned by +θ, uv to xy by -θ, up
// to a factor; classification with exactly the four names; one signature
// per conic whatever the angle.
TEST(RotatedConics, AnswersFollowFromTheCoefficients)
{
    // propertySeeds scales the number of questions; each of the sixteen combinations below makes
    // at least 6.
    const int seeds = propertySeeds(300);
    int index = 0;
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int form = 0; form < 2; ++form) {
            for (int mc = 0; mc < 2; ++mc, ++index) {
                SCOPED_TRACE(testing::Message()
                             << "complexity " << complexity << " form " << form << " mc " << mc);
                auto set = setWith<Set>(options(form, complexity), mc);
                // index grows with each combination, so every combination starts from its own
                // seed.
                runtimeSrand(1500 + index);
                std::map<std::vector<int>, std::vector<double>> signatures;
                const int count = std::max(6, seeds / 20);
                for (int i = 0; i < count; ++i) {
                    auto q = make(*set);
                    ASSERT_NE(q, nullptr);
                    const double theta = set->rotationAngle();
                    // Every question uses one of the three angles 30°, 45° or 60°.
                    ASSERT_TRUE(theta == 30 || theta == 45 || theta == 60);
                    const std::vector<MEquation> asked = shownEquations(q->question());
                    ASSERT_GE(asked.size(), 1u);
                    // Classification (0) and uv-to-xy (3) ask about an equation in u and v; the
                    // other two kinds ask about one in x and y.
                    const bool uvQuestion = complexity == 0 || complexity == 3;
                    const auto qc = coefficientsOf(asked[0], uvQuestion ? 'u' : 'x',
                                                   uvQuestion ? 'v' : 'y');
                    ASSERT_TRUE(qc) << asked[0].plainText().constData();
                    const MMathList answer = q->choice(q->answerIndex());
                    const std::vector<Line> lines = readBlock(answer);
                    ASSERT_EQ(lines.size(), 1u);
                    switch (complexity) {
                    case 0: {
                        // The tolerance grows with the coefficients' size; for example A = C = 1
                        // with F = 2 gives d = 0, a parabola, and F = 0 gives d = -4, an ellipse;
                        // a circle also gives d < 0, so the expected answer is never "Circle".
                        const double d = qc->f * qc->f - 4 * qc->a * qc->c;
                        const double scale = 1 + qc->f * qc->f + std::fabs(4 * qc->a * qc->c);
                        const char* name = std::fabs(d) < 1e-9 * scale ? "Parabola"
                                           : d < 0                     ? "Ellipse"
                                                                       : "Hyperbola";
                        EXPECT_EQ(lines[0].text, QString(name));
                        EXPECT_LE(q->numChoices(), 4);
                        QStringList names;
                        // At most four choices exist, yet four are read; the sorted names must be
                        // exactly the four classes, so "Circle" appears only as a wrong choice.
                        for (int k = 0; k < 4; ++k)
                            names << readBlock(q->choice(k))[0].text;
                        names.sort();
                        EXPECT_EQ(names,
                                  (QStringList{"Circle", "Ellipse", "Hyperbola", "Parabola"}));
                        break;
                    }
                    case 1:
                    case 3: {
                        ASSERT_EQ(lines[0].equations.size(), 1u);
                        // Complexity 1 answers in u and v, turning the question by +θ; complexity
                        // 3 answers in x and y, turning it by -θ.
                        const bool uvAnswer = complexity == 1;
                        const auto ac = coefficientsOf(lines[0].equations[0],
                                                       uvAnswer ? 'u' : 'x', uvAnswer ? 'v' : 'y');
                        ASSERT_TRUE(ac);
                        const Quadratic turned =
                            rotatedNumerically(*qc, complexity == 1 ? theta : -theta);
                        EXPECT_TRUE(proportional(turned, *ac));
                        break;
                    }
                    default: {
                        // The angle whose cotangent of twice it is (A - C) / F.
                        ASSERT_GT(std::fabs(qc->f), 1e-9);
                        // atan2(F, A - C) gives 2θ with tan 2θ = F / (A - C), so θ lies in (-90°,
                        // 90°]; adding 90° to a non-positive θ keeps tan 2θ and lands it in (0°,
                        // 90°]; for example A = C with F < 0 gives -45°, then 45°.
                        double found = 0.5 * std::atan2(qc->f, qc->a - qc->c) * 180 / M_PI;
                        if (found <= 0)
                            found += 90;
                        EXPECT_NEAR(found, theta, 1e-6);
                        const Quadratic turned = rotatedNumerically(*qc, found);
                        // The xy term must vanish after turning by the found angle, within a
                        // tolerance scaled by the squared terms' size.
                        EXPECT_NEAR(turned.f, 0, 1e-6 * (1 + std::fabs(qc->a) + std::fabs(qc->c)));
                        // The elimination answer is a line with two equations; only the first, the
                        // turned equation in u and v, is compared.
                        ASSERT_EQ(lines[0].equations.size(), 2u);
                        const auto ac = coefficientsOf(lines[0].equations[0], 'u', 'v');
                        ASSERT_TRUE(ac);
                        EXPECT_TRUE(proportional(turned, *ac));
                        // The answer's text must state the angle as a whole number of degrees.
                        EXPECT_TRUE(lines[0].text.contains(QString("%1").arg(int(theta))));
                        break;
                    }
                    }
                    // The unrotated conic's coefficients stand for the
                    // signature.
                    const MConicSection* conic = set->conic();
                    ASSERT_NE(conic, nullptr);
                    std::vector<double> values;
                    for (int k = 0; k < MConicSection::Count; ++k)
                        values.push_back(finiteValueOf(conic->coefficient(k)).value_or(NAN));
                    const qint32* s = q->signature();
                    EXPECT_EQ(s[0], 538);
                    // emplace keeps the first coefficients seen for a signature, so any later
                    // question with the same seven values must come from the same unrotated conic,
                    // whatever its angle; s[0] is 538 for every question of this topic.
                    const auto known = signatures.emplace(std::vector<int>(s, s + 7), values);
                    EXPECT_TRUE(sameValues(known.first->second, values));
                }
            }
        }
    }
}

} // namespace rotated_conics_test
