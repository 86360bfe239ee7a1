/*
 * Holds the options dialog of the vector operations and the rules of its record. The Box enum is
 * the one index shared by fieldOf, kBoxNames, the label texts, the presets and the boxes array. It
 * follows the record's bool order, so the layout can place the boxes in a different order without
 * mixing up fields. DoDataExchange moves the format and the ten flags between widgets and record.
 * optionsChanged applies to the checkboxes the same rules that normalise applies to a record.
 */
#include "generators/vectors/MVectorOperationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order must match the record's bools and the preset arrays; kBoxCount sizes every per-box
// table.
enum Box
{
    kGivenPoints,
    kGivenMagDir,
    kGivenComponents,
    kOpposite,
    kUnitVector,
    kScalar,
    kSumDifference,
    kLinearCombination,
    kResultant,
    kMagDir,
    kBoxCount
};

// Builds a fresh table of pointers into r on each call; box must lie in [0, kBoxCount).
bool* fieldOf(MVectorOperationsOptionsRecord& r, int box)
{
    bool* fields[kBoxCount] = {&r.givenPoints,     &r.givenMagDir,     &r.givenComponents,
                               &r.opOpposite,      &r.opUnitVector,    &r.opScalar,
                               &r.opSumDifference, &r.opLinearCombination, &r.answerResultant,
                               &r.answerMagDir};
    return fields[box];
}

// The object names, in the record's order (the exchange order).
const char* const kBoxNames[kBoxCount] = {"givePoints", "giveMagDir",  "giveComp",
                                          "oppVector",  "unitVector",  "scalar",
                                          "addSubtract", "linearCombination", "writeVector",
                                          "findMagDir"};

// True only when magnitude and direction is the only given form and the unit vector is the only
// operation, so no question could have a magnitude-and-direction row.
bool onlyUnitVectorsByMagnitude(const MVectorOperationsOptionsRecord& r)
{
    return r.givenMagDir && !r.givenPoints && !r.givenComponents && r.opUnitVector &&
           !r.opOpposite && !r.opScalar && !r.opSumDifference && !r.opLinearCombination;
}

} // namespace

// The empty-group fixes run first. For example, a record with no operation gets the sum and so
// never meets the unit-vector test. A record whose only form is magnitude and direction, whose
// only operation is the unit vector and whose answer is only answerMagDir ends with
// answerResultant on and answerMagDir off.
void MVectorOperationsOptionsRecord::normalise()
{
    keepWithin(vectorFormat, 0, 1, 0);
    if (!opOpposite && !opUnitVector && !opScalar && !opSumDifference && !opLinearCombination)
        opSumDifference = true;
    if (!givenPoints && !givenMagDir && !givenComponents)
        givenComponents = true;
    if (!answerResultant && !answerMagDir)
        answerResultant = true;
    if (onlyUnitVectorsByMagnitude(*this)) {
        answerMagDir = false;
        answerResultant = true;
    }
}

bool MVectorOperationsOptionsRecord::operator==(const MVectorOperationsOptionsRecord& other) const
{
    // Copies are needed because fieldOf takes a non-const record. The comparison covers the format
    // and all ten flags.
    MVectorOperationsOptionsRecord a = *this;
    MVectorOperationsOptionsRecord b = other;
    if (a.vectorFormat != b.vectorFormat)
        return false;
    for (int i = 0; i < kBoxCount; ++i)
        if (*fieldOf(a, i) != *fieldOf(b, i))
            return false;
    return true;
}

