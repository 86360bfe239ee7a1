#pragma once

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QString;
class QWidget;

// The form every trigonometry options dialog shares, built in code with the
// object names the options dialog base looks for: a left pane with the
// quantity row and its OK, "Add && Continue" and Cancel buttons, the
// presets, the free-response / multiple-choice group and then the topic's
// own groups; a right pane with the "More samples" link, the directions and
// the sample preview. The base gives the common controls their texts.
struct MTrigOptionsForm
{
    // The left pane below the common groups, where the topic adds its own.
    QBoxLayout* topicPane = nullptr;
};

// Builds the common form on the dialog; the preview is at least 450 pixels
// wide and previewHeight high.
MTrigOptionsForm buildTrigOptionsForm(QWidget* dialog, int previewHeight);

// A radio button of a named group, added to the group's layout and to the
// button group in order (the group's index is the option's value).
QRadioButton* addRadioButton(QGroupBox* box, QButtonGroup* group, const char* objectName,
                             const QString& caption);

// A group box of radio buttons one above the other, named as given and
// joined in a named button group of the dialog (the option's value is the
// button's index); the first is checked. The buttons go to `buttons`.
QGroupBox* addRadioGroup(QWidget* dialog, QWidget* parent, const char* boxName,
                         const char* groupName, std::initializer_list<const char*> buttonNames,
                         QRadioButton** buttons);

// The group of the six function check boxes ("IDC_SINE" ... "IDC_COTANGENT",
// in code order into `boxes`), each function beside its reciprocal.
QGroupBox* addFunctionCheckBoxes(QWidget* parent, QCheckBox** boxes);

// The options group of the triangle topics, "groupBox_Options": a row of the
// size caption (named as given), "rangeLabel" and the slider "numRange"
// (from 0 to maxSize), then a row of the format group "groupBox_Format"
// ("IDC_DIAGRAM", "IDC_TEXT" in the named button group) and a column beside
// it where the topic puts its check boxes.
struct MTriangleOptionsGroup
{
    QGroupBox* group = nullptr;
    QLabel* sizeCaption = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* slider = nullptr;
    QGroupBox* formatGroup = nullptr;
    QBoxLayout* checkColumn = nullptr;
};
MTriangleOptionsGroup addTriangleOptionsGroup(QWidget* dialog, const char* captionName,
                                              const char* formatGroupName, int maxSize,
                                              QRadioButton** formatButtons);
// The captions of the options group ("Options", "Size of numbers:", the
// range placeholder) and of its format buttons ("Diagram", "Text").
void retranslateTriangleOptionsGroup(const MTriangleOptionsGroup& options,
                                     QRadioButton** formatButtons);
// A named check box added to the column.
QCheckBox* addCheckBox(QWidget* parent, QBoxLayout* column, const char* objectName);
