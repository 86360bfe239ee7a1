/*
 * Keeps the "General sequences" options consistent and builds their dialog. The record's given and
 * asked-for choices are bound to radio groups whose buttons are added in enum order, so a radio
 * index is the enum value. Each change of options reads the controls into the record, normalises
 * it, enables only the asked-for buttons the given choice allows, and writes the record back
 * before the examples update.
 */
#include "generators/sequences/MGeneralSequencesTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

bool MGeneralSequencesOptionsRecord::allows(int given, int askedFor)
{
    // Five terms shown rule out only asking for the first four; a formula shown rules out the next
    // three terms and both formulas, leaving the kind, the first four, the 10th term and
    // convergence.
    if (given == kFirstFiveTerms)
        return askedFor != kFirstFour;
    return askedFor != kNextThree && askedFor != kExplicit && askedFor != kRecursive;
}

void MGeneralSequencesOptionsRecord::normalise()
{
    keepWithin(given, kFirstFiveTerms, kRecursiveFormula, kFirstFiveTerms);
    keepWithin(recursiveForm, 0, 1, 0);
    keepWithin(askedFor, kKind, kConvergence, kNextThree);
    // The two repairs mirror allows(): a formula given with an excluded ask falls to the 10th term
    // (explicit formula with next three becomes 10th term), and five terms given with the first
    // four falls to the next three.
    if (given != kFirstFiveTerms && !allows(given, askedFor))
        askedFor = kTenthTerm;
    if (given == kFirstFiveTerms && askedFor == kFirstFour)
        askedFor = kNextThree;
}

MGeneralSequencesTRVOptions::MGeneralSequencesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGeneralSequencesTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    givenGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Given", "buttonGroup74",
                      {"IDC_FIRST", "IDC_GIVENEXPLICIT", "IDC_GIVENRECURSIVE"}, givenButtons);
    optionsRow->addWidget(givenGroup);
    auto* formColumn = new QVBoxLayout;
    recursiveGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Recursive_formula", "buttonGroup75",
                      {"IDC_FORMULAN", "IDC_FORMULAn1"}, recursiveButtons);
    formColumn->addWidget(recursiveGroup);
    formColumn->addStretch(1);
    optionsRow->addLayout(formColumn);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup =
        addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup76",
                      {"IDC_DETERMINE", "IDC_FIRSTFOUR", "IDC_NEXT3", "IDC_TERM10", "IDC_EXPLICIT",
                       "IDC_RECURSIVE", "radioButtonConvergentDivergent"},
                      askedButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // The texts are set only after every group exists, since retranslateUi dereferences each
    // button pointer.
    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MGeneralSequencesTRVOptions::~MGeneralSequencesTRVOptions() = default;

void MGeneralSequencesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("General Sequences"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("The first five terms"));
    givenButtons[1]->setText(tr("The explicit formula"));
    givenButtons[2]->setText(tr("The recursive formula"));
    recursiveGroup->setTitle(tr("Recursive formula"));
    recursiveButtons[0]->setText(tr("Written for nth term"));
    recursiveButtons[1]->setText(tr("Written for (n+1) term"));
    complexityGroup->setTitle(tr("Complexity"));
    askedButtons[0]->setText(tr("State if the sequence is arithmetic, geometric, or neither."));
    askedButtons[1]->setText(tr("Find the first four terms"));
    askedButtons[2]->setText(tr("Find the next three terms"));
    askedButtons[3]->setText(tr("Find the 10th term"));
    askedButtons[4]->setText(tr("Write the explicit formula"));
    askedButtons[5]->setText(tr("Write the recursive formula"));
    askedButtons[6]->setText(tr("Determine if the sequence converges or diverges"));
}

void MGeneralSequencesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is bound through its first button, and the index exchanged is the enum
    // value because the buttons follow the enum order.
    exchangeRadioIndex(dx, givenButtons[0], &record.given);
    exchangeRadioIndex(dx, recursiveButtons[0], &record.recursiveForm);
    exchangeRadioIndex(dx, askedButtons[0], &record.askedFor);
}

void MGeneralSequencesTRVOptions::updateControls()
{
    // The controls are read into the record first, so the normalised record written back by
    // UpdateData(false) moves the selection off a choice that is now disabled.
    UpdateData(true);
    record.normalise();
    for (int asked = MGeneralSequencesOptionsRecord::kKind;
         asked <= MGeneralSequencesOptionsRecord::kConvergence; ++asked)
        askedButtons[asked]->setEnabled(
            MGeneralSequencesOptionsRecord::allows(record.given, asked));
    UpdateData(false);
}

void MGeneralSequencesTRVOptions::optionsChanged()
{
    updateControls();
    updateExamples();
}

void MGeneralSequencesTRVOptions::setEasyOptions()
{
    // Each preset pair passes allows(), so normalise() leaves it as set; recursiveForm keeps its
    // current value in every preset.
    record.given = MGeneralSequencesOptionsRecord::kFirstFiveTerms;
    record.askedFor = MGeneralSequencesOptionsRecord::kNextThree;
}

void MGeneralSequencesTRVOptions::setMediumOptions()
{
    record.given = MGeneralSequencesOptionsRecord::kExplicitFormula;
    record.askedFor = MGeneralSequencesOptionsRecord::kFirstFour;
}

void MGeneralSequencesTRVOptions::setHardOptions()
{
    record.given = MGeneralSequencesOptionsRecord::kFirstFiveTerms;
    record.askedFor = MGeneralSequencesOptionsRecord::kRecursive;
}
