/*
 * Holds the options of the area generator and the dialog that edits them. The record normalises
 * stored values and keeps at least one case allowed through fixCases, which both normalise and
 * validateOptions call. The dialog builds the triangle-options group and a column of five case
 * check boxes, exchanges them with the record in DoDataExchange, and after each change reads the
 * controls, refreshes the largest-length label and re-checks side-angle-side if every case was
 * cleared.
 */
#include "generators/trig/MLawOfSinesAreaOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/OptionValues.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

void MLawOfSinesAreaOptionsRecord::normalise()
{
    const MLawOfSinesAreaOptionsRecord defaults;
    // Any size outside 0 to kMaxSize, or format outside 0 to 1, returns to the default rather than
    // being clamped.
    if (sizeOfNumbers < 0 || sizeOfNumbers > kMaxSize)
        sizeOfNumbers = defaults.sizeOfNumbers;
    if (diagramFormat < 0 || diagramFormat > 1)
        diagramFormat = defaults.diagramFormat;
    includeUnits = zeroOrOne(includeUnits);
    simpleName = zeroOrOne(simpleName);
    for (int& flag : given)
        flag = zeroOrOne(flag);
    // Runs after the flags are made 0 or 1, so a record whose flags were all zero gets
    // side-angle-side.
    fixCases();
}

bool MLawOfSinesAreaOptionsRecord::fixCases()
{
    // Any allowed case leaves the flags as they are and returns false.
    for (int flag : given)
        if (flag)
            return false;
    given[kSAS] = 1;
    return true;
}

bool MLawOfSinesAreaOptionsRecord::operator==(const MLawOfSinesAreaOptionsRecord& other) const
{
    for (int i = 0; i < kCaseCount; ++i)
        if (given[i] != other.given[i])
            return false;
    return sizeOfNumbers == other.sizeOfNumbers && diagramFormat == other.diagramFormat &&
           includeUnits == other.includeUnits && simpleName == other.simpleName;
}

int MLawOfSinesAreaOptionsRecord::maxSideLength(int sizeOfNumbers)
{
    // Ten lengths for sizes 0 to 9; size 2 gives 14 and size 4 gives 18.
    static const int lengths[kMaxSize + 1] = {10, 12, 14, 16, 18, 20, 25, 50, 100, 200};
    return lengthForSize(lengths, sizeOfNumbers);
}

MLawOfSinesAreaOptionsTRV::MLawOfSinesAreaOptionsTRV(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLawOfSinesAreaOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_triangleOptions = addTriangleOptionsGroup(
        this, "label_6", "buttonGroup26", MLawOfSinesAreaOptionsRecord::kMaxSize, formatButtons);
    const MTriangleOptionsGroup& options = m_triangleOptions;
    rangeLabel = options.rangeLabel;
    numRange = options.slider;
    unitsBox = addCheckBox(options.group, options.checkColumn, "IDC_UNITS");
    simpleNameBox = addCheckBox(options.group, options.checkColumn, "IDC_SIMPLENAME");
    options.checkColumn->addSpacing(15);
    form.topicPane->addWidget(options.group);

    m_givenGroup = new QGroupBox(this);
    m_givenGroup->setObjectName(QStringLiteral("groupBox_Information_Given"));
    auto* givenColumn = new QVBoxLayout(m_givenGroup);
    givenColumn->setSpacing(0);
    const char* const names[MLawOfSinesAreaOptionsRecord::kCaseCount] = {
        "IDC_GIVESSS", "IDC_GIVESAS", "IDC_GIVEAAS", "IDC_GIVEASA", "IDC_GIVESSA"};
    // Boxes are created in the order of the case constants, so caseBoxes[kSAS] is the
    // side-angle-side box.
    for (int i = 0; i < MLawOfSinesAreaOptionsRecord::kCaseCount; ++i) {
        caseBoxes[i] = new QCheckBox(m_givenGroup);
        caseBoxes[i]->setObjectName(QLatin1String(names[i]));
        givenColumn->addWidget(caseBoxes[i]);
    }
    givenColumn->addStretch(1);
    form.topicPane->addWidget(m_givenGroup);

    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MLawOfSinesAreaOptionsTRV::~MLawOfSinesAreaOptionsTRV() = default;

void MLawOfSinesAreaOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Finding Area with the Laws of Sines and Cosines"));
    retranslateTriangleOptionsGroup(m_triangleOptions, formatButtons);
    unitsBox->setText(tr("Include units of measurement"));
    simpleNameBox->setText(tr("Always name the triangle ABC"));
    m_givenGroup->setTitle(tr("Information Given"));
    caseBoxes[0]->setText(tr("Side - Side - Side"));
    caseBoxes[1]->setText(tr("Side - Angle - Side"));
    caseBoxes[2]->setText(tr("Angle - Angle - Side"));
    caseBoxes[3]->setText(tr("Angle - Side - Angle"));
    caseBoxes[4]->setText(tr("Side - Side - Angle"));
}

void MLawOfSinesAreaOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, numRange, &record.sizeOfNumbers);
    exchangeRadioIndex(dx, formatButtons[0], &record.diagramFormat);
    exchangeCheckInt(dx, unitsBox, &record.includeUnits);
    exchangeCheckInt(dx, simpleNameBox, &record.simpleName);
    for (int i = 0; i < MLawOfSinesAreaOptionsRecord::kCaseCount; ++i)
        exchangeCheckInt(dx, caseBoxes[i], &record.given[i]);
}

namespace {

// Flags are assigned in order from the list, starting at given[0].
void assignPreset(MLawOfSinesAreaOptionsRecord& r, int size, int format, int units, int simpleName,
                  std::initializer_list<int> cases)
{
    r.sizeOfNumbers = size;
    r.diagramFormat = format;
    r.includeUnits = units;
    r.simpleName = simpleName;
    int i = 0;
    for (int flag : cases)
        r.given[i++] = flag;
}

} // namespace

void MLawOfSinesAreaOptionsTRV::setEasyOptions()
{
    // Size 2 (longest length 14), a figure, no units, the name ABC, side-angle-side only.
    assignPreset(record, 2, 0, 0, 1, {0, 1, 0, 0, 0});
}

void MLawOfSinesAreaOptionsTRV::setMediumOptions()
{
    assignPreset(record, 3, 0, 1, 0, {1, 1, 1, 1, 1});
}

void MLawOfSinesAreaOptionsTRV::setHardOptions()
{
    assignPreset(record, 4, 1, 1, 0, {1, 0, 1, 1, 1});
}

void MLawOfSinesAreaOptionsTRV::validateOptions()
{
    // Reads the controls into the record first, so the label and the case check see what the user
    // just set.
    UpdateData(true);
    rangeLabel->setText(
        QString::number(MLawOfSinesAreaOptionsRecord::maxSideLength(record.sizeOfNumbers)));
    // When every box was cleared, the record gets side-angle-side back and the matching box is
    // checked to agree with it.
    if (record.fixCases())
        caseBoxes[MLawOfSinesAreaOptionsRecord::kSAS]->setChecked(true);
}

void MLawOfSinesAreaOptionsTRV::optionsChanged()
{
    validateOptions();
    updateExamples();
}
