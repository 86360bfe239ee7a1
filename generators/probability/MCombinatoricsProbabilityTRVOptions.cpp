/*
 * Builds the options dialog of the combinatorics probability topic: a group with an exact-answer
 * check box and one radio button per problem kind, placed in the topic pane of the shared form.
 * DoDataExchange moves the record's two fields to and from those widgets after the base class
 * exchanges its own, normalise pulls a stored record back into the dialog's ranges, and the three
 * presets change only the problem kind.
 */
#include "generators/probability/MCombinatoricsProbabilityTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MCombinatoricsProbabilityTRVOptionsRecord::normalise()
{
    keepWithin(problemKind, 0, kKindCount - 1, 0);
    showExactAnswer = zeroOrOne(showExactAnswer);
}

MCombinatoricsProbabilityTRVOptions::MCombinatoricsProbabilityTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCombinatoricsProbabilityTRVOptions"));
    // The shared form supplies the topic pane that the options group is added to at the end.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(options);
    exactAnswer = new QCheckBox(tr("Also show exact answer"), options);
    exactAnswer->setObjectName(QStringLiteral("checkBoxExactAnswer"));
    column->addWidget(exactAnswer);

    auto* kinds = new QGroupBox(tr("Find probability of"), options);
    kinds->setObjectName(QStringLiteral("groupBox_Kind"));
    kindButtons = new QButtonGroup(this);
    kindButtons->setObjectName(QStringLiteral("complexity"));
    struct Kind
    {
        const char* name;
        const char* text;
    };
    // The table's order is the stored number: entry i becomes button id i in kindButtons and
    // problem kind i, so entry 3 ("radioButtonHardercombinations") is kind 3, selecting n of a
    // type, and the last entry is kAnyKind 7; reordering rows changes what saved records mean.
    static const Kind kKinds[MCombinatoricsProbabilityTRVOptionsRecord::kKindCount] = {
        {"radioButtonPermutations", "Selecting the one correct possibility without replacement"},
        {"radioButton5050", "A 50/50 trial occurring n times"},
        {"radioButton", "A 50/50 trial occurring at least/most n times"},
        {"radioButtonHardercombinations", "Selecting n of a type without replacement"},
        {"radioButton_2", "Selecting at least/most n of a type without replacement"},
        {"radioButtonBinomial", "A non 50/50 trial occurring n times (binomial probability)"},
        {"radioButtonBinomialLeastMost",
         "A non 50/50 trial occurring at least/most n times (sum of binomial probabilities)"},
        {"radioButtonAny", "Any"},
    };
    auto* kindColumn = new QVBoxLayout(kinds);
    for (int i = 0; i < MCombinatoricsProbabilityTRVOptionsRecord::kKindCount; ++i) {
        kindRadios[i] = new QRadioButton(tr(kKinds[i].text), kinds);
        kindRadios[i]->setObjectName(QLatin1String(kKinds[i].name));
        kindButtons->addButton(kindRadios[i], i);
        kindColumn->addWidget(kindRadios[i]);
    }
    // Matches the record's default kind 0 before any data exchange.
    kindRadios[0]->setChecked(true);
    column->addWidget(kinds);
    form.topicPane->addWidget(options);

    setWindowTitle(tr("Probability with Combinations and Permutations"));
    resize(960, 600);
    initCommonControls();
}

MCombinatoricsProbabilityTRVOptions::~MCombinatoricsProbabilityTRVOptions() = default;

void MCombinatoricsProbabilityTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The kind travels as a radio index counted from the first button, so it depends on the table
    // order above.
    exchangeRadioIndex(dx, kindRadios[0], &record.problemKind);
    exchangeCheckInt(dx, exactAnswer, &record.showExactAnswer);
}

// The presets set the problem kind alone.
void MCombinatoricsProbabilityTRVOptions::setEasyOptions()
{
    record.problemKind = 0;
}

void MCombinatoricsProbabilityTRVOptions::setMediumOptions()
{
    // Medium is kind 1, a 50/50 trial occurring n times; the exact-answer flag keeps whatever it
    // was.
    record.problemKind = 1;
}

void MCombinatoricsProbabilityTRVOptions::setHardOptions()
{
    // Hard jumps to kind 3, selecting n of a type, passing over kind 2.
    record.problemKind = 3;
}
