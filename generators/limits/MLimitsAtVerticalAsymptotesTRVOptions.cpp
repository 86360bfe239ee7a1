/*
 * Holds and edits the options of the essential-discontinuity limit questions. The record reads old
 * sets through upgradeFrom, is brought into its allowed ranges by normalise, and is compared field
 * by field. The dialog builds check boxes for the function kinds and the graphs, plus two radio
 * columns for the sides and for existence, and DoDataExchange moves their states into and out of
 * the record. When a control changes, optionsChanged corrects the dependent boxes, reads the
 * record back and refreshes the examples. The easy, medium and hard slots overwrite part of the
 * record through applyPreset.
 */
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVOptions.h"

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

// A set stored before version 2 has no graphOfFunction field, so it takes the single graph flag of
// that version; sets of version 2 or later keep their own value.
void MLimitsAtVerticalAsymptotesTRVOptionsRecord::upgradeFrom(qint32 storedVersion)
{
    if (storedVersion < 2)
        graphOfFunction = provideGraph;
}

bool MLimitsAtVerticalAsymptotesTRVOptionsRecord::anyFunction() const
{
    return rational || trigonometric;
}

void MLimitsAtVerticalAsymptotesTRVOptionsRecord::normalise()
{
    // Each check-box flag is brought to 0 or 1 first, so the tests below compare plain flags.
    for (int* flag : {&provideGraph, &graphOfFunction, &rational, &trigonometric})
        *flag = zeroOrOne(*flag);
    // The questions ask two-sided limits for any side mode but the first
    // and last, and either kind of limit for any existence mode but the
    // first two; the dialog shows those buttons for them.
    keepWithin(sideMode, kOneSided, kEitherSide, kTwoSided);
    keepWithin(existenceMode, kLimitsDoNotExist, kEitherExistence, kEitherExistence);
    // With both function kinds off no question could be drawn, so rational is turned back on, as
    // the dialog does in updateDependentControls.
    if (!anyFunction())
        rational = 1;
    // Keeps the rule the dialog enforces by disabling the second box: a graph of the function
    // needs the blank graph.
    if (!provideGraph)
        graphOfFunction = 0;
}

bool MLimitsAtVerticalAsymptotesTRVOptionsRecord::operator==(
    const MLimitsAtVerticalAsymptotesTRVOptionsRecord& o) const
{
    // Compares every stored field, including reservedOption, range and halfPoints, which have no
    // control in this dialog.
    return reservedOption == o.reservedOption && range == o.range && halfPoints == o.halfPoints &&
           provideGraph == o.provideGraph && sideMode == o.sideMode &&
           existenceMode == o.existenceMode && rational == o.rational &&
           trigonometric == o.trigonometric && graphOfFunction == o.graphOfFunction;
}

MLimitsAtVerticalAsymptotesTRVOptions::MLimitsAtVerticalAsymptotesTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLimitsAtVerticalAsymptotesTRVOptions"));
    // The shared trig form supplies the pane that the two group boxes below are added to; the 550
    // is passed through as it stands.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    functionsGroup = new QGroupBox(optionsGroup);
    functionsGroup->setObjectName(QStringLiteral("groupBox"));
    auto* functions = new QVBoxLayout(functionsGroup);
    functions->setObjectName(QStringLiteral("verticalLayout_2"));
    rationalBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_RATIONAL");
    trigBox = addCheckBox(functionsGroup, functions, "IDC_CHECK_TRIG");
    row->addWidget(functionsGroup);
    auto* graphs = new QVBoxLayout;
    graphs->setObjectName(QStringLiteral("verticalLayout_4"));
    graphs->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    graphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    row->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* columns = new QHBoxLayout(complexityGroup);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    // Builds one radio column in a button group owned by the dialog, so only one button per column
    // is on, and the first button starts checked. The order of the names is the stored index: in
    // the side column One-sided is 0, Two-sided 1 and Either 2, matching kOneSided, kTwoSided and
    // kEitherSide.
    auto addColumn = [this, columns](const char* layoutName, const char* groupName,
                                     std::initializer_list<const char*> names,
                                     QRadioButton** buttons) {
        auto* column = new QVBoxLayout;
        column->setObjectName(QLatin1String(layoutName));
        auto* group = new QButtonGroup(this);
        group->setObjectName(QLatin1String(groupName));
        int i = 0;
        for (const char* name : names) {
            buttons[i] = new QRadioButton(complexityGroup);
            buttons[i]->setObjectName(QLatin1String(name));
            group->addButton(buttons[i]);
            column->addWidget(buttons[i]);
            ++i;
        }
        buttons[0]->setChecked(true);
        columns->addLayout(column);
    };
    addColumn("verticalLayout", "buttonGroup11",
              {"IDC_RADIO_ONE_SIDED", "IDC_RADIO_TWO_SIDED", "IDC_RADIO_ONE_OR_TWO_SIDED"},
              sideButtons);
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addWidget(line);
    // None, All and Some become existence indices 0, 1 and 2. Their texts label them as limits
    // that don't exist, limits that exist, and either, matching kLimitsDoNotExist, kLimitsExist
    // and kEitherExistence.
    addColumn("verticalLayout_3", "buttonGroup12",
              {"IDC_RADIO_NONE", "IDC_RADIO_ALL", "IDC_RADIO_SOME"}, existenceButtons);
    form.topicPane->addWidget(complexityGroup);

    // Texts are set only after every widget exists, since retranslateUi dereferences each pointer
    // it touches.
    retranslateUi();
    resize(1016, 617);
    initCommonControls();
}

