// The options dialogs of the equation topics, offscreen: a loaded set's
// dialog shows its options, the presets change only their own fields, and
// the rules that keep one option from contradicting another.

#include "generators/trig/dialog_support.h"
#include "trig_support.h"

#include "document/MQuestion.h"
#include "generators/explog/MCompoundInterestGenerator.h"
#include "generators/explog/MExponentialEquationsNoLogsTRVGenerator.h"
#include "generators/explog/MExponentialEquationsTRVGenerator.h"
#include "generators/explog/MLogEquationsHardTRVGenerator.h"
#include "generators/explog/MLogEquationsSimpleTRVGenerator.h"
#include "generators/explog/MLogGameTRVGenerator.h"
#include "generators/explog/MRewritingLogsTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace equation_dialogs_test {

namespace {

// Shows the set's dialog as editOptions fills it, without running it.
template <class Set> auto* showDialog(Set& set, int quantity)
{
    // optionsToDialog runs before quantity is assigned, so the number passed in is the one the
    // tests later read back from quantityEdit (for example "6" after each compound-interest
    // preset). The dialog is shown without running its event loop, so each test drives its
    // controls directly and hides it at the end.
    auto* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Goes through QAbstractButton, the common base of QRadioButton and QCheckBox, so the same helper
// reads both radio buttons and check boxes by object name.
bool checked(QWidget* d, const char* name)
{
    return control<QAbstractButton>(d, name)->isChecked();
}

// Takes a plain QWidget so group boxes such as groupBox_Precision can be queried too; Qt's
// isEnabled is also false for a child whose parent group is disabled.
bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

class EquationDialogsTest : public ::testing::Test
{
protected:
    // Reseeds before every test, so the sample questions a dialog draws do not depend on which
    // tests ran earlier.
    void SetUp() override { runtimeSrand(11); }
};

} // namespace

// The options are set on one set and carried to a fresh one through storeObject and tryLoadObject,
// so what the dialog shows comes from the stored form alone; the presets must then keep the
// non-integer box, the quantity and the question type.
TEST_F(EquationDialogsTest, CompoundInterestShowsALoadedSetAndKeepsNonIntegerRatesInPresets)
{
    MCompoundInterestGenerator source;
    source.record.continuous = 0;
    source.record.solveFor = MCompoundInterestOptionsRecord::kRate;
    source.record.nonIntegerRates = 1;
    source.multipleChoice = 1;
    MCompoundInterestGenerator set;
    // ASSERT stops the test on a failed load; otherwise the checks below would quietly read a new
    // set's defaults.
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set, 6);
    EXPECT_EQ(d->windowTitle(), QString("Compound Interest"));
    // continuous = 0 shows as compounding k times, and solveFor kRate shows as determining the
    // interest rate.
    EXPECT_TRUE(checked(d, "radioButtonCompoundKTimes"));
    EXPECT_TRUE(checked(d, "radioButtonDetermineInterestRate"));
    EXPECT_TRUE(checked(d, "checkBoxNonInteger"));
    EXPECT_TRUE(checked(d, "multipleChoice"));
    // The samples follow the loaded multipleChoice = 1, so every sample question is multiple
    // choice.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);

