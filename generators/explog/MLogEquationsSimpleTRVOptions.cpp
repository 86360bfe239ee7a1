/*
 * Keeps the options record of the simple logarithmic equations topic within range and consistent,
 * and builds the dialog that edits it. normalise clamps stored values and then applies the rules
 * that tie precision, integers and extraneous roots to the chosen complexity. updateControls
 * applies the same rules to the widgets and disables the controls those rules fix. DoDataExchange
 * ties each radio group to a record field through its buttons, so the order of the buttons must
 * follow the record's values. The presets write only the record.
 */
#include "generators/explog/MLogEquationsSimpleTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/LogEquationParts.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace logequations;

void MLogEquationsSimpleTRVOptionsRecord::normalise()
{
    // Out-of-range values take the value of a default-constructed record and flags become 0 or 1.
    // The rules run last, so the clamped values are still made consistent.
    const MLogEquationsSimpleTRVOptionsRecord defaults;
    keepWithin(base, kBase10, kAnyBase, defaults.base);
    keepWithin(precision, kRounded, kExact, defaults.precision);
    keepWithin(complexity, kLinear, kMultiStep, defaults.complexity);
    keepWithin(stepsInside, 0, 2, defaults.stepsInside);
    keepWithin(stepsOutside, 0, 2, defaults.stepsOutside);
    extraneous = zeroOrOne(extraneous);
    integersOnly = zeroOrOne(integersOnly);
    applyRules();
}

void MLogEquationsSimpleTRVOptionsRecord::applyRules()
{
    // Exact answers or quadratic problems force integers only, multi-step problems drop extraneous
    // roots, and quadratic problems force exact answers. The first test already covers quadratics,
    // so the order of these lines does not change the result.
    if (precision == kExact || complexity == kQuadratic)
        integersOnly = 1;
    if (complexity == kMultiStep)
        extraneous = 0;
    if (complexity == kQuadratic)
        precision = kExact;
}

namespace {

QRadioButton* radioIn(QWidget* parent, QButtonGroup* group, const char* name)
{
    // parent owns the button, and the group makes it exclusive with the other buttons added to it.
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    group->addButton(button);
    return button;
}

} // namespace

MLogEquationsSimpleTRVOptions::MLogEquationsSimpleTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLogEquationsSimpleTRVOptions"));
    // The generator's values replace these before the dialog is shown.
    answerFormatIndex = 0;
    record.base = 2;
    record.precision = 0;
    record.complexity = 1;
    record.stepsInside = 1;
    record.stepsOutside = 1;
    record.extraneous = 1;
    record.integersOnly = 0;
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    // Base and precision sit side by side in one row, with the two check boxes below them.
    auto* row = new QHBoxLayout;
    baseGroup = addBaseGroup(this, optionsGroup, "buttonGroup_Base",
                             {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"},
                             false, baseButtons);
    row->addWidget(baseGroup);
    precisionGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Precision", "buttonGroup_Precision",
                      {"IDC_ROUND", "IDC_EXACT2"}, precisionButtons);
    row->addWidget(precisionGroup);
    optionsColumn->addLayout(row);
    extraneousBox = addCheckBox(optionsGroup, optionsColumn, "IDC_NOSOLUTION");
    integersBox = addCheckBox(optionsGroup, optionsColumn, "IDC_INTEGERS");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityColumn = new QVBoxLayout(complexityGroup);
    auto* kinds = new QButtonGroup(this);
    kinds->setObjectName(QStringLiteral("buttonGroup_Complexity"));
    complexityButtons[0] = radioIn(complexityGroup, kinds, "IDC_LOGLOG");
    complexityButtons[1] = radioIn(complexityGroup, kinds, "IDC_LOGQUAD");
    complexityButtons[2] = radioIn(complexityGroup, kinds, "IDC_MULTISTEP");
    complexityColumn->addWidget(complexityButtons[0]);
    complexityColumn->addWidget(complexityButtons[1]);
    auto* grid = new QGridLayout;
    // The multi-step button shares row 0 of a grid with the inside and outside labels; rows 1 to 3
    // hold the zero, one and two step buttons in those two columns.
    grid->addWidget(complexityButtons[2], 0, 0);
    insideLabel = new QLabel(complexityGroup);
    insideLabel->setObjectName(QStringLiteral("IDC_INSTATIC"));
    outsideLabel = new QLabel(complexityGroup);
    outsideLabel->setObjectName(QStringLiteral("IDC_OUTSTATIC"));
    grid->addWidget(insideLabel, 0, 1);
    grid->addWidget(outsideLabel, 0, 2);
    auto* inside = new QButtonGroup(this);
    inside->setObjectName(QStringLiteral("buttonGroup_StepsInside"));
    auto* outside = new QButtonGroup(this);
    outside->setObjectName(QStringLiteral("buttonGroup_StepsOutside"));
    const char* insideNames[3] = {"IDC_ZEROIN", "IDC_ONEIN", "IDC_TWOIN"};
    const char* outsideNames[3] = {"IDC_ZEROOUT", "IDC_ONEOUT", "IDC_TWOOUT"};
    for (int i = 0; i < 3; ++i) {
        insideButtons[i] = radioIn(complexityGroup, inside, insideNames[i]);
        outsideButtons[i] = radioIn(complexityGroup, outside, outsideNames[i]);
        grid->addWidget(insideButtons[i], i + 1, 1);
        grid->addWidget(outsideButtons[i], i + 1, 2);
    }
    complexityColumn->addLayout(grid);
    complexityButtons[0]->setChecked(true);
    insideButtons[1]->setChecked(true);
    outsideButtons[1]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    // retranslateUi dereferences every widget, so it runs only after all of them are created.
    retranslateUi();
    resize(897, 502);
    initCommonControls();
}

