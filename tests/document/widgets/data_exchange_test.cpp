// The data exchange between controls and variables, radio groups with and
// without a button group, the quiet setters, and a dialog saving on OK only.

#include "document/widgets/MDataExchange.h"
#include "document/widgets/MMFCDialog.h"
#include "object/CString.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace data_exchange_test {

TEST(DataExchange, LineEditsSlidersChecksAndTexts)
{
    QLineEdit edit;
    int value = 99;
    struct Case
    {
        const char* text;
        int saved;
    };
    // Saving with MDataExchange(true) writes the edit's text into the variable: text that is not a
    // number, the empty text among it, saves 0, and a sign is kept, so "-7" gives -7.
    for (const Case& c : {Case{"abc", 0}, Case{"12", 12}, Case{"", 0}, Case{"-7", -7}}) {
        edit.setText(c.text);
        MDataExchange save(true);
        exchangeLineEditInt(&save, &edit, &value);
        EXPECT_EQ(value, c.saved) << c.text;
    }
    value = 5;
    // MDataExchange(false) loads instead: the variable goes into the control, so 5 shows as "5".
    MDataExchange load(false);
    exchangeLineEditInt(&load, &edit, &value);
    EXPECT_EQ(edit.text(), QString("5"));

    QSlider slider;
    slider.setRange(0, 10);
    int position = 7;
    exchangeSliderValue(&load, &slider, &position);
    EXPECT_EQ(slider.value(), 7);
    slider.setValue(3);
    MDataExchange save(true);
    exchangeSliderValue(&save, &slider, &position);
    EXPECT_EQ(position, 3);

    QCheckBox box;
    // A nonzero value such as 4 checks the box, and an unchecked box saves as 0.
    int flag = 4;
    exchangeCheckInt(&load, &box, &flag);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    exchangeCheckInt(&save, &box, &flag);
    EXPECT_EQ(flag, 0);
    bool on = true;
    exchangeCheckBool(&load, &box, &on);
    EXPECT_TRUE(box.isChecked());

    QPlainTextEdit plain;
    // The spy shows that loading text into the plain edit emits no textChanged.
    QSignalSpy changed(&plain, &QPlainTextEdit::textChanged);
    CString text("caf\xC3\xA9");
    exchangePlainText(&load, &plain, &text);
    EXPECT_EQ(plain.toPlainText(), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(changed.count(), 0);
    plain.setPlainText("x\ny");
    exchangePlainText(&save, &plain, &text);
    EXPECT_EQ(text, CString("x\ny"));
}

TEST(DataExchange, ComboBoxesLoadQuietly)
{
    QComboBox box;
    box.addItems({"one", "two", "three"});
    // The loads below must emit no currentIndexChanged; the two signals expected at the end come
    // from the test's own two setCurrentIndex calls.
    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    MDataExchange load(false);
    MDataExchange save(true);
    int index = 2;
    exchangeComboIndex(&load, &box, &index);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    box.setCurrentIndex(1);
    exchangeComboIndex(&save, &box, &index);
    EXPECT_EQ(index, 1);

    CString text("three");
    // exchangeComboData loads by matching the variable against the item texts, so "three" selects
    // index 2.
    exchangeComboData(&load, &box, &text);
    EXPECT_EQ(box.currentIndex(), 2);
    // Exact and case-sensitive: no item is current.
    text = "Three";
    exchangeComboData(&load, &box, &text);
    EXPECT_EQ(box.currentIndex(), -1);
    box.setCurrentIndex(0);
    exchangeComboData(&save, &box, &text);
    EXPECT_EQ(text, CString("one"));
    EXPECT_EQ(changed.count(), 2);
}

TEST(DataExchange, RadioRunsWithoutAGroup)
{
    QWidget parent;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    auto* third = new QRadioButton(&parent);
    new QLabel(&parent);
    // The label splits the parent's children, so alone forms a run of its own, apart from first,
    // second and third.
    auto* alone = new QRadioButton(&parent);
    second->setChecked(true);
    MDataExchange save(true);
    int value = -5;
    // Without a button group, the run is the neighbouring radio siblings of the given button, so
    // saving through third stores second's position, 1.
    exchangeRadioIndex(&save, third, &value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(radioButtonIndex(first), 1);
    // Separated by another widget: a run of its own, with nothing checked.
    EXPECT_EQ(radioButtonIndex(alone), -2);
    // A negative index from a run with nothing checked leaves the variable as it was, 1.
    exchangeRadioIndex(&save, alone, &value);
    EXPECT_EQ(value, 1);
    alone->setChecked(true);
    EXPECT_EQ(radioButtonIndex(alone), 0);
    // Two checked in one run (buttons that are not exclusive).
    for (QRadioButton* b : {first, second, third})
        b->setAutoExclusive(false);
    first->setChecked(true);
    second->setChecked(true);
    EXPECT_EQ(radioButtonIndex(third), -1);

    // checkRadioButtonByIndex counts from the run's start and refuses indexes outside the run,
    // here 0 to 2.
    EXPECT_TRUE(checkRadioButtonByIndex(first, 0));
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(checkRadioButtonByIndex(first, 3));
    EXPECT_FALSE(checkRadioButtonByIndex(first, -1));
}

TEST(DataExchange, RadioButtonGroups)
{
    QWidget parent;
    QButtonGroup group;
    QRadioButton* buttons[3];
    for (auto*& b : buttons) {
        b = new QRadioButton(&parent);
        group.addButton(b);
    }
    MDataExchange save(true);
    MDataExchange load(false);
    // Starting at 7 shows whether a save with nothing checked wrote anything.
    int value = 7;
    // No checked button: the variable keeps its value.
    EXPECT_EQ(radioButtonIndex(buttons[0]), -3);
    exchangeRadioIndex(&save, buttons[0], &value);
    EXPECT_EQ(value, 7);
    value = 2;
    // Loading 2 checks the group's third button.
    exchangeRadioIndex(&load, buttons[0], &value);
    EXPECT_TRUE(buttons[2]->isChecked());
    // Any button of the group finds the group's checked button, so saving through buttons[1] still
    // gives 2.
    exchangeRadioIndex(&save, buttons[1], &value);
    EXPECT_EQ(value, 2);
    // Index 3 of three: refused, nothing changes.
    EXPECT_FALSE(checkRadioButtonByIndex(buttons[0], 3));
    EXPECT_TRUE(buttons[2]->isChecked());
    // The group is exclusive, so checking index 0 unchecks the third button.
    EXPECT_TRUE(checkRadioButtonByIndex(buttons[0], 0));
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
}

TEST(DataExchange, QuietSettersKeepTheBlockingState)
{
    QSpinBox spin;
    QSignalSpy spun(&spin, qOverload<int>(&QSpinBox::valueChanged));
    setSpinBoxValueQuietly(&spin, 5);
    EXPECT_EQ(spin.value(), 5);
    EXPECT_EQ(spun.count(), 0);
    EXPECT_FALSE(spin.signalsBlocked());
    // The quiet setters must restore the earlier blocking state rather than turn blocking off: a
    // spin box blocked beforehand stays blocked.
    spin.blockSignals(true);
    setSpinBoxValueQuietly(&spin, 6);
    EXPECT_TRUE(spin.signalsBlocked());

    QLineEdit edit;
    QSignalSpy edited(&edit, &QLineEdit::textChanged);
    setLineEditTextQuietly(&edit, CString("quiet"));
    EXPECT_EQ(edit.text(), QString("quiet"));
    EXPECT_EQ(edited.count(), 0);

    QDoubleSpinBox doubleSpin;
    QSignalSpy doubled(&doubleSpin, qOverload<double>(&QDoubleSpinBox::valueChanged));
    setDoubleSpinBoxValueQuietly(&doubleSpin, 2.5);
    EXPECT_EQ(doubleSpin.value(), 2.5);
    EXPECT_EQ(doubled.count(), 0);
    EXPECT_FALSE(doubleSpin.signalsBlocked());
    doubleSpin.blockSignals(true);
    // The same rule for the double spin box: blocked before, blocked after.
    setDoubleSpinBoxValueQuietly(&doubleSpin, 3.5);
    EXPECT_TRUE(doubleSpin.signalsBlocked());
}

namespace {

// One line edit bound to one variable.
class OneValueDialog : public MMFCDialog
{
public:
    // The edit is a child of the dialog, so the dialog owns and deletes it.
    OneValueDialog() { edit = new QLineEdit(this); }
    // The base exchange runs first, then the line edit is bound to value in whichever direction dx
    // gives.
    void DoDataExchange(MDataExchange* dx) override
    {
        MMFCDialog::DoDataExchange(dx);
        exchangeLineEditInt(dx, edit, &value);
    }
    QLineEdit* edit;
    int value = 1;
};

} // namespace

TEST(DataExchange, OkSavesAndCancelLeavesTheVariables)
{
    for (bool ok : {true, false}) {
        OneValueDialog dialog;
        // UpdateData(false) loads value into the edit before the dialog is shown.
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.edit->text(), QString("1"));
        // The zero-delay timer fires once exec's event loop runs, types 42 and closes the dialog;
        // the test expects only accept to save 42 back, while reject keeps 1.
        QTimer::singleShot(0, [&] {
            dialog.edit->setText("42");
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), ok ? 1 : 0);
        EXPECT_EQ(dialog.value, ok ? 42 : 1);
        // The dialog must not show the context-help button in its title bar.
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    }
}

} // namespace data_exchange_test
