// The options dialog of "Parabolas, writing equations", offscreen: the
// answer's form never the form the question gives, function notation only
// where the forms allow it, the presets changing only their fields, and a
// loaded set's options shown.

#include "generators/functions/dialog_support.h"

#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "util/core/Random.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace equations_parabola_dialog_test {

namespace {

using Set = MEquationsParabolaTRVGenerator;

// The order of each list is the index that checkedIndex and enabledMarks go by. For the forms it
// is also the value record.equationForm holds, since the tests compare both with the same number.
const std::initializer_list<const char*> kForms = {"IDC_STANDARD", "IDC_VERTEXFORM",
                                                   "IDC_INTERCEPTFORM", "IDC_TRANSFORMATIONAL",
                                                   "IDC_CONICFORM"};
const std::initializer_list<const char*> kOrientations = {"IDC_UPDOWN", "IDC_LEFTRIGHT",
                                                          "IDC_EITHER"};
const std::initializer_list<const char*> kNotations = {"IDC_NOTATIONY", "IDC_NOTATIONFX"};

// Qt's setCurrentIndex emits its change signal only when the index differs, so the dialog reacts
// to a given kind only when choosing it changes the pick.
void choose(QWidget* d, int given)
{
    control<QComboBox>(d, "IDC_GIVENCOMBO")->setCurrentIndex(given);
}

// Gives one character per button, in the order of names: '1' when the button is enabled and '0'
// when not. For example, "10111" means only the second button is disabled, and an empty list gives
// an empty string.
QString enabledMarks(QWidget* d, std::initializer_list<const char*> names)
{
    QString marks;
    for (const char* name : names)
        marks += control<QAbstractButton>(d, name)->isEnabled() ? '1' : '0';
    return marks;
}

} // namespace

