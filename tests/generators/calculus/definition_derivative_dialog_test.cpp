// The options dialog of "Definition of the derivative", offscreen: the form's
// names and texts, the last function kind cleared ticks "Linear" again, a
// loaded set shows its options, and the presets change only the kinds.

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MDifferentiationDefinitionTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace definition_derivative_dialog_test {

namespace {

using Set = MDifferentiationDefinitionTRVGenerator;

// Object names of the five function-kind boxes in the order checkMarks reads them, so "10000"
// means only Linear is ticked and "10010" means Linear and the square root.
const std::initializer_list<const char*> kKinds = {"IDC_CHECK_LINEAR", "IDC_CHECK_SQUARE",
                                                   "IDC_CHECK_FULL_QUADRATIC", "IDC_CHECK_ROOT",
                                                   "IDC_CHECK_QUOTIENT"};
// Notation radio buttons in list order: checkedIndex returns a position here, so 2 is
// IDC_FORMATBOTH, the button labelled "Either".
const std::initializer_list<const char*> kNotations = {"IDC_FORMATY", "IDC_FORMATFX",
                                                       "IDC_FORMATBOTH"};

} // namespace

TEST(DefinitionDerivativeDialog, FormAndDefaults)
{
    // A fixed seed keeps the dialog's sample questions the same from run to run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MDifferentiationDefinitionTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Differentiation - Definition of the Derivative"));
    EXPECT_EQ(control<QLabel>(d, "label_38")->text(), QString("Notation:"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_FORMATBOTH")->text(), QString("Either"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_SQUARE")->text(),
              QString::fromUtf8("Quadratic (ax\u00b2 + c)"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT")->text(),
              QString("Rational: Requires adding expressions with unlike denominators"));
    // By default only Linear is ticked and the first notation is chosen.
    EXPECT_EQ(checkMarks(d, kKinds), QString("10000"));
    EXPECT_EQ(checkedIndex(d, kNotations), 0);
    // With the default options the dialog must still yield at least one sample.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(DefinitionDerivativeDialog, ClearingTheLastKindTicksLinear)
{
    runtimeSrand(2);
    Set set;
    // Only the rational kind is on, so unticking its box leaves no kind at all.
    set.record.linear = 0;
    set.record.rational = 1;
    auto* d = showDialog(set);
    // Pushes the record into the controls so the quotient box shows ticked before it is clicked.
    d->UpdateData(false);
    // Clearing the only ticked kind makes the dialog tick Linear instead, and the record changes
    // with the boxes.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT"));
    EXPECT_EQ(checkMarks(d, kKinds), QString("10000"));
    EXPECT_EQ(d->record.linear, 1);
    EXPECT_EQ(d->record.rational, 0);
    d->hide();
}

TEST(DefinitionDerivativeDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheKinds)
{
    // Linear stays on by default, so adding the square root gives the marks "10010"; notation 2
    // and multiple choice check that the loaded set shows these too.
    runtimeSrand(4);
    Set set;
    set.record.notation = 2;
    set.record.otherVariables = 1;
    set.record.squareRoot = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kKinds), QString("10010"));
    EXPECT_EQ(checkedIndex(d, kNotations), 2);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A quantity of 4 is typed so the loop can check that no preset resets it.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* kinds;
    };
    // Hard ticks full quadratic, root and rational; medium ticks only the pure quadratic; easy
    // ticks only Linear. Notation, multiple choice, quantity and otherVariables must survive every
    // click, and each click changes the kinds left by the one before.
    for (const Case& c : {Case{"hard", "00111"}, Case{"medium", "01000"}, Case{"easy", "10000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kKinds), QString(c.kinds));
        EXPECT_EQ(checkedIndex(d, kNotations), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        EXPECT_EQ(d->record.otherVariables, 1);
    }
    d->hide();
}

} // namespace definition_derivative_dialog_test
