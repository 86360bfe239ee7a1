/*
 * Parses the service's course records from JSON and keeps them in an owning list. MCorvelCourse
 * reads each member it finds, turning millisecond numbers into local date-times and hex text into
 * bytes, and maps status text onto the Status enum. MCorvelCourseList deletes its records whenever
 * it replaces or clears them, so pointers from currentCourses and cloneableCourses last only until
 * the next replace or clear. Only a whole replace stamps the time that minutesSinceUpdate reads.
 */
#include "net/assignments/MCorvelCourse.h"

#include "net/assignments/MCorvelClock.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// The service counts dates in milliseconds since 1970. A value that is not
// a number (or far outside any calendar) is no date at all, rather than the
// first day of 1970.
QDateTime dateFromJson(const QJsonValue& value)
{
    if (!value.isDouble())
        return QDateTime();
    const double ms = value.toDouble();
    constexpr double kLimit = 8.64e15; // 100 million days either side of 1970
    if (!std::isfinite(ms) || std::fabs(ms) > kLimit)
        return QDateTime();
    // floor rounds a fractional value downwards even before 1970: -0.5 becomes -1, where a cast
    // alone would give 0.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(ms)), Qt::LocalTime);
}

QString textFromJson(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toString();
}

} // namespace

MCorvelCourse::MCorvelCourse(const QJsonObject& json)
{
    courseId = textFromJson(json, "courseId");
    title = textFromJson(json, "title");
    if (json.contains(QLatin1String("expirationDate")))
        expirationDate = dateFromJson(json.value(QLatin1String("expirationDate")));
    if (json.contains(QLatin1String("startDate")))
        startDate = dateFromJson(json.value(QLatin1String("startDate")));
    if (json.contains(QLatin1String("teacherId")))
        teacherId = QByteArray::fromHex(textFromJson(json, "teacherId").toLatin1());
    status = statusFromText(textFromJson(json, "courseStatus"));
}

int MCorvelCourse::statusFromText(const QString& text)
{
    static const char* const names[] = {"ACTIVE", "FUTURE", "ARCHIVED", "EXPIRED", "DELETED"};
    // The index of the matching name is the enum value, so the names must stay in enum order; no
    // match, empty text included, gives kUnknown.
    for (int i = 0; i < 5; ++i) {
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return kUnknown;
}

QString MCorvelCourse::statusText(int status)
{
    static const char* const texts[] = {"Active", "Future", "Archived", "Expired", "Deleted"};
    if (status >= 0 && status < 5)
        return QCoreApplication::translate("MCorvelCourse", texts[status]);
    return QCoreApplication::translate("MCorvelCourse", "Unknown");
}

QDate MCorvelCourse::lastDay() const
{
    // An invalid expiration date gives an invalid last day.
    return expirationDate.date().addDays(-1);
}

MCorvelCourseList::~MCorvelCourseList()
{
    deleteAll();
}

void MCorvelCourseList::deleteAll()
{
    qDeleteAll(m_courses);
    m_courses.clear();
}

void MCorvelCourseList::replaceFromJson(const QJsonArray& array)
{
    deleteAll();
    for (const QJsonValue& element : array)
        m_courses.append(new MCorvelCourse(element.toObject()));
    m_lastUpdate = MCorvelClock::now();
}

void MCorvelCourseList::appendFromJson(const QJsonObject& object)
{
    // Leaves the update time unchanged.
    m_courses.append(new MCorvelCourse(object));
}

void MCorvelCourseList::clear()
{
    deleteAll();
    m_lastUpdate = QDateTime();
}

double MCorvelCourseList::minutesSinceUpdate() const
{
    const QDateTime from =
        m_lastUpdate.isValid() ? m_lastUpdate : QDateTime(QDate(1970, 1, 5), QTime(1, 0));
    // Whole seconds divided by 60: 90 seconds gives 1.5 minutes.
    return from.secsTo(MCorvelClock::now()) / 60.0;
}

QList<MCorvelCourse*> MCorvelCourseList::currentCourses() const
{
    QList<MCorvelCourse*> result;
    for (MCorvelCourse* course : m_courses) {
        if (course->status == MCorvelCourse::kActive || course->status == MCorvelCourse::kFuture)
            result.append(course);
    }
    return result;
}

QList<MCorvelCourse*> MCorvelCourseList::cloneableCourses() const
{
    QList<MCorvelCourse*> result;
    for (MCorvelCourse* course : m_courses) {
        if (!course->courseId.isEmpty() && !course->title.isEmpty())
            result.append(course);
    }
    // The sort is stable, so titles that differ only in case keep their list order.
    std::stable_sort(result.begin(), result.end(), [](MCorvelCourse* a, MCorvelCourse* b) {
        return a->title.compare(b->title, Qt::CaseInsensitive) < 0;
    });
    return result;
}
