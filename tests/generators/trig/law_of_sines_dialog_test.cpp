// The options dialog of "The Law of Sines", offscreen: the longest side
// beside the slider, the couplings (counting triangles forces special cases;
// special cases force the text format and no extra information), presets
// that change only their fields, and a loaded set's dialog showing its
// options.

#include "dialog_support.h"

#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace law_of_sines_dialog_test {

namespace {

using Record = MLawOfSinesOptionsRecord;
using Set = MLawOfSinesGeneratorTRV;

MLawOfSinesOptionsTRV* showDialog(Set& set)
{
    // The dialog's controls are filled from the set's options before it is shown, so each test
    // sees the set's record rather than the dialog's own defaults.
    MLawOfSinesOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 6;
    dialog->show();
    // optionsChanged runs last, so the couplings and the range label are settled before the test
    // first reads any control.
    dialog->UpdateData(false);
    dialog->optionsChanged();
    return dialog;
}

// The state of the coupled controls: checked and enabled.
struct Controls
{
    // One flag per control: checked first, then enabled; formatEnabled comes from the text button
    // alone, which controlsOf backs by requiring both format buttons to share their enabled state.
    bool special, specialEnabled, extra, extraEnabled, text, formatEnabled;
};

Controls controlsOf(QWidget* d)
{
    auto* special = control<QCheckBox>(d, "IDC_SPECIAL");
    auto* extra = control<QCheckBox>(d, "IDC_EXTRA");
    auto* diagram = control<QRadioButton>(d, "IDC_DIAGRAM");
    auto* text = control<QRadioButton>(d, "IDC_TEXT");
    EXPECT_EQ(diagram->isEnabled(), text->isEnabled());
    // Exactly one of figure and text is checked, so the text button's checked state stands for the
    // whole format group.
    EXPECT_NE(diagram->isChecked(), text->isChecked());
    return {special->isChecked(), special->isEnabled(), extra->isChecked(),
            extra->isEnabled(),   text->isChecked(),    text->isEnabled()};
}

// Every field is compared on its own, so a failure names the control that differs.
void expectControls(QWidget* d, const Controls& want)
{
    const Controls got = controlsOf(d);
    EXPECT_EQ(got.special, want.special);
    EXPECT_EQ(got.specialEnabled, want.specialEnabled);
    EXPECT_EQ(got.extra, want.extra);
    EXPECT_EQ(got.extraEnabled, want.extraEnabled);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.formatEnabled, want.formatEnabled);
}

} // namespace

TEST(LawOfSinesDialog, CountingForcesSpecialCasesAndSpecialCasesForceText)
{
    runtimeSrand(17);
    Set set;
    MLawOfSinesOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("The Law of Sines"));
    // The label shows the longest side for the slider's position: 35 as the dialog opens, 200 at
    // the top position 10.
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("35"));
    auto* slider = control<QSlider>(d, "numRange");
    EXPECT_EQ(slider->maximum(), 10);
    slider->setValue(10);
    // Moving the slider alone leaves the label stale; optionsChanged recomputes it.
    d->optionsChanged();
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("200"));

    // The defaults: a figure, everything free.
    expectControls(d, {false, true, false, true, false, true});
    // Extra information on a figure is allowed...
    clickOption(control<QCheckBox>(d, "IDC_EXTRA"));
    expectControls(d, {false, true, true, true, false, true});
    // ...until special cases, which take text and no extra information.
    clickOption(control<QCheckBox>(d, "IDC_SPECIAL"));
    // Special cases force text and clear extra information, and lock both groups; the record
    // already holds the forced values (diagramFormat 1, includeExtra 0).
    expectControls(d, {true, true, false, false, true, false});
    EXPECT_EQ(d->record.diagramFormat, 1);
    EXPECT_EQ(d->record.includeExtra, 0);
    clickOption(control<QCheckBox>(d, "IDC_SPECIAL"));
    // Unchecking special cases unlocks the controls but restores nothing: text stays chosen and
    // extra information stays off.
    expectControls(d, {false, true, false, true, true, true});

    // Counting triangles checks and locks special cases.
    clickOption(control<QRadioButton>(d, "IDC_NUMTRIANGLES"));
    // Counting triangles checks special cases and disables that box, and through it keeps text
    // forced and extra information locked.
    expectControls(d, {true, false, false, false, true, false});
    EXPECT_EQ(d->record.specialCases, 1);
    const QList<const MQuestion*> made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_EQ(q->signature()[5], Record::kNumberOfTriangles);
    EXPECT_EQ(set.description().toQString(),
              QString("Law of Sines - Determining Number of Possible Triangles"));

    // Another question frees special cases, which stay checked.
    clickOption(control<QRadioButton>(d, "IDC_ANGLE"));
    // Choosing another question unlocks special cases, which stay checked; the text and extra
    // locks that depend on them therefore remain until the box is cleared.
    expectControls(d, {true, true, false, false, true, false});
    clickOption(control<QCheckBox>(d, "IDC_SPECIAL"));
    clickOption(control<QRadioButton>(d, "IDC_DIAGRAM"));
    expectControls(d, {false, true, false, true, false, true});
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[5], Record::kFindAngle);
    d->hide();
}

TEST(LawOfSinesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(18);
    Set set;
    MLawOfSinesOptionsTRV* d = showDialog(set);
    // The question type and the quantity are set before any preset is clicked, so the checks at
    // the end of each pass show that no preset touches them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int size;
        const char* format;
        const char* complexity;
        bool units, extra, simpleName, special, integers;
    };
    // The three presets run in sequence on one dialog, each one starting from the state the
    // previous one left; medium follows easy, so its checked special cases and text format cannot
    // be leftovers.
    for (const Case& c :
         {Case{"hard", 5, "IDC_TEXT", "IDC_ALL", true, false, false, true, false},
          Case{"easy", 3, "IDC_DIAGRAM", "IDC_SIDE", false, false, true, false, true},
          Case{"medium", 3, "IDC_TEXT", "IDC_ALL", false, false, true, true, true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        EXPECT_TRUE(control<QRadioButton>(d, c.format)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "IDC_UNITS")->isChecked(), c.units);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_EXTRA")->isChecked(), c.extra);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked(), c.simpleName);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SPECIAL")->isChecked(), c.special);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked(), c.integers);
        // Not a preset's: the question type and the number of questions.
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

TEST(LawOfSinesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(19);
    Set source;
    // Every stored field differs from the dialog's defaults, so each check below can only pass if
    // the loaded value reached the dialog.
    source.record.sizeOfNumbers = 8;
    source.record.diagramFormat = 1;
    source.record.complexity = Record::kSolve;
    source.record.includeUnits = 0;
    source.record.simpleName = 0;
    source.record.mostlyIntegers = 0;
    source.multipleChoice = 1;
    Set set;
    // The source is written out and read back into a fresh set, so the dialog shows options that
    // passed through loading, not the source object itself.
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MLawOfSinesOptionsTRV* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 8);
    // Slider position 8 maps to a longest side of 75.
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("75"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ALL")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_UNITS")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_SIMPLENAME")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    const QList<const MQuestion*> made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made) {
        EXPECT_EQ(q->signature()[5], Record::kSolve);
        // Questions generated from the loaded dialog carry both the stored complexity and the
        // stored multiple-choice answer format.
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

} // namespace law_of_sines_dialog_test
