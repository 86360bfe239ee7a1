// "Dividing polynomial functions": the size of numbers, the degree rules,
// the stored options byte for byte, options read from damaged files, the
// sub-kind, and the questions of every preset over many seeds, each
// division redone in integer arithmetic.

#include "poly_support.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "generators/polynomials/MDividePolyTRVGenerator.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace divide_poly_test {

namespace {

using Record = MDividePolyTRVOptionsRecord;
using Set = MDividePolyTRVGenerator;

// The stored record: version, multiple choice, the 14 flags, range, form,
// complexity.
QByteArray record(int multipleChoice, std::initializer_list<int> flagBytes, int range, int form,
                  int complexity)
{
    // The leading 1 is the record version; the damaged-record test below sets the first byte to 2
    // to make a future version.
    return ints({1, multipleChoice}) + flags(flagBytes) + ints({range, form, complexity});
}

// The default flags. The first six are dividend degrees 2 to 7 and the next four are divisor
// degrees 1 to 4, so the defaults are dividend 2 to 5 over a linear divisor. The eleventh is the
// monic-divisor flag and the last is all standard form.
const std::initializer_list<int> kDefaultFlags = {1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1};

// Yields an empty string unless the list holds exactly one item and that item has text, as the Yes
// and No answers do.
QString textOf(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->text())
        return QString();
    return list.getAt(0)->text()->toQString();
}

} // namespace

TEST(DividePoly, SizeOfNumbersBySliderIndex)
{
    // Index n maps to sizes[n]: 2 to 10 step by one for indexes 0 to 8, then 12 and 15.
    const int sizes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(divisionNumberSize(index), sizes[index]) << index;
    // Any index outside 0 to 10 falls back to a size of 5.
    for (int other : {-1, 11, 1000})
        EXPECT_EQ(divisionNumberSize(other), 5) << other;
}

