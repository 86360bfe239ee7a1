/*
 * Holds the options of the polar–rectangular conversion topic and the dialog that edits them. The
 * record's normalise enforces the rules between fields, and DoDataExchange moves each field to and
 * from its control. optionsChanged applies the same rules live as the user clicks, unchecking and
 * disabling controls the current choices rule out. The three presets fill the whole record at
 * once.
 */
#include "generators/polar/MPolarEquationsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MPolarEquationsOptionsRecord::normalise()
{
    // keepWithin holds units to 0..2 and complexity to 0..1, matching the radio groups.
    keepWithin(units, 0, 2, 1);
    keepWithin(complexity, 0, 1, 0);
    if (!graphEquation)
        provideGraph = false;
    // The hard kinds are cleared before the empty check. A record with complexity 0 and only hard
    // kinds therefore ends with the line alone.
    if (complexity == 0) {
        typeLineHard = false;
        typeCircleHard = false;
        typeHyperbola = false;
    }
    if (!typeLine && !typeLineHard && !typeCircle && !typeCircleHard && !typeParabola &&
        !typeHyperbola)
        typeLine = true;
}

// Compares all ten stored fields, the same ones forEachField visits.
bool MPolarEquationsOptionsRecord::operator==(const MPolarEquationsOptionsRecord& other) const
{
    return typeLine == other.typeLine && typeLineHard == other.typeLineHard &&
           typeCircle == other.typeCircle && typeCircleHard == other.typeCircleHard &&
           typeParabola == other.typeParabola && typeHyperbola == other.typeHyperbola &&
           provideGraph == other.provideGraph && graphEquation == other.graphEquation &&
           units == other.units && complexity == other.complexity;
}

namespace {

// Returns the widget, so creating and naming fit in one expression.
template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

} // namespace

MPolarEquationsOptions::MPolarEquationsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolarEquationsOptions"));
    // The form supplies topicPane, into which the options and complexity group boxes are stacked
    // below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* row = new QHBoxLayout(optionsGroup);
    unitsGroup = named(new QGroupBox(optionsGroup), "unitsGroupBox");
    new QVBoxLayout(unitsGroup);
    auto* unitGroup = named(new QButtonGroup(this), "unitsButtonGroup");
    // unitButtons runs degrees, radians, either, matching units 0, 1 and 2, because DoDataExchange
    // maps the checked button's index to the field.
    unitButtons[0] = addRadioButton(unitsGroup, unitGroup, "degrees", QString());
    unitButtons[1] = addRadioButton(unitsGroup, unitGroup, "radians", QString());
    unitButtons[2] = addRadioButton(unitsGroup, unitGroup, "eitherUnits", QString());
    row->addWidget(unitsGroup);

    curvesGroup = named(new QGroupBox(optionsGroup), "groupBox");
    auto* grid = new QGridLayout(curvesGroup);
    const char* names[6] = {"typeLine",       "typeLineHard", "typeCircle",
                            "typeCircleHard", "typeParabola", "typeHyperbola"};
    for (int i = 0; i < 6; ++i) {
        curveBoxes[i] = named(new QCheckBox(curvesGroup), names[i]);
        // Easy curves in the first column, the hard ones beside them.
        grid->addWidget(curveBoxes[i], i / 2, i % 2);
    }
    row->addWidget(curvesGroup);
    row->addStretch(1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = named(new QGroupBox(this), "groupBox_Complexity");
    auto* column = new QVBoxLayout(complexityGroup);
    auto* directionGroup = named(new QButtonGroup(this), "directionButtonGroup");
    // Index 0 is rectangular to polar and index 1 polar to rectangular, matching complexity 0 and
    // 1.
    directionButtons[0] = named(new QRadioButton(complexityGroup), "convertRectangularToPolar");
    directionButtons[1] = named(new QRadioButton(complexityGroup), "convertPolarToRectangular");
    for (QRadioButton* button : directionButtons) {
        directionGroup->addButton(button);
        column->addWidget(button);
    }
    auto* line = named(new QFrame(complexityGroup), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto* graphRow = new QHBoxLayout;
    graphEquationBox = named(new QCheckBox(complexityGroup), "graphEquation");
    provideGraphBox = named(new QCheckBox(complexityGroup), "provideGraph");
    graphRow->addWidget(graphEquationBox);
    graphRow->addWidget(provideGraphBox);
    graphRow->addStretch(1);
    column->addLayout(graphRow);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(859, 558);
    initCommonControls();
}

MPolarEquationsOptions::~MPolarEquationsOptions() = default;

void MPolarEquationsOptions::retranslateUi()
{
    setWindowTitle(tr("Polar and Rectangular Forms of Equations"));
    optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    curvesGroup->setTitle(tr("Curves"));
    const char* texts[6] = {"Line",         "Line, hard", "Circle",
                            "Circle, hard", "Parabola",   "Hyperbola"};
    for (int i = 0; i < 6; ++i)
        curveBoxes[i]->setText(tr(texts[i]));
    complexityGroup->setTitle(tr("Complexity"));
    directionButtons[0]->setText(tr("Convert equation from rectangular form to polar form"));
    directionButtons[1]->setText(tr("Convert equation from polar form to rectangular form"));
    graphEquationBox->setText(tr("Graph the equation"));
    provideGraphBox->setText(tr("Provide a blank graph"));
}

void MPolarEquationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Pointers in the same order as curveBoxes, so box i exchanges with field i.
    bool* curves[6] = {&record.typeLine,       &record.typeLineHard, &record.typeCircle,
                       &record.typeCircleHard, &record.typeParabola, &record.typeHyperbola};
    for (int i = 0; i < 6; ++i)
        exchangeCheckBool(dx, curveBoxes[i], curves[i]);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckBool(dx, graphEquationBox, &record.graphEquation);
    // Each radio group is exchanged through its first button, and the record holds the index of
    // the checked one.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, directionButtons[0], &record.complexity);
}

