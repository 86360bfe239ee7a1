/*
 * Lays out the "Fundamental Identities" options dialog and ties its four radio buttons to
 * record.complexity. The constructor builds the shared trig form and adds the complexity group
 * with a spacer below it. It then calls retranslateUi and initCommonControls. optionsChanged reads
 * the controls back. For a proof kind it forces free response, disables the type group and shows
 * one sample.
 */
#include "generators/identities/MFundmentalIdentitiesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MFundmentalIdentitiesOptions::MFundmentalIdentitiesOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MFundmentalIdentitiesOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);
    // The button names are given in the order of the complexity values 0 to 3, and the buttons
    // land in complexityButtons in that order.
    m_complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "complexityGroup",
        {"cofunctionOddEven", "pythagorean", "proveEasy", "proveHard"}, complexityButtons);
    form.topicPane->addWidget(m_complexityGroup);
    form.topicPane->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
    resize(950, 429);
    initCommonControls();
}

MFundmentalIdentitiesOptions::~MFundmentalIdentitiesOptions() = default;

void MFundmentalIdentitiesOptions::retranslateUi()
{
    setWindowTitle(tr("Fundamental Identities"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Use the cofunction and odd-even identities"));
    complexityButtons[1]->setText(tr("Use the Pythagorean identities"));
    complexityButtons[2]->setText(tr("Prove a given identity"));
    complexityButtons[3]->setText(tr("Prove a given identity, harder"));
}

void MFundmentalIdentitiesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The checked button's index, counted from complexityButtons[0], is exchanged with
    // record.complexity.
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MFundmentalIdentitiesOptions::setEasyOptions()
{
    record.complexity = MFundmentalIdentitiesOptionsRecord::kCofunctionOddEven;
}

void MFundmentalIdentitiesOptions::setMediumOptions()
{
    // Medium skips the Pythagorean kind and goes to the plain proof.
    record.complexity = MFundmentalIdentitiesOptionsRecord::kProve;
}

void MFundmentalIdentitiesOptions::setHardOptions()
{
    record.complexity = MFundmentalIdentitiesOptionsRecord::kProveHarder;
}

void MFundmentalIdentitiesOptions::optionsChanged()
{
    // Reads the controls into record before isProof looks at complexity.
    UpdateData(true);
    const bool proof = record.isProof();
    if (proof) {
        // A proof has no wrong choices.
        answerFormatIndex = 0;
        if (freeResponseButton)
            freeResponseButton->setChecked(true);
    }
    // The type group is looked up by object name and left alone when absent.
    if (QWidget* typeGroup = findChild<QWidget*>(QStringLiteral("typeGroup")))
        typeGroup->setEnabled(!proof);
    setNumExamples(proof ? 1 : 4);
    updateExamples();
}
