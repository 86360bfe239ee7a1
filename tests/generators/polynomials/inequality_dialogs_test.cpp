// The options dialogs of the two inequality topics, offscreen: the rules
// that keep a degree ticked and multiplicities only where a factor can
// repeat, presets that change only their fields, and a loaded set's dialog
// showing its options.

#include "generators/functions/dialog_support.h"
#include "poly_graph_support.h"

#include "document/MExpQuestion.h"
#include "generators/polynomials/MPolynomialInequalitiesGenerator.h"
#include "generators/polynomials/MRationalEquationsTRVGenerator.h"
#include "generators/polynomials/MRationalInequalitiesGenerator.h"
#include "util/core/Random.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace inequality_dialogs_test {

namespace {

const std::initializer_list<const char*> kDegreeBoxes = {"checkBoxQuadratic", "checkBoxCubic",
                                                         "checkBoxQuartic", "checkBoxQuintic"};
const std::initializer_list<const char*> kFactorBoxes = {"checkBoxAllowFractions",
                                                         "checkBoxAllowNegativeCoefficients",
                                                         "checkBoxAllowMultiplicities"};

} // namespace

TEST(PolynomialInequalitiesDialog, QuadraticIsTickedWhenNoDegreeIs)
{
    // Each test seeds the random source with its own fixed value, so the sampled questions come
    // out the same on every run.
    runtimeSrand(51);
    MPolynomialInequalitiesGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Polynomial Inequalities"));
    // checkMarks gives one character per named box, in the order given: '1' for ticked and '0' for
    // not. By default only the quadratic box is ticked.
    EXPECT_EQ(checkMarks(d, kDegreeBoxes), QString("1000"));
    // Quartic is ticked before quadratic is cleared, so at least one degree stays ticked
    // throughout. The result is quartic alone.
    clickOption(control<QCheckBox>(d, "checkBoxQuartic"));
    clickOption(control<QCheckBox>(d, "checkBoxQuadratic"));
    EXPECT_EQ(checkMarks(d, kDegreeBoxes), QString("0010"));
    // With quartic as the only degree, every sample must report 4 at signature index 6.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 4);
    // Clearing the last ticked degree does not leave the row empty. Quadratic comes back instead,
    // and the record follows the boxes, not the click.
    clickOption(control<QCheckBox>(d, "checkBoxQuartic"));
    EXPECT_EQ(checkMarks(d, kDegreeBoxes), QString("1000"));
    EXPECT_TRUE(d->record.useQuadratic);
    EXPECT_FALSE(d->record.useQuartic);
    // Lets the pending samples finish before the dialog is hidden.
    waitForSamples(*d);
    d->hide();
}

