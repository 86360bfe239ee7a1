/*
 * Options dialog and record for piecewise graphing, with fourteen boolean options. fieldsOf lists
 * pointers to the record's fields in forEachField order. That index is shared with kBoxNames, the
 * labels in retranslateUi and the boxes array, so DoDataExchange can pair box i with field i.
 * Indexes 0-8 are the families, 9-11 the graph options and 12-13 the piece counts. Linear, at
 * index 1, is kept on: its box is disabled, presets skip it and applyRules sets it.
 */
#include "generators/functions/MPiecewiseFunctionsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kCount = MPiecewiseFunctionsOptionsRecord::kFieldCount;

// The pointers point into r itself and are valid only while r lives; their order is the one
// forEachField visits.
std::vector<bool*> fieldsOf(MPiecewiseFunctionsOptionsRecord& r)
{
    std::vector<bool*> fields;
    r.forEachField([&fields](bool& value) { fields.push_back(&value); });
    return fields;
}

// Object names of the check boxes, in field order.
const char* const kBoxNames[kCount] = {
    "useConstant",       "useLinear",         "useQuadratic", "useCubicAndHigher",
    "useRational",       "useRadical",        "useExponential", "useLogarithmic",
    "useAbsoluteValue",  "provideBlankGraph", "allowGaps",    "allowPointDomains",
    "twoPieces",         "threePieces"};

// Copies a preset into r by field index, skipping index 1 so the linear setting is left as it is.
void assignPreset(MPiecewiseFunctionsOptionsRecord& r, const bool (&values)[kCount])
{
    const std::vector<bool*> fields = fieldsOf(r);
    for (int i = 0; i < kCount; ++i) {
        if (i != 1)
            *fields[size_t(i)] = values[i];
    }
}

} // namespace

bool MPiecewiseFunctionsOptionsRecord::applyRules()
{
    // Compares with a copy taken before the changes, to report whether anything changed.
    const MPiecewiseFunctionsOptionsRecord before = *this;
    useLinear = true;
    // At least one piece count must stay on, and two pieces is the fallback.
    if (!twoPieces && !threePieces)
        twoPieces = true;
    return !(before == *this);
}

bool MPiecewiseFunctionsOptionsRecord::operator==(
    const MPiecewiseFunctionsOptionsRecord& other) const
{
    // Works on copies because fieldsOf needs non-const records to hand out pointers.
    MPiecewiseFunctionsOptionsRecord a = *this;
    MPiecewiseFunctionsOptionsRecord b = other;
    const std::vector<bool*> left = fieldsOf(a);
    const std::vector<bool*> right = fieldsOf(b);
    for (size_t i = 0; i < left.size(); ++i)
        if (*left[i] != *right[i])
            return false;
    return true;
}

MPiecewiseFunctionsOptions::MPiecewiseFunctionsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPiecewiseFunctionsOptions"));
    // form.topicPane receives both group boxes built below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* columns = new QHBoxLayout(functionsGroup);
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    // Families 0-4 go in the first column and 5-8 in the second. Then 9-11 sit beside them and
    // 12-13 go in the complexity group, so every boxes index matches its field.
    for (int i = 0; i < 5; ++i)
        boxes[i] = addCheckBox(functionsGroup, first, kBoxNames[i]);
    for (int i = 5; i < 9; ++i)
        boxes[i] = addCheckBox(functionsGroup, second, kBoxNames[i]);
    first->addStretch(1);
    second->addStretch(1);
    columns->addLayout(first);
    columns->addLayout(second);
    row->addWidget(functionsGroup);
    auto* graphs = new QVBoxLayout;
    for (int i = 9; i < 12; ++i)
        boxes[i] = addCheckBox(optionsGroup, graphs, kBoxNames[i]);
    graphs->addStretch(1);
    row->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* counts = new QVBoxLayout(complexityGroup);
    for (int i = 12; i < 14; ++i)
        boxes[i] = addCheckBox(complexityGroup, counts, kBoxNames[i]);
    form.topicPane->addWidget(complexityGroup);

    // Called only after every box exists, since it sets the text of all kCount boxes.
    retranslateUi();
    resize(950, 470);
    // Lines stay on: a set with every other family off still has pieces.
    boxes[1]->setChecked(true);
    boxes[1]->setEnabled(false);
    boxes[1]->setChecked(true);
    initCommonControls();
}

MPiecewiseFunctionsOptions::~MPiecewiseFunctionsOptions() = default;

void MPiecewiseFunctionsOptions::retranslateUi()
{
    setWindowTitle(tr("Graphing Piecewise Functions"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    complexityGroup->setTitle(tr("Complexity"));
    const char* labels[kCount] = {"Constant",
                                  "Linear",
                                  "Quadratic",
                                  "Cubic+",
                                  "Rational",
                                  "Radical",
                                  "Exponential",
                                  "Logarithmic",
                                  "Absolute value",
                                  "Provide a blank graph",
                                  "Allow gaps in given domains",
                                  "Allow pieces defined at one x-value",
                                  "Two pieces",
                                  "Three pieces"};
    for (int i = 0; i < kCount; ++i)
        boxes[i]->setText(tr(labels[i]));
}

void MPiecewiseFunctionsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    const std::vector<bool*> fields = fieldsOf(record);
    // Pairs box i with field i through the shared index order.
    for (int i = 0; i < kCount; ++i)
        exchangeCheckBool(dx, boxes[i], fields[size_t(i)]);
}

void MPiecewiseFunctionsOptions::setEasyOptions()
{
    // Easy: constant, linear and quadratic, a blank graph, two pieces only.
    assignPreset(record, {true, true, true, false, false, false, false, false, false, true, false,
                          false, true, false});
}

void MPiecewiseFunctionsOptions::setMediumOptions()
{
    // Medium: every family but logarithmic, a blank graph, two or three pieces, no gaps or point
    // pieces.
    assignPreset(record, {true, true, true, true, true, true, true, false, true, true, false,
                          false, true, true});
}

void MPiecewiseFunctionsOptions::setHardOptions()
{
    // Hard: every family but constant, gaps and point pieces allowed, three pieces only.
    assignPreset(record, {false, true, true, true, true, true, true, true, true, true, true, true,
                          false, true});
}

void MPiecewiseFunctionsOptions::optionsChanged()
{
    // Reads the boxes into record first. When both piece counts are off, two pieces is turned back
    // on in the record and in box 12, so the two agree, as applyRules does.
    UpdateData(true);
    if (!record.twoPieces && !record.threePieces) {
        record.twoPieces = true;
        boxes[12]->setChecked(true);
    }
    updateExamples();
}
