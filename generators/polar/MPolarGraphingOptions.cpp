/*
 * Keeps the polar-graph options record and its dialog in step. The record's normalise applies the
 * same rules that optionsChanged applies to the widgets. The constructor builds twelve check boxes
 * plus the units and given radios, retranslateUi labels them, and DoDataExchange copies them to
 * and from the record. The Box enumeration is the shared index: it orders boxes[], kBoxNames, the
 * label texts and the field addresses in DoDataExchange, so these four lists must change together.
 * The preset slots write only record fields, while optionsChanged reads the widgets back after
 * each change it forces.
 */
#include "generators/polar/MPolarGraphingOptions.h"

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

namespace {

// The first six entries are the curves, which the constructor and optionsChanged walk as the range
// kSimpleCircle to kSpiral, so a new curve has to go before kProvideGraph.
enum Box : int
{
    kSimpleCircle,
    kLimacon,
    kLemniscate,
    kCircle,
    kRose,
    kSpiral,
    kProvideGraph,
    kIdentifyType,
    kSymmetry,
    kZeros,
    kFindEquation,
    kGraphEquation,
};

// Object names of the check boxes, one per Box entry and in the same order.
const char* const kBoxNames[12] = {
    "typeSimpleCircle",
    "typeLimacon",
    "typeLemniscate",
    "typeCircle",
    "typeRose",
    "typeSpiral",
    "provideGraph",
    "identifyType",
    "identifyAxisOfSymmetry",
    "findZerosAndMaxRValues",
    "findEquation",
    "graphEquation",
};

} // namespace

void MPolarGraphingOptionsRecord::normalise()
{
    keepWithin(units, kDegrees, kEitherUnits, kRadians);
    keepWithin(given, kGivenEquation, kGivenGraph, kGivenEquation);
    // A given graph rules out the sketch and a given equation rules out writing the equation, so
    // at most one of the two stays set.
    if (given == kGivenGraph)
        graphEquation = false;
    else
        findEquation = false;
    if (units == kDegrees)
        typeSpiral = false;
    // With no curve chosen, the centred circle is switched on, so at least one curve is on
    // afterwards.
    if (!typeSimpleCircle && !typeLimacon && !typeLemniscate && !typeCircle && !typeRose &&
        !typeSpiral)
        typeSimpleCircle = true;
    // When none of the three general tasks is chosen, the one equation task allowed by what is
    // given is switched on instead.
    const bool someTask = identifyType || identifyAxisOfSymmetry || findZerosAndMaxRValues;
    if (given == kGivenEquation && !someTask && !graphEquation)
        graphEquation = true;
    else if (given == kGivenGraph && !someTask && !findEquation)
        findEquation = true;
    // This runs last so it sees a graphEquation just forced on above; for example, a given
    // equation with no tasks and provideGraph true ends with graphEquation true and provideGraph
    // kept.
    if (!graphEquation)
        provideGraph = false;
}

bool MPolarGraphingOptionsRecord::operator==(const MPolarGraphingOptionsRecord& other) const
{
    return typeSimpleCircle == other.typeSimpleCircle && typeLimacon == other.typeLimacon &&
           typeLemniscate == other.typeLemniscate && typeCircle == other.typeCircle &&
           typeRose == other.typeRose && typeSpiral == other.typeSpiral &&
           provideGraph == other.provideGraph && identifyType == other.identifyType &&
           identifyAxisOfSymmetry == other.identifyAxisOfSymmetry &&
           findZerosAndMaxRValues == other.findZerosAndMaxRValues &&
           findEquation == other.findEquation && graphEquation == other.graphEquation &&
           units == other.units && given == other.given;
}

