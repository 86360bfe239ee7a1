// The options dialogs of "Multiple-Angle Identities" and "Sum and
// Difference Identities", offscreen: sine comes back when every function is
// switched off, the groups follow the kind of question, a proof forces free
// response with one sample, and presets change only their fields.

#include "dialog_support.h"
#include "identities_support.h"

#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace identities_dialog_test {

namespace {

// quantity is pushed to the widgets with UpdateData(false), and optionsChanged runs after show, so
// the preview holds four samples.
template <class Set> auto* showDialog(Set& set)
{
    auto* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->UpdateData(false);
    dialog->show();
    dialog->optionsChanged();
    return dialog;
}

bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

// Clicks only the checked boxes, so switching the last one off is what makes the dialog turn sine
// back on.
void switchFunctionsOff(QWidget* d)
{
    for (const char* name : {"sine", "cosine", "tangent"}) {
        auto* box = control<QCheckBox>(d, name);
        if (box->isChecked())
            clickOption(box);
    }
}

} // namespace

TEST(MultipleAngleDialog, FunctionsUnitsMultiplierAndProofs)
{
    using Record = MMultipleAngleOptionsRecord;
    runtimeSrand(11);
    MMultipleAngleIdentitiesGenerator set;
    MMultipleAngleIdentitiesOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Multiple-Angle Identities"));

    // Every function off: sine comes back on.
    switchFunctionsOff(d);
    EXPECT_TRUE(control<QCheckBox>(d, "sine")->isChecked());
    EXPECT_TRUE(d->record.sine);
    EXPECT_FALSE(d->record.cosine || d->record.tangent);

    // Given ratios choose units and the multiplier; exact values no
    // multiplier.
    EXPECT_TRUE(enabled(d, "unitsGroupBox"));
    EXPECT_TRUE(enabled(d, "multiplierGroupBox"));
    clickOption(control<QRadioButton>(d, "angle"));
    EXPECT_TRUE(enabled(d, "unitsGroupBox"));
    EXPECT_FALSE(enabled(d, "multiplierGroupBox"));
    EXPECT_EQ(d->previewWidget->count(), 4);

    // A proof: every function, no units, one sample, free response.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    EXPECT_EQ(d->answerFormatIndex, 1);
    // A proof forces all three functions on and disables the function, units and multiplier
    // groups.
    clickOption(control<QRadioButton>(d, "identityMedium"));
    EXPECT_EQ(d->record.complexity, Record::kVerifyMedium);
    EXPECT_TRUE(d->record.sine && d->record.cosine && d->record.tangent);
    for (const char* name : {"sine", "cosine", "tangent"})
        EXPECT_TRUE(control<QCheckBox>(d, name)->isChecked()) << name;
    EXPECT_FALSE(enabled(d, "functionGroupBox"));
    EXPECT_FALSE(enabled(d, "unitsGroupBox"));
    EXPECT_FALSE(enabled(d, "multiplierGroupBox"));
    EXPECT_EQ(d->answerFormatIndex, 0);
    EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
    d->hide();
}

TEST(MultipleAngleDialog, PresetsSetTheirFields)
{
    using Record = MMultipleAngleOptionsRecord;
    for (const auto& [button, complexity] :
         {std::pair{"easy", Record::kExactValue}, std::pair{"medium", Record::kGivenRatio},
          std::pair{"hard", Record::kVerifyHard}}) {
        SCOPED_TRACE(button);
        runtimeSrand(3);
        MMultipleAngleIdentitiesGenerator set;
        // The set starts away from the defaults in sine, units and multiplier.
        set.record.sine = false;
        set.record.units = Record::kEither;
        set.record.multiplier = Record::kHalfAngle;
        MMultipleAngleIdentitiesOptions* d = showDialog(set);
        control<QPushButton>(d, button)->click();
        Record expected;
        expected.complexity = complexity;
        // After a preset, the whole record equals a default record with only the complexity
        // changed, so presets also restore the other fields and radios.
        EXPECT_EQ(d->record, expected);
        EXPECT_TRUE(control<QRadioButton>(d, "degrees")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "eitherMultiplier")->isChecked());
        d->hide();
    }
}

