#pragma once

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QWidget;

// A group box of check boxes one above the other, named as given; the
// boxes go to `boxes` in order.
QGroupBox* addCheckGroup(QWidget* parent, const char* boxName,
                         std::initializer_list<const char*> boxNames, QCheckBox** boxes);
