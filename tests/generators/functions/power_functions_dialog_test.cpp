// The options dialog of "Power functions", offscreen: sketching swaps the
// two graph options, an exponent and something asked always stay, and the
// presets change only their fields.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MPowerFunctionsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace power_functions_dialog_test {

namespace {

using Set = MPowerFunctionsGenerator;

// The four exponent boxes in the order the expected mark strings read them, so "1000" means
// positive integers alone.
const std::initializer_list<const char*> kExponents = {
    "checkBoxPositiveInteger", "checkBoxNegativeInteger", "checkBoxPositiveRational",
    "checkBoxNegativeRational"};
// The seven asked items in mark order; "1000000" means only the power and constant, and the last
// mark is sketching.
const std::initializer_list<const char*> kAsked = {
    "checkBoxConstants",  "checkBoxDomainRange",      "checkBoxIntercepts", "checkBoxEndBehavior",
    "checkBoxContinuity", "checkBoxIncreaseDecrease", "checkBoxSketchGraph"};

} // namespace

// Sketching decides which graph can be given. At first the blank grid is checked and enabled and
// the function's graph is disabled, and clicking the sketch box swaps that.
TEST(PowerFunctionsDialog, SketchingSwapsTheGraphOptions)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Power Functions"));
    QCheckBox* blank = control<QCheckBox>(d, "checkBoxProvideGraph");
    QCheckBox* function = control<QCheckBox>(d, "checkBoxProvideFunction");
    EXPECT_TRUE(blank->isChecked());
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(function->isEnabled());
    // After this click the blank grid is unchecked and disabled, and the function's graph is
    // enabled but not checked.
    clickOption(control<QCheckBox>(d, "checkBoxSketchGraph"));
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_TRUE(function->isEnabled());
    EXPECT_FALSE(function->isChecked());
    // The function's graph is checked first so that the next sketch click can be seen to clear it.
    // The blank grid comes back enabled but is not checked again.
    clickOption(function);
    clickOption(control<QCheckBox>(d, "checkBoxSketchGraph"));
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_TRUE(blank->isEnabled());
    EXPECT_FALSE(blank->isChecked());
    d->hide();
}

TEST(PowerFunctionsDialog, AnExponentAndSomethingAskedStay)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // After the click the marks read 1000, so positive integers stay checked on their own.
    clickOption(control<QCheckBox>(d, "checkBoxPositiveInteger"));
    EXPECT_EQ(checkMarks(d, kExponents), QString("1000"));
    // Each checked asked box is clicked in kAsked order; the power and constant stay checked, and
    // the record agrees with the boxes.
    for (const char* name : kAsked)
        if (control<QCheckBox>(d, name)->isChecked())
            clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kAsked), QString("1000000"));
    EXPECT_TRUE(d->record.constants);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PowerFunctionsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // The format and quantity are set before any preset, so the loop can show that no preset
    // touches them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* exponents;
        const char* asked;
        bool blank;
    };
    for (const Case& c : {Case{"easy", "1111", "1000000", false},
                          Case{"medium", "1000", "0111111", true},
                          Case{"hard", "0111", "0111111", true}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kExponents), QString(c.exponents));
        EXPECT_EQ(checkMarks(d, kAsked), QString(c.asked));
        // The blank grid follows the preset's sketching: it is on for medium and hard, which ask
        // to sketch, and off for easy.
        EXPECT_EQ(control<QCheckBox>(d, "checkBoxProvideGraph")->isChecked(), c.blank);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace power_functions_dialog_test
