/*
 * Holds the arithmetic-sequence options record and the dialog that edits it. normalise clamps each
 * field to its range, clears items the chosen given kind does not allow and makes sure at least
 * one item is left, so itemCount is a count of set flags. The dialog builds its widgets in the
 * constructor, DoDataExchange ties each widget to one record field, and updateControls reads the
 * widgets, normalises, enables only the allowed boxes and writes the record back. The three
 * presets set every field directly.
 */
#include "generators/sequences/MArithmeticSequencesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

bool MArithmeticSequencesOptionsRecord::allowsNextThree(int given)
{
    // Relies on the difference-and-term kinds being numbered from kDifferenceAndFirst up, with
    // kDifferenceAndTerm the top of the range normalise keeps given in.
    return given == kFirstFourTerms || given >= kDifferenceAndFirst;
}

int MArithmeticSequencesOptionsRecord::itemCount() const
{
    // A count only because each flag is 0 or 1 after normalise; the easy preset gives 2.
    return stateIfArithmetic + findCommonDifference + findFirstFive + findNextThree + find52nd +
           findRandomTerm + writeExplicit + writeRecursive;
}

void MArithmeticSequencesOptionsRecord::normalise()
{
    // given is held within the kinds from first four terms to difference and random term, and the
    // two form choices within 0 and 1.
    keepWithin(given, kFirstFourTerms, kDifferenceAndTerm, kFirstFourTerms);
    keepWithin(recursiveForm, 0, 1, 0);
    keepWithin(explicitForm, 0, 1, 1);
    // Each flag is forced to 0 or 1, which itemCount and the generator's sums rely on.
    for (int* box : {&integersOnly, &stateIfArithmetic, &findCommonDifference, &findFirstFive,
                     &findNextThree, &find52nd, &findRandomTerm, &writeExplicit, &writeRecursive})
        *box = zeroOrOne(*box);
    // Items the given kind does not allow are cleared before the count below, so a box left
    // checked from another given choice is dropped.
    if (!allowsNextThree(given))
        findNextThree = 0;
    if (!allowsFirstFive(given))
        findFirstFive = 0;
    if (!allowsExplicit(given))
        writeExplicit = 0;
    if (!allowsRecursive(given))
        writeRecursive = 0;
    if (!allowsStateIfArithmetic(given))
        stateIfArithmetic = 0;
    if (!allowsCommonDifference(given))
        findCommonDifference = 0;
    // At least one item always remains: stating if arithmetic when allowed, else the common
    // difference, else the first five terms.
    if (itemCount() == 0) {
        if (allowsStateIfArithmetic(given))
            stateIfArithmetic = 1;
        else if (allowsCommonDifference(given))
            findCommonDifference = 1;
        else
            findFirstFive = 1;
    }
}

bool MArithmeticSequencesOptionsRecord::operator==(
    const MArithmeticSequencesOptionsRecord& other) const
{
    // All twelve fields are compared as tuples; a new field left out here would let two records
    // that differ in it compare equal.
    auto fields = [](const MArithmeticSequencesOptionsRecord& r) {
        return std::tie(r.given, r.recursiveForm, r.explicitForm, r.integersOnly,
                        r.stateIfArithmetic, r.findCommonDifference, r.findFirstFive,
                        r.findNextThree, r.find52nd, r.findRandomTerm, r.writeExplicit,
                        r.writeRecursive);
    };
    return fields(*this) == fields(other);
}

MArithmeticSequencesTRVOptions::MArithmeticSequencesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MArithmeticSequencesTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 480);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    optionsColumn->setSpacing(20);

    // Label, combo box and a stretch keep the given choice at the left of its row.
    auto* givenRow = new QHBoxLayout;
    givenLabel = new QLabel(optionsGroup);
    givenLabel->setObjectName(QStringLiteral("label_16"));
    givenBox = new QComboBox(optionsGroup);
    givenBox->setObjectName(QStringLiteral("IDC_GIVEN"));
    givenRow->addWidget(givenLabel);
    givenRow->addWidget(givenBox);
    givenRow->addStretch(1);
    optionsColumn->addLayout(givenRow);

    auto* formsRow = new QHBoxLayout;
    // Button 0 of each group is the index 0 choice: the nth-term recursive form and the
    // unsimplified explicit formula.
    recursiveGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Recursive_formula", "buttonGroup72",
                      {"IDC_FORMULAN", "IDC_FORMULAn1"}, recursiveButtons);
    explicitGroup = addRadioGroup(this, optionsGroup, "groupBox_Explicit_formula", "buttonGroup73",
                                  {"IDC_UNSIMPLIFIED", "IDC_SIMPLIFIED"}, explicitButtons);
    formsRow->addWidget(recursiveGroup);
    formsRow->addWidget(explicitGroup);
    optionsColumn->addLayout(formsRow);

    integersBox = new QCheckBox(optionsGroup);
    integersBox->setObjectName(QStringLiteral("IDC_INTEGERS"));
    optionsColumn->addWidget(integersBox);
    // The options group goes into the topic pane made by buildTrigOptionsForm, above the
    // complexity group.
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* items = new QVBoxLayout(complexityGroup);
    stateBox = addCheckBox(complexityGroup, items, "IDC_STATE");
    commonDifferenceBox = addCheckBox(complexityGroup, items, "IDC_COMMONDIFF");
    firstFiveBox = addCheckBox(complexityGroup, items, "IDC_FIRSTFIVE");
    nextThreeBox = addCheckBox(complexityGroup, items, "IDC_NEXT");
    term52Box = addCheckBox(complexityGroup, items, "IDC_52ND");
    randomTermBox = addCheckBox(complexityGroup, items, "IDC_RANDOM");
    explicitBox = addCheckBox(complexityGroup, items, "IDC_EXPLICIT");
    recursiveBox = addCheckBox(complexityGroup, items, "IDC_RECURSIVE");
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // Translations come first; the combo items added after it stay untranslated, and their order
    // is the given numbering stored through the combo index.
    retranslateUi();
    // The list items are the topic's own words, not translated.
    for (const char* item :
         {"First four terms", "Explicit formula", "Recursive formula", "Two random terms",
          "Common difference and first term", "Common difference and second term",
          "Common difference and random term"})
        givenBox->addItem(QString::fromLatin1(item));
    resize(897, 580);
    initCommonControls();
}

