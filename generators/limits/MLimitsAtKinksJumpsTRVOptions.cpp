/*
 * Holds the stored options of the kinks-and-jumps topic and the dialog that edits them. The record
 * upgrades older sets, forces its flags and radio indexes into the dialog's rules in normalise,
 * and compares all eleven stored fields. The dialog builds its check boxes and two radio columns
 * in code, and DoDataExchange moves values between those controls and the record. validateOptions
 * reads the controls and applies the same rules to the widgets, and optionsChanged runs it before
 * refreshing the examples. The three presets write only the record and differ only in the side and
 * jump-or-kink choices.
 */
#include "generators/limits/MLimitsAtKinksJumpsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MLimitsAtKinksJumpsTRVOptionsRecord::upgradeFrom(qint32 storedVersion)
{
    // A version-1 set never reads m_bFunctionGraph, because it is visited only from version 2, so
    // copying the blank-graph flag carries the one graph setting the older set had.
    if (storedVersion < 2)
        m_bFunctionGraph = m_bBlankGraph;
}

bool MLimitsAtKinksJumpsTRVOptionsRecord::anyFunction() const
{
    // True when at least one of the four function boxes is on; normalise and validateOptions turn
    // piecewise on when it is false, so a question always has a function to draw from.
    return m_bAbsoluteValue || m_bGreatestInteger || m_bPiecewise || m_bExponential;
}

void MLimitsAtKinksJumpsTRVOptionsRecord::normalise()
{
    m_bHalfValues = zeroOrOne(m_bHalfValues);
    m_bBlankGraph = zeroOrOne(m_bBlankGraph);
    m_bFunctionGraph = zeroOrOne(m_bFunctionGraph);
    m_bAbsoluteValue = zeroOrOne(m_bAbsoluteValue);
    m_bGreatestInteger = zeroOrOne(m_bGreatestInteger);
    m_bPiecewise = zeroOrOne(m_bPiecewise);
    m_bExponential = zeroOrOne(m_bExponential);
    // Both radio indexes must stay within their three buttons, 0 to 2.
    keepWithin(m_nLimitSides, kOneSided, kEitherSide, kOneSided);
    keepWithin(m_nJumpOrKink, kJumps, kJumpsOrKinks, kJumps);
    // These two only jump.
    if (m_nJumpOrKink == kKinks) {
        m_bGreatestInteger = 0;
        m_bExponential = 0;
    }
    // This runs after the kinks rule, which can leave nothing on: greatest integer and exponential
    // alone with kinks chosen end with both cleared, and piecewise switched on here.
    if (!anyFunction())
        m_bPiecewise = 1;
    // The function graph is offered only on top of the blank graph.
    if (!m_bBlankGraph)
        m_bFunctionGraph = 0;
}

bool MLimitsAtKinksJumpsTRVOptionsRecord::operator==(
    const MLimitsAtKinksJumpsTRVOptionsRecord& other) const
{
    // The spare number and range text count too, although no control edits them, so two sets that
    // differ only there are unequal.
    return m_nSpare == other.m_nSpare && m_strRange == other.m_strRange &&
           m_bHalfValues == other.m_bHalfValues && m_bBlankGraph == other.m_bBlankGraph &&
           m_nLimitSides == other.m_nLimitSides && m_nJumpOrKink == other.m_nJumpOrKink &&
           m_bAbsoluteValue == other.m_bAbsoluteValue &&
           m_bGreatestInteger == other.m_bGreatestInteger && m_bPiecewise == other.m_bPiecewise &&
           m_bExponential == other.m_bExponential && m_bFunctionGraph == other.m_bFunctionGraph;
}

