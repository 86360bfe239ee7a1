/*
 * Keeps the options record of the logarithmic-graph topic in range and self-consistent, and builds
 * and drives the dialog that edits it. normalise clamps each field and then calls applyRules,
 * which enforces two dependencies: domain and range alone gets no blank graph, and fractional
 * bases come only with any base. DoDataExchange moves each radio group's checked index and each
 * check box's 0/1 value to and from the record. While the user edits, optionsChanged reads the
 * widgets, applies the same two rules to record and widgets alike, and refreshes the examples.
 */
#include "generators/explog/MGraphLogsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/ExpLogOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MGraphLogsOptionsRecord::normalise()
{
    // Each keepWithin call gives the field's range and then the value it takes when outside it: an
    // unknown base becomes any base, and an unknown complexity becomes both.
    keepWithin(base, kBase10, kAnyBase, kAnyBase);
    keepWithin(notation, 0, 1, 0);
    provideGraph = zeroOrOne(provideGraph);
    useCoefficient = zeroOrOne(useCoefficient);
    fractionalBases = zeroOrOne(fractionalBases);
    keepWithin(complexity, kGraph, kBoth, kBoth);
    // The rules run after clamping, so they only see legal values; a domain-and-range record with
    // a blank graph leaves here with provideGraph 0.
    applyRules();
}

bool MGraphLogsOptionsRecord::applyRules()
{
    bool changed = false;
    if (complexity == kDomainRange && provideGraph != 0) {
        provideGraph = 0;
        changed = true;
    }
    // Fractional bases depend on drawing any base, so a record with base 10 (0) and the flag set
    // has the flag cleared.
    if (base != kAnyBase && fractionalBases != 0) {
        fractionalBases = 0;
        changed = true;
    }
    return changed;
}

MGraphLogsTRVOptions::MGraphLogsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGraphLogsTRVOptions"));
    QBoxLayout* pane = explogform::buildCommonForm(this, 550);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(m_optionsGroup);
    row->setSpacing(24);
    // The names are listed in the order of the base constants, because the record keeps the
    // checked button's index; index 2 is "10 or e".
    m_baseGroup = explogform::radioGroup(this, m_optionsGroup, "groupBox_Base", "buttonGroup1",
                                         {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"},
                                         baseButtons);
    m_baseGroup->layout()->setSpacing(0);
    row->addWidget(m_baseGroup);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    m_notationGroup =
        explogform::radioGroup(this, m_optionsGroup, "groupBox_Notation", "buttonGroup2",
                               {"IDC_YNOTATION", "IDC_FUNCTIONNOTATION2"}, notationButtons);
    m_notationGroup->layout()->setSpacing(0);
    column->addWidget(m_notationGroup);
    provideGraphBox = explogform::checkBox(m_optionsGroup, column, "IDC_PROVIDEGRAPH");
    useCoefficientBox = explogform::checkBox(m_optionsGroup, column, "IDC_USECOEF");
    fractionalBasesBox = explogform::checkBox(m_optionsGroup, column, "IDC_FRACTIONALBASES");
    row->addLayout(column);
    pane->addWidget(m_optionsGroup);

    // The complexity group hangs directly on the dialog, below the options group, and its buttons
    // follow kGraph, kDomainRange, kBoth.
    m_complexityGroup =
        explogform::radioGroup(this, this, "groupBox_Complexity", "buttonGroup3",
                               {"IDC_GRAPH", "IDC_DOMAINRANGE", "IDC_BOTH"}, complexityButtons);
    m_complexityGroup->layout()->setSpacing(0);
    pane->addWidget(m_complexityGroup);

    // Every widget pointer is set by now, which retranslateUi needs because it sets text through
    // each of them.
    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MGraphLogsTRVOptions::~MGraphLogsTRVOptions() = default;

void MGraphLogsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Graphs of Logarithmic Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    m_baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    m_notationGroup->setTitle(tr("Notation"));
    notationButtons[0]->setText(tr("y = ..."));
    notationButtons[1]->setText(tr("f(x) = ..."));
    provideGraphBox->setText(tr("Provide a blank graph"));
    useCoefficientBox->setText(tr("Always use coefficients of x"));
    fractionalBasesBox->setText(tr("Include fractional bases"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Graph"));
    complexityButtons[1]->setText(tr("State the domain and range"));
    complexityButtons[2]->setText(tr("Both"));
}

void MGraphLogsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged through its first button, with the group's checked index going
    // to or from the record field.
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, useCoefficientBox, &record.useCoefficient);
    exchangeCheckInt(dx, fractionalBasesBox, &record.fractionalBases);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MGraphLogsTRVOptions::setEasyOptions()
{
    // Each preset writes all six fields in a state that applyRules leaves unchanged; easy uses
    // base 10, so fractional bases must be 0.
    record.base = MGraphLogsOptionsRecord::kBase10;
    record.notation = 0;
    record.complexity = MGraphLogsOptionsRecord::kGraph;
    record.provideGraph = 1;
    record.useCoefficient = 0;
    record.fractionalBases = 0;
}

void MGraphLogsTRVOptions::setMediumOptions()
{
    record.base = MGraphLogsOptionsRecord::kAnyBase;
    record.notation = 0;
    record.complexity = MGraphLogsOptionsRecord::kBoth;
    record.provideGraph = 1;
    record.useCoefficient = 0;
    record.fractionalBases = 1;
}

void MGraphLogsTRVOptions::setHardOptions()
{
    record.base = MGraphLogsOptionsRecord::kAnyBase;
    record.notation = 0;
    record.complexity = MGraphLogsOptionsRecord::kBoth;
    record.provideGraph = 1;
    // Hard differs from medium only in always using a coefficient of x.
    record.useCoefficient = 1;
    record.fractionalBases = 1;
}

void MGraphLogsTRVOptions::enableDependentControls()
{
    // The record is read from the widgets first, so the rules act on the user's latest click.
    UpdateData(true);
    // These are the same two rules as applyRules, but here the affected box is also unchecked and
    // greyed, so the dialog cannot show a value the record refuses.
    if (record.complexity == MGraphLogsOptionsRecord::kDomainRange) {
        record.provideGraph = 0;
        provideGraphBox->setChecked(false);
        provideGraphBox->setEnabled(false);
    } else {
        provideGraphBox->setEnabled(true);
    }
    if (record.base != MGraphLogsOptionsRecord::kAnyBase) {
        record.fractionalBases = 0;
        fractionalBasesBox->setChecked(false);
        fractionalBasesBox->setEnabled(false);
    } else {
        fractionalBasesBox->setEnabled(true);
    }
}

void MGraphLogsTRVOptions::optionsChanged()
{
    enableDependentControls();
    // A second read after the boxes were changed keeps record and widgets in agreement before the
    // examples are rebuilt.
    UpdateData(true);
    updateExamples();
}
