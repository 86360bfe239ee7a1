/*
 * Holds the options of the hyperbola-properties topic and the dialog that edits them. The record's
 * fields are plain ints. normalise applies the dependency rules between the sketch, the blank
 * graph, the central rectangle and the marks to a loaded record, and updateControls applies the
 * same rules while the user clicks, keeping each check box in step with its field. DoDataExchange
 * moves values between the widgets and the record. The three preset slots each replace the whole
 * record with a default one changed in a few fields.
 */
#include "generators/conics/MPropertiesHyperbolasTRVOptions.h"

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

int MPropertiesHyperbolasTRVOptionsRecord::propertyCount() const
{
    // Only the eight identify flags count; the sketch, blank graph, rectangle and marks are not
    // properties, so a record asking for the sketch alone gives 0. Any nonzero flag counts as one,
    // so the result stays within 0 to 8 even before normalise.
    int n = 0;
    for (int flag : {identifyVertices, identifyFoci, identifyAsymptotes, identifyOpening,
                     identifyTransverseAxis, identifyConjugateAxis, identifyLatusRectum,
                     identifyEccentricity})
        n += flag ? 1 : 0;
    return n;
}

void MPropertiesHyperbolasTRVOptionsRecord::normalise()
{
    keepWithin(givenForm, 0, 2, 0);
    keepWithin(orientation, kUpDown, kEither, kEither);
    for (int* flag : {&centerAtOrigin, &provideGraph, &sketchGraph, &drawCentralRectangle,
                      &identifyVertices, &identifyFoci, &identifyAsymptotes, &identifyOpening,
                      &identifyConjugateAxis, &identifyTransverseAxis, &identifyLatusRectum,
                      &identifyEccentricity, &markOnGraph})
        *flag = zeroOrOne(*flag);
    // The sketch is settled first because both checks below depend on it. For example, with every
    // flag 0 the sketch becomes 1; markOnGraph then drops to 0 because no vertex, focus or
    // asymptote is asked; the blank graph and rectangle keep their values.
    if (!sketchGraph && propertyCount() == 0)
        sketchGraph = 1;
    if (!sketchGraph || !asksMarks())
        markOnGraph = 0;
    if (!sketchGraph) {
        provideGraph = 0;
        drawCentralRectangle = 0;
    }
}

bool MPropertiesHyperbolasTRVOptionsRecord::operator==(
    const MPropertiesHyperbolasTRVOptionsRecord& other) const
{
    std::vector<int> left;
    // forEachField is non-const, so both records are walked through copies. Each walk visits the
    // same 15 fields in the same order, so left and the second walk line up index by index, and
    // the records are equal only when every field matches.
    MPropertiesHyperbolasTRVOptionsRecord a = *this;
    a.forEachField([&](int& v) { left.push_back(v); });
    MPropertiesHyperbolasTRVOptionsRecord b = other;
    size_t i = 0;
    bool same = true;
    b.forEachField([&](int& v) { same = same && left[i++] == v; });
    return same;
}

namespace {

// Names the widget and returns it with its own type, so a widget is created, named and stored in
// one expression.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MPropertiesHyperbolasTRVOptions::MPropertiesHyperbolasTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPropertiesHyperbolasTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 575);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* column = new QVBoxLayout(optionsGroup);
    auto* row = new QHBoxLayout;
    // The buttons are added in this order, so their indexes are the givenForm values, as
    // retranslateUi labels them.
    givenGroup = addRadioGroup(this, optionsGroup, "groupBox_Given_Equation", "buttonGroup27",
                               {"IDC_STANDARD", "IDC_CONICFORM", "IDC_ANY"}, formButtons);
    row->addWidget(givenGroup);
    orientationGroup =
        addRadioGroup(this, optionsGroup, "groupBox_Orientation", "buttonGroup28",
                      {"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"}, orientationButtons);
    orientationButtons[MPropertiesHyperbolasTRVOptionsRecord::kEither]->setChecked(true);
    row->addWidget(orientationGroup);
    column->addLayout(row);
    originBox = named(new QCheckBox(optionsGroup), "IDC_ORIGIN");
    column->addWidget(originBox);

