/*
 * Holds the rules and the dialog for the ellipse-properties options. The record's normalise and
 * the dialog's updateControls enforce the same dependencies: the sketch is forced on when nothing
 * else is asked, the marks need the sketch and an asked point, and the blank graph needs the
 * sketch. The dialog builds its widgets by object name and moves values between widgets and record
 * through DoDataExchange. The three presets write the record fields directly. optionsChanged pulls
 * the widget state, reapplies the rules, pulls again and refreshes the examples.
 */
#include "generators/conics/MPropertiesEllipseTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

// Counts the eight identify flags that are nonzero, so a flag not yet normalised to 1 still counts
// once; for example, vertices and foci alone give 2.
int MPropertiesEllipseTRVOptionsRecord::propertyCount() const
{
    int n = 0;
    for (int flag : {identifyVertices, identifyFoci, identifyCoVertices, identifyCenter,
                     identifyMajorAxis, identifyMinorAxis, identifyLatusRectum,
                     identifyEccentricity})
        n += flag ? 1 : 0;
    return n;
}

// Only the four point properties count here, because only points can be marked on the graph;
// lengths and eccentricity are not marked.
bool MPropertiesEllipseTRVOptionsRecord::asksPoints() const
{
    return identifyVertices || identifyFoci || identifyCoVertices || identifyCenter;
}

void MPropertiesEllipseTRVOptionsRecord::normalise()
{
    keepWithin(givenForm, 0, 2, 0);
    // Flags become 0 or 1 before the rules below, so the rules and later comparisons see clean
    // values.
    for (int* flag : {&centerAtOrigin, &provideGraph, &sketchGraph, &markOnGraph,
                      &identifyVertices, &identifyFoci, &identifyCoVertices, &identifyCenter,
                      &identifyMajorAxis, &identifyMinorAxis, &identifyLatusRectum,
                      &identifyEccentricity})
        *flag = zeroOrOne(*flag);
    // The order matters: the sketch is forced on first, so the next two rules see it. With every
    // flag zero, the sketch becomes 1, the marks stay 0 because no point is asked, and
    // provideGraph keeps its value.
    if (!sketchGraph && propertyCount() == 0)
        sketchGraph = 1;
    if (!sketchGraph || !asksPoints())
        markOnGraph = 0;
    if (!sketchGraph)
        provideGraph = 0;
}

// Compares field by field through forEachField. That method takes non-const references, which is
// why both sides are copied first.
bool MPropertiesEllipseTRVOptionsRecord::operator==(
    const MPropertiesEllipseTRVOptionsRecord& other) const
{
    MPropertiesEllipseTRVOptionsRecord a = *this;
    MPropertiesEllipseTRVOptionsRecord b = other;
    bool same = true;
    std::vector<int> left;
    a.forEachField([&](int& v) { left.push_back(v); });
    size_t i = 0;
    // Both visits walk the same field list, so i stays within left. After a mismatch, the
    // short-circuit skips the remaining comparisons and same stays false.
    b.forEachField([&](int& v) { same = same && left[i++] == v; });
    return same;
}

