/*
 * Builds the options dialog for approximating area under a curve and keeps its record in range.
 * normalise clamps every stored field, and operator== compares all of them. The constructor places
 * the family boxes, the two endpoint buttons, the graph boxes and the three rectangle-count
 * buttons inside the form that buildTrigOptionsForm returns. DoDataExchange links each control to
 * a record field. optionsChanged runs updateDependentControls, which enforces the family and
 * shading rules, and then refreshes the examples. The presets write to the record directly and
 * leave both graph fields as they were.
 */
#include "generators/calculus/MIntegrationRiemannTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MIntegrationRiemannTRVOptionsRecord::normalise()
{
    // complexity is the number of subintervals minus 3, so 0..2 means three to five rectangles,
    // and any other value becomes 0.
    keepWithin(complexity, 0, 2, 0);
    // All six rules are accepted here, even though the dialog shows buttons for only two; a stored
    // 7, for example, becomes kLeft.
    keepWithin(sumMethod, kLeft, kTrapezoids, kLeft);
    exactArea = zeroOrOne(exactArea);
    halfWidths = zeroOrOne(halfWidths);
    linear = zeroOrOne(linear);
    quadratic = zeroOrOne(quadratic);
    rational = zeroOrOne(rational);
    provideGraph = zeroOrOne(provideGraph);
    graphOfFunction = zeroOrOne(graphOfFunction);
    // This test runs after each flag has been reduced to 0 or 1, so it sees the normalised values.
    // The record falls back to quadratics, while the dialog's own fallback ticks linear instead.
    if (!anyFamily())
        quadratic = 1;
    // The function graph is drawn on the blank graph, so it cannot be kept without it.
    if (!provideGraph)
        graphOfFunction = 0;
}

bool MIntegrationRiemannTRVOptionsRecord::operator==(
    const MIntegrationRiemannTRVOptionsRecord& o) const
{
    // reservedOption and halfWidths are compared too, although no control edits them, so two
    // records that differ only there are unequal.
    return reservedOption == o.reservedOption && complexity == o.complexity &&
           sumMethod == o.sumMethod && exactArea == o.exactArea && halfWidths == o.halfWidths &&
           linear == o.linear && quadratic == o.quadratic && rational == o.rational &&
           provideGraph == o.provideGraph && graphOfFunction == o.graphOfFunction;
}

MIntegrationRiemannTRVOptions::MIntegrationRiemannTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MIntegrationRiemannTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(optionsGroup);
    auto* row = new QHBoxLayout;
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* functions = new QVBoxLayout(functionsGroup);
    // The order in which the boxes are created sets their top-to-bottom order inside the Functions
    // group.
    linearBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_LINEAR");
    quadraticBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_QUADRATIC");
    rationalBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_RATIONAL");
    row->addWidget(functionsGroup);
    rectanglesGroup = new QGroupBox(optionsGroup);
    rectanglesGroup->setObjectName(QStringLiteral("groupBox_2"));
    new QVBoxLayout(rectanglesGroup);
    // The button group, owned by the dialog, makes the two rule buttons exclusive.
    auto* rules = new QButtonGroup(this);
    rules->setObjectName(QStringLiteral("buttonGroup24"));
    ruleButtons[0] = addRadioButton(rectanglesGroup, rules, "IDC_RADIO_LEFT_EP", QString());
    ruleButtons[1] = addRadioButton(rectanglesGroup, rules, "IDC_RADIO_RIGHT_EP", QString());
    // Checking a default means a new dialog shows a rule before any data exchange has run.
    ruleButtons[0]->setChecked(true);
    rectanglesGroup->layout()->addItem(
        new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(rectanglesGroup);
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    options->addLayout(row);
    graphBox = addCheckBox(optionsGroup, options, "IDC_CHECK_GRAPH");
    auto* shadeRow = new QHBoxLayout;
    // The fixed 15-wide spacer indents the shade box under the graph box, which shows that the
    // shade box depends on it.
    shadeRow->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    shadeBox = addCheckBox(optionsGroup, shadeRow, "IDC_CHECK_SHADE");
    options->addLayout(shadeRow);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* counts = new QVBoxLayout(complexityGroup);
    const char* countNames[3] = {"radioButtonThreeRectangles", "radioButtonFourRectangles",
                                 "radioButtonFiveRectangles"};
    // Button i stands for complexity i, so Three, Four and Five map to 0, 1 and 2 through the
    // radio index exchange.
    for (int i = 0; i < 3; ++i) {
        countButtons[i] = new QRadioButton(complexityGroup);
        countButtons[i]->setObjectName(QLatin1String(countNames[i]));
        counts->addWidget(countButtons[i]);
    }
    countButtons[0]->setChecked(true);
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    counts->addWidget(line);
    integralBox = addCheckBox(complexityGroup, counts, "IDC_CHECK_ALSO_INTEGRAL");
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // retranslateUi dereferences every widget pointer, so it must run after all of them exist;
    // initCommonControls comes last.
    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MIntegrationRiemannTRVOptions::~MIntegrationRiemannTRVOptions() = default;

void MIntegrationRiemannTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Approximating Area Under a Curve"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    rectanglesGroup->setTitle(tr("Rectangles"));
    complexityGroup->setTitle(tr("Complexity"));
    linearBox->setText(tr("Linear"));
    quadraticBox->setText(tr("Quadratic"));
    rationalBox->setText(tr("Rational"));
    ruleButtons[0]->setText(tr("Left endpoint"));
    ruleButtons[1]->setText(tr("Right endpoint"));
    graphBox->setText(tr("Provide a blank graph"));
    shadeBox->setText(tr("Provide graph of the function and rectangles"));
    countButtons[0]->setText(tr("Three rectangles"));
    countButtons[1]->setText(tr("Four rectangles"));
    countButtons[2]->setText(tr("Five rectangles"));
    integralBox->setText(tr("Also find area using integration"));
}

void MIntegrationRiemannTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, countButtons[0], &record.complexity);
    // A stored rule beyond the two buttons checks neither and is kept.
    exchangeRadioIndex(dx, ruleButtons[0], &record.sumMethod);
    // Each check box is stored as 0 or 1 in its int field.
    exchangeCheckInt(dx, integralBox, &record.exactArea);
    exchangeCheckInt(dx, linearBox, &record.linear);
    exchangeCheckInt(dx, quadraticBox, &record.quadratic);
    exchangeCheckInt(dx, rationalBox, &record.rational);
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, shadeBox, &record.graphOfFunction);
}

void MIntegrationRiemannTRVOptions::updateDependentControls()
{
    // The controls are read first so that anyFamily sees what the user has just ticked. The read
    // at the end brings back the boxes this method changed; without it the record would keep the
    // old values.
    UpdateData(true);
    if (!record.anyFamily())
        linearBox->setChecked(true);
    // With no blank graph, the shade box is cleared and greyed out so it cannot be ticked.
    if (!record.provideGraph) {
        shadeBox->setChecked(false);
        shadeBox->setEnabled(false);
    } else {
        shadeBox->setEnabled(true);
    }
    UpdateData(true);
}

void MIntegrationRiemannTRVOptions::optionsChanged()
{
    // The dependent rules run before the examples refresh, so the examples never reflect a
    // forbidden combination.
    updateDependentControls();
    UpdateData(true);
    updateExamples();
}

// Each preset resets the rule to left endpoints, turns off the exact area and the rational family,
// and sets halfWidths to 1. provideGraph and graphOfFunction keep their current values.
void MIntegrationRiemannTRVOptions::applyPreset(int complexity, int linear, int quadratic)
{
    record.complexity = complexity;
    record.sumMethod = MIntegrationRiemannTRVOptionsRecord::kLeft;
    record.exactArea = 0;
    record.halfWidths = 1;
    record.linear = linear;
    record.quadratic = quadratic;
    record.rational = 0;
}

void MIntegrationRiemannTRVOptions::setEasyOptions()
{
    // Easy preset: complexity 0, which is three rectangles, of linear functions.
    applyPreset(0, 1, 0);
}

void MIntegrationRiemannTRVOptions::setMediumOptions()
{
    // Medium preset: four rectangles of quadratics.
    applyPreset(1, 0, 1);
}

void MIntegrationRiemannTRVOptions::setHardOptions()
{
    // Hard preset: five rectangles of quadratics.
    applyPreset(2, 0, 1);
}
