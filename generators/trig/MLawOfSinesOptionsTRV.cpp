/*
 * Holds the options record for the Law of Sines questions and the dialog that edits it. The record
 * clamps stray values in normalise and keeps its couplings in applyCouplings. The dialog builds
 * its controls in the constructor and binds each one to a record field in DoDataExchange.
 * optionsChanged reads the controls into the record, forces the same couplings there, disables the
 * controls those rules pin, writes the record back and refreshes the samples. The presets set all
 * eight fields at once through assignPreset.
 */
#include "generators/trig/MLawOfSinesOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/OptionValues.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace {

QFrame* sunkenLine(QWidget* parent, const char* objectName)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Arguments follow the record's field order, so a preset call reads left to right as size, format,
// complexity, units, extra, name, special cases, integers.
void assignPreset(MLawOfSinesOptionsRecord& r, int size, int format, int complexity, int units,
                  int extra, int simpleName, int special, int integers)
{
    r.sizeOfNumbers = size;
    r.diagramFormat = format;
    r.complexity = complexity;
    r.includeUnits = units;
    r.includeExtra = extra;
    r.simpleName = simpleName;
    r.specialCases = special;
    r.mostlyIntegers = integers;
}

} // namespace

void MLawOfSinesOptionsRecord::normalise()
{
    // A default-constructed record supplies each fallback, so changing a field's initialiser also
    // changes what an out-of-range value becomes.
    const MLawOfSinesOptionsRecord defaults;
    if (sizeOfNumbers < 0 || sizeOfNumbers > kMaxSize)
        sizeOfNumbers = defaults.sizeOfNumbers;
    if (diagramFormat < 0 || diagramFormat > 1)
        diagramFormat = defaults.diagramFormat;
    if (complexity < kNumberOfTriangles || complexity > kSolve)
        complexity = defaults.complexity;
    includeUnits = zeroOrOne(includeUnits);
    includeExtra = zeroOrOne(includeExtra);
    simpleName = zeroOrOne(simpleName);
    specialCases = zeroOrOne(specialCases);
    mostlyIntegers = zeroOrOne(mostlyIntegers);
    // Couplings run after the clamping so they act on valid values; a complexity of 7 first
    // becomes the default kFindAngle and then passes the couplings unchanged.
    applyCouplings();
}

bool MLawOfSinesOptionsRecord::applyCouplings()
{
    const MLawOfSinesOptionsRecord before = *this;
    // The counting rule runs first, so the special-case rule then also forces text: complexity 0
    // with specialCases 0, diagramFormat 0 and includeExtra 1 ends with specialCases 1,
    // diagramFormat 1 and includeExtra 0.
    if (complexity == kNumberOfTriangles) {
        specialCases = 1;
        includeExtra = 0;
    }
    if (specialCases) {
        diagramFormat = 1;
        includeExtra = 0;
    }
    return !(before == *this);
}

bool MLawOfSinesOptionsRecord::operator==(const MLawOfSinesOptionsRecord& other) const
{
    // Each of the eight fields must appear here; a field left out would hide its changes from
    // applyCouplings.
    return sizeOfNumbers == other.sizeOfNumbers && diagramFormat == other.diagramFormat &&
           complexity == other.complexity && includeUnits == other.includeUnits &&
           includeExtra == other.includeExtra && simpleName == other.simpleName &&
           specialCases == other.specialCases && mostlyIntegers == other.mostlyIntegers;
}

int MLawOfSinesOptionsRecord::maxSideLength(int sizeOfNumbers)
{
    // Eleven entries, one per slider position 0 to kMaxSize; size 3 gives 30 and size 5 gives 40.
    static const int lengths[kMaxSize + 1] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    return lengthForSize(lengths, sizeOfNumbers);
}

