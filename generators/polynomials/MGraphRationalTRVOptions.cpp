/*
 * Keeps the options of the rational-graph questions in a record of eleven ints: the complexity,
 * graphing, seven properties and two graph offers. The dialog edits them through a radio pair and
 * check boxes. normalise passes every field, including the complexity, through zeroOrOne and then
 * applies the rules. DoDataExchange binds the radio pair to complexity and each box to one field.
 * The presets write the complexity and the eight tasks but leave the graph offers alone.
 * optionsChanged reads the boxes, applies the rules to boxes and record, sets which graph box is
 * enabled, reads the boxes again and refreshes the samples.
 */
#include "generators/polynomials/MGraphRationalTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVector>

namespace {

// Writes value and reports whether it differed, so applyRules can OR several results together.
bool assign(int& field, int value)
{
    const bool changed = field != value;
    field = value;
    return changed;
}

} // namespace

void MGraphRationalTRVOptionsRecord::normalise()
{
    // forEachField covers complexity as well, so the complexity also passes through zeroOrOne.
    forEachField([](int& value) { value = zeroOrOne(value); });
    applyRules();
}

bool MGraphRationalTRVOptionsRecord::applyRules()
{
    bool changed = false;
    // Example: with graphing off and every property off, the weight is 0, so graphing is switched
    // on. Because the branch below reads graphFunction, provideFunctionGraph is then cleared.
    if (!graphFunction && answerWeight() == 0)
        changed |= assign(graphFunction, 1);
    if (!graphFunction)
        changed |= assign(provideBlankGraph, 0);
    else
        changed |= assign(provideFunctionGraph, 0);
    return changed;
}

bool MGraphRationalTRVOptionsRecord::operator==(const MGraphRationalTRVOptionsRecord& other) const
{
    // forEachField is not const, so both sides are copied before the eleven fields are listed and
    // compared.
    MGraphRationalTRVOptionsRecord a = *this;
    MGraphRationalTRVOptionsRecord b = other;
    QVector<int> left, right;
    a.forEachField([&left](int& value) { left << value; });
    b.forEachField([&right](int& value) { right << value; });
    return left == right;
}

MGraphRationalTRVOptions::MGraphRationalTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGraphRationalTRVOptions"));
    // The form supplies topicPane, which receives both group boxes below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* graphs = new QVBoxLayout(m_optionsGroup);
    blankGraphBox = addCheckBox(m_optionsGroup, graphs, "IDC_PROVIDEGRAPH");
    functionGraphBox = addCheckBox(m_optionsGroup, graphs, "checkBoxGraphFunction");
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* column = new QVBoxLayout(m_complexityGroup);
    // The button group is parented to the dialog and makes the two radio buttons exclusive; the
    // simple form starts checked.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup22"));
    // The labels are left empty here and are set in retranslateUi.
    complexityButtons[0] = addRadioButton(m_complexityGroup, group, "IDC_SIMPLE", QString());
    complexityButtons[1] = addRadioButton(m_complexityGroup, group, "IDC_GENERAL", QString());
    complexityButtons[0]->setChecked(true);
    auto* line = new QFrame(m_complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A sunken horizontal line separates the radio pair from the task boxes.
    column->addWidget(line);
    auto* tasks = new QVBoxLayout;
    tasks->setSpacing(0);
    // Index 0 is the graph box and the others follow the property order used by DoDataExchange and
    // optionsChanged.
    const char* names[8] = {"IDC_GRAPH",       "IDC_DISCONTINUITY",
                            "IDC_HOLES",       "IDC_HORIZONTALASYMPTOTE",
                            "IDC_XINTERCEPTS", "IDC_DOMAIN",
                            "checkBoxVerticalAsymptoteLimit", "checkBoxEndAsymptote"};
    for (int i = 0; i < 8; ++i)
        taskBoxes[i] = addCheckBox(m_complexityGroup, tasks, names[i]);
    column->addLayout(tasks);
    form.topicPane->addWidget(m_complexityGroup);

    retranslateUi();
    resize(897, 642);
    initCommonControls();
}

