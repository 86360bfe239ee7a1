#include "generators/trig/MRightTriTrigRatiosOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Record = MRightTriTrigRatiosOptionsRecord;

int zeroOrOne(int value)
{
    return value != 0 ? 1 : 0;
}

} // namespace

void MRightTriTrigRatiosOptionsRecord::normalise()
{
    for (int& enabled : ratioEnabled)
        enabled = zeroOrOne(enabled);
    if (angleUnits < 0 || angleUnits > 2)
        angleUnits = 0;
    if (givenSides < 0 || givenSides > 1)
        givenSides = 0;
    if (complexity < kAngleMeasure || complexity > kOtherRatio)
        complexity = kDiagram;
    fixRatios();
}

bool MRightTriTrigRatiosOptionsRecord::fixRatios()
{
    bool changed = false;
    if (enabledRatioCount() == 0) {
        ratioEnabled[0] = 1;
        changed = true;
    }
    if (complexity == kOtherRatio && enabledRatioCount() < 2) {
        ratioEnabled[ratioEnabled[0] ? 1 : 0] = 1;
        changed = true;
    }
    return changed;
}

int MRightTriTrigRatiosOptionsRecord::enabledRatioCount() const
{
    int count = 0;
    for (int enabled : ratioEnabled)
        count += enabled != 0 ? 1 : 0;
    return count;
}

bool MRightTriTrigRatiosOptionsRecord::operator==(
    const MRightTriTrigRatiosOptionsRecord& other) const
{
    for (int i = 0; i < 6; ++i)
        if (ratioEnabled[i] != other.ratioEnabled[i])
            return false;
    return angleUnits == other.angleUnits && givenSides == other.givenSides &&
           complexity == other.complexity;
}

MRightTriTrigRatiosOptionsTRV::MRightTriTrigRatiosOptionsTRV(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRightTriTrigRatiosOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 0);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(m_optionsGroup);

    m_ratiosGroup = new QGroupBox(m_optionsGroup);
    m_ratiosGroup->setObjectName(QStringLiteral("groupBox_Involve_these_ratios"));
    auto* grid = new QGridLayout(m_ratiosGroup);
    // Code order; the grid shows each function beside its reciprocal.
    const char* names[6] = {"IDC_SINE",     "IDC_COSINE", "IDC_TANGENT",
                            "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"};
    for (int code = 0; code < 6; ++code) {
        ratioBoxes[code] = new QCheckBox(m_ratiosGroup);
        ratioBoxes[code]->setObjectName(QLatin1String(names[code]));
        grid->addWidget(ratioBoxes[code], code % 3, code / 3);
    }
    optionsColumn->addWidget(m_ratiosGroup);

    auto* row = new QHBoxLayout;
    unitsGroup = new QGroupBox(m_optionsGroup);
    unitsGroup->setObjectName(QStringLiteral("groupBox_Units"));
    new QVBoxLayout(unitsGroup);
    auto* units = new QButtonGroup(this);
    units->setObjectName(QStringLiteral("buttonGroup46"));
    const char* unitNames[3] = {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"};
    for (int i = 0; i < 3; ++i)
        unitButtons[i] = addRadioButton(unitsGroup, units, unitNames[i], QString());
    unitButtons[0]->setChecked(true);
    row->addWidget(unitsGroup);

    auto* givenColumn = new QVBoxLayout;
    givenGroup = new QGroupBox(m_optionsGroup);
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    new QVBoxLayout(givenGroup);
    auto* given = new QButtonGroup(this);
    given->setObjectName(QStringLiteral("buttonGroup47"));
    givenButtons[0] = addRadioButton(givenGroup, given, "IDC_TWO", QString());
    givenButtons[1] = addRadioButton(givenGroup, given, "IDC_THREE", QString());
    givenButtons[0]->setChecked(true);
    givenColumn->addWidget(givenGroup);
    givenColumn->addStretch(1);
    row->addLayout(givenColumn);
    optionsColumn->addLayout(row);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    new QVBoxLayout(m_complexityGroup);
    auto* complexity = new QButtonGroup(this);
    complexity->setObjectName(QStringLiteral("buttonGroup48"));
    const char* complexityNames[4] = {"IDC_MEASURE", "IDC_DIAGRAM", "IDC_MEASUREMENTS",
                                      "IDC_RATIO"};
    for (int i = 0; i < 4; ++i)
        complexityButtons[i] =
            addRadioButton(m_complexityGroup, complexity, complexityNames[i], QString());
    complexityButtons[0]->setChecked(true);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 535);
    initCommonControls();
}

MRightTriTrigRatiosOptionsTRV::~MRightTriTrigRatiosOptionsTRV() = default;

void MRightTriTrigRatiosOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Right Triangle Trig: Finding Trig. Ratios"));
    m_optionsGroup->setTitle(tr("Options"));
    m_ratiosGroup->setTitle(tr("Involve these ratios"));
    const QString ratios[6] = {tr("Sine"),     tr("Cosine"), tr("Tangent"),
                               tr("Cosecant"), tr("Secant"), tr("Cotangent")};
    for (int code = 0; code < 6; ++code)
        ratioBoxes[code]->setText(ratios[code]);
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Two sides"));
    givenButtons[1]->setText(tr("All three sides"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Given an angle measure"));
    complexityButtons[1]->setText(tr("Given a diagram of a triangle"));
    complexityButtons[2]->setText(tr("Given measurements of a triangle"));
    complexityButtons[3]->setText(tr("Given the value of another ratio"));
}

void MRightTriTrigRatiosOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    for (int code = 0; code < 6; ++code)
        exchangeCheckInt(dx, ratioBoxes[code], &record.ratioEnabled[code]);
    exchangeRadioIndex(dx, unitButtons[0], &record.angleUnits);
    exchangeRadioIndex(dx, givenButtons[0], &record.givenSides);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MRightTriTrigRatiosOptionsTRV::setEasyOptions()
{
    record.givenSides = 1;
    record.complexity = Record::kDiagram;
    for (int code = 0; code < 6; ++code)
        record.ratioEnabled[code] = code < 3 ? 1 : 0;
}

void MRightTriTrigRatiosOptionsTRV::setMediumOptions()
{
    record.givenSides = 0;
    record.complexity = Record::kDiagram;
    for (int& enabled : record.ratioEnabled)
        enabled = 1;
}

void MRightTriTrigRatiosOptionsTRV::setHardOptions()
{
    record.givenSides = 0;
    record.complexity = Record::kOtherRatio;
    for (int& enabled : record.ratioEnabled)
        enabled = 1;
}

void MRightTriTrigRatiosOptionsTRV::updateControls()
{
    UpdateData(true);
    const bool angles = record.complexity == Record::kAngleMeasure;
    unitsGroup->setEnabled(angles);
    for (QRadioButton* button : unitButtons)
        button->setEnabled(angles);
    const bool sides =
        record.complexity == Record::kDiagram || record.complexity == Record::kMeasurements;
    givenGroup->setEnabled(sides);
    for (QRadioButton* button : givenButtons)
        button->setEnabled(sides);
    if (record.fixRatios())
        for (int code = 0; code < 6; ++code)
            ratioBoxes[code]->setChecked(record.ratioEnabled[code] != 0);
}

void MRightTriTrigRatiosOptionsTRV::optionsChanged()
{
    updateControls();
    updateExamples();
}
