// The options dialog of "With permutations and combinations", offscreen:
// its kinds and the exact-answer box take the set's options and give them
// back, and presets change the kind alone.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace combinatorics_probability_dialog_test {

namespace {

using Set = MCombinatoricsProbabilityTRVGenerator;

// The position in this list is the problemKind value. checkedIndex returns the position of the
// checked button, so "radioButtonHardercombinations" is kind 3.
const char* const kKindNames[] = {
    "radioButtonPermutations",       "radioButton5050", "radioButton",
    "radioButtonHardercombinations", "radioButton_2",   "radioButtonBinomial",
    "radioButtonBinomialLeastMost",  "radioButtonAny"};

int checkedKind(QWidget* d)
{
    return checkedIndex(d, {kKindNames[0], kKindNames[1], kKindNames[2], kKindNames[3],
                            kKindNames[4], kKindNames[5], kKindNames[6], kKindNames[7]});
}

} // namespace

TEST(CombinatoricsProbabilityDialog, ShowsALoadedSetAndGivesItsChoicesBack)
{
    runtimeSrand(2);
    Set read;
    // The bytes are version, answer format, kind 6 and the exact-answer box.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 6, 1})), read));
    auto* d = showDialog(read);
    EXPECT_EQ(d->windowTitle(), QString("Probability with Combinations and Permutations"));
    EXPECT_EQ(checkedKind(d), 6);
    EXPECT_TRUE(control<QCheckBox>(d, "checkBoxExactAnswer")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_EQ(control<QRadioButton>(d, "radioButtonAny")->text(), QString("Any"));

    clickOption(control<QRadioButton>(d, "radioButtonHardercombinations"));
    // Clicking the checked box clears it, so showExactAnswer becomes 0.
    clickOption(control<QCheckBox>(d, "checkBoxExactAnswer"));
    EXPECT_EQ(d->record.problemKind, 3);
    EXPECT_EQ(d->record.showExactAnswer, 0);
    // After the record is copied into the set, the saved bytes carry kind 3 and the cleared box.
    read.dialogToOptions();
    EXPECT_EQ(read.optionBytes().toHex(), ints({1, 1, 3, 0}).toHex());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(CombinatoricsProbabilityDialog, PresetsChangeOnlyTheKind)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // The box is off by default, so this click checks it. Along with multiple choice and the
    // quantity, it must survive every preset.
    clickOption(control<QCheckBox>(d, "checkBoxExactAnswer"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        int kind;
    };
    // Each preset picks one kind: "hard" 3, "easy" 0 and "medium" 1.
    for (const Case& c : {Case{"hard", 3}, Case{"easy", 0}, Case{"medium", 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.problemKind, c.kind);
        EXPECT_EQ(checkedKind(d), c.kind);
        EXPECT_EQ(d->record.showExactAnswer, 1);
        EXPECT_TRUE(control<QCheckBox>(d, "checkBoxExactAnswer")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

} // namespace combinatorics_probability_dialog_test
