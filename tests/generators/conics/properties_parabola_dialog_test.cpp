// The options dialog of "Parabolas, graphing & properties", offscreen: its
// four rules (something always asked, marks only on a sketch with a marked
// property, no function notation for the last three forms, no blank grid
// without a sketch), the presets changing only their fields, and a loaded
// set's options shown.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MPropertiesParabolaTRVGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace properties_parabola_dialog_test {

namespace {

using Set = MPropertiesParabolaTRVGenerator;

// Object names of the form radio buttons in index order. checkedIndex gives the position of the
// checked one, for example 5 when IDC_ANY is chosen.
const std::initializer_list<const char*> kForms = {"IDC_STANDARD",         "IDC_VERTEXFORM",
                                                   "IDC_INTERCEPTFORM",    "IDC_TRANSFORMATIONAL",
                                                   "IDC_CONICFORM",        "IDC_ANY"};
// The nine property boxes in the order checkMarks reports them. For example, "101000000" means
// vertex and axis of symmetry, which are the defaults shown below.
const std::initializer_list<const char*> kProperties = {
    "IDC_IDENTIFYVERTEX",        "IDC_IDENTIFYFOCUS",   "IDC_IDENTIFYAOS",
    "IDC_IDENTIFYDIRECTRIX",     "IDC_IDENTIFYMINMAX",  "IDC_IDENTIFYDIRECTION",
    "IDC_IDENTIFYLENGTHOFLATUSRECTUM", "IDC_IDENTIFYSIDEINTERCEPT", "IDC_IDENTIFYHARDINTERCEPTS"};

} // namespace

TEST(PropertiesParabolaDialog, FormAndTexts)
{
    // Each test seeds the random stream before opening its dialog, so what the dialog produces is
    // repeatable.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Properties of Parabolas"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->text(),
              QString("(Provide graph for student)"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Student_has_to")->title(), QString("Student has to"));
    EXPECT_EQ(checkMarks(d, kProperties), QString("101000000"));
    EXPECT_EQ(checkMarks(d, {"IDC_SKETCH", "IDC_PROVIDEGAPH", "IDC_MARKONGRAPH"}), QString("110"));
    d->hide();
}

TEST(PropertiesParabolaDialog, TheFourRules)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // 2: marks need a sketch and a marked property.
    QCheckBox* marks = control<QCheckBox>(d, "IDC_MARKONGRAPH");
    EXPECT_TRUE(marks->isEnabled());
    // Clicking the box updates the dialog's record at once, with no Apply step.
    clickOption(marks);
    EXPECT_EQ(d->record.markOnGraph, 1);
    // 4: no sketch, no grid, no marks.
    clickOption(control<QCheckBox>(d, "IDC_SKETCH"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_PROVIDEGAPH")->isEnabled());
    EXPECT_FALSE(marks->isChecked());
    EXPECT_FALSE(marks->isEnabled());
    // 1: taking the last property away brings the sketch back.
    clickOption(control<QCheckBox>(d, "IDC_IDENTIFYVERTEX"));
    clickOption(control<QCheckBox>(d, "IDC_IDENTIFYAOS"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SKETCH")->isChecked());
    EXPECT_EQ(d->record.sketchGraph, 1);
    EXPECT_FALSE(marks->isEnabled());
    // 3: the general form writes y = ... only.
    clickOption(control<QRadioButton>(d, "IDC_NOTATIONFX"));
    clickOption(control<QRadioButton>(d, "IDC_CONICFORM"));
    EXPECT_EQ(checkedIndex(d, {"IDC_NOTATIONY", "IDC_NOTATIONFX"}), 0);
    EXPECT_FALSE(control<QGroupBox>(d, "groupBox_Notation")->isEnabled());
    // Leaving the general form makes the notation group enabled again. The dialog must still show
    // sample output afterwards.
    clickOption(control<QRadioButton>(d, "IDC_VERTEXFORM"));
    EXPECT_TRUE(control<QGroupBox>(d, "groupBox_Notation")->isEnabled());
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PropertiesParabolaDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 5 are set before any preset. Each preset must leave both
    // untouched.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("5");
    struct Case
    {
        const char* button;
        int form;
        const char* properties;
        const char* graph;
    };
    // For example, the hard preset picks any form (index 5). It asks min/max, latus rectum, side
    // intercept and hard intercepts, with neither a sketch nor a blank graph.
    for (const Case& c : {Case{"easy", 0, "000000000", "11"}, Case{"medium", 0, "110100000", "11"},
                          Case{"hard", 5, "000010111", "00"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkMarks(d, kProperties), QString(c.properties));
        EXPECT_EQ(checkMarks(d, {"IDC_SKETCH", "IDC_PROVIDEGAPH"}), QString(c.graph));
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    }
    d->hide();
}

TEST(PropertiesParabolaDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    // The record is filled before showDialog, so the controls must reflect it when the dialog
    // opens. The default vertex and axis stay checked beside latus rectum, which gives
    // "101000100".
    set.record.equationForm = 2;
    set.record.orientation = 1;
    set.record.sketchGraph = 0;
    set.record.provideGraph = 0;
    set.record.identifyLatusRectum = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kForms), 2);
    EXPECT_EQ(checkedIndex(d, {"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"}), 1);
    EXPECT_EQ(checkMarks(d, kProperties), QString("101000100"));
    EXPECT_FALSE(control<QCheckBox>(d, "IDC_SKETCH")->isChecked());
    d->hide();
}

} // namespace properties_parabola_dialog_test
