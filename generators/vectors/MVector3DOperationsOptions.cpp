/*
 * Builds the options dialog for three-dimensional vector operations and keeps its record
 * consistent. Seven check boxes are addressed by the Box index. The same index picks the record's
 * bool through fieldOf, the object name, the label and the preset value, so data exchange and
 * presets walk one table. The vector format is a separate pair of radio buttons. normalise and
 * optionsChanged apply the same rules in the same order; the second works on the live controls and
 * also disables any box a rule clears.
 */
#include "generators/vectors/MVector3DOperationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// This order must match fieldOf, kBoxNames, the labels in retranslateUi and the preset arrays. The
// constructor places contiguous runs of it: 0 and 1 in Given, 2 to 4 in Operations, and 5 and 6 in
// Complexity.
enum Box
{
    kGivenComponents,
    kGivenPoints,
    kAddSubtract,
    kLinearCombo,
    kUnitVector,
    kWriteVector,
    kFindMagnitude
};

// Returns a pointer to r's bool for a box index. The index is not checked and must be from 0 to 6.
bool* fieldOf(MVector3DOperationsOptionsRecord& r, int box)
{
    bool* fields[7] = {&r.givenComponents, &r.givenPoints, &r.addSubtract,  &r.linearCombo,
                       &r.unitVector,      &r.writeVector, &r.findMagnitude};
    return fields[box];
}

const char* const kBoxNames[7] = {"givenComponents", "givenPoints", "addSubtract",  "linearCombo",
                                  "unitVector",      "writeVector", "findMagnitude"};

} // namespace

// The rules run in order, so the two that clear a flag act before the three that refill an empty
// group. Example: only unitVector on, with findMagnitude on and writeVector off. The first rule
// clears findMagnitude, so the second no longer applies, and the last rule turns writeVector on;
// the unit vector is then written.
void MVector3DOperationsOptionsRecord::normalise()
{
    if (unitVector && !addSubtract && !linearCombo)
        findMagnitude = false;
    if (findMagnitude && !writeVector)
        unitVector = false;
    if (!givenPoints && !givenComponents)
        givenComponents = true;
    if (!addSubtract && !linearCombo && !unitVector)
        addSubtract = true;
    if (!writeVector && !findMagnitude)
        writeVector = true;
    keepWithin(vectorFormat, 0, 1, 0);
}

bool MVector3DOperationsOptionsRecord::operator==(
    const MVector3DOperationsOptionsRecord& other) const
{
    // Equal only when all seven flags and the vector format match.
    return givenComponents == other.givenComponents && givenPoints == other.givenPoints &&
           addSubtract == other.addSubtract && linearCombo == other.linearCombo &&
           unitVector == other.unitVector && writeVector == other.writeVector &&
           findMagnitude == other.findMagnitude && vectorFormat == other.vectorFormat;
}

