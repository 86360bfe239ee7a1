// The options dialog of "Extrema, intervals of increase and decrease",
// offscreen: its defaults, presets that change only their fields, and the
// sub-kind's dialog.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace extrema_dialog_test {

namespace {

using Set = MExtremaIncreaseDecreaseGenerator;

// The lists give each group's buttons in display order, so checkedIndex returns a position in this
// order: 0 here means IDC_FORMATY, and 2 means IDC_FORMATBOTH.
const std::initializer_list<const char*> kNotation = {"IDC_FORMATY", "IDC_FORMATFX",
                                                      "IDC_FORMATBOTH"};
const std::initializer_list<const char*> kGiven = {"radioButtonGivenGraph",
                                                   "radioButtonGivenEquation",
                                                   "radioButtonGivenBoth"};
const std::initializer_list<const char*> kFind = {"radioButtonFindExtrema",
                                                  "radioButtonFindIntervals", "radioButtonFindBoth"};
const std::initializer_list<const char*> kBoxes = {"checkBoxAllHaveExtrema",
                                                   "checkBoxDifferentiateExtrema"};

} // namespace

// Notation, multiple choice and quantity are set by hand first, and then every preset is clicked.
// The test expects each preset to reset the two boxes, Given and Find, and to leave the hand-set
// fields alone.
TEST(ExtremaDialog, DefaultsAndPresets)
{
    // A fixed seed makes the run repeatable.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Extrema, Intervals of Increase and Decrease"));
    EXPECT_EQ(checkedIndex(d, kNotation), 0);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("10"));
    EXPECT_EQ(checkedIndex(d, kGiven), 0);
    EXPECT_EQ(checkedIndex(d, kFind), 0);
    clickOption(control<QRadioButton>(d, "IDC_FORMATBOTH"));
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("3");
    // Each preset is paired with the Find index it should select: medium 1, hard 2, easy 0. Easy
    // comes last, so a preset that only happened to match the defaults would still fail on the
    // earlier two.
    for (const auto& [button, find] : {std::pair{"medium", 1}, {"hard", 2}, {"easy", 0}}) {
        SCOPED_TRACE(button);
        // These two clicks move the fields away from the preset values before the preset is
        // clicked. Without them, the checks below would pass even if the preset never touched
        // these fields.
        clickOption(control<QCheckBox>(d, "checkBoxDifferentiateExtrema"));
        clickOption(control<QRadioButton>(d, "radioButtonGivenEquation"));
        QTest::mouseClick(control<QPushButton>(d, button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kBoxes), QString("10"));
        EXPECT_EQ(checkedIndex(d, kGiven), 0);
        EXPECT_EQ(checkedIndex(d, kFind), find);
        EXPECT_EQ(checkedIndex(d, kNotation), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("3"));
    }
    d->hide();
}

// The sub-kind is created by class name. Its dialog opens with Find on intervals, at index 1, and
// it must still produce sample questions at quantity 2.
TEST(ExtremaDialog, TheSubKindAsksForIntervals)
{
    runtimeSrand(2);
    const auto set = createByName<Set>("MFunctionsIncreaseDecreaseGenerator");
    ASSERT_NE(set, nullptr);
    auto* d = showDialog(*set, 2);
    EXPECT_EQ(checkedIndex(d, kFind), 1);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

} // namespace extrema_dialog_test
