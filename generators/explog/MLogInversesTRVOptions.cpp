/*
 * Keeps the options of the logarithm-inverse topic in range and builds the dialog that edits them:
 * a steps slider, a base group and a choice of which function the question gives. normalise clamps
 * each field and then applies the lower step limit of the exponential complexity. The dialog
 * mirrors that limit by setting the slider's range again whenever values are loaded or the options
 * change, so the range shown follows the complexity. The presets write the record directly.
 */
#include "generators/explog/MLogInversesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/ExpLogOptionsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void MLogInversesOptionsRecord::normalise()
{
    // keepWithin gives each field its default when out of range: numParts outside 1 to 6 becomes
    // 2, a base outside 0 to 3 becomes any base, and a complexity other than 0 or 1 becomes the
    // logarithm given.
    keepWithin(numParts, 1, kMaxSteps, 2);
    keepWithin(base, kBase10, kAnyBase, kAnyBase);
    keepWithin(complexity, kGivenLog, kGivenExponential, kGivenLog);
    // Runs after the clamps, so numParts 6 with the exponential given ends at 4 rather than
    // standing at the general maximum.
    limitNumParts();
}

bool MLogInversesOptionsRecord::limitNumParts()
{
    // Only the exponential complexity has the lower bound; with the logarithm given, any value up
    // to kMaxSteps that normalise left stands.
    if (complexity == kGivenExponential && numParts > kMaxStepsExponential) {
        numParts = kMaxStepsExponential;
        return true;
    }
    return false;
}

MLogInversesTRVOptions::MLogInversesTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLogInversesTRVOptions"));
    // The shared form is built first; the topic's own groups are added to the layout it returns.
    QBoxLayout* pane = explogform::buildCommonForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* sliderRow = new QHBoxLayout;
    m_simpleLabel = new QLabel(m_optionsGroup);
    m_simpleLabel->setObjectName(QStringLiteral("label_3"));
    sliderRow->addWidget(m_simpleLabel);
    stepsSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    stepsSlider->setObjectName(QStringLiteral("IDC_NUMPARTS"));
    sliderRow->addWidget(stepsSlider, 1);
    m_complicatedLabel = new QLabel(m_optionsGroup);
    m_complicatedLabel->setObjectName(QStringLiteral("label_4"));
    sliderRow->addWidget(m_complicatedLabel);
    rows->addLayout(sliderRow);
    // The base buttons are created in the order kBase10 to kAnyBase, because the base is exchanged
    // as the index of the checked button counted from baseButtons[0].
    m_baseGroup = explogform::radioGroup(
        this, m_optionsGroup, "groupBox", "buttonGroup_Base",
        {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"}, baseButtons, 2);
    rows->addWidget(m_baseGroup);
    pane->addWidget(m_optionsGroup);

    m_complexityGroup =
        explogform::radioGroup(this, this, "groupBox_Complexity", "buttonGroup_Complexity",
                               {"IDC_GIVENLOG", "IDC_FINDLOG"}, complexityButtons);
    pane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 442);
    // The range starts at the general maximum; DoDataExchange narrows it to 4 when a record with
    // the exponential given is loaded.
    stepsSlider->setRange(1, MLogInversesOptionsRecord::kMaxSteps);
    initCommonControls();
}

MLogInversesTRVOptions::~MLogInversesTRVOptions() = default;

void MLogInversesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Logarithms and Exponents as Inverses"));
    m_optionsGroup->setTitle(tr("Options"));
    m_simpleLabel->setText(tr("Simple"));
    m_complicatedLabel->setText(tr("Complicated"));
    m_baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find the inverse of a logarithmic expression"));
    complexityButtons[1]->setText(tr("Find the inverse of a exponential expression"));
}

void MLogInversesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The slider's range follows the values it is given, so that a value
    // the other complexity allows is not cut to the range shown before.
    if (!dx->save)
        stepsSlider->setRange(1, record.complexity == MLogInversesOptionsRecord::kGivenExponential
                                     ? MLogInversesOptionsRecord::kMaxStepsExponential
                                     : MLogInversesOptionsRecord::kMaxSteps);
    exchangeSliderValue(dx, stepsSlider, &record.numParts);
    // Base and complexity are stored as the index of the checked button, so each group's button
    // order must match its constants, 0 to 3 and 0 to 1.
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MLogInversesTRVOptions::setEasyOptions()
{
    record.numParts = 2;
    record.base = MLogInversesOptionsRecord::kAnyBase;
    record.complexity = MLogInversesOptionsRecord::kGivenLog;
}

void MLogInversesTRVOptions::setMediumOptions()
{
    record.numParts = 3;
    record.base = MLogInversesOptionsRecord::kAnyBase;
    record.complexity = MLogInversesOptionsRecord::kGivenLog;
}

void MLogInversesTRVOptions::setHardOptions()
{
    // The hard preset's 4 steps equals the exponential complexity's limit, so normalise leaves it
    // as it is.
    record.numParts = 4;
    record.base = MLogInversesOptionsRecord::kBaseE;
    record.complexity = MLogInversesOptionsRecord::kGivenExponential;
}

void MLogInversesTRVOptions::limitNumParts()
{
    // Reads the widgets first, so the complexity just clicked decides the range; the record is
    // then cut, and the slider set back, e.g. 6 steps becomes 4 when the exponential is chosen.
    UpdateData(true);
    const bool exponential = record.complexity == MLogInversesOptionsRecord::kGivenExponential;
    stepsSlider->setRange(1, exponential ? MLogInversesOptionsRecord::kMaxStepsExponential
                                         : MLogInversesOptionsRecord::kMaxSteps);
    record.limitNumParts();
    stepsSlider->setValue(record.numParts);
}

void MLogInversesTRVOptions::optionsChanged()
{
    // Limiting comes before the second read, so the record the examples are drawn from already
    // holds the cut step count.
    limitNumParts();
    UpdateData(true);
    updateExamples();
}
