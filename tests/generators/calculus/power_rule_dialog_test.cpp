// The options dialog of "Power rule for differentiation", offscreen: some
// term kind and some coefficient kind always stay, a loaded set shows its
// options, and the presets change only their fields (clearing the kinds
// without a control).

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MDifferentiationPowerRuleTRVGenerator.h"
#include "support/cpu_time.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace power_rule_dialog_test {

namespace {

using Set = MDifferentiationPowerRuleTRVGenerator;

// The order of these names gives the check-mark positions: the default "110" means constants and
// positive integer exponents.
const std::initializer_list<const char*> kTerms = {"IDC_CHECK_CONSTANTS", "IDC_CHECK_POS_INT_EXP",
                                                   "IDC_CHECK_FRACTIONAL_EXPONENTS"};
const std::initializer_list<const char*> kCoefficients = {"IDC_CHECK_INT_COEF",
                                                          "IDC_CHECK_FRACT_COEF"};
// Index 3 is the R_TERM radio, the last complexity.
const std::initializer_list<const char*> kComplexity = {
    "IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"};
// Index 2 is the radio whose text is "Either".
const std::initializer_list<const char*> kNotation = {"IDC_FORMATY", "IDC_FORMATFX",
                                                      "IDC_FORMATBOTH"};

} // namespace

TEST(PowerRuleDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MDifferentiationPowerRuleTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Power Rule for Differentiation"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Notation"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_2")->title(), QString("Coefficients"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_3")->title(), QString("Exponents"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_FRACTIONAL_EXPONENTS")->text(),
              QString("Rational exponent"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_FORMATBOTH")->text(), QString("Either"));
    // Defaults: constants and integer exponents, integer coefficients only, the first complexity
    // and the first notation.
    EXPECT_EQ(checkMarks(d, kTerms), QString("110"));
    EXPECT_EQ(checkMarks(d, kCoefficients), QString("10"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 0);
    EXPECT_EQ(checkedIndex(d, kNotation), 0);
    // Four samples come quickly: made on a thread of their own, their work
    // is in the process's processor time, however busy the machine.
    int made = 0;
    // The four samples must all appear and take under 2000 ms of process processor time.
    const double ms = cpuTime::processMsOf([&] { made = samples(*d).size(); });
    EXPECT_EQ(made, 4);
    EXPECT_LT(ms, 2000);
    d->hide();
}

TEST(PowerRuleDialog, TheLastKindClearedTicksItselfAgain)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Trace from "110": clearing integer exponents leaves "100". Clearing constants, the last term
    // kind, leaves none, so integer exponents are ticked instead, giving "010".
    clickOption(control<QCheckBox>(d, "IDC_CHECK_POS_INT_EXP"));
    EXPECT_EQ(checkMarks(d, kTerms), QString("100"));
    // Constants alone are a valid choice.
    EXPECT_EQ(d->record.constantTerms, 1);
    EXPECT_EQ(d->record.integerExponents, 0);
    clickOption(control<QCheckBox>(d, "IDC_CHECK_CONSTANTS"));
    EXPECT_EQ(checkMarks(d, kTerms), QString("010"));
    EXPECT_EQ(d->record.integerExponents, 1);
    // Clearing the only coefficient kind undoes itself and leaves "10". Ticking fractions first
    // gives "11", and then integers can be cleared, giving "01".
    clickOption(control<QCheckBox>(d, "IDC_CHECK_INT_COEF"));
    EXPECT_EQ(checkMarks(d, kCoefficients), QString("10"));
    EXPECT_EQ(d->record.integerCoefficients, 1);
    clickOption(control<QCheckBox>(d, "IDC_CHECK_FRACT_COEF"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_INT_COEF"));
    EXPECT_EQ(checkMarks(d, kCoefficients), QString("01"));
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PowerRuleDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto& r = set.record;
    // Rational coefficients and exponents join the default kinds, so every term box and both
    // coefficient boxes must show ticked.
    r.notation = 2;
    r.complexity = 3;
    r.rationalCoefficients = 1;
    r.rationalExponents = 1;
    r.answerForm = 2;
    r.otherVariables = 1;
    r.negativeExponents = 1;
    r.letterCoefficients = 1;
    r.coefficientRange = CString("7");
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kTerms), QString("111"));
    EXPECT_EQ(checkMarks(d, kCoefficients), QString("11"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 3);
    EXPECT_EQ(checkedIndex(d, kNotation), 2);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A quantity of 4 is set so each preset can be checked to leave it alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* terms;
        int complexity;
    };
    // Medium gives integer exponents alone, hard gives rational exponents alone, and both use
    // complexity index 1. Easy restores "110" at index 0.
    for (const Case& c : {Case{"medium", "010", 1}, Case{"hard", "001", 1},
                          Case{"easy", "110", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kTerms), QString(c.terms));
        // Every preset resets coefficients to integers only and clears negative exponents and
        // letter coefficients, which have no checkbox in these lists. Notation, multiple choice,
        // quantity, answer form, other variables and the coefficient range must survive.
        EXPECT_EQ(checkMarks(d, kCoefficients), QString("10"));
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_EQ(checkedIndex(d, kNotation), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        EXPECT_EQ(d->record.negativeExponents, 0);
        EXPECT_EQ(d->record.letterCoefficients, 0);
        EXPECT_EQ(d->record.answerForm, 2);
        EXPECT_EQ(d->record.otherVariables, 1);
        EXPECT_EQ(d->record.coefficientRange, CString("7"));
    }
    d->hide();
}

} // namespace power_rule_dialog_test
