/*
 * Holds the stored options of the polynomial-zeros questions and the dialog that edits them. The
 * record's rules live in applyRules, which normalise runs after clamping stored values and
 * optionsChanged runs after each edit. The dialog builds its groups, check boxes and radio buttons
 * in the constructor, labels them in retranslateUi, and moves values between controls and record
 * in DoDataExchange. Three presets fill the record through one helper.
 */
#include "generators/polynomials/MWritingPolyFunctionsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

void MWritingPolyFunctionsTRVOptionsRecord::applyRules()
{
    // In find mode, Always becomes Sometimes, and irrational zeros are switched on when no
    // non-rational type is on, since drawZeros hides conjugates only from non-rational pairs.
    if (problemKind == kFindZeros) {
        if (conjugateFrequency == kAlways)
            conjugateFrequency = kSometimes;
        if (!anyNonRational())
            useIrrational = 1;
    }
    // This runs after the find rule, so a find record keeps its pair multiplicities once
    // irrational zeros have been forced on.
    if (!anyNonRational())
        nonRationalMultiplicities = 0;
    // Rational types can all be off only when integers are off. With no type on at all, integers
    // are turned on so drawZeros has zeros to draw, and rational multiplicities are cleared when
    // no rational type remains.
    if (!useIntegers) {
        if (!anyRational() && !anyNonRational())
            useIntegers = 1;
        if (!anyRational())
            rationalMultiplicities = 0;
    }
}

void MWritingPolyFunctionsTRVOptionsRecord::normalise()
{
    const MWritingPolyFunctionsTRVOptionsRecord defaults;
    // Clamping comes first: conjugateFrequency indexes the chance table in drawZeros and the radio
    // array in optionsChanged, so it must lie within kNever to kAlways before either uses it.
    keepWithin(coefficientForm, kIntegralCoefficients, kLeadingOne, defaults.coefficientForm);
    keepWithin(problemKind, kFindZeros, kWriteFunction, defaults.problemKind);
    keepWithin(conjugateFrequency, kNever, kAlways, defaults.conjugateFrequency);
    // Each check-box field is made 0 or 1 before applyRules tests it.
    for (int* box : {&useIntegers, &useFractions, &useIrrational, &useImaginary,
                     &rationalMultiplicities, &nonRationalMultiplicities})
        *box = zeroOrOne(*box);
    applyRules();
}

bool MWritingPolyFunctionsTRVOptionsRecord::operator==(
    const MWritingPolyFunctionsTRVOptionsRecord& other) const
{
    // Compares the same nine fields that forEachField visits.
    return coefficientForm == other.coefficientForm && problemKind == other.problemKind &&
           useIntegers == other.useIntegers && useFractions == other.useFractions &&
           useIrrational == other.useIrrational && useImaginary == other.useImaginary &&
           rationalMultiplicities == other.rationalMultiplicities &&
           nonRationalMultiplicities == other.nonRationalMultiplicities &&
           conjugateFrequency == other.conjugateFrequency;
}

MWritingPolyFunctionsTRVOptions::MWritingPolyFunctionsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MWritingPolyFunctionsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    m_coefficientGroup =
        addRadioGroup(this, m_optionsGroup, "groupBox_Write_the_function_with", "buttonGroup6",
                      {"IDC_INTEGRALCOEF", "IDC_REALCOEF"}, coefficientButtons);
    column->addWidget(m_coefficientGroup);
    auto* row = new QHBoxLayout;
    m_typesGroup = new QGroupBox(m_optionsGroup);
    m_typesGroup->setObjectName(QStringLiteral("groupBox_Types_of_zeros_given"));
    auto* types = new QVBoxLayout(m_typesGroup);
    integersBox = addCheckBox(m_typesGroup, types, "IDC_INTEGERS");
    fractionsBox = addCheckBox(m_typesGroup, types, "IDC_FRACTIONS");
    irrationalBox = addCheckBox(m_typesGroup, types, "IDC_IRRATIONAL");
    imaginaryBox = addCheckBox(m_typesGroup, types, "IDC_IMAGINARY");
    row->addWidget(m_typesGroup);
    m_frequencyGroup = addRadioGroup(
        this, m_optionsGroup, "groupBox_Give_conjugates_of_non_rational_zeros", "buttonGroup7",
        {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"}, frequencyButtons);
    row->addWidget(m_frequencyGroup);
    column->addLayout(row);
    rationalMultiplicitiesBox = addCheckBox(m_optionsGroup, column, "IDC_MULTIPLICITIES");
    nonRationalMultiplicitiesBox = addCheckBox(m_optionsGroup, column, "IDC_NONRATIONALMULT");
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup8",
                                      {"IDC_FIND", "IDC_WRITE"}, problemButtons);
    form.topicPane->addWidget(m_complexityGroup);

    // retranslateUi dereferences every group and control, so it must run only after all of them
    // exist.
    retranslateUi();
    resize(897, 515);
    initCommonControls();
}

MWritingPolyFunctionsTRVOptions::~MWritingPolyFunctionsTRVOptions() = default;

void MWritingPolyFunctionsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Writing Polynomial Functions and Conjugate Roots"));
    m_optionsGroup->setTitle(tr("Options"));
    m_coefficientGroup->setTitle(tr("Write the function with"));
    coefficientButtons[0]->setText(tr("Integral coefficients"));
    coefficientButtons[1]->setText(tr("Real coefficients and a leading coefficient of 1"));
    m_typesGroup->setTitle(tr("Types of zeros given"));
    integersBox->setText(tr("Integer"));
    fractionsBox->setText(tr("Fraction"));
    irrationalBox->setText(tr("Irrational"));
    imaginaryBox->setText(tr("Imaginary"));
    m_frequencyGroup->setTitle(tr("Give conjugates of non-rational zeros"));
    frequencyButtons[0]->setText(tr("Never"));
    frequencyButtons[1]->setText(tr("Sometimes"));
    frequencyButtons[2]->setText(tr("Always"));
    rationalMultiplicitiesBox->setText(tr("Allow rational multiplicities > 1"));
    nonRationalMultiplicitiesBox->setText(
        tr("Allow multiplicities > 1 for irrational and imag. zeros"));
    m_complexityGroup->setTitle(tr("Complexity"));
    problemButtons[0]->setText(tr("Find additional zeros"));
    problemButtons[1]->setText(tr("Write a polynomial function with the given zeros"));
}

void MWritingPolyFunctionsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Radio groups exchange the index of the checked button, counted from the first. Buttons are
    // created in the order of the constants, so index 0 is kIntegralCoefficients, kFindZeros and
    // kNever.
    exchangeRadioIndex(dx, coefficientButtons[0], &record.coefficientForm);
    exchangeRadioIndex(dx, problemButtons[0], &record.problemKind);
    exchangeCheckInt(dx, integersBox, &record.useIntegers);
    exchangeCheckInt(dx, fractionsBox, &record.useFractions);
    exchangeCheckInt(dx, irrationalBox, &record.useIrrational);
    exchangeCheckInt(dx, imaginaryBox, &record.useImaginary);
    exchangeCheckInt(dx, rationalMultiplicitiesBox, &record.rationalMultiplicities);
    exchangeCheckInt(dx, nonRationalMultiplicitiesBox, &record.nonRationalMultiplicities);
    exchangeRadioIndex(dx, frequencyButtons[0], &record.conjugateFrequency);
}

namespace {

// Every preset sets integral coefficients and both non-rational types, and one flag sets both
// multiplicity options.
void assignPreset(MWritingPolyFunctionsTRVOptionsRecord& r, int problem, int integers,
                  int fractions, int multiplicities, int frequency)
{
    r.problemKind = problem;
    r.coefficientForm = MWritingPolyFunctionsTRVOptionsRecord::kIntegralCoefficients;
    r.useIntegers = integers;
    r.useFractions = fractions;
    r.useIrrational = 1;
    r.useImaginary = 1;
    r.rationalMultiplicities = multiplicities;
    r.nonRationalMultiplicities = multiplicities;
    r.conjugateFrequency = frequency;
}

} // namespace

void MWritingPolyFunctionsTRVOptions::setEasyOptions()
{
    // Easy: find mode with integers as the only rational type, no repeats, and conjugates never
    // listed.
    assignPreset(record, MWritingPolyFunctionsTRVOptionsRecord::kFindZeros, 1, 0, 0,
                 MWritingPolyFunctionsTRVOptionsRecord::kNever);
}

void MWritingPolyFunctionsTRVOptions::setMediumOptions()
{
    // Medium: write mode with integers and fractions, and no repeats.
    assignPreset(record, MWritingPolyFunctionsTRVOptionsRecord::kWriteFunction, 1, 1, 0,
                 MWritingPolyFunctionsTRVOptionsRecord::kNever);
}

void MWritingPolyFunctionsTRVOptions::setHardOptions()
{
    // Hard: write mode with fractions but no integers, repeats of both kinds, and conjugates
    // sometimes listed.
    assignPreset(record, MWritingPolyFunctionsTRVOptionsRecord::kWriteFunction, 0, 1, 1,
                 MWritingPolyFunctionsTRVOptionsRecord::kSometimes);
}

void MWritingPolyFunctionsTRVOptions::optionsChanged()
{
    UpdateData(true);
    // applyRules changes only conjugateFrequency, useIrrational, useIntegers and the two
    // multiplicity flags, so exactly those controls are reset from the record below.
    record.applyRules();
    const bool find = record.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kFindZeros;
    const bool nonRational = record.anyNonRational();
    frequencyButtons[record.conjugateFrequency]->setChecked(true);
    irrationalBox->setChecked(record.useIrrational != 0);
    integersBox->setChecked(record.useIntegers != 0);
    nonRationalMultiplicitiesBox->setChecked(record.nonRationalMultiplicities != 0);
    rationalMultiplicitiesBox->setChecked(record.rationalMultiplicities != 0);
    // The coefficient form matters only when writing the function, so it is disabled in find mode.
    m_coefficientGroup->setEnabled(!find);
    for (QRadioButton* button : coefficientButtons)
        button->setEnabled(!find);
    // Conjugate frequency and pair multiplicities need a non-rational type. Always stays disabled
    // in find mode, matching applyRules.
    nonRationalMultiplicitiesBox->setEnabled(nonRational);
    m_frequencyGroup->setEnabled(nonRational);
    frequencyButtons[0]->setEnabled(nonRational);
    frequencyButtons[1]->setEnabled(nonRational);
    frequencyButtons[2]->setEnabled(nonRational && !find);
    // Rational multiplicities need a rational type.
    rationalMultiplicitiesBox->setEnabled(record.anyRational());
    UpdateData(true);
    updateExamples();
}
