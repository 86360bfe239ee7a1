// The options dialog of the projectile problems, offscreen: its texts,
// something always asked, the graphing boxes that follow the sketch and the
// parameter values, and presets that change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MParametricWordProblemsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace projectile_motion_dialog_test {

namespace {

using Set = MParametricWordProblemsGenerator;

// The six asked boxes, in the order checkMarks writes its 1s and 0s below, so "111110" means
// everything but the sketch.
const std::initializer_list<const char*> kAsked = {
    "checkBoxFindParametricEquations",   "checkBoxDetermineTimeInAir",
    "checkBoxDetermineDistanceTraveled", "checkBoxDetermineTimeUntilMaxHeight",
    "checkBoxDetermineMaxHeight",        "checkBoxSketchCurve"};
// The boxes that depend on the sketch, in the same string order.
const std::initializer_list<const char*> kGraphing = {"provideGraph", "checkBoxIndicateT",
                                                      "checkBoxIndicateD"};

} // namespace

TEST(ProjectileMotionDialog, FormAndTexts)
{
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Projectile Motion"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_2")->title(), QString("Launch angles"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Initial height"));
    EXPECT_EQ(control<QRadioButton>(d, "radioButtonAngleEasy")->text(),
              QString::fromUtf8("30, 45, or 60\xC2\xB0"));
    EXPECT_EQ(control<QCheckBox>(d, "checkBoxDetermineTimeUntilMaxHeight")->text(),
              QString("Determine time at maximum height"));
    // By default everything but the sketch is asked, and no graphing box is checked.
    EXPECT_EQ(checkMarks(d, kAsked), QString("111110"));
    EXPECT_EQ(checkMarks(d, kGraphing), QString("000"));
    d->hide();
}

TEST(ProjectileMotionDialog, GraphingFollowsTheSketch)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    // The graphing boxes stay disabled until the sketch is checked.
    EXPECT_FALSE(control<QCheckBox>(d, "provideGraph")->isEnabled());
    clickOption(control<QCheckBox>(d, "checkBoxSketchCurve"));
    EXPECT_TRUE(control<QCheckBox>(d, "provideGraph")->isEnabled());
    // IndicateD is enabled only once IndicateT is checked, which is why T is clicked before D.
    EXPECT_FALSE(control<QCheckBox>(d, "checkBoxIndicateD")->isEnabled());
    clickOption(control<QCheckBox>(d, "checkBoxIndicateT"));
    clickOption(control<QCheckBox>(d, "checkBoxIndicateD"));
    EXPECT_EQ(checkMarks(d, kGraphing), QString("011"));
    // Unchecking the sketch clears all three graphing boxes and the record's indicateT, not only
    // their enabled state.
    clickOption(control<QCheckBox>(d, "checkBoxSketchCurve"));
    EXPECT_EQ(checkMarks(d, kGraphing), QString("000"));
    EXPECT_FALSE(d->record.indicateT);
    // Unchecking every asked item checks the equations again.
    for (const char* name : kAsked)
        if (control<QCheckBox>(d, name)->isChecked())
            clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kAsked), QString("100000"));
    // With only the equations asked, the dialog still produces sample output.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(ProjectileMotionDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 4 are set before the presets, so the loop can show that no
    // preset touches them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* asked;
        const char* graphing;
        int height;
    };
    // Only hard checks the sketch with its two arrows and sets initialHeight 1. Every preset
    // leaves launchAngle at 0.
    for (const Case& c : {Case{"easy", "100000", "000", 0}, Case{"medium", "111110", "000", 0},
                          Case{"hard", "111111", "110", 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kAsked), QString(c.asked));
        EXPECT_EQ(checkMarks(d, kGraphing), QString(c.graphing));
        EXPECT_EQ(d->record.initialHeight, c.height);
        EXPECT_EQ(d->record.launchAngle, 0);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace projectile_motion_dialog_test
