// The options dialog of the three-dimensional vector operations,
// offscreen: no magnitude of a unit vector alone, no unit vector with only
// the magnitude shown, something given, done and shown, and the presets
// leaving the vector format alone.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVector3DOperationsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector3d_operations_dialog_test {

namespace {

using Set = MVector3DOperationsGenerator;

const std::initializer_list<const char*> kGiven = {"givenComponents", "givenPoints"};
const std::initializer_list<const char*> kOperations = {"addSubtract", "linearCombo", "unitVector"};
const std::initializer_list<const char*> kShown = {"writeVector", "findMagnitude"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(Vector3DOperationsDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Three-Dimensional Vector Operations"));
    QCheckBox* magnitude = control<QCheckBox>(d, "findMagnitude");
    QCheckBox* unit = control<QCheckBox>(d, "unitVector");
    click(d, "findMagnitude");
    // Only the unit vector: no magnitude.
    click(d, "unitVector");
    click(d, "linearCombo");
    EXPECT_EQ(checkMarks(d, kOperations), QString("001"));
    EXPECT_FALSE(magnitude->isEnabled());
    EXPECT_FALSE(magnitude->isChecked());
    // Another operation enables it again, cleared.
    click(d, "addSubtract");
    EXPECT_TRUE(magnitude->isEnabled());
    EXPECT_FALSE(magnitude->isChecked());
    // Only the magnitude shown: no unit vector.
    click(d, "findMagnitude");
    click(d, "writeVector");
    EXPECT_EQ(checkMarks(d, kShown), QString("01"));
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_FALSE(unit->isChecked());
    // Clearing the last of each group ticks its first box.
    click(d, "findMagnitude");
    EXPECT_EQ(checkMarks(d, kShown), QString("10"));
    click(d, "addSubtract");
    EXPECT_EQ(checkMarks(d, kOperations), QString("100"));
    click(d, "givenComponents");
    EXPECT_EQ(checkMarks(d, kGiven), QString("10"));
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(Vector3DOperationsDialog, PresetsLeaveTheFormat)
{
    runtimeSrand(2);
    Set set;
    set.record.vectorFormat = 1;
    auto* d = showDialog(set);
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* given;
        const char* operations;
        const char* shown;
    };
    for (const Case& c : {Case{"easy", "10", "100", "10"}, Case{"medium", "10", "010", "10"},
                          Case{"hard", "01", "010", "11"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kGiven), QString(c.given));
        EXPECT_EQ(checkMarks(d, kOperations), QString(c.operations));
        EXPECT_EQ(checkMarks(d, kShown), QString(c.shown));
        EXPECT_TRUE(control<QRadioButton>(d, "linearIJK")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace vector3d_operations_dialog_test
