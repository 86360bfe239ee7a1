// "Indefinite integrals": the stored options byte for byte (a newer version
// refused), the first wrong choices of a known antiderivative, hostile option
// values, and the questions over many seeds: each answer differentiated
// numerically against the integrand, no wrong choice equal to it, every
// choice laid out alike.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "generators/calculus/MIntegrationIndefiniteTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace indefinite_integral_test {

namespace {

using Record = MIntegrationIndefiniteTRVOptionsRecord;
using Set = MIntegrationIndefiniteTRVGenerator;

// Writes the string through a store CArchive into a memory buffer, so expected bytes use the
// archive's own string encoding rather than a hand-written one.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// Layout: version, type (the multipleChoice flag), the range string, then the integer fields.
QByteArray optionBytes(int version, int type, const char* range,
                       std::initializer_list<qint32> fields)
{
    return ints({version, type}) + stringBytes(range) + ints(fields);
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// All samples are positive, so rational powers of x are defined at each one.
const double kSamples[] = {0.6, 1.3, 2.2, 3.1, 4.3};

// a' matches f at every sample (x > 0, so that rational powers are defined).
bool derivativeMatches(const MExpression& a, const MExpression& f)
{
    // Compares a central difference of a with f at each sample, using a tolerance relative to f
    // when f exceeds 1; any point where either cannot be evaluated counts as a mismatch.
    const double h = 1e-6;
    for (double x : kSamples) {
        double above = 0;
        double below = 0;
        double value = 0;
        if (!a.evaluateAt(x + h, above, 'x') || !a.evaluateAt(x - h, below, 'x') ||
            !f.evaluateAt(x, value, 'x'))
            return false;
        const double slope = (above - below) / (2 * h);
        if (std::fabs(slope - value) > 1e-4 * std::max(1.0, std::fabs(value)))
            return false;
    }
    return true;
}

TEST(IndefiniteIntegralOptions, StoredFormByteForByte)
{
    Set set;
    // Defaults: version 1, free answers, range "5", and a single flag set among the eight integer
    // fields.
    EXPECT_EQ(set.optionBytes(), optionBytes(1, 0, "5", {0, 0, 1, 0, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    Record& r = set.record;
    r.range = CString("7x");
    r.complexity = 2;
    r.reservedOption = -4;
    r.negativeExponents = 1;
    r.radicalPowers = 1;
    r.rationalExponents = 1;
    r.reciprocalPowers = 1;
    r.combineIntegrand = 2;
    const QByteArray bytes = set.optionBytes();
    // Complexity 2 and reservedOption -4 are stored first and combineIntegrand 2 last; the range
    // is stored as the raw text "7x".
    EXPECT_EQ(bytes, optionBytes(1, 1, "7x", {2, -4, 1, 1, 1, 1, 1, 2}));
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record, set.record);

    Set refused;
    // A version field of 2 must be refused.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(2, 0, "5", {0, 0, 1, 0, 0, 0, 0, 0})), refused));
}

// Made by its registered name and stored under it, a Hard set reads back
// as itself with its options.
TEST(IndefiniteIntegralOptions, CreatedByNameAndStoredAsItself)
{
    // The set is created from its registered class name, then stored and loaded by runtime class,
    // so the loaded object must have the same type, record and multipleChoice.
    auto made = createByName<Set>("MIntegrationIndefiniteTRVGenerator");
    ASSERT_NE(made, nullptr);
    {
        // These are the hard preset's settings: two terms, rational exponents only.
        made->record.complexity = 1;
        made->record.integerExponents = 0;
        made->record.rationalExponents = 1;
    }
    made->multipleChoice = 1;
    const std::unique_ptr<CObject> read =
        loadTaggedObject(storeTaggedObject(made.get()), made->GetRuntimeClass());
    const auto* same = dynamic_cast<const Set*>(read.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->record, made->record);
    EXPECT_EQ(same->multipleChoice, 1);
}

// For the integrand 6x^2 (A = 2x^3) the error codes give 6x^3, 6x, 2x^2 and
// 4x^2 in turn, each shown with " + " and C.
TEST(IndefiniteIntegralQuestions, FirstWrongChoicesOfTwoXCubed)
{
    MExpression a("2*x^3");
    a.simplifyWith(600);
    // The expected wrong derivatives for the error codes from kFirstErrorCode onward, compared by
    // value.
    const char* expected[] = {"6*x^3", "6*x", "2*x^2", "4*x^2"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i]);
        MExpression w;
        ASSERT_TRUE(Set::wrongDerivative(a, Set::kFirstErrorCode + i, w));
        EXPECT_TRUE(equalInValue(w, MExpression(expected[i]))) << w.plainText();
        const MMathList choice = Set::choiceFor(w);
        // choiceFor gives three items, the expression, " + " and C, so its text is the expression
        // followed by " + C".
        ASSERT_EQ(choice.getCount(), 3);
        EXPECT_EQ(choice.plainText(), w.plainText() + CString(" + C"));
    }
    // A zero expression gives a single item, with no " + C".
    EXPECT_EQ(Set::choiceFor(MExpression(0)).getCount(), 1);
}

TEST(IndefiniteIntegralOptions, HostileOptionsLoadAndGenerateWithinTheBound)
{
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> fields;
    } rows[] = {
        {"empty range", "", {2, 0, 1, 1, 1, 1, 1, 0}},
        {"zero range", "0", {1, 0, 0, 1, 0, 0, 1, 0}},
        {"negative range", "-3", {3, 0, 0, 0, 1, 1, 0, 1}},
        {"huge range", "99999999999", {2, 0, 1, 0, 0, 1, 0, 0}},
        {"every kind off", "5", {2, 0, 0, 0, 0, 0, 0, 0}},
        {"combined always", "5", {2, 0, 1, 1, 0, 1, 0, 2}},
        {"combined, integers only", "5", {1, 0, 1, 0, 0, 0, 0, 2}},
        {"two partner kinds, three terms", "2", {2, 0, 0, 1, 0, 0, 1, 1}},
        {"values beyond the controls", "5", {7, 3, 9, 9, 9, 9, 9, 9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        // Every row loads as version 1 with multiple choice; the range text is kept exactly as
        // stored.
        loadObject(withOptionBytes<Set>(optionBytes(1, 1, row.range, row.fields)), set);
        EXPECT_EQ(set.record.range, CString(row.range));
        // activeOptions must fix bad input: some term kind on, and the bound between 2 and 20 even
        // for "99999999999", "0", "-3" or an empty range.
        const Record active = set.activeOptions();
        EXPECT_TRUE(active.anyTermKind());
        EXPECT_GE(active.rangeBound(), 2);
        EXPECT_LE(active.rangeBound(), 20);
        runtimeSrand(13);
        // Two partner kinds at the least range cannot give two powers: those
        // sets end without a question, within the bound.
        for (int i = 0; i < 4; ++i) {
            auto q = make(set);
            if (q)
                EXPECT_TRUE(derivativeMatches(set.antiderivativeValue(), set.integrand()));
        }
    }
}

// Rational powers: every integrand term c x^(p/q) / d is in lowest terms
// (never 12 x^(1/3) / 3).
TEST(IndefiniteIntegralQuestions, RationalPowerTermsAreReduced)
{
    Set set;
    // Three terms, with rational exponents only.
    set.record.complexity = 2;
    set.record.integerExponents = 0;
    set.record.rationalExponents = 1;
    runtimeSrand(23);
    int quotients = 0;
    for (int i = 0; i < 60; ++i) {
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        const MExpression& f = set.integrand();
        const int count = f.nodeType() == MExpression::Sum ? f.childCount() : 1;
        for (int k = 0; k < count; ++k) {
            // Handles both a single term and a sum of terms; only quotient terms of the form c
            // x^(p/q) / d are checked.
            const MExpression* term = f.nodeType() == MExpression::Sum ? f.child(k) : &f;
            if (term->nodeType() != MExpression::Quotient)
                continue;
            double numerator = 0;
            double denominator = 0;
            // Evaluating the numerator at x = 1 leaves the coefficient c, so 12 x^(1/3) / 3 would
            // give n = 12 and d = 3, with gcd 3, and fail.
            ASSERT_TRUE(term->child(0)->evaluateAt(1, numerator, 'x'));
            ASSERT_TRUE(term->child(1)->evaluate(denominator));
            ++quotients;
            const long n = std::lround(std::fabs(numerator));
            const long d = std::lround(std::fabs(denominator));
            EXPECT_GT(d, 1) << term->plainText();
            EXPECT_EQ(std::gcd(n, d), 1) << term->plainText();
        }
    }
    // More than 20 quotients must have been seen, so that the check is not passing on an empty
    // sample.
    EXPECT_GT(quotients, 20);
}

TEST(IndefiniteIntegralQuestions, Defaults)
{
    Set set;
    // Default options: each of 40 questions must have a whole-number orderKey from 1 to 6, with at
    // least four distinct values overall.
    runtimeSrand(17);
    std::set<double> powers;
    for (int i = 0; i < 40; ++i) {
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        double key = 0;
        ASSERT_TRUE(set.antiderivativeValue().orderKey(key, 0, '0'));
        EXPECT_TRUE(key >= 1 && key <= 6 && key == std::round(key));
        powers.insert(key);
        EXPECT_EQ(q->prompt(), CString("Evaluate each indefinite integral: "));
        const MMathList& answer = q->choice(q->answerIndex());
        // Free answers leave the answer's height plus kSpaceBelowAnswer.
        EXPECT_EQ(q->spaceTrailing(), answer.measure().height() + Set::kSpaceBelowAnswer);
    }
    EXPECT_GE(powers.size(), 4u);
}

TEST(IndefiniteIntegralQuestions, AnswersDifferentiateToTheIntegrandOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int complexity, integerExponents, rationalExponents, hidden, combine;
    };
    const Preset presets[] = {
        {"easy", 0, 1, 0, 0, 0},
        {"medium", 1, 1, 0, 0, 0},
        {"hard", 1, 0, 1, 0, 0},
        {"three terms of every kind", 2, 1, 1, 1, 0},
        {"any, combined half the time", 3, 1, 1, 1, 1},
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
            // The three hidden kinds are always switched on or off together.
            r.negativeExponents = r.reciprocalPowers = r.radicalPowers = p.hidden;
            r.combineIntegrand = p.combine;
            set.multipleChoice = multipleChoice;
            std::set<std::vector<int>> signatures;
            std::set<int> answerPlaces;
            for (int seed = 1; seed <= seeds; ++seed) {
                runtimeSrand(unsigned(seed));
                auto q = make(set);
                ASSERT_NE(q, nullptr) << "seed " << seed;
                ASSERT_TRUE(derivativeMatches(set.antiderivativeValue(), set.integrand()))
                    << set.antiderivativeValue().plainText() << " for "
                    << set.integrand().plainText();
                // Complexities 0 to 2 fix the term count at complexity + 1; complexity 3 may give
                // any count.
                if (p.complexity < 3)
                    EXPECT_EQ(set.termCount(), p.complexity + 1);
                const MMathList& answer = q->choice(q->answerIndex());
                ASSERT_EQ(answer.getCount(), 3);
                // The answer's text must end in " + C".
                EXPECT_EQ(answer.plainText().constData() + answer.plainText().GetLength() - 4,
                          std::string(" + C"));
                // No stored wrong derivative may equal the antiderivative in value.
                for (const MExpression& w : set.wrongDerivatives())
                    EXPECT_FALSE(equalInValue(w, set.antiderivativeValue()));
                if (multipleChoice) {
                    answerPlaces.insert(q->answerIndex());
                    EXPECT_EQ(q->spaceTrailing(), Set::kMultipleChoiceSpace);
                    // Every wrong choice must be laid out in three items like the answer and must
                    // differ from it in value.
                    for (int i = 0; i < q->numChoices(); ++i) {
                        if (i == q->answerIndex())
                            continue;
                        EXPECT_EQ(q->choice(i).getCount(), 3);
                        EXPECT_FALSE(equalInValue(q->choice(i), answer));
                    }
                }
                // The first seven signature values are recorded, and an accepted question must
                // never repeat the signature of an earlier one in the same set.
                std::vector<int> signature(q->signature(), q->signature() + 7);
                if (set.addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    // Once addQuestion accepts the question it is released, so this test no longer
                    // deletes it.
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

} // namespace indefinite_integral_test
