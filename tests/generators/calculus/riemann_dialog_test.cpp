// The options dialog of "Approximating area under a curve", offscreen: some
// family always stays ("Linear"), the function graph follows the blank
// graph, a loaded set shows its options, and the presets change only their
// fields.

#include "generators/functions/dialog_support.h"

#include "generators/calculus/MIntegrationRiemannTRVGenerator.h"
#include "support/cpu_time.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace riemann_dialog_test {

namespace {

using Set = MIntegrationRiemannTRVGenerator;

// The order of these names sets the order of marks in checkMarks strings, so "110" means Linear
// and Quadratic ticked and Rational not, as the defaults below expect.
const std::initializer_list<const char*> kFamilies = {"IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC",
                                                      "IDC_CHECK_RATIONAL"};
// checkedIndex counts within this list, so the index is the rectangle count less three: a loaded
// complexity of 2 shows as index 2, five rectangles.
const std::initializer_list<const char*> kCounts = {
    "radioButtonThreeRectangles", "radioButtonFourRectangles", "radioButtonFiveRectangles"};
// Index 0 is left endpoints and index 1 right endpoints; a loaded sumMethod of 1 shows as index 1.
const std::initializer_list<const char*> kRules = {"IDC_RADIO_LEFT_EP", "IDC_RADIO_RIGHT_EP"};

} // namespace

TEST(RiemannDialog, FormAndDefaults)
{
    // A fixed seed makes the samples the dialog draws the same from run to run.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Approximating Area Under a Curve"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_2")->title(), QString("Rectangles"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_SHADE")->text(),
              QString("Provide graph of the function and rectangles"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_CHECK_ALSO_INTEGRAL")->text(),
              QString("Also find area using integration"));
    // With a fresh set, Linear and Quadratic are ticked and Rational is not, with three rectangles
    // and left endpoints; the shade box starts disabled because the graph box is unticked.
    EXPECT_EQ(checkMarks(d, kFamilies), QString("110"));
    EXPECT_EQ(checkedIndex(d, kCounts), 0);
    EXPECT_EQ(checkedIndex(d, kRules), 0);
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_SHADE")->isEnabled());
    d->hide();
}

TEST(RiemannDialog, ClearingTheLastFamilyTicksLinear)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // These two clicks untick both ticked families, which would leave none; the dialog ticks
    // Linear back, sets record.linear and still makes samples.
    clickOption(control<QCheckBox>(d, "IDC_CHECK_LINEAR"));
    clickOption(control<QCheckBox>(d, "IDC_CHECK_QUADRATIC"));
    EXPECT_EQ(checkMarks(d, kFamilies), QString("100"));
    EXPECT_EQ(d->record.linear, 1);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(RiemannDialog, ShadeFollowsTheGraphBox)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    auto* graph = control<QCheckBox>(d, "IDC_CHECK_GRAPH");
    auto* shade = control<QCheckBox>(d, "IDC_CHECK_SHADE");
    // Ticking the graph box is the only thing that enables the shade box.
    clickOption(graph);
    EXPECT_TRUE(shade->isEnabled());
    clickOption(shade);
    // The shade box writes record.graphOfFunction, not a field of its own name.
    EXPECT_EQ(d->record.graphOfFunction, 1);
    // Unticking the graph box clears and disables the shade box and resets graphOfFunction to 0,
    // so the shade is never left ticked without a graph.
    clickOption(graph);
    EXPECT_FALSE(shade->isChecked());
    EXPECT_FALSE(shade->isEnabled());
    EXPECT_EQ(d->record.graphOfFunction, 0);
    // Ticking the graph box again enables the shade box but leaves it unticked; the earlier tick
    // is not restored.
    clickOption(graph);
    EXPECT_TRUE(shade->isEnabled());
    EXPECT_FALSE(shade->isChecked());
    d->hide();
}

TEST(RiemannDialog, ALoadedSetShowsItsOptionsAndPresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    // These fields are set before the dialog is shown so that it loads them: complexity 2 gives
    // five rectangles, sumMethod 1 gives right endpoints, and rational joins the default families,
    // giving "111".
    set.record.complexity = 2;
    set.record.sumMethod = 1;
    set.record.exactArea = 1;
    set.record.rational = 1;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    // No control shows reservedOption, so the value 9 is checked below to come through every
    // preset unchanged.
    set.record.reservedOption = 9;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    // UpdateData(false) copies the record into the controls before they are read.
    d->UpdateData(false);
    EXPECT_EQ(checkMarks(d, kFamilies), QString("111"));
    EXPECT_EQ(checkedIndex(d, kCounts), 2);
    EXPECT_EQ(checkedIndex(d, kRules), 1);
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_ALSO_INTEGRAL")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_SHADE")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // The quantity is set so the loop can check that no preset touches it.
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* families;
        int count;
    };
    // Each preset sets the families and the rectangle count, resets the rule to left endpoints and
    // clears exact area. medium and hard tick only Quadratic, and easy only Linear, with 4, 5 and
    // 3 rectangles. Running easy last shows the change from Quadratic back to Linear.
    for (const Case& c : {Case{"medium", "010", 1}, Case{"hard", "010", 2},
                          Case{"easy", "100", 0}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kFamilies), QString(c.families));
        EXPECT_EQ(checkedIndex(d, kCounts), c.count);
        EXPECT_EQ(checkedIndex(d, kRules), 0);
        EXPECT_FALSE(control<QCheckBox>(d, "IDC_CHECK_ALSO_INTEGRAL")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        // The graph and shade boxes, the multiple-choice button, halfWidths, reservedOption and
        // the quantity all keep their loaded or default values through each preset.
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_GRAPH")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "IDC_CHECK_SHADE")->isChecked());
        EXPECT_EQ(d->record.halfWidths, 1);
        EXPECT_EQ(d->record.reservedOption, 9);
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(RiemannDialog, FourSamplesQuickly)
{
    runtimeSrand(6);
    Set set;
    set.record.complexity = 2;
    set.record.rational = 1;
    set.record.exactArea = 1;
    auto* d = showDialog(set);
    // The samples are made on a thread of their own: the process's processor
    // time holds their work, however busy the machine (room for the
    // sanitizer build; calculus_timing times the questions on the clock).
    bool made = false;
    const double ms = cpuTime::processMsOf([&] {
        // optionsChanged makes the samples again from the loaded options, so the time measured
        // covers that work.
        d->optionsChanged();
        made = !samples(*d).isEmpty();
    });
    EXPECT_TRUE(made);
    // The bound is on the process's processor time, as the comment above explains, not on the wall
    // clock.
    EXPECT_LT(ms, 2000);
    d->hide();
}

} // namespace riemann_dialog_test
