/*
 * Holds the angle options and the dialog that edits them. normalise brings stored values into
 * range, and fixGiven ties how the angle is given to the question type. The dialog lays out radio
 * groups whose button order matches the record's index constants, and DoDataExchange moves the
 * record to and from those buttons by index. The three presets fill the record directly, and
 * optionsChanged keeps "Given" consistent and refreshes the samples.
 */
#include "generators/trig/MTrigAnglesOptionsTRV.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MTrigAnglesOptionsRecord::normalise()
{
    // Each radio field out of range takes its default: units 5 becomes kDegrees, questionType 7
    // becomes kMeasure rather than kQuadrant, and includeLarge 3 becomes 1.
    if (units < kDegrees || units > kEither)
        units = kDegrees;
    if (given < kFigure || given > kText)
        given = kFigure;
    if (questionType < kQuadrant || questionType > kReference)
        questionType = kMeasure;
    includeLarge = includeLarge != 0 ? 1 : 0;
    fixGiven();
}

bool MTrigAnglesOptionsRecord::fixGiven()
{
    // Reference questions keep given as chosen. Otherwise a measure needs a figure and a quadrant
    // or sketch needs text: a sketch stored with a figure is set to text and returns true.
    if (questionType == kReference)
        return false;
    const int needed = questionType == kMeasure ? kFigure : kText;
    const bool changed = given != needed;
    given = needed;
    return changed;
}

MTrigAnglesOptionsTRV::MTrigAnglesOptionsTRV(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MTrigAnglesOptionsTRV"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    m_optionsGroup = new QGroupBox(this);
    m_optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(m_optionsGroup);
    auto* row = new QHBoxLayout;
    // The names are listed in the order of the button array, so unitButtons[0] is kDegrees through
    // [2] for kEither; the given and type groups follow kFigure..kText and kQuadrant..kReference
    // the same way.
    m_unitsGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Units", "buttonGroup56",
                                 {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"}, unitButtons);
    row->addWidget(m_unitsGroup);
    auto* givenColumn = new QVBoxLayout;
    givenGroup = addRadioGroup(this, m_optionsGroup, "groupBox_Given", "buttonGroup57",
                               {"IDC_DIAGRAM", "IDC_MEASUREMENT"}, givenButtons);
    givenColumn->addWidget(givenGroup);
    givenColumn->addSpacerItem(
        new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(givenColumn);
    rows->addLayout(row);
    largeBox = new QCheckBox(m_optionsGroup);
    largeBox->setObjectName(QStringLiteral("IDC_BIG"));
    rows->addWidget(largeBox);
    form.topicPane->addWidget(m_optionsGroup);

    m_complexityGroup =
        addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup58",
                      {"IDC_QUADRANT", "IDC_NAME", "IDC_SKETCH", "IDC_REFERENCE"}, typeButtons);
    form.topicPane->addWidget(m_complexityGroup);
    form.topicPane->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The quadrant question is kept for sets read from files only.
    typeButtons[MTrigAnglesOptionsRecord::kQuadrant]->hide();

    // retranslateUi sets the text of every group and button, so it runs only after all of them
    // exist.
    retranslateUi();
    resize(897, 517);
    initCommonControls();
}

MTrigAnglesOptionsTRV::~MTrigAnglesOptionsTRV() = default;

void MTrigAnglesOptionsTRV::retranslateUi()
{
    setWindowTitle(tr("Angles"));
    m_optionsGroup->setTitle(tr("Options"));
    m_unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Diagram"));
    givenButtons[1]->setText(tr("Text"));
    largeBox->setText(tr("Include angles beyond 360\u00B0 and -360\u00B0"));
    m_complexityGroup->setTitle(tr("Complexity"));
    typeButtons[0]->setText(tr("State the quadrant in which the terminal side lies"));
    typeButtons[1]->setText(tr("Find the measure of the given angle"));
    typeButtons[2]->setText(tr("Sketch the given angle"));
    typeButtons[3]->setText(tr("State the reference angle"));
}

void MTrigAnglesOptionsTRV::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each group is exchanged through its first button as a radio index into the matching record
    // field.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, givenButtons[0], &record.given);
    exchangeRadioIndex(dx, typeButtons[0], &record.questionType);
    exchangeCheckInt(dx, largeBox, &record.includeLarge);
}

void MTrigAnglesOptionsTRV::setEasyOptions()
{
    record.units = MTrigAnglesOptionsRecord::kDegrees;
    // Easy is a measure in degrees given as a figure, the form fixGiven requires for kMeasure.
    record.given = MTrigAnglesOptionsRecord::kFigure;
    record.questionType = MTrigAnglesOptionsRecord::kMeasure;
    record.includeLarge = 0;
}

void MTrigAnglesOptionsTRV::setMediumOptions()
{
    record.units = MTrigAnglesOptionsRecord::kDegrees;
    // Medium is a sketch given as text, the form fixGiven requires for kSketch.
    record.given = MTrigAnglesOptionsRecord::kText;
    record.questionType = MTrigAnglesOptionsRecord::kSketch;
    record.includeLarge = 1;
}

void MTrigAnglesOptionsTRV::setHardOptions()
{
    record.units = MTrigAnglesOptionsRecord::kRadians;
    // Hard is a reference question, the only type for which text is a free choice.
    record.given = MTrigAnglesOptionsRecord::kText;
    record.questionType = MTrigAnglesOptionsRecord::kReference;
    record.includeLarge = 1;
}

void MTrigAnglesOptionsTRV::optionsChanged()
{
    // The record is brought up to the controls before fixGiven checks it; when fixGiven changes
    // given, the matching radio button is checked, and the record is exchanged again before
    // updateExamples. The given buttons and their group are enabled only for reference questions.
    UpdateData(true);
    const bool chosen = record.questionType == MTrigAnglesOptionsRecord::kReference;
    if (record.fixGiven())
        givenButtons[record.given]->setChecked(true);
    for (QRadioButton* button : givenButtons)
        button->setEnabled(chosen);
    givenGroup->setEnabled(chosen);
    UpdateData(true);
    updateExamples();
}
