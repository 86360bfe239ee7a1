/*
 * Checks the course and option types without a network. The tests cover how a course reads itself
 * from a JSON object and how status texts map to codes and display names. They also cover how the
 * course list filters and ages against a clock the test controls. The last two cover how the
 * add-course dialog derives a last day from a start date and a semester count, and which members
 * the assignment options write to JSON.
 */
#include "net/assignments/MCorvelAddCourseDlg.h"
#include "net/assignments/MCorvelAssignmentOptions.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelCourse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace courses_test {

namespace {

// Returns an empty object for text that is not a JSON object.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Milliseconds since the epoch at local midnight of the given day, the form course dates arrive
// in.
qint64 localMs(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

TEST(CorvelCourse, ReadsEachMemberByItsType)
{
    // The extra member x is ignored, and the markup in the title is kept as plain text.
    const QByteArray full = "{\"courseId\":\"c-1\",\"title\":\"Algebra <b>II</b>\","
                            "\"expirationDate\":" +
                            QByteArray::number(localMs(2021, 1, 1)) +
                            ",\"startDate\":" + QByteArray::number(localMs(2020, 8, 20)) +
                            ",\"teacherId\":\"0aFF10\",\"courseStatus\":\"active\",\"x\":1}";
    const MCorvelCourse course(object(full.constData()));
    EXPECT_EQ(course.courseId, "c-1");
    EXPECT_EQ(course.title, "Algebra <b>II</b>");
    // lastDay is the day before the expiration date: an expiration of 2021-01-01 gives 2020-12-31.
    EXPECT_EQ(course.lastDay(), QDate(2020, 12, 31));
    EXPECT_EQ(course.startDate.date(), QDate(2020, 8, 20));
    // teacherId is decoded from hex in either case: 0aFF10 gives the three bytes 0x0a, 0xff and
    // 0x10.
    EXPECT_EQ(course.teacherId, QByteArray("\x0a\xff\x10", 3));
    // Status text matches regardless of case.
    EXPECT_EQ(course.status, MCorvelCourse::kActive);

    // Wrong types and missing members leave the defaults: a date that is
    // not a number is no date (not the first day of 1970).
    const MCorvelCourse odd(
        object("{\"courseId\":7,\"title\":null,\"expirationDate\":\"2021\","
               "\"startDate\":1e300,\"courseStatus\":3}"));
    EXPECT_EQ(odd.courseId, "");
    EXPECT_EQ(odd.title, "");
    EXPECT_FALSE(odd.expirationDate.isValid());
    EXPECT_FALSE(odd.lastDay().isValid());
    EXPECT_FALSE(odd.startDate.isValid());
    EXPECT_EQ(odd.status, MCorvelCourse::kUnknown);
    const MCorvelCourse empty{QJsonObject()};
    EXPECT_FALSE(empty.expirationDate.isValid());
    EXPECT_TRUE(empty.teacherId.isEmpty());
}

TEST(CorvelCourse, StatusCodesAndTexts)
{
    struct Row
    {
        const char* text;
        int code;
        const char* shown;
    };
    // Codes 0 to 4 are the known texts in any case. Any other text, including an empty one, is 5
    // and is shown as Unknown.
    const Row rows[] = {{"ACTIVE", 0, "Active"},     {"active", 0, "Active"},
                        {"Future", 1, "Future"},     {"ARCHIVED", 2, "Archived"},
                        {"expired", 3, "Expired"},   {"DELETED", 4, "Deleted"},
                        {"PAUSED", 5, "Unknown"},    {"", 5, "Unknown"}};
    for (const Row& row : rows) {
        EXPECT_EQ(MCorvelCourse::statusFromText(row.text), row.code) << row.text;
        EXPECT_EQ(MCorvelCourse::statusText(row.code), row.shown) << row.text;
    }
}

class CorvelCourseList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_now = QDateTime(QDate(2021, 3, 1), QTime(9, 0));
        // The list reads time through MCorvelClock, so tests set the time by moving m_now, and
        // TearDown clears the source.
        MCorvelClock::setSource([this] { return m_now; });
    }
    void TearDown() override { MCorvelClock::setSource(nullptr); }

    QDateTime m_now;
};

