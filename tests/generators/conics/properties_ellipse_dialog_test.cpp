// The options dialog of the ellipses' properties, offscreen: the sketch
// required when nothing is asked, the blank graph only with the sketch, the
// marks only with the sketch and an asked point, and the presets changing
// only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MPropertiesEllipseTRVGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace properties_ellipse_dialog_test {

namespace {

using Set = MPropertiesEllipseTRVGenerator;

const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"};
// In the record's order.
const std::initializer_list<const char*> kBoxes = {
    "IDC_ORIGIN",        "IDC_PROVIDEGAPH",    "IDC_SKETCH",     "IDC_MARKONGRAPH",
    "IDC_IDENTIFYVERTEX", "IDC_IDENTIFYFOCUS", "IDC_COVERTICES", "IDC_CENTER",
    "IDC_MAJORAXIS",     "IDC_MINORAXIS",      "IDC_IDENTIFYLENGTHOFLATUSRECTUM",
    "IDC_ECCENTRICITY"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool enabled(QWidget* d, const char* name)
{
    return control<QAbstractButton>(d, name)->isEnabled();
}

} // namespace

TEST(PropertiesEllipseDialog, RulesOfTheStudentsTasks)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Properties of Ellipses"));
    EXPECT_EQ(checkMarks(d, kBoxes), QString("011011000000"));
    click(d, "IDC_MARKONGRAPH");
    EXPECT_EQ(d->record.markOnGraph, 1);
    // Only a length with the sketch: no point to mark.
    click(d, "IDC_IDENTIFYVERTEX");
    click(d, "IDC_IDENTIFYFOCUS");
    click(d, "IDC_MAJORAXIS");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("011000001000"));
    EXPECT_FALSE(enabled(d, "IDC_MARKONGRAPH"));
    // Without the sketch the blank graph goes too.
    click(d, "IDC_CENTER");
    EXPECT_TRUE(enabled(d, "IDC_MARKONGRAPH"));
    click(d, "IDC_SKETCH");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("000000011000"));
    EXPECT_FALSE(enabled(d, "IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled(d, "IDC_MARKONGRAPH"));
    // Nothing asked: the sketch is checked again at once.
    click(d, "IDC_CENTER");
    click(d, "IDC_MAJORAXIS");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("001000000000"));
    EXPECT_EQ(d->record.sketchGraph, 1);
    EXPECT_TRUE(enabled(d, "IDC_PROVIDEGAPH"));
    d->hide();
}

TEST(PropertiesEllipseDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.givenForm = 2;
    set.record.identifyEccentricity = 1;
    set.record.markOnGraph = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 2);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("011111000001"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int form;
        const char* marks;
    };
    for (const Case& c : {Case{"hard", 2, "000000001111"}, Case{"medium", 1, "011011110000"},
                          Case{"easy", 0, "111000000000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkMarks(d, kBoxes), QString(c.marks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    QTest::mouseClick(control<QPushButton>(d, "hard"), Qt::LeftButton);
    EXPECT_FALSE(enabled(d, "IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled(d, "IDC_MARKONGRAPH"));
    d->hide();
}

} // namespace properties_ellipse_dialog_test
