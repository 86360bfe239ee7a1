#pragma once

#include "net/assignments/MCorvelAssignmentOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <functional>

class MCorvelCourse;
class MCorvelCourseListWidget;
class MCorvelInterface;
class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// "Post Assignment": how the assignment varies between students, additional
// questions, delayed choices and hidden answers on the first tab; the
// courses and the start and due dates on the second. The dates are kept in
// order and checked against the selected courses; Post stays disabled while
// they conflict.
class MCorvelAssignmentOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // The course list asks the client given (the program's own unless
    // given) for the teacher's courses.
    explicit MCorvelAssignmentOptionsDlg(QWidget* parent = nullptr,
                                         MCorvelInterface* client = nullptr);
    ~MCorvelAssignmentOptionsDlg() override;

    void setAdditionalQuestionsEnabled(bool enabled);

    // The results, read after an accepted exec().
    QDateTime startDate() const { return m_startDate; }
    QDateTime dueDate() const { return m_dueDate; }
    const MCorvelAssignmentOptions& options() const { return m_options; }
    QList<MCorvelCourse*> selectedCourses() const { return m_courses; }

    // The presets' due dates for a moment: "Due Tomorrow" and "Due Friday"
    // at 22:00 of today or the nearest Thursday; a time already past moves
    // on by a day (a week for Thursday), so a preset is never due before it
    // is posted.
    static QDateTime dueTomorrowFrom(const QDateTime& now);
    static QDateTime dueFridayFrom(const QDateTime& now);
    // Whether a course cannot hold the dates: it starts after the start
    // date, or ends before the due date. A course without one of its dates
    // sets no limit on that side.
    static bool courseConflicts(const MCorvelCourse& course, const QDateTime& start,
                                const QDateTime& due);

    // The clock the presets read; the system's by default.
    void setClock(std::function<QDateTime()> now);

    QTabWidget* tabWidget() const { return m_tabWidget; }
    MCorvelCourseListWidget* coursesWidget() const { return m_coursesWidget; }
    QDateTimeEdit* startDateTimeEdit() const { return m_startEdit; }
    QDateTimeEdit* dueDateTimeEdit() const { return m_dueEdit; }
    QPushButton* postButton() const { return m_postButton; }
    QPushButton* nextBackButton() const { return m_nextBackButton; }
    QLabel* errorMsg() const { return m_errorMsg; }
    QLabel* summary() const { return m_summary; }
    const QString& courseDateDetails() const { return m_courseDateDetails; }

public slots:
    void on_MCorvelAssignmentOptionsDlg_accepted();
    void updateNextBackButton();
    void selectedCoursesChanged();
    void nextBackButtonClicked();
    void updatePostButton();
    void on_errorMsg_linkActivated(const QString& link);
    void on_dueIn30Min_clicked();
    void on_dueTomorrow_clicked();
    void on_dueFriday_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContentTab();
    void buildCoursesTab(MCorvelInterface* client);
    void setDates(const QDateTime& start, const QDateTime& due);

    QDateTime m_startDate;
    QDateTime m_dueDate;
    MCorvelAssignmentOptions m_options;
    QList<MCorvelCourse*> m_courses;
    QString m_courseDateDetails;
    std::function<QDateTime()> m_now;

    QTabWidget* m_tabWidget = nullptr;
    QRadioButton* m_sameQuestions = nullptr;
    QCheckBox* m_scrambleQuestions = nullptr;
    QCheckBox* m_scrambleChoices = nullptr;
    QRadioButton* m_differentQuestions = nullptr;
    QGroupBox* m_groupBoxAdditionalQuestions = nullptr;
    QCheckBox* m_askAdditionalQuestions = nullptr;
    QSpinBox* m_percentRequired = nullptr;
    QLabel* m_labelPercent = nullptr;
    QCheckBox* m_delayAppearanceOfChoices = nullptr;
    QSpinBox* m_choiceDelay = nullptr;
    QCheckBox* m_hideAnswers = nullptr;
    MCorvelCourseListWidget* m_coursesWidget = nullptr;
    QGroupBox* m_schedulingGroupBox = nullptr;
    QPushButton* m_dueIn30Min = nullptr;
    QPushButton* m_dueTomorrow = nullptr;
    QPushButton* m_dueFriday = nullptr;
    QPushButton* m_dueCustom = nullptr;
    QDateTimeEdit* m_startEdit = nullptr;
    QDateTimeEdit* m_dueEdit = nullptr;
    QLabel* m_errorMsg = nullptr;
    QLabel* m_summary = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_postButton = nullptr;
    QPushButton* m_nextBackButton = nullptr;
};
