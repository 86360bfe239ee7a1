// The options dialog of "Inverse trig functions", offscreen: which controls
// each form enables, the order forced inside for a rewrite, the blank graph
// cleared outside the graph forms, and presets that change only their
// fields.

#include "generators/trig/dialog_support.h"

#include "generators/trigequations/MInverseTrigFunctionsGenerator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace inverse_trig_dialog_test {

namespace {

using Record = MInverseTrigFunctionsOptionsRecord;

} // namespace

TEST(InverseTrigFunctionsDialog, EachFormEnablesWhatItUses)
{
    // The generator owns the dialog it returns, and the record is copied into the controls before
    // the loop so every row starts from the generator's defaults.
    MInverseTrigFunctionsGenerator set;
    MInverseTrigFunctionsOptions* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    set.optionsToDialog();
    dialog->UpdateData(false);
    // One row per complexity button: whether each control is enabled afterwards, and whether the
    // blank graph stays checked.
    struct Row
    {
        int complexity;
        bool simple, composition, blank, order, avoid;
    };
    // Only forms 1 and 3 keep the blank graph, and only forms 1 and 3 enable a domain and range
    // box. The order group is enabled only for forms 2 and 3, and the avoid box for 2, 3 and 4.
    // Form 0 enables none of these.
    const Row rows[] = {{0, false, false, false, false, false},
                        {1, true, false, true, false, false},
                        {2, false, false, false, true, true},
                        {3, false, true, true, true, true},
                        {4, false, false, false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.complexity);
        // Order 1 and a checked blank graph are set again before each form is picked, so every row
        // shows what that form alone clears or forces.
        dialog->orderButtons[1]->setChecked(true);
        dialog->blankGraphBox->setChecked(true);
        dialog->complexityButtons[row.complexity]->setChecked(true);
        // Called directly so that the dialog's rules run before the checks, which read both the
        // widgets and the record.
        dialog->optionsChanged();
        EXPECT_EQ(dialog->domainRangeSimpleBox->isEnabled(), row.simple);
        EXPECT_EQ(dialog->domainRangeCompositionBox->isEnabled(), row.composition);
        EXPECT_EQ(dialog->blankGraphBox->isEnabled(), row.blank);
        // A form without a graph leaves the blank graph disabled and also unchecked, and the
        // record follows the box.
        EXPECT_EQ(dialog->blankGraphBox->isChecked(), row.blank);
        EXPECT_EQ(dialog->record.provideBlankGraph, row.blank);
        EXPECT_EQ(dialog->functionOrderGroup->isEnabled(), row.order);
        EXPECT_EQ(dialog->avoidInversesBox->isEnabled(), row.avoid);
        // A rewrite puts the inverse inside; the other forms keep the order.
        EXPECT_EQ(dialog->record.functionOrder, row.complexity == 4 ? 0 : 1);
        // The radio buttons agree with the record: only the rewrite checks button 0.
        EXPECT_EQ(dialog->orderButtons[0]->isChecked(), row.complexity == 4);
    }
    waitForSamples(*dialog);
}

TEST(InverseTrigFunctionsDialog, PresetsAndAStoredSetShowTheirOptions)
{
    MInverseTrigFunctionsGenerator set;
    // Each field set here differs from its default (order 2, complexity 2, avoid on). The checks
    // below can only pass if the stored set, not the defaults, reached the controls.
    set.record.includeInverseReciprocalFx = true;
    set.record.complexity = 3;
    set.record.functionOrder = 1;
    set.record.stateDomainRangeComposition = true;
    set.record.avoidComposingInverses = false;
    MInverseTrigFunctionsOptions* dialog = set.dialog();
    ASSERT_NE(dialog, nullptr);
    set.optionsToDialog();
    dialog->UpdateData(false);
    EXPECT_TRUE(dialog->reciprocalBox->isChecked());
    EXPECT_TRUE(dialog->complexityButtons[3]->isChecked());
    EXPECT_TRUE(dialog->orderButtons[1]->isChecked());
    EXPECT_TRUE(dialog->domainRangeCompositionBox->isChecked());
    EXPECT_FALSE(dialog->avoidInversesBox->isChecked());
    // The label is compared as UTF-8 built from the escapes as written.
    EXPECT_EQ(dialog->reciprocalBox->text(),
              QString::fromUtf8("Also use sec\u207B\u00B9(x), csc\u207B\u00B9(x), cot\u207B\u00B9(x)"));

    struct Row
    {
        // A pointer to the preset member function, called through the dialog in the loop.
        void (MInverseTrigFunctionsOptions::*preset)();
        bool reciprocal;
        int order, complexity;
        bool avoid;
    };
    // Hard picks order 0 together with complexity 4, which agrees with the rule that a rewrite
    // puts the inverse inside.
    const Row rows[] = {{&MInverseTrigFunctionsOptions::setEasyOptions, false, 2, 0, false},
                        {&MInverseTrigFunctionsOptions::setMediumOptions, false, 2, 2, true},
                        {&MInverseTrigFunctionsOptions::setHardOptions, true, 0, 4, true}};
    for (const Row& row : rows) {
        // Set to a marker value before each preset, so a preset that wrote the answer format would
        // be caught.
        dialog->answerFormatIndex = 1;
        (dialog->*row.preset)();
        dialog->UpdateData(false);
        dialog->optionsChanged();
        EXPECT_EQ(dialog->record.includeInverseReciprocalFx, row.reciprocal);
        EXPECT_EQ(dialog->record.functionOrder, row.order);
        EXPECT_EQ(dialog->record.complexity, row.complexity);
        EXPECT_EQ(dialog->record.avoidComposingInverses, row.avoid);
        // Both domain and range flags end up off after every preset, including the first preset
        // run after a stored set that had the composition flag on.
        EXPECT_FALSE(dialog->record.stateDomainRangeSimple);
        EXPECT_FALSE(dialog->record.stateDomainRangeComposition);
        // No preset picks a graph form, so the blank graph goes off.
        EXPECT_FALSE(dialog->record.provideBlankGraph);
        // The answer format is not a preset's field.
        EXPECT_EQ(dialog->answerFormatIndex, 1);
    }
    waitForSamples(*dialog);
}

} // namespace inverse_trig_dialog_test
