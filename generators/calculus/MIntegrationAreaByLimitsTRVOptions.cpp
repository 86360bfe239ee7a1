/*
 * Holds the options record rules and the dialog for the area-by-limits topic. normalise forces
 * every field into range and removes combinations the generator cannot use. The dialog builds its
 * widgets in the constructor, and DoDataExchange maps them to record by index order.
 * updateDependentControls disables and resets controls to mirror the normalise rules. The presets
 * fix the skill and the families but leave the graph options as they are.
 */
#include "generators/calculus/MIntegrationAreaByLimitsTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MIntegrationAreaByLimitsTRVOptionsRecord::normalise()
{
    // problemType is held between kSum and kArea, which includes the stored-only plain area skill.
    keepWithin(problemType, kSum, kArea, kSum);
    linear = zeroOrOne(linear);
    quadratic = zeroOrOne(quadratic);
    cubic = zeroOrOne(cubic);
    keepWithin(numberOfTerms, 0, 2, 1);
    keepWithin(startAtZero, 0, 2, 0);
    provideGraph = zeroOrOne(provideGraph);
    graphOfFunction = zeroOrOne(graphOfFunction);
    showWork = zeroOrOne(showWork);
    // If every family is cleared, linear is switched back on so the generator always has a
    // function to draw.
    if (!anyFamily())
        linear = 1;
    // provideGraph is cleared before the last check, so a sum or limit skill also loses
    // graphOfFunction.
    if (!isAreaType(problemType))
        provideGraph = 0;
    // The lower sum always starts at 0; the generator then keeps a = 0.
    if (problemType == kLowerSum)
        startAtZero = 0;
    if (!provideGraph)
        graphOfFunction = 0;
}

bool MIntegrationAreaByLimitsTRVOptionsRecord::operator==(
    const MIntegrationAreaByLimitsTRVOptionsRecord& o) const
{
    // All nine fields are compared, including showWork, which has no control in the dialog.
    return problemType == o.problemType && linear == o.linear && quadratic == o.quadratic &&
           cubic == o.cubic && numberOfTerms == o.numberOfTerms && startAtZero == o.startAtZero &&
           provideGraph == o.provideGraph && graphOfFunction == o.graphOfFunction &&
           showWork == o.showWork;
}

namespace {

// A fixed 15-pixel spacer indents whatever is added to the row after it.
QHBoxLayout* indentedRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

} // namespace

MIntegrationAreaByLimitsTRVOptions::MIntegrationAreaByLimitsTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MIntegrationAreaByLimitsTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(optionsGroup);
    options->setSpacing(0);
    auto* row = new QHBoxLayout;
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* functions = new QVBoxLayout(functionsGroup);
    // The box order linear, quadratic, cubic must match the record fields they are exchanged with.
    const char* familyNames[3] = {"IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC"};
    for (int i = 0; i < 3; ++i)
        familyBoxes[i] = addCheckBox(functionsGroup, functions, familyNames[i]);
    row->addWidget(functionsGroup);
    // Button order matters: exchangeRadioIndex maps the first, second and third buttons to values
    // 0, 1 and 2.
    termsGroup = addRadioGroup(this, optionsGroup, "groupBox_2", "buttonGroupNumberTerms",
                               {"radioButton_OneTerm", "radioButton_TwoTerms",
                                "radioButton_EitherTerms"},
                               termButtons);
    row->addWidget(termsGroup);
    startGroup = addRadioGroup(this, optionsGroup, "groupBox_3", "buttonGroupStartZero",
                               {"radioButtonYesStartZero", "radioButtonNoStartZero",
                                "radioButtonEitherStartZero"},
                               startButtons);
    row->addWidget(startGroup);
    options->addLayout(row);
    graphBox = addCheckBox(optionsGroup, options, "IDC_CHECK_GRAPH");
    auto* shadeRow = indentedRow();
    shadeBox = addCheckBox(optionsGroup, shadeRow, "IDC_CHECK_SHADE");
    options->addLayout(shadeRow);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* skills = new QVBoxLayout(complexityGroup);
    // All four skill buttons share one button group, so exactly one is checked across both
    // indented rows.
    auto* instructions = new QButtonGroup(this);
    instructions->setObjectName(QStringLiteral("buttonGroupInstructions"));
    auto addSkill = [&](QBoxLayout* into, int index, const char* name) {
        skillButtons[index] = new QRadioButton(complexityGroup);
        skillButtons[index]->setObjectName(QLatin1String(name));
        instructions->addButton(skillButtons[index]);
        into->addWidget(skillButtons[index]);
    };
    skillsLabel = new QLabel(complexityGroup);
    skillsLabel->setObjectName(QStringLiteral("label_37"));
    skills->addWidget(skillsLabel);
    auto* first = indentedRow();
    // The skill indices 0 to 3 match kSum, kLimit, kUpperSum and kLowerSum.
    addSkill(first, 0, "radioButtonSum");
    addSkill(first, 1, "radioButtonLimit");
    skills->addLayout(first);
    areaLabel = new QLabel(complexityGroup);
    areaLabel->setObjectName(QStringLiteral("label"));
    skills->addWidget(areaLabel);
    auto* second = indentedRow();
    addSkill(second, 2, "IDC_RADIO_CIRCUMSCRIBED");
    addSkill(second, 3, "IDC_RADIO_INSCRIBED");
    skills->addLayout(second);
    // Sum is checked at the start, matching the record's default skill.
    skillButtons[0]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi();
    resize(1016, 635);
    // The common controls are set up last, after every topic widget exists.
    initCommonControls();
}

