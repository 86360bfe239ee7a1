/*
 * Builds the options dialog of the word-problem generator and keeps its record in range. One
 * helper makes each of the three radio columns: event type, number of events and complexity. Each
 * radio's id in its button group is the value DoDataExchange copies between the radios and the
 * record. The Easy, Medium and Hard presets write straight into the record, and normalise brings
 * any value without a radio back to its default.
 */
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MProbabilityIndependenceWordProblemsTRVOptionsRecord::normalise()
{
    // Each field must be a radio index 0 to 2; a value outside that range falls back to the last
    // argument, so eventType 5 becomes 2 ("either") and a bad numEvents or complexity becomes 0.
    keepWithin(eventType, 0, 2, 2);
    keepWithin(numEvents, 0, 2, 0);
    keepWithin(complexity, 0, 2, 0);
}

bool MProbabilityIndependenceWordProblemsTRVOptionsRecord::operator==(
    const MProbabilityIndependenceWordProblemsTRVOptionsRecord& other) const
{
    // All three fields are compared, so equal records show the same radios.
    return eventType == other.eventType && numEvents == other.numEvents &&
           complexity == other.complexity;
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
    // The button group is a QObject rather than a widget, so it is owned by the dialog rather than
    // placed in the box.
    auto* group = new QButtonGroup(dialog);
    group->setObjectName(QLatin1String(groupName));
    for (int i = 0; i < 3; ++i) {
        // The caller's radios array must hold at least three pointers; it is filled here so the
        // dialog can reach each radio later.
        radios[i] = new QRadioButton(texts[i], box);
        radios[i]->setObjectName(QLatin1String(names[i]));
        // The id is the loop index, so the first, second and third radio give the values 0, 1 and
        // 2 that the record fields use.
        group->addButton(radios[i], i);
        column->addWidget(radios[i]);
    }
    return box;
}

} // namespace

MProbabilityIndependenceWordProblemsTRVOptions::MProbabilityIndependenceWordProblemsTRVOptions(
    QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProbabilityIndependenceWordProblemsTRVOptions"));
    // The form supplies topicPane, the column into which this topic's boxes are placed.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(options);
    const char* const eventNames[3] = {"eventIndependent", "eventDependent", "eventEither"};
    const QString eventTexts[3] = {tr("Independent"), tr("Dependent"), tr("Either")};
    // The Events and Number of Events columns sit side by side in one row inside the Options box;
    // complexity goes below it in the pane.
    row->addWidget(radioGroup(this, options, "groupBox", tr("Events"), "buttonGroupEvents",
                              eventNames, eventTexts, eventRadios));
    // "moreThat..." is the radio's established name, misspelling and all:
    // whatever finds the radio looks it up by that name.
    const char* const numberNames[3] = {"twoSimpleEvents", "moreThatTwoSimpleEvents",
                                        "eitherSimpleEvents"};
    const QString numberTexts[3] = {tr("Two"), tr("More than two"), tr("Either")};
    row->addWidget(radioGroup(this, options, "groupBox_2", tr("Number of Events"),
                              "buttonGroupNumSimpleEvents", numberNames, numberTexts,
                              numberRadios));
    form.topicPane->addWidget(options);

    const char* const complexityNames[3] = {"determineIndependent", "findJointProbability",
                                            "bothDetermineAndFindProbability"};
    const QString complexityTexts[3] = {tr("Determine if events are independent or dependent"),
                                        tr("Find the probability of the compound event"),
                                        tr("Both")};
    // The complexity box is parented to the dialog directly rather than to the Options box,
    // because it lives outside that row.
    form.topicPane->addWidget(radioGroup(this, this, "groupBox_Complexity", tr("Complexity"),
                                         "buttonGroupComplexity", complexityNames, complexityTexts,
                                         complexityRadios));

    setWindowTitle(tr("Probability of Independent and Dependent Events, Word Problems"));
    resize(960, 600);
    // initCommonControls comes last, after every topic control exists.
    initCommonControls();
}

MProbabilityIndependenceWordProblemsTRVOptions::~MProbabilityIndependenceWordProblemsTRVOptions() =
    default;

void MProbabilityIndependenceWordProblemsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each exchange is given the first radio of its group and the record field that holds the
    // selected index 0 to 2.
    exchangeRadioIndex(dx, eventRadios[0], &record.eventType);
    exchangeRadioIndex(dx, numberRadios[0], &record.numEvents);
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
}

void MProbabilityIndependenceWordProblemsTRVOptions::setEasyOptions()
{
    // All three presets keep eventType at 2 ("either"). Easy asks only for the verdict on two
    // events, Medium also asks for the probability, and Hard does both with more than two events.
    record.eventType = 2;
    record.numEvents = 0;
    record.complexity = 0;
}

void MProbabilityIndependenceWordProblemsTRVOptions::setMediumOptions()
{
    record.eventType = 2;
    record.numEvents = 0;
    record.complexity = 2;
}

void MProbabilityIndependenceWordProblemsTRVOptions::setHardOptions()
{
    record.eventType = 2;
    record.numEvents = 1;
    record.complexity = 2;
}
