/*
 * Holds the options of the definition-of-the-derivative topic and the dialog that edits them. A
 * notation is chosen with three exclusive radio buttons, and five function kinds each have a check
 * box. Controls are created in the order of kindField and of the notation indices, so
 * DoDataExchange binds them by position. normalise and optionsChanged share one rule: with no kind
 * ticked, linear is ticked. The presets change only the kinds, leaving the notation as it was.
 */
#include "generators/calculus/MDifferentiationDefinitionTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Object names in kindField order; the second box is the pure quadratic (ax² + c).
const char* const kKindNames[MDifferentiationDefinitionTRVOptionsRecord::kKindCount] = {
    "IDC_CHECK_LINEAR", "IDC_CHECK_SQUARE", "IDC_CHECK_FULL_QUADRATIC", "IDC_CHECK_ROOT",
    "IDC_CHECK_QUOTIENT"};

// Leibniz, Lagrange, Either. A button's position is the index DoDataExchange stores in notation.
const char* const kNotationNames[3] = {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"};

} // namespace

// Lets loops read and write the kind fields by index; index must lie in 0..kKindCount-1.
int* MDifferentiationDefinitionTRVOptionsRecord::kindField(int index)
{
    int* fields[kKindCount] = {&linear, &pureQuadratic, &fullQuadratic, &squareRoot, &rational};
    return fields[index];
}

bool MDifferentiationDefinitionTRVOptionsRecord::anyKind() const
{
    return linear || pureQuadratic || fullQuadratic || squareRoot || rational;
}

// A notation outside the range falls back to Leibniz. otherVariables is left as stored.
void MDifferentiationDefinitionTRVOptionsRecord::normalise()
{
    keepWithin(notation, kLeibniz, kEitherNotation, kLeibniz);
    for (int i = 0; i < kKindCount; ++i)
        *kindField(i) = zeroOrOne(*kindField(i));
    if (!anyKind())
        linear = 1;
}

// Compares all seven fields, including otherVariables, which no control here edits.
bool MDifferentiationDefinitionTRVOptionsRecord::operator==(
    const MDifferentiationDefinitionTRVOptionsRecord& other) const
{
    return notation == other.notation && otherVariables == other.otherVariables &&
           linear == other.linear && pureQuadratic == other.pureQuadratic &&
           fullQuadratic == other.fullQuadratic && squareRoot == other.squareRoot &&
           rational == other.rational;
}

MDifferentiationDefinitionTRVOptions::MDifferentiationDefinitionTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDifferentiationDefinitionTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    notationLabel = new QLabel(optionsGroup);
    notationLabel->setObjectName(QStringLiteral("label_38"));
    row->addWidget(notationLabel);
    auto* notationGroup = new QButtonGroup(this);
    notationGroup->setObjectName(QStringLiteral("buttonGroup14"));
    for (int i = 0; i < 3; ++i) {
        notationButtons[i] = new QRadioButton(optionsGroup);
        notationButtons[i]->setObjectName(QLatin1String(kNotationNames[i]));
        notationGroup->addButton(notationButtons[i]);
        row->addWidget(notationButtons[i]);
    }
    // Leibniz stays ticked until the record is first exchanged.
    notationButtons[0]->setChecked(true);
    // The stretch keeps the label and buttons packed to the left.
    row->addStretch();
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    for (int i = 0; i < MDifferentiationDefinitionTRVOptionsRecord::kKindCount; ++i)
        kindBoxes[i] = addCheckBox(complexityGroup, column, kKindNames[i]);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MDifferentiationDefinitionTRVOptions::~MDifferentiationDefinitionTRVOptions() = default;

void MDifferentiationDefinitionTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Differentiation - Definition of the Derivative"));
    optionsGroup->setTitle(tr("Options"));
    complexityGroup->setTitle(tr("Complexity"));
    notationLabel->setText(tr("Notation:"));
    const char* notations[3] = {"Leibniz", "Lagrange", "Either"};
    for (int i = 0; i < 3; ++i)
        notationButtons[i]->setText(tr(notations[i]));
    const char* kinds[MDifferentiationDefinitionTRVOptionsRecord::kKindCount] = {
        "Linear", "Quadratic (ax\u00b2 + c)", "Quadratic (ax\u00b2 + bx + c)",
        "Square root: Requires rationalizing numerator",
        "Rational: Requires adding expressions with unlike denominators"};
    for (int i = 0; i < MDifferentiationDefinitionTRVOptionsRecord::kKindCount; ++i)
        kindBoxes[i]->setText(tr(kinds[i]));
}

void MDifferentiationDefinitionTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Given the first button, the index of the checked one is exchanged with notation.
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    for (int i = 0; i < MDifferentiationDefinitionTRVOptionsRecord::kKindCount; ++i)
        exchangeCheckInt(dx, kindBoxes[i], record.kindField(i));
}

void MDifferentiationDefinitionTRVOptions::optionsChanged()
{
    UpdateData(true);
    // Sets the record as well as the box, so after the second read linear is ticked in both.
    if (!record.anyKind()) {
        record.linear = 1;
        kindBoxes[0]->setChecked(true);
    }
    UpdateData(true);
    updateExamples();
}

// Takes exactly kKindCount values, in kindField order. notation is left untouched.
void MDifferentiationDefinitionTRVOptions::applyPreset(
    const int (&kinds)[MDifferentiationDefinitionTRVOptionsRecord::kKindCount])
{
    for (int i = 0; i < MDifferentiationDefinitionTRVOptionsRecord::kKindCount; ++i)
        *record.kindField(i) = kinds[i];
}

void MDifferentiationDefinitionTRVOptions::setEasyOptions()
{
    applyPreset({1, 0, 0, 0, 0});
}

void MDifferentiationDefinitionTRVOptions::setMediumOptions()
{
    applyPreset({0, 1, 0, 0, 0});
}

void MDifferentiationDefinitionTRVOptions::setHardOptions()
{
    // Hard enables the full quadratic, square-root and rational kinds together, with linear and
    // pure quadratic off.
    applyPreset({0, 0, 1, 1, 1});
}
