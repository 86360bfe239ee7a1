/*
 * Builds the parametric-equations options dialog and keeps the rules between its choices. Six
 * curve check boxes, shift and parameter radio groups, three graphing boxes and six complexity
 * buttons are exchanged with an MParametricEquationsOptionsRecord. normalise enforces on a stored
 * record the rules that optionsChanged enforces on the live controls: the direction box needs
 * parameter values when drawing, complexities 3–5 turn off certain curve types, and at least one
 * curve type stays on. The presets write straight into record.
 */
#include "generators/polar/MParametricEquationsOptions.h"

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

// Radio fields are clamped first; out of range, complexity falls to 1 and shift and parameters
// fall to 0. The curve fallback runs after the complexity clears. For example, complexity 3 with
// only circles on loses circles and ends with typeNoTrig on.
void MParametricEquationsOptionsRecord::normalise()
{
    keepWithin(complexity, 0, 5, 1);
    keepWithin(shift, 0, 2, 0);
    keepWithin(parameters, 0, 2, 0);
    const bool drawn = complexity == 0 || complexity == 2 || complexity == 4;
    if (drawn && !showParameterValues)
        indicateDirection = false;
    if (complexity == 5)
        typeParabolasIntervals = typeParabolasRestricted = false;
    if (complexity == 3 || complexity == 4)
        typeCircles = typeSinCos = typeSecTan = false;
    if (!typeNoTrig && !typeParabolasIntervals && !typeParabolasRestricted && !typeCircles &&
        !typeSinCos && !typeSecTan)
        typeNoTrig = true;
}

// Compares these twelve fields one by one.
bool MParametricEquationsOptionsRecord::operator==(
    const MParametricEquationsOptionsRecord& other) const
{
    return typeNoTrig == other.typeNoTrig &&
           typeParabolasIntervals == other.typeParabolasIntervals &&
           typeParabolasRestricted == other.typeParabolasRestricted &&
           typeCircles == other.typeCircles && typeSinCos == other.typeSinCos &&
           typeSecTan == other.typeSecTan && complexity == other.complexity &&
           shift == other.shift && parameters == other.parameters &&
           provideGraph == other.provideGraph && indicateDirection == other.indicateDirection &&
           showParameterValues == other.showParameterValues;
}

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// The group box belongs to parent, but the exclusive button group belongs to the dialog. The
// layout built on the box installs itself there and is not kept.
QGroupBox* radioGroup(QWidget* dialog, QWidget* parent, const char* boxName, const char* groupName,
                      const char* const (&names)[3], QRadioButton** buttons)
{
    auto* box = named(new QGroupBox(parent), boxName);
    new QVBoxLayout(box);
    auto* group = named(new QButtonGroup(dialog), groupName);
    for (int i = 0; i < 3; ++i)
        buttons[i] = addRadioButton(box, group, names[i], QString());
    return box;
}

} // namespace

