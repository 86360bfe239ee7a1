#pragma once

#include <QMainWindow>

#include <memory>

class MDocument;
class MGenerator;
class MPresentationViewWidget;
class MQuestion;
class QSlider;
struct MPresentationViewForm;

// The full-screen window that shows one to four of the worksheet's
// questions, large, for a class: the teacher steps through them by their
// printed numbers, chooses what is drawn and how large, and may make new
// questions like the shown ones and put them into the worksheet in place of
// the old ones or after them. The shown questions are the worksheet's own;
// the view owns only the new ones until they are replaced, added or
// discarded. Its choices persist in the settings group "Isolate".
//
// A view opened by showNew deletes itself when it closes.
class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    // first: the printed number of the first question shown (0 means 1).
    MPresentationView(QWidget* parent, int first);
    ~MPresentationView() override;
    // A new view over the parent, shown, deleted when it closes.
    static MPresentationView* showNew(QWidget* parent, int first);

    bool eventFilter(QObject* watched, QEvent* event) override;

    MPresentationViewForm& form() const { return *ui; }
    QSlider* zoomSlider() const { return m_pZoomSlider; }
    int firstQuestion() const { return m_nFirstQuestion; }
    int problemSetup() const { return m_nProblemSetup; }
    // How many question areas an arrangement shows (any code past 3: four).
    static int slotCount(int problemSetup);
    MPresentationViewWidget* slotWidget(int slot) const;
    MQuestion* pendingQuestion(int slot) const { return m_pNewQuestions[slot]; }
    // The regeneration attempts per slot.
    static constexpr int kMaxAttempts = 20;

public slots:
    void onZoomChanged(int value);
    void setProblemSetup(int code);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool on);
    void on_actionShowDirections_toggled(bool on);
    void on_actionShowLines_toggled(bool on);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void on_actionShowAnswers_toggled(bool on);
    void onToolbarOrientationChanged(Qt::Orientation orientation);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MDocument& document() const;
    int slotCount() const { return slotCount(m_nProblemSetup); }
    void showCurrentQuestions();
    void updateNavigationActions();
    void updateRegenerateAction();
    void autoHideAnswers();
    // Moves to a first number that has a question; false (nothing done)
    // when it has none.
    bool goTo(int first);
    void setPending(bool pending);
    void deletePendingQuestions();
    void loadSettings();
    void saveSettings();
    // The set of a shown worksheet question when its questions may be made
    // anew (not missing, read-only or the teacher's own).
    static MGenerator* regeneratingSet(MGenerator* set);

    std::unique_ptr<MPresentationViewForm> ui;
    bool m_bAnswersRevealedOnOpen = false;
    int m_nFirstQuestion = 1;
    int m_nProblemSetup = 0;
    MQuestion* m_pNewQuestions[4] = {};
    QSlider* m_pZoomSlider = nullptr;
};
