/*
 * Keeps the options of the polynomial-graph questions in a record of twelve int flags and edits
 * them in a dialog. normalise passes every flag through zeroOrOne and then applies the dialog's
 * rules. The dialog builds group boxes of check boxes, and DoDataExchange binds each box to one
 * record field. The presets write all twelve fields in stored order. optionsChanged reads the
 * boxes, applies the same rules to boxes and record, sets which graph box is enabled, reads the
 * boxes again and refreshes the samples.
 */
#include "generators/polynomials/MGraphPolyFunctionsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QVector>

namespace {

// Writes value and reports whether it differed, so applyRules can OR the results of several
// assignments into one changed flag.
bool assign(int& field, int value)
{
    const bool changed = field != value;
    field = value;
    return changed;
}

// The box is created under parent but is not placed in any layout; the caller adds it.
QCheckBox* namedBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

void MGraphPolyFunctionsTRVOptionsRecord::normalise()
{
    // Every flag goes through zeroOrOne first, so the truth tests in applyRules see the normalised
    // values.
    forEachField([](int& value) { value = zeroOrOne(value); });
    applyRules();
}

bool MGraphPolyFunctionsTRVOptionsRecord::applyRules()
{
    bool changed = false;
    // With all four degrees off, degree 2 is switched on, so a question always has at least one
    // degree to draw.
    if (!(useDegree2 || useDegree3 || useDegree4 || useDegree5))
        changed |= assign(useDegree2, 1);
    // The order matters: graphFunction may be set here, and the next test reads it. For example,
    // with graphFunction 0 and all five statements 0, graphFunction becomes 1 and
    // provideFunctionGraph is then cleared.
    if (!graphFunction && statementCount() == 0)
        changed |= assign(graphFunction, 1);
    if (!graphFunction)
        changed |= assign(provideBlankGraph, 0);
    else
        changed |= assign(provideFunctionGraph, 0);
    return changed;
}

// forEachField is not const, so both sides are copied first; the twelve fields are then compared
// in stored order.
bool MGraphPolyFunctionsTRVOptionsRecord::operator==(
    const MGraphPolyFunctionsTRVOptionsRecord& other) const
{
    MGraphPolyFunctionsTRVOptionsRecord a = *this;
    MGraphPolyFunctionsTRVOptionsRecord b = other;
    QVector<int> left, right;
    a.forEachField([&left](int& value) { left << value; });
    b.forEachField([&right](int& value) { right << value; });
    return left == right;
}

MGraphPolyFunctionsTRVOptions::MGraphPolyFunctionsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGraphPolyFunctionsTRVOptions"));
    // The returned form supplies topicPane, which receives both group boxes below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(m_optionsGroup);
    m_degreesGroup = new QGroupBox(m_optionsGroup);
    m_degreesGroup->setObjectName(QStringLiteral("groupBox_Degrees_to_use"));
    auto* grid = new QGridLayout(m_degreesGroup);
    const char* degreeNames[4] = {"IDC_DEGREE2", "IDC_DEGREE3", "IDC_DEGREE4", "IDC_DEGREE5"};
    for (int i = 0; i < 4; ++i) {
        // Index i holds degree i + 2, and retranslateUi and DoDataExchange rely on that same
        // order.
        degreeBoxes[i] = namedBox(m_degreesGroup, degreeNames[i]);
        // 2 and 4 above, 3 and 5 below.
        grid->addWidget(degreeBoxes[i], i % 2, i / 2);
    }
    row->addWidget(m_degreesGroup);
    row->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* graphs = new QVBoxLayout;
    // The two graph offers sit in one column to the right of the degree grid, after a fixed
    // 20-pixel spacer.
    blankGraphBox = namedBox(m_optionsGroup, "IDC_GIVEGRAPH");
    graphs->addWidget(blankGraphBox);
    functionGraphBox = namedBox(m_optionsGroup, "givenSketch");
    graphs->addWidget(functionGraphBox);
    row->addLayout(graphs);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* lines = new QVBoxLayout(m_complexityGroup);
    graphBox = addCheckBox(m_complexityGroup, lines, "IDC_GRAPH");
    turnsBox = addCheckBox(m_complexityGroup, lines, "IDC_TURNS");
    zerosBox = addCheckBox(m_complexityGroup, lines, "IDC_FINDZEROS");
    crossesBox = addCheckBox(m_complexityGroup, lines, "stateCrosses");
    bouncesBox = addCheckBox(m_complexityGroup, lines, "stateBounces");
    endBehaviorBox = addCheckBox(m_complexityGroup, lines, "describeEndBehavior");
    form.topicPane->addWidget(m_complexityGroup);

