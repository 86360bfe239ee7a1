// The options dialog of the polar coordinates, offscreen: the distance
// answers only for distances, converting to polar coordinates without
// "Either" and negative values, the presets changing only their fields, and
// a loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MPolarCoordinatesGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace coordinates_dialog_test {

namespace {

using Set = MPolarCoordinatesGenerator;

// Each radio list is in the order whose position checkedIndex reports, so 2 here stands for
// "eitherUnits" and matches record.units.
const std::initializer_list<const char*> kUnits = {"degrees", "radians", "eitherUnits"};
const std::initializer_list<const char*> kAnswers = {"answersExact", "answersApproximate",
                                                     "answersBoth"};
// The position of a kind in this list equals record.complexity as the second test loads it:
// complexity 4 shows "findDistance".
const std::initializer_list<const char*> kKinds = {
    "plotThePoint", "findAllPolarCoordinates", "convertCoordinatesGivenPolar",
    "convertCoordinatesGivenRectangular", "findDistance"};
// checkMarks reads these boxes in this order, one character each, so the default "001" means only
// the graph box is checked.
const std::initializer_list<const char*> kBoxes = {"allowNegativeDistances",
                                                   "allowNegativeAngles", "provideGraph"};

// Finds the button by its object name and clicks it through clickOption, so the dialog's handlers
// run as they would for a user.
void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

} // namespace

// Each expectation depends on the clicks before it, so the steps must keep their order.
TEST(PolarCoordinatesDialog, RulesInTheirOrder)
{
    // A fixed seed makes the samples the dialog draws repeat from run to run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Polar Coordinates"));
    EXPECT_EQ(checkMarks(d, kBoxes), QString("001"));
    EXPECT_EQ(checkedIndex(d, kUnits), 2);
    EXPECT_EQ(checkedIndex(d, kAnswers), 2);
    // Exact or approximate answers only apply to distances, so the answer radios stay disabled
    // until "findDistance" is chosen.
    EXPECT_FALSE(enabled(d, "answersExact"));
    click(d, "findDistance");
    EXPECT_TRUE(enabled(d, "answersExact"));
    EXPECT_TRUE(enabled(d, "answersBoth"));
    // Checking this box now shows later that converting to polar disables it without clearing its
    // mark.
    click(d, "allowNegativeAngles");
    // Converting to polar coordinates: radians for "Either", the negative
    // boxes disabled but kept.
    click(d, "convertCoordinatesGivenRectangular");
    // Leaving the distance kind disables the answer radios again.
    EXPECT_FALSE(enabled(d, "answersExact"));
    EXPECT_FALSE(enabled(d, "eitherUnits"));
    EXPECT_EQ(checkedIndex(d, kUnits), 1);
    EXPECT_FALSE(enabled(d, "allowNegativeDistances"));
    EXPECT_FALSE(enabled(d, "allowNegativeAngles"));
    EXPECT_EQ(checkMarks(d, kBoxes), QString("011"));
    // The click writes the record at once: degrees is units 0.
    click(d, "degrees");
    EXPECT_EQ(d->record.units, 0);
    // Going back to plotting enables "Either" again, but the units stay degrees rather than
    // returning to "Either".
    click(d, "plotThePoint");
    EXPECT_TRUE(enabled(d, "eitherUnits"));
    EXPECT_TRUE(enabled(d, "allowNegativeAngles"));
    EXPECT_EQ(checkedIndex(d, kUnits), 0);
    d->hide();
}

TEST(PolarCoordinatesDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    // A loaded record with degrees, approximate answers, distances, negative distances and no
    // graph, shown as multiple choice.
    set.record.units = 0;
    set.record.answers = 1;
    set.record.complexity = 4;
    set.record.allowNegativeDistances = true;
    set.record.provideGraph = false;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kUnits), 0);
    EXPECT_EQ(checkedIndex(d, kAnswers), 1);
    EXPECT_EQ(checkedIndex(d, kKinds), 4);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("100"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A quantity typed by hand, to check that the presets leave it alone.
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int units, kind;
    };
    // Each preset is applied on top of the previous one: medium gives Either and converting given
    // polar, hard radians and converting given rectangular, easy Either and plotting.
    for (const Case& c : {Case{"medium", 2, 2}, Case{"hard", 1, 3}, Case{"easy", 2, 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kUnits), c.units);
        EXPECT_EQ(checkedIndex(d, kKinds), c.kind);
        // The fields no preset names keep their values.
        EXPECT_EQ(checkedIndex(d, kAnswers), 1);
        EXPECT_EQ(checkMarks(d, kBoxes), QString("100"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace coordinates_dialog_test
