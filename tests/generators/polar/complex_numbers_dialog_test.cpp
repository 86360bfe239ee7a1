// The options dialog of the complex numbers in polar form, offscreen: the
// answer form only for the kinds that write a number, the blank graph only
// for graphing, the presets, and a loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MPolarComplexNumbersGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace complex_numbers_dialog_test {

namespace {

using Set = MPolarComplexNumbersGenerator;

const std::initializer_list<const char*> kGiven = {"givenRectangular", "givenPolar", "givenEither"};
const std::initializer_list<const char*> kAnswer = {"ansRectangular", "ansPolar", "ansSame"};
const std::initializer_list<const char*> kUnits = {"degrees", "radians", "eitherUnits"};
const std::initializer_list<const char*> kKinds = {
    "findAbsoluteValue", "findGraph",  "findOtherForm", "findProduct",
    "findQuotient",      "findPower", "findRoots"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

// The test runs its steps in order on one shown dialog. Each click starts from the state the one
// before left.
TEST(PolarComplexNumbersDialog, RulesInTheirOrder)
{
    // Seeding the runtime generator first makes every run draw the same sequence.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Complex Numbers in Polar Form"));
    QCheckBox* graph = control<QCheckBox>(d, "provideGraph");
    QGroupBox* answerIn = control<QGroupBox>(d, "ansGroupBox");
    EXPECT_EQ(graph->text(), QString("Provide a blank graph"));
    EXPECT_EQ(answerIn->title(), QString("Answer in"));
    // A fresh set opens on the third kind in kKinds, findOtherForm. checkedIndex counts from zero
    // in the list's order.
    EXPECT_EQ(checkedIndex(d, kKinds), 2);
    struct Case
    {
        const char* kind;
        bool answerEnabled, graphEnabled;
    };
    // The expected enabled states after clicking each kind. Only absolute value and conversion
    // turn off the answer form. Only graphing turns on the blank-graph checkbox.
    const Case cases[] = {{"findAbsoluteValue", false, false}, {"findGraph", true, true},
                          {"findOtherForm", false, false},     {"findProduct", true, false},
                          {"findQuotient", true, false},       {"findPower", true, false},
                          {"findRoots", true, false}};
    // The rows are clicked in table order, so each row checks the state left by the row before.
    // SCOPED_TRACE names the kind in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        click(d, c.kind);
        EXPECT_EQ(answerIn->isEnabled(), c.answerEnabled);
        EXPECT_EQ(graph->isEnabled(), c.graphEnabled);
    }
    // Leaving graphing clears the blank graph.
    click(d, "findGraph");
    // This checks the record as well as the checkbox, so the click is known to reach the stored
    // options.
    click(d, "provideGraph");
    EXPECT_TRUE(d->record.provideGraph);
    click(d, "findPower");
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(d->record.provideGraph);
    // Going back to graphing leaves the box unchecked. The earlier clear changed the value, not
    // only the box's enabled look.
    click(d, "findGraph");
    EXPECT_FALSE(graph->isChecked());
    d->hide();
}

TEST(PolarComplexNumbersDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    // Each field gets a value away from the dialog's defaults. Each control can then show that the
    // loaded set, and not a preset, filled it.
    set.record.givenForm = 1;
    set.record.answerForm = 0;
    set.record.units = 1;
    set.record.complexity = 1;
    set.record.provideGraph = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kGiven), 1);
    EXPECT_EQ(checkedIndex(d, kAnswer), 0);
    EXPECT_EQ(checkedIndex(d, kUnits), 1);
    EXPECT_EQ(checkedIndex(d, kKinds), 1);
    EXPECT_TRUE(control<QCheckBox>(d, "provideGraph")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // The quantity is set before the presets are pressed, so the loop can check that no preset
    // changes it.
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int given, answer, units, kind;
    };
    // Presets are pressed in this order, each from the state the previous one left. The expected
    // positions in kGiven, kAnswer, kUnits and kKinds are: easy 1, 1, 0, 0; medium 2, 2, 2, 2;
    // hard 0, 0, 2, 6.
    for (const Case& c : {Case{"easy", 1, 1, 0, 0}, Case{"medium", 2, 2, 2, 2},
                          Case{"hard", 0, 0, 2, 6}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kGiven), c.given);
        EXPECT_EQ(checkedIndex(d, kAnswer), c.answer);
        EXPECT_EQ(checkedIndex(d, kUnits), c.units);
        EXPECT_EQ(checkedIndex(d, kKinds), c.kind);
        EXPECT_FALSE(control<QCheckBox>(d, "provideGraph")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace complex_numbers_dialog_test
