/*
 * Builds the options dialog of the trig-functions-of-any-angle topic and keeps its record within
 * what that dialog can show. normalise clamps values read from a file, then calls fixFunctions.
 * fixFunctions gives one-ratio questions all six functions and the text form, and gives every
 * other kind at least one function. validateOptions applies the same rule to the controls after
 * reading them into the record, and optionsChanged reads them again so the forced values reach the
 * record before the examples are remade. DoDataExchange binds each control to its field, and the
 * presets write the record directly.
 */
#include "generators/trig/MTrigRatiosAnyOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MTrigRatiosAnyOptionsRecord::normalise()
{
    // Any nonzero value counts as checked, so a stored 7 becomes 1.
    for (int& use : useFunction)
        use = use != 0 ? 1 : 0;
    // An index outside the group's three buttons falls back to degrees; a stored 3 becomes 0.
    if (angleUnits < 0 || angleUnits > 2)
        angleUnits = 0;
    if (diagramFormat < 0 || diagramFormat > 1)
        diagramFormat = 0;
    // Only the four complexities kExact to kOneRatio have a button.
    if (complexity < kExact || complexity > kOneRatio)
        complexity = kExact;
    onlyPositive = onlyPositive != 0 ? 1 : 0;
    lessThanOneRotation = lessThanOneRotation != 0 ? 1 : 0;
    // This runs last so it sees the clamped complexity and flags; for one-ratio questions it also
    // overrides whatever diagramFormat was read.
    fixFunctions();
}

bool MTrigRatiosAnyOptionsRecord::fixFunctions()
{
    bool changed = false;
    // One-ratio questions ask for every other ratio in text, so all six functions and the text
    // form are forced; changed collects whether any of those fields differed.
    if (complexity == kOneRatio) {
        for (int& use : useFunction) {
            changed |= use != 1;
            use = 1;
        }
        changed |= diagramFormat != 1;
        diagramFormat = 1;
        return changed;
    }
    // Any other complexity leaves the record untouched as soon as one function is on.
    for (int use : useFunction)
        if (use)
            return false;
    // No function was on, so sine is turned on, and true tells validateOptions to check its box.
    useFunction[0] = 1;
    return true;
}

// Compares the same fields that forEachField visits.
bool MTrigRatiosAnyOptionsRecord::operator==(const MTrigRatiosAnyOptionsRecord& other) const
{
    for (int i = 0; i < 6; ++i)
        if (useFunction[i] != other.useFunction[i])
            return false;
    return angleUnits == other.angleUnits && diagramFormat == other.diagramFormat &&
           complexity == other.complexity && onlyPositive == other.onlyPositive &&
           lessThanOneRotation == other.lessThanOneRotation;
}

// Lays out the shared two-column form, then the topic's controls: the functions and units in one
// row, and the given form with the two check boxes in the next. A preview height of 0 puts no
// minimum on the preview's height.
MTrigRatiosAnyOptionsTRV::MTrigRatiosAnyOptionsTRV(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MTrigRatiosAnyOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 0);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    rows->setSpacing(12);

    auto* first = new QHBoxLayout;
    m_ratiosGroup = addFunctionCheckBoxes(m_optionsGroup, functionBoxes);
    first->addWidget(m_ratiosGroup);
    // The order of these names fixes each button's index: degrees 0, radians 1, either 2, as
    // angleUnits stores them.
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Units", "buttonGroup41",
                                 {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"}, unitButtons);
    first->addWidget(m_unitsGroup);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    // Diagram is index 0 and text 1, matching diagramFormat.
    m_givenGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Given", "buttonGroup42",
                                 {"IDC_DIAGRAM2", "IDC_TEXT"}, formatButtons);
    second->addWidget(m_givenGroup);
    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    positiveBox = new QCheckBox(m_optionsGroup);
    positiveBox->setObjectName(QStringLiteral("IDC_POSITIVE"));
    smallBox = new QCheckBox(m_optionsGroup);
    smallBox->setObjectName(QStringLiteral("IDC_SMALL"));
    checks->addWidget(positiveBox);
    checks->addWidget(smallBox);
    // The expanding spacer keeps the two check boxes at the top of their column.
    checks->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    second->addLayout(checks);
    rows->addLayout(second);
    form.topicPane->addWidget(m_optionsGroup);

    // Parented to the dialog rather than the options group, so it sits below that group in the
    // topic pane; its buttons run from kExact 0 to kOneRatio 3.
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup43",
                                      {"IDC_EXACT2", "IDC_ROUND2", "IDC_POINT", "givenOneFindFive"},
                                      complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);

    // Sets text on every control, so it must run after all of them exist.
    retranslateUi();
    resize(897, 518);
    initCommonControls();
}

