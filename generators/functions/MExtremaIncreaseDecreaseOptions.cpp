/*
 * Builds the options dialog for the extrema and intervals topic and keeps its five-field record
 * within range. The constructor adds two group boxes to the pane that buildTrigOptionsForm
 * supplies. The first holds the notation radio buttons and two check boxes. The second holds the
 * "given" and "find" radio groups, split by a line. DoDataExchange runs the base exchange first
 * and then moves each field between its widget and the record. The presets write only the record,
 * while optionsChanged reads the widgets back into it before the examples are refreshed. normalise
 * keeps a stored record within what the dialog can show.
 */
#include "generators/functions/MExtremaIncreaseDecreaseOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

void MExtremaIncreaseDecreaseOptionsRecord::normalise()
{
    // keepWithin gets a range and a fallback: a notation outside 0..2, such as 5, becomes 0, which
    // is "y =".
    keepWithin(m_nNotation, 0, 2, 0);
    m_bAllHaveExtrema = zeroOrOne(m_bAllHaveExtrema);
    m_bDifferentiateExtrema = zeroOrOne(m_bDifferentiateExtrema);
    // The fallback is kGivenGraph, the same value as the field initialiser and every preset.
    keepWithin(m_nGiven, kGivenGraph, kGivenBoth, kGivenGraph);
    keepWithin(m_nFind, kFindExtrema, kFindBoth, kFindExtrema);
}

// Compares the same five fields that forEachField visits, so adding a field means updating both
// places.
bool MExtremaIncreaseDecreaseOptionsRecord::operator==(
    const MExtremaIncreaseDecreaseOptionsRecord& other) const
{
    return m_nNotation == other.m_nNotation && m_bAllHaveExtrema == other.m_bAllHaveExtrema &&
           m_bDifferentiateExtrema == other.m_bDifferentiateExtrema &&
           m_nGiven == other.m_nGiven && m_nFind == other.m_nFind;
}

MExtremaIncreaseDecreaseOptions::MExtremaIncreaseDecreaseOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MExtremaIncreaseDecreaseOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 550);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    auto* notationRow = new QHBoxLayout;
    notationRow->setSpacing(12);
    notationLabel = new QLabel(optionsGroup);
    notationLabel->setObjectName(QStringLiteral("label_1"));
    notationRow->addWidget(notationLabel);
    // The group is parented to the dialog, which owns it, and it makes the three notation buttons
    // exclusive, so only one notation index is ever selected.
    auto* notationGroup = new QButtonGroup(this);
    notationGroup->setObjectName(QStringLiteral("buttonGroup1"));
    // Array order is index order: button i carries notation i, and retranslateUi labels 0 "y =", 1
    // "f(x) =" and 2 "Either", which matches the record's comment.
    const char* notationNames[3] = {"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"};
    for (int i = 0; i < 3; ++i) {
        notationButtons[i] = new QRadioButton(optionsGroup);
        notationButtons[i]->setObjectName(QLatin1String(notationNames[i]));
        notationGroup->addButton(notationButtons[i]);
        notationRow->addWidget(notationButtons[i]);
    }
    // Starts with one button checked so the group has a selection before the first exchange; this
    // matches the record default 0.
    notationButtons[0]->setChecked(true);
    notationRow->addStretch(1);
    column->addLayout(notationRow);
    allHaveExtremaBox = addCheckBox(optionsGroup, column, "checkBoxAllHaveExtrema");
    differentiateBox = addCheckBox(optionsGroup, column, "checkBoxDifferentiateExtrema");
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = new QGroupBox(this);
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    // Created with complexityGroup as its parent, this layout becomes the group's layout, and the
    // line is later added through complexityGroup->layout().
    new QVBoxLayout(complexityGroup);
    auto* givenGroup = new QButtonGroup(this);
    givenGroup->setObjectName(QStringLiteral("buttonGroup_2"));
    const char* givenNames[3] = {"radioButtonGivenGraph", "radioButtonGivenEquation",
                                 "radioButtonGivenBoth"};
    for (int i = 0; i < 3; ++i)
        givenButtons[i] = addRadioButton(complexityGroup, givenGroup, givenNames[i], QString());
    auto* line = new QFrame(complexityGroup);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityGroup->layout()->addWidget(line);
    // A separate exclusive group keeps one "find" choice apart from the one "given" choice,
    // although all six buttons share one group box.
    auto* findGroup = new QButtonGroup(this);
    findGroup->setObjectName(QStringLiteral("buttonGroup"));
    const char* findNames[3] = {"radioButtonFindExtrema", "radioButtonFindIntervals",
                                "radioButtonFindBoth"};
    for (int i = 0; i < 3; ++i)
        findButtons[i] = addRadioButton(complexityGroup, findGroup, findNames[i], QString());
    form.topicPane->addWidget(complexityGroup);

    // Must run after every widget is created, because it dereferences each pointer without a
    // check.
    retranslateUi();
    resize(897, 617);
    initCommonControls();
}

