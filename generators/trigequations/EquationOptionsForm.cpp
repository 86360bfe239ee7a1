/*
 * Builds a named group box whose check boxes stack in one column, each parented to the box.
 */
#include "generators/trigequations/EquationOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

QGroupBox* addCheckGroup(QWidget* parent, const char* boxName,
                         std::initializer_list<const char*> boxNames, QCheckBox** boxes)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(boxName));
    auto* column = new QVBoxLayout(box);
    // The caller's `boxes` array must have a slot for every name, filled in the order the names
    // are given.
    int i = 0;
    for (const char* name : boxNames) {
        boxes[i] = new QCheckBox(box);
        boxes[i]->setObjectName(QLatin1String(name));
        column->addWidget(boxes[i]);
        ++i;
    }
    return box;
}
