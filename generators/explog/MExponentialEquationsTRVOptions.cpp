/*
 * Holds the options of exponential equations that need logarithms and runs their dialog. normalise
 * repairs a stored record. The constructor builds the base, precision, checkbox and step controls,
 * and DoDataExchange moves them to and from record. optionsChanged keeps "Only use integers"
 * checked and locked while exact answers are chosen. The presets only write record, and every one
 * of them asks for rounded answers.
 */
#include "generators/explog/MExponentialEquationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/LogEquationParts.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace logequations;

void MExponentialEquationsTRVOptionsRecord::normalise()
{
    const MExponentialEquationsTRVOptionsRecord defaults;
    // An out-of-range value falls back to the default; for example, a stored base of 7 becomes 3,
    // any base.
    keepWithin(base, kBase10, kAnyBase, defaults.base);
    keepWithin(precision, kRounded, kExact, defaults.precision);
    keepWithin(stepsInside, 0, 2, defaults.stepsInside);
    keepWithin(stepsOutside, 0, 2, defaults.stepsOutside);
    noSolution = zeroOrOne(noSolution);
    integersOnly = zeroOrOne(integersOnly);
    // Runs after the flags are reduced to 0 or 1, so an exact record leaves with integersOnly 1
    // whatever was stored.
    if (precision == kExact)
        integersOnly = 1;
}

MExponentialEquationsTRVOptions::MExponentialEquationsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MExponentialEquationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    auto* row = new QHBoxLayout;
    // Base and precision sit side by side in one row of the Options group, with the two checkboxes
    // below them.
    baseGroup = addBaseGroup(this, optionsGroup, "buttonGroup3",
                             {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"}, true,
                             baseButtons);
    row->addWidget(baseGroup);
    precisionGroup = addRadioGroup(this, optionsGroup, "groupBox_Precision", "buttonGroup4",
                                   {"IDC_ROUND", "IDC_EXACT2"}, precisionButtons);
    row->addWidget(precisionGroup);
    optionsColumn->addLayout(row);
    noSolutionBox = addCheckBox(optionsGroup, optionsColumn, "IDC_NOSOLUTION");
    integersBox = addCheckBox(optionsGroup, optionsColumn, "IDC_INTEGERS");
    form.topicPane->addWidget(optionsGroup);

    auto* stepsRow = new QHBoxLayout;
    // The step groups are parented to the dialog rather than the Options group, and they share a
    // row beneath it.
    insideGroup = addRadioGroup(this, this, "groupBox_Steps_Inside_Exponent", "buttonGroup5",
                                {"IDC_ZEROIN", "IDC_ONEIN", "IDC_TWOIN"}, insideButtons);
    outsideGroup = addRadioGroup(this, this, "groupBox_Steps_Outside_Exponent", "buttonGroup6",
                                 {"IDC_ZEROOUT", "IDC_ONEOUT", "IDC_TWOOUT"}, outsideButtons);
    stepsRow->addWidget(insideGroup);
    stepsRow->addWidget(outsideGroup);
    form.topicPane->addLayout(stepsRow);

    // retranslateUi dereferences every control pointer, so it must follow their creation;
    // initCommonControls comes last.
    retranslateUi();
    resize(897, 445);
    initCommonControls();
}

MExponentialEquationsTRVOptions::~MExponentialEquationsTRVOptions() = default;

void MExponentialEquationsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Solving Exponential Equations With Logarithms"));
    optionsGroup->setTitle(tr("Options"));
    baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    precisionGroup->setTitle(tr("Precision"));
    precisionButtons[0]->setText(tr("Round"));
    precisionButtons[1]->setText(tr("Exact"));
    noSolutionBox->setText(tr("Include problems with no solution"));
    integersBox->setText(tr("Only use integers in problems"));
    insideGroup->setTitle(tr("Steps Inside Exponent"));
    outsideGroup->setTitle(tr("Steps Outside Exponent"));
    // Both step groups use the same three labels, in the order of the counts 0 to 2 they stand
    // for.
    const char* counts[3] = {"Zero", "One", "Two"};
    for (int i = 0; i < 3; ++i) {
        insideButtons[i]->setText(tr(counts[i]));
        outsideButtons[i]->setText(tr(counts[i]));
    }
}

void MExponentialEquationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged as the index of its checked button counted from the first,
    // matching the record's 0-based codes.
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, precisionButtons[0], &record.precision);
    exchangeRadioIndex(dx, insideButtons[0], &record.stepsInside);
    exchangeRadioIndex(dx, outsideButtons[0], &record.stepsOutside);
    exchangeCheckInt(dx, noSolutionBox, &record.noSolution);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
}

void MExponentialEquationsTRVOptions::updateIntegersOnly()
{
    // Reads the controls first so record.precision holds the value just chosen.
    UpdateData(true);
    if (record.precision == kExact) {
        record.integersOnly = 1;
        integersBox->setChecked(true);
        integersBox->setEnabled(false);
    } else {
        // Leaving exact mode only re-enables the box; it stays checked until the user clears it.
        integersBox->setEnabled(true);
    }
}

void MExponentialEquationsTRVOptions::optionsChanged()
{
    updateIntegersOnly();
    // A second read makes record match the controls after any forced check, before the examples
    // are redrawn.
    UpdateData(true);
    updateExamples();
}

namespace {

void setPreset(MExponentialEquationsTRVOptionsRecord& r, int base, int steps, int noSolution,
               int integersOnly)
{
    r.base = base;
    // Every preset asks for rounded answers, so normalise's exact rule never changes them.
    r.precision = kRounded;
    r.stepsInside = steps;
    r.stepsOutside = steps;
    r.noSolution = noSolution;
    r.integersOnly = integersOnly;
}

} // namespace

void MExponentialEquationsTRVOptions::setEasyOptions()
{
    // Easy: any base, no extra steps, no unsolvable problems, integers only. Medium adds one step
    // on each side, and Hard uses base e, two steps per side, unsolvable problems and decimals.
    setPreset(record, kAnyBase, 0, 0, 1);
}

void MExponentialEquationsTRVOptions::setMediumOptions()
{
    setPreset(record, kAnyBase, 1, 0, 1);
}

void MExponentialEquationsTRVOptions::setHardOptions()
{
    setPreset(record, kBaseE, 2, 1, 0);
}
