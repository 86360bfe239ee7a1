// The online service's readers of what the service sends: the sign-in
// token's expiry, and the course list and a new course from JSON. The first
// byte picks the reader; the rest is its input.

#include "net/assignments/MCorvelCourse.h"
#include "net/assignments/MCorvelToken.h"
#include "object/MLogFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        applicationLog().setMinimumLevel(4);
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] % 2 == 0) {
        const MCorvelTokenExpiry read = readWebTokenExpiry(QString::fromUtf8(bytes));
        // Accepted: a valid expiry and no error; refused: a reason.
        if (read.ok ? (!read.error.isEmpty() || !read.expiry.isValid()) : read.error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    MCorvelCourseList list;
    if (document.isArray())
        list.replaceFromJson(document.array());
    else
        list.appendFromJson(document.object());
    for (const MCorvelCourse* course : list.currentCourses()) {
        (void)course->lastDay();
        (void)course->statusDisplay();
    }
    (void)list.cloneableCourses();
    return 0;
}
