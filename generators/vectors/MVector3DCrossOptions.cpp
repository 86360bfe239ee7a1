/*
 * Builds the cross-product options dialog and holds its record to what the dialog can show. The
 * constructor lays out three runs of radio buttons in the topic pane of the shared trig options
 * form. retranslateUi then gives every group and button its text, and DoDataExchange moves each
 * run's checked index to and from the record's given, vectorFormat and find fields. The difficulty
 * presets set only given and find, so the vector format stays as the user left it.
 */
#include "generators/vectors/MVector3DCrossOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Each field is held to the button indices of its run: given and vectorFormat to 0 or 1, and find
// to 0 through 4, the same numbers as the generator's kCrossProduct through kVolume.
void MVector3DCrossOptionsRecord::normalise()
{
    keepWithin(given, 0, 1, 0);
    keepWithin(vectorFormat, 0, 1, 0);
    keepWithin(find, 0, 4, 0);
}

bool MVector3DCrossOptionsRecord::operator==(const MVector3DCrossOptionsRecord& other) const
{
    return given == other.given && vectorFormat == other.vectorFormat && find == other.find;
}

namespace {

// Radio buttons one above the other in the box; they exclude each other
// through their parent, as one run.
template <size_t N>
void addRun(QGroupBox* box, QRadioButton* (&buttons)[N], const char* const (&names)[N])
{
    // The layout and buttons are parented to the box. Checking the first button gives each run a
    // selection before any data exchange.
    auto* column = new QVBoxLayout(box);
    for (size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(box);
        buttons[i]->setObjectName(QString::fromLatin1(names[i]));
        column->addWidget(buttons[i]);
    }
    buttons[0]->setChecked(true);
}

} // namespace

MVector3DCrossOptions::MVector3DCrossOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MVector3DCrossOptions"));
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    givenGroup = new QGroupBox(optionsGroup);
    givenGroup->setObjectName(QStringLiteral("groupBox"));
    // Button order is the record index: 0 components and 1 points here, and 0 component form and 1
    // linear combination in the format run.
    addRun(givenGroup, givenButtons, {"givenComp", "givenpoints"});
    row->addWidget(givenGroup);
    formatGroup = new QGroupBox(optionsGroup);
    formatGroup->setObjectName(QStringLiteral("groupBox_2"));
    addRun(formatGroup, formatButtons, {"componentForm", "linearComboForm"});
    row->addWidget(formatGroup);
    form.topicPane->addWidget(optionsGroup);

    findGroup = new QGroupBox(this);
    findGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    // The five buttons follow record.find, from 0 for the cross product to 4 for the volume.
    addRun(findGroup, findButtons,
           {"crossProduct", "perpendVector", "areaTriangle", "areaParellelogram",
            "volumeParallelepiped"});
    form.topicPane->addWidget(findGroup);
    form.topicPane->addStretch(1);

    // Texts are set only after every group and button exists, because retranslateUi dereferences
    // them all.
    retranslateUi();
    resize(978, 466);
    initCommonControls();
}

MVector3DCrossOptions::~MVector3DCrossOptions() = default;

void MVector3DCrossOptions::retranslateUi()
{
    setWindowTitle(tr("Three Dimensional Vector Cross Products"));
    optionsGroup->setTitle(tr("Options"));
    givenGroup->setTitle(tr("Given"));
    givenButtons[0]->setText(tr("X, Y, and Z components"));
    givenButtons[1]->setText(tr("Initial and terminal points"));
    formatGroup->setTitle(tr("Vector Format"));
    formatButtons[0]->setText(tr("Component form"));
    formatButtons[1]->setText(tr("Linear combination form"));
    findGroup->setTitle(tr("Find"));
    findButtons[0]->setText(tr("Cross product"));
    findButtons[1]->setText(tr("A perpendicular vector"));
    findButtons[2]->setText(tr("Area of a triangle"));
    findButtons[3]->setText(tr("Area of a parallelogram"));
    findButtons[4]->setText(tr("Volume of a parallelepiped"));
}

void MVector3DCrossOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    // Each run is named by its first button, and the record field takes or supplies the index of
    // the checked button in that run.
    exchangeRadioIndex(dx, givenButtons[0], &record.given);
    exchangeRadioIndex(dx, formatButtons[0], &record.vectorFormat);
    exchangeRadioIndex(dx, findButtons[0], &record.find);
}

// Easy asks for a cross product of vectors given by components. Medium keeps components and asks
// for the area of a parallelogram (3), and hard asks for a volume (4).
void MVector3DCrossOptions::setEasyOptions()
{
    record.given = 0;
    record.find = 0;
}

void MVector3DCrossOptions::setMediumOptions()
{
    record.given = 0;
    record.find = 3;
}

void MVector3DCrossOptions::setHardOptions()
{
    record.given = 0;
    record.find = 4;
}
