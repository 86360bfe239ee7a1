// "Definition of the derivative": the stored options byte for byte (a newer
// version refused), hostile option values, the notations and the radical
// form of a square root's derivative, and the questions over many seeds:
// each answer checked against a numeric derivative of the question's
// function, each wrong choice unlike it somewhere, every choice laid out
// alike.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MDifferentiationDefinitionTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace definition_derivative_test {

namespace {

using Record = MDifferentiationDefinitionTRVOptionsRecord;
using Set = MDifferentiationDefinitionTRVGenerator;

// produceQuestion returns a base pointer; the dynamic_cast turns both no question and a question
// of another type into null, which callers assert against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Callers assert that the result is non-null before they read either side.
const MEquation* onlyEquation(const MMathList& list)
{
    return list.getEquation();
}

// A power whose exponent is no whole number anywhere in the tree.
bool hasFractionalPower(const MExpression& e)
{
    // Child 1 is the exponent, and it only counts when it evaluates to a constant; the 1e-9
    // tolerance makes 0.5 count as fractional and 2 count as whole.
    if (e.nodeType() == MExpression::Power && e.childCount() == 2) {
        double k = 0;
        if (e.child(1)->evaluate(k) && std::fabs(k - std::round(k)) > 1e-9)
            return true;
    }
    // Recursing into every child also finds a power nested inside a root or a quotient.
    for (int i = 0; i < e.childCount(); ++i)
        if (hasFractionalPower(*e.child(i)))
            return true;
    return false;
}

// Points at which f and its neighbours 1e-5 away are defined, up to five.
std::vector<double> samplePoints(const MExpression& f)
{
    // A fixed list of points with both signs; for root(2x + 3), which is only defined for x >=
    // -1.5, the first three are kept, -0.83 is kept, and -2.47 is skipped.
    std::vector<double> points;
    for (double x : {0.37, 1.13, 2.71, 4.29, 6.61, -0.83, -2.47, -3.91, -5.3, -7.7, 8.17, -9.1,
                     9.53, -11.3, 12.3, 5.9, 14.9, -13.3}) {
        double a = 0;
        double b = 0;
        // Both neighbours must be defined and finite, so that the central difference taken later,
        // with a smaller step, stays inside the defined region.
        if (f.evaluateAt(x - 1e-5, a, 'x') && f.evaluateAt(x + 1e-5, b, 'x') && std::isfinite(a) &&
            std::isfinite(b))
            points.push_back(x);
        // Stops after five points; if fewer than five are found, callers fail the seed.
        if (points.size() == 5)
            break;
    }
    return points;
}

double numericDerivative(const MExpression& f, double x)
{
    // Central difference with an error of order h squared. The success flags are not read, because
    // x comes from samplePoints.
    const double h = 1e-6;
    double a = 0;
    double b = 0;
    f.evaluateAt(x - h, a, 'x');
    f.evaluateAt(x + h, b, 'x');
    return (b - a) / (2 * h);
}

TEST(DefinitionDerivativeOptions, StoredFormByteForByte)
{
    Set set;
    // Stored fields: version 1, multipleChoice 0, notation 0, otherVariables 0, then the five kind
    // flags with only Linear set.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 0, 0, 1, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.notation = 2;
    set.record.otherVariables = 5;
    set.record.linear = 0;
    set.record.fullQuadratic = 1;
    set.record.rational = 1;
    const QByteArray bytes = set.optionBytes();
    // Field by field: version, multipleChoice 1, notation 2, otherVariables 5, Linear 0, pure
    // quadratic 0, full quadratic 1, root 0, rational 1.
    EXPECT_EQ(bytes, ints({1, 1, 2, 5, 0, 0, 1, 0, 1}));
    Set read;
    // A store and load round trip must give back the same bytes and an equal record.
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record, set.record);

    // A version field of 2 is refused, and the target set keeps a default record.
    Set refused;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 1, 0, 0, 0, 0})), refused));
    EXPECT_EQ(refused.record, Record());
}

TEST(DefinitionDerivativeOptions, HostileOptionsGenerateWithinTheBound)
{
    // Each row is a raw field list after the version byte: no kind on, values outside what the
    // controls allow, and a notation of -1.
    const struct
    {
        const char* name;
        std::initializer_list<qint32> fields;
    } rows[] = {
        {"every kind off", {1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"values beyond the controls", {1, 7, -4, 3, 9, -9, 9, 9, 9}},
        {"negative notation", {1, 0, -1, 0, 0, 0, 0, 1, 0}},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(ints(row.fields)), set);
        // After loading, at least one kind must be on and notation must lie between 0 and 2,
        // however bad the input.
        EXPECT_TRUE(set.record.anyKind()) << row.name;
        EXPECT_GE(set.record.notation, 0) << row.name;
        EXPECT_LE(set.record.notation, 2) << row.name;
        // Reseeding for each row gives every row the same draws; all ten attempts must produce a
        // question.
        runtimeSrand(5);
        for (int i = 0; i < 10; ++i)
            EXPECT_NE(make(set), nullptr) << row.name;
    }
}

