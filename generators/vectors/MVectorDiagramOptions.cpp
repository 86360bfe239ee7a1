/*
 * Holds and edits the options of the vector-diagram questions. The record clamps and compares its
 * fields. The dialog builds two boxes of radio buttons and check boxes, moves their states to and
 * from the record in DoDataExchange, and fills the record from three presets. In optionsChanged it
 * reads the widgets first, greys out the method choice where it does not apply and keeps at least
 * one kind of answer ticked.
 */
#include "generators/vectors/MVectorDiagramOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MVectorDiagramOptionsRecord::normalise()
{
    // The last arguments equal the record's initial values: kind 1 (two vectors) and method 0
    // (triangle).
    keepWithin(problemKind, 0, 3, 1);
    keepWithin(diagramMethod, 0, 1, 0);
    // An answer with neither a diagram nor numbers would be empty, so the diagram is switched back
    // on; optionsChanged keeps the same rule on screen.
    if (!drawDiagram && !findMagnitudeDirection)
        drawDiagram = true;
}

bool MVectorDiagramOptionsRecord::operator==(const MVectorDiagramOptionsRecord& other) const
{
    // Every field that forEachField visits takes part, reservedLevel included, so two records that
    // differ only in it compare unequal.
    return drawDiagram == other.drawDiagram &&
           findMagnitudeDirection == other.findMagnitudeDirection &&
           problemKind == other.problemKind && diagramMethod == other.diagramMethod &&
           reservedLevel == other.reservedLevel;
}

MVectorDiagramOptions::MVectorDiagramOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVectorDiagramOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* kinds = new QVBoxLayout(optionsGroup);
    kinds->setObjectName(QStringLiteral("verticalLayout"));
    // Button order gives the problemKind index: 0 components, 1 two vectors, 2 three vectors, 3
    // linear combination.
    const char* kindNames[4] = {"resolveToComp", "resultTwo", "resultTwoPlus", "resultLinearCombo"};
    for (int i = 0; i < 4; ++i) {
        kindButtons[i] = new QRadioButton(optionsGroup);
        kindButtons[i]->setObjectName(QString::fromLatin1(kindNames[i]));
        kinds->addWidget(kindButtons[i]);
    }
    // Checking button 1 matches the record's default kind of two vectors.
    kindButtons[1]->setChecked(true);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    complexity->setObjectName(QStringLiteral("verticalLayout_2"));
    diagramBox = new QCheckBox(complexityGroup);
    diagramBox->setObjectName(QStringLiteral("diagram"));
    complexity->addWidget(diagramBox);
    const char* methodNames[2] = {"triangleDiagram", "parallelDiagram"};
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        // A fixed 20-unit spacer indents each method button under the diagram box. Both buttons
        // still have complexityGroup as parent, so Qt's auto-exclusivity makes them one radio
        // group even though each sits in its own row layout.
        row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        methodButtons[i] = new QRadioButton(complexityGroup);
        methodButtons[i]->setObjectName(QString::fromLatin1(methodNames[i]));
        row->addWidget(methodButtons[i]);
        complexity->addLayout(row);
    }
    methodButtons[0]->setChecked(true);
    magnitudeBox = new QCheckBox(complexityGroup);
    magnitudeBox->setObjectName(QStringLiteral("magnitudeDirection"));
    complexity->addWidget(magnitudeBox);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(978, 468);
    initCommonControls();
}

MVectorDiagramOptions::~MVectorDiagramOptions() = default;

void MVectorDiagramOptions::retranslateUi()
{
    setWindowTitle(tr("Vector Diagrams"));
    optionsGroup->setTitle(tr("Options"));
    kindButtons[0]->setText(tr("Resolve vector to rectangular components"));
    kindButtons[1]->setText(tr("Resultant of two vectors"));
    kindButtons[2]->setText(tr("Resultant of more than two vectors"));
    kindButtons[3]->setText(tr("Resultant of linear combination"));
    complexityGroup->setTitle(tr("Complexity"));
    diagramBox->setText(tr("Draw a diagram"));
    methodButtons[0]->setText(tr("Triangle method"));
    methodButtons[1]->setText(tr("Parallelogram method"));
    magnitudeBox->setText(tr("Find the magnitude and direction angle"));
}

void MVectorDiagramOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged through its first button and an int index; the two check boxes
    // map to the two answer flags.
    exchangeCheckBool(dx, magnitudeBox, &record.findMagnitudeDirection);
    exchangeCheckBool(dx, diagramBox, &record.drawDiagram);
    exchangeRadioIndex(dx, methodButtons[0], &record.diagramMethod);
    exchangeRadioIndex(dx, kindButtons[0], &record.problemKind);
}

namespace {

// Every preset asks for a triangle-method diagram without numbers and differs only in kind and
// stored level.
void assignPreset(MVectorDiagramOptionsRecord& r, int kind, int level)
{
    r.problemKind = kind;
    r.reservedLevel = level;
    r.drawDiagram = true;
    r.findMagnitudeDirection = false;
    r.diagramMethod = 0;
}

} // namespace

void MVectorDiagramOptions::setEasyOptions()
{
    assignPreset(record, 1, 0);
}

void MVectorDiagramOptions::setMediumOptions()
{
    assignPreset(record, 2, 1);
}

void MVectorDiagramOptions::setHardOptions()
{
    assignPreset(record, 3, 0);
}

void MVectorDiagramOptions::optionsChanged()
{
    UpdateData(true);
    MVectorDiagramOptionsRecord& r = record;
    // The method choice is live only for two-vector resultants (kinds 1 and 3) whose answer draws
    // a diagram; kind 2, or an unticked diagram box, greys both buttons.
    const bool methods = (r.problemKind == 1 || r.problemKind == 3) && r.drawDiagram;
    for (QRadioButton* b : methodButtons)
        b->setEnabled(methods);
    // An answer always shows a diagram or numbers.
    if (!r.drawDiagram && !r.findMagnitudeDirection) {
        // UpdateData has already run, so the box is re-ticked and the record is patched directly
        // to match.
        diagramBox->setChecked(true);
        for (QRadioButton* b : methodButtons)
            b->setEnabled(true);
        r.drawDiagram = true;
    }
    // For kind 0 the numeric answer is the two components rather than a resultant, so the box's
    // wording follows the kind.
    magnitudeBox->setText(r.problemKind == 0
                              ? QStringLiteral("Find the magnitude of the component vectors")
                              : QStringLiteral("Find the magnitude and direction angle"));
    updateExamples();
}
