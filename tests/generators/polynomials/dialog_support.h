#pragma once

// Driving the polynomial options dialogs offscreen (the trigonometry tests'
// helpers, and showing a set's dialog as editOptions fills it).

#include "generators/trig/dialog_support.h"

#include <QCheckBox>
#include <QString>

#include <initializer_list>

template <class Set> auto* showDialog(Set& set)
{
    auto* dialog = set.dialog();
    set.optionsToDialog();
    dialog->quantity = 4;
    dialog->show();
    return dialog;
}

// "1" for each checked box and "0" for each other, in the order named.
inline QString checkMarks(QWidget* d, std::initializer_list<const char*> names)
{
    QString marks;
    for (const char* name : names)
        marks += control<QAbstractButton>(d, name)->isChecked() ? '1' : '0';
    return marks;
}
