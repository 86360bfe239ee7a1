/*
 * Builds the options dialog for matrix transformations and keeps its rules on an
 * MTransformationsOptionsRecord. The constructor lays out three groups in the shared form's
 * topicPane: the transformation kinds with their mirror lines and rotation directions, the task,
 * and how the figure is given. DoDataExchange moves values between those controls and record. The
 * easy, medium and hard presets write straight into record. normalise on a stored record and
 * validateOptions in the dialog keep the same two rules: at least one transformation and at least
 * one mirror line stay on.
 */
#include "generators/matrices/MTransformationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Adds a sunken horizontal separator to the column and returns it. The frame is parented to
// parent, so it is owned by the group box it sits in, not by the layout.
QFrame* addLine(QWidget* parent, QBoxLayout* column, const char* objectName)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    return line;
}

// A row indented under its kind's check box.
QVBoxLayout* indented(QBoxLayout* column)
{
    // Returns a column shifted right by a 20-pixel spacer. Because addLayout takes ownership, the
    // new row belongs to column and the inner column belongs to the row, so the caller never
    // deletes either one.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    auto* inner = new QVBoxLayout;
    row->addLayout(inner);
    column->addLayout(row);
    return inner;
}

} // namespace

// The three radio fields are clamped first. Every check field is then forced to 0 or 1, and only
// after that are the two at-least-one rules applied.
void MTransformationsOptionsRecord::normalise()
{
    keepWithin(givenForm, kGraph, kMatrix, kGraph);
    keepWithin(rotationDirection, kCounterclockwise, kEither, kEither);
    keepWithin(task, kWriteRule, kCoordinates, kGraphImage);
    for (int* flag : {&includeTranslations, &includeReflections, &includeRotations,
                      &includeDilations, &reflectAxes, &reflectYEqualsX, &reflectYEqualsMinusX})
        *flag = zeroOrOne(*flag);
    // If every kind is off, only translations come back on; the other kinds stay off. For example,
    // all four at 0 gives translations = 1 and the rest 0.
    if (!includeTranslations && !includeReflections && !includeRotations && !includeDilations)
        includeTranslations = 1;
    if (!reflectAxes && !reflectYEqualsX && !reflectYEqualsMinusX)
        reflectAxes = 1;
}

MTransformationsTRVOptions::MTransformationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MTransformationsTRVOptions"));
    // Each group built below goes into form.topicPane in the order it is added: kinds, then task,
    // then given.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    m_kindsGroup = new QGroupBox(this);
    m_kindsGroup->setObjectName(QStringLiteral("groupBox_Transformations_to_use"));
    auto* kinds = new QVBoxLayout(m_kindsGroup);
    // The check boxes go into the column in the order translation, dilation, reflection, rotation.
    // Reflection's mirror-line boxes and rotation's direction buttons sit in indented columns
    // under their own kind.
    translationBox = addCheckBox(m_kindsGroup, kinds, "IDC_TRANSLATION");
    addLine(m_kindsGroup, kinds, "line_2");
    dilationBox = addCheckBox(m_kindsGroup, kinds, "IDC_DILATION");
    addLine(m_kindsGroup, kinds, "line");
    reflectionBox = addCheckBox(m_kindsGroup, kinds, "IDC_REFLECTION");
    QVBoxLayout* mirrors = indented(kinds);
    reflectLabel = new QLabel(m_kindsGroup);
    reflectLabel->setObjectName(QStringLiteral("labelReflectionReference"));
    mirrors->addWidget(reflectLabel);
    axesBox = addCheckBox(m_kindsGroup, mirrors, "IDC_AXES");
    yxBox = addCheckBox(m_kindsGroup, mirrors, "IDC_YX");
    yNegXBox = addCheckBox(m_kindsGroup, mirrors, "IDC_YNEGX");
    addLine(m_kindsGroup, kinds, "line_3");
    rotationBox = addCheckBox(m_kindsGroup, kinds, "IDC_ROTATION");
    QVBoxLayout* directions = indented(kinds);
    directionLabel = new QLabel(m_kindsGroup);
    directionLabel->setObjectName(QStringLiteral("labelRotateDirection"));
    directions->addWidget(directionLabel);
    // The button group is owned by the dialog and makes the three direction buttons exclusive; it
    // does not lay them out.
    auto* directionGroup = new QButtonGroup(this);
    directionGroup->setObjectName(QStringLiteral("buttonGroup11"));
    const char* const directionNames[3] = {"IDC_COUNTERCLOCKWISE", "IDC_CLOCKWISE", "IDC_EITHER"};
    for (int i = 0; i < 3; ++i) {
        directionButtons[i] = new QRadioButton(m_kindsGroup);
        directionButtons[i]->setObjectName(QLatin1String(directionNames[i]));
        directionGroup->addButton(directionButtons[i]);
        directions->addWidget(directionButtons[i]);
    }
    // Counterclockwise starts checked, so the group has a selection before any data exchange runs.
    directionButtons[0]->setChecked(true);
    form.topicPane->addWidget(m_kindsGroup);

    m_taskGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup12",
                                {"IDC_RULE", "IDC_DRAWGRAPH", "IDC_COORDINATES"}, taskButtons);
    form.topicPane->addWidget(m_taskGroup);
    m_givenGroup = addRadioGroup(this, this, "groupBox_Given", "buttonGroup13",
                                 {"IDC_GRAPH", "IDC_POINTS", "IDC_MATRIX"}, givenButtons);
    form.topicPane->addWidget(m_givenGroup);

    // retranslateUi dereferences every widget pointer, so it must run only after all groups are
    // built.
    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MTransformationsTRVOptions::~MTransformationsTRVOptions() = default;

void MTransformationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Transformations"));
    m_kindsGroup->setTitle(tr("Transformations to use"));
    translationBox->setText(tr("Translations"));
    dilationBox->setText(tr("Dilations"));
    reflectionBox->setText(tr("Reflections"));
    reflectLabel->setText(tr("Reflect about:"));
    axesBox->setText(tr("x- and y-axis"));
    yxBox->setText(tr("y = x"));
    yNegXBox->setText(tr("y = \u2013 x"));
    rotationBox->setText(tr("Rotations"));
    directionLabel->setText(tr("Direction:"));
    directionButtons[0]->setText(tr("Counterclockwise"));
    directionButtons[1]->setText(tr("Clockwise"));
    directionButtons[2]->setText(tr("Either"));
    m_taskGroup->setTitle(tr("Complexity"));
    taskButtons[0]->setText(tr("Write a rule given a transformation"));
    taskButtons[1]->setText(tr("Graph the image"));
    taskButtons[2]->setText(tr("Find the coordinates of the image"));
    m_givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Graph"));
    givenButtons[1]->setText(tr("Set of points"));
    givenButtons[2]->setText(tr("Matrix of points"));
}

// The base class exchanges its own controls first. Each radio field is then tied to its group
// through the group's first button, and each include flag is stored as an int check value.
void MTransformationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, givenButtons[0], &record.givenForm);
    exchangeRadioIndex(dx, directionButtons[0], &record.rotationDirection);
    exchangeRadioIndex(dx, taskButtons[0], &record.task);
    exchangeCheckInt(dx, translationBox, &record.includeTranslations);
    exchangeCheckInt(dx, reflectionBox, &record.includeReflections);
    exchangeCheckInt(dx, rotationBox, &record.includeRotations);
    exchangeCheckInt(dx, dilationBox, &record.includeDilations);
    exchangeCheckInt(dx, axesBox, &record.reflectAxes);
    exchangeCheckInt(dx, yxBox, &record.reflectYEqualsX);
    exchangeCheckInt(dx, yNegXBox, &record.reflectYEqualsMinusX);
}

namespace {

// Every preset turns on all four kinds and Either for direction, with mirror lines about the axes
// and y = x but not y = −x. Only givenForm and task differ between the three presets.
void setPreset(MTransformationsOptionsRecord& r, int givenForm, int task)
{
    r.givenForm = givenForm;
    r.task = task;
    r.includeTranslations = 1;
    r.includeReflections = 1;
    r.includeRotations = 1;
    r.includeDilations = 1;
    r.rotationDirection = MTransformationsOptionsRecord::kEither;
    r.reflectAxes = 1;
    r.reflectYEqualsX = 1;
    r.reflectYEqualsMinusX = 0;
}

} // namespace

void MTransformationsTRVOptions::setEasyOptions()
{
    setPreset(record, MTransformationsOptionsRecord::kGraph,
              MTransformationsOptionsRecord::kGraphImage);
}

void MTransformationsTRVOptions::setMediumOptions()
{
    setPreset(record, MTransformationsOptionsRecord::kMatrix,
              MTransformationsOptionsRecord::kCoordinates);
}

void MTransformationsTRVOptions::setHardOptions()
{
    setPreset(record, MTransformationsOptionsRecord::kMatrix,
              MTransformationsOptionsRecord::kWriteRule);
}

// Reads the controls into record, then repairs them. The record field and its check box are set
// together, so both stay in step without another read. Enabling is driven by the kind boxes:
// direction controls follow rotations and mirror-line controls follow reflections. A disabled box
// keeps its checked state.
void MTransformationsTRVOptions::validateOptions()
{
    UpdateData(true);
    if (!record.includeTranslations && !record.includeReflections && !record.includeRotations &&
        !record.includeDilations) {
        record.includeTranslations = 1;
        translationBox->setChecked(true);
    }
    const bool rotations = record.includeRotations != 0;
    for (QRadioButton* button : directionButtons)
        button->setEnabled(rotations);
    directionLabel->setEnabled(rotations);
    if (!record.reflectAxes && !record.reflectYEqualsX && !record.reflectYEqualsMinusX) {
        record.reflectAxes = 1;
        axesBox->setChecked(true);
    }
    const bool reflections = record.includeReflections != 0;
    for (QCheckBox* box : {axesBox, yxBox, yNegXBox})
        box->setEnabled(reflections);
    reflectLabel->setEnabled(reflections);
}

// UpdateData runs again after validateOptions, so the examples are built from the repaired values.
void MTransformationsTRVOptions::optionsChanged()
{
    validateOptions();
    UpdateData(true);
    updateExamples();
}
