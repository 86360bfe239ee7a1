// The options dialog of the polar graphs, offscreen: the steps of its rules
// in their order, the presets changing only their fields, and a loaded set
// showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MPolarGraphingGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace polar_graphing_dialog_test {

namespace {

using Set = MPolarGraphingGenerator;

const std::initializer_list<const char*> kCurves = {
    "typeSimpleCircle", "typeLimacon", "typeLemniscate", "typeCircle", "typeRose", "typeSpiral"};
const std::initializer_list<const char*> kTasks = {
    "identifyType", "identifyAxisOfSymmetry", "findZerosAndMaxRValues",
    "findEquation", "graphEquation",          "provideGraph"};
const std::initializer_list<const char*> kUnits = {"degrees", "radians", "eitherUnits"};
const std::initializer_list<const char*> kGiven = {"givenEquation", "givenGraph"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

} // namespace

TEST(PolarGraphingDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Graphs of Polar Equations"));
    EXPECT_EQ(control<QAbstractButton>(d, "findZerosAndMaxRValues")->text(),
              QString("Find the zeros and where maximum |r|-value occurs"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("011110"));
    EXPECT_EQ(checkMarks(d, kTasks), QString("111011"));
    EXPECT_FALSE(enabled(d, "findEquation"));
    // A given graph: no sketch, the written equation available.
    click(d, "givenGraph");
    EXPECT_FALSE(enabled(d, "graphEquation"));
    EXPECT_TRUE(enabled(d, "findEquation"));
    EXPECT_EQ(checkMarks(d, kTasks), QString("111000"));
    EXPECT_FALSE(enabled(d, "provideGraph"));
    // Degrees take the spiral away.
    click(d, "typeSpiral");
    EXPECT_TRUE(d->record.typeSpiral);
    click(d, "degrees");
    EXPECT_FALSE(enabled(d, "typeSpiral"));
    EXPECT_FALSE(d->record.typeSpiral);
    click(d, "radians");
    EXPECT_TRUE(enabled(d, "typeSpiral"));
    EXPECT_FALSE(d->record.typeSpiral);
    // No curve left: the centered circle.
    for (const char* name : {"typeLimacon", "typeLemniscate", "typeCircle", "typeRose"})
        click(d, name);
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    // No task left from a graph: the written equation.
    for (const char* name : {"identifyType", "identifyAxisOfSymmetry", "findZerosAndMaxRValues"})
        click(d, name);
    EXPECT_EQ(checkMarks(d, kTasks), QString("000100"));
    // Back to an equation: the written equation goes, so the sketch comes,
    // and with it the blank graph may be asked for.
    click(d, "givenEquation");
    EXPECT_EQ(checkMarks(d, kTasks), QString("000010"));
    EXPECT_TRUE(enabled(d, "provideGraph"));
    click(d, "provideGraph");
    EXPECT_TRUE(d->record.provideGraph);
    click(d, "identifyType");
    click(d, "graphEquation");
    EXPECT_EQ(checkMarks(d, kTasks), QString("100000"));
    EXPECT_FALSE(enabled(d, "provideGraph"));
    // The easy preset itself does not name the blank graph.
    for (bool blank : {true, false}) {
        d->record.provideGraph = blank;
        d->setEasyOptions();
        EXPECT_EQ(d->record.provideGraph, blank);
    }
    d->hide();
}

TEST(PolarGraphingDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.units = 2;
    set.record.typeSpiral = true;
    set.record.provideGraph = false;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kUnits), 2);
    EXPECT_EQ(checkMarks(d, kCurves), QString("011111"));
    EXPECT_EQ(checkMarks(d, kTasks), QString("111010"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        const char* curves;
        const char* tasks;
        int units, given;
    };
    // Easy leaves the blank graph as it was (off here, and then cleared
    // with the sketch); hard ends given a graph with the written equation.
    for (const Case& c :
         {Case{"hard", "011110", "000100", 1, 1}, Case{"medium", "011110", "111011", 1, 0},
          Case{"easy", "011111", "100000", 1, 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kCurves), QString(c.curves));
        EXPECT_EQ(checkMarks(d, kTasks), QString(c.tasks));
        EXPECT_EQ(checkedIndex(d, kUnits), c.units);
        EXPECT_EQ(checkedIndex(d, kGiven), c.given);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    EXPECT_FALSE(enabled(d, "graphEquation"));
    EXPECT_FALSE(enabled(d, "provideGraph"));
    // The easy preset itself does not name the blank graph.
    for (bool blank : {true, false}) {
        d->record.provideGraph = blank;
        d->setEasyOptions();
        EXPECT_EQ(d->record.provideGraph, blank);
    }
    d->hide();
}

} // namespace polar_graphing_dialog_test
