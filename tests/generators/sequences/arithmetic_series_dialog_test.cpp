// The options dialog of "Arithmetic series", offscreen: the kind enables
// its own list, the presets change only their fields, and a loaded set's
// dialog shows its options.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MArithmeticSeriesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace arithmetic_series_dialog_test {

namespace {

using Record = MArithmeticSeriesOptionsRecord;
using Set = MArithmeticSeriesTRVGenerator;
using Dialog = MArithmeticSeriesTRVOptions;

// Fetches the set's dialog and copies the set's options into it with optionsToDialog before
// showing it. The quantity of 4 is why the first test later expects four samples. showAddContinue
// is cleared before show().
Dialog* showDialog(Set& set)
{
    Dialog* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

} // namespace

// By default the evaluate list (5 entries) is enabled, the length list (4 entries) is disabled,
// and both boxes are checked. Choosing index 3 and then the find-length kind swaps which list is
// enabled. The record still holds evaluateGiven 3 and now has questionKind 1.
TEST(ArithmeticSeriesDialog, TheKindEnablesItsListAndPresetsKeepTheRest)
{
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Arithmetic Series"));
    QComboBox* evaluate = control<QComboBox>(d, "IDC_EVALCOMBO");
    QComboBox* length = control<QComboBox>(d, "IDC_LENCOMBO");
    ASSERT_EQ(evaluate->count(), 5);
    ASSERT_EQ(length->count(), 4);
    EXPECT_TRUE(evaluate->isEnabled());
    EXPECT_FALSE(length->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_INTEGER")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_START")->isChecked());

    // The index is chosen while the list is still enabled, so the next checks can show that
    // disabling it keeps both the index and the field.
    evaluate->setCurrentIndex(3);
    clickOption(control<QRadioButton>(d, "IDC_FINDLENGTH"));
    EXPECT_FALSE(evaluate->isEnabled());
    EXPECT_TRUE(length->isEnabled());
    // The disabled list keeps its index, and the field too.
    EXPECT_EQ(evaluate->currentIndex(), 3);
    EXPECT_EQ(d->record.evaluateGiven, 3);
    EXPECT_EQ(d->record.questionKind, 1);

    // Multiple choice, a quantity of 6 and an unchecked start box are set before any preset. The
    // later checks (answerFormatIndex 1, text "6", sigmaStartsAtOne 0 after Easy) then show which
    // fields the presets leave alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    clickOption(control<QCheckBox>(d, "IDC_START"));
    // Easy leaves the sigma start as it was; Hard clears both boxes.
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record.questionKind, 0);
    EXPECT_EQ(d->record.evaluateGiven, 0);
    EXPECT_EQ(d->record.sigmaStartsAtOne, 0);
    EXPECT_TRUE(evaluate->isEnabled());
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(d->record.questionKind, 1);
    EXPECT_EQ(d->record.lengthGiven, 3);
    EXPECT_EQ(d->record.evaluateGiven, 0);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGER")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_START")->isChecked());
    // Medium sets evaluateGiven to 1 and sigmaStartsAtOne back to 1, but keeps lengthGiven 3 from
    // Hard.
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record.evaluateGiven, 1);
    EXPECT_EQ(d->record.lengthGiven, 3);
    EXPECT_EQ(d->record.sigmaStartsAtOne, 1);
    EXPECT_EQ(d->answerFormatIndex, 1);
    EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    EXPECT_EQ(samples(*d).size(), 4);
    // Every change above went into the dialog's record; the set's own record still equals a
    // default Record.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

// The options are carried through storeObject and tryLoadObject rather than assigned to the shown
// set. The dialog must therefore reflect what the stored object holds: kind 1 checks find-length,
// lengthGiven 2 selects list index 2, integersOnly 0 unchecks the box, and multipleChoice 1 checks
// its radio.
TEST(ArithmeticSeriesDialog, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.questionKind = 1;
    source.record.lengthGiven = 2;
    source.record.integersOnly = 0;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    Dialog* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_FINDLENGTH")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "IDC_LENCOMBO")->currentIndex(), 2);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGER")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace arithmetic_series_dialog_test
