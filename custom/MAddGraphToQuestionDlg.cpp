/*
 * Builds and runs the question graph dialog. buildForm lays out the mode radio buttons, the graph
 * options group over m_panel, two command lists and a preview under each. The constructor then
 * wires the main mode buttons to enable their sub-options, and every button to a handler that
 * writes its choice into m_graph. Changes to the settings or to the question commands redraw both
 * previews; changes to the answer commands redraw only the answer preview, because the question
 * preview never draws them. The command lists live in their widgets and reach m_graph only when
 * graph() copies them back.
 */
#include "custom/MAddGraphToQuestionDlg.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "custom/GraphOptionsGroup.h"
#include "custom/GraphPreview.h"
#include "custom/MUserGraphElementListWidget.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/plane/MGeometryGraph.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

QRadioButton* radio(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A pair of radio buttons set 20 pixels in under their main choice.
QHBoxLayout* indented(QRadioButton* first, QRadioButton* second)
{
    auto* row = new QHBoxLayout;
    row->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    column->addWidget(first);
    column->addWidget(second);
    row->addLayout(column);
    return row;
}

// setWidgetResizable lets the preview follow the area's width. The area takes ownership of the
// preview, which its callers create without a parent.
QScrollArea* previewArea(QWidget* parent, const char* name, MPrintableWidget* preview)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(preview);
    return area;
}

} // namespace

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent) : QDialog(parent)
{
    buildForm();
    // These four connections mean only the checked main mode enables its own pair of sub-options.
    // The two main buttons share an exclusive group, so one click sends toggled(true) to one and
    // toggled(false) to the other, enabling one pair and disabling the other.
    connect(m_workShape, &QRadioButton::toggled, m_freeResponseOnly, &QWidget::setEnabled);
    connect(m_workShape, &QRadioButton::toggled, m_always, &QWidget::setEnabled);
    connect(m_partOfQuestion, &QRadioButton::toggled, m_above, &QWidget::setEnabled);
    connect(m_partOfQuestion, &QRadioButton::toggled, m_below, &QWidget::setEnabled);

    // Shows the size unit stored by the previous dialog's destructor.
    m_panel.physicalUnits->setCurrentIndex(MGraphSettings::storedSizeUnit());
    m_graph.settings.setStandardSize(2, 2);
    m_graph.settings.bindPanel(m_panel);

    // New rows get different colours in the two lists, so question and answer commands can be told
    // apart in the answer preview, which draws both.
    m_questionElements->setNewRowColor(MUserQuestionGraph::kQuestionColour);
    m_answerElements->setNewRowColor(MUserQuestionGraph::kAnswerColour);

    connect(&m_graph.settings, &MGraphSettings::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_questionElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    // Answer commands appear only in the answer preview, so their edits redraw that one alone.
    connect(m_answerElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);
    // The answer list and its label are usable only while the answer goes on the graph. buildForm
    // starts them disabled to match its default mode, "part of the question".
    connect(m_workShape, &QRadioButton::toggled, m_answerElements, &QWidget::setEnabled);
    connect(m_workShape, &QRadioButton::toggled, m_answerElementsLabel, &QWidget::setEnabled);

    connect(m_workShape, &QRadioButton::toggled, this,
            &MAddGraphToQuestionDlg::on_workShape_toggled);
    connect(m_partOfQuestion, &QRadioButton::toggled, this,
            &MAddGraphToQuestionDlg::on_partOfQuestion_toggled);
    connect(m_freeResponseOnly, &QRadioButton::toggled, this,
            &MAddGraphToQuestionDlg::on_freeResponseOnly_toggled);
    connect(m_always, &QRadioButton::toggled, this, &MAddGraphToQuestionDlg::on_always_toggled);
    connect(m_above, &QRadioButton::toggled, this, &MAddGraphToQuestionDlg::on_above_toggled);
    connect(m_below, &QRadioButton::toggled, this, &MAddGraphToQuestionDlg::on_below_toggled);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this,
            &MAddGraphToQuestionDlg::on_buttonBox_helpRequested);

    // Makes the buttons match m_graph, which may differ from buildForm's defaults. A button that
    // is already checked emits no toggled signal, so the two previews are drawn explicitly below
    // instead of being left to the handlers.
    updateControls();
    m_questionElements->setFocus();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    MGraphSettings::storeSizeUnit(m_panel.physicalUnits->currentIndex());
}