MTrigRatiosAnyOptionsTRV::~MTrigRatiosAnyOptionsTRV() = default;

void MTrigRatiosAnyOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Trig Ratios of Any Angle"));
    m_optionsGroup->setTitle(tr("Options"));
    m_ratiosGroup->setTitle(tr("Involve these ratios"));
    // Captions follow the function codes 0 to 5 of useFunction.
    const QString functions[6] = {tr("Sine"),     tr("Cosine"), tr("Tangent"),
                                  tr("Cosecant"), tr("Secant"), tr("Cotangent")};
    for (int code = 0; code < 6; ++code)
        functionBoxes[code]->setText(functions[code]);
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    m_givenGroup->setTitle(tr("Given"));
    formatButtons[0]->setText(tr("Diagram"));
    formatButtons[1]->setText(tr("Text"));
    positiveBox->setText(tr("Only positive angles"));
    smallBox->setText(tr("Only angles less than one rotation"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find the exact value"));
    complexityButtons[1]->setText(tr("Round ratio to the nearest ten-thousandth"));
    complexityButtons[2]->setText(tr("Given a point on the terminal side of the angle"));
    complexityButtons[3]->setText(
        tr("Given one ratio and sign of sine or cosine, find all others"));
}

void MTrigRatiosAnyOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    for (int code = 0; code < 6; ++code)
        exchangeCheckInt(dx, functionBoxes[code], &record.useFunction[code]);
    // Each radio field is exchanged through the first button of its group, made in the constructor
    // in the order of the field's values.
    exchangeRadioIndex(dx, unitButtons[0], &record.angleUnits);
    exchangeRadioIndex(dx, formatButtons[0], &record.diagramFormat);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, positiveBox, &record.onlyPositive);
    exchangeCheckInt(dx, smallBox, &record.lessThanOneRotation);
}

// Presets do not call fixFunctions; none of the three picks kOneRatio and each turns on at least
// one function, so their records already keep its rule. Easy means sine, cosine and tangent only,
// in degrees, in text, within one rotation, rounded.
void MTrigRatiosAnyOptionsTRV::setEasyOptions()
{
    for (int code = 0; code < 6; ++code)
        record.useFunction[code] = code < 3 ? 1 : 0;
    record.onlyPositive = 0;
    record.lessThanOneRotation = 1;
    record.angleUnits = 0;
    record.diagramFormat = 1;
    record.complexity = MTrigRatiosAnyOptionsRecord::kRounded;
}

// Medium means all functions, either unit and exact values in text.
void MTrigRatiosAnyOptionsTRV::setMediumOptions()
{
    for (int& use : record.useFunction)
        use = 1;
    record.onlyPositive = 0;
    record.lessThanOneRotation = 1;
    record.angleUnits = 2;
    record.diagramFormat = 1;
    record.complexity = MTrigRatiosAnyOptionsRecord::kExact;
}

// Hard means a figure, angles of any size, and a point on the terminal side.
void MTrigRatiosAnyOptionsTRV::setHardOptions()
{
    for (int& use : record.useFunction)
        use = 1;
    record.onlyPositive = 0;
    record.lessThanOneRotation = 0;
    record.angleUnits = 2;
    record.diagramFormat = 0;
    record.complexity = MTrigRatiosAnyOptionsRecord::kPoint;
}

void MTrigRatiosAnyOptionsTRV::validateOptions()
{
    // Reads the controls first so the checks below judge what the user chose.
    UpdateData(true);
    const bool oneRatio = record.complexity == MTrigRatiosAnyOptionsRecord::kOneRatio;
    // Only the controls change here; the record takes the forced values at the next read in
    // optionsChanged.
    if (oneRatio) {
        for (QCheckBox* box : functionBoxes)
            box->setChecked(true);
        formatButtons[1]->setChecked(true);
    } else if (record.fixFunctions()) {
        functionBoxes[0]->setChecked(true);
    }
    // Locked while one ratio is given, so the forced choices cannot be undone.
    for (QCheckBox* box : functionBoxes)
        box->setEnabled(!oneRatio);
    for (QRadioButton* button : formatButtons)
        button->setEnabled(!oneRatio);
}

void MTrigRatiosAnyOptionsTRV::optionsChanged()
{
    validateOptions();
    // Reads again so the boxes that validateOptions checked reach the record before the examples
    // use it.
    UpdateData(true);
    updateExamples();
}