TEST(DefinitionDerivativeQuestions, NotationsAndTheRadicalForm)
{
    struct Case
    {
        const char* name;
        int notation;
        int kind;
    };
    for (const Case& c :
         {Case{"leibniz linear", 0, Set::kLinear}, Case{"lagrange root", 1, Set::kSquareRoot},
          Case{"leibniz root", 0, Set::kSquareRoot}}) {
        SCOPED_TRACE(c.name);
        Set set;
        // Assigning both flags turns off the default Linear kind when the case asks for the square
        // root.
        set.record.linear = c.kind == Set::kLinear;
        set.record.squareRoot = c.kind == Set::kSquareRoot;
        set.record.notation = c.notation;
        for (int seed = 1; seed <= 20; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            const MEquation* question = onlyEquation(q->question());
            const MEquation* answer = onlyEquation(q->choice(q->answerIndex()));
            ASSERT_NE(question, nullptr);
            ASSERT_NE(answer, nullptr);
            // Notation 1 is Lagrange form, f(x) = ... with the answer f'(x); notation 0 is Leibniz
            // form, y = ... with the answer dy/dx.
            const MExpression name(c.notation == 1 ? "f" : "y");
            const MExpression left =
                c.notation == 1 ? makeEvaluation(name, MExpression("x")) : name;
            EXPECT_TRUE(question->lhs().isEquivalent(left)) << question->lhs().plainText();
            const MExpression answerLeft =
                c.notation == 1 ? makeEvaluation(makeLagrangeDerivative(name, MExpression("x"), 1),
                                                 MExpression("x"), 1)
                                : makeLeibnizDerivative(name, MExpression("x"), 1);
            EXPECT_EQ(answer->lhs().plainText(), answerLeft.plainText());
            // The root derivative must be in radical form: a Root node, no power with a
            // non-integer exponent, and no written "^ 1".
            if (c.kind == Set::kSquareRoot) {
                EXPECT_TRUE(answer->rhs().containsType(MExpression::Root))
                    << answer->rhs().plainText();
                EXPECT_FALSE(hasFractionalPower(answer->rhs())) << answer->rhs().plainText();
                EXPECT_EQ(std::string(answer->rhs().plainText().constData()).find("^ 1"),
                          std::string::npos)
                    << answer->rhs().plainText();
            } else {
                // A line's derivative has no x, so it must evaluate without a value for x.
                double slope = 0;
                EXPECT_TRUE(answer->rhs().evaluate(slope)) << "a line has a constant slope";
            }
        }
    }
}

TEST(DefinitionDerivativeQuestions, WrongDerivativesComeFromTheErrorCodes)
{
    // One function of each kind: the codes 301 to 399 give four wrong
    // derivatives, none equal to the answer or to each other in value, all
    // written as the answer is.
    struct Case
    {
        const char* function;
        int kind;
    };
    // One fixed function for each kind, all drawn under seed 9, so the wrong choices are the same
    // on every run.
    for (const Case& c :
         {Case{"4x - 3", Set::kLinear}, Case{"-2x^2 + 5", Set::kPureQuadratic},
          Case{"3x^2 - 2x + 1", Set::kFullQuadratic}, Case{"root(2, 2x + 3)", Set::kSquareRoot},
          Case{"2 / (x + 3)", Set::kRational}}) {
        SCOPED_TRACE(c.function);
        runtimeSrand(9);
        const MExpression g(c.function);
        // A copy is differentiated in place; derivative reports success through its return value.
        MExpression d = g;
        ASSERT_TRUE(d.derivative('x', 0));
        const MMathList answer = Set::answerLine(true, Set::shownDerivative(d, c.kind));
        const std::vector<MMathList> wrong = Set::wrongDerivativeChoices(g, c.kind, true, answer);
        ASSERT_EQ(wrong.size(), 4u);
        for (size_t i = 0; i < wrong.size(); ++i) {
            // Every wrong choice must differ in value from the answer and from each earlier wrong
            // choice, and must carry the same left side as the answer.
            EXPECT_FALSE(equalInValue(wrong[i], answer)) << wrong[i].plainText();
            ASSERT_NE(wrong[i].getEquation(), nullptr);
            EXPECT_EQ(wrong[i].getEquation()->lhs().plainText(),
                      answer.getEquation()->lhs().plainText());
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(equalInValue(wrong[i], wrong[j])) << wrong[i].plainText();
        }
    }
}