void MAddGraphToQuestionDlg::buildForm()
{
    setObjectName(QStringLiteral("MAddGraphToQuestionDlg"));
    resize(795, 690);
    setWindowTitle(tr("Insert Graph"));
    // Removes the title bar help button; help is reached through the button box's Help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* page = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* mode = new QGroupBox(tr("Mode"), this);
    mode->setObjectName(QStringLiteral("groupBox"));
    m_workShape = radio(mode, "workShape", tr("The answer to the question goes on the graph"));
    m_freeResponseOnly =
        radio(mode, "freeResponseOnly", tr("Only show the graph in free response mode"));
    m_always = radio(mode, "always", tr("Always show the graph"));
    m_partOfQuestion = radio(mode, "partOfQuestion", tr("The graph is just part of the question"));
    m_above = radio(mode, "above", tr("Place it above the question text"));
    m_below = radio(mode, "below", tr("Place it below the question text"));
    // All six radio buttons share the parent mode, and Qt's auto-exclusivity would make them one
    // set. Three button groups split them into exclusive pairs: the main mode, the work-shape
    // sub-mode and the placement.
    auto* primary = new QButtonGroup(this);
    primary->setObjectName(QStringLiteral("primaryMode"));
    primary->addButton(m_workShape);
    primary->addButton(m_partOfQuestion);
    auto* workShapeMode = new QButtonGroup(this);
    workShapeMode->setObjectName(QStringLiteral("workShapeMode"));
    workShapeMode->addButton(m_freeResponseOnly);
    workShapeMode->addButton(m_always);
    auto* placement = new QButtonGroup(this);
    placement->addButton(m_above);
    placement->addButton(m_below);
    // The defaults are part of the question, placed below, and free response only. The work-shape
    // pair starts disabled because the toggled connections only act on later changes.
    m_partOfQuestion->setChecked(true);
    m_freeResponseOnly->setChecked(true);
    m_below->setChecked(true);
    m_freeResponseOnly->setEnabled(false);
    m_always->setEnabled(false);
    auto* modeColumn = new QVBoxLayout(mode);
    modeColumn->addWidget(m_workShape);
    modeColumn->addLayout(indented(m_freeResponseOnly, m_always));
    modeColumn->addWidget(m_partOfQuestion);
    modeColumn->addLayout(indented(m_above, m_below));
    modeColumn->addStretch();
    top->addWidget(mode);
    // The graph options group built over m_panel, the panel the constructor binds to the graph
    // settings.
    top->addWidget(buildGraphOptionsGroup(this, m_panel));
    top->addStretch();
    page->addLayout(top);

    auto* parts = new QHBoxLayout;
    auto* questionColumn = new QVBoxLayout;
    auto* questionLabel = new QLabel(tr("Add to graph as part of the question:"), this);
    questionLabel->setObjectName(QStringLiteral("label_7"));
    questionColumn->addWidget(questionLabel);
    m_questionElements = new MUserGraphElementListWidget(this);
    m_questionElements->setObjectName(QStringLiteral("questionElements"));
    questionColumn->addWidget(m_questionElements);
    // Created without a parent; the scroll area made by previewArea takes ownership.
    m_questionPartPreview = new MPrintableWidget;
    m_questionPartPreview->setObjectName(QStringLiteral("questionPartPreview"));
    // Stretch factor 1 gives extra height to the preview, not to the command list.
    questionColumn->addWidget(previewArea(this, "scrollArea", m_questionPartPreview), 1);
    parts->addLayout(questionColumn);

    auto* answerColumn = new QVBoxLayout;
    m_answerElementsLabel = new QLabel(tr("Add to graph as the answer:"), this);
    m_answerElementsLabel->setObjectName(QStringLiteral("answerElementsLabel"));
    // Disabled from the start for the same reason as the answer list below.
    m_answerElementsLabel->setEnabled(false);
    answerColumn->addWidget(m_answerElementsLabel);
    m_answerElements = new MUserGraphElementListWidget(this);
    m_answerElements->setObjectName(QStringLiteral("answerElements"));
    m_answerElements->setEnabled(false);
    answerColumn->addWidget(m_answerElements);
    m_answerPartPreview = new MPrintableWidget;
    m_answerPartPreview->setObjectName(QStringLiteral("answerPartPreview"));
    answerColumn->addWidget(previewArea(this, "scrollArea_2", m_answerPartPreview), 1);
    parts->addLayout(answerColumn);
    page->addLayout(parts, 1);

    // Accepted and rejected are connected here. Help is connected in the constructor to
    // on_buttonBox_helpRequested.
    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(m_buttonBox);
}

