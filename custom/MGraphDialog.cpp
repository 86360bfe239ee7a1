/*
 * Runs the graphing window: a panel of size, window and flag controls bound to an MGraphSettings,
 * a list of command rows, a preview, two print actions and the help-menu examples. Every redraw or
 * print builds a fresh graph from the settings, lets the rows draw into it, and puts it into an
 * MMathList that is either shown in the preview or measured and drawn on a printer. Examples first
 * reset the settings and rows, fill them from the tables below, then push the settings back into
 * the panel and redraw. The print dialog goes through a replaceable runner, and the history of
 * recently shown examples is shared by every window of the run.
 */
#include "custom/MGraphDialog.h"

#include "Common/containers/MMathList.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "document/widgets/HelpPage.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CGeometry.h"
#include "object/MLogFile.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Units per inch for every physical size here, matching the twips painter used for printing; 5760
// is 4 inches.
constexpr int kUnitsPerInch = 1440;
// Handed to the panel as the largest physical size in inches.
constexpr double kMaxInches = 90.0;
constexpr int kRangeLimit = 100000;
// Space in units kept between tiled graphs on a printed page (200 is about 0.14 inch).
constexpr int kGap = 200;

// Colours as 0x00BBGGRR.
constexpr int rgb(int r, int g, int b)
{
    // Red goes in the low byte; for example rgb(0, 0, 170) is 0xAA0000.
    return (b << 16) | (g << 8) | r;
}
constexpr int kBlue = rgb(0, 0, 170);
constexpr int kGreen = rgb(0, 170, 0);
constexpr int kPurple = rgb(127, 25, 191);
constexpr int kRed = rgb(240, 5, 5);
constexpr int kGrey = rgb(50, 50, 50);
constexpr int kBrightRed = rgb(255, 0, 0);
constexpr int kYellow = rgb(253, 242, 3);
constexpr int kRose = rgb(255, 0, 128);
constexpr int kMagenta = rgb(255, 0, 255);
constexpr int kViolet = rgb(128, 0, 255);
constexpr int kBlack = rgb(0, 0, 0);

// The examples shown last and second to last, by kind, for every window of
// the run (GUI thread only).
int g_lastSimple = 0;
int g_secondLastSimple = 0;
int g_lastAdvanced = 0;
int g_secondLastAdvanced = 0;

// The default runner. Page ranges are switched off because a print here is always a single page.
bool runPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

// A function-local static, so the runner is created on first use and can later be swapped by
// setPrintDialogRunner.
MGraphDialog::PrintDialogRunner& printDialogRunner()
{
    static MGraphDialog::PrintDialogRunner runner = runPrintDialog;
    return runner;
}

