// The options dialog of "Continuity", offscreen: the two names of one kind
// are never checked together, some name always stays, the function graph
// follows the blank graph, a loaded set shows its options, and the presets
// change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/limits/MContinuityTRGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace continuity_dialog_test {

namespace {

using Set = MContinuityTRGenerator;

// In the order of the record's flags.
const std::initializer_list<const char*> kNames = {
    "IDC_CHECK_REMOVABLE", "IDC_CHECK_JUMP",     "IDC_CHECK_ESSENTIAL",
    "IDC_CHECK_STEP",      "IDC_CHECK_INFINITE", "IDC_CHECK_POINT",
    "IDC_CHECK_CONTINUOUS", "IDC_CHECK_CLEARLY_CONTINUOUS"};
// In order of complexity, so checkedIndex returns the record's complexity value: 0, 1 or 2.
const std::initializer_list<const char*> kComplexity = {
    "radioButtonDetermineContinuityAtPoints", "IDC_RADIO_CLASSIFY", "IDC_RADIO_INTERVALS"};

} // namespace

TEST(ContinuityDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Continuity"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QLabel>(d, "label_36")->text(), QString("Alternate nomenclature:"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->text(),
              QString("Provide a graph of the function"));
    // Read in kNames order, "11001011" means removable, jump, infinite, continuous and clearly
    // continuous are on. The function-graph box starts disabled because the blank graph is off.
    EXPECT_EQ(checkMarks(d, kNames), QString("11001011"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 0);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isEnabled());
    d->hide();
}

TEST(ContinuityDialog, TheNamesOfOneKindAreNeverCheckedTogether)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Listed as partners: jump with step, removable with point, and essential with infinite. Each
    // pair is two names for one kind.
    const std::initializer_list<const char*> pairs = {"IDC_CHECK_JUMP", "IDC_CHECK_STEP",
                                                      "IDC_CHECK_REMOVABLE", "IDC_CHECK_POINT",
                                                      "IDC_CHECK_ESSENTIAL", "IDC_CHECK_INFINITE"};
    struct Click
    {
        const char* box;
        const char* after;
    };
    // Starting from "101001", checking one name clears its partner. Step gives "011001", jump
    // restores "101001", essential clears infinite to give "101010", and point clears removable to
    // give "100101".
    for (const Click& c : {Click{"IDC_CHECK_STEP", "011001"}, Click{"IDC_CHECK_JUMP", "101001"},
                           Click{"IDC_CHECK_ESSENTIAL", "101010"},
                           Click{"IDC_CHECK_INFINITE", "101001"},
                           Click{"IDC_CHECK_POINT", "100101"},
                           Click{"IDC_CHECK_REMOVABLE", "101001"}}) {
        SCOPED_TRACE(c.box);
        clickOption(control<QCheckBox>(d, c.box));
        EXPECT_EQ(checkMarks(d, pairs), QString(c.after));
    }
    // The record tracks the boxes as they are clicked, without an UpdateData call.
    EXPECT_EQ(d->record.m_bJump, 1);
    EXPECT_EQ(d->record.m_bStep, 0);
    // Unchecking the last name checks "Jump" again.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_INFINITE"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_REMOVABLE"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_JUMP"));
    EXPECT_EQ(checkMarks(d, pairs), QString("100000"));
    EXPECT_EQ(d->record.m_bJump, 1);
    // After the forced check, the dialog still yields samples.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(ContinuityDialog, FunctionGraphFollowsTheBlankGraph)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION");
    // Checking the blank graph enables the function-graph box.
    clickOption(blank);
    EXPECT_TRUE(function->isEnabled());
    clickOption(function);
    EXPECT_TRUE(function->isChecked());
    EXPECT_EQ(d->record.m_bFunctionGraph, 1);
    // Clearing the blank graph also clears and disables the function graph.
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    // Pulling the controls into the record brings m_bFunctionGraph back to 0 after the cascade.
    d->UpdateData(true);
    EXPECT_EQ(d->record.m_bFunctionGraph, 0);
    d->hide();
}

TEST(ContinuityDialog, ALoadedSetShowsItsOptions)
{
    runtimeSrand(4);
    Set set;
    set.record.m_bJump = 0;
    set.record.m_bStep = 1;
    set.record.m_bTrickyContinuous = 0;
    set.record.m_nComplexity = 2;
    set.record.m_bBlankGraph = 1;
    set.record.m_bFunctionGraph = 1;
    set.record.m_strRange = CString("4");
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // Pushes the record into the controls. "10011001" shows jump off, step on and the continuous
    // box off, which is the box that m_bTrickyContinuous drives.
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kNames), QString("10011001"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 2);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_EQ(d->record.m_strRange, CString("4"));
    d->hide();
}

TEST(ContinuityDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(5);
    Set set;
    set.record.m_strRange = CString("6");
    set.record.m_bHalfValues = 1;
    auto* d = showDialog(set);
    // These user choices must survive a preset: the answer format, the blank graph, the step click
    // and the quantity text.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_GRAPH"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_STEP"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int complexity;
    };
    // Each preset resets the kinds to "11001011", undoing the step click, sets its own complexity,
    // and puts the range back to "5" and half values back to 0. The answer format, graph and
    // quantity are left alone.
    for (const Case& c : {Case{"hard", 2}, Case{"medium", 1}, Case{"easy", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kNames), QString("11001011"));
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        EXPECT_EQ(d->record.m_strRange, CString("5"));
        EXPECT_EQ(d->record.m_bHalfValues, 0);
    }
    d->hide();
}

} // namespace continuity_dialog_test
