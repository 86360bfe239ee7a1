/*
 * Builds the "Continuity" options dialog and keeps its record consistent. The constructor lays out
 * the discontinuity names, the continuous-function and graph boxes and the complexity radio group,
 * then sends the six name boxes to onLeftOneSelected or onRightOneSelected in place of
 * optionsChanged. Those slots read the widgets into the record, clear the other name of the same
 * kind, and end in optionsChanged, which ties the function-graph box to the blank-graph box, falls
 * back to Jump when no kind is named, and remakes the samples. The record helpers mend stored
 * values and compare records field by field.
 */
#include "generators/limits/MContinuityTROptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/limits/LimitRanges.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Collects a pointer to each int field in forEachField order (14 of them, m_nSpare first),
// skipping the CString range; the trailing auto... swallows the MFromVersion argument. The
// pointers point into r, so they are valid only while r lives.
std::vector<int*> intFieldsOf(MContinuityTROptionsRecord& r)
{
    std::vector<int*> fields;
    r.forEachField([&fields](auto& value, auto...) {
        // The compile-time test lets the one generic lambda accept the CString visit without
        // trying to take it as an int pointer.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
            fields.push_back(&value);
    });
    return fields;
}

// A column indented by a fixed 10 by 20 spacer, as the form lays out its
// groups of check boxes.
QVBoxLayout* indentedColumn(QBoxLayout* parent, const char* rowName, const char* columnName)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(rowName));
    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    column->setObjectName(QLatin1String(columnName));
    row->addLayout(column);
    parent->addLayout(row);
    return column;
}

QLabel* namedLabel(QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

} // namespace

void MContinuityTROptionsRecord::upgradeFrom(qint32 storedVersion)
{
    // Records before version 2 carry no m_bFunctionGraph (forEachField reads it from version 2),
    // so it takes the single graph flag they had.
    if (storedVersion < 2)
        m_bFunctionGraph = m_bBlankGraph;
}

bool MContinuityTROptionsRecord::anyKind() const
{
    return m_bOscillating || m_bRemovable || m_bJump || m_bEssential || m_bStep || m_bInfinite ||
           m_bPoint;
}

void MContinuityTROptionsRecord::normalise()
{
    mendStoredRange(m_strRange);
    // Every int but the spare and the complexity is a check box flag, so each is clamped to 0 or
    // 1.
    for (int* flag : intFieldsOf(*this)) {
        if (flag != &m_nSpare && flag != &m_nComplexity)
            *flag = zeroOrOne(*flag);
    }
    // Keeps the complexity within kAtPoints..kIntervals, that is 0..2.
    keepWithin(m_nComplexity, kAtPoints, kIntervals, kAtPoints);
    // A stored oscillating flag would make questions of a kind nothing
    // builds: f(x) = 0 answered "Continuous".
    m_bOscillating = 0;
    if (!anyKind())
        m_bJump = 1;
    // A function graph is only offered beside the blank one; the dialog disables the box under the
    // same rule.
    if (!m_bBlankGraph)
        m_bFunctionGraph = 0;
}

bool MContinuityTROptionsRecord::operator==(const MContinuityTROptionsRecord& other) const
{
    // Works on copies because intFieldsOf needs a non-const record; both lists have the same
    // length and order since they come from one type, so the ints are paired index by index,
    // m_nSpare included.
    MContinuityTROptionsRecord a = *this;
    MContinuityTROptionsRecord b = other;
    const std::vector<int*> left = intFieldsOf(a);
    const std::vector<int*> right = intFieldsOf(b);
    for (size_t i = 0; i < left.size(); ++i)
        if (*left[i] != *right[i])
            return false;
    // The range is compared as text, so "5" and " 5" differ.
    return a.m_strRange == b.m_strRange;
}

