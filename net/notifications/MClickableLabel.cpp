#include "net/notifications/MClickableLabel.h"

MClickableLabel::MClickableLabel(QWidget* parent) : QLabel(parent) {}

void MClickableLabel::mousePressEvent(QMouseEvent*)
{
    // The press stops here: the label has nothing to select or drag.
    emit clicked();
}
