/*
 * Implements the basics options record's rules and the dialog that edits it. The dialog has check
 * boxes for the forms a vector may be given in and for what is asked, plus two graph boxes that
 * are created and exchanged but hidden. DoDataExchange moves each box to and from its record
 * field, and the preset slots write the record directly. optionsChanged reads the boxes into the
 * record, disables boxes whose choice would leave an empty answer, and forces at least one given
 * and one asked box before refreshing the examples. normalise applies the same rules to a record
 * alone, with no widgets.
 */
#include "generators/vectors/MVector3DBasicsOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

void MVector3DBasicsOptionsRecord::normalise()
{
    if (givenComponents && !givenPoints && !givenIJ)
        findComponents = false;
    if (givenIJ && !givenPoints && !givenComponents)
        findIJ = false;
    // The rules run in order. For example, a record that gives only components and asks only
    // components: the first rule clears findComponents, so this rule no longer holds, and the last
    // rule turns findMag on. The result gives components and asks for the magnitude.
    if (findComponents && !findIJ && !findMag)
        givenComponents = false;
    if (findIJ && !findComponents && !findMag)
        givenIJ = false;
    // The last two rules restore a non-empty choice: points as the given form and the magnitude as
    // the asked one.
    if (!givenPoints && !givenComponents && !givenIJ)
        givenPoints = true;
    if (!findComponents && !findIJ && !findMag)
        findMag = true;
}

bool MVector3DBasicsOptionsRecord::operator==(const MVector3DBasicsOptionsRecord& other) const
{
    // All eight fields are compared, including the two graph flags that never show in the dialog.
    return givenPoints == other.givenPoints && givenComponents == other.givenComponents &&
           givenIJ == other.givenIJ && findComponents == other.findComponents &&
           findGraph == other.findGraph && findIJ == other.findIJ && findMag == other.findMag &&
           provideGraph == other.provideGraph;
}

