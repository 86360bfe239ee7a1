/*
 * Normalises and compares the rotated-conics option record, and builds the dialog that edits it.
 * The constructor adds the equation-form and conic groups, then the complexity buttons, to the
 * trig form's topic pane; the index order of the complexity buttons is the complexity value.
 * DoDataExchange pairs the widgets with their fields. updateControls applies on the widgets the
 * at-least-one-conic rule that normalise applies to a record, and it disables the form choice for
 * classify questions. Each preset sets every field, always choosing the general conic form with
 * all three conics.
 */
#include "generators/conics/MRotatedConicsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MRotatedConicsOptionsRecord::normalise()
{
    // A form outside 0 to 1 becomes 1 (general conic form), and a complexity outside the range
    // from classify to uv-to-xy becomes classify.
    keepWithin(equationForm, 0, 1, 1);
    keepWithin(complexity, kClassify, kUVToXY, kClassify);
    for (int* flag : {&useParabola, &useEllipse, &useHyperbola})
        *flag = zeroOrOne(*flag);
    // With no conic chosen, the parabola is turned on, the same rule that updateControls applies.
    if (!useParabola && !useEllipse && !useHyperbola)
        useParabola = 1;
}

bool MRotatedConicsOptionsRecord::operator==(const MRotatedConicsOptionsRecord& other) const
{
    // Equal only when all five fields match.
    return equationForm == other.equationForm && complexity == other.complexity &&
           useParabola == other.useParabola && useEllipse == other.useEllipse &&
           useHyperbola == other.useHyperbola;
}

namespace {

// Sets the object name and returns the same pointer, so creating, naming and storing a widget fit
// in one expression.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MRotatedConicsOptions::MRotatedConicsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MRotatedConicsOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 300);

    optionsGroup = named(new QGroupBox(this), "groupBox_Options");
    auto* row = new QHBoxLayout(optionsGroup);
    // Button 0 is standard form and button 1 is general form, matching equationForm; general form
    // is checked at the start.
    formGroup = addRadioGroup(this, optionsGroup, "groupBox_Given_Equation", "buttonGroup24",
                              {"IDC_STANDARD", "IDC_CONICFORM"}, formButtons);
    formButtons[1]->setChecked(true);
    row->addWidget(formGroup);
    conicsGroup = named(new QGroupBox(optionsGroup), "groupBox_Conics_to_Use");
    auto* conics = new QVBoxLayout(conicsGroup);
    parabolaBox = named(new QCheckBox(conicsGroup), "IDC_PARABOLA");
    ellipseBox = named(new QCheckBox(conicsGroup), "IDC_ELLIPSE");
    hyperbolaBox = named(new QCheckBox(conicsGroup), "IDC_HYPERBOLA");
    // All three conics start checked.
    for (QCheckBox* box : {parabolaBox, ellipseBox, hyperbolaBox}) {
        box->setChecked(true);
        conics->addWidget(box);
    }
    row->addWidget(conicsGroup);
    form.topicPane->addWidget(optionsGroup);

    // Four sibling radio buttons without a group of their own: exclusive as
    // siblings, and their index is the complexity.
    complexityGroup = named(new QGroupBox(this), "groupBox_Student_has_to");
    auto* kinds = new QVBoxLayout(complexityGroup);
    const char* names[4] = {"radioButtonClassifyConic", "radioButtonGivenXYAndTheta",
                            "radioButtonGivenXY", "radioButtonGivenXPYPAndTheta"};
    for (int i = 0; i < 4; ++i) {
        complexityButtons[i] = named(new QRadioButton(complexityGroup), names[i]);
        kinds->addWidget(complexityButtons[i]);
    }
    complexityButtons[0]->setChecked(true);
    form.topicPane->addWidget(complexityGroup);

    retranslateUi();
    resize(897, 419);
    initCommonControls();
}

MRotatedConicsOptions::~MRotatedConicsOptions() = default;

void MRotatedConicsOptions::retranslateUi()
{
    setWindowTitle(tr("Rotations of Conic Sections"));
    optionsGroup->setTitle(tr("Options"));
    formGroup->setTitle(tr("Equation Form"));
    formButtons[0]->setText(tr("Standard form when possible"));
    formButtons[1]->setText(tr("Always general conic form"));
    conicsGroup->setTitle(tr("Conics to Use"));
    parabolaBox->setText(tr("Parabola"));
    ellipseBox->setText(tr("Ellipse"));
    hyperbolaBox->setText(tr("Hyperbola"));
    complexityGroup->setTitle(tr("Complexity"));
    complexityButtons[0]->setText(tr("Classify rotated conic section"));
    complexityButtons[1]->setText(tr("Transform equation from xy-plane to rotated uv-plane"));
    complexityButtons[2]->setText(
        tr("Eliminate cross-product term by determining θ and transforming equation"));
    complexityButtons[3]->setText(tr("Transform equation from rotated uv-plane to xy-plane"));
}

void MRotatedConicsOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
    // The complexity is exchanged through the first of the four sibling buttons, by index.
    exchangeRadioIndex(dx, complexityButtons[0], &record.complexity);
    exchangeCheckInt(dx, parabolaBox, &record.useParabola);
    exchangeCheckInt(dx, ellipseBox, &record.useEllipse);
    exchangeCheckInt(dx, hyperbolaBox, &record.useHyperbola);
}

void MRotatedConicsOptions::updateControls()
{
    UpdateData(true);
    if (!record.useParabola && !record.useEllipse && !record.useHyperbola) {
        record.useParabola = 1;
        parabolaBox->setChecked(true);
    }
    // Classify questions and answers ignore equationForm, so the form buttons are disabled for
    // them.
    const bool forms = record.complexity != MRotatedConicsOptionsRecord::kClassify;
    for (QRadioButton* button : formButtons)
        button->setEnabled(forms);
}

void MRotatedConicsOptions::optionsChanged()
{
    updateControls();
    // The corrected widgets are read back before the examples are regenerated.
    UpdateData(true);
    updateExamples();
}

void MRotatedConicsOptions::setPreset(int complexity)
{
    // Every preset uses the general conic form and all three conics; only the complexity differs.
    record.equationForm = 1;
    record.complexity = complexity;
    record.useParabola = record.useEllipse = record.useHyperbola = 1;
}

void MRotatedConicsOptions::setEasyOptions()
{
    // Easy classifies, medium transforms from xy to uv, and hard eliminates the cross term; no
    // preset chooses uv-to-xy.
    setPreset(MRotatedConicsOptionsRecord::kClassify);
}

void MRotatedConicsOptions::setMediumOptions()
{
    setPreset(MRotatedConicsOptionsRecord::kXYToUV);
}

void MRotatedConicsOptions::setHardOptions()
{
    setPreset(MRotatedConicsOptionsRecord::kEliminateXY);
}
