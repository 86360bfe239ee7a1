// "The Remainder Theorem and bounds of real zeros": the stored options byte
// for byte, options read from damaged files, the sub-kinds, and the
// questions of every preset over many seeds, each answer redone: f(k) by
// Horner, the bound tests by synthetic division, the interval against the
// polynomial's sign changes.

#include "poly_support.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace remainder_theorem_test {

namespace {

using Record = MRemainderTheoremTRVOptionsRecord;
using Set = MRemainderTheoremTRVGenerator;

// The stored record: version, multiple choice, the 9 flags, range,
// complexity.
QByteArray record(int multipleChoice, std::initializer_list<int> flagBytes, int range,
                  int complexity)
{
    // The version 1 and the multiple-choice flag as ints, the nine flag bytes, then the range and
    // the complexity as ints.
    return ints({1, multipleChoice}) + flags(flagBytes) + ints({range, complexity});
}

// The flags of a new remainder-theorem set.
const std::initializer_list<int> kDefaultFlags = {0, 1, 1, 0, 0, 0, 0, 1, 0};

// Anything but a single text item gives an empty string, which never matches an expected answer.
QString textOf(const MMathList& list)
{
    if (list.getCount() != 1 || !list.getAt(0)->text())
        return QString();
    return list.getAt(0)->text()->toQString();
}

// "[a, b]" read back.
bool readInterval(const MMathList& list, long long& a, long long& b)
{
    // An interval answer is five items: "[", the lower end, ", ", the upper end, "]"; an item
    // without text reads as "?" and fails the separator checks.
    if (list.getCount() != 5)
        return false;
    const auto text = [&list](int i) {
        return list.getAt(i)->text() ? list.getAt(i)->text()->toQString() : QString("?");
    };
    if (text(0) != "[" || text(2) != ", " || text(4) != "]")
        return false;
    // Both ends must be integers, or the list is not an interval answer.
    const auto lo = integerOf(list.getAt(1)->expression());
    const auto hi = integerOf(list.getAt(3)->expression());
    if (!lo || !hi)
        return false;
    a = *lo;
    b = *hi;
    return true;
}

} // namespace

TEST(RemainderTheorem, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        QByteArray bytes;
    };
    // The three class names share one generator type and differ only in the options each stores by
    // default.
    const Case cases[] = {
        {"MRemainderTheoremTRVGenerator", record(0, kDefaultFlags, 3, 1)},
        {"MSyntheticSubstitutionTRVGenerator", record(0, {0, 1, 1, 0, 0, 0, 0, 1, 1}, 4, 0)},
        {"MPolynomialRealZeroBoundsTRVGenerator", record(0, {0, 1, 1, 1, 0, 0, 0, 1, 1}, 4, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.className));
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
        // Stored as itself, with changed options.
        set->record.m_nComplexity = Record::kInterval;
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        // A tagged round trip must keep the runtime class of the name and the changed complexity
        // and answer format.
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.className));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record.m_nComplexity, Record::kInterval);
        EXPECT_EQ(read->multipleChoice, 1);
    }
}

TEST(RemainderTheorem, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray normalised;
    };
    // Loading applies the dialog's rules: with no degree on, degree 2 is turned on; a complexity
    // outside 0 to 3 becomes 1; a slider position outside 0 to 10 becomes 3.
    const Case cases[] = {
        {"as stored", record(1, {0, 0, 0, 0, 0, 1, 1, 0, 1}, 9, 3),
         record(1, {0, 0, 0, 0, 0, 1, 1, 0, 1}, 9, 3)},
        {"no degree", record(0, {0, 0, 0, 0, 0, 0, 0, 1, 0}, 3, 1),
         record(0, {1, 0, 0, 0, 0, 0, 0, 1, 0}, 3, 1)},
        {"complexity past the radio group", record(0, kDefaultFlags, 3, 4),
         record(0, kDefaultFlags, 3, 1)},
        {"a negative complexity and slider", record(0, kDefaultFlags, -1, -1),
         record(0, kDefaultFlags, 3, 1)},
        {"a slider past its end", record(0, kDefaultFlags, 11, 0), record(0, kDefaultFlags, 3, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // Every normalised record must produce questions over five seeds.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            runtimeSrand(seed);
            EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
        }
    }
}