TEST(DividePoly, DegreeRulesKeepSomeDividendAboveSomeDivisor)
{
    struct Case
    {
        const char* name;
        std::vector<int> dividend, divisor;
        std::vector<int> dividendAfter, divisorAfter;
        bool noMissingAfter;
    };
    // Each case gives the degrees before the rules, the degrees after them and the missing-powers
    // flag after them. For example, a record with no divisor degree gets degree 1, and because 1
    // is then the only divisor degree the flag is forced on.
    const Case cases[] = {
        {"divisor 2 and dividend 2", {2}, {2}, {2, 3}, {2}, false},
        {"divisor 4 and dividend 3", {3}, {4}, {3, 5}, {4}, false},
        {"no divisor degree", {4}, {}, {4}, {1}, true},
        {"nothing at all", {}, {}, {2}, {1}, true},
        {"a consistent pair stays", {5}, {1, 3}, {5}, {1, 3}, false},
        {"divisor 1 alone", {3}, {1}, {3}, {1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All degrees are cleared first so that only the case's own degrees are on, and the flag
        // starts false so the test can see whether the rules set it.
        Record r;
        for (int d = 2; d <= 7; ++d)
            r.dividendDegree(d) = false;
        for (int d = 1; d <= 4; ++d)
            r.divisorDegree(d) = false;
        for (int d : c.dividend)
            r.dividendDegree(d) = true;
        for (int d : c.divisor)
            r.divisorDegree(d) = true;
        r.m_bDivisorNoMissingPowers = false;
        r.applyDegreeRules();
        for (int d = 2; d <= 7; ++d)
            EXPECT_EQ(r.dividendDegree(d),
                      std::count(c.dividendAfter.begin(), c.dividendAfter.end(), d) == 1)
                << "dividend " << d;
        for (int d = 1; d <= 4; ++d)
            EXPECT_EQ(r.divisorDegree(d),
                      std::count(c.divisorAfter.begin(), c.divisorAfter.end(), d) == 1)
                << "divisor " << d;
        // The flag ends true only where degree 1 is the sole divisor degree; divisors 1 and 3
        // together leave it false.
        EXPECT_EQ(r.m_bDivisorNoMissingPowers, c.noMissingAfter);
    }
}

TEST(DividePoly, OptionBytesAfterTheBaseRecord)
{
    Set set;
    // Defaults: free response, range index 4, answer form 0, complexity 1.
    EXPECT_EQ(set.optionBytes().toHex(), record(0, kDefaultFlags, 4, 0, 1).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    // Only the multiple-choice integer changes.
    EXPECT_EQ(set.optionBytes().toHex(), record(1, kDefaultFlags, 4, 0, 1).toHex());
    set.record.m_nAnswerForm = 1;
    set.record.m_nComplexity = 0;
    set.record.m_nNumberRange = 10;
    set.record.m_bDividendDegree7 = true;
    set.record.m_bAllStandardForm = false;
    // Degree 7 sets the sixth flag and clearing all standard form clears the last one; range, form
    // and complexity follow in order.
    EXPECT_EQ(set.optionBytes().toHex(),
              record(1, {1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0}, 10, 1, 0).toHex());

    // The sub-kind is created by its class name. Its stored options differ from the base defaults
    // only in the eleventh flag, the monic divisor.
    const auto synthetic = createByName<Set>("MSyntheticDivisionTRVGenerator");
    ASSERT_NE(synthetic, nullptr);
    EXPECT_EQ(synthetic->optionBytes().toHex(),
              record(0, {1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1}, 4, 0, 1).toHex());
}

TEST(DividePoly, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray normalised;
    };
    // In the third case nothing is chosen, so dividend 2, divisor 1 and the forced missing-powers
    // flag come back. Out-of-range numbers read back as defaults: multiple choice 7 becomes 1,
    // range 11 or -3 becomes 4, form -1 or 2 becomes 0, and complexity 2 or -1 becomes 1.
    const Case cases[] = {
        {"as stored", record(1, {0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0}, 7, 1, 0),
         record(1, {0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0}, 7, 1, 0)},
        // Dividend 2 and divisor 2 only: no pair exists until dividend 3 is on.
        {"no dividend above the divisor",
         record(0, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}, 4, 0, 1),
         record(0, {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}, 4, 0, 1)},
        {"no degree at all", record(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 4, 0, 1),
         record(0, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1}, 4, 0, 1)},
        {"numbers past the controls", record(7, kDefaultFlags, 11, -1, 2),
         record(1, kDefaultFlags, 4, 0, 1)},
        {"a negative slider", record(0, kDefaultFlags, -3, 2, -1),
         record(0, kDefaultFlags, 4, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        // The reloaded options are stored again and compared as hex, so a difference prints
        // readably.
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // Questions come from what was read, without a hang.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            runtimeSrand(seed);
            // The unique_ptr owns each produced question and frees it at once.
            EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
        }
    }
}

TEST(DividePoly, NewerOrDamagedRecordsChangeNoOption)
{
    QByteArray newer = record(0, kDefaultFlags, 4, 0, 1);
    // A version byte of 2 is newer than the version-1 records written above.
    newer[0] = 2;
    const QByteArray damaged[] = {
        withOptionBytes<Set>(newer),
        withOptionBytes<Set>(record(0, kDefaultFlags, 4, 0, 1).left(30)),
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        // Non-default values, so a load that overwrote only part of the record would show in the
        // comparison.
        set.record.m_nNumberRange = 9;
        set.record.m_bDividendDegree7 = true;
        const QByteArray before = set.optionBytes();
        // A failed load leaves every option byte as it was.
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.optionBytes(), before);
    }
    // The newer version is the future-version error.
    Set set;
    EXPECT_THROW(loadObject(withOptionBytes<Set>(newer), set), MLoadingFutureVersionException);
}

// The sub-kind keeps its own class through a tagged store and load, and its record defaults to the
// base record with a monic divisor.
TEST(DividePoly, TheSubKindCarriesItsPresetsAndIsStoredAsItself)
{
    const auto set = createByName<Set>("MSyntheticDivisionTRVGenerator");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->className(), CString("MSyntheticDivisionTRVGenerator"));
    Record expected;
    expected.m_bDivisorLeadCoefIsOne = true;
    EXPECT_TRUE(set->record == expected);
    // Set to a non-default value before storing, so the test can check that it survives the round
    // trip.
    set->record.m_nComplexity = Record::kCheckFactor;
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName("MSyntheticDivisionTRVGenerator"));
    // The loaded sub-kind object is still usable as the base generator type.
    const auto* read = dynamic_cast<const Set*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->record.m_nComplexity, Record::kCheckFactor);
    EXPECT_TRUE(read->record.m_bDivisorLeadCoefIsOne);
}

