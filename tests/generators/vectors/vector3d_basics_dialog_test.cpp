// The options dialog of the three-dimensional vector basics, offscreen: a
// form given alone is not asked, a form asked alone is not given,
// something is always given and asked, the hidden graph boxes keep their
// values, and the presets change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVector3DBasicsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector3d_basics_dialog_test {

namespace {

using Set = MVector3DBasicsGenerator;

const std::initializer_list<const char*> kGiven = {"givenPoints", "givenComponents", "givenIJ"};
const std::initializer_list<const char*> kFind = {"findComponents", "findIJ", "findMag"};

// Ticks exactly the named boxes of the group, one click at a time.
void tickOnly(QWidget* d, std::initializer_list<const char*> group,
              std::initializer_list<const char*> ticked)
{
    for (const char* name : ticked)
        if (!control<QCheckBox>(d, name)->isChecked())
            clickOption(control<QCheckBox>(d, name));
    for (const char* name : group) {
        bool wanted = false;
        for (const char* t : ticked)
            wanted = wanted || QString(t) == name;
        if (!wanted && control<QCheckBox>(d, name)->isChecked())
            clickOption(control<QCheckBox>(d, name));
    }
}

} // namespace

TEST(Vector3DBasicsDialog, FormAndTexts)
{
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Three-Dimensional Vector Basics"));
    EXPECT_EQ(control<QGroupBox>(d, "givenOptions")->title(),
              QString("Given one of the following"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Find"));
    EXPECT_EQ(control<QCheckBox>(d, "givenComponents")->text(), QString("Component from"));
    EXPECT_EQ(control<QCheckBox>(d, "findIJ")->text(), QString("Linear combination form"));
    EXPECT_FALSE(control<QCheckBox>(d, "findGraph")->isVisible());
    EXPECT_FALSE(control<QCheckBox>(d, "provideGraph")->isVisible());
    EXPECT_TRUE(control<QCheckBox>(d, "findMag")->isVisible());
    EXPECT_EQ(checkMarks(d, kGiven), QString("100"));
    EXPECT_EQ(checkMarks(d, kFind), QString("100"));
    d->hide();
}

TEST(Vector3DBasicsDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    QCheckBox* givenComponents = control<QCheckBox>(d, "givenComponents");
    QCheckBox* findComponents = control<QCheckBox>(d, "findComponents");
    // Component form the only thing asked: it cannot be given.
    EXPECT_FALSE(givenComponents->isEnabled());
    EXPECT_FALSE(givenComponents->isChecked());
    // Asking the magnitude too lets it be given again.
    clickOption(control<QCheckBox>(d, "findMag"));
    EXPECT_TRUE(givenComponents->isEnabled());
    // Only the component form given: it is no longer asked; the magnitude
    // still is.
    tickOnly(d, kGiven, {"givenComponents"});
    EXPECT_FALSE(findComponents->isEnabled());
    EXPECT_FALSE(findComponents->isChecked());
    EXPECT_EQ(checkMarks(d, kFind), QString("001"));
    // Clearing the magnitude, the last thing asked, ticks it again.
    clickOption(control<QCheckBox>(d, "findMag"));
    EXPECT_EQ(checkMarks(d, kFind), QString("001"));
    EXPECT_TRUE(d->record.findMag);
    // Clearing every given box ticks the points.
    clickOption(givenComponents);
    EXPECT_EQ(checkMarks(d, kGiven), QString("100"));
    EXPECT_TRUE(d->record.givenPoints);
    EXPECT_TRUE(findComponents->isEnabled());
    // The linear combination the only thing asked: it cannot be given.
    tickOnly(d, kFind, {"findIJ"});
    EXPECT_FALSE(control<QCheckBox>(d, "givenIJ")->isEnabled());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(Vector3DBasicsDialog, TheGivenComponentsAndTheirFormAskedAlone)
{
    runtimeSrand(2);
    Set set;
    set.record.givenPoints = false;
    set.record.givenComponents = true;
    set.record.findComponents = true;
    set.record.findMag = true;
    auto* d = showDialog(set);
    clickOption(control<QCheckBox>(d, "findMag"));
    // Step 2 clears the component form, step 7 then asks the magnitude.
    EXPECT_EQ(checkMarks(d, kFind), QString("001"));
    EXPECT_EQ(checkMarks(d, kGiven), QString("010"));
    d->hide();
}

TEST(Vector3DBasicsDialog, HiddenBoxesAndPresets)
{
    runtimeSrand(3);
    Set set;
    set.record.findGraph = true;
    set.record.provideGraph = true;
    auto* d = showDialog(set);
    clickOption(control<QCheckBox>(d, "findMag"));
    EXPECT_TRUE(d->record.findGraph);
    EXPECT_TRUE(d->record.provideGraph);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* given;
        const char* find;
    };
    for (const Case& c :
         {Case{"medium", "011", "001"}, Case{"hard", "100", "001"}, Case{"easy", "100", "100"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kGiven), QString(c.given));
        EXPECT_EQ(checkMarks(d, kFind), QString(c.find));
        EXPECT_FALSE(d->record.findGraph);
        EXPECT_FALSE(d->record.provideGraph);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(Vector3DBasicsDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    set.record.givenPoints = false;
    set.record.givenIJ = true;
    set.record.findComponents = true;
    set.record.findMag = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kGiven), QString("001"));
    EXPECT_EQ(checkMarks(d, kFind), QString("101"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace vector3d_basics_dialog_test
