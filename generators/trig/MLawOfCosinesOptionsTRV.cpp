/*
 * Keeps the Law of Cosines options consistent and ties them to their dialog. The record's
 * normalise puts stored values back in range, then applies two rules: a side question needs
 * side-angle-side data, and special cases need three-side data in text format. The dialog builds
 * the shared triangle group with its size slider and four check boxes, plus complexity and given
 * radio groups. DoDataExchange moves values between those controls and the record. updateControls
 * reads the controls, applies the rules and enables or disables buttons to match.
 */
#include "generators/trig/MLawOfCosinesOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/OptionValues.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

void MLawOfCosinesOptionsRecord::normalise()
{
    // A default-built record supplies the fallback for each out-of-range value.
    const MLawOfCosinesOptionsRecord defaults;
    keepWithin(sizeOfNumbers, 0, kMaxSize, defaults.sizeOfNumbers);
    keepWithin(diagramFormat, 0, 1, defaults.diagramFormat);
    keepWithin(complexity, kFindSide, kSolve, defaults.complexity);
    keepWithin(givenForm, kSAS, kEither, defaults.givenForm);
    includeUnits = zeroOrOne(includeUnits);
    simpleName = zeroOrOne(simpleName);
    integersOnly = zeroOrOne(integersOnly);
    // The rules run last, on values already in range.
    applyRules();
}

bool MLawOfCosinesOptionsRecord::applyRules()
{
    bool changed = false;
    // With three sides given no side is missing, so a side question switches the given form to
    // side-angle-side.
    if (complexity == kFindSide && givenForm != kSAS) {
        givenForm = kSAS;
        changed = true;
    }
    // Special cases exist only for three-side data in text format (diagramFormat 1), and any other
    // setting clears them. This runs after the first rule, so a forced SAS clears them too.
    if (specialCases && (givenForm == kSAS || diagramFormat != 1)) {
        specialCases = false;
        changed = true;
    }
    return changed;
}

bool MLawOfCosinesOptionsRecord::operator==(const MLawOfCosinesOptionsRecord& other) const
{
    return sizeOfNumbers == other.sizeOfNumbers && diagramFormat == other.diagramFormat &&
           complexity == other.complexity && givenForm == other.givenForm &&
           includeUnits == other.includeUnits && simpleName == other.simpleName &&
           integersOnly == other.integersOnly && specialCases == other.specialCases;
}

int MLawOfCosinesOptionsRecord::maxSideLength(int sizeOfNumbers)
{
    // One length for each slider position, 0 to kMaxSize.
    static const int lengths[kMaxSize + 1] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    return lengthForSize(lengths, sizeOfNumbers);
}

MLawOfCosinesOptionsTRV::MLawOfCosinesOptionsTRV(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLawOfCosinesOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    // The shared group supplies the size slider, its label, the format buttons and a column for
    // the check boxes added below.
    m_triangleOptions = addTriangleOptionsGroup(
        this, "label_7", "buttonGroup27", MLawOfCosinesOptionsRecord::kMaxSize, formatButtons);
    const MTriangleOptionsGroup& options = m_triangleOptions;
    rangeLabel = options.rangeLabel;
    numRange = options.slider;
    unitsBox = addCheckBox(options.group, options.checkColumn, "IDC_UNITS");
    simpleNameBox = addCheckBox(options.group, options.checkColumn, "IDC_SIMPLENAME");
    integersBox = addCheckBox(options.group, options.checkColumn, "IDC_INTEGERS");
    specialBox = addCheckBox(options.group, options.checkColumn, "includeSpecial");
    form.topicPane->addWidget(options.group);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup28",
                                      {"IDC_SIDE2", "IDC_ANGLE", "IDC_ALL"}, complexityButtons);
    row->addWidget(m_complexityGroup);
    m_givenGroup = addRadioGroup(this, this, "groupBox_Given", "buttonGroup29",
                                 {"IDC_GIVENSAS", "IDC_GIVENSSS", "IDC_EITHER"}, givenButtons);
    row->addWidget(m_givenGroup);
    form.topicPane->addLayout(row);

    // retranslateUi dereferences every control, so it must follow their creation.
    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MLawOfCosinesOptionsTRV::~MLawOfCosinesOptionsTRV() = default;

void MLawOfCosinesOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("The Law of Cosines"));
    retranslateTriangleOptionsGroup(m_triangleOptions, formatButtons);
    unitsBox->setText(tr("Include units of measurement"));
    simpleNameBox->setText(tr("Always name the triangle ABC"));
    integersBox->setText(tr("Only allow integers in the question and answer"));
    specialBox->setText(tr("Include special cases"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find a missing side"));
    complexityButtons[1]->setText(tr("Find a missing angle"));
    complexityButtons[2]->setText(tr("Find all missing measurements"));
    m_givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Side-Angle-Side"));
    givenButtons[1]->setText(tr("Side-Side-Side"));
    givenButtons[2]->setText(tr("Either"));
}

void MLawOfCosinesOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formatButtons[0], &record.diagramFormat);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeRadioIndex(dx, givenButtons[0], &record.givenForm);
    exchangeSliderValue(dx, numRange, &record.sizeOfNumbers);
    exchangeCheckInt(dx, unitsBox, &record.includeUnits);
    exchangeCheckInt(dx, simpleNameBox, &record.simpleName);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    // specialCases is a bool, hence the bool exchange in place of the int one used for the other
    // boxes.
    exchangeCheckBool(dx, specialBox, &record.specialCases);
}

namespace {

void assignPreset(MLawOfCosinesOptionsRecord& r, int format, int complexity, int given, int units,
                  int simpleName, int integers, bool special)
{
    // Every preset uses size 3.
    r.sizeOfNumbers = 3;
    r.diagramFormat = format;
    r.complexity = complexity;
    r.givenForm = given;
    r.includeUnits = units;
    r.simpleName = simpleName;
    r.integersOnly = integers;
    r.specialCases = special;
}

} // namespace

void MLawOfCosinesOptionsTRV::setEasyOptions()
{
    // Easy: figure format, a side from SAS data, no units, the triangle named ABC, whole numbers.
    assignPreset(record, 0, MLawOfCosinesOptionsRecord::kFindSide, MLawOfCosinesOptionsRecord::kSAS,
                 0, 1, 1, false);
}

void MLawOfCosinesOptionsTRV::setMediumOptions()
{
    assignPreset(record, 0, MLawOfCosinesOptionsRecord::kSolve, MLawOfCosinesOptionsRecord::kEither,
                 1, 1, 0, false);
}

void MLawOfCosinesOptionsTRV::setHardOptions()
{
    // Hard: text format with special cases, so no-triangle questions can appear, solving from
    // either form with random letters.
    assignPreset(record, 1, MLawOfCosinesOptionsRecord::kSolve, MLawOfCosinesOptionsRecord::kEither,
                 1, 0, 0, true);
}

void MLawOfCosinesOptionsTRV::updateControls()
{
    // The controls are read into the record first, so the label and the rules see the current
    // choices.
    UpdateData(true);
    rangeLabel->setText(
        QString::number(MLawOfCosinesOptionsRecord::maxSideLength(record.sizeOfNumbers)));
    record.applyRules();
    const bool anyForm = record.complexity != MLawOfCosinesOptionsRecord::kFindSide;
    // A side question locks the given form to SAS: its button is checked and all three buttons are
    // disabled.
    if (!anyForm)
        givenButtons[MLawOfCosinesOptionsRecord::kSAS]->setChecked(true);
    for (QRadioButton* button : givenButtons)
        button->setEnabled(anyForm);
    const bool special =
        record.givenForm != MLawOfCosinesOptionsRecord::kSAS && record.diagramFormat == 1;
    // The special-case box is cleared and disabled unless three-side data can come in text format.
    if (!special)
        specialBox->setChecked(false);
    specialBox->setEnabled(special);
}

void MLawOfCosinesOptionsTRV::optionsChanged()
{
    updateControls();
    // The controls are read again so the record matches what updateControls just set before the
    // examples refresh.
    UpdateData(true);
    updateExamples();
}
