/*
 * Holds the power-rule options record and its dialog. The record normalises stored values, turns
 * its two range texts into bounds held to 2 to 20, and compares all of its fields. The dialog
 * builds its controls, exchanges values with the record through DoDataExchange, keeps at least one
 * exponent box and one coefficient box ticked, and applies three presets. The dialog shows only
 * five of the eleven kind flags; the rest can be changed only by the presets and by stored
 * records.
 */
#include "generators/calculus/MDifferentiationPowerRuleTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The bounds the draws may use; the record's header explains why the lower bound is 2.
constexpr int kSmallestBound = 2;
constexpr int kLargestBound = 20;

// Clamps the number read from the text. A text read as 9 stays 9, 35 becomes 20, and 0 becomes 2.
int boundOfText(const CString& text)
{
    return std::clamp(wholeNumberOfText(text), kSmallestBound, kLargestBound);
}

} // namespace

// True when at least one of the seven term kinds is on.
bool MDifferentiationPowerRuleTRVOptionsRecord::anyTermKind() const
{
    return integerExponents || negativeExponents || radicalPowers || rationalExponents ||
           reciprocalPowers || constantTerms || letterExponents;
}

bool MDifferentiationPowerRuleTRVOptionsRecord::anyCoefficientKind() const
{
    return integerCoefficients || rationalCoefficients || radicalCoefficients ||
           letterCoefficients;
}

// The choices are clamped first, and the flags are then forced to 0 or 1. This way the empty
// checks below see clean values before they fill in a default kind.
void MDifferentiationPowerRuleTRVOptionsRecord::normalise()
{
    keepWithin(complexity, 0, 3, 0);
    keepWithin(notation, 0, 2, 0);
    keepWithin(answerForm, 0, 2, 0);
    for (int* flag : {&otherVariables, &integerExponents, &negativeExponents, &radicalPowers,
                      &rationalExponents, &reciprocalPowers, &constantTerms, &letterExponents,
                      &integerCoefficients, &rationalCoefficients, &radicalCoefficients,
                      &letterCoefficients})
        *flag = zeroOrOne(*flag);
    if (!anyTermKind())
        integerExponents = 1;
    if (!anyCoefficientKind())
        integerCoefficients = 1;
}

// The bound comes from the stored text each time it is called; the text itself is never rewritten.
int MDifferentiationPowerRuleTRVOptionsRecord::coefficientBound() const
{
    return boundOfText(coefficientRange);
}

int MDifferentiationPowerRuleTRVOptionsRecord::exponentBound() const
{
    return boundOfText(exponentRange);
}

// Compares all seventeen fields that forEachField visits, with the range texts compared as text
// rather than by their bounds.
bool MDifferentiationPowerRuleTRVOptionsRecord::operator==(
    const MDifferentiationPowerRuleTRVOptionsRecord& o) const
{
    return coefficientRange == o.coefficientRange && exponentRange == o.exponentRange &&
           complexity == o.complexity && notation == o.notation && answerForm == o.answerForm &&
           otherVariables == o.otherVariables && integerExponents == o.integerExponents &&
           negativeExponents == o.negativeExponents && radicalPowers == o.radicalPowers &&
           rationalExponents == o.rationalExponents && reciprocalPowers == o.reciprocalPowers &&
           constantTerms == o.constantTerms && letterExponents == o.letterExponents &&
           integerCoefficients == o.integerCoefficients &&
           rationalCoefficients == o.rationalCoefficients &&
           radicalCoefficients == o.radicalCoefficients &&
           letterCoefficients == o.letterCoefficients;
}

MDifferentiationPowerRuleTRVOptions::MDifferentiationPowerRuleTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDifferentiationPowerRuleTRVOptions"));
    // The shared trig-style form supplies topicPane, which holds the options group and the
    // complexity group.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout_Options"));
    // Fills notationButtons in the order Leibniz, Lagrange, Either, matching notation 0, 1, 2.
    notationGroup = addRadioGroup(this, optionsGroup, "groupBox", "buttonGroup32",
                                  {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
                                  notationButtons);
    row->addWidget(notationGroup);

    coefficientsGroup = new QGroupBox(optionsGroup);
    coefficientsGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* coefficients = new QVBoxLayout(coefficientsGroup);
    integerCoefficientBox = addCheckBox(coefficientsGroup, coefficients, "IDC_CHECK_INT_COEF");
    rationalCoefficientBox = addCheckBox(coefficientsGroup, coefficients, "IDC_CHECK_FRACT_COEF");
    coefficients->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(coefficientsGroup);

    exponentsGroup = new QGroupBox(optionsGroup);
    exponentsGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto* exponents = new QVBoxLayout(exponentsGroup);
    constantBox = addCheckBox(exponentsGroup, exponents, "IDC_CHECK_CONSTANTS");
    integerExponentBox = addCheckBox(exponentsGroup, exponents, "IDC_CHECK_POS_INT_EXP");
    rationalExponentBox = addCheckBox(exponentsGroup, exponents, "IDC_CHECK_FRACTIONAL_EXPONENTS");
    row->addWidget(exponentsGroup);
    form.topicPane->addWidget(optionsGroup);

    // The four complexity buttons map to complexity 0 to 3, and the last one means one to three
    // terms at random.
    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup34",
        {"IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"},
        complexityButtons);
    complexityGroup->layout()->addItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    form.topicPane->addWidget(complexityGroup);

    // retranslateUi dereferences every group and button, so it must run after all of them are
    // created.
    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MDifferentiationPowerRuleTRVOptions::~MDifferentiationPowerRuleTRVOptions() = default;

