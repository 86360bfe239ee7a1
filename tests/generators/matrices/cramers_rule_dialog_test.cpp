// The options dialog of "Cramer's Rule", offscreen: the range label, the
// rules of "Solve for x only" and of two equations, and the presets.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MCramersRuleTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace cramers_rule_dialog_test {

namespace {

using Set = MCramersRuleTRVGenerator;

const std::initializer_list<const char*> kZeros = {"IDC_MANY", "IDC_SOME", "IDC_FEW"};
const std::initializer_list<const char*> kChecks = {"IDC_XONLY", "IDC_ONLYXYZ", "IDC_INTEGERS",
                                                     "IDC_DIFFERENTIATE"};

} // namespace

TEST(CramersRuleDialog, RangeLabelAndTheRulesOfTheControls)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Cramer's Rule"));
    QSlider* slider = control<QSlider>(d, "numRange");
    for (const auto& [position, shown] : {std::pair{6, "10"}, {9, "20"}, {0, "3"}}) {
        slider->setValue(position);
        d->optionsChanged();
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString(shown));
    }

    // Solving for x checks and greys the x, y, z box; unchecking it frees
    // the box and leaves it checked.
    QCheckBox* xyz = control<QCheckBox>(d, "IDC_ONLYXYZ");
    clickOption(xyz);
    EXPECT_FALSE(xyz->isChecked());
    clickOption(control<QCheckBox>(d, "IDC_XONLY"));
    EXPECT_TRUE(xyz->isChecked());
    EXPECT_FALSE(xyz->isEnabled());
    clickOption(control<QCheckBox>(d, "IDC_XONLY"));
    EXPECT_TRUE(xyz->isChecked());
    EXPECT_TRUE(xyz->isEnabled());

    // Two equations (the default) select "Few" and grey the group; three
    // free it without changing the selection.
    EXPECT_EQ(checkedIndex(d, kZeros), 2);
    EXPECT_FALSE(control<QGroupBox>(d, "IDC_ZEROONESTATIC")->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_THREE"));
    EXPECT_TRUE(control<QGroupBox>(d, "IDC_ZEROONESTATIC")->isEnabled());
    EXPECT_EQ(checkedIndex(d, kZeros), 2);
    clickOption(control<QRadioButton>(d, "IDC_MANY"));
    EXPECT_EQ(d->record.zerosAndOnes, 0);
    clickOption(control<QRadioButton>(d, "IDC_TWO"));
    EXPECT_EQ(checkedIndex(d, kZeros), 2);
    EXPECT_EQ(d->record.zerosAndOnes, 2);
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(CramersRuleDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int size;
        int zeros;
        bool three;
        const char* checks;
    };
    for (const Case& c : {Case{"easy", 2, 2, false, "0100"}, Case{"medium", 3, 1, true, "0100"},
                          Case{"hard", 3, 2, true, "0001"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        EXPECT_EQ(checkedIndex(d, kZeros), c.zeros);
        EXPECT_EQ(control<QRadioButton>(d, "IDC_THREE")->isChecked(), c.three);
        EXPECT_EQ(checkMarks(d, kChecks), QString(c.checks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

} // namespace cramers_rule_dialog_test