TEST(PolynomialInequalitiesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(52);
    MPolynomialInequalitiesGenerator set;
    auto* d = showDialog(set);
    // The answer format and quantity are set before any preset is pressed. The loop can then show
    // that presets leave these two fields alone.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        const char* degrees;
        const char* factors;
        const char* form;
    };
    // The mark strings follow the order of kDegreeBoxes and kFactorBoxes. Easy ticks quadratic and
    // cubic and clears every factor box. Medium and hard tick quadratic alone with all three
    // factor boxes, and the three differ only in the form button.
    for (const Case& c : {Case{"easy", "1100", "000", "radioButtonGivenFactored"},
                          Case{"medium", "1000", "111", "radioButtonGivenUnfactored"},
                          Case{"hard", "1000", "111", "radioButtonGivenUnfactoredBothSides"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kDegreeBoxes), QString(c.degrees));
        EXPECT_EQ(checkMarks(d, kFactorBoxes), QString(c.factors));
        EXPECT_TRUE(control<QRadioButton>(d, c.form)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        // The samples must still use multiple choice, so the preset did not reset the answer
        // format behind the unchanged button.
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

TEST(PolynomialInequalitiesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(53);
    MPolynomialInequalitiesGenerator source;
    // Every field set here differs from what a fresh dialog shows, so a dialog that ignored the
    // loaded set would fail the checks below.
    source.record.useQuadratic = false;
    source.record.useQuintic = true;
    source.record.allowNegativeFactors = false;
    source.record.inequalityForm = 2;
    source.multipleChoice = 1;
    MPolynomialInequalitiesGenerator set;
    // The set is stored and loaded back, so the dialog is built from loaded data and not from the
    // source object.
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    // Quadratic was cleared and quintic set, while cubic and quartic keep their defaults. The
    // marks therefore read "0001".
    EXPECT_EQ(checkMarks(d, kDegreeBoxes), QString("0001"));
    // The middle box is clear because allowNegativeFactors was turned off. The fraction and
    // multiplicity boxes show the values the source left untouched.
    EXPECT_EQ(checkMarks(d, kFactorBoxes), QString("101"));
    // inequalityForm 2 appears as the both-sides unfactored form button.
    EXPECT_TRUE(control<QRadioButton>(d, "radioButtonGivenUnfactoredBothSides")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    waitForSamples(*d);
    d->hide();
}

TEST(RationalInequalitiesDialog, MultiplicitiesOnlyWhereAFactorCanRepeat)
{
    runtimeSrand(54);
    MRationalInequalitiesGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Rational Inequalities"));
    // Whether this box is enabled depends on the chosen form, not on the box itself.
    auto* multiplicities = control<QCheckBox>(d, "checkBoxAllowMultiplicities");
    // The default form combines terms: no repeat.
    EXPECT_FALSE(multiplicities->isEnabled());
    clickOption(control<QRadioButton>(d, "radioButtonThreeZerosFactored"));
    EXPECT_TRUE(multiplicities->isEnabled());
    clickOption(multiplicities);
    EXPECT_TRUE(d->record.allowMultiplicities);
    // Going back to a combining form both unticks and disables the box, and clears the record's
    // flag. A ticked value can never hide behind a disabled box.
    clickOption(control<QRadioButton>(d, "radioButtonTwoZerosCombineTerms"));
    EXPECT_FALSE(multiplicities->isChecked());
    EXPECT_FALSE(multiplicities->isEnabled());
    EXPECT_FALSE(d->record.allowMultiplicities);
    // complexity records the chosen form. Across these tests the two-zeros factored form gives 0,
    // two-zeros combine-terms gives 1, three-zeros must-combine gives 4, and four-zeros
    // must-factor gives 6.
    EXPECT_EQ(d->record.complexity, 1);
    // A form that allows repeats enables the box again but does not restore its earlier tick.
    clickOption(control<QRadioButton>(d, "radioButtonFourZeros"));
    EXPECT_TRUE(multiplicities->isEnabled());
    EXPECT_FALSE(multiplicities->isChecked());
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 4);
    d->hide();
}

TEST(RationalInequalitiesDialog, PresetsClearBothBoxesAndSetTheForm)
{
    runtimeSrand(55);
    MRationalInequalitiesGenerator set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("9");
    struct Case
    {
        const char* button;
        const char* form;
        int complexity;
    };
    for (const Case& c : {Case{"easy", "radioButtonTwoZerosFactored", 0},
                          Case{"medium", "radioButtonTwoZerosCombineTerms", 1},
                          Case{"hard", "radioButtonThreeZerosMustCombineTerms", 4}}) {
        SCOPED_TRACE(c.button);
        // Each round first picks a form that enables multiplicities and ticks both boxes. The
        // preset then has something to clear, and the "11" check confirms the start.
        clickOption(control<QRadioButton>(d, "radioButtonFourZerosMustFactor"));
        clickOption(control<QCheckBox>(d, "checkBoxAllowFractions"));
        clickOption(control<QCheckBox>(d, "checkBoxAllowMultiplicities"));
        EXPECT_EQ(checkMarks(d, {"checkBoxAllowFractions", "checkBoxAllowMultiplicities"}),
                  QString("11"));
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, {"checkBoxAllowFractions", "checkBoxAllowMultiplicities"}),
                  QString("00"));
        EXPECT_TRUE(control<QRadioButton>(d, c.form)->isChecked());
        // Each preset also sets complexity, which matches the form button it selects.
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("9"));
        waitForSamples(*d);
    }
    d->hide();
}

