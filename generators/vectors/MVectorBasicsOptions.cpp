/*
 * Keeps the twelve check boxes of the plane-vector basics options consistent with one another. The
 * boxes cover the forms a vector is given in, the figures shown with them, what is asked, and a
 * blank graph. The record holds the values, and applyRules is the one place the rules between
 * boxes live. normalise runs those rules twice over a loaded or preset set. The dialog runs them
 * through enableControls, which reads the boxes, applies the rules, and writes back both checked
 * and enabled states. Box, kBoxNames, fieldOf and the dialog's boxes array share one index order,
 * so an index picks the same field everywhere.
 */
#include "generators/vectors/MVectorBasicsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

namespace {

// Indexes the boxes. fieldOf, kBoxNames, the texts in retranslateUi and the states in
// enableControls are all indexed by these values, so their orders must match. kBoxCount sizes
// those arrays.
enum Box
{
    kPointsGraph,
    kMagDirGraph,
    kGivenPoints,
    kGivenComp,
    kGivenIJ,
    kGivenMagAngle,
    kFindGraph,
    kFindComp,
    kFindIJ,
    kFindMag,
    kFindDirection,
    kStudentGraph,
    kBoxCount
};

// Maps a box index to its field by building the address table on each call; box must lie in
// 0..kBoxCount-1. A non-const record lets DoDataExchange and enableControls write through the
// pointer.
bool* fieldOf(MVectorBasicsOptionsRecord& r, int box)
{
    bool* fields[kBoxCount] = {&r.pointsGraph, &r.magDirGraph,  &r.givenPoints,  &r.givenComp,
                               &r.givenIJ,     &r.givenMagAngle, &r.findGraph,   &r.findComp,
                               &r.findIJ,      &r.findMag,       &r.findDirection, &r.studentGraph};
    return fields[box];
}

// The object names, in the record's order.
const char* const kBoxNames[kBoxCount] = {
    "pointsGraph", "magDirGraph", "givenPoints", "givenComp",     "givenIJ",      "givenMagAngle",
    "findGraph",   "findComp",    "findIJ",      "findMag",       "findDirection", "studentGraph"};

// Clears the value when the rule holds; the box is enabled otherwise.
void clearWhen(bool rule, bool& value, bool& enabled)
{
    if (rule)
        value = false;
    enabled = !rule;
}

} // namespace

