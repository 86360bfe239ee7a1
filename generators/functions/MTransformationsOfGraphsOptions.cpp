/*
 * Options for the transformations-of-graphs topic: a record of six parent-function flags, three
 * transformation-kind flags, a blank-graph flag, a count slider position and a complexity index,
 * plus the dialog that edits it. The constructor lays the widgets onto the panes from
 * buildTrigOptionsForm, and DoDataExchange copies each widget to or from its record field.
 * optionsChanged reads the widgets back, shows the count word, repairs the record with applyRules
 * and re-checks any repaired box before refreshing the examples. Three presets fill the record for
 * the easy, medium and hard levels.
 */
#include "generators/functions/MTransformationsOfGraphsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void MTransformationsOfGraphsOptionsRecord::normalise()
{
    // The range 0..3 matches the slider range set in the constructor and the four positions
    // countWord names.
    keepWithin(numTransformations, 0, 3, 1);
    // The bounds are the first and last of the six complexity choices, in the order of the radio
    // buttons.
    keepWithin(complexity, kDescribeGraphs, kEquationFromDescription, kDescribeEquations);
    // Runs after the clamps so the record always leaves here with at least one parent and one kind
    // enabled.
    applyRules();
}

// Returns true only when it had to repair something, which tells optionsChanged to push the
// repaired flags back to their boxes. For example, with every parent unchecked it sets fxSquared
// and returns true.
bool MTransformationsOfGraphsOptionsRecord::applyRules()
{
    bool changed = false;
    if (!(fxSquared || fxCubed || fxReciprocal || fxSquareRoot || fxAbsoluteValue ||
          fxGreatestInteger)) {
        // x² is the fallback parent; it is parentBoxes[0], the box optionsChanged re-checks.
        fxSquared = true;
        changed = true;
    }
    if (!(useTranslations || useDilations || useReflections)) {
        useTranslations = true;
        changed = true;
    }
    return changed;
}

// Compares all twelve fields, so a field added to the record must be added here too.
bool MTransformationsOfGraphsOptionsRecord::operator==(
    const MTransformationsOfGraphsOptionsRecord& other) const
{
    return fxSquared == other.fxSquared && fxCubed == other.fxCubed &&
           fxReciprocal == other.fxReciprocal && fxSquareRoot == other.fxSquareRoot &&
           fxAbsoluteValue == other.fxAbsoluteValue &&
           fxGreatestInteger == other.fxGreatestInteger &&
           useTranslations == other.useTranslations && useDilations == other.useDilations &&
           useReflections == other.useReflections && provideGraph == other.provideGraph &&
           numTransformations == other.numTransformations && complexity == other.complexity;
}

MTransformationsOfGraphsOptions::MTransformationsOfGraphsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MTransformationsOfGraphsOptions"));
    // The form supplies topicPane, where both the options group and the complexity group are
    // placed.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 450);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* rows = new QVBoxLayout(optionsGroup);
    auto* countRow = new QHBoxLayout;
    countCaption = new QLabel(optionsGroup);
    countCaption->setObjectName(QStringLiteral("label"));
    countDescription = new QLabel(optionsGroup);
    countDescription->setObjectName(QStringLiteral("numTransformationsDescription"));
    countDescription->setMinimumWidth(45);
    countSlider = new QSlider(Qt::Horizontal, optionsGroup);
    countSlider->setObjectName(QStringLiteral("numTransformations"));
    countSlider->setRange(0, 3);
    // Slider positions 0..3 read as One, Few, Many and Max through countWord.
    countSlider->setPageStep(2);
    countRow->addWidget(countCaption);
    countRow->addWidget(countDescription);
    countRow->addWidget(countSlider);
    rows->addLayout(countRow);

    auto* groupsRow = new QHBoxLayout;
    parentsGroup = new QGroupBox(optionsGroup);
    parentsGroup->setObjectName(QStringLiteral("parentFunctionsGroupBox"));
    auto* parentColumn = new QVBoxLayout(parentsGroup);
    // The names follow the order of the Parent enum, and DoDataExchange and retranslateUi index
    // parentBoxes in the same order, so box i always pairs with field i.
    const char* parentNames[6] = {"fxSquared",       "fxCubed",        "fxReciprocal",
                                  "fxSquareRoot",    "fxAbsoluteValue", "fxGreatestInteger"};
    for (int i = 0; i < 6; ++i)
        parentBoxes[i] = addCheckBox(parentsGroup, parentColumn, parentNames[i]);
    groupsRow->addWidget(parentsGroup);
    auto* rightColumn = new QVBoxLayout;
    kindsGroup = new QGroupBox(optionsGroup);
    kindsGroup->setObjectName(QStringLiteral("transformationsGroupBox"));
    auto* kindColumn = new QVBoxLayout(kindsGroup);
    const char* kindNames[3] = {"useTranslations", "useDilations", "useReflections"};
    for (int i = 0; i < 3; ++i)
        kindBoxes[i] = addCheckBox(kindsGroup, kindColumn, kindNames[i]);
    rightColumn->addWidget(kindsGroup);
    provideGraphBox = addCheckBox(optionsGroup, rightColumn, "provideGraph");
    rightColumn->addStretch(1);
    groupsRow->addLayout(rightColumn);
    rows->addLayout(groupsRow);
    form.topicPane->addWidget(optionsGroup);

    // The six buttons are in complexity-index order; DoDataExchange stores the checked button's
    // index in record.complexity.
    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "complexityButtonGroup",
        {"givenTwoGraphsDescribe", "givenTwoGraphsWriteEquations", "givenTwoEquationsDescribe",
         "givenEquationSketchGraph", "givenGraphWriteEquation", "givenDescriptionWriteEquation"},
        complexityButtons);
    form.topicPane->addWidget(complexityGroup);

    // Runs after every widget is created, since it sets text on each of them.
    retranslateUi();
    resize(912, 573);
    initCommonControls();
}