MParametricEquationsOptions::MParametricEquationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MParametricEquationsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* options = new QVBoxLayout(optionsGroup);
    curvesGroup = named(new QGroupBox(optionsGroup), "groupBox");
    auto* grid = new QGridLayout(curvesGroup);
    const char* names[6] = {"typeNoTrig",
                            "typeParabolasIntervals",
                            "typeParabolasRestricted",
                            "typeCircles",
                            "typeSinCos",
                            "typeSecTan"};
    // Boxes fill the grid down then across: i % 3 gives the row and i / 3 the column. So the three
    // parabola types form column 0 and circles, ellipses and hyperbolas form column 1; for
    // example, i = 4 lands at row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        curveBoxes[i] = named(new QCheckBox(curvesGroup), names[i]);
        grid->addWidget(curveBoxes[i], i % 3, i / 3);
    }
    options->addWidget(curvesGroup);
    auto* row = new QHBoxLayout;
    shiftGroup = radioGroup(
        this, optionsGroup, "groupBox_2", "shiftGroup",
        {"radioButtonShiftNo", "radioButtonShiftYes", "radioButtonShiftSometimes"}, shiftButtons);
    parametersGroup = radioGroup(
        this, optionsGroup, "groupBox_3", "parametersGroup",
        {"radioButtonParameterEasy", "radioButtonParameterHarder", "radioButtonParameterEither"},
        parameterButtons);
    graphingGroup = named(new QGroupBox(optionsGroup), "groupBox_4");
    auto* graphing = new QVBoxLayout(graphingGroup);
    provideGraphBox = named(new QCheckBox(graphingGroup), "provideGraph");
    showValuesBox = named(new QCheckBox(graphingGroup), "checkBoxIndicateT");
    directionBox = named(new QCheckBox(graphingGroup), "checkBoxIndicateD");
    graphing->addWidget(provideGraphBox);
    graphing->addWidget(showValuesBox);
    graphing->addWidget(directionBox);
    row->addWidget(shiftGroup);
    row->addWidget(parametersGroup);
    row->addWidget(graphingGroup);
    options->addLayout(row);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = named(new QGroupBox(this), "groupBox_Complexity");
    auto* column = new QVBoxLayout(complexityGroup);
    auto* kinds = named(new QButtonGroup(this), "buttonGroup");
    const char* labelNames[3] = {"label", "label_2", "label_3"};
    const char* kindNames[6] = {"givenParametricSketchCurve",     "givenParametricWriteRectangular",
                                "givenParametricWriteAndSketch",  "givenRectangularWriteParametric",
                                "givenRectangularWriteAndSketch", "givenGraphWriteParametric"};
    // Label l heads the buttons from firstOfLabel[l] up to the next label's start, or 6 for the
    // last label. That makes 0–2 given parametric, 3–4 given rectangular and 5 given a graph, the
    // same numbers the generator switches on.
    const int firstOfLabel[3] = {0, 3, 5};
    for (int l = 0; l < 3; ++l) {
        kindLabels[l] = named(new QLabel(complexityGroup), labelNames[l]);
        column->addWidget(kindLabels[l]);
        const int end = l < 2 ? firstOfLabel[l + 1] : 6;
        for (int i = firstOfLabel[l]; i < end; ++i) {
            kindButtons[i] = named(new QRadioButton(complexityGroup), kindNames[i]);
            kinds->addButton(kindButtons[i]);
            auto* indented = new QHBoxLayout;
            indented->addSpacing(20);
            indented->addWidget(kindButtons[i]);
            column->addLayout(indented);
        }
    }
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // retranslateUi needs every widget built above, so it runs after construction and before the
    // common controls are set up.
    retranslateUi();
    resize(978, 651);
    initCommonControls();
}

MParametricEquationsOptions::~MParametricEquationsOptions() = default;

void MParametricEquationsOptions::retranslateUi()
{
    setWindowTitle(tr("Parametric Equations"));
    optionsGroup->setTitle(tr("Options"));
    curvesGroup->setTitle(tr("Curves"));
    const char* curves[6] = {"Parabolas",
                             "Parabolas over intervals",
                             "Parabolas with restricted domains",
                             "Circles",
                             "Ellipses",
                             "Hyperbolas"};
    for (int i = 0; i < 6; ++i)
        curveBoxes[i]->setText(tr(curves[i]));
    shiftGroup->setTitle(tr("Shifted Curves"));
    shiftButtons[0]->setText(tr("No"));
    shiftButtons[1]->setText(tr("Yes"));
    shiftButtons[2]->setText(tr("Either"));
    parametersGroup->setTitle(tr("Parameters"));
    parameterButtons[0]->setText(tr("Easy"));
    parameterButtons[1]->setText(tr("Harder"));
    parameterButtons[2]->setText(tr("Either"));
    graphingGroup->setTitle(tr("Graphing"));
    provideGraphBox->setText(tr("Provide a blank graph"));
    showValuesBox->setText(tr("Show parameter values"));
    directionBox->setText(tr("Indicate direction"));
    complexityGroup->setTitle(tr("Complexity"));
    kindLabels[0]->setText(tr("Given a pair of parametric equations:"));
    kindLabels[1]->setText(tr("Given a rectangular equation and a parameter:"));
    kindLabels[2]->setText(tr("Given a graph:"));
    const char* kinds[6] = {"Sketch the curve",
                            "Write in rectangular form",
                            "Write in rectangular form and sketch the curve",
                            "Write as a pair of parametric equations",
                            "Write as a pair of parametric equations and sketch the curve",
                            "Write a pair of parametric equations"};
    for (int i = 0; i < 6; ++i)
        kindButtons[i]->setText(tr(kinds[i]));
}

