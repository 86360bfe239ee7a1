// The options dialog of "Limits at essential discontinuities", offscreen:
// both function boxes off switch Rational on, the function graph follows
// the blank graph, a loaded set shows its options, and the presets change
// only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/limits/MLimitsAtVerticalAsymptotesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace limits_asymptotes_dialog_test {

namespace {

using Set = MLimitsAtVerticalAsymptotesTRVGenerator;

// Rational first, then trig, so "10" means rational only.
const std::initializer_list<const char*> kFunctions = {"IDC_CHECK_RATIONAL", "IDC_CHECK_TRIG"};
const std::initializer_list<const char*> kSides = {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED",
                                                   "IDC_RADIO_ONE_OR_TWO_SIDED"};
// The existence radios: IDC_RADIO_NONE asks for limits that don't exist, and IDC_RADIO_ALL for
// distractors whose limits exist.
const std::initializer_list<const char*> kExistence = {"IDC_RADIO_NONE", "IDC_RADIO_ALL",
                                                       "IDC_RADIO_SOME"};

} // namespace

TEST(LimitsAsymptotesDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MLimitsAtVerticalAsymptotesTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Limits at Essential Discontinuities"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Functions"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_NONE")->text(),
              QString("Essential Discontinuities (Limits don't exist)"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_ALL")->text(),
              QString("Distractors (Limits exist)"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->text(),
              QString("Provide a graph of the function"));
    // Defaults: rational only, one-sided, existence index 0, and the function graph disabled
    // because the blank graph is off.
    EXPECT_EQ(checkMarks(d, kFunctions), QString("10"));
    EXPECT_EQ(checkedIndex(d, kSides), 0);
    EXPECT_EQ(checkedIndex(d, kExistence), 0);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isEnabled());
    d->hide();
}

TEST(LimitsAsymptotesDialog, BothFunctionsOffSwitchRationalOnAndTheGraphsFollow)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Clicking rational while it is the only function leaves it checked, and the record still
    // holds 1.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_RATIONAL"));
    EXPECT_EQ(checkMarks(d, kFunctions), QString("10"));
    EXPECT_EQ(d->record.rational, 1);
    // Trig on, then rational off, leaves trig alone. Turning trig off then would leave no
    // function, so rational comes back and the marks read "10".
    clickOption(control<QCheckBox>(d, "IDC_CHECK_TRIG"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_RATIONAL"));
    EXPECT_EQ(checkMarks(d, kFunctions), QString("01"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_TRIG"));
    EXPECT_EQ(checkMarks(d, kFunctions), QString("10"));

    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // Checking the blank graph enables the function graph but does not check it.
    clickOption(blank);
    EXPECT_TRUE(function->isEnabled());
    EXPECT_FALSE(function->isChecked());
    clickOption(function);
    EXPECT_EQ(d->record.graphOfFunction, 1);
    // Unchecking the blank graph clears the function graph in both the box and the record.
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_EQ(d->record.graphOfFunction, 0);

    // ONE_OR_TWO_SIDED is index 2 of kSides and ALL is index 1 of kExistence, matching the record
    // values 2 and 1.
    clickOption(control<QRadioButton>(d, "IDC_RADIO_ONE_OR_TWO_SIDED"));
    clickOption(control<QRadioButton>(d, "IDC_RADIO_ALL"));
    EXPECT_EQ(d->record.sideMode, 2);
    EXPECT_EQ(d->record.existenceMode, 1);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(LimitsAsymptotesDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    // Every field is set away from its default, including reservedOption and halfPoints, which
    // have no control. This lets the presets' effect on each field be seen.
    Set stored;
    stored.record.trigonometric = 1;
    stored.record.rational = 0;
    stored.record.provideGraph = 1;
    stored.record.graphOfFunction = 1;
    stored.record.sideMode = 1;
    stored.record.existenceMode = 2;
    stored.record.reservedOption = 6;
    stored.record.halfPoints = 1;
    stored.record.range = CString("4");
    stored.multipleChoice = 1;
    Set set;
    // The options go through storage and back before the dialog opens, so the dialog shows what
    // was loaded.
    loadObject(storeObject(stored), set);
    auto* d = showDialog(set);
    // UpdateData(false) pushes the record into the controls.
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kFunctions), QString("01"));
    EXPECT_EQ(checkedIndex(d, kSides), 1);
    EXPECT_EQ(checkedIndex(d, kExistence), 2);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* functions;
        int sides;
        int existence;
    };
    // medium: rational, either side, existence 2. hard: adds trig. easy: rational, one-sided,
    // existence 0. Easy runs last.
    for (const Case& c :
         {Case{"medium", "10", 2, 2}, Case{"hard", "11", 2, 2}, Case{"easy", "10", 0, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kFunctions), QString(c.functions));
        EXPECT_EQ(checkedIndex(d, kSides), c.sides);
        EXPECT_EQ(checkedIndex(d, kExistence), c.existence);
        // Each preset also resets the range to "5" and halfPoints to 0. reservedOption, both
        // graphs, multiple choice and the quantity keep their values.
        EXPECT_EQ(d->record.range, CString("5"));
        EXPECT_EQ(d->record.halfPoints, 0);
        EXPECT_EQ(d->record.reservedOption, 6);
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace limits_asymptotes_dialog_test
