/*
 * Holds the bounds of the combinations options record, the size it maps to, and the dialog that
 * edits it. The dialog has a size slider whose range depends on the complexity radio, plus a
 * checkbox for expressions. DoDataExchange moves the values between widgets and record. Whenever
 * the settings change, optionsChanged rescales the slider, relabels the size and enables or
 * disables the checkbox. combinationsSizeValue and combinationsSizeLabel turn a record into the
 * number the generator works with and the text shown for it.
 */
#include "generators/probability/MCombinationsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/probability/CountingMachinery.h"
#include "generators/trig/TrigOptionsForm.h"
#include "util/core/NumberWords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

void MCombinationsTRVOptionsRecord::normalise()
{
    // Complexity is clamped first because the size's bound, sliderMaximum, depends on it.
    keepWithin(complexity, 0, 1, 1);
    size = qBound(0, size, sliderMaximum());
    expressions = zeroOrOne(expressions);
}

int combinationsSizeValue(const MCombinationsTRVOptionsRecord& record)
{
    if (record.complexity == 0)
        return record.size;
    // Counting positions 0-9 map to the largest set sizes, so position 7 gives 15.
    static const int kLargest[10] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
    if (record.complexity == 1 && record.size >= 0 && record.size <= 9)
        return kLargest[record.size];
    // Any other case, such as a complexity above 1 or a size outside 0-9, falls back to 12.
    return 12;
}

CString combinationsSizeLabel(const MCombinationsTRVOptionsRecord& record)
{
    if (record.complexity == 0)
        return counting::listingSizeLabel(record.size);
    return formatInteger(combinationsSizeValue(record), true);
}

MCombinationsTRVOptions::MCombinationsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCombinationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(tr("Options"), this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* sizeRow = new QHBoxLayout(optionsGroup);
    sizeCaption = new QLabel(tr("Size:"), optionsGroup);
    sizeCaption->setObjectName(QStringLiteral("label_2"));
    // This is only a first text; optionsChanged replaces it with the size label.
    rangeLabel = new QLabel(QStringLiteral("(\u00B15)"), optionsGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    rangeLabel->setMinimumWidth(70);
    slider = new QSlider(Qt::Horizontal, optionsGroup);
    slider->setObjectName(QStringLiteral("numRange"));
    slider->setRange(0, 9);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(rangeLabel);
    sizeRow->addWidget(slider, 1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(tr("Complexity"), this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    complexityButtons = new QButtonGroup(this);
    complexityButtons->setObjectName(QStringLiteral("complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    listAll = new QRadioButton(tr("List all combinations"), complexityGroup);
    listAll->setObjectName(QStringLiteral("listAll"));
    complexityButtons->addButton(listAll, 0);
    column->addWidget(listAll);
    auto* calculateRow = new QHBoxLayout;
    calculate = new QRadioButton(tr("Calculate number of combinations"), complexityGroup);
    calculate->setObjectName(QStringLiteral("calculate"));
    complexityButtons->addButton(calculate, 1);
    calculateRow->addWidget(calculate);
    calculateRow->addSpacing(8);
    andExpressions = new QCheckBox(tr("and expressions of"), complexityGroup);
    andExpressions->setObjectName(QStringLiteral("andExpressions"));
    calculateRow->addWidget(andExpressions);
    calculateRow->addStretch(1);
    column->addLayout(calculateRow);
    // Checked to match the record's default complexity of 1.
    calculate->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    setWindowTitle(tr("Combinations"));
    resize(897, 521);
    initCommonControls();
}

MCombinationsTRVOptions::~MCombinationsTRVOptions() = default;

void MCombinationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    if (!dx->save) {
        // The slider must span the complexity's range before it takes the
        // size.
        const QSignalBlocker blocker(slider);
        // Without this step, QSlider would clamp a stored counting size such as 9 into a listing
        // range of 0-3. The blocker keeps the range change from emitting signals.
        slider->setRange(0, record.sliderMaximum());
    }
    exchangeSliderValue(dx, slider, &record.size);
    exchangeRadioIndex(dx, listAll, &record.complexity);
    exchangeCheckInt(dx, andExpressions, &record.expressions);
}

void MCombinationsTRVOptions::rescaleSizeSlider()
{
    const int newMax = record.sliderMaximum();
    // The new position is computed from the old maximum before setRange changes it.
    const int scaled = counting::rescaledSize(record.size, slider->maximum(), newMax);
    {
        const QSignalBlocker blocker(slider);
        slider->setRange(0, newMax);
        slider->setValue(scaled);
    }
    record.size = scaled;
}

void MCombinationsTRVOptions::setPreset(int complexity, int size, int expressions)
{
    record.complexity = complexity;
    rescaleSizeSlider();
    // The complexity is set before the rescale so the slider takes that complexity's range. The
    // preset's size then overwrites the rescaled one.
    record.size = size;
    record.expressions = expressions;
}

void MCombinationsTRVOptions::setEasyOptions()
{
    // Listing, at size position 1.
    setPreset(0, 1, 0);
}

void MCombinationsTRVOptions::setMediumOptions()
{
    // Counting with sets of up to 10 items, without expressions.
    setPreset(1, 6, 0);
}

void MCombinationsTRVOptions::setHardOptions()
{
    // Counting with sets of up to 25 items, with expressions.
    setPreset(1, 9, 1);
}

void MCombinationsTRVOptions::optionsChanged()
{
    UpdateData(true);
    // Reading the widgets first lets a newly picked complexity reach the slider's range. The
    // checkbox is enabled only when counting.
    rescaleSizeSlider();
    rangeLabel->setText(combinationsSizeLabel(record).toQString());
    andExpressions->setEnabled(record.complexity == 1);
    updateExamples();
}