MLimitsAtKinksJumpsTRVOptions::MLimitsAtKinksJumpsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLimitsAtKinksJumpsTRVOptions"));
    // The shared form supplies topicPane, into which both group boxes built below are added.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* functions = new QVBoxLayout(functionsGroup);
    functions->setObjectName(QStringLiteral("verticalLayout_3"));
    piecewiseBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_PIECEWISE");
    greatestIntegerBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_GREATEST_INTEGER");
    absoluteValueBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_ABSOLUTE_VALUE");
    exponentialBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_EXPONENTIAL");
    row->addWidget(functionsGroup);
    auto* graphs = new QVBoxLayout;
    graphs->setObjectName(QStringLiteral("verticalLayout_2"));
    graphs->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    blankGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    graphs->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed));
    row->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* columns = new QHBoxLayout(complexityGroup);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    // Builds one column of radio buttons in its own exclusive button group, storing the i-th
    // name's button in buttons[i], so the array follows the order of names; buttons must have a
    // slot for every name, three in both calls.
    auto addColumn = [this, columns](const char* layoutName, const char* groupName,
                                     std::initializer_list<const char*> names,
                                     QRadioButton** buttons) {
        auto* column = new QVBoxLayout;
        column->setObjectName(QLatin1String(layoutName));
        auto* group = new QButtonGroup(this);
        group->setObjectName(QLatin1String(groupName));
        int i = 0;
        for (const char* name : names) {
            buttons[i] = new QRadioButton(complexityGroup);
            buttons[i]->setObjectName(QLatin1String(name));
            group->addButton(buttons[i]);
            column->addWidget(buttons[i]);
            ++i;
        }
        // The first button starts checked, so each group has a choice before any data exchange
        // runs.
        buttons[0]->setChecked(true);
        columns->addLayout(column);
    };
    addColumn("verticalLayout", "buttonGroup9",
              {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED", "IDC_RADIO_ONE_OR_TWO_SIDED"},
              sideButtons);
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addWidget(line);
    addColumn("verticalLayout_4", "buttonGroup10", {"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"},
              jumpKinkButtons);
    form.topicPane->addWidget(complexityGroup);

    // retranslateUi dereferences every widget pointer created above, so it must come after them.
    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MLimitsAtKinksJumpsTRVOptions::~MLimitsAtKinksJumpsTRVOptions() = default;

void MLimitsAtKinksJumpsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Limits at Jump Discontinuities and Kinks"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    complexityGroup->setTitle(tr("Complexity"));
    piecewiseBox->setText(tr("Piecewise"));
    greatestIntegerBox->setText(tr("Greatest integer"));
    absoluteValueBox->setText(tr("Absolute value"));
    exponentialBox->setText(tr("Exponential"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    sideButtons[0]->setText(tr("One-sided limit"));
    sideButtons[1]->setText(tr("Two-sided limit"));
    sideButtons[2]->setText(tr("Either"));
    jumpKinkButtons[0]->setText(tr("Jumps (Two-sided limits don't exist)"));
    jumpKinkButtons[1]->setText(tr("Kinks (Two-sided limits exist)"));
    jumpKinkButtons[2]->setText(tr("Either"));
}

void MLimitsAtKinksJumpsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, blankGraphBox, &record.m_bBlankGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.m_bFunctionGraph);
    exchangeRadioIndex(dx, sideButtons[0], &record.m_nLimitSides);
    exchangeRadioIndex(dx, jumpKinkButtons[0], &record.m_nJumpOrKink);
    exchangeCheckInt(dx, absoluteValueBox, &record.m_bAbsoluteValue);
    exchangeCheckInt(dx, greatestIntegerBox, &record.m_bGreatestInteger);
    exchangeCheckInt(dx, piecewiseBox, &record.m_bPiecewise);
    exchangeCheckInt(dx, exponentialBox, &record.m_bExponential);
}

void MLimitsAtKinksJumpsTRVOptions::validateOptions()
{
    // Reads the controls first, so kinksOnly sees the radio button the user has just chosen.
    UpdateData(true);
    const bool kinksOnly = record.m_nJumpOrKink == MLimitsAtKinksJumpsTRVOptionsRecord::kKinks;
    if (kinksOnly) {
        greatestIntegerBox->setChecked(false);
        exponentialBox->setChecked(false);
    }
    greatestIntegerBox->setEnabled(!kinksOnly);
    exponentialBox->setEnabled(!kinksOnly);
    // Unchecking the two boxes changed only the controls; without this second read, anyFunction
    // would still count them as on.
    UpdateData(true);
    // Only the box is ticked here; the record learns of it at the caller's next UpdateData.
    if (!record.anyFunction())
        piecewiseBox->setChecked(true);
    if (!record.m_bBlankGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
}

void MLimitsAtKinksJumpsTRVOptions::optionsChanged()
{
    validateOptions();
    // validateOptions may have ticked piecewise or cleared the function graph only in the
    // controls, so the record is read again before the examples are rebuilt from it.
    UpdateData(true);
    updateExamples();
}

// Sets only the record, and leaves the graph flags and the spare number as they were; for example,
// the medium preset gives two-sided limits with jumps or kinks, piecewise, absolute value and
// greatest integer, and a range of "5".
void MLimitsAtKinksJumpsTRVOptions::applyPreset(int sides, int jumpOrKink)
{
    record.m_strRange = CString("5");
    record.m_bHalfValues = 0;
    record.m_bAbsoluteValue = 1;
    record.m_bGreatestInteger = 1;
    record.m_bPiecewise = 1;
    record.m_bExponential = 0;
    record.m_nLimitSides = sides;
    record.m_nJumpOrKink = jumpOrKink;
}

void MLimitsAtKinksJumpsTRVOptions::setEasyOptions()
{
    applyPreset(MLimitsAtKinksJumpsTRVOptionsRecord::kOneSided,
                MLimitsAtKinksJumpsTRVOptionsRecord::kJumps);
}

void MLimitsAtKinksJumpsTRVOptions::setMediumOptions()
{
    applyPreset(MLimitsAtKinksJumpsTRVOptionsRecord::kTwoSided,
                MLimitsAtKinksJumpsTRVOptionsRecord::kJumpsOrKinks);
}

void MLimitsAtKinksJumpsTRVOptions::setHardOptions()
{
    // The hard preset differs from the medium one only in mixing one-sided and two-sided limits.
    applyPreset(MLimitsAtKinksJumpsTRVOptionsRecord::kEitherSide,
                MLimitsAtKinksJumpsTRVOptionsRecord::kJumpsOrKinks);
}
