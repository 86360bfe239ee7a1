/*
 * Normalises the "Exponential equations not requiring logarithms" options and builds their dialog:
 * two check boxes and two Never, Sometimes, Always groups. The groups store 0, 1 or 2. The
 * generator treats 2 as every question and 1 as a random draw per question.
 */
#include "generators/explog/MExponentialEquationsNoLogsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MExponentialEquationsNoLogsTRVOptionsRecord::normalise()
{
    // Out-of-range values fall back to the record's own field defaults, taken from a
    // default-constructed record.
    const MExponentialEquationsNoLogsTRVOptionsRecord defaults;
    keepWithin(baseChange, 0, 2, defaults.baseChange);
    keepWithin(combineExponents, 0, 2, defaults.combineExponents);
    negativeExponents = zeroOrOne(negativeExponents);
    specialCases = zeroOrOne(specialCases);
}

MExponentialEquationsNoLogsTRVOptions::MExponentialEquationsNoLogsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MExponentialEquationsNoLogsTRVOptions"));
    // The trig form supplies the topic pane that both groups are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 346);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    negativeBox = addCheckBox(optionsGroup, optionsColumn, "IDC_NEGATIVE");
    specialBox = addCheckBox(optionsGroup, optionsColumn, "IDC_SPECIAL");
    form.topicPane->addWidget(optionsGroup);

    auto* row = new QHBoxLayout;
    baseChangeGroup =
        addRadioGroup(this, this, "groupBox_Requires_changing_bases___", "buttonGroup17",
                      {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"}, baseChangeButtons);
    combineGroup =
        addRadioGroup(this, this, "groupBox_Require_combining_exponents___", "buttonGroup18",
                      {"IDC_NEVER2", "IDC_SOMETIMES2", "IDC_ALWAYS2"}, combineButtons);
    row->addWidget(baseChangeGroup);
    row->addWidget(combineGroup);
    form.topicPane->addLayout(row);

    retranslateUi();
    resize(897, 413);
    initCommonControls();
}

MExponentialEquationsNoLogsTRVOptions::~MExponentialEquationsNoLogsTRVOptions() = default;

void MExponentialEquationsNoLogsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Exponential Equations Not Requiring Logarithms"));
    optionsGroup->setTitle(tr("Options"));
    negativeBox->setText(tr("Include the use of negative exponents"));
    specialBox->setText(tr("Include special cases"));
    baseChangeGroup->setTitle(tr("Requires changing bases..."));
    combineGroup->setTitle(tr("Require combining exponents..."));
    // Both groups share these labels, and their order matches the stored values 0, 1 and 2.
    const char* words[3] = {"Never", "Sometimes", "Always"};
    for (int i = 0; i < 3; ++i) {
        baseChangeButtons[i]->setText(tr(words[i]));
        combineButtons[i]->setText(tr(words[i]));
    }
}

void MExponentialEquationsNoLogsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base class's controls come first; the two radio indexes are exchanged from the first
    // button of each group.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, baseChangeButtons[0], &record.baseChange);
    exchangeRadioIndex(dx, combineButtons[0], &record.combineExponents);
    exchangeCheckInt(dx, negativeBox, &record.negativeExponents);
    exchangeCheckInt(dx, specialBox, &record.specialCases);
}

void MExponentialEquationsNoLogsTRVOptions::setEasyOptions()
{
    // Easy turns every option off.
    record = {0, 0, 0, 0};
}

void MExponentialEquationsNoLogsTRVOptions::setMediumOptions()
{
    // Medium sets each field to 1: "Sometimes" for the groups and on for the check boxes.
    record = {1, 1, 1, 1};
}

void MExponentialEquationsNoLogsTRVOptions::setHardOptions()
{
    // Hard differs from medium only in the first two fields, which are set to 2.
    record = {2, 2, 1, 1};
}
