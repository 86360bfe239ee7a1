/*
 * Builds the options dialog for the row-operations topic and keeps its record consistent. The
 * constructor lays out a number-size slider with its range label, the zeros-and-ones radio group,
 * the singular-systems check box, the two- or three-equation group and four problem-kind buttons,
 * all placed in the form's topic pane. DoDataExchange ties each control to one record field, and
 * the presets replace the whole record. optionsChanged reads the controls, lets updateControls
 * apply the rules between them and write them back, then refreshes the examples.
 */
#include "generators/matrices/MMultiVarSystemsRowOperationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/matrices/MLinearSystem.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void MRowOperationsOptionsRecord::normalise()
{
    keepWithin(zerosAndOnes, 0, 1, 0);
    keepWithin(threeEquations, 0, 1, 0);
    includeNoUniqueSolution = zeroOrOne(includeNoUniqueSolution);
    keepWithin(problemKind, kWriteAugmented, kSolve, kWriteAugmented);
    // problemKind is clamped first, so this test always sees a kind from 0 to 3.
    if (problemKind != kReducedForm && problemKind != kSolve)
        includeNoUniqueSolution = 0;
}

MMultiVarSystemsRowOperationsOptions::MMultiVarSystemsRowOperationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMultiVarSystemsRowOperationsOptions"));
    // The form supplies the topic pane into which both group boxes are added below.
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
    // Button order gives the stored index: 0 for Some, 1 for Few.
    zerosGroup = addRadioGroup(this, m_optionsGroup, "IDC_ZEROONESTATIC", "buttonGroup7",
                               {"IDC_SOME", "IDC_FEW"}, zerosButtons);
    zerosRow->addWidget(zerosGroup);
    auto* checks = new QVBoxLayout;
    singularBox = addCheckBox(m_optionsGroup, checks, "IDC_DIFFERENTIATE");
    zerosRow->addLayout(checks);
    rows->addLayout(zerosRow);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup8",
                                      {"IDC_TWO", "IDC_THREE"}, equationButtons);
    auto* line = new QFrame(m_complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_complexityGroup->layout()->addWidget(line);
    // One QButtonGroup makes the four kind buttons exclusive. Their order must follow
    // kWriteAugmented, kWriteSystem, kReducedForm, kSolve, as the labels in retranslateUi show,
    // because problemKind is exchanged as a radio index through kindButtons[0].
    auto* kinds = new QButtonGroup(this);
    kinds->setObjectName(QStringLiteral("buttonGroupDirections"));
    const char* kindNames[4] = {"radioButtonWriteAugmented", "radioButtonWriteSystem",
                                "radioButtonFindRRE", "radioButtonSolveSystem"};
    for (int i = 0; i < 4; ++i)
        kindButtons[i] = addRadioButton(m_complexityGroup, kinds, kindNames[i], QString());
    // The first kind is checked so the group has a selection before any exchange.
    kindButtons[0]->setChecked(true);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 524);
    // The slider has ten steps, 0 to 9. updateControls later replaces the fixed "1 to 200" caption
    // with the bare number MLinearSystem::largestEntry gives for the chosen step.
    rangeSlider->setRange(0, 9);
    // This is called last, once every control exists.
    initCommonControls();
}

MMultiVarSystemsRowOperationsOptions::~MMultiVarSystemsRowOperationsOptions() = default;

void MMultiVarSystemsRowOperationsOptions::retranslateUi()
{
    setWindowTitle(tr("Multivariable Linear Systems and Row Operations"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    rangeLabel->setText(tr("1 to 200"));
    zerosGroup->setTitle(tr("Amount of 0's and 1's"));
    zerosButtons[0]->setText(tr("Some"));
    zerosButtons[1]->setText(tr("Few"));
    singularBox->setText(tr("Include problems with no unique solution"));
    m_complexityGroup->setTitle(tr("Complexity"));
    equationButtons[0]->setText(tr("Systems of two equations"));
    equationButtons[1]->setText(tr("Systems of three equations"));
    kindButtons[0]->setText(tr("Write augmented matrix for system of linear equations"));
    kindButtons[1]->setText(tr("Write system of linear equations for augmented matrix"));
    kindButtons[2]->setText(tr("Find the reduced row-echelon form"));
    kindButtons[3]->setText(
        tr("Solve the system of equations using Gaussian or Gauss-Jordan elimination"));
}

void MMultiVarSystemsRowOperationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, rangeSlider, &record.numberSize);
    exchangeRadioIndex(dx, zerosButtons[0], &record.zerosAndOnes);
    exchangeRadioIndex(dx, equationButtons[0], &record.threeEquations);
    exchangeCheckInt(dx, singularBox, &record.includeNoUniqueSolution);
    exchangeRadioIndex(dx, kindButtons[0], &record.problemKind);
}

void MMultiVarSystemsRowOperationsOptions::setEasyOptions()
{
    // Fields are in record order: numberSize 2, zerosAndOnes 1 (Few), threeEquations 0,
    // includeNoUniqueSolution 0, then the problem kind. Easy is therefore two equations, writing
    // the augmented matrix.
    record = MRowOperationsOptionsRecord{2, 1, 0, 0, MRowOperationsOptionsRecord::kWriteAugmented};
}

void MMultiVarSystemsRowOperationsOptions::setMediumOptions()
{
    // Medium differs from Easy by using three equations and the reduced row-echelon form, still
    // without singular systems.
    record = MRowOperationsOptionsRecord{2, 1, 1, 0, MRowOperationsOptionsRecord::kReducedForm};
}

void MMultiVarSystemsRowOperationsOptions::setHardOptions()
{
    // Hard turns on systems with no unique solution, which kSolve allows as one of the two kinds
    // that keep them.
    record = MRowOperationsOptionsRecord{2, 1, 1, 1, MRowOperationsOptionsRecord::kSolve};
}

void MMultiVarSystemsRowOperationsOptions::updateControls()
{
    // The controls are pulled into record first, so the rules below act on what the user just set.
    UpdateData(true);
    rangeLabel->setText(QString::number(MLinearSystem::largestEntry(record.numberSize)));
    const bool singularAllowed = record.problemKind == MRowOperationsOptionsRecord::kReducedForm ||
                                 record.problemKind == MRowOperationsOptionsRecord::kSolve;
    if (!singularAllowed)
        record.includeNoUniqueSolution = 0;
    singularBox->setEnabled(singularAllowed);
    const bool three = record.threeEquations != 0;
    // Two equations force Few: switching from three to two equations while Some is checked leaves
    // Few checked and the group greyed.
    if (!three)
        record.zerosAndOnes = 1;
    zerosGroup->setEnabled(three);
    for (QRadioButton* button : zerosButtons)
        button->setEnabled(three);
    // The adjusted record is pushed back so cleared boxes and forced radio choices appear in the
    // dialog.
    UpdateData(false);
}

void MMultiVarSystemsRowOperationsOptions::optionsChanged()
{
    updateControls();
    // The controls are read again after updateControls wrote its changes, so updateExamples works
    // from the adjusted record.
    UpdateData(true);
    updateExamples();
}
