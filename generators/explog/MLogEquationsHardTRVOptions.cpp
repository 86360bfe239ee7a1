/*
 * Bounds and reconciles the options record of the hard log-equation topic and builds the dialog
 * that edits it. normalise clamps each field to its range, falling back to a default-constructed
 * record's value, then applyRules enforces the dependencies among kinds, precision, integers,
 * steps and extraneous problems. updateControls applies the same rules to the widgets and greys
 * each control they fix. The presets write every field through setPreset.
 */
#include "generators/explog/MLogEquationsHardTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/LogEquationParts.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace logequations;

void MLogEquationsHardTRVOptionsRecord::normalise()
{
    // Fallbacks come from a default-constructed record, so they follow the header's initialisers.
    const MLogEquationsHardTRVOptionsRecord defaults;
    keepWithin(base, kBase10, kAnyBase, defaults.base);
    keepWithin(precision, kRounded, kExact, defaults.precision);
    // Steps run from 0 to 3, where 3 means don't care, which the generator turns into a random
    // count.
    keepWithin(stepsInside, 0, 3, defaults.stepsInside);
    extraneous = zeroOrOne(extraneous);
    integersOnly = zeroOrOne(integersOnly);
    linear = zeroOrOne(linear);
    rational = zeroOrOne(rational);
    quadratic = zeroOrOne(quadratic);
    applyRules();
}

void MLogEquationsHardTRVOptionsRecord::applyRules()
{
    // A record with every kind off would leave no family to draw.
    if (!linear && !rational && !quadratic)
        linear = 1;
    // The generator draws decimals only in the linear family without integersOnly, so integers are
    // forced with exact answers or without linear equations.
    if (precision == kExact || !linear)
        integersOnly = 1;
    // Without linear equations the "None" step is not allowed; the dialog greys that button to
    // match.
    if (!linear && stepsInside == 0)
        stepsInside = 1;
    // Extraneous problems need the rational or quadratic family, since the generator ignores the
    // flag when linear is the only kind.
    if (!rational && !quadratic)
        extraneous = 0;
}

MLogEquationsHardTRVOptions::MLogEquationsHardTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLogEquationsHardTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    auto* leftColumn = new QVBoxLayout;
    // Button names follow the base constants in order, because the record stores the checked
    // index.
    baseGroup = addBaseGroup(this, optionsGroup, "buttonGroup4",
                             {"IDC_1_BASE10", "IDC_2_BASEE2", "IDC_3_BASE10ORE", "IDC_4_ANY"}, true,
                             baseButtons);
    leftColumn->addWidget(baseGroup);
    extraneousBox = addCheckBox(optionsGroup, leftColumn, "IDC_NOSOLUTION");
    integersBox = addCheckBox(optionsGroup, leftColumn, "IDC_INTEGERS");
    optionsRow->addLayout(leftColumn);
    auto* rightColumn = new QVBoxLayout;
    // Precision and steps also store indices: Round then Exact, and None, Some, Many, Don't care
    // as 0 to 3.
    precisionGroup = addRadioGroup(this, optionsGroup, "groupBox_Precision", "buttonGroup5",
                                   {"IDC_ROUND", "IDC_EXACT2"}, precisionButtons);
    rightColumn->addWidget(precisionGroup);
    stepsGroup = addRadioGroup(this, optionsGroup, "groupBox_Steps_Inside_Logs", "buttonGroup6",
                               {"IDC_NONE", "IDC_SOME", "IDC_MANY", "IDC_DONTCARE"}, stepsButtons);
    rightColumn->addWidget(stepsGroup);
    optionsRow->addLayout(rightColumn);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityColumn = new QVBoxLayout(complexityGroup);
    linearBox = addCheckBox(complexityGroup, complexityColumn, "IDC_LINEAR");
    rationalBox = addCheckBox(complexityGroup, complexityColumn, "IDC_RATIONAL");
    quadraticBox = addCheckBox(complexityGroup, complexityColumn, "IDC_QUADRATIC");
    form.topicPane->addWidget(complexityGroup);

    // This runs after every widget exists, since it sets text through each pointer.
    retranslateUi();
    resize(897, 506);
    initCommonControls();
}

