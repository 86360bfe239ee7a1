/*
 * Supplies the range checks of the series options record and the dialog that edits it. The
 * constructor puts an options group of two check boxes and a complexity group of two exclusive
 * radio buttons, each followed by an indented combo of givens, into the topic pane of the shared
 * form. DoDataExchange moves values between those widgets and record, optionsChanged reads them
 * back and enables only the combo of the chosen kind, and the three presets write record fields
 * directly.
 */
#include "generators/sequences/MArithmeticSeriesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MArithmeticSeriesOptionsRecord::normalise()
{
    // Each enum field is kept between its first and last value, with the first, also its default,
    // taking the place of any other.
    keepWithin(questionKind, kEvaluate, kNumberOfTerms, kEvaluate);
    keepWithin(evaluateGiven, kRelatedSequence, kEvaluateBeginning, kRelatedSequence);
    keepWithin(lengthGiven, kLengthEndTerms, kLengthSigma, kLengthEndTerms);
    integersOnly = zeroOrOne(integersOnly);
    sigmaStartsAtOne = zeroOrOne(sigmaStartsAtOne);
}

namespace {

// A combo box indented below its radio button.
QComboBox* indentedCombo(QWidget* parent, QBoxLayout* column, const char* name)
{
    // The 20-unit spacing makes the indent; the combo takes the rest of the row's width, and the
    // row goes into column.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    row->addWidget(combo, 1);
    column->addLayout(row);
    return combo;
}

} // namespace

MArithmeticSeriesTRVOptions::MArithmeticSeriesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MArithmeticSeriesTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 380);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    integersBox = addCheckBox(optionsGroup, optionsColumn, "IDC_INTEGER");
    startBox = addCheckBox(optionsGroup, optionsColumn, "IDC_START");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    // The group makes the two kind buttons exclusive; evaluate starts checked, matching the
    // record's default kind.
    auto* kinds = new QButtonGroup(this);
    kinds->setObjectName(QStringLiteral("buttonGroup68"));
    evaluateButton = new QRadioButton(complexityGroup);
    evaluateButton->setObjectName(QStringLiteral("IDC_EVALUATE"));
    evaluateButton->setChecked(true);
    kinds->addButton(evaluateButton);
    column->addWidget(evaluateButton);
    evaluateCombo = indentedCombo(complexityGroup, column, "IDC_EVALCOMBO");
    lengthButton = new QRadioButton(complexityGroup);
    lengthButton->setObjectName(QStringLiteral("IDC_FINDLENGTH"));
    kinds->addButton(lengthButton);
    column->addWidget(lengthButton);
    lengthCombo = indentedCombo(complexityGroup, column, "IDC_LENCOMBO");
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    // The list items are the topic's own words, not translated.
    for (const char* item :
         {"The related sequence", "Sigma notation", "First term, last term, number of terms",
          "First term, common difference, number of terms", "Beginning of series, number of terms"})
        evaluateCombo->addItem(QString::fromLatin1(item));
    for (const char* item : {"First term, last term, value of series",
                             "First term, common difference, value of series [quadratic]",
                             "Beginning of series, value of series [quadratic]",
                             "Sigma notation, value of series [quadratic]"})
        lengthCombo->addItem(QString::fromLatin1(item));
    resize(966, 438);
    initCommonControls();
}

MArithmeticSeriesTRVOptions::~MArithmeticSeriesTRVOptions() = default;

void MArithmeticSeriesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Arithmetic Series"));
    optionsGroup->setTitle(tr("Options"));
    integersBox->setText(tr("Series of integers only"));
    startBox->setText(tr("Series using sigma notation always start at 1"));
    complexityGroup->setTitle(tr("Complexity"));
    evaluateButton->setText(tr("Evaluate a series given:"));
    lengthButton->setText(tr("Find the number of terms in a series given:"));
}

void MArithmeticSeriesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges its own controls first.
    MStandardQueryOptions::DoDataExchange(dx);
    // questionKind takes the index of the checked kind button, counted from evaluateButton, so its
    // values follow Kind.
    exchangeRadioIndex(dx, evaluateButton, &record.questionKind);
    exchangeComboIndex(dx, evaluateCombo, &record.evaluateGiven);
    exchangeComboIndex(dx, lengthCombo, &record.lengthGiven);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    exchangeCheckInt(dx, startBox, &record.sigmaStartsAtOne);
}

void MArithmeticSeriesTRVOptions::optionsChanged()
{
    // Reading the widgets into record first makes questionKind current before the combos are
    // enabled; the examples refresh last.
    UpdateData(true);
    evaluateCombo->setEnabled(record.questionKind == MArithmeticSeriesOptionsRecord::kEvaluate);
    lengthCombo->setEnabled(record.questionKind != MArithmeticSeriesOptionsRecord::kEvaluate);
    UpdateData(true);
    updateExamples();
}

// Presets change only the fields they name; the easy one leaves lengthGiven and sigmaStartsAtOne
// as they were.
void MArithmeticSeriesTRVOptions::setEasyOptions()
{
    record.questionKind = MArithmeticSeriesOptionsRecord::kEvaluate;
    record.evaluateGiven = MArithmeticSeriesOptionsRecord::kRelatedSequence;
    record.integersOnly = 1;
}

void MArithmeticSeriesTRVOptions::setMediumOptions()
{
    record.questionKind = MArithmeticSeriesOptionsRecord::kEvaluate;
    record.evaluateGiven = MArithmeticSeriesOptionsRecord::kEvaluateSigma;
    record.integersOnly = 1;
    record.sigmaStartsAtOne = 1;
}

void MArithmeticSeriesTRVOptions::setHardOptions()
{
    // sigmaStartsAtOne = 0 has no effect on these questions: the generator starts every
    // number-of-terms question in sigma notation at index 1.
    record.questionKind = MArithmeticSeriesOptionsRecord::kNumberOfTerms;
    record.lengthGiven = MArithmeticSeriesOptionsRecord::kLengthSigma;
    record.integersOnly = 0;
    record.sigmaStartsAtOne = 0;
}
