/*
 * Holds the rules of the graphing options record and the dialog that edits it. The record's fields
 * are ints used as 0/1 flags, except radianMode and domainMode, which are radio indices. normalise
 * coerces the fields, and applyRules enforces the dependencies between them. The dialog creates
 * its controls by object name, DoDataExchange moves each control's state to and from the record,
 * and the three presets write 22 fields in table order. validateOptions reads the dialog, applies
 * the rules and writes the fields those rules may change back to the controls.
 */
#include "generators/trig/MGraphTrigOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVector>

namespace {

// Sets the field and reports whether it changed.
bool assign(int& field, int value)
{
    // Reporting the change lets applyRules tell its caller whether any rule altered the record.
    const bool changed = field != value;
    field = value;
    return changed;
}

QCheckBox* namedCheckBox(QWidget* parent, QBoxLayout* column, const char* objectName)
{
    // The box is parented to parent and placed in column.
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(objectName));
    column->addWidget(box);
    return box;
}

// A group box of check boxes one above the other without spacing.
QGroupBox* checkBoxGroup(QWidget* parent, const char* boxName,
                         std::initializer_list<const char*> names, QCheckBox** boxes)
{
    // boxes must have room for one pointer per name; functionBoxes gets 6 and changeBoxes gets 4.
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(boxName));
    auto* column = new QVBoxLayout(group);
    column->setSpacing(0);
    int i = 0;
    for (const char* name : names)
        boxes[i++] = namedCheckBox(group, column, name);
    return group;
}

} // namespace

bool MGraphTrigOptionsRecord::functionEnabled(int code) const
{
    const int flags[6] = {useSin, useCos, useTan, useCsc, useSec, useCot};
    // Codes outside 0 to 5 give false rather than reading past the array.
    return code >= 0 && code < 6 && flags[code] != 0;
}

void MGraphTrigOptionsRecord::normalise()
{
    // Both radio groups have two buttons: any other index is the default.
    if (radianMode != 0 && radianMode != 1)
        radianMode = 0;
    if (domainMode != 0 && domainMode != 1)
        domainMode = 0;
    // The radio indices are saved around forEachField so that they keep the values just checked
    // rather than passing through zeroOrOne.
    const int radians = radianMode;
    const int domain = domainMode;
    forEachField([](int& value) { value = zeroOrOne(value); });
    radianMode = radians;
    domainMode = domain;
    // The rules run after the coercion, so they see 0/1 flags.
    applyRules();
}

bool MGraphTrigOptionsRecord::applyRules()
{
    bool changed = false;
    // Order matters here. askTransformations is cleared before the test for any request, so a
    // record asking only for transformations with no change allowed ends with drawGraph set to 1.
    // The drawGraph rule runs before the blank graph rule, so a blank graph survives when
    // drawGraph has just been forced on.
    if (!(useSin || useCos || useTan || useCsc || useSec || useCot))
        changed |= assign(useSin, 1);
    if (!(changeAmplitude || changePeriod || changePhase || changeVertical))
        changed |= assign(askTransformations, 0);
    if (!(drawGraph || askAmplitude || askPeriod || askPhaseShift || askVerticalShift ||
          askTransformations || askMinMax || askAsymptotes))
        changed |= assign(drawGraph, 1);
    if (!drawGraph)
        changed |= assign(giveBlankGraph, 0);
    return changed;
}

bool MGraphTrigOptionsRecord::operator==(const MGraphTrigOptionsRecord& other) const
{
    // forEachField takes non-const ints, so it works on copies; equality covers exactly the fields
    // it visits, in its order.
    MGraphTrigOptionsRecord a = *this;
    MGraphTrigOptionsRecord b = other;
    QVector<int> left, right;
    a.forEachField([&left](int& value) { left << value; });
    b.forEachField([&right](int& value) { right << value; });
    return left == right;
}

