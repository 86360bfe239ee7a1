/*
 * Keeps the Operations options record within its rules and links it to the dialog. normalise
 * clamps the stored values, then applyRules makes decomposition allow only composition and keeps
 * at least one operation on. The dialog holds six operation check boxes, a notation group, the
 * self-composition box and four complexity buttons. DoDataExchange moves values between these and
 * the record. optionsChanged reads the controls, applies the rules, shows the result and reads
 * again. The constructor, retranslateUi, DoDataExchange and showRules all list the six operations
 * in the same order, Addition to Combination.
 */
#include "generators/functions/MFunctionOperationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MFunctionOperationsTRVOptionsRecord::normalise()
{
    // notation and complexity are radio indices, so they are saved before every field is forced to
    // 0 or 1 and restored afterwards; otherwise their values would be lost.
    const int shownNotation = notation;
    const int variety = complexity;
    forEachField([](int& value) { value = zeroOrOne(value); });
    notation = shownNotation;
    complexity = variety;
    // Indices are kept to 0..2 for notation and kWrite..kDecompose for complexity.
    keepWithin(notation, 0, 2, 0);
    keepWithin(complexity, kWrite, kDecompose, kWrite);
    applyRules();
}

bool MFunctionOperationsTRVOptionsRecord::applyRules()
{
    // A copy taken first lets the return value report whether anything changed.
    const MFunctionOperationsTRVOptionsRecord before = *this;
    // Decomposition has only composition to offer, so the operations are set to composition alone
    // and self-composition is turned off.
    if (complexity == kDecompose) {
        compose = 1;
        add = subtract = mult = div = comb = 0;
        recursive = 0;
    }
    // With every operation off, Addition is switched on, so the generator always has one to draw.
    if (!(add || subtract || mult || div || compose || comb))
        add = 1;
    return !(before == *this);
}

bool MFunctionOperationsTRVOptionsRecord::operator==(
    const MFunctionOperationsTRVOptionsRecord& other) const
{
    // Compares all nine fields; applyRules uses this to detect a change.
    return notation == other.notation && complexity == other.complexity &&
           recursive == other.recursive && add == other.add && subtract == other.subtract &&
           mult == other.mult && div == other.div && compose == other.compose &&
           comb == other.comb;
}

MFunctionOperationsTRVOptions::MFunctionOperationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MFunctionOperationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    operationsGroup = new QGroupBox(optionsGroup);
    operationsGroup->setObjectName(QStringLiteral("groupBox_Operations"));
    auto* operations = new QVBoxLayout(operationsGroup);
    // Box order matches the Operation enum and the fields arrays in DoDataExchange and showRules.
    const char* names[6] = {"IDC_ADD", "IDC_SUBTRACT", "IDC_MULT",
                            "IDC_DIV", "IDC_COMPOSE",  "IDC_COMB"};
    for (int i = 0; i < 6; ++i)
        operationBoxes[i] = addCheckBox(operationsGroup, operations, names[i]);
    row->addWidget(operationsGroup);
    auto* column = new QVBoxLayout;
    notationGroup = addRadioGroup(this, optionsGroup, "groupBox_Notation", "buttonGroup34",
                                  {"IDC_FOG", "IDC_FOFG", "IDC_EITHER"}, notationButtons);
    column->addWidget(notationGroup);
    recursiveBox = addCheckBox(optionsGroup, column, "IDC_RECURSIVE");
    column->addStretch(1);
    row->addLayout(column);
    form.topicPane->addWidget(optionsGroup);

    // Four buttons, in the order of the record's varieties, kWrite through kDecompose.
    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup35",
        {"IDC_WRITE", "IDC_NUMBER", "IDC_EXPRESSION", "decomposeFunction"}, complexityButtons);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(897, 467);
    initCommonControls();
}

MFunctionOperationsTRVOptions::~MFunctionOperationsTRVOptions() = default;

void MFunctionOperationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Function Operations"));
    optionsGroup->setTitle(tr("Options"));
    operationsGroup->setTitle(tr("Operations"));
    const char* operations[6] = {"Addition", "Subtraction", "Multiplication",
                                 "Division", "Composition", "Linear combinations"};
    for (int i = 0; i < 6; ++i)
        operationBoxes[i]->setText(tr(operations[i]));
    notationGroup->setTitle(tr("Notation"));
    notationButtons[0]->setText(tr("(f + g)(x)"));
    notationButtons[1]->setText(tr("f(x) + g(x)"));
    notationButtons[2]->setText(tr("Either"));
    recursiveBox->setText(tr("Can compose with self"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Write new rule"));
    complexityButtons[1]->setText(tr("Evaluate at a number"));
    complexityButtons[2]->setText(tr("Evaluate at an expression"));
    complexityButtons[3]->setText(tr("Find two functions that could form the given composition"));
}

void MFunctionOperationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Radio groups are exchanged as an index counted from the group's first button.
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, recursiveBox, &record.recursive);
    int* fields[6] = {&record.add, &record.subtract, &record.mult,
                      &record.div, &record.compose,  &record.comb};
    for (int i = 0; i < 6; ++i)
        exchangeCheckInt(dx, operationBoxes[i], fields[i]);
}

namespace {

// Presets switch on the four basic operations, turn off self-composition, and set both composition
// and combination to more.
void assignPreset(MFunctionOperationsTRVOptionsRecord& r, int notation, int complexity, int more)
{
    r.notation = notation;
    r.complexity = complexity;
    r.recursive = 0;
    r.add = r.subtract = r.mult = r.div = 1;
    r.compose = more;
    r.comb = more;
}

} // namespace

void MFunctionOperationsTRVOptions::setEasyOptions()
{
    // Easy: name notation, write a new rule, basic operations only.
    assignPreset(record, 0, MFunctionOperationsTRVOptionsRecord::kWrite, 0);
}

void MFunctionOperationsTRVOptions::setMediumOptions()
{
    // Medium: either notation, evaluate at a number, all six operations.
    assignPreset(record, 2, MFunctionOperationsTRVOptionsRecord::kNumber, 1);
}

void MFunctionOperationsTRVOptions::setHardOptions()
{
    // Hard: either notation, evaluate at an expression, all six operations.
    assignPreset(record, 2, MFunctionOperationsTRVOptionsRecord::kExpression, 1);
}

void MFunctionOperationsTRVOptions::showRules()
{
    int* fields[6] = {&record.add, &record.subtract, &record.mult,
                      &record.div, &record.compose,  &record.comb};
    for (int i = 0; i < 6; ++i) {
        operationBoxes[i]->setChecked(*fields[i] != 0);
        // Under decomposition the boxes are disabled, because applyRules fixes them to composition
        // alone.
        operationBoxes[i]->setEnabled(record.complexity !=
                                      MFunctionOperationsTRVOptionsRecord::kDecompose);
    }
    recursiveBox->setChecked(record.recursive != 0);
    // Greyed out, it keeps its value for when composition is on again.
    recursiveBox->setEnabled(record.compose &&
                             record.complexity != MFunctionOperationsTRVOptionsRecord::kDecompose);
}

void MFunctionOperationsTRVOptions::optionsChanged()
{
    // Reads the controls, applies the rules, shows the corrected state, then reads again so the
    // record matches the controls before the examples update.
    UpdateData(true);
    record.applyRules();
    showRules();
    UpdateData(true);
    updateExamples();
}