namespace {

// The dividend and divisor a question shows.
bool readQuestion(const MExpQuestion& q, Poly& f, Poly& d)
{
    MMathList shown = q.question();
    std::optional<Poly> pf;
    std::optional<Poly> pd;
    // A two-line question gives the dividend and divisor as the right sides of two equations.
    // Otherwise the question is one expression whose two children are the dividend and the
    // divisor.
    if (shown.lineCount() == 2) {
        const MEquation* ef = shown.line(0)->getEquation();
        const MEquation* ed = shown.line(1)->getEquation();
        if (!ef || !ed)
            return false;
        pf = polyOf(ef->rhs());
        pd = polyOf(ed->rhs());
    } else {
        const MExpression* e = shown.getExpression();
        if (!e || e->childCount() != 2)
            return false;
        pf = polyOf(*e->child(0));
        pd = polyOf(*e->child(1));
    }
    // Fails if either part does not read as a polynomial.
    if (!pf || !pd)
        return false;
    f = *pf;
    d = *pd;
    return true;
}

// q + r/d, or f = q d + r: the quotient, remainder and divisor an answer
// states, and for the polynomial form its restated dividend.
bool readAnswer(const MMathList& answer, Poly& quotient, Poly& remainder, Poly& divisor,
                std::optional<Poly>& restated)
{
    // The equation form reads the left side as the restated dividend and the right side as a
    // product of quotient and divisor plus the remainder. The other form is quotient plus a
    // two-child term holding remainder and divisor. The expression form never sets restated, so
    // callers start it empty.
    const MExpression* sum = nullptr;
    const MExpression* e = answer.getExpression();
    if (const MEquation* eq = answer.getEquation()) {
        // A left side that is not a polynomial leaves restated empty without failing the read.
        restated = polyOf(eq->lhs());
        sum = &eq->rhs();
        if (sum->childCount() != 2 || sum->child(0)->childCount() != 2)
            return false;
        const auto q = polyOf(*sum->child(0)->child(0));
        const auto d = polyOf(*sum->child(0)->child(1));
        const auto r = polyOf(*sum->child(1));
        if (!q || !d || !r)
            return false;
        quotient = *q;
        divisor = *d;
        remainder = *r;
        return true;
    }
    if (!e || e->childCount() != 2 || e->child(1)->childCount() != 2)
        return false;
    const auto q = polyOf(*e->child(0));
    const auto r = polyOf(*e->child(1)->child(0));
    const auto d = polyOf(*e->child(1)->child(1));
    if (!q || !d || !r)
        return false;
    quotient = *q;
    divisor = *d;
    remainder = *r;
    return true;
}

// Pairs a test name with a function that sets the dialog's record before questions are produced.
struct PresetCase
{
    const char* name;
    void (*apply)(Set& set);
};

void easy(Set& set)
{
    set.dialog()->setEasyOptions();
}
void medium(Set& set)
{
    set.dialog()->setMediumOptions();
}
void hard(Set& set)
{
    set.dialog()->setHardOptions();
}
void polynomialForm(Set& set)
{
    set.dialog()->setMediumOptions();
    set.dialog()->record.m_nAnswerForm = Record::kPolynomialForm;
}
// A default record with only the monic divisor turned on, the same options the sub-kind starts
// with.
void synthetic(Set& set)
{
    set.dialog()->record = Record();
    set.dialog()->record.m_bDivisorLeadCoefIsOne = true;
}
// The hard preset widened: range index 10, the size of 15, every divisor degree and a dividend
// with no missing powers.
void largest(Set& set)
{
    set.dialog()->setHardOptions();
    set.dialog()->record.m_nNumberRange = 10;
    set.dialog()->record.m_bDividendNoMissingPowers = true;
    for (int d = 1; d <= 4; ++d)
        set.dialog()->record.divisorDegree(d) = true;
}
void checkFactorHard(Set& set)
{
    set.dialog()->setHardOptions();
    set.dialog()->record.m_nComplexity = Record::kCheckFactor;
}

} // namespace

// Every preset, free response and multiple choice: the dividend is the
// quotient times the divisor plus the remainder, the remainder is below
// the divisor's degree, the dividend stays within 5 s, and "Yes" answers
// exactly the divisions that leave nothing.
const PresetCase kPresets[] = {{"easy", easy},
                               {"medium", medium},
                               {"hard", hard},
                               {"polynomialForm", polynomialForm},
                               {"synthetic", synthetic},
                               {"largestNumbers", largest},
                               {"checkFactorHard", checkFactorHard}};

class DividePolyPreset : public ::testing::TestWithParam<PresetCase>
{
};

