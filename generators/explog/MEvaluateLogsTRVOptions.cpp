/*
 * Holds the "Evaluating logarithms" options: normalising the record, mapping slider positions to
 * numbers, and the dialog. The constructor builds the widgets, and DoDataExchange moves their
 * values into and out of the record. The presets write the record directly. optionsChanged reads
 * the widgets, forces any base for exact questions, updates which controls are enabled, and
 * refreshes the examples.
 */
#include "generators/explog/MEvaluateLogsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/explog/ExpLogOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// Position 4, the default, gives 7; positions outside 0..13 give 13, the same number as position
// 10.
int largestNumber(int sliderPosition)
{
    static const int kLargest[MEvaluateLogsOptionsRecord::kMaxRange + 1] = {
        3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};
    if (sliderPosition < 0 || sliderPosition > MEvaluateLogsOptionsRecord::kMaxRange)
        return 13;
    return kLargest[sliderPosition];
}

// Bounds are applied first and the exact rule last, so a stored exact record with base 10 comes
// back as any base, just as the dialog would set it.
void MEvaluateLogsOptionsRecord::normalise()
{
    keepWithin(complexity, kExact, kApproximate, kExact);
    includeUndefined = zeroOrOne(includeUndefined);
    keepWithin(baseChoice, kBase10, kAnyBase, kAnyBase);
    keepWithin(numRange, 0, kMaxRange, 4);
    allowFractions = zeroOrOne(allowFractions);
    if (complexity == kExact)
        baseChoice = kAnyBase;
}

MEvaluateLogsTRVOptions::MEvaluateLogsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MEvaluateLogsTRVOptions"));
    // The returned pane is where the options and complexity groups are added below.
    QBoxLayout* pane = explogform::buildCommonForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* sliderRow = new QHBoxLayout;
    m_sizeCaption = new QLabel(m_optionsGroup);
    m_sizeCaption->setObjectName(QStringLiteral("label_Size"));
    sliderRow->addWidget(m_sizeCaption);
    rangeLabel = new QLabel(m_optionsGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    sliderRow->addWidget(rangeLabel);
    rangeSlider = new QSlider(Qt::Horizontal, m_optionsGroup);
    rangeSlider->setObjectName(QStringLiteral("numRange"));
    sliderRow->addWidget(rangeSlider, 1);
    rows->addLayout(sliderRow);

    auto* baseRow = new QHBoxLayout;
    // The button order matches kBase10, kBaseE, kBase10OrE and kAnyBase, because
    // exchangeRadioIndex stores a button's position counted from baseButtons[0].
    baseGroup = explogform::radioGroup(this, m_optionsGroup, "groupBox_Base", "buttonGroup21",
                                       {"IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"},
                                       baseButtons);
    baseRow->addWidget(baseGroup);
    auto* checks = new QVBoxLayout;
    undefinedBox = explogform::checkBox(m_optionsGroup, checks, "IDC_UNDEFINED");
    fractionsBox = explogform::checkBox(m_optionsGroup, checks, "IDC_FRACTIONS");
    checks->addStretch(1);
    baseRow->addLayout(checks);
    rows->addLayout(baseRow);
    pane->addWidget(m_optionsGroup);

    // The order exact, approximate matches kExact = 0 and kApproximate = 1.
    m_complexityGroup =
        explogform::radioGroup(this, this, "groupBox_Complexity", "buttonGroup22",
                               {"IDC_FINDEXACT", "IDC_APPROXIMATE"}, complexityButtons);
    pane->addWidget(m_complexityGroup);

    // retranslateUi dereferences every widget, so it has to come after all of them are created.
    retranslateUi();
    resize(897, 441);
    // The slider's range is set once the form is built.
    rangeSlider->setRange(0, MEvaluateLogsOptionsRecord::kMaxRange);
    initCommonControls();
}

MEvaluateLogsTRVOptions::~MEvaluateLogsTRVOptions() = default;

void MEvaluateLogsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Evaluating Logarithms"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeCaption->setText(tr("Size of numbers:"));
    baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("e"));
    baseButtons[2]->setText(tr("10 or e"));
    baseButtons[3]->setText(tr("Any base"));
    undefinedBox->setText(tr("Include undefined expressions"));
    fractionsBox->setText(tr("Allow fractional answers"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Determine the exact value"));
    complexityButtons[1]->setText(tr("Approximate using a calculator"));
}

void MEvaluateLogsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges its own controls first; the fields that follow each pair one
    // control with one record member.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, undefinedBox, &record.includeUndefined);
    exchangeSliderValue(dx, rangeSlider, &record.numRange);
    exchangeRadioIndex(dx, baseButtons[0], &record.baseChoice);
    exchangeCheckInt(dx, fractionsBox, &record.allowFractions);
}

// No preset changes allowFractions. Easy uses position 2, so numbers reach 5.
void MEvaluateLogsTRVOptions::setEasyOptions()
{
    record.numRange = 2;
    record.complexity = MEvaluateLogsOptionsRecord::kApproximate;
    record.includeUndefined = 0;
    record.baseChoice = MEvaluateLogsOptionsRecord::kBase10OrE;
}

void MEvaluateLogsTRVOptions::setMediumOptions()
{
    record.numRange = 4;
    // Medium is the only exact preset, and it already has the any-base choice that exact questions
    // require.
    record.complexity = MEvaluateLogsOptionsRecord::kExact;
    record.includeUndefined = 1;
    record.baseChoice = MEvaluateLogsOptionsRecord::kAnyBase;
}

void MEvaluateLogsTRVOptions::setHardOptions()
{
    record.numRange = 4;
    record.complexity = MEvaluateLogsOptionsRecord::kApproximate;
    record.includeUndefined = 1;
    record.baseChoice = MEvaluateLogsOptionsRecord::kAnyBase;
}

void MEvaluateLogsTRVOptions::optionsChanged()
{
    // The first read takes the user's choice. The second read comes after the any-base button may
    // have been checked, so the record matches the widgets before the examples are redrawn.
    UpdateData(true);
    rangeLabel->setText(QString::number(largestNumber(record.numRange)));
    const bool exact = record.complexity == MEvaluateLogsOptionsRecord::kExact;
    if (exact) {
        record.baseChoice = MEvaluateLogsOptionsRecord::kAnyBase;
        baseButtons[MEvaluateLogsOptionsRecord::kAnyBase]->setChecked(true);
    }
    for (QRadioButton* button : baseButtons)
        button->setEnabled(!exact);
    baseGroup->setEnabled(!exact);
    // Approximate questions only grey the fractions box and keep its value for a later switch back
    // to exact.
    fractionsBox->setEnabled(exact);
    UpdateData(true);
    updateExamples();
}
