/*
 * Keeps the rules of the projectile-motion option record and builds its dialog. The record counts
 * its asked parts, and normalise enforces how the options depend on one another. The dialog lays
 * out angle and height radio groups, graphing check boxes and six part boxes, and DoDataExchange
 * moves them to and from record. The presets write record directly, while optionsChanged rereads
 * the boxes, forces at least one part and enables or clears the graphing boxes by the same rules.
 */
#include "generators/polar/MParametricWordProblemsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Gives 0 to 6 asked parts; the generator labels parts only when this exceeds 1.
int MParametricWordProblemsOptionsRecord::askedCount() const
{
    return int(findParametricEquations) + int(determineTimeInAir) + int(determineDistanceTraveled) +
           int(determineTimeUntilMaxHeight) + int(determineMaxHeight) + int(sketchCurve);
}

// The order matters: a part is forced first, then the graph options are cleared when there is no
// sketch, then direction is cleared when there are no parameter values. So a record with only
// indicateD set ends with findParametricEquations alone.
void MParametricWordProblemsOptionsRecord::normalise()
{
    keepWithin(launchAngle, 0, 2, 0);
    keepWithin(initialHeight, 0, 2, 0);
    if (askedCount() == 0)
        findParametricEquations = true;
    if (!sketchCurve)
        provideGraph = indicateD = indicateT = false;
    if (!indicateT)
        indicateD = false;
}

// Compares eleven option fields one by one.
bool MParametricWordProblemsOptionsRecord::operator==(
    const MParametricWordProblemsOptionsRecord& other) const
{
    return findParametricEquations == other.findParametricEquations &&
           determineTimeInAir == other.determineTimeInAir &&
           determineDistanceTraveled == other.determineDistanceTraveled &&
           determineTimeUntilMaxHeight == other.determineTimeUntilMaxHeight &&
           determineMaxHeight == other.determineMaxHeight && sketchCurve == other.sketchCurve &&
           launchAngle == other.launchAngle && initialHeight == other.initialHeight &&
           provideGraph == other.provideGraph && indicateD == other.indicateD &&
           indicateT == other.indicateT;
}

namespace {

template <class T> T* named(T* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// Puts three radio buttons in a box; the QButtonGroup, owned by the dialog, makes them exclusive.
// The buttons are stored in index order, so index 0 to 2 matches the launchAngle or initialHeight
// values.
QGroupBox* radioGroup(QWidget* dialog, QWidget* parent, const char* boxName, const char* groupName,
                      const char* const (&names)[3], QRadioButton** buttons)
{
    auto* box = named(new QGroupBox(parent), boxName);
    new QVBoxLayout(box);
    auto* group = named(new QButtonGroup(dialog), groupName);
    for (int i = 0; i < 3; ++i)
        buttons[i] = addRadioButton(box, group, names[i], QString());
    return box;
}

} // namespace

MParametricWordProblemsOptions::MParametricWordProblemsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MParametricWordProblemsOptions"));
    // The shared trig form supplies topicPane, the column that receives the option and complexity
    // boxes.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 400);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* row = new QHBoxLayout(optionsGroup);
    angleGroup = radioGroup(
        this, optionsGroup, "groupBox_2", "angleGroup",
        {"radioButtonAngleEasy", "radioButtonAngleHard", "radioButtonAngleEither"}, angleButtons);
    heightGroup = radioGroup(this, optionsGroup, "groupBox", "heightGroup",
                             {"radioButtonInitialHeightZero", "radioButtonInitialHeightNonZero",
                              "radioButtonInitialHeightEither"},
                             heightButtons);
    graphingGroup = named(new QGroupBox(optionsGroup), "groupBox_4");
    auto* graphing = new QVBoxLayout(graphingGroup);
    provideGraphBox = named(new QCheckBox(graphingGroup), "provideGraph");
    indicateTBox = named(new QCheckBox(graphingGroup), "checkBoxIndicateT");
    indicateDBox = named(new QCheckBox(graphingGroup), "checkBoxIndicateD");
    graphing->addWidget(provideGraphBox);
    graphing->addWidget(indicateTBox);
    graphing->addWidget(indicateDBox);
    row->addWidget(angleGroup);
    row->addWidget(heightGroup);
    row->addWidget(graphingGroup);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = named(new QGroupBox(this), "groupBox_Complexity");
    auto* column = new QVBoxLayout(complexityGroup);
    const char* names[6] = {
        "checkBoxFindParametricEquations",   "checkBoxDetermineTimeInAir",
        "checkBoxDetermineDistanceTraveled", "checkBoxDetermineTimeUntilMaxHeight",
        "checkBoxDetermineMaxHeight",        "checkBoxSketchCurve"};
    for (int i = 0; i < 6; ++i) {
        askedBoxes[i] = named(new QCheckBox(complexityGroup), names[i]);
        column->addWidget(askedBoxes[i]);
    }
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    resize(978, 529);
    initCommonControls();
}

