/*
 * Lays out the "Graph options" group box around controls that the panel makes. panel.create builds
 * them as children of the group, and nested box layouts then place them: four rows and a line on
 * the left, and a column of check boxes on the right. The panel keeps its pointers to the
 * controls, which the caller later binds through MGraphSettings::bindPanel.
 */
#include "custom/GraphOptionsGroup.h"

#include "custom/MGraphSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    // The label is parented to the given widget, which deletes it; the object name lets findChild
    // find it.
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

QGroupBox* buildGraphOptionsGroup(QWidget* parent, MGraphSettingsPanel& panel)
{
    auto* group = new QGroupBox(MGraphSettings::tr("Graph options"), parent);
    group->setObjectName(QStringLiteral("groupBox_2"));
    // Every panel pointer used below is read right after this call, so create must fill them
    // first; the group is their parent, so they are deleted with it.
    panel.create(group);

    // The check-box column is added to this layout after the rows column, which places it to the
    // right.
    auto* columns = new QHBoxLayout(group);
    auto* rows = new QVBoxLayout;
    columns->addLayout(rows);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(label(group, "sizeLabel", MGraphSettings::tr("W")));
    sizeRow->addWidget(panel.physicalWidth);
    // This text is a literal and does not go through tr, unlike the other labels.
    sizeRow->addWidget(label(group, "label", QStringLiteral("× H")));
    sizeRow->addWidget(panel.physicalHeight);
    sizeRow->addWidget(panel.physicalUnits);
    sizeRow->addWidget(panel.bigger);
    sizeRow->addWidget(panel.smaller);
    sizeRow->addWidget(panel.resetPhysicalSize);
    rows->addLayout(sizeRow);

    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("frame"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    rows->addWidget(line);

    auto* xRow = new QHBoxLayout;
    xRow->addWidget(label(group, "label_2", MGraphSettings::tr("X")));
    xRow->addWidget(panel.xMin);
    xRow->addWidget(label(group, "label_3", MGraphSettings::tr("to")));
    xRow->addWidget(panel.xMax);
    xRow->addWidget(panel.xUnits);
    // The stretch keeps the x fields at their preferred width instead of spreading them across the
    // row; the y and preset rows end the same way.
    xRow->addStretch();
    rows->addLayout(xRow);

    auto* yRow = new QHBoxLayout;
    yRow->addWidget(label(group, "label_4", MGraphSettings::tr("Y")));
    yRow->addWidget(panel.yMin);
    yRow->addWidget(label(group, "label_5", MGraphSettings::tr("to")));
    yRow->addWidget(panel.yMax);
    yRow->addWidget(panel.yUnits);
    yRow->addStretch();
    rows->addLayout(yRow);

    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(panel.logicalSizePresets);
    presetRow->addStretch();
    rows->addLayout(presetRow);

    auto* checks = new QVBoxLayout;
    // The boxes appear top to bottom in the order of this list.
    for (QCheckBox* box : {panel.labelAxes, panel.labelScale, panel.drawGrid,
                           panel.fractionalGridlines, panel.squareAspectRatio})
        checks->addWidget(box);
    // The trailing stretch keeps the boxes at the top when the rows column is taller.
    checks->addStretch();
    columns->addLayout(checks);
    return group;
}
