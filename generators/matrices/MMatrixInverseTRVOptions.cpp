/*
 * Checks and edits the options of the inverse-matrix topic. normalise keeps the two radio indexes
 * within 0..1 and passes both check-box values through zeroOrOne. The dialog lays out the size and
 * kind radio groups next to two check boxes, and the preset methods fill the record.
 */
#include "generators/matrices/MMatrixInverseTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// An out-of-range size falls back to 2x2, and an out-of-range kind falls back to finding the
// inverse.
void MMatrixInverseOptionsRecord::normalise()
{
    keepWithin(threeByThree, 0, 1, 0);
    keepWithin(findInverse, 0, 1, 1);
    keepDeterminantFactored = zeroOrOne(keepDeterminantFactored);
    smallDeterminants = zeroOrOne(smallDeterminants);
}

MMatrixInverseTRVOptions::MMatrixInverseTRVOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MMatrixInverseTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(m_optionsGroup);
    row->setSpacing(12);
    m_sizeGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Matrix_Size", "buttonGroup5",
                                {"IDC_TWOBYTWO", "IDC_THREE"}, sizeButtons);
    row->addWidget(m_sizeGroup);
    auto* checks = new QVBoxLayout;
    factorBox = addCheckBox(m_optionsGroup, checks, "IDC_FACTOR");
    smallBox = addCheckBox(m_optionsGroup, checks, "IDC_SMALL");
    row->addLayout(checks);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup6",
                                      {"IDC_DETERMINE", "IDC_INVERSE"}, kindButtons);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MMatrixInverseTRVOptions::~MMatrixInverseTRVOptions() = default;

void MMatrixInverseTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Inverse Matrices"));
    m_optionsGroup->setTitle(tr("Options"));
    m_sizeGroup->setTitle(tr("Matrix Size"));
    sizeButtons[0]->setText(tr("2\u00D72 matrices"));
    sizeButtons[1]->setText(tr("3\u00D73 matrices"));
    factorBox->setText(tr("Keep determinant factored out"));
    smallBox->setText(tr("Use matrices with small determinants"));
    m_complexityGroup->setTitle(tr("Complexity"));
    kindButtons[0]->setText(tr("Determine whether inverse exists"));
    kindButtons[1]->setText(tr("Find inverse if it exists"));
}

void MMatrixInverseTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group stores the checked index. threeByThree is 0 for 2x2 and 1 for 3x3, and
    // findInverse is 0 for deciding whether an inverse exists and 1 for finding it.
    exchangeRadioIndex(dx, sizeButtons[0], &record.threeByThree);
    exchangeRadioIndex(dx, kindButtons[0], &record.findInverse);
    exchangeCheckInt(dx, factorBox, &record.keepDeterminantFactored);
    exchangeCheckInt(dx, smallBox, &record.smallDeterminants);
}

// Only size and kind are set, so both check boxes keep their current values. The factored box has
// no effect on yes/no answers, but the small-determinant box still limits the drawn matrices.
void MMatrixInverseTRVOptions::setEasyOptions()
{
    record.threeByThree = 0;
    record.findInverse = 0;
}

void MMatrixInverseTRVOptions::setMediumOptions()
{
    record.threeByThree = 0;
    record.findInverse = 1;
    record.keepDeterminantFactored = 1;
    record.smallDeterminants = 0;
}

// A 3x3 matrix with the inverse written in full rather than factored, and determinants of at most
// 10.
void MMatrixInverseTRVOptions::setHardOptions()
{
    record.threeByThree = 1;
    record.findInverse = 1;
    record.keepDeterminantFactored = 0;
    record.smallDeterminants = 1;
}
