/*
 * Holds the permutations topic's option rules and dialog: normalise and two free functions turn
 * the record's slider position into the size the generator uses and the label the dialog shows.
 * The dialog has a size slider with a range label, a letter-repetition group and a complexity
 * group carrying the expressions check box. When the complexity changes, the slider's range is
 * changed to match and the size carried over; optionsChanged and the presets go through
 * rescaleSizeSlider, and DoDataExchange sets the range before loading the size.
 */
#include "generators/probability/MPermutationsTRVOptions.h"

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

void MPermutationsTRVOptionsRecord::normalise()
{
    // Complexity is settled first, since the slider maximum that bounds the size belongs to the
    // complexity.
    keepWithin(complexity, 0, 2, 1);
    size = qBound(0, size, sliderMaximum());
    expressions = zeroOrOne(expressions);
    keepWithin(repeatLetters, 0, 2, 0);
}

int permutationsSizeValue(const MPermutationsTRVOptionsRecord& record)
{
    if (record.complexity == 0)
        return record.size;
    // For evaluation, slider positions 0 to 9 give a largest n of 4 to 20, e.g. position 6 gives
    // 10; word questions use position plus 3, so 9 gives 12 letters.
    static const int kLargest[10] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
    if (record.complexity == 1 && record.size >= 0 && record.size <= 9)
        return kLargest[record.size];
    // Also reached by an evaluation record whose size lies outside 0 to 9.
    return record.size + 3;
}

CString permutationsSizeLabel(const MPermutationsTRVOptionsRecord& record)
{
    if (record.complexity == 0)
        return counting::listingSizeLabel(record.size);
    return formatInteger(permutationsSizeValue(record), true);
}

MPermutationsTRVOptions::MPermutationsTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPermutationsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(tr("Options"), this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    auto* sizeRow = new QHBoxLayout;
    sizeCaption = new QLabel(tr("Size:"), optionsGroup);
    sizeCaption->setObjectName(QStringLiteral("label_2"));
    // Placeholder text; optionsChanged replaces it with the size label.
    rangeLabel = new QLabel(QStringLiteral("(\u00B15)"), optionsGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    rangeLabel->setMinimumWidth(70);
    slider = new QSlider(Qt::Horizontal, optionsGroup);
    slider->setObjectName(QStringLiteral("numRange"));
    // The starting range; DoDataExchange and rescaleSizeSlider later set the range for the
    // complexity.
    slider->setRange(0, 9);
    slider->setTickPosition(QSlider::TicksBelow);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(rangeLabel);
    sizeRow->addWidget(slider, 1);
    optionsColumn->addLayout(sizeRow);
    repetitionGroup = new QGroupBox(tr("Words repeat letters"), optionsGroup);
    repetitionGroup->setObjectName(QStringLiteral("repetition"));
    repeatButtons = new QButtonGroup(this);
    repeatButtons->setObjectName(QStringLiteral("lettersRepeat"));
    auto* repeatColumn = new QVBoxLayout(repetitionGroup);
    const char* repeatNames[3] = {"never", "sometimes", "always"};
    const char* repeatTexts[3] = {"Never", "Sometimes", "Always"};
    for (int i = 0; i < 3; ++i) {
        repeatRadios[i] = new QRadioButton(tr(repeatTexts[i]), repetitionGroup);
        repeatRadios[i]->setObjectName(QLatin1String(repeatNames[i]));
        repeatButtons->addButton(repeatRadios[i], i);
        repeatColumn->addWidget(repeatRadios[i]);
    }
    // "Sometimes" checked first matches the repetition preset of the medium level.
    repeatRadios[1]->setChecked(true);
    optionsColumn->addWidget(repetitionGroup);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(tr("Complexity"), this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    complexityButtons = new QButtonGroup(this);
    complexityButtons->setObjectName(QStringLiteral("complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    listAll = new QRadioButton(tr("List all permutations"), complexityGroup);
    listAll->setObjectName(QStringLiteral("listAll"));
    complexityButtons->addButton(listAll, 0);
    column->addWidget(listAll);
    auto* calculateRow = new QHBoxLayout;
    calculate = new QRadioButton(tr("Calculate number of permutations"), complexityGroup);
    calculate->setObjectName(QStringLiteral("calculate"));
    complexityButtons->addButton(calculate, 1);
    calculateRow->addWidget(calculate);
    calculateRow->addSpacing(8);
    andExpressions = new QCheckBox(tr("and expressions of"), complexityGroup);
    andExpressions->setObjectName(QStringLiteral("andExpressions"));
    calculateRow->addWidget(andExpressions);
    calculateRow->addStretch(1);
    column->addLayout(calculateRow);
    arrangements = new QRadioButton(tr("Arrangements of letters in words"), complexityGroup);
    arrangements->setObjectName(QStringLiteral("arrangements"));
    complexityButtons->addButton(arrangements, 2);
    column->addWidget(arrangements);
    // Calculating is the complexity checked first, value 1.
    calculate->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    setWindowTitle(tr("Permutations"));
    resize(897, 560);
    initCommonControls();
}

MPermutationsTRVOptions::~MPermutationsTRVOptions() = default;

void MPermutationsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Only when loading: setting the range can clamp the value and emit signals, so the slider's
    // signals are blocked while it changes.
    if (!dx->save) {
        // The slider must span the complexity's range before it takes the
        // size.
        const QSignalBlocker blocker(slider);
        slider->setRange(0, record.sliderMaximum());
    }
    exchangeSliderValue(dx, slider, &record.size);
    exchangeRadioIndex(dx, listAll, &record.complexity);
    exchangeRadioIndex(dx, repeatRadios[0], &record.repeatLetters);
    exchangeCheckInt(dx, andExpressions, &record.expressions);
}

void MPermutationsTRVOptions::rescaleSizeSlider()
{
    const int newMax = record.sliderMaximum();
    // The size is carried from the slider's current maximum to the new one, before the range
    // changes.
    const int scaled = counting::rescaledSize(record.size, slider->maximum(), newMax);
    {
        const QSignalBlocker blocker(slider);
        slider->setRange(0, newMax);
        slider->setValue(scaled);
    }
    // The record follows the slider so that the two agree on the size.
    record.size = scaled;
}

void MPermutationsTRVOptions::setPreset(int complexity, int size, int expressions,
                                        int repeatLetters)
{
    record.complexity = complexity;
    // The range is set for the new complexity first; the preset's own size then replaces the
    // carried-over one, e.g. hard gives words at position 9, 12 letters.
    rescaleSizeSlider();
    record.size = size;
    record.expressions = expressions;
    record.repeatLetters = repeatLetters;
}

void MPermutationsTRVOptions::setEasyOptions()
{
    setPreset(0, 0, 0, 0);
}

void MPermutationsTRVOptions::setMediumOptions()
{
    // Medium: calculate nPr at position 6 (n up to 10), with expressions and sometimes-repeated
    // letters.
    setPreset(1, 6, 1, 1);
}

void MPermutationsTRVOptions::setHardOptions()
{
    setPreset(2, 9, 1, 2);
}

void MPermutationsTRVOptions::optionsChanged()
{
    // Reads the widgets into the record first, so the rest of this method sees the user's new
    // choices.
    UpdateData(true);
    rescaleSizeSlider();
    // Repetition matters only for word questions and expressions only for calculating, so each is
    // enabled just for its complexity.
    repetitionGroup->setEnabled(record.complexity == 2);
    rangeLabel->setText(permutationsSizeLabel(record).toQString());
    andExpressions->setEnabled(record.complexity == 1);
    updateExamples();
}
