/*
 * Keeps the mean options record consistent and builds its dialog: a radio group for the kind of
 * sequence, an integers-only box, and one box for each count of missing terms from one to five.
 * DoDataExchange pairs each widget with a record field in the order the record lists them. Each
 * change reads the widgets, normalises the record and writes it back, so the dialog always shows a
 * state that can be used. The three presets set the record directly.
 */
#include "generators/sequences/MSequenceMeanTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

void MSequenceMeanOptionsRecord::normalise()
{
    keepWithin(meanType, kArithmetic, kGeometric, kArithmetic);
    integersOnly = zeroOrOne(integersOnly);
    for (int& count : missing)
        count = zeroOrOne(count);
    // For example, {0,0,0,0,0} becomes {1,0,0,0,0}: at least one count is always allowed, so the
    // generator's draw of a count can succeed.
    if (std::none_of(std::begin(missing), std::end(missing), [](int on) { return on != 0; }))
        missing[0] = 1;
}

bool MSequenceMeanOptionsRecord::operator==(const MSequenceMeanOptionsRecord& other) const
{
    // All five counts of missing terms take part, and so do the mean type and the integers flag.
    return meanType == other.meanType && integersOnly == other.integersOnly &&
           std::equal(std::begin(missing), std::end(missing), std::begin(other.missing));
}

MSequenceMeanTRVOptions::MSequenceMeanTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MSequenceMeanTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 380);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    // The buttons are listed as arithmetic, then geometric, so their positions match kArithmetic =
    // 0 and kGeometric = 1.
    typeGroup = addRadioGroup(this, optionsGroup, "groupBox_Type_of_mean", "buttonGroup_MeanType",
                              {"IDC_ARITHMETIC", "IDC_GEOMETRIC"}, typeButtons);
    optionsColumn->addWidget(typeGroup);
    integersBox = addCheckBox(optionsGroup, optionsColumn, "IDC_INTEGERS");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* items = new QVBoxLayout(complexityGroup);
    // Box i stands for i + 1 missing terms and is exchanged with missing[i].
    const char* const names[] = {"IDC_ONETERM", "IDC_TWO", "IDC_THREE", "IDC_FOUR", "IDC_FIVE"};
    for (int i = 0; i < 5; ++i)
        missingBoxes[i] = addCheckBox(complexityGroup, items, names[i]);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(760, 480);
    initCommonControls();
}

MSequenceMeanTRVOptions::~MSequenceMeanTRVOptions() = default;

void MSequenceMeanTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Arithmetic and Geometric Mean"));
    optionsGroup->setTitle(tr("Options"));
    typeGroup->setTitle(tr("Type of mean"));
    typeButtons[0]->setText(tr("Arithmetic"));
    typeButtons[1]->setText(tr("Geometric"));
    integersBox->setText(tr("Integers only"));
    complexityGroup->setTitle(tr("Complexity"));
    missingBoxes[0]->setText(tr("One term missing"));
    missingBoxes[1]->setText(tr("Two terms missing"));
    missingBoxes[2]->setText(tr("Three terms missing"));
    missingBoxes[3]->setText(tr("Four terms missing"));
    missingBoxes[4]->setText(tr("Five terms missing"));
}

void MSequenceMeanTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, typeButtons[0], &record.meanType);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    for (int i = 0; i < 5; ++i)
        exchangeCheckInt(dx, missingBoxes[i], &record.missing[i]);
}

void MSequenceMeanTRVOptions::optionsChanged()
{
    // The order of steps matters: read the boxes, correct the record, then show it. For example,
    // unticking the last missing-count box ticks "One term missing" again.
    UpdateData(true);
    record.normalise();
    UpdateData(false);
    updateExamples();
}

void MSequenceMeanTRVOptions::setEasyOptions()
{
    // Easy means an arithmetic sequence of integers with one term missing.
    record.meanType = MSequenceMeanOptionsRecord::kArithmetic;
    record.integersOnly = 1;
    for (int i = 0; i < 5; ++i)
        record.missing[i] = i == 0 ? 1 : 0;
}

void MSequenceMeanTRVOptions::setMediumOptions()
{
    // Medium means a geometric sequence, integers not required, with one term missing.
    record.meanType = MSequenceMeanOptionsRecord::kGeometric;
    record.integersOnly = 0;
    for (int i = 0; i < 5; ++i)
        record.missing[i] = i == 0 ? 1 : 0;
}

void MSequenceMeanTRVOptions::setHardOptions()
{
    record.meanType = MSequenceMeanOptionsRecord::kGeometric;
    record.integersOnly = 0;
    // Hard allows only four missing terms, which is index 3.
    for (int i = 0; i < 5; ++i)
        record.missing[i] = i == 3 ? 1 : 0;
}
