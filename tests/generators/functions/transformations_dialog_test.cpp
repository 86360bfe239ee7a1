// The options dialog of "Transformations of graphs", offscreen: the
// slider's word, the rules that keep a parent and a kind, presets that
// change only their fields, and a sub-kind's dialog.

#include "dialog_support.h"
#include "functions_support.h"

#include "generators/functions/MTransformationsOfGraphsGenerator.h"
#include "util/core/Random.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace transformations_dialog_test {

namespace {

using Set = MTransformationsOfGraphsGenerator;

// The six parent boxes in the order the mark strings read them; by default every one but the
// greatest integer is checked (111110).
const std::initializer_list<const char*> kParents = {"fxSquared",    "fxCubed",
                                                     "fxReciprocal", "fxSquareRoot",
                                                     "fxAbsoluteValue", "fxGreatestInteger"};
const std::initializer_list<const char*> kKinds = {"useTranslations", "useDilations",
                                                   "useReflections"};
// The six question kinds in radio order; checkedIndex is the position of the checked one, with 0
// for the first.
const std::initializer_list<const char*> kComplexities = {
    "givenTwoGraphsDescribe",   "givenTwoGraphsWriteEquations", "givenTwoEquationsDescribe",
    "givenEquationSketchGraph", "givenGraphWriteEquation",      "givenDescriptionWriteEquation"};

} // namespace

// The label beside the slider names positions 0 to 3 with one of four words, and the record's
// count follows the slider.
TEST(TransformationsOfGraphsDialog, TheSliderNamesItsPosition)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->objectName(), QString("MTransformationsOfGraphsOptions"));
    EXPECT_EQ(d->windowTitle(), QString("Transformations of Graphs"));
    QLabel* word = control<QLabel>(d, "numTransformationsDescription");
    QSlider* slider = control<QSlider>(d, "numTransformations");
    EXPECT_EQ(word->text(), QString("Few"));
    // Indexed by slider position, so the starting "Few" is position 1.
    const char* words[4] = {"One", "Few", "Many", "Max"};
    // Moved by the keyboard, as a teacher might.
    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_End, 3}, {Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}};
    // End goes to 3, Home to 0, and each Right steps up one, so every word is reached.
    for (const auto& [key, position] : moves) {
        QTest::keyClick(slider, key);
        ASSERT_EQ(slider->value(), position);
        // The dialog reads the slider once it has moved.
        QTest::qWait(0);
        EXPECT_EQ(word->text(), QString(words[position]));
        EXPECT_EQ(d->record.numTransformations, position);
    }
    // A count outside 0 to 3 has no word.
    EXPECT_EQ(MTransformationsOfGraphsOptions::countWord(7), QString());
    d->hide();
}

// Unchecking every parent still leaves the square, and clicking every kind still leaves
// translations, so a question always keeps a parent and a kind of transformation.
TEST(TransformationsOfGraphsDialog, AParentAndAKindStay)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(checkMarks(d, kParents), QString("111110"));
    for (const char* name : kParents)
        if (control<QCheckBox>(d, name)->isChecked())
            clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kParents), QString("100000"));
    for (const char* name : kKinds)
        clickOption(control<QCheckBox>(d, name));
    EXPECT_EQ(checkMarks(d, kKinds), QString("100"));
    EXPECT_TRUE(d->record.fxSquared);
    EXPECT_TRUE(d->record.useTranslations);
    d->hide();
}

// The provide-graph box is clicked before each preset in whatever state it is in, and every preset
// leaves it unchecked. The multiple-choice format and the quantity 9 stay.
TEST(TransformationsOfGraphsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    clickOption(control<QCheckBox>(d, "provideGraph"));
    d->quantityEdit->setText("9");
    struct Case
    {
        const char* button;
        const char* parents;
        int slider;
        int complexity;
    };
    // Easy gives the square root only, the slider at One and the first question kind. Medium gives
    // the default parents, Few and the third kind. Hard gives all six parents, Max and the last
    // kind. Every preset checks all three kinds.
    for (const Case& c : {Case{"easy", "000100", 0, 0}, Case{"medium", "111110", 1, 2},
                          Case{"hard", "111111", 3, 5}}) {
        SCOPED_TRACE(c.button);
        clickOption(control<QCheckBox>(d, "provideGraph"));
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkMarks(d, kParents), QString(c.parents));
        EXPECT_EQ(checkMarks(d, kKinds), QString("111"));
        EXPECT_FALSE(control<QCheckBox>(d, "provideGraph")->isChecked());
        EXPECT_EQ(control<QSlider>(d, "numTransformations")->value(), c.slider);
        EXPECT_EQ(checkedIndex(d, kComplexities), c.complexity);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("9"));
    }
    d->hide();
}

TEST(TransformationsOfGraphsDialog, ASubKindsDialogShowsItsPreset)
{
    runtimeSrand(4);
    // The sub-kind is made from its class name. Its dialog opens with reflections as the only kind
    // and still makes samples.
    const auto set = createByName<Set>("MTransformationsOfGraphsReflectionsGenerator");
    ASSERT_NE(set, nullptr);
    auto* d = showDialog(*set);
    EXPECT_EQ(checkMarks(d, kKinds), QString("001"));
    const QList<const MQuestion*> made = samples(*d);
    EXPECT_FALSE(made.isEmpty());
    d->hide();
}

} // namespace transformations_dialog_test