MLogEquationsHardTRVOptions::~MLogEquationsHardTRVOptions() = default;

void MLogEquationsHardTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Solving Logarithmic Equations Using Properties of Logarithms"));
    optionsGroup->setTitle(tr("Options"));
    baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    extraneousBox->setText(tr("Include problems with extraneous solutions"));
    integersBox->setText(tr("Only use integers in problems"));
    precisionGroup->setTitle(tr("Precision"));
    precisionButtons[0]->setText(tr("Round"));
    precisionButtons[1]->setText(tr("Exact"));
    stepsGroup->setTitle(tr("Steps Inside Logs"));
    stepsButtons[0]->setText(tr("None"));
    stepsButtons[1]->setText(tr("Some"));
    stepsButtons[2]->setText(tr("Many"));
    stepsButtons[3]->setText(tr("Don't care"));
    complexityGroup->setTitle(tr("Complexity"));
    linearBox->setText(tr("Results in a linear equation"));
    rationalBox->setText(tr("Results in a simple rational equation"));
    quadraticBox->setText(tr("Results in a quadratic equation"));
}

void MLogEquationsHardTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, precisionButtons[0], &record.precision);
    exchangeCheckInt(dx, extraneousBox, &record.extraneous);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    exchangeRadioIndex(dx, stepsButtons[0], &record.stepsInside);
    exchangeCheckInt(dx, linearBox, &record.linear);
    exchangeCheckInt(dx, rationalBox, &record.rational);
    exchangeCheckInt(dx, quadraticBox, &record.quadratic);
}

void MLogEquationsHardTRVOptions::updateControls()
{
    // The widgets are read first, so the rules see the user's latest click.
    UpdateData(true);
    if (!record.linear && !record.rational && !record.quadratic) {
        // The linear box is never disabled, so it is the one turned back on.
        record.linear = 1;
        linearBox->setChecked(true);
    }
    // The integers box is checked and greyed when forced, so it cannot disagree with the record.
    if (record.precision == kExact || !record.linear) {
        record.integersOnly = 1;
        integersBox->setChecked(true);
        integersBox->setEnabled(false);
    } else {
        integersBox->setEnabled(true);
    }
    // "None" is greyed without linear equations, and a selected "None" moves to "Some".
    if (!record.linear) {
        if (record.stepsInside == 0) {
            record.stepsInside = 1;
            stepsButtons[1]->setChecked(true);
        }
        stepsButtons[0]->setEnabled(false);
    } else {
        stepsButtons[0]->setEnabled(true);
    }
    if (!record.rational && !record.quadratic) {
        record.extraneous = 0;
        extraneousBox->setChecked(false);
        extraneousBox->setEnabled(false);
    } else {
        extraneousBox->setEnabled(true);
    }
}

void MLogEquationsHardTRVOptions::optionsChanged()
{
    updateControls();
    // A second read after the controls were changed keeps record and widgets in agreement before
    // the examples refresh.
    UpdateData(true);
    updateExamples();
}

namespace {

// linear and integersOnly are always on, and others switches rational, quadratic and extraneous
// together, so every preset already obeys applyRules.
void setPreset(MLogEquationsHardTRVOptionsRecord& r, int base, int precision, int steps, int others)
{
    r.base = base;
    r.precision = precision;
    r.stepsInside = steps;
    r.linear = 1;
    r.rational = others;
    r.quadratic = others;
    r.extraneous = others;
    r.integersOnly = 1;
}

} // namespace

void MLogEquationsHardTRVOptions::setEasyOptions()
{
    // Easy: base 10, rounded, no steps inside, linear equations only.
    setPreset(record, kBase10, kRounded, 0, 0);
}

void MLogEquationsHardTRVOptions::setMediumOptions()
{
    // Medium: any base, exact, some steps, all kinds with extraneous problems.
    setPreset(record, kAnyBase, kExact, 1, 1);
}

void MLogEquationsHardTRVOptions::setHardOptions()
{
    // Hard: base e with many steps, otherwise as medium.
    setPreset(record, kBaseE, kExact, 2, 1);
}