MVectorOperationsOptions::MVectorOperationsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVectorOperationsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);
    // Each box is created in its group, named from kBoxNames and stored at its Box index, whatever
    // its place in the layout.
    auto box = [this](QGroupBox* group, QBoxLayout* layout, int which) {
        boxes[which] = new QCheckBox(group);
        boxes[which]->setObjectName(QString::fromLatin1(kBoxNames[which]));
        layout->addWidget(boxes[which]);
    };

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* grid = new QGridLayout(optionsGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    givenGroup = new QGroupBox(optionsGroup);
    givenGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto* given = new QVBoxLayout(givenGroup);
    // The visual order here (components, points, magnitude) differs from the index order, which is
    // harmless because every box is stored at its Box index.
    box(givenGroup, given, kGivenComponents);
    box(givenGroup, given, kGivenPoints);
    box(givenGroup, given, kGivenMagDir);
    grid->addWidget(givenGroup, 0, 0);
    formatGroup = new QGroupBox(optionsGroup);
    formatGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* format = new QVBoxLayout(formatGroup);
    auto* formatButtonGroup = new QButtonGroup(this);
    formatButtonGroup->setObjectName(QStringLiteral("buttonGroup"));
    const char* formatNames[2] = {"componentForm", "linearForm"};
    // Button ids 0 and 1 equal the vectorFormat values, and the component form is checked by
    // default.
    for (int i = 0; i < 2; ++i) {
        formatButtons[i] = new QRadioButton(formatGroup);
        formatButtons[i]->setObjectName(QString::fromLatin1(formatNames[i]));
        formatButtonGroup->addButton(formatButtons[i], i);
        format->addWidget(formatButtons[i]);
    }
    formatButtons[0]->setChecked(true);
    grid->addWidget(formatGroup, 1, 0);
    operationsGroup = new QGroupBox(optionsGroup);
    operationsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* operations = new QVBoxLayout(operationsGroup);
    for (int i : {kOpposite, kScalar, kSumDifference, kLinearCombination, kUnitVector})
        box(operationsGroup, operations, i);
    operations->addStretch(1);
    // The operations group spans both rows of column 1, beside the given and format groups.
    grid->addWidget(operationsGroup, 0, 1, 2, 1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    box(complexityGroup, complexity, kResultant);
    box(complexityGroup, complexity, kMagDir);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    initCommonControls();
}

MVectorOperationsOptions::~MVectorOperationsOptions() = default;

void MVectorOperationsOptions::retranslateUi()
{
    setWindowTitle(tr("Vector Operations"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given"));
    formatGroup->setTitle(tr("Vector Format"));
    operationsGroup->setTitle(tr("Operations"));
    complexityGroup->setTitle(tr("Complexity"));
    // The texts follow Box order, so texts[i] labels boxes[i].
    const char* texts[kBoxCount] = {"Initial and terminal points",
                                    "Magnitude and direction",
                                    "X and Y components",
                                    "Find opposite vector",
                                    "Find unit vector",
                                    "Scalar multiplication",
                                    "Addition / Subtraction",
                                    "Linear combination",
                                    "Write resultant vector",
                                    "Find magnitude and direction of resultant vector"};
    for (int i = 0; i < kBoxCount; ++i)
        boxes[i]->setText(tr(texts[i]));
    formatButtons[0]->setText(tr("Component form"));
    formatButtons[1]->setText(tr("Linear combination"));
}

void MVectorOperationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The base class exchanges its fields first; then the format goes through the first radio
    // button, and the flags follow by Box index, matching fieldOf.
    exchangeRadioIndex(dx, formatButtons[0], &record.vectorFormat);
    for (int i = 0; i < kBoxCount; ++i)
        exchangeCheckBool(dx, boxes[i], fieldOf(record, i));
}

namespace {

// Every box but the vector format.
void assignPreset(MVectorOperationsOptionsRecord& r, const bool (&values)[kBoxCount])
{
    for (int i = 0; i < kBoxCount; ++i)
        *fieldOf(r, i) = values[i];
}

} // namespace

void MVectorOperationsOptions::setEasyOptions()
{
    // Easy: components given; scalar and sum or difference; resultant only.
    assignPreset(record, {false, false, true, false, false, true, true, false, true, false});
}

void MVectorOperationsOptions::setMediumOptions()
{
    // Medium: points or components; sum or difference and linear combination; resultant only.
    assignPreset(record, {true, false, true, false, false, false, true, true, true, false});
}

void MVectorOperationsOptions::setHardOptions()
{
    // Hard: points or components; unit vector and linear combination; resultant plus magnitude and
    // direction.
    assignPreset(record, {true, false, true, false, true, false, false, true, true, true});
}

void MVectorOperationsOptions::optionsChanged()
{
    // UpdateData(true) follows each batch of setChecked calls, so the record matches the boxes
    // before the next test reads r.
    UpdateData(true);
    MVectorOperationsOptionsRecord& r = record;
    if (!r.opOpposite && !r.opUnitVector && !r.opScalar && !r.opSumDifference &&
        !r.opLinearCombination)
        boxes[kSumDifference]->setChecked(true);
    if (!r.givenPoints && !r.givenMagDir && !r.givenComponents)
        boxes[kGivenComponents]->setChecked(true);
    if (!r.answerResultant && !r.answerMagDir)
        boxes[kResultant]->setChecked(true);
    UpdateData(true);
    // The magnitude-and-direction box is disabled as well as unchecked while only unit vectors
    // given by magnitude are possible. It is enabled again as soon as another form or operation is
    // turned on.
    if (onlyUnitVectorsByMagnitude(r)) {
        boxes[kMagDir]->setChecked(false);
        boxes[kMagDir]->setEnabled(false);
        boxes[kResultant]->setChecked(true);
    } else {
        boxes[kMagDir]->setEnabled(true);
    }
    UpdateData(true);
    updateExamples();
}
