/*
 * Counts, compares and normalises the parabola option record, and builds the dialog that edits it.
 * The constructor creates and names every group, radio button and check box, and retranslateUi
 * then sets their texts. DoDataExchange pairs each widget with its record field by position in its
 * array. updateControls applies to the live widgets the same rules that normalise applies to a
 * stored record, so a change to one rule has to be made in both places. The presets rewrite every
 * field by level, and optionsChanged corrects the controls, reads them back and refreshes the
 * examples.
 */
#include "generators/conics/MPropertiesParabolaTRVOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/conics/ConicFrame.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <vector>

namespace {

// True when any of the four properties that the answer graph can mark is asked. Min/max,
// direction, latus rectum and the intercepts do not count.
bool marksSomething(const MPropertiesParabolaTRVOptionsRecord& r)
{
    return r.identifyVertex || r.identifyFocus || r.identifyAxis || r.identifyDirectrix;
}

} // namespace

int MPropertiesParabolaTRVOptionsRecord::propertyCount() const
{
    // Once normalise has made each flag 0 or 1, the sum is the number of asked properties; for
    // example, vertex and focus checked gives 2. Neither sketchGraph nor markOnGraph is counted.
    return identifyVertex + identifyFocus + identifyAxis + identifyDirectrix + identifyMinMax +
           identifyDirection + identifyLatusRectum + identifySideIntercept +
           identifyHardIntercepts;
}

bool MPropertiesParabolaTRVOptionsRecord::operator==(
    const MPropertiesParabolaTRVOptionsRecord& other) const
{
    // forEachField is not const, so copies are visited instead of the const records. The two
    // records are equal when all sixteen visited fields match in visiting order.
    MPropertiesParabolaTRVOptionsRecord a = *this;
    MPropertiesParabolaTRVOptionsRecord b = other;
    std::vector<int> left;
    std::vector<int> right;
    a.forEachField([&](int v) { left.push_back(v); });
    b.forEachField([&](int v) { right.push_back(v); });
    return left == right;
}

void MPropertiesParabolaTRVOptionsRecord::normalise()
{
    // An out-of-range form, orientation or notation falls back to 0.
    keepWithin(equationForm, 0, kAnyForm, 0);
    keepWithin(orientation, 0, 2, 0);
    keepWithin(notation, 0, 1, 0);
    // Every check-box field, including the sketch, grid and marks flags, is forced to 0 or 1
    // before the rules below test or count it.
    int* flags[] = {&vertexAtOrigin,       &provideGraph,        &sketchGraph,
                    &identifyVertex,       &identifyFocus,       &identifyAxis,
                    &identifyDirectrix,    &identifyMinMax,      &identifyDirection,
                    &identifyLatusRectum,  &identifySideIntercept, &identifyHardIntercepts,
                    &markOnGraph};
    for (int* flag : flags)
        *flag = zeroOrOne(*flag);
    // This rule comes first so that the mark rule and the grid rule below see the final sketch
    // flag. For example, no property and no sketch becomes sketch 1, and provideGraph then keeps
    // its value.
    if (!sketchGraph && propertyCount() == 0)
        sketchGraph = 1;
    if (!sketchGraph || !marksSomething(*this))
        markOnGraph = 0;
    // Forms 3, 4 and 5 (transformational, general conic, any) are limited to "y = ...".
    if (equationForm >= 3)
        notation = 0;
    if (!sketchGraph)
        provideGraph = 0;
}

