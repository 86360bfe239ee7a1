/*
 * Holds the clamping rules of the "writing logs in terms of others" options record and its dialog.
 * The constructor puts the base and given radio groups side by side, above the base-as-factor
 * check box, inside an Options box, and adds a separate complexity group. DoDataExchange moves the
 * checked index of each radio group, and the check box state, to and from the record. The preset
 * methods replace the whole record at once.
 */
#include "generators/explog/MLogGameTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MLogGameTRVOptionsRecord::normalise()
{
    const MLogGameTRVOptionsRecord defaults;
    // A value outside its range goes back to its default; for example, complexity 7 becomes 0.
    keepWithin(logBase, 0, 1, defaults.logBase);
    keepWithin(given, 0, 1, defaults.given);
    keepWithin(complexity, 0, 2, defaults.complexity);
    baseAsFactor = zeroOrOne(baseAsFactor);
}

MLogGameTRVOptions::MLogGameTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLogGameTRVOptions"));
    // Both group boxes are added to the topic pane of the shared form this call builds.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    auto* row = new QHBoxLayout;
    baseGroup = addRadioGroup(this, optionsGroup, "groupBox_Base", "buttonGroup9",
                              {"IDC_BASE10", "IDC_ANY"}, baseButtons);
    givenGroup = addRadioGroup(this, optionsGroup, "groupBox_Given", "buttonGroup10",
                               {"IDC_APPROX", "IDC_VARS"}, givenButtons);
    row->addWidget(baseGroup);
    row->addWidget(givenGroup);
    optionsColumn->addLayout(row);
    baseAsFactorBox = addCheckBox(optionsGroup, optionsColumn, "IDC_BASE");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup11",
                                    {"IDC_ONEOP", "IDC_TWOOP", "IDC_THREEOP"}, complexityButtons);
    form.topicPane->addWidget(complexityGroup);

    // Must follow the creation of every widget, because it writes text into each button and group.
    retranslateUi();
    resize(897, 467);
    initCommonControls();
}

MLogGameTRVOptions::~MLogGameTRVOptions() = default;

void MLogGameTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Writing Logarithms in Terms of Others"));
    optionsGroup->setTitle(tr("Options"));
    baseGroup->setTitle(tr("Base"));
    baseButtons[0]->setText(tr("10"));
    baseButtons[1]->setText(tr("Any base"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Rough approximations to the logs"));
    givenButtons[1]->setText(tr("Variable values for logs"));
    baseAsFactorBox->setText(tr("Can use the base as a factor"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("One operation"));
    complexityButtons[1]->setText(tr("Two operations"));
    complexityButtons[2]->setText(tr("Three operations"));
}

void MLogGameTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged as the index of its checked button, counted from the first
    // button given.
    exchangeRadioIndex(dx, baseButtons[0], &record.logBase);
    exchangeRadioIndex(dx, givenButtons[0], &record.given);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, baseAsFactorBox, &record.baseAsFactor);
}

void MLogGameTRVOptions::setEasyOptions()
{
    // The values fill the fields in declared order: logBase, given, complexity, baseAsFactor. Easy
    // is base 10, rough logs, one operation and no base factor.
    record = {0, 0, 0, 0};
}

void MLogGameTRVOptions::setMediumOptions()
{
    // Medium is any base, rough logs, two operations, with the base as a factor.
    record = {1, 0, 1, 1};
}

void MLogGameTRVOptions::setHardOptions()
{
    // Hard is any base, letters for the logs, three operations, with the base as a factor.
    record = {1, 1, 2, 1};
}
