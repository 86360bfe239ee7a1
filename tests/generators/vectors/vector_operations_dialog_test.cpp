// The options dialog of the plane vector operations, offscreen: the last
// box of each group cannot be cleared, no magnitude and direction of unit
// vectors given only by magnitude and direction, the presets leaving the
// vector format alone, and a loaded set showing its options.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MVectorOperationsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vector_operations_dialog_test {

namespace {

using Set = MVectorOperationsGenerator;

const std::initializer_list<const char*> kGiven = {"giveComp", "givePoints", "giveMagDir"};
const std::initializer_list<const char*> kOperations = {"oppVector", "scalar", "addSubtract",
                                                        "linearCombination", "unitVector"};
const std::initializer_list<const char*> kShown = {"writeVector", "findMagDir"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(VectorOperationsDialog, RulesInTheirOrder)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Vector Operations"));
    EXPECT_EQ(control<QCheckBox>(d, "findMagDir")->text(),
              QString("Find magnitude and direction of resultant vector"));
    EXPECT_EQ(checkMarks(d, kOperations), QString("01010"));
    // The last operation, form and answer part cannot go.
    click(d, "scalar");
    click(d, "linearCombination");
    EXPECT_EQ(checkMarks(d, kOperations), QString("00100"));
    click(d, "giveComp");
    EXPECT_EQ(checkMarks(d, kGiven), QString("100"));
    click(d, "writeVector");
    EXPECT_EQ(checkMarks(d, kShown), QString("10"));
    // Unit vectors given only by magnitude and direction: no magnitude and
    // direction line, and the resultant is written.
    click(d, "findMagDir");
    click(d, "writeVector");
    EXPECT_EQ(checkMarks(d, kShown), QString("01"));
    click(d, "giveMagDir");
    click(d, "giveComp");
    click(d, "unitVector");
    click(d, "addSubtract");
    EXPECT_EQ(checkMarks(d, kGiven), QString("001"));
    EXPECT_EQ(checkMarks(d, kOperations), QString("00001"));
    EXPECT_EQ(checkMarks(d, kShown), QString("10"));
    EXPECT_FALSE(control<QCheckBox>(d, "findMagDir")->isEnabled());
    // Another given form makes it available again, unchecked.
    click(d, "givePoints");
    EXPECT_TRUE(control<QCheckBox>(d, "findMagDir")->isEnabled());
    EXPECT_EQ(checkMarks(d, kShown), QString("10"));
    d->hide();
}

TEST(VectorOperationsDialog, PresetsLeaveTheFormat)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    click(d, "linearForm");
    click(d, "multipleChoice");
    d->quantityEdit->setText("5");
    struct Case
    {
        const char* button;
        const char* given;
        const char* operations;
        const char* shown;
    };
    for (const Case& c : {Case{"easy", "100", "01100", "10"}, Case{"medium", "110", "00110", "10"},
                          Case{"hard", "110", "00011", "11"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kGiven), QString(c.given));
        EXPECT_EQ(checkMarks(d, kOperations), QString(c.operations));
        EXPECT_EQ(checkMarks(d, kShown), QString(c.shown));
        EXPECT_TRUE(control<QRadioButton>(d, "linearForm")->isChecked());
        EXPECT_EQ(d->record.vectorFormat, 1);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    }
    d->hide();
}

TEST(VectorOperationsDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    set.record.vectorFormat = 1;
    set.record.givenPoints = true;
    set.record.opOpposite = true;
    set.record.opScalar = false;
    set.record.answerMagDir = true;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kGiven), QString("110"));
    EXPECT_EQ(checkMarks(d, kOperations), QString("10010"));
    EXPECT_EQ(checkMarks(d, kShown), QString("11"));
    EXPECT_TRUE(control<QRadioButton>(d, "linearForm")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // What the dialog shows goes back to the set.
    set.dialogToOptions();
    EXPECT_EQ(set.record.vectorFormat, 1);
    EXPECT_TRUE(set.record.opOpposite);
    d->hide();
}

} // namespace vector_operations_dialog_test
