// "Writing polynomial functions and conjugate roots": the stored options
// byte for byte, options read from damaged files, the sub-kind, and the
// questions of every preset over many seeds: the written polynomial is the
// product of x - z over the listed zeros and their missing conjugates, up
// to a constant; the zeros found are exactly the missing conjugates.

#include "poly_support.h"

#include "Common/MMathObject.h"
#include "Common/numbers/MNumber.h"
#include "document/MExpQuestion.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <complex>
#include <memory>

namespace writing_poly_test {

namespace {

using Record = MWritingPolyFunctionsTRVOptionsRecord;
using Set = MWritingPolyFunctionsTRVGenerator;
using Complex = std::complex<double>;

// Version, multiple choice, then the nine fields in stored order.
QByteArray record(std::initializer_list<qint32> fields)
{
    // The version is written as 1, and the first of the caller's values is the multiple-choice
    // flag.
    return ints({1}) + ints(fields);
}

// Reads an expression as a complex number: a term with an imaginary coefficient becomes 0 + bi,
// and sums and products combine their children recursively. Anything else, real terms included, is
// evaluated as real, so "3 + 2i" gives (3, 2). It returns nullopt when any part cannot be
// evaluated.
std::optional<Complex> complexOf(const MExpression& e)
{
    switch (e.nodeType()) {
    case MExpression::TermNode: {
        MNumber c = e.term().coefficient();
        if (c.isImaginary()) {
            c.clearImaginary();
            return Complex(0, c.toDouble());
        }
        break;
    }
    case MExpression::Sum: {
        Complex sum = 0;
        for (int i = 0; i < e.childCount(); ++i) {
            const auto part = complexOf(*e.child(i));
            if (!part)
                return std::nullopt;
            sum += *part;
        }
        return sum;
    }
    case MExpression::Product: {
        Complex product = 1;
        for (int i = 0; i < e.childCount(); ++i) {
            const auto part = complexOf(*e.child(i));
            if (!part)
                return std::nullopt;
            product *= *part;
        }
        return product;
    }
    default:
        break;
    }
    double value = 0;
    if (!e.evaluate(value))
        return std::nullopt;
    return Complex(value, 0);
}

bool near(Complex a, Complex b)
{
    // The test uses an absolute tolerance, which is enough for the small zeros these generators
    // produce.
    return std::abs(a - b) < 1e-7;
}

// The conjugate a zero needs beside it in a polynomial with rational
// coefficients: its complex conjugate, a - s sqrt(r) for a + s sqrt(r), or
// itself when rational.
Complex conjugateOf(Complex z)
{
    // Any zero with a nonzero imaginary part is paired with its complex conjugate.
    if (std::abs(z.imag()) > 1e-9)
        return std::conj(z);
    // Searches every a in -3..3, every listed r and both signs. For example, 1 + sqrt 2 ≈ 2.41421
    // matches a = 1, r = 2, s = 1 and gives 1 - sqrt 2 ≈ -0.41421. An irrational value outside
    // these ranges comes back unchanged, so callers treat it as rational.
    for (int a = -3; a <= 3; ++a)
        for (int r : {2, 3, 5, 6, 7, 8, 10})
            for (int s : {1, -1})
                if (std::abs(z.real() - (a + s * std::sqrt(double(r)))) < 1e-9)
                    return Complex(a - s * std::sqrt(double(r)), 0);
    return z;
}

// A list of zeros as the question shows them, with multiplicities; false
// when it has anything else.
bool readZeros(const MMathList& list, std::vector<Complex>& zeros)
{
    // Appends to zeros without clearing them first. The ",   " separators are skipped, and " mult.
    // m" repeats the last zero so that it appears m times, so "2, mult. 3" gives 2, 2, 2. A
    // multiplicity before any zero, or one outside 2..3, fails.
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MExpression* e = item->expression()) {
            const auto z = complexOf(*e);
            if (!z)
                return false;
            zeros.push_back(*z);
        } else if (const CString* text = item->text()) {
            const QString t = text->toQString();
            if (t == ",   ")
                continue;
            if (!t.startsWith(" mult. ") || zeros.empty())
                return false;
            // Seven is the length of the " mult. " prefix, so the rest is the multiplicity.
            const int m = t.mid(7).toInt();
            if (m < 2 || m > 3)
                return false;
            for (int k = 1; k < m; ++k)
                zeros.push_back(zeros.back());
        } else {
            return false;
        }
    }
    return true;
}