TEST(SumDifferenceDialog, FunctionsAndUnits)
{
    using Record = MSumDifferenceOptionsRecord;
    runtimeSrand(13);
    MSumDifferenceIdentitiesTRVGenerator set;
    MSumDifferenceIdentitiesTRVOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Sum and Difference Identities"));
    switchFunctionsOff(d);
    EXPECT_TRUE(control<QCheckBox>(d, "sine")->isChecked());
    EXPECT_TRUE(d->record.sine);
    // The kinds without angles take no units.
    for (const auto& [name, units] :
         {std::pair{"angle", true}, std::pair{"reverse", true}, std::pair{"simplify", false},
          std::pair{"trigToAlgebra", false}, std::pair{"identity", true}}) {
        clickOption(control<QRadioButton>(d, name));
        EXPECT_EQ(enabled(d, "unitsGroupBox"), units) << name;
        EXPECT_EQ(enabled(d, "degrees"), units) << name;
    }
    // A proof may be multiple choice.
    EXPECT_EQ(d->record.complexity, Record::kVerify);
    // Unlike the other two kinds, a sum or difference proof keeps the multiple-choice format.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    EXPECT_EQ(d->answerFormatIndex, 1);
    d->hide();
}

TEST(SumDifferenceDialog, PresetsSetTheirFields)
{
    using Record = MSumDifferenceOptionsRecord;
    struct Case
    {
        const char* button;
        bool cosine;
        int units;
        int complexity;
    };
    for (const Case& c : {Case{"easy", false, 0, 0}, Case{"medium", true, 2, 2},
                          Case{"hard", true, 2, 4}}) {
        SCOPED_TRACE(c.button);
        runtimeSrand(3);
        MSumDifferenceIdentitiesTRVGenerator set;
        // The set starts with tangent off, radians and multiple choice, so each preset's values
        // can be seen to replace them.
        set.record.tangent = false;
        set.record.units = Record::kRadians;
        MSumDifferenceIdentitiesTRVOptions* d = showDialog(set);
        d->answerFormatIndex = 1;
        d->UpdateData(false);
        control<QPushButton>(d, c.button)->click();
        EXPECT_TRUE(d->record.sine);
        EXPECT_EQ(d->record.cosine, c.cosine);
        // Each preset sets tangent to the same value as cosine.
        EXPECT_EQ(d->record.tangent, c.cosine);
        EXPECT_EQ(d->record.units, c.units);
        EXPECT_EQ(d->record.complexity, c.complexity);
        // No preset changes the answer format.
        EXPECT_EQ(d->answerFormatIndex, 1);
        d->hide();
    }
}

TEST(IdentitiesDialogs, ALoadedSetShowsItsOptions)
{
    MMultipleAngleIdentitiesGenerator storedMultiple;
    storedMultiple.record.units = MMultipleAngleOptionsRecord::kRadians;
    storedMultiple.record.complexity = MMultipleAngleOptionsRecord::kExactValue;
    storedMultiple.record.tangent = false;
    MMultipleAngleIdentitiesGenerator multiple;
    // The dialog is created before the load, so the load must refresh a dialog that already
    // exists.
    ASSERT_NE(multiple.dialog(), nullptr);
    ASSERT_TRUE(tryLoadObject(storeObject(storedMultiple), multiple));
    EXPECT_EQ(multiple.dialog()->record, storedMultiple.record);

    MSumDifferenceIdentitiesTRVGenerator storedSums;
    storedSums.record.complexity = MSumDifferenceOptionsRecord::kTrigToAlgebra;
    storedSums.record.sine = false;
    storedSums.multipleChoice = 1;
    MSumDifferenceIdentitiesTRVGenerator sums;
    ASSERT_NE(sums.dialog(), nullptr);
    ASSERT_TRUE(tryLoadObject(storeObject(storedSums), sums));
    EXPECT_EQ(sums.dialog()->record, storedSums.record);
    // The loaded multiple choice also reaches the dialog's answer format.
    EXPECT_EQ(sums.dialog()->answerFormatIndex, 1);
}

} // namespace identities_dialog_test
