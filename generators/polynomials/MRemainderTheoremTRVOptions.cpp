/*
 * Holds the settings of the remainder-theorem topic and its dialog. degree(d) maps a degree from 2
 * to 7 onto its flag, so presets, data exchange and the generator can all address the flags by
 * number. normalise and applyDegreeRule keep the complexity and slider index in range and keep at
 * least one degree on. The dialog lays out a size slider, a degree grid, three check boxes and
 * four complexity buttons. DoDataExchange copies them into record, and optionsChanged refreshes
 * the size label and checks degree 2 again if every degree was cleared.
 */
#include "generators/polynomials/MRemainderTheoremTRVOptions.h"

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

bool& MRemainderTheoremTRVOptionsRecord::degree(int d)
{
    bool* flags[6] = {&m_bDividendDegree2, &m_bDividendDegree3, &m_bDividendDegree4,
                      &m_bDividendDegree5, &m_bDividendDegree6, &m_bDividendDegree7};
    // qBound clamps d, so degree(9) returns degree 7's flag and degree(0) returns degree 2's.
    return *flags[qBound(2, d, 7) - 2];
}

bool MRemainderTheoremTRVOptionsRecord::degree(int d) const
{
    // The const overload reuses the mutable lookup and returns the flag's value.
    return const_cast<MRemainderTheoremTRVOptionsRecord*>(this)->degree(d);
}

bool MRemainderTheoremTRVOptionsRecord::applyDegreeRule()
{
    // The rule returns true only when it had to switch degree 2 on, e.g. when all six flags are
    // false.
    for (int d = 2; d <= 7; ++d)
        if (degree(d))
            return false;
    m_bDividendDegree2 = true;
    return true;
}

void MRemainderTheoremTRVOptionsRecord::normalise()
{
    const MRemainderTheoremTRVOptionsRecord defaults;
    // A slider index outside 0 to 10 resets to 3, and a complexity outside 0 to 3 resets to
    // kFindRemainder.
    keepWithin(m_nNumberRange, 0, 10, defaults.m_nNumberRange);
    keepWithin(m_nComplexity, kEvaluate, kInterval, defaults.m_nComplexity);
    applyDegreeRule();
}

bool MRemainderTheoremTRVOptionsRecord::operator==(
    const MRemainderTheoremTRVOptionsRecord& other) const
{
    // Every one of the eleven stored fields is compared.
    return m_bDividendDegree2 == other.m_bDividendDegree2 &&
           m_bDividendDegree3 == other.m_bDividendDegree3 &&
           m_bDividendDegree4 == other.m_bDividendDegree4 &&
           m_bDividendDegree5 == other.m_bDividendDegree5 &&
           m_bDividendDegree6 == other.m_bDividendDegree6 &&
           m_bDividendDegree7 == other.m_bDividendDegree7 &&
           m_bDividendNoMissingPowers == other.m_bDividendNoMissingPowers &&
           m_bAllStandardForm == other.m_bAllStandardForm && m_bAllowZero == other.m_bAllowZero &&
           m_nNumberRange == other.m_nNumberRange && m_nComplexity == other.m_nComplexity;
}

MRemainderTheoremTRVOptions::MRemainderTheoremTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRemainderTheoremTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    const MSizeOfNumbersRow size = addSizeOfNumbersRow(m_optionsGroup, column);
    m_sizeCaption = size.caption;
    rangeLabel = size.rangeLabel;
    numRange = size.slider;

    auto* row = new QHBoxLayout;
    // The boxes are listed from degree 2 to 7, so degreeBoxes[d - 2] is the box for degree d.
    m_degreeGroup = addDegreeGrid(m_optionsGroup, "groupBox_Degree_of_Dividend", 3,
                                  {"dividendDegree2", "dividendDegree3", "dividendDegree4",
                                   "dividendDegree5", "dividendDegree6", "dividendDegree7"},
                                  degreeBoxes);
    row->addWidget(m_degreeGroup);
    auto* checks = new QVBoxLayout;
    dividendNoMissingPowersBox = addCheckBox(m_optionsGroup, checks, "dividendNoMissingPowers");
    allStandardFormBox = addCheckBox(m_optionsGroup, checks, "allStandardForm");
    allowZeroBox = addCheckBox(m_optionsGroup, checks, "allowZero");
    row->addLayout(checks);
    column->addLayout(row);
    form.topicPane->addWidget(m_optionsGroup);

    // The buttons follow kEvaluate to kInterval, so the checked index is the value stored in
    // m_nComplexity.
    m_complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroupComplexity",
        {"evaluate", "findRemainder", "determineIfBound", "findInterval"}, complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MRemainderTheoremTRVOptions::~MRemainderTheoremTRVOptions() = default;

