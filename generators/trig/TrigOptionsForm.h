#pragma once

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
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