TEST_P(DividePolyPreset, EveryAnswerIsTheDivisionOfItsQuestion)
{
    const PresetCase& preset = GetParam();
    for (int multipleChoice : {0, 1}) {
        SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
        Set set;
        ASSERT_NE(set.dialog(), nullptr);
        preset.apply(set);
        set.dialog()->answerFormatIndex = multipleChoice;
        // A normalised copy of the dialog's record, so the checks below test against the degrees
        // and ranges the rules leave.
        Record options = set.dialog()->record;
        options.normalise();
        // With largestNumbers, index 10 gives s = 15: dividend coefficients may reach 75 and
        // quotient and remainder coefficients 30.
        const int s = divisionNumberSize(options.m_nNumberRange);
        int factors = 0;
        // Each answer format runs half of propertySeeds(300), plus one.
        const int seeds = propertySeeds(300) / 2 + 1;
        for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_EQ(q->signature()[0], Set::kKindCode);
            ASSERT_EQ(q->signature()[1], options.m_nComplexity + 1);
            Poly f;
            Poly d;
            ASSERT_TRUE(readQuestion(*q, f, d)) << seed;
            ASSERT_GE(degreeOf(d), 1);
            ASSERT_GT(degreeOf(f), degreeOf(d));
            ASSERT_TRUE(options.dividendDegree(degreeOf(f))) << seed;
            ASSERT_TRUE(options.divisorDegree(degreeOf(d))) << seed;
            // The divisor's leading coefficient is always positive.
            ASSERT_GT(d.back(), 0);
            for (long long c : f)
                ASSERT_LE(std::llabs(c), 5 * s) << seed;
            if (options.m_bDividendNoMissingPowers) {
                for (long long c : f)
                    ASSERT_NE(c, 0) << seed;
            }
            if (options.m_bDivisorLeadCoefIsOne) {
                ASSERT_EQ(d.back(), 1);
            }
            if (degreeOf(d) == 1) {
                ASSERT_NE(d[0], 0) << "a linear divisor has its constant";
            }
            // The correct answer is read through answerIndex in both formats.
            const MMathList& answer = q->choice(q->answerIndex());
            if (options.m_nComplexity == Record::kCheckFactor) {
                // An empty pseudo-remainder means the divisor divides the dividend exactly.
                const bool divides = pseudoRemainder(f, d).empty();
                factors += divides;
                ASSERT_EQ(textOf(answer), divides ? QString("Yes") : QString("No")) << seed;
                if (multipleChoice) {
                    ASSERT_EQ(q->numChoices(), 2);
                    // With exactly two choices, 1 - answerIndex picks the other one, which must
                    // say the opposite.
                    const QString other = textOf(q->choice(1 - q->answerIndex()));
                    ASSERT_EQ(other, divides ? QString("No") : QString("Yes"));
                }
                // Factor checks have no quotient or remainder to verify.
                continue;
            }
            Poly quotient;
            Poly remainder;
            Poly divisor;
            std::optional<Poly> restated;
            ASSERT_TRUE(readAnswer(answer, quotient, remainder, divisor, restated)) << seed;
            ASSERT_EQ(divisor, d);
            // The division is checked exactly in integer polynomials: quotient times divisor plus
            // remainder must rebuild the dividend.
            ASSERT_EQ(plus(times(quotient, d), remainder), f) << seed;
            ASSERT_LT(degreeOf(remainder), degreeOf(d));
            // An empty Poly is the zero remainder, which non-factor questions never produce.
            ASSERT_FALSE(remainder.empty()) << "a division problem leaves a remainder";
            ASSERT_GT(quotient.back(), 0);
            for (long long c : quotient)
                ASSERT_LE(std::llabs(c), 2 * s);
            for (long long c : remainder)
                ASSERT_LE(std::llabs(c), 2 * s);
            // Only the polynomial answer form restates the dividend, and it must be the question's
            // dividend.
            if (restated) {
                ASSERT_EQ(options.m_nAnswerForm, Record::kPolynomialForm);
                ASSERT_EQ(*restated, f);
            }
            if (multipleChoice) {
                // Every wrong choice is some other division's answer.
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    Poly wq, wr, wd;
                    std::optional<Poly> wf;
                    // A choice that does not read as a division is skipped rather than failed.
                    if (!readAnswer(q->choice(i), wq, wr, wd, wf))
                        continue;
                    // A wrong choice fails only if it is a complete, correct division of this
                    // dividend by this divisor with a nonzero remainder of lower degree.
                    ASSERT_FALSE(wd == d && plus(times(wq, d), wr) == f && wr != Poly{} &&
                                 degreeOf(wr) < degreeOf(d))
                        << seed << " a wrong choice is a right division";
                }
            }
        }
        // With 151 seeds, for example, the factor count must lie strictly between 30 and 120.
        if (options.m_nComplexity == Record::kCheckFactor) {
            // About half the problems are factors.
            EXPECT_GT(factors, seeds / 5);
            EXPECT_LT(factors, seeds * 4 / 5);
        }
    }
}

// Each instantiation is named after its preset, so a failure names the preset.
INSTANTIATE_TEST_SUITE_P(Presets, DividePolyPreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace divide_poly_test
