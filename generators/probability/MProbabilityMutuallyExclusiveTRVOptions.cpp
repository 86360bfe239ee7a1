/*
 * Holds the options of the mutually exclusive events topic and the dialog that edits them. The
 * record clamps its fields in normalise and compares them in operator==. The dialog builds its
 * radios and check boxes, and DoDataExchange moves their states to and from the record's fields.
 * On a change, optionsChanged makes the rule boxes agree with the complexity, reads the controls
 * again and refreshes the examples.
 */
#include "generators/probability/MProbabilityMutuallyExclusiveTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MProbabilityMutuallyExclusiveTRVOptionsRecord::normalise()
{
    // Each keepWithin gets the field's range and, as its last argument, the same value as the
    // field's default; each flag is passed through zeroOrOne.
    keepWithin(numberFormat, 0, 1, 0);
    keepWithin(notation, 0, 1, 0);
    keepWithin(complexity, 0, 2, 0);
    ruleOr = zeroOrOne(ruleOr);
    ruleAnd = zeroOrOne(ruleAnd);
    ruleConditional = zeroOrOne(ruleConditional);
    allowComplement = zeroOrOne(allowComplement);
    // Complexity 2 clears every rule, as the dialog does. Otherwise a record with no rule gets
    // ruleOr, so at least one rule is on: e.g. complexity 1 with all three rules 0 ends with
    // ruleOr = 1.
    if (complexity == 2) {
        ruleOr = 0;
        ruleAnd = 0;
        ruleConditional = 0;
    } else if (!ruleOr && !ruleAnd && !ruleConditional) {
        ruleOr = 1;
    }
}

bool MProbabilityMutuallyExclusiveTRVOptionsRecord::operator==(
    const MProbabilityMutuallyExclusiveTRVOptionsRecord& other) const
{
    // All seven fields take part, so records differ when any single choice differs.
    return numberFormat == other.numberFormat && notation == other.notation &&
           complexity == other.complexity && ruleOr == other.ruleOr && ruleAnd == other.ruleAnd &&
           ruleConditional == other.ruleConditional && allowComplement == other.allowComplement;
}

namespace {

// A button joining a group gets the group's current size as its id, so ids run 0, 1, 2 in the
// order added. A null group skips this, and the radios then rely on Qt's auto-exclusive radios
// sharing a parent box.
QRadioButton* radio(QGroupBox* box, QVBoxLayout* column, QButtonGroup* group, const char* name,
                    const QString& text)
{
    auto* button = new QRadioButton(text, box);
    button->setObjectName(QLatin1String(name));
    if (group)
        group->addButton(button, group->buttons().size());
    column->addWidget(button);
    return button;
}

QCheckBox* check(QGroupBox* box, QVBoxLayout* column, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, box);
    c->setObjectName(QLatin1String(name));
    column->addWidget(c);
    return c;
}

} // namespace