// Replaces the whole working graph, settings and flags included, then loads both command lists
// into their widgets.
void MAddGraphToQuestionDlg::setGraph(const MUserQuestionGraph& graph)
{
    m_graph = graph;
    m_questionElements->setElements(graph.questionElements);
    m_answerElements->setElements(graph.answerElements);
    // updateControls first, so the previews read the restored radio buttons; they are then redrawn
    // explicitly, because a button that was already checked emits nothing.
    updateControls();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MUserQuestionGraph MAddGraphToQuestionDlg::graph()
{
    // Only the command lists need copying here; the mode flags were written into m_graph by the
    // toggle handlers as each button changed.
    m_graph.questionElements.assign(m_questionElements->elements());
    m_graph.answerElements.assign(m_answerElements->elements());
    return m_graph;
}

void MAddGraphToQuestionDlg::updateControls()
{
    // Any nonzero flag counts as set. Checking one button of a pair unchecks its partner, and the
    // handler of the button turned on writes the same value back into m_graph and redraws.
    m_graph.settings.settingsToPanel();
    (m_graph.partOfQuestion != 0 ? m_partOfQuestion : m_workShape)->setChecked(true);
    (m_graph.belowText != 0 ? m_below : m_above)->setChecked(true);
    (m_graph.alwaysShowWorkShape != 0 ? m_always : m_freeResponseOnly)->setChecked(true);
}

void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    // Each redraw builds a fresh graph. The unique_ptr frees it if drawing throws, and release
    // passes it into the math list for the preview.
    std::unique_ptr<MGeometryGraph> graph(m_graph.settings.makeGraph());
    m_questionElements->elements().drawAll(graph.get());
    // The text goes first when the graph is placed below it, or whenever the answer goes on the
    // graph, whatever the disabled above/below pair says. For example, work shape with "above"
    // checked still gives textFirst true.
    const bool textFirst = m_workShape->isChecked() || m_below->isChecked();
    m_questionPartPreview->setMathList(
        previewStack(CString(tr("<Question Text>")), graph.release(), textFirst));
    m_questionElements->updateControls();
}

void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    // When the graph is only part of the question there is no answer part, so the preview shows
    // just a blank.
    if (!m_workShape->isChecked()) {
        m_answerPartPreview->setMathList(MMathList(MMathObject(" ")));
        return;
    }
    std::unique_ptr<MGeometryGraph> graph(m_graph.settings.makeGraph());
    // Question commands are drawn first and answer commands over them, so this preview shows the
    // whole finished graph.
    m_questionElements->elements().drawAll(graph.get());
    m_answerElements->elements().drawAll(graph.get());
    MMathList list;
    list.add(graph.release());
    m_answerPartPreview->setMathList(list);
    m_answerElements->updateControls();
}

void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    openHelpPage(2);
}

void MAddGraphToQuestionDlg::on_workShape_toggled(bool on)
{
    // Only the button turning on acts. Its partner's toggled(false) from the same click returns
    // here, so each click redraws once.
    if (!on)
        return;
    m_graph.partOfQuestion = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool on)
{
    // Same rule: only the newly checked button writes the flag and redraws.
    if (!on)
        return;
    m_graph.partOfQuestion = 1;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool on)
{
    // Only the sub-option turning on sets alwaysShowWorkShape to 0.
    if (!on)
        return;
    m_graph.alwaysShowWorkShape = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_always_toggled(bool on)
{
    // Only the sub-option turning on sets alwaysShowWorkShape to 1.
    if (!on)
        return;
    m_graph.alwaysShowWorkShape = 1;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_above_toggled(bool on)
{
    // Only the placement button turning on sets belowText to 0.
    if (!on)
        return;
    m_graph.belowText = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_below_toggled(bool on)
{
    // Only the placement button turning on sets belowText to 1.
    if (!on)
        return;
    m_graph.belowText = 1;
    redrawBothPreviews();
}
