// The options dialog of "Area under a curve by limit of sums", offscreen:
// some family always stays ("Linear"), the sum and limit skills switch the
// graph boxes and the interval group off, the lower sum starts at zero, a
// loaded set shows its options, and the presets change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MIntegrationAreaByLimitsTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace area_by_limits_dialog_test {

namespace {

using Set = MIntegrationAreaByLimitsTRVGenerator;

// The order of these names is the order the tests compare against: checkMarks turns them into a
// string of 1s and 0s, so "110" means Linear and Quadratic ticked and Cubic clear.
const std::initializer_list<const char*> kFamilies = {"IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC",
                                                      "IDC_CHECK_CUBIC"};
// checkedIndex counts in this order. A loaded problemType of 2 shows as index 2 (circumscribed).
// Index 3 is the inscribed button, labelled as the lower sum.
const std::initializer_list<const char*> kSkills = {"radioButtonSum", "radioButtonLimit",
                                                    "IDC_RADIO_CIRCUMSCRIBED",
                                                    "IDC_RADIO_INSCRIBED"};
// Index 1, two terms, is the default. A loaded numberOfTerms of 2 shows as index 2, either.
const std::initializer_list<const char*> kTerms = {"radioButton_OneTerm", "radioButton_TwoTerms",
                                                   "radioButton_EitherTerms"};
// The index matches the record's startAtZero: 0 yes, 1 no, 2 either.
const std::initializer_list<const char*> kStarts = {
    "radioButtonYesStartZero", "radioButtonNoStartZero", "radioButtonEitherStartZero"};

// True only when all three start buttons are enabled. An EXPECT_FALSE on it therefore passes as
// soon as one button is disabled, not only when all are.
bool startsEnabled(QWidget* d)
{
    bool all = true;
    for (const char* name : kStarts)
        all = all && control<QRadioButton>(d, name)->isEnabled();
    return all;
}

} // namespace

// A fresh set shows Linear and Quadratic, the sum skill, two terms and a start at zero.
TEST(AreaByLimitsDialog, FormAndDefaults)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Area Under a Curve by Limit of Sums"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_3")->title(), QString("Interval starts at zero"));
    EXPECT_EQ(control<QRadioButton>(d, "IDC_RADIO_INSCRIBED")->text(),
              QString("Lower sum (always left endpoint)"));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("110"));
    EXPECT_EQ(checkedIndex(d, kSkills), 0);
    EXPECT_EQ(checkedIndex(d, kTerms), 1);
    EXPECT_EQ(checkedIndex(d, kStarts), 0);
    d->hide();
}

TEST(AreaByLimitsDialog, SkillsSwitchTheGraphsAndInterval)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    auto* graph = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* shade = control<QCheckBox>(d, "IDC_CHECK_SHADE");
    // The upper sum leaves the graph box enabled. Shade stays disabled until graph is ticked, and
    // the start buttons stay enabled.
    clickOption(control<QRadioButton>(d, "IDC_RADIO_CIRCUMSCRIBED"));
    EXPECT_TRUE(graph->isEnabled());
    EXPECT_FALSE(shade->isEnabled());
    EXPECT_TRUE(startsEnabled(d));
    // "No" is chosen first so that the switch to the lower sum can be seen forcing the start back
    // to zero.
    clickOption(control<QRadioButton>(d, "radioButtonNoStartZero"));
    clickOption(graph);
    EXPECT_TRUE(shade->isEnabled());
    clickOption(shade);
    // Clicks reach the record at once, so shade ticked gives graphOfFunction 1 without any
    // explicit read.
    EXPECT_EQ(d->record.graphOfFunction, 1);

    // The lower sum starts at zero, with the interval group off.
    clickOption(control<QRadioButton>(d, "IDC_RADIO_INSCRIBED"));
    // Although "No" was picked before, both the radio index and the record read 0 after the lower
    // sum.
    EXPECT_EQ(checkedIndex(d, kStarts), 0);
    EXPECT_EQ(d->record.startAtZero, 0);
    EXPECT_FALSE(startsEnabled(d));
    // The lower sum keeps the graph boxes as they were.
    EXPECT_TRUE(shade->isChecked());

    // Sum and limit: both graph boxes cleared and off, the interval off and
    // unchanged.
    clickOption(control<QRadioButton>(d, "IDC_RADIO_CIRCUMSCRIBED"));
    clickOption(control<QRadioButton>(d, "radioButtonEitherStartZero"));
    clickOption(control<QRadioButton>(d, "radioButtonLimit"));
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_FALSE(shade->isChecked());
    EXPECT_FALSE(shade->isEnabled());
    EXPECT_FALSE(startsEnabled(d));
    EXPECT_EQ(d->record.startAtZero, 2);
    EXPECT_EQ(d->record.provideGraph, 0);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

// Unticking Quadratic and then Linear would leave no family, so Linear is ticked again: the marks
// read "100" and the record's linear is 1.
TEST(AreaByLimitsDialog, ClearingTheLastFamilyTicksLinear)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUADRATIC"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_LINEAR"));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("100"));
    EXPECT_EQ(d->record.linear, 1);
    d->hide();
}

TEST(AreaByLimitsDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    set.record.problemType = 2;
    set.record.cubic = 1;
    set.record.linear = 0;
    set.record.numberOfTerms = 2;
    set.record.startAtZero = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    set.record.showWork = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // Pushes the record set above into the controls. Quadratic keeps its default tick, so with
    // cubic on and linear off the marks read "011".
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("011"));
    EXPECT_EQ(checkedIndex(d, kSkills), 2);
    EXPECT_EQ(checkedIndex(d, kTerms), 2);
    EXPECT_EQ(checkedIndex(d, kStarts), 1);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_SHADE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // A quantity of 4 is entered so the loop can show that no preset touches it.
    d->quantityEdit->setText("4");
    // "hard" sets the same fields as the hard row of the calculus preset table: skill 2, families
    // "110", terms index 1, start index 0. Graph, shade, multiple choice and show-work keep their
    // loaded values.
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_EQ(checkedIndex(d, kSkills), 2);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("110"));
    EXPECT_EQ(checkedIndex(d, kTerms), 1);
    EXPECT_EQ(checkedIndex(d, kStarts), 0);
    // The graphs stay as they were.
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_SHADE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    EXPECT_EQ(d->record.showWork, 1);
    for (const char* button : {"easy", "medium"}) {
        SCOPED_TRACE(button);
        QTest::mouseClick(control<QPushButton>(d, button), Qt::LeftButton);
        // "easy" selects skill 0 and "medium" skill 1. The first letter of the button name tells
        // them apart.
        EXPECT_EQ(checkedIndex(d, kSkills), button[0] == 'e' ? 0 : 1);
        EXPECT_EQ(checkMarks(d, kFamilies), QString("110"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->record.showWork, 1);
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace area_by_limits_dialog_test
