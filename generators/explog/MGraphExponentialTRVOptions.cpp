/*
 * Keeps the options of the exponential-graphing topic consistent and lays out the dialog that
 * edits them. normalise clamps each stored field and then applies the equation rule that
 * updateControls also enforces on the widgets. DoDataExchange moves values between the radio
 * groups and check boxes and the record. The three presets fill the record directly.
 * optionsChanged re-reads the widgets after updateControls has forced some of them, so the record
 * and the dialog agree before the examples are refreshed.
 */
#include "generators/explog/MGraphExponentialTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/ExpLogOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MGraphExponentialOptionsRecord::normalise()
{
    // Each call passes the lowest value, the highest value and the value to use when the field
    // falls outside them. useIndex therefore falls back to kEither, and the two index fields fall
    // back to their first choice.
    keepWithin(useIndex, kGrowth, kEither, kEither);
    keepWithin(notationIndex, 0, 1, 0);
    keepWithin(complexityIndex, kSketch, kEquation, kSketch);
    provideGraph = zeroOrOne(provideGraph);
    positiveCoefficients = zeroOrOne(positiveCoefficients);
    negativeCoefficients = zeroOrOne(negativeCoefficients);
    shiftLeftRight = zeroOrOne(shiftLeftRight);
    shiftUpDown = zeroOrOne(shiftUpDown);
    includeBaseE = zeroOrOne(includeBaseE);
    describeCharacteristics = zeroOrOne(describeCharacteristics);
    applyRules();
}

// Example: complexityIndex is kEquation and provideGraph is 0. The test fails, provideGraph
// becomes 1, includeBaseE becomes 0, and the call returns true. A sketch record, or an equation
// record that already has a graph and no base e, is left alone and returns false.
bool MGraphExponentialOptionsRecord::applyRules()
{
    if (complexityIndex != kEquation || (provideGraph == 1 && includeBaseE == 0))
        return false;
    provideGraph = 1;
    includeBaseE = 0;
    return true;
}

bool MGraphExponentialOptionsRecord::operator==(const MGraphExponentialOptionsRecord& o) const
{
    return useIndex == o.useIndex && notationIndex == o.notationIndex &&
           complexityIndex == o.complexityIndex && provideGraph == o.provideGraph &&
           positiveCoefficients == o.positiveCoefficients &&
           negativeCoefficients == o.negativeCoefficients && shiftLeftRight == o.shiftLeftRight &&
           shiftUpDown == o.shiftUpDown && includeBaseE == o.includeBaseE &&
           describeCharacteristics == o.describeCharacteristics;
}

MGraphExponentialTRVOptions::MGraphExponentialTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGraphExponentialTRVOptions"));
    // The shared form supplies the pane; the options group and the complexity group below are
    // stacked into it in that order.
    QBoxLayout* pane = explogform::buildCommonForm(this, 575);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* columns = new QHBoxLayout(m_optionsGroup);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    columns->setSpacing(12);
    // The first column stacks the four check boxes, with a stretch under them, above the Shifts
    // group; the second column holds the Use and Notation radio groups.
    auto* first = new QVBoxLayout;
    first->setObjectName(QStringLiteral("verticalLayout_6"));
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_5"));
    provideGraphBox = explogform::checkBox(m_optionsGroup, checks, "IDC_PROVIDEGRAPH");
    positiveBox = explogform::checkBox(m_optionsGroup, checks, "IDC_POSITIVE");
    negativeBox = explogform::checkBox(m_optionsGroup, checks, "IDC_NEG");
    baseEBox = explogform::checkBox(m_optionsGroup, checks, "checkBoxBaseE");
    checks->addStretch(1);
    first->addLayout(checks);
    m_shiftsGroup = new QGroupBox(m_optionsGroup);
    m_shiftsGroup->setObjectName(QStringLiteral("groupBox_Shifts"));
    auto* shifts = new QVBoxLayout(m_shiftsGroup);
    shifts->setObjectName(QStringLiteral("verticalLayout_2"));
    shiftHorizontalBox = explogform::checkBox(m_shiftsGroup, shifts, "IDC_SHIFTHORZ");
    shiftVerticalBox = explogform::checkBox(m_shiftsGroup, shifts, "IDC_SHIFTVERT");
    first->addWidget(m_shiftsGroup);
    columns->addLayout(first);

    auto* second = new QVBoxLayout;
    second->setObjectName(QStringLiteral("verticalLayout_7"));
    m_useGroup = explogform::radioGroup(this, m_optionsGroup, "groupBox_Use", "buttonGroup26",
                                        {"IDC_GROWTH", "IDC_DECAY", "IDC_EITHER"}, useButtons);
    second->addWidget(m_useGroup);
    m_notationGroup =
        explogform::radioGroup(this, m_optionsGroup, "groupBox_Notation", "buttonGroup27",
                               {"IDC_YFORMAT", "IDC_FUNCTION"}, notationButtons);
    second->addWidget(m_notationGroup);
    columns->addLayout(second);
    pane->addWidget(m_optionsGroup);

    m_complexityGroup =
        explogform::radioGroup(this, this, "groupBox_Complexity", "buttonGroup28",
                               {"IDC_GRAPH", "IDC_EQUATION"}, complexityButtons);
    // The characteristics box is added to the complexity group's own layout, so it appears under
    // the two complexity buttons rather than in the options columns.
    characteristicsBox = new QCheckBox(m_complexityGroup);
    characteristicsBox->setObjectName(QStringLiteral("checkBoxCharacteristics"));
    m_complexityGroup->layout()->addWidget(characteristicsBox);
    pane->addWidget(m_complexityGroup);

    // Every widget that retranslateUi names is created above, so it must run only after all of
    // them exist.
    retranslateUi();
    resize(897, 642);
    initCommonControls();
}