    // retranslateUi uses every box and group pointer, so it must run only after all of them have
    // been created.
    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MGraphPolyFunctionsTRVOptions::~MGraphPolyFunctionsTRVOptions() = default;

void MGraphPolyFunctionsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Graphs of Polynomial Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    m_degreesGroup->setTitle(tr("Degrees to use"));
    for (int i = 0; i < 4; ++i)
        degreeBoxes[i]->setText(QString::number(i + 2));
    blankGraphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    m_complexityGroup->setTitle(tr("Complexity"));
    graphBox->setText(tr("Graph the function"));
    turnsBox->setText(tr("State the maximum number of turns the graph could have"));
    zerosBox->setText(tr("List the real zeros"));
    crossesBox->setText(tr("List x-intercepts where graph crosses x-axis"));
    bouncesBox->setText(tr("List x-intercepts where graph doesn't cross x-axis"));
    endBehaviorBox->setText(tr("Describe the end behavior using limits"));
}

void MGraphPolyFunctionsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Index i of this array matches degreeBoxes[i], binding the box for degree i + 2 to
    // useDegree(i + 2).
    int* const degrees[4] = {&record.useDegree2, &record.useDegree3, &record.useDegree4,
                             &record.useDegree5};
    for (int i = 0; i < 4; ++i)
        exchangeCheckInt(dx, degreeBoxes[i], degrees[i]);
    exchangeCheckInt(dx, blankGraphBox, &record.provideBlankGraph);
    exchangeCheckInt(dx, graphBox, &record.graphFunction);
    exchangeCheckInt(dx, turnsBox, &record.stateTurns);
    exchangeCheckInt(dx, zerosBox, &record.findZeros);
    exchangeCheckInt(dx, crossesBox, &record.stateCrosses);
    exchangeCheckInt(dx, bouncesBox, &record.stateBounces);
    exchangeCheckInt(dx, endBehaviorBox, &record.describeEndBehavior);
    exchangeCheckInt(dx, functionGraphBox, &record.provideFunctionGraph);
}

namespace {

// Every field in stored order.
void setPreset(MGraphPolyFunctionsTRVOptionsRecord& r, std::initializer_list<int> values)
{
    int* const fields[] = {&r.useDegree2,   &r.useDegree3,         &r.useDegree4,
                           &r.useDegree5,   &r.provideBlankGraph,  &r.graphFunction,
                           &r.stateTurns,   &r.findZeros,          &r.stateCrosses,
                           &r.stateBounces, &r.describeEndBehavior, &r.provideFunctionGraph};
    int i = 0;
    for (int value : values)
        *fields[i++] = value;
}

} // namespace

void MGraphPolyFunctionsTRVOptions::setEasyOptions()
{
    // Easy: degree 3 only, a blank graph and graphing, with no statements; provideFunctionGraph
    // stays 0, as graphing requires.
    setPreset(record, {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
}

void MGraphPolyFunctionsTRVOptions::setMediumOptions()
{
    // Medium: degrees 3 and 4, a blank graph, graphing and the end-behaviour description.
    setPreset(record, {0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0});
}

void MGraphPolyFunctionsTRVOptions::setHardOptions()
{
    // Hard: degrees 4 and 5, a blank graph, graphing, the real zeros, and the crossing and
    // bouncing intercepts.
    setPreset(record, {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0});
}

void MGraphPolyFunctionsTRVOptions::optionsChanged()
{
    // Reads the boxes into record, so the rules below see what the user ticked.
    UpdateData(true);
    if (!(record.useDegree2 || record.useDegree3 || record.useDegree4 || record.useDegree5))
        degreeBoxes[0]->setChecked(true);
    if (!record.graphFunction) {
        if (record.statementCount() == 0) {
            record.graphFunction = 1;
            graphBox->setChecked(true);
        }
        // If graphFunction is still 0 here, at least one statement is asked, so the blank-graph
        // box is cleared.
        if (!record.graphFunction)
            blankGraphBox->setChecked(false);
    }
    // The blank graph is offered only with graphing, and the function's graph only without it, so
    // at most one of the two boxes is enabled.
    blankGraphBox->setEnabled(record.graphFunction != 0);
    if (record.graphFunction) {
        record.provideFunctionGraph = 0;
        functionGraphBox->setChecked(false);
    }
    functionGraphBox->setEnabled(record.graphFunction == 0);
    // A second read picks up the boxes changed in code, such as the degree-2 box, so record
    // matches the dialog before the samples are redrawn.
    UpdateData(true);
    updateExamples();
}
