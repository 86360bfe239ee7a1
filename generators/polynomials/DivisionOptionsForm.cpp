/*
 * Builds two recurring pieces of the division dialogs in code: a size-of-numbers row of caption,
 * range label and slider, and a group box holding a grid of check boxes. Each widget gets the
 * object name the rest of the dialog finds it by, and each is parented to the given widget.
 */
#include "generators/polynomials/DivisionOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

MSizeOfNumbersRow addSizeOfNumbersRow(QWidget* parent, QBoxLayout* into)
{
    MSizeOfNumbersRow row;
    auto* layout = new QHBoxLayout;
    row.caption = new QLabel(parent);
    row.caption->setObjectName(QStringLiteral("label_23"));
    layout->addWidget(row.caption);
    row.rangeLabel = new QLabel(parent);
    row.rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    row.rangeLabel->setFixedSize(40, 23);
    layout->addWidget(row.rangeLabel);
    row.slider = new QSlider(Qt::Horizontal, parent);
    row.slider->setObjectName(QStringLiteral("numRange"));
    row.slider->setRange(0, 10);
    // Stretch 1 gives the slider the row's spare width, while the labels keep their size.
    layout->addWidget(row.slider, 1);
    into->addLayout(layout);
    return row;
}

QGroupBox* addDegreeGrid(QWidget* parent, const char* boxName, int rows,
                         std::initializer_list<const char*> boxNames, QCheckBox** boxes)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(boxName));
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const char* name : boxNames) {
        // `boxes` needs one slot for each name, or this writes past its end.
        boxes[i] = new QCheckBox(box);
        boxes[i]->setObjectName(QLatin1String(name));
        // Row i % rows, column i / rows: with rows 3, boxes 0 to 2 fill column 0 and box 3 starts
        // column 1.
        grid->addWidget(boxes[i], i % rows, i / rows);
        ++i;
    }
    return box;
}
