/*
 * Keeps the polar-conic options consistent, in the record and on screen. normalise applies the
 * dialog's rules to a record, and optionsChanged applies the same rules to the check boxes,
 * re-reading the record after each step. The Box enumeration indexes both boxes and kBoxNames, and
 * DoDataExchange and retranslateUi use the same order, so all of them must change together. The
 * presets set every field and choose radians.
 */
#include "generators/polar/MPolarConicsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The index order matches the record's field order, not the screen order built in the constructor.
enum Box : int
{
    kEllipse,
    kParabola,
    kHyperbola,
    kProvideGraph,
    kIdentifyType,
    kEccentricity,
    kDirectrix,
    kEquation,
    kGraph,
};

const char* const kBoxNames[9] = {"typeEllipse",   "typeParabola", "typeHyperbola",
                                  "provideGraph",  "identifyType", "findEccentricity",
                                  "findDirectrix", "findEquation", "graphEquation"};

} // namespace

void MPolarConicsOptionsRecord::normalise()
{
    // Out-of-range units fall back to kRadians and complexity to kToSimplify, the record's
    // defaults.
    keepWithin(units, kDegrees, kEitherUnits, kRadians);
    keepWithin(complexity, kStandardForm, kEccentricityAndVertices, kToSimplify);
    // Given items can't be asked. The eccentricity is off for both given-data choices, the
    // directrix too when it is given, and the equation whenever an equation is given.
    if (complexity >= kEccentricityAndDirectrix) {
        findEccentricity = false;
        if (complexity == kEccentricityAndDirectrix)
            findDirectrix = false;
    } else {
        findEquation = false;
    }
    if (!typeEllipse && !typeParabola && !typeHyperbola)
        typeEllipse = true;
    // This runs after the clearing above, so the fallback turns on an item still allowed: the
    // graph when an equation is given, the equation when data is given.
    if (complexity <= kToSimplify) {
        if (!identifyType && !findEccentricity && !findDirectrix && !graphEquation)
            graphEquation = true;
    } else if ((complexity == kEccentricityAndDirectrix && !identifyType && !graphEquation &&
                !findEquation) ||
               (complexity == kEccentricityAndVertices && !identifyType && !graphEquation &&
                !findEquation && !findDirectrix)) {
        findEquation = true;
    }
    // This comes last, since the step above may have turned the graph on.
    if (!graphEquation)
        provideGraph = false;
}

bool MPolarConicsOptionsRecord::operator==(const MPolarConicsOptionsRecord& other) const
{
    return typeEllipse == other.typeEllipse && typeParabola == other.typeParabola &&
           typeHyperbola == other.typeHyperbola && provideGraph == other.provideGraph &&
           identifyType == other.identifyType && findEccentricity == other.findEccentricity &&
           findDirectrix == other.findDirectrix && findEquation == other.findEquation &&
           graphEquation == other.graphEquation && units == other.units &&
           complexity == other.complexity;
}

int MPolarConicsOptionsRecord::askedCount() const
{
    // Only asked items are counted; conics and the blank graph are left out.
    return int(findEccentricity) + int(findDirectrix) + int(identifyType) + int(findEquation) +
           int(graphEquation);
}

MPolarConicsOptions::MPolarConicsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolarConicsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 412);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* optionsRow = new QHBoxLayout(optionsGroup);
    // The button order degrees, radians, either matches kDegrees to kEitherUnits, the indices
    // exchangeRadioIndex stores.
    unitsGroup = addRadioGroup(this, optionsGroup, "unitsGroupBox", "buttonGroup_Units",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    optionsRow->addWidget(unitsGroup);
    curvesGroup = new QGroupBox(optionsGroup);
    curvesGroup->setObjectName(QStringLiteral("groupBox"));
    auto* curves = new QVBoxLayout(curvesGroup);
    for (int i = kEllipse; i <= kHyperbola; ++i)
        boxes[i] = addCheckBox(curvesGroup, curves, kBoxNames[i]);
    optionsRow->addWidget(curvesGroup);
    optionsRow->addStretch(1);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* complexity = new QVBoxLayout(complexityGroup);
    auto* givenGroup = new QButtonGroup(this);
    givenGroup->setObjectName(QStringLiteral("buttonGroup_Complexity"));
    const char* givenNames[4] = {"givenEquation", "givenEquationHard", "givenEAndD", "givenEandV"};
    // Button ids 0 to 3 follow kStandardForm to kEccentricityAndVertices, matching the complexity
    // values.
    for (int i = 0; i < 4; ++i) {
        givenButtons[i] = new QRadioButton(complexityGroup);
        givenButtons[i]->setObjectName(QString::fromLatin1(givenNames[i]));
        givenGroup->addButton(givenButtons[i], i);
        complexity->addWidget(givenButtons[i]);
    }
    givenButtons[0]->setChecked(true);
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexity->addWidget(line);
    // The screen order here differs from the Box order; each box is stored at its own index, so
    // screen order can change freely.
    for (int i : {kEccentricity, kDirectrix, kIdentifyType, kEquation})
        boxes[i] = addCheckBox(complexityGroup, complexity, kBoxNames[i]);
    auto* graphRow = new QHBoxLayout;
    for (int i : {kGraph, kProvideGraph})
        boxes[i] = addCheckBox(complexityGroup, graphRow, kBoxNames[i]);
    graphRow->addStretch(1);
    complexity->addLayout(graphRow);
    form.topicPane->addWidget(complexityGroup);

    // This runs after every control exists, since it dereferences each button and box pointer.
    retranslateUi();
    resize(859, 555);
    initCommonControls();
}

