#pragma once

#include "object/CString.h"

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;

// The exchange between an options dialog's controls and its plain member
// variables. A dialog lists, control by control, which variable belongs to
// which control (its DoDataExchange); one UpdateData call runs that list in
// one direction. "Save" moves the controls' values into the variables,
// "load" the variables into the controls. Texts are UTF-8 CStrings both ways.
struct MDataExchange
{
    explicit MDataExchange(bool saving) : save(saving) {}
    bool save;
};

// Save: the text as a base-10 integer, 0 when it is not one. Load: the
// value's decimal form (the edit's signals are not blocked).
void exchangeLineEditInt(MDataExchange* dx, QLineEdit* edit, int* value);
void exchangeSliderValue(MDataExchange* dx, QSlider* slider, int* value);
// Any checkable button.
void exchangeCheckBool(MDataExchange* dx, QAbstractButton* box, bool* value);
// 1 when checked, else 0; loading checks the box for any value but 0.
void exchangeCheckInt(MDataExchange* dx, QAbstractButton* box, int* value);
void exchangePlainText(MDataExchange* dx, QPlainTextEdit* edit, CString* value);
// Loading sets the current index with the box's signals blocked.
void exchangeComboIndex(MDataExchange* dx, QComboBox* box, int* value);
// The current item's text; loading makes the item whose text is exactly the
// value current (signals blocked), or leaves the box without a current item.
void exchangeComboData(MDataExchange* dx, QComboBox* box, CString* value);
// The index of the checked button of the button's group. Saving keeps the
// variable when no button (or more than one) is checked.
void exchangeRadioIndex(MDataExchange* dx, QAbstractButton* button, int* value);

// The position of the checked button in the button's group: with a button
// group, in the group's list (-3 when none is checked); without one, in the
// run of neighbouring radio buttons among the parent's children that holds
// the button (-2 none checked, -1 more than one).
int radioButtonIndex(QAbstractButton* button);
// Checks the button at that position of the same group or run; false for a
// position outside it.
bool checkRadioButtonByIndex(QAbstractButton* button, int index);

// Setters that change a control without setting off its signals; each keeps
// the blocking state the control had.
void setComboIndexQuietly(QComboBox* box, int index);
void setSpinBoxValueQuietly(QSpinBox* box, int value);
void setDoubleSpinBoxValueQuietly(QDoubleSpinBox* box, double value);
void setPlainTextQuietly(QPlainTextEdit* edit, const CString& text);
void setLineEditTextQuietly(QLineEdit* edit, const CString& text);