MGraphRationalTRVOptions::~MGraphRationalTRVOptions() = default;

void MGraphRationalTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Graphs of Rational Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    m_complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Rational functions of the form f(x) = a / (x - h) + k"));
    complexityButtons[1]->setText(tr("General rational functions"));
    const QString tasks[8] = {tr("Graph"),
                              tr("State all points of discontinuity"),
                              tr("Name all holes"),
                              tr("Name any horizontal asymptote"),
                              tr("State the x-intercept and y-intercepts"),
                              tr("State the domain"),
                              tr("Describe vertical asymptotes using limits"),
                              tr("Find end behavior asymptote")};
    for (int i = 0; i < 8; ++i)
        taskBoxes[i]->setText(tasks[i]);
}

void MGraphRationalTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The radio group is exchanged through its first button; index 0 is the simple form and index
    // 1 the general one, matching the record's complexity values.
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    int* const tasks[8] = {&record.graphFunction,           &record.findDiscontinuities,
                           &record.findHoles,               &record.findHorizontalAsymptote,
                           &record.findIntercepts,          &record.findDomain,
                           &record.describeVerticalAsymptotes, &record.findEndBehaviorAsymptote};
    for (int i = 0; i < 8; ++i)
        exchangeCheckInt(dx, taskBoxes[i], tasks[i]);
    exchangeCheckInt(dx, blankGraphBox, &record.provideBlankGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.provideFunctionGraph);
}

namespace {

// The complexity and the eight tasks; the graph offers keep their values.
void setPreset(MGraphRationalTRVOptionsRecord& r, std::initializer_list<int> values)
{
    // Only these nine fields are written, so provideBlankGraph and provideFunctionGraph keep their
    // current values.
    int* const fields[] = {&r.complexity,         &r.graphFunction,
                           &r.findDiscontinuities, &r.findHoles,
                           &r.findHorizontalAsymptote, &r.findIntercepts,
                           &r.findDomain,         &r.describeVerticalAsymptotes,
                           &r.findEndBehaviorAsymptote};
    int i = 0;
    for (int value : values)
        *fields[i++] = value;
}

} // namespace

void MGraphRationalTRVOptions::setEasyOptions()
{
    // Easy: the simple form with graphing only, which gives weight 0.
    setPreset(record, {0, 1, 0, 0, 0, 0, 0, 0, 0});
}

void MGraphRationalTRVOptions::setMediumOptions()
{
    // Medium: general functions, graphing, holes, horizontal asymptote and intercepts, giving
    // weight 1 + 1 + 2 = 4.
    setPreset(record, {1, 1, 0, 1, 1, 1, 0, 0, 0});
}

void MGraphRationalTRVOptions::setHardOptions()
{
    // Hard: Medium plus vertical-asymptote limits and the end-behaviour asymptote, giving weight 4
    // + 2 + 2 = 8.
    setPreset(record, {1, 1, 0, 1, 1, 1, 0, 1, 1});
}

void MGraphRationalTRVOptions::optionsChanged()
{
    // Reads the boxes into record before the rules are applied.
    UpdateData(true);
    if (!record.graphFunction) {
        // With no property asked, the graph box is ticked, so the question still asks for
        // something.
        if (record.answerWeight() == 0) {
            record.graphFunction = 1;
            taskBoxes[0]->setChecked(true);
        }
        if (!record.graphFunction)
            blankGraphBox->setChecked(false);
    }
    // The blank graph can be chosen only with graphing, and the function's graph only without it.
    blankGraphBox->setEnabled(record.graphFunction != 0);
    if (record.graphFunction) {
        record.provideFunctionGraph = 0;
        functionGraphBox->setChecked(false);
    }
    functionGraphBox->setEnabled(record.graphFunction == 0);
    // A second read picks up the boxes ticked or cleared in code, so record matches the dialog
    // before the samples are redrawn.
    UpdateData(true);
    updateExamples();
}
