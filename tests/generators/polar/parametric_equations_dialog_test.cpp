// The options dialog of the parametric equations, offscreen: its texts, the
// curve boxes each problem kind offers, the graphing boxes of the sketching
// kinds, and presets that change only their fields.

#include "generators/functions/dialog_support.h"

#include "generators/polar/MParametricEquationsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace parametric_equations_dialog_test {

namespace {

using Set = MParametricEquationsGenerator;

// The curve boxes in the order checkMarks reads them; the default "100111" checks the first box
// and the last three.
const std::initializer_list<const char*> kCurves = {
    "typeNoTrig", "typeParabolasIntervals", "typeParabolasRestricted", "typeCircles", "typeSinCos",
    "typeSecTan"};
// The graph box, then the boxes for parameter values and for arrows.
const std::initializer_list<const char*> kGraphing = {"provideGraph", "checkBoxIndicateT",
                                                      "checkBoxIndicateD"};

} // namespace

TEST(ParametricEquationsDialog, FormAndTexts)
{
    Set set;
    auto* d = showDialog(set);
    // Titles and texts of the named widgets as the form shows them.
    EXPECT_EQ(d->windowTitle(), QString("Parametric Equations"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_2")->title(), QString("Shifted Curves"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_3")->title(), QString("Parameters"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_4")->title(), QString("Graphing"));
    EXPECT_EQ(control<QLabel>(d, "label_2")->text(),
              QString("Given a rectangular equation and a parameter:"));
    EXPECT_EQ(control<QCheckBox>(d, "typeSinCos")->text(), QString("Ellipses"));
    EXPECT_EQ(control<QCheckBox>(d, "checkBoxIndicateT")->text(), QString("Show parameter values"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("100111"));
    // The problem kinds in the dialog's order; a new set starts at the second, writing given
    // parametric equations in rectangular form.
    EXPECT_EQ(checkedIndex(d, {"givenParametricSketchCurve", "givenParametricWriteRectangular",
                               "givenParametricWriteAndSketch", "givenRectangularWriteParametric",
                               "givenRectangularWriteAndSketch", "givenGraphWriteParametric"}),
              1);
    d->hide();
}

TEST(ParametricEquationsDialog, KindsOfferTheirCurvesAndGraphing)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    // Writing parametric equations from a rectangular one: parabolas only,
    // and switching back does not check the conics again.
    clickOption(control<QRadioButton>(d, "givenRectangularWriteParametric"));
    // Only the first box stays checked, and the conic boxes are disabled.
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    for (const char* name : {"typeCircles", "typeSinCos", "typeSecTan"})
        EXPECT_FALSE(control<QCheckBox>(d, name)->isEnabled()) << name;
    // Checking the interval parabolas here shows that the graph kind, which offers no interval
    // parabola, unchecks and disables it.
    clickOption(control<QCheckBox>(d, "typeParabolasIntervals"));
    clickOption(control<QRadioButton>(d, "givenGraphWriteParametric"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    EXPECT_FALSE(control<QCheckBox>(d, "typeParabolasIntervals")->isEnabled());
    // The conics are enabled again but stay unchecked.
    EXPECT_TRUE(control<QCheckBox>(d, "typeCircles")->isEnabled());
    // Unchecking the last curve checks the parabolas again.
    clickOption(control<QCheckBox>(d, "typeNoTrig"));
    EXPECT_EQ(checkMarks(d, kCurves), QString("100000"));
    // Sketching: arrows only with parameter values.
    clickOption(control<QRadioButton>(d, "givenParametricSketchCurve"));
    // Sketching enables the graph box, but the arrow box stays disabled until parameter values are
    // shown.
    EXPECT_TRUE(control<QCheckBox>(d, "provideGraph")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(d, "checkBoxIndicateD")->isEnabled());
    clickOption(control<QCheckBox>(d, "checkBoxIndicateT"));
    EXPECT_TRUE(control<QCheckBox>(d, "checkBoxIndicateD")->isEnabled());
    clickOption(control<QCheckBox>(d, "checkBoxIndicateD"));
    // The graph box is unchecked; parameter values and arrows are both checked.
    EXPECT_EQ(checkMarks(d, kGraphing), QString("011"));
    // Writing in rectangular form: the graphing boxes are disabled and keep
    // their values.
    clickOption(control<QRadioButton>(d, "givenParametricWriteRectangular"));
    EXPECT_FALSE(control<QCheckBox>(d, "checkBoxIndicateT")->isEnabled());
    EXPECT_EQ(checkMarks(d, kGraphing), QString("011"));
    // The dialog still shows samples after these changes.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(ParametricEquationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity set by hand, which no preset may change.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("4");
    struct Case
    {
        const char* button;
        const char* curves;
        const char* graphing;
        int complexity, shift, parameters;
    };
    // Easy: only the first curve, all graphing, kind 0; medium: the default curves, no graphing,
    // kind 1, harder parameters; hard: as medium with shifted curves and all graphing.
    for (const Case& c :
         {Case{"easy", "100000", "111", 0, 0, 0}, Case{"medium", "100111", "000", 1, 0, 1},
          Case{"hard", "100111", "111", 1, 1, 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kCurves), QString(c.curves));
        EXPECT_EQ(checkMarks(d, kGraphing), QString(c.graphing));
        EXPECT_EQ(d->record.complexity, c.complexity);
        EXPECT_EQ(d->record.shift, c.shift);
        EXPECT_EQ(d->record.parameters, c.parameters);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("4"));
    }
    d->hide();
}

TEST(ParametricEquationsDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    set.record.complexity = 4;
    // Only the first and the third curve remain checked, as "101000" expects.
    set.record.typeCircles = set.record.typeSinCos = set.record.typeSecTan = false;
    set.record.typeParabolasRestricted = true;
    set.record.shift = 2;
    set.record.parameters = 1;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kCurves), QString("101000"));
    // Shift 2 shows the third shift radio and parameters 1 the second parameter radio.
    EXPECT_EQ(
        checkedIndex(d, {"radioButtonShiftNo", "radioButtonShiftYes", "radioButtonShiftSometimes"}),
        2);
    EXPECT_EQ(checkedIndex(d, {"radioButtonParameterEasy", "radioButtonParameterHarder",
                               "radioButtonParameterEither"}),
              1);
    // Complexity 4 selects writing parametric equations from a rectangular one and sketching.
    EXPECT_TRUE(control<QRadioButton>(d, "givenRectangularWriteAndSketch")->isChecked());
    d->hide();
}

} // namespace parametric_equations_dialog_test