MLimitsAtVerticalAsymptotesTRVOptions::~MLimitsAtVerticalAsymptotesTRVOptions() = default;

void MLimitsAtVerticalAsymptotesTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Limits at Essential Discontinuities"));
    optionsGroup->setTitle(tr("Options"));
    functionsGroup->setTitle(tr("Functions"));
    complexityGroup->setTitle(tr("Complexity"));
    rationalBox->setText(tr("Rational"));
    trigBox->setText(tr("Trigonometric"));
    graphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    sideButtons[0]->setText(tr("One-sided limit"));
    sideButtons[1]->setText(tr("Two-sided limit"));
    sideButtons[2]->setText(tr("Either"));
    existenceButtons[0]->setText(tr("Essential Discontinuities (Limits don't exist)"));
    existenceButtons[1]->setText(tr("Distractors (Limits exist)"));
    existenceButtons[2]->setText(tr("Either"));
}

void MLimitsAtVerticalAsymptotesTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.graphOfFunction);
    // Only the first button of each column is passed; the stored mode is the index of the checked
    // button in the column's order.
    exchangeRadioIndex(dx, sideButtons[0], &record.sideMode);
    exchangeRadioIndex(dx, existenceButtons[0], &record.existenceMode);
    exchangeCheckInt(dx, rationalBox, &record.rational);
    exchangeCheckInt(dx, trigBox, &record.trigonometric);
}

void MLimitsAtVerticalAsymptotesTRVOptions::updateDependentControls()
{
    // Reads the controls into the record first, so the checks below see what the user just
    // clicked.
    UpdateData(true);
    // Checking the box changes only the control; optionsChanged reads it back into the record
    // afterwards.
    if (!record.anyFunction())
        rationalBox->setChecked(true);
    // Without the blank graph, the function graph is cleared and disabled, so the record can't
    // hold it on by itself.
    if (!record.provideGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
}

void MLimitsAtVerticalAsymptotesTRVOptions::optionsChanged()
{
    updateDependentControls();
    // This second read picks up the boxes corrected above before the examples are drawn from the
    // record.
    UpdateData(true);
    updateExamples();
}

void MLimitsAtVerticalAsymptotesTRVOptions::applyPreset(int sides, int existence, int trigonometric)
{
    // Presets change only the range, the half points, the two modes and the function kinds; the
    // graph flags keep whatever the user chose. Rational is always on, so every preset has a
    // function kind.
    record.range = CString("5");
    record.halfPoints = 0;
    record.sideMode = sides;
    record.existenceMode = existence;
    record.rational = 1;
    record.trigonometric = trigonometric;
}

void MLimitsAtVerticalAsymptotesTRVOptions::setEasyOptions()
{
    applyPreset(MLimitsAtVerticalAsymptotesTRVOptionsRecord::kOneSided,
                MLimitsAtVerticalAsymptotesTRVOptionsRecord::kLimitsDoNotExist, 0);
}

void MLimitsAtVerticalAsymptotesTRVOptions::setMediumOptions()
{
    applyPreset(MLimitsAtVerticalAsymptotesTRVOptionsRecord::kEitherSide,
                MLimitsAtVerticalAsymptotesTRVOptionsRecord::kEitherExistence, 0);
}

void MLimitsAtVerticalAsymptotesTRVOptions::setHardOptions()
{
    // Hard is medium with trigonometric functions added.
    applyPreset(MLimitsAtVerticalAsymptotesTRVOptionsRecord::kEitherSide,
                MLimitsAtVerticalAsymptotesTRVOptionsRecord::kEitherExistence, 1);
}