// Curve boxes and record fields are paired by index, so the order of curves here must match the
// order in the constructor and in retranslateUi.
void MParametricEquationsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    bool* curves[6] = {&record.typeNoTrig,
                       &record.typeParabolasIntervals,
                       &record.typeParabolasRestricted,
                       &record.typeCircles,
                       &record.typeSinCos,
                       &record.typeSecTan};
    for (int i = 0; i < 6; ++i)
        exchangeCheckBool(dx, curveBoxes[i], curves[i]);
    exchangeRadioIndex(dx, shiftButtons[0], &record.shift);
    exchangeRadioIndex(dx, parameterButtons[0], &record.parameters);
    exchangeRadioIndex(dx, kindButtons[0], &record.complexity);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckBool(dx, directionBox, &record.indicateDirection);
    exchangeCheckBool(dx, showValuesBox, &record.showParameterValues);
}

namespace {

// Every preset turns on plain parabolas and turns off both restricted parabola types. One flag
// turns on or off all three conics, and another does the same for the three graphing boxes.
void assignPreset(MParametricEquationsOptionsRecord& r, bool conics, int complexity, int shift,
                  int parameters, bool graphing)
{
    r.typeNoTrig = true;
    r.typeParabolasIntervals = r.typeParabolasRestricted = false;
    r.typeCircles = r.typeSinCos = r.typeSecTan = conics;
    r.complexity = complexity;
    r.shift = shift;
    r.parameters = parameters;
    r.provideGraph = r.indicateDirection = r.showParameterValues = graphing;
}

// Disabling also unchecks the box and clears its field. Enabling leaves both as they were.
void enable(QCheckBox* box, bool on, bool& value)
{
    box->setEnabled(on);
    if (!on) {
        box->setChecked(false);
        value = false;
    }
}

} // namespace

// Easy: parabolas only, sketch from parametric equations, no shift, easy parameters, all graphing
// aids on.
void MParametricEquationsOptions::setEasyOptions()
{
    assignPreset(record, false, 0, 0, 0, true);
}

// Medium: parabolas and conics, write in rectangular form, no shift, harder parameters, graphing
// aids off.
void MParametricEquationsOptions::setMediumOptions()
{
    assignPreset(record, true, 1, 0, 1, false);
}

// Hard is medium with shifted curves and the graphing aids on.
void MParametricEquationsOptions::setHardOptions()
{
    assignPreset(record, true, 1, 1, 1, true);
}

// Each UpdateData(true) after controls change pulls them into record, so each later step sees the
// boxes just unchecked. For sketch kinds, the direction box is usable only while parameter values
// are shown.
void MParametricEquationsOptions::optionsChanged()
{
    UpdateData(true);
    MParametricEquationsOptionsRecord& r = record;
    const bool drawn = r.complexity == 0 || r.complexity == 2 || r.complexity == 4;
    if (drawn) {
        provideGraphBox->setEnabled(true);
        showValuesBox->setEnabled(true);
        enable(directionBox, r.showParameterValues, r.indicateDirection);
    } else {
        // Disabled, keeping their values.
        provideGraphBox->setEnabled(false);
        showValuesBox->setEnabled(false);
        directionBox->setEnabled(false);
    }
    UpdateData(true);
    // Complexity 5 disables and clears the two restricted parabola types. Complexities 3 and 4
    // disable and clear the three conics.
    QCheckBox* parabolaVariants[2] = {curveBoxes[1], curveBoxes[2]};
    QCheckBox* conics[3] = {curveBoxes[3], curveBoxes[4], curveBoxes[5]};
    bool* variantFields[2] = {&r.typeParabolasIntervals, &r.typeParabolasRestricted};
    bool* conicFields[3] = {&r.typeCircles, &r.typeSinCos, &r.typeSecTan};
    for (int i = 0; i < 2; ++i)
        enable(parabolaVariants[i], r.complexity != 5, *variantFields[i]);
    for (int i = 0; i < 3; ++i)
        enable(conics[i], r.complexity != 3 && r.complexity != 4, *conicFields[i]);
    UpdateData(true);
    // The fallback runs after the clears above. So if the only checked curve was just disabled,
    // for example circles at complexity 3, Parabolas is checked instead.
    bool any = false;
    for (QCheckBox* box : curveBoxes)
        any = any || box->isChecked();
    if (!any)
        curveBoxes[0]->setChecked(true);
    UpdateData(true);
    updateExamples();
}
