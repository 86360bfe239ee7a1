// The options dialog of "Points in three dimensions", offscreen: the guide
// styles only where a point is drawn, the graph offered only for plotting
// in free response, and the presets changing only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/vectors/MPointsIn3DGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace points_in_3d_dialog_test {

namespace {

using Set = MPointsIn3DGenerator;

// The tests compare the index of the checked button in this list with the record, so index 2 pairs
// with IDC_STYLE3 and guideStyle 2.
const std::initializer_list<const char*> kStyles = {"IDC_STYLE1", "IDC_STYLE2", "IDC_STYLE3"};
// The order matches record.problemType: a set loaded with problemType 2 shows IDC_PLOT, the third
// entry, as checked.
const std::initializer_list<const char*> kTypes = {"IDC_DESCRIBE", "IDC_NAME", "IDC_PLOT"};

} // namespace

TEST(PointsIn3DDialog, FormAndStyles)
{
    // A fixed seed makes every run of the dialog's random samples the same.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Points in Three Dimensions"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Guide_Style")->title(), QString("Guide Style"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->text(), QString("Provide a graph"));
    // A fresh set opens with the third style and naming, index 1, checked.
    EXPECT_EQ(checkedIndex(d, kStyles), 2);
    EXPECT_EQ(checkedIndex(d, kTypes), 1);
    // Describing draws no point: the styles are disabled but kept.
    clickOption(control<QRadioButton>(d, "IDC_DESCRIBE"));
    for (const char* name : kStyles)
        EXPECT_FALSE(control<QRadioButton>(d, name)->isEnabled()) << name;
    // The disabled style buttons and the record still hold the earlier choice, so switching back
    // restores it without any reselecting.
    EXPECT_EQ(checkedIndex(d, kStyles), 2);
    EXPECT_EQ(d->record.guideStyle, 2);
    // A description shows no point, so the graph box is disabled as well as the styles.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_NAME"));
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_STYLE1")->isEnabled());
    d->hide();
}

TEST(PointsIn3DDialog, TheGraphOnlyForPlottingInFreeResponse)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    QCheckBox* graph = control<QCheckBox>(d, "IDC_PROVIDEGRAPH");
    // The default type is naming, index 1, which is not plotting, so the graph box starts
    // disabled.
    EXPECT_FALSE(graph->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_PLOT"));
    EXPECT_TRUE(graph->isEnabled());
    // Choosing plot in free response both enables and ticks the box.
    EXPECT_TRUE(graph->isChecked());
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    EXPECT_FALSE(graph->isEnabled());
    // Multiple choice clears the tick as well as disabling the box, and the record follows with
    // providedGraph 0.
    EXPECT_FALSE(graph->isChecked());
    EXPECT_EQ(d->record.providedGraph, 0);
    clickOption(control<QRadioButton>(d, "freeResponse"));
    EXPECT_TRUE(graph->isEnabled());
    // Returning to free response enables the box again but keeps it unticked: the cleared value is
    // not restored.
    EXPECT_FALSE(graph->isChecked());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PointsIn3DDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // A non-default style and quantity are set first, so a preset that changed them would be seen.
    clickOption(control<QRadioButton>(d, "IDC_STYLE1"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        int type;
        int style;
    };
    // Easy keeps the style; medium and hard choose the box.
    for (const Case& c : {Case{"easy", 0, 0}, Case{"hard", 2, 2}, Case{"medium", 1, 2}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kTypes), c.type);
        EXPECT_EQ(checkedIndex(d, kStyles), c.style);
        // Every preset leaves free response checked and the quantity at 4.
        EXPECT_TRUE(control<QRadioButton>(d, "freeResponse")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(PointsIn3DDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    // The record is filled before showDialog, so the dialog must read these values rather than its
    // defaults.
    set.record.problemType = 2;
    set.record.guideStyle = 0;
    set.record.providedGraph = 0;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kTypes), 2);
    EXPECT_EQ(checkedIndex(d, kStyles), 0);
    // Plotting is checked, but providedGraph 0 shows the graph box unticked.
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGRAPH")->isChecked());
    d->hide();
}

} // namespace points_in_3d_dialog_test