MIntegrationAreaByLimitsTRVOptions::~MIntegrationAreaByLimitsTRVOptions() = default;

void MIntegrationAreaByLimitsTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Area Under a Curve by Limit of Sums"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    termsGroup->setTitle(tr("Number of Terms"));
    startGroup->setTitle(tr("Interval starts at zero"));
    complexityGroup->setTitle(tr("Complexity"));
    familyBoxes[0]->setText(tr("Linear"));
    familyBoxes[1]->setText(tr("Quadratic"));
    familyBoxes[2]->setText(tr("Cubic"));
    termButtons[0]->setText(tr("One"));
    termButtons[1]->setText(tr("Two"));
    termButtons[2]->setText(tr("Either"));
    startButtons[0]->setText(tr("Yes"));
    startButtons[1]->setText(tr("No"));
    startButtons[2]->setText(tr("Either"));
    graphBox->setText(tr("Provide a blank graph"));
    shadeBox->setText(tr("Provide graph of the function"));
    skillsLabel->setText(tr("Skills:"));
    areaLabel->setText(tr("Find area under curve using limit as n goes to infinity of:"));
    skillButtons[0]->setText(tr("Evaluate sum"));
    skillButtons[1]->setText(tr("Evaluate limit of sum as n goes to infinity"));
    skillButtons[2]->setText(tr("Upper sum (always right endpoint)"));
    skillButtons[3]->setText(tr("Lower sum (always left endpoint)"));
}

void MIntegrationAreaByLimitsTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // A stored skill beyond the four buttons (the plain area) checks none
    // and is kept.
    exchangeRadioIndex(dx, skillButtons[0], &record.problemType);
    // Family boxes 0 to 2 map to linear, quadratic and cubic in that order.
    exchangeCheckInt(dx, familyBoxes[0], &record.linear);
    exchangeCheckInt(dx, familyBoxes[1], &record.quadratic);
    exchangeCheckInt(dx, familyBoxes[2], &record.cubic);
    exchangeRadioIndex(dx, termButtons[0], &record.numberOfTerms);
    exchangeRadioIndex(dx, startButtons[0], &record.startAtZero);
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, shadeBox, &record.graphOfFunction);
}

void MIntegrationAreaByLimitsTRVOptions::updateDependentControls()
{
    // The controls are read into record first, so the checks below test the current selection.
    UpdateData(true);
    const bool area = MIntegrationAreaByLimitsTRVOptionsRecord::isAreaType(record.problemType);
    // Sum and limit skills have no graph and no interval, so those controls are cleared and
    // disabled.
    if (!area) {
        graphBox->setChecked(false);
        graphBox->setEnabled(false);
        shadeBox->setChecked(false);
        shadeBox->setEnabled(false);
        for (QRadioButton* b : startButtons)
            b->setEnabled(false);
    } else {
        const bool lower =
            record.problemType == MIntegrationAreaByLimitsTRVOptionsRecord::kLowerSum;
        // The lower sum forces the "Yes" start (startAtZero 0) and locks it, as normalise does.
        if (lower)
            startButtons[0]->setChecked(true);
        for (QRadioButton* b : startButtons)
            b->setEnabled(!lower);
        graphBox->setEnabled(true);
        // The function graph needs the blank graph, so shade is disabled and unchecked without it.
        if (!graphBox->isChecked()) {
            shadeBox->setChecked(false);
            shadeBox->setEnabled(false);
        } else {
            shadeBox->setEnabled(true);
        }
    }
    // This matches the normalise rule that linear is turned back on when every family is off.
    if (!record.anyFamily())
        familyBoxes[0]->setChecked(true);
    // A second read puts the changes made here back into record.
    UpdateData(true);
}

void MIntegrationAreaByLimitsTRVOptions::optionsChanged()
{
    updateDependentControls();
    UpdateData(true);
    // Examples are rebuilt only after record matches the adjusted controls.
    updateExamples();
}

void MIntegrationAreaByLimitsTRVOptions::applyPreset(int problemType)
{
    record.problemType = problemType;
    record.linear = 1;
    record.quadratic = 1;
    record.cubic = 0;
    // A numberOfTerms of 1 always adds a constant, and a startAtZero of 0 starts the interval at
    // 0.
    record.numberOfTerms = 1;
    record.startAtZero = 0;
}

// Easy is the sum skill, medium the limit and hard the upper sum; all share the same families and
// terms.
void MIntegrationAreaByLimitsTRVOptions::setEasyOptions()
{
    applyPreset(MIntegrationAreaByLimitsTRVOptionsRecord::kSum);
}

void MIntegrationAreaByLimitsTRVOptions::setMediumOptions()
{
    applyPreset(MIntegrationAreaByLimitsTRVOptionsRecord::kLimit);
}

void MIntegrationAreaByLimitsTRVOptions::setHardOptions()
{
    applyPreset(MIntegrationAreaByLimitsTRVOptionsRecord::kUpperSum);
}
