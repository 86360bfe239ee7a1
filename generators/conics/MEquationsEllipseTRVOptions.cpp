/*
 * Holds the ellipse-equation options dialog and the rule its record keeps: normalise clamps the
 * fields and asks for an equation in the form opposite the given one. The dialog builds its
 * widgets, fills the combo from kGivenTexts and exchanges values with record through
 * DoDataExchange. updateControls imposes the same form rule on the radio pair, and optionsChanged
 * runs it before the examples refresh. The preset slots write fixed field sets into record.
 */
#include "generators/conics/MEquationsEllipseTRVOptions.h"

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

void MEquationsEllipseTRVOptionsRecord::normalise()
{
    // The range passed is 0 to 24, the rows of kGivenTexts, and the fourth argument 4 equals the
    // field's default row.
    keepWithin(givenKind, 0, kGivenKinds - 1, 4);
    keepWithin(equationForm, 0, 1, kStandard);
    niceNumbers = zeroOrOne(niceNumbers);
    centerAtOrigin = zeroOrOne(centerAtOrigin);
    // Runs after the range checks, so it overrides equationForm; for example, givenKind 1 with
    // equationForm 1 leaves with 0. No kind here clears centerAtOrigin.
    if (givenKind == kGivenStandard)
        equationForm = kGeneralConic;
    else if (givenKind == kGivenGeneral)
        equationForm = kStandard;
}

// Indexed by givenKind and kept in the order of the generator's kGivenDescriptions. Rows 0, 1, 2,
// 15 and 18 are the kinds the record names as constants.
const char* const MEquationsEllipseTRVOptions::kGivenTexts[25] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of major axis",
    "Foci / Endpoints of minor axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\xC2\xB2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at origin / Focus / x- or y-intercept",
    "Endpoints of major and minor axes",
    "Orientation / Center / Lengths of major and minor axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

MEquationsEllipseTRVOptions::MEquationsEllipseTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MEquationsEllipseTRVOptions"));
    QBoxLayout* pane = conic_frame::buildForm(this, 380);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* givenRow = new QHBoxLayout;
    givenRow->setObjectName(QStringLiteral("horizontalLayout"));
    givenLabel = new QLabel(optionsGroup);
    givenLabel->setObjectName(QStringLiteral("label_1"));
    givenCombo = new QComboBox(optionsGroup);
    givenCombo->setObjectName(QStringLiteral("IDC_GIVENCOMBO"));
    givenRow->addWidget(givenLabel);
    givenRow->addWidget(givenCombo, 1);
    column->addLayout(givenRow);
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_2"));
    niceNumbersBox = addCheckBox(optionsGroup, checks, "IDC_NICENUMBERS");
    centerBox = addCheckBox(optionsGroup, checks, "IDC_CENTER");
    column->addLayout(checks);
    pane->addWidget(optionsGroup);
    // The form group goes into the main pane after the options group, not inside it; button 0 is
    // kStandard and button 1 kGeneralConic.
    formGroup = addRadioGroup(this, this, "groupBox_Write_the_equation_in", "buttonGroup1",
                              {"IDC_STANDARD", "IDC_CONICFORM"}, formButtons);
    pane->addWidget(formGroup);

    retranslateUi();
    for (const char* text : kGivenTexts)
        givenCombo->addItem(tr(text));
    // Filled before the index is set; the default record selects row 4, Vertices / Foci.
    givenCombo->setCurrentIndex(record.givenKind);
    resize(1016, 485);
    initCommonControls();
}

MEquationsEllipseTRVOptions::~MEquationsEllipseTRVOptions() = default;

void MEquationsEllipseTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Equations of Ellipses"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    niceNumbersBox->setText(tr("Avoid fractions and radicals"));
    centerBox->setText(tr("Center at origin"));
    formGroup->setTitle(tr("Write the equation in"));
    formButtons[0]->setText(tr("Standard Form"));
    formButtons[1]->setText(tr("General Conic Form"));
}

void MEquationsEllipseTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeComboIndex(dx, givenCombo, &record.givenKind);
    // The pair is exchanged by index through its first button, and index 0 or 1 is the
    // equationForm value itself.
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
    exchangeCheckInt(dx, niceNumbersBox, &record.niceNumbers);
    exchangeCheckInt(dx, centerBox, &record.centerAtOrigin);
}

void MEquationsEllipseTRVOptions::setPresetFields(MEquationsEllipseTRVOptionsRecord& r, int level)
{
    // Rows 0, 4 and 21 serve easy, medium and hard, so level must be 0 to 2. Easy gives the
    // standard-form equation, so it asks for general conic form, with nice numbers and the origin
    // centre on. Medium (Vertices / Foci) and hard (Eccentricity / Co-vertices) ask for standard
    // form with both off.
    static const int given[3] = {0, 4, 21};
    r.givenKind = given[level];
    r.equationForm = level == 0 ? MEquationsEllipseTRVOptionsRecord::kGeneralConic
                                : MEquationsEllipseTRVOptionsRecord::kStandard;
    r.niceNumbers = level == 0 ? 1 : 0;
    r.centerAtOrigin = level == 0 ? 1 : 0;
}

void MEquationsEllipseTRVOptions::setEasyOptions()
{
    setPresetFields(record, 0);
}

void MEquationsEllipseTRVOptions::setMediumOptions()
{
    setPresetFields(record, 1);
}

void MEquationsEllipseTRVOptions::setHardOptions()
{
    setPresetFields(record, 2);
}

void MEquationsEllipseTRVOptions::updateControls()
{
    UpdateData(true);
    const bool givenEquation =
        record.givenKind == MEquationsEllipseTRVOptionsRecord::kGivenStandard ||
        record.givenKind == MEquationsEllipseTRVOptionsRecord::kGivenGeneral;
    // A given equation fixes the answer to the other form and disables both buttons; for other
    // kinds they are enabled again. The centre box is left as it is for every kind.
    if (givenEquation) {
        record.equationForm = record.givenKind == MEquationsEllipseTRVOptionsRecord::kGivenStandard
                                  ? MEquationsEllipseTRVOptionsRecord::kGeneralConic
                                  : MEquationsEllipseTRVOptionsRecord::kStandard;
        formButtons[record.equationForm]->setChecked(true);
    }
    for (QRadioButton* b : formButtons)
        b->setEnabled(!givenEquation);
}

void MEquationsEllipseTRVOptions::optionsChanged()
{
    updateControls();
    // Runs again after updateControls has changed the radio checks, so updateExamples works from
    // those settings.
    UpdateData(true);
    updateExamples();
}