MGraphTrigOptionsTRV::MGraphTrigOptionsTRV(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MGraphTrigOptionsTRV"));
    // form supplies topicPane, which receives both group boxes below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 575);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* columns = new QHBoxLayout;

    auto* first = new QVBoxLayout;
    first->setSpacing(0);
    m_functionsGroup = checkBoxGroup(m_optionsGroup, "groupBox_Functions",
                                     {"IDC_SINE2", "IDC_COSINE2", "IDC_TANGENT2", "IDC_COSECANT2",
                                      "IDC_SECANT2", "IDC_COTANGENT2"},
                                     functionBoxes);
    first->addWidget(m_functionsGroup);
    first->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(first);

    auto* second = new QVBoxLayout;
    second->setSpacing(0);
    m_includeGroup =
        checkBoxGroup(m_optionsGroup, "groupBox_Include",
                      {"IDC_AMPLITUDE", "IDC_PERIOD", "IDC_PHASE", "IDC_VERTICAL"}, changeBoxes);
    second->addWidget(m_includeGroup);
    second->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(second);

    auto* third = new QVBoxLayout;
    // Index 0 is degrees and index 1 is radians, matching radianMode.
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Units", "buttonGroup25",
                                 {"IDC_DEGREES", "IDC_RADIANS"}, unitButtons);
    third->addWidget(m_unitsGroup);
    // The two domain buttons share their group box only, not a button group.
    m_domainGroup = new QGroupBox(m_optionsGroup);
    m_domainGroup->setObjectName(QStringLiteral("groupBox"));
    auto* domainColumn = new QVBoxLayout(m_domainGroup);
    const char* domainNames[2] = {"positiveDomain", "balancedDomain"};
    for (int i = 0; i < 2; ++i) {
        domainButtons[i] = new QRadioButton(m_domainGroup);
        domainButtons[i]->setObjectName(QLatin1String(domainNames[i]));
        domainColumn->addWidget(domainButtons[i]);
    }
    // Domain index 0, the positive one, is checked until data exchange sets the saved choice.
    domainButtons[0]->setChecked(true);
    third->addWidget(m_domainGroup);
    columns->addLayout(third);
    rows->addLayout(columns);

    negativeBox = namedCheckBox(m_optionsGroup, rows, "IDC_NEG");
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup = new QGroupBox(this);
    m_complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* lines = new QVBoxLayout(m_complexityGroup);
    auto* graphRow = new QHBoxLayout;
    graphBox = namedCheckBox(m_complexityGroup, graphRow, "IDC_GRAPH");
    graphRow->addSpacerItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    blankGraphBox = namedCheckBox(m_complexityGroup, graphRow, "IDC_GIVEGRAPH");
    graphRow->addStretch(1);
    lines->addLayout(graphRow);
    amplitudeBox = namedCheckBox(m_complexityGroup, lines, "IDC_FINDAMPLITUDE");
    periodBox = namedCheckBox(m_complexityGroup, lines, "IDC_FINDPERIOD");
    phaseShiftBox = namedCheckBox(m_complexityGroup, lines, "phaseShift");
    verticalShiftBox = namedCheckBox(m_complexityGroup, lines, "vertShift");
    transformationsBox = namedCheckBox(m_complexityGroup, lines, "describeTransformations");
    minMaxBox = namedCheckBox(m_complexityGroup, lines, "minMax");
    asymptotesBox = namedCheckBox(m_complexityGroup, lines, "verticalAsymptotes");
    form.topicPane->addWidget(m_complexityGroup);

    // The texts are set only once every widget exists, and initCommonControls runs last.
    retranslateUi();
    resize(897, 642);
    initCommonControls();
}

MGraphTrigOptionsTRV::~MGraphTrigOptionsTRV() = default;

void MGraphTrigOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Graphing Trigonometric Functions"));
    m_optionsGroup->setTitle(tr("Options"));
    m_functionsGroup->setTitle(tr("Functions"));
    // The labels follow function codes 0 to 5, as functionBoxes does.
    const QString functions[6] = {tr("Sine"),     tr("Cosine"), tr("Tangent"),
                                  tr("Cosecant"), tr("Secant"), tr("Cotangent")};
    for (int code = 0; code < 6; ++code)
        functionBoxes[code]->setText(functions[code]);
    m_includeGroup->setTitle(tr("Include"));
    changeBoxes[0]->setText(tr("Amplitude change"));
    changeBoxes[1]->setText(tr("Period change"));
    changeBoxes[2]->setText(tr("Phase shift"));
    changeBoxes[3]->setText(tr("Vertical shift"));
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    m_domainGroup->setTitle(tr("Domain"));
    domainButtons[0]->setText(tr("Mostly positive"));
    domainButtons[1]->setText(tr("Balanced"));
    negativeBox->setText(tr("Allow negative coefficient on angle"));
    m_complexityGroup->setTitle(tr("Complexity"));
    graphBox->setText(tr("Graph the function"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    amplitudeBox->setText(tr("State the amplitude"));
    periodBox->setText(tr("State the period"));
    phaseShiftBox->setText(tr("State the phase shift"));
    verticalShiftBox->setText(tr("State the vertical shift"));
    transformationsBox->setText(tr("Describe the transformations required to obtain the graph"));
    minMaxBox->setText(tr("State the min and max"));
    asymptotesBox->setText(tr("Locate two vertical asymptotes"));
}

void MGraphTrigOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Radio indices are exchanged through the first button of each set; the units have a button
    // group, but the domain buttons only share a group box.
    exchangeRadioIndex(dx, unitButtons[0], &record.radianMode);
    int* const changes[4] = {&record.changeAmplitude, &record.changePeriod, &record.changePhase,
                             &record.changeVertical};
    for (int i = 0; i < 4; ++i)
        exchangeCheckInt(dx, changeBoxes[i], changes[i]);
    exchangeCheckInt(dx, negativeBox, &record.allowNegativeFactor);
    int* const functions[6] = {&record.useSin, &record.useCos, &record.useTan,
                               &record.useCsc, &record.useSec, &record.useCot};
    for (int code = 0; code < 6; ++code)
        exchangeCheckInt(dx, functionBoxes[code], functions[code]);
    exchangeCheckInt(dx, graphBox, &record.drawGraph);
    exchangeCheckInt(dx, amplitudeBox, &record.askAmplitude);
    exchangeCheckInt(dx, periodBox, &record.askPeriod);
    exchangeCheckInt(dx, blankGraphBox, &record.giveBlankGraph);
    exchangeCheckInt(dx, phaseShiftBox, &record.askPhaseShift);
    exchangeCheckInt(dx, verticalShiftBox, &record.askVerticalShift);
    exchangeCheckInt(dx, transformationsBox, &record.askTransformations);
    exchangeCheckInt(dx, minMaxBox, &record.askMinMax);
    exchangeCheckInt(dx, asymptotesBox, &record.askAsymptotes);
    exchangeRadioIndex(dx, domainButtons[0], &record.domainMode);
}

namespace {

// The preset fields in the order of the table below: every field but the
// multiple-choice flag.
void setPreset(MGraphTrigOptionsRecord& r, std::initializer_list<int> values)
{
    // values must have at most 22 entries, given in this order.
    int* const fields[] = {&r.radianMode,
                           &r.changeAmplitude,
                           &r.changePeriod,
                           &r.changePhase,
                           &r.changeVertical,
                           &r.allowNegativeFactor,
                           &r.useSin,
                           &r.useCos,
                           &r.useTan,
                           &r.useCsc,
                           &r.useSec,
                           &r.useCot,
                           &r.drawGraph,
                           &r.giveBlankGraph,
                           &r.askAmplitude,
                           &r.askPeriod,
                           &r.askPhaseShift,
                           &r.askVerticalShift,
                           &r.askTransformations,
                           &r.askMinMax,
                           &r.askAsymptotes,
                           &r.domainMode};
    int i = 0;
    for (int value : values)
        *fields[i++] = value;
}

} // namespace

void MGraphTrigOptionsTRV::setEasyOptions()
{
    // Easy preset: degrees; amplitude, phase and vertical changes; sine only; a graph with a blank
    // one; no properties asked; positive domain.
    setPreset(record, {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
}

void MGraphTrigOptionsTRV::setMediumOptions()
{
    // Medium preset: radians; all four changes with no negative b; sine, cosine and tangent; graph
    // with blank; amplitude, period, both shifts and transformations asked; balanced domain.
    setPreset(record, {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1});
}

void MGraphTrigOptionsTRV::setHardOptions()
{
    // Hard preset: radians; all changes with negative b allowed; cosecant, secant and cotangent
    // only; graph with blank; asks as medium does, plus asymptotes; balanced domain.
    setPreset(record, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1});
}

void MGraphTrigOptionsTRV::validateOptions()
{
    // Reads the controls into the record, so the rules judge what the user has just set.
    UpdateData(true);
    record.applyRules();
    // Only the fields applyRules may change are written back: useSin, askTransformations,
    // drawGraph and giveBlankGraph.
    functionBoxes[0]->setChecked(record.useSin != 0);
    transformationsBox->setChecked(record.askTransformations != 0);
    // Transformations can be asked only while some change is allowed, the same test applyRules
    // uses.
    transformationsBox->setEnabled(record.changeAmplitude || record.changePeriod ||
                                   record.changePhase || record.changeVertical);
    graphBox->setChecked(record.drawGraph != 0);
    // Without a period change the flag is kept but has no effect.
    negativeBox->setEnabled(record.changePeriod != 0);
    blankGraphBox->setChecked(record.giveBlankGraph != 0);
    blankGraphBox->setEnabled(record.drawGraph != 0);
}

void MGraphTrigOptionsTRV::optionsChanged()
{
    validateOptions();
    // Reads the controls again, since validateOptions may have changed some, before the examples
    // are refreshed.
    UpdateData(true);
    updateExamples();
}