MContinuityTROptions::MContinuityTROptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MContinuityTROptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* options = new QVBoxLayout(optionsGroup);
    options->setObjectName(QStringLiteral("verticalLayout_5"));

    auto* names = new QHBoxLayout;
    names->setObjectName(QStringLiteral("horizontalLayout_5"));
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_7"));
    left->setSpacing(3);
    discontinuitiesLabel = namedLabel(optionsGroup, left, "label_35");
    QVBoxLayout* leftBoxes = indentedColumn(left, "horizontalLayout_3", "verticalLayout_2");
    leftBoxes->setSpacing(0);
    infiniteBox = addCheckBox(optionsGroup, leftBoxes, "IDC_CHECK_INFINITE");
    jumpBox = addCheckBox(optionsGroup, leftBoxes, "IDC_CHECK_JUMP");
    removableBox = addCheckBox(optionsGroup, leftBoxes, "IDC_CHECK_REMOVABLE");
    names->addLayout(left);
    auto* rightOuter = new QVBoxLayout;
    rightOuter->setObjectName(QStringLiteral("verticalLayout_9"));
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_6"));
    right->setSpacing(3);
    alternateLabel = namedLabel(optionsGroup, right, "label_36");
    QVBoxLayout* rightBoxes = indentedColumn(right, "horizontalLayout_2", "verticalLayout_3");
    rightBoxes->setSpacing(0);
    essentialBox = addCheckBox(optionsGroup, rightBoxes, "IDC_CHECK_ESSENTIAL");
    stepBox = addCheckBox(optionsGroup, rightBoxes, "IDC_CHECK_STEP");
    pointBox = addCheckBox(optionsGroup, rightBoxes, "IDC_CHECK_POINT");
    rightOuter->addLayout(right);
    names->addLayout(rightOuter);
    names->addStretch(1);
    options->addLayout(names);

    alsoLabel = namedLabel(optionsGroup, options, "label_37");
    QVBoxLayout* also = indentedColumn(options, "horizontalLayout", "verticalLayout");
    clearlyBox = addCheckBox(optionsGroup, also, "IDC_CHECK_CLEARLY_CONTINUOUS");
    trickyBox = addCheckBox(optionsGroup, also, "IDC_CHECK_CONTINUOUS");

    auto* graphs = new QHBoxLayout;
    graphs->setObjectName(QStringLiteral("horizontalLayout_6"));
    blankGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_GRAPH");
    functionGraphBox = addCheckBox(optionsGroup, graphs, "IDC_CHECK_FUNCTION");
    graphs->addStretch(1);
    options->addLayout(graphs);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup13",
        {"radioButtonDetermineContinuityAtPoints", "IDC_RADIO_CLASSIFY", "IDC_RADIO_INTERVALS"},
        complexityButtons);
    complexityGroup->layout()->setObjectName(QStringLiteral("verticalLayout_4"));
    // The Intervals button starts checked, while the record's own default complexity is kAtPoints.
    complexityButtons[2]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(1016, 484);
    initCommonControls();

    // The name boxes keep the two names of one kind apart before the
    // samples are remade.
    for (QCheckBox* box : {essentialBox, jumpBox, removableBox}) {
        // Disconnecting first keeps one click from running optionsChanged twice, since each
        // replacement slot ends by calling it.
        disconnect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
        connect(box, &QCheckBox::clicked, this, &MContinuityTROptions::onLeftOneSelected);
    }
    for (QCheckBox* box : {infiniteBox, stepBox, pointBox}) {
        disconnect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
        connect(box, &QCheckBox::clicked, this, &MContinuityTROptions::onRightOneSelected);
    }
}

MContinuityTROptions::~MContinuityTROptions() = default;

void MContinuityTROptions::retranslateUi()
{
    setWindowTitle(tr("Continuity"));
    optionsGroup->setTitle(tr("Options"));
    complexityGroup->setTitle(tr("Complexity"));
    discontinuitiesLabel->setText(tr("Discontinuities:"));
    alternateLabel->setText(tr("Alternate nomenclature:"));
    alsoLabel->setText(tr("Also include:"));
    infiniteBox->setText(tr("Infinite"));
    jumpBox->setText(tr("Jump"));
    removableBox->setText(tr("Removable"));
    essentialBox->setText(tr("Essential"));
    stepBox->setText(tr("Step"));
    pointBox->setText(tr("Point"));
    clearlyBox->setText(tr("Clearly continuous functions"));
    trickyBox->setText(tr("Tricky continuous functions"));
    blankGraphBox->setText(tr("Provide a blank graph"));
    functionGraphBox->setText(tr("Provide a graph of the function"));
    complexityButtons[0]->setText(
        tr("Determine continuity at given points and classify any discontinuities"));
    complexityButtons[1]->setText(
        tr("Determine continuity of function and classify any discontinuities"));
    complexityButtons[2]->setText(tr("Find intervals where function is continuous"));
}