namespace {

// Gives the widget its object name and returns it, so a widget can be created, named and stored in
// one expression.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MPropertiesEllipseTRVOptions::MPropertiesEllipseTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPropertiesEllipseTRVOptions"));
    // The shared form supplies topicPane, which receives this topic's options group further down.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 575);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* column = new QVBoxLayout(optionsGroup);
    // The button order matches givenForm 0, 1 and 2, which DoDataExchange exchanges as an index
    // from the first button.
    givenGroup = addRadioGroup(this, optionsGroup, "groupBox_Given_Equation", "buttonGroup2",
                               {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"}, formButtons);
    column->addWidget(givenGroup);
    originBox = named(new QCheckBox(optionsGroup), "IDC_ORIGIN");
    column->addWidget(originBox);

    tasksGroup = named(new QGroupBox(optionsGroup), "groupBox_Student_has_to");
    auto* tasks = new QVBoxLayout(tasksGroup);
    auto* sketchRow = new QHBoxLayout;
    sketchBox = named(new QCheckBox(tasksGroup), "IDC_SKETCH");
    sketchRow->addWidget(sketchBox);
    provideGraphBox = named(new QCheckBox(tasksGroup), "IDC_PROVIDEGAPH");
    sketchRow->addWidget(provideGraphBox);
    tasks->addLayout(sketchRow);
    identifyLabel = named(new QLabel(tasksGroup), "label_2");
    tasks->addWidget(identifyLabel);
    auto* grid = new QGridLayout;
    // Creates a check box in the tasks group at a cell of the two-column grid: points on the left,
    // values on the right, and the marks box alone in the last row.
    const auto box = [&](const char* name, int row, int col) {
        QCheckBox* made = named(new QCheckBox(tasksGroup), name);
        grid->addWidget(made, row, col);
        return made;
    };
    centerBox = box("IDC_CENTER", 0, 0);
    majorBox = box("IDC_MAJORAXIS", 0, 1);
    verticesBox = box("IDC_IDENTIFYVERTEX", 1, 0);
    minorBox = box("IDC_MINORAXIS", 1, 1);
    coVerticesBox = box("IDC_COVERTICES", 2, 0);
    latusRectumBox = box("IDC_IDENTIFYLENGTHOFLATUSRECTUM", 2, 1);
    fociBox = box("IDC_IDENTIFYFOCUS", 3, 0);
    eccentricityBox = box("IDC_ECCENTRICITY", 3, 1);
    markBox = box("IDC_MARKONGRAPH", 4, 0);
    tasks->addLayout(grid);
    column->addWidget(tasksGroup);
    form.topicPane->addWidget(optionsGroup);

    // Texts are set before the defaults are checked; the checked boxes match the record's defaults
    // of provideGraph, sketchGraph, vertices and foci set to 1.
    retranslateUi();
    for (QCheckBox* b : {provideGraphBox, sketchBox, verticesBox, fociBox})
        b->setChecked(true);
    resize(897, 642);
    initCommonControls();
}

MPropertiesEllipseTRVOptions::~MPropertiesEllipseTRVOptions() = default;

void MPropertiesEllipseTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Properties of Ellipses"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given Equation"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
    formButtons[2]->setText(tr("Any"));
    originBox->setText(tr("Center at origin"));
    tasksGroup->setTitle(tr("Student has to"));
    sketchBox->setText(tr("Sketch a graph"));
    provideGraphBox->setText(tr("(Provide graph for student)"));
    identifyLabel->setText(tr("Identify the..."));
    centerBox->setText(tr("Center"));
    majorBox->setText(tr("Length of major axis"));
    verticesBox->setText(tr("Vertices"));
    minorBox->setText(tr("Length of minor axis"));
    coVerticesBox->setText(tr("Co-vertices"));
    latusRectumBox->setText(tr("Length of latus rectum"));
    fociBox->setText(tr("Foci"));
    eccentricityBox->setText(tr("Eccentricity"));
    markBox->setText(tr("(Mark the above on graph)"));
}

void MPropertiesEllipseTRVOptions::DoDataExchange(MDataExchange* dx)
{
    // The base exchange runs first, then this topic's fields in record order.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formButtons[0], &record.givenForm);
    exchangeCheckInt(dx, originBox, &record.centerAtOrigin);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, sketchBox, &record.sketchGraph);
    exchangeCheckInt(dx, markBox, &record.markOnGraph);
    exchangeCheckInt(dx, verticesBox, &record.identifyVertices);
    exchangeCheckInt(dx, fociBox, &record.identifyFoci);
    exchangeCheckInt(dx, coVerticesBox, &record.identifyCoVertices);
    exchangeCheckInt(dx, centerBox, &record.identifyCenter);
    exchangeCheckInt(dx, majorBox, &record.identifyMajorAxis);
    exchangeCheckInt(dx, minorBox, &record.identifyMinorAxis);
    exchangeCheckInt(dx, latusRectumBox, &record.identifyLatusRectum);
    exchangeCheckInt(dx, eccentricityBox, &record.identifyEccentricity);
}

void MPropertiesEllipseTRVOptions::updateControls()
{
    // Pulls the widgets into the record before the rules run. Each value forced below is set on
    // both the record and its box, so the two stay in agreement.
    UpdateData(true);
    if (!record.sketchGraph && record.propertyCount() == 0) {
        record.sketchGraph = 1;
        sketchBox->setChecked(true);
    }
    const bool marks = record.sketchGraph && record.asksPoints();
    if (!marks) {
        record.markOnGraph = 0;
        markBox->setChecked(false);
    }
    // The marks box can only be used when marks are possible, that is, with a sketch and an asked
    // point.
    markBox->setEnabled(marks);
    if (!record.sketchGraph) {
        record.provideGraph = 0;
        provideGraphBox->setChecked(false);
    }
    // The blank-graph box is enabled only while a sketch is asked, matching the rule in normalise.
    provideGraphBox->setEnabled(record.sketchGraph != 0);
}

void MPropertiesEllipseTRVOptions::optionsChanged()
{
    updateControls();
    // A second pull after the boxes were changed, so the record matches the widgets before the
    // examples are redrawn.
    UpdateData(true);
    updateExamples();
}

void MPropertiesEllipseTRVOptions::setProperties(int points, int lengths)
{
    // Sets the four point flags to points and the four value flags to lengths.
    record.identifyVertices = record.identifyFoci = points;
    record.identifyCoVertices = record.identifyCenter = points;
    record.identifyMajorAxis = record.identifyMinorAxis = lengths;
    record.identifyLatusRectum = record.identifyEccentricity = lengths;
}

void MPropertiesEllipseTRVOptions::setEasyOptions()
{
    // Easy preset: standard form centred at the origin, a sketch on a provided graph, and nothing
    // identified.
    record.givenForm = 0;
    record.centerAtOrigin = 1;
    record.provideGraph = 1;
    record.sketchGraph = 1;
    record.markOnGraph = 0;
    setProperties(0, 0);
}

void MPropertiesEllipseTRVOptions::setMediumOptions()
{
    // Medium preset: general conic form anywhere, a sketch on a provided graph, and all four
    // points identified.
    record.givenForm = 1;
    record.centerAtOrigin = 0;
    record.provideGraph = 1;
    record.sketchGraph = 1;
    record.markOnGraph = 0;
    setProperties(1, 0);
}

void MPropertiesEllipseTRVOptions::setHardOptions()
{
    // Hard preset: any form, no sketch, and only the two axis lengths, the latus rectum and the
    // eccentricity; provideGraph is 0, consistent with the no-sketch rule.
    record.givenForm = 2;
    record.centerAtOrigin = 0;
    record.provideGraph = 0;
    record.sketchGraph = 0;
    record.markOnGraph = 0;
    setProperties(0, 1);
}