// Counts the entries within near() of z, so values that differ only by rounding count as the same
// zero.
int countNear(const std::vector<Complex>& zeros, Complex z)
{
    int count = 0;
    for (Complex w : zeros)
        count += near(w, z) ? 1 : 0;
    return count;
}

// Every zero with its conjugate as often as the more frequent of the two.
std::vector<Complex> conjugateClosed(const std::vector<Complex>& zeros)
{
    // Example: given {1+√2, 1+√2, 3}, the zero 1+√2 has w = 1-√2 and times = max(2, 0) = 2, so out
    // gets z, w, z, w; 3 is its own conjugate and is pushed once. The list seen stops the pair
    // from being counted a second time when w appears later in zeros.
    std::vector<Complex> out;
    std::vector<Complex> seen;
    for (Complex z : zeros) {
        if (countNear(seen, z))
            continue;
        const Complex w = conjugateOf(z);
        seen.push_back(z);
        seen.push_back(w);
        const int times = std::max(countNear(zeros, z), countNear(zeros, w));
        for (int k = 0; k < times; ++k) {
            out.push_back(z);
            if (!near(z, w))
                out.push_back(w);
        }
    }
    return out;
}

// Pairs a name, used as the test-name suffix, with a function that sets the dialog's options
// before questions are produced.
struct PresetCase
{
    const char* name;
    void (*apply)(MWritingPolyFunctionsTRVOptions* dialog);
};

// Besides the three preset buttons, the list covers plain defaults, integers alone, leading-one
// coefficients with every conjugate listed, and the conjugate-roots sub-kind's own presets.
const PresetCase kPresets[] = {
    {"easy", [](MWritingPolyFunctionsTRVOptions* d) { d->setEasyOptions(); }},
    {"medium", [](MWritingPolyFunctionsTRVOptions* d) { d->setMediumOptions(); }},
    {"hard", [](MWritingPolyFunctionsTRVOptions* d) { d->setHardOptions(); }},
    {"defaults", [](MWritingPolyFunctionsTRVOptions* d) { d->record = Record(); }},
    {"integersOnly",
     [](MWritingPolyFunctionsTRVOptions* d) {
         d->record = Record();
         d->record.useFractions = 0;
     }},
    {"leadingOneAlways",
     [](MWritingPolyFunctionsTRVOptions* d) {
         d->setHardOptions();
         d->record.coefficientForm = Record::kLeadingOne;
         d->record.conjugateFrequency = Record::kAlways;
     }},
    {"conjugateRoots",
     [](MWritingPolyFunctionsTRVOptions* d) {
         // The sub-kind's presets are read from a separate generator and only its record is copied
         // into this dialog.
         MPolyConjugateRootsTRVGenerator preset;
         preset.applyPresets();
         d->record = preset.record;
     }},
};

class WritingPolyPreset : public ::testing::TestWithParam<PresetCase>
{
};

} // namespace

TEST(WritingPoly, OptionBytesAfterTheBaseRecord)
{
    // Setting multiple choice, frequency 2 and imaginary zeros changes exactly entries 0, 6 and 9
    // of the stored list.
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), record({0, 0, 1, 1, 1, 0, 0, 1, 0, 1}).toHex());
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.conjugateFrequency = 2;
    set.record.useImaginary = 1;
    EXPECT_EQ(set.optionBytes().toHex(), record({1, 0, 1, 1, 1, 0, 1, 1, 0, 2}).toHex());

    // The sub-kind is created by its name and keeps both that class name and defaults of its own.
    const auto sub = createByName<Set>("MPolyConjugateRootsTRVGenerator");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->className(), CString("MPolyConjugateRootsTRVGenerator"));
    EXPECT_EQ(sub->optionBytes().toHex(), record({0, 0, 0, 0, 0, 1, 1, 0, 1, 1}).toHex());
    sub->record.problemKind = Record::kWriteFunction;
    // Tagged storing records the class, so loading recreates the sub-kind rather than the base
    // generator and keeps the changed problem kind.
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(sub.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName("MPolyConjugateRootsTRVGenerator"));
    EXPECT_EQ(dynamic_cast<const Set*>(back.get())->record.problemKind, Record::kWriteFunction);
}

