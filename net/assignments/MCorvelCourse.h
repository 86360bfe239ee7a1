#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// One of the teacher's courses as the online service lists it.
class MCorvelCourse
{
public:
    enum Status
    {
        kActive = 0,
        kFuture = 1,
        kArchived = 2,
        kExpired = 3,
        kDeleted = 4,
        kUnknown = 5
    };

    MCorvelCourse() = default;
    // Members that are absent, or not of their type, leave their field at
    // its default (empty text, invalid date, empty bytes, status unknown).
    explicit MCorvelCourse(const QJsonObject& json);

    static int statusFromText(const QString& text);
    static QString statusText(int status);

    // The expiration date's date less one day (the course's last day).
    QDate lastDay() const;
    QString statusDisplay() const { return statusText(status); }

    QString courseId;
    QString title;
    QDateTime expirationDate;
    QDateTime startDate;
    QByteArray teacherId;
    int status = kUnknown;
};

// The teacher's courses, owned, and when they were last fetched whole.
class MCorvelCourseList
{
public:
    MCorvelCourseList() = default;
    ~MCorvelCourseList();
    MCorvelCourseList(const MCorvelCourseList&) = delete;
    MCorvelCourseList& operator=(const MCorvelCourseList&) = delete;

    // Every element in order (a non-object as an empty course); the update
    // time becomes now.
    void replaceFromJson(const QJsonArray& array);
    void appendFromJson(const QJsonObject& object);
    void clear();

    // Minutes since the last whole update; very large when there was none.
    double minutesSinceUpdate() const;
    // Active and future courses, in list order.
    QList<MCorvelCourse*> currentCourses() const;
    // Courses with an id and a title, by title regardless of case.
    QList<MCorvelCourse*> cloneableCourses() const;

    const QList<MCorvelCourse*>& courses() const { return m_courses; }
    const QDateTime& lastUpdate() const { return m_lastUpdate; }

private:
    void deleteAll();

    QList<MCorvelCourse*> m_courses;
    QDateTime m_lastUpdate;
};
