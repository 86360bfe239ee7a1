// The options dialog of "Writing polynomial functions and conjugate roots",
// offscreen: the rules between problem kind, zero types, conjugates and
// multiplicities as the teacher clicks, the presets changing only their
// fields, and a loaded set's options shown.

#include "generators/functions/dialog_support.h"
#include "poly_support.h"

#include "document/MQuestion.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace writing_poly_dialog_test {

namespace {

using Record = MWritingPolyFunctionsTRVOptionsRecord;
using Set = MWritingPolyFunctionsTRVGenerator;

// Copies the set's stored options into its dialog before setting a quantity of 5 and clearing
// showAddContinue, then shows it offscreen; the set owns the returned dialog, and every test hides
// it again at the end.
MWritingPolyFunctionsTRVOptions* showDialog(Set& set)
{
    MWritingPolyFunctionsTRVOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 5;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

QCheckBox* box(QWidget* d, const char* name)
{
    return control<QCheckBox>(d, name);
}

QRadioButton* radio(QWidget* d, const char* name)
{
    return control<QRadioButton>(d, name);
}

class WritingPolyDialogTest : public ::testing::Test
{
protected:
    // Seeding the runtime generator with 5 before each test makes the questions that samples()
    // draws from the dialog repeat from run to run.
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(WritingPolyDialogTest, FindProblemsNeverListEveryConjugate)
{
    Set set;
    MWritingPolyFunctionsTRVOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Writing Polynomial Functions and Conjugate Roots"));
    EXPECT_EQ(radio(d, "IDC_ALWAYS")->text(), QString("Always"));
    // Irrational is ticked first: with only rational zero types the conjugate group is disabled,
    // so Always could not be clicked.
    clickOption(box(d, "IDC_IRRATIONAL"));
    clickOption(radio(d, "IDC_ALWAYS"));
    EXPECT_EQ(d->record.conjugateFrequency, Record::kAlways);
    // Switching to find problems moves the frequency from Always to Sometimes and disables both
    // Always and the integral-coefficient radio, both in the controls and in the record.
    clickOption(radio(d, "IDC_FIND"));
    EXPECT_TRUE(radio(d, "IDC_SOMETIMES")->isChecked());
    EXPECT_FALSE(radio(d, "IDC_ALWAYS")->isEnabled());
    EXPECT_FALSE(radio(d, "IDC_INTEGRALCOEF")->isEnabled());
    EXPECT_EQ(d->record.conjugateFrequency, Record::kSometimes);
    // Going back to write problems enables Always and the coefficient radios again, but the
    // frequency stays at the Sometimes the find click chose.
    clickOption(radio(d, "IDC_WRITE"));
    EXPECT_TRUE(radio(d, "IDC_ALWAYS")->isEnabled());
    EXPECT_TRUE(radio(d, "IDC_SOMETIMES")->isChecked());
    EXPECT_TRUE(radio(d, "IDC_REALCOEF")->isEnabled());
    d->hide();
}

TEST_F(WritingPolyDialogTest, ZeroTypesKeepSomethingToDraw)
{
    Set set;
    MWritingPolyFunctionsTRVOptions* d = showDialog(set);
    // Only rational types: conjugates and their multiplicities are off.
    EXPECT_FALSE(
        control<QGroupBox>(d, "groupBox_Give_conjugates_of_non_rational_zeros")->isEnabled());
    EXPECT_FALSE(box(d, "IDC_NONRATIONALMULT")->isEnabled());
    // Every type off, write problems: "Integer" comes back.
    clickOption(box(d, "IDC_FRACTIONS"));
    clickOption(box(d, "IDC_INTEGERS"));
    EXPECT_TRUE(box(d, "IDC_INTEGERS")->isChecked());
    // Only non-rational types: the rational multiplicity box is cleared
    // and disabled.
    clickOption(box(d, "IDC_IMAGINARY"));
    clickOption(box(d, "IDC_INTEGERS"));
    EXPECT_FALSE(box(d, "IDC_MULTIPLICITIES")->isChecked());
    EXPECT_FALSE(box(d, "IDC_MULTIPLICITIES")->isEnabled());
    EXPECT_TRUE(box(d, "IDC_NONRATIONALMULT")->isEnabled());
    // Every type off, find problems: "Irrational" comes back.
    clickOption(radio(d, "IDC_FIND"));
    // In find mode, clearing the last type restores Irrational rather than Integers, because a
    // find problem needs a non-rational zero whose conjugate can be hidden.
    clickOption(box(d, "IDC_IMAGINARY"));
    EXPECT_TRUE(box(d, "IDC_IRRATIONAL")->isChecked());
    EXPECT_FALSE(box(d, "IDC_INTEGERS")->isChecked());
    // Each question sampled from the options now shown must still be of this generator's kind.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[0], Set::kKindCode);
    d->hide();
}

TEST_F(WritingPolyDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    MWritingPolyFunctionsTRVOptions* d = showDialog(set);
    // Quantity 7 and multiple choice are set before any preset is clicked, so the checks in the
    // loop show that presets leave them alone.
    d->quantityEdit->setText("7");
    clickOption(radio(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        Record expected;
    };
    // Each expected record starts from a default Record, and medium and hard each build on the one
    // before, so any field a preset must not touch keeps its earlier value.
    Record easy;
    easy.problemKind = 0;
    easy.useFractions = 0;
    easy.useIrrational = 1;
    easy.useImaginary = 1;
    easy.rationalMultiplicities = 0;
    easy.conjugateFrequency = 0;
    Record medium = easy;
    medium.problemKind = 1;
    medium.useFractions = 1;
    Record hard = medium;
    hard.useIntegers = 0;
    hard.rationalMultiplicities = 1;
    hard.nonRationalMultiplicities = 1;
    hard.conjugateFrequency = 1;
    for (const Case& c : {Case{"easy", easy}, Case{"medium", medium}, Case{"hard", hard}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // The whole record is compared, so a preset that changed any field outside its own list
        // would fail here as well as in the controls checked below.
        EXPECT_TRUE(d->record == c.expected);
        EXPECT_EQ(box(d, "IDC_INTEGERS")->isChecked(), c.expected.useIntegers != 0);
        EXPECT_EQ(radio(d, "IDC_FIND")->isChecked(), c.expected.problemKind == 0);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        // The index of 1 comes from the multiple-choice click made before the loop, which no
        // preset resets.
        EXPECT_EQ(d->answerFormatIndex, 1);
        EXPECT_EQ(samples(*d).size(), 4);
    }
    // Presets change only the dialog's copy; the set's record stays at its defaults until
    // dialogToOptions is called.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST_F(WritingPolyDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.coefficientForm = 1;
    source.record.useImaginary = 1;
    source.record.conjugateFrequency = 2;
    source.multipleChoice = 1;
    // A set is loaded both without a dialog and with one made before loading, so the loaded
    // options must reach a dialog that already exists.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MWritingPolyFunctionsTRVOptions* d = set.dialog();
        d->show();
        EXPECT_TRUE(d->record == source.record);
        // The stored coefficient form 1 shows as the real-coefficient radio, and frequency 2 shows
        // as Always.
        EXPECT_TRUE(radio(d, "IDC_REALCOEF")->isChecked());
        EXPECT_TRUE(box(d, "IDC_IMAGINARY")->isChecked());
        EXPECT_TRUE(radio(d, "IDC_ALWAYS")->isChecked());
        EXPECT_TRUE(radio(d, "multipleChoice")->isChecked());
        d->hide();
    }
}

} // namespace writing_poly_dialog_test
