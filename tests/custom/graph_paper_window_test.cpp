// The graph-paper window driven offscreen: typed rows redraw, examples fill
// their rows, printing one graph or as many as fit, cancelling, Escape.

#include "custom/MGraphDialog.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/shapes/MShape.h"
#include "support/cpu_time.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace graph_paper_window_test {

namespace {

// Finds a named descendant of type T. A missing one adds a non-fatal failure that names it and
// returns null.
template <class T> T* child(QWidget* w, const char* name)
{
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The shape shown in graphPreview, or null unless the preview holds a one-item list.
const MShape* previewGraph(MGraphDialog& window)
{
    auto* preview = child<MPrintableWidget>(&window, "graphPreview");
    const auto* list = dynamic_cast<const MMathList*>(preview->object());
    if (list == nullptr || list->getCount() != 1)
        return nullptr;
    return list->getAt(0)->shape();
}

QLineEdit* rowText(MGraphDialog& window, int row)
{
    // The line edit of the given row in the window's element list.
    return child<QLineEdit>(window.graphElements()->rows().at(row), "text");
}

TEST(GraphPaperTiling, ColumnsRowsAndCellsOfThePaintableArea)
{
    struct Case
    {
        int w, h, ew, eh, columns, rows, cw, ch;
    };
    // Cell sizes are the area split evenly: 11520 / 3 = 3840 and 15120 / 4 = 3780. The counts can
    // fall below the plain quotient: 11520 / 2880 is 4, yet there are 3 columns. A graph larger
    // than the area gets one cell covering all of it.
    const Case cases[] = {
        {11520, 15120, 5760, 5760, 1, 2, 11520, 7560},
        {11520, 15120, 2880, 2880, 3, 4, 3840, 3780},
        {11520, 15120, 20000, 20000, 1, 1, 11520, 15120},
    };
    for (const Case& c : cases) {
        const MGraphTiling t = graphTiling(c.w, c.h, c.ew, c.eh);
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.cellWidth, c.cw);
        EXPECT_EQ(t.cellHeight, c.ch);
    }
    // 12960 × 10080 wants landscape. The two square sizes do not.
    EXPECT_TRUE(graphWantsLandscape(12960, 10080));
    EXPECT_FALSE(graphWantsLandscape(12960, 12960));
    EXPECT_FALSE(graphWantsLandscape(5760, 5760));
}

TEST(GraphPaperWindow, OpensWithThreeColouredRowsAndATypedRowRedraws)
{
    MGraphDialog window;
    window.show();
    ASSERT_EQ(window.graphElements()->rows().size(), 3);
    // Rows 0 and 1 start dark red and dark green. Rows added later take 0x0505F0.
    EXPECT_EQ(window.graphElements()->rows()[0]->element()->colour(), 0xAA0000);
    EXPECT_EQ(window.graphElements()->rows()[1]->element()->colour(), 0x00AA00);
    EXPECT_EQ(window.graphElements()->newRowColor(), 0x0505F0);
    EXPECT_EQ(window.settings().physicalWidth(), 5760);
    // Width 5760 shows as 4.0 in the box, so one shown unit is 1440.
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(&window, "physicalWidth")->value(), 4.0);
    EXPECT_EQ(child<QSpinBox>(&window, "xMin")->value(), -10);

    const int before = previewGraph(window)->elementCount();
    QTest::keyClicks(rowText(window, 0), "circle(0, 0, 3)");
    EXPECT_EQ(previewGraph(window)->elementCount(), before + 1);
    // A bounds spin box writes straight into the window's settings.
    child<QSpinBox>(&window, "xMax")->setValue(20);
    EXPECT_EQ(window.settings().xMax(), 20);
    // The window's own bounds: sizes to 90 inches.
    child<QDoubleSpinBox>(&window, "physicalWidth")->setValue(50);
    EXPECT_EQ(window.settings().physicalWidth(), 72000);
}

