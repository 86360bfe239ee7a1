/*
 * Stores and edits the options of limits-at-infinity questions. The record keeps two graph flags
 * and nine family flags as ints. normalise clamps them, forces the rational-limit family on when
 * none is chosen, and clears the function-graph flag when there is no graph. upgradeFrom fills in
 * the function-graph flag for sets stored before version 2. The dialog lays out check boxes in an
 * options group and a complexity group. DoDataExchange pairs each box with its record field, and
 * optionsChanged reads the boxes back, applies the same two rules to the controls and refreshes
 * the examples.
 */
#include "generators/limits/MLimitsAtInfinityTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

void MLimitsAtInfinityTRVOptionsRecord::upgradeFrom(qint32 storedVersion)
{
    // graphOfFunction is only read from version 2 on, so an older set copies provideGraph into it:
    // a version 1 set with provideGraph 1 ends with both flags 1.
    if (storedVersion < 2)
        graphOfFunction = provideGraph;
}

void MLimitsAtInfinityTRVOptionsRecord::familyFlags(int (&flags)[kFamilies]) const
{
    // This order must match the generator's Family enum and the pointer array in applyPreset, so
    // index i names the same family everywhere.
    const int values[kFamilies] = {rationalLimit,  radicalQuotientLimit, logExpLimit,
                                   trigLimit,      polynomialInfinite,   rationalInfinite,
                                   logExpInfinite, trigInfinite,         trigOscillates};
    for (int i = 0; i < kFamilies; ++i)
        flags[i] = values[i];
}

bool MLimitsAtInfinityTRVOptionsRecord::anyFamily() const
{
    // Only the nine family flags count here; reservedOption and the graph flags never make this
    // true, and it is false only when all nine are zero.
    int flags[kFamilies];
    familyFlags(flags);
    for (int flag : flags)
        if (flag)
            return true;
    return false;
}

void MLimitsAtInfinityTRVOptionsRecord::normalise()
{
    for (int* flag : {&provideGraph, &graphOfFunction, &rationalLimit, &radicalQuotientLimit,
                      &logExpLimit, &trigLimit, &polynomialInfinite, &rationalInfinite,
                      &logExpInfinite, &trigInfinite, &trigOscillates})
        *flag = zeroOrOne(*flag);
    // This runs after clamping, so a set with all nine flags 0 gets rationalLimit 1, the same
    // family the defaults turn on.
    if (!anyFamily())
        rationalLimit = 1;
    // graphOfFunction depends on provideGraph: provideGraph 0 with graphOfFunction 1 ends as 0 and
    // 0, the same rule updateDependentControls applies to the boxes.
    if (!provideGraph)
        graphOfFunction = 0;
}

bool MLimitsAtInfinityTRVOptionsRecord::operator==(const MLimitsAtInfinityTRVOptionsRecord& o) const
{
    // Compares all twelve stored fields, reservedOption included, even though no control edits it.
    return reservedOption == o.reservedOption && provideGraph == o.provideGraph &&
           rationalLimit == o.rationalLimit && radicalQuotientLimit == o.radicalQuotientLimit &&
           logExpLimit == o.logExpLimit && trigLimit == o.trigLimit &&
           polynomialInfinite == o.polynomialInfinite && rationalInfinite == o.rationalInfinite &&
           logExpInfinite == o.logExpInfinite && trigInfinite == o.trigInfinite &&
           trigOscillates == o.trigOscillates && graphOfFunction == o.graphOfFunction;
}

namespace {

// The layout has no parent, so the caller must add it to another layout, which then takes
// ownership.
QVBoxLayout* column(const char* name, int spacing)
{
    auto* layout = new QVBoxLayout;
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    return layout;
}

// A row of the fixed indent and the given column.
QHBoxLayout* indented(const char* name, QLayout* inner)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    // The fixed 10-wide spacer is the indent under a column's label; the oscillates row repeats
    // the same spacer by hand.
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addLayout(inner);
    return row;
}

// The label is created empty; retranslateUi gives it its text.
QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

