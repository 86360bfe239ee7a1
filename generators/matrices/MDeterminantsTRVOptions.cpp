/*
 * Maps slider positions to entry bounds and holds the Determinants dialog. DoDataExchange moves
 * the slider and both radio groups in and out of record. The presets change only the size and the
 * shape, leaving indicateInDirections as it was. optionsChanged reads the controls, shows the
 * bound as plus-or-minus its value, then refreshes the examples.
 */
#include "generators/matrices/MDeterminantsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

int determinantEntryBound(int numberSize)
{
    // One bound per position from 0 to kMaxSize; position 6, for example, gives an entry bound of
    // 10.
    static const int kBounds[MDeterminantsOptionsRecord::kMaxSize + 1] = {3, 4,  5,  6,  7,
                                                                          8, 10, 12, 20, 50};
    // Any position outside the table gives 13 rather than indexing past it.
    if (numberSize < 0 || numberSize > MDeterminantsOptionsRecord::kMaxSize)
        return 13;
    return kBounds[numberSize];
}

void MDeterminantsOptionsRecord::normalise()
{
    // numberSize is left alone, since determinantEntryBound accepts any value.
    keepWithin(threeByThree, 0, 1, 0);
    keepWithin(indicateInDirections, 0, 1, 0);
}

MDeterminantsTRVOptions::MDeterminantsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MDeterminantsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 375);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    rows->setSpacing(12);
    auto* sliderRow = new QHBoxLayout;
    m_sizeCaption = new QLabel(m_optionsGroup);
    m_sizeCaption->setObjectName(QStringLiteral("label_1"));
    sliderRow->addWidget(m_sizeCaption);
    rangeLabel = new QLabel(m_optionsGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    sliderRow->addWidget(rangeLabel);
    rangeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    rangeSlider->setObjectName(QStringLiteral("numRange"));
    sliderRow->addWidget(rangeSlider, 1);
    rows->addLayout(sliderRow);

    auto* indicateRow = new QHBoxLayout;
    // Index 0 is notation (bars) and 1 is in the directions, matching indicateInDirections.
    m_indicateGroup =
        addRadioGroup(this, m_optionsGroup, "groupBox_Indicate_determinant", "buttonGroup1",
                      {"IDC_NOTATION", "IDC_WITHDIRECTIONS"}, indicateButtons);
    indicateRow->addWidget(m_indicateGroup);
    indicateRow->addStretch(1);
    rows->addLayout(indicateRow);
    form.topicPane->addWidget(m_optionsGroup);

    // Index 0 is 2x2 and 1 is 3x3, matching threeByThree.
    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup2",
                                      {"IDC_TWOBYTWO", "IDC_THREEBYTHREE"}, sizeButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 442);
    // The slider covers every position in the bound table.
    rangeSlider->setRange(0, MDeterminantsOptionsRecord::kMaxSize);
    initCommonControls();
}

MDeterminantsTRVOptions::~MDeterminantsTRVOptions() = default;

void MDeterminantsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Determinants"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    // optionsChanged replaces this text with plus-or-minus the bound.
    rangeLabel->setText(tr("1 to 200"));
    m_indicateGroup->setTitle(tr("Indicate determinant"));
    indicateButtons[0]->setText(tr("With notation"));
    indicateButtons[1]->setText(tr("In the directions"));
    m_complexityGroup->setTitle(tr("Complexity"));
    sizeButtons[0]->setText(tr("2\u00D72 matrices"));
    sizeButtons[1]->setText(tr("3\u00D73 matrices"));
}

void MDeterminantsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeSliderValue(dx, rangeSlider, &record.numberSize);
    exchangeRadioIndex(dx, sizeButtons[0], &record.threeByThree);
    exchangeRadioIndex(dx, indicateButtons[0], &record.indicateInDirections);
}

void MDeterminantsTRVOptions::setEasyOptions()
{
    // Easy is position 1 with 2x2 matrices, a bound of 4.
    record.numberSize = 1;
    record.threeByThree = 0;
}

void MDeterminantsTRVOptions::setMediumOptions()
{
    // Medium is position 5 with 2x2 matrices, a bound of 8.
    record.numberSize = 5;
    record.threeByThree = 0;
}

void MDeterminantsTRVOptions::setHardOptions()
{
    // Hard is position 4 with 3x3 matrices, a bound of 7.
    record.numberSize = 4;
    record.threeByThree = 1;
}

void MDeterminantsTRVOptions::optionsChanged()
{
    UpdateData(true);
    // QChar 0x00B1 is the plus-minus sign, so position 2 reads ±5.
    rangeLabel->setText(QString(QChar(0x00B1)) + QString::number(determinantEntryBound(record.numberSize)));
    updateExamples();
}
