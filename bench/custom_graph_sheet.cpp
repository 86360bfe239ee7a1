// The graph windows of the teacher's own questions as PNG files, for a
// person to look over: the insert-graph dialog of a question (work-shape
// mode, a question row and an answer row), that of a choice (the graph above
// the choice's text), and the graph-paper window with an advanced and a
// simple example. Not a benchmark.
//
//   custom_graph_sheet [output folder]

#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MGraphDialog.h"
#include "custom/MUserGraph.h"
#include "document/MAppContext.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool save(QWidget& window, const QDir& folder, const char* name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QLatin1String(name));
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

void addRow(MUserGraphElementList& list, int at, const char* command, int colour)
{
    list.ensureCount(at + 1);
    list.elementAt(at)->setCommand(CString(command));
    list.elementAt(at)->setColour(colour);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows remember their size unit; keep the user's settings and log
    // out of it.
    QTemporaryDir scratch;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
    applicationLog().setPath(CString(scratch.filePath("debug.log")));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    bool ok = true;

    {
        MUserQuestionGraph graph;
        graph.reset();
        graph.partOfQuestion = 0;
        graph.settings.setWindow(-5, 5, -5, 5);
        addRow(graph.questionElements, 0, "y = x^2 - 3", MUserQuestionGraph::kQuestionColour);
        addRow(graph.questionElements, 1, "rect(oops", MUserQuestionGraph::kQuestionColour);
        addRow(graph.answerElements, 0, "(1, -2)", MUserQuestionGraph::kAnswerColour);
        addRow(graph.answerElements, 1, "y = 2x - 3", MUserQuestionGraph::kAnswerColour);
        MAddGraphToQuestionDlg dialog;
        dialog.setGraph(graph);
        ok = save(dialog, folder, "custom_graph_question.png") && ok;
    }
    {
        MUserChoiceGraph graph;
        graph.reset();
        graph.belowText = 0;
        addRow(graph.elements, 0, "circle(1, 2, 3)", MUserQuestionGraph::kQuestionColour);
        addRow(graph.elements, 1, "y < -x/2 + 1", 0x00AA00);
        MAddGraphToChoiceDlg dialog;
        dialog.setGraph(graph);
        ok = save(dialog, folder, "custom_graph_choice.png") && ok;
    }
    {
        MGraphDialog window;
        window.showAdvancedExample(2);
        ok = save(window, folder, "graph_paper_advanced.png") && ok;
        window.showSimpleExample(6);
        ok = save(window, folder, "graph_paper_simple.png") && ok;
    }
    appContext().shutdown();
    return ok ? 0 : 1;
}