MLimitsAtInfinityTRVOptions::MLimitsAtInfinityTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MLimitsAtInfinityTRVOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* graphs = new QVBoxLayout(optionsGroup);
    graphs->setObjectName(QStringLiteral("verticalLayout_7"));
    graphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* rows = new QVBoxLayout(complexityGroup);
    rows->setObjectName(QStringLiteral("verticalLayout_6"));
    rows->setSpacing(12);

    auto* firstRow = new QHBoxLayout;
    firstRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* limitColumn = column("verticalLayout_2", 3);
    limitLabel = namedLabel(complexityGroup, "label_30");
    limitColumn->addWidget(limitLabel);
    auto* limitBoxes = column("verticalLayout", 0);
    rationalLimitBox = addCheckBox(complexityGroup, limitBoxes, "IDC_CHECK_RATIONAL_L");
    quotientLimitBox = addCheckBox(complexityGroup, limitBoxes, "IDC_CHECK_QUOTIENT_L");
    logExpLimitBox = addCheckBox(complexityGroup, limitBoxes, "IDC_CHECK_LOGE_L");
    trigLimitBox = addCheckBox(complexityGroup, limitBoxes, "IDC_CHECK_TRIG_L");
    limitColumn->addLayout(indented("horizontalLayout", limitBoxes));
    firstRow->addLayout(limitColumn);

    // A sunken vertical line separates the has-limit column from the goes-to-infinity column.
    line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    firstRow->addWidget(line);

    auto* infiniteColumn = column("verticalLayout_4", 3);
    infiniteLabel = namedLabel(complexityGroup, "label_31");
    infiniteColumn->addWidget(infiniteLabel);
    auto* infiniteBoxes = column("verticalLayout_3", 0);
    polynomialInfiniteBox = addCheckBox(complexityGroup, infiniteBoxes, "IDC_CHECK_POLY_I");
    rationalInfiniteBox = addCheckBox(complexityGroup, infiniteBoxes, "IDC_CHECK_RATIONAL_I");
    logExpInfiniteBox = addCheckBox(complexityGroup, infiniteBoxes, "IDC_CHECK_LOGE_I");
    trigInfiniteBox = addCheckBox(complexityGroup, infiniteBoxes, "IDC_CHECK_TRIG_I");
    infiniteColumn->addLayout(indented("horizontalLayout_2", infiniteBoxes));
    firstRow->addLayout(infiniteColumn);
    // The expanding spacer keeps both columns pushed to the left edge of the group.
    firstRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rows->addLayout(firstRow);

    // The oscillates group has its label above a single indented box, built without the indented
    // helper because the box goes straight into a horizontal row.
    auto* secondRow = column("verticalLayout_5", 3);
    oscillatesLabel = namedLabel(complexityGroup, "label_32");
    secondRow->addWidget(oscillatesLabel);
    auto* oscillatesRow = new QHBoxLayout;
    oscillatesRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    oscillatesRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    trigOscillatesBox = addCheckBox(complexityGroup, oscillatesRow, "IDC_CHECK_TRIG_O");
    secondRow->addLayout(oscillatesRow);
    rows->addLayout(secondRow);
    form.topicPane->addWidget(complexityGroup);

    // Texts are set only after every widget exists, since retranslateUi dereferences each pointer.
    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MLimitsAtInfinityTRVOptions::~MLimitsAtInfinityTRVOptions() = default;

void MLimitsAtInfinityTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Limits at Infinity"));
    optionsGroup->setTitle(tr("Options"));
    complexityGroup->setTitle(tr("Complexity"));
    graphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    limitLabel->setText(tr("Has limit:"));
    rationalLimitBox->setText(tr("Rational"));
    quotientLimitBox->setText(tr("Quotient with radicals"));
    logExpLimitBox->setText(tr("Logarithmic and exponential"));
    trigLimitBox->setText(tr("Trigonometric"));
    infiniteLabel->setText(tr("Goes to +/- infinity:"));
    polynomialInfiniteBox->setText(tr("Polynomial"));
    rationalInfiniteBox->setText(tr("Rational"));
    logExpInfiniteBox->setText(tr("Logarithmic and exponential"));
    trigInfiniteBox->setText(tr("Trigonometric"));
    oscillatesLabel->setText(tr("Oscillates:"));
    trigOscillatesBox->setText(tr("Trigonometric"));
}

void MLimitsAtInfinityTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // reservedOption has no box and is not exchanged; quotientLimitBox is the box for
    // radicalQuotientLimit.
    exchangeCheckInt(dx, graphBox, &record.provideGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.graphOfFunction);
    exchangeCheckInt(dx, rationalLimitBox, &record.rationalLimit);
    exchangeCheckInt(dx, quotientLimitBox, &record.radicalQuotientLimit);
    exchangeCheckInt(dx, logExpLimitBox, &record.logExpLimit);
    exchangeCheckInt(dx, trigLimitBox, &record.trigLimit);
    exchangeCheckInt(dx, polynomialInfiniteBox, &record.polynomialInfinite);
    exchangeCheckInt(dx, rationalInfiniteBox, &record.rationalInfinite);
    exchangeCheckInt(dx, logExpInfiniteBox, &record.logExpInfinite);
    exchangeCheckInt(dx, trigInfiniteBox, &record.trigInfinite);
    exchangeCheckInt(dx, trigOscillatesBox, &record.trigOscillates);
}

void MLimitsAtInfinityTRVOptions::updateDependentControls()
{
    // The controls are copied into the record first, so anyFamily and provideGraph reflect what is
    // ticked right now.
    UpdateData(true);
    if (!record.anyFamily())
        rationalLimitBox->setChecked(true);
    // Without the blank graph, the function-graph box is unticked and disabled, matching
    // normalise.
    if (!record.provideGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
}

void MLimitsAtInfinityTRVOptions::optionsChanged()
{
    updateDependentControls();
    // A second read picks up the boxes just changed, such as a forced rational tick, before the
    // examples are rebuilt.
    UpdateData(true);
    updateExamples();
}

void MLimitsAtInfinityTRVOptions::applyPreset(std::initializer_list<int> families)
{
    // Same family order as familyFlags; only the record changes, and no control is touched here.
    int* flags[MLimitsAtInfinityTRVOptionsRecord::kFamilies] = {
        &record.rationalLimit,  &record.radicalQuotientLimit, &record.logExpLimit,
        &record.trigLimit,      &record.polynomialInfinite,   &record.rationalInfinite,
        &record.logExpInfinite, &record.trigInfinite,         &record.trigOscillates};
    int i = 0;
    // As many flags are written as values given; each preset below gives all nine.
    for (int value : families)
        *flags[i++] = value;
}

void MLimitsAtInfinityTRVOptions::setEasyOptions()
{
    // Easy: the rational family with a limit, plus the polynomial and rational families that grow
    // without bound.
    applyPreset({1, 0, 0, 0, 1, 1, 0, 0, 0});
}

void MLimitsAtInfinityTRVOptions::setMediumOptions()
{
    applyPreset({0, 1, 0, 0, 0, 0, 0, 0, 0});
}

void MLimitsAtInfinityTRVOptions::setHardOptions()
{
    applyPreset({0, 0, 1, 1, 0, 0, 1, 1, 1});
}