MVector3DBasicsOptions::MVector3DBasicsOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVector3DBasicsOptions"));
    // The shared form supplies topicPane, which receives both groups built below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);
    // The preview is widened only when a child named "preview" exists.
    if (auto* preview = findChild<QScrollArea*>(QStringLiteral("preview")))
        preview->setMinimumWidth(412);

    givenGroup = new QGroupBox(this);
    givenGroup->setObjectName(QStringLiteral("givenOptions"));
    auto* given = new QVBoxLayout(givenGroup);
    givenPointsBox = addCheckBox(givenGroup, given, "givenPoints");
    givenComponentsBox = addCheckBox(givenGroup, given, "givenComponents");
    givenIJBox = addCheckBox(givenGroup, given, "givenIJ");
    form.topicPane->addWidget(givenGroup);

    findGroup = new QGroupBox(this);
    findGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    auto* grid = new QGridLayout(findGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The lambda reads the findGroup member, so findGroup must be created before the first call;
    // each box is parented to that group.
    auto box = [this](const char* name) {
        auto* b = new QCheckBox(findGroup);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    findComponentsBox = box("findComponents");
    findIJBox = box("findIJ");
    findMagBox = box("findMag");
    findGraphBox = box("findGraph");
    provideGraphBox = box("provideGraph");
    // The boxes take grid rows 1 to 4; the two graph boxes share row 4.
    grid->addWidget(findComponentsBox, 1, 0);
    grid->addWidget(findIJBox, 2, 0);
    grid->addWidget(findMagBox, 3, 0);
    grid->addWidget(findGraphBox, 4, 0);
    grid->addWidget(provideGraphBox, 4, 1);
    form.topicPane->addWidget(findGroup);
    form.topicPane->addStretch(1);

    // retranslateUi sets text on every box, so it runs only after all of them exist.
    retranslateUi();
    resize(978, 444);
    initCommonControls();
    // The graph boxes are hidden but still take part in DoDataExchange, so their stored values are
    // kept when read and written.
    findGraphBox->hide();
    provideGraphBox->hide();
}

MVector3DBasicsOptions::~MVector3DBasicsOptions() = default;

void MVector3DBasicsOptions::retranslateUi()
{
    setWindowTitle(tr("Three-Dimensional Vector Basics"));
    givenGroup->setTitle(tr("Given one of the following"));
    givenPointsBox->setText(tr("Initial and terminal points"));
    givenComponentsBox->setText(tr("Component from"));
    givenIJBox->setText(tr("Linear combination form"));
    findGroup->setTitle(tr("Find"));
    findComponentsBox->setText(tr("Component form"));
    findIJBox->setText(tr("Linear combination form"));
    findMagBox->setText(tr("Magnitude"));
    findGraphBox->setText(tr("Graph"));
    provideGraphBox->setText(tr("Provide blank graph"));
}

void MVector3DBasicsOptions::DoDataExchange(MDataExchange* dx)
{
    // The base class exchanges its own controls before these eight boxes.
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeCheckBool(dx, givenPointsBox, &record.givenPoints);
    exchangeCheckBool(dx, givenComponentsBox, &record.givenComponents);
    exchangeCheckBool(dx, givenIJBox, &record.givenIJ);
    exchangeCheckBool(dx, findComponentsBox, &record.findComponents);
    exchangeCheckBool(dx, findGraphBox, &record.findGraph);
    exchangeCheckBool(dx, findIJBox, &record.findIJ);
    exchangeCheckBool(dx, findMagBox, &record.findMag);
    exchangeCheckBool(dx, provideGraphBox, &record.provideGraph);
}

namespace {

// Every preset clears findIJ and both graph flags. Easy gives points and asks for component form;
// Medium gives components or linear combination and asks for the magnitude; Hard gives points and
// asks for the magnitude.
void assignPreset(MVector3DBasicsOptionsRecord& r, bool points, bool components, bool ij,
                  bool findComponents, bool findMag)
{
    r.givenPoints = points;
    r.givenComponents = components;
    r.givenIJ = ij;
    r.findComponents = findComponents;
    r.findGraph = false;
    r.findIJ = false;
    r.findMag = findMag;
    r.provideGraph = false;
}

// Clears and disables the box and its value when the rule holds; enables
// it otherwise.
void disableWhen(bool rule, QCheckBox* box, bool& value)
{
    // The record field is cleared along with the box, so later rules in optionsChanged test the
    // cleared value.
    if (rule) {
        box->setChecked(false);
        box->setEnabled(false);
        value = false;
    } else {
        // A box disabled by an earlier change is enabled again as soon as its rule stops holding.
        box->setEnabled(true);
    }
}

} // namespace

void MVector3DBasicsOptions::setEasyOptions()
{
    assignPreset(record, true, false, false, true, false);
}

void MVector3DBasicsOptions::setMediumOptions()
{
    assignPreset(record, false, true, true, false, true);
}

void MVector3DBasicsOptions::setHardOptions()
{
    assignPreset(record, true, false, false, false, true);
}

void MVector3DBasicsOptions::optionsChanged()
{
    // Reading the boxes first makes the rules below test what the user just checked.
    UpdateData(true);
    MVector3DBasicsOptionsRecord& r = record;
    // These four calls mirror the first four rules of normalise, in the same order. For example,
    // given only components and asked only components: the first call clears findComponents, so
    // the third call's rule fails and givenComponentsBox stays enabled.
    disableWhen(!r.givenPoints && r.givenComponents && !r.givenIJ, findComponentsBox,
                r.findComponents);
    disableWhen(!r.givenPoints && !r.givenComponents && r.givenIJ, findIJBox, r.findIJ);
    disableWhen(r.findComponents && !r.findIJ && !r.findMag, givenComponentsBox, r.givenComponents);
    disableWhen(!r.findComponents && r.findIJ && !r.findMag, givenIJBox, r.givenIJ);
    // These checks read the boxes, not the record. After a box is checked, the boxes are read
    // again so the record matches; for example, all given boxes unchecked turns the points box on.
    if (!givenPointsBox->isChecked() && !givenComponentsBox->isChecked() &&
        !givenIJBox->isChecked()) {
        givenPointsBox->setChecked(true);
        UpdateData(true);
    }
    if (!findComponentsBox->isChecked() && !findIJBox->isChecked() && !findMagBox->isChecked()) {
        findMagBox->setChecked(true);
        UpdateData(true);
    }
    // The examples are refreshed last, from the corrected options.
    updateExamples();
}
