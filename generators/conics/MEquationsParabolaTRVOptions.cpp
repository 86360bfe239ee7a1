/*
 * Keeps the parabola-equation options consistent and builds the dialog that edits them. The
 * record's normalise applies two rules to stored values, and updateControls applies the same two
 * rules while the dialog is open. First, the answer form moves off the form the question already
 * gives, through formInstead. Second, function notation is forced off whenever a transformational
 * or general conic equation is given or asked. The constructor builds the widgets, retranslateUi
 * labels them and DoDataExchange ties them to the record fields; optionsChanged reruns the rules
 * and then refreshes the examples.
 */
#include "generators/conics/MEquationsParabolaTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/conics/ConicFrame.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

// Given kinds 0 to 4 are equations in the five answer forms, in the same order, so a given kind
// below kForms names a form directly. For example, kind 3 gives a transformational equation, which
// is form 3.
bool givesFormOf(int givenKind)
{
    return givenKind >= 0 && givenKind < MEquationsParabolaTRVOptionsRecord::kForms;
}

// True when either side of the question is a transformational or general conic equation; in those
// cases only the "y = ..." notation is kept.
bool withoutFunctionNotation(const MEquationsParabolaTRVOptionsRecord& r)
{
    return r.givenKind == MEquationsParabolaTRVOptionsRecord::kTransformational ||
           r.givenKind == MEquationsParabolaTRVOptionsRecord::kGeneralConic ||
           r.equationForm == MEquationsParabolaTRVOptionsRecord::kTransformational ||
           r.equationForm == MEquationsParabolaTRVOptionsRecord::kGeneralConic;
}

} // namespace

// Maps each form to a different one: standard to vertex, vertex to standard, intercept to vertex,
// transformational to intercept, and general conic to transformational. A form out of range falls
// back to vertex form.
int MEquationsParabolaTRVOptionsRecord::formInstead(int form)
{
    static const int instead[kForms] = {kVertexForm, kStandard, kVertexForm, kInterceptForm,
                                        kTransformational};
    return form >= 0 && form < kForms ? instead[form] : kVertexForm;
}

void MEquationsParabolaTRVOptionsRecord::normalise()
{
    // Out-of-range fields are reset first, so the two rule checks below only ever compare valid
    // indices.
    keepWithin(givenKind, 0, kGivenKinds - 1, 8);
    keepWithin(orientation, 0, 2, 0);
    keepWithin(notation, 0, 1, 0);
    keepWithin(equationForm, 0, kForms - 1, kVertexForm);
    // Example: given kind 1 (vertex form) with answer form 1 becomes answer form 0 (standard).
    // Given kinds 5 and above name no form, so they never move the answer.
    if (givesFormOf(givenKind) && equationForm == givenKind)
        equationForm = formInstead(equationForm);
    // Tested after the answer form is settled, so it reads the final form.
    if (withoutFunctionNotation(*this))
        notation = 0;
}

// The row index is the givenKind value the generator reads. Rows 0 to 4 follow the form buttons'
// order, row 5 is kAnyEquation and row 14 is kGraph.
const char* const MEquationsParabolaTRVOptions::kGivenTexts[17] = {
    "Equation in Standard Form",
    "Equation in Vertex Form",
    "Equation in Intercept Form",
    "Equation in Transformational Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertex at origin / Focus",
    "Vertex at origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Any point / Orientation",
    "Focus / Directrix",
    "Any three points / General orientation",
    "A graph",
    "Vertex at origin / Dir. of opening / Dist. from vertex to focus",
    "Vertex / Axis of symmetry / Length of latus rectum / Sign of a",
};

MEquationsParabolaTRVOptions::MEquationsParabolaTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MEquationsParabolaTRVOptions"));
    // conic_frame::buildForm builds the shared frame and returns the pane to which this topic's
    // own group is added.
    QBoxLayout* pane = conic_frame::buildForm(this, 450);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    auto* givenRow = new QHBoxLayout;
    givenLabel = new QLabel(optionsGroup);
    givenLabel->setObjectName(QStringLiteral("label_5"));
    givenCombo = new QComboBox(optionsGroup);
    givenCombo->setObjectName(QStringLiteral("IDC_GIVENCOMBO"));
    givenRow->addWidget(givenLabel);
    givenRow->addWidget(givenCombo, 1);
    column->addLayout(givenRow);

    // addRadioGroup fills the given button array in the order of the object names; DoDataExchange
    // stores that index order in the record.
    orientationGroup = addRadioGroup(this, optionsGroup, "groupBox_Orientation", "orientationGroup",
                                     {"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"},
                                     orientationButtons);
    notationGroup = addRadioGroup(this, optionsGroup, "groupBox_Notation", "notationGroup",
                                  {"IDC_NOTATIONY", "IDC_NOTATIONFX"}, notationButtons);
    auto* row = new QHBoxLayout;
    row->addWidget(orientationGroup);
    row->addWidget(notationGroup);
    column->addLayout(row);
    formGroup = addRadioGroup(this, optionsGroup, "groupBox_Write_the_equation_in", "formGroup",
                              {"IDC_STANDARD", "IDC_VERTEXFORM", "IDC_INTERCEPTFORM",
                               "IDC_TRANSFORMATIONAL", "IDC_CONICFORM"},
                              formButtons);
    column->addWidget(formGroup);
    pane->addWidget(optionsGroup);

    // The texts are set before the combo is filled and its index taken from the record;
    // initCommonControls runs last, after every widget above exists.
    retranslateUi();
    for (const char* text : kGivenTexts)
        givenCombo->addItem(tr(text));
    givenCombo->setCurrentIndex(record.givenKind);
    resize(1016, 562);
    initCommonControls();
}

