/*
 * Builds the widgets that the trigonometry options dialogs share. buildTrigOptionsForm splits the
 * dialog into two columns. The left holds the question count, the preset buttons, the question
 * type and an empty topic pane returned to the caller. The right holds the examples caption, the
 * directions and the preview. The other helpers make named group boxes of radio buttons, the six
 * function check boxes and the triangle options group, and they fill arrays the caller owns with
 * the buttons they create. The dialog later binds those buttons to its record. Every widget gets
 * an object name as it is made.
 */
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Returns the widget so that creating and naming it fit in one expression.
template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace

MTrigOptionsForm buildTrigOptionsForm(QWidget* dialog, int previewHeight)
{
    auto* columns = new QHBoxLayout(dialog);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    // Stretch 1 gives the right column all spare width, so the left keeps its natural width.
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
    auto* typeButtons = named(new QButtonGroup(dialog), "questionTypeGroup");
    auto* freeResponse = named(new QRadioButton(type), "freeResponse");
    // Free response starts checked, so the type group always has a choice.
    freeResponse->setChecked(true);
    auto* multipleChoice = named(new QRadioButton(type), "multipleChoice");
    for (QRadioButton* button : {freeResponse, multipleChoice}) {
        typeButtons->addButton(button);
        typeRow->addWidget(button);
    }
    left->addWidget(type);

    // The caller fills this pane with its own groups; the stretch after it keeps them at the top.
    auto* topic = new QVBoxLayout;
    left->addLayout(topic);
    left->addStretch(1);

    right->addWidget(named(new QLabel(dialog), "moreExamples"));
    right->addWidget(named(new QLineEdit(dialog), "directions"));
    auto* preview = named(new QScrollArea(dialog), "preview");
    // Only the width has a fixed minimum when previewHeight is 0.
    preview->setMinimumSize(450, previewHeight);
    right->addWidget(preview, 1);

    MTrigOptionsForm form;
    form.topicPane = topic;
    return form;
}

QRadioButton* addRadioButton(QGroupBox* box, QButtonGroup* group, const char* objectName,
                             const QString& caption)
{
    auto* button = named(new QRadioButton(caption, box), objectName);
    group->addButton(button);
    // A button is laid out only if the box already has a layout; addRadioGroup gives it one first.
    if (box->layout())
        box->layout()->addWidget(button);
    return button;
}

QGroupBox* addRadioGroup(QWidget* dialog, QWidget* parent, const char* boxName,
                         const char* groupName, std::initializer_list<const char*> buttonNames,
                         QRadioButton** buttons)
{
    auto* box = named(new QGroupBox(parent), boxName);
    // The layout belongs to the box, so box->layout() finds it when each button is added.
    new QVBoxLayout(box);
    // The button group makes the box's buttons exclusive; it belongs to the dialog, not the box.
    auto* group = named(new QButtonGroup(dialog), groupName);
    int i = 0;
    // buttons must have a slot for every name, filled in list order, so a button's index is its
    // position in the list.
    for (const char* name : buttonNames)
        buttons[i++] = addRadioButton(box, group, name, QString());
    // The first button starts checked, so the list must not be empty.
    buttons[0]->setChecked(true);
    return box;
}

QGroupBox* addFunctionCheckBoxes(QWidget* parent, QCheckBox** boxes)
{
    auto* box = named(new QGroupBox(parent), "groupBox_Involve_these_ratios");
    auto* grid = new QGridLayout(box);
    const char* names[6] = {"IDC_SINE",     "IDC_COSINE", "IDC_TANGENT",
                            "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"};
    for (int code = 0; code < 6; ++code) {
        boxes[code] = named(new QCheckBox(box), names[code]);
        // Row code % 3 and column code / 3 put sine, cosine and tangent in the first column;
        // secant, code 4, goes to row 1, column 1.
        grid->addWidget(boxes[code], code % 3, code / 3);
    }
    return box;
}

MTriangleOptionsGroup addTriangleOptionsGroup(QWidget* dialog, const char* captionName,
                                              const char* formatGroupName, int maxSize,
                                              QRadioButton** formatButtons)
{
    MTriangleOptionsGroup made;
    made.group = named(new QGroupBox(dialog), "groupBox_Options");
    auto* column = new QVBoxLayout(made.group);
    auto* sliderRow = new QHBoxLayout;
    made.sizeCaption = named(new QLabel(made.group), captionName);
    sliderRow->addWidget(made.sizeCaption);
    made.rangeLabel = named(new QLabel(made.group), "rangeLabel");
    sliderRow->addWidget(made.rangeLabel);
    made.slider = named(new QSlider(Qt::Horizontal, made.group), "numRange");
    // The slider's positions run from 0 to maxSize inclusive.
    made.slider->setRange(0, maxSize);
    sliderRow->addWidget(made.slider, 1);
    column->addLayout(sliderRow);

    auto* formatRow = new QHBoxLayout;
    made.formatGroup = addRadioGroup(dialog, made.group, "groupBox_Format", formatGroupName,
                                     {"IDC_DIAGRAM", "IDC_TEXT"}, formatButtons);
    formatRow->addWidget(made.formatGroup);
    // Left empty for the caller to fill with addCheckBox.
    made.checkColumn = new QVBoxLayout;
    formatRow->addLayout(made.checkColumn);
    column->addLayout(formatRow);
    return made;
}

void retranslateTriangleOptionsGroup(const MTriangleOptionsGroup& options,
                                     QRadioButton** formatButtons)
{
    // One fixed translation context lets every triangle dialog share the translations of these
    // captions.
    const char* const context = "MTriangleOptionsGroup";
    options.group->setTitle(QCoreApplication::translate(context, "Options"));
    options.sizeCaption->setText(QCoreApplication::translate(context, "Size of numbers:"));
    // This caption stays the same whatever maxSize is.
    options.rangeLabel->setText(QCoreApplication::translate(context, "1 to 200"));
    options.formatGroup->setTitle(QCoreApplication::translate(context, "Format"));
    formatButtons[0]->setText(QCoreApplication::translate(context, "Diagram"));
    formatButtons[1]->setText(QCoreApplication::translate(context, "Text"));
}

// The parent and the layout are given separately, so the box can belong to a group while sitting
// in one of its inner columns.
QCheckBox* addCheckBox(QWidget* parent, QBoxLayout* column, const char* objectName)
{
    auto* box = named(new QCheckBox(parent), objectName);
    column->addWidget(box);
    return box;
}
