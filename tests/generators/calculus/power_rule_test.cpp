// "Power rule for differentiation": the stored options byte for byte (a
// newer version refused), the derivative's error codes on the terms the topic
// builds, hostile option values, and the questions over many seeds: each
// answer against a numeric derivative of the question's function, each wrong
// choice differing from it, every choice laid out alike.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MDifferentiationPowerRuleTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace power_rule_test {

namespace {

using Record = MDifferentiationPowerRuleTRVOptionsRecord;
using Set = MDifferentiationPowerRuleTRVGenerator;

// The CString is written through a CArchive into memory, so the expected bytes carry the archive's
// own string encoding. Close flushes the archive before the buffer is read.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// Layout: version, then an integer that the stored-form test shows following multipleChoice, the
// coefficient and exponent range strings, then the integer fields.
QByteArray optionBytes(int version, int type, const char* coefficients, const char* exponents,
                       std::initializer_list<qint32> fields)
{
    return ints({version, type}) + stringBytes(coefficients) + stringBytes(exponents) +
           ints(fields);
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The value of f' at x by a central difference.
bool numericDerivative(const MExpression& f, double x, double& out)
{
    // Both neighbours must evaluate, and a result that is not finite, as near a pole, counts as
    // failure.
    const double h = 1e-6;
    double above = 0;
    double below = 0;
    if (!f.evaluateAt(x + h, above, 'x') || !f.evaluateAt(x - h, below, 'x'))
        return false;
    out = (above - below) / (2 * h);
    return std::isfinite(out);
}

// Every sample is positive, so fractional and negative powers of x are defined at each one.
const double kSamples[] = {0.7, 1.3, 2.1, 2.9, 3.7};

// Returns false at the first sample that cannot be evaluated or that differs beyond a relative
// 1e-4. For example, an expected 50 allows 5e-3.
bool agreesWithNumericDerivative(const MExpression& f, const MExpression& d)
{
    for (double x : kSamples) {
        double expected = 0;
        double value = 0;
        if (!numericDerivative(f, x, expected) || !d.evaluateAt(x, value, 'x'))
            return false;
        if (std::fabs(value - expected) > 1e-4 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

// Lines of the vertical list a choice holds; -1 for another layout.
int lineCount(const MMathList& choice)
{
    if (choice.getCount() != 1)
        return -1;
    const MMathObject* item = choice.getAt(0);
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    return lines ? lines->getCount() : -1;
}

TEST(PowerRuleOptions, StoredFormByteForByte)
{
    Set set;
    EXPECT_EQ(set.optionBytes(),
              optionBytes(1, 0, "9", "9", {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    set.multipleChoice = 1;
    Record& r = set.record;
    r.coefficientRange = CString("12");
    r.exponentRange = CString("abc");
    r.complexity = 3;
    r.notation = 2;
    r.answerForm = 2;
    r.otherVariables = 1;
    r.negativeExponents = 1;
    r.radicalPowers = 1;
    r.reciprocalPowers = 1;
    r.letterExponents = 1;
    r.radicalCoefficients = 1;
    r.letterCoefficients = 1;
    const QByteArray bytes = set.optionBytes();
    // The ranges are stored as text, so "abc" round-trips unparsed.
    EXPECT_EQ(bytes, optionBytes(1, 1, "12", "abc", {3, 2, 2, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record, set.record);

    Set refused;
    // Version 2 must be refused.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(2, 0, "9", "9", {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0})),
        refused));
}

// Made by its registered name and stored under it, a Hard set reads back
// as itself with its options.
TEST(PowerRuleOptions, CreatedByNameAndStoredAsItself)
{
    // The block sets the same fields the dialog's hard preset shows: complexity 1 and rational
    // exponents alone.
    auto made = createByName<Set>("MDifferentiationPowerRuleTRVGenerator");
    ASSERT_NE(made, nullptr);
    {
        made->record.complexity = 1;
        made->record.integerExponents = 0;
        made->record.rationalExponents = 1;
        made->record.constantTerms = 0;
    }
    made->multipleChoice = 1;
    // The tagged store and load must rebuild an object of the same runtime class with an equal
    // record and multiple choice kept.
    const std::unique_ptr<CObject> read =
        loadTaggedObject(storeTaggedObject(made.get()), made->GetRuntimeClass());
    const auto* same = dynamic_cast<const Set*>(read.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->record, made->record);
    EXPECT_EQ(same->multipleChoice, 1);
}

// The derivative's errors on c x^n and c x^(p/q), each compared by value at
// x = 4 with the term the error stands for.
TEST(PowerRuleErrorCodes, TypicalErrorsOfThePowerRule)
{
    // Each row has a function, an error code and the term expected. For 3x^4 at x = 4, the true
    // derivative is 12 * 64 = 768, while code 301 must give 12 * 256 = 3072. For 2x^(3/2), the
    // true value is 3 * 2 = 6.
    const struct
    {
        const char* function;
        int code;
        const char* expected;
    } rows[] = {
        {"3*x^4", 301, "12*x^4"},       {"3*x^4", 302, "12*x"},
        {"3*x^4", 303, "3*x^3"},        {"3*x^4", 304, "9*x^3"},
        {"2*x^(3/2)", 301, "3*x^(3/2)"}, {"2*x^(3/2)", 302, "3*x"},
        {"2*x^(3/2)", 303, "2*x^(1/2)"}, {"2*x^(3/2)", 304, "x^(1/2)"},
        // The chain factor of x is 1: dropping it changes nothing.
        {"2*x^(3/2)", 305, "3*x^(1/2)"}, {"2*x^(3/2)", 306, "2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.function) + " code " + std::to_string(row.code));
        // As the topic draws them: integer powers simplified with mode 600,
        // rational ones with 630.
        MExpression d(row.function);
        // The simplify mode depends only on whether the text holds a '/'.
        d.simplifyWith(std::string(row.function).find('/') == std::string::npos ? 600 : 630);
        ASSERT_TRUE(d.derivative('x', row.code));
        // The derivative is simplified with 630 and then 660 before it is evaluated.
        d.simplifyWith(630);
        d.simplifyWith(660);
        double value = 0;
        double expected = 0;
        ASSERT_TRUE(d.evaluateAt(4, value, 'x')) << d.plainText();
        ASSERT_TRUE(MExpression(row.expected).evaluateAt(4, expected, 'x'));
        EXPECT_NEAR(value, expected, 1e-9) << d.plainText();
    }
    // From 305 on a monomial c x^n (one term, as the topic's terms are) gets
    // r x^n with r a non-zero integer in -10..10.
    for (int code : {305, 306, 350, 399}) {
        MExpression d("3*x^4");
        d.simplifyWith(600);
        ASSERT_TRUE(d.derivative('x', code));
        d.simplifyWith(630);
        double at1 = 0;
        double at2 = 0;
        ASSERT_TRUE(d.evaluateAt(1, at1, 'x'));
        ASSERT_TRUE(d.evaluateAt(2, at2, 'x'));
        // The ratio at2 / at1 = 16 = 2^4 confirms r x^4, and at1 is r itself.
        EXPECT_NEAR(at2, 16 * at1, 1e-9) << code;
        EXPECT_TRUE(at1 != 0 && std::fabs(at1) <= 10 && at1 == std::round(at1)) << code;
    }
}

TEST(PowerRuleOptions, HostileOptionsLoadAndGenerateWithinTheBound)
{
    const struct
    {
        const char* name;
        const char* coefficients;
        const char* exponents;
        // The fields use the same fifteen-integer layout as the stored-form test, with some values
        // outside the controls.
        std::initializer_list<qint32> fields;
    } rows[] = {
        {"empty ranges", "", "", {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0}},
        {"zero ranges", "0", "0", {2, 1, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}},
        {"negative ranges", "-3", "-3", {3, 2, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0}},
        {"huge ranges", "99999999999", "99999999999", {2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0}},
        {"every kind off", "9", "9", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"constants alone, three terms", "9", "1", {2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {"radical roots and coefficients", "1", "1", {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"letters", "9", "9", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"values beyond the controls", "9", "9", {9, -2, 7, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(1, 1, row.coefficients, row.exponents,
                                                    row.fields)),
                   set);
        // The range strings must load verbatim even when empty, zero, negative or too large.
        EXPECT_EQ(set.record.coefficientRange, CString(row.coefficients));
        EXPECT_EQ(set.record.exponentRange, CString(row.exponents));
        // activeOptions must still have a term kind and a coefficient kind, a coefficient bound of
        // at least 2 and an exponent bound of at most 20. Every question must be made within the
        // default round limit.
        const Record active = set.activeOptions();
        EXPECT_TRUE(active.anyTermKind());
        EXPECT_TRUE(active.anyCoefficientKind());
        EXPECT_GE(active.coefficientBound(), 2);
        EXPECT_LE(active.exponentBound(), 20);
        runtimeSrand(11);
        for (int i = 0; i < 15; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            EXPECT_LE(set.lastRounds(), MRestartGenerator::kDefaultMaxRounds);
        }
    }
}

TEST(PowerRuleQuestions, DefaultsAndTrailingSpace)
{
    Set set;
    runtimeSrand(5);
    std::set<double> keys;
    for (int i = 0; i < 40; ++i) {
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->spaceTrailing(), Set::kFreeResponseSpace);
        EXPECT_EQ(set.termCount(), 1);
        double key = 0;
        ASSERT_TRUE(set.function().orderKey(key, 0, '0'));
        // With the defaults, each function is a single term whose order key is an integer from 0
        // to 9. Forty questions must show at least four different keys.
        EXPECT_TRUE(key == std::round(key) && key >= 0 && key <= 9) << set.function().plainText();
        keys.insert(key);
        EXPECT_EQ(q->prompt(), CString("Differentiate each function with respect to [x]: "));
        if (key == 0) {
            // A constant: dy/dx = 0 and four non-zero integers.
            EXPECT_TRUE(set.derivativeValue().isEquivalent(MExpression(0)));
        }
    }
    EXPECT_GE(keys.size(), 4u);

    set.record.answerForm = 2;
    // After each option change, optionsToDialog is called before the next question is made.
    set.optionsToDialog();
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->spaceTrailing(), Set::kTwoFormsSpace);
    set.multipleChoice = 1;
    set.optionsToDialog();
    q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);

    Record letters;
    letters.letterExponents = 1;
    // letterExponents adds the sentence about constants a, b and c. otherVariables also replaces
    // "[x]" with "the given variable".
    EXPECT_EQ(Set::directionsFor(letters),
              CString("Differentiate each function with respect to [x].  Problems may contain "
                      "constants a, b, and c."));
    letters.otherVariables = 1;
    EXPECT_EQ(Set::directionsFor(letters),
              CString("Differentiate each function with respect to the given variable.  Problems "
                      "may contain constants a, b, and c."));
}

TEST(PowerRuleQuestions, AnswersAreTheDerivativeOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int complexity, integerExponents, rationalExponents, constantTerms, rationalCoefficients;
        // hidden sets negativeExponents, reciprocalPowers and radicalPowers together.
        int hidden; // negative exponents, reciprocals and radical powers too
        int answerForm, notation;
    };
    const Preset presets[] = {
        {"easy", 0, 1, 0, 1, 0, 0, 0, 0},
        {"medium", 1, 1, 0, 0, 0, 0, 0, 1},
        {"hard", 1, 0, 1, 0, 0, 0, 0, 2},
        {"three terms, every kind, both forms", 2, 1, 1, 1, 1, 1, 2, 2},
        {"any, second form", 3, 1, 1, 0, 1, 1, 1, 0},
    };
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(std::string(p.name) + (multipleChoice ? " choice" : " free"));
            Set set;
            Record& r = set.record;
            r.complexity = p.complexity;
            r.integerExponents = p.integerExponents;
            r.rationalExponents = p.rationalExponents;
            r.constantTerms = p.constantTerms;
            r.rationalCoefficients = p.rationalCoefficients;
            r.negativeExponents = r.reciprocalPowers = r.radicalPowers = p.hidden;
            r.answerForm = p.answerForm;
            r.notation = p.notation;
            set.multipleChoice = multipleChoice;
            std::set<std::vector<int>> signatures;
            std::set<int> answerPlaces;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                auto q = make(set);
                ASSERT_NE(q, nullptr) << "seed " << seed;
                const MExpression& f = set.function();
                // Each answer must match a numeric derivative at all five samples, and no wrong
                // derivative may do so.
                ASSERT_TRUE(agreesWithNumericDerivative(f, set.derivativeValue()))
                    << f.plainText() << " -> " << set.derivativeValue().plainText();
                // Notation 0 must never use the prime notation and notation 1 must always use it,
                // while notation 2 may use either.
                if (p.notation == 0)
                    EXPECT_FALSE(set.lagrange());
                if (p.notation == 1)
                    EXPECT_TRUE(set.lagrange());
                const MMathList& answer = q->choice(q->answerIndex());
                const int lines = lineCount(answer);
                EXPECT_GE(lines, 1);
                for (const MExpression& w : set.wrongDerivatives())
                    EXPECT_FALSE(agreesWithNumericDerivative(f, w))
                        << f.plainText() << " wrong " << w.plainText();
                // Every wrong choice must have the answer's line count and a different value.
                if (multipleChoice) {
                    answerPlaces.insert(q->answerIndex());
                    EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);
                    for (int i = 0; i < q->numChoices(); ++i) {
                        if (i == q->answerIndex())
                            continue;
                        EXPECT_EQ(lineCount(q->choice(i)), lines);
                        EXPECT_FALSE(equalInValue(q->choice(i), answer));
                    }
                } else {
                    EXPECT_EQ(q->spaceTrailing(),
                              p.answerForm == 2 ? Set::kTwoFormsSpace : Set::kFreeResponseSpace);
                }
                // The first seven integers of the signature are taken. When addQuestion accepts a
                // question, its signature must be new, and the pointer is released so that the
                // unique_ptr does not delete it.
                std::vector<int> signature(q->signature(), q->signature() + 7);
                if (set.addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    q.release();
                }
            }
            // The answer stands at every place.
            if (multipleChoice && seeds >= 40)
                EXPECT_EQ(answerPlaces.size(), 4u);
        }
    }
}

} // namespace

} // namespace power_rule_test
