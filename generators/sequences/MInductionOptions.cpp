/*
 * Keeps the induction options record consistent and builds its dialog: three radio buttons pick
 * the kind of statement, and four check boxes pick whether the answer is the whole proof or some
 * of the anchor, hypothesis and inductive steps. DoDataExchange pairs each widget with a record
 * field. When a box is clicked, optionsChanged compares the boxes with the fields from the last
 * exchange to tell which side was just ticked, unticks the other side, and then reads the boxes
 * back into the record.
 */
#include "generators/sequences/MInductionOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MInductionOptionsRecord::normalise()
{
    keepWithin(statementType, kSummation, kInequality, kSummation);
    // The whole proof wins when it is set together with single steps. For example, proof plus the
    // anchor step is stored as the proof alone.
    if (writeProof) {
        writeAnchorStep = false;
        writeHypothesis = false;
        writeInductiveStep = false;
    } else if (!writeAnchorStep && !writeHypothesis && !writeInductiveStep) {
        writeAnchorStep = true;
    }
}

MInductionOptions::MInductionOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MInductionOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 425);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsColumn = new QVBoxLayout(optionsGroup);
    optionsColumn->setObjectName(QStringLiteral("verticalLayout"));
    // The buttons are made in the order kSummation, kDivisibility, kInequality, so a button's
    // position in the group matches the statementType value it stands for.
    const char* names[] = {"summation", "divisibility", "inequality"};
    for (int i = 0; i < 3; ++i) {
        statementButtons[i] = new QRadioButton(optionsGroup);
        statementButtons[i]->setObjectName(QLatin1String(names[i]));
        optionsColumn->addWidget(statementButtons[i]);
    }
    // The first button is ticked so that a statement kind is selected before any exchange has run.
    statementButtons[0]->setChecked(true);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(complexityGroup);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    anchorBox = addCheckBox(complexityGroup, column, "baseCase");
    hypothesisBox = addCheckBox(complexityGroup, column, "indHypothesis");
    stepBox = addCheckBox(complexityGroup, column, "indFirstStep");
    proofBox = addCheckBox(complexityGroup, column, "proof");
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(947, 492);
    initCommonControls();
    // Proofs are written out: no multiple choice.
    if (QWidget* type = findChild<QWidget*>(QStringLiteral("typeGroup")))
        type->hide();
}

MInductionOptions::~MInductionOptions() = default;

void MInductionOptions::retranslateUi()
{
    setWindowTitle(tr("Mathematical Induction"));
    optionsGroup->setTitle(tr("Options"));
    statementButtons[0]->setText(tr("Summation"));
    statementButtons[1]->setText(tr("Divisibility"));
    statementButtons[2]->setText(tr("Inequality"));
    complexityGroup->setTitle(tr("Complexity"));
    anchorBox->setText(tr("Write the anchor step"));
    hypothesisBox->setText(tr("Write the inductive hypothesis"));
    stepBox->setText(tr("Write the inductive step"));
    proofBox->setText(tr("Write the proof"));
}

void MInductionOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The first button stands for the whole group; the checked button's position is exchanged with
    // statementType.
    exchangeRadioIndex(dx, statementButtons[0], &record.statementType);
    exchangeCheckBool(dx, proofBox, &record.writeProof);
    exchangeCheckBool(dx, stepBox, &record.writeInductiveStep);
    exchangeCheckBool(dx, hypothesisBox, &record.writeHypothesis);
    exchangeCheckBool(dx, anchorBox, &record.writeAnchorStep);
}

void MInductionOptions::optionsChanged()
{
    // The fields still hold the last exchange; the boxes show the click.
    const bool stepChecked =
        anchorBox->isChecked() || hypothesisBox->isChecked() || stepBox->isChecked();
    if (record.writeProof && stepChecked) {
        proofBox->setChecked(false);
    } else if ((record.writeAnchorStep || record.writeInductiveStep || record.writeHypothesis) &&
               proofBox->isChecked()) {
        anchorBox->setChecked(false);
        stepBox->setChecked(false);
        hypothesisBox->setChecked(false);
    }
    // If the click left every box empty, the anchor step is ticked again, so there is always
    // something to write.
    if (!proofBox->isChecked() && !anchorBox->isChecked() && !hypothesisBox->isChecked() &&
        !stepBox->isChecked()) {
        anchorBox->setChecked(true);
        record.writeAnchorStep = true;
    }
    // Only after the boxes are settled is the record read from them, so it never holds the proof
    // together with a step.
    UpdateData(true);
    updateExamples();
}
