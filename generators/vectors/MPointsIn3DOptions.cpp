/*
 * Keeps the stored options of the points-in-three-dimensions topic in range and builds their
 * dialog. The dialog has an options group (guide-style radio buttons and the provide-graph box)
 * and a complexity group choosing the problem type. DoDataExchange moves the three fields between
 * the controls and the record. The difficulty presets write the record, and optionsChanged reads
 * the controls, enables or disables them and remakes the examples.
 */
#include "generators/vectors/MPointsIn3DOptions.h"

#include "document/widgets/MDataExchange.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

void MPointsIn3DOptionsRecord::normalise()
{
    // Each field is held to its control's range; providedGraph comes back as 0 or 1 through
    // zeroOrOne.
    keepWithin(guideStyle, 0, 2, 2);
    keepWithin(problemType, kDescribe, kPlot, kName);
    providedGraph = zeroOrOne(providedGraph);
}

MPointsIn3DOptions::MPointsIn3DOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setObjectName(QStringLiteral("MPointsIn3DOptions"));
    // The shared trig options form supplies topicPane, which receives both groups built below.
    const MTrigOptionsForm form = buildTrigOptionsForm(this, 350);

    optionsGroup = new QGroupBox(this);
    optionsGroup->setObjectName(QStringLiteral("groupBox_Options"));
    auto* row = new QHBoxLayout(optionsGroup);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(12);
    // addRadioGroup fills styleButtons with the three buttons in this order, so a button's index
    // is the guideStyle value.
    guideGroup = addRadioGroup(this, optionsGroup, "groupBox_Guide_Style", "buttonGroup1",
                               {"IDC_STYLE1", "IDC_STYLE2", "IDC_STYLE3"}, styleButtons);
    row->addWidget(guideGroup);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    provideGraphBox = addCheckBox(optionsGroup, column, "IDC_PROVIDEGRAPH");
    column->addStretch(1);
    row->addLayout(column);
    form.topicPane->addWidget(optionsGroup);

    complexityGroup = addRadioGroup(this, this, "groupBox_Complexity", "buttonGroup2",
                                    {"IDC_DESCRIBE", "IDC_NAME", "IDC_PLOT"}, typeButtons);
    form.topicPane->addWidget(complexityGroup);
    form.topicPane->addStretch(1);

    // The texts are set after every widget they name exists; initCommonControls runs last.
    retranslateUi();
    initCommonControls();
}

MPointsIn3DOptions::~MPointsIn3DOptions() = default;

void MPointsIn3DOptions::retranslateUi()
{
    setWindowTitle(tr("Points in Three Dimensions"));
    optionsGroup->setTitle(tr("Options"));
    guideGroup->setTitle(tr("Guide Style"));
    styleButtons[0]->setText(tr("Base and altitude"));
    styleButtons[1]->setText(tr("Three arrows"));
    styleButtons[2]->setText(tr("Box"));
    provideGraphBox->setText(tr("Provide a graph"));
    complexityGroup->setTitle(tr("Complexity"));
    typeButtons[0]->setText(tr("Describe the location of a point"));
    typeButtons[1]->setText(tr("Name the coordinates of a point"));
    typeButtons[2]->setText(tr("Plot a point"));
}

void MPointsIn3DOptions::DoDataExchange(MDataExchange* dx)
{
    MStandardQueryOptions::DoDataExchange(dx);
    exchangeRadioIndex(dx, styleButtons[0], &record.guideStyle);
    exchangeRadioIndex(dx, typeButtons[0], &record.problemType);
    exchangeCheckInt(dx, provideGraphBox, &record.providedGraph);
}

// The easy preset sets only the type and leaves the guide style as it was.
void MPointsIn3DOptions::setEasyOptions()
{
    record.problemType = MPointsIn3DOptionsRecord::kDescribe;
}

void MPointsIn3DOptions::setMediumOptions()
{
    record.problemType = MPointsIn3DOptionsRecord::kName;
    record.guideStyle = 2;
}

void MPointsIn3DOptions::setHardOptions()
{
    record.problemType = MPointsIn3DOptionsRecord::kPlot;
    record.guideStyle = 2;
}

void MPointsIn3DOptions::enableControls()
{
    // The controls are read into the record first, so enabling follows the choices on screen.
    UpdateData(true);
    // The guide style is disabled for describing.
    for (QRadioButton* b : styleButtons)
        b->setEnabled(record.problemType != MPointsIn3DOptionsRecord::kDescribe);
    // The graph box is usable only for plotting and when answerFormatIndex is not 1; with format 1
    // it is also cleared in both the record and the box.
    provideGraphBox->setEnabled(record.problemType == MPointsIn3DOptionsRecord::kPlot &&
                                answerFormatIndex != 1);
    if (answerFormatIndex == 1) {
        record.providedGraph = 0;
        provideGraphBox->setChecked(false);
    }
}

void MPointsIn3DOptions::optionsChanged()
{
    enableControls();
    // The controls are read again because enableControls may have just cleared the graph box, and
    // the examples are then remade from that record.
    UpdateData(true);
    updateExamples();
}
