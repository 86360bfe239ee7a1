/*
 * Holds the stored options of the polynomial-division topic and the dialog that edits them. The
 * record keeps one flag per dividend degree (2 to 7) and per divisor degree (1 to 4), reached
 * through dividendDegree and divisorDegree, and applyDegreeRules keeps a usable pair of degrees.
 * The dialog builds its widgets, and DoDataExchange ties them to the record's fields.
 * optionsChanged reads the widgets, applies the degree rules, writes the corrected flags back to
 * the boxes and refreshes the samples. The easy, medium and hard presets overwrite every option
 * through assignPreset.
 */
#include "generators/polynomials/MDividePolyTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "generators/polynomials/DivisionOptionsForm.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

bool& MDividePolyTRVOptionsRecord::dividendDegree(int degree)
{
    bool* flags[6] = {&m_bDividendDegree2, &m_bDividendDegree3, &m_bDividendDegree4,
                      &m_bDividendDegree5, &m_bDividendDegree6, &m_bDividendDegree7};
    // qBound clamps the degree, so out-of-range degrees land on the nearest flag: 9 gives the
    // degree-7 flag and 0 gives the degree-2 flag.
    return *flags[qBound(2, degree, 7) - 2];
}

bool& MDividePolyTRVOptionsRecord::divisorDegree(int degree)
{
    bool* flags[4] = {&m_bDivisorDegree1, &m_bDivisorDegree2, &m_bDivisorDegree3,
                      &m_bDivisorDegree4};
    return *flags[qBound(1, degree, 4) - 1];
}

bool MDividePolyTRVOptionsRecord::dividendDegree(int degree) const
{
    // Goes through the non-const overload, so it clamps the same way, and returns the flag's
    // value.
    return const_cast<MDividePolyTRVOptionsRecord*>(this)->dividendDegree(degree);
}

bool MDividePolyTRVOptionsRecord::divisorDegree(int degree) const
{
    return const_cast<MDividePolyTRVOptionsRecord*>(this)->divisorDegree(degree);
}

bool MDividePolyTRVOptionsRecord::linearDivisorOnly() const
{
    return m_bDivisorDegree1 && !m_bDivisorDegree2 && !m_bDivisorDegree3 && !m_bDivisorDegree4;
}

bool MDividePolyTRVOptionsRecord::applyDegreeRules()
{
    bool changed = false;
    int lowestDivisor = 0;
    // Counting down leaves lowestDivisor at the smallest enabled degree: with 2 and 4 on it ends
    // at 2.
    for (int d = 4; d >= 1; --d)
        if (divisorDegree(d))
            lowestDivisor = d;
    // No divisor degree on: degree 1 is switched on.
    if (lowestDivisor == 0) {
        m_bDivisorDegree1 = true;
        lowestDivisor = 1;
        changed = true;
    }
    int highestDividend = 0;
    for (int d = 2; d <= 7; ++d)
        if (dividendDegree(d))
            highestDividend = d;
    // Covers no dividend degree being on (highestDividend stays 0). Example: divisor 3 alone and
    // dividend 2 alone give 2 <= 3, so dividend degree 4 is turned on. lowestDivisor is at most 4,
    // so the flag set is at most 5 and stays inside the dividend table.
    if (highestDividend <= lowestDivisor) {
        dividendDegree(lowestDivisor + 1) = true;
        changed = true;
    }
    if (linearDivisorOnly() && !m_bDivisorNoMissingPowers) {
        m_bDivisorNoMissingPowers = true;
        changed = true;
    }
    return changed;
}

void MDividePolyTRVOptionsRecord::normalise()
{
    // Out-of-range values are replaced by those of a default-built record.
    const MDividePolyTRVOptionsRecord defaults;
    keepWithin(m_nNumberRange, 0, 10, defaults.m_nNumberRange);
    keepWithin(m_nAnswerForm, kFractionForm, kPolynomialForm, defaults.m_nAnswerForm);
    keepWithin(m_nComplexity, kCheckFactor, kDivide, defaults.m_nComplexity);
    applyDegreeRules();
}