MPropertiesParabolaTRVOptions::MPropertiesParabolaTRVOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPropertiesParabolaTRVOptions"));
    // The shared conic frame supplies the pane that the options group is added to.
    QBoxLayout* pane = conic_frame::buildForm(this, 500);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* column = new QVBoxLayout(optionsGroup);
    // The button order gives the equationForm values 0 to 5, with Any last at index kAnyForm.
    givenGroup = addRadioGroup(this, optionsGroup, "groupBox_Given_Equation", "buttonGroup8",
                               {"IDC_STANDARD", "IDC_VERTEXFORM", "IDC_INTERCEPTFORM",
                                "IDC_TRANSFORMATIONAL", "IDC_CONICFORM", "IDC_ANY"},
                               formButtons);
    // The vertex-at-origin box sits inside the given-equation group, below its radio buttons.
    originBox = new QCheckBox(givenGroup);
    originBox->setObjectName(QStringLiteral("IDC_ORIGIN"));
    givenGroup->layout()->addWidget(originBox);
    orientationGroup = addRadioGroup(this, optionsGroup, "groupBox_Orientation", "buttonGroup9",
                                     {"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"},
                                     orientationButtons);
    notationGroup = addRadioGroup(this, optionsGroup, "groupBox_Notation", "buttonGroup10",
                                  {"IDC_NOTATIONY", "IDC_NOTATIONFX"}, notationButtons);
    auto* row = new QHBoxLayout;
    row->addWidget(givenGroup);
    auto* side = new QVBoxLayout;
    side->addWidget(orientationGroup);
    side->addWidget(notationGroup);
    row->addLayout(side);
    column->addLayout(row);

    studentGroup = new QGroupBox(optionsGroup);
    studentGroup->setObjectName(QStringLiteral("groupBox_Student_has_to"));
    auto* student = new QVBoxLayout(studentGroup);
    auto* sketchRow = new QHBoxLayout;
    sketchBox = addCheckBox(studentGroup, sketchRow, "IDC_SKETCH");
    provideBox = addCheckBox(studentGroup, sketchRow, "IDC_PROVIDEGAPH");
    student->addLayout(sketchRow);
    identifyLabel = new QLabel(studentGroup);
    identifyLabel->setObjectName(QStringLiteral("label_6"));
    student->addWidget(identifyLabel);
    auto* grid = new QGridLayout;
    // The first nine names follow the record's identify fields in order, and the tenth is the
    // marks box. The texts in retranslateUi and the pointers in DoDataExchange rely on this same
    // index order.
    const char* names[10] = {"IDC_IDENTIFYVERTEX",    "IDC_IDENTIFYFOCUS",
                             "IDC_IDENTIFYAOS",       "IDC_IDENTIFYDIRECTRIX",
                             "IDC_IDENTIFYMINMAX",    "IDC_IDENTIFYDIRECTION",
                             "IDC_IDENTIFYLENGTHOFLATUSRECTUM", "IDC_IDENTIFYSIDEINTERCEPT",
                             "IDC_IDENTIFYHARDINTERCEPTS", "IDC_MARKONGRAPH"};
    // Column 0: vertex, focus, axis, directrix, marks; column 1 the rest.
    const int rows[10] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 4};
    const int columns[10] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    // Box i goes into cell (rows[i], columns[i]). For example, box 8 (hard intercepts) lands at
    // row 4, column 1, beside the marks box at row 4, column 0.
    for (int i = 0; i < 10; ++i) {
        propertyBoxes[i] = new QCheckBox(studentGroup);
        propertyBoxes[i]->setObjectName(QLatin1String(names[i]));
        grid->addWidget(propertyBoxes[i], rows[i], columns[i]);
    }
    student->addLayout(grid);
    column->addWidget(studentGroup);
    pane->addWidget(optionsGroup);

    // retranslateUi dereferences every widget pointer, so it has to follow their creation.
    retranslateUi();
    resize(897, 642);
    initCommonControls();
}

MPropertiesParabolaTRVOptions::~MPropertiesParabolaTRVOptions() = default;

