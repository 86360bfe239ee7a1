// The update check: only a file signed with the pinned key is read, and
// only a plain installer path on a service host is ever used.

#include "net/update/MUpdateFile.h"
#include "net/update/MWinUpdateCheckTask.h"
#include "net/update/UpdateSchedule.h"
#include "object/MLogFile.h"
#include "update_support.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace check_task_test {

using namespace updatetest;

namespace {

// Adds to UpdateFixture one helper that runs a check to its end. Every test here builds its own
// MWinUpdateCheckTask with no parent against the fixture's loopback server.
class UpdateCheck : public UpdateFixture
{
protected:
    // Starts the task and spins the event loop until outcome leaves NotFinished. If the wait times
    // out, only the EXPECT fails, and the still unfinished outcome is returned, so the caller's
    // ASSERT_EQ reports it.
    MWinUpdateCheckTask::Outcome check(MWinUpdateCheckTask& task)
    {
        task.begin();
        EXPECT_TRUE(waitFor([&task] { return task.outcome != MWinUpdateCheckTask::NotFinished; }));
        return task.outcome;
    }
};

// The running version is 2.52, as the User-Agent shows, so a signed file naming 2.53 must offer
// the update.
TEST_F(UpdateCheck, ASignedNewerFileOffersTheUpdate)
{
    publish(updateFile("2.53", "/a/b.msi", "/c/d.msi"));
    MWinUpdateCheckTask task(nullptr);
    QStringList order;
    // The two lambdas record the order of the signals, which must be updateAvailable first and
    // then finished.
    QObject::connect(&task, &MWinUpdateCheckTask::updateAvailable, [&] { order << "available"; });
    QObject::connect(&task, &MWinUpdateCheckTask::finished, [&] { order << "finished"; });
    ASSERT_EQ(check(task), MWinUpdateCheckTask::UpdateAvailable);
    EXPECT_EQ(order, QStringList({"available", "finished"}));
    EXPECT_EQ(task.latestVersion.print(2).toQString(), "2.53");
    // The usable download path "/c/d.msi" is offered on the Download host, "localhost", and not on
    // the Web host that served the file.
    EXPECT_EQ(task.downloadUrl(), server.url("/c/d.msi", "localhost"));
    EXPECT_EQ(appContext().preferences().lastUpdateCheck, QDate::currentDate());
    // Exactly two requests are made: the file first and then its signature. The check itself never
    // asks for the installer.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].header("User-Agent"), "Updater for Worksheets (v2.52)");
    EXPECT_EQ(server.requests()[1].path, "/updates/TRV-X.txt.sig");
    EXPECT_EQ(installerRequests(), 0);
}

TEST_F(UpdateCheck, TheDownloadHostNeedsAPathOfFiveCharacters)
{
    publish(updateFile("2.53", "/a/b.msi", "/x.m"));
    MWinUpdateCheckTask task(nullptr);
    ASSERT_EQ(check(task), MWinUpdateCheckTask::UpdateAvailable);
    EXPECT_EQ(task.downloadUrl(), server.url("/a/b.msi", "127.0.0.1"));
}

TEST_F(UpdateCheck, TheRunningOrAnOlderVersionIsUpToDate)
{
    for (const char* version : {"2.52", "2.52.0.0", "2.51", "1.99"}) {
        // Clears the date on each pass, so the check must prove it stamps today again even when
        // the answer is "up to date".
        appContext().preferences().lastUpdateCheck = QDate();
        publish(updateFile(version, "/a/b.msi", "/c/d.msi"));
        MWinUpdateCheckTask task(nullptr);
        EXPECT_EQ(check(task), MWinUpdateCheckTask::UpToDate) << version;
        EXPECT_EQ(appContext().preferences().lastUpdateCheck, QDate::currentDate());
    }
}

// Every case must end Failed with no updateAvailable signal, no download URL and no stamped check
// date. It must never touch an installer.
TEST_F(UpdateCheck, AnythingButASignedUsableFileFails)
{
    const QByteArray good = updateFile("2.53", "/a/b.msi", "/c/d.msi");
    const QByteArray signature = signWithUpdateKey(good);
    QByteArray flippedFile = good;
    // Flips one bit of the version text. The file keeps its length, but the genuine signature no
    // longer matches it.
    flippedFile[2] = char(flippedFile[2] ^ 0x01);
    QByteArray flippedSignature = signature;
    // Flips one bit inside an otherwise genuine signature.
    flippedSignature[10] = char(flippedSignature[10] ^ 0x40);
    const QByteArray other = updateFile("2.54", "/a/b.msi", "/c/d.msi");
    // These three lines are correctly signed but lack the sha256 and size lines, so the parser,
    // not the signature, must refuse them.
    const QByteArray threeLines = "2.53\n/a/b.msi\n/c/d.msi\n";

    const struct
    {
        const char* name;
        QByteArray file;
        QByteArray signature;
    } cases[] = {
        {"unsigned", good, QByteArray()},
        {"byte flipped in the file", flippedFile, signature},
        {"byte flipped in the signature", good, flippedSignature},
        {"another file's signature", good, signWithUpdateKey(other)},
        {"signature as text", good, signature.toBase64()},
        {"three lines only", threeLines, signWithUpdateKey(threeLines)},
        {"version 0", updateFile("0", "/a/b.msi", "/c/d.msi"), QByteArray()},
        {"no path", updateFile("2.53", "", "/x.m"), QByteArray()},
        {"no size", "2.53\n/a/b.msi\n/c/d.msi\nsha256=" + QByteArray(64, 'a') + "\n", QByteArray()},
        {"short digest", "2.53\n/a/b.msi\n/c/d.msi\nsha256=abc\nsize=5\n", QByteArray()},
        {"size 0", "2.53\n/a/b.msi\n/c/d.msi\nsha256=" + QByteArray(64, 'a') + "\nsize=0\n",
         QByteArray()},
        {"host in the path", updateFile("2.53", "/a/b.msi", ".evil.example/x.msi"), QByteArray()},
        {"user in the path", updateFile("2.53", "/a/b.msi", "@evil.example/x.msi"), QByteArray()},
        {"parent folder", updateFile("2.53", "/a/b.msi", "/../x.msi"), QByteArray()},
        {"another host", updateFile("2.53", "/a/b.msi", "//h/x.msi"), QByteArray()},
        {"not an installer", updateFile("2.53", "/a/b.msi", "/x.exe"), QByteArray()},
        {"main path elsewhere", updateFile("2.53", "//evil.example/x.msi", "/x.m"), QByteArray()},
        {"five characters, not an installer", updateFile("2.53", "/a/b.msi", "/x.ms"),
         QByteArray()},
    };
    for (const auto& c : cases) {
        appContext().preferences().lastUpdateCheck = QDate();
        // For the unsigned case the file itself is served, but its signature path answers 404.
        const bool unsignedCase = QByteArray(c.name) == "unsigned";
        if (unsignedCase) {
            server.route("/updates/TRV-X.txt", Response::text(c.file));
            server.route("/updates/TRV-X.txt.sig", Response::text("", 404));
        } else {
            // An empty signature in the table means "sign it properly". Those cases must then fail
            // on their content alone.
            publish(c.file, c.signature.isEmpty() ? signWithUpdateKey(c.file) : c.signature);
        }
        MWinUpdateCheckTask task(nullptr);
        QSignalSpy available(&task, &MWinUpdateCheckTask::updateAvailable);
        EXPECT_EQ(check(task), MWinUpdateCheckTask::Failed) << c.name;
        EXPECT_TRUE(available.isEmpty()) << c.name;
        EXPECT_TRUE(task.downloadUrl().isEmpty()) << c.name;
        // An invalid date after a failure keeps the next check due.
        EXPECT_FALSE(appContext().preferences().lastUpdateCheck.isValid()) << c.name;
    }
    EXPECT_EQ(installerRequests(), 0);
}

TEST_F(UpdateCheck, ServerFaultsFail)
{
    // The same 10 MB is served once with its length and once without it. The check must fail
    // whether or not the size is announced.
    Response huge = Response::text(QByteArray(10 * 1024 * 1024, 'x'));
    Response hugeNoLength = huge;
    hugeNoLength.mode = Response::NoLength;
    // A byte now and then never lets the silence time-out end the check.
    Response trickle = Response::text("2.53\n");
    // A byte every 100 ms against a 500 ms request deadline: only the deadline can end this reply.
    // The deadline holds for every case of this test.
    trickle.mode = Response::Trickle;
    trickle.interval = 100;
    context.setRequestDeadline(500);
    const struct
    {
        const char* name;
        Response file;
    } cases[] = {
        {"404", Response::text("gone", 404)},
        {"10 MB", huge},
        {"10 MB without a length", hugeNoLength},
        {"redirect", Response::redirect("https://127.0.0.1:1/updates/TRV-X.txt")},
        {"trickled", trickle},
    };
    for (const auto& c : cases) {
        server.route("/updates/TRV-X.txt", c.file);
        MWinUpdateCheckTask task(nullptr);
        EXPECT_EQ(check(task), MWinUpdateCheckTask::Failed) << c.name;
        EXPECT_FALSE(appContext().preferences().lastUpdateCheck.isValid());
    }
}

// What the teacher is told and what the log keeps name the cause: a server
// too slow after its headers came is no unusable file, and a redirection,
// which is not followed, is no "No error".
TEST_F(UpdateCheck, AFailedCheckSaysWhyToTheTeacherAndTheLog)
{
    const QByteArray file = updateFile("2.53", "/a/b.msi", "/c/d.msi");
    Response stalled = Response::text(file);
    stalled.mode = Response::Stall;
    stalled.stallAfter = 5;
    Response trickle = Response::text(file);
    trickle.mode = Response::Trickle;
    trickle.interval = 50;
    Response stalledSignature = Response::text(signWithUpdateKey(file));
    stalledSignature.mode = Response::Stall;
    stalledSignature.stallAfter = 5;
    // A short deadline ends the stalls (the silence time-out is far
    // longer); the others have the whole default one.
    const int shortDeadline = 300;
    // The stalls get the short deadline so they end quickly. Every other case keeps the default
    // deadline, so it cannot fail for slowness.
    const int whole = NetContext::kDefaultRequestDeadline;
    const QString tooSlow = "The update server did not answer in time.";
    const struct
    {
        const char* name;
        Response file;
        // An empty signature reply serves the cases that must fail on the file itself.
        Response signature;
        int deadline;
        QString problem;
        const char* logged;
    } cases[] = {
        {"redirect", Response::redirect("https://127.0.0.1:1/elsewhere.txt"), Response::text(""),
         whole, "The update server answered with an error (HTTP Code 302).",
         "Update check failed: HTTP status 302, a redirection to "
         "https://127.0.0.1:1/elsewhere.txt, which is not followed"},
        {"stalled after the headers", stalled, Response::text(""), shortDeadline, tooSlow,
         "Update check failed: the server was too slow: the request's deadline passed"},
        {"trickled", trickle, Response::text(""), shortDeadline, tooSlow,
         "Update check failed: the server was too slow: the request's deadline passed"},
        // The file's own request may meet the short deadline on a busy
        // machine: either way the server was too slow.
        {"signature stalled after the headers", Response::text(file), stalledSignature,
         shortDeadline, tooSlow, "the server was too slow: the request's deadline passed"},
        {"no signature", Response::text(file), Response::text("gone", 404), whole,
         "The update server answered with an error (HTTP Code 404).",
         "Update check failed: no signature: HTTP status 404"},
        {"10 MB", Response::text(QByteArray(10 * 1024 * 1024, 'x')), Response::text(""), whole,
         "The update information from the server could not be used.",
         "Update check failed: the reply was larger than allowed"},
    };
    // Each case reads the application log only from the size it had before the task began. This
    // way only the lines that check wrote are matched.
    QFile log(applicationLog().path().toQString());
    for (const auto& c : cases) {
        context.setRequestDeadline(c.deadline);
        server.route("/updates/TRV-X.txt", c.file);
        server.route("/updates/TRV-X.txt.sig", c.signature);
        const qint64 logged = QFileInfo(log).size();
        MWinUpdateCheckTask task(nullptr);
        ASSERT_EQ(check(task), MWinUpdateCheckTask::Failed) << c.name;
        // The message shown to the teacher only has to begin with the expected text, since it may
        // carry more after it.
        EXPECT_TRUE(task.problem.startsWith(c.problem))
            << c.name << ": " << task.problem.toStdString();
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.name;
        ASSERT_TRUE(log.seek(logged));
        const QString lines = QString::fromUtf8(log.readAll());
        log.close();
        EXPECT_TRUE(lines.contains(QLatin1String(c.logged)))
            << c.name << ": " << lines.toStdString();
        // No log line of a failed check may say "No error", which is the redirect case's risk.
        EXPECT_FALSE(lines.contains("No error")) << c.name;
    }
}

TEST_F(UpdateCheck, CancelDuringTheRequestAndAfterTheEnd)
{
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/updates/TRV-X.txt", silent);
    MWinUpdateCheckTask task(nullptr);
    QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
    task.begin();
    // Waits until the server has seen the request, so the cancel lands while the request is open
    // and not before it is sent.
    ASSERT_TRUE(waitFor([this] { return !server.requests().isEmpty(); }));
    task.cancel();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    // A cancel during the request ends with finished and the Cancelled outcome.
    EXPECT_EQ(task.outcome, MWinUpdateCheckTask::Cancelled);

    publish(updateFile("2.53", "/a/b.msi", "/c/d.msi"));
    MWinUpdateCheckTask done(nullptr);
    ASSERT_EQ(check(done), MWinUpdateCheckTask::UpdateAvailable);
    // Once an outcome is set, cancel must leave it as it was.
    done.cancel();
    EXPECT_EQ(done.outcome, MWinUpdateCheckTask::UpdateAvailable);
}

TEST(UpdateSchedule, AWeekBetweenChecks)
{
    // The rule is seven days, worked from a fixed "today". An invalid date is due. Seven or more
    // days ago is due, six is not. A date after today stays not due up to seven days ahead, and
    // from eight days ahead it is due again.
    const QDate today(2026, 3, 10);
    const struct
    {
        QDate last;
        bool due;
    } cases[] = {
        {QDate(), true},
        {today.addDays(-7), true},
        {today.addDays(-6), false},
        {today.addDays(-400), true},
        {today, false},
        {today.addDays(3), false},
        {today.addDays(7), false},
        {today.addDays(8), true},
        {today.addDays(3650), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateCheckDue(c.last, today), c.due) << c.last.toString().toStdString();
}

// The reader sees every line the network gives it: cut files, binary
// noise and lines far longer than the read pieces are refused cleanly.
TEST(UpdateFile, HostileInput)
{
    const QByteArray good = updateFile("2.53", "/files/setup-2.53.msi", "/c/d.msi");
    MUpdateFile file;
    // The installer's name comes from the main path, "/files/setup-2.53.msi", even though the
    // download path is set.
    ASSERT_TRUE(file.read(good));
    EXPECT_EQ(file.installerFileName(), "setup-2.53.msi");
    // The size line must read back as the installer's 40000 bytes.
    EXPECT_EQ(file.size, installerBytes().size());
    // Tries every prefix of the good file, up to the one missing its last two bytes. A prefix may
    // read as usable only if it reaches past the first digit after "size=".
    for (int cut = 0; cut < good.size() - 1; ++cut) {
        MUpdateFile part;
        // Every cut before the size's last digit is unusable; none crashes.
        const bool usable = part.read(good.left(cut));
        if (usable) {
            EXPECT_GT(cut, good.lastIndexOf("size=") + 5);
        }
    }
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 151 + 17) & 0xff));
    EXPECT_FALSE(file.read(noise));
    // One line of 100000 nines with no newline at all.
    EXPECT_FALSE(file.read(QByteArray(100000, '9')));
    // A download path of 5000 slashes is far longer than a read piece.
    EXPECT_FALSE(file.read("2.53\n/a/b.msi\n" + QByteArray(5000, '/') + ".msi\nsha256=" +
                           QByteArray(64, 'a') + "\nsize=5\n"));
    // A version and a size too large for their numbers, with an empty download line.
    EXPECT_FALSE(file.read("99999999999999999999.5\n/a/b.msi\n\nsha256=" + QByteArray(64, 'a') +
                           "\nsize=999999999999\n"));

    // Line 3's name when line 2 is empty.
    ASSERT_TRUE(file.read(updateFile("2.53", "", "/dl/setup-2.53.msi")));
    EXPECT_EQ(file.installerFileName(), "setup-2.53.msi");
}

} // namespace

} // namespace check_task_test