MEquationsParabolaTRVOptions::~MEquationsParabolaTRVOptions() = default;

void MEquationsParabolaTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Equations of Parabolas"));
    optionsGroup->setTitle(tr("Options"));
    givenLabel->setText(tr("Given:"));
    orientationGroup->setTitle(tr("Orientation"));
    orientationButtons[0]->setText(tr("Opens up / down"));
    orientationButtons[1]->setText(tr("Opens left / right"));
    orientationButtons[2]->setText(tr("Either"));
    notationGroup->setTitle(tr("Notation"));
    notationButtons[0]->setText(tr("y = ..."));
    notationButtons[1]->setText(tr("f(x) = ..."));
    formGroup->setTitle(tr("Write the equation in"));
    const char* forms[5] = {"Standard Form", "Vertex Form", "Intercept Form",
                            "Transformational Form", "General Conic Form"};
    for (int i = 0; i < 5; ++i)
        formButtons[i]->setText(tr(forms[i]));
}

void MEquationsParabolaTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged through its first button, and the record holds the index of
    // the checked button.
    exchangeComboIndex(dx, givenCombo, &record.givenKind);
    exchangeRadioIndex(dx, orientationButtons[0], &record.orientation);
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
}

// Easy gives kind 6 (vertex at origin / focus) opening up or down. Medium gives kind 9 (vertex /
// directrix) and hard gives kind 13 (three points), both with either orientation. Every level uses
// y notation and vertex form. level must be 0, 1 or 2, because it indexes the table.
void MEquationsParabolaTRVOptions::setPresetFields(MEquationsParabolaTRVOptionsRecord& r, int level)
{
    static const int given[3] = {6, 9, 13};
    r.givenKind = given[level];
    r.orientation = level == 0 ? 0 : 2;
    r.notation = 0;
    r.equationForm = MEquationsParabolaTRVOptionsRecord::kVertexForm;
}

void MEquationsParabolaTRVOptions::setEasyOptions()
{
    setPresetFields(record, 0);
}

void MEquationsParabolaTRVOptions::setMediumOptions()
{
    setPresetFields(record, 1);
}

void MEquationsParabolaTRVOptions::setHardOptions()
{
    setPresetFields(record, 2);
}

// Reads the widgets, then disables the form button that matches an equation-form given kind and
// moves the answer off it. Example: given kind 4 with answer form 4 disables button 4 and sets
// form 3, transformational, which in turn forces notation 0.
void MEquationsParabolaTRVOptions::updateControls()
{
    UpdateData(true);
    // Remembered so that the widgets are written back only when the answer form actually moved.
    const int formBefore = record.equationForm;
    for (int k = 0; k < MEquationsParabolaTRVOptionsRecord::kForms; ++k) {
        if (record.givenKind == k) {
            formButtons[k]->setEnabled(false);
            if (record.equationForm == k)
                record.equationForm = MEquationsParabolaTRVOptionsRecord::formInstead(k);
        } else {
            formButtons[k]->setEnabled(true);
        }
    }
    const bool plainOnly = withoutFunctionNotation(record);
    if (plainOnly) {
        record.notation = 0;
        // Writes the record back so the "y = ..." button shows as checked before the group is
        // disabled.
        UpdateData(false);
    }
    notationGroup->setEnabled(!plainOnly);
    for (QRadioButton* b : notationButtons)
        b->setEnabled(!plainOnly);
    if (record.equationForm != formBefore)
        UpdateData(false);
}

void MEquationsParabolaTRVOptions::optionsChanged()
{
    updateControls();
    // The second read takes the widgets as updateControls left them, so the examples are rebuilt
    // from the corrected values.
    UpdateData(true);
    updateExamples();
}
