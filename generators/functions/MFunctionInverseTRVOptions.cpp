/*
 * Holds the options record of the function-inverse topic and builds its dialog. normalise forces
 * every field except complexity to 0 or 1, range-checks complexity, and then applyRules ensures
 * that at least one function family is on. The dialog places the family check boxes, the graph and
 * variable boxes, and the complexity radio group into the form's pane. DoDataExchange links each
 * widget to its field. optionsChanged enables "Provide a graph" only for the graphing variety and
 * re-checks Linear in the dialog when every family is cleared.
 */
#include "generators/functions/MFunctionInverseTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MFunctionInverseTRVOptionsRecord::normalise()
{
    // The value is saved first because forEachField visits complexity too, and zeroOrOne would
    // collapse the index to 0 or 1.
    const int variety = complexity;
    forEachField([](int& value) { value = zeroOrOne(value); });
    complexity = variety;
    // An index outside kState..kFindAndGraph, such as 7, falls back to kFind.
    keepWithin(complexity, kState, kFindAndGraph, kFind);
    applyRules();
}

// Returns true only when it changed the record, by turning linear on because all three families
// were off. optionsChanged uses this result to tick the box.
bool MFunctionInverseTRVOptionsRecord::applyRules()
{
    if (linear || higher || rational)
        return false;
    linear = 1;
    return true;
}

bool MFunctionInverseTRVOptionsRecord::operator==(
    const MFunctionInverseTRVOptionsRecord& other) const
{
    // Compares all six fields, including provideGraph and alwaysX, which the presets do not all
    // set.
    return complexity == other.complexity && linear == other.linear && higher == other.higher &&
           rational == other.rational && provideGraph == other.provideGraph &&
           alwaysX == other.alwaysX;
}

MFunctionInverseTRVOptions::MFunctionInverseTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MFunctionInverseTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox_Functions"));
    auto* families = new QVBoxLayout(functionsGroup);
    linearBox = addCheckBox(functionsGroup, families, "IDC_LINEAR");
    higherBox = addCheckBox(functionsGroup, families, "IDC_HIGHER");
    rationalBox = addCheckBox(functionsGroup, families, "IDC_RATIONAL");
    row->addWidget(functionsGroup);
    auto* column = new QVBoxLayout;
    provideGraphBox = addCheckBox(optionsGroup, column, "IDC_PROVIDEGRAPH");
    alwaysXBox = addCheckBox(optionsGroup, column, "IDC_ALWAYSX");
    column->addStretch(1);
    row->addLayout(column);
    form.topicPane->addWidget(optionsGroup);

    // The three buttons fill varietyButtons in order, and that order is the index stored in
    // record.complexity.
    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup33",
                                    {"IDC_STATE", "IDC_FIND", "IDC_FINDGRAPH"}, varietyButtons);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(897, 467);
    initCommonControls();
}

MFunctionInverseTRVOptions::~MFunctionInverseTRVOptions() = default;

void MFunctionInverseTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Function Inverses"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    linearBox->setText(tr("Linear"));
    higherBox->setText(tr("Powers / Radicals"));
    rationalBox->setText(tr("Rational"));
    provideGraphBox->setText(tr("Provide a graph"));
    alwaysXBox->setText(tr("Variable is always x"));
    complexityGroup->setTitle(tr("Complexity"));
    varietyButtons[0]->setText(tr("State if two functions are inverses"));
    varietyButtons[1]->setText(tr("Find the inverse"));
    varietyButtons[2]->setText(tr("Find the inverse and graph the function with its inverse"));
}

void MFunctionInverseTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, varietyButtons[0], &record.complexity);
    exchangeCheckInt(dx, linearBox, &record.linear);
    exchangeCheckInt(dx, higherBox, &record.higher);
    exchangeCheckInt(dx, rationalBox, &record.rational);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, alwaysXBox, &record.alwaysX);
}

// The presets leave provideGraph as it is, and only the easy preset sets alwaysX on.
void MFunctionInverseTRVOptions::setEasyOptions()
{
    record.complexity = MFunctionInverseTRVOptionsRecord::kState;
    record.linear = 1;
    record.higher = 0;
    record.rational = 0;
    record.alwaysX = 1;
}

void MFunctionInverseTRVOptions::setMediumOptions()
{
    record.complexity = MFunctionInverseTRVOptionsRecord::kFind;
    record.linear = 1;
    record.higher = 1;
    record.rational = 1;
    record.alwaysX = 0;
}

void MFunctionInverseTRVOptions::setHardOptions()
{
    record.complexity = MFunctionInverseTRVOptionsRecord::kFindAndGraph;
    record.linear = 1;
    record.higher = 1;
    record.rational = 1;
    record.alwaysX = 0;
}

void MFunctionInverseTRVOptions::optionsChanged()
{
    // The first UpdateData reads the widgets so the enable test and applyRules see the current
    // choice.
    UpdateData(true);
    // Greyed out, the box keeps its value for when graphing is chosen again.
    provideGraphBox->setEnabled(record.complexity ==
                                MFunctionInverseTRVOptionsRecord::kFindAndGraph);
    if (record.applyRules())
        linearBox->setChecked(true);
    // The record is read again so that it matches the Linear box once applyRules has ticked it.
    UpdateData(true);
    updateExamples();
}
