// The options dialog of "Limits at kinks and jumps", offscreen: kinks alone
// turn off the functions that only jump, some function always stays, the
// function graph follows the blank graph, and the presets change only their
// fields.

#include "generators/functions/dialog_support.h"

#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kinks_jumps_dialog_test {

namespace {

using Set = MLimitsAtKinksJumpsTRVGenerator;

// The four function boxes, in the order checkMarks reports them. For example, "1110" means
// piecewise, greatest integer and absolute value are checked and exponential is not.
const std::initializer_list<const char*> kFunctions = {
    "IDC_CHECK_PIECEWISE", "IDC_CHECK_GREATEST_INTEGER", "IDC_CHECK_ABSOLUTE_VALUE",
    "IDC_CHECK_EXPONENTIAL"};
// The side radios. checkedIndex gives a position in this list, so 0 is one-sided, 1 is two-sided
// and 2 is either.
const std::initializer_list<const char*> kSides = {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED",
                                                   "IDC_RADIO_ONE_OR_TWO_SIDED"};
// The jump-or-kink radios, indexed the same way. IDC_RADIO_ALL is the one labelled as kinks, as
// FormAndDefaults checks.
const std::initializer_list<const char*> kJumps = {"IDC_RADIO_NONE", "IDC_RADIO_ALL",
                                                   "IDC_RADIO_SOME"};

} // namespace

TEST(KinksJumpsDialog, FormAndDefaults)
{
    // Seeding first makes the samples the dialog draws the same on every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Limits at Jump Discontinuities and Kinks"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Functions"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_ALL")->text(),
              QString("Kinks (Two-sided limits exist)"));
    // Defaults: every function except exponential, one-sided limits, and the first jump-or-kink
    // radio.
    EXPECT_EQ(checkMarks(d, kFunctions), QString("1110"));
    EXPECT_EQ(checkedIndex(d, kSides), 0);
    EXPECT_EQ(checkedIndex(d, kJumps), 0);
    d->hide();
}

TEST(KinksJumpsDialog, KinksTurnOffTheFunctionsThatOnlyJump)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Exponential is checked first so that the kinks click has two jump-only functions to clear
    // instead of one.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_EXPONENTIAL"));
    clickOption(control<QRadioButton>(d, "IDC_RADIO_ALL"));
    // Greatest integer and exponential lose their marks, while piecewise and absolute value keep
    // theirs.
    EXPECT_EQ(checkMarks(d, kFunctions), QString("1010"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_GREATEST_INTEGER")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_EXPONENTIAL")->isEnabled());
    // Leaving kinks re-enables greatest integer, but its cleared mark stays cleared.
    clickOption(control<QRadioButton>(d, "IDC_RADIO_SOME"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GREATEST_INTEGER")->isEnabled());
    EXPECT_EQ(checkMarks(d, kFunctions), QString("1010"));
    // The last function unchecked: piecewise comes back.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_ABSOLUTE_VALUE"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_PIECEWISE"));
    EXPECT_EQ(checkMarks(d, kFunctions), QString("1000"));
    // The record, not only the box, holds the restored piecewise flag, and samples can still be
    // drawn from it.
    EXPECT_EQ(d->record.m_bPiecewise, 1);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(KinksJumpsDialog, GraphsAndPresets)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // The function graph starts disabled and becomes usable only after the blank graph is checked.
    EXPECT_FALSE(function->isEnabled());
    clickOption(blank);
    clickOption(function);
    EXPECT_EQ(d->record.m_bFunctionGraph, 1);
    // Multiple choice, exponential and a quantity of 4 are set here so the loop can show that the
    // presets leave the non-function fields alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_EXPONENTIAL"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int sides;
        int jumps;
    };
    // Expected indexes per preset: medium gives sides 1 and jumps 2, hard gives 2 and 2, and easy
    // gives 0 and 0. Easy runs last, so the defaults come back at the end.
    for (const Case& c : {Case{"medium", 1, 2}, Case{"hard", 2, 2}, Case{"easy", 0, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // Every preset resets the functions to "1110", which clears the exponential box checked
        // above.
        EXPECT_EQ(checkMarks(d, kFunctions), QString("1110"));
        EXPECT_EQ(checkedIndex(d, kSides), c.sides);
        EXPECT_EQ(checkedIndex(d, kJumps), c.jumps);
        EXPECT_TRUE(function->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    // Unchecking the blank graph both unchecks and disables the function graph, even though it was
    // checked.
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    d->hide();
}

} // namespace kinks_jumps_dialog_test
