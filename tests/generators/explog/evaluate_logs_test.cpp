// "Evaluating logarithms": the slider's table, the stored options, exact and
// approximate answers recomputed from the question's own logarithm, the
// special wrong choices, and the dialog's rules offscreen.

#include "generators/trig/dialog_support.h"
#include "explog_support.h"

#include "document/MQuestion.h"
#include "generators/explog/MEvaluateLogsTRVGenerator.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace evaluate_logs_test {

namespace {

using Record = MEvaluateLogsOptionsRecord;
using Set = MEvaluateLogsTRVGenerator;

// The numeric base and argument read from a question, so the tests can recompute the answer
// independently of the generator.
struct LogParts
{
    double base = 0;
    double argument = 0;
};

// The base and argument of the question's logarithm.
std::optional<LogParts> questionLog(const MExpQuestion& q)
{
    // Yields nothing unless the question is a single logarithm expression whose child 0 (base) and
    // child 1 (argument) both evaluate to numbers.
    const MExpression* e = onlyExpression(q.question());
    if (!e || e->nodeType() != MExpression::Logarithm)
        return std::nullopt;
    const std::optional<double> b = valueOf(*e->child(0));
    const std::optional<double> x = valueOf(*e->child(1));
    if (!b || !x)
        return std::nullopt;
    return LogParts{*b, *x};
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    // If the produced question is not an MExpQuestion, the dynamic_cast gives null and the pointer
    // is empty, which the tests catch with ASSERT_NE.
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

} // namespace

TEST(EvaluateLogs, LargestNumberBySliderPosition)
{
    // Slider positions 0 to 12 map to 3 to 15 one for one, and the last position, 13, jumps to 20;
    // so position 4 gives 7 and position 10 gives 13, the labels the dialog tests expect.
    const int expected[14] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(largestNumber(i), expected[i]) << i;
    // Positions outside 0 to 13 give 13, not the nearest end of the table (3 or 20).
    for (int other : {-1, 14, 1000})
        EXPECT_EQ(largestNumber(other), 13) << other;
}

TEST(EvaluateLogs, StoredOptionsInTheirOrder)
{
    Set set;
    set.multipleChoice = 1;
    set.record.complexity = Record::kApproximate;
    set.record.includeUndefined = 1;
    set.record.baseChoice = Record::kBaseE;
    set.record.numRange = 9;
    set.record.allowFractions = 1;
    // The bytes are a leading 1, then multipleChoice, complexity, includeUndefined, baseChoice,
    // numRange and allowFractions, in that order, so numRange 9 is the sixth byte.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 1, 1, 1, 9, 1}).toHex());

    Set loaded;
    // Read back in the same order: 0 for multiple choice, complexity 1, base 2, range 13.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 1, 0, 2, 13, 0})), loaded));
    EXPECT_EQ(loaded.multipleChoice, 0);
    EXPECT_EQ(loaded.record.complexity, 1);
    EXPECT_EQ(loaded.record.baseChoice, 2);
    EXPECT_EQ(loaded.record.numRange, 13);

    Set newer;
    // The same bytes with a leading 2 in place of 1 fail to load.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 2, 13, 0})), newer));
}

// A stored complexity outside 0 and 1 drew nothing and hung: it loads as
// exact (with any base) and makes questions.
TEST(EvaluateLogs, OutOfRangeStoredOptionsNormaliseAndGenerate)
{
    Set set;
    // Each field is normalised: complexity 7 becomes exact, includeUndefined 5 becomes 1, base -3
    // becomes any base, range 99 becomes 4 (the slider's default), and fractions 4 becomes 1.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 7, 5, -3, 99, 4})), set));
    EXPECT_EQ(set.record.complexity, Record::kExact);
    EXPECT_EQ(set.record.includeUndefined, 1);
    EXPECT_EQ(set.record.baseChoice, Record::kAnyBase);
    EXPECT_EQ(set.record.numRange, 4);
    EXPECT_EQ(set.record.allowFractions, 1);
    runtimeSrand(3);
    const std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(questionLog(*q).has_value());
}

// Exact answers: b^v = x for the question's own b and x, "Undefined" exactly
// when b <= 0, b = 1 or x <= 0; approximate answers ln x / ln b to 0.001.
TEST(EvaluateLogs, AnswersRecomputedFromTheQuestion)
{
    // Each case fixes the options and is checked over propertySeeds() seeds, so the test covers
    // whatever bases and arguments the generator draws.
    struct Case
    {
        const char* name;
        int complexity;
        int base;
        int undefined;
        int fractions;
        int range;
    };
    const Case cases[] = {
        {"exact, fractions, undefined", Record::kExact, Record::kAnyBase, 1, 1, 4},
        {"exact, whole answers", Record::kExact, Record::kAnyBase, 0, 0, 13},
        {"approximate, any base", Record::kApproximate, Record::kAnyBase, 1, 0, 4},
        {"approximate, 10 or e", Record::kApproximate, Record::kBase10OrE, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        set.record.complexity = c.complexity;
        set.record.baseChoice = c.base;
        set.record.includeUndefined = c.undefined;
        set.record.allowFractions = c.fractions;
        set.record.numRange = c.range;
        set.multipleChoice = 1;
        int undefinedSeen = 0;
        for (int seed = 1; seed <= propertySeeds(); ++seed) {
            SCOPED_TRACE(seed);
            runtimeSrand(unsigned(seed));
            const std::unique_ptr<MExpQuestion> q = make(set);
            ASSERT_NE(q, nullptr);
            const std::optional<LogParts> log = questionLog(*q);
            ASSERT_TRUE(log.has_value());
            const MMathList& answer = q->choice(q->answerIndex());
            // A logarithm is undefined exactly when b <= 0, b = 1 or x <= 0; a keyed "Undefined"
            // must come from such a question, and any other key must not.
            const bool undefinedLog = log->base <= 0 || log->base == 1 || log->argument <= 0;
            if (onlyText(answer) == "Undefined") {
                ++undefinedSeen;
                EXPECT_TRUE(undefinedLog);
                continue;
            }
            ASSERT_FALSE(undefinedLog);
            const std::optional<ShownNumber> shown = shownNumber(answer);
            ASSERT_TRUE(shown.has_value());
            const std::optional<double> value = shown->value;
            if (c.complexity == Record::kExact) {
                // The tolerance scales with x, so a large argument such as 2^13 is held to a
                // relative 1e-9 instead of an absolute one.
                EXPECT_NEAR(std::pow(log->base, *value), log->argument,
                            1e-9 * std::max(1.0, log->argument));
                // Without fractions, the exact value must be a whole number, for example log_2 8 =
                // 3 and never 3/2.
                if (!c.fractions) {
                    EXPECT_EQ(*value, std::round(*value));
                }
            } else {
                // 0.0005 is half a thousandth, the most that rounding to three places can move the
                // value, and 1e-9 allows for floating-point error.
                EXPECT_NEAR(*value, std::log(log->argument) / std::log(log->base), 0.0005 + 1e-9);
                // Rounded to the thousandth, the key and every choice show
                // three places (0.970, never 0.97 beside 1.146).
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (onlyText(q->choice(i)) == "Undefined")
                        continue;
                    const std::optional<ShownNumber> choice = shownNumber(q->choice(i));
                    ASSERT_TRUE(choice.has_value());
                    EXPECT_EQ(choice->places, 3) << onlyText(q->choice(i)).constData();
                }
                // With "10 or e", the base must be 10 or e to within 1e-12.
                if (c.base == Record::kBase10OrE) {
                    EXPECT_TRUE(log->base == 10 || std::fabs(log->base - std::exp(1.0)) < 1e-12);
                }
            }
        }
        // Across the seeds, "Undefined" keys appear if and only if the option is on.
        if (c.undefined)
            EXPECT_GT(undefinedSeen, 0);
        else
            EXPECT_EQ(undefinedSeen, 0);
    }
}

// The opposite of the value and x / b are offered first when they differ
// from the answer: among the choices of exact questions they come up often.
TEST(EvaluateLogs, SpecialWrongChoicesAppear)
{
    Set set;
    set.record.complexity = Record::kExact;
    set.record.allowFractions = 1;
    set.multipleChoice = 1;
    // Counts wrong choices equal to -v; a zero answer is skipped because its opposite equals the
    // answer itself.
    int opposite = 0;
    int questions = 0;
    for (int seed = 1; seed <= propertySeeds(100); ++seed) {
        runtimeSrand(unsigned(seed));
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_NE(q, nullptr);
        const std::optional<double> v = valueOf(*onlyExpression(q->choice(q->answerIndex())));
        ASSERT_TRUE(v.has_value());
        if (*v == 0)
            continue;
        ++questions;
        // Reads all five choices; a text choice such as "Undefined" has no expression and counts
        // as no value.
        for (int i = 0; i < 5; ++i) {
            const MExpression* e = onlyExpression(q->choice(i));
            const std::optional<double> w = e ? valueOf(*e) : std::nullopt;
            if (i != q->answerIndex() && w && std::fabs(*w + *v) < 1e-9)
                ++opposite;
        }
    }
    // The opposite must appear among the choices of more than a third of the questions counted.
    EXPECT_GT(opposite, questions / 3);
}

TEST(EvaluateLogs, MultipleChoiceKeepsTheShortSpaceAndTexts)
{
    Set set;
    runtimeSrand(4);
    std::unique_ptr<MExpQuestion> q = make(set);
    ASSERT_NE(q, nullptr);
    // Free response leaves 480 of trailing space, while multiple choice leaves 100.
    EXPECT_EQ(q->spaceTrailing(), 480);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Evaluate: ");
    EXPECT_EQ(QByteArray(set.description().constData()), "Evaluating Logarithms Exactly");
    set.multipleChoice = 1;
    q = make(set);
    EXPECT_EQ(q->spaceTrailing(), 100);
    set.multipleChoice = 0;
    // Switching to approximate with base 10 changes the prompt, the directions and the
    // description.
    set.record.complexity = Record::kApproximate;
    set.record.baseChoice = Record::kBase10;
    q = make(set);
    // The short space stays once set.
    EXPECT_EQ(q->spaceTrailing(), 100);
    EXPECT_EQ(QByteArray(q->prompt().constData()), "Approximate to the nearest thousandth: ");
    EXPECT_EQ(QByteArray(set.defaultDirections().constData()),
              "Use a calculator to approximate each to the nearest thousandth.");
    EXPECT_EQ(QByteArray(set.description().constData()), "Approximating Common Logarithms");
}

// --- the dialog, offscreen ---

namespace {

// Unlike the helper in the equation tests, this one fixes the quantity at 10, which the preset
// test reads back, and calls optionsChanged once the dialog is shown.
MEvaluateLogsTRVOptions* showDialog(Set& set)
{
    MEvaluateLogsTRVOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 10;
    dialog->showAddContinue = 0;
    dialog->show();
    dialog->optionsChanged();
    return dialog;
}

} // namespace

TEST(EvaluateLogsDialog, TheFormHasItsNamedControls)
{
    Set set;
    MEvaluateLogsTRVOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Evaluating Logarithms"));
    // The group boxes are only looked up; this loop makes no expectation of its own.
    for (const char* name : {"groupBox_Options", "groupBox_Base", "groupBox_Complexity"})
        control<QGroupBox>(d, name);
    EXPECT_EQ(control<QRadioButton>(d, "IDC_ANY")->text(), QString("Any base"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_UNDEFINED")->text(),
              QString("Include undefined expressions"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_APPROXIMATE")->text(),
              QString("Approximate using a calculator"));
    QSlider* slider = control<QSlider>(d, "numRange");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 13);
    // Default position 4 maps to 7 in the slider's table, so the label reads "7".
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("7"));
    // The End key moves the slider to position 13, whose table value is 20; qWaitFor polls for up
    // to 5000 ms until the label reads "20".
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 13);
    // The label follows once the slider has taken its value.
    EXPECT_TRUE(QTest::qWaitFor(
        [d] { return control<QLabel>(d, "rangeLabel")->text() == QString("20"); }, 5000));
    waitForSamples(*d);
    d->hide();
}

