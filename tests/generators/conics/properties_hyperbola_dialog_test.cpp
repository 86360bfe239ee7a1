// The options dialog of the hyperbolas' properties, offscreen: the sketch
// required when nothing is asked, the blank graph and the central rectangle
// only with the sketch, the marks only with the sketch and an asked vertex,
// focus or asymptote, and the presets changing only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MPropertiesHyperbolasTRVGenerator.h"
#include "util/core/Random.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace properties_hyperbola_dialog_test {

namespace {

using Set = MPropertiesHyperbolasTRVGenerator;

const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"};
const std::initializer_list<const char*> kOrientations = {"IDC_UPDOWN", "IDC_LEFTRIGHT",
                                                          "IDC_EITHER"};
// In the record's order.
const std::initializer_list<const char*> kBoxes = {
    "IDC_ORIGIN",           "IDC_PROVIDEGAPH",    "IDC_SKETCH",
    "IDC_MARKUP",           "IDC_IDENTIFYVERTEX", "IDC_IDENTIFYFOCUS",
    "IDC_ASYMPTOTES",       "IDC_IDENTIFYDIRECTION", "IDC_CONJUGATEAXIS",
    "IDC_TRANSVERSEAXIS",   "IDC_IDENTIFYLENGTHOFLATUSRECTUM", "IDC_ECCENTRICITY",
    "IDC_MARKONGRAPH"};

void click(QWidget* d, const char* name)
{
    clickOption(control<QAbstractButton>(d, name));
}

bool enabled(QWidget* d, const char* name)
{
    return control<QAbstractButton>(d, name)->isEnabled();
}

} // namespace

TEST(PropertiesHyperbolaDialog, RulesOfTheStudentsTasks)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Properties of Hyperbolas"));
    EXPECT_EQ(checkedIndex(d, kOrientations), 2);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0111110000000"));
    // Only the direction: nothing to mark.
    click(d, "IDC_MARKONGRAPH");
    click(d, "IDC_IDENTIFYVERTEX");
    click(d, "IDC_IDENTIFYFOCUS");
    click(d, "IDC_IDENTIFYDIRECTION");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0111000100000"));
    EXPECT_FALSE(enabled(d, "IDC_MARKONGRAPH"));
    click(d, "IDC_ASYMPTOTES");
    EXPECT_TRUE(enabled(d, "IDC_MARKONGRAPH"));
    // Without the sketch: no blank graph, rectangle or marks; with it again
    // they come back enabled, unchecked.
    click(d, "IDC_SKETCH");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0000001100000"));
    EXPECT_FALSE(enabled(d, "IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled(d, "IDC_MARKUP"));
    click(d, "IDC_SKETCH");
    EXPECT_TRUE(enabled(d, "IDC_PROVIDEGAPH"));
    EXPECT_TRUE(enabled(d, "IDC_MARKUP"));
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0010001100000"));
    // Nothing asked: the sketch is checked again at once.
    click(d, "IDC_ASYMPTOTES");
    click(d, "IDC_IDENTIFYDIRECTION");
    click(d, "IDC_SKETCH");
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0010000000000"));
    EXPECT_EQ(d->record.sketchGraph, 1);
    d->hide();
}

TEST(PropertiesHyperbolaDialog, PresetsAndALoadedSet)
{
    runtimeSrand(2);
    Set set;
    set.record.givenForm = 1;
    set.record.orientation = 0;
    set.record.identifyEccentricity = 1;
    set.multipleChoice = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(checkedIndex(d, kOrientations), 0);
    EXPECT_EQ(checkMarks(d, kBoxes), QString("0111110000010"));
    d->quantityEdit->setText("7");
    struct Case
    {
        const char* button;
        int form;
        const char* marks;
    };
    for (const Case& c : {Case{"hard", 2, "0000001011110"}, Case{"easy", 0, "1111000000000"},
                          Case{"medium", 1, "0111110000000"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkedIndex(d, kOrientations), 2);
        EXPECT_EQ(checkMarks(d, kBoxes), QString(c.marks));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("7"));
    }
    d->hide();
}

} // namespace properties_hyperbola_dialog_test
