// The options dialog of "Right triangle trig: Finding angles and sides",
// offscreen: the largest side beside the slider, presets that change only
// their fields, and a loaded set's dialog showing its options.

#include "dialog_support.h"

#include "document/MExpQuestion.h"
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

namespace right_triangle_angles_sides_dialog_test {

namespace {

using Record = MRightTriTrigAnglesSidesOptionsRecord;
using Set = MRightTriTrigAnglesSidesGeneratorTRV;

// Fetches the set's dialog and copies the set's options into it before showing it, so a test that
// reads the controls sees the set's stored options; quantity is set to 8 before the dialog is
// shown.
MRightTriTrigAnglesSidesOptionsTRV* showDialog(Set& set)
{
    MRightTriTrigAnglesSidesOptionsTRV* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 8;
    dialog->show();
    return dialog;
}

} // namespace

TEST(RightTriangleAnglesSidesDialog, TheRangeLabelFollowsTheSlider)
{
    // A fixed seed keeps the sampled questions the same on every run.
    runtimeSrand(4);
    Set set;
    MRightTriTrigAnglesSidesOptionsTRV* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Right Triangle Trig: Finding Angles and Sides"));
    auto* slider = control<QSlider>(d, "numRange");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(slider->value(), 3);
    // Each pair is a slider position and the largest side the label should show: position 0 shows
    // 10, 6 shows 25 and 9 shows 100.
    for (const auto& [position, shown] : {std::pair{0, "10"}, {6, "25"}, {9, "100"}}) {
        slider->setValue(position);
        // optionsChanged is called by hand after setValue, and both the label and
        // record.sizeOfNumbers are checked against the new position.
        d->optionsChanged();
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(), QString(shown));
        EXPECT_EQ(d->record.sizeOfNumbers, position);
    }
    // Text questions at the smallest size: samples state no side above 10.
    slider->setValue(0);
    // The text format button sets diagramFormat to 1 and the side button sets complexity to
    // kFindSide, as the next two checks confirm.
    clickOption(control<QRadioButton>(d, "IDC_TEXT"));
    clickOption(control<QRadioButton>(d, "IDC_SIDE"));
    EXPECT_EQ(d->record.diagramFormat, 1);
    EXPECT_EQ(d->record.complexity, Record::kFindSide);
    const QList<const MQuestion*> made = samples(*d);
    ASSERT_FALSE(made.isEmpty());
    for (const MQuestion* q : made) {
        // The tens place of the second signature entry carries the complexity, so dividing by 10
        // recovers it.
        EXPECT_EQ(q->signature()[1] / 10, Record::kFindSide);
        const auto* e = dynamic_cast<const MExpQuestion*>(q);
        ASSERT_NE(e, nullptr);
        const QString asked = e->question().plainText().toQString();
        // The pattern matches a side letter a, b or c that follows no other letter, then " = " and
        // a number. For example, "b = 7.5" captures 7.5, which must not exceed 10 at slider
        // position 0.
        const auto side = QRegularExpression("(?:^|[^A-Za-z])[abc] = ([0-9.]+)").match(asked);
        ASSERT_TRUE(side.hasMatch()) << asked.toStdString();
        EXPECT_LE(side.captured(1).toDouble(), 10) << asked.toStdString();
    }
    d->hide();
}

TEST(RightTriangleAnglesSidesDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(5);
    Set set;
    MRightTriTrigAnglesSidesOptionsTRV* d = showDialog(set);
    // Multiple choice and a quantity of 6 are set first, so the loop can check that no preset
    // changes them.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        int size;
        const char* format;
        bool units;
        const char* complexity;
    };
    // Each case names a preset button and the slider size, format, units setting and complexity
    // that button should leave.
    for (const Case& c : {Case{"medium", 3, "IDC_DIAGRAM", true, "IDC_SOLVE"},
                          Case{"hard", 3, "IDC_TEXT", true, "IDC_SOLVE"},
                          Case{"easy", 2, "IDC_DIAGRAM", false, "IDC_ANGLE"}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QSlider>(d, "numRange")->value(), c.size);
        // The label must match Record::maxSideLength for the preset's size, so it follows the
        // slider rather than a fixed string.
        EXPECT_EQ(control<QLabel>(d, "rangeLabel")->text(),
                  QString::number(Record::maxSideLength(c.size)));
        EXPECT_TRUE(control<QRadioButton>(d, c.format)->isChecked());
        EXPECT_EQ(control<QCheckBox>(d, "IDC_UNITS")->isChecked(), c.units);
        EXPECT_TRUE(control<QRadioButton>(d, c.complexity)->isChecked());
        // The question type and the quantity stay.
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

TEST(RightTriangleAnglesSidesDialog, ALoadedSetsDialogShowsItsOptions)
{
    runtimeSrand(6);
    Set source;
    // Every option is moved off its default, so a dialog showing these values can only come from
    // the stored set and not from a fresh one.
    source.record.sizeOfNumbers = 7;
    source.record.diagramFormat = 1;
    source.record.complexity = Record::kSolve;
    source.record.includeUnits = 1;
    source.multipleChoice = 1;
    Set set;
    ASSERT_TRUE(tryLoadObject(storeObject(source), set));
    MRightTriTrigAnglesSidesOptionsTRV* d = showDialog(set);
    // The whole record is compared first, then each control that shows a part of it.
    EXPECT_TRUE(d->record == source.record);
    EXPECT_EQ(control<QSlider>(d, "numRange")->value(), 7);
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_SOLVE")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_UNITS")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    // Every sample must follow the loaded options: the solving complexity, multiple-choice answers
    // and the "Solve: " prompt.
    for (const MQuestion* q : samples(*d)) {
        EXPECT_EQ(q->signature()[1] / 10, Record::kSolve);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        EXPECT_EQ(q->prompt().toQString(), QString("Solve: "));
    }
    d->hide();
}

} // namespace right_triangle_angles_sides_dialog_test