MPolarConicsOptions::~MPolarConicsOptions() = default;

void MPolarConicsOptions::retranslateUi()
{
    setWindowTitle(tr("Polar Forms of Conic Sections"));
    optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    curvesGroup->setTitle(tr("Curves"));
    complexityGroup->setTitle(tr("Complexity"));
    givenButtons[0]->setText(tr("Given an equation in standard form"));
    givenButtons[1]->setText(tr("Given an equation that must be simplified"));
    givenButtons[2]->setText(tr("Given eccentricity and directrix"));
    givenButtons[3]->setText(tr("Given eccentricity and vertices"));
    const char* texts[9] = {"Ellipse",
                            "Parabola",
                            "Hyperbola",
                            "Provide a blank graph",
                            "Classify the conic",
                            "Find the eccentricity",
                            "Find the directrix",
                            "Write the equation of the conic",
                            "Graph the conic"};
    // texts follows Box order, so texts[i] labels boxes[i].
    for (int i = 0; i < 9; ++i)
        boxes[i]->setText(tr(texts[i]));
}

void MPolarConicsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // fields[i] pairs with boxes[i] through the Box order.
    bool* fields[9] = {&record.typeEllipse,   &record.typeParabola, &record.typeHyperbola,
                       &record.provideGraph,  &record.identifyType, &record.findEccentricity,
                       &record.findDirectrix, &record.findEquation, &record.graphEquation};
    for (int i = 0; i < 9; ++i)
        exchangeCheckBool(dx, boxes[i], fields[i]);
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    // The checked button's position is stored as complexity, 0 to 3, matching the constants.
    exchangeRadioIndex(dx, givenButtons[0], &record.complexity);
}

namespace {

void setPreset(MPolarConicsOptionsRecord& r, bool blank, bool eccentricity, bool directrix,
               bool equation, bool graph, int complexity)
{
    // Every preset enables all three conics, asks for the type and uses radians.
    r.typeEllipse = r.typeParabola = r.typeHyperbola = true;
    r.provideGraph = blank;
    r.identifyType = true;
    r.findEccentricity = eccentricity;
    r.findDirectrix = directrix;
    r.findEquation = equation;
    r.graphEquation = graph;
    r.units = MPolarConicsOptionsRecord::kRadians;
    r.complexity = complexity;
}

} // namespace

void MPolarConicsOptions::setEasyOptions()
{
    // Easy: a standard-form equation; eccentricity, directrix and type are asked, with no graph.
    setPreset(record, false, true, true, false, false, MPolarConicsOptionsRecord::kStandardForm);
}

void MPolarConicsOptions::setMediumOptions()
{
    // Medium: an equation to simplify; the graph is added, with a blank grid.
    setPreset(record, true, true, true, false, true, MPolarConicsOptionsRecord::kToSimplify);
}

void MPolarConicsOptions::setHardOptions()
{
    // Hard: eccentricity and directrix are given; type, equation and graph are asked, which
    // already satisfies normalise.
    setPreset(record, true, false, false, true, true,
              MPolarConicsOptionsRecord::kEccentricityAndDirectrix);
}

void MPolarConicsOptions::optionsChanged()
{
    // Each UpdateData(true) refreshes record from the controls, so each rule sees the boxes the
    // previous rule changed.
    UpdateData(true);
    QCheckBox* eccentricity = boxes[kEccentricity];
    QCheckBox* directrix = boxes[kDirectrix];
    QCheckBox* equation = boxes[kEquation];
    // This mirrors normalise: given items are cleared and disabled, and the equation box is usable
    // only when the equation isn't given.
    if (record.complexity >= MPolarConicsOptionsRecord::kEccentricityAndDirectrix) {
        eccentricity->setChecked(false);
        eccentricity->setEnabled(false);
        if (record.complexity == MPolarConicsOptionsRecord::kEccentricityAndDirectrix) {
            directrix->setChecked(false);
            directrix->setEnabled(false);
        } else {
            directrix->setEnabled(true);
        }
        equation->setEnabled(true);
    } else {
        eccentricity->setEnabled(true);
        directrix->setEnabled(true);
        equation->setChecked(false);
        equation->setEnabled(false);
    }
    boxes[kGraph]->setEnabled(true);
    UpdateData(true);
    // When no conic is checked, Ellipse is checked, as in normalise.
    if (!record.typeEllipse && !record.typeParabola && !record.typeHyperbola)
        boxes[kEllipse]->setChecked(true);
    const int c = record.complexity;
    // This is the same asked-item fallback as in normalise, applied to the boxes.
    if (c <= MPolarConicsOptionsRecord::kToSimplify && !record.identifyType &&
        !record.findEccentricity && !record.findDirectrix && !record.graphEquation)
        boxes[kGraph]->setChecked(true);
    else if ((c == MPolarConicsOptionsRecord::kEccentricityAndDirectrix && !record.identifyType &&
              !record.graphEquation && !record.findEquation) ||
             (c == MPolarConicsOptionsRecord::kEccentricityAndVertices && !record.identifyType &&
              !record.graphEquation && !record.findEquation && !record.findDirectrix))
        equation->setChecked(true);
    UpdateData(true);
    QCheckBox* blank = boxes[kProvideGraph];
    // This is checked after the fallback, which may have checked Graph.
    if (record.graphEquation) {
        blank->setEnabled(true);
    } else {
        blank->setChecked(false);
        blank->setEnabled(false);
    }
    UpdateData(true);
    updateExamples();
}