// A fresh set opens on given kind 8 of the 17 (Vertex / Focus), with the vertex form, the first
// orientation and y = notation checked.
TEST(EquationsParabolaDialog, FormAndTexts)
{
    runtimeSrand(1);
    Set set;
    auto* d = showDialog(set);
    EXPECT_EQ(d->windowTitle(), QString("Equations of Parabolas"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Options")->title(), QString("Options"));
    EXPECT_EQ(control<QGroupBox>(d, "groupBox_Write_the_equation_in")->title(),
              QString("Write the equation in"));
    QComboBox* given = control<QComboBox>(d, "IDC_GIVENCOMBO");
    ASSERT_EQ(given->count(), 17);
    EXPECT_EQ(given->itemText(8), QString("Vertex / Focus"));
    EXPECT_EQ(given->itemText(16),
              QString("Vertex / Axis of symmetry / Length of latus rectum / Sign of a"));
    EXPECT_EQ(given->currentIndex(), 8);
    EXPECT_EQ(checkedIndex(d, kForms), 1);
    EXPECT_EQ(checkedIndex(d, kOrientations), 0);
    EXPECT_EQ(checkedIndex(d, kNotations), 0);
    d->hide();
}

TEST(EquationsParabolaDialog, AGivenFormIsNeverAsked)
{
    runtimeSrand(2);
    Set set;
    auto* d = showDialog(set);
    // In these cases given kinds 0 to 4 disable the form of the same index. A checked form that
    // becomes disabled moves one index down, or from 0 up to 1; for example, given 3 with form 3
    // checked leaves form 2.
    struct Case
    {
        int given;
        int formBefore;
        int formAfter;
        const char* enabled;
    };
    // The form the question gives is disabled; an answer in it moves on.
    const Case cases[] = {
        {1, 1, 0, "10111"}, {0, 0, 1, "01111"}, {2, 2, 1, "11011"},
        {3, 3, 2, "11101"}, {4, 4, 3, "11110"}, {8, 4, 4, "11111"},
    };
    // Each case checks a form first and then picks the given kind, so it sees whether the dialog
    // moves the answer away from a form that has just been disabled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        clickOption(control<QRadioButton>(d, *(kForms.begin() + c.formBefore)));
        choose(d, c.given);
        EXPECT_EQ(checkedIndex(d, kForms), c.formAfter);
        EXPECT_EQ(d->record.equationForm, c.formAfter);
        EXPECT_EQ(enabledMarks(d, kForms), QString(c.enabled));
        // Returning to kind 8, where all five forms are enabled, gives every case the same start.
        // In the last case kind 8 is already current, so choosing it changes nothing and form 4,
        // checked just before, stays.
        choose(d, 8);
    }
    d->hide();
}

// Function notation is cleared, and both its buttons and its group are disabled, for the
// transformational answer form and for given kind 4. The standard form or given kind 0 enables
// both buttons again.
TEST(EquationsParabolaDialog, FunctionNotationOnlyWhereFormsAllowIt)
{
    runtimeSrand(3);
    Set set;
    auto* d = showDialog(set);
    clickOption(control<QRadioButton>(d, "IDC_NOTATIONFX"));
    EXPECT_EQ(d->record.notation, 1);
    clickOption(control<QRadioButton>(d, "IDC_TRANSFORMATIONAL"));
    EXPECT_EQ(checkedIndex(d, kNotations), 0);
    EXPECT_EQ(d->record.notation, 0);
    EXPECT_EQ(enabledMarks(d, kNotations), QString("00"));
    EXPECT_FALSE(control<QGroupBox>(d, "groupBox_Notation")->isEnabled());
    clickOption(control<QRadioButton>(d, "IDC_STANDARD"));
    EXPECT_EQ(enabledMarks(d, kNotations), QString("11"));
    clickOption(control<QRadioButton>(d, "IDC_NOTATIONFX"));
    // A general conic equation in the question: no function notation.
    choose(d, 4);
    EXPECT_EQ(checkedIndex(d, kNotations), 0);
    EXPECT_EQ(enabledMarks(d, kNotations), QString("00"));
    choose(d, 0);
    EXPECT_EQ(enabledMarks(d, kNotations), QString("11"));
    // The preview samples are still produced after all these switches.
    EXPECT_FALSE(samples(*d).isEmpty());
    d->hide();
}

TEST(EquationsParabolaDialog, PresetsChangeOnlyTheirFields)
{
    runtimeSrand(4);
    Set set;
    auto* d = showDialog(set);
    // Multiple choice and a quantity of 6 are set before any preset, so each preset can be seen to
    // leave them as they were.
    clickOption(control<QRadioButton>(d, "multipleChoice"));
    d->quantityEdit->setText("6");
    struct Case
    {
        const char* button;
        int given, orientation, form;
    };
    // easy picks given kind 6 with the first orientation, while medium picks 9 and hard picks 13,
    // both with the third orientation. All three keep the vertex form and y = notation.
    for (const Case& c : {Case{"easy", 6, 0, 1}, Case{"medium", 9, 2, 1}, Case{"hard", 13, 2, 1}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(control<QPushButton>(d, c.button), Qt::LeftButton);
        EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), c.given);
        EXPECT_EQ(checkedIndex(d, kOrientations), c.orientation);
        EXPECT_EQ(checkedIndex(d, kForms), c.form);
        EXPECT_EQ(checkedIndex(d, kNotations), 0);
        EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
        EXPECT_EQ(d->quantityEdit->text(), QString("6"));
    }
    d->hide();
}

TEST(EquationsParabolaDialog, ALoadedSetShowsItsOptions)
{
    Set set;
    set.record.givenKind = 12;
    set.record.orientation = 1;
    set.record.notation = 1;
    set.record.equationForm = 2;
    set.multipleChoice = 1;
    // The record and multipleChoice are filled in before the dialog opens, so each control checked
    // below can only show what the set holds.
    auto* d = showDialog(set);
    EXPECT_EQ(control<QComboBox>(d, "IDC_GIVENCOMBO")->currentIndex(), 12);
    EXPECT_EQ(checkedIndex(d, kOrientations), 1);
    EXPECT_EQ(checkedIndex(d, kNotations), 1);
    EXPECT_EQ(checkedIndex(d, kForms), 2);
    EXPECT_TRUE(control<QRadioButton>(d, "multipleChoice")->isChecked());
    d->hide();
}

} // namespace equations_parabola_dialog_test
