// The options dialog of "Dividing polynomial functions", offscreen: its
// named controls, the degree rules as the teacher clicks, the size label,
// the presets changing only their fields, and a loaded set's options shown.

#include "generators/functions/dialog_support.h"
#include "poly_support.h"

#include "document/MQuestion.h"
#include "generators/polynomials/MDividePolyTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace divide_poly_dialog_test {

namespace {

using Record = MDividePolyTRVOptionsRecord;
using Set = MDividePolyTRVGenerator;

MDividePolyTRVOptions* showDialog(Set& set)
{
    MDividePolyTRVOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 5;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

// Sets exactly the given degree boxes as a teacher would: the wanted ones
// on first, then the others off, dividend degrees before divisor degrees.
void chooseDegrees(QWidget* d, std::initializer_list<int> dividend,
                   std::initializer_list<int> divisor)
{
    // Two passes over the boxes: the first only turns wanted boxes on and the second only turns
    // unwanted boxes off, so a group is never emptied on the way. Example: divisor {1} to {2}
    // clicks 2 and then 1, passing through {1,2}. Clicking 1 first would leave no divisor degree,
    // and the dialog restores degree 1 at once.
    const auto choose = [d](const char* prefix, int from, int to,
                            std::initializer_list<int> wanted) {
        for (bool on : {true, false}) {
            for (int k = from; k <= to; ++k) {
                auto* box = control<QCheckBox>(d, QByteArray(prefix + QByteArray::number(k)));
                const bool want = std::count(wanted.begin(), wanted.end(), k) == 1;
                // A box is clicked only when its state differs from the wanted one in the pass
                // that matches, so each box is clicked at most once per call.
                if (want == on && box->isChecked() != want)
                    clickOption(box);
            }
        }
    };
    // Dividend boxes run from 2 to 7 and divisor boxes from 1 to 4. The dividend is set first, so
    // the degree rules react to the new divisor against the dividend already chosen.
    choose("dividendDegree", 2, 7, dividend);
    choose("divisorDegree", 1, 4, divisor);
}

bool checked(QWidget* d, const char* name)
{
    return control<QCheckBox>(d, name)->isChecked();
}

// A fixed seed makes the sample questions the same on every run.
class DividePolyDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(DividePolyDialogTest, TheFormHasItsNamedControlsAndTexts)
{
    Set set;
    MDividePolyTRVOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Dividing Polynomials"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Remainder_Given_As")->title(),
              QString("Answer form"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Degree_of_Dividend")->title(),
              QString("Degree of dividend"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Degree_of_Dividend_2")->title(),
              QString("Degree of divisor"));
    EXPECT_EQ(control<QLabel>(d, "label_23")->text(), QString("Size of numbers:"));
    EXPECT_EQ(control<QCheckBox>(d, "divisorNoMissingPowers")->text(),
              QString("Divisor has no missing powers"));
    EXPECT_EQ(control<QRadioButton>(d, "stateIfFactor")->text(),
              QString("State if the given polynomial is a factor"));
    EXPECT_EQ(control<QRadioButton>(d, "polynomialForm")->text(), QString("Polynomial"));
    // The defaults: divide in fraction form, dividend 2 to 5 over a linear
    // divisor, whose box of missing powers is forced on.
    EXPECT_TRUE(control<QRadioButton>(d, "divide")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "fractionForm")->isChecked());
    // The default number range index 4 shows as 6, the same index-to-size mapping that the slider
    // test checks.
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("6"));
    EXPECT_TRUE(checked(d, "divisorNoMissingPowers"));
    // Greyed out because the default divisor degree is linear only; the next test shows that
    // degree 1 alone forces this box on.
    EXPECT_FALSE(control<QCheckBox>(d, "divisorNoMissingPowers")->isEnabled());
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(DividePolyDialogTest, DegreeClicksKeepADivisionPossible)
{
    Set set;
    MDividePolyTRVOptions* d = showDialog(set);
    // Every divisor degree off: degree 1 comes back at once.
    clickOption(control<QCheckBox>(d, "divisorDegree1"));
    EXPECT_TRUE(checked(d, "divisorDegree1"));

    // Only divisor 2 and dividend 2: dividend 3 turns on.
    chooseDegrees(d, {2}, {2});
    EXPECT_TRUE(checked(d, "dividendDegree3"));
    // The rules change the dialog's record as well as the box.
    EXPECT_TRUE(d->record.m_bDividendDegree3);
    // Divisor 4 and dividend 3: dividend 5 turns on as well.
    chooseDegrees(d, {3}, {4});
    EXPECT_TRUE(checked(d, "dividendDegree5"));
    EXPECT_TRUE(checked(d, "dividendDegree3"));
    // Other divisor degrees: the missing-powers box is editable, still on.
    EXPECT_TRUE(control<QCheckBox>(d, "divisorNoMissingPowers")->isEnabled());
    EXPECT_TRUE(checked(d, "divisorNoMissingPowers"));
    // Once the divisor is not linear-only, unchecking the box clears the record's flag.
    clickOption(control<QCheckBox>(d, "divisorNoMissingPowers"));
    EXPECT_FALSE(d->record.m_bDivisorNoMissingPowers);
    // Divisor 1 alone forces it on and greys it out.
    chooseDegrees(d, {3, 5}, {1});
    EXPECT_TRUE(checked(d, "divisorNoMissingPowers"));
    EXPECT_FALSE(control<QCheckBox>(d, "divisorNoMissingPowers")->isEnabled());
    EXPECT_TRUE(d->record.m_bDivisorNoMissingPowers);
    // The first signature entry identifies the kind for every sample, whatever the degrees.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[0], Set::kKindCode);
    d->hide();
}

TEST_F(DividePolyDialogTest, TheSliderShowsTheSizeOfNumbers)
{
    Set set;
    MDividePolyTRVOptions* d = showDialog(set);
    auto* slider = control<QSlider>(d, "numRange");
    // Pairs of slider index and shown size: 0 shows 2, 4 shows 6, 9 shows 12 and 10 shows 15,
    // matching the table of divisionNumberSize.
    const std::pair<int, const char*> cases[] = {{0, "2"}, {4, "6"}, {9, "12"}, {10, "15"}};
    for (const auto& [index, shown] : cases) {
        slider->setValue(index);
        // sliderReleased is emitted after setValue, as at the end of a drag, before the label and
        // record are read.
        emit slider->sliderReleased();
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString(shown)) << index;
        // The record keeps the slider index, not the size it shows.
        EXPECT_EQ(d->record.m_nNumberRange, index);
    }
    d->hide();
}