TEST(WritingPoly, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray normalised;
    };
    // Out-of-range frequencies such as 7 and -5 both become 1 rather than the nearest end of the
    // table, and any nonzero check-box value, -2 included, reads as 1.
    const Case cases[] = {
        {"as stored", record({1, 1, 1, 0, 1, 1, 1, 0, 1, 2}),
         record({1, 1, 1, 0, 1, 1, 1, 0, 1, 2})},
        // The frequency indexes a table of three chances.
        {"a frequency past the table", record({0, 0, 1, 1, 1, 0, 0, 1, 0, 7}),
         record({0, 0, 1, 1, 1, 0, 0, 1, 0, 1})},
        {"a negative frequency and kinds", record({0, -1, 9, 1, 1, 0, 0, 1, 0, -5}),
         record({0, 0, 1, 1, 1, 0, 0, 1, 0, 1})},
        {"find problems list not every conjugate", record({0, 0, 0, 1, 0, 0, 1, 0, 0, 2}),
         record({0, 0, 0, 1, 0, 0, 1, 0, 0, 1})},
        {"find problems need a non-rational type", record({0, 0, 0, 1, 1, 0, 0, 1, 1, 1}),
         record({0, 0, 0, 1, 1, 1, 0, 1, 1, 1})},
        {"no zero type at all", record({0, 0, 1, 0, 0, 0, 0, 1, 1, 1}),
         record({0, 0, 1, 1, 0, 0, 0, 1, 0, 1})},
        {"only non-rational types", record({0, 0, 1, 0, 0, 1, 0, 1, 0, 1}),
         record({0, 0, 1, 0, 0, 1, 0, 0, 0, 1})},
        {"check boxes beyond 1", record({5, 0, 1, 7, -2, 3, 0, 9, 4, 0}),
         record({1, 0, 1, 1, 1, 1, 0, 1, 1, 0})},
    };
    // Each damaged record must load, give back the normalised bytes and still produce five
    // questions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        for (unsigned seed = 1; seed <= 5; ++seed) {
            runtimeSrand(seed);
            EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
        }
    }
    QByteArray newer = record({0, 0, 1, 1, 1, 0, 0, 1, 0, 1});
    // Byte 0 is set to 2, so the record is marked as a version this code does not read.
    // tryLoadObject then returns false and leaves the set's options as they were, while loadObject
    // throws.
    newer[0] = 2;
    Set set;
    set.record.useImaginary = 1;
    const QByteArray before = set.optionBytes();
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(newer), set));
    EXPECT_EQ(set.optionBytes(), before);
    EXPECT_THROW(loadObject(withOptionBytes<Set>(newer), set), MLoadingFutureVersionException);
}

