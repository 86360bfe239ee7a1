// The options dialog of "The Remainder Theorem and bounds of real zeros",
// offscreen: its named controls, a degree kept on, the size label, the
// presets changing only their fields, and a loaded set's options shown.

#include "generators/functions/dialog_support.h"
#include "poly_support.h"

#include "document/MQuestion.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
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

namespace remainder_theorem_dialog_test {

namespace {

using Record = MRemainderTheoremTRVOptionsRecord;
using Set = MRemainderTheoremTRVGenerator;

// Fetches the set's dialog, copies the set's options into it, then sets quantity 5 and hides the
// add-and-continue control before showing it.
MRemainderTheoremTRVOptions* showDialog(Set& set)
{
    MRemainderTheoremTRVOptions* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 5;
    dialog->showAddContinue = 0;
    dialog->show();
    return dialog;
}

bool checked(QWidget* d, const char* name)
{
    return control<QCheckBox>(d, name)->isChecked();
}

// Every test starts from seed 5, so the sample questions the dialog draws are the same on each
// run.
class RemainderTheoremDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { runtimeSrand(5); }
};

} // namespace

TEST_F(RemainderTheoremDialogTest, TheFormHasItsNamedControlsAndTexts)
{
    Set set;
    MRemainderTheoremTRVOptions* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("The Remainder Theorem and Bounds"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Degree_of_Dividend")->title(),
              QString("Degree of dividend"));
    EXPECT_EQ(control<QCheckBox>(d, "allowZero")->text(), QString("Can test zero as bound"));
    const std::pair<const char*, const char*> radios[] = {
        {"evaluate", "Evaluate f(x) at k"},
        {"findRemainder", "Find the remainder when f(x) is divided by (x - k)"},
        {"determineIfBound", "Determine if k is an upper or lower bound"},
        {"findInterval", "Find an interval in which all real zeros lie"}};
    for (const auto& [name, text] : radios)
        EXPECT_EQ(control<QRadioButton>(d, name)->text(), QString(text));
    // A new set asks for the remainder, although the medium preset asks
    // for the bound test.
    EXPECT_TRUE(control<QRadioButton>(d, "findRemainder")->isChecked());
    // A new set's slider position 3 shows the number size 5.
    EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("5"));
    // The dialog draws four sample questions.
    EXPECT_EQ(samples(*d).size(), 4);
    d->hide();
}

TEST_F(RemainderTheoremDialogTest, TurningEveryDegreeOffKeepsDegreeTwo)
{
    Set set;
    MRemainderTheoremTRVOptions* d = showDialog(set);
    // Unchecking degrees 3 and then 4 would leave no degree on; the dialog turns degree 2 back on
    // instead, in the box and in its record.
    clickOption(control<QCheckBox>(d, "dividendDegree3"));
    EXPECT_FALSE(checked(d, "dividendDegree2"));
    clickOption(control<QCheckBox>(d, "dividendDegree4"));
    EXPECT_TRUE(checked(d, "dividendDegree2"));
    EXPECT_TRUE(d->record.m_bDividendDegree2);
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[0], Set::kKindCode);
    auto* slider = control<QSlider>(d, "numRange");
    // The label follows the slider's release signal, so it is sent after setValue: position 0
    // shows 2 and position 10 shows 15.
    for (const auto& [index, shown] : {std::pair<int, const char*>{0, "2"}, {10, "15"}}) {
        slider->setValue(index);
        emit slider->sliderReleased();
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString(shown));
    }
    d->hide();
}

TEST_F(RemainderTheoremDialogTest, PresetsChangeOnlyTheirFields)
{
    Set set;
    MRemainderTheoremTRVOptions* d = showDialog(set);
    // The quantity and the answer format are set before the presets so the loop can check that no
    // preset touches them.
    d->quantityEdit->setText("7");
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    struct Case
    {
        const char* button;
        std::vector<int> degrees;
        bool standard, zero;
        int range, complexity;
        const char* radio;
    };
    const Case cases[] = {
        {"easy", {2}, true, false, 0, 0, "evaluate"},
        {"medium", {3, 4}, true, false, 3, 2, "determineIfBound"},
        {"hard", {7}, false, true, 9, 3, "findInterval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        // The expected record starts from the defaults, so any field a preset does not set must
        // stay at its default value.
        Record expected;
        for (int k = 2; k <= 7; ++k)
            expected.degree(k) = std::count(c.degrees.begin(), c.degrees.end(), k) == 1;
        expected.m_bAllStandardForm = c.standard;
        expected.m_bAllowZero = c.zero;
        expected.m_nNumberRange = c.range;
        expected.m_nComplexity = c.complexity;
        EXPECT_TRUE(d->record == expected);
        EXPECT_TRUE(control<QRadioButton>(d, c.radio)->isChecked());
        EXPECT_EQ(checked(d, "allowZero"), c.zero);
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
        EXPECT_EQ(d->answerFormatIndex, 1);
        // The third signature entry is the complexity plus 1.
        for (const MQuestion* q : samples(*d))
            EXPECT_EQ(q->signature()[2], c.complexity + 1);
    }
    // The presets change only the dialog's record; the set's own record stays at its defaults.
    EXPECT_TRUE(set.record == Record());
    d->hide();
}

TEST_F(RemainderTheoremDialogTest, ALoadedSetsDialogShowsItsOptions)
{
    Set source;
    source.record.m_bDividendDegree6 = true;
    source.record.m_bAllowZero = true;
    source.record.m_nComplexity = Record::kInterval;
    source.record.m_nNumberRange = 9;
    source.multipleChoice = 1;
    // Covers a dialog made before loading as well as one made after, and both must show the loaded
    // options; range 9 shows 12.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst);
        Set set;
        if (dialogFirst) {
            ASSERT_NE(set.dialog(), nullptr);
        }
        ASSERT_TRUE(tryLoadObject(storeObject(source), set));
        MRemainderTheoremTRVOptions* d = set.dialog();
        d->show();
        EXPECT_TRUE(d->record == source.record);
        EXPECT_TRUE(checked(d, "dividendDegree6"));
        EXPECT_TRUE(checked(d, "allowZero"));
        EXPECT_TRUE(control<QRadioButton>(d, "findInterval")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString("12"));
        d->hide();
    }
}

} // namespace remainder_theorem_dialog_test
