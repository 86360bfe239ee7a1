// The options dialog of "Mutually exclusive events", offscreen: the rule
// boxes follow the complexity, a rule always stays ticked, and presets that
// change only their fields.

#include "generators/functions/dialog_support.h"
#include "probability_support.h"

#include "generators/probability/MProbabilityMutuallyExclusiveTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace mutually_exclusive_dialog_test {

namespace {

using Set = MProbabilityMutuallyExclusiveTRVGenerator;

} // namespace

TEST(MutuallyExclusiveDialog, RuleControls)
{
    // A fixed seed keeps the run repeatable.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Probability of Mutually Exclusive Events"));
    QCheckBox* addition = control<QCheckBox>(d, "checkBoxAdd");
    QCheckBox* andBox = control<QCheckBox>(d, "checkBoxAnd");
    QCheckBox* conditional = control<QCheckBox>(d, "checkBoxConditional");
    // Ticking addition must also set the record's ruleOr field.
    clickOption(addition);
    EXPECT_TRUE(addition->isChecked());
    EXPECT_EQ(d->record.ruleOr, 1);
    // With "and" ticked, addition can be unticked. Unticking "and" then brings addition back, so a
    // rule always stays chosen.
    clickOption(andBox);
    clickOption(addition);
    EXPECT_FALSE(addition->isChecked());
    clickOption(andBox);
    EXPECT_TRUE(addition->isChecked());
    // Non-exclusive events clear and disable all three rule boxes while the complement box stays
    // enabled.
    clickOption(control<QRadioButton>(d, "radioButtonFindProbabilityNonMutex"));
    for (QCheckBox* box : {addition, andBox, conditional}) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_TRUE(control<QCheckBox>(d, "checkBoxAllowComplement")->isEnabled());
    // Returning to exclusive events re-enables addition and ticks it again.
    clickOption(control<QRadioButton>(d, "radioButtonFindProbabilityMutex"));
    EXPECT_TRUE(addition->isEnabled());
    EXPECT_TRUE(addition->isChecked());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(MutuallyExclusiveDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice, symbol notation and a quantity of 4 are set first, so each preset can be
    // checked for leaving them alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QRadioButton>(d, "radioButtonNotationSymbols"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int complexity, complement;
    };
    // Only the hard preset allows complements. Each click changes the complexity from the one
    // before it.
    for (const Case& c : {Case{"hard", 2, 1}, Case{"easy", 0, 0}, Case{"medium", 1, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(d->record.allowComplement, c.complement);
        // The notation stays 1, as set by the symbols click.
        EXPECT_EQ(d->record.notation, 1);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace mutually_exclusive_dialog_test
