/*
 * Holds the two options of the word-problem topic and the dialog that edits them. One radio group
 * picks which kind of events the stories use, and one picks what the student answers. The radios'
 * ids in their button groups equal the option values, so DoDataExchange exchanges each group as an
 * index.
 */
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord::normalise()
{
    // The last argument of each keepWithin matches the field's default, events 2 and complexity 0.
    keepWithin(events, 0, 2, 2);
    keepWithin(complexity, 0, 2, 0);
}

bool MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord::operator==(
    const MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord& other) const
{
    // Both fields the record holds are compared.
    return events == other.events && complexity == other.complexity;
}

namespace {

// A titled group of three radios one above the other in a named button
// group; a radio's index in the group is the option's value.
QGroupBox* radioGroup(QWidget* dialog, QWidget* parent, const char* boxName, const QString& title,
                      const char* groupName, const char* const (&names)[3],
                      const QString (&texts)[3], QRadioButton** radios)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(boxName));
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(dialog);
    group->setObjectName(QLatin1String(groupName));
    // Each radio gets its index as id, so radios[0] to radios[2] stand for values 0 to 2. The
    // button group is owned by the dialog while the radios sit in the box.
    for (int i = 0; i < 3; ++i) {
        radios[i] = new QRadioButton(texts[i], box);
        radios[i]->setObjectName(QLatin1String(names[i]));
        group->addButton(radios[i], i);
        column->addWidget(radios[i]);
    }
    return box;
}

} // namespace

MProbabilityMutuallyExclusiveWordProblemsTRVOptions::
    MProbabilityMutuallyExclusiveWordProblemsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProbabilityMutuallyExclusiveWordProblemsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    // The horizontal row with a trailing stretch keeps the Events box at its natural width on the
    // left.
    auto* row = new QHBoxLayout(options);
    // The radios keep the names the independence dialog gives its own.
    const char* const eventNames[3] = {"eventIndependent", "eventDependent", "eventEither"};
    const QString eventTexts[3] = {tr("Mutually exclusive"), tr("Not mutually exclusive"),
                                   tr("Either")};
    row->addWidget(radioGroup(this, options, "groupBox", tr("Events"), "buttonGroupEvents",
                              eventNames, eventTexts, eventRadios));
    row->addStretch(1);
    form.topicPane->addWidget(options);

    const char* const complexityNames[3] = {"determineIndependent", "findJointProbability",
                                            "bothDetermineAndFindProbability"};
    const QString complexityTexts[3] = {tr("Determine if events are mutually exclusive"),
                                        tr("Find the probability of the compound event"),
                                        tr("Both")};
    // The Complexity box is parented to the dialog itself and placed in topicPane below the
    // Options box.
    form.topicPane->addWidget(radioGroup(this, this, "groupBox_Complexity", tr("Complexity"),
                                         "buttonGroupComplexity", complexityNames, complexityTexts,
                                         complexityRadios));

    setWindowTitle(tr("Probability of Mutually Exclusive Events, Word Problems"));
    resize(960, 600);
    // initCommonControls runs after every topic control exists.
    initCommonControls();
}

MProbabilityMutuallyExclusiveWordProblemsTRVOptions::
    ~MProbabilityMutuallyExclusiveWordProblemsTRVOptions() = default;

void MProbabilityMutuallyExclusiveWordProblemsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The checked radio's index becomes the field, e.g. Either checked gives events = 2.
    exchangeRadioIndex(dx, eventRadios[0], &record.events);
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
}

// The presets keep events on Either and step complexity from 0 to 2; this dialog has no rule boxes
// to adjust.
void MProbabilityMutuallyExclusiveWordProblemsTRVOptions::setEasyOptions()
{
    record.events = 2;
    record.complexity = 0;
}

void MProbabilityMutuallyExclusiveWordProblemsTRVOptions::setMediumOptions()
{
    record.events = 2;
    record.complexity = 1;
}

void MProbabilityMutuallyExclusiveWordProblemsTRVOptions::setHardOptions()
{
    record.events = 2;
    record.complexity = 2;
}
