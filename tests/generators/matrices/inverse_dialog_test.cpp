// The options dialog of "Inverses", offscreen: the presets change only
// their fields, and a loaded set's options are shown.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MMatrixInverseTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace inverse_dialog_test {

namespace {

using Set = MMatrixInverseTRVGenerator;

} // namespace

TEST(MatrixInverseDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Inverse Matrices"));
    // Answer format and quantity are set first so that each preset can be seen to leave them
    // alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        // Expected states of IDC_THREE, IDC_INVERSE, IDC_FACTOR and IDC_SMALL after each click, in
        // that order.
        bool three, find, factor, small;
    };
    // Easy after Hard keeps the check boxes of Hard.
    for (const Case& c : {Case{"medium", false, true, true, false},
                          Case{"hard", true, true, false, true},
                          Case{"easy", false, false, false, true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_THREE")->isChecked(), c.three);
        // Easy leaves IDC_INVERSE unchecked, so it asks whether an inverse exists instead of
        // asking for one.
        EXPECT_EQ(control<QRadioButton>(d, "IDC_INVERSE")->isChecked(), c.find);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_FACTOR")->isChecked(), c.factor);
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SMALL")->isChecked(), c.small);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    // Questions can still be drawn from the options Easy leaves.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(MatrixInverseDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    // Version 1 followed by five option values; the dialog is shown only after the load, so its
    // controls must reflect the stored state.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 1, 0, 0, 1})), set));
    auto* d = showDialog(set);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_THREE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_DETERMINE")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_FACTOR")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SMALL")->isChecked());
    // The answer format is restored from the record along with the matrix options.
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace inverse_dialog_test