namespace {

// Every preset uses radians and ties the blank graph to graphing. Each curve set keeps normalise's
// rule that hard kinds need complexity 1.
void assignPreset(MPolarEquationsOptionsRecord& r, const bool (&curves)[6], bool graphs,
                  int complexity)
{
    r.typeLine = curves[0];
    r.typeLineHard = curves[1];
    r.typeCircle = curves[2];
    r.typeCircleHard = curves[3];
    r.typeParabola = curves[4];
    r.typeHyperbola = curves[5];
    r.provideGraph = graphs;
    r.graphEquation = graphs;
    r.units = 1;
    r.complexity = complexity;
}

} // namespace

void MPolarEquationsOptions::setEasyOptions()
{
    // Lines through the pole only, converted from polar to rectangular, graphed with a blank grid.
    assignPreset(record, {true, false, false, false, false, false}, true, 1);
}

void MPolarEquationsOptions::setMediumOptions()
{
    // Circles and parabolas, converted from rectangular to polar, without graphs.
    assignPreset(record, {false, false, true, false, true, false}, false, 0);
}

void MPolarEquationsOptions::setHardOptions()
{
    // The three hard kinds, converted from polar to rectangular, without graphs.
    assignPreset(record, {false, true, false, true, false, true}, false, 1);
}

void MPolarEquationsOptions::optionsChanged()
{
    // The record is exchanged with the controls before its fields are tested below.
    UpdateData(true);
    MPolarEquationsOptionsRecord& r = record;
    // Turning graphing off also clears and locks the blank-graph box, as normalise does.
    if (r.graphEquation) {
        provideGraphBox->setEnabled(true);
    } else {
        provideGraphBox->setChecked(false);
        provideGraphBox->setEnabled(false);
        r.provideGraph = false;
    }
    // Indices 1, 3 and 5 are the hard line, the hard circle and the hyperbola.
    QCheckBox* hard[3] = {curveBoxes[1], curveBoxes[3], curveBoxes[5]};
    if (r.complexity == 1) {
        for (QCheckBox* box : hard)
            box->setEnabled(true);
        if (!r.typeLine && !r.typeLineHard && !r.typeCircle && !r.typeCircleHard &&
            !r.typeParabola && !r.typeHyperbola)
            curveBoxes[0]->setChecked(true);
    } else {
        // From rectangular to polar the hard kinds are unchecked and disabled. If none of the
        // three easy kinds is left, the line is checked, so at least one curve stays chosen.
        for (QCheckBox* box : hard) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        if (!r.typeLine && !r.typeCircle && !r.typeParabola)
            curveBoxes[0]->setChecked(true);
    }
    // A second exchange runs after the setChecked calls, so the record matches the boxes changed
    // here before the examples are refreshed.
    UpdateData(true);
    updateExamples();
}
