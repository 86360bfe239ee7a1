/*
 * Builds the options dialog of "permutations vs combinations": two groups of three radio buttons,
 * type and complexity, made by one helper so that each button's index is both its group id and the
 * stored value. DoDataExchange moves both record fields, normalise returns values outside the
 * groups to the defaults, and each preset sets the complexity and leaves the type at "both".
 */
#include "generators/probability/MCombinatoricsWordProblemsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MCombinatoricsWordProblemsTRVOptionsRecord::normalise()
{
    // Out-of-range values fall back to complexity 1 and type 2, the same values the dialog checks
    // at first.
    keepWithin(complexity, 0, 2, 1);
    keepWithin(type, 0, 2, 2);
}

namespace {

// The two arrays must hold three entries each; entry i becomes the button with id i, and that id
// is the value saved for the group.
void addRadios(QGroupBox* box, QButtonGroup* group, const char* const names[3],
               const char* const texts[3], QRadioButton** radios)
{
    auto* column = new QVBoxLayout(box);
    for (int i = 0; i < 3; ++i) {
        // A free function has no class to translate in, so the text is translated in QObject's
        // context.
        radios[i] = new QRadioButton(QObject::tr(texts[i]), box);
        radios[i]->setObjectName(QLatin1String(names[i]));
        group->addButton(radios[i], i);
        column->addWidget(radios[i]);
    }
}

} // namespace

MCombinatoricsWordProblemsTRVOptions::MCombinatoricsWordProblemsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCombinatoricsWordProblemsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(options);
    auto* typeBox = new QGroupBox(tr("Type"), options);
    typeBox->setObjectName(QStringLiteral("groupBox"));
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->setObjectName(QStringLiteral("perm_or_comb"));
    static const char* const kTypeNames[3] = {"permutations", "combinations", "both"};
    static const char* const kTypeTexts[3] = {"Permutations", "Combinations", "Both"};
    addRadios(typeBox, typeGroup, kTypeNames, kTypeTexts, typeRadios);
    // "Both" checked first matches the record's default type 2.
    typeRadios[2]->setChecked(true);
    optionsColumn->addWidget(typeBox);
    form.topicPane->addWidget(options);

    // The complexity group belongs to the dialog itself and sits in the topic pane beside the
    // options group.
    auto* complexityBox = new QGroupBox(tr("Complexity"), this);
    complexityBox->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityGroup = new QButtonGroup(this);
    complexityGroup->setObjectName(QStringLiteral("complexity"));
    static const char* const kComplexityNames[3] = {"state", "stateAndSolve", "solve"};
    static const char* const kComplexityTexts[3] = {
        "State if combination or permutation",
        "State if combination or permutation and solve the problem", "Just solve the problem"};
    addRadios(complexityBox, complexityGroup, kComplexityNames, kComplexityTexts, complexityRadios);
    // "State and solve" checked first matches the record's default complexity 1.
    complexityRadios[1]->setChecked(true);
    form.topicPane->addWidget(complexityBox);

    setWindowTitle(tr("Combinations vs Permutations"));
    resize(960, 600);
    initCommonControls();
}

MCombinatoricsWordProblemsTRVOptions::~MCombinatoricsWordProblemsTRVOptions() = default;

void MCombinatoricsWordProblemsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each group is exchanged as the index of its checked radio, counted from its first button.
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
    exchangeRadioIndex(dx, typeRadios[0], &record.type);
}

void MCombinatoricsWordProblemsTRVOptions::setEasyOptions()
{
    // Easy only asks which kind the story is.
    record.complexity = 0;
    record.type = 2;
}

void MCombinatoricsWordProblemsTRVOptions::setMediumOptions()
{
    // Medium asks only for the count (complexity 2), not the kind.
    record.complexity = 2;
    record.type = 2;
}

void MCombinatoricsWordProblemsTRVOptions::setHardOptions()
{
    // Hard asks for both the kind and the count (complexity 1).
    record.complexity = 1;
    record.type = 2;
}
