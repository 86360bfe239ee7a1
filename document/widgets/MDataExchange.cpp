/*
 * Moves values between dialog controls and variables in the direction set by the MDataExchange's
 * save flag. Helpers find a radio button's position in its group or sibling run, and setters
 * change controls with their signals blocked. Each exchange function returns at once when given a
 * null control or variable. Radio buttons without a QButtonGroup are grouped by radioRun, which
 * radioButtonIndex and checkRadioButtonByIndex both use, so saving and loading count positions the
 * same way.
 */
#include "document/widgets/MDataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

// The run of neighbouring radio buttons among the parent's children that
// holds the button (the button alone when it has no parent).
QList<QAbstractButton*> radioRun(QAbstractButton* button)
{
    QList<QAbstractButton*> run;
    QObject* parent = button->parent();
    if (!parent) {
        run.append(button);
        return run;
    }
    const QObjectList& children = parent->children();
    // The scan starts at the button and widens one child at a time in each direction while the
    // neighbour is a QRadioButton. With children [label, r1, r2, r3, edit] and r2 given, first
    // stops at r1 and last at r3, so the run is r1, r2, r3.
    const int at = children.indexOf(button);
    int first = at;
    while (first > 0 && qobject_cast<QRadioButton*>(children.at(first - 1)))
        --first;
    int last = at;
    while (last + 1 < children.size() && qobject_cast<QRadioButton*>(children.at(last + 1)))
        ++last;
    for (int i = first; i <= last; ++i)
        run.append(static_cast<QAbstractButton*>(children.at(i)));
    return run;
}

} // namespace

void exchangeLineEditInt(MDataExchange* dx, QLineEdit* edit, int* value)
{
    if (!edit || !value)
        return;
    if (dx->save) {
        bool ok = false;
        // Input such as "12abc", or an empty field, fails the base-10 parse, so the ternary below
        // stores 0.
        const int n = edit->text().toInt(&ok, 10);
        *value = ok ? n : 0;
    } else {
        edit->setText(QString::number(*value));
    }
}

void exchangeSliderValue(MDataExchange* dx, QSlider* slider, int* value)
{
    if (!slider || !value)
        return;
    if (dx->save)
        *value = slider->value();
    else
        slider->setValue(*value);
}

void exchangeCheckBool(MDataExchange* dx, QAbstractButton* box, bool* value)
{
    if (!box || !value)
        return;
    if (dx->save)
        *value = box->isChecked();
    else
        box->setChecked(*value);
}

void exchangeCheckInt(MDataExchange* dx, QAbstractButton* box, int* value)
{
    if (!box || !value)
        return;
    if (dx->save)
        *value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(*value != 0);
}

void exchangePlainText(MDataExchange* dx, QPlainTextEdit* edit, CString* value)
{
    if (!edit || !value)
        return;
    if (dx->save)
        *value = CString(edit->toPlainText());
    else
        setPlainTextQuietly(edit, *value);
}

void exchangeComboIndex(MDataExchange* dx, QComboBox* box, int* value)
{
    if (!box || !value)
        return;
    if (dx->save)
        *value = box->currentIndex();
    else
        setComboIndexQuietly(box, *value);
}

void exchangeComboData(MDataExchange* dx, QComboBox* box, CString* value)
{
    if (!box || !value)
        return;
    if (dx->save) {
        *value = CString(box->currentText());
        return;
    }
    // The match is exact and case-sensitive; a miss gives -1, which setComboIndexQuietly passes on
    // to leave no current item.
    const int index = box->findText(value->toQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    setComboIndexQuietly(box, index);
}

void exchangeRadioIndex(MDataExchange* dx, QAbstractButton* button, int* value)
{
    if (!button || !value)
        return;
    if (dx->save) {
        const int index = radioButtonIndex(button);
        if (index >= 0)
            *value = index;
    } else {
        checkRadioButtonByIndex(button, *value);
    }
}

int radioButtonIndex(QAbstractButton* button)
{
    if (!button)
        return -2;
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        // The position is taken from the group's own button list, whose order need not match the
        // order of the parent's children.
        return checked ? group->buttons().indexOf(checked) : -3;
    }
    const QList<QAbstractButton*> run = radioRun(button);
    int found = -2;
    for (int i = 0; i < run.size(); ++i) {
        if (!run.at(i)->isChecked())
            continue;
        // A second checked button ends the search at once with -1; with none checked, found keeps
        // its starting -2.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

bool checkRadioButtonByIndex(QAbstractButton* button, int index)
{
    if (!button)
        return false;
    // This uses the same grouping rule as radioButtonIndex, so an index saved by one loads into
    // the same button.
    const QList<QAbstractButton*> buttons =
        button->group() ? button->group()->buttons() : radioRun(button);
    if (index < 0 || index >= buttons.size())
        return false;
    QAbstractButton* taken = buttons.at(index);
    if (!taken->isChecked())
        taken->setChecked(true);
    return true;
}

void setComboIndexQuietly(QComboBox* box, int index)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void setSpinBoxValueQuietly(QSpinBox* box, int value)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setDoubleSpinBoxValueQuietly(QDoubleSpinBox* box, double value)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setPlainTextQuietly(QPlainTextEdit* edit, const CString& text)
{
    if (!edit)
        return;
    const QSignalBlocker blocker(edit);
    edit->setPlainText(text.toQString());
}

void setLineEditTextQuietly(QLineEdit* edit, const CString& text)
{
    if (!edit)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(text.toQString());
}
