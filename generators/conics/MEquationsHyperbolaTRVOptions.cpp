/*
 * Holds the option record for the hyperbola-equation generator and the dialog that edits it.
 * normalise pulls each field back into range and enforces the rule that an equation given in one
 * form is answered in the other. updateControls enforces the same rule in the dialog by forcing
 * and disabling the form buttons. DoDataExchange moves values between the controls and the record,
 * and the three presets write fixed field sets through setPresetFields.
 */
#include "generators/conics/MEquationsHyperbolaTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/conics/ConicFrame.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

void MEquationsHyperbolaTRVOptionsRecord::normalise()
{
    // Each out-of-range field takes its default. For example, a givenKind of 25 becomes 4 and an
    // orientation of 5 becomes 2.
    keepWithin(givenKind, 0, kGivenKinds - 1, 4);
    keepWithin(orientation, 0, 2, 2);
    keepWithin(equationForm, 0, 1, kStandard);
    niceNumbers = zeroOrOne(niceNumbers);
    centerAtOrigin = zeroOrOne(centerAtOrigin);
    // This runs after clamping, so it sees a valid givenKind. A standard equation given (kind 0)
    // forces a general conic answer, and a general equation given (kind 1) forces a standard
    // answer, matching what updateControls does in the dialog.
    if (givenKind == kGivenStandard)
        equationForm = kGeneralConic;
    else if (givenKind == kGivenGeneral)
        equationForm = kStandard;
}

// The combo box adds these in this order, so its current index equals givenKind.
const char* const MEquationsHyperbolaTRVOptions::kGivenTexts[20] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis",
    "Vertices / Foci",
    "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus",
    "Vertices / Asymptotes",
    "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis",
    "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis",
    "Center / Orientation / Dimensions of Central Rectangle",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
};

// Builds the widgets in code. The options group holds the given row plus a row with the
// orientation radios and the two check boxes; the answer-form radios sit below it.
MEquationsHyperbolaTRVOptions::MEquationsHyperbolaTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MEquationsHyperbolaTRVOptions"));
    QBoxLayout* pane = conic_frame::buildForm(this, 430);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    auto* givenRow = new QHBoxLayout;
    givenRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    givenLabel = new QLabel(optionsGroup);
    givenLabel->setObjectName(QStringLiteral("label_15"));
    givenCombo = new QComboBox(optionsGroup);
    givenCombo->setObjectName(QStringLiteral("IDC_GIVENCOMBO"));
    givenRow->addWidget(givenLabel);
    givenRow->addWidget(givenCombo, 1);
    column->addLayout(givenRow);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // The button order fixes the orientation values read by the generator: up/down is 0,
    // left/right is 1 and either is 2.
    orientationGroup = addRadioGroup(this, optionsGroup, "groupBox_Orientation", "buttonGroup25",
                                     {"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"},
                                     orientationButtons);
    row->addWidget(orientationGroup);
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_3"));
    niceNumbersBox = addCheckBox(optionsGroup, checks, "IDC_NICENUMBERS");
    centerBox = addCheckBox(optionsGroup, checks, "IDC_CENTER");
    row->addLayout(checks);
    column->addLayout(row);
    pane->addWidget(optionsGroup);
    // The button order fixes equationForm: standard is 0 and general conic is 1.
    formGroup = addRadioGroup(this, this, "groupBox_Write_the_equation_in", "buttonGroup26",
                              {"IDC_STANDARD", "IDC_CONICFORM"}, formButtons);
    pane->addWidget(formGroup);

    // retranslateUi dereferences every widget pointer, so it can run only once all of them exist.
    retranslateUi();
    for (const char* text : kGivenTexts)
        givenCombo->addItem(tr(text));
    // Right after construction the record still holds its defaults, so the combo starts on row 4
    // and the "Either" radio is checked.
    givenCombo->setCurrentIndex(record.givenKind);
    orientationButtons[record.orientation]->setChecked(true);
    resize(1016, 535);
    initCommonControls();
}

MEquationsHyperbolaTRVOptions::~MEquationsHyperbolaTRVOptions() = default;

void MEquationsHyperbolaTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Equations of Hyperbolas"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    orientationGroup->setTitle(tr("Orientation"));
    orientationButtons[0]->setText(tr("Opens up / down"));
    orientationButtons[1]->setText(tr("Opens left / right"));
    orientationButtons[2]->setText(tr("Either"));
    niceNumbersBox->setText(tr("Avoid fractions and radicals"));
    centerBox->setText(tr("Center at origin"));
    formGroup->setTitle(tr("Write the equation in"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
}

void MEquationsHyperbolaTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // The combo index and radio positions map straight onto record fields, which relies on the
    // button order set above.
    exchangeComboIndex(dx, givenCombo, &record.givenKind);
    exchangeRadioIndex(dx, orientationButtons[0], &record.orientation);
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
    exchangeCheckInt(dx, niceNumbersBox, &record.niceNumbers);
    exchangeCheckInt(dx, centerBox, &record.centerAtOrigin);
}

void MEquationsHyperbolaTRVOptions::setPresetFields(MEquationsHyperbolaTRVOptionsRecord& r,
                                                    int level)
{
    // Easy gives a standard equation (kind 0), asks for general form, and sets nice numbers and
    // centre at origin. Medium gives vertices and conjugate axis length (kind 3) in standard form
    // with nice numbers only. Hard gives foci and asymptotes (kind 9) in standard form with
    // neither check. level must be 0 to 2 because it indexes this array.
    static const int given[3] = {0, 3, 9};
    r.givenKind = given[level];
    r.orientation = 2;
    r.equationForm = level == 0 ? MEquationsHyperbolaTRVOptionsRecord::kGeneralConic
                                : MEquationsHyperbolaTRVOptionsRecord::kStandard;
    r.niceNumbers = level < 2 ? 1 : 0;
    r.centerAtOrigin = level == 0 ? 1 : 0;
}

void MEquationsHyperbolaTRVOptions::setEasyOptions()
{
    setPresetFields(record, 0);
}

void MEquationsHyperbolaTRVOptions::setMediumOptions()
{
    setPresetFields(record, 1);
}

void MEquationsHyperbolaTRVOptions::setHardOptions()
{
    setPresetFields(record, 2);
}

void MEquationsHyperbolaTRVOptions::updateControls()
{
    // The controls are read into the record first, so the rule below uses the combo row the user
    // just picked.
    UpdateData(true);
    const bool givenEquation =
        record.givenKind == MEquationsHyperbolaTRVOptionsRecord::kGivenStandard ||
        record.givenKind == MEquationsHyperbolaTRVOptionsRecord::kGivenGeneral;
    if (givenEquation) {
        record.equationForm =
            record.givenKind == MEquationsHyperbolaTRVOptionsRecord::kGivenStandard
                ? MEquationsHyperbolaTRVOptionsRecord::kGeneralConic
                : MEquationsHyperbolaTRVOptionsRecord::kStandard;
        formButtons[record.equationForm]->setChecked(true);
    }
    // When an equation is given, the answer form is fixed, so both buttons are disabled; otherwise
    // they are enabled.
    for (QRadioButton* b : formButtons)
        b->setEnabled(!givenEquation);
}

void MEquationsHyperbolaTRVOptions::optionsChanged()
{
    // updateControls can change the checked form button, so the controls are read again before the
    // examples refresh.
    updateControls();
    UpdateData(true);
    updateExamples();
}