    struct Case
    {
        const char* button;
        bool continuous;
        const char* solveFor;
    };
    // Each preset sets only compounding and the unknown: easy is k times for the final balance,
    // medium is continuous for the final balance, and hard is continuous for the time.
    for (const Case& c : {Case{"easy", false, "radioButtonDetermineFinalBalance"},
                          Case{"medium", true, "radioButtonDetermineFinalBalance"},
                          Case{"hard", true, "radioButtonDetermineAmountOfTime"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checked(d, "radioButtonCompoundContinuous"), c.continuous);
        EXPECT_TRUE(checked(d, c.solveFor));
        // After every preset the non-integer check, the record's nonIntegerRates, the quantity 6
        // and answerFormatIndex 1 (multiple choice) are all still as loaded.
        EXPECT_TRUE(checked(d, "checkBoxNonInteger"));
        EXPECT_EQ(d->record.nonIntegerRates, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
        EXPECT_EQ(d->answerFormatIndex, 1);
    }
    // Every test ends this way: it waits on the dialog's samples, then hides the dialog.
    waitForSamples(*d);
    d->hide();
}

// Exact answers check and lock "Only use integers in problems"; back to
// "Round" the box is free again and keeps its check. The presets leave the
// question type and the number of questions alone.
TEST_F(EquationDialogsTest, ExponentialEquationsExactAnswersUseIntegersOnly)
{
    MExponentialEquationsTRVGenerator set;
    // A new set with no stored options; quantity 8 is only the starting count here.
    auto* d = showDialog(set, 8);
    EXPECT_EQ(d->windowTitle(), QString("Solving Exponential Equations With Logarithms"));
    // A new set: any base, round, one step inside and outside, decimals.
    EXPECT_TRUE(checked(d, "IDC_3_ANY"));
    EXPECT_TRUE(checked(d, "IDC_ROUND"));
    EXPECT_TRUE(checked(d, "IDC_ONEIN"));
    EXPECT_TRUE(checked(d, "IDC_ONEOUT"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_FALSE(checked(d, "IDC_INTEGERS"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));

    // Choosing exact answers updates the record at once, not only on accept: precision goes from
    // round to 1, and integersOnly is forced to 1 while its box is locked.
    clickOption(control<QRadioButton>(d, "IDC_EXACT2"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_FALSE(enabled(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->record.integersOnly, 1);
    EXPECT_EQ(d->record.precision, 1);
    // Going back to round unlocks the box but leaves the check that exact answers put there.
    clickOption(control<QRadioButton>(d, "IDC_ROUND"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));
    // The box is free again, so clearing it writes 0 into the record.
    clickOption(control<QCheckBox>(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->record.integersOnly, 0);

    // The question type and the quantity are changed before the preset, so the checks after "hard"
    // can show the preset left them as set here (answerFormatIndex 1, text "9").
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("9");
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    // Hard picks IDC_1_BASEE2, two steps inside and outside, and no-solution problems, and it
    // clears the integers box.
    EXPECT_TRUE(checked(d, "IDC_1_BASEE2"));
    EXPECT_TRUE(checked(d, "IDC_TWOIN"));
    EXPECT_TRUE(checked(d, "IDC_TWOOUT"));
    EXPECT_TRUE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_FALSE(checked(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->quantityEdit->text(), QString("9"));
    EXPECT_EQ(d->answerFormatIndex, 1);
    // Easy returns to any base, zero steps inside and integers only.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_3_ANY"));
    EXPECT_TRUE(checked(d, "IDC_ZEROIN"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    // The samples follow the multipleChoice radio clicked in the dialog, not the set's own field,
    // which was never changed.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    // The set keeps its own options until the dialog is accepted.
    EXPECT_EQ(set.record.stepsInside, 1);

    // A loaded set's dialog shows its options.
    MExponentialEquationsTRVGenerator source;
    // Six values in the order the checks below pair them: base 2, exact precision 1, zero steps
    // inside, two outside, no-solution on and integers on.
    source.record = {2, 1, 0, 2, 1, 1};
    MExponentialEquationsTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_2_BASE10ORE"));
    EXPECT_TRUE(checked(shown, "IDC_EXACT2"));
    EXPECT_TRUE(checked(shown, "IDC_ZEROIN"));
    EXPECT_TRUE(checked(shown, "IDC_TWOOUT"));
    EXPECT_TRUE(checked(shown, "IDC_NOSOLUTION"));
    // The lock on the integers box also applies when a loaded set opens with exact answers, not
    // only after a click.
    EXPECT_FALSE(enabled(shown, "IDC_INTEGERS"));
    waitForSamples(*shown);
    shown->hide();
    // The first dialog stays open while the loaded set's dialog is checked, so the two dialogs
    // never share state.
    d->hide();
}

// Exact answers lock "Only use integers in problems"; quadratic problems
// force exact answers and lock the precision group; multi-step problems
// uncheck and lock the extraneous box, which leaving them frees again,
// still unchecked.
TEST_F(EquationDialogsTest, SimpleLogEquationsKeepTheirOptionsConsistent)
{
    // Round precision with integers off gives a starting state in which the integers box is
    // unchecked and free, so the lock from exact answers can be seen to take effect.
    MLogEquationsSimpleTRVGenerator set;
    set.record.precision = 0;
    set.record.integersOnly = 0;
    auto* d = showDialog(set, 5);
    EXPECT_EQ(d->windowTitle(), QString("Solving Simple Logarithmic Equations"));
    EXPECT_TRUE(checked(d, "IDC_3_ANY"));
    EXPECT_TRUE(checked(d, "IDC_ROUND"));
    EXPECT_TRUE(checked(d, "IDC_LOGLOG"));
    EXPECT_FALSE(checked(d, "IDC_INTEGERS"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));
    // With the log = log kind selected at the start, the inside-steps radios and their static
    // label are disabled.
    EXPECT_FALSE(enabled(d, "IDC_ONEIN"));
    EXPECT_FALSE(enabled(d, "IDC_INSTATIC"));

    clickOption(control<QRadioButton>(d, "IDC_EXACT2"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_FALSE(enabled(d, "IDC_INTEGERS"));
    clickOption(control<QRadioButton>(d, "IDC_ROUND"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));

    // Quadratic problems force exact answers: the round radio is cleared, the whole precision
    // group is disabled, and the record's precision becomes 1.
    clickOption(control<QRadioButton>(d, "IDC_LOGQUAD"));
    EXPECT_TRUE(checked(d, "IDC_EXACT2"));
    EXPECT_FALSE(checked(d, "IDC_ROUND"));
    EXPECT_FALSE(enabled(d, "groupBox_Precision"));
    EXPECT_FALSE(enabled(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->record.precision, 1);

    // No-solution is checked at this point, so the multi-step rule below has a check to clear.
    EXPECT_TRUE(checked(d, "IDC_NOSOLUTION"));
    // Multi-step clears and locks no-solution, and it frees the outside steps and the precision
    // group that quadratic had locked.
    clickOption(control<QRadioButton>(d, "IDC_MULTISTEP"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_FALSE(enabled(d, "IDC_NOSOLUTION"));
    EXPECT_TRUE(enabled(d, "IDC_TWOOUT"));
    EXPECT_TRUE(enabled(d, "IDC_OUTSTATIC"));
    EXPECT_TRUE(enabled(d, "groupBox_Precision"));
    // Leaving multi-step unlocks no-solution but does not check it again.
    clickOption(control<QRadioButton>(d, "IDC_LOGLOG"));
    EXPECT_TRUE(enabled(d, "IDC_NOSOLUTION"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));

    // The presets set only their own fields.
    clickOption(control<QRadioButton>(d, "IDC_TWOIN"));
    // Under IDC_LOGLOG the inside-steps radios are disabled, so the click on IDC_TWOIN does
    // nothing and stepsInside keeps the new set's 1; hard then picks quadratic and turns
    // no-solution back on.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_LOGQUAD"));
    EXPECT_TRUE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_EQ(d->record.stepsInside, 1); // the steps radios were disabled
    // Medium selects multi-step, so the multi-step rule also leaves no-solution unchecked after
    // the preset.
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_MULTISTEP"));
    EXPECT_TRUE(checked(d, "IDC_ONEIN"));
    EXPECT_TRUE(checked(d, "IDC_ONEOUT"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    // Easy moves to base 10 and log = log; no-solution stays off because leaving multi-step only
    // unlocks it.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_0_BASE10"));
    EXPECT_TRUE(checked(d, "IDC_LOGLOG"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    // The question type was never changed in this dialog, so the samples stay free response.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);

    // A loaded set's dialog shows its options.
    MLogEquationsSimpleTRVGenerator source;
    // Seven stored values; the checks below show how they read back, including the multipleChoice
    // flag, which appears as the checked radio.
    source.record = {2, 0, 2, 2, 0, 0, 0};
    source.multipleChoice = 1;
    MLogEquationsSimpleTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_2_BASE10ORE"));
    EXPECT_TRUE(checked(shown, "IDC_ROUND"));
    EXPECT_TRUE(checked(shown, "IDC_MULTISTEP"));
    EXPECT_TRUE(checked(shown, "IDC_TWOIN"));
    EXPECT_TRUE(checked(shown, "IDC_ZEROOUT"));
    EXPECT_FALSE(checked(shown, "IDC_INTEGERS"));
    EXPECT_TRUE(checked(shown, "multipleChoice"));
    waitForSamples(*shown);
    shown->hide();
    d->hide();
}

// Linear off disables "None" (a selected "None" moves to "Some") and
// checks and locks the integers box; the kinds are never all off; without
// rational and quadratic problems the extraneous box is off and locked.
TEST_F(EquationDialogsTest, HardLogEquationsKeepTheirOptionsConsistent)
{
    MLogEquationsHardTRVGenerator set;
    // The default state listed below is what the linear, rational and quadratic rules act on.
    auto* d = showDialog(set, 5);
    EXPECT_EQ(d->windowTitle(),
              QString("Solving Logarithmic Equations Using Properties of Logarithms"));
    // A new set: any base, exact, some steps, all kinds, extraneous, integers.
    EXPECT_TRUE(checked(d, "IDC_4_ANY"));
    EXPECT_TRUE(checked(d, "IDC_EXACT2"));
    EXPECT_TRUE(checked(d, "IDC_SOME"));
    for (const char* name :
         {"IDC_LINEAR", "IDC_RATIONAL", "IDC_QUADRATIC", "IDC_NOSOLUTION", "IDC_INTEGERS"})
        EXPECT_TRUE(checked(d, name)) << name;

    // Round answers release the integers lock that the default exact answers hold.
    clickOption(control<QRadioButton>(d, "IDC_ROUND"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));
    clickOption(control<QCheckBox>(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->record.integersOnly, 0);
    // "None" steps write stepsInside 0, the value the linear rule must move away from.
    clickOption(control<QRadioButton>(d, "IDC_NONE"));
    EXPECT_EQ(d->record.stepsInside, 0);

    // With linear off, a selected "None" moves to "Some" (stepsInside 0 to 1) and is disabled, and
    // the integers box is checked and locked again even though it was cleared above.
    clickOption(control<QCheckBox>(d, "IDC_LINEAR"));
    EXPECT_FALSE(checked(d, "IDC_NONE"));
    EXPECT_TRUE(checked(d, "IDC_SOME"));
    EXPECT_FALSE(enabled(d, "IDC_NONE"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_FALSE(enabled(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->record.stepsInside, 1);

    // Rational and quadratic off too: linear comes back on.
    clickOption(control<QCheckBox>(d, "IDC_RATIONAL"));
    // Clearing the last remaining kind turns linear back on, so at least one kind is always
    // checked; with linear on, "None" and the integers box are free again.
    clickOption(control<QCheckBox>(d, "IDC_QUADRATIC"));
    EXPECT_TRUE(checked(d, "IDC_LINEAR"));
    EXPECT_TRUE(enabled(d, "IDC_NONE"));
    // Without rational or quadratic problems, no-solution is unchecked and locked.
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_FALSE(enabled(d, "IDC_NOSOLUTION"));
    EXPECT_TRUE(enabled(d, "IDC_INTEGERS"));
    // Exactly one kind is left in the record: linear.
    EXPECT_EQ(d->record.linear + d->record.rational + d->record.quadratic, 1);

    // After medium, no-solution is checked and enabled, which the rule above allows only when
    // rational or quadratic problems are on again.
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_4_ANY"));
    EXPECT_TRUE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_TRUE(enabled(d, "IDC_NOSOLUTION"));
    // Easy sets every field it owns: base 10, round, no steps, linear only, no-solution off and
    // integers on, while the quantity stays 5.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_1_BASE10"));
    EXPECT_TRUE(checked(d, "IDC_ROUND"));
    EXPECT_TRUE(checked(d, "IDC_NONE"));
    EXPECT_TRUE(checked(d, "IDC_LINEAR"));
    EXPECT_FALSE(checked(d, "IDC_RATIONAL"));
    EXPECT_FALSE(checked(d, "IDC_QUADRATIC"));
    EXPECT_FALSE(checked(d, "IDC_NOSOLUTION"));
    EXPECT_TRUE(checked(d, "IDC_INTEGERS"));
    EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    waitForSamples(*d);

    MLogEquationsHardTRVGenerator source;
    // Eight stored values; the base value 2 shows as IDC_3_BASE10ORE, because the digit in a
    // radio's name here is not the stored number.
    source.record = {2, 0, 1, 0, 3, 1, 0, 1};
    MLogEquationsHardTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_3_BASE10ORE"));
    EXPECT_TRUE(checked(shown, "IDC_ROUND"));
    // IDC_DONTCARE is a third choice for the steps, besides "None" and "Some".
    EXPECT_TRUE(checked(shown, "IDC_DONTCARE"));
    EXPECT_FALSE(checked(shown, "IDC_RATIONAL"));
    EXPECT_TRUE(checked(shown, "IDC_QUADRATIC"));
    EXPECT_FALSE(checked(shown, "IDC_INTEGERS"));
    waitForSamples(*shown);
    shown->hide();
    d->hide();
}

TEST_F(EquationDialogsTest, LogGamePresetsAndALoadedSet)
{
    MLogGameTRVGenerator set;
    // A new set with quantity 3, used to show that the presets keep the count and the
    // free-response type.
    auto* d = showDialog(set, 3);
    EXPECT_EQ(d->windowTitle(), QString("Writing Logarithms in Terms of Others"));
    // A new set: any base, rough approximations, one operation, the base
    // as a factor, free response.
    EXPECT_TRUE(checked(d, "IDC_ANY"));
    EXPECT_TRUE(checked(d, "IDC_APPROX"));
    EXPECT_TRUE(checked(d, "IDC_ONEOP"));
    EXPECT_TRUE(checked(d, "IDC_BASE"));
    EXPECT_TRUE(checked(d, "freeResponse"));
    // Easy moves to base 10 and drops the base-as-factor option, but it keeps rough
    // approximations.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_BASE10"));
    EXPECT_FALSE(checked(d, "IDC_BASE"));
    EXPECT_TRUE(checked(d, "IDC_APPROX"));
    // Hard sets variables, three operations, any base and the base as a factor.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_VARS"));
    EXPECT_TRUE(checked(d, "IDC_THREEOP"));
    EXPECT_TRUE(checked(d, "IDC_ANY"));
    EXPECT_TRUE(checked(d, "IDC_BASE"));
    EXPECT_EQ(d->quantityEdit->text(), QString("3"));
    EXPECT_TRUE(checked(d, "freeResponse"));
    waitForSamples(*d);

    MLogGameTRVGenerator source;
    // Four stored values together with multipleChoice = 1; the checks below pair them with base
    // 10, variables, two operations and no base factor.
    source.record = {0, 1, 1, 0};
    source.multipleChoice = 1;
    MLogGameTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_BASE10"));
    EXPECT_TRUE(checked(shown, "IDC_VARS"));
    EXPECT_TRUE(checked(shown, "IDC_TWOOP"));
    EXPECT_FALSE(checked(shown, "IDC_BASE"));
    EXPECT_TRUE(checked(shown, "multipleChoice"));
    for (const MQuestion* q : samples(*shown))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    shown->hide();
    d->hide();
}

TEST_F(EquationDialogsTest, ExponentialNoLogsPresetsAndALoadedSet)
{
    MExponentialEquationsNoLogsTRVGenerator set;
    // A new set with quantity 7; its defaults are the ones listed below.
    auto* d = showDialog(set, 7);
    EXPECT_EQ(d->windowTitle(), QString("Exponential Equations Not Requiring Logarithms"));
    // A new set: base change sometimes, combining never, negative exponents
    // and special cases on, free response.
    EXPECT_TRUE(checked(d, "IDC_SOMETIMES"));
    EXPECT_TRUE(checked(d, "IDC_NEVER2"));
    EXPECT_TRUE(checked(d, "IDC_NEGATIVE"));
    EXPECT_TRUE(checked(d, "IDC_SPECIAL"));
    // Multiple choice is selected before the presets, so the checks after "easy" can show they
    // leave it in place.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // Easy sets both frequencies to never and turns off negative exponents and special cases.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_NEVER"));
    EXPECT_TRUE(checked(d, "IDC_NEVER2"));
    EXPECT_FALSE(checked(d, "IDC_NEGATIVE"));
    EXPECT_FALSE(checked(d, "IDC_SPECIAL"));
    EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    EXPECT_TRUE(checked(d, "multipleChoice"));
    // Hard sets both frequencies to always and turns negatives and special cases back on.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_ALWAYS"));
    EXPECT_TRUE(checked(d, "IDC_ALWAYS2"));
    EXPECT_TRUE(checked(d, "IDC_NEGATIVE"));
    EXPECT_TRUE(checked(d, "IDC_SPECIAL"));
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);

    MExponentialEquationsNoLogsTRVGenerator source;
    // Four stored values; the checks below show them as always, the second "sometimes", negatives
    // off and special cases on.
    source.record = {2, 1, 0, 1};
    MExponentialEquationsNoLogsTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_ALWAYS"));
    EXPECT_TRUE(checked(shown, "IDC_SOMETIMES2"));
    EXPECT_FALSE(checked(shown, "IDC_NEGATIVE"));
    EXPECT_TRUE(checked(shown, "IDC_SPECIAL"));
    waitForSamples(*shown);
    shown->hide();
    d->hide();
}

TEST_F(EquationDialogsTest, RewritingLogsPresetsAndALoadedSet)
{
    MRewritingLogsTRVGenerator set;
    // A new set starts with numeric problems rewritten in exponential form.
    auto* d = showDialog(set, 2);
    EXPECT_EQ(d->windowTitle(), QString("Rewriting Logarithmic Equations"));
    EXPECT_TRUE(checked(d, "IDC_NUMERIC"));
    EXPECT_TRUE(checked(d, "IDC_EXPONENTIAL"));
    // Medium and hard are the same.
    for (const char* button : {"medium", "hard"}) {
        // Each pass first resets to easy (numeric, exponential), so medium and hard must each set
        // IDC_EITHER and IDC_LOGARITHMIC themselves to pass.
        QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, button), Qt::LeftButton);
        EXPECT_TRUE(checked(d, "IDC_EITHER"));
        EXPECT_TRUE(checked(d, "IDC_LOGARITHMIC"));
    }
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_TRUE(checked(d, "IDC_NUMERIC"));
    EXPECT_TRUE(checked(d, "IDC_EXPONENTIAL"));
    EXPECT_EQ(d->quantityEdit->text(), QString("2"));
    waitForSamples(*d);

    MRewritingLogsTRVGenerator source;
    // Two stored values, shown as algebraic and logarithmic, together with the multiple-choice
    // flag.
    source.record = {1, 1};
    source.multipleChoice = 1;
    MRewritingLogsTRVGenerator loaded;
    ASSERT_TRUE(tryLoadObject(storeObject(source), loaded));
    auto* shown = showDialog(loaded, 4);
    EXPECT_TRUE(checked(shown, "IDC_ALGEBRAIC"));
    EXPECT_TRUE(checked(shown, "IDC_LOGARITHMIC"));
    EXPECT_TRUE(checked(shown, "multipleChoice"));
    waitForSamples(*shown);
    shown->hide();
    d->hide();
}

} // namespace equation_dialogs_test
