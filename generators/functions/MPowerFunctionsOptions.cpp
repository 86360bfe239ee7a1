/*
 * Lays out the power-function options dialog and binds its 13 check boxes to the record's 13
 * booleans by position. fieldsOf lists the fields' addresses in forEachField order, and kBoxNames,
 * the labels, the presets and the boxes array all follow that same order. applyRules enforces the
 * dialog's rules on a record, and optionsChanged enforces them on the live check boxes.
 */
#include "generators/functions/MPowerFunctionsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

namespace {

// Pointers into r, valid only while r lives, in forEachField order.
std::vector<bool*> fieldsOf(MPowerFunctionsOptionsRecord& r)
{
    std::vector<bool*> fields;
    r.forEachField([&fields](bool& value) { fields.push_back(&value); });
    return fields;
}

// Object names in field order: entry i names the box for field i.
const char* const kBoxNames[13] = {
    "checkBoxPositiveInteger", "checkBoxNegativeInteger", "checkBoxPositiveRational",
    "checkBoxNegativeRational", "checkBoxProvideGraph",   "checkBoxProvideFunction",
    "checkBoxConstants",       "checkBoxDomainRange",     "checkBoxIntercepts",
    "checkBoxEndBehavior",     "checkBoxContinuity",      "checkBoxIncreaseDecrease",
    "checkBoxSketchGraph"};

} // namespace

// A copy is taken first, so the result is true only when some rule actually changed a field.
// Example: sketchGraph off with provideGraph on clears provideGraph and returns true.
bool MPowerFunctionsOptionsRecord::applyRules()
{
    const MPowerFunctionsOptionsRecord before = *this;
    if (sketchGraph)
        provideFunction = false;
    else
        provideGraph = false;
    // With no kind enabled, positive integers are turned on, so buildQuestion always has a kind
    // enabled.
    if (!(positiveInteger || negativeInteger || positiveRational || negativeRational))
        positiveInteger = true;
    // askedCount includes sketching, so a record that only sketches keeps constants off.
    if (askedCount() == 0)
        constants = true;
    return !(before == *this);
}

int MPowerFunctionsOptionsRecord::askedCount() const
{
    return int(constants) + int(domainRange) + int(intercepts) + int(endBehavior) +
           int(continuity) + int(increaseDecrease) + int(sketchGraph);
}

// Works on copies because forEachField takes non-const references. Fields are compared pairwise in
// declaration order.
bool MPowerFunctionsOptionsRecord::operator==(const MPowerFunctionsOptionsRecord& other) const
{
    MPowerFunctionsOptionsRecord a = *this;
    MPowerFunctionsOptionsRecord b = other;
    const std::vector<bool*> left = fieldsOf(a);
    const std::vector<bool*> right = fieldsOf(b);
    for (size_t i = 0; i < left.size(); ++i)
        if (*left[i] != *right[i])
            return false;
    return true;
}

MPowerFunctionsOptions::MPowerFunctionsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPowerFunctionsOptions"));
    // The shared form supplies topicPane, which receives both groups.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setSpacing(12);
    exponentsGroup = new QGroupBox(optionsGroup);
    exponentsGroup->setObjectName(QStringLiteral("groupBox_Functions"));
    auto* exponents = new QVBoxLayout(exponentsGroup);
    // Boxes 0-3 (exponent kinds) go in the Exponents group and boxes 4-5 (graphs given) in a
    // column beside it. Boxes 6-12 (what is asked) go in Complexity.
    for (int i = 0; i < 4; ++i)
        boxes[i] = addCheckBox(exponentsGroup, exponents, kBoxNames[i]);
    row->addWidget(exponentsGroup);
    auto* graphs = new QVBoxLayout;
    graphs->setSpacing(0);
    for (int i = 4; i < 6; ++i)
        boxes[i] = addCheckBox(optionsGroup, graphs, kBoxNames[i]);
    graphs->addStretch(1);
    row->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* asked = new QVBoxLayout(complexityGroup);
    for (int i = 6; i < 13; ++i)
        boxes[i] = addCheckBox(complexityGroup, asked, kBoxNames[i]);
    form.topicPane->addWidget(complexityGroup);

    // Must run after every box exists, since it sets all 13 texts.
    retranslateUi();
    resize(897, 521);
    initCommonControls();
}

MPowerFunctionsOptions::~MPowerFunctionsOptions() = default;

void MPowerFunctionsOptions::retranslateUi()
{
    setWindowTitle(tr("Power Functions"));
    optionsGroup->setTitle(tr("Options"));
    exponentsGroup->setTitle(tr("Exponents"));
    complexityGroup->setTitle(tr("Complexity"));
    // Labels are listed in field order.
    const char* labels[13] = {"Positive integer",
                              "Negative integer",
                              "Positive rational",
                              "Negative rational",
                              "Provide a blank graph",
                              "Provide a graph of the function",
                              "Determine power and constant of variation",
                              "Determine domain and range",
                              "Determine x and y intercepts",
                              "Determine end behavior",
                              "Determine continuity",
                              "Determine regions of increase and decrease",
                              "Sketch the graph"};
    for (int i = 0; i < 13; ++i)
        boxes[i]->setText(tr(labels[i]));
}

void MPowerFunctionsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    const std::vector<bool*> fields = fieldsOf(record);
    // Box i is exchanged with field i, so the two lists must keep the same order.
    for (int i = 0; i < 13; ++i)
        exchangeCheckBool(dx, boxes[i], fields[size_t(i)]);
}

namespace {

// Writes the values in field order.
void assignPreset(MPowerFunctionsOptionsRecord& r, const bool (&values)[13])
{
    const std::vector<bool*> fields = fieldsOf(r);
    for (int i = 0; i < 13; ++i)
        *fields[size_t(i)] = values[i];
}

} // namespace

void MPowerFunctionsOptions::setEasyOptions()
{
    // Easy: all four exponent kinds, only the power and constant asked, no graph and no sketching.
    assignPreset(record, {true, true, true, true, false, false, true, false, false, false, false,
                          false, false});
}

void MPowerFunctionsOptions::setMediumOptions()
{
    // Medium: positive integers, a blank graph, every property except the constant, and sketching.
    assignPreset(record, {true, false, false, false, true, false, false, true, true, true, true,
                          true, true});
}

void MPowerFunctionsOptions::setHardOptions()
{
    // Hard: negative integers and both rational kinds, with the same asked set as Medium.
    assignPreset(record, {false, true, true, true, true, false, false, true, true, true, true,
                          true, true});
}

void MPowerFunctionsOptions::optionsChanged()
{
    // Reads the boxes into record first, so the checks below see the latest click.
    UpdateData(true);
    QCheckBox* blank = boxes[4];
    QCheckBox* function = boxes[5];
    // Sketching allows only the blank graph, and no sketching allows only the function's graph, as
    // in applyRules.
    if (record.sketchGraph) {
        function->setChecked(false);
        function->setEnabled(false);
        blank->setEnabled(true);
    } else {
        function->setEnabled(true);
        blank->setChecked(false);
        blank->setEnabled(false);
    }
    // The same fallbacks as applyRules, applied to the boxes: positive integers, then the power
    // and constant.
    if (!(record.positiveInteger || record.negativeInteger || record.positiveRational ||
          record.negativeRational))
        boxes[0]->setChecked(true);
    if (record.askedCount() == 0)
        boxes[6]->setChecked(true);
    // Reads the boxes again so record includes the boxes just forced, before the examples are
    // rebuilt.
    UpdateData(true);
    updateExamples();
}
