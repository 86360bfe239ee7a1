// The options dialog of the rotations, offscreen: the parabola checked
// again when every conic is cleared, the equation forms only for the kinds
// with an equation to write, the complexity buttons as one run of
// siblings, and the presets changing only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MRotatedConicsGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace rotated_conics_dialog_test {

namespace {

using Set = MRotatedConicsGenerator;

const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM"};
const std::initializer_list<const char*> kKinds = {
    "radioButtonClassifyConic", "radioButtonGivenXYAndTheta", "radioButtonGivenXY",
    "radioButtonGivenXPYPAndTheta"};
const std::initializer_list<const char*> kConics = {"IDC_PARABOLA", "IDC_ELLIPSE",
                                                    "IDC_HYPERBOLA"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

} // namespace

TEST(RotatedConicsDialog, RulesOfTheControls)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Rotations of Conic Sections"));
    EXPECT_EQ(checkedIndex(d, kKinds), 0);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled());
    // The complexity buttons are one run of siblings: each click moves the
    // one checked button and the record's complexity follows.
    for (int kind : {2, 3, 1, 0, 3}) {
        click(d, *(kKinds.begin() + kind));
        EXPECT_EQ(checkedIndex(d, kKinds), kind);
        EXPECT_EQ(d->record.complexity, kind);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_STANDARD")->isEnabled(), kind != 0);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_CONICFORM")->isEnabled(), kind != 0);
    }
    click(d, "IDC_STANDARD");
    EXPECT_EQ(d->record.equationForm, 0);
    // Clearing every conic checks the parabola again.
    click(d, "IDC_PARABOLA");
    click(d, "IDC_ELLIPSE");
    EXPECT_EQ(checkMarks(d, kConics), QString("001"));
    click(d, "IDC_HYPERBOLA");
    EXPECT_EQ(checkMarks(d, kConics), QString("100"));
    EXPECT_EQ(d->record.useParabola, 1);
    d->hide();
}

TEST(RotatedConicsDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.equationForm = 0;
    set.record.complexity = 3;
    set.record.useParabola = 0;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 0);
    EXPECT_EQ(checkedIndex(d, kKinds), 3);
    EXPECT_EQ(checkMarks(d, kConics), QString("011"));
    d->quantityEdit->setText("7");
    for (const auto& c : {std::make_pair("hard", 2), std::make_pair("easy", 0),
                          std::make_pair("medium", 1)}) {
        SCOPED_TRACE(c.first);
        QTest::mouseClick(control<QPushButton>(d, c.first), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kKinds), c.second);
        EXPECT_EQ(checkedIndex(d, kForms), 1);
        EXPECT_EQ(checkMarks(d, kConics), QString("111"));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace rotated_conics_dialog_test
