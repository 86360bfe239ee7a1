/*
 * Runs the dialog that adds a graph to a choice. The user sets whether the graph sits above or
 * below the choice text, fills in the shared graph-options group and lists graph elements, and the
 * preview is redrawn after each change. The dialog's state is an MUserChoiceGraph: setGraph loads
 * one into the controls, and graph() writes the element list back into it. The size unit is stored
 * when the dialog is destroyed and restored when the next one is built.
 */
#include "custom/MAddGraphToChoiceDlg.h"

#include "Common/containers/MMathList.h"
#include "custom/GraphOptionsGroup.h"
#include "custom/GraphPreview.h"
#include "custom/MUserGraphElementListWidget.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/plane/MGeometryGraph.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent) : QDialog(parent)
{
    buildForm();
    // This restores the unit that the last dialog's destructor stored.
    m_panel.physicalUnits->setCurrentIndex(MGraphSettings::storedSizeUnit());
    m_graph.settings.setStandardSize(1.3, 1.3);
    m_graph.settings.bindPanel(m_panel);
    m_graphElements->setNewRowColor(MUserQuestionGraph::kQuestionColour);

    connect(&m_graph.settings, &MGraphSettings::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_above, &QRadioButton::clicked, this, &MAddGraphToChoiceDlg::on_above_clicked);
    connect(m_below, &QRadioButton::clicked, this, &MAddGraphToChoiceDlg::on_below_clicked);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this,
            &MAddGraphToChoiceDlg::on_buttonBox_helpRequested);

    // The panel and the mode buttons are filled from m_graph before the first preview is drawn.
    updateControls();
    m_graphElements->setFocus();
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // The unit is stored on destruction, so it is kept whether the dialog was accepted or
    // cancelled.
    MGraphSettings::storeSizeUnit(m_panel.physicalUnits->currentIndex());
}

void MAddGraphToChoiceDlg::buildForm()
{
    setObjectName(QStringLiteral("MAddGraphToChoiceDlg"));
    resize(915, 385);
    setWindowTitle(tr("Insert Graph"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* page = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    auto* mode = new QGroupBox(tr("Mode"), this);
    mode->setObjectName(QStringLiteral("groupBox"));
    m_above = new QRadioButton(tr("Place the graph above the text for the choice"), mode);
    m_above->setObjectName(QStringLiteral("above"));
    m_below = new QRadioButton(tr("Place the graph below the text for the choice"), mode);
    m_below->setObjectName(QStringLiteral("below"));
    // This is the default; updateControls then checks whichever button matches belowText.
    m_below->setChecked(true);
    auto* modeColumn = new QVBoxLayout(mode);
    modeColumn->addWidget(m_above);
    modeColumn->addWidget(m_below);
    left->addWidget(mode);
    left->addWidget(buildGraphOptionsGroup(this, m_panel));
    auto* label = new QLabel(tr("Add to the graph"), this);
    label->setObjectName(QStringLiteral("label_7"));
    left->addWidget(label);
    m_graphElements = new MUserGraphElementListWidget(this);
    m_graphElements->setObjectName(QStringLiteral("graphElements"));
    left->addWidget(m_graphElements);
    left->addStretch();
    row->addLayout(left);

    // The preview is made without a parent; setWidget then gives it to the scroll area, which
    // deletes it.
    m_preview = new MPrintableWidget;
    m_preview->setObjectName(QStringLiteral("preview"));
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setWidgetResizable(true);
    area->setWidget(m_preview);
    // Stretch factor 1 gives all extra width to the preview.
    row->addWidget(area, 1);
    page->addLayout(row, 1);

    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(m_buttonBox);
}

void MAddGraphToChoiceDlg::setGraph(const MUserChoiceGraph& graph)
{
    m_graph = graph;
    // The elements go to the list widget, and the settings and mode go to the controls, before the
    // preview is drawn from them.
    m_graphElements->setElements(graph.elements);
    updateControls();
    redrawPreview();
}

MUserChoiceGraph MAddGraphToChoiceDlg::graph()
{
    // While the dialog runs, the elements live in the list widget; m_graph.elements is only
    // brought up to date here.
    m_graph.elements.assign(m_graphElements->elements());
    return m_graph;
}

void MAddGraphToChoiceDlg::updateControls()
{
    m_graph.settings.settingsToPanel();
    (m_graph.belowText == 0 ? m_above : m_below)->setChecked(true);
}

void MAddGraphToChoiceDlg::redrawPreview()
{
    // The unique_ptr owns the graph while the elements draw on it and releases it only when
    // previewStack takes it over.
    std::unique_ptr<MGeometryGraph> graph(m_graph.settings.makeGraph());
    m_graphElements->elements().drawAll(graph.get());
    m_preview->setMathList(
        previewStack(CString(tr("<Choice Text>")), graph.release(), m_graph.belowText == 1));
    m_graphElements->updateControls();
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    openHelpPage(3);
}

void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    // clicked carries the button's new state, and only a click that leaves it checked changes the
    // mode.
    if (!checked)
        return;
    m_graph.belowText = 0;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph.belowText = 1;
    redrawPreview();
}
