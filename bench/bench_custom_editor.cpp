// How long a keystroke takes in the teacher's own question and graph
// windows with long input: a letter typed into a question field holding
// 20 KB of text (200 brackets opened, then 20 480 letters), and a digit typed
// into a 20 KB graph row of the add-graph dialog of a choice and of the
// graph-paper window with 500 more rows; and the rows of drawing commands
// drawn again with long, slow or many commands. The tests bound the same
// work by what it does; this program gives its times on the clock.
//
//   bench_custom_editor [--benchmark_repetitions=N ...]
//
// The program sets QT_QPA_PLATFORM=offscreen itself unless another platform
// is chosen, and keeps its settings and log in a temporary folder.

#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "custom/MGraphDialog.h"
#include "custom/MGraphSettings.h"
#include "custom/MResizingPlainTextEdit.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "document/MAppContext.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Waits (a minute at most) until the dialog's samples are made on their
// thread, so that the next keystroke is timed alone.
void waitForSamples(const MQueryOptions& dialog)
{
    QElapsedTimer waited;
    waited.start();
    while (dialog.updatingExamples() && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A letter typed at the end of a question field (argument 0) or a choice's
// field (argument 2) holding 20 KB of text; the sample the keystroke asks
// for is made on its own thread and waited for outside the timing.
void BM_EditorKeystrokeInto20KB(benchmark::State& state)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* dialog = set.ensureDialog();
    set.optionsToDialog();
    dialog->quantity = 1;
    dialog->show();
    MResizingPlainTextEdit* field = dialog->textField(int(state.range(0)));
    field->setPlainText(QString("[").repeated(200) + QString("x").repeated(20 * 1024));
    waitForSamples(*dialog);
    for (auto _ : state) {
        QTest::keyClicks(field, "y");
        state.PauseTiming();
        waitForSamples(*dialog);
        state.ResumeTiming();
    }
    dialog->hide();
}
BENCHMARK(BM_EditorKeystrokeInto20KB)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A digit typed into a 20 KB row of the add-graph dialog of a choice: the
// preview is drawn again on every keystroke.
void BM_ChoiceGraphKeystrokeInto20KB(benchmark::State& state)
{
    MAddGraphToChoiceDlg dialog;
    dialog.show();
    auto* rows = dialog.findChild<MUserGraphElementListWidget*>(QStringLiteral("graphElements"));
    QLineEdit* text = rows->rows().at(0)->findChild<QLineEdit*>(QStringLiteral("text"));
    text->insert(QString("y=") + QString("x*").repeated(10240) + "x");
    for (auto _ : state)
        QTest::keyClicks(text, "1");
}
BENCHMARK(BM_ChoiceGraphKeystrokeInto20KB)->Unit(benchmark::kMillisecond);

// A digit typed into a 20 KB row of the graph-paper window below 502 other
// rows (the advanced example and 500 empty rows).
void BM_GraphPaperKeystrokeWith500Rows(benchmark::State& state)
{
    MGraphDialog window;
    window.show();
    for (int i = 0; i < 500; ++i)
        window.graphElements()->addElementWidget();
    window.showAdvancedExample(1);
    QLineEdit* text =
        window.graphElements()->rows().at(502)->findChild<QLineEdit*>(QStringLiteral("text"));
    text->insert(QString("y = ") + QString("x+").repeated(10240));
    for (auto _ : state)
        QTest::keyClicks(text, "1");
}
BENCHMARK(BM_GraphPaperKeystrokeWith500Rows)->Unit(benchmark::kMillisecond);

// The rows of drawing commands drawn once more, as after each keystroke: a
// row holding a 20 KB command (argument 0, refused by its length), commands
// written to be slow (1: a tower of 60 sines, 2: 40 quotients, whose
// drawings end at their work budget) and 502 circles (3).
void BM_GraphRowsRedraw(benchmark::State& state)
{
    MUserGraphElementListWidget list;
    list.show();
    QString quotients = "y = ";
    for (int i = 0; i < 40; ++i)
        quotients += QString("1/(x-%1)+").arg(i % 7);
    quotients += "1";
    const QString typed[] = {
        QString("y = ") + QString("x+").repeated(10240) + "1",
        QString("y = ") + QString("sin(").repeated(60) + "x" + QString(60, ')'),
        quotients,
    };
    const int kind = int(state.range(0));
    if (kind < 3) {
        QLineEdit* text = list.rows()[0]->findChild<QLineEdit*>(QStringLiteral("text"));
        text->insert(typed[kind]);
        QTest::keyClicks(text, "2");
    } else {
        for (int i = 0; i < 500; ++i)
            list.addElementWidget();
        for (MUserGraphElementWidget* row : list.rows())
            row->element()->setCommand(CString("circle(0, 0, 1)"));
    }
    MGraphSettings settings;
    for (auto _ : state) {
        std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
        benchmark::DoNotOptimize(list.elements().drawAll(graph.get()));
        list.updateControls();
    }
}
BENCHMARK(BM_GraphRowsRedraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);
    QTemporaryDir scratch;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
    applicationLog().setPath(CString(scratch.filePath("debug.log")));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}