TEST_P(WritingPolyPreset, TheAnswerHasExactlyTheZerosAndTheirConjugates)
{
    const PresetCase& preset = GetParam();
    for (int multipleChoice : {0, 1}) {
        SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
        Set set;
        ASSERT_NE(set.dialog(), nullptr);
        preset.apply(set.dialog());
        set.dialog()->answerFormatIndex = multipleChoice;
        // The normalised copy predicts the options production will use, since presets such as
        // integersOnly can break the dialog's rules before production applies them.
        Record options = set.dialog()->record;
        options.normalise();
        const bool find = options.problemKind == Record::kFindZeros;
        const int seeds = propertySeeds(300) / 2 + 1;
        for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_EQ(q->signature()[0], Set::kKindCode);
            std::vector<Complex> given;
            ASSERT_TRUE(readZeros(q->question(), given)) << seed;
            ASSERT_GE(given.size(), 2u);
            ASSERT_LE(given.size(), 5u);
            // Each listed zero is sorted as an integer, a fraction, imaginary or irrational, and
            // its type must be enabled; with frequency Never, no conjugate of an irrational or
            // imaginary zero may also be listed.
            for (Complex z : given) {
                const bool rational = near(conjugateOf(z), z);
                if (rational && std::abs(z - std::round(z.real())) < 1e-9) {
                    ASSERT_TRUE(options.useIntegers) << seed;
                } else if (rational) {
                    ASSERT_TRUE(options.useFractions) << seed;
                } else if (std::abs(z.imag()) > 1e-9) {
                    ASSERT_TRUE(options.useImaginary) << seed;
                } else {
                    ASSERT_TRUE(options.useIrrational) << seed;
                }
                if (options.conjugateFrequency == Record::kNever && !rational) {
                    ASSERT_EQ(countNear(given, conjugateOf(z)), 0) << seed << " a listed conjugate";
                }
            }
            const std::vector<Complex> all = conjugateClosed(given);
            const MMathList& answer = q->choice(q->answerIndex());
            if (find) {
                std::vector<Complex> hidden;
                // A "None" answer leaves hidden empty, so the next assertion fails it: a find
                // problem must hide at least one conjugate.
                if (answer.getCount() == 1 && answer.getAt(0)->text()) {
                    ASSERT_EQ(answer.getAt(0)->text()->toQString(), QString("None"));
                } else {
                    ASSERT_TRUE(readZeros(answer, hidden)) << seed;
                }
                ASSERT_FALSE(hidden.empty()) << seed << " a find problem hides a conjugate";
                // The given and hidden zeros together must equal the conjugate closure as a
                // multiset, with each zero's count matching.
                std::vector<Complex> together = given;
                together.insert(together.end(), hidden.begin(), hidden.end());
                ASSERT_EQ(together.size(), all.size()) << seed;
                for (Complex z : all)
                    ASSERT_EQ(countNear(together, z), countNear(all, z)) << seed;
                continue;
            }
            const MEquation* written = answer.getEquation();
            ASSERT_NE(written, nullptr) << seed;
            const MExpression& p = written->rhs();
            double largest = 0;
            ASSERT_TRUE(p.largestNumber(largest));
            ASSERT_LE(largest, 200) << seed;
            // With Always, the given zeros are already closed under conjugates, so the closure
            // adds nothing.
            if (options.conjugateFrequency == Record::kAlways) {
                ASSERT_EQ(all.size(), given.size()) << seed << " every conjugate is listed";
            }
            // p(x) = c * product of (x - z), the same c at every point.
            std::optional<double> c;
            // Because the zeros are closed under conjugates, the product is real up to rounding.
            // p(x) divided by it must be one constant c at all six points, and the points avoid
            // the small integer zeros.
            for (double x : {0.37, 1.91, -2.3, 3.7, -4.1, 6.25}) {
                double value = 0;
                ASSERT_TRUE(p.evaluate(value, 'x', x));
                Complex product = 1;
                for (Complex z : all)
                    product *= Complex(x, 0) - z;
                ASSERT_LT(std::abs(product.imag()), 1e-6 * std::max(1.0, std::abs(product)));
                const double ratio = value / product.real();
                if (!c)
                    c = ratio;
                ASSERT_NEAR(ratio, *c, 1e-6 * std::max(1.0, std::abs(*c))) << seed;
            }
            ASSERT_NE(*c, 0);
            // Leading-one form needs c = 1; otherwise the coefficients must be integers and the
            // degree must equal the number of zeros with multiplicity.
            if (options.coefficientForm == Record::kLeadingOne) {
                ASSERT_NEAR(*c, 1.0, 1e-9) << seed;
            } else {
                const std::optional<Poly> integral = polyOf(p);
                ASSERT_TRUE(integral) << seed << " integral coefficients";
                ASSERT_EQ(degreeOf(*integral), int(all.size()));
            }
        }
    }
}