TEST_F(DividePolyDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    MDividePolyTRVOptions* d = showDialog(set);
    // The quantity and the answer format are set before any preset, so the loop can check that no
    // preset touches them.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        std::vector<int> dividend, divisor;
        bool monic, divisorFull, dividendFull, standard;
        int range, complexity;
    };
    // Columns: the button, the dividend and divisor degrees, the monic divisor, no missing powers
    // in the divisor, no missing powers in the dividend, all standard form, the range index and
    // the complexity.
    const Case cases[] = {
        {"easy", {2}, {1}, true, true, true, true, 0, 0},
        {"medium", {2, 3, 4, 5}, {1}, false, true, false, true, 3, 1},
        {"hard", {6, 7}, {3, 4}, false, false, false, false, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // Starts from a default record, so any field a case does not list must keep its default.
        Record expected;
        for (int k = 2; k <= 7; ++k)
            expected.dividendDegree(k) = std::count(c.dividend.begin(), c.dividend.end(), k) == 1;
        for (int k = 1; k <= 4; ++k)
            expected.divisorDegree(k) = std::count(c.divisor.begin(), c.divisor.end(), k) == 1;
        expected.m_bDivisorLeadCoefIsOne = c.monic;
        expected.m_bDivisorNoMissingPowers = c.divisorFull;
        expected.m_bDividendNoMissingPowers = c.dividendFull;
        expected.m_bAllStandardForm = c.standard;
        expected.m_nNumberRange = c.range;
        // Every preset sets the answer form back to 0.
        expected.m_nAnswerForm = 0;
        expected.m_nComplexity = c.complexity;
        // Whole-record equality, so a preset that changed any other field would fail here.
        EXPECT_TRUE(d->record == expected);
        EXPECT_EQ(checked(d, "divisorLeadCoefIsOne"), c.monic);
        EXPECT_EQ(checked(d, "allStandardForm"), c.standard);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        // Index 1 is the multiple choice picked before the presets.
        EXPECT_EQ(d->answerFormatIndex, 1);
        for (const MQuestion* q : samples(*d)) {
            // The second signature entry is the complexity plus one.
            EXPECT_EQ(q->signature()[1], c.complexity + 1);
            EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        }
    }
    // The set keeps its options until the teacher accepts.
    EXPECT_TRUE(set.record == Record());
    EXPECT_EQ(set.multipleChoice, 0);
    d->hide();
}

TEST_F(DividePolyDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.m_bDividendDegree6 = true;
    source.record.m_bDivisorDegree3 = true;
    source.record.m_bDivisorNoMissingPowers = false;
    source.record.m_nComplexity = 0;
    source.record.m_nNumberRange = 8;
    source.multipleChoice = 1;
    // The set is loaded both with and without a dialog created beforehand, and either way the
    // dialog must show the loaded options.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MDividePolyTRVOptions* d = set.dialog();
        d->show();
        EXPECT_TRUE(d->record == source.record);
        EXPECT_TRUE(checked(d, "dividendDegree6"));
        EXPECT_TRUE(checked(d, "divisorDegree3"));
        EXPECT_FALSE(checked(d, "divisorNoMissingPowers"));
        // A complexity of 0 selects the factor-check radio button.
        EXPECT_TRUE(control<QRadioButton>(d, "stateIfFactor")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        // Range index 8 shows a size of 10.
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("10"));
        d->hide();
    }
}

} // namespace divide_poly_dialog_test