TEST(RemainderTheorem, NewerOrDamagedRecordsChangeNoOption)
{
    // A record with version 2, and one cut to its first 15 bytes, short of the full record, are
    // both refused without changing any option.
    QByteArray newer = record(0, kDefaultFlags, 3, 1);
    newer[0] = 2;
    for (const QByteArray& bytes :
         {withOptionBytes<Set>(newer),
          withOptionBytes<Set>(record(0, kDefaultFlags, 3, 1).left(15))}) {
        Set set;
        set.record.m_nComplexity = Record::kInterval;
        const QByteArray before = set.optionBytes();
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.optionBytes(), before);
    }
    Set set;
    // Where tryLoadObject only reports false, loadObject throws the future-version exception for a
    // version 2 record.
    EXPECT_THROW(loadObject(withOptionBytes<Set>(newer), set), MLoadingFutureVersionException);
}

namespace {

// Each preset edits the dialog's record; the Record argument is passed in but left unused.
struct PresetCase
{
    const char* name;
    void (*apply)(Record& r, MRemainderTheoremTRVOptions* dialog);
};

// The three dialog presets, a new set's options, the presets of the two named subclasses, medium
// with zero not allowed and range 10, and hard with every degree, no missing powers and range 2.
const PresetCase kPresets[] = {
    {"easy", [](Record&, MRemainderTheoremTRVOptions* d) { d->setEasyOptions(); }},
    {"medium", [](Record&, MRemainderTheoremTRVOptions* d) { d->setMediumOptions(); }},
    {"hard", [](Record&, MRemainderTheoremTRVOptions* d) { d->setHardOptions(); }},
    {"remainder", [](Record&, MRemainderTheoremTRVOptions* d) { d->record = Record(); }},
    {"syntheticSubstitution",
     [](Record&, MRemainderTheoremTRVOptions* d) {
         MSyntheticSubstitutionTRVGenerator preset;
         preset.applyPresets();
         d->record = preset.record;
     }},
    {"realZeroBounds",
     [](Record&, MRemainderTheoremTRVOptions* d) {
         MPolynomialRealZeroBoundsTRVGenerator preset;
         preset.applyPresets();
         d->record = preset.record;
     }},
    {"boundsWithoutZero",
     [](Record&, MRemainderTheoremTRVOptions* d) {
         d->setMediumOptions();
         d->record.m_bAllowZero = false;
         d->record.m_nNumberRange = 10;
     }},
    {"intervalNoMissingPowers",
     [](Record&, MRemainderTheoremTRVOptions* d) {
         d->setHardOptions();
         for (int k = 2; k <= 7; ++k)
             d->record.degree(k) = true;
         d->record.m_bDividendNoMissingPowers = true;
         d->record.m_nNumberRange = 2;
     }},
};

class RemainderTheoremPreset : public ::testing::TestWithParam<PresetCase>
{
};

} // namespace