bool MDividePolyTRVOptionsRecord::operator==(const MDividePolyTRVOptionsRecord& other) const
{
    // forEachField takes its fields by non-const reference, so both sides are copied before they
    // are visited.
    MDividePolyTRVOptionsRecord a = *this;
    MDividePolyTRVOptionsRecord b = other;
    bool same = true;
    struct Collect
    {
        QVector<qint32>* into;
        void operator()(bool& v) { into->append(v ? 1 : 0); }
        void operator()(int& v) { into->append(v); }
    };
    QVector<qint32> left;
    QVector<qint32> right;
    // The fields are flattened in stored order, bools as 0 or 1, so the records are equal when the
    // two vectors match element for element.
    a.forEachField(Collect{&left});
    b.forEachField(Collect{&right});
    same = left == right;
    return same;
}

MDividePolyTRVOptions::MDividePolyTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDividePolyTRVOptions"));
    // The dialog's groups are built before retranslateUi, which sets text through those same
    // pointers.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    const MSizeOfNumbersRow size = addSizeOfNumbersRow(m_optionsGroup, column);
    m_sizeCaption = size.caption;
    rangeLabel = size.rangeLabel;
    numRange = size.slider;

    auto* row = new QHBoxLayout;
    m_answerFormGroup =
        addRadioGroup(this, m_optionsGroup, "groupBox_Remainder_Given_As", "buttonGroup49",
                      {"fractionForm", "polynomialForm"}, answerFormButtons);
    static_cast<QBoxLayout*>(m_answerFormGroup->layout())->addStretch(1);
    row->addWidget(m_answerFormGroup);
    m_dividendGroup = addDegreeGrid(m_optionsGroup, "groupBox_Degree_of_Dividend", 3,
                                    {"dividendDegree2", "dividendDegree3", "dividendDegree4",
                                     "dividendDegree5", "dividendDegree6", "dividendDegree7"},
                                    dividendDegreeBoxes);
    row->addWidget(m_dividendGroup);
    m_divisorGroup =
        addDegreeGrid(m_optionsGroup, "groupBox_Degree_of_Dividend_2", 2,
                      {"divisorDegree1", "divisorDegree2", "divisorDegree3", "divisorDegree4"},
                      divisorDegreeBoxes);
    row->addWidget(m_divisorGroup);
    column->addLayout(row);

    divisorLeadCoefIsOneBox = addCheckBox(m_optionsGroup, column, "divisorLeadCoefIsOne");
    divisorNoMissingPowersBox = addCheckBox(m_optionsGroup, column, "divisorNoMissingPowers");
    dividendNoMissingPowersBox = addCheckBox(m_optionsGroup, column, "dividendNoMissingPowers");
    allStandardFormBox = addCheckBox(m_optionsGroup, column, "allStandardForm");
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup50",
                                      {"stateIfFactor", "divide"}, complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MDividePolyTRVOptions::~MDividePolyTRVOptions() = default;

void MDividePolyTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Dividing Polynomials"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    m_answerFormGroup->setTitle(tr("Answer form"));
    answerFormButtons[0]->setText(tr("Fraction"));
    answerFormButtons[1]->setText(tr("Polynomial"));
    m_dividendGroup->setTitle(tr("Degree of dividend"));
    for (int i = 0; i < 6; ++i)
        dividendDegreeBoxes[i]->setText(QString::number(i + 2));
    m_divisorGroup->setTitle(tr("Degree of divisor"));
    for (int i = 0; i < 4; ++i)
        divisorDegreeBoxes[i]->setText(QString::number(i + 1));
    divisorLeadCoefIsOneBox->setText(tr("Divisor has leading coefficient of one"));
    divisorNoMissingPowersBox->setText(tr("Divisor has no missing powers"));
    dividendNoMissingPowersBox->setText(tr("Dividend has no missing powers"));
    allStandardFormBox->setText(tr("All expressions in standard form"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("State if the given polynomial is a factor"));
    complexityButtons[1]->setText(tr("Divide"));
}

void MDividePolyTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    for (int d = 2; d <= 7; ++d)
        exchangeCheckBool(dx, dividendDegreeBoxes[d - 2], &record.dividendDegree(d));
    for (int d = 1; d <= 4; ++d)
        exchangeCheckBool(dx, divisorDegreeBoxes[d - 1], &record.divisorDegree(d));
    exchangeCheckBool(dx, divisorLeadCoefIsOneBox, &record.m_bDivisorLeadCoefIsOne);
    exchangeCheckBool(dx, divisorNoMissingPowersBox, &record.m_bDivisorNoMissingPowers);
    exchangeCheckBool(dx, dividendNoMissingPowersBox, &record.m_bDividendNoMissingPowers);
    exchangeCheckBool(dx, allStandardFormBox, &record.m_bAllStandardForm);
    exchangeSliderValue(dx, numRange, &record.m_nNumberRange);
    // The radio index is exchanged through the group's first button; index 0 is fraction form or
    // check factor, index 1 is polynomial form or divide.
    exchangeRadioIndex(dx, answerFormButtons[0], &record.m_nAnswerForm);
    exchangeRadioIndex(dx, complexityButtons[0], &record.m_nComplexity);
}

namespace {

void assignPreset(MDividePolyTRVOptionsRecord& r, std::initializer_list<int> dividend,
                  std::initializer_list<int> divisor, bool monic, bool divisorFull,
                  bool dividendFull, bool standard, int range, int complexity)
{
    // Every degree flag is cleared first, so only the degrees listed in the preset stay on.
    for (int d = 2; d <= 7; ++d)
        r.dividendDegree(d) = false;
    for (int d : dividend)
        r.dividendDegree(d) = true;
    for (int d = 1; d <= 4; ++d)
        r.divisorDegree(d) = false;
    for (int d : divisor)
        r.divisorDegree(d) = true;
    r.m_bDivisorLeadCoefIsOne = monic;
    r.m_bDivisorNoMissingPowers = divisorFull;
    r.m_bDividendNoMissingPowers = dividendFull;
    r.m_bAllStandardForm = standard;
    r.m_nNumberRange = range;
    // Every preset asks for the fraction form.
    r.m_nAnswerForm = MDividePolyTRVOptionsRecord::kFractionForm;
    r.m_nComplexity = complexity;
}

} // namespace

void MDividePolyTRVOptions::setEasyOptions()
{
    // Dividend 2 over a linear divisor already meets the degree rules.
    assignPreset(record, {2}, {1}, true, true, true, true, 0,
                 MDividePolyTRVOptionsRecord::kCheckFactor);
}

void MDividePolyTRVOptions::setMediumOptions()
{
    assignPreset(record, {2, 3, 4, 5}, {1}, false, true, false, true, 3,
                 MDividePolyTRVOptionsRecord::kDivide);
}

void MDividePolyTRVOptions::setHardOptions()
{
    // Dividends of degree 6 or 7 exceed both divisor degrees 3 and 4, so applyDegreeRules has
    // nothing to add.
    assignPreset(record, {6, 7}, {3, 4}, false, false, false, false, 9,
                 MDividePolyTRVOptionsRecord::kDivide);
}

void MDividePolyTRVOptions::optionsChanged()
{
    // The widgets are read into the record first, so the rules act on what the user has just set.
    UpdateData(true);
    rangeLabel->setText(QString::number(divisionNumberSize(record.m_nNumberRange)));
    record.applyDegreeRules();
    // applyDegreeRules may have turned flags on, so every degree box is written back from the
    // record.
    for (int d = 2; d <= 7; ++d)
        dividendDegreeBoxes[d - 2]->setChecked(record.dividendDegree(d));
    for (int d = 1; d <= 4; ++d)
        divisorDegreeBoxes[d - 1]->setChecked(record.divisorDegree(d));
    const bool forced = record.linearDivisorOnly();
    // A linear divisor alone cannot have missing powers, so the box is ticked and locked; it is
    // unlocked again once another divisor degree is chosen.
    if (forced)
        divisorNoMissingPowersBox->setChecked(true);
    divisorNoMissingPowersBox->setEnabled(!forced);
    updateExamples();
}
