#pragma once

#include "custom/MGraphSettings.h"
#include "custom/MUserGraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// "Insert Graph" for a question: how the graph joins the question, its
// window and look, the commands of the question part and of the answer
// part, with both previews redrawn on every change. Only graph() hands the
// edited graph back, so cancelling leaves the caller's graph as it was.
class MAddGraphToQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    // Remembers the size unit shown for the next graph window.
    ~MAddGraphToQuestionDlg() override;

    void setGraph(const MUserQuestionGraph& graph);
    MUserQuestionGraph graph();

public slots:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();
    void on_buttonBox_helpRequested();
    void on_workShape_toggled(bool on);
    void on_partOfQuestion_toggled(bool on);
    void on_freeResponseOnly_toggled(bool on);
    void on_always_toggled(bool on);
    void on_above_toggled(bool on);
    void on_below_toggled(bool on);

private:
    void buildForm();

    MUserQuestionGraph m_graph;
    MGraphSettingsPanel m_panel;
    QRadioButton* m_workShape = nullptr;
    QRadioButton* m_freeResponseOnly = nullptr;
    QRadioButton* m_always = nullptr;
    QRadioButton* m_partOfQuestion = nullptr;
    QRadioButton* m_above = nullptr;
    QRadioButton* m_below = nullptr;
    MUserGraphElementListWidget* m_questionElements = nullptr;
    MUserGraphElementListWidget* m_answerElements = nullptr;
    QLabel* m_answerElementsLabel = nullptr;
    MPrintableWidget* m_questionPartPreview = nullptr;
    MPrintableWidget* m_answerPartPreview = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
