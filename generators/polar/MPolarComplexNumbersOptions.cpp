/*
 * Holds the complex-number topic's settings and the dialog that edits them. The record keeps five
 * values: the given form, answer form and unit indices, the complexity index and the blank-graph
 * flag. normalise and optionsChanged both keep that flag off except for graphing. The dialog
 * builds its radio groups and check box, DoDataExchange moves values between them and the record,
 * and the easy, medium and hard slots fill the record with fixed presets.
 */
#include "generators/polar/MPolarComplexNumbersOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Each index is held to the range from its group's first to its last choice, with a default passed
// last; for complexity the default is kConvert.
void MPolarComplexNumbersOptionsRecord::normalise()
{
    keepWithin(givenForm, kRectangular, kEither, kEither);
    keepWithin(answerForm, kRectangular, kSameAsGiven, kSameAsGiven);
    keepWithin(units, kDegrees, kEitherUnit, kEitherUnit);
    keepWithin(complexity, kAbsoluteValue, kRoots, kConvert);
    // A stored blank-graph flag is dropped for any problem other than graphing, matching the
    // disabled box in the dialog.
    if (complexity != kGraph)
        provideGraph = false;
}

// Equality compares exactly the five fields of this record.
bool MPolarComplexNumbersOptionsRecord::operator==(
    const MPolarComplexNumbersOptionsRecord& other) const
{
    return provideGraph == other.provideGraph && givenForm == other.givenForm &&
           answerForm == other.answerForm && units == other.units &&
           complexity == other.complexity;
}

MPolarComplexNumbersOptions::MPolarComplexNumbersOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolarComplexNumbersOptions"));
    // The shared trig layout supplies the topic pane. The options group and the complexity group
    // are stacked in it, with a stretch below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    auto* row = new QHBoxLayout;
    // The three radio groups sit side by side in one row, with the blank-graph box under them.
    // Each group's button names are listed in index order.
    givenGroup = addRadioGroup(this, optionsGroup, "givenGroupBox", "buttonGroup_Given",
                               {"givenRectangular", "givenPolar", "givenEither"}, givenButtons);
    answerGroup = addRadioGroup(this, optionsGroup, "ansGroupBox", "buttonGroup_Answer",
                                {"ansRectangular", "ansPolar", "ansSame"}, answerButtons);
    unitsGroup = addRadioGroup(this, optionsGroup, "unitsGroupBox", "buttonGroup_Units",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    row->addWidget(givenGroup);
    row->addWidget(answerGroup);
    row->addWidget(unitsGroup);
    column->addLayout(row);
    provideGraphBox = addCheckBox(optionsGroup, column, "provideGraph");
    form.topicPane->addWidget(optionsGroup);

    // Complexity buttons are created in index order, from absolute value first to roots last.
    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup_Complexity",
                                    {"findAbsoluteValue", "findGraph", "findOtherForm",
                                     "findProduct", "findQuotient", "findPower", "findRoots"},
                                    complexityButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    retranslateUi();
    // The box starts disabled, and optionsChanged enables it only for graphing.
    provideGraphBox->setEnabled(false);
    resize(912, 523);
    initCommonControls();
}

MPolarComplexNumbersOptions::~MPolarComplexNumbersOptions() = default;

void MPolarComplexNumbersOptions::retranslateUi()
{
    setWindowTitle(tr("Complex Numbers in Polar Form"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("Rectangular form"));
    givenButtons[1]->setText(tr("Polar form"));
    givenButtons[2]->setText(tr("Either"));
    answerGroup->setTitle(tr("Answer in"));
    answerButtons[0]->setText(tr("Rectangular form"));
    answerButtons[1]->setText(tr("Polar form"));
    answerButtons[2]->setText(tr("Same as given"));
    unitsGroup->setTitle(tr("Units"));
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    provideGraphBox->setText(tr("Provide a blank graph"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Find the absolute value"));
    complexityButtons[1]->setText(tr("Graph the number"));
    complexityButtons[2]->setText(tr("Convert polar to rectangular form and rectangular to polar form"));
    complexityButtons[3]->setText(tr("Find the product of two numbers"));
    complexityButtons[4]->setText(tr("Find the quotient of two numbers"));
    complexityButtons[5]->setText(tr("Find the power of a number"));
    complexityButtons[6]->setText(tr("Find the roots of a number"));
}

void MPolarComplexNumbersOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    // Each radio exchange is keyed by its group's first button. The record stores the position of
    // the checked button, so the button order must match the record's values.
    exchangeRadioIndex(dx, givenButtons[0], &record.givenForm);
    exchangeRadioIndex(dx, answerButtons[0], &record.answerForm);
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

// Easy: the absolute value of a polar number in degrees, answered in polar form.
void MPolarComplexNumbersOptions::setEasyOptions()
{
    record.provideGraph = false;
    record.givenForm = MPolarComplexNumbersOptionsRecord::kPolar;
    record.answerForm = MPolarComplexNumbersOptionsRecord::kPolar;
    record.units = MPolarComplexNumbersOptionsRecord::kDegrees;
    record.complexity = MPolarComplexNumbersOptionsRecord::kAbsoluteValue;
}

// Medium: conversions with either given form and either unit.
void MPolarComplexNumbersOptions::setMediumOptions()
{
    record.provideGraph = false;
    record.givenForm = MPolarComplexNumbersOptionsRecord::kEither;
    record.answerForm = MPolarComplexNumbersOptionsRecord::kSameAsGiven;
    record.units = MPolarComplexNumbersOptionsRecord::kEitherUnit;
    record.complexity = MPolarComplexNumbersOptionsRecord::kConvert;
}

// Hard: roots of rectangular numbers, answered in rectangular form and in either unit.
void MPolarComplexNumbersOptions::setHardOptions()
{
    record.provideGraph = false;
    record.givenForm = MPolarComplexNumbersOptionsRecord::kRectangular;
    record.answerForm = MPolarComplexNumbersOptionsRecord::kRectangular;
    record.units = MPolarComplexNumbersOptionsRecord::kEitherUnit;
    record.complexity = MPolarComplexNumbersOptionsRecord::kRoots;
}

void MPolarComplexNumbersOptions::optionsChanged()
{
    // The controls are read into the record first, so the checks below see the latest choice.
    UpdateData(true);
    const int complexity = record.complexity;
    // The answer form is fixed for absolute value, a plain modulus, and for conversion, always the
    // other form. The answer group is therefore disabled for both.
    answerGroup->setEnabled(complexity != MPolarComplexNumbersOptionsRecord::kAbsoluteValue &&
                            complexity != MPolarComplexNumbersOptionsRecord::kConvert);
    const bool graphing = complexity == MPolarComplexNumbersOptionsRecord::kGraph;
    // Leaving graphing clears the flag both in the record and in the box, as normalise does.
    if (!graphing) {
        record.provideGraph = false;
        provideGraphBox->setChecked(false);
    }
    provideGraphBox->setEnabled(graphing);
    updateExamples();
}