MTransformationsOfGraphsOptions::~MTransformationsOfGraphsOptions() = default;

// Maps a slider position to its word; any position outside 0..3 gives an empty string.
QString MTransformationsOfGraphsOptions::countWord(int position)
{
    switch (position) {
    case 0:
        return tr("One");
    case 1:
        return tr("Few");
    case 2:
        return tr("Many");
    case 3:
        return tr("Max");
    default:
        return QString();
    }
}

void MTransformationsOfGraphsOptions::retranslateUi()
{
    setWindowTitle(tr("Transformations of Graphs"));
    optionsGroup->setTitle(tr("Options"));
    countCaption->setText(tr("Simultaneous transformations:"));
    // optionsChanged replaces this text with countWord of the slider position.
    countDescription->setText(tr("Some"));
    parentsGroup->setTitle(tr("Parent functions"));
    const QString parents[6] = {QStringLiteral("x\u00B2"), QStringLiteral("x\u00B3"),
                                QStringLiteral("1/x"),     tr("Square root"),
                                QStringLiteral("|x|"),     QStringLiteral("int(x)")};
    for (int i = 0; i < 6; ++i)
        parentBoxes[i]->setText(parents[i]);
    kindsGroup->setTitle(tr("Transformations"));
    kindBoxes[0]->setText(tr("Translations"));
    kindBoxes[1]->setText(tr("Dilations"));
    kindBoxes[2]->setText(tr("Reflections"));
    provideGraphBox->setText(tr("Provide a blank graph"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Given a graph of two functions, describe how they are related"));
    complexityButtons[1]->setText(tr("Given a graph of two functions, write g(x) in terms of f(x)"));
    complexityButtons[2]->setText(tr("Given two equations, describe how their graphs are related"));
    complexityButtons[3]->setText(tr("Given an equation, sketch the graph"));
    complexityButtons[4]->setText(
        tr("Given a graph, identify the parent function and write an equation"));
    complexityButtons[5]->setText(
        tr("Given a parent function and a description, write an equation"));
}

void MTransformationsOfGraphsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The pointers follow the parentBoxes order so that parentBoxes[i] exchanges with parents[i].
    bool* parents[6] = {&record.fxSquared,    &record.fxCubed,         &record.fxReciprocal,
                        &record.fxSquareRoot, &record.fxAbsoluteValue, &record.fxGreatestInteger};
    for (int i = 0; i < 6; ++i)
        exchangeCheckBool(dx, parentBoxes[i], parents[i]);
    exchangeCheckBool(dx, kindBoxes[0], &record.useTranslations);
    exchangeCheckBool(dx, kindBoxes[1], &record.useDilations);
    exchangeCheckBool(dx, kindBoxes[2], &record.useReflections);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    exchangeSliderValue(dx, countSlider, &record.numTransformations);
    // complexity is exchanged as the index of the checked button in the group that starts at
    // complexityButtons[0].
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

namespace {

// many turns on four parents; the square root is on in every preset, all three kinds are on and no
// blank graph is given.
void assignPreset(MTransformationsOfGraphsOptionsRecord& r, bool many, bool greatestInteger,
                  int count, int complexity)
{
    r.fxSquared = many;
    r.fxCubed = many;
    r.fxReciprocal = many;
    r.fxSquareRoot = true;
    r.fxAbsoluteValue = many;
    r.fxGreatestInteger = greatestInteger;
    r.useTranslations = true;
    r.useDilations = true;
    r.useReflections = true;
    r.provideGraph = false;
    r.numTransformations = count;
    r.complexity = complexity;
}

} // namespace

void MTransformationsOfGraphsOptions::setEasyOptions()
{
    // Easy: only the square root parent, count position 0 (One), describe two graphs.
    assignPreset(record, false, false, 0, MTransformationsOfGraphsOptionsRecord::kDescribeGraphs);
}

void MTransformationsOfGraphsOptions::setMediumOptions()
{
    // Medium: five parents without the greatest integer, count position 1 (Few), describe two
    // equations.
    assignPreset(record, true, false, 1, MTransformationsOfGraphsOptionsRecord::kDescribeEquations);
}

void MTransformationsOfGraphsOptions::setHardOptions()
{
    // Hard: all six parents, count position 3 (Max), write an equation from a description.
    assignPreset(record, true, true, 3,
                 MTransformationsOfGraphsOptionsRecord::kEquationFromDescription);
}

void MTransformationsOfGraphsOptions::optionsChanged()
{
    // Pulls the widget states into the record first, so countWord and applyRules see the user's
    // latest change.
    UpdateData(true);
    countDescription->setText(countWord(record.numTransformations));
    // applyRules can only set fxSquared and useTranslations, so those two boxes are the only ones
    // to re-check. For example, unchecking the last kind box checks Translations again.
    if (record.applyRules()) {
        parentBoxes[0]->setChecked(record.fxSquared);
        kindBoxes[0]->setChecked(record.useTranslations);
    }
    // Runs after the repair so the examples are built from a valid record.
    updateExamples();
}