MLawOfSinesOptionsTRV::MLawOfSinesOptionsTRV(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLawOfSinesOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    // The shared group creates the slider, its label, the two format radios and a check column;
    // the slider and label are copied to public fields so that DoDataExchange and optionsChanged
    // can reach them.
    m_triangleOptions = addTriangleOptionsGroup(this, "label_8", "buttonGroup30",
                                                MLawOfSinesOptionsRecord::kMaxSize, formatButtons);
    const MTriangleOptionsGroup& options = m_triangleOptions;
    rangeLabel = options.rangeLabel;
    numRange = options.slider;
    QLayout* formatColumn = options.formatGroup->layout();
    // The special-cases box sits under a separator inside the format group, beside the radios it
    // controls.
    formatColumn->addWidget(sunkenLine(options.formatGroup, "line_2"));
    specialBox = new QCheckBox(options.formatGroup);
    specialBox->setObjectName(QStringLiteral("IDC_SPECIAL"));
    formatColumn->addWidget(specialBox);
    options.checkColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    unitsBox = addCheckBox(options.group, options.checkColumn, "IDC_UNITS");
    simpleNameBox = addCheckBox(options.group, options.checkColumn, "IDC_SIMPLENAME");
    extraBox = addCheckBox(options.group, options.checkColumn, "IDC_EXTRA");
    integersBox = addCheckBox(options.group, options.checkColumn, "IDC_INTEGERS");
    form.topicPane->addWidget(options.group);

    m_complexityGroup =
        addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup31",
                      {"IDC_NUMTRIANGLES", "IDC_SIDE", "IDC_ANGLE", "IDC_ALL"}, complexityButtons);
    // Counting triangles stands apart from the questions that measure.
    static_cast<QBoxLayout*>(m_complexityGroup->layout())
        ->insertWidget(1, sunkenLine(m_complexityGroup, "line"));
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MLawOfSinesOptionsTRV::~MLawOfSinesOptionsTRV() = default;

void MLawOfSinesOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("The Law of Sines"));
    retranslateTriangleOptionsGroup(m_triangleOptions, formatButtons);
    specialBox->setText(tr("Include special cases"));
    unitsBox->setText(tr("Include units of measurement"));
    simpleNameBox->setText(tr("Always name the triangle ABC"));
    extraBox->setText(tr("Include extra information"));
    integersBox->setText(tr("Use mostly integers"));
    m_complexityGroup->setTitle(tr("Complexity"));
    // Button index i carries the text for complexity value i, from kNumberOfTriangles to kSolve.
    complexityButtons[0]->setText(tr("State the number of possible triangles"));
    complexityButtons[1]->setText(tr("Find a missing side"));
    complexityButtons[2]->setText(tr("Find a missing angle"));
    complexityButtons[3]->setText(tr("Find all missing measurements"));
}

void MLawOfSinesOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formatButtons[0], &record.diagramFormat);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeSliderValue(dx, numRange, &record.sizeOfNumbers);
    exchangeCheckInt(dx, unitsBox, &record.includeUnits);
    exchangeCheckInt(dx, extraBox, &record.includeExtra);
    exchangeCheckInt(dx, simpleNameBox, &record.simpleName);
    exchangeCheckInt(dx, specialBox, &record.specialCases);
    exchangeCheckInt(dx, integersBox, &record.mostlyIntegers);
}

void MLawOfSinesOptionsTRV::setEasyOptions()
{
    // Size 3 caps sides at 30: a labelled figure asking for one side, with mostly whole numbers
    // and no special cases.
    assignPreset(record, 3, 0, MLawOfSinesOptionsRecord::kFindSide, 0, 0, 1, 0, 1);
}

void MLawOfSinesOptionsTRV::setMediumOptions()
{
    assignPreset(record, 3, 1, MLawOfSinesOptionsRecord::kSolve, 0, 0, 1, 1, 1);
}

void MLawOfSinesOptionsTRV::setHardOptions()
{
    // Size 5 caps sides at 40; this preset adds units, lets the triangle take other names and
    // drops mostly integers.
    assignPreset(record, 5, 1, MLawOfSinesOptionsRecord::kSolve, 1, 0, 0, 1, 0);
}

void MLawOfSinesOptionsTRV::optionsChanged()
{
    // Brings the controls' state into record before the couplings are applied to it.
    UpdateData(true);
    rangeLabel->setText(
        QString::number(MLawOfSinesOptionsRecord::maxSideLength(record.sizeOfNumbers)));
    // Repeats the rules of applyCouplings on record, and also disables the controls those rules
    // pin.
    const bool counting = record.complexity == MLawOfSinesOptionsRecord::kNumberOfTriangles;
    if (counting) {
        record.specialCases = 1;
        record.includeExtra = 0;
    }
    specialBox->setEnabled(!counting);
    extraBox->setEnabled(!counting);
    if (record.specialCases) {
        record.diagramFormat = 1;
        record.includeExtra = 0;
        extraBox->setEnabled(false);
    } else {
        m_triangleOptions.formatGroup->setEnabled(true);
    }
    for (QRadioButton* button : formatButtons)
        button->setEnabled(!record.specialCases);
    // Writing record back shows the forced values in the controls; reading again keeps record
    // equal to what the controls now hold before the samples are redrawn.
    UpdateData(false);
    UpdateData(true);
    updateExamples();
}
