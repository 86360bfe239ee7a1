// The options dialog of "Complex zeros and The Fundamental Theorem of
// Algebra", offscreen: the controls a factored form disables, the "root"
// wording of an equation, the degree boxes clamped to what the skills build
// and kept in order, the presets changing only their fields, and a loaded
// set's options shown.

#include "generators/functions/dialog_support.h"
#include "poly_support.h"

#include "document/MQuestion.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace polynomial_functions_dialog_test {

namespace {

using Record = MPolynomialFunctionsTRVOptionsRecord;
using Set = MPolynomialFunctionsTRVGenerator;

MPolynomialFunctionsTRVOptions* showDialog(Set& set)
{
    MPolynomialFunctionsTRVOptions* dialog = set.dialog();
    // The set's stored options are copied into the dialog before it is shown, so every control
    // starts from the record; the tests then work on the dialog's own record, which is how
    // PresetsChangeOnlyTheirFields can check that set.record stays as it was.
    set.optionsToDialog();
    dialog->quantity = 5;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Finds a named check box among the dialog's children, so the tests can address controls by their
// resource names.
QCheckBox* box(QWidget* d, const char* name)
{
    return control<QCheckBox>(d, name);
}

// Returns the combo's item texts in display order, so a test can compare the whole list of choices
// at once.
QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

class PolynomialFunctionsDialogTest : public ::testing::Test
{
protected:
    // A fixed runtime seed makes the sample questions the dialog draws the same on every run.
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(PolynomialFunctionsDialogTest, FactoredFormAndPartsDisableWhatTheyExclude)
{
    Set set;
    MPolynomialFunctionsTRVOptions* d = showDialog(set);
    // Factoring and the given root are turned on first. That way the click on the factored form
    // can be seen to clear them and to disable them.
    clickOption(box(d, "IDC_FACTOR"));
    clickOption(box(d, "IDC_GIVEROOT"));
    EXPECT_TRUE(control<QComboBox>(d, "factorLevel")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(d, "IDC_GIVENTYPE")->isEnabled());
    // Giving the factored form excludes both parts: their boxes are unchecked and disabled, and
    // their record fields go to 0.
    clickOption(box(d, "IDC_GIVEFACTORED"));
    EXPECT_FALSE(box(d, "IDC_FACTOR")->isChecked());
    EXPECT_FALSE(box(d, "IDC_FACTOR")->isEnabled());
    EXPECT_FALSE(box(d, "IDC_GIVEROOT")->isChecked());
    EXPECT_FALSE(box(d, "IDC_GIVEROOT")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(d, "IDC_GIVENTYPE")->isEnabled());
    EXPECT_EQ(d->record.factorCompletely, 0);
    EXPECT_EQ(d->record.provideOne, 0);
    // The last part turned off comes back as the number of complex zeros.
    clickOption(box(d, "IDC_SOLVE"));
    EXPECT_TRUE(box(d, "IDC_STATECOMPLEX")->isChecked());
    // Once solving is off, the kind-to-find combo has nothing to govern and is disabled.
    EXPECT_FALSE(control<QComboBox>(d, "IDC_TYPETOFIND")->isEnabled());
    // The dialog's sample questions come from the current options and must still be of this set's
    // kind, shown by the first character of each signature.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[0], Set::kKindCode);
    d->hide();
}

TEST_F(PolynomialFunctionsDialogTest, AnEquationSpeaksOfRoots)
{
    Set set;
    MPolynomialFunctionsTRVOptions* d = showDialog(set);
    EXPECT_EQ(box(d, "IDC_STATECOMPLEX")->text(), QString("The # of complex zeros"));
    EXPECT_EQ(itemsOf(control<QComboBox>(d, "IDC_GIVENTYPE")),
              QStringList({"zero", "factor", "x-intercept"}));
    // The x-intercept (index 2) is chosen before switching to an equation, so the fallback to a
    // root can be observed.
    control<QComboBox>(d, "IDC_GIVENTYPE")->setCurrentIndex(2);
    clickOption(control<QRadioButton>(d, "IDC_EQUATION"));
    EXPECT_EQ(box(d, "IDC_STATECOMPLEX")->text(), QString("The # of complex roots"));
    EXPECT_EQ(box(d, "stateBoundOnRealZeros")->text(),
              QString("An interval in which all real roots must lie"));
    EXPECT_EQ(box(d, "IDC_GUESSROOTS")->text(), QString("Guessing Rational Roots"));
    EXPECT_EQ(itemsOf(control<QComboBox>(d, "IDC_TYPETOFIND")),
              QStringList({"all roots", "all rational roots"}));
    // An equation has no x-intercept: the given kind falls back to a root.
    EXPECT_EQ(itemsOf(control<QComboBox>(d, "IDC_GIVENTYPE")), QStringList({"root", "factor"}));
    // Kind 0 is the first item, now "root".
    EXPECT_EQ(d->record.givenKind, 0);
    d->hide();
}

TEST_F(PolynomialFunctionsDialogTest, DegreeBoxesFollowTheSkillsAndStayInOrder)
{
    Set set;
    MPolynomialFunctionsTRVOptions* d = showDialog(set);
    QComboBox* lo = control<QComboBox>(d, "IDC_MINDEGREE");
    QComboBox* hi = control<QComboBox>(d, "IDC_MAXDEGREE");
    // Basic factoring alone builds degree 2, and 3 with a factor x: the
    // stored 3 to 5 is clamped to 3 to 3.
    for (const char* name : {"IDC_QUADFORMULA", "IDC_QUADFORM", "IDC_CUBES", "IDC_GUESSROOTS"})
        clickOption(box(d, name));
    // The four clicks turn off the formula, quadratic form, cubes and guessing, leaving basic
    // factoring, whose degrees are 2 and 3.
    EXPECT_EQ(itemsOf(lo), QStringList({"2", "3"}));
    EXPECT_EQ(itemsOf(hi), QStringList({"2", "3"}));
    EXPECT_EQ(d->record.minDegree, CString("3"));
    EXPECT_EQ(d->record.maxDegree, CString("3"));
    // Quadratic form with the others: up to 9.
    clickOption(box(d, "IDC_QUADFORM"));
    // A second click turns quadratic form back on, and the largest degree offered becomes 9.
    EXPECT_EQ(hi->itemText(hi->count() - 1), QString("9"));
    // The minimum raised past the maximum raises it; the maximum lowered
    // below the minimum lowers it.
    lo->setCurrentIndex(lo->findText("7"));
    // A minimum of 7 is above the old maximum of 3, so the maximum is raised to match.
    EXPECT_EQ(d->record.minDegree, CString("7"));
    EXPECT_EQ(d->record.maxDegree, CString("7"));
    // Lowering the maximum to 4, below the minimum of 7, pulls the minimum down to 4.
    hi->setCurrentIndex(hi->findText("4"));
    EXPECT_EQ(d->record.minDegree, CString("4"));
    EXPECT_EQ(d->record.maxDegree, CString("4"));
    d->hide();
}

TEST_F(PolynomialFunctionsDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    // The factoring level is set in the set's record and in every expected record, because no
    // preset sets it; it must come through every preset unchanged.
    set.record.factorLevel = 1;
    MPolynomialFunctionsTRVOptions* d = showDialog(set);
    // The quantity and the answer format are set before any preset, so the test can show that
    // presets leave them alone.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    // Builds the record a preset should give, starting from Record's defaults. Skills are in the
    // order basic, formula, grouping, quadratic form, cubes, guessing, and the states in the order
    // complex, real, imaginary, signs, rational, bound. Every preset poses an equation (poseAs 2).
    const auto preset = [](std::initializer_list<int> skills, int difficulty, const char* lo,
                           const char* hi, int provide, const char* number,
                           std::initializer_list<int> states) {
        Record r;
        r.factorLevel = 1;
        int* skillFields[6] = {&r.basicFactoring, &r.quadraticFormula,     &r.grouping,
                               &r.quadraticForm,  &r.sumDifferenceOfCubes, &r.guessingRationalRoots};
        int i = 0;
        for (int v : skills)
            *skillFields[i++] = v;
        r.difficulty = difficulty;
        r.minDegree = lo;
        r.maxDegree = hi;
        r.poseAs = 2;
        r.provideOne = provide;
        r.givenNumberKind = number;
        int* stateFields[6] = {&r.stateComplexCount,      &r.statePossibleReal,
                               &r.statePossibleImaginary, &r.stateSignCounts,
                               &r.statePossibleRational,  &r.stateBound};
        i = 0;
        for (int v : states)
            *stateFields[i++] = v;
        return r;
    };
    struct Case
    {
        const char* button;
        Record expected;
    };
    // The presets are clicked in turn. Each expected record starts from the defaults, not from the
    // preset before it, so every preset must write all of its fields.
    const Case cases[] = {
        {"easy", preset({1, 1, 0, 1, 0, 0}, 0, "2", "5", 0, "rational", {0, 0, 0, 0, 0, 0})},
        {"medium", preset({1, 1, 1, 1, 1, 1}, 0, "3", "5", 0, "rational", {1, 1, 1, 0, 1, 1})},
        {"hard", preset({1, 1, 1, 1, 1, 1}, 1, "5", "10", 1, "irrational or imaginary",
                        {0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // Comparing the whole record shows that a preset touches only the fields the lambda lists.
        EXPECT_TRUE(d->record == c.expected);
        EXPECT_EQ(control<QComboBox>(d, "IDC_MAXDEGREE")->currentText(),
                  c.expected.maxDegree.toQString());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        EXPECT_EQ(d->answerFormatIndex, 1);
        // The dialog must still draw its four samples under each preset's options.
        EXPECT_EQ(samples(*d).size(), 4);
    }
    Record stored;
    stored.factorLevel = 1;
    // The set's own record is untouched: presets change only the dialog's copy.
    EXPECT_TRUE(set.record == stored);
    d->hide();
}

TEST_F(PolynomialFunctionsDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.poseAs = 1;
    source.record.stateBound = 1;
    source.record.maxDegree = "6";
    source.record.givenNumberKind = "any kind of number";
    source.multipleChoice = 1;
    // With dialogFirst the dialog exists before loading, so the load has to refresh a dialog that
    // is already built. Without it, the dialog is built from the loaded record.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        // The stored object is loaded into a fresh set, carrying the non-default options chosen
        // above.
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MPolynomialFunctionsTRVOptions* d = set.dialog();
        d->show();
        EXPECT_TRUE(d->record == source.record);
        // poseAs 1 shows as the y-notation radio button.
        EXPECT_TRUE(control<QRadioButton>(d, "IDC_YNOTATION")->isChecked());
        EXPECT_TRUE(box(d, "stateBoundOnRealZeros")->isChecked());
        EXPECT_EQ(control<QComboBox>(d, "IDC_MAXDEGREE")->currentText(), QString("6"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        d->hide();
    }
}

} // namespace polynomial_functions_dialog_test
