// The options dialog of "General series", offscreen: the long-sum boxes
// only for evaluate questions, presets that keep the rest, and a loaded
// set's dialog showing its options.

#include "generators/trig/dialog_support.h"
#include "sequence_support.h"

#include "generators/sequences/MGeneralSeriesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace general_series_dialog_test {

namespace {

using Record = MGeneralSeriesOptionsRecord;
using Set = MGeneralSeriesTRVGenerator;
using Dialog = MGeneralSeriesTRVOptions;

// `optionsToDialog` fills the dialog from the set before it is shown. Setting the quantity to 4
// and turning off the add-and-continue option is done before `show`; the test later expects four
// samples.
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

TEST(GeneralSeriesDialog, LongSumsOnlyForEvaluateAndPresetsKeepTheRest)
{
    // The seed is fixed so that the dialog's samples come out the same on every run.
    runtimeSrand(8);
    Set set;
    Dialog* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("General Series"));
    QCheckBox* linear = control<QCheckBox>(d, "IDC_LINEAR");
    QCheckBox* quadratic = control<QCheckBox>(d, "IDC_QUADRATIC");
    // By default the dialog asks to evaluate, with the linear long-sum box enabled but unchecked
    // and both the integer and start options checked.
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_EVALUATE")->isChecked());
    EXPECT_TRUE(linear->isEnabled());
    EXPECT_FALSE(linear->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_START")->isChecked());
    // Linear is checked while evaluating, so that the switches that follow can show the box keeps
    // its state once it is disabled.
    clickOption(linear);
    for (const char* kind : {"IDC_EXPAND", "IDC_WRITE"}) {
        clickOption(control<QRadioButton>(d, kind));
        EXPECT_FALSE(linear->isEnabled());
        EXPECT_FALSE(quadratic->isEnabled());
        // They keep their state, and their fields.
        EXPECT_TRUE(linear->isChecked());
        EXPECT_EQ(d->record.longSumsOfN, 1);
    }
    // Multiple choice and a quantity of 6 are set before the presets, so the checks can show that
    // no preset changes them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        Record expected;
    };
    // Each preset's expected record is the default `Record` with only the listed fields changed.
    // For example, "hard" writes a sigma with both long-sum options on and the index starting at
    // 0.
    Record easy;
    easy.questionKind = Record::kExpand;
    Record medium;
    medium.indexStartsAtOne = 0;
    Record hard;
    hard.questionKind = Record::kWriteSigma;
    hard.longSumsOfN = hard.longSumsOfNSquared = 1;
    hard.indexStartsAtOne = 0;
    for (const Case& c : {Case{"easy", easy}, Case{"medium", medium}, Case{"hard", hard}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_TRUE(d->record == c.expected);
        // The long-sum boxes are enabled only when the preset leaves the question kind at
        // evaluate.
        EXPECT_EQ(linear->isEnabled(), c.expected.questionKind == Record::kEvaluate);
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    EXPECT_EQ(samples(*d).size(), 4);
    // All the dialog edits leave the set's own record at its defaults.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST(GeneralSeriesDialog, ALoadedSetsDialogShowsItsOptions)
{
    // The source set is stored and loaded into another set, so the dialog reflects options that
    // came through the archive.
    Set source;
    source.record.questionKind = Record::kExpand;
    source.record.integersOnly = 0;
    source.record.longSumsOfNSquared = 1;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    Dialog* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_EXPAND")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_INTEGERS")->isChecked());
    // The quadratic option stays checked from the load but is disabled, because the question kind
    // is expand rather than evaluate.
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_QUADRATIC")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_QUADRATIC")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace general_series_dialog_test