MVector3DOperationsOptions::MVector3DOperationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVector3DOperationsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* grid = new QGridLayout(optionsGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    givenGroup = new QGroupBox(optionsGroup);
    givenGroup->setObjectName(QStringLiteral("groupBox"));
    auto* given = new QVBoxLayout(givenGroup);
    given->setObjectName(QStringLiteral("verticalLayout"));
    for (int i = kGivenComponents; i <= kGivenPoints; ++i)
        boxes[i] = addCheckBox(givenGroup, given, kBoxNames[i]);
    grid->addWidget(givenGroup, 0, 0);
    operationsGroup = new QGroupBox(optionsGroup);
    operationsGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* operations = new QVBoxLayout(operationsGroup);
    operations->setObjectName(QStringLiteral("verticalLayout_2"));
    for (int i = kAddSubtract; i <= kUnitVector; ++i)
        boxes[i] = addCheckBox(operationsGroup, operations, kBoxNames[i]);
    // Operations fills two rows of the right column. Below, the format group sits under Given in
    // the left column.
    grid->addWidget(operationsGroup, 0, 1, 2, 1);
    formatGroup = new QGroupBox(optionsGroup);
    formatGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto* format = new QVBoxLayout(formatGroup);
    format->setObjectName(QStringLiteral("verticalLayout_5"));
    // The format buttons exclude each other through an explicit button group with ids 0 and 1.
    // Component form, index 0, starts checked.
    auto* formatButtonGroup = new QButtonGroup(this);
    formatButtonGroup->setObjectName(QStringLiteral("buttonGroup"));
    const char* formatNames[2] = {"componentForm", "linearIJK"};
    for (int i = 0; i < 2; ++i) {
        formatButtons[i] = new QRadioButton(formatGroup);
        formatButtons[i]->setObjectName(QString::fromLatin1(formatNames[i]));
        formatButtonGroup->addButton(formatButtons[i], i);
        format->addWidget(formatButtons[i]);
    }
    formatButtons[0]->setChecked(true);
    format->addStretch(1);
    grid->addWidget(formatGroup, 1, 0, 2, 1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    complexity->setObjectName(QStringLiteral("verticalLayout_4"));
    for (int i = kWriteVector; i <= kFindMagnitude; ++i)
        boxes[i] = addCheckBox(complexityGroup, complexity, kBoxNames[i]);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(978, 493);
    initCommonControls();
}

MVector3DOperationsOptions::~MVector3DOperationsOptions() = default;

void MVector3DOperationsOptions::retranslateUi()
{
    setWindowTitle(tr("Three-Dimensional Vector Operations"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given"));
    operationsGroup->setTitle(tr("Operations"));
    formatGroup->setTitle(tr("Vector Format"));
    complexityGroup->setTitle(tr("Complexity"));
    const char* labels[7] = {"X, Y, and Z Components",
                             "Initial and terminal points",
                             "Addition / Subtraction",
                             "Linear combination",
                             "Find unit vector",
                             "Write resultant vector",
                             "Find the magnitude of the resultant vector"};
    // Labels follow the Box order, one per check box.
    for (int i = 0; i < 7; ++i)
        boxes[i]->setText(tr(labels[i]));
    formatButtons[0]->setText(tr("Component form"));
    formatButtons[1]->setText(tr("Linear combination"));
}

void MVector3DOperationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each check box exchanges with its own bool, and the radio pair exchanges the format index.
    for (int i = 0; i < 7; ++i)
        exchangeCheckBool(dx, boxes[i], fieldOf(record, i));
    exchangeRadioIndex(dx, formatButtons[0], &record.vectorFormat);
}

namespace {

void assignPreset(MVector3DOperationsOptionsRecord& r, const bool (&values)[7])
{
    // Values are taken in Box order. No preset touches vectorFormat.
    for (int i = 0; i < 7; ++i)
        *fieldOf(r, i) = values[i];
}

} // namespace

void MVector3DOperationsOptions::setEasyOptions()
{
    // Easy uses components, addition or subtraction, and a written vector. Medium swaps in linear
    // combinations. Hard uses points and linear combinations and asks for the vector and its
    // magnitude.
    assignPreset(record, {true, false, true, false, false, true, false});
}

void MVector3DOperationsOptions::setMediumOptions()
{
    assignPreset(record, {true, false, false, true, false, true, false});
}

void MVector3DOperationsOptions::setHardOptions()
{
    assignPreset(record, {false, true, false, true, false, true, true});
}

void MVector3DOperationsOptions::optionsChanged()
{
    // The controls are read into record first. r refers to record, so each later UpdateData after
    // a forced check or uncheck lets the next rule see the new state.
    UpdateData(true);
    MVector3DOperationsOptionsRecord& r = record;
    QCheckBox* magnitude = boxes[kFindMagnitude];
    // A box cleared by a rule is also disabled while its condition holds, and enabled again once
    // the condition no longer holds.
    if (r.unitVector && !r.addSubtract && !r.linearCombo) {
        magnitude->setChecked(false);
        magnitude->setEnabled(false);
        UpdateData(true);
    } else {
        magnitude->setEnabled(true);
    }
    QCheckBox* unit = boxes[kUnitVector];
    if (r.findMagnitude && !r.writeVector) {
        unit->setChecked(false);
        unit->setEnabled(false);
        UpdateData(true);
    } else {
        unit->setEnabled(true);
    }
    // An empty group gets its first choice checked again, as in normalise.
    if (!r.givenPoints && !r.givenComponents) {
        boxes[kGivenComponents]->setChecked(true);
        UpdateData(true);
    }
    if (!r.addSubtract && !r.linearCombo && !r.unitVector) {
        boxes[kAddSubtract]->setChecked(true);
        UpdateData(true);
    }
    if (!r.writeVector && !r.findMagnitude) {
        boxes[kWriteVector]->setChecked(true);
        UpdateData(true);
    }
    // The examples are refreshed only after every rule has settled the record.
    updateExamples();
}