MExtremaIncreaseDecreaseOptions::~MExtremaIncreaseDecreaseOptions() = default;

void MExtremaIncreaseDecreaseOptions::retranslateUi()
{
    setWindowTitle(tr("Extrema, Intervals of Increase and Decrease"));
    optionsGroup->setTitle(tr("Options"));
    notationLabel->setText(tr("Notation:"));
    notationButtons[0]->setText(tr("y ="));
    notationButtons[1]->setText(tr("f(x) ="));
    notationButtons[2]->setText(tr("Either"));
    allHaveExtremaBox->setText(tr("All problems have extrema"));
    differentiateBox->setText(tr("Differentiate between relative and absolute extrema"));
    complexityGroup->setTitle(tr("Complexity"));
    givenButtons[0]->setText(tr("Given graph"));
    givenButtons[1]->setText(tr("Given equation"));
    givenButtons[2]->setText(tr("Given graph and equation"));
    findButtons[0]->setText(tr("Approximate extrema"));
    findButtons[1]->setText(tr("Approximate intervals of increase and decrease"));
    findButtons[2]->setText(tr("Approximate extrema and intervals of increase and decrease"));
}

void MExtremaIncreaseDecreaseOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio field is exchanged through the first button of its array, and the record index
    // follows the array order.
    exchangeRadioIndex(dx, notationButtons[0], &record.m_nNotation);
    exchangeCheckInt(dx, allHaveExtremaBox, &record.m_bAllHaveExtrema);
    exchangeCheckInt(dx, differentiateBox, &record.m_bDifferentiateExtrema);
    exchangeRadioIndex(dx, givenButtons[0], &record.m_nGiven);
    exchangeRadioIndex(dx, findButtons[0], &record.m_nFind);
}

namespace {

// The three difficulty presets differ only in what is asked: each sets extrema on every problem,
// no relative/absolute distinction and a given graph. The notation is left untouched.
void assignPreset(MExtremaIncreaseDecreaseOptionsRecord& r, int find)
{
    r.m_bAllHaveExtrema = 1;
    r.m_bDifferentiateExtrema = 0;
    r.m_nGiven = MExtremaIncreaseDecreaseOptionsRecord::kGivenGraph;
    r.m_nFind = find;
}

} // namespace

void MExtremaIncreaseDecreaseOptions::setEasyOptions()
{
    assignPreset(record, MExtremaIncreaseDecreaseOptionsRecord::kFindExtrema);
}

void MExtremaIncreaseDecreaseOptions::setMediumOptions()
{
    assignPreset(record, MExtremaIncreaseDecreaseOptionsRecord::kFindIntervals);
}

void MExtremaIncreaseDecreaseOptions::setHardOptions()
{
    assignPreset(record, MExtremaIncreaseDecreaseOptionsRecord::kFindBoth);
}

void MExtremaIncreaseDecreaseOptions::optionsChanged()
{
    // Copies the widgets into the record before updateExamples, so the examples show the choice
    // just made.
    UpdateData(true);
    updateExamples();
}
