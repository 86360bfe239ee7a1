// The options dialog of "Transformations with Matrices", offscreen: a kind
// and a mirror line always stay checked, the direction and mirror-line
// controls follow their kinds, the presets change only their fields, and a
// loaded set's options are shown.

#include "generators/functions/dialog_support.h"
#include "matrices_support.h"

#include "generators/matrices/MTransformationsTRVGenerator.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace transformations_dialog_test {

namespace {

using Set = MTransformationsTRVGenerator;

// Drives the options dialog of the transformations generator offscreen and checks its controls and
// record. The name lists below give each group of controls in the form's order, so checkMarks
// reads a group as a string of 1s and 0s and checkedIndex gives the position of the checked button
// within it. Each test seeds the generator, shows a dialog for a fresh set, works the controls by
// clicks or direct calls, reads the controls and the dialog's record, and hides the dialog at the
// end.
const std::initializer_list<const char*> kKinds = {"IDC_TRANSLATION", "IDC_DILATION",
                                                   "IDC_REFLECTION", "IDC_ROTATION"};
const std::initializer_list<const char*> kMirrors = {"IDC_AXES", "IDC_YX", "IDC_YNEGX"};
const std::initializer_list<const char*> kDirections = {"IDC_COUNTERCLOCKWISE", "IDC_CLOCKWISE",
                                                        "IDC_EITHER"};
const std::initializer_list<const char*> kTasks = {"IDC_RULE", "IDC_DRAWGRAPH",
                                                   "IDC_COORDINATES"};
const std::initializer_list<const char*> kGiven = {"IDC_GRAPH", "IDC_POINTS", "IDC_MATRIX"};

} // namespace

TEST(TransformationsDialog, AKindAndAMirrorLineStayChecked)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Transformations"));
    EXPECT_EQ(control<QCheckBox>(d, "IDC_YNEGX")->text(), QString::fromUtf8("y = \u2013 x"));
    // The first state shows every mirror line, graphs to draw on.
    EXPECT_EQ(checkMarks(d, kKinds), QString("1111"));
    EXPECT_EQ(checkMarks(d, kMirrors), QString("111"));
    EXPECT_EQ(checkedIndex(d, kTasks), 1);
    EXPECT_EQ(checkedIndex(d, kGiven), 0);
    EXPECT_EQ(checkedIndex(d, kDirections), 2);

    for (const char* name : kKinds)
        clickOption(control<QCheckBox>(d, name));
    // Starting from "1111", the four clicks uncheck each kind in turn; the last click would leave
    // none, so the dialog turns translations back on and only the first mark stays.
    EXPECT_EQ(checkMarks(d, kKinds), QString("1000"));
    EXPECT_EQ(d->record.includeTranslations, 1);
    // Reflections and rotations off: their controls are greyed, values kept.
    for (const char* name : kMirrors)
        EXPECT_FALSE(control<QCheckBox>(d, name)->isEnabled()) << name;
    EXPECT_FALSE(control<QLabel>(d, "labelReflectionReference")->isEnabled());
    for (const char* name : kDirections)
        EXPECT_FALSE(control<QRadioButton>(d, name)->isEnabled()) << name;
    EXPECT_FALSE(control<QLabel>(d, "labelRotateDirection")->isEnabled());
    // The direction keeps its earlier choice, index 2 in kDirections, while its buttons are
    // disabled.
    EXPECT_EQ(checkedIndex(d, kDirections), 2);

    // The last mirror line comes back even while reflections are off.
    for (const char* name : kMirrors)
        control<QCheckBox>(d, name)->setChecked(false);
    // setChecked gives no click, so optionsChanged is called directly to run the dialog's check on
    // a state with no mirror line.
    d->optionsChanged();
    // Axes, first in kMirrors, is the one turned back on, and the record follows.
    EXPECT_EQ(checkMarks(d, kMirrors), QString("100"));
    EXPECT_EQ(d->record.reflectAxes, 1);

    clickOption(control<QCheckBox>(d, "IDC_REFLECTION"));
    clickOption(control<QCheckBox>(d, "IDC_ROTATION"));
    for (const char* name : kMirrors)
        EXPECT_TRUE(control<QCheckBox>(d, name)->isEnabled()) << name;
    for (const char* name : kDirections)
        EXPECT_TRUE(control<QRadioButton>(d, name)->isEnabled()) << name;
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(TransformationsDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice, a quantity, a clockwise direction and unchecked dilations are set first, so
    // each preset can be seen to reset some of them and keep others.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("5");
    clickOption(control<QRadioButton>(d, "IDC_CLOCKWISE"));
    clickOption(control<QCheckBox>(d, "IDC_DILATION"));
    struct Case
    {
        const char* button;
        int task, given;
    };
    // Each preset sets its own task and given form: hard gives indexes 0 and 2, easy 1 and 0,
    // medium 2 and 2.
    for (const Case& c : {Case{"hard", 0, 2}, Case{"easy", 1, 0}, Case{"medium", 2, 2}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(checkedIndex(d, kTasks), c.task);
        EXPECT_EQ(checkedIndex(d, kGiven), c.given);
        EXPECT_EQ(checkMarks(d, kKinds), QString("1111"));
        // Every preset checks all kinds, the axes and y = x but not y = –x, and selects direction
        // index 2, undoing the clockwise choice and the unchecked dilations made above.
        EXPECT_EQ(checkMarks(d, kMirrors), QString("110"));
        EXPECT_EQ(checkedIndex(d, kDirections), 2);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("5"));
    }
    d->hide();
}

TEST(TransformationsDialog, ALoadedSetsOptionsAreShown)
{
    runtimeSrand(2);
    Set set;
    // The stored values are passed without naming their fields; the checks below read back the
    // given form, direction, task, kinds, mirror lines and answer format they produce.
    ASSERT_TRUE(tryLoadObject(
        withOptionBytes<Set>(ints({1, 1, 1, 0, 2, 0, 1, 1, 0, 0, 1, 1})), set));
    auto* d = showDialog(set);
    EXPECT_EQ(checkedIndex(d, kGiven), 1);
    EXPECT_EQ(checkedIndex(d, kDirections), 0);
    EXPECT_EQ(checkedIndex(d, kTasks), 2);
    // Translations, dilations, reflections, rotations in the form's order.
    EXPECT_EQ(checkMarks(d, kKinds), QString("0011"));
    EXPECT_EQ(checkMarks(d, kMirrors), QString("011"));
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace transformations_dialog_test
