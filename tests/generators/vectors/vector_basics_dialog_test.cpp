// The options dialog of the plane vector basics, offscreen: its thirteen
// rules in their order, the presets changing only their fields, and a
// loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVectorBasicsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector_basics_dialog_test {

namespace {

using Set = MVectorBasicsGenerator;

const std::initializer_list<const char*> kGiven = {"givenPoints", "pointsGraph", "givenMagAngle",
                                                   "magDirGraph", "givenComp",   "givenIJ"};
const std::initializer_list<const char*> kFind = {"findComp",      "findIJ",    "findMag",
                                                  "findDirection", "findGraph", "studentGraph"};

// '1' for each enabled box, '0' for the others, in order.
QString enabledMarks(QWidget* d, std::initializer_list<const char*> names)
{
    QString marks;
    for (const char* name : names)
        marks += control<QAbstractButton>(d, name)->isEnabled() ? '1' : '0';
    return marks;
}

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(VectorBasicsDialog, FormAndTexts)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Vector Basic Properties"));
    EXPECT_EQ(control<QCheckBox>(d, "givenMagAngle")->text(), QString("Magnitude and angle"));
    EXPECT_EQ(control<QCheckBox>(d, "givenIJ")->text(),
              QString("Linear combination of i and j"));
    EXPECT_EQ(control<QCheckBox>(d, "studentGraph")->text(), QString("Provide blank graph"));
    EXPECT_EQ(checkMarks(d, kGiven), QString("100010"));
    EXPECT_EQ(checkMarks(d, kFind), QString("101000"));
    d->hide();
}

// Each step names the rule it shows.
TEST(VectorBasicsDialog, RulesInTheirOrder)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // The blank graph follows the graph (10).
    EXPECT_FALSE(control<QCheckBox>(d, "studentGraph")->isEnabled());
    click(d, "findGraph");
    EXPECT_TRUE(control<QCheckBox>(d, "studentGraph")->isEnabled());
    click(d, "studentGraph");
    click(d, "findGraph");
    EXPECT_EQ(checkMarks(d, kFind), QString("101000"));
    EXPECT_FALSE(control<QCheckBox>(d, "studentGraph")->isEnabled());
    // Only measures asked: no magnitude and angle given, no diagram (2, 5).
    click(d, "findComp");
    EXPECT_EQ(checkMarks(d, kFind), QString("001000"));
    EXPECT_EQ(enabledMarks(d, {"givenMagAngle", "magDirGraph"}), QString("00"));
    // The component form the only thing asked: it is not given (3).
    click(d, "findComp");
    click(d, "findMag");
    EXPECT_EQ(checkMarks(d, kGiven), QString("100000"));
    EXPECT_FALSE(control<QCheckBox>(d, "givenComp")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "givenMagAngle")->isEnabled());
    // The linear combination alone: its given twin goes (4).
    click(d, "givenIJ");
    click(d, "findIJ");
    click(d, "findComp");
    EXPECT_EQ(checkMarks(d, kFind), QString("010000"));
    EXPECT_EQ(checkMarks(d, kGiven), QString("100000"));
    EXPECT_FALSE(control<QCheckBox>(d, "givenIJ")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "givenComp")->isEnabled());
    // Points given with their graph and nothing else: no graph to ask (6);
    // the points' graph box needs points given (11).
    click(d, "pointsGraph");
    EXPECT_EQ(enabledMarks(d, {"findGraph", "studentGraph"}), QString("00"));
    click(d, "givenComp");
    EXPECT_TRUE(control<QCheckBox>(d, "findGraph")->isEnabled());
    // Only components given: no component form asked (7).
    click(d, "findComp");
    click(d, "givenPoints");
    EXPECT_EQ(checkMarks(d, kGiven), QString("000010"));
    EXPECT_FALSE(control<QCheckBox>(d, "pointsGraph")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(d, "findComp")->isEnabled());
    EXPECT_EQ(checkMarks(d, kFind), QString("010000"));
    // Only i and j given: no linear combination asked (8).
    EXPECT_FALSE(control<QCheckBox>(d, "givenIJ")->isEnabled());
    click(d, "findMag");
    EXPECT_TRUE(control<QCheckBox>(d, "givenIJ")->isEnabled());
    click(d, "givenIJ");
    click(d, "givenComp");
    EXPECT_EQ(checkMarks(d, kGiven), QString("000001"));
    EXPECT_FALSE(control<QCheckBox>(d, "findIJ")->isEnabled());
    EXPECT_EQ(checkMarks(d, kFind), QString("001000"));
    // No given form left: points (12).
    click(d, "givenIJ");
    EXPECT_EQ(checkMarks(d, kGiven), QString("100000"));
    // Only magnitude and angle given: neither measure asked (9).
    click(d, "findComp");
    click(d, "givenMagAngle");
    click(d, "givenPoints");
    EXPECT_EQ(checkMarks(d, kGiven), QString("001000"));
    EXPECT_EQ(enabledMarks(d, {"findMag", "findDirection"}), QString("00"));
    EXPECT_EQ(checkMarks(d, kFind), QString("100000"));
    // The graph the only thing asked: no figure of the given form (11).
    click(d, "magDirGraph");
    EXPECT_TRUE(control<QCheckBox>(d, "magDirGraph")->isChecked());
    click(d, "givenPoints");
    click(d, "findGraph");
    click(d, "findComp");
    EXPECT_EQ(checkMarks(d, kFind), QString("000010"));
    EXPECT_EQ(enabledMarks(d, {"pointsGraph", "magDirGraph"}), QString("00"));
    EXPECT_EQ(checkMarks(d, {"pointsGraph", "magDirGraph"}), QString("00"));
    d->hide();
}

