/*
 * Builds the options dialog of the product-to-sum topic and ties its controls to an
 * MProductToSumOptionsRecord. The units and angles radio groups and the positive-arguments box sit
 * in an Options group, with the complexity group below, both in the shared topic pane.
 * DoDataExchange moves values between the controls and the record, and the presets set all four
 * fields. optionsChanged reads the controls, applies the record's dialog rules, writes back any
 * values the rules changed, and enables only the controls that matter for the chosen complexity.
 */
#include "generators/identities/MProductToSumIdentitiesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Each field is clamped to its radio group: units and angles to indexes 0 to 2, where 2 is the
// Either button of each group, so both default to Either, and complexity to 0 to 2, defaulting to
// product-to-sum.
void MProductToSumOptionsRecord::normalise()
{
    keepWithin(units, kDegrees, kEither, kEither);
    keepWithin(angles, kNumeric, kEither, kEither);
    keepWithin(complexity, kProductToSum, kExactValue, kProductToSum);
}

bool MProductToSumOptionsRecord::applyDialogRules()
{
    // A copy is kept so the return value reports whether any rule changed a field; for example
    // sum-to-product with radians becomes degrees and returns true.
    const MProductToSumOptionsRecord before = *this;
    if (complexity == kExactValue) {
        angles = kNumeric;
        positiveArgumentsOnly = false;
    } else {
        units = kDegrees;
    }
    return !(before == *this);
}

MProductToSumIdentitiesOptions::MProductToSumIdentitiesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProductToSumIdentitiesOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 420);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* row = new QHBoxLayout;
    // Button order in each group must match the record's constants (degrees 0, radians 1, either
    // 2), because the radio exchange stores the checked button's index.
    unitsGroup = addRadioGroup(this, m_optionsGroup, "unitsGroupBox", "unitsButtonGroup",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    row->addWidget(unitsGroup);
    anglesGroup =
        addRadioGroup(this, m_optionsGroup, "anglesGroupBox", "anglesButtonGroup",
                      {"numeric", "algebraic", "eitherNumericOrAlgebraic"}, angleButtons);
    row->addWidget(anglesGroup);
    rows->addLayout(row);
    positiveBox = new QCheckBox(m_optionsGroup);
    positiveBox->setObjectName(QStringLiteral("positiveArgumentsOnly"));
    rows->addWidget(positiveBox);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "complexityButtonGroup",
                                      {"productToSum", "sumToProduct", "exactValue"},
                                      complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);
    form.topicPane->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi();
    resize(965, 477);
    initCommonControls();
}

MProductToSumIdentitiesOptions::~MProductToSumIdentitiesOptions() = default;

void MProductToSumIdentitiesOptions::retranslateUi()
{
    setWindowTitle(tr("Product-to-Sum and Sum-to-Product Identities"));
    m_optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    anglesGroup->setTitle(tr("Angles"));
    angleButtons[0]->setText(tr("Numeric"));
    angleButtons[1]->setText(tr("Algebraic"));
    angleButtons[2]->setText(tr("Either"));
    positiveBox->setText(tr("Only positive function arguments in answer"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Write a product as a sum or difference"));
    complexityButtons[1]->setText(tr("Write a sum or difference as a product"));
    complexityButtons[2]->setText(tr("Find the exact value of a sum, difference, or product"));
}

void MProductToSumIdentitiesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, positiveBox, &record.positiveArgumentsOnly);
    // Each exchange is given the group's first button, and the record field holds the index of the
    // checked button within that group.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeRadioIndex(dx, angleButtons[0], &record.angles);
}

void MProductToSumIdentitiesOptions::setEasyOptions()
{
    // Each preset sets all four fields, so nothing from an earlier choice carries over.
    record.positiveArgumentsOnly = false;
    record.units = MProductToSumOptionsRecord::kDegrees;
    record.angles = MProductToSumOptionsRecord::kAlgebraic;
    record.complexity = MProductToSumOptionsRecord::kProductToSum;
}

void MProductToSumIdentitiesOptions::setMediumOptions()
{
    record.positiveArgumentsOnly = true;
    record.units = MProductToSumOptionsRecord::kEither;
    record.angles = MProductToSumOptionsRecord::kNumeric;
    record.complexity = MProductToSumOptionsRecord::kSumToProduct;
}

void MProductToSumIdentitiesOptions::setHardOptions()
{
    record.positiveArgumentsOnly = false;
    record.units = MProductToSumOptionsRecord::kRadians;
    record.angles = MProductToSumOptionsRecord::kNumeric;
    record.complexity = MProductToSumOptionsRecord::kExactValue;
}

void MProductToSumIdentitiesOptions::optionsChanged()
{
    // Controls are read first; the rules may then change the record, and only in that case are the
    // corrected values pushed back to the controls.
    UpdateData(true);
    if (record.applyDialogRules())
        UpdateData(false);
    const bool exact = record.complexity == MProductToSumOptionsRecord::kExactValue;
    // Units matter only for exact values, while the angles kind and the positive-arguments box
    // apply only to the other two kinds, so each set is disabled when it has no effect.
    unitsGroup->setEnabled(exact);
    for (QRadioButton* button : unitButtons)
        button->setEnabled(exact);
    anglesGroup->setEnabled(!exact);
    for (QRadioButton* button : angleButtons)
        button->setEnabled(!exact);
    positiveBox->setEnabled(!exact);
    updateExamples();
}
