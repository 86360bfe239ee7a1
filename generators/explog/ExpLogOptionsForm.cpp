/*
 * Builds, in code, the controls the exponential and logarithm options dialogs share, naming each
 * widget with the object name it is later looked up by. buildCommonForm lays out the two panes and
 * returns the left-pane layout where a topic adds its own groups, which it can make with
 * radioGroup and checkBox. These functions only create, name and place widgets; texts and values
 * are set elsewhere.
 */
#include "generators/explog/ExpLogOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace explogform {

namespace {

// Sets the name and returns the same pointer, so a widget can be created, named and placed in one
// expression.
template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace

QBoxLayout* buildCommonForm(QWidget* dialog, int previewHeight)
{
    // The row layout is installed on the dialog itself; the right pane gets stretch factor 1, so
    // spare width goes to the preview side while the left pane keeps its natural width.
    auto* columns = new QHBoxLayout(dialog);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(named(new QLabel(dialog), "numQuestionsLabel"));
    auto* quantity = named(new QLineEdit(dialog), "quantity");
    quantity->setFixedSize(40, 23);
    quantityRow->addWidget(quantity);
    for (const char* name : {"ok", "addContinue", "cancel"})
        quantityRow->addWidget(named(new QPushButton(dialog), name));
    left->addLayout(quantityRow);

    auto* presets = named(new QGroupBox(dialog), "presetsGroup");
    auto* presetsRow = new QHBoxLayout(presets);
    for (const char* name : {"easy", "medium", "hard"})
        presetsRow->addWidget(named(new QPushButton(presets), name));
    left->addWidget(presets);

    auto* type = named(new QGroupBox(dialog), "typeGroup");
    auto* typeRow = new QHBoxLayout(type);
    // A button group is a plain object, not a widget, so it is parented to the dialog, which owns
    // it and can find it by name.
    auto* typeButtons = named(new QButtonGroup(dialog), "questionTypeGroup");
    auto* freeResponse = named(new QRadioButton(type), "freeResponse");
    freeResponse->setChecked(true);
    auto* multipleChoice = named(new QRadioButton(type), "multipleChoice");
    for (QRadioButton* button : {freeResponse, multipleChoice}) {
        typeButtons->addButton(button);
        typeRow->addWidget(button);
    }
    left->addWidget(type);

    // The topic layout is added before the stretch, so the topic's groups sit right under the
    // common groups and the stretch takes the spare height below them.
    auto* topic = new QVBoxLayout;
    left->addLayout(topic);
    left->addStretch(1);

    auto* moreRow = new QHBoxLayout;
    moreRow->addStretch(1);
    moreRow->addWidget(named(new QLabel(dialog), "moreExamples"));
    right->addLayout(moreRow);
    right->addWidget(named(new QLineEdit(dialog), "directions"));
    auto* preview = named(new QScrollArea(dialog), "preview");
    preview->setMinimumSize(450, previewHeight);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(preview, 1);
    return topic;
}

QGroupBox* radioGroup(QWidget* dialog, QWidget* parent, const char* boxName, const char* groupName,
                      std::initializer_list<const char*> buttonNames, QRadioButton** buttons,
                      int columns)
{
    auto* box = named(new QGroupBox(parent), boxName);
    auto* group = named(new QButtonGroup(dialog), groupName);
    QGridLayout* grid = columns > 1 ? new QGridLayout(box) : nullptr;
    QVBoxLayout* column = columns > 1 ? nullptr : new QVBoxLayout(box);
    // Rows are half the count rounded up, and button i goes to row i % rows, column i / rows: with
    // five names rows is 3, so buttons 0 to 2 fill the first column and 3 and 4 the second.
    const int rows = columns > 1 ? int((buttonNames.size() + 1) / 2) : 0;
    int i = 0;
    for (const char* name : buttonNames) {
        auto* button = named(new QRadioButton(box), name);
        group->addButton(button);
        if (grid)
            grid->addWidget(button, i % rows, i / rows);
        else
            column->addWidget(button);
        // buttons must have room for every name, and the list must not be empty, since the first
        // button is checked below.
        buttons[i++] = button;
    }
    buttons[0]->setChecked(true);
    return box;
}

QCheckBox* checkBox(QWidget* parent, QBoxLayout* layout, const char* objectName)
{
    auto* box = named(new QCheckBox(parent), objectName);
    layout->addWidget(box);
    return box;
}

} // namespace explogform