void MPropertiesParabolaTRVOptions::retranslateUi()
{
    setWindowTitle(tr("Properties of Parabolas"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given Equation"));
    // These six texts follow the order of formButtons.
    const char* forms[6] = {"Standard Form",         "Vertex Form",        "Intercept Form",
                            "Transformational Form", "General Conic Form", "Any"};
    for (int i = 0; i < 6; ++i)
        formButtons[i]->setText(tr(forms[i]));
    originBox->setText(tr("Vertex at origin"));
    orientationGroup->setTitle(tr("Orientation"));
    orientationButtons[0]->setText(tr("Opens up / down"));
    orientationButtons[1]->setText(tr("Opens left / right"));
    orientationButtons[2]->setText(tr("Either"));
    notationGroup->setTitle(tr("Notation"));
    notationButtons[0]->setText(tr("y = ..."));
    notationButtons[1]->setText(tr("f(x) = ..."));
    studentGroup->setTitle(tr("Student has to"));
    sketchBox->setText(tr("Sketch a graph"));
    provideBox->setText(tr("(Provide graph for student)"));
    identifyLabel->setText(tr("Identify the..."));
    // These ten texts follow the order of propertyBoxes.
    const char* texts[10] = {"Vertex",
                             "Focus",
                             "Axis of symmetry",
                             "Directrix",
                             "Minimum / Maximum value",
                             "Direction of opening",
                             "Length of latus rectum",
                             "Intercept (side, easy)",
                             "Intercept(s) (hard)",
                             "(Mark the above on graph)"};
    for (int i = 0; i < 10; ++i)
        propertyBoxes[i]->setText(tr(texts[i]));
}

void MPropertiesParabolaTRVOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each radio group is exchanged through its first button, and the field holds the index of the
    // checked button, so button order fixes the stored values.
    exchangeRadioIndex(dx, formButtons[0], &record.equationForm);
    exchangeRadioIndex(dx, orientationButtons[0], &record.orientation);
    exchangeRadioIndex(dx, notationButtons[0], &record.notation);
    exchangeCheckInt(dx, originBox, &record.vertexAtOrigin);
    exchangeCheckInt(dx, provideBox, &record.provideGraph);
    exchangeCheckInt(dx, sketchBox, &record.sketchGraph);
    // The pointer order matches propertyBoxes, so box i pairs with pointer i and markOnGraph is
    // tenth.
    int* properties[10] = {&record.identifyVertex,      &record.identifyFocus,
                           &record.identifyAxis,        &record.identifyDirectrix,
                           &record.identifyMinMax,      &record.identifyDirection,
                           &record.identifyLatusRectum, &record.identifySideIntercept,
                           &record.identifyHardIntercepts, &record.markOnGraph};
    for (int i = 0; i < 10; ++i)
        exchangeCheckInt(dx, propertyBoxes[i], properties[i]);
}

void MPropertiesParabolaTRVOptions::setPresetFields(MPropertiesParabolaTRVOptionsRecord& r,
                                                    int level)
{
    // Starting from a default record, each level sets every field again. Level 0 gives standard
    // form, up/down, vertex at origin, and a sketch with a grid but no property. Level 1 gives
    // standard form, either orientation, a sketch with a grid, and vertex, focus and directrix.
    // Level 2 gives any form, either orientation, no sketch or grid, and min/max, latus rectum and
    // both intercepts.
    r = MPropertiesParabolaTRVOptionsRecord();
    r.equationForm = level == 2 ? MPropertiesParabolaTRVOptionsRecord::kAnyForm : 0;
    r.orientation = level == 0 ? 0 : 2;
    r.notation = 0;
    r.vertexAtOrigin = level == 0 ? 1 : 0;
    r.provideGraph = level < 2 ? 1 : 0;
    r.sketchGraph = level < 2 ? 1 : 0;
    r.identifyVertex = level == 1 ? 1 : 0;
    r.identifyFocus = level == 1 ? 1 : 0;
    r.identifyAxis = 0;
    r.identifyDirectrix = level == 1 ? 1 : 0;
    r.identifyMinMax = level == 2 ? 1 : 0;
    r.identifyDirection = 0;
    r.identifyLatusRectum = level == 2 ? 1 : 0;
    r.identifySideIntercept = level == 2 ? 1 : 0;
    r.identifyHardIntercepts = level == 2 ? 1 : 0;
    r.markOnGraph = 0;
}

void MPropertiesParabolaTRVOptions::setEasyOptions()
{
    setPresetFields(record, 0);
}

void MPropertiesParabolaTRVOptions::setMediumOptions()
{
    setPresetFields(record, 1);
}

void MPropertiesParabolaTRVOptions::setHardOptions()
{
    setPresetFields(record, 2);
}

void MPropertiesParabolaTRVOptions::updateControls()
{
    // The widgets are read into the record first so that the rules act on what is shown. Each rule
    // then sets both the field and its widget, in the same order as in normalise.
    UpdateData(true);
    if (!record.sketchGraph && record.propertyCount() == 0) {
        record.sketchGraph = 1;
        sketchBox->setChecked(true);
    }
    // The marks box (index 9) is cleared and disabled unless a sketch is asked together with the
    // vertex, focus, axis or directrix.
    const bool marks = record.sketchGraph && marksSomething(record);
    if (!marks) {
        record.markOnGraph = 0;
        propertyBoxes[9]->setChecked(false);
    }
    propertyBoxes[9]->setEnabled(marks);
    // For forms 3 and above, "y = ..." is forced on and the whole notation group is disabled.
    const bool plainOnly = record.equationForm >= 3;
    if (plainOnly) {
        record.notation = 0;
        notationButtons[0]->setChecked(true);
        notationButtons[1]->setChecked(false);
    }
    notationGroup->setEnabled(!plainOnly);
    for (QRadioButton* b : notationButtons)
        b->setEnabled(!plainOnly);
    // The grid box is unchecked and disabled whenever no sketch is asked.
    if (!record.sketchGraph) {
        record.provideGraph = 0;
        provideBox->setChecked(false);
    }
    provideBox->setEnabled(record.sketchGraph != 0);
}

void MPropertiesParabolaTRVOptions::optionsChanged()
{
    updateControls();
    // The widgets just corrected are read back before the examples are regenerated.
    UpdateData(true);
    updateExamples();
}
