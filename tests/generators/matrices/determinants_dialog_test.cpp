// The options dialog of "Determinants", offscreen: the range label follows
// the slider, the controls show a loaded set's options, and the presets
// change only their fields.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MDeterminantsTRVGenerator.h"
#include "util/core/Random.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace determinants_dialog_test {

namespace {

using Set = MDeterminantsTRVGenerator;

// Reads the range label by its object name; the tests compare its text with the plus-minus entry
// bound that the slider position should give.
QString rangeText(QWidget* d)
{
    return control<QLabel>(d, "rangeLabel")->text();
}

} // namespace

TEST(DeterminantsDialog, TheRangeLabelFollowsTheSlider)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Determinants"));
    QSlider* slider = control<QSlider>(d, "numRange");
    // Ten positions, 0 to 9, one for each entry of the bound table checked in
    // determinants_test.cpp.
    EXPECT_EQ(slider->maximum(), 9);
    struct Case
    {
        int position;
        const char* label;
    };
    // Positions 0, 9 and 2 give the bounds 3, 50 and 5; moving from 9 back down to 2 checks that
    // the label also follows a falling slider.
    for (const Case& c : {Case{0, "\u00B13"}, Case{9, "\u00B150"}, Case{2, "\u00B15"}}) {
        slider->setValue(c.position);
        // The label and record are read only after optionsChanged has run, so the check does not
        // depend on the slider's own signal reaching the dialog.
        d->optionsChanged();
        EXPECT_EQ(rangeText(d), QString::fromUtf8(c.label)) << c.position;
        // The record keeps the slider position itself, not the bound: position 9 stores 9, not 50.
        EXPECT_EQ(d->record.numberSize, c.position);
    }
    // Words instead of bars change the samples' prompt, not their numbers.
    clickOption(control<QRadioButton>(d, "IDC_WITHDIRECTIONS"));
    EXPECT_EQ(d->record.indicateInDirections, 1);
    // Samples are drawn with the changed options; the emptiness check keeps the loop below from
    // passing with nothing to test.
    const auto made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made)
        EXPECT_EQ(CString(q->prompt()), CString("Find the determinant of: "));
    d->hide();
}

TEST(DeterminantsDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    // Version 2, then multiple choice, slider position 8, three by three and words, one value
    // each; loaded before the dialog is shown so its controls start from them.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({2, 1, 8, 1, 1})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 8);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_THREEBYTHREE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_WITHDIRECTIONS")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

TEST(DeterminantsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Answer format, words and quantity are moved away from their defaults first, so the loop can
    // see that no preset resets them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QRadioButton>(d, "IDC_WITHDIRECTIONS"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int size;
        bool threeByThree;
        const char* label;
    };
    // Easy, medium and hard put the slider at 1, 5 and 4, whose bounds are 4, 8 and 7; only hard
    // picks three by three.
    for (const Case& c : {Case{"easy", 1, false, "\u00B14"}, Case{"medium", 5, false, "\u00B18"},
                          Case{"hard", 4, true, "\u00B17"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_THREEBYTHREE")->isChecked(), c.threeByThree);
        EXPECT_EQ(rangeText(d), QString::fromUtf8(c.label));
        EXPECT_TRUE(control<QRadioButton>(d, "IDC_WITHDIRECTIONS")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace determinants_dialog_test
