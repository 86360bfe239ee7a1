// The options dialog of "Independent and dependent events", offscreen: the
// rule boxes follow the complexity, a rule always stays ticked, a loaded
// set's options, and presets that change only their fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MProbabilityIndependentDependentTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace independent_dependent_dialog_test {

namespace {

using Set = MProbabilityIndependentDependentTRVGenerator;

} // namespace

// Clicking conditional and then multiplication must leave only conditional ticked, and the record
// must follow the boxes as well as the widgets.
TEST(IndependentDependentDialog, RuleControls)
{
    // A fixed seed keeps the run repeatable.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Probability of Independent and Dependent Events"));
    EXPECT_EQ(control<QRadioButton>(d, "radioButtonNotationSymbols")->text(),
              QString::fromUtf8("\u2229, U, c"));
    QCheckBox* multiplication = control<QCheckBox>(d, "checkBoxMultiplication");
    QCheckBox* conditional = control<QCheckBox>(d, "checkBoxConditional");
    // Conditional is ticked first so that unticking multiplication still leaves one rule chosen.
    clickOption(conditional);
    clickOption(multiplication);
    EXPECT_FALSE(multiplication->isChecked());
    EXPECT_TRUE(conditional->isChecked());
    // Neither rule: the multiplication rule comes back.
    clickOption(conditional);
    EXPECT_TRUE(multiplication->isChecked());
    // The record field follows the box, so the restored rule is the one that gets saved, not just
    // the one that is drawn.
    EXPECT_EQ(d->record.ruleMultiplication, 1);
    // The "any" probability mode clears both rule boxes, disables them, and zeroes the record's
    // multiplication rule.
    clickOption(control<QRadioButton>(d, "radioButtonFindProbabilityAny"));
    EXPECT_FALSE(multiplication->isChecked());
    EXPECT_FALSE(conditional->isChecked());
    EXPECT_FALSE(multiplication->isEnabled());
    EXPECT_EQ(d->record.ruleMultiplication, 0);
    // Going back to independent events re-enables the boxes and ticks multiplication again, so the
    // at-least-one-rule condition holds once more.
    clickOption(control<QRadioButton>(d, "radioButtonFindProbabilityIndependent"));
    EXPECT_TRUE(multiplication->isEnabled());
    EXPECT_TRUE(multiplication->isChecked());
    // After all the toggling, the dialog must still be able to build sample questions.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(IndependentDependentDialog, LoadedSetShowsItsOptions)
{
    runtimeSrand(2);
    Set read;
    // The set is read from stored option bytes, so the dialog must show the loaded choices and not
    // its defaults, including multiplication unticked while conditional is ticked.
    ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(ints({1, 1, 1, 1, 1, 0, 1, 1, 0})), read));
    auto* d = showDialog(read);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "radioButtonFormatDecimals")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "radioButtonNotationSymbols")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "radioButtonFindProbabilityIndependent")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "checkBoxMultiplication")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "checkBoxConditional")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "checkBoxAllowComplement")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "checkBoxAllowUnion")->isChecked());
    d->hide();
}

TEST(IndependentDependentDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice, decimals and a quantity of 4 are set before any preset, so the loop can
    // check that no preset resets them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QRadioButton>(d, "radioButtonFormatDecimals"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int complexity, extra;
    };
    // The order hard, easy, medium changes the complexity on every click, and "extra" expects
    // complement and union to move together.
    for (const Case& c : {Case{"hard", 2, 1}, Case{"easy", 0, 0}, Case{"medium", 1, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(d->record.allowComplement, c.extra);
        EXPECT_EQ(d->record.allowUnion, c.extra);
        // The number format stays 1, as chosen by the decimals click above.
        EXPECT_EQ(d->record.numberFormat, 1);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace independent_dependent_dialog_test
