#pragma once

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QWidget;

// Pieces of the dividing and remainder-theorem dialogs' forms, built in code
// with the object names their data exchange and tests look for.

// The row of the size of numbers: the caption "label_23", "rangeLabel"
// (40 x 23 pixels) and the slider "numRange" from 0 to 10, in `parent`.
struct MSizeOfNumbersRow
{
    QLabel* caption = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* slider = nullptr;
};
MSizeOfNumbersRow addSizeOfNumbersRow(QWidget* parent, class QBoxLayout* into);

// A named group box of check boxes in a grid filled column by column, `rows`
// high; the boxes go to `boxes` in order.
QGroupBox* addDegreeGrid(QWidget* parent, const char* boxName, int rows,
                         std::initializer_list<const char*> boxNames, QCheckBox** boxes);
