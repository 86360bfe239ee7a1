/*
 * Validates and compares the options record of the ratios topic and builds its dialog: ratio check
 * boxes, units and given-sides radio groups inside an options box, and complexity radios.
 * optionsChanged runs updateControls, which reads the controls, enables the units only for angle
 * questions and the given sides only for diagram and measurement questions. It also applies
 * fixRatios, copying any ratio it enabled back into the check boxes, and then refreshes the
 * samples.
 */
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

void MRightTriTrigRatiosOptionsRecord::normalise()
{
    // Flags become 0 or 1 before fixRatios counts them.
    for (int& enabled : ratioEnabled)
        enabled = zeroOrOne(enabled);
    if (angleUnits < 0 || angleUnits > 2)
        angleUnits = 0;
    if (givenSides < 0 || givenSides > 1)
        givenSides = 0;
    // Complexity is fixed before fixRatios, which reads it to decide whether two ratios are
    // needed.
    if (complexity < kAngleMeasure || complexity > kOtherRatio)
        complexity = kDiagram;
    fixRatios();
}

bool MRightTriTrigRatiosOptionsRecord::fixRatios()
{
    bool changed = false;
    // With no ratio enabled, sine (code 0) is switched on.
    if (enabledRatioCount() == 0) {
        ratioEnabled[0] = 1;
        changed = true;
    }
    if (complexity == kOtherRatio && enabledRatioCount() < 2) {
        // If only tangent is enabled for kOtherRatio, sine is added; if only sine is enabled,
        // cosine is added, so the count reaches 2.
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
    // All six flags are compared before the scalar fields.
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

    // The boxes are filled in ratio-code order, which retranslateUi and DoDataExchange rely on.
    m_ratiosGroup = addFunctionCheckBoxes(m_optionsGroup, ratioBoxes);
    optionsColumn->addWidget(m_ratiosGroup);

    auto* row = new QHBoxLayout;
    // Button order gives angleUnits 0 degrees, 1 radians, 2 either.
    unitsGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Units", "buttonGroup46",
                               {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"}, unitButtons);
    row->addWidget(unitsGroup);
    auto* givenColumn = new QVBoxLayout;
    // Two sides is index 0 and all three is 1, matching givenSides.
    givenGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Given", "buttonGroup47",
                               {"IDC_TWO", "IDC_THREE"}, givenButtons);
    givenColumn->addWidget(givenGroup);
    givenColumn->addStretch(1);
    row->addLayout(givenColumn);
    optionsColumn->addLayout(row);
    form.topicPane->addWidget(m_optionsGroup);

    // The order matches kAngleMeasure, kDiagram, kMeasurements and kOtherRatio, 0 to 3.
    m_complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup48",
        {"IDC_MEASURE", "IDC_DIAGRAM", "IDC_MEASUREMENTS", "IDC_RATIO"}, complexityButtons);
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
    // Labels are in ratio-code order 0 to 5.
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
    // One flag is exchanged per check box, by ratio code.
    for (int code = 0; code < 6; ++code)
        exchangeCheckInt(dx, ratioBoxes[code], &record.ratioEnabled[code]);
    exchangeRadioIndex(dx, unitButtons[0], &record.angleUnits);
    exchangeRadioIndex(dx, givenButtons[0], &record.givenSides);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MRightTriTrigRatiosOptionsTRV::setEasyOptions()
{
    // The presets leave angleUnits unchanged; easy gives all three sides, diagrams and only sine,
    // cosine and tangent.
    record.givenSides = 1;
    record.complexity = MRightTriTrigRatiosOptionsRecord::kDiagram;
    for (int code = 0; code < 6; ++code)
        record.ratioEnabled[code] = code < 3 ? 1 : 0;
}

void MRightTriTrigRatiosOptionsTRV::setMediumOptions()
{
    record.givenSides = 0;
    record.complexity = MRightTriTrigRatiosOptionsRecord::kDiagram;
    for (int& enabled : record.ratioEnabled)
        enabled = 1;
}

void MRightTriTrigRatiosOptionsTRV::setHardOptions()
{
    record.givenSides = 0;
    // All six ratios are enabled, so kOtherRatio's need for two is already met.
    record.complexity = MRightTriTrigRatiosOptionsRecord::kOtherRatio;
    for (int& enabled : record.ratioEnabled)
        enabled = 1;
}

void MRightTriTrigRatiosOptionsTRV::updateControls()
{
    // The record is refreshed from the controls before anything is enabled or fixed.
    UpdateData(true);
    const bool angles = record.complexity == MRightTriTrigRatiosOptionsRecord::kAngleMeasure;
    // Both the group and each of its buttons are switched, for the units here and the given sides
    // below.
    unitsGroup->setEnabled(angles);
    for (QRadioButton* button : unitButtons)
        button->setEnabled(angles);
    const bool sides = record.complexity == MRightTriTrigRatiosOptionsRecord::kDiagram ||
                       record.complexity == MRightTriTrigRatiosOptionsRecord::kMeasurements;
    givenGroup->setEnabled(sides);
    for (QRadioButton* button : givenButtons)
        button->setEnabled(sides);
    // The boxes are rewritten only when fixRatios enabled a ratio; otherwise they keep the user's
    // state.
    if (record.fixRatios())
        for (int code = 0; code < 6; ++code)
            ratioBoxes[code]->setChecked(record.ratioEnabled[code] != 0);
}

void MRightTriTrigRatiosOptionsTRV::optionsChanged()
{
    updateControls();
    updateExamples();
}
