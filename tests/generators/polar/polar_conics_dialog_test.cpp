// The options dialog of the polar conics, offscreen: the rules of what is
// given and asked in their order, the presets changing only their fields,
// and a loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MPolarConicsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace polar_conics_dialog_test {

namespace {

using Set = MPolarConicsGenerator;

const std::initializer_list<const char*> kConics = {"typeEllipse", "typeParabola", "typeHyperbola"};
const std::initializer_list<const char*> kAsked = {"findEccentricity", "findDirectrix",
                                                   "identifyType",     "findEquation",
                                                   "graphEquation",    "provideGraph"};
const std::initializer_list<const char*> kGiven = {"givenEquation", "givenEquationHard",
                                                   "givenEAndD", "givenEandV"};
const std::initializer_list<const char*> kUnits = {"degrees", "radians", "eitherUnits"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool enabled(QWidget* d, const char* name)
{
    return control<QWidget>(d, name)->isEnabled();
}

} // namespace

TEST(PolarConicsDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Polar Forms of Conic Sections"));
    EXPECT_EQ(control<QAbstractButton>(d, "givenEandV")->text(),
              QString("Given eccentricity and vertices"));
    EXPECT_EQ(checkedIndex(d, kGiven), 1);
    EXPECT_EQ(checkMarks(d, kAsked), QString("111011"));
    EXPECT_FALSE(enabled(d, "findEquation"));
    // Given e and the directrix: neither is asked, the equation may be.
    click(d, "givenEAndD");
    EXPECT_EQ(checkMarks(d, kAsked), QString("001011"));
    EXPECT_FALSE(enabled(d, "findEccentricity"));
    EXPECT_FALSE(enabled(d, "findDirectrix"));
    EXPECT_TRUE(enabled(d, "findEquation"));
    // Given the vertices: the directrix may be asked again.
    click(d, "givenEandV");
    EXPECT_TRUE(enabled(d, "findDirectrix"));
    EXPECT_FALSE(enabled(d, "findEccentricity"));
    // Nothing asked: the equation; without the graph no blank graph.
    for (const char* name : {"identifyType", "graphEquation"})
        click(d, name);
    EXPECT_EQ(checkMarks(d, kAsked), QString("000100"));
    EXPECT_FALSE(enabled(d, "provideGraph"));
    // Back to an equation: the equation goes and the graph comes.
    click(d, "givenEquation");
    EXPECT_EQ(checkMarks(d, kAsked), QString("000010"));
    EXPECT_TRUE(enabled(d, "provideGraph"));
    // No conic left: the ellipse.
    for (const char* name : kConics)
        click(d, name);
    EXPECT_EQ(checkMarks(d, kConics), QString("100"));
    d->hide();
}

TEST(PolarConicsDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.units = 0;
    set.record.typeHyperbola = false;
    set.record.complexity = 3;
    set.record.findEccentricity = false;
    set.record.findEquation = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kUnits), 0);
    EXPECT_EQ(checkedIndex(d, kGiven), 3);
    EXPECT_EQ(checkMarks(d, kConics), QString("110"));
    EXPECT_EQ(checkMarks(d, kAsked), QString("011111"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        const char* asked;
        int given;
    };
    for (const Case& c :
         {Case{"easy", "111000", 0}, Case{"medium", "111011", 1}, Case{"hard", "001111", 2}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kConics), QString("111"));
        EXPECT_EQ(checkMarks(d, kAsked), QString(c.asked));
        EXPECT_EQ(checkedIndex(d, kGiven), c.given);
        EXPECT_EQ(checkedIndex(d, kUnits), 1);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace polar_conics_dialog_test
