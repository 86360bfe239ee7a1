/*
 * Tests MLogFile: filtering by minimum level, level tags, the indent prefix, the timestamp layout,
 * warnings sent to the application log, escaping with escapedForLog, failure on a path that cannot
 * be made, trimming a long file to its newest lines, and whole lines from many threads at once.
 * Each fixture test logs into a fresh QTemporaryDir under a nested folder the log must create
 * itself. linesOf reads the file back as lines.
 */
#include "object/MLogFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace log_test {

namespace {

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The final newline leaves an empty last element, which is dropped.
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct LogFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString path() const { return dir.filePath("sub/folder/test.log"); }
};

} // namespace

TEST_F(LogFixture, LevelsTagsAndPrefix)
{
    MLogFile log(CString(path()), 1, false);
    // Below the minimum level 1, a message is dropped and reported as success, and no file is
    // created yet.
    EXPECT_TRUE(log.add(0, "dropped"));
    EXPECT_FALSE(QFile::exists(path()));
    // Blank lines around the text are dropped. Levels 1, 2 and 3 get the tags (I), (W) and (!),
    // level 7 gets spaces, and the prefix follows the tag.
    EXPECT_TRUE(log.addText(1, "\nabc\n\n", true));
    log.appendToPrefix("   ");
    EXPECT_TRUE(log.add(2, "%s %i", "warned", 3));
    EXPECT_TRUE(log.add(3, "bad"));
    EXPECT_TRUE(log.add(7, "odd"));
    EXPECT_TRUE(log.removeFromPrefix("   "));
    EXPECT_EQ(linesOf(path()),
              (QStringList{"(I) abc", "(W)    warned 3", "(!)    bad", "       odd"}));
}

TEST_F(LogFixture, TimestampFormat)
{
    MLogFile log(CString(path()), 0, true);
    // With timestamps on, each line starts with six two-digit groups, then two spaces, then the
    // tag.
    log.add(1, "Loading from file - Begin");
    QStringList lines = linesOf(path());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(
        QRegExp("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  \\(I\\) Loading from file - Begin")
            .exactMatch(lines[0]))
        << lines[0].toStdString();
}

TEST_F(LogFixture, RemoveFromPrefix)
{
    MLogFile& app = applicationLog();
    CString saved = app.path();
    // The application log is pointed into the temporary folder so its warning can be read, and its
    // path is restored at the end.
    app.setPath(CString(dir.filePath("app.log")));
    MLogFile log(CString(path()), 1, false);
    EXPECT_FALSE(log.removeFromPrefix("   "));
    EXPECT_TRUE(linesOf(dir.filePath("app.log"))
                    .join("\n")
                    .contains("(W) MLogFile::removeFromPrefix: Unable to find '   ' at end of ''"));
    log.appendToPrefix("      ");
    // Removing three spaces from the six leaves three, and removing an empty string succeeds.
    EXPECT_TRUE(log.removeFromPrefix("   "));
    EXPECT_EQ(log.prefix(), "   ");
    EXPECT_TRUE(log.removeFromPrefix(""));
    app.setPath(saved);
}