// The inverse of rgb: 0xAA0000 (kBlue) becomes QColor(0, 0, 170).
QColor colourOf(int code)
{
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

// One row of an advanced example: the command text, a colour code packed by rgb, and the line
// width factor.
struct Row
{
    const char* command;
    int colour;
    double width;
};

// A whole advanced example. The width and height are physical sizes in units, window is xMin,
// xMax, yMin, yMax, and flags go to setFlags in the order given below.
struct Example
{
    int rowCount; // 1, 2 or 4 rows used
    Row rows[4];
    double width, height;
    int window[4];
    // Passed as the x unit kind; the y unit kind is always 1.
    int xUnits;
    // labelAxes, drawGrid, squareAspectRatio, labelScale, noFractionalGridlines
    int flags[5];
};

// Indexed by example number minus one. For example, the first entry is 10368 × 3456 units, which
// is 7.2 × 2.4 inches.
const Example kAdvanced[9] = {
    {4,
     {{"e^-xx", kBlue, 1.0},
      {"shadebetween(e^-xx, 0, -3, 0)", kBrightRed, 1.0},
      {"shadebetween(e^-xx, 0, 0, 1)", kYellow, 1.0},
      {"shadebetween(e^-xx, 0, 1, 3)", kGreen, 1.0}},
     10368,
     3456,
     {-3, 3, 0, 2},
     1,
     {1, 1, 0, 1, 0}},
    {4,
     {{"x(x+1)(x-2)", kBlue, 1.5},
      {"circle(11/4, -5/4, 10^(3/2)/8)", kGreen, 0.65},
      {"3(x+1)", kBrightRed, 1.0},
      {"(-1, 0)", kBlue, 1.5}},
     5760,
     5760,
     {-4, 8, -7, 6},
     1,
     {1, 1, 1, 1, 1}},
    {4,
     {{"arc(0, 0, 8, 45, 135)", kBlue, 1.0},
      {"line(0, 0, 4sqrt(2), 4sqrt(2))", kBlue, 1.0},
      {"line(0, 0, -4sqrt(2), 4sqrt(2))", kBlue, 1.0},
      {"shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", kYellow, 1.0}},
     5760,
     5760,
     {-10, 10, -10, 10},
     1,
     {1, 1, 1, 1, 1}},
    {2,
     {{"system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", kBlue, 1.0},
      {"system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", kBlue, 1.0}},
     5760,
     5760,
     {-10, 10, -10, 10},
     1,
     {1, 1, 0, 1, 0}},
    {1, {{"sin(2x)/x", kBlue, 1.0}}, 8640, 5760, {-12, 12, -1, 3}, 3, {1, 1, 0, 1, 0}},
    {4,
     {{"ellipse(50, 60, 40, 50)", kGreen, 1.5},
      {"circle(35, 70, 7)", kGreen, 1.5},
      {"circle(65, 70, 7)", kGreen, 1.5},
      {"arc(50, 50, 20, 235, 330)", kGreen, 1.5}},
     5760,
     6336,
     {0, 100, 0, 110},
     1,
     {0, 0, 0, 0, 1}},
    {4,
     {{"1/(1+e^-1.9x)", kBrightRed, 1.5},
      {"1/(1+e^-2.0x)", kRose, 1.5},
      {"1/(1+e^-2.1x)", kMagenta, 1.5},
      {"1/(1+e^-2.2x)", kViolet, 1.5}},
     8640,
     5760,
     {-4, 4, 0, 1},
     1,
     {1, 1, 0, 1, 0}},
    {4,
     {{"sin(x)", kBlack, 1.5},
      {"x - (x^3)/6 + (x^5)/120", kBlue, 1.0},
      {"x - (x^3)/6 + (x^5)/120 - (x^7)/5040", kGreen, 1.0},
      {"x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", kRed, 1.0}},
     8640,
     5760,
     {-8, 8, -3, 3},
     3,
     {1, 1, 0, 1, 0}},
    {4,
     {{"triangle(1, 0, 1, 2,   4, 2)", kRed, 1.5},
      {"triangle(4, 2, 4, 4,   7, 4)", kRed, 1.5},
      {"triangle(7, 4, 7, 6, 10, 6)", kRed, 1.5},
      {"(2/3)(x-1)", kBlue, 1.5}},
     7200,
     6192,
     {-2, 12, -4, 8},
     1,
     {1, 1, 1, 1, 1}},
};

// Indexed by example number minus one. Entry 6 is null because showSimpleExample builds that
// example from four point rows and never reads this slot.
const char* const kSimple[11] = {
    "xx - 2",
    "x = (y+2)(y-1)(y-3)/2",
    "y < -x/2 + 1",
    "circle(2, 1, 3)",
    "triangle(4, 4, 5, -5, -3, 3)",
    nullptr, // four points, below
    "line(-5, -4, 7, 3)",
    "rectangle(-1, -1, 3, 5)",
    "ellipse(2, 2, 4, 2)",
    "system(y < x+1, y >= -2x)",
    "arc(2, 2, 5, 180, 270)",
};

// A new example number of its kind, never one of the last two shown.
int drawExample(int count, int& last, int& secondLast, bool advanced)
{
    // Draws again until the number differs from both of the last two shown. For advanced examples,
    // 6 is also refused while last is 0, so it is never the first one shown in a run. For example,
    // with last 3 and secondLast 5, a draw of 3 or 5 is repeated; accepting 7 leaves secondLast 3
    // and last 7. count must exceed two, or no number could pass.
    int n = 0;
    do {
        n = randomInt(1, count);
    } while (n == last || n == secondLast || (advanced && n == 6 && last == 0));
    secondLast = last;
    last = n;
    return n;
}

// Names each static label so it can be looked up by object name.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// Each graph takes its size plus one gap, and the area gets one extra gap because the last graph
// needs none. For example, an area 11520 high with graphs 2880 high gives (11520+200)/(2880+200) =
// 3 rows and a cellHeight of 3840. The count is at least 1 even when the graph is larger than the
// area. Cells split the whole area evenly, so leftover space is shared among them.
MGraphTiling graphTiling(int areaWidth, int areaHeight, int graphWidth, int graphHeight)
{
    MGraphTiling t;
    t.columns = std::max(1, (areaWidth + kGap) / std::max(1, graphWidth + kGap));
    t.rows = std::max(1, (areaHeight + kGap) / std::max(1, graphHeight + kGap));
    t.cellWidth = areaWidth / t.columns;
    t.cellHeight = areaHeight / t.rows;
    return t;
}

// Landscape is chosen only for a graph wider than 8 inches and shorter than 8 inches. For example,
// 10368 × 3456 qualifies.
bool graphWantsLandscape(int graphWidth, int graphHeight)
{
    return graphWidth > 8 * kUnitsPerInch && graphHeight < 8 * kUnitsPerInch;
}

// An empty runner restores the default dialog.
void MGraphDialog::setPrintDialogRunner(PrintDialogRunner runner)
{
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(runPrintDialog);
}

// The stored unit is selected before the panel is bound, and the standard size is set before
// binding too. After binding, the graph starts at 4 × 4 inches with a window of -10 to 10 on both
// axes.
MGraphDialog::MGraphDialog(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setupUi();
    m_panel.physicalUnits->setCurrentIndex(MGraphSettings::storedSizeUnit());
    m_settings.setStandardSize(4, 4);
    bindGraphPanel();
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setWindow(-10, 10, -10, 10);

    // Rows added later get red. The loop colours the first three rows blue, green and purple,
    // limited by however many rows the list holds.
    m_graphElements->setNewRowColor(kRed);
    m_graphElements->addElementWidget();
    const QList<MUserGraphElementWidget*> rows = m_graphElements->rows();
    const int colours[3] = {kBlue, kGreen, kPurple};
    for (int i = 0; i < 3 && i < rows.size(); ++i)
        rows[i]->setColor(colourOf(colours[i]));

    // Only user changes trigger a redraw. The panel is filled and the preview drawn once
    // explicitly below, because neither change came from the user.
    connect(&m_settings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(m_graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MGraphDialog::redrawPreview);
    m_settings.settingsToPanel();
    m_graphElements->setFocus();
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    // Saved here and read back by storedSizeUnit when the next window is constructed.
    MGraphSettings::storeSizeUnit(m_panel.physicalUnits->currentIndex());
}

void MGraphDialog::setupUi()
{
    setObjectName(QStringLiteral("MGraphDialog"));
    resize(800, 665);
    setWindowTitle(tr("Graphing and Graph Paper Utility"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* page = new QVBoxLayout(central);
    page->setObjectName(QStringLiteral("verticalLayout_3"));
    // The panel's widgets must exist before the rows below place them.
    m_panel.create(central, kMaxInches, kRangeLimit);
    m_panel.logicalSizePresets->setText(tr("Presets"));

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto* controls = new QVBoxLayout;
    controls->setObjectName(QStringLiteral("verticalLayout"));
    controls->setSpacing(6);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    sizeRow->addWidget(label(central, "sizeLabel", tr("W")));
    sizeRow->addWidget(m_panel.physicalWidth);
    sizeRow->addWidget(label(central, "label", QStringLiteral("× H")));
    sizeRow->addWidget(m_panel.physicalHeight);
    sizeRow->addWidget(m_panel.physicalUnits);
    sizeRow->addWidget(m_panel.bigger);
    sizeRow->addWidget(m_panel.smaller);
    sizeRow->addWidget(m_panel.resetPhysicalSize);
    sizeRow->addStretch();
    controls->addLayout(sizeRow);
    auto* xRow = new QHBoxLayout;
    xRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    xRow->addWidget(label(central, "label_2", tr("X")));
    xRow->addWidget(m_panel.xMin);
    xRow->addWidget(label(central, "label_3", tr("to")));
    xRow->addWidget(m_panel.xMax);
    xRow->addWidget(m_panel.xUnits);
    xRow->addWidget(m_panel.logicalSizePresets);
    xRow->addStretch();
    controls->addLayout(xRow);
    auto* yRow = new QHBoxLayout;
    yRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    yRow->addWidget(label(central, "label_4", tr("Y")));
    yRow->addWidget(m_panel.yMin);
    yRow->addWidget(label(central, "label_5", tr("to")));
    yRow->addWidget(m_panel.yMax);
    yRow->addWidget(m_panel.yUnits);
    yRow->addStretch();
    controls->addLayout(yRow);
    controls->addStretch();
    top->addLayout(controls);

    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_5"));
    for (QCheckBox* box : {m_panel.labelAxes, m_panel.labelScale, m_panel.drawGrid,
                           m_panel.fractionalGridlines, m_panel.squareAspectRatio})
        checks->addWidget(box);
    checks->addStretch();
    top->addLayout(checks);

    m_graphElements = new MUserGraphElementListWidget(central);
    m_graphElements->setObjectName(QStringLiteral("graphElements"));
    // The rows take the width the controls leave; this much keeps a typed
    // command readable when the window is no wider than it opens.
    m_graphElements->setMinimumWidth(320);
    // The row list gets stretch 1, so it takes the width the controls and check boxes leave.
    top->addWidget(m_graphElements, 1);
    page->addLayout(top);

    auto* area = new QScrollArea(central);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Created without a parent; setWidget reparents it into the scroll area. Because
    // widgetResizable is set, the geometry is only a starting size.
    m_graphPreview = new MPrintableWidget;
    m_graphPreview->setObjectName(QStringLiteral("graphPreview"));
    m_graphPreview->setGeometry(0, 0, 782, 501);
    area->setWidget(m_graphPreview);
    page->addWidget(area, 1);
    setCentralWidget(central);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    auto* printMenu = bar->addMenu(tr("Print"));
    printMenu->setObjectName(QStringLiteral("menuPrint"));
    auto* helpMenu = bar->addMenu(tr("Help"));
    helpMenu->setObjectName(QStringLiteral("menuHelp"));
    const QIcon printIcon(QStringLiteral(":/res/Toolbar/office-print.svg"));
    auto add = [](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QAction* one = add(printMenu, "actionPrint_one_graph", tr("Print one graph..."));
    QAction* many =
        add(printMenu, "actionPrint_as_many_as_possible", tr("Print as many as possible..."));
    one->setIcon(printIcon);
    many->setIcon(printIcon);
    QAction* simple = add(helpMenu, "actionSimple_example", tr("Simple example"));
    QAction* advanced = add(helpMenu, "actionAdvanced_example", tr("Advanced example"));
    QAction* help = add(helpMenu, "actionHelp", tr("Help"));
    setMenuBar(bar);

    connect(one, &QAction::triggered, this, &MGraphDialog::on_actionPrint_one_graph_triggered);
    connect(many, &QAction::triggered, this,
            &MGraphDialog::on_actionPrint_as_many_as_possible_triggered);
    connect(simple, &QAction::triggered, this, &MGraphDialog::on_actionSimple_example_triggered);
    connect(advanced, &QAction::triggered, this,
            &MGraphDialog::on_actionAdvanced_example_triggered);
    connect(help, &QAction::triggered, this, &MGraphDialog::on_actionHelp_triggered);
}

void MGraphDialog::bindGraphPanel()
{
    m_settings.bindPanel(m_panel);
}

// Escape closes the window. Any other key is ignored, so it propagates to the parent.
void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    event->ignore();
}

// A new graph is built on every change. The unique_ptr holds it while the rows draw, then releases
// it into the list, which keeps it from there. updateControls refreshes the row widgets
// afterwards.
void MGraphDialog::redrawPreview()
{
    std::unique_ptr<MGeometryGraph> graph(m_settings.makeGraph());
    m_graphElements->elements().drawAll(graph.get());
    MMathList list;
    list.add(graph.release());
    m_graphPreview->setMathList(list);
    m_graphElements->updateControls();
}

void MGraphDialog::printGraphs(bool asManyAsPossible)
{
    // Builds the same graph as the preview and measures it. The width, height and ascent are in
    // units.
    std::unique_ptr<MGeometryGraph> graph(m_settings.makeGraph());
    m_graphElements->elements().drawAll(graph.get());
    MMathList list;
    list.add(graph.release());
    const MExtent extent = list.measure();
    const int ew = extent.width();
    const int eh = extent.height();
    const int ascent = extent.ascent();

    QPrinter printer(QPrinter::HighResolution);
    // The paint rect is read before the orientation change and the dialog, to serve as a fallback.
    const QRectF first = printer.pageLayout().paintRect(QPageLayout::Inch);
    // Orientation is set before the dialog runs, so the dialog shows it. A cancelled dialog prints
    // nothing.
    if (graphWantsLandscape(ew, eh))
        printer.setPageOrientation(QPageLayout::Landscape);
    if (!printDialogRunner()(printer, this))
        return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        applicationLog().add(2, "MGraphDialog::printGraphs() - The printer could not be opened.");
        return;
    }
    setupTwipsPainter(&painter, 0, 1.0);
    // A paint rect under 3 inches in either direction counts as bad. The fallback is first the
    // pre-dialog rect, then an 8 × 10 inch area with quarter-inch margins.
    const auto good = [](const QRectF& r) { return r.width() >= 3 && r.height() >= 3; };
    QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
    if (!good(area)) {
        if (good(first)) {
            applicationLog().add(2, "MGraphDialog::printGraphs() - Printer returned a bad paint "
                                    "rect.  Using original value.");
            area = first;
        } else {
            applicationLog().add(2, "MGraphDialog::printGraphs() - Printer returned two bad "
                                    "paint rects.  Using generic value.");
            area = QRectF(0.25, 0.25, 8, 10);
        }
    }
    const int width = roundToInt(area.width() * kUnitsPerInch);
    const int height = roundToInt(area.height() * kUnitsPerInch);

    if (!asManyAsPossible) {
        // Centred horizontally at width/2 - ew/2; an 8-inch area (11520) and a 4-inch graph (5760)
        // give x 2880. The vertical offset is negated and reduced by ascent, the same way as in
        // the tiled case below.
        CPoint origin(width / 2 - ew / 2, eh / 2 - height / 2 - ascent);
        list.draw(&painter, origin, false);
    } else {
        // Each graph is centred in its cell. For example, a cellWidth of 5760 and ew 5000 put
        // column 1 at x 5760 + 380 = 6140.
        const MGraphTiling t = graphTiling(width, height, ew, eh);
        for (int c = 0; c < t.columns; ++c) {
            for (int r = 0; r < t.rows; ++r) {
                CPoint origin(c * t.cellWidth + (t.cellWidth - ew) / 2,
                              -(r * t.cellHeight) - (t.cellHeight - eh) / 2 - ascent);
                list.draw(&painter, origin, false);
            }
        }
    }
    painter.end();
}

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}

// Restores the constructor's size and window. The rows are emptied but kept, coloured blue, green,
// purple, red, then grey for the fifth row and any after it.
void MGraphDialog::resetForExample()
{
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setWindow(-10, 10, -10, 10);
    m_settings.setUnitKinds(1, 1);
    // Flag order is labelAxes, drawGrid, squareAspectRatio, labelScale, noFractionalGridlines, as
    // in Example.
    m_settings.setFlags(1, 1, 0, 1, 0);
    const MUserGraphElementList& rows = m_graphElements->elements();
    const int colours[5] = {kBlue, kGreen, kPurple, kRed, kGrey};
    for (int i = 0; i < rows.count(); ++i) {
        MUserGraphElement* e = rows.elementAt(i);
        e->setCommand(CString(""));
        e->setWidthFactor(1.0);
        e->setColour(colours[std::min(i, 4)]);
    }
}

// The settings and rows were changed in code, so the panel, the row widgets and the preview are
// each refreshed explicitly.
void MGraphDialog::finishExample()
{
    m_settings.settingsToPanel();
    m_graphElements->updateControls();
    redrawPreview();
}

// Numbers outside 1 to 11 are ignored. Example 6 needs four point rows, so rows are added until
// there are four. Every other example fills only row 0, and rows beyond it keep the empty commands
// left by resetForExample.
void MGraphDialog::showSimpleExample(int n)
{
    if (n < 1 || n > 11)
        return;
    resetForExample();
    if (n == 6) {
        while (m_graphElements->elements().count() < 4)
            m_graphElements->addElementWidget();
        const char* const points[4] = {"(1, 1)", "(2, 1)", "(3, 2)", "(4, 2)"};
        for (int i = 0; i < 4; ++i)
            m_graphElements->elements().elementAt(i)->setCommand(CString(points[i]));
    } else {
        MUserGraphElement* row = m_graphElements->elements().elementAt(0);
        row->setCommand(CString(kSimple[n - 1]));
        // The circle, triangle and rectangle examples (4, 5 and 8) are drawn with wider lines.
        if (n == 4 || n == 5 || n == 8)
            row->setWidthFactor(1.5);
    }
    finishExample();
}

// Numbers outside 1 to 9 are ignored. Rows are added only for four-row examples. For one- or
// two-row examples, a row that elementAt yields as null is skipped.
void MGraphDialog::showAdvancedExample(int n)
{
    if (n < 1 || n > 9)
        return;
    resetForExample();
    const Example& example = kAdvanced[n - 1];
    if (example.rowCount == 4) {
        while (m_graphElements->elements().count() < 4)
            m_graphElements->addElementWidget();
    }
    for (int i = 0; i < example.rowCount; ++i) {
        MUserGraphElement* row = m_graphElements->elements().elementAt(i);
        if (row == nullptr)
            continue;
        row->setCommand(CString(example.rows[i].command));
        row->setColour(example.rows[i].colour);
        row->setWidthFactor(example.rows[i].width);
    }
    m_settings.setPhysicalSize(example.width, example.height);
    m_settings.setWindow(example.window[0], example.window[1], example.window[2],
                         example.window[3]);
    m_settings.setUnitKinds(example.xUnits, 1);
    const int* f = example.flags;
    m_settings.setFlags(f[0], f[1], f[2], f[3], f[4]);
    finishExample();
}

void MGraphDialog::on_actionSimple_example_triggered()
{
    // The simple pool holds 11 examples; drawExample skips the last two shown.
    showSimpleExample(drawExample(11, g_lastSimple, g_secondLastSimple, false));
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    // The advanced pool holds 9 examples. Example 6 is never the first advanced example of a run.
    showAdvancedExample(drawExample(9, g_lastAdvanced, g_secondLastAdvanced, true));
}

void MGraphDialog::on_actionHelp_triggered()
{
    openHelpPage(4);
}
