/*
 * Holds the options of the motion-along-a-line topic and the dialog that edits them. The record
 * keeps every check box and the complexity as ints, and normalise makes a stored set consistent.
 * The dialog creates its degree boxes in the order of familyField, so index i of kFamilyNames,
 * familyBoxes and familyField always names the same degree. DoDataExchange moves values between
 * controls and record, and optionsChanged reads the controls before and after
 * updateDependentControls so the record ends matching what is shown.
 */
#include "generators/calculus/MDiffAppMotionLineTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Object names of the degree boxes, in familyField order: quadratic, cubic, quartic.
const char* const kFamilyNames[MDiffAppMotionLineTRVOptionsRecord::kFamilyCount] = {
    "IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC", "IDC_CHECK_QUARTIC"};

} // namespace

// Lets loops over the degrees read and write record fields by index; index must lie in
// 0..kFamilyCount-1.
int* MDiffAppMotionLineTRVOptionsRecord::familyField(int index)
{
    int* fields[kFamilyCount] = {&quadratic, &cubic, &quartic};
    return fields[index];
}

bool MDiffAppMotionLineTRVOptionsRecord::anyFamily() const
{
    return quadratic || cubic || quartic;
}

// Order matters: the degrees are reduced before anyFamily is asked, and provideGraph before it
// decides whether graphOfFunction is cleared, so both tests see reduced values.
void MDiffAppMotionLineTRVOptionsRecord::normalise()
{
    provideGraph = zeroOrOne(provideGraph);
    graphOfFunction = zeroOrOne(graphOfFunction);
    for (int i = 0; i < kFamilyCount; ++i)
        *familyField(i) = zeroOrOne(*familyField(i));
    if (!anyFamily())
        quadratic = 1;
    if (!provideGraph)
        graphOfFunction = 0;
    keepWithin(complexity, kVelocityFunction, kVelocityAtTime, kVelocityFunction);
}

// Compares the same six fields that forEachField visits.
bool MDiffAppMotionLineTRVOptionsRecord::operator==(
    const MDiffAppMotionLineTRVOptionsRecord& other) const
{
    return provideGraph == other.provideGraph && graphOfFunction == other.graphOfFunction &&
           quadratic == other.quadratic && cubic == other.cubic && quartic == other.quartic &&
           complexity == other.complexity;
}

MDiffAppMotionLineTRVOptions::MDiffAppMotionLineTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDiffAppMotionLineTRVOptions"));
    // The dialog's own starting values; the set's options replace them
    // before it is first shown.
    record.complexity = 2;
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(optionsGroup);
    options->setObjectName(QStringLiteral("verticalLayout_2"));
    degreeGroup = new QGroupBox(optionsGroup);
    degreeGroup->setObjectName(QStringLiteral("groupBox"));
    auto* degrees = new QHBoxLayout(degreeGroup);
    degrees->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Created in kFamilyNames order, so familyBoxes[i] is exchanged with familyField(i).
    for (int i = 0; i < MDiffAppMotionLineTRVOptionsRecord::kFamilyCount; ++i)
        familyBoxes[i] = addCheckBox(degreeGroup, degrees, kFamilyNames[i]);
    options->addWidget(degreeGroup);
    graphBox = addCheckBox(optionsGroup, options, "IDC_CHECK_GRAPH");
    // The spacing indents the graph-of-s box under the graph-paper box it depends on.
    auto* indented = new QHBoxLayout;
    indented->setObjectName(QStringLiteral("horizontalLayout_3"));
    indented->addSpacing(15);
    functionGraphBox = addCheckBox(optionsGroup, indented, "IDC_CHECK_GRAPH_FUNCTION");
    options->addLayout(indented);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(3);
    // The group makes the two buttons exclusive. Their order, velocity function then velocity at a
    // time, is the index DoDataExchange stores in complexity.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup6"));
    const char* names[2] = {"IDC_RADIO_ALL_TIME", "IDC_RADIO_POINT_TIME"};
    for (int i = 0; i < 2; ++i) {
        complexityButtons[i] = new QRadioButton(complexityGroup);
        complexityButtons[i]->setObjectName(QLatin1String(names[i]));
        group->addButton(complexityButtons[i]);
        column->addWidget(complexityButtons[i]);
    }
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(997, 517);
    initCommonControls();
}

MDiffAppMotionLineTRVOptions::~MDiffAppMotionLineTRVOptions() = default;

void MDiffAppMotionLineTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Motion along a Line"));
    optionsGroup->setTitle(tr("Options"));
    degreeGroup->setTitle(tr("Position function s(t)"));
    complexityGroup->setTitle(tr("Complexity"));
    const char* degrees[MDiffAppMotionLineTRVOptionsRecord::kFamilyCount] = {"Quadratic", "Cubic",
                                                                             "Quartic"};
    for (int i = 0; i < MDiffAppMotionLineTRVOptionsRecord::kFamilyCount; ++i)
        familyBoxes[i]->setText(tr(degrees[i]));
    graphBox->setText(tr("Provide blank graphs to sketch relevant functions"));
    functionGraphBox->setText(tr("With the graph of the given function"));
    complexityButtons[0]->setText(tr("Find velocity function"));
    complexityButtons[1]->setText(tr("Find velocity at a given time"));
}

void MDiffAppMotionLineTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.graphOfFunction);
    for (int i = 0; i < MDiffAppMotionLineTRVOptionsRecord::kFamilyCount; ++i)
        exchangeCheckInt(dx, familyBoxes[i], record.familyField(i));
    // Given the first button, the index of the checked one, 0 or 1, is exchanged with complexity.
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MDiffAppMotionLineTRVOptions::updateDependentControls()
{
    // Unticking functionGraphBox below changes only the control; record.graphOfFunction keeps its
    // old value until the controls are read again.
    UpdateData(true);
    if (!record.provideGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
    // Falls back to the quadratic box, the same degree normalise picks.
    if (!record.anyFamily())
        familyBoxes[0]->setChecked(true);
}

void MDiffAppMotionLineTRVOptions::optionsChanged()
{
    // The second read brings the record in line with boxes that updateDependentControls may have
    // changed, so the examples follow what is shown.
    UpdateData(true);
    updateDependentControls();
    UpdateData(true);
    updateExamples();
}

// provideGraph and graphOfFunction stay as they are.
void MDiffAppMotionLineTRVOptions::applyPreset(int quadratic, int cubic, int quartic,
                                               int complexity)
{
    record.quadratic = quadratic;
    record.cubic = cubic;
    record.quartic = quartic;
    record.complexity = complexity;
}

void MDiffAppMotionLineTRVOptions::setEasyOptions()
{
    applyPreset(1, 0, 0, 0);
}

void MDiffAppMotionLineTRVOptions::setMediumOptions()
{
    applyPreset(0, 1, 0, 0);
}

// Cubic again, but asking for the velocity at a given time.
void MDiffAppMotionLineTRVOptions::setHardOptions()
{
    applyPreset(0, 1, 0, 1);
}