MLogEquationsSimpleTRVOptions::~MLogEquationsSimpleTRVOptions() = default;

void MLogEquationsSimpleTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Solving Simple Logarithmic Equations"));
    optionsGroup->setTitle(tr("Options"));
    baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    precisionGroup->setTitle(tr("Precision"));
    precisionButtons[0]->setText(tr("Round"));
    precisionButtons[1]->setText(tr("Exact"));
    extraneousBox->setText(tr("Include problems with extraneous solutions"));
    integersBox->setText(tr("Only use integers in problems"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Log = Log, with linear equations"));
    complexityButtons[1]->setText(tr("Log = Log, with quadratic equations"));
    complexityButtons[2]->setText(tr("Multi-step problem:"));
    insideLabel->setText(tr("Steps inside log"));
    outsideLabel->setText(tr("Steps outside log"));
    // The same three count texts label both step columns, matching button indices 0 to 2.
    const char* counts[3] = {"Zero", "One", "Two"};
    for (int i = 0; i < 3; ++i) {
        insideButtons[i]->setText(tr(counts[i]));
        outsideButtons[i]->setText(tr(counts[i]));
    }
}

void MLogEquationsSimpleTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Radio fields are exchanged through the first button of each group. The ranges in normalise
    // (four bases, two precisions, three complexities, three step counts) match the number of
    // buttons created for each group.
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, precisionButtons[0], &record.precision);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeRadioIndex(dx, insideButtons[0], &record.stepsInside);
    exchangeRadioIndex(dx, outsideButtons[0], &record.stepsOutside);
    exchangeCheckInt(dx, extraneousBox, &record.extraneous);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
}

void MLogEquationsSimpleTRVOptions::updateControls()
{
    // The widgets are read into the record first, so the rules below act on the latest choices.
    // Each forced value is written both to the record and to its widget.
    UpdateData(true);
    if (record.precision == kExact ||
        record.complexity == MLogEquationsSimpleTRVOptionsRecord::kQuadratic) {
        record.integersOnly = 1;
        integersBox->setChecked(true);
        integersBox->setEnabled(false);
    } else {
        integersBox->setEnabled(true);
    }
    // Step buttons and their labels matter only for multi-step problems, which also never carry
    // extraneous roots.
    const bool multiStep = record.complexity == MLogEquationsSimpleTRVOptionsRecord::kMultiStep;
    for (int i = 0; i < 3; ++i) {
        insideButtons[i]->setEnabled(multiStep);
        outsideButtons[i]->setEnabled(multiStep);
    }
    insideLabel->setEnabled(multiStep);
    outsideLabel->setEnabled(multiStep);
    if (multiStep) {
        record.extraneous = 0;
        extraneousBox->setChecked(false);
    }
    extraneousBox->setEnabled(!multiStep);
    // Quadratic problems are always exact, so the whole precision group is locked on Exact.
    const bool quadratic = record.complexity == MLogEquationsSimpleTRVOptionsRecord::kQuadratic;
    if (quadratic) {
        record.precision = kExact;
        precisionButtons[1]->setChecked(true);
    }
    precisionButtons[0]->setEnabled(!quadratic);
    precisionButtons[1]->setEnabled(!quadratic);
    precisionGroup->setEnabled(!quadratic);
}

void MLogEquationsSimpleTRVOptions::optionsChanged()
{
    // updateControls changes widgets after reading them, so the data is read again before the
    // examples are refreshed.
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MLogEquationsSimpleTRVOptions::setEasyOptions()
{
    // Fields a preset leaves out keep their previous values; the easy and hard presets, for
    // example, leave both step counts as they were.
    record.base = kBase10;
    record.precision = kExact;
    record.complexity = MLogEquationsSimpleTRVOptionsRecord::kLinear;
    record.extraneous = 0;
    record.integersOnly = 1;
}

void MLogEquationsSimpleTRVOptions::setMediumOptions()
{
    // One step inside and one outside make a 3-step problem by the count in updateDirections.
    record.base = kAnyBase;
    record.precision = kExact;
    record.complexity = MLogEquationsSimpleTRVOptionsRecord::kMultiStep;
    record.stepsInside = 1;
    record.stepsOutside = 1;
    record.extraneous = 1;
    record.integersOnly = 1;
}

void MLogEquationsSimpleTRVOptions::setHardOptions()
{
    record.base = kAnyBase;
    record.precision = kExact;
    record.complexity = MLogEquationsSimpleTRVOptionsRecord::kQuadratic;
    record.extraneous = 1;
    record.integersOnly = 1;
}