MGraphExponentialTRVOptions::~MGraphExponentialTRVOptions() = default;

void MGraphExponentialTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Graphing Exponential Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    provideGraphBox->setText(tr("Provide a graph"));
    positiveBox->setText(tr("Use positive coefficients (other than 1)"));
    negativeBox->setText(tr("Use negative coefficients"));
    baseEBox->setText(tr("Include problems with base e"));
    m_shiftsGroup->setTitle(tr("Shifts"));
    shiftHorizontalBox->setText(tr("Include shifts left/right"));
    shiftVerticalBox->setText(tr("Include shifts up/down"));
    m_useGroup->setTitle(tr("Use"));
    useButtons[0]->setText(tr("Growth"));
    useButtons[1]->setText(tr("Decay"));
    useButtons[2]->setText(tr("Either"));
    m_notationGroup->setTitle(tr("Notation"));
    notationButtons[0]->setText(tr("y = ..."));
    notationButtons[1]->setText(tr("f(x) = ..."));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Sketch a graph given a function"));
    complexityButtons[1]->setText(tr("Write an equation given a graph"));
    characteristicsBox->setText(
        tr("Also describe its domain, intercepts, asymptotes, end behavior,\n"
           "and intervals where it is increasing or decreasing"));
}

void MGraphExponentialTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged through its first button and stored as the index of the
    // checked button. useButtons follow kGrowth, kDecay and kEither, and complexityButtons follow
    // kSketch and kEquation.
    exchangeRadioIndex(dx, useButtons[0], &record.useIndex);
    exchangeRadioIndex(dx, notationButtons[0], &record.notationIndex);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexityIndex);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, positiveBox, &record.positiveCoefficients);
    exchangeCheckInt(dx, negativeBox, &record.negativeCoefficients);
    exchangeCheckInt(dx, shiftHorizontalBox, &record.shiftLeftRight);
    exchangeCheckInt(dx, shiftVerticalBox, &record.shiftUpDown);
    exchangeCheckInt(dx, baseEBox, &record.includeBaseE);
    exchangeCheckInt(dx, characteristicsBox, &record.describeCharacteristics);
}

namespace {

// Every preset starts growth-only in y notation, with a graph, positive coefficients only, no
// shifts and no characteristics; the presets differ only in complexity and base e.
void assignPreset(MGraphExponentialOptionsRecord& r, int complexity, int baseE)
{
    r.useIndex = MGraphExponentialOptionsRecord::kGrowth;
    r.notationIndex = 0;
    r.complexityIndex = complexity;
    r.provideGraph = 1;
    r.positiveCoefficients = 1;
    r.negativeCoefficients = 0;
    r.shiftLeftRight = 0;
    r.shiftUpDown = 0;
    r.includeBaseE = baseE;
    r.describeCharacteristics = 0;
}

} // namespace

void MGraphExponentialTRVOptions::setEasyOptions()
{
    assignPreset(record, MGraphExponentialOptionsRecord::kSketch, 0);
}

void MGraphExponentialTRVOptions::setMediumOptions()
{
    assignPreset(record, MGraphExponentialOptionsRecord::kSketch, 1);
}

void MGraphExponentialTRVOptions::setHardOptions()
{
    // The hard preset passes 0 for base e, which keeps it within the rule applyRules enforces for
    // equations.
    assignPreset(record, MGraphExponentialOptionsRecord::kEquation, 0);
}

void MGraphExponentialTRVOptions::updateControls()
{
    // Reads the widgets into the record first, so the test below sees the complexity button the
    // user has just picked.
    UpdateData(true);
    if (record.complexityIndex == MGraphExponentialOptionsRecord::kEquation) {
        record.provideGraph = 1;
        provideGraphBox->setChecked(true);
        provideGraphBox->setEnabled(false);
        // Only the widget is cleared here; record.includeBaseE keeps its old value until the
        // widgets are read again.
        baseEBox->setChecked(false);
        baseEBox->setEnabled(false);
    } else {
        provideGraphBox->setEnabled(true);
        baseEBox->setEnabled(true);
    }
}

void MGraphExponentialTRVOptions::optionsChanged()
{
    updateControls();
    // The second read copies the states that updateControls just forced, such as the cleared
    // base-e box, back into the record before the examples are rebuilt.
    UpdateData(true);
    updateExamples();
}
