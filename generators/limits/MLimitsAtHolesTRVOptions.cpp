/*
 * Holds the option set for removable-discontinuity limits and its dialog. The record upgrades sets
 * stored before version 2, normalises its check-box fields and compares all of them. The dialog
 * lays out two groups of check boxes and binds each to a record field in DoDataExchange.
 * updateDependentControls keeps the boxes consistent before the examples refresh, and the presets
 * write the range and family fields directly.
 */
#include "generators/limits/MLimitsAtHolesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

void MLimitsAtHolesTRVOptionsRecord::upgradeFrom(qint32 storedVersion)
{
    // A version-1 set that provided a graph therefore provides the function's graph too.
    if (storedVersion < 2)
        graphOfFunction = provideGraph;
}

// Only the five families with a check box count; trigScaled and trigCombined have none.
bool MLimitsAtHolesTRVOptionsRecord::anyBoxFamily() const
{
    return piecewise || rational || radicals || complexFraction || trigonometric;
}

void MLimitsAtHolesTRVOptionsRecord::normalise()
{
    for (int* flag : {&provideGraph, &graphOfFunction, &piecewise, &rational, &radicals,
                      &complexFraction, &trigonometric})
        *flag = zeroOrOne(*flag);
    // A record with only trigScaled or trigCombined set still gets rational switched on.
    if (!anyBoxFamily())
        rational = 1;
    if (!provideGraph)
        graphOfFunction = 0;
}

// All thirteen fields take part, including those without a control.
bool MLimitsAtHolesTRVOptionsRecord::operator==(const MLimitsAtHolesTRVOptionsRecord& o) const
{
    return reservedOption == o.reservedOption && range == o.range && halfPoints == o.halfPoints &&
           trigByFunction == o.trigByFunction && provideGraph == o.provideGraph &&
           piecewise == o.piecewise && rational == o.rational && radicals == o.radicals &&
           complexFraction == o.complexFraction && trigonometric == o.trigonometric &&
           trigScaled == o.trigScaled && trigCombined == o.trigCombined &&
           graphOfFunction == o.graphOfFunction;
}

MLimitsAtHolesTRVOptions::MLimitsAtHolesTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLimitsAtHolesTRVOptions"));
    // The trig options form supplies topicPane, which receives both group boxes.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* graphs = new QVBoxLayout(optionsGroup);
    graphs->setObjectName(QStringLiteral("verticalLayout_2"));
    graphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION2");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* families = new QVBoxLayout(complexityGroup);
    families->setObjectName(QStringLiteral("verticalLayout"));
    piecewiseBox = addCheckBox(complexityGroup, families, "IDC_CHECK_PIECEWISE");
    rationalBox = addCheckBox(complexityGroup, families, "IDC_CHECK_QUOTIENT_FACTOR");
    complexFractionBox = addCheckBox(complexityGroup, families, "IDC_CHECK_QUOTIENT_MULTIPLY");
    radicalsBox = addCheckBox(complexityGroup, families, "IDC_CHECK_QUOTIENT_RATIONALIZE");
    trigBox = addCheckBox(complexityGroup, families, "IDC_CHECK_TRIG_EASY");
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MLimitsAtHolesTRVOptions::~MLimitsAtHolesTRVOptions() = default;

void MLimitsAtHolesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Limits at Removable Discontinuities"));
    optionsGroup->setTitle(tr("Options"));
    complexityGroup->setTitle(tr("Complexity"));
    graphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    piecewiseBox->setText(tr("Piecewise"));
    rationalBox->setText(tr("Rational"));
    complexFractionBox->setText(tr("Complex fraction"));
    radicalsBox->setText(tr("Quotient with radicals"));
    trigBox->setText(tr("Trigonometric"));
}

// The base class exchanges its common fields first; each box here is bound to one int field of
// record.
void MLimitsAtHolesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.graphOfFunction);
    exchangeCheckInt(dx, piecewiseBox, &record.piecewise);
    exchangeCheckInt(dx, rationalBox, &record.rational);
    exchangeCheckInt(dx, radicalsBox, &record.radicals);
    exchangeCheckInt(dx, complexFractionBox, &record.complexFraction);
    exchangeCheckInt(dx, trigBox, &record.trigonometric);
}

void MLimitsAtHolesTRVOptions::updateDependentControls()
{
    // The boxes are first copied into record so the tests read their current state. Checking
    // Rational changes only the box; the second UpdateData(true) in optionsChanged carries it into
    // record before the examples refresh.
    UpdateData(true);
    if (!record.anyBoxFamily())
        rationalBox->setChecked(true);
    // Without a graph, the function-graph box is cleared and disabled, matching what normalise
    // does to the record.
    if (!record.provideGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
}

void MLimitsAtHolesTRVOptions::optionsChanged()
{
    updateDependentControls();
    UpdateData(true);
    updateExamples();
}

// Each preset sets the range to 5 and turns off half points, trigByFunction, piecewise and the two
// scaled trigonometric families, leaving the graph flags as they were. Easy keeps rational only,
// medium radicals and complex fractions, and hard trigonometric.
void MLimitsAtHolesTRVOptions::applyPreset(int rational, int radicals, int complexFraction,
                                           int trigonometric)
{
    record.range = CString("5");
    record.halfPoints = 0;
    record.trigByFunction = 0;
    record.piecewise = 0;
    record.rational = rational;
    record.radicals = radicals;
    record.complexFraction = complexFraction;
    record.trigonometric = trigonometric;
    record.trigScaled = 0;
    record.trigCombined = 0;
}

void MLimitsAtHolesTRVOptions::setEasyOptions()
{
    applyPreset(1, 0, 0, 0);
}

void MLimitsAtHolesTRVOptions::setMediumOptions()
{
    applyPreset(0, 1, 1, 0);
}

void MLimitsAtHolesTRVOptions::setHardOptions()
{
    applyPreset(0, 0, 0, 1);
}
