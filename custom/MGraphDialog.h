#pragma once

#include "custom/MGraphSettings.h"

#include <QMainWindow>

#include <functional>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QAction;
class QPrinter;

// Where copies of a graph go on the paintable area when as many as fit are
// printed: whole columns and rows with at least 200 layout units between
// copies, each copy centred in a cell.
struct MGraphTiling
{
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;
};
MGraphTiling graphTiling(int areaWidth, int areaHeight, int graphWidth, int graphHeight);
// A graph wider than 8 inches and less than 8 inches high prints across the
// page.
bool graphWantsLandscape(int graphWidth, int graphHeight);

// The graph-paper window: a graph drawn from typed commands, shown as the
// teacher types and printed once in the middle of a page or as many times
// as fit. Two menu actions fill it with examples. Not modal; deleted when
// closed when its opener asks for that.
class MGraphDialog : public QMainWindow
{
    Q_OBJECT

public:
    // Runs the print dialog on the printer: true to print. Tests replace it;
    // an empty runner restores the print dialog.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);

    explicit MGraphDialog(QWidget* parent = nullptr);
    // Remembers the size unit shown for the next graph window.
    ~MGraphDialog() override;

    MGraphSettings& settings() { return m_settings; }
    MUserGraphElementListWidget* graphElements() const { return m_graphElements; }

    void printGraphs(bool asManyAsPossible);
    void resetForExample();
    void bindGraphPanel();
    // Shows example n of its kind (1 to 11 simple, 1 to 9 advanced); the
    // menu actions draw n at random.
    void showSimpleExample(int n);
    void showAdvancedExample(int n);

public slots:
    void redrawPreview();
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupUi();
    void finishExample();

    MGraphSettings m_settings;
    MGraphSettingsPanel m_panel;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_graphPreview = nullptr;
};
