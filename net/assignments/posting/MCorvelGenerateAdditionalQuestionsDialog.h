#pragma once

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QList>

class MCorvelGenerateAdditionalQuestionsThreadController;
class MExportedQuestionSet;
class QLabel;
class QProgressBar;

// "Generating additional question #k of n..." while the controller makes
// additional questions; it starts the run when first shown, cannot be
// closed by Escape or the window system, and ends with the run: accepted
// when every question was made or the teacher took what there is, ended
// with 0 when the teacher cancelled in the "Possibilities Exhausted" dialog.
class MCorvelGenerateAdditionalQuestionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MCorvelGenerateAdditionalQuestionsDialog(QWidget* parent = nullptr);
    ~MCorvelGenerateAdditionalQuestionsDialog() override;

    void setController(MCorvelGenerateAdditionalQuestionsThreadController* controller);

    QLabel* status() const { return m_status; }
    QProgressBar* progressBar() const { return m_progressBar; }

public slots:
    void reject() override;
    void onProgress(int done, int total);
    void onFinished(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;

private:
    MCorvelGenerateAdditionalQuestionsThreadController* m_controller = nullptr;
    QLabel* m_status;
    QProgressBar* m_progressBar;
    bool m_started = false;
};

// The additional-question run of a posting: the sets that can make new
// questions get their pools behind the progress dialog over the parent, with
// math symbols drawn as Unicode characters meanwhile (the questions are
// exported as they are kept). False when the teacher cancelled; the kept
// questions stay in their sets and keys either way.
bool generateAdditionalQuestions(const QList<MExportedQuestionSet*>& sets,
                                 QHash<QByteArray, QList<int>>& questionKeys,
                                 bool differentQuestions, bool additionalQuestions,
                                 QWidget* parent);
