#pragma once

#include "custom/MGraphSettings.h"
#include "custom/MUserGraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QDialogButtonBox;
class QRadioButton;

// "Insert Graph" for one answer choice: above or below the choice's text,
// the graph's window and look, and its commands, with the preview redrawn
// on every change. Only graph() hands the edited graph back.
class MAddGraphToChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    // Remembers the size unit shown for the next graph window.
    ~MAddGraphToChoiceDlg() override;

    void setGraph(const MUserChoiceGraph& graph);
    MUserChoiceGraph graph();

public slots:
    void redrawPreview();
    void updateControls();
    void on_buttonBox_helpRequested();
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);

private:
    void buildForm();

    MUserChoiceGraph m_graph;
    MGraphSettingsPanel m_panel;
    QRadioButton* m_above = nullptr;
    QRadioButton* m_below = nullptr;
    MUserGraphElementListWidget* m_graphElements = nullptr;
    MPrintableWidget* m_preview = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