MProbabilityMutuallyExclusiveTRVOptions::MProbabilityMutuallyExclusiveTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProbabilityMutuallyExclusiveTRVOptions"));
    // The returned form supplies topicPane, the layout this topic's group boxes are added to.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* grid = new QGridLayout(options);
    auto* numbers = new QGroupBox(tr("Numbers"), options);
    numbers->setObjectName(QStringLiteral("groupBox"));
    auto* numbersColumn = new QVBoxLayout(numbers);
    // The format radios have no button group; as siblings in one box, only one of them can be
    // checked at a time.
    formatRadios[0] =
        radio(numbers, numbersColumn, nullptr, "radioButtonFormatFractions", tr("Fractions"));
    formatRadios[1] =
        radio(numbers, numbersColumn, nullptr, "radioButtonFormatDecimals", tr("Decimals"));
    // The boxes ticked in this constructor match the record's defaults: fractions, words, the
    // addition rule and the first complexity.
    formatRadios[0]->setChecked(true);
    grid->addWidget(numbers, 0, 0);
    auto* notationBox = new QGroupBox(tr("Notation"), options);
    notationBox->setObjectName(QStringLiteral("groupBox_2"));
    auto* notationColumn = new QVBoxLayout(notationBox);
    auto* notationGroup = new QButtonGroup(this);
    notationGroup->setObjectName(QStringLiteral("buttonGroupNotation"));
    notationRadios[0] = radio(notationBox, notationColumn, notationGroup,
                              "radioButtonNotationWords", tr("And, or, not"));
    notationRadios[1] = radio(notationBox, notationColumn, notationGroup,
                              "radioButtonNotationSymbols", QString::fromUtf8("\u2229, U, c"));
    notationRadios[0]->setChecked(true);
    grid->addWidget(notationBox, 0, 1);
    auto* rules = new QGroupBox(tr("Rules for mutually exclusive events"), options);
    rules->setObjectName(QStringLiteral("groupBox_3"));
    auto* rulesColumn = new QVBoxLayout(rules);
    addition = check(rules, rulesColumn, "checkBoxAdd", "P(A or B) = P(A) + P(B)");
    andBox = check(rules, rulesColumn, "checkBoxAnd", "P(A and B) = 0");
    conditional = check(rules, rulesColumn, "checkBoxConditional", "P(A|B) = 0");
    addition->setChecked(true);
    grid->addWidget(rules, 1, 0);
    auto* more = new QGroupBox(tr("Allow problems with additional rules"), options);
    more->setObjectName(QStringLiteral("groupBox_4"));
    auto* moreColumn = new QVBoxLayout(more);
    complement = check(more, moreColumn, "checkBoxAllowComplement", "P(not A) = 1 - P(A)");
    grid->addWidget(more, 1, 1);
    form.topicPane->addWidget(options);

    auto* complexity = new QGroupBox(tr("Complexity"), this);
    complexity->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityColumn = new QVBoxLayout(complexity);
    auto* complexityGroup = new QButtonGroup(this);
    complexityGroup->setObjectName(QStringLiteral("buttonGroupComplexity"));
    complexityRadios[0] =
        radio(complexity, complexityColumn, complexityGroup, "radioButtonDetermineMutex",
              tr("Determine if two events are mutually exclusive"));
    complexityRadios[1] =
        radio(complexity, complexityColumn, complexityGroup, "radioButtonFindProbabilityMutex",
              tr("Find the missing probability for two mutually exclusive events"));
    complexityRadios[2] =
        radio(complexity, complexityColumn, complexityGroup, "radioButtonFindProbabilityNonMutex",
              tr("Find the missing probability for two non-mutually exclusive events"));
    complexityRadios[0]->setChecked(true);
    form.topicPane->addWidget(complexity);

    setWindowTitle(tr("Probability of Mutually Exclusive Events"));
    resize(960, 600);
    // initCommonControls runs last, after every topic control exists.
    initCommonControls();
}

MProbabilityMutuallyExclusiveTRVOptions::~MProbabilityMutuallyExclusiveTRVOptions() = default;

void MProbabilityMutuallyExclusiveTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio set is exchanged through its first radio, and the record field holds the index of
    // the checked one, e.g. Decimals checked gives numberFormat = 1.
    exchangeRadioIndex(dx, formatRadios[0], &record.numberFormat);
    exchangeRadioIndex(dx, notationRadios[0], &record.notation);
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
    exchangeCheckInt(dx, addition, &record.ruleOr);
    exchangeCheckInt(dx, andBox, &record.ruleAnd);
    exchangeCheckInt(dx, conditional, &record.ruleConditional);
    exchangeCheckInt(dx, complement, &record.allowComplement);
}

void MProbabilityMutuallyExclusiveTRVOptions::updateRuleControls()
{
    // Reading the controls first lets the checks below see the complexity and ticks the user has
    // just set.
    UpdateData(true);
    const bool overlapping = record.complexity == 2;
    if (overlapping) {
        addition->setChecked(false);
        andBox->setChecked(false);
        conditional->setChecked(false);
    } else if (!record.ruleOr && !record.ruleAnd && !record.ruleConditional) {
        addition->setChecked(true);
    }
    // The boxes are disabled for complexity 2 because buildQuestion ignores the rules for that
    // complexity.
    addition->setEnabled(!overlapping);
    andBox->setEnabled(!overlapping);
    conditional->setEnabled(!overlapping);
}

// The presets set only complexity and the complement flag; format, notation and rule ticks keep
// their values.
void MProbabilityMutuallyExclusiveTRVOptions::setEasyOptions()
{
    record.complexity = 0;
    record.allowComplement = 0;
}

void MProbabilityMutuallyExclusiveTRVOptions::setMediumOptions()
{
    record.complexity = 1;
    record.allowComplement = 0;
}

void MProbabilityMutuallyExclusiveTRVOptions::setHardOptions()
{
    record.complexity = 2;
    record.allowComplement = 1;
}

void MProbabilityMutuallyExclusiveTRVOptions::optionsChanged()
{
    // updateRuleControls may tick or clear boxes after its own read, so UpdateData runs again to
    // carry those changes into record before the examples are redrawn.
    updateRuleControls();
    UpdateData(true);
    updateExamples();
}
