// The options dialog of "Arithmetic and geometric mean", offscreen: some
// count of missing terms always stays on, the presets change only their
// fields, and the sub-kind's dialog shows geometric means.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MSequenceMeanTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace sequence_means_dialog_test {

namespace {

using Record = MSequenceMeanOptionsRecord;
using Set = MSequenceMeanTRVGenerator;
using Dialog = MSequenceMeanTRVOptions;

// The box names run from one missing term to five, so each string from checked() has one character
// per count in that order; for example, "x.x.." means one and three terms missing.
const char* const kMissingBoxes[] = {"IDC_ONETERM", "IDC_TWO", "IDC_THREE", "IDC_FOUR",
                                     "IDC_FIVE"};

// The quantity and the add-and-continue flag are set after optionsToDialog(), so they override
// whatever it copied from the set.
Dialog* showDialog(Set& set)
{
    Dialog* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Each checked box gives 'x' and each clear box gives '.', in the order of kMissingBoxes.
std::string checked(QWidget* d)
{
    std::string states;
    for (const char* name : kMissingBoxes)
        states += control<QCheckBox>(d, name)->isChecked() ? 'x' : '.';
    return states;
}

} // namespace

TEST(SequenceMeansDialog, OneMissingCountAlwaysStaysOn)
{
    // A fixed seed keeps the set's random draws the same on every run.
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Arithmetic and Geometric Mean"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_ARITHMETIC")->isChecked());
    EXPECT_EQ(control<QCheckBox>(d, "IDC_FIVE")->text(), QString("Five terms missing"));
    EXPECT_EQ(checked(d), "x....");
    clickOption(control<QCheckBox>(d, "IDC_THREE"));
    EXPECT_EQ(checked(d), "x.x..");
    // Clearing "One term missing" is allowed while another count is still on, as the "..x.." that
    // follows shows.
    clickOption(control<QCheckBox>(d, "IDC_ONETERM"));
    EXPECT_EQ(checked(d), "..x..");
    // Clearing the last count switches "One term missing" back on.
    clickOption(control<QCheckBox>(d, "IDC_THREE"));
    EXPECT_EQ(checked(d), "x....");
    // The dialog's record follows the boxes, so the one-term count is stored as 1 again.
    EXPECT_EQ(d->record.missing[0], 1);
    d->hide();
}

TEST(SequenceMeansDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    // Multiple choice and a quantity of 6 are set before any preset is clicked, so the loop can
    // check that no preset touches these two fields.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    const struct
    {
        const char* button;
        int type, integers;
        const char* states;
    } cases[] = {
        {"hard", 1, 0, "...x."},
        {"easy", 0, 1, "x...."},
        {"medium", 1, 0, "x...."},
    };
    // The presets are clicked in this order, and each one is checked against the state it leaves.
    // For example, "hard" leaves geometric means, integersOnly 0 and only four terms missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.meanType, c.type);
        EXPECT_EQ(d->record.integersOnly, c.integers);
        EXPECT_EQ(checked(d), c.states);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_GEOMETRIC")->isChecked(), c.type == 1);
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    EXPECT_EQ(samples(*d).size(), 4);
    // The presets change the dialog's record only, so the set's own record still equals a default
    // Record.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST(SequenceMeansDialog, TheSubKindsDialogShowsGeometricMeans)
{
    // createByName builds the sub-kind from its class name, and its dialog opens with geometric
    // means chosen.
    const auto set = createByName<Set>("MSequenceGeometricMeanTRVGenerator");
    ASSERT_NE(set, nullptr);
    Dialog* d = showDialog(*set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_GEOMETRIC")->isChecked());
    EXPECT_EQ(checked(d), "x....");
    d->hide();
}

} // namespace sequence_means_dialog_test