MPolarGraphingOptions::MPolarGraphingOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolarGraphingOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 412);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    unitsGroup = addRadioGroup(this, optionsGroup, "unitsGroupBox", "buttonGroup_Units",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    optionsRow->addWidget(unitsGroup);
    curvesGroup = new QGroupBox(optionsGroup);
    curvesGroup->setObjectName(QStringLiteral("groupBox"));
    auto* curves = new QGridLayout(curvesGroup);
    for (int i = kSimpleCircle; i <= kSpiral; ++i) {
        boxes[i] = new QCheckBox(curvesGroup);
        boxes[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
        // i % 3 is the row and i / 3 the column, so the centred circle, limaçon and lemniscate
        // fill column 0, and the offset circle, rose and spiral fill column 1.
        curves->addWidget(boxes[i], i % 3, i / 3);
    }
    optionsRow->addWidget(curvesGroup);
    optionsRow->addStretch(1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    auto* givenGroup = new QButtonGroup(this);
    givenGroup->setObjectName(QStringLiteral("buttonGroup_Given"));
    const char* givenNames[2] = {"givenEquation", "givenGraph"};
    for (int i = 0; i < 2; ++i) {
        givenButtons[i] = new QRadioButton(complexityGroup);
        givenButtons[i]->setObjectName(QString::fromLatin1(givenNames[i]));
        // Button ids 0 and 1 match kGivenEquation and kGivenGraph.
        givenGroup->addButton(givenButtons[i], i);
        complexity->addWidget(givenButtons[i]);
    }
    // Checked by default to match the record's default, a given equation.
    givenButtons[0]->setChecked(true);
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexity->addWidget(line);
    // The four task boxes stack under the line, while the sketch and blank-graph boxes share one
    // row, since a blank graph only goes with the sketch.
    for (int i : {kIdentifyType, kSymmetry, kZeros, kFindEquation})
        boxes[i] = addCheckBox(complexityGroup, complexity, kBoxNames[i]);
    auto* graphRow = new QHBoxLayout;
    for (int i : {kGraphEquation, kProvideGraph})
        boxes[i] = addCheckBox(complexityGroup, graphRow, kBoxNames[i]);
    graphRow->addStretch(1);
    complexity->addLayout(graphRow);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(859, 511);
    initCommonControls();
}

MPolarGraphingOptions::~MPolarGraphingOptions() = default;

void MPolarGraphingOptions::retranslateUi()
{
    setWindowTitle(tr("Graphs of Polar Equations"));
    optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    curvesGroup->setTitle(tr("Curves"));
    complexityGroup->setTitle(tr("Complexity"));
    givenButtons[0]->setText(tr("Given an equation"));
    givenButtons[1]->setText(tr("Given a graph"));
    // Must stay in Box order, one text for each entry of boxes[].
    const char* texts[12] = {"Centered circle",
                             "Limaçon",
                             "Lemniscate",
                             "Offset circle",
                             "Rose",
                             "Spiral",
                             "Provide a blank graph",
                             "Classify the curve",
                             "Determine symmetry",
                             "Find the zeros and where maximum |r|-value occurs",
                             "Write the equation",
                             "Graph the equation"};
    for (int i = 0; i < 12; ++i)
        boxes[i]->setText(tr(texts[i]));
}

void MPolarGraphingOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Field addresses in Box order, so boxes[i] is exchanged with fields[i]; forEachField in the
    // record visits them in the same order.
    bool* fields[12] = {&record.typeSimpleCircle,
                        &record.typeLimacon,
                        &record.typeLemniscate,
                        &record.typeCircle,
                        &record.typeRose,
                        &record.typeSpiral,
                        &record.provideGraph,
                        &record.identifyType,
                        &record.identifyAxisOfSymmetry,
                        &record.findZerosAndMaxRValues,
                        &record.findEquation,
                        &record.graphEquation};
    for (int i = 0; i < 12; ++i)
        exchangeCheckBool(dx, boxes[i], fields[i]);
    // The button orders here match the record's constants: degrees 0, radians 1, either 2;
    // equation 0, graph 1.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, givenButtons[0], &record.given);
}

// Easy: only classification of a given graph in radians, with the centred circle left out;
// provideGraph is not written and keeps whatever value it had.
void MPolarGraphingOptions::setEasyOptions()
{
    record.typeSimpleCircle = false;
    record.typeLimacon = true;
    record.typeLemniscate = true;
    record.typeCircle = true;
    record.typeRose = true;
    record.typeSpiral = true;
    record.identifyType = true;
    record.identifyAxisOfSymmetry = false;
    record.findZerosAndMaxRValues = false;
    record.findEquation = false;
    record.graphEquation = false;
    record.units = MPolarGraphingOptionsRecord::kRadians;
    record.given = MPolarGraphingOptionsRecord::kGivenGraph;
}

// Medium: a given equation with every task and a sketch on a blank graph, without the spiral.
void MPolarGraphingOptions::setMediumOptions()
{
    record.typeSimpleCircle = false;
    record.typeLimacon = true;
    record.typeLemniscate = true;
    record.typeCircle = true;
    record.typeRose = true;
    record.typeSpiral = false;
    record.provideGraph = true;
    record.identifyType = true;
    record.identifyAxisOfSymmetry = true;
    record.findZerosAndMaxRValues = true;
    record.findEquation = false;
    record.graphEquation = true;
    record.units = MPolarGraphingOptionsRecord::kRadians;
    record.given = MPolarGraphingOptionsRecord::kGivenEquation;
}

// Hard sets graphEquation with a given graph and no other task; under normalise's rules a given
// graph clears graphEquation and, with no task left, sets findEquation.
void MPolarGraphingOptions::setHardOptions()
{
    record.typeSimpleCircle = false;
    record.typeLimacon = true;
    record.typeLemniscate = true;
    record.typeCircle = true;
    record.typeRose = true;
    record.typeSpiral = false;
    record.provideGraph = true;
    record.identifyType = false;
    record.identifyAxisOfSymmetry = false;
    record.findZerosAndMaxRValues = false;
    record.findEquation = false;
    record.graphEquation = true;
    record.units = MPolarGraphingOptionsRecord::kRadians;
    record.given = MPolarGraphingOptionsRecord::kGivenGraph;
}

// Applies normalise's rules to the widgets, also disabling the boxes a rule excludes, and calls
// UpdateData(true) after each step so the next rule tests the record as the widgets now stand.
void MPolarGraphingOptions::optionsChanged()
{
    UpdateData(true);
    // Read once, since no later step changes the given radios.
    const bool givenGraph = record.given == MPolarGraphingOptionsRecord::kGivenGraph;
    QCheckBox* graph = boxes[kGraphEquation];
    QCheckBox* write = boxes[kFindEquation];
    if (givenGraph) {
        graph->setChecked(false);
        graph->setEnabled(false);
        write->setEnabled(true);
    } else {
        write->setChecked(false);
        write->setEnabled(false);
        graph->setEnabled(true);
    }
    // The spiral is cleared before the curve check, so degrees with only the spiral chosen ends
    // with the centred circle switched on.
    if (record.units == MPolarGraphingOptionsRecord::kDegrees) {
        boxes[kSpiral]->setChecked(false);
        boxes[kSpiral]->setEnabled(false);
    } else {
        boxes[kSpiral]->setEnabled(true);
    }
    UpdateData(true);
    bool anyCurve = false;
    for (int i = kSimpleCircle; i <= kSpiral; ++i)
        anyCurve = anyCurve || boxes[i]->isChecked();
    if (!anyCurve)
        boxes[kSimpleCircle]->setChecked(true);
    UpdateData(true);
    const bool someTask =
        record.identifyType || record.identifyAxisOfSymmetry || record.findZerosAndMaxRValues;
    // The same task fallback as in normalise, applied through the check boxes.
    if (!givenGraph && !someTask && !record.graphEquation)
        graph->setChecked(true);
    else if (givenGraph && !someTask && !record.findEquation)
        write->setChecked(true);
    UpdateData(true);
    // This runs after the task fallback, so a sketch forced on just above enables the blank-graph
    // box.
    QCheckBox* blank = boxes[kProvideGraph];
    if (record.graphEquation) {
        blank->setEnabled(true);
    } else {
        blank->setChecked(false);
        blank->setEnabled(false);
    }
    UpdateData(true);
    updateExamples();
}