void MContinuityTROptions::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges its own fields first; the complexity is exchanged as the index of
    // the checked button, counted from complexityButtons[0].
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckInt(dx, blankGraphBox, &record.m_bBlankGraph);
    exchangeCheckInt(dx, functionGraphBox, &record.m_bFunctionGraph);
    exchangeRadioIndex(dx, complexityButtons[0], &record.m_nComplexity);
    exchangeCheckInt(dx, removableBox, &record.m_bRemovable);
    exchangeCheckInt(dx, jumpBox, &record.m_bJump);
    exchangeCheckInt(dx, essentialBox, &record.m_bEssential);
    exchangeCheckInt(dx, stepBox, &record.m_bStep);
    exchangeCheckInt(dx, infiniteBox, &record.m_bInfinite);
    exchangeCheckInt(dx, pointBox, &record.m_bPoint);
    exchangeCheckInt(dx, trickyBox, &record.m_bTrickyContinuous);
    exchangeCheckInt(dx, clearlyBox, &record.m_bClearlyContinuous);
}

void MContinuityTROptions::optionsChanged()
{
    // Reads every widget into the record before the checks below look at it.
    UpdateData(true);
    if (!record.m_bBlankGraph) {
        functionGraphBox->setChecked(false);
        functionGraphBox->setEnabled(false);
    } else {
        functionGraphBox->setEnabled(true);
    }
    if (!record.anyKind()) {
        // setChecked does not emit clicked, so the record is set by hand as well as the box.
        jumpBox->setChecked(true);
        record.m_bJump = 1;
    }
    updateExamples();
}

// Connected to the Essential, Jump and Removable boxes: each checked one clears its other name,
// Jump clearing Step, Essential clearing Infinite and Removable clearing Point. For example, with
// Step checked, a click on Jump reads jump 1 and step 1, and Step is unchecked so Jump wins.
void MContinuityTROptions::onLeftOneSelected()
{
    UpdateData(true);
    if (!record.anyKind())
        jumpBox->setChecked(true);
    if (record.m_bJump) {
        stepBox->setChecked(false);
        record.m_bStep = 0;
    }
    if (record.m_bEssential) {
        infiniteBox->setChecked(false);
        record.m_bInfinite = 0;
    }
    if (record.m_bRemovable) {
        pointBox->setChecked(false);
        record.m_bPoint = 0;
    }
    optionsChanged();
}

// Connected to the Infinite, Step and Point boxes, mirroring onLeftOneSelected: Step clears Jump,
// Infinite clears Essential and Point clears Removable.
void MContinuityTROptions::onRightOneSelected()
{
    UpdateData(true);
    if (!record.anyKind())
        jumpBox->setChecked(true);
    if (record.m_bStep) {
        jumpBox->setChecked(false);
        record.m_bJump = 0;
    }
    if (record.m_bInfinite) {
        essentialBox->setChecked(false);
        record.m_bEssential = 0;
    }
    if (record.m_bPoint) {
        removableBox->setChecked(false);
        record.m_bRemovable = 0;
    }
    optionsChanged();
}

// Names Jump, Removable and Infinite, one name from each pair, and clears the other three, so a
// preset never breaks the rule that two names of one kind are not checked together. The graph
// flags and the spare field keep their values.
void MContinuityTROptions::applyPreset(int complexity)
{
    record.m_strRange = CString("5");
    record.m_bHalfValues = 0;
    record.m_bOscillating = 0;
    record.m_bRemovable = 1;
    record.m_bJump = 1;
    record.m_bInfinite = 1;
    record.m_bTrickyContinuous = 1;
    record.m_bClearlyContinuous = 1;
    record.m_bEssential = 0;
    record.m_bStep = 0;
    record.m_bPoint = 0;
    record.m_nComplexity = complexity;
}

// The three presets differ only in complexity.
void MContinuityTROptions::setEasyOptions()
{
    applyPreset(MContinuityTROptionsRecord::kAtPoints);
}

void MContinuityTROptions::setMediumOptions()
{
    applyPreset(MContinuityTROptionsRecord::kClassify);
}

void MContinuityTROptions::setHardOptions()
{
    applyPreset(MContinuityTROptionsRecord::kIntervals);
}