TEST(DefinitionDerivativeQuestions, DirectionsFollowOtherVariables)
{
    Set set;
    runtimeSrand(3);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    // With otherVariables off the prompt names [x]; with it on, the prompt speaks of the given
    // variable instead.
    EXPECT_EQ(q->prompt(), CString("Use the definition of the derivative to find the derivative "
                                   "of each function with respect to [x]: "));
    EXPECT_EQ(set.description(), CString("Definition of the Derivative"));
    set.record.otherVariables = 1;
    q = make(set);
    EXPECT_EQ(q->prompt(), CString("Use the definition of the derivative to find the derivative "
                                   "of each function with respect to the given variable: "));
}

TEST(DefinitionDerivativeQuestions, AnswerIsTheNumericDerivativeOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int kinds[5];
        int notation;
        int multipleChoice;
    };
    // Between them the presets pair each notation once with free answers and once with multiple
    // choice, over the easy, medium and hard kinds.
    const Preset presets[] = {
        {"easy free", {1, 0, 0, 0, 0}, 0, 0},   {"easy choice", {1, 0, 0, 0, 0}, 1, 1},
        {"medium free", {0, 1, 0, 0, 0}, 2, 0}, {"medium choice", {0, 1, 0, 0, 0}, 0, 1},
        {"hard free", {0, 0, 1, 1, 1}, 1, 0},   {"hard choice", {0, 0, 1, 1, 1}, 2, 1},
    };
    // The number of seeds comes from propertySeeds, which is given 150.
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.name);
        Set set;
        // kindField(i) addresses the five kind flags in the order of the arrays above.
        for (int i = 0; i < 5; ++i)
            *set.record.kindField(i) = p.kinds[i];
        set.record.notation = p.notation;
        set.multipleChoice = p.multipleChoice;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << "seed " << seed;
            const MEquation* question = onlyEquation(q->question());
            ASSERT_NE(question, nullptr);
            const MExpression& f = question->rhs();
            const std::vector<double> points = samplePoints(f);
            // Each function must have five defined points from the list, or the seed fails.
            ASSERT_EQ(points.size(), 5u) << f.plainText() << " seed " << seed;
            const MEquation* answer = onlyEquation(q->choice(q->answerIndex()));
            ASSERT_NE(answer, nullptr);
            for (double x : points) {
                const double expected = numericDerivative(f, x);
                double shown = 0;
                ASSERT_TRUE(answer->rhs().evaluateAt(x, shown, 'x')) << answer->rhs().plainText();
                // The tolerance grows with the slope: an expected 200 allows 0.02, while anything
                // under 1 allows 1e-4.
                EXPECT_NEAR(shown, expected, 1e-4 * std::max(1.0, std::fabs(expected)))
                    << f.plainText() << " at " << x << ": " << answer->rhs().plainText();
            }
            // Multiple choice leaves a fixed space; free answers leave the answer's height plus
            // kSpaceBelowAnswer.
            EXPECT_EQ(q->spaceTrailing(), p.multipleChoice
                                              ? Set::kMultipleChoiceSpace
                                              : q->choice(q->answerIndex()).measure().height() +
                                                    Set::kSpaceBelowAnswer);
            // Choices 0 to 4 are read even for free answers, so each must be an equation with the
            // answer's left side.
            for (int i = 0; i < 5; ++i) {
                if (i == q->answerIndex())
                    continue;
                const MEquation* wrong = onlyEquation(q->choice(i));
                ASSERT_NE(wrong, nullptr) << "choice " << i << " is laid out like the answer";
                EXPECT_EQ(wrong->lhs().plainText(), answer->lhs().plainText());
                bool differs = false;
                for (double x : points) {
                    double w = 0;
                    double right = 0;
                    answer->rhs().evaluateAt(x, right, 'x');
                    // A wrong choice counts as different if it is undefined at some point or
                    // differs there by more than 1e-6, relative when the answer exceeds 1.
                    differs = differs || !wrong->rhs().evaluateAt(x, w, 'x') ||
                              std::fabs(w - right) > 1e-6 * std::max(1.0, std::fabs(right));
                }
                EXPECT_TRUE(differs) << f.plainText() << ": " << wrong->rhs().plainText();
            }
        }
    }
}

} // namespace

} // namespace definition_derivative_test
