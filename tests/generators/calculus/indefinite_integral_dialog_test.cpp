// The options dialog of "Indefinite integrals", offscreen: some term kind
// always stays, a loaded set shows its options, and the presets change only
// their fields (the range back to "5", the hidden kinds and combining off).

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MIntegrationIndefiniteTRVGenerator.h"
#include "support/cpu_time.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace indefinite_integral_dialog_test {

namespace {

using Set = MIntegrationIndefiniteTRVGenerator;

// The two exponent boxes: "10" means only integer exponents are ticked, and "01" means only
// fractional ones.
const std::initializer_list<const char*> kTerms = {"IDC_CHECK_POS_INT_EXP",
                                                   "IDC_CHECK_FRACTIONAL_EXPONENTS"};
// Complexity radios for one, two or three terms and the fourth choice; checkedIndex 3 is
// IDC_RADIO_R_TERM.
const std::initializer_list<const char*> kComplexity = {
    "IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"};

} // namespace

TEST(IndefiniteIntegralDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MIntegrationIndefiniteTRVOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Indefinite Integrals"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBoxOptions")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Exponents"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_TWO_TERM")->text(), QString("Two terms "));
    EXPECT_EQ(checkMarks(d, kTerms), QString("10"));
    // By default only integer exponents are ticked and one term is chosen.
    EXPECT_EQ(checkedIndex(d, kComplexity), 0);
    // Made on a thread of their own: the process's processor time holds
    // their work, however busy the machine.
    int made = 0;
    // Both the sample count and the processor time spent making the samples are checked, with four
    // samples due in under two seconds.
    const double ms = cpuTime::processMsOf([&] { made = samples(*d).size(); });
    EXPECT_EQ(made, 4);
    EXPECT_LT(ms, 2000);
    d->hide();
}

TEST(IndefiniteIntegralDialog, TheLastKindClearedTicksItselfAgain)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Clicking the only ticked kind leaves it ticked, and the record keeps integerExponents at 1.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_POS_INT_EXP"));
    EXPECT_EQ(checkMarks(d, kTerms), QString("10"));
    EXPECT_EQ(d->record.integerExponents, 1);
    // Fractional exponents are ticked first, so clearing the integer box afterwards is allowed.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_FRACTIONAL_EXPONENTS"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_POS_INT_EXP"));
    EXPECT_EQ(checkMarks(d, kTerms), QString("01"));
    EXPECT_EQ(d->record.integerExponents, 0);
    // Samples must still come out with fractional exponents alone.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(IndefiniteIntegralDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    // Every field is set away from its default; integerExponents stays at 1, so with rational
    // exponents the marks read "11".
    auto& r = set.record;
    r.complexity = 3;
    r.rationalExponents = 1;
    r.reservedOption = 6;
    r.reciprocalPowers = 1;
    r.combineIntegrand = 2;
    r.range = CString("8");
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kTerms), QString("11"));
    EXPECT_EQ(checkedIndex(d, kComplexity), 3);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* terms;
        int complexity;
    };
    // Medium gives integer exponents and two terms, hard gives fractional exponents and two terms,
    // easy gives integer exponents and one term.
    for (const Case& c : {Case{"medium", "10", 1}, Case{"hard", "01", 1}, Case{"easy", "10", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kTerms), QString(c.terms));
        EXPECT_EQ(checkedIndex(d, kComplexity), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
        // Every preset resets the range to "5" and turns off reciprocal powers and combining, but
        // leaves reservedOption, multiple choice and the quantity as they were.
        EXPECT_EQ(d->record.range, CString("5"));
        EXPECT_EQ(d->record.reciprocalPowers, 0);
        EXPECT_EQ(d->record.combineIntegrand, 0);
        EXPECT_EQ(d->record.reservedOption, 6);
    }
    d->hide();
}

} // namespace indefinite_integral_dialog_test