    tasksGroup = named(new QGroupBox(optionsGroup), "groupBox_Student_has_to");
    auto* tasks = new QVBoxLayout(tasksGroup);
    auto* sketchGrid = new QGridLayout;
    sketchBox = named(new QCheckBox(tasksGroup), "IDC_SKETCH");
    sketchGrid->addWidget(sketchBox, 0, 0);
    provideGraphBox = named(new QCheckBox(tasksGroup), "IDC_PROVIDEGAPH");
    sketchGrid->addWidget(provideGraphBox, 0, 1);
    rectangleBox = named(new QCheckBox(tasksGroup), "IDC_MARKUP");
    sketchGrid->addWidget(rectangleBox, 1, 1);
    tasks->addLayout(sketchGrid);
    identifyLabel = named(new QLabel(tasksGroup), "label_16");
    tasks->addWidget(identifyLabel);
    auto* grid = new QGridLayout;
    // Each identify box goes to row r, column c. Column 0 holds vertices, foci and asymptotes, the
    // properties asksMarks checks, with the mark box directly under them.
    const auto box = [&](const char* name, int r, int c) {
        QCheckBox* made = named(new QCheckBox(tasksGroup), name);
        grid->addWidget(made, r, c);
        return made;
    };
    verticesBox = box("IDC_IDENTIFYVERTEX", 0, 0);
    openingBox = box("IDC_IDENTIFYDIRECTION", 0, 1);
    fociBox = box("IDC_IDENTIFYFOCUS", 1, 0);
    transverseBox = box("IDC_TRANSVERSEAXIS", 1, 1);
    asymptotesBox = box("IDC_ASYMPTOTES", 2, 0);
    conjugateBox = box("IDC_CONJUGATEAXIS", 2, 1);
    markBox = box("IDC_MARKONGRAPH", 3, 0);
    latusRectumBox = box("IDC_IDENTIFYLENGTHOFLATUSRECTUM", 3, 1);
    eccentricityBox = box("IDC_ECCENTRICITY", 4, 1);
    tasks->addLayout(grid);
    column->addWidget(tasksGroup);
    form.topicPane->addWidget(optionsGroup);

    retranslateUi();
    // These five are the record's flags that default to 1, so a fresh dialog shows the default
    // record.
    for (QCheckBox* b : {provideGraphBox, sketchBox, rectangleBox, verticesBox, fociBox})
        b->setChecked(true);
    resize(897, 642);
    initCommonControls();
}

MPropertiesHyperbolasTRVOptions::~MPropertiesHyperbolasTRVOptions() = default;

void MPropertiesHyperbolasTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Properties of Hyperbolas"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given Equation"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
    formButtons[2]->setText(tr("Any"));
    orientationGroup->setTitle(tr("Orientation"));
    orientationButtons[0]->setText(tr("Opens up / down"));
    orientationButtons[1]->setText(tr("Opens left / right"));
    orientationButtons[2]->setText(tr("Either"));
    originBox->setText(tr("Center at origin"));
    tasksGroup->setTitle(tr("Student has to"));
    sketchBox->setText(tr("Sketch a graph"));
    provideGraphBox->setText(tr("(Provide graph for student)"));
    rectangleBox->setText(tr("Draw central rectangle and asymptotes"));
    identifyLabel->setText(tr("Identify the..."));
    verticesBox->setText(tr("Vertices"));
    openingBox->setText(tr("Direction of opening"));
    fociBox->setText(tr("Foci"));
    transverseBox->setText(tr("Length of transverse axis"));
    asymptotesBox->setText(tr("Asymptotes"));
    conjugateBox->setText(tr("Length of conjugate axis"));
    markBox->setText(tr("(Mark the above on graph)"));
    latusRectumBox->setText(tr("Length of latus rectum"));
    eccentricityBox->setText(tr("Eccentricity"));
}

void MPropertiesHyperbolasTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formButtons[0], &record.givenForm);
    exchangeRadioIndex(dx, orientationButtons[0], &record.orientation);
    exchangeCheckInt(dx, originBox, &record.centerAtOrigin);
    exchangeCheckInt(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckInt(dx, sketchBox, &record.sketchGraph);
    exchangeCheckInt(dx, rectangleBox, &record.drawCentralRectangle);
    exchangeCheckInt(dx, verticesBox, &record.identifyVertices);
    exchangeCheckInt(dx, fociBox, &record.identifyFoci);
    exchangeCheckInt(dx, asymptotesBox, &record.identifyAsymptotes);
    exchangeCheckInt(dx, openingBox, &record.identifyOpening);
    exchangeCheckInt(dx, conjugateBox, &record.identifyConjugateAxis);
    exchangeCheckInt(dx, transverseBox, &record.identifyTransverseAxis);
    exchangeCheckInt(dx, latusRectumBox, &record.identifyLatusRectum);
    exchangeCheckInt(dx, eccentricityBox, &record.identifyEccentricity);
    exchangeCheckInt(dx, markBox, &record.markOnGraph);
}

void MPropertiesHyperbolasTRVOptions::updateControls()
{
    // Reads the widgets into the record first, so the rules below see the user's latest change.
    // Each rule then sets both the field and its box, which keeps them equal without another
    // exchange.
    UpdateData(true);
    if (!record.sketchGraph && record.propertyCount() == 0) {
        record.sketchGraph = 1;
        sketchBox->setChecked(true);
    }
    // Marking needs a sketch and a vertex, focus or asymptote to mark. Otherwise the box is
    // cleared and greyed out; for example, unticking Vertices and Foci with Asymptotes off
    // disables it.
    const bool marks = record.sketchGraph && record.asksMarks();
    if (!marks) {
        record.markOnGraph = 0;
        markBox->setChecked(false);
    }
    markBox->setEnabled(marks);
    const bool sketch = record.sketchGraph != 0;
    // Turning the sketch back on re-enables these two boxes but does not re-tick them.
    if (!sketch) {
        record.provideGraph = 0;
        record.drawCentralRectangle = 0;
        provideGraphBox->setChecked(false);
        rectangleBox->setChecked(false);
    }
    provideGraphBox->setEnabled(sketch);
    rectangleBox->setEnabled(sketch);
}

void MPropertiesHyperbolasTRVOptions::optionsChanged()
{
    updateControls();
    // Reads the boxes again after updateControls may have changed some, before the examples are
    // rebuilt from the record.
    UpdateData(true);
    updateExamples();
}

void MPropertiesHyperbolasTRVOptions::setEasyOptions()
{
    // Every preset starts from a default record, so fields it does not set return to their
    // defaults rather than keep the user's values. Easy leaves only the sketch with its blank
    // graph and rectangle, for a standard-form hyperbola centred at the origin.
    MPropertiesHyperbolasTRVOptionsRecord r;
    r.givenForm = 0;
    r.centerAtOrigin = 1;
    r.identifyVertices = r.identifyFoci = 0;
    record = r;
}

void MPropertiesHyperbolasTRVOptions::setMediumOptions()
{
    MPropertiesHyperbolasTRVOptionsRecord r;
    r.givenForm = 1;
    record = r;
}

void MPropertiesHyperbolasTRVOptions::setHardOptions()
{
    // Hard drops the sketch and its extras. It asks five properties, from an equation in any form:
    // the asymptotes, both axis lengths, the latus rectum and the eccentricity.
    MPropertiesHyperbolasTRVOptionsRecord r;
    r.givenForm = 2;
    r.provideGraph = r.drawCentralRectangle = r.sketchGraph = 0;
    r.identifyVertices = r.identifyFoci = 0;
    r.identifyAsymptotes = r.identifyConjugateAxis = r.identifyTransverseAxis = 1;
    r.identifyLatusRectum = r.identifyEccentricity = 1;
    record = r;
}
