// The options dialog of "Inverses", offscreen: its form, the rule that
// keeps a family, the blank graph that only the graphing variety offers,
// presets that change only their fields, and a loaded set's options.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MFunctionInverseTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace inverses_dialog_test {

namespace {

using Set = MFunctionInverseTRVGenerator;

// Families and varieties are listed in display order. A variety's index equals the record's
// complexity, so a stored complexity of 2 shows as index 2.
const std::initializer_list<const char*> kFamilies = {"IDC_LINEAR", "IDC_HIGHER", "IDC_RATIONAL"};
const std::initializer_list<const char*> kVarieties = {"IDC_STATE", "IDC_FIND", "IDC_FINDGRAPH"};

} // namespace

// The defaults are variety 1 and all three families. The provide-graph box is checked but greyed
// out, since it is enabled only for the graphing variety.
TEST(FunctionInversesDialog, TheFormHasItsNamedControlsAndTexts)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MFunctionInverseTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Function Inverses"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Functions")->title(), QString("Functions"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_HIGHER")->text(), QString("Powers / Radicals"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->text(), QString("Provide a graph"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_FINDGRAPH")->text(),
              QString("Find the inverse and graph the function with its inverse"));
    // The defaults: find the inverse, every family, a graph, any variable.
    EXPECT_EQ(checkedIndex(d, kVarieties), 1);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("111"));
    EXPECT_EQ(checkMarks(d, {"IDC_PROVIDEGRAPH", "IDC_ALWAYSX"}), QString("10"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->isEnabled());
    d->hide();
}

TEST(FunctionInversesDialog, AFamilyStaysAndTheBlankGraphFollowsTheVariety)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Linear is clicked first, yet it ends up checked. Clearing the last remaining family turns
    // Linear back on, so the result is "100".
    for (const char* name : kFamilies)
        clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("100"));
    // The record is updated on each click, not only when the dialog closes.
    EXPECT_EQ(d->record.linear, 1);
    QCheckBox* graph = control<QCheckBox>(d, "IDC_PROVIDEGRAPH");
    clickOption(control<QRadioButton>(d, "IDC_FINDGRAPH"));
    EXPECT_TRUE(graph->isEnabled());
    clickOption(graph);
    // Once the graphing variety enables the box, a click clears the record's flag.
    EXPECT_EQ(d->record.provideGraph, 0);
    // Greyed out, it keeps its value; Hard brings it back as it was.
    clickOption(control<QRadioButton>(d, "IDC_STATE"));
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_FALSE(graph->isChecked());
    // Hard selects variety 2, the graphing one, which enables the box again.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_TRUE(graph->isEnabled());
    EXPECT_FALSE(graph->isChecked());
    d->hide();
}

// Easy sets variety 0, Linear only and alwaysX. Medium and hard set varieties 1 and 2 with every
// family and alwaysX cleared. No preset touches provide-graph, the answer format or the quantity.
TEST(FunctionInversesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")); // greyed: no change
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int variety;
        const char* families;
        const char* alwaysX;
    };
    for (const Case& c : {Case{"easy", 0, "100", "1"}, Case{"medium", 1, "111", "0"},
                          Case{"hard", 2, "111", "0"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kVarieties), c.variety);
        EXPECT_EQ(checkMarks(d, kFamilies), QString(c.families));
        EXPECT_EQ(checkMarks(d, {"IDC_ALWAYSX"}), QString(c.alwaysX));
        // The box stayed checked because the earlier click on it had no effect, and the presets
        // never check it.
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

// The stored set uses the graphing variety without Rational, with alwaysX and with multiple
// choice. The loaded copy's dialog must show exactly these options.
TEST(FunctionInversesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(4);
    Set stored;
    stored.multipleChoice = 1;
    stored.record.complexity = 2;
    stored.record.rational = 0;
    stored.record.alwaysX = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(stored), set));
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kVarieties), 2);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("110"));
    EXPECT_EQ(checkMarks(d, {"IDC_PROVIDEGRAPH", "IDC_ALWAYSX"}), QString("11"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // Provide-graph keeps its default and the variety is the graphing one, so each sample question
    // must carry a work shape.
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_NE(static_cast<const MExpQuestion*>(q)->workShape(), nullptr);
    d->hide();
}

} // namespace inverses_dialog_test
