/*
 * Holds the circle-equation options dialog and the rules its record keeps. normalise clamps the
 * fields, asks for an equation in the form opposite the given one, and clears centre-at-origin for
 * tangent lines. The dialog builds its widgets, fills the combo from kGivenTexts and moves values
 * to and from record through DoDataExchange. updateControls applies the same two rules to the
 * widgets, and optionsChanged runs it before the examples refresh.
 */
#include "generators/conics/MEquationsCircleTRVOptions.h"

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

void MEquationsCircleTRVOptionsRecord::normalise()
{
    // The range passed is 0 to 14, the rows of kGivenTexts, and the fourth argument 6 equals the
    // field's default row.
    keepWithin(givenKind, 0, kGivenKinds - 1, 6);
    keepWithin(equationForm, 0, 1, kStandard);
    niceNumbers = zeroOrOne(niceNumbers);
    centerAtOrigin = zeroOrOne(centerAtOrigin);
    // These couplings run after the range checks, so they override whatever equationForm held; for
    // example, givenKind 0 with equationForm 0 leaves with equationForm 1.
    if (givenKind == kGivenStandard)
        equationForm = kGeneralConic;
    else if (givenKind == kGivenGeneral)
        equationForm = kStandard;
    // Kind 11 is the tangent-lines row of kGivenTexts; updateControls also unchecks and disables
    // the centre box for it.
    if (givenKind == kTangentLines)
        centerAtOrigin = 0;
}

// Indexed by givenKind, so the order must match the record's constants: rows 0 and 1 are the given
// equations, 11 the tangent lines and 14 the graph; its 15 entries equal kGivenKinds.
const char* const MEquationsCircleTRVOptions::kGivenTexts[15] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Translation / Equation in Standard Form",
    "Translation / Equation in General Conic Form",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "A graph",
};

MEquationsCircleTRVOptions::MEquationsCircleTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MEquationsCircleTRVOptions"));
    QBoxLayout* pane = conic_frame::buildForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    auto* givenRow = new QHBoxLayout;
    givenLabel = new QLabel(optionsGroup);
    givenLabel->setObjectName(QStringLiteral("label_3"));
    givenCombo = new QComboBox(optionsGroup);
    givenCombo->setObjectName(QStringLiteral("IDC_GIVENCOMBO"));
    givenRow->addWidget(givenLabel);
    givenRow->addWidget(givenCombo, 1);
    column->addLayout(givenRow);
    niceNumbersBox = addCheckBox(optionsGroup, column, "IDC_NICENUMBERS");
    centerBox = addCheckBox(optionsGroup, column, "IDC_CENTER");
    // The form radio pair sits inside the options group's column; button 0 stands for kStandard
    // and button 1 for kGeneralConic, as retranslateUi labels them.
    formGroup = addRadioGroup(this, optionsGroup, "groupBox_Write_the_equation_in", "formGroup",
                              {"IDC_STANDARD", "IDC_CONICFORM"}, formButtons);
    column->addWidget(formGroup);
    pane->addWidget(optionsGroup);

    retranslateUi();
    for (const char* text : kGivenTexts)
        givenCombo->addItem(tr(text));
    // The combo must be filled before its index is set; the default record selects row 6, Center /
    // Radius.
    givenCombo->setCurrentIndex(record.givenKind);
    resize(1016, 460);
    initCommonControls();
}

MEquationsCircleTRVOptions::~MEquationsCircleTRVOptions() = default;

void MEquationsCircleTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Equations of Circles"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    niceNumbersBox->setText(tr("Avoid fractions and radicals"));
    centerBox->setText(tr("Center at origin"));
    formGroup->setTitle(tr("Write the equation in"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
}

void MEquationsCircleTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeComboIndex(dx, givenCombo, &record.givenKind);
    // The pair is exchanged by index through its first button, and index 0 or 1 is the
    // equationForm value itself.
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
    exchangeCheckInt(dx, niceNumbersBox, &record.niceNumbers);
    exchangeCheckInt(dx, centerBox, &record.centerAtOrigin);
}

void MEquationsCircleTRVOptions::setPresetFields(MEquationsCircleTRVOptionsRecord& r, int level)
{
    // Rows 0, 9 and 13 serve easy, medium and hard, so level must be 0 to 2. Easy gives the
    // standard-form equation and therefore asks for general conic form, with nice numbers on.
    // Medium (Center / Point on Circle) and hard (Three Points on Circle) ask for standard form.
    static const int given[3] = {0, 9, 13};
    r.givenKind = given[level];
    r.equationForm = level == 0 ? MEquationsCircleTRVOptionsRecord::kGeneralConic
                                : MEquationsCircleTRVOptionsRecord::kStandard;
    r.niceNumbers = level == 0 ? 1 : 0;
    r.centerAtOrigin = 0;
}

void MEquationsCircleTRVOptions::setEasyOptions()
{
    setPresetFields(record, 0);
}

void MEquationsCircleTRVOptions::setMediumOptions()
{
    setPresetFields(record, 1);
}

void MEquationsCircleTRVOptions::setHardOptions()
{
    setPresetFields(record, 2);
}

void MEquationsCircleTRVOptions::updateControls()
{
    UpdateData(true);
    const bool givenEquation =
        record.givenKind == MEquationsCircleTRVOptionsRecord::kGivenStandard ||
        record.givenKind == MEquationsCircleTRVOptionsRecord::kGivenGeneral;
    // A given equation fixes the answer to the other form: given standard (0) checks General Conic
    // Form, given general (1) checks Standard Form. Both buttons are then disabled.
    if (givenEquation) {
        record.equationForm = record.givenKind == MEquationsCircleTRVOptionsRecord::kGivenStandard
                                  ? MEquationsCircleTRVOptionsRecord::kGeneralConic
                                  : MEquationsCircleTRVOptionsRecord::kStandard;
        formButtons[record.equationForm]->setChecked(true);
    }
    for (QRadioButton* b : formButtons)
        b->setEnabled(!givenEquation);
    const bool tangentLines = record.givenKind == MEquationsCircleTRVOptionsRecord::kTangentLines;
    // The box is cleared in record and on screen, then disabled; for every other kind it is
    // enabled again.
    if (tangentLines) {
        record.centerAtOrigin = 0;
        centerBox->setChecked(false);
    }
    centerBox->setEnabled(!tangentLines);
}

void MEquationsCircleTRVOptions::optionsChanged()
{
    // Runs again after updateControls has changed checks, so updateExamples works from those
    // settings.
    updateControls();
    UpdateData(true);
    updateExamples();
}
