/*
 * Builds the options dialog for independent and dependent events and keeps its record consistent.
 * The constructor places four boxes in a grid inside Options and a complexity box below it. The
 * four boxes are number format, notation, rules and extra rules. DoDataExchange ties each radio
 * set and checkbox to a record field. At complexity 2 both rule checkboxes are cleared and
 * disabled, and otherwise at least one rule stays on. normalise applies that rule to a loaded
 * record, and updateRuleControls applies it on screen.
 */
#include "generators/probability/MProbabilityIndependentDependentTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MProbabilityIndependentDependentTRVOptionsRecord::normalise()
{
    // numberFormat and notation may be 0 or 1 and complexity 0 to 2, each falling back to 0; the
    // four flags are forced to 0 or 1.
    keepWithin(numberFormat, 0, 1, 0);
    keepWithin(notation, 0, 1, 0);
    keepWithin(complexity, 0, 2, 0);
    ruleMultiplication = zeroOrOne(ruleMultiplication);
    ruleConditional = zeroOrOne(ruleConditional);
    allowComplement = zeroOrOne(allowComplement);
    allowUnion = zeroOrOne(allowUnion);
    // Complexity 2 uses neither rule, so both are cleared. At 0 or 1 the generator picks among the
    // enabled rules, so if both are off multiplication is switched on; for example, complexity 1
    // with both rules 0 ends with ruleMultiplication 1.
    if (complexity == 2) {
        ruleMultiplication = 0;
        ruleConditional = 0;
    } else if (!ruleMultiplication && !ruleConditional) {
        ruleMultiplication = 1;
    }
}

bool MProbabilityIndependentDependentTRVOptionsRecord::operator==(
    const MProbabilityIndependentDependentTRVOptionsRecord& other) const
{
    // All seven fields take part, so records compare equal only when every control would show the
    // same.
    return numberFormat == other.numberFormat && notation == other.notation &&
           complexity == other.complexity && ruleMultiplication == other.ruleMultiplication &&
           ruleConditional == other.ruleConditional && allowComplement == other.allowComplement &&
           allowUnion == other.allowUnion;
}

