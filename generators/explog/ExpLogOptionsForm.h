#pragma once

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QString;
class QWidget;

// The form the exponential and logarithm options dialogs share, built in
// code with the object names the options dialog base looks for: a left pane
// with the quantity row and its OK, "Add && Continue" and Cancel buttons,
// the presets, the free-response / multiple-choice group and then the
// topic's own groups; a right pane with the "More samples" link, the
// directions and the sample preview. The base gives the common controls
// their texts.
namespace explogform {

// Builds the common form on the dialog and returns the left pane below the
// common groups, where the topic adds its own. The preview is at least 450
// pixels wide and previewHeight high.
QBoxLayout* buildCommonForm(QWidget* dialog, int previewHeight);

// A group box of radio buttons, named as given and joined in a named button
// group of the dialog in the order given (the option's value is the
// button's index); the first is checked. With columns 2 the buttons are laid
// out two by two, down the first column first. The buttons go to `buttons`.
QGroupBox* radioGroup(QWidget* dialog, QWidget* parent, const char* boxName, const char* groupName,
                      std::initializer_list<const char*> buttonNames, QRadioButton** buttons,
                      int columns = 1);

// A named check box added to the layout.
QCheckBox* checkBox(QWidget* parent, QBoxLayout* layout, const char* objectName);

} // namespace explogform