TEST(GraphPaperWindow, ExampleFillsItsRowsWithTheirColoursQuietly)
{
    MGraphDialog window;
    window.show();
    // Three starting rows plus two added make five. Row 4 gets text so the check can show the
    // example clears it.
    window.graphElements()->addElementWidget();
    window.graphElements()->addElementWidget();
    rowText(window, 4)->setText("y = 1");
    // Filling an example must not raise the settings' changedByUser signal.
    QSignalSpy spy(&window.settings(), &MGraphSettings::changedByUser);
    window.showAdvancedExample(2);
    EXPECT_EQ(spy.count(), 0);
    const MUserGraphElementList& rows = window.graphElements()->elements();
    ASSERT_EQ(rows.count(), 5);
    // Advanced example 2 fills rows 0 to 3. Row 1 gets its command, colour and 0.65 thickness, and
    // the line edit shows the same text.
    EXPECT_EQ(rows.elementAt(1)->command(), CString("circle(11/4, -5/4, 10^(3/2)/8)"));
    EXPECT_EQ(rows.elementAt(1)->colour(), 0x00AA00);
    EXPECT_EQ(rows.elementAt(1)->widthFactor(), 0.65);
    EXPECT_EQ(rows.elementAt(2)->colour(), 0x0000FF);
    // Rows past the example are blanked to an empty command in colour 0x323232.
    EXPECT_TRUE(rows.elementAt(4)->command().IsEmpty());
    EXPECT_EQ(rows.elementAt(4)->colour(), 0x323232);
    EXPECT_EQ(rowText(window, 1)->text(), QString("circle(11/4, -5/4, 10^(3/2)/8)"));
    // The example also sets the axis bounds and square aspect, and the spin boxes show the new
    // values.
    EXPECT_EQ(child<QSpinBox>(&window, "xMax")->value(), 8);
    EXPECT_EQ(child<QSpinBox>(&window, "yMin")->value(), -7);
    EXPECT_EQ(window.settings().squareAspectRatio(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rows.elementAt(i)->lastError().IsEmpty()) << i;

    // Simple example 8 fills only row 0, with thickness 1.5 and a drawn element, and blanks row 1.
    // It also turns square aspect off.
    window.showSimpleExample(8);
    EXPECT_EQ(rows.elementAt(0)->command(), CString("rectangle(-1, -1, 3, 5)"));
    EXPECT_EQ(rows.elementAt(0)->widthFactor(), 1.5);
    EXPECT_TRUE(rows.elementAt(0)->lastError().IsEmpty());
    EXPECT_NE(rows.elementAt(0)->drawnElement(), nullptr);
    EXPECT_TRUE(rows.elementAt(1)->command().IsEmpty());
    EXPECT_EQ(window.settings().squareAspectRatio(), 0);

    // Every example draws its every row.
    for (int n = 1; n <= 9; ++n) {
        window.showAdvancedExample(n);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(rows.elementAt(i)->lastError().IsEmpty()) << n << " row " << i;
    }
    for (int n = 1; n <= 11; ++n) {
        window.showSimpleExample(n);
        EXPECT_TRUE(rows.elementAt(0)->lastError().IsEmpty()) << n;
    }
}

// The examples of each kind never repeat one of the two before, across
// windows; the first advanced one of the run is never the sixth.
TEST(GraphPaperWindow, ExamplesAvoidTheLastTwoAcrossWindows)
{
    MGraphDialog a;
    MGraphDialog b;
    std::vector<std::string> shown;
    // Alternating triggers between the two windows show that the recent-example memory is shared
    // rather than held per window.
    for (int i = 0; i < 24; ++i) {
        MGraphDialog& w = i % 2 ? b : a;
        w.findChild<QAction*>("actionAdvanced_example")->trigger();
        shown.push_back(w.graphElements()->elements().elementAt(0)->command().constData());
        if (i == 0)
            EXPECT_NE(shown[0], "ellipse(50, 60, 40, 50)");
    }
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NE(shown[i], shown[i - 1]) << i;
        if (i >= 2)
            EXPECT_NE(shown[i], shown[i - 2]) << i;
    }
}