// Nothing asked with components given: points are given and the component
// form asked (13), and the second pass enables the box again.
TEST(VectorBasicsDialog, NothingAskedAsksTheComponentForm)
{
    runtimeSrand(3);
    Set set;
    set.record.findComp = false;
    auto* d = showDialog(set);
    click(d, "givenPoints");
    EXPECT_EQ(checkMarks(d, kGiven), QString("000010"));
    click(d, "findMag");
    EXPECT_EQ(checkMarks(d, kGiven), QString("100000"));
    EXPECT_EQ(checkMarks(d, kFind), QString("100000"));
    EXPECT_TRUE(control<QCheckBox>(d, "findComp")->isEnabled());
    MVectorBasicsOptionsRecord expected;
    expected.givenComp = false;
    expected.findMag = false;
    EXPECT_EQ(d->record, expected);
    d->hide();
}

TEST(VectorBasicsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    set.record.findGraph = true;
    set.record.studentGraph = true;
    auto* d = showDialog(set);
    EXPECT_TRUE(control<QCheckBox>(d, "studentGraph")->isChecked());
    click(d, "multipleChoice");
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        const char* given;
        const char* find;
    };
    // No preset asks for the graph, so the rules clear the blank graph
    // after each; the preset itself leaves it alone.
    for (const Case& c : {Case{"easy", "000011", "001000"}, Case{"medium", "001000", "100000"},
                          Case{"hard", "100000", "000100"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kGiven), QString(c.given));
        EXPECT_EQ(checkMarks(d, kFind), QString(c.find));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->record.studentGraph = true;
    d->setEasyOptions();
    EXPECT_TRUE(d->record.studentGraph);
    d->hide();
}

TEST(VectorBasicsDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    set.record.givenPoints = false;
    set.record.givenMagAngle = true;
    set.record.magDirGraph = true;
    set.record.givenIJ = true;
    set.record.findDirection = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kGiven), QString("001111"));
    EXPECT_EQ(checkMarks(d, kFind), QString("101100"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace vector_basics_dialog_test