// Every preset, free response and multiple choice, each answer redone from
// the polynomial and the number the question shows.
TEST_P(RemainderTheoremPreset, EveryAnswerIsRedoneFromItsQuestion)
{
    const PresetCase& preset = GetParam();
    for (int multipleChoice : {0, 1}) {
        SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
        Set set;
        ASSERT_NE(set.dialog(), nullptr);
        Record unused;
        // The preset is applied through the dialog, and its record is then normalised as a loaded
        // record would be, so the checks below use the options the questions are drawn from.
        preset.apply(unused, set.dialog());
        set.dialog()->answerFormatIndex = multipleChoice;
        Record options = set.dialog()->record;
        options.normalise();
        // Coefficients and values are bounded by 5 * s and the tested k by s.
        const int s = divisionNumberSize(options.m_nNumberRange);
        std::set<QString> boundAnswers;
        bool zeroTested = false;
        // Interval questions search for zeros, the slowest draws: fewer
        // seeds, still some hundred questions.
        const int share = options.m_nComplexity == Record::kInterval ? 4 : 2;
        // Interval presets run a quarter and the others a half of the property seeds, plus one;
        // with 300 property seeds that is 76 or 151 questions.
        const int seeds = propertySeeds(300) / share + 1;
        for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_EQ(q->signature()[0], Set::kKindCode);
            ASSERT_EQ(q->signature()[2], options.m_nComplexity + 1);
            MMathList shown = q->question();
            const bool interval = options.m_nComplexity == Record::kInterval;
            // Interval questions show only the function; the others show the function and then the
            // line that gives k.
            ASSERT_EQ(shown.lineCount(), interval ? 1 : 2);
            const MEquation* function =
                interval ? shown.getEquation() : shown.line(0)->getEquation();
            ASSERT_NE(function, nullptr);
            const std::optional<Poly> f = polyOf(function->rhs());
            ASSERT_TRUE(f) << seed;
            ASSERT_TRUE(options.degree(degreeOf(*f))) << seed;
            // The leading coefficient must be positive.
            ASSERT_GT(f->back(), 0);
            bool anyZero = false;
            for (long long c : *f) {
                ASSERT_LE(std::llabs(c), 5 * s) << seed;
                anyZero = anyZero || c == 0;
            }
            if (options.m_bDividendNoMissingPowers) {
                ASSERT_FALSE(anyZero) << seed;
            }
            const MMathList& answer = q->choice(q->answerIndex());
            if (interval) {
                long long a = 0;
                long long b = 0;
                ASSERT_TRUE(readInterval(answer, a, b)) << seed;
                // The lower end must pass the lower-bound test and the upper end the upper-bound
                // test, and every sign change of f between -100 and 100 must lie in [a, b] within
                // 0.01.
                ASSERT_TRUE(passesLowerTest(*f, a)) << seed;
                ASSERT_TRUE(passesUpperTest(*f, b)) << seed;
                const std::vector<double> zeros = signChanges(*f, -100, 100);
                for (double z : zeros) {
                    ASSERT_GE(z, a - 0.01) << seed;
                    ASSERT_LE(z, b + 0.01) << seed;
                }
                // Every real zero lies in [a, b], so the zeros of even
                // multiplicity are sought there.
                const std::vector<double> all = realZerosOf(*f, double(a) - 1, double(b) + 1);
                if (multipleChoice && !all.empty()) {
                    const double smallest = all.front();
                    const double largest = all.back();
                    for (int i = 0; i < q->numChoices(); ++i) {
                        long long wa = 0;
                        long long wb = 0;
                        if (i == q->answerIndex() || !readInterval(q->choice(i), wa, wb))
                            continue;
                        ASSERT_TRUE(wa > smallest - 0.01 || wb < largest + 0.01)
                            << seed << " a wrong interval [" << wa << ", " << wb
                            << "] holds every zero of " << testing::PrintToString(*f) << " from "
                            << smallest << " to " << largest;
                    }
                }
                continue;
            }
            // The second line gives k: an integer, equal to the fourth signature entry and at most
            // s in size.
            const MEquation* kLine = shown.line(1)->getEquation();
            ASSERT_NE(kLine, nullptr);
            const std::optional<long long> k = integerOf(&kLine->rhs());
            ASSERT_TRUE(k);
            ASSERT_EQ(q->signature()[3], *k);
            ASSERT_LE(std::llabs(*k), s);
            if (options.m_nComplexity == Record::kBoundTest) {
                zeroTested = zeroTested || *k == 0;
                const bool upper = passesUpperTest(*f, *k);
                const bool lower = passesLowerTest(*f, *k);
                // No k may pass both tests; the answer reads Upper bound, Lower bound or Neither
                // in that order of precedence.
                ASSERT_FALSE(upper && lower) << seed;
                const QString expected = upper ? "Upper bound" : lower ? "Lower bound" : "Neither";
                ASSERT_EQ(textOf(answer), expected) << seed;
                boundAnswers.insert(expected);
                ASSERT_FALSE(q->allowChoiceIsNoneOfThese());
                if (multipleChoice) {
                    // Multiple-choice bound questions offer exactly the three texts and no "none
                    // of these" choice.
                    ASSERT_EQ(q->numChoices(), 3);
                    std::set<QString> texts;
                    for (int i = 0; i < 3; ++i)
                        texts.insert(textOf(q->choice(i)));
                    ASSERT_EQ(texts, (std::set<QString>{"Upper bound", "Lower bound", "Neither"}));
                }
                continue;
            }
            // Evaluation and remainder questions never use k = 0, and the answer must equal f(k)
            // within 5 * s, with no wrong choice giving the same number.
            ASSERT_NE(*k, 0) << seed;
            const std::optional<long long> value = integerOf(answer.getExpression());
            ASSERT_TRUE(value) << seed;
            ASSERT_EQ(*value, valueAt(*f, *k)) << seed;
            ASSERT_LE(std::llabs(*value), 5 * s);
            if (multipleChoice)
                for (int i = 0; i < q->numChoices(); ++i)
                    if (i != q->answerIndex()) {
                        ASSERT_NE(integerOf(q->choice(i).getExpression()), value);
                    }
        }
        // Over all seeds each of the three bound answers must occur, and k = 0 must never be
        // tested unless zero is allowed.
        if (options.m_nComplexity == Record::kBoundTest) {
            EXPECT_EQ(boundAnswers.size(), 3u);
            if (!options.m_bAllowZero) {
                EXPECT_FALSE(zeroTested);
            }
        }
    }
}

// Each instance is named after its preset.
INSTANTIATE_TEST_SUITE_P(Presets, RemainderTheoremPreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace remainder_theorem_test
