/*
 * Holds the "Polynomial inequalities" options, that is, the record's rules and equality and the
 * dialog that shows them. DoDataExchange moves values between the controls and record, and the
 * preset methods fill record directly. optionsChanged reads the controls back, keeps one degree
 * ticked and remakes the examples.
 */
#include "generators/polynomials/MPolynomialInequalitiesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MPolynomialInequalitiesOptionsRecord::normalise()
{
    // This is the same rule as optionsChanged: with no degree ticked, quadratic is turned on.
    if (!useQuadratic && !useCubic && !useQuartic && !useQuintic)
        useQuadratic = true;
    // inequalityForm is held to a radio index from 0 to 2, with 1 as the fallback.
    keepWithin(inequalityForm, 0, 2, 1);
}

bool MPolynomialInequalitiesOptionsRecord::operator==(
    const MPolynomialInequalitiesOptionsRecord& other) const
{
    // All eight fields that forEachField visits are compared, so a field added there needs adding
    // here as well.
    return useQuadratic == other.useQuadratic && useCubic == other.useCubic &&
           useQuartic == other.useQuartic && useQuintic == other.useQuintic &&
           allowLeadingCoefficients == other.allowLeadingCoefficients &&
           allowNegativeFactors == other.allowNegativeFactors &&
           allowMultiplicities == other.allowMultiplicities &&
           inequalityForm == other.inequalityForm;
}

MPolynomialInequalitiesOptions::MPolynomialInequalitiesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolynomialInequalitiesOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* sideBySide = new QHBoxLayout(m_optionsGroup);
    m_degreesGroup = new QGroupBox(m_optionsGroup);
    m_degreesGroup->setObjectName(QStringLiteral("groupBox"));
    auto* degrees = new QVBoxLayout(m_degreesGroup);
    // The box order matches degreeBoxes, and DoDataExchange ties index 0 to useQuadratic through
    // index 3 to useQuintic.
    const char* degreeNames[4] = {"checkBoxQuadratic", "checkBoxCubic", "checkBoxQuartic",
                                  "checkBoxQuintic"};
    for (int i = 0; i < 4; ++i)
        degreeBoxes[i] = addCheckBox(m_degreesGroup, degrees, degreeNames[i]);
    sideBySide->addWidget(m_degreesGroup);
    auto* options = new QVBoxLayout;
    fractionsBox = addCheckBox(m_optionsGroup, options, "checkBoxAllowFractions");
    negativeBox = addCheckBox(m_optionsGroup, options, "checkBoxAllowNegativeCoefficients");
    multiplicitiesBox = addCheckBox(m_optionsGroup, options, "checkBoxAllowMultiplicities");
    options->addStretch(1);
    sideBySide->addLayout(options);
    form.topicPane->addWidget(m_optionsGroup);

    // The buttons are in form order: factored, multiplied out with zero on the right, then
    // expressions on both sides.
    m_formGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroupForm",
                                {"radioButtonGivenFactored", "radioButtonGivenUnfactored",
                                 "radioButtonGivenUnfactoredBothSides"},
                                formButtons);
    form.topicPane->addWidget(m_formGroup);

    // Texts are set once every control exists, before initCommonControls.
    retranslateUi();
    resize(897, 467);
    initCommonControls();
}

MPolynomialInequalitiesOptions::~MPolynomialInequalitiesOptions() = default;

void MPolynomialInequalitiesOptions::retranslateUi()
{
    setWindowTitle(tr("Polynomial Inequalities"));
    m_degreesGroup->setTitle(tr("Polynomial degree"));
    degreeBoxes[0]->setText(tr("Quadratic"));
    degreeBoxes[1]->setText(tr("Cubic"));
    degreeBoxes[2]->setText(tr("Quartic"));
    degreeBoxes[3]->setText(tr("Quintic"));
    m_optionsGroup->setTitle(tr("Options"));
    fractionsBox->setText(tr("Allow coefficients of x > 1"));
    negativeBox->setText(tr("Allow negative coefficients of x"));
    multiplicitiesBox->setText(tr("Allow multiplicities > 1"));
    m_formGroup->setTitle(tr("Complexity"));
    formButtons[0]->setText(tr("Given factored form"));
    formButtons[1]->setText(tr("Given unfactored form with zero on right side"));
    formButtons[2]->setText(tr("Given unfactored form with expressions on both sides"));
}

void MPolynomialInequalitiesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, degreeBoxes[0], &record.useQuadratic);
    exchangeCheckBool(dx, degreeBoxes[1], &record.useCubic);
    exchangeCheckBool(dx, degreeBoxes[2], &record.useQuartic);
    exchangeCheckBool(dx, degreeBoxes[3], &record.useQuintic);
    exchangeCheckBool(dx, fractionsBox, &record.allowLeadingCoefficients);
    exchangeCheckBool(dx, negativeBox, &record.allowNegativeFactors);
    exchangeCheckBool(dx, multiplicitiesBox, &record.allowMultiplicities);
    // The group is exchanged as one index through its first button, so the button order gives
    // inequalityForm 0, 1 or 2.
    exchangeRadioIndex(dx, formButtons[0], &record.inequalityForm);
}

namespace {

// The arguments follow the record's field order and end with the form index.
void assign(MPolynomialInequalitiesOptionsRecord& r, bool quadratic, bool cubic, bool quartic,
            bool quintic, bool leading, bool negative, bool multiplicities, int form)
{
    r.useQuadratic = quadratic;
    r.useCubic = cubic;
    r.useQuartic = quartic;
    r.useQuintic = quintic;
    r.allowLeadingCoefficients = leading;
    r.allowNegativeFactors = negative;
    r.allowMultiplicities = multiplicities;
    r.inequalityForm = form;
}

} // namespace

void MPolynomialInequalitiesOptions::setEasyOptions()
{
    // Easy allows quadratic or cubic degree, integer zeros only, no negated or repeated factors,
    // and factored form.
    assign(record, true, true, false, false, false, false, false, 0);
}

void MPolynomialInequalitiesOptions::setMediumOptions()
{
    // Medium and Hard differ only in form. Both use quadratic only with every factor kind, with
    // zero on the right (1) or with terms on both sides (2).
    assign(record, true, false, false, false, true, true, true, 1);
}

void MPolynomialInequalitiesOptions::setHardOptions()
{
    assign(record, true, false, false, false, true, true, true, 2);
}

void MPolynomialInequalitiesOptions::optionsChanged()
{
    // The first read takes the ticks. When none is ticked, quadratic is set in both record and
    // box, and the second read picks up that box before the examples are remade.
    UpdateData(true);
    if (!record.useQuadratic && !record.useCubic && !record.useQuartic && !record.useQuintic) {
        record.useQuadratic = true;
        degreeBoxes[0]->setChecked(true);
    }
    UpdateData(true);
    updateExamples();
}
