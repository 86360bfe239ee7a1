/*
 * Builds the options dialog for the partial-fraction topic. It has three Never, Sometimes, Always
 * radio groups for proper, repeated and irreducible factors, a factored-denominator check box, and
 * a check box for each count of two, three or four factors. DoDataExchange binds each control to
 * one record field, and the presets set every field. optionsChanged reads the controls and
 * re-checks two factors when none is left, then refreshes the examples. normalise pulls
 * out-of-range frequencies back into range.
 */
#include "generators/matrices/MPartialFractionsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The form starts with no button of the group checked; the exchange checks
// the one the options hold.
void clearGroup(QRadioButton** buttons)
{
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // switched off while the buttons are cleared and then restored.
    QButtonGroup* group = buttons[0]->group();
    if (group)
        group->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        buttons[i]->setChecked(false);
    if (group)
        group->setExclusive(true);
}

} // namespace

void MPartialFractionsOptionsRecord::normalise()
{
    // Out-of-range proper and repeated frequencies fall back to Sometimes, and irreducible falls
    // back to Never.
    keepWithin(properFrequency, kNever, kAlways, kSometimes);
    keepWithin(repeatedFrequency, kNever, kAlways, kSometimes);
    keepWithin(irreducibleFrequency, kNever, kAlways, kNever);
}

MPartialFractionsOptions::MPartialFractionsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPartialFractionsOptions"));
    // The form's topic pane receives both group boxes below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 412);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(m_optionsGroup);
    auto* row = new QHBoxLayout;
    m_properGroup = addRadioGroup(this, m_optionsGroup, "groupBox", "buttonGroupProper",
                                  {"properNever", "properSometimes", "properAlways"}, properButtons);
    row->addWidget(m_properGroup);
    m_repeatGroup = addRadioGroup(this, m_optionsGroup, "groupBox_2", "buttonGroupRepeat",
                                  {"repeatNever", "repeatSometimes", "repeatAlways"}, repeatButtons);
    row->addWidget(m_repeatGroup);
    m_irreducibleGroup =
        addRadioGroup(this, m_optionsGroup, "groupBox_3", "buttonGroupIrreducible",
                      {"irreducibleNever", "irreducibleSometimes", "irreducibleAlways"},
                      irreducibleButtons);
    row->addWidget(m_irreducibleGroup);
    column->addLayout(row);
    factoredBox = addCheckBox(m_optionsGroup, column, "factored");
    form.topicPane->addWidget(m_optionsGroup);
    for (QRadioButton** buttons : {properButtons, repeatButtons, irreducibleButtons})
        clearGroup(buttons);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* counts = new QVBoxLayout(m_complexityGroup);
    // Indexes 0, 1 and 2 stand for two, three and four factors, the order DoDataExchange and
    // optionsChanged rely on.
    countBoxes[0] = addCheckBox(m_complexityGroup, counts, "twoFactors");
    countBoxes[1] = addCheckBox(m_complexityGroup, counts, "threeFactors");
    countBoxes[2] = addCheckBox(m_complexityGroup, counts, "fourFactors");
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(912, 477);
    initCommonControls();
}

MPartialFractionsOptions::~MPartialFractionsOptions() = default;

void MPartialFractionsOptions::retranslateUi()
{
    setWindowTitle(tr("Partial Fraction Decomposition"));
    m_optionsGroup->setTitle(tr("Options"));
    m_properGroup->setTitle(tr("Proper"));
    m_repeatGroup->setTitle(tr("Repeated factors"));
    m_irreducibleGroup->setTitle(tr("Irreducible quadratic factors"));
    for (QRadioButton** buttons : {properButtons, repeatButtons, irreducibleButtons}) {
        buttons[0]->setText(tr("Never"));
        buttons[1]->setText(tr("Sometimes"));
        buttons[2]->setText(tr("Always"));
    }
    factoredBox->setText(tr("Denominator is factored"));
    m_complexityGroup->setTitle(tr("Complexity"));
    countBoxes[0]->setText(tr("Two factors"));
    countBoxes[1]->setText(tr("Three factors"));
    countBoxes[2]->setText(tr("Four factors"));
}

void MPartialFractionsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, factoredBox, &record.factoredDenominator);
    exchangeCheckBool(dx, countBoxes[0], &record.twoFactors);
    exchangeCheckBool(dx, countBoxes[1], &record.threeFactors);
    exchangeCheckBool(dx, countBoxes[2], &record.fourFactors);
    // Each radio index follows its group's creation order: Never, Sometimes, Always.
    exchangeRadioIndex(dx, properButtons[0], &record.properFrequency);
    exchangeRadioIndex(dx, repeatButtons[0], &record.repeatedFrequency);
    exchangeRadioIndex(dx, irreducibleButtons[0], &record.irreducibleFrequency);
}

void MPartialFractionsOptions::setEasyOptions()
{
    // Easy uses factored denominators, only two factors, always proper, and no repeated or
    // irreducible factors.
    record.factoredDenominator = true;
    record.twoFactors = true;
    record.threeFactors = false;
    record.fourFactors = false;
    record.properFrequency = MPartialFractionsOptionsRecord::kAlways;
    record.repeatedFrequency = MPartialFractionsOptionsRecord::kNever;
    record.irreducibleFrequency = MPartialFractionsOptionsRecord::kNever;
}

void MPartialFractionsOptions::setMediumOptions()
{
    // Medium uses an unfactored denominator and two or three factors. Repeated factors and
    // improper fractions come sometimes, with still no irreducible quadratics.
    record.factoredDenominator = false;
    record.twoFactors = true;
    record.threeFactors = true;
    record.fourFactors = false;
    record.properFrequency = MPartialFractionsOptionsRecord::kSometimes;
    record.repeatedFrequency = MPartialFractionsOptionsRecord::kSometimes;
    record.irreducibleFrequency = MPartialFractionsOptionsRecord::kNever;
}

void MPartialFractionsOptions::setHardOptions()
{
    // Hard uses four factors only, never proper, with repeated and irreducible factors each
    // sometimes.
    record.factoredDenominator = false;
    record.twoFactors = false;
    record.threeFactors = false;
    record.fourFactors = true;
    record.properFrequency = MPartialFractionsOptionsRecord::kNever;
    record.repeatedFrequency = MPartialFractionsOptionsRecord::kSometimes;
    record.irreducibleFrequency = MPartialFractionsOptionsRecord::kSometimes;
}

void MPartialFractionsOptions::optionsChanged()
{
    // The controls are read first, so the check below sees the boxes as the user left them.
    UpdateData(true);
    // At least one count stays enabled. When all three are unchecked, two factors is set in the
    // record and checked in its box directly, since no UpdateData(false) follows.
    if (!record.twoFactors && !record.threeFactors && !record.fourFactors) {
        record.twoFactors = true;
        countBoxes[0]->setChecked(true);
    }
    updateExamples();
}
