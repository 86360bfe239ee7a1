// The options dialog of "Fundamental Identities", offscreen: a proof kind
// forces free response and one sample, the presets change only their field,
// and a loaded set's dialog shows its options.

#include "generators/trig/dialog_support.h"
#include "generators/trig/trig_support.h"

#include "document/MQuestion.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fundamental_dialog_test {

namespace {

using Record = MFundmentalIdentitiesOptionsRecord;
using Set = MFundmentalIdentitiesGenerator;

// The order must follow the record's complexity values, because shownComplexity returns the array
// index and the tests compare it with Record constants such as kPythagorean and kProve.
const char* const kButtons[] = {"cofunctionOddEven", "pythagorean", "proveEasy", "proveHard"};

// Fills the dialog from the set first and then overrides quantity and showAddContinue, so those
// overrides are what the shown dialog holds.
MFundmentalIdentitiesOptions* showDialog(Set& set)
{
    MFundmentalIdentitiesOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 5;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Returns the index of the first checked complexity button, or -1 when none is checked.
int shownComplexity(QWidget* d)
{
    for (int i = 0; i < 4; ++i)
        if (control<QRadioButton>(d, kButtons[i])->isChecked())
            return i;
    return -1;
}

class FundamentalIdentitiesDialogTest : public ::testing::Test
{
protected:
    // A fixed seed makes the sample questions the dialog draws the same on every run.
    void SetUp() override { runtimeSrand(5); }
};

TEST_F(FundamentalIdentitiesDialogTest, AProofKindIsFreeResponseWithOneSample)
{
    Set set;
    MFundmentalIdentitiesOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Fundamental Identities"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QRadioButton>(d, "proveHard")->text(),
              QString("Prove a given identity, harder"));
    EXPECT_EQ(shownComplexity(d), Record::kPythagorean);
    // Multiple choice is chosen first so the later proof click can be seen to reset the format to
    // free response.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    EXPECT_EQ(d->answerFormatIndex, 1);
    EXPECT_EQ(samples(*d).size(), 4);
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);

    // A proof kind forces answerFormatIndex to 0, disables the format group and cuts the samples
    // to one.
    clickOption(control<QRadioButton>(d, "proveEasy"));
    EXPECT_EQ(d->record.complexity, Record::kProve);
    EXPECT_EQ(d->answerFormatIndex, 0);
    EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
    EXPECT_FALSE(control<QGroupBox>(d, "typeGroup")->isEnabled());
    const QList<const MQuestion*> proofs = samples(*d);
    ASSERT_EQ(proofs.size(), 1);
    EXPECT_EQ(proofs[0]->answerFormat(), MQuestion::kFreeResponse);

    // Back to a value kind: the format may be chosen again.
    clickOption(control<QRadioButton>(d, "cofunctionOddEven"));
    // Leaving the proof kind re-enables the format group, but the format stays free response until
    // it is chosen again.
    EXPECT_TRUE(control<QGroupBox>(d, "typeGroup")->isEnabled());
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(FundamentalIdentitiesDialogTest, ASetTakesAProofKindAsFreeResponse)
{
    // A dialog filled without its rules (a preset, then the format set
    // directly) hands the set a proof kind with multiple choice.
    for (const auto& [complexity, multipleChoice] :
         {std::pair<int, int>{Record::kProve, 0}, std::pair<int, int>{Record::kProveHarder, 0},
          std::pair<int, int>{Record::kPythagorean, 1}}) {
        SCOPED_TRACE(complexity);
        Set set;
        MFundmentalIdentitiesOptions* d = set.dialog();
        set.optionsToDialog();
        // Writing the record and the format directly skips the dialog's click handlers, so only
        // dialogToOptions can enforce the proof rule.
        d->record.complexity = complexity;
        d->answerFormatIndex = 1;
        set.dialogToOptions();
        EXPECT_EQ(set.record.complexity, complexity);
        EXPECT_EQ(set.multipleChoice, multipleChoice);
        // dialogToOptions also writes the corrected format back into the dialog.
        EXPECT_EQ(d->answerFormatIndex, multipleChoice);
    }
}

TEST_F(FundamentalIdentitiesDialogTest, PresetsChangeOnlyTheirField)
{
    Set set;
    MFundmentalIdentitiesOptions* d = showDialog(set);
    // A quantity is typed before the presets so the test can show that no preset touches it.
    d->quantityEdit->setText("7");
    for (const auto& [button, complexity] :
         {std::pair<const char*, int>{"easy", Record::kCofunctionOddEven},
          std::pair<const char*, int>{"medium", Record::kProve},
          std::pair<const char*, int>{"hard", Record::kProveHarder}}) {
        SCOPED_TRACE(button);
        QTest::mouseClick(control<QPushButton>(d, button), Qt::LeftButton);
        EXPECT_EQ(shownComplexity(d), complexity);
        EXPECT_EQ(d->record.complexity, complexity);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        waitForSamples(*d);
    }
    // The set keeps its options until the teacher accepts.
    EXPECT_EQ(set.record.complexity, Record::kPythagorean);
    d->hide();
}

// The set is loaded, and optionsToDialog is never called, so the dialog must take its radios and
// samples from the loaded options alone.
TEST_F(FundamentalIdentitiesDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.complexity = Record::kCofunctionOddEven;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MFundmentalIdentitiesOptions* d = set.dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    EXPECT_EQ(shownComplexity(d), Record::kCofunctionOddEven);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    for (const MQuestion* q : samples(*d)) {
        // Element 5 of each sample's signature is expected to carry the complexity the set was
        // stored with.
        EXPECT_EQ(q->signature()[5], Record::kCofunctionOddEven);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

} // namespace

} // namespace fundamental_dialog_test
