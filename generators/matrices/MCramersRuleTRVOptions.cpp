/*
 * Holds the Cramer's Rule options record and the dialog that edits it. normalise pulls stored
 * values back into range. DoDataExchange moves values between record and controls, and the presets
 * replace the whole record. optionsChanged runs updateControls, which reads the controls, applies
 * the dialog's dependencies and writes them back; it then reads once more before the examples are
 * refreshed.
 */
#include "generators/matrices/MCramersRuleTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/matrices/MLinearSystem.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void MCramersRuleOptionsRecord::normalise()
{
    // Radio indexes outside their groups fall back to kSome for zeros and ones, and to 0 (two
    // equations) for the equation count.
    keepWithin(zerosAndOnes, kMany, kFew, kSome);
    keepWithin(threeEquations, 0, 1, 0);
    integerAnswersOnly = zeroOrOne(integerAnswersOnly);
    distinguishNoSolution = zeroOrOne(distinguishNoSolution);
    onlyXYZ = zeroOrOne(onlyXYZ);
    solveForXOnly = zeroOrOne(solveForXOnly);
    // Mirrors the dialog, which checks and greys the x, y, z box while solving for x.
    if (solveForXOnly)
        onlyXYZ = 1;
}

MCramersRuleTRVOptions::MCramersRuleTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCramersRuleTRVOptions"));
    // The shared form supplies the pane that both group boxes are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 375);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    rows->setSpacing(12);
    auto* sliderRow = new QHBoxLayout;
    m_sizeCaption = new QLabel(m_optionsGroup);
    m_sizeCaption->setObjectName(QStringLiteral("label_5"));
    sliderRow->addWidget(m_sizeCaption);
    rangeLabel = new QLabel(m_optionsGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    sliderRow->addWidget(rangeLabel);
    rangeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    rangeSlider->setObjectName(QStringLiteral("numRange"));
    sliderRow->addWidget(rangeSlider, 1);
    rows->addLayout(sliderRow);

    auto* zerosRow = new QHBoxLayout;
    // The buttons are filled in the order Many, Some, Few, so their indexes match kMany, kSome and
    // kFew.
    zerosGroup = addRadioGroup(this, m_optionsGroup, "IDC_ZEROONESTATIC", "buttonGroup7",
                               {"IDC_MANY", "IDC_SOME", "IDC_FEW"}, zerosButtons);
    zerosRow->addWidget(zerosGroup);
    auto* checks = new QVBoxLayout;
    xOnlyBox = addCheckBox(m_optionsGroup, checks, "IDC_XONLY");
    onlyXYZBox = addCheckBox(m_optionsGroup, checks, "IDC_ONLYXYZ");
    integersBox = addCheckBox(m_optionsGroup, checks, "IDC_INTEGERS");
    differentiateBox = addCheckBox(m_optionsGroup, checks, "IDC_DIFFERENTIATE");
    zerosRow->addLayout(checks);
    rows->addLayout(zerosRow);
    form.topicPane->addWidget(m_optionsGroup);

    // Index 0 is two equations and 1 is three, matching the values of threeEquations.
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup8",
                                      {"IDC_TWO", "IDC_THREE"}, equationButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 423);
    // Ten positions, 0 to 9, which is the span that MLinearSystem::largestEntry maps through its
    // table.
    rangeSlider->setRange(0, 9);
    initCommonControls();
}

MCramersRuleTRVOptions::~MCramersRuleTRVOptions() = default;

void MCramersRuleTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Cramer's Rule"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    // updateControls overwrites this text with the bound of the slider position.
    rangeLabel->setText(tr("1 to 200"));
    zerosGroup->setTitle(tr("Amount of 0's and 1's"));
    zerosButtons[0]->setText(tr("Many"));
    zerosButtons[1]->setText(tr("Some"));
    zerosButtons[2]->setText(tr("Few"));
    xOnlyBox->setText(tr("Solve for x only"));
    onlyXYZBox->setText(tr("Only use variables x, y, and z"));
    integersBox->setText(tr("Only integer answers"));
    differentiateBox->setText(
        tr("Differentiate between 'no solution' \nand 'infinite number of solutions'"));
    m_complexityGroup->setTitle(tr("Complexity"));
    equationButtons[0]->setText(tr("Systems of two equations"));
    equationButtons[1]->setText(tr("Systems of three equations"));
}

void MCramersRuleTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base exchange runs first, then the fields in record order; each radio exchange takes the
    // first button of its group and an index.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, rangeSlider, &record.numberSize);
    exchangeRadioIndex(dx, zerosButtons[0], &record.zerosAndOnes);
    exchangeRadioIndex(dx, equationButtons[0], &record.threeEquations);
    exchangeCheckInt(dx, integersBox, &record.integerAnswersOnly);
    exchangeCheckInt(dx, differentiateBox, &record.distinguishNoSolution);
    exchangeCheckInt(dx, onlyXYZBox, &record.onlyXYZ);
    exchangeCheckInt(dx, xOnlyBox, &record.solveForXOnly);
}

void MCramersRuleTRVOptions::setEasyOptions()
{
    // Fields follow the struct's order; easy is size position 2, many zeros and ones, two
    // equations, and x, y, z only.
    record = MCramersRuleOptionsRecord{2, 0, 0, 0, 0, 1, 0};
}

void MCramersRuleTRVOptions::setMediumOptions()
{
    // Medium is size position 3, some zeros and ones, three equations, and x, y, z only.
    record = MCramersRuleOptionsRecord{3, 1, 1, 0, 0, 1, 0};
}

void MCramersRuleTRVOptions::setHardOptions()
{
    // Hard is size position 3, few zeros and ones, three equations, distinguished verdicts, and
    // any letters.
    record = MCramersRuleOptionsRecord{3, 2, 1, 0, 1, 0, 0};
}

void MCramersRuleTRVOptions::updateControls()
{
    // The controls are read first so the forced values below start from what the user set; they
    // are written back at the end.
    UpdateData(true);
    // The label shows the bound itself: position 3 gives 6.
    rangeLabel->setText(QString::number(MLinearSystem::largestEntry(record.numberSize)));
    if (record.solveForXOnly)
        record.onlyXYZ = 1;
    onlyXYZBox->setEnabled(!record.solveForXOnly);
    const bool three = record.threeEquations != 0;
    // With two equations drawCoefficients never asks for the zeros-and-ones counts, so Few is
    // selected and the group is greyed.
    if (!three)
        record.zerosAndOnes = MCramersRuleOptionsRecord::kFew;
    zerosGroup->setEnabled(three);
    for (QRadioButton* button : zerosButtons)
        button->setEnabled(three);
    UpdateData(false);
}

void MCramersRuleTRVOptions::optionsChanged()
{
    updateControls();
    // Reads again after the write-back so that updateExamples sees the final record.
    UpdateData(true);
    updateExamples();
}