TEST_F(CorvelCourseList, FiltersCurrentAndCloneableCourses)
{
    MCorvelCourseList list;
    // A list that was never filled counts as more than a day old.
    EXPECT_GT(list.minutesSinceUpdate(), 1440);
    list.replaceFromJson(QJsonDocument::fromJson(R"([
        {"courseId":"a","title":"beta","courseStatus":"ACTIVE"},
        {"courseId":"b","title":"Alpha","courseStatus":"ARCHIVED"},
        {"title":"no id","courseStatus":"FUTURE"},
        {"courseId":"d","title":"gamma","courseStatus":"strange"},
        5,
        {"courseId":"e","courseStatus":"future"}
    ])").array());
    // All six entries are kept, even the number and the entries without an id.
    ASSERT_EQ(list.courses().size(), 6);
    EXPECT_EQ(list.minutesSinceUpdate(), 0.0);
    m_now = m_now.addSecs(90);
    // 90 s after the update reads as 1.5 minutes.
    EXPECT_EQ(list.minutesSinceUpdate(), 1.5);

    QStringList current;
    for (const MCorvelCourse* c : list.currentCourses())
        current << c->title + "/" + c->courseId;
    // Current courses are the active and future ones in list order, whether or not their id or
    // title is missing.
    EXPECT_EQ(current, QStringList({"beta/a", "no id/", "/e"}));
    QStringList cloneable;
    for (const MCorvelCourse* c : list.cloneableCourses())
        cloneable << c->courseId;
    // Cloneable courses leave out the future ones and come ordered by title: Alpha, beta, gamma.
    // An unknown status still counts.
    EXPECT_EQ(cloneable, QStringList({"b", "a", "d"}));

    const QDateTime updated = list.lastUpdate();
    list.appendFromJson(object("{\"courseId\":\"n\",\"title\":\"New\",\"courseStatus\":\"ACTIVE\"}"));
    EXPECT_EQ(list.courses().size(), 7);
    // Appending keeps the time of the last full replace.
    EXPECT_EQ(list.lastUpdate(), updated);
    list.clear();
    EXPECT_TRUE(list.courses().isEmpty());
    EXPECT_GT(list.minutesSinceUpdate(), 1440);
}

TEST(AddCourseDialog, LastDayCountsSemestersInMilliseconds)
{
    const QDate start(2021, 3, 1);
    // Both results fit 182 days per semester, with the last day one before the end. 2021-03-01
    // plus 182 days is 2021-08-30, so 8/29/21; plus 364 days is 2022-02-28, so 2/27/22.
    EXPECT_EQ(MCorvelAddCourseDlg::lastDayFor(start, 1).toString("M/d/yy"), "8/29/21");
    EXPECT_EQ(MCorvelAddCourseDlg::lastDayFor(start, 2).toString("M/d/yy"), "2/27/22");
}

TEST(AssignmentOptions, JsonLeavesOutWhatIsOff)
{
    struct Row
    {
        const char* name;
        std::function<void(MCorvelAssignmentOptions&)> set;
        const char* json;
    };
    // Output keys come sorted, as QJsonObject keeps them. Members that are off are left out rather
    // than written as false.
    const Row rows[] = {
        {"new", [](MCorvelAssignmentOptions&) {}, R"({"Content":"SameQuestions"})"},
        {"scrambled", [](MCorvelAssignmentOptions& o) { o.scrambleQuestions = o.scrambleChoices = true; },
         R"({"Content":"SameQuestions","ScrambleChoices":true,"ScrambleQuestions":true})"},
        {"different questions drop scrambling",
         [](MCorvelAssignmentOptions& o) {
             // Content 1 is DifferentQuestions, and with it the scramble flags are not written.
             o.content = 1;
             o.scrambleQuestions = o.scrambleChoices = true;
         },
         R"({"Content":"DifferentQuestions"})"},
        {"additional at 0 percent", [](MCorvelAssignmentOptions& o) { o.askAdditionalQuestions = true; },
         R"({"AdditionalQuestionsRule":{"PercentRequired":0},"AskAdditionalQuestions":true,"Content":"SameQuestions"})"},
        {"delay off keeps 10, unwritten", [](MCorvelAssignmentOptions& o) { o.setChoiceDelay(30); },
         R"({"Content":"SameQuestions"})"},
        {"delay on",
         [](MCorvelAssignmentOptions& o) {
             // With delays on, 30 is taken while 0 and -4 are ignored, so 30 is written.
             o.delayChoices = true;
             o.setChoiceDelay(30);
             o.setChoiceDelay(0);
             o.setChoiceDelay(-4);
             o.hideAnswers = true;
         },
         R"({"ChoiceDelay":30,"Content":"SameQuestions","DelayChoices":true,"HideAnswers":true})"},
    };
    for (const Row& row : rows) {
        MCorvelAssignmentOptions options;
        row.set(options);
        EXPECT_EQ(QJsonDocument(options.toJson()).toJson(QJsonDocument::Compact), row.json)
            << row.name;
    }
    MCorvelAssignmentOptions off;
    off.setChoiceDelay(30);
    // With delays off, setChoiceDelay changes nothing and the delay keeps its 10.
    EXPECT_EQ(off.choiceDelay, 10);
}

} // namespace

} // namespace courses_test