TEST(EscapedForLog, ControlCharactersAndLengthTable)
{
    struct Case
    {
        const char* name;
        CString text;
        const char* logged;
    };
    const Case cases[] = {
        {"plain", "MTrigAnglesGeneratorTRV", "MTrigAnglesGeneratorTRV"},
        {"line breaks and tab", "a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {"other controls and DEL", "\x01\x1b[2J\x7f", "\\x01\\x1b[2J\\x7f"},
        {"a backslash stays readable", "C:\\x\\n", "C:\\\\x\\\\n"},
        {"letters beyond ASCII stay", "caf\xc3\xa9 \xce\xb8", "caf\xc3\xa9 \xce\xb8"},
        {"C1 control (next line)",
         "a\xc2\x85"
         "b",
         "a\\x85b"},
        {"line and paragraph separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\\u2028b\\u2029"},
        {"right-to-left override", "x\xe2\x80\xaey", "x\\u202ey"},
        {"bytes that are no UTF-8",
         "a\xff\xfe"
         "b",
         "a\xef\xbf\xbd\xef\xbf\xbd"
         "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapedForLog(c.text), CString(c.logged)) << c.name;

    // Exactly kMaxLoggedTextLength characters pass unchanged; one more is cut to the limit and
    // "..." is added.
    const CString exact(QByteArray(kMaxLoggedTextLength, 'x').constData());
    EXPECT_EQ(escapedForLog(exact), exact) << "nothing cut at the length";
    const CString longer = exact + "y";
    EXPECT_EQ(escapedForLog(longer), exact + "...");
    // A megabyte of line breaks: the cut counts characters read, and only
    // the beginning of the text is looked at.
    const CString breaks(QByteArray(1 << 20, '\n').constData());
    const CString logged = escapedForLog(breaks);
    // Each line break becomes the two characters \n, so kMaxLoggedTextLength breaks become twice
    // that many characters plus three for "...". With a limit of 3 the result is three escapes and
    // "...".
    EXPECT_EQ(logged.GetLength(), 2 * kMaxLoggedTextLength + 3);
    EXPECT_TRUE(logged.endsWith("..."));
    EXPECT_EQ(escapedForLog(breaks, 3), CString("\\n\\n\\n..."));
}

TEST_F(LogFixture, AnEscapedTextIsOneLineOfTheLog)
{
    MLogFile log(CString(path()), 0, false);
    const CString forged = "MFake\n(!) Program ending normally.\n(I) more";
    // Escaping keeps the forged lines inside one log line, so the file holds exactly one line.
    log.add(1, "A read-only question set of class '%s'", escapedForLog(forged).constData());
    EXPECT_EQ(linesOf(path()),
              QStringList{"(I) A read-only question set of class 'MFake\\n(!) Program ending "
                          "normally.\\n(I) more'"});
}

TEST_F(LogFixture, UnwritableFolderFails)
{
    // A plain file named "file" blocks creating the folder "file/inside", so add returns false.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MLogFile log(CString(dir.filePath("file/inside/x.log")), 0, false);
    EXPECT_FALSE(log.add(1, "nowhere"));
}

TEST_F(LogFixture, TrimKeepsTheNewestLines)
{
    {
        QDir().mkpath(dir.filePath("sub/folder"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 10,001 numbered lines are written first. After one add, the file keeps the marker, a
        // 32-dash rule, the lines "2" to "10000" (9,999 lines) and the new one: 10,002 lines.
        for (int i = 0; i < 10001; ++i)
            file.write(QByteArray::number(i) + "\n");
    }
    MLogFile log(CString(path()), 0, false);
    log.add(1, "next");
    QStringList lines = linesOf(path());
    ASSERT_EQ(lines.size(), 10002);
    EXPECT_EQ(lines[0], "...Beginning has been removed...");
    EXPECT_EQ(lines[1], QString(32, '-'));
    EXPECT_EQ(lines[2], "2");
    EXPECT_EQ(lines.last(), "(I) next");
}

TEST_F(LogFixture, ThreadsNeitherTearNorLoseLines)
{
    MLogFile log(CString(path()), 0, false);
    // 10,500 lines exceed the 10,000 kept, so trimming happens while threads are still writing.
    const int threads = 6, perThread = 1750; // 10,500 lines in all
    std::vector<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers.push_back(QThread::create([&log, t] {
            for (int i = 0; i < perThread; ++i)
                log.add(1, "thread %d line %05d end", t, i);
        }));
        workers.back()->start();
    }
    for (QThread* w : workers) {
        w->wait();
        delete w;
    }
    QStringList lines = linesOf(path());
    ASSERT_EQ(lines.size(), 10002);
    EXPECT_EQ(lines[0], "...Beginning has been removed...");
    QRegExp pattern("\\(I\\) thread (\\d) line (\\d{5}) end");
    std::map<int, int> last;
    int counted = 0;
    // Past the marker and the rule, every line must match in full, and each thread's numbers must
    // rise by exactly one, with no gaps or repeats.
    for (int i = 2; i < lines.size(); ++i) {
        ASSERT_TRUE(pattern.exactMatch(lines[i])) << "torn line: " << lines[i].toStdString();
        int t = pattern.cap(1).toInt(), n = pattern.cap(2).toInt();
        auto it = last.find(t);
        if (it != last.end()) {
            EXPECT_EQ(n, it->second + 1) << "thread " << t << " lost or repeated a line";
        }
        last[t] = n;
        ++counted;
    }
    EXPECT_EQ(counted, 10000);
    // Trimming drops the oldest lines, so each thread's last line, number 1749, survives.
    for (const auto& entry : last)
        EXPECT_EQ(entry.second, perThread - 1) << "each thread's newest line is kept";
}

} // namespace log_test
