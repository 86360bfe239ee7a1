/*
 * Builds and drives the options dialog for sum and difference identity questions. It lays out a
 * units radio group, three function check boxes and five question-kind radios in the topic pane of
 * the shared trig form. DoDataExchange moves the controls to and from record, while the easy,
 * medium and hard presets write record alone. optionsChanged reads the controls back, keeps at
 * least one function on and disables units for the kinds that have no angle. normalise repairs a
 * record whose values fall outside these groups.
 */
#include "generators/identities/MSumDifferenceIdentitiesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MSumDifferenceOptionsRecord::normalise()
{
    // Units runs from kDegrees to kEither (0 to 2) and complexity from kNumericAngle to kVerify (0
    // to 4). In each call the last argument matches that field's default in the record.
    keepWithin(units, kDegrees, kEither, kEither);
    keepWithin(complexity, kNumericAngle, kVerify, kSimplify);
    // With all three functions off, sine is turned on, so a question always has a function to ask
    // about.
    if (!sine && !cosine && !tangent)
        sine = true;
}

MSumDifferenceIdentitiesTRVOptions::MSumDifferenceIdentitiesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MSumDifferenceIdentitiesTRVOptions"));
    // The form's topicPane receives both option groups and the closing spacer below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 420);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(m_optionsGroup);
    unitsGroup = addRadioGroup(this, m_optionsGroup, "unitsGroupBox", "unitsButtonGroup",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    row->addWidget(unitsGroup);
    m_functionsGroup = new QGroupBox(m_optionsGroup);
    m_functionsGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* functions = new QVBoxLayout(m_functionsGroup);
    // The order here gives functionBoxes[0] to sine, [1] to cosine and [2] to tangent, the order
    // that DoDataExchange and retranslateUi index by.
    const char* names[3] = {"sine", "cosine", "tangent"};
    for (int i = 0; i < 3; ++i)
        functionBoxes[i] = addCheckBox(m_functionsGroup, functions, names[i]);
    row->addWidget(m_functionsGroup);
    form.topicPane->addWidget(m_optionsGroup);

    // The five buttons follow the complexity constants: index 0 asks for a value given an angle
    // (kNumericAngle) and index 4 verifies an identity (kVerify).
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "complexityButtonGroup",
                                      {"angle", "reverse", "simplify", "trigToAlgebra", "identity"},
                                      complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);
    form.topicPane->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Texts are set only after every widget exists, since retranslateUi dereferences all of them.
    retranslateUi();
    resize(912, 477);
    initCommonControls();
}

MSumDifferenceIdentitiesTRVOptions::~MSumDifferenceIdentitiesTRVOptions() = default;

void MSumDifferenceIdentitiesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Sum and Difference Identities"));
    m_optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    m_functionsGroup->setTitle(tr("Functions"));
    functionBoxes[0]->setText(tr("Sine"));
    functionBoxes[1]->setText(tr("Cosine"));
    functionBoxes[2]->setText(tr("Tangent"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find exact ratio value given angle measure"));
    complexityButtons[1]->setText(tr("Find exact ratio value given sum/difference expression"));
    complexityButtons[2]->setText(tr("Simplify a given sum/difference expression"));
    complexityButtons[3]->setText(tr("Rewrite a trig expression as an algebraic expression"));
    complexityButtons[4]->setText(tr("Verify a given identity"));
}

void MSumDifferenceIdentitiesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges its own controls before this dialog's fields.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, functionBoxes[0], &record.sine);
    exchangeCheckBool(dx, functionBoxes[1], &record.cosine);
    exchangeCheckBool(dx, functionBoxes[2], &record.tangent);
    // Each radio group is exchanged as one index, passed by its first button.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MSumDifferenceIdentitiesTRVOptions::setEasyOptions()
{
    // The presets write record only; the controls are not touched here.
    record.sine = true;
    record.cosine = false;
    record.tangent = false;
    record.units = MSumDifferenceOptionsRecord::kDegrees;
    record.complexity = MSumDifferenceOptionsRecord::kNumericAngle;
}

void MSumDifferenceIdentitiesTRVOptions::setMediumOptions()
{
    record.sine = record.cosine = record.tangent = true;
    record.units = MSumDifferenceOptionsRecord::kEither;
    record.complexity = MSumDifferenceOptionsRecord::kSimplify;
}

void MSumDifferenceIdentitiesTRVOptions::setHardOptions()
{
    record.sine = record.cosine = record.tangent = true;
    record.units = MSumDifferenceOptionsRecord::kEither;
    record.complexity = MSumDifferenceOptionsRecord::kVerify;
}

void MSumDifferenceIdentitiesTRVOptions::optionsChanged()
{
    // The controls are read into record first, so the checks below see the user's latest choice.
    UpdateData(true);
    if (!record.sine && !record.cosine && !record.tangent) {
        // The box is checked as well, so the control and record agree without another exchange.
        record.sine = true;
        functionBoxes[0]->setChecked(true);
    }
    // Units matter only for kinds that work with an angle. With complexity kSimplify (2) or
    // kTrigToAlgebra (3) the group and its buttons are disabled, and the other three kinds enable
    // them.
    const bool angles = record.complexity != MSumDifferenceOptionsRecord::kSimplify &&
                        record.complexity != MSumDifferenceOptionsRecord::kTrigToAlgebra;
    unitsGroup->setEnabled(angles);
    for (QRadioButton* button : unitButtons)
        button->setEnabled(angles);
    updateExamples();
}