// Runs pdfinfo on the file and reads its "Pages:" line. Returns -1 if the tool doesn't finish
// within 30 seconds or prints no such line.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    if (!info.waitForFinished(30000))
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        // "Pages:" is six characters, so mid(6) is the count with padding.
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

TEST(GraphPaperWindow, PrintsOneOrManyOnOnePageAndCancelPrintsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MGraphDialog window;
    window.showSimpleExample(4);
    QString path;
    bool accept = true;
    bool landscape = false;
    // Replaces the print dialog: it records the orientation, sends output to a PDF at path and
    // returns accept, all without any user step.
    MGraphDialog::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return accept;
    });
    // Each print action must write a single page in portrait for the 4-inch graph of example 4.
    for (const char* action : {"actionPrint_one_graph", "actionPrint_as_many_as_possible"}) {
        path = dir.filePath(QString(action) + ".pdf");
        window.findChild<QAction*>(action)->trigger();
        ASSERT_TRUE(QFile::exists(path)) << action;
        EXPECT_EQ(pdfPages(path), 1) << action;
        EXPECT_FALSE(landscape);
    }
    // Wide and low: across the page.
    window.settings().setPhysicalSize(12960, 5760);
    path = dir.filePath("wide.pdf");
    window.findChild<QAction*>("actionPrint_one_graph")->trigger();
    EXPECT_TRUE(landscape);
    EXPECT_EQ(pdfPages(path), 1);

    // A refused dialog must produce no file.
    accept = false;
    path = dir.filePath("cancelled.pdf");
    window.findChild<QAction*>("actionPrint_as_many_as_possible")->trigger();
    EXPECT_FALSE(QFile::exists(path));
    // The runner is set on the class, so it is cleared here before later tests print.
    MGraphDialog::setPrintDialogRunner(nullptr);
}

TEST(GraphPaperWindow, EscapeClosesAndDeletesIt)
{
    // QPointer becomes null once the window is deleted, which lets the test see the deletion.
    QPointer<MGraphDialog> window = new MGraphDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // An ordinary key leaves the window open.
    QTest::keyClick(window.data(), Qt::Key_A);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window.data(), Qt::Key_Escape);
    // Escape closes the window, and WA_DeleteOnClose queues its deletion. Processing deferred
    // deletes runs it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace

namespace {

// 500 rows and a pasted 20 KB row: each keystroke's redraw stays within a
// keystroke's time and the text stays as typed. The redraw runs on this
// thread, so its processor time is the work, however busy the machine;
// bench_custom_editor times it on the clock.
TEST(GraphPaperWindow, KeystrokesStayQuickWithManyRowsAndLongText)
{
    MGraphDialog window;
    window.show();
    for (int i = 0; i < 500; ++i)
        window.graphElements()->addElementWidget();
    // Three starting rows plus 500 added make 503.
    ASSERT_EQ(window.graphElements()->rows().size(), 503);
    // Example 1 fills the first rows, so the last row is redrawn alongside drawn content.
    window.showAdvancedExample(1);
    QLineEdit* text = rowText(window, 502);
    // "x+" repeated 10240 times, ending in "+", so the timed digits finish the final term.
    const QString pasted = QString("y = ") + QString("x+").repeated(10240);
    text->insert(pasted);
    double quickestMs = -1;
    for (const char* key : {"1", "2", "3", "4", "5"}) {
        const double ms = cpuTime::threadMsOf([&] { QTest::keyClicks(text, key); });
        quickestMs = quickestMs < 0 ? ms : std::min(quickestMs, ms);
    }
    EXPECT_LT(quickestMs, 200);
    EXPECT_EQ(text->text(), pasted + "12345");
    // The pasted row still reports an error after the five keys.
    EXPECT_FALSE(window.graphElements()->rows()[502]->element()->lastError().IsEmpty());
}

} // namespace

} // namespace graph_paper_window_test
