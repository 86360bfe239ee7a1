/*
 * Holds the topic's two options, number of stages and complexity, and the dialog that edits them.
 * The dialog has two radio groups whose button order matches the record's values, and
 * DoDataExchange reads and writes them. normalise on the record and optionsChanged in the dialog
 * keep the same rule: many stages never asks for the written sample space. The preset slots set
 * record fields directly, while optionsChanged reads the widgets, adjusts the complexity radios
 * and refreshes the examples.
 */
#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MProbabilitySampleSpaceWordProblemsTRVOptionsRecord::normalise()
{
    // Each field passes through keepWithin over its valid range, 0 being the last argument; then
    // many stages forces counting, since manyStageScenario writes no sample space to list.
    keepWithin(stages, 0, 2, 0);
    keepWithin(complexity, 0, 1, 0);
    if (stages == 2)
        complexity = 1;
}

bool MProbabilitySampleSpaceWordProblemsTRVOptionsRecord::operator==(
    const MProbabilitySampleSpaceWordProblemsTRVOptionsRecord& other) const
{
    // Only the two option fields take part in equality.
    return stages == other.stages && complexity == other.complexity;
}

MProbabilitySampleSpaceWordProblemsTRVOptions::MProbabilitySampleSpaceWordProblemsTRVOptions(
    QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProbabilitySampleSpaceWordProblemsTRVOptions"));
    // The shared form supplies topicPane, into which both group boxes below are stacked.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 300);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(options);
    auto* stagesBox = new QGroupBox(tr("Number of Stages"), options);
    stagesBox->setObjectName(QStringLiteral("groupBoxStages"));
    // The button group makes the stage radios exclusive; the order in which they are added is the
    // index DoDataExchange exchanges, so it must stay One, Two, Many to match stages 0, 1, 2.
    auto* stagesGroup = new QButtonGroup(this);
    stagesGroup->setObjectName(QStringLiteral("buttonGroupStages"));
    new QVBoxLayout(stagesBox);
    stageRadios[0] = addRadioButton(stagesBox, stagesGroup, "oneStage", tr("One"));
    stageRadios[1] = addRadioButton(stagesBox, stagesGroup, "twoStages", tr("Two"));
    stageRadios[2] = addRadioButton(stagesBox, stagesGroup, "manyStages", tr("Many"));
    // Index 0 starts checked, matching the record's default of 0.
    stageRadios[0]->setChecked(true);
    optionsRow->addWidget(stagesBox);
    optionsRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    form.topicPane->addWidget(options);

    auto* complexity = new QGroupBox(tr("Complexity"), this);
    complexity->setObjectName(QStringLiteral("groupBoxComplexity"));
    auto* complexityGroup = new QButtonGroup(this);
    complexityGroup->setObjectName(QStringLiteral("buttonGroupComplexity"));
    new QVBoxLayout(complexity);
    complexityRadios[0] =
        addRadioButton(complexity, complexityGroup, "complexityRepresentSampleSpace",
                       tr("Represent the sample space"));
    complexityRadios[1] =
        addRadioButton(complexity, complexityGroup, "complexityFindNumberOfOutcomesInSampleSpace",
                       tr("Find the number of possible outcomes in the sample space"));
    // Represent starts checked, matching complexity 0.
    complexityRadios[0]->setChecked(true);
    form.topicPane->addWidget(complexity);
    form.topicPane->addStretch(1);

    setWindowTitle(tr("Sample Spaces and The Fundamental Counting Principle"));
    resize(862, 383);
    initCommonControls();
}

MProbabilitySampleSpaceWordProblemsTRVOptions::~MProbabilitySampleSpaceWordProblemsTRVOptions() =
    default;

void MProbabilitySampleSpaceWordProblemsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each group is exchanged as an index counted from the first radio passed, so complexity 0 and
    // 1 map to Represent and Find in the order the buttons were added.
    exchangeRadioIndex(dx, stageRadios[0], &record.stages);
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
}

void MProbabilitySampleSpaceWordProblemsTRVOptions::setEasyOptions()
{
    // Easy lists a one-stage sample space.
    record.stages = 0;
    record.complexity = 0;
}

void MProbabilitySampleSpaceWordProblemsTRVOptions::setMediumOptions()
{
    // Medium lists a two-stage sample space.
    record.stages = 1;
    record.complexity = 0;
}

void MProbabilitySampleSpaceWordProblemsTRVOptions::setHardOptions()
{
    // Hard counts many-stage outcomes, the only complexity many stages allow.
    record.stages = 2;
    record.complexity = 1;
}

void MProbabilitySampleSpaceWordProblemsTRVOptions::optionsChanged()
{
    // The widgets are read into record first, so the checks below see the user's new choice.
    UpdateData(true);
    const bool many = record.stages == 2;
    // Switching to many stages while Represent is checked moves the check to counting before
    // Represent is disabled, so the disabled button is not left selected.
    if (many && record.complexity == 0)
        complexityRadios[1]->setChecked(true);
    // Choosing one or two stages again only re-enables Represent; the checked complexity is left
    // as it is.
    complexityRadios[0]->setEnabled(!many);
    // Read a second time so record picks up the forced complexity before the examples are redrawn.
    UpdateData(true);
    updateExamples();
}
