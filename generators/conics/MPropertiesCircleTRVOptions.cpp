/*
 * Implements the circle options record and its dialog. normalise puts stored values back in range
 * and applies the rules that updateControls enforces live: a question always asks at least for the
 * sketch, and the blank graph and the center mark are cleared when there is no sketch. The dialog
 * builds its widgets, labels them in retranslateUi and maps each one to a record field in
 * DoDataExchange; optionsChanged reruns the rules and refreshes the examples. The three presets
 * write the fields directly.
 */
#include "generators/conics/MPropertiesCircleTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

void MPropertiesCircleTRVOptionsRecord::normalise()
{
    // A given form outside 0 to 2 becomes 0, standard form.
    keepWithin(givenForm, 0, 2, 0);
    // Each flag is folded to 0 or 1, so two records with the same boxes ticked compare equal.
    for (int* flag : {&centerAtOrigin, &provideGraph, &sketchGraph, &identifyCenter,
                      &identifyRadius, &markOnGraph})
        *flag = zeroOrOne(*flag);
    // The sketch is forced on first, so the clearing below never leaves a record that asks
    // nothing.
    if (!sketchGraph && !identifyCenter && !identifyRadius)
        sketchGraph = 1;
    if (!sketchGraph) {
        provideGraph = 0;
        markOnGraph = 0;
    }
}

bool MPropertiesCircleTRVOptionsRecord::operator==(
    const MPropertiesCircleTRVOptionsRecord& other) const
{
    return givenForm == other.givenForm && centerAtOrigin == other.centerAtOrigin &&
           provideGraph == other.provideGraph && sketchGraph == other.sketchGraph &&
           identifyCenter == other.identifyCenter && identifyRadius == other.identifyRadius &&
           markOnGraph == other.markOnGraph;
}

namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MPropertiesCircleTRVOptions::MPropertiesCircleTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPropertiesCircleTRVOptions"));
    // The trig options form supplies the shared frame; topicPane is the pane that receives this
    // topic's group.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 575);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* column = new QVBoxLayout(optionsGroup);
    // formButtons holds the buttons in the order listed: index 0 standard, 1 general conic and 2
    // any, matching givenForm.
    givenGroup = addRadioGroup(this, optionsGroup, "groupBox_Given_Equation", "buttonGroup4",
                               {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"}, formButtons);
    column->addWidget(givenGroup);
    originBox = named(new QCheckBox(optionsGroup), "IDC_ORIGIN");
    column->addWidget(originBox);

    tasksGroup = named(new QGroupBox(optionsGroup), "groupBox_Student_has_to");
    auto* grid = new QGridLayout(tasksGroup);
    sketchBox = named(new QCheckBox(tasksGroup), "IDC_SKETCH");
    grid->addWidget(sketchBox, 0, 0);
    provideGraphBox = named(new QCheckBox(tasksGroup), "IDC_PROVIDEGAPH");
    grid->addWidget(provideGraphBox, 0, 1);
    markBox = named(new QCheckBox(tasksGroup), "IDC_MARKCENTER");
    grid->addWidget(markBox, 1, 1);
    identifyLabel = named(new QLabel(tasksGroup), "label_4");
    grid->addWidget(identifyLabel, 2, 0);
    centerBox = named(new QCheckBox(tasksGroup), "IDC_CENTER");
    grid->addWidget(centerBox, 3, 0);
    radiusBox = named(new QCheckBox(tasksGroup), "IDC_RADIUS");
    grid->addWidget(radiusBox, 4, 0);
    column->addWidget(tasksGroup);
    form.topicPane->addWidget(optionsGroup);

    retranslateUi();
    // Every task box starts checked, which matches the record's defaults, while the origin box
    // stays unchecked to match centerAtOrigin 0.
    for (QCheckBox* box : {provideGraphBox, sketchBox, centerBox, radiusBox, markBox})
        box->setChecked(true);
    resize(897, 642);
    initCommonControls();
}

MPropertiesCircleTRVOptions::~MPropertiesCircleTRVOptions() = default;

void MPropertiesCircleTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Properties of Circles"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given Equation"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
    formButtons[2]->setText(tr("Any"));
    originBox->setText(tr("Center at origin"));
    tasksGroup->setTitle(tr("Student has to"));
    sketchBox->setText(tr("Sketch a graph"));
    provideGraphBox->setText(tr("(Provide graph for student)"));
    markBox->setText(tr("Mark center on graph"));
    identifyLabel->setText(tr("Identify the..."));
    centerBox->setText(tr("Center"));
    radiusBox->setText(tr("Radius"));
}

void MPropertiesCircleTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formButtons[0], &record.givenForm);
    exchangeCheckInt(dx, originBox, &record.centerAtOrigin);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, sketchBox, &record.sketchGraph);
    exchangeCheckInt(dx, centerBox, &record.identifyCenter);
    exchangeCheckInt(dx, radiusBox, &record.identifyRadius);
    exchangeCheckInt(dx, markBox, &record.markOnGraph);
}

// Reads the boxes and re-ticks the sketch when nothing would be asked. Without a sketch, it
// unticks and disables the blank-graph and mark boxes. The widgets and the record are changed
// together, so no write-back is needed.
void MPropertiesCircleTRVOptions::updateControls()
{
    UpdateData(true);
    if (!record.sketchGraph && !record.identifyCenter && !record.identifyRadius) {
        record.sketchGraph = 1;
        sketchBox->setChecked(true);
    }
    const bool sketch = record.sketchGraph != 0;
    if (!sketch) {
        record.provideGraph = 0;
        record.markOnGraph = 0;
        provideGraphBox->setChecked(false);
        markBox->setChecked(false);
    }
    provideGraphBox->setEnabled(sketch);
    markBox->setEnabled(sketch);
}

void MPropertiesCircleTRVOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Easy gives standard form and a center at the origin, with a sketch on a given graph, the center
// marked and no property to find.
void MPropertiesCircleTRVOptions::setEasyOptions()
{
    record.givenForm = 0;
    record.centerAtOrigin = 1;
    record.provideGraph = 1;
    record.sketchGraph = 1;
    record.identifyCenter = 0;
    record.identifyRadius = 0;
    record.markOnGraph = 1;
}

void MPropertiesCircleTRVOptions::setMediumOptions()
{
    record.givenForm = 0;
    record.centerAtOrigin = 0;
    record.provideGraph = 1;
    record.sketchGraph = 1;
    record.identifyCenter = 1;
    record.identifyRadius = 1;
    record.markOnGraph = 1;
}

void MPropertiesCircleTRVOptions::setHardOptions()
{
    // Hard is medium with any given form.
    setMediumOptions();
    record.givenForm = 2;
}
