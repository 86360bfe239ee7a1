/*
 * Keeps the polar-coordinate options in a record and edits them in a Qt dialog. normalise pulls
 * stored values into range, and operator== compares all six fields. The dialog builds its radio
 * groups in the order of the record's constants, so a checked button's index is the stored value;
 * DoDataExchange moves values both ways. optionsChanged enables the controls that the chosen kind
 * uses, matching what normalise and the generator do with the same options.
 */
#include "generators/polar/MPolarCoordinatesOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MPolarCoordinatesOptionsRecord::normalise()
{
    // Out-of-range values take the last argument, which equals the struct's default for that
    // field.
    keepWithin(units, kDegrees, kEitherUnit, kEitherUnit);
    keepWithin(answers, kExact, kBoth, kBoth);
    keepWithin(complexity, kPlot, kDistance, kPlot);
    // Same rule as optionsChanged: kToPolar has no "Either" unit.
    if (complexity == kToPolar && units == kEitherUnit)
        units = kRadians;
}

bool MPolarCoordinatesOptionsRecord::operator==(const MPolarCoordinatesOptionsRecord& other) const
{
    return provideGraph == other.provideGraph &&
           allowNegativeDistances == other.allowNegativeDistances &&
           allowNegativeAngles == other.allowNegativeAngles && units == other.units &&
           answers == other.answers && complexity == other.complexity;
}

MPolarCoordinatesOptions::MPolarCoordinatesOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPolarCoordinatesOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    // Buttons are created in the listed order, which matches kDegrees to kEitherUnit and kExact to
    // kBoth, so array indexes equal record values.
    unitsGroup = addRadioGroup(this, optionsGroup, "unitsGroupBox", "buttonGroup_Units",
                               {"degrees", "radians", "eitherUnits"}, unitButtons);
    answersGroup = addRadioGroup(this, optionsGroup, "groupBox", "buttonGroup_Answers",
                                 {"answersExact", "answersApproximate", "answersBoth"},
                                 answerButtons);
    row->addWidget(unitsGroup);
    row->addWidget(answersGroup);
    auto* column = new QVBoxLayout;
    negativeDistancesBox = addCheckBox(optionsGroup, column, "allowNegativeDistances");
    negativeAnglesBox = addCheckBox(optionsGroup, column, "allowNegativeAngles");
    provideGraphBox = addCheckBox(optionsGroup, column, "provideGraph");
    column->addStretch(1);
    row->addLayout(column);
    form.topicPane->addWidget(optionsGroup);

    // The order matches kPlot to kDistance, which the exchange and the enabling rules rely on.
    complexityGroup = addRadioGroup(
        this, this, "groupBox_Complexity", "buttonGroup_Complexity",
        {"plotThePoint", "findAllPolarCoordinates", "convertCoordinatesGivenPolar",
         "convertCoordinatesGivenRectangular", "findDistance"},
        complexityButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // Called after every widget exists, since it sets text on all of them.
    retranslateUi();
    // The initial checks match the record's defaults. The answer buttons start disabled because
    // the default kind is plotting; optionsChanged enables them only for distance.
    unitButtons[MPolarCoordinatesOptionsRecord::kEitherUnit]->setChecked(true);
    answerButtons[MPolarCoordinatesOptionsRecord::kBoth]->setChecked(true);
    provideGraphBox->setChecked(true);
    for (QRadioButton* button : answerButtons)
        button->setEnabled(false);
    resize(859, 453);
    initCommonControls();
}

MPolarCoordinatesOptions::~MPolarCoordinatesOptions() = default;

void MPolarCoordinatesOptions::retranslateUi()
{
    setWindowTitle(tr("Polar Coordinates"));
    optionsGroup->setTitle(tr("Options"));
    unitsGroup->setTitle(tr("Units"));
    // Text order follows the constants: index 0 degrees, 1 radians, 2 either.
    unitButtons[0]->setText(tr("Degrees"));
    unitButtons[1]->setText(tr("Radians"));
    unitButtons[2]->setText(tr("Either"));
    answersGroup->setTitle(tr("Answers"));
    answerButtons[0]->setText(tr("Exact"));
    answerButtons[1]->setText(tr("Approximate"));
    answerButtons[2]->setText(tr("Both"));
    negativeDistancesBox->setText(tr("Allow negative radii"));
    negativeAnglesBox->setText(tr("Allow negative angles"));
    provideGraphBox->setText(tr("Provide a blank graph"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Plot the point"));
    complexityButtons[1]->setText(tr("Find all polar coordinates for a point"));
    complexityButtons[2]->setText(tr("Convert from polar coordinates to rectangular coordinates"));
    complexityButtons[3]->setText(tr("Convert from rectangular coordinates to polar coordinates"));
    complexityButtons[4]->setText(tr("Find the distance between two polar points"));
}

void MPolarCoordinatesOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
    exchangeCheckBool(dx, negativeDistancesBox, &record.allowNegativeDistances);
    exchangeCheckBool(dx, negativeAnglesBox, &record.allowNegativeAngles);
    // Each radio exchange is anchored on the group's first button and maps the checked index to
    // and from the int field.
    exchangeRadioIndex(dx, unitButtons[0], &record.units);
    exchangeRadioIndex(dx, answerButtons[0], &record.answers);
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
}

void MPolarCoordinatesOptions::setEasyOptions()
{
    // Presets set only units and complexity; the check boxes and answer form keep their values.
    record.units = MPolarCoordinatesOptionsRecord::kEitherUnit;
    record.complexity = MPolarCoordinatesOptionsRecord::kPlot;
}

void MPolarCoordinatesOptions::setMediumOptions()
{
    record.units = MPolarCoordinatesOptionsRecord::kEitherUnit;
    record.complexity = MPolarCoordinatesOptionsRecord::kToRectangular;
}

void MPolarCoordinatesOptions::setHardOptions()
{
    // Radians with kToPolar, the kind that offers no "Either" unit.
    record.units = MPolarCoordinatesOptionsRecord::kRadians;
    record.complexity = MPolarCoordinatesOptionsRecord::kToPolar;
}

void MPolarCoordinatesOptions::optionsChanged()
{
    // Reads the widgets into the record first, so the rules below see the user's current choices.
    UpdateData(true);
    const int complexity = record.complexity;
    for (QRadioButton* button : answerButtons)
        button->setEnabled(complexity == MPolarCoordinatesOptionsRecord::kDistance);
    if (complexity == MPolarCoordinatesOptionsRecord::kToPolar) {
        unitButtons[MPolarCoordinatesOptionsRecord::kEitherUnit]->setEnabled(false);
        // A kToPolar choice while "Either" is checked moves the check to radians, so the dialog
        // never shows a disabled selection.
        if (record.units == MPolarCoordinatesOptionsRecord::kEitherUnit)
            unitButtons[MPolarCoordinatesOptionsRecord::kRadians]->setChecked(true);
        negativeDistancesBox->setEnabled(false);
        negativeAnglesBox->setEnabled(false);
    } else {
        unitButtons[MPolarCoordinatesOptionsRecord::kEitherUnit]->setEnabled(true);
        negativeDistancesBox->setEnabled(true);
        negativeAnglesBox->setEnabled(true);
    }
    updateExamples();
}
