#pragma once

class QGroupBox;
class QWidget;
struct MGraphSettingsPanel;

// The "Graph options" group of the add-graph dialogs: the size row, a line,
// the x row, the y row and the preset row, with the five check boxes in a
// column to the right. Fills the panel's 18 controls.
QGroupBox* buildGraphOptionsGroup(QWidget* parent, MGraphSettingsPanel& panel);
