/*
 * Validates, compares and maps the options record of the angles-and-sides topic, and builds the
 * dialog that edits it. The constructor lays out a triangle options group (size slider,
 * diagram-format radios, units box) and a complexity radio group, then sets their texts.
 * DoDataExchange moves values between those controls and the record. The easy, medium and hard
 * presets write the record directly. optionsChanged refreshes the record from the controls before
 * showing the largest side beside the slider and updating the samples.
 */
#include "generators/trig/MRightTriTrigAnglesSidesOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/OptionValues.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

void MRightTriTrigAnglesSidesOptionsRecord::normalise()
{
    // A default-constructed record supplies the fallbacks, so they follow the member initialisers;
    // for example a sizeOfNumbers of 12 is past kMaxSize 9 and becomes 3.
    const MRightTriTrigAnglesSidesOptionsRecord defaults;
    if (sizeOfNumbers < 0 || sizeOfNumbers > kMaxSize)
        sizeOfNumbers = defaults.sizeOfNumbers;
    if (diagramFormat < 0 || diagramFormat > 1)
        diagramFormat = defaults.diagramFormat;
    // A complexity outside kFindAngle to kSolve (0 to 2) falls back to kFindAngle.
    if (complexity < kFindAngle || complexity > kSolve)
        complexity = defaults.complexity;
    includeUnits = zeroOrOne(includeUnits);
}

bool MRightTriTrigAnglesSidesOptionsRecord::operator==(
    const MRightTriTrigAnglesSidesOptionsRecord& other) const
{
    // Compares the same four fields that forEachField visits.
    return sizeOfNumbers == other.sizeOfNumbers && diagramFormat == other.diagramFormat &&
           complexity == other.complexity && includeUnits == other.includeUnits;
}

int MRightTriTrigAnglesSidesOptionsRecord::maxSideLength(int sizeOfNumbers)
{
    // One entry per slider position, kMaxSize + 1 = 10 in all; the default size 3 gives a largest
    // side of 16.
    static const int lengths[MRightTriTrigAnglesSidesOptionsRecord::kMaxSize + 1] = {
        10, 12, 14, 16, 18, 20, 25, 30, 50, 100};
    return lengthForSize(lengths, sizeOfNumbers);
}

MRightTriTrigAnglesSidesOptionsTRV::MRightTriTrigAnglesSidesOptionsTRV(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRightTriTrigAnglesSidesOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    // The group is kept as a member because retranslateUi relabels it later.
    m_triangleOptions =
        addTriangleOptionsGroup(this, "label_14", "buttonGroup44",
                                MRightTriTrigAnglesSidesOptionsRecord::kMaxSize, formatButtons);
    const MTriangleOptionsGroup& options = m_triangleOptions;
    rangeLabel = options.rangeLabel;
    numRange = options.slider;
    // The units box sits in the triangle group's check column, not in a group of its own.
    unitsBox = addCheckBox(options.group, options.checkColumn, "IDC_UNITS");
    form.topicPane->addWidget(options.group);

    // The button order sets the stored index: 0 angle, 1 side, 2 solve, matching kFindAngle,
    // kFindSide and kSolve.
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup45",
                                      {"IDC_ANGLE", "IDC_SIDE", "IDC_SOLVE"}, complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);

    // Runs only after every widget exists, because it dereferences each pointer.
    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MRightTriTrigAnglesSidesOptionsTRV::~MRightTriTrigAnglesSidesOptionsTRV() = default;

void MRightTriTrigAnglesSidesOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Right Triangle Trig: Finding Angles and Sides"));
    retranslateTriangleOptionsGroup(m_triangleOptions, formatButtons);
    unitsBox->setText(tr("Include units of measurement"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find a missing angle"));
    complexityButtons[1]->setText(tr("Find a missing side"));
    complexityButtons[2]->setText(tr("Solve the triangle"));
}

void MRightTriTrigAnglesSidesOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges the shared options first.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, numRange, &record.sizeOfNumbers);
    // Given the first button of a group, the selected button's index is exchanged, so index 1 is a
    // sentence of givens.
    exchangeRadioIndex(dx, formatButtons[0], &record.diagramFormat);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, unitsBox, &record.includeUnits);
}

void MRightTriTrigAnglesSidesOptionsTRV::setEasyOptions()
{
    record.complexity = MRightTriTrigAnglesSidesOptionsRecord::kFindAngle;
    // Size 2 caps sides at 14.
    record.sizeOfNumbers = 2;
    record.diagramFormat = 0;
    record.includeUnits = 0;
}

void MRightTriTrigAnglesSidesOptionsTRV::setMediumOptions()
{
    record.complexity = MRightTriTrigAnglesSidesOptionsRecord::kSolve;
    // Size 3 caps sides at 16.
    record.sizeOfNumbers = 3;
    record.diagramFormat = 0;
    record.includeUnits = 1;
}

void MRightTriTrigAnglesSidesOptionsTRV::setHardOptions()
{
    record.complexity = MRightTriTrigAnglesSidesOptionsRecord::kSolve;
    record.sizeOfNumbers = 3;
    // Differs from medium only in using a sentence of givens instead of a diagram.
    record.diagramFormat = 1;
    record.includeUnits = 1;
}

void MRightTriTrigAnglesSidesOptionsTRV::updateRangeLabel()
{
    // UpdateData(true) runs first so the label reads the slider position the user just set rather
    // than an older record value.
    UpdateData(true);
    rangeLabel->setText(QString::number(
        MRightTriTrigAnglesSidesOptionsRecord::maxSideLength(record.sizeOfNumbers)));
}

void MRightTriTrigAnglesSidesOptionsTRV::optionsChanged()
{
    updateRangeLabel();
    updateExamples();
}
