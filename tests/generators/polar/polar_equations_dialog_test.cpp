// The options dialog of the polar and rectangular forms, offscreen: its
// texts, the curve boxes that follow the direction of conversion, the blank
// graph that follows graphing, and presets that change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MPolarEquationsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace polar_equations_dialog_test {

namespace {

using Set = MPolarEquationsGenerator;

// The order of these names is the order of the mark strings below, one character per box: "001010"
// means only typeCircle and typeParabola are checked.
const std::initializer_list<const char*> kCurves = {
    "typeLine", "typeLineHard", "typeCircle", "typeCircleHard", "typeParabola", "typeHyperbola"};

} // namespace

TEST(PolarEquationsDialog, FormAndTexts)
{
    // With no options changed, the dialog shows its defaults: circle and parabola, radians (index
    // 1 of the units list) and rectangular to polar (index 0 of the direction list).
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Polar and Rectangular Forms of Equations"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "unitsGroupBox")->title(), QString("Units"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox")->title(), QString("Curves"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Complexity")->title(), QString("Complexity"));
    EXPECT_EQ(control<QCheckBox>(d, "typeCircleHard")->text(), QString("Circle, hard"));
    EXPECT_EQ(control<QRadioButton>(d, "convertPolarToRectangular")->text(),
              QString("Convert equation from polar form to rectangular form"));
    EXPECT_EQ(control<QCheckBox>(d, "provideGraph")->text(), QString("Provide a blank graph"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("001010"));
    EXPECT_EQ(checkedIndex(d, {"degrees", "radians", "eitherUnits"}), 1);
    EXPECT_EQ(checkedIndex(d, {"convertRectangularToPolar", "convertPolarToRectangular"}), 0);
    d->hide();
}

TEST(PolarEquationsDialog, CurveBoxesFollowTheDirection)
{
    // The seed fixes what the sample questions at the end of the test draw.
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    // Choosing polar to rectangular is what enables the three hard curve boxes that are checked
    // just below.
    clickOption(control<QRadioButton>(d, "convertPolarToRectangular"));
    for (const char* name : {"typeLineHard", "typeCircleHard", "typeHyperbola"})
        EXPECT_TRUE(control<QCheckBox>(d, name)->isEnabled()) << name;
    // Each click toggles a box, so hyperbola goes on while circle and parabola go off, which
    // leaves "000001".
    clickOption(control<QCheckBox>(d, "typeHyperbola"));
    clickOption(control<QCheckBox>(d, "typeCircle"));
    clickOption(control<QCheckBox>(d, "typeParabola"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("000001"));
    // Back to rectangular to polar: the hard curves go, and with no easy
    // curve left the line is checked.
    clickOption(control<QRadioButton>(d, "convertRectangularToPolar"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    for (const char* name : {"typeLineHard", "typeCircleHard", "typeHyperbola"})
        EXPECT_FALSE(control<QCheckBox>(d, name)->isEnabled()) << name;
    // The record changes with the boxes, so the line is on and the dropped hyperbola is off there
    // as well.
    EXPECT_TRUE(d->record.typeLine);
    EXPECT_FALSE(d->record.typeHyperbola);
    // Unchecking the last curve checks the line again.
    clickOption(control<QCheckBox>(d, "typeLine"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    // The samples are drawn from the options that are left, line only.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(PolarEquationsDialog, TheBlankGraphFollowsGraphing)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // The blank graph box can only be used while the graph box is checked, and both start
    // unchecked.
    QCheckBox* blank = control<QCheckBox>(d, "provideGraph");
    QCheckBox* graph = control<QCheckBox>(d, "graphEquation");
    EXPECT_FALSE(blank->isEnabled());
    clickOption(graph);
    EXPECT_TRUE(blank->isEnabled());
    clickOption(blank);
    EXPECT_TRUE(d->record.provideGraph);
    // Taking graphing away also unchecks the blank graph and clears it in the record, not only
    // disables it.
    clickOption(graph);
    EXPECT_FALSE(blank->isEnabled());
    EXPECT_FALSE(blank->isChecked());
    EXPECT_FALSE(d->record.provideGraph);
    d->hide();
}

TEST(PolarEquationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice, degrees and a quantity of 4 are set first, so each preset can be checked
    // against fields it must not touch.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QRadioButton>(d, "degrees"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* curves;
        bool graphs;
        int complexity;
    };
    // Easy is the line alone with both graph boxes and complexity 1. Medium is circle and parabola
    // with no graphs and complexity 0. Hard is the three hard curves with complexity 1.
    for (const Case& c : {Case{"easy", "100000", true, 1}, Case{"medium", "001010", false, 0},
                          Case{"hard", "010101", false, 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kCurves), QString(c.curves));
        EXPECT_EQ(checkMarks(d, {"graphEquation", "provideGraph"}),
                  QString(c.graphs ? "11" : "00"));
        // Every preset puts the units back to radians (index 1), even though degrees was clicked
        // before the loop.
        EXPECT_EQ(checkedIndex(d, {"degrees", "radians", "eitherUnits"}), 1);
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(PolarEquationsDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    // typeParabola keeps its default of true, so the marks read line, parabola and hyperbola,
    // "100011".
    set.record.typeLine = true;
    set.record.typeCircle = false;
    // Complexity 1 shows as the second direction, polar to rectangular, and units 2 as
    // eitherUnits.
    set.record.complexity = 1;
    set.record.typeHyperbola = true;
    set.record.units = 2;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kCurves), QString("100011"));
    EXPECT_EQ(checkedIndex(d, {"degrees", "radians", "eitherUnits"}), 2);
    EXPECT_EQ(checkedIndex(d, {"convertRectangularToPolar", "convertPolarToRectangular"}), 1);
    d->hide();
}

} // namespace polar_equations_dialog_test