void MRemainderTheoremTRVOptions::retranslateUi()
{
    setWindowTitle(tr("The Remainder Theorem and Bounds"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    m_degreeGroup->setTitle(tr("Degree of dividend"));
    // Each degree box is labelled with its degree number, 2 to 7.
    for (int i = 0; i < 6; ++i)
        degreeBoxes[i]->setText(QString::number(i + 2));
    dividendNoMissingPowersBox->setText(tr("Dividend has no missing powers"));
    allStandardFormBox->setText(tr("All expressions in standard form"));
    allowZeroBox->setText(tr("Can test zero as bound"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Evaluate f(x) at k"));
    complexityButtons[1]->setText(tr("Find the remainder when f(x) is divided by (x - k)"));
    complexityButtons[2]->setText(tr("Determine if k is an upper or lower bound"));
    complexityButtons[3]->setText(tr("Find an interval in which all real zeros lie"));
}

void MRemainderTheoremTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each box is bound through degree(d), so it reads and writes its own flag.
    for (int d = 2; d <= 7; ++d)
        exchangeCheckBool(dx, degreeBoxes[d - 2], &record.degree(d));
    exchangeCheckBool(dx, dividendNoMissingPowersBox, &record.m_bDividendNoMissingPowers);
    exchangeCheckBool(dx, allStandardFormBox, &record.m_bAllStandardForm);
    exchangeCheckBool(dx, allowZeroBox, &record.m_bAllowZero);
    exchangeSliderValue(dx, numRange, &record.m_nNumberRange);
    exchangeRadioIndex(dx, complexityButtons[0], &record.m_nComplexity);
}

namespace {

// Every degree is cleared before the listed ones are set, so a preset keeps none of the earlier
// degrees. Presets always allow missing powers.
void assignPreset(MRemainderTheoremTRVOptionsRecord& r, std::initializer_list<int> degrees,
                  bool standard, bool zero, int range, int complexity)
{
    for (int d = 2; d <= 7; ++d)
        r.degree(d) = false;
    for (int d : degrees)
        r.degree(d) = true;
    r.m_bDividendNoMissingPowers = false;
    r.m_bAllStandardForm = standard;
    r.m_bAllowZero = zero;
    r.m_nNumberRange = range;
    r.m_nComplexity = complexity;
}

} // namespace

void MRemainderTheoremTRVOptions::setEasyOptions()
{
    assignPreset(record, {2}, true, false, 0, MRemainderTheoremTRVOptionsRecord::kEvaluate);
}

void MRemainderTheoremTRVOptions::setMediumOptions()
{
    assignPreset(record, {3, 4}, true, false, 3, MRemainderTheoremTRVOptionsRecord::kBoundTest);
}

void MRemainderTheoremTRVOptions::setHardOptions()
{
    // The hard preset uses degree 7 only, allows shuffled terms and a zero test value, sets slider
    // index 9 and asks for intervals.
    assignPreset(record, {7}, false, true, 9, MRemainderTheoremTRVOptionsRecord::kInterval);
}

void MRemainderTheoremTRVOptions::optionsChanged()
{
    UpdateData(true);
    // The label shows the size that divisionNumberSize derives from the slider index, not the
    // index itself.
    rangeLabel->setText(QString::number(divisionNumberSize(record.m_nNumberRange)));
    // If the last degree was unchecked, the record turns degree 2 back on and its box is checked
    // to match.
    if (record.applyDegreeRule())
        degreeBoxes[0]->setChecked(true);
    updateExamples();
}
