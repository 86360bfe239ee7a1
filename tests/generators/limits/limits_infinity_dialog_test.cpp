// The options dialog of "Limits at infinity", offscreen: its form, every
// family box off switches the rational family with a limit on, the function
// graph follows the blank graph, a loaded set shows its options, and the
// presets change only the families.

#include "generators/functions/dialog_support.h"

#include "generators/limits/MLimitsAtInfinityTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace limits_infinity_dialog_test {

namespace {

using Set = MLimitsAtInfinityTRVGenerator;

// Each character of a checkMarks string below stands for one of these boxes, in this order, with 1
// for checked. The order is the record's family order: four families with a limit, four that go to
// infinity, and the oscillating one.
const std::initializer_list<const char*> kFamilies = {
    "IDC_CHECK_RATIONAL_L", "IDC_CHECK_QUOTIENT_L", "IDC_CHECK_LOGE_L",
    "IDC_CHECK_TRIG_L",     "IDC_CHECK_POLY_I",     "IDC_CHECK_RATIONAL_I",
    "IDC_CHECK_LOGE_I",     "IDC_CHECK_TRIG_I",     "IDC_CHECK_TRIG_O"};

} // namespace

TEST(LimitsInfinityDialog, FormAndDefaults)
{
    // A fixed seed makes the sample questions the same on every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Limits at Infinity"));
    EXPECT_EQ(control<QLabel>(d, "label_30")->text(), QString("Has limit:"));
    EXPECT_EQ(control<QLabel>(d, "label_31")->text(), QString("Goes to +/- infinity:"));
    EXPECT_EQ(control<QLabel>(d, "label_32")->text(), QString("Oscillates:"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT_L")->text(),
              QString("Quotient with radicals"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_LOGE_I")->text(),
              QString("Logarithmic and exponential"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->text(),
              QString("Provide a graph of the function"));
    // The defaults check three boxes: the rational family with a limit, plus the polynomial and
    // rational families that go to infinity. The third test shows that the easy preset gives the
    // same string.
    EXPECT_EQ(checkMarks(d, kFamilies), QString("100011000"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    // The function graph box stays disabled while the blank graph box is unchecked.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isEnabled());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(LimitsInfinityDialog, EveryFamilyOffSwitchesRationalOnAndTheFunctionGraphFollows)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Each click unchecks one of the three default families. Rational is clicked last, and that
    // click would leave no family, so the dialog turns the rational box back on.
    for (const char* name : {"IDC_CHECK_POLY_I", "IDC_CHECK_RATIONAL_I", "IDC_CHECK_RATIONAL_L"})
        clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("100000000"));
    // The click writes into the dialog's record at once; no separate read of the controls is
    // needed.
    EXPECT_EQ(d->record.rationalLimit, 1);
    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // Checking the blank graph enables the function graph box but does not check it.
    clickOption(blank);
    EXPECT_TRUE(function->isEnabled());
    EXPECT_FALSE(function->isChecked());
    clickOption(function);
    EXPECT_EQ(d->record.graphOfFunction, 1);
    // Unchecking the blank graph again clears the function graph box, disables it and writes 0 to
    // the record.
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_EQ(d->record.graphOfFunction, 0);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(LimitsInfinityDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheFamilies)
{
    runtimeSrand(3);
    Set set;
    set.record.rationalLimit = 0;
    set.record.logExpLimit = 1;
    set.record.trigOscillates = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    // reservedOption has no control, so the value 9 must get through the dialog untouched.
    set.record.reservedOption = 9;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // UpdateData(false) copies the record into the controls, which the string below then reads.
    d->UpdateData(false);
    // "001011001" is the log/exp limit, the two default infinite families that were not changed,
    // and the oscillating family. rationalLimit is 0 here.
    EXPECT_EQ(checkMarks(d, kFamilies), QString("001011001"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
    // The quantity is set so the presets can be shown to leave it alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* families;
    };
    for (const Case& c :
         {Case{"medium", "010000000"}, Case{"hard", "001100111"}, Case{"easy", "100011000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kFamilies), QString(c.families));
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        EXPECT_EQ(d->record.reservedOption, 9);
    }
    // The dialog's values are copied back into the set; the reserved 9 survives the whole round
    // trip.
    set.dialogToOptions();
    EXPECT_EQ(set.record.reservedOption, 9);
    EXPECT_EQ(set.record.polynomialInfinite, 1);
    d->hide();
}

TEST(LimitsInfinityDialog, ASetReadFromItsBytesShowsItsOptions)
{
    runtimeSrand(4);
    Set set;
    // The bytes are version 2, multiple choice 1, reserved 0, graph 1, then the nine families
    // 0,0,1,0,0,0,0,1,1, then function graph 1.
    loadObject(withOptionBytes<Set>(ints({2, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1})), set);
    auto* d = showDialog(set);
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("001000011"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace limits_infinity_dialog_test
