// The options dialog of "Motion along a line", offscreen: the form's names
// and texts, the graph paper enables the graph of s, the last degree cleared
// ticks "Quadratic" again, a loaded set shows its options, and the presets
// change only the degrees and the complexity.

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MDiffAppMotionLineTRVGenerator.h"
#include "support/cpu_time.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace motion_line_dialog_test {

namespace {

using Set = MDiffAppMotionLineTRVGenerator;

// The order of these names fixes the positions in the check-mark strings: "100" means Quadratic
// ticked, Cubic and Quartic clear.
const std::initializer_list<const char*> kDegrees = {"IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC",
                                                     "IDC_CHECK_QUARTIC"};
// Index 0 of checkedIndex is the whole-time radio and index 1 the one whose text asks for velocity
// at a given time, which matches record.complexity.
const std::initializer_list<const char*> kComplexity = {"IDC_RADIO_ALL_TIME",
                                                        "IDC_RADIO_POINT_TIME"};

} // namespace

TEST(MotionLineDialog, FormAndDefaults)
{
    // A fixed seed makes the sample questions drawn below the same on every run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MDiffAppMotionLineTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Motion along a Line"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Position function s(t)"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->text(),
              QString("Provide blank graphs to sketch relevant functions"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_POINT_TIME")->text(),
              QString("Find velocity at a given time"));
    // Defaults: Quadratic alone, complexity 0, and the graph-of-s box disabled because the graph
    // paper box starts clear.
    EXPECT_EQ(checkMarks(d, kDegrees), QString("100"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 0);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_GRAPH_FUNCTION")->isEnabled());
    bool made = false;
    // Process processor time of rebuilding the samples is only recorded as a property, not
    // asserted, so a slow machine cannot fail this test.
    const double ms = cpuTime::processMsOf([&] {
        d->optionsChanged();
        made = !samples(*d).isEmpty();
    });
    EXPECT_TRUE(made);
    RecordProperty("fourSamplesCpuMs", int(ms));
    d->hide();
}

TEST(MotionLineDialog, GraphPaperEnablesTheGraphOfSAndSomeDegreeStays)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    auto* paper = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_GRAPH_FUNCTION");
    // Ticking the paper enables the graph of s. Clearing the paper again must also untick and
    // disable that box and zero record.graphOfFunction, or a graph of s would stay on without
    // paper.
    clickOption(paper);
    EXPECT_TRUE(function->isEnabled());
    clickOption(function);
    EXPECT_EQ(d->record.graphOfFunction, 1);
    clickOption(paper);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_EQ(d->record.graphOfFunction, 0);

    // Trace from "100": ticking Quartic gives "101" and clearing Quadratic gives "001". Clearing
    // Quartic, the last one ticked, would leave no degree, so the dialog ticks Quadratic and the
    // record follows.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUARTIC"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUADRATIC"));
    EXPECT_EQ(checkMarks(d, kDegrees), QString("001"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUARTIC"));
    EXPECT_EQ(checkMarks(d, kDegrees), QString("100"));
    EXPECT_EQ(d->record.quadratic, 1);
    d->hide();
}

TEST(MotionLineDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    set.record.quartic = 1;
    set.record.complexity = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // UpdateData(false) pushes the record into the controls before they are read.
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kDegrees), QString("101"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 1);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH_FUNCTION")->isChecked());
    // A quantity of 4 is set so that each preset can be checked to leave it alone.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* degrees;
        int complexity;
    };
    // Medium comes after hard so that its complexity 0 shows the preset resets the radio rather
    // than keeping hard's 1. Every preset must keep multiple choice, both graph boxes and the
    // quantity.
    for (const Case& c :
         {Case{"easy", "100", 0}, Case{"hard", "010", 1}, Case{"medium", "010", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kDegrees), QString(c.degrees));
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH_FUNCTION")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace motion_line_dialog_test
