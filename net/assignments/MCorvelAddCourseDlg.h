#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <QDate>
#include <QString>

class MCorvelCourseList;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Create New Course": a title, a start date within the coming year, one or
// two semesters, and optionally a course to copy from. The summary line
// shows the course's last day and the seats it takes.
class MCorvelAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MCorvelAddCourseDlg(QWidget* parent, const MCorvelCourseList* courses);
    ~MCorvelAddCourseDlg() override;

    // The course's last day: the start at local midnight plus 182 days per
    // semester counted in milliseconds, less one calendar day.
    static QDate lastDayFor(const QDate& start, int semesters);

    // The accepted values.
    const QString& title() const { return m_title; }
    const QDate& startDate() const { return m_startDate; }
    int numSemesters() const { return m_numSemesters; }
    const QString& cloneFrom() const { return m_cloneFrom; }

public slots:
    void on_MCorvelAddCourseDlg_accepted();
    void on_title_textChanged(const QString& text);
    void updateDurationText();

private:
    void setupUi(const MCorvelCourseList* courses);

    QLineEdit* m_titleEdit = nullptr;
    QDateEdit* m_startDateEdit = nullptr;
    QComboBox* m_duration = nullptr;
    QLabel* m_cloneLabel = nullptr;
    QComboBox* m_cloneComboBox = nullptr;
    QLabel* m_summaryLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QString m_title;
    QDate m_startDate;
    int m_numSemesters = 1;
    QString m_cloneFrom;
};