MArithmeticSequencesTRVOptions::~MArithmeticSequencesTRVOptions() = default;

void MArithmeticSequencesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Arithmetic Sequences"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    recursiveGroup->setTitle(tr("Recursive formula"));
    recursiveButtons[0]->setText(tr("Written for nth term"));
    recursiveButtons[1]->setText(tr("Written for (n+1) term"));
    explicitGroup->setTitle(tr("Explicit formula"));
    explicitButtons[0]->setText(tr("Unsimplified"));
    explicitButtons[1]->setText(tr("Simplified"));
    integersBox->setText(tr("Sequences of integers only"));
    complexityGroup->setTitle(tr("Complexity"));
    stateBox->setText(tr("State if given sequence is arithmetic"));
    commonDifferenceBox->setText(tr("Find the common difference"));
    firstFiveBox->setText(tr("Find the first five terms"));
    nextThreeBox->setText(tr("Find the next three terms"));
    term52Box->setText(tr("Find the 52nd term"));
    randomTermBox->setText(tr("Find a random term between the 20th and the 40th"));
    explicitBox->setText(tr("Write the explicit formula"));
    recursiveBox->setText(tr("Write the recursive formula"));
}

void MArithmeticSequencesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The combo's row index is stored as given, so the items' order must match the given kinds and
    // the generator's tables indexed by it.
    exchangeComboIndex(dx, givenBox, &record.given);
    // recursiveForm and explicitForm take the index of the checked radio button in each group.
    exchangeRadioIndex(dx, recursiveButtons[0], &record.recursiveForm);
    exchangeRadioIndex(dx, explicitButtons[0], &record.explicitForm);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    exchangeCheckInt(dx, stateBox, &record.stateIfArithmetic);
    exchangeCheckInt(dx, commonDifferenceBox, &record.findCommonDifference);
    exchangeCheckInt(dx, firstFiveBox, &record.findFirstFive);
    exchangeCheckInt(dx, nextThreeBox, &record.findNextThree);
    exchangeCheckInt(dx, term52Box, &record.find52nd);
    exchangeCheckInt(dx, randomTermBox, &record.findRandomTerm);
    exchangeCheckInt(dx, explicitBox, &record.writeExplicit);
    exchangeCheckInt(dx, recursiveBox, &record.writeRecursive);
}

void MArithmeticSequencesTRVOptions::updateControls()
{
    // The record is normalised between the two exchanges, so the widgets end up showing the
    // normalised record, with disallowed items unchecked.
    UpdateData(true);
    record.normalise();
    const int given = record.given;
    // Boxes the given kind does not allow are disabled as well as cleared.
    nextThreeBox->setEnabled(MArithmeticSequencesOptionsRecord::allowsNextThree(given));
    firstFiveBox->setEnabled(MArithmeticSequencesOptionsRecord::allowsFirstFive(given));
    explicitBox->setEnabled(MArithmeticSequencesOptionsRecord::allowsExplicit(given));
    recursiveBox->setEnabled(MArithmeticSequencesOptionsRecord::allowsRecursive(given));
    stateBox->setEnabled(MArithmeticSequencesOptionsRecord::allowsStateIfArithmetic(given));
    commonDifferenceBox->setEnabled(
        MArithmeticSequencesOptionsRecord::allowsCommonDifference(given));
    UpdateData(false);
}

void MArithmeticSequencesTRVOptions::optionsChanged()
{
    // Controls are normalised first, so the examples are made from the options as shown.
    updateControls();
    updateExamples();
}

void MArithmeticSequencesTRVOptions::setEasyOptions()
{
    // Easy: four terms given, integers only, asking whether the run is arithmetic and, if it is,
    // for the common difference.
    record.given = MArithmeticSequencesOptionsRecord::kFirstFourTerms;
    record.recursiveForm = 0;
    record.explicitForm = 1;
    record.integersOnly = 1;
    record.stateIfArithmetic = 1;
    record.findCommonDifference = 1;
    record.findFirstFive = 0;
    record.findNextThree = 0;
    record.find52nd = 0;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 0;
}

void MArithmeticSequencesTRVOptions::setMediumOptions()
{
    // Medium: the explicit formula given, integers, decimals or fractions, asking for the first
    // five terms and the 52nd.
    record.given = MArithmeticSequencesOptionsRecord::kExplicitFormula;
    record.recursiveForm = 0;
    record.explicitForm = 1;
    record.integersOnly = 0;
    record.stateIfArithmetic = 0;
    record.findCommonDifference = 0;
    record.findFirstFive = 1;
    record.findNextThree = 0;
    record.find52nd = 1;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 0;
}

void MArithmeticSequencesTRVOptions::setHardOptions()
{
    // Hard: two terms given, integers, decimals or fractions, asking only for the recursive
    // formula.
    record.given = MArithmeticSequencesOptionsRecord::kTwoTerms;
    record.recursiveForm = 0;
    record.explicitForm = 1;
    record.integersOnly = 0;
    record.stateIfArithmetic = 0;
    record.findCommonDifference = 0;
    record.findFirstFive = 0;
    record.findNextThree = 0;
    record.find52nd = 0;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 1;
}
