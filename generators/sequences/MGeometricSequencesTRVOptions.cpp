/*
 * Holds the options of the geometric-sequences topic and the dialog that edits them.
 * MGeometricSequencesOptionsRecord keeps integer fields for what a question gives, how the
 * recursive formula is written, the integers-only flag and eight question items. The static
 * allows* tests decide which items fit each given kind, and normalise() brings a record back
 * within those rules. The dialog moves values between its widgets and the record through
 * DoDataExchange. On each change it reads the widgets, normalises the record, disables the items
 * that do not apply and writes the record back.
 */
#include "generators/sequences/MGeometricSequencesTRVOptions.h"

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

// True for kFirstFourTerms (0) and for the three ratio kinds (4 to 6), so a sequence given by a
// formula or by two terms (1 to 3) never asks for the next three terms.
bool MGeometricSequencesOptionsRecord::allowsNextThree(int given)
{
    return given == kFirstFourTerms || given >= kRatioAndFirst;
}

// A count only because normalise() has already made every item 0 or 1; integersOnly and
// recursiveForm are not question items and are left out.
int MGeometricSequencesOptionsRecord::itemCount() const
{
    return stateIfGeometric + findCommonRatio + findFirstFive + findNextThree + findEighthTerm +
           findRandomTerm + writeExplicit + writeRecursive;
}

// The order matters: ranges and 0/1 first, then the clearing of items the given kind rules out,
// and only then the count, so that the fallback sees allowed items only.
void MGeometricSequencesOptionsRecord::normalise()
{
    // Holds given to the seven entries of the "Given:" list, 0 to 6.
    keepWithin(given, kFirstFourTerms, kRatioAndTerm, kFirstFourTerms);
    keepWithin(recursiveForm, 0, 1, 0);
    // Each flag becomes 0 or 1, which itemCount() relies on to count the items.
    for (int* box : {&integersOnly, &stateIfGeometric, &findCommonRatio, &findFirstFive,
                     &findNextThree, &findEighthTerm, &findRandomTerm, &writeExplicit, &writeRecursive})
        *box = zeroOrOne(*box);
    // findEighthTerm and findRandomTerm have no allows test, so they are kept for every given
    // kind.
    if (!allowsNextThree(given))
        findNextThree = 0;
    if (!allowsFirstFive(given))
        findFirstFive = 0;
    if (!allowsExplicit(given))
        writeExplicit = 0;
    if (!allowsRecursive(given))
        writeRecursive = 0;
    if (!allowsStateIfGeometric(given))
        stateIfGeometric = 0;
    if (!allowsCommonRatio(given))
        findCommonRatio = 0;
    // Falls back to the first allowed item so a question always asks for something. For example,
    // given = kRatioAndSecond (5) with every item cleared: stateIfGeometric needs given 0 and
    // findCommonRatio needs given ≤ 3, so findFirstFive is set, which any given other than 0
    // allows.
    if (itemCount() == 0) {
        if (allowsStateIfGeometric(given))
            stateIfGeometric = 1;
        else if (allowsCommonRatio(given))
            findCommonRatio = 1;
        else
            findFirstFive = 1;
    }
}

// Compares all eleven fields, the same ones forEachField visits, so a new field must be added to
// both places.
bool MGeometricSequencesOptionsRecord::operator==(
    const MGeometricSequencesOptionsRecord& other) const
{
    // std::tie builds tuples of references, so the comparison copies no fields.
    auto fields = [](const MGeometricSequencesOptionsRecord& r) {
        return std::tie(r.given, r.recursiveForm, r.integersOnly,
                        r.stateIfGeometric, r.findCommonRatio, r.findFirstFive,
                        r.findNextThree, r.findEighthTerm, r.findRandomTerm, r.writeExplicit,
                        r.writeRecursive);
    };
    return fields(*this) == fields(other);
}

MGeometricSequencesTRVOptions::MGeometricSequencesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGeometricSequencesTRVOptions"));
    // The returned form supplies topicPane, the column that the Options and Complexity groups are
    // stacked into below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 480);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    optionsColumn->setSpacing(20);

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
    // addRadioGroup fills recursiveButtons with the two buttons in the order of their names; index
    // 0 is recursiveForm 0.
    recursiveGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Recursive_formula", "buttonGroup72",
                      {"IDC_FORMULAN", "IDC_FORMULAn1"}, recursiveButtons);
    formsRow->addWidget(recursiveGroup);
    optionsColumn->addLayout(formsRow);

    integersBox = new QCheckBox(optionsGroup);
    integersBox->setObjectName(QStringLiteral("IDC_INTEGERS"));
    optionsColumn->addWidget(integersBox);
    // Both group boxes go into topicPane in order, with a stretch after the last one so they stay
    // at the top.
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* items = new QVBoxLayout(complexityGroup);
    stateBox = addCheckBox(complexityGroup, items, "IDC_STATE");
    commonRatioBox = addCheckBox(complexityGroup, items, "IDC_COMMONDIFF");
    firstFiveBox = addCheckBox(complexityGroup, items, "IDC_FIRSTFIVE");
    nextThreeBox = addCheckBox(complexityGroup, items, "IDC_NEXT");
    term8Box = addCheckBox(complexityGroup, items, "IDC_52ND");
    randomTermBox = addCheckBox(complexityGroup, items, "IDC_RANDOM");
    explicitBox = addCheckBox(complexityGroup, items, "IDC_EXPLICIT");
    recursiveBox = addCheckBox(complexityGroup, items, "IDC_RECURSIVE");
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // Runs after every widget exists, because it sets the text of each one; the "Given:" items are
    // then added in the order of the Given enum, since the combo index is stored directly as
    // record.given.
    retranslateUi();
    // The list items are the topic's own words, not translated.
    for (const char* item :
         {"First four terms", "Explicit formula", "Recursive formula", "Two random terms",
          "Common ratio and first term", "Common ratio and second term",
          "Common ratio and random term"})
        givenBox->addItem(QString::fromLatin1(item));
    resize(897, 580);
    // Called last, once the topic's own widgets and list items are in place.
    initCommonControls();
}

