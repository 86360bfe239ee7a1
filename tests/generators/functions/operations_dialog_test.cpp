// The options dialog of "Operations", offscreen: decomposition locks
// composition alone, an operation always stays, composing with itself
// follows composition, and presets change only their fields.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MFunctionOperationsTRVGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace operations_dialog_test {

namespace {

using Set = MFunctionOperationsTRVGenerator;

const std::initializer_list<const char*> kOperations = {"IDC_ADD", "IDC_SUBTRACT", "IDC_MULT",
                                                        "IDC_DIV", "IDC_COMPOSE",  "IDC_COMB"};
const std::initializer_list<const char*> kComplexity = {"IDC_WRITE", "IDC_NUMBER",
                                                        "IDC_EXPRESSION", "decomposeFunction"};

} // namespace

// A fixed seed makes the samples the dialog draws repeat from run to run.
TEST(FunctionOperationsDialog, DecompositionLocksComposition)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Function Operations"));
    // By default all six operations and self composition are on.
    EXPECT_EQ(checkMarks(d, kOperations), QString("111111"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_RECURSIVE")->isChecked());
    clickOption(control<QRadioButton>(d, "decomposeFunction"));
    // Decomposition leaves only IDC_COMPOSE checked, the fifth mark of "000010", and greys every
    // operation box so no other operation can be added.
    EXPECT_EQ(checkMarks(d, kOperations), QString("000010"));
    for (const char* name : kOperations)
        EXPECT_FALSE(control<QCheckBox>(d, name)->isEnabled()) << name;
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_RECURSIVE")->isChecked());
    // Self composition is cleared and locked as well, matching the stored options, where
    // decomposition turns it off.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_RECURSIVE")->isEnabled());
    // Even with every box locked, the options still yield sample questions.
    EXPECT_FALSE(samples(*d).isEmpty());
    // Another variety enables the boxes again, still unchecked.
    clickOption(control<QRadioButton>(d, "IDC_NUMBER"));
    // Leaving decomposition does not restore the earlier marks; composition alone stays checked
    // until the user changes it.
    EXPECT_EQ(checkMarks(d, kOperations), QString("000010"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_ADD")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_RECURSIVE")->isEnabled());
    d->hide();
}

TEST(FunctionOperationsDialog, AnOperationStaysAndSelfCompositionFollowsComposition)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Clicking all six boxes in turn tries to clear them all; the expected "100000" shows the
    // dialog turns addition back on rather than leaving no operation.
    for (const char* name : kOperations)
        clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kOperations), QString("100000"));
    // With composition off, self composition has no meaning and is greyed out.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_RECURSIVE")->isEnabled());
    // Greyed out, it keeps its value.
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_RECURSIVE")->isChecked());
    // The record keeps the value the greyed box shows, so turning composition back on brings it
    // back unchanged.
    EXPECT_EQ(d->record.recursive, 1);
    d->hide();
}

TEST(FunctionOperationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 5 are set first so each preset can be seen to leave them
    // alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("5");
    struct Case
    {
        const char* button;
        int notation, complexity;
        const char* operations;
    };
    // Notation is an index into IDC_FOG, IDC_FOFG, IDC_EITHER and complexity an index into
    // kComplexity; easy drops composition and combination ("111100"), medium and hard keep all
    // six.
    for (const Case& c : {Case{"easy", 0, 0, "111100"}, Case{"medium", 2, 1, "111111"},
                          Case{"hard", 2, 2, "111111"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, {"IDC_FOG", "IDC_FOFG", "IDC_EITHER"}), c.notation);
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_EQ(checkMarks(d, kOperations), QString(c.operations));
        // Every preset turns self composition off, whatever it was before.
        EXPECT_FALSE(control<QCheckBox>(d, "IDC_RECURSIVE")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    }
    d->hide();
}

} // namespace operations_dialog_test
