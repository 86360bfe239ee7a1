/*
 * Builds one picture choice as a column added to the given row: the label, pushed right by a fixed
 * spacer of labelIndent pixels when that is positive, sits above a radio button without text whose
 * icon is scaled to width by height. Every widget is created with parent as its parent, and the
 * button is returned for the caller to keep.
 */
#include "app/prefs/PictureChoice.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>

QRadioButton* addPictureChoice(QWidget* parent, QBoxLayout* row, const char* objectName,
                               const QString& label, const QString& picture,
                               const QString& picture2x, int width, int height, int labelIndent)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    auto* text = new QLabel(label, parent);
    if (labelIndent > 0) {
        auto* labelRow = new QHBoxLayout();
        labelRow->addItem(
            new QSpacerItem(labelIndent, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
        labelRow->addWidget(text);
        column->addLayout(labelRow);
    } else {
        column->addWidget(text);
    }
    auto* button = new QRadioButton(parent);
    // The object name lets QMetaObject::connectSlotsByName on the parent reach an
    // on_<objectName>_clicked slot.
    button->setObjectName(QLatin1String(objectName));
    const bool highResolution = parent->devicePixelRatioF() == 2.0;
    button->setIcon(QIcon(highResolution ? picture2x : picture));
    // The icon size is fixed whichever picture was loaded, so the 2x picture is drawn at the same
    // size in logical pixels.
    button->setIconSize(QSize(width, height));
    column->addWidget(button);
    row->addLayout(column);
    return button;
}
