// The options dialog of "Limits at removable discontinuities", offscreen:
// every family box off switches Rational on, the function graph follows the
// blank graph, a loaded set shows its options, and the presets change only
// their fields (clearing the families no control shows).

#include "generators/functions/dialog_support.h"

#include "generators/limits/MLimitsAtHolesTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace limits_holes_dialog_test {

namespace {

using Set = MLimitsAtHolesTRVGenerator;

// Drives the "Limits at removable discontinuities" options dialog offscreen, in the same way as
// the basic dialog test, over five family boxes. Each checkMarks string is read against kFamilies:
// "01000" means only the factoring quotient box is on, and that box is stored as record.rational.
// The record also holds families that no box shows (trigScaled, trigCombined), and the presets
// must clear them.
const std::initializer_list<const char*> kFamilies = {
    "IDC_CHECK_PIECEWISE", "IDC_CHECK_QUOTIENT_FACTOR", "IDC_CHECK_QUOTIENT_MULTIPLY",
    "IDC_CHECK_QUOTIENT_RATIONALIZE", "IDC_CHECK_TRIG_EASY"};

} // namespace

TEST(LimitsHolesDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Limits at Removable Discontinuities"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT_RATIONALIZE")->text(),
              QString("Quotient with radicals"));
    // By default only the factoring quotient is on, and the function graph box stays disabled.
    EXPECT_EQ(checkMarks(d, kFamilies), QString("01000"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_FUNCTION2")->isEnabled());
    d->hide();
}

TEST(LimitsHolesDialog, EveryFamilyOffSwitchesRationalOn)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // Trig on, factoring off, trig off again: at that moment no family box is checked, so the
    // dialog checks the factoring box again and sets record.rational.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_TRIG_EASY"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUOTIENT_FACTOR"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_TRIG_EASY"));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("01000"));
    EXPECT_EQ(d->record.rational, 1);
    auto* blank = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* function = control<QCheckBox>(d, "IDC_CHECK_FUNCTION2");
    // Turning the blank graph on enables the function graph box but leaves it unchecked.
    clickOption(blank);
    EXPECT_TRUE(function->isEnabled());
    EXPECT_FALSE(function->isChecked());
    clickOption(function);
    EXPECT_EQ(d->record.graphOfFunction, 1);
    clickOption(blank);
    EXPECT_FALSE(function->isChecked());
    EXPECT_FALSE(function->isEnabled());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(LimitsHolesDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    // trigScaled and trigCombined have no box; they are set here so the loop below can show that
    // every preset clears them.
    set.record.piecewise = 1;
    set.record.complexFraction = 1;
    set.record.provideGraph = 1;
    set.record.trigScaled = 1;
    set.record.trigCombined = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    d->UpdateData(false);
    // Piecewise, the default Rational and complexFraction show as the first three boxes, "11100".
    EXPECT_EQ(checkMarks(d, kFamilies), QString("11100"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* families;
    };
    // Each preset sets its own families and zeroes the two hidden ones, while the graph, the
    // answer style and the quantity are kept.
    for (const Case& c : {Case{"medium", "00110"}, Case{"hard", "00001"}, Case{"easy", "01000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kFamilies), QString(c.families));
        EXPECT_EQ(d->record.trigScaled, 0);
        EXPECT_EQ(d->record.trigCombined, 0);
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace limits_holes_dialog_test