TEST(RationalInequalitiesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(56);
    MRationalInequalitiesGenerator source;
    source.record.allowFractions = true;
    source.record.allowMultiplicities = true;
    // complexity 6 shows as the four-zeros must-factor button. Because multipleChoice is left
    // unset, free response stays selected.
    source.record.complexity = 6;
    MRationalInequalitiesGenerator set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(checkMarks(d, {"checkBoxAllowFractions", "checkBoxAllowMultiplicities"}),
              QString("11"));
    EXPECT_TRUE(control<QRadioButton>(d, "radioButtonFourZerosMustFactor")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
    waitForSamples(*d);
    d->hide();
}

TEST(RationalEquationsDialog, TheRangeLabelFollowsTheSliderAndPresets)
{
    runtimeSrand(57);
    MRationalEquationsTRVGenerator set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Solving Rational Equations"));
    auto* slider = control<QSlider>(d, "numRange");
    auto* label = control<QLabel>(d, "rangeLabel");
    // The slider runs 0 to 10, and the default position is labelled ±6.
    EXPECT_EQ(slider->maximum(), 10);
    EXPECT_EQ(label->text(), QString("\u00B16"));
    // The slider's action refreshes the dialog once the value is taken.
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == QString("\u00B13"); }, 5000));
    // The slider's minimum, 0, is stored as numberSize and labelled ±3. The maximum is labelled
    // ±100.
    EXPECT_EQ(d->record.numberSize, 0);
    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == QString("\u00B1100"); }, 5000));
    waitForSamples(*d);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        const char* bound;
        const char* kind;
        const char* denominators;
        const char* noDenominator;
    };
    // Easy uses a ±6 bound, linear, monomial denominators and IDC_NODENOM unticked. Medium moves
    // to ±8, two-factor denominators and a ticked IDC_NODENOM. Hard keeps medium's settings but
    // switches to quadratic.
    for (const Case& c : {Case{"easy", "\u00B16", "IDC_LINEAR", "IDC_MONOMIALS", "0"},
                          Case{"medium", "\u00B18", "IDC_LINEAR", "IDC_TWOFACTORS", "1"},
                          Case{"hard", "\u00B18", "IDC_QUADRATIC", "IDC_TWOFACTORS", "1"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(label->text(), QString(c.bound));
        EXPECT_TRUE(control<QRadioButton>(d, c.kind)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, c.denominators)->isChecked());
        EXPECT_EQ(checkMarks(d, {"IDC_NODENOM"}), QString(c.noDenominator));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
    }
    d->hide();
}

TEST(RationalEquationsDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(58);
    MRationalEquationsTRVGenerator source;
    // numberSize 9 should put the slider at 9 with a ±50 label. Setting quadratic and denominators
    // to 1 picks the quadratic and two-factor buttons.
    source.record.numberSize = 9;
    source.record.quadratic = 1;
    source.record.denominators = 1;
    source.record.noDenominator = 0;
    source.multipleChoice = 1;
    MRationalEquationsTRVGenerator set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    auto* d = showDialog(set);
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 9);
    // As with a moved slider, the range label for a loaded value appears only after the refresh,
    // so it is polled.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return control<QLabel>(d, "rangeLabel")->text() == QString("\u00B150"); }, 5000));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_QUADRATIC")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TWOFACTORS")->isChecked());
    EXPECT_EQ(checkMarks(d, {"IDC_NODENOM"}), QString("0"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    waitForSamples(*d);
    d->hide();
}

} // namespace inequality_dialogs_test
