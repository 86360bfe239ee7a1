/*
 * Holds and edits the dot-product options. The record clamps its fields and removes combinations
 * the graph form cannot ask. The dialog builds two radio groups numbered by id plus the
 * orthogonal-sum box, exchanges them with the record and fills the record from three presets. In
 * optionsChanged it disables whatever the current form or problem rules out, with the same graph
 * rule as normalise, so the stored options and the shown ones agree.
 */
#include "generators/vectors/MVectorDotOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void MVectorDotOptionsRecord::normalise()
{
    keepWithin(vectorGivenIn, kComponentForm, kGraph, kComponentForm);
    keepWithin(problemKind, kDotProduct, kProjection, kDotProduct);
    // A graph is drawn only for the dot product or the angle; e.g. graph with projection becomes
    // kAngleBetween and, on the next line, loses orthogonalSum.
    if (vectorGivenIn == kGraph &&
        (problemKind == kParallelOrthogonal || problemKind == kProjection))
        problemKind = kAngleBetween;
    // The orthogonal sum is asked only with a projection.
    if (problemKind != kProjection)
        orthogonalSum = false;
}

bool MVectorDotOptionsRecord::operator==(const MVectorDotOptionsRecord& other) const
{
    return orthogonalSum == other.orthogonalSum && vectorGivenIn == other.vectorGivenIn &&
           problemKind == other.problemKind;
}

MVectorDotOptions::MVectorDotOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVectorDotOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    givenGroup = new QGroupBox(this);
    givenGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* given = new QVBoxLayout(givenGroup);
    auto* givenButtonGroup = new QButtonGroup(this);
    givenButtonGroup->setObjectName(QStringLiteral("buttonGroup_Given"));
    const char* givenNames[3] = {"componentForm", "linearComboForm", "asGraph"};
    for (int i = 0; i < 3; ++i) {
        givenButtons[i] = new QRadioButton(givenGroup);
        givenButtons[i]->setObjectName(QString::fromLatin1(givenNames[i]));
        // Button ids 0 to 2 equal the vectorGivenIn constants, which optionsChanged also uses to
        // index givenButtons.
        givenButtonGroup->addButton(givenButtons[i], i);
        given->addWidget(givenButtons[i]);
    }
    givenButtons[0]->setChecked(true);
    form.topicPane->addWidget(givenGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    auto* problemButtonGroup = new QButtonGroup(this);
    problemButtonGroup->setObjectName(QStringLiteral("buttonGroup_Complexity"));
    const char* problemNames[4] = {"dotProduct", "isOrthagonal", "angleBetween",
                                   "vectorProjection"};
    for (int i = 0; i < 4; ++i) {
        problemButtons[i] = new QRadioButton(complexityGroup);
        problemButtons[i]->setObjectName(QString::fromLatin1(problemNames[i]));
        // Ids 0 to 3 follow the problemKind constants, kDotProduct to kProjection.
        problemButtonGroup->addButton(problemButtons[i], i);
        complexity->addWidget(problemButtons[i]);
    }
    problemButtons[0]->setChecked(true);
    orthogonalSumBox = new QCheckBox(complexityGroup);
    orthogonalSumBox->setObjectName(QStringLiteral("writeOrthagonalSum"));
    complexity->addWidget(orthogonalSumBox);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    // Disabled from the start because the default problem is the dot product, not a projection.
    orthogonalSumBox->setEnabled(false);
    resize(980, 483);
    initCommonControls();
}

MVectorDotOptions::~MVectorDotOptions() = default;

void MVectorDotOptions::retranslateUi()
{
    setWindowTitle(tr("Dot Products"));
    givenGroup->setTitle(tr("Vector Given In"));
    givenButtons[0]->setText(tr("Component form"));
    givenButtons[1]->setText(tr("Linear combination form"));
    givenButtons[2]->setText(tr("Graph"));
    complexityGroup->setTitle(tr("Complexity"));
    problemButtons[0]->setText(tr("Find the dot product of two vectors"));
    problemButtons[1]->setText(tr("State if two vectors are parallel, orthogonal, neither"));
    problemButtons[2]->setText(tr("Find the angle between two vectors"));
    problemButtons[3]->setText(tr("Find the vector projection of u onto v"));
    orthogonalSumBox->setText(tr("Write u as the sum of two orthogonal vectors"));
}

void MVectorDotOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, orthogonalSumBox, &record.orthogonalSum);
    exchangeRadioIndex(dx, givenButtons[0], &record.vectorGivenIn);
    exchangeRadioIndex(dx, problemButtons[0], &record.problemKind);
}

// Each preset sets all three exchanged fields; medium pairs the graph with the angle, one of the
// two problems a graph allows.
void MVectorDotOptions::setEasyOptions()
{
    record.orthogonalSum = false;
    record.vectorGivenIn = MVectorDotOptionsRecord::kComponentForm;
    record.problemKind = MVectorDotOptionsRecord::kDotProduct;
}

void MVectorDotOptions::setMediumOptions()
{
    record.orthogonalSum = false;
    record.vectorGivenIn = MVectorDotOptionsRecord::kGraph;
    record.problemKind = MVectorDotOptionsRecord::kAngleBetween;
}

void MVectorDotOptions::setHardOptions()
{
    record.orthogonalSum = false;
    record.vectorGivenIn = MVectorDotOptionsRecord::kComponentForm;
    record.problemKind = MVectorDotOptionsRecord::kProjection;
}

void MVectorDotOptions::optionsChanged()
{
    UpdateData(true);
    // Read from the buttons, because the checks below change buttons after UpdateData has run.
    const bool projection = problemButtons[MVectorDotOptionsRecord::kProjection]->isChecked();
    orthogonalSumBox->setEnabled(projection);
    if (!projection)
        orthogonalSumBox->setChecked(false);
    QRadioButton* parallel = problemButtons[MVectorDotOptionsRecord::kParallelOrthogonal];
    QRadioButton* projectionButton = problemButtons[MVectorDotOptionsRecord::kProjection];
    // The graph form moves a parallel or projection choice to the angle and disables those two
    // buttons and the sum box.
    if (givenButtons[MVectorDotOptionsRecord::kGraph]->isChecked()) {
        if (parallel->isChecked() || projectionButton->isChecked())
            problemButtons[MVectorDotOptionsRecord::kAngleBetween]->setChecked(true);
        parallel->setEnabled(false);
        projectionButton->setEnabled(false);
        orthogonalSumBox->setChecked(false);
        orthogonalSumBox->setEnabled(false);
    } else {
        parallel->setEnabled(true);
        projectionButton->setEnabled(true);
    }
    // A second UpdateData pulls these programmatic changes back into the record before the
    // examples are refreshed.
    UpdateData(true);
    updateExamples();
}
