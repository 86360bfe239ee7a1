// The options dialog of "Geometric series", offscreen: the kind enables its
// own list and "integers only" for the finite kinds, the presets change only
// their fields, and a loaded set's dialog shows its options.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MGeometricSeriesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace geometric_series_dialog_test {

namespace {

using Record = MGeometricSeriesOptionsRecord;
using Set = MGeometricSeriesTRVGenerator;
using Dialog = MGeometricSeriesTRVOptions;

// Each button's index equals the seriesKind it selects. Each of the first four kinds owns the
// combo at the same index in kCombos. Kind 4, the common ratio, has none, so it disables every
// combo.
const char* const kKindButtons[] = {"IDC_EVALUATE", "IDC_FINDLENGTH", "IDC_CONVERGE",
                                    "IDC_EVALINFINITE", "IDC_RATIO"};
const char* const kCombos[] = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO",
                               "IDC_INFCOMBO"};

// The quantity is fixed at 4 for every test in this file.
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

TEST(GeometricSeriesDialog, TheCombosHoldTheirItems)
{
    // A fixed seed keeps the dialog's sample questions the same on every run.
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Geometric Series"));
    const struct
    {
        const char* combo;
        int count;
        const char* last;
    } cases[] = {
        {"IDC_EVALCOMBO", 6, "Beginning of series, number of terms"},
        {"IDC_LENCOMBO", 3, "Sigma notation, value of series [exponential]"},
        {"IDC_CONVERGECOMBO", 3, "Sigma notation"},
        {"IDC_INFCOMBO", 3, "Sigma notation"},
    };
    for (const auto& c : cases) {
        QComboBox* combo = control<QComboBox>(d, c.combo);
        ASSERT_EQ(combo->count(), c.count) << c.combo;
        EXPECT_EQ(combo->itemText(c.count - 1), QString(c.last));
    }
    // The set's defaults.
    EXPECT_EQ(control<QComboBox>(d, "IDC_EVALCOMBO")->currentIndex(), 5);
    EXPECT_EQ(control<QComboBox>(d, "IDC_CONVERGECOMBO")->currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(d, "IDC_INFCOMBO")->currentIndex(), 2);
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RATIO")->text(),
              QString("Find the common ratio of an infinite series given first term and sum"));
    d->hide();
}

TEST(GeometricSeriesDialog, TheKindEnablesItsListAndIntegersOnlyForFiniteSeries)
{
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    QCheckBox* integers = control<QCheckBox>(d, "IDC_INTEGER");
    // The kinds are visited in a loop ending at 0. Before each click the box is checked wherever
    // it is enabled, so a kind that clears it shows the change. For example, going from kind 1 to
    // kind 2 must turn a checked box into a disabled, cleared one.
    for (int kind : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(kind);
        if (integers->isEnabled() && !integers->isChecked())
            clickOption(integers);
        clickOption(control<QRadioButton>(d, kKindButtons[kind]));
        EXPECT_EQ(d->record.seriesKind, kind);
        for (int combo = 0; combo < 4; ++combo)
            EXPECT_EQ(control<QComboBox>(d, kCombos[combo])->isEnabled(), combo == kind)
                << kCombos[combo];
        // The infinite kinds clear the box along with disabling it.
        EXPECT_EQ(integers->isEnabled(), kind <= 1);
        if (kind >= 2) {
            EXPECT_FALSE(integers->isChecked());
            EXPECT_EQ(d->record.integersOnly, 0);
        }
    }
    d->hide();
}

TEST(GeometricSeriesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    // Non-default combo choices are made first. Medium keeps lengthGiven at 1 and infiniteGiven at
    // 0, showing that it leaves those fields alone.
    control<QComboBox>(d, "IDC_LENCOMBO")->setCurrentIndex(1);
    control<QComboBox>(d, "IDC_INFCOMBO")->setCurrentIndex(0);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    QTest::mouseClick(control<QPushButton>(d, "medium"), Qt::LeftButton);
    EXPECT_EQ(d->record.seriesKind, 0);
    EXPECT_EQ(d->record.finiteGiven, 1);
    EXPECT_EQ(d->record.integersOnly, 0);
    EXPECT_EQ(d->record.lengthGiven, 1);
    EXPECT_EQ(d->record.infiniteGiven, 0);
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    // Hard sets lengthGiven to 2 but keeps the finiteGiven of 1 left by medium. Easy then keeps
    // that lengthGiven of 2.
    EXPECT_EQ(d->record.seriesKind, 1);
    EXPECT_EQ(d->record.lengthGiven, 2);
    EXPECT_EQ(d->record.finiteGiven, 1);
    EXPECT_TRUE(control<QComboBox>(d, "IDC_LENCOMBO")->isEnabled());
    QTest::mouseClick(control<QPushButton>(d, "easy"), Qt::LeftButton);
    EXPECT_EQ(d->record.seriesKind, 0);
    EXPECT_EQ(d->record.finiteGiven, 0);
    EXPECT_EQ(d->record.integersOnly, 1);
    EXPECT_EQ(d->record.lengthGiven, 2);
    EXPECT_EQ(d->record.convergeGiven, 1);
    EXPECT_EQ(d->answerFormatIndex, 1);
    EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    EXPECT_EQ(samples(*d).size(), 4);
    // The presets changed only the dialog's copy; the set's record keeps its defaults.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST(GeometricSeriesDialog, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    // Kind 2 is a convergence kind, so after loading, its combo is enabled and "integers only" is
    // disabled.
    source.record.seriesKind = 2;
    source.record.convergeGiven = 0;
    source.record.integersOnly = 0;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    Dialog* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_CONVERGE")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "IDC_CONVERGECOMBO")->currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(d, "IDC_CONVERGECOMBO")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGER")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace geometric_series_dialog_test
