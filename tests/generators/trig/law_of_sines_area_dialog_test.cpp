// The options dialog of "Area and Laws of Sines and Cosines", offscreen: the
// largest length beside the slider, one case kept when all are cleared,
// presets that change only their fields, and a loaded set's dialog showing
// its options.

#include "dialog_support.h"

#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace law_of_sines_area_dialog_test {

namespace {

using Record = MLawOfSinesAreaOptionsRecord;
using Set = MLawOfSinesAreaGeneratorTRV;

// The boxes are in case order (SSS, SAS, AAS, ASA, SSA), so a box's index is its Record case
// constant and its position in the checkedCases string.
const char* const kCaseBoxes[5] = {"IDC_GIVESSS", "IDC_GIVESAS", "IDC_GIVEAAS", "IDC_GIVEASA",
                                   "IDC_GIVESSA"};

// The options are copied into the widgets before the dialog is shown, so the controls start from
// the set's record.
MLawOfSinesAreaOptionsTRV* showDialog(Set& set)
{
    MLawOfSinesAreaOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 8;
    dialog->show();
    return dialog;
}

// Builds one '1' or '0' per case box in kCaseBoxes order; for example, "01000" means only
// side-angle-side is checked.
QString checkedCases(QWidget* d)
{
    QString marks;
    for (const char* name : kCaseBoxes)
        marks += control<QCheckBox>(d, name)->isChecked() ? '1' : '0';
    return marks;
}

} // namespace

TEST(LawOfSinesAreaDialog, OneCaseStaysAndTheRangeLabelFollowsTheSlider)
{
    runtimeSrand(14);
    Set set;
    MLawOfSinesAreaOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Finding Area with the Laws of Sines and Cosines"));
    // The range label is refreshed only when optionsChanged runs, so it is called after each
    // slider change. At the default size the largest length is 16.
    d->optionsChanged();
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("16"));
    auto* slider = control<QSlider>(d, "numRange");
    // The ten slider positions map to largest lengths from 10 to 200; the top position, 9, gives
    // 200.
    EXPECT_EQ(slider->maximum(), 9);
    slider->setValue(9);
    d->optionsChanged();
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("200"));

    // Clearing the only case checks side-angle-side again.
    clickOption(control<QCheckBox>(d, "IDC_GIVESAS"));
    EXPECT_EQ(checkedCases(d), QString("01000"));
    EXPECT_EQ(d->record.given[Record::kSAS], 1);
    // Angle-side-angle alone: every sample gives it, and the description
    // names it.
    clickOption(control<QCheckBox>(d, "IDC_GIVEASA"));
    clickOption(control<QCheckBox>(d, "IDC_GIVESAS"));
    EXPECT_EQ(checkedCases(d), QString("00010"));
    const QList<const MQuestion*> made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    // Index 4 of a question's signature holds its case kind.
    for (const MQuestion* q : made)
        EXPECT_EQ(q->signature()[4], Record::kASA);
    // The " - Given ASA" suffix appears because exactly one case is allowed.
    EXPECT_EQ(set.description().toQString(),
              QString("Laws of Sines and Cosines - Area of Triangles - Given ASA"));
    d->hide();
}

TEST(LawOfSinesAreaDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(15);
    Set set;
    MLawOfSinesAreaOptionsTRV* d = showDialog(set);
    // Multiple choice and a quantity of 6 are set before the presets, so the loop can check that
    // no preset resets them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        int size;
        const char* format;
        bool units, simpleName;
        const char* cases;
    };
    // Each row gives a preset's expected slider size, format radio, units and simple-name boxes,
    // and case marks.
    for (const Case& c : {Case{"medium", 3, "IDC_DIAGRAM", true, false, "11111"},
                          Case{"hard", 4, "IDC_TEXT", true, false, "10111"},
                          Case{"easy", 2, "IDC_DIAGRAM", false, true, "01000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        EXPECT_TRUE(control<QRadioButton>(d, c.format)->isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "IDC_UNITS")->isChecked(), c.units);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked(), c.simpleName);
        EXPECT_EQ(checkedCases(d), QString(c.cases));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

TEST(LawOfSinesAreaDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(16);
    MHeronsFormulaGeneratorTRV source;
    source.applyPresets();
    source.record.sizeOfNumbers = 8;
    // A diagramFormat of 1 shows as the IDC_TEXT radio being checked.
    source.record.diagramFormat = 1;
    source.record.simpleName = 1;
    source.multipleChoice = 1;
    MHeronsFormulaGeneratorTRV set;
    // The dialog is opened on the copy read back from the stored source, not on the source itself.
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MLawOfSinesAreaOptionsTRV* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 8);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked());
    // The Heron's Formula preset allows only side-side-side and side-angle-side, so every sample's
    // case kind is at most kSAS.
    EXPECT_EQ(checkedCases(d), QString("11000"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    for (const MQuestion* q : samples(*d)) {
        EXPECT_LE(q->signature()[4], Record::kSAS);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

} // namespace law_of_sines_area_dialog_test
