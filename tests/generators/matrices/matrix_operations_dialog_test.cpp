// The options dialog of "Operations", offscreen: the rules of the
// operation boxes, the presets, and a loaded set's options.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MMatrixOperationsTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace matrix_operations_dialog_test {

namespace {

using Set = MMatrixOperationsTRVGenerator;

// This order fixes the checkMarks string: add or subtract, scalar, matrix; "010" means scalar
// multiplication alone.
const std::initializer_list<const char*> kOperations = {"IDC_ADDORSUB", "IDC_SCALARMULT",
                                                         "IDC_MATRIXMULT"};
// The order of the type buttons, as numbered by checkedIndex.
const std::initializer_list<const char*> kTypes = {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_EITHER"};
const std::initializer_list<const char*> kComplexity = {"IDC_ONEOP", "IDC_ONETWO", "IDC_TWO"};

} // namespace

TEST(MatrixOperationsDialog, AnOperationStaysOnAndScalarsAloneAreNeverUndefined)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Matrix Operations"));
    QCheckBox* undefined = control<QCheckBox>(d, "IDC_SPECIALCASES");
    // The undefined box is checked first, so its clearing can be seen later.
    clickOption(undefined);
    EXPECT_TRUE(undefined->isChecked());

    // Scalar multiplication alone clears and greys undefined expressions.
    clickOption(control<QCheckBox>(d, "IDC_ADDORSUB"));
    EXPECT_EQ(checkMarks(d, kOperations), QString("010"));
    EXPECT_FALSE(undefined->isChecked());
    EXPECT_FALSE(undefined->isEnabled());
    EXPECT_EQ(d->record.includeUndefined, 0);

    // Clearing the last operation checks addition and subtraction again.
    clickOption(control<QCheckBox>(d, "IDC_SCALARMULT"));
    // With no operation left, add/sub comes back on its own, in the record as well; the undefined
    // box is enabled again but stays unchecked.
    EXPECT_EQ(checkMarks(d, kOperations), QString("100"));
    EXPECT_EQ(d->record.includeAddSub, 1);
    EXPECT_TRUE(undefined->isEnabled());
    EXPECT_FALSE(undefined->isChecked());

    // Scalar goes back on and add/sub off, which greys the box again; adding matrix multiplication
    // enables it, still unchecked.
    clickOption(control<QCheckBox>(d, "IDC_SCALARMULT"));
    clickOption(control<QCheckBox>(d, "IDC_ADDORSUB"));
    EXPECT_FALSE(undefined->isEnabled());
    clickOption(control<QCheckBox>(d, "IDC_MATRIXMULT"));
    EXPECT_TRUE(undefined->isEnabled());
    EXPECT_FALSE(undefined->isChecked());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(MatrixOperationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* operations;
        bool undefined;
        int type, complexity, size;
    };
    // Easy comes last, after Hard, and differs from Hard in the operations, the undefined box, and
    // the complexity.
    for (const Case& c : {Case{"medium", "001", true, 0, 0, 2}, Case{"hard", "111", true, 0, 2, 1},
                          Case{"easy", "110", false, 0, 0, 1}}) {
        SCOPED_TRACE(c.button);
        // Either is picked before each preset, so the expected type of 0 must come from the preset
        // itself.
        clickOption(control<QRadioButton>(d, "IDC_EITHER"));
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kOperations), QString(c.operations));
        EXPECT_EQ(control<QCheckBox>(d, "IDC_SPECIALCASES")->isChecked(), c.undefined);
        EXPECT_EQ(checkedIndex(d, kTypes), c.type);
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_EQ(control<QSlider>(d, "IDC_MATRIXSIZE")->value(), c.size);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(MatrixOperationsDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    // Read in the stored order given in the operations test, these bytes mean multiple choice, no
    // add/sub, type 2, scalar and matrix products, undefined, complexity 1, and size 4, which is
    // what the checks below expect.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 0, 2, 1, 1, 1, 1, 4})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kOperations), QString("011"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SPECIALCASES")->isChecked());
    EXPECT_EQ(checkedIndex(d, kTypes), 2);
    EXPECT_EQ(checkedIndex(d, kComplexity), 1);
    EXPECT_EQ(control<QSlider>(d, "IDC_MATRIXSIZE")->value(), 4);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace matrix_operations_dialog_test
