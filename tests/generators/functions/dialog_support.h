#pragma once

// Driving a topic's options dialog offscreen: shown as the set fills it, and
// which of its boxes are checked (shared by the topic families' tests).

#include "generators/trig/dialog_support.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QString>

#include <initializer_list>

// The dialog as editOptions fills it, shown without running it.
template <class Set> auto* showDialog(Set& set, int quantity = 4)
{
    auto* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = quantity;
    dialog->show();
    return dialog;
}

// '1' for each checked box, '0' for the others, in order.
inline QString checkMarks(QWidget* d, std::initializer_list<const char*> names)
{
    QString marks;
    for (const char* name : names)
        marks += control<QAbstractButton>(d, name)->isChecked() ? '1' : '0';
    return marks;
}

// The index of the checked button among the named ones; -1 for none.
inline int checkedIndex(QWidget* d, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* name : names) {
        if (control<QAbstractButton>(d, name)->isChecked())
            return i;
        ++i;
    }
    return -1;
}