// Each rule clears a value that would leave a question answered by what it gives, and notes the
// box's enabled state in e, whose fields start true. Later rules read values that earlier ones may
// have cleared, so the order matters. A field of e written twice keeps its last write.
void MVectorBasicsOptionsRecord::applyRules(Enabled* enabled)
{
    Enabled e;
    const auto findCount = [this] {
        return int(findGraph) + int(findComp) + int(findIJ) + int(findMag) + int(findDirection);
    };
    const auto givenCount = [this] {
        return int(givenPoints) + int(givenComp) + int(givenIJ) + int(givenMagAngle);
    };
    // Asking only graph, magnitude or direction, with neither component nor i-j form asked, clears
    // and disables the given magnitude-and-direction figure.
    const bool onlyMeasures = (findGraph || findMag || findDirection) && !findComp && !findIJ;
    clearWhen(onlyMeasures, magDirGraph, e.magDirGraph);
    // A form that is the only thing asked cannot also be given; the i-j form follows on the next
    // line. Example: findComp alone gives findCount() == 1, so givenComp is cleared and disabled.
    clearWhen(findComp && findCount() == 1, givenComp, e.givenComp);
    clearWhen(findIJ && findCount() == 1, givenIJ, e.givenIJ);
    {
        // Same test as onlyMeasures; none of its fields has changed since, so the given magnitude
        // and angle are cleared in the same cases.
        const bool measures = (findGraph || findMag || findDirection) && !findComp && !findIJ;
        clearWhen(measures, givenMagAngle, e.givenMagAngle);
    }
    // A graph is asked only where some allowed form shows no figure.
    const bool graphPossible = (!pointsGraph || givenMagAngle || magDirGraph || givenComp ||
                                givenIJ) &&
                               (!magDirGraph || givenPoints || givenComp || givenIJ) &&
                               (!(pointsGraph && magDirGraph) || givenComp || givenIJ);
    if (!graphPossible) {
        findGraph = false;
        studentGraph = false;
    }
    e.findGraph = graphPossible;
    e.studentGraph = graphPossible;
    // A form that is the only one given cannot be asked; example: givenComp alone gives
    // givenCount() == 1 and clears findComp.
    clearWhen(givenComp && givenCount() == 1, findComp, e.findComp);
    clearWhen(givenIJ && givenCount() == 1, findIJ, e.findIJ);
    {
        // Magnitude and angle as the only given form already state the magnitude and direction, so
        // those questions are cleared.
        const bool onlyMagAngle = givenMagAngle && givenCount() == 1;
        if (onlyMagAngle) {
            findMag = false;
            findDirection = false;
        }
        e.findMag = !onlyMagAngle;
        e.findDirection = !onlyMagAngle;
    }
    // The blank graph follows the graph.
    e.studentGraph = findGraph;
    if (!findGraph)
        studentGraph = false;
    // Each figure box needs its given form, and neither figure is offered when drawing the graph
    // is the only thing asked.
    const bool graphOnly = findGraph && findCount() == 1;
    clearWhen(!givenPoints || graphOnly, pointsGraph, e.pointsGraph);
    clearWhen(!givenMagAngle || graphOnly, magDirGraph, e.magDirGraph);
    // Nothing given is repaired by giving points; this matches enableControls, where the points
    // box is always enabled.
    if (givenCount() == 0)
        givenPoints = true;
    // Nothing asked is repaired by asking component form, which then cannot also be given.
    // Example: givenComp alone with no finds ends with givenPoints on, givenComp off, findComp on
    // and its box disabled.
    if (findCount() == 0) {
        if (givenComp)
            givenPoints = true;
        givenComp = false;
        findComp = true;
        e.findComp = false;
    }
    if (enabled)
        *enabled = e;
}

void MVectorBasicsOptionsRecord::normalise()
{
    // A second pass lets the earlier rules act on values that the later steps forced, such as
    // findComp or givenPoints.
    applyRules();
    applyRules();
}

bool MVectorBasicsOptionsRecord::operator==(const MVectorBasicsOptionsRecord& other) const
{
    // Copies are taken because fieldOf needs a non-const record; all twelve fields are compared.
    MVectorBasicsOptionsRecord a = *this;
    MVectorBasicsOptionsRecord b = other;
    for (int i = 0; i < kBoxCount; ++i)
        if (*fieldOf(a, i) != *fieldOf(b, i))
            return false;
    return true;
}

MVectorBasicsOptions::MVectorBasicsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVectorBasicsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    givenGroup = new QGroupBox(this);
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    auto* given = new QGridLayout(givenGroup);
    given->setObjectName(QStringLiteral("gridLayout_2"));
    findGroup = new QGroupBox(this);
    findGroup->setObjectName(QStringLiteral("groupBox_Find"));
    auto* find = new QGridLayout(findGroup);
    find->setObjectName(QStringLiteral("gridLayout"));
    struct Place
    {
        int box, row, column;
    };
    // Each given form sits in column 0, with its figure box beside it where it has one. Indexing
    // boxes by Box keeps the array in record order whatever the layout order.
    const Place givenPlaces[] = {{kGivenPoints, 0, 0}, {kPointsGraph, 0, 1},
                                 {kGivenMagAngle, 1, 0}, {kMagDirGraph, 1, 1},
                                 {kGivenComp, 2, 0},   {kGivenIJ, 3, 0}};
    for (const Place& p : givenPlaces) {
        boxes[p.box] = new QCheckBox(givenGroup);
        boxes[p.box]->setObjectName(QString::fromLatin1(kBoxNames[p.box]));
        given->addWidget(boxes[p.box], p.row, p.column);
    }
    // The blank graph sits beside the graph box it depends on.
    const Place findPlaces[] = {{kFindComp, 1, 0},      {kFindIJ, 2, 0},   {kFindMag, 3, 0},
                                {kFindDirection, 4, 0}, {kFindGraph, 5, 0}, {kStudentGraph, 5, 1}};
    for (const Place& p : findPlaces) {
        boxes[p.box] = new QCheckBox(findGroup);
        boxes[p.box]->setObjectName(QString::fromLatin1(kBoxNames[p.box]));
        find->addWidget(boxes[p.box], p.row, p.column);
    }
    form.topicPane->addWidget(givenGroup);
    form.topicPane->addWidget(findGroup);
    form.topicPane->addStretch(1);

    // Every box exists by now, as retranslateUi and enableControls index all kBoxCount entries.
    retranslateUi();
    initCommonControls();
}