// Each instance is named after its preset, so a failure shows which preset broke.
INSTANTIATE_TEST_SUITE_P(Presets, WritingPolyPreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

// Zeros are a set: a wrong choice that lists the answer's zeros (or another
// choice's) in another order is the same choice. Seeds 108 and 155 of the
// conjugate-roots sub-kind once offered "3+2i, -3-2i" beside the answer
// "-3-2i, 3+2i".
TEST_P(WritingPolyPreset, NoTwoChoicesListTheSameZeros)
{
    const PresetCase& preset = GetParam();
    Set set;
    ASSERT_NE(set.dialog(), nullptr);
    preset.apply(set.dialog());
    set.dialog()->answerFormatIndex = 1;
    Record options = set.dialog()->record;
    options.normalise();
    // Only find problems have lists of zeros as their choices.
    if (options.problemKind != Record::kFindZeros)
        return;
    // The two seeds are checked first and then checked again if they fall inside the property
    // range, which is harmless.
    std::vector<unsigned> seeds = {108, 155};
    for (unsigned seed = 1; seed <= unsigned(propertySeeds(300)); ++seed)
        seeds.push_back(seed);
    for (unsigned seed : seeds) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        std::vector<std::vector<Complex>> choices;
        for (int i = 0; i < q->numChoices(); ++i) {
            const MMathList& choice = q->choice(i);
            std::vector<Complex> zeros;
            if (choice.getCount() == 1 && choice.getAt(0)->text())
                continue; // "None"
            ASSERT_TRUE(readZeros(choice, zeros)) << seed;
            for (const std::vector<Complex>& earlier : choices) {
                // Two choices are the same when they have the same size and each zero occurs the
                // same number of times in both, in any order.
                bool same = earlier.size() == zeros.size();
                for (Complex z : zeros)
                    same = same && countNear(earlier, z) == countNear(zeros, z);
                EXPECT_FALSE(same) << "seed " << seed << ": choice " << i
                                   << " repeats the zeros of an earlier one";
            }
            choices.push_back(zeros);
        }
    }
}

// A student who does not change a sign answers the given zeros again; the
// negated zeros alone beside the answer left it the one choice whose real
// part kept its sign, as "-3 - 2i" and "-3 + 2i" beside the answer "3 + 2i".
TEST_P(WritingPolyPreset, AWrongChoiceListsTheGivenZerosUnchanged)
{
    const PresetCase& preset = GetParam();
    Set set;
    ASSERT_NE(set.dialog(), nullptr);
    preset.apply(set.dialog());
    set.dialog()->answerFormatIndex = 1;
    Record options = set.dialog()->record;
    options.normalise();
    if (options.problemKind != Record::kFindZeros)
        return;
    for (unsigned seed = 1; seed <= unsigned(propertySeeds(300)); ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        std::vector<Complex> hidden;
        const MMathList& answer = q->choice(q->answerIndex());
        // An answer that cannot be read as zeros is skipped rather than failed.
        if (!readZeros(answer, hidden))
            continue; // "None"
        std::vector<Complex> unchanged;
        // The conjugates of the hidden zeros are the given zeros, which is the answer a student
        // gives who changes no sign.
        for (Complex z : hidden)
            unchanged.push_back(conjugateOf(z));
        bool offered = false;
        for (int i = 0; i < q->numChoices(); ++i) {
            std::vector<Complex> zeros;
            // The answer itself is excluded, as are choices that cannot be read or differ in size;
            // any other choice with the same multiset of zeros counts as offered.
            if (i == q->answerIndex() || !readZeros(q->choice(i), zeros) ||
                zeros.size() != unchanged.size())
                continue;
            bool same = true;
            for (Complex z : zeros)
                same = same && countNear(unchanged, z) == countNear(zeros, z);
            offered = offered || same;
        }
        EXPECT_TRUE(offered) << "seed " << seed << ": "
                             << q->questionMarkup().toQString().toStdString();
    }
}

} // namespace writing_poly_test
