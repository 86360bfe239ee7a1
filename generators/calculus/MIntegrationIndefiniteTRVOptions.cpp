/*
 * Holds the options of the indefinite-integrals topic and the dialog that edits them. The record's
 * normalise keeps choices and flags in range and switches on integer exponents when no term kind
 * is set. rangeBound turns the range text into R. The dialog places an exponents group, with
 * integer and rational check boxes, and a four-button complexity group into the pane of the shared
 * trig options form. DoDataExchange moves only those three record fields, and the presets rewrite
 * the whole record except the reserved value.
 */
#include "generators/calculus/MIntegrationIndefiniteTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

bool MIntegrationIndefiniteTRVOptionsRecord::anyTermKind() const
{
    return integerExponents || negativeExponents || radicalPowers || rationalExponents ||
           reciprocalPowers;
}

void MIntegrationIndefiniteTRVOptionsRecord::normalise()
{
    // Keeps complexity to its four choices, 0..3, and combineIntegrand to 0..2.
    keepWithin(complexity, 0, 3, 0);
    keepWithin(combineIntegrand, 0, 2, 0);
    // Every term flag goes through zeroOrOne, so the draw and operator== only ever see 0 or 1.
    for (int* flag : {&integerExponents, &negativeExponents, &radicalPowers, &rationalExponents,
                      &reciprocalPowers})
        *flag = zeroOrOne(*flag);
    // With all five flags at zero no term could be drawn, so integer exponents are switched on.
    // updateDependentControls does the same in the dialog.
    if (!anyTermKind())
        integerExponents = 1;
}

int MIntegrationIndefiniteTRVOptionsRecord::rangeBound() const
{
    // Worked values: "5" gives 5, "50" is held to 20, and "1" is raised to 2.
    return std::clamp(wholeNumberOfText(range), 2, 20);
}

bool MIntegrationIndefiniteTRVOptionsRecord::operator==(
    const MIntegrationIndefiniteTRVOptionsRecord& o) const
{
    // Compares all nine fields, including reservedOption and combineIntegrand, which have no
    // control. Two records can therefore differ even when the dialog shows them alike.
    return range == o.range && complexity == o.complexity && reservedOption == o.reservedOption &&
           integerExponents == o.integerExponents && negativeExponents == o.negativeExponents &&
           radicalPowers == o.radicalPowers && rationalExponents == o.rationalExponents &&
           reciprocalPowers == o.reciprocalPowers && combineIntegrand == o.combineIntegrand;
}

MIntegrationIndefiniteTRVOptions::MIntegrationIndefiniteTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MIntegrationIndefiniteTRVOptions"));
    // The shared form supplies topicPane, into which both groups below are added.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBoxOptions"));
    auto* options = new QVBoxLayout(optionsGroup);
    exponentsGroup = new QGroupBox(optionsGroup);
    exponentsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* exponents = new QVBoxLayout(exponentsGroup);
    // Only integer and rational exponents get check boxes. The negative, radical and reciprocal
    // flags change only through the presets, which set them to 0, or through stored records.
    integerExponentBox = addCheckBox(exponentsGroup, exponents, "IDC_CHECK_POS_INT_EXP");
    rationalExponentBox = addCheckBox(exponentsGroup, exponents, "IDC_CHECK_FRACTIONAL_EXPONENTS");
    exponents->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    options->addWidget(exponentsGroup);
    form.topicPane->addWidget(optionsGroup);

    // The four buttons, in order, map to complexity 0..3 through exchangeRadioIndex on the first
    // button.
    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup19",
        {"IDC_RADIO_ONE_TERM", "IDC_RADIO_TWO_TERM", "IDC_RADIO_THREE_TERM", "IDC_RADIO_R_TERM"},
        complexityButtons);
    complexityGroup->layout()->addItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    form.topicPane->addWidget(complexityGroup);

    // Must come after every group and button above exists, because it sets texts on all of them.
    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MIntegrationIndefiniteTRVOptions::~MIntegrationIndefiniteTRVOptions() = default;

void MIntegrationIndefiniteTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Indefinite Integrals"));
    optionsGroup->setTitle(tr("Options"));
    exponentsGroup->setTitle(tr("Exponents"));
    complexityGroup->setTitle(tr("Complexity"));
    integerExponentBox->setText(tr("Integer"));
    rationalExponentBox->setText(tr("Rational"));
    complexityButtons[0]->setText(tr("One term"));
    complexityButtons[1]->setText(tr("Two terms "));
    complexityButtons[2]->setText(tr("Three terms"));
    complexityButtons[3]->setText(tr("Any"));
}

void MIntegrationIndefiniteTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base fields are exchanged first, then only the three fields that have controls. The rest
    // of the record is left untouched.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, rationalExponentBox, &record.rationalExponents);
    exchangeCheckInt(dx, integerExponentBox, &record.integerExponents);
}

void MIntegrationIndefiniteTRVOptions::updateDependentControls()
{
    // Reads the controls into the record before anyTermKind. anyTermKind checks all five flags, so
    // a stored negative, radical or reciprocal flag keeps the integer box from being forced on.
    UpdateData(true);
    if (!record.anyTermKind())
        integerExponentBox->setChecked(true);
    // Reads again, so a box checked just above reaches the record.
    UpdateData(true);
}

void MIntegrationIndefiniteTRVOptions::optionsChanged()
{
    updateDependentControls();
    UpdateData(true);
    // The examples are refreshed from the record after it has been read back.
    updateExamples();
}

void MIntegrationIndefiniteTRVOptions::applyPreset(int complexity, int integerExponents,
                                                   int rationalExponents)
{
    // Every preset resets the range to "5" and zeroes combine and the three kinds without
    // controls, while reservedOption is kept. For example, the hard preset gives two terms with
    // rational exponents only.
    record.range = CString("5");
    record.complexity = complexity;
    record.integerExponents = integerExponents;
    record.rationalExponents = rationalExponents;
    record.negativeExponents = 0;
    record.radicalPowers = 0;
    record.reciprocalPowers = 0;
    record.combineIntegrand = 0;
}

void MIntegrationIndefiniteTRVOptions::setEasyOptions()
{
    applyPreset(0, 1, 0);
}

void MIntegrationIndefiniteTRVOptions::setMediumOptions()
{
    applyPreset(1, 1, 0);
}

void MIntegrationIndefiniteTRVOptions::setHardOptions()
{
    applyPreset(1, 0, 1);
}