namespace {

// With a group, each button's id is the group's button count before it is added, so buttons get 0,
// 1, 2 in the order they are made. With a null group the button is only added to the box's layout.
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

MProbabilityIndependentDependentTRVOptions::MProbabilityIndependentDependentTRVOptions(
    QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MProbabilityIndependentDependentTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    auto* options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox_Options"));
    auto* grid = new QGridLayout(options);
    auto* numbers = new QGroupBox(tr("Numbers"), options);
    numbers->setObjectName(QStringLiteral("groupBox"));
    auto* numbersColumn = new QVBoxLayout(numbers);
    // The format radios have no button group; they exclude each other because Qt radio buttons
    // sharing a parent are auto-exclusive.
    formatRadios[0] =
        radio(numbers, numbersColumn, nullptr, "radioButtonFormatFractions", tr("Fractions"));
    formatRadios[1] =
        radio(numbers, numbersColumn, nullptr, "radioButtonFormatDecimals", tr("Decimals"));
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
    auto* rules = new QGroupBox(tr("Rules for independent events"), options);
    rules->setObjectName(QStringLiteral("groupBox_3"));
    auto* rulesColumn = new QVBoxLayout(rules);
    multiplication = check(rules, rulesColumn, "checkBoxMultiplication", "P(A and B) = P(A)P(B)");
    conditional = check(rules, rulesColumn, "checkBoxConditional", "P(A|B) = P(A)");
    multiplication->setChecked(true);
    grid->addWidget(rules, 1, 0);
    auto* more = new QGroupBox(tr("Allow problems with additional rules"), options);
    more->setObjectName(QStringLiteral("groupBox_4"));
    auto* moreColumn = new QVBoxLayout(more);
    complement = check(more, moreColumn, "checkBoxAllowComplement", "P(not A) = 1 - P(A)");
    unionBox =
        check(more, moreColumn, "checkBoxAllowUnion", "P(A or B) = P(A) + P(B) - P(A and B)");
    grid->addWidget(more, 1, 1);
    // The Options grid is two rows by two columns: numbers and notation above, the rules and the
    // additional rules below.
    form.topicPane->addWidget(options);

    auto* complexity = new QGroupBox(tr("Complexity"), this);
    complexity->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexityColumn = new QVBoxLayout(complexity);
    auto* complexityGroup = new QButtonGroup(this);
    complexityGroup->setObjectName(QStringLiteral("buttonGroupComplexity"));
    complexityRadios[0] =
        radio(complexity, complexityColumn, complexityGroup, "radioButtonDetermineIndependent",
              tr("Determine if two events are independent"));
    complexityRadios[1] = radio(complexity, complexityColumn, complexityGroup,
                                "radioButtonFindProbabilityIndependent",
                                tr("Find the missing probability for two independent events"));
    complexityRadios[2] =
        radio(complexity, complexityColumn, complexityGroup, "radioButtonFindProbabilityAny",
              tr("Find the missing probability for two dependent events"));
    complexityRadios[0]->setChecked(true);
    form.topicPane->addWidget(complexity);

    setWindowTitle(tr("Probability of Independent and Dependent Events"));
    resize(960, 600);
    // initCommonControls runs after every topic control exists.
    initCommonControls();
}

MProbabilityIndependentDependentTRVOptions::~MProbabilityIndependentDependentTRVOptions() = default;

void MProbabilityIndependentDependentTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio exchange is given the first radio of its set, and the record field holds the
    // index of the checked one.
    exchangeRadioIndex(dx, formatRadios[0], &record.numberFormat);
    exchangeRadioIndex(dx, notationRadios[0], &record.notation);
    exchangeRadioIndex(dx, complexityRadios[0], &record.complexity);
    // Each checkbox maps to a 0 or 1 integer field.
    exchangeCheckInt(dx, multiplication, &record.ruleMultiplication);
    exchangeCheckInt(dx, conditional, &record.ruleConditional);
    exchangeCheckInt(dx, complement, &record.allowComplement);
    exchangeCheckInt(dx, unionBox, &record.allowUnion);
}

// Reads the screen into the record, then applies normalise's rule to the checkboxes. Choosing
// complexity 2 clears and disables both rules. Returning to complexity 1 re-enables them, and
// because both were read as off, multiplication is checked again.
void MProbabilityIndependentDependentTRVOptions::updateRuleControls()
{
    UpdateData(true);
    const bool dependent = record.complexity == 2;
    if (dependent) {
        multiplication->setChecked(false);
        conditional->setChecked(false);
    } else if (!record.ruleMultiplication && !record.ruleConditional) {
        multiplication->setChecked(true);
    }
    multiplication->setEnabled(!dependent);
    conditional->setEnabled(!dependent);
}

void MProbabilityIndependentDependentTRVOptions::setEasyOptions()
{
    // The presets set only complexity and the two extra rules, leaving number format, notation and
    // the independence rules as they are.
    record.complexity = 0;
    record.allowComplement = 0;
    record.allowUnion = 0;
}

void MProbabilityIndependentDependentTRVOptions::setMediumOptions()
{
    record.complexity = 1;
    record.allowComplement = 0;
    record.allowUnion = 0;
}

void MProbabilityIndependentDependentTRVOptions::setHardOptions()
{
    record.complexity = 2;
    record.allowComplement = 1;
    record.allowUnion = 1;
}

// The second UpdateData(true) reads the checkboxes updateRuleControls just changed back into the
// record, so the examples are built from the adjusted options rather than the earlier ones.
void MProbabilityIndependentDependentTRVOptions::optionsChanged()
{
    updateRuleControls();
    UpdateData(true);
    updateExamples();
}
