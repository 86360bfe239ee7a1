#pragma once

#include <QString>

class QBoxLayout;
class QRadioButton;
class QWidget;

// A choice shown as a picture: a label above a radio button without text
// that carries the picture. At a device pixel ratio of exactly 2 the
// high-resolution picture is used.
QRadioButton* addPictureChoice(QWidget* parent, QBoxLayout* row, const char* objectName,
                               const QString& label, const QString& picture,
                               const QString& picture2x, int width, int height,
                               int labelIndent = 0);