MVectorBasicsOptions::~MVectorBasicsOptions() = default;

void MVectorBasicsOptions::retranslateUi()
{
    setWindowTitle(tr("Vector Basic Properties"));
    givenGroup->setTitle(tr("Given one of the following"));
    findGroup->setTitle(tr("Find"));
    // In Box order; the two figure boxes share one text, as each sits beside its own given form.
    const char* texts[kBoxCount] = {"Give graph",
                                    "Give graph",
                                    "Initial and terminal points",
                                    "Component form",
                                    "Linear combination of i and j",
                                    "Magnitude and angle",
                                    "Graph",
                                    "Component form",
                                    "Linear combination of i and j",
                                    "Magnitude",
                                    "Direction",
                                    "Provide blank graph"};
    for (int i = 0; i < kBoxCount; ++i)
        boxes[i]->setText(tr(texts[i]));
}

void MVectorBasicsOptions::DoDataExchange(MDataExchange* dx)
{
    // Base options are exchanged first; then each box is paired with the field fieldOf gives for
    // its index.
    MStandardQueryOptions::DoDataExchange(dx);
    for (int i = 0; i < kBoxCount; ++i)
        exchangeCheckBool(dx, boxes[i], fieldOf(record, i));
}

namespace {

// pointsGraph and magDirGraph off; studentGraph kept.
void assignPreset(MVectorBasicsOptionsRecord& r, bool points, bool comp, bool ij, bool magAngle,
                  bool findComp, bool findMag, bool findDirection)
{
    r.pointsGraph = false;
    r.magDirGraph = false;
    r.givenPoints = points;
    r.givenComp = comp;
    r.givenIJ = ij;
    r.givenMagAngle = magAngle;
    r.findGraph = false;
    r.findComp = findComp;
    r.findIJ = false;
    r.findMag = findMag;
    r.findDirection = findDirection;
}

} // namespace

void MVectorBasicsOptions::setEasyOptions()
{
    // Easy: given component or i-j form, find the magnitude.
    assignPreset(record, false, true, true, false, false, true, false);
}

void MVectorBasicsOptions::setMediumOptions()
{
    // Medium: given magnitude and angle, find component form.
    assignPreset(record, false, false, false, true, true, false, false);
}

void MVectorBasicsOptions::setHardOptions()
{
    // Hard: given points, find the direction.
    assignPreset(record, true, false, false, false, false, false, true);
}

void MVectorBasicsOptions::enableControls()
{
    // Pulls the box states into the record first, so the rules act on what is checked now.
    UpdateData(true);
    MVectorBasicsOptionsRecord::Enabled enabled;
    record.applyRules(&enabled);
    // The given-points box has no entry in Enabled and stays enabled, since applyRules can only
    // turn it on.
    const bool states[kBoxCount] = {enabled.pointsGraph,
                                    enabled.magDirGraph,
                                    true,
                                    enabled.givenComp,
                                    enabled.givenIJ,
                                    enabled.givenMagAngle,
                                    enabled.findGraph,
                                    enabled.findComp,
                                    enabled.findIJ,
                                    enabled.findMag,
                                    enabled.findDirection,
                                    enabled.studentGraph};
    // Checked and enabled states are both written back, so values cleared by a rule show
    // unchecked.
    for (int i = 0; i < kBoxCount; ++i) {
        boxes[i]->setChecked(*fieldOf(record, i));
        boxes[i]->setEnabled(states[i]);
    }
}

void MVectorBasicsOptions::optionsChanged()
{
    // enableControls runs before and after the examples refresh, matching the two passes of
    // normalise.
    enableControls();
    UpdateData(true);
    updateExamples();
    enableControls();
}