MParametricWordProblemsOptions::~MParametricWordProblemsOptions() = default;

void MParametricWordProblemsOptions::retranslateUi()
{
    setWindowTitle(tr("Projectile Motion"));
    optionsGroup->setTitle(tr("Options"));
    angleGroup->setTitle(tr("Launch angles"));
    angleButtons[0]->setText(tr("30, 45, or 60\xC2\xB0"));
    angleButtons[1]->setText(tr("Harder angles"));
    angleButtons[2]->setText(tr("Either"));
    heightGroup->setTitle(tr("Initial height"));
    heightButtons[0]->setText(tr("Zero"));
    heightButtons[1]->setText(tr("Non-zero"));
    heightButtons[2]->setText(tr("Either"));
    graphingGroup->setTitle(tr("Graphing"));
    provideGraphBox->setText(tr("Provide a blank graph"));
    indicateTBox->setText(tr("Show parameter values"));
    indicateDBox->setText(tr("Indicate direction"));
    complexityGroup->setTitle(tr("Complexity"));
    const char* texts[6] = {"Find the parametric equations", "Determine time in air",
                            "Determine distance traveled",   "Determine time at maximum height",
                            "Determine maximum height",      "Sketch the curve"};
    for (int i = 0; i < 6; ++i)
        askedBoxes[i]->setText(tr(texts[i]));
}

// askedBoxes is in the same order as asked, so box i exchanges the i-th part flag. Each radio
// group exchanges the index of its checked button through its first button.
void MParametricWordProblemsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    bool* asked[6] = {&record.findParametricEquations,   &record.determineTimeInAir,
                      &record.determineDistanceTraveled, &record.determineTimeUntilMaxHeight,
                      &record.determineMaxHeight,        &record.sketchCurve};
    for (int i = 0; i < 6; ++i)
        exchangeCheckBool(dx, askedBoxes[i], asked[i]);
    exchangeRadioIndex(dx, angleButtons[0], &record.launchAngle);
    exchangeRadioIndex(dx, heightButtons[0], &record.initialHeight);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckBool(dx, indicateDBox, &record.indicateD);
    exchangeCheckBool(dx, indicateTBox, &record.indicateT);
}

namespace {

// Easy asks for the equations only, from the ground. Medium adds the four numeric parts. Hard adds
// the sketch with a blank grid and parameter values, launched from a height; height 1 draws scenes
// 0 to 5 in the generator. Every preset already meets normalise's rules.
void assignPreset(MParametricWordProblemsOptionsRecord& r, bool numbers, bool sketch, int height)
{
    r.findParametricEquations = true;
    r.determineTimeInAir = r.determineDistanceTraveled = r.determineTimeUntilMaxHeight =
        r.determineMaxHeight = numbers;
    r.sketchCurve = sketch;
    r.launchAngle = 0;
    r.initialHeight = height;
    r.provideGraph = sketch;
    r.indicateD = false;
    r.indicateT = sketch;
}

// Unchecks and greys out the box and clears its field, so record matches the box before the next
// exchange.
void disable(QCheckBox* box, bool& value)
{
    box->setChecked(false);
    box->setEnabled(false);
    value = false;
}

} // namespace

void MParametricWordProblemsOptions::setEasyOptions()
{
    assignPreset(record, false, false, 0);
}

void MParametricWordProblemsOptions::setMediumOptions()
{
    assignPreset(record, true, false, 0);
}

void MParametricWordProblemsOptions::setHardOptions()
{
    assignPreset(record, true, true, 1);
}

// Reads the boxes, then checks the first part box if none is checked and reads again so record
// sees it. After that it sets the graphing boxes: all three need the sketch, and direction also
// needs parameter values.
void MParametricWordProblemsOptions::optionsChanged()
{
    UpdateData(true);
    if (record.askedCount() == 0)
        askedBoxes[0]->setChecked(true);
    UpdateData(true);
    MParametricWordProblemsOptionsRecord& r = record;
    if (r.sketchCurve) {
        provideGraphBox->setEnabled(true);
        indicateTBox->setEnabled(true);
        if (r.indicateT)
            indicateDBox->setEnabled(true);
        else
            disable(indicateDBox, r.indicateD);
    } else {
        disable(provideGraphBox, r.provideGraph);
        disable(indicateDBox, r.indicateD);
        disable(indicateTBox, r.indicateT);
    }
    // Refreshes the examples only once record has settled.
    updateExamples();
}