// Sets every visible title and label; the texts pass through tr, so they can be translated.
void MDifferentiationPowerRuleTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Power Rule for Differentiation"));
    optionsGroup->setTitle(tr("Options"));
    notationGroup->setTitle(tr("Notation"));
    coefficientsGroup->setTitle(tr("Coefficients"));
    exponentsGroup->setTitle(tr("Exponents"));
    complexityGroup->setTitle(tr("Complexity"));
    notationButtons[0]->setText(tr("Leibniz"));
    notationButtons[1]->setText(tr("Lagrange"));
    notationButtons[2]->setText(tr("Either"));
    integerCoefficientBox->setText(tr("Integer"));
    rationalCoefficientBox->setText(tr("Rational"));
    constantBox->setText(tr("Constant term"));
    integerExponentBox->setText(tr("Integer exponent"));
    rationalExponentBox->setText(tr("Rational exponent"));
    complexityButtons[0]->setText(tr("One term"));
    complexityButtons[1]->setText(tr("Two terms"));
    complexityButtons[2]->setText(tr("Three terms"));
    complexityButtons[3]->setText(tr("Any"));
}

// Each radio group is bound through its first button as an index. Only the five boxed flags are
// exchanged, so the other kind flags pass through the dialog unchanged.
void MDifferentiationPowerRuleTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    exchangeCheckInt(dx, rationalExponentBox, &record.rationalExponents);
    exchangeCheckInt(dx, integerExponentBox, &record.integerExponents);
    exchangeCheckInt(dx, constantBox, &record.constantTerms);
    exchangeCheckInt(dx, integerCoefficientBox, &record.integerCoefficients);
    exchangeCheckInt(dx, rationalCoefficientBox, &record.rationalCoefficients);
}

// Reads the controls into the record and then re-ticks a default box. It looks only at the flags
// the dialog shows, so the hidden term kinds do not count toward keeping a box ticked.
void MDifferentiationPowerRuleTRVOptions::updateDependentControls()
{
    UpdateData(true);
    if (!record.rationalExponents && !record.integerExponents && !record.constantTerms)
        integerExponentBox->setChecked(true);
    if (!record.integerCoefficients && !record.rationalCoefficients)
        integerCoefficientBox->setChecked(true);
}

// The second UpdateData reads any box that was just re-ticked back into the record before the
// examples are refreshed.
void MDifferentiationPowerRuleTRVOptions::optionsChanged()
{
    updateDependentControls();
    UpdateData(true);
    updateExamples();
}

// Writes only into the record: the notation, answer form, ranges and otherVariables stay as they
// were. Every preset uses integer coefficients only and clears every hidden kind.
void MDifferentiationPowerRuleTRVOptions::applyPreset(int complexity, int integerExponents,
                                                      int rationalExponents, int constantTerms)
{
    record.complexity = complexity;
    record.integerExponents = integerExponents;
    record.rationalExponents = rationalExponents;
    record.constantTerms = constantTerms;
    record.integerCoefficients = 1;
    record.rationalCoefficients = 0;
    record.negativeExponents = 0;
    record.radicalPowers = 0;
    record.reciprocalPowers = 0;
    record.letterExponents = 0;
    record.radicalCoefficients = 0;
    record.letterCoefficients = 0;
}

// One term, with integer exponents and constant terms allowed.
void MDifferentiationPowerRuleTRVOptions::setEasyOptions()
{
    applyPreset(0, 1, 0, 1);
}

// Two terms, with integer exponents only.
void MDifferentiationPowerRuleTRVOptions::setMediumOptions()
{
    applyPreset(1, 1, 0, 0);
}

// Two terms, with rational exponents only.
void MDifferentiationPowerRuleTRVOptions::setHardOptions()
{
    applyPreset(1, 0, 1, 0);
}