MGeometricSequencesTRVOptions::~MGeometricSequencesTRVOptions() = default;

void MGeometricSequencesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Geometric Sequences"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    recursiveGroup->setTitle(tr("Recursive formula"));
    recursiveButtons[0]->setText(tr("Written for nth term"));
    recursiveButtons[1]->setText(tr("Written for (n+1) term"));
    integersBox->setText(tr("Sequences of integers only"));
    complexityGroup->setTitle(tr("Complexity"));
    stateBox->setText(tr("State if given sequence is geometric"));
    commonRatioBox->setText(tr("Find the common ratio"));
    firstFiveBox->setText(tr("Find the first five terms"));
    nextThreeBox->setText(tr("Find the next three terms"));
    term8Box->setText(tr("Find the 8th term"));
    randomTermBox->setText(tr("Find a random term between the 9th and the 12th"));
    explicitBox->setText(tr("Write the explicit formula"));
    recursiveBox->setText(tr("Write the recursive formula"));
}

void MGeometricSequencesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The combo's current index is record.given, so the list order and the Given enum must match.
    exchangeComboIndex(dx, givenBox, &record.given);
    // recursiveForm is the index of the checked button in the group that starts at
    // recursiveButtons[0].
    exchangeRadioIndex(dx, recursiveButtons[0], &record.recursiveForm);
    exchangeCheckInt(dx, integersBox, &record.integersOnly);
    exchangeCheckInt(dx, stateBox, &record.stateIfGeometric);
    exchangeCheckInt(dx, commonRatioBox, &record.findCommonRatio);
    exchangeCheckInt(dx, firstFiveBox, &record.findFirstFive);
    exchangeCheckInt(dx, nextThreeBox, &record.findNextThree);
    exchangeCheckInt(dx, term8Box, &record.findEighthTerm);
    exchangeCheckInt(dx, randomTermBox, &record.findRandomTerm);
    exchangeCheckInt(dx, explicitBox, &record.writeExplicit);
    exchangeCheckInt(dx, recursiveBox, &record.writeRecursive);
}

// UpdateData(true) reads the widgets into record, normalise() fixes it, and UpdateData(false)
// writes it back, which leaves every item a given kind rules out both disabled and unchecked.
// term8Box and randomTermBox are never disabled.
void MGeometricSequencesTRVOptions::updateControls()
{
    UpdateData(true);
    record.normalise();
    const int given = record.given;
    nextThreeBox->setEnabled(MGeometricSequencesOptionsRecord::allowsNextThree(given));
    firstFiveBox->setEnabled(MGeometricSequencesOptionsRecord::allowsFirstFive(given));
    explicitBox->setEnabled(MGeometricSequencesOptionsRecord::allowsExplicit(given));
    recursiveBox->setEnabled(MGeometricSequencesOptionsRecord::allowsRecursive(given));
    stateBox->setEnabled(MGeometricSequencesOptionsRecord::allowsStateIfGeometric(given));
    commonRatioBox->setEnabled(MGeometricSequencesOptionsRecord::allowsCommonRatio(given));
    // Without this write-back, items cleared by normalise() would still look checked in the
    // dialog.
    UpdateData(false);
}

void MGeometricSequencesTRVOptions::optionsChanged()
{
    updateControls();
    updateExamples();
}

// Each preset sets all eleven fields. Easy gives the first four terms of an integer sequence and
// asks whether it is geometric and for its common ratio.
void MGeometricSequencesTRVOptions::setEasyOptions()
{
    record.given = MGeometricSequencesOptionsRecord::kFirstFourTerms;
    record.recursiveForm = 0;
    record.integersOnly = 1;
    record.stateIfGeometric = 1;
    record.findCommonRatio = 1;
    record.findFirstFive = 0;
    record.findNextThree = 0;
    record.findEighthTerm = 0;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 0;
}

// Medium gives the explicit formula and asks for the first five terms and the 8th term; both are
// allowed for kExplicitFormula.
void MGeometricSequencesTRVOptions::setMediumOptions()
{
    record.given = MGeometricSequencesOptionsRecord::kExplicitFormula;
    record.recursiveForm = 0;
    record.integersOnly = 0;
    record.stateIfGeometric = 0;
    record.findCommonRatio = 0;
    record.findFirstFive = 1;
    record.findNextThree = 0;
    record.findEighthTerm = 1;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 0;
}

// Hard gives two terms and asks only for the recursive formula, which kTwoTerms allows.
void MGeometricSequencesTRVOptions::setHardOptions()
{
    record.given = MGeometricSequencesOptionsRecord::kTwoTerms;
    record.recursiveForm = 0;
    record.integersOnly = 0;
    record.stateIfGeometric = 0;
    record.findCommonRatio = 0;
    record.findFirstFive = 0;
    record.findNextThree = 0;
    record.findEighthTerm = 0;
    record.findRandomTerm = 0;
    record.writeExplicit = 0;
    record.writeRecursive = 1;
}