// Exact questions force "Any base" and grey the bases; approximate ones
// grey "Allow fractional answers" but keep its value.
TEST(EvaluateLogsDialog, ComplexityRules)
{
    Set set;
    // Approximate with base 10 and fractions on: the fractions box starts disabled but still
    // checked.
    set.record.complexity = Record::kApproximate;
    set.record.baseChoice = Record::kBase10;
    set.record.allowFractions = 1;
    MEvaluateLogsTRVOptions* d = showDialog(set);
    QCheckBox* fractions = control<QCheckBox>(d, "IDC_FRACTIONS");
    EXPECT_FALSE(fractions->isEnabled());
    EXPECT_TRUE(fractions->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_BASE10")->isChecked());
    EXPECT_TRUE(control<QGroupBox>(d, "groupBox_Base")->isEnabled());

    // Exact answers select any base and disable the whole base group, so every base radio,
    // including the selected IDC_ANY, reports disabled through its parent; the record's baseChoice
    // follows, and fractions stay 1.
    clickOption(control<QRadioButton>(d, "IDC_FINDEXACT"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ANY")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_BASE10")->isChecked());
    EXPECT_FALSE(control<QGroupBox>(d, "groupBox_Base")->isEnabled());
    for (const char* name : {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"})
        EXPECT_FALSE(control<QRadioButton>(d, name)->isEnabled()) << name;
    EXPECT_TRUE(fractions->isEnabled());
    EXPECT_EQ(d->record.baseChoice, Record::kAnyBase);
    EXPECT_EQ(d->record.allowFractions, 1);

    // Back to approximate, the bases are enabled again and the fractions box is disabled, but the
    // record still holds 1.
    clickOption(control<QRadioButton>(d, "IDC_APPROXIMATE"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_BASE10")->isEnabled());
    EXPECT_FALSE(fractions->isEnabled());
    EXPECT_EQ(d->record.allowFractions, 1);
    waitForSamples(*d);
    d->hide();
}

TEST(EvaluateLogsDialog, PresetsChangeOnlyTheirFieldsAndALoadedSetShows)
{
    Set source;
    source.record.complexity = Record::kApproximate;
    source.record.baseChoice = Record::kBaseE;
    // Range 10 maps to 13, the label checked below.
    source.record.numRange = 10;
    source.record.allowFractions = 1;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MEvaluateLogsTRVOptions* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_BASEE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_APPROXIMATE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 10);
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("13"));

    // Easy sets the range to 2, undefined expressions off and "10 or e", and it leaves complexity
    // approximate; fractions, multiple choice (answerFormatIndex 1) and quantity 10 keep their
    // values.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record.numRange, 2);
    EXPECT_EQ(d->record.complexity, Record::kApproximate);
    EXPECT_EQ(d->record.includeUndefined, 0);
    EXPECT_EQ(d->record.baseChoice, Record::kBase10OrE);
    EXPECT_EQ(d->record.allowFractions, 1);
    EXPECT_EQ(d->answerFormatIndex, 1);
    EXPECT_EQ(d->quantity, 10);

    // Hard moves the range to 4 with undefined expressions on and any base, while fractions still
    // hold 1.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record.numRange, 4);
    EXPECT_EQ(d->record.includeUndefined, 1);
    EXPECT_EQ(d->record.baseChoice, Record::kAnyBase);
    EXPECT_EQ(d->record.allowFractions, 1);

    // Medium switches to exact answers, and the undefined box is checked.
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record.complexity, Record::kExact);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_UNDEFINED")->isChecked());
    waitForSamples(*d);
    d->hide();
}

} // namespace evaluate_logs_test
