/*
 * A dialog for the "General series" options. The constructor places an options box (two "special
 * series" check boxes plus two more check boxes) and a three-button complexity radio group into
 * the topic pane from buildTrigOptionsForm. It sets the texts through retranslateUi before
 * initCommonControls runs. DoDataExchange links each widget to a field of `record`. optionsChanged
 * reads the widgets back, then enables the two long-sum boxes only for the evaluate kind. The
 * three presets write `record` directly and touch no widget.
 */
#include "generators/sequences/MGeneralSeriesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MGeneralSeriesOptionsRecord::normalise()
{
    // Each flag is folded to 0 or 1, so a stored value such as 7 cannot leave a check box in a
    // state it has no meaning for.
    longSumsOfN = zeroOrOne(longSumsOfN);
    longSumsOfNSquared = zeroOrOne(longSumsOfNSquared);
    integersOnly = zeroOrOne(integersOnly);
    indexStartsAtOne = zeroOrOne(indexStartsAtOne);
    // The kind must stay between kExpand and kWriteSigma. kEvaluate is passed as the third value,
    // the one an out-of-range kind falls back to.
    keepWithin(questionKind, kExpand, kWriteSigma, kEvaluate);
}

MGeneralSeriesTRVOptions::MGeneralSeriesTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGeneralSeriesTRVOptions"));
    // The returned form supplies topicPane, the column that the option groups below are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 360);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    specialGroup = new QGroupBox(optionsGroup);
    specialGroup->setObjectName(QStringLiteral("groupBox_Special_Series"));
    auto* specialColumn = new QVBoxLayout(specialGroup);
    linearBox = addCheckBox(specialGroup, specialColumn, "IDC_LINEAR");
    quadraticBox = addCheckBox(specialGroup, specialColumn, "IDC_QUADRATIC");
    optionsRow->addWidget(specialGroup);
    // This column has no parent when it is created. It becomes owned by optionsGroup's layout
    // through addLayout, which places its two boxes beside the special-series group.
    auto* column = new QVBoxLayout;
    integersBox = addCheckBox(optionsGroup, column, "IDC_INTEGERS");
    startBox = addCheckBox(optionsGroup, column, "IDC_START");
    optionsRow->addLayout(column);
    form.topicPane->addWidget(optionsGroup);

    // The button order (expand, evaluate, write) gives kindButtons indexes 0, 1 and 2, which match
    // the numeric values of kExpand, kEvaluate and kWriteSigma.
    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup69",
                                    {"IDC_EXPAND", "IDC_EVALUATE", "IDC_WRITE"}, kindButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // The texts are set only after every widget exists, because retranslateUi dereferences all of
    // the group and button pointers.
    retranslateUi();
    resize(897, 417);
    initCommonControls();
}

MGeneralSeriesTRVOptions::~MGeneralSeriesTRVOptions() = default;

void MGeneralSeriesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("General Series"));
    optionsGroup->setTitle(tr("Options"));
    specialGroup->setTitle(tr("Special Series"));
    linearBox->setText(tr("Include long sums of  n"));
    quadraticBox->setText(tr("Include long sums of  n\u00B2"));
    integersBox->setText(tr("Integers only"));
    startBox->setText(tr("Index of summation always starts at 1"));
    complexityGroup->setTitle(tr("Complexity"));
    kindButtons[0]->setText(tr("Expand from sigma notation to a sum"));
    kindButtons[1]->setText(tr("Evaluate a series in sigma notation"));
    kindButtons[2]->setText(tr("Write a series in sigma notation"));
}

void MGeneralSeriesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, linearBox, &record.longSumsOfN);
    exchangeCheckInt(dx, quadraticBox, &record.longSumsOfNSquared);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    exchangeCheckInt(dx, startBox, &record.indexStartsAtOne);
    // The radio exchange is anchored at the first button. The checked button's position is
    // exchanged as questionKind, so the enum values must stay equal to the button order.
    exchangeRadioIndex(dx, kindButtons[0], &record.questionKind);
}

void MGeneralSeriesTRVOptions::optionsChanged()
{
    UpdateData(true);
    // The long sums of n and n² can be ticked only when the question is to evaluate a series. For
    // the expand and write kinds they are disabled.
    const bool evaluate = record.questionKind == MGeneralSeriesOptionsRecord::kEvaluate;
    linearBox->setEnabled(evaluate);
    quadraticBox->setEnabled(evaluate);
    UpdateData(true);
    updateExamples();
}

void MGeneralSeriesTRVOptions::setEasyOptions()
{
    // Easy: expand an integer series whose index starts at 1, with no long sums.
    record.questionKind = MGeneralSeriesOptionsRecord::kExpand;
    record.longSumsOfN = 0;
    record.longSumsOfNSquared = 0;
    record.integersOnly = 1;
    record.indexStartsAtOne = 1;
}

void MGeneralSeriesTRVOptions::setMediumOptions()
{
    // Medium: evaluate an integer series whose starting index is not fixed at 1.
    record.questionKind = MGeneralSeriesOptionsRecord::kEvaluate;
    record.longSumsOfN = 0;
    record.longSumsOfNSquared = 0;
    record.integersOnly = 1;
    record.indexStartsAtOne = 0;
}

void MGeneralSeriesTRVOptions::setHardOptions()
{
    // Hard: write a series in sigma notation, with both kinds of long sums allowed.
    record.questionKind = MGeneralSeriesOptionsRecord::kWriteSigma;
    record.longSumsOfN = 1;
    record.longSumsOfNSquared = 1;
    record.integersOnly = 1;
    record.indexStartsAtOne = 0;
}
