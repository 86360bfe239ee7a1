/*
 * Builds the options dialog for the logarithm-properties topic and keeps its record in range.
 * normalise pulls stray loaded values back inside the ranges that the slider and radio groups
 * offer. The constructor lays out a level slider between two labels, base and type radio groups
 * side by side, and a complexity group below them. DoDataExchange pairs each control with one
 * field of record. The three presets write record directly.
 */
#include "generators/explog/MLogPropertiesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/ExpLogOptionsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void MLogPropertiesOptionsRecord::normalise()
{
    // Each call keeps a field inside the given bounds or puts in the last argument. The bounds
    // match the controls: level 0 to 3, base 0 to 3, type 0 to 2, complexity 0 to 1. Each fallback
    // equals the member's own initial value.
    keepWithin(numParts, 0, kMaxLevel, 2);
    keepWithin(base, kBase10, kAnyBase, kAnyBase);
    keepWithin(type, kNumeric, kEither, kEither);
    keepWithin(complexity, kExpand, kCondense, kExpand);
}

MLogPropertiesTRVOptions::MLogPropertiesTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLogPropertiesTRVOptions"));
    QBoxLayout* pane = explogform::buildCommonForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* sliderRow = new QHBoxLayout;
    m_simpleLabel = new QLabel(m_optionsGroup);
    m_simpleLabel->setObjectName(QStringLiteral("label_1"));
    sliderRow->addWidget(m_simpleLabel);
    levelSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    levelSlider->setObjectName(QStringLiteral("IDC_NUMPARTS"));
    // Stretch factor 1 gives the slider the spare width between the two fixed labels.
    sliderRow->addWidget(levelSlider, 1);
    m_complicatedLabel = new QLabel(m_optionsGroup);
    m_complicatedLabel->setObjectName(QStringLiteral("label_2"));
    sliderRow->addWidget(m_complicatedLabel);
    rows->addLayout(sliderRow);

    auto* groupsRow = new QHBoxLayout;
    m_baseGroup = explogform::radioGroup(
        this, m_optionsGroup, "groupBox_Base", "buttonGroup_Base",
        {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"}, baseButtons, 2);
    groupsRow->addWidget(m_baseGroup);
    m_typeGroup =
        explogform::radioGroup(this, m_optionsGroup, "groupBox_Type", "buttonGroup_Type",
                               {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_EITHER"}, typeButtons);
    groupsRow->addWidget(m_typeGroup);
    rows->addLayout(groupsRow);
    pane->addWidget(m_optionsGroup);

    m_complexityGroup =
        explogform::radioGroup(this, this, "groupBox_Complexity", "buttonGroup_Complexity",
                               {"IDC_EXPAND", "IDC_CONDENSE"}, complexityButtons);
    pane->addWidget(m_complexityGroup);

    // Texts are set only after every group, label and button exists, since retranslateUi
    // dereferences all of those pointers.
    retranslateUi();
    resize(897, 467);
    // The slider's positions 0 to kMaxLevel are exactly the levels normalise keeps, so a slider
    // value never falls outside the record's range.
    levelSlider->setRange(0, MLogPropertiesOptionsRecord::kMaxLevel);
    initCommonControls();
}

MLogPropertiesTRVOptions::~MLogPropertiesTRVOptions() = default;

void MLogPropertiesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Properties of Logarithms"));
    m_optionsGroup->setTitle(tr("Options"));
    m_simpleLabel->setText(tr("Simple"));
    m_complicatedLabel->setText(tr("Complicated"));
    m_baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    m_typeGroup->setTitle(tr("Type"));
    typeButtons[0]->setText(tr("Numeric"));
    typeButtons[1]->setText(tr("Algebraic"));
    typeButtons[2]->setText(tr("Either"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Expand an expression"));
    complexityButtons[1]->setText(tr("Condense an expression"));
}

void MLogPropertiesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, levelSlider, &record.numParts);
    // Each radio exchange is given a group's first button and works with the index of the checked
    // one. The button order in the constructor must therefore follow the k constants: kBase10
    // first and kAnyBase last.
    exchangeRadioIndex(dx, baseButtons[0], &record.base);
    exchangeRadioIndex(dx, typeButtons[0], &record.type);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MLogPropertiesTRVOptions::setEasyOptions()
{
    // Easy uses the simplest level, base 10 only, algebraic terms and expanding.
    record.numParts = 0;
    record.base = MLogPropertiesOptionsRecord::kBase10;
    record.type = MLogPropertiesOptionsRecord::kAlgebraic;
    record.complexity = MLogPropertiesOptionsRecord::kExpand;
}

void MLogPropertiesTRVOptions::setMediumOptions()
{
    // Medium is the record's default except that the type is algebraic rather than either.
    record.numParts = 2;
    record.base = MLogPropertiesOptionsRecord::kAnyBase;
    record.type = MLogPropertiesOptionsRecord::kAlgebraic;
    record.complexity = MLogPropertiesOptionsRecord::kExpand;
}

void MLogPropertiesTRVOptions::setHardOptions()
{
    // Hard uses the top level, any base, either type, and condensing instead of expanding.
    record.numParts = 3;
    record.base = MLogPropertiesOptionsRecord::kAnyBase;
    record.type = MLogPropertiesOptionsRecord::kEither;
    record.complexity = MLogPropertiesOptionsRecord::kCondense;
}

void MLogPropertiesTRVOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}
