// The options dialog of "Limits by direct evaluation", offscreen: some kind
// always stays ("Quadratic or cubic"), the function graph follows the blank
// graph, a loaded set shows its options, and the presets change only their
// fields.

#include "generators/functions/dialog_support.h"

#include "generators/limits/MLimitsBasicTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace limits_basic_dialog_test {

namespace {

using Set = MLimitsBasicTRVGenerator;

// Drives the "Limits by direct evaluation" options dialog offscreen through showDialog and
// clickOption, then reads back both the widgets and the dialog's record, so each click is checked
// in the stored options as well as on screen. Every test seeds runtimeSrand first, so any random
// draws made while the dialog is shown repeat from run to run. The six kind boxes are listed in a
// fixed order, and each checkMarks string is read position by position against it: "110000" means
// Constant and Linear on and the rest off.
const std::initializer_list<const char*> kKinds = {
    "checkBoxConstant",    "IDC_CHECK_LINEAR",          "IDC_CHECK_POLYNOMIAL",
    "IDC_CHECK_COMPOSITE", "IDC_CHECK_QUOTIENT_DIRECT", "IDC_CHECK_TRIG"};

} // namespace

TEST(LimitsBasicDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Limits by Direct Evaluation"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_POLYNOMIAL")->text(),
              QString("Quadratic or cubic"));
    // The defaults are Constant and Linear only, and the function graph box starts disabled while
    // the blank graph box is off.
    EXPECT_EQ(checkMarks(d, kKinds), QString("110000"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isEnabled());
    d->hide();
}

TEST(LimitsBasicDialog, UncheckingTheLastKindChecksQuadraticOrCubic)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Unchecking both default kinds would leave none, so the dialog checks Quadratic or cubic
    // (third in kKinds, hence "001000") and also sets m_bPolynomial in the record.
    clickOption(control<QCheckBox>(d, "checkBoxConstant"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_LINEAR"));
    EXPECT_EQ(checkMarks(d, kKinds), QString("001000"));
    EXPECT_EQ(d->record.m_bPolynomial, 1);
    // The dialog must still produce samples after it has forced the kind change.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(LimitsBasicDialog, FunctionGraphFollowsTheBlankGraph)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // The function graph box is disabled until the blank graph is on, so the blank graph has to be
    // clicked first.
    clickOption(blank);
    clickOption(function);
    EXPECT_EQ(d->record.m_bFunctionGraph, 1);
    // Turning the blank graph off must uncheck and disable the function graph and also clear
    // m_bFunctionGraph, not just the widget.
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_EQ(d->record.m_bFunctionGraph, 0);
    d->hide();
}

TEST(LimitsBasicDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    // The record is edited before the dialog is shown, and UpdateData(false) pushes it into the
    // controls: Constant off, Linear kept from the defaults, Trig on, which gives "010001".
    set.record.m_bConstant = 0;
    set.record.m_bTrig = 1;
    set.record.m_bBlankGraph = 1;
    set.record.m_strRange = CString("6");
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kKinds), QString("010001"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A non-default quantity shows that the presets leave it alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* kinds;
    };
    // Each preset rewrites the kind boxes, while the answer style, the blank graph and the
    // quantity must survive every click.
    for (const Case& c : {Case{"medium", "001100"}, Case{"hard", "000011"},
                          Case{"easy", "110000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kKinds), QString(c.kinds));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        // The range was loaded as "6" and reads back as "5" after each preset, so every preset
        // resets the range field.
        EXPECT_EQ(d->record.m_strRange, CString("5"));
    }
    d->hide();
}

} // namespace limits_basic_dialog_test
