// The update wizard along each of its paths, and the update-available
// dialog, offscreen against the loopback server.

#include "net/update/MWinUpdateAvailableDlg.h"
#include "net/update/MWinUpdateCheckTask.h"
#include "net/update/MWinUpdateWizard.h"
#include "support/widget_fit.h"
#include "update_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>

namespace wizard_test {

using namespace updatetest;

namespace {

// The installer files anywhere below the temporary folder.
QStringList installersLeft()
{
    QStringList found;
    // Searches the temporary path and all folders below it for *.msi files. Under this test
    // environment that path is the run's own folder.
    QDirIterator it(QDir::tempPath(), {"*.msi"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

QStringList visibleButtons(QWizard& wizard)
{
    // Lists the shown standard buttons in the order Back, Next, Commit, Finish, Cancel. Absent or
    // hidden buttons are skipped.
    QStringList texts;
    for (auto which : {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton,
                       QWizard::FinishButton, QWizard::CancelButton}) {
        QAbstractButton* button = wizard.button(which);
        if (button && button->isVisible())
            texts << button->text();
    }
    return texts;
}

class UpdateWizard : public UpdateFixture
{
protected:
    void TearDown() override
    {
        UpdateFixture::TearDown();
        // After the base checks, no installer file may remain once the wizards of a test are
        // destroyed.
        EXPECT_TRUE(installersLeft().isEmpty()) << installersLeft().join(' ').toStdString();
    }

    // A finished check that found 2.53.
    void foundUpdate(MWinUpdateCheckTask& task, const QByteArray& mainPath = "/files/setup-2.53.msi",
                     const QByteArray& downloadPath = "/dl/setup-2.53.msi")
    {
        // Publishes with the genuine signature, so the task must find the update. An ASSERT here
        // ends only this helper, not the calling test.
        publish(updateFile("2.53", mainPath, downloadPath));
        task.begin();
        ASSERT_TRUE(waitFor([&task] { return task.outcome != MWinUpdateCheckTask::NotFinished; }));
        ASSERT_EQ(task.outcome, MWinUpdateCheckTask::UpdateAvailable);
    }
    static bool reaches(QWizard& wizard, int page)
    {
        // Spins the event loop until the wizard shows the page with that id, or the wait runs out.
        return waitFor([&wizard, page] { return wizard.currentId() == page; });
    }
    static QLabel* label(QWizard& wizard, const char* name)
    {
        // Looks up the label by object name on the current page only. findChild gives nullptr when
        // it is not there.
        return wizard.currentPage()->findChild<QLabel*>(name);
    }
};

TEST_F(UpdateWizard, FromTheCheckToTheSavedInstaller)
{
    const struct
    {
        const char* downloadPath;
        const char* host;
        const char* fetched;
    } cases[] = {
        {"/dl/setup-2.53.msi", "localhost", "/dl/setup-2.53.msi"},
        {"/x.m", "127.0.0.1", "/files/setup-2.53.msi"},
    };
    for (const auto& c : cases) {
        publish(updateFile("2.53", "/files/setup-2.53.msi", c.downloadPath));
        // The installer is served only at the path the case expects to be fetched, so a fetch from
        // the wrong path cannot succeed.
        server.route(c.fetched, Response::text(installerBytes()));
        // With no task given, the wizard runs its own check and starts on CheckPage.
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CheckPage);
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::AvailablePage));
        EXPECT_EQ(label(wizard, "newVersion")->text(), "Version 2.53 is now available.");
        EXPECT_EQ(label(wizard, "currentVersion")->text(), "You are using version 2.52.");
        EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled());
        EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), "Download");
        writeShot(&wizard, "wizard-1-update-available.png");

        // The Next button, labelled "Download", starts the download. SuccessPage comes only after
        // the installer is saved.
        wizard.button(QWizard::NextButton)->click();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::SuccessPage));
        EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), "Quit && Install Update");
        writeShot(&wizard, "wizard-5-success.png");
        const QString path = wizard.installerPath();
        EXPECT_EQ(QFileInfo(path).fileName(), "setup-2.53.msi");
        // Both cases save under the temporary path with the name from the main path,
        // "setup-2.53.msi".
        EXPECT_TRUE(path.startsWith(QDir::tempPath()));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), installerBytes());

        // The last request is the installer's fetch.
        const Request& fetch = server.requests().last();
        EXPECT_EQ(fetch.path, c.fetched);
        // startsWith, because the Host header can carry the port after the name.
        EXPECT_TRUE(fetch.header("Host").startsWith(c.host)) << fetch.header("Host").constData();
        EXPECT_EQ(fetch.header("User-Agent"), "Updater downloading for Worksheets (v2.52)");

        wizard.button(QWizard::FinishButton)->click();
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
    }
    // The wizards are gone, and with them the unused installers.
}

TEST_F(UpdateWizard, UpToDateAndFailedChecks)
{
    // A file naming the running version leads to UpToDatePage.
    publish(updateFile("2.52", "/a/b.msi", "/c/d.msi"));
    {
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::UpToDatePage));
        EXPECT_EQ(label(wizard, "label")->text(), "Your software is already up-to-date.");
        writeShot(&wizard, "wizard-2-up-to-date.png");
        EXPECT_FALSE(wizard.button(QWizard::BackButton)->isEnabled());
    }
    server.route("/updates/TRV-X.txt", Response::text("gone", 404));
    MWinUpdateWizard wizard(nullptr, nullptr);
    wizard.show();
    ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage));
    EXPECT_EQ(label(wizard, "version")->text(), "This is version 2.52.");
    // The failed check knows of no update, so the "knowNothing" text shows and the
    // "updateAvailable" one stays hidden.
    EXPECT_TRUE(label(wizard, "knowNothing")->isVisible());
    EXPECT_FALSE(label(wizard, "updateAvailable")->isVisible());
    // Close is the only button left to the teacher.
    EXPECT_EQ(visibleButtons(wizard), QStringList{"Close"});
    writeShot(&wizard, "wizard-4-cannot-connect-check.png");
    EXPECT_TRUE(wizard.installerPath().isEmpty());
}

// The cannot-connect page says in words why the check or the download
// could not go on, above its link to the web page.
TEST_F(UpdateWizard, TheCannotConnectPageSaysWhy)
{
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        const char* says;
    } checks[] = {
        {"host not found",
         [this] {
             // A name under ".invalid" never resolves, so the host cannot be found.
             context.endpoints().setEndpoint(MServiceEndpoints::Web,
                                             {"updates.example.invalid", server.port()});
         },
         "The update server could not be found (host not found). Check that this computer is "
         "connected to the internet"},
        {"nothing listening",
         [this] { context.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", 1}); },
         "The update server refused the connection or broke it off."},
        {"404", [this] { server.route("/updates/TRV-X.txt", Response::text("gone", 404)); },
         "The update server answered with an error (HTTP Code 404)."},
        {"wrong signature",
         [this] {
             const QByteArray file = updateFile("2.53", "/a/b.msi", "/c/d.msi");
             // The signature belongs to the file plus one byte, so it never matches what is
             // served.
             publish(file, signWithUpdateKey(file + "x"));
         },
         "The update information from the server could not be used."},
    };
    for (const auto& c : checks) {
        // Each pass first restores a good file and the Web endpoint, so only the one fault that
        // arrange adds applies.
        publish(updateFile("2.53", "/a/b.msi", "/c/d.msi"));
        context.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", server.port()});
        c.arrange();
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage)) << c.name;
        QLabel* reason = label(wizard, "reason");
        ASSERT_TRUE(reason) << c.name;
        EXPECT_TRUE(reason->isVisible()) << c.name;
        EXPECT_TRUE(reason->text().startsWith(QLatin1String(c.says)))
            << c.name << ": " << reason->text().toStdString();
        EXPECT_TRUE(label(wizard, "knowNothing")->isVisible()) << c.name;
    }
    // Restores the Web host before the download part, which needs a good check.
    context.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", server.port()});

    // A download that failed says so too, beside the link to the download.
    MWinUpdateCheckTask task(nullptr);
    foundUpdate(task);
    server.route("/dl/setup-2.53.msi", Response::text("gone", 404));
    // Given a found update, the wizard goes straight to the download. The 404 there yields a
    // reason ending in "Try again later." and the "updateAvailable" text.
    MWinUpdateWizard wizard(nullptr, &task);
    wizard.show();
    ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage));
    EXPECT_EQ(label(wizard, "reason")->text(),
              "The update server answered with an error (HTTP Code 404). Try again later.");
    EXPECT_TRUE(label(wizard, "updateAvailable")->isVisible());
}

// A download the deadline cut off after the headers came says the server
// was too slow, and one redirected elsewhere says how the server answered;
// neither says the update was not the one announced.
TEST_F(UpdateWizard, AFailedDownloadSaysHowTheServerFailed)
{
    const QByteArray installer(100, 'i');
    Response stall = Response::text(installer);
    stall.mode = Response::Stall;
    // 100 installer bytes, with the reply stalled after 10 of them.
    stall.stallAfter = 10;
    // A short deadline ends the stall (the silence time-out is far longer).
    const struct
    {
        const char* name;
        Response answer;
        int deadline;
        const char* says;
    } cases[] = {
        {"stalled after the headers", stall, 300,
         "The update server did not answer in time. Check the internet connection, then try "
         "again."},
        {"redirected", Response::redirect("https://127.0.0.1:1/elsewhere.msi"),
         NetContext::kDefaultRequestDeadline,
         "The update server answered with an error (HTTP Code 302). Try again later."},
    };
    for (const auto& c : cases) {
        // The check runs with the default deadline. The case's deadline is set only after it, so
        // only the download can meet the short one.
        context.setRequestDeadline(NetContext::kDefaultRequestDeadline);
        publish(updateFile("2.53", "/files/setup-2.53.msi", "/dl/setup-2.53.msi", installer));
        MWinUpdateCheckTask task(nullptr);
        task.begin();
        ASSERT_TRUE(waitFor([&task] { return task.outcome != MWinUpdateCheckTask::NotFinished; }));
        ASSERT_EQ(task.outcome, MWinUpdateCheckTask::UpdateAvailable) << c.name;
        server.route("/dl/setup-2.53.msi", c.answer);
        context.setRequestDeadline(c.deadline);
        MWinUpdateWizard wizard(nullptr, &task);
        wizard.show();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage)) << c.name;
        EXPECT_EQ(label(wizard, "reason")->text(), c.says) << c.name;
        EXPECT_TRUE(wizard.installerPath().isEmpty()) << c.name;
    }
}

TEST_F(UpdateWizard, ADownloadThatIsNotTheSignedInstallerLeavesNothing)
{
    const QByteArray right = installerBytes();
    QByteArray wrong = right;
    // The wrong bytes differ from the right ones by one bit at byte 100 and have the same length,
    // so only the digest can tell them apart.
    wrong[100] = char(wrong[100] ^ 0x20);
    Response early = Response::text(right);
    early.mode = Response::CloseEarly;
    // The connection is closed after 1000 bytes.
    early.stallAfter = 1000;
    // Extra bytes beyond the signed size are sent without a length, so the excess shows only while
    // reading.
    Response noLength = Response::text(right + "more");
    noLength.mode = Response::NoLength;
    const struct
    {
        const char* name;
        Response answer;
    } cases[] = {
        {"wrong bytes", Response::text(wrong)},
        {"longer", Response::text(right + "x")},
        {"longer without a length", noLength},
        {"shorter", Response::text(right.left(right.size() - 1))},
        {"closed early", early},
        {"404", Response::text("gone", 404)},
    };
    for (const auto& c : cases) {
        MWinUpdateCheckTask task(nullptr);
        foundUpdate(task);
        server.route("/dl/setup-2.53.msi", c.answer);
        MWinUpdateWizard wizard(nullptr, &task);
        wizard.show();
        // Started with a found update: no second check.
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::DownloadPage) << c.name;
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage)) << c.name;
        EXPECT_TRUE(label(wizard, "updateAvailable")->isVisible()) << c.name;
        EXPECT_FALSE(label(wizard, "knowNothing")->isVisible()) << c.name;
        // With an update known, the page hides the "knowNothing" text and the version line.
        EXPECT_FALSE(label(wizard, "version")->isVisible()) << c.name;
        EXPECT_TRUE(wizard.installerPath().isEmpty()) << c.name;
        // No file may remain right after each failed download, not only when the test ends.
        EXPECT_TRUE(installersLeft().isEmpty()) << c.name;
        if (QByteArray(c.name) == "404")
            writeShot(&wizard, "wizard-4-cannot-connect-download.png");
    }
}

TEST_F(UpdateWizard, CancelWhileCheckingOrDownloading)
{
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/updates/TRV-X.txt", silent);
    {
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        // Exactly one request means the wizard's check is still in flight when Cancel is clicked.
        ASSERT_TRUE(waitFor([this] { return server.requests().size() == 1; }));
        writeShot(&wizard, "wizard-0-checking.png");
        wizard.button(QWizard::CancelButton)->click();
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        // The wizard's own check task must end Cancelled.
        ASSERT_TRUE(waitFor([&wizard] { return wizard.task != nullptr; }));
        EXPECT_EQ(wizard.task->outcome, MWinUpdateCheckTask::Cancelled);
    }

    MWinUpdateCheckTask task(nullptr);
    foundUpdate(task);
    Response stall = Response::text(installerBytes());
    stall.mode = Response::Stall;
    // The reply stalls after 20000 of the 40000 installer bytes, so the download hangs half done.
    stall.stallAfter = 20000;
    server.route("/dl/setup-2.53.msi", stall);
    MWinUpdateWizard wizard(nullptr, &task);
    wizard.show();
    // Waits until the installer is requested, so the cancel happens during the download.
    ASSERT_TRUE(waitFor([this] { return installerRequests() == 1; }));
    auto* page = qobject_cast<MWinUpdateWizardPageDownload*>(wizard.currentPage());
    ASSERT_TRUE(page);
    // The toolkit's client does not always hand over the bytes before a
    // stall ends, so the bar is shown when they came and not required.
    if (waitFor([page] { return page->progressBar->value() == 20000; }, 1000)) {
        EXPECT_EQ(page->progressBar->maximum(), installerBytes().size());
    }
    writeShot(&wizard, "wizard-3-downloading.png");
    EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::DownloadPage);
    wizard.button(QWizard::CancelButton)->click();
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    // Gives the events that follow the cancel 20 ms to run before the checks that nothing was
    // kept.
    QTest::qWait(20);
    EXPECT_TRUE(wizard.installerPath().isEmpty());
    EXPECT_TRUE(installersLeft().isEmpty());
}

TEST_F(UpdateWizard, AStalledInstallerTimesOut)
{
    // An installer that sends 100 bytes and then falls silent must be ended by the 200 ms
    // installer time-out.
    context.setInstallerTimeout(200);
    MWinUpdateCheckTask task(nullptr);
    foundUpdate(task);
    Response stall = Response::text(installerBytes());
    stall.mode = Response::Stall;
    stall.stallAfter = 100;
    server.route("/dl/setup-2.53.msi", stall);
    MWinUpdateWizard wizard(nullptr, &task);
    wizard.show();
    EXPECT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage));
}

// Each page shows all of its text, the wrapped reasons and links at their
// full height, at the default font and at a large one, as reached and with
// the wizard shrunk to its smallest.
TEST_F(UpdateWizard, EveryPageShowsItsWholeText)
{
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        bool withUpdate;
        int page;
    } paths[] = {
        {"up to date", [this] { publish(updateFile("2.52", "/a/b.msi", "/c/d.msi")); }, false,
         MWinUpdateWizard::UpToDatePage},
        // The longest reason, beside the link to the web page.
        {"check failed",
         [this] {
             context.endpoints().setEndpoint(MServiceEndpoints::Web,
                                             {"updates.example.invalid", server.port()});
         },
         false, MWinUpdateWizard::CannotConnectPage},
        {"update available", [] {}, false, MWinUpdateWizard::AvailablePage},
        {"download failed",
         [this] { server.route("/dl/setup-2.53.msi", Response::text("gone", 404)); }, true,
         MWinUpdateWizard::CannotConnectPage},
        {"downloaded",
         [this] { server.route("/dl/setup-2.53.msi", Response::text(installerBytes())); }, true,
         MWinUpdateWizard::SuccessPage},
    };
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        for (const auto& path : paths) {
            const std::string where = std::string(path.name) + " at " + font.name();
            // Restores the Web host on each pass, since "check failed" points it at a name that
            // never resolves.
            context.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", server.port()});
            MWinUpdateCheckTask task(nullptr);
            // With withUpdate the task checks first and the wizard starts with the download.
            // Otherwise 2.53 is published and the wizard checks by itself.
            if (path.withUpdate)
                foundUpdate(task);
            else
                publish(updateFile("2.53", "/files/setup-2.53.msi", "/dl/setup-2.53.msi"));
            path.arrange();
            MWinUpdateWizard wizard(nullptr, path.withUpdate ? &task : nullptr);
            wizard.show();
            ASSERT_TRUE(reaches(wizard, path.page)) << where;
            QCoreApplication::processEvents();
            EXPECT_EQ(testfit::cutOffText(wizard), testfit::kAllShown) << where;
            if (path.page == MWinUpdateWizard::CannotConnectPage)
                writeShot(&wizard, QString("fit-%1-%2.png").arg(path.name).arg(points));
            // Shrinks the wizard to the smallest size it allows. The text must still show whole.
            wizard.resize(1, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(testfit::cutOffText(wizard), testfit::kAllShown) << where << ", shrunk";
        }
    }
}

TEST_F(UpdateWizard, TheUpdateAvailableDialog)
{
    const struct
    {
        bool stop;
        bool accept;
        int autoCheck;
    } cases[] = {{true, false, 0}, {true, true, 0}, {false, false, 1}, {false, true, 1}};
    for (const auto& c : cases) {
        // Starts from the opposite of the expected value, so the final check proves the dialog
        // wrote it.
        appContext().preferences().autoCheckForUpdates = c.stop ? 1 : 0;
        {
            MWinUpdateAvailableDlg dialog(nullptr);
            dialog.setVersion("2.53");
            auto* form = dialog.form();
            EXPECT_EQ(form->newVersion->text(), "Version 2.53 is now available.");
            EXPECT_EQ(form->currentVersion->text(), "You are using version 2.52.");
            EXPECT_EQ(form->buttonBox->button(QDialogButtonBox::Ok)->text(), "Update Now");
            // exec blocks in its own loop. The action runs once the dialog shows as modal, ticks
            // or clears the box and presses the case's button.
            whenModal([&c, form, &dialog](QWidget*) {
                if (c.stop && c.accept)
                    writeShot(&dialog, "update-available.png");
                form->stopAutoChecks->setChecked(c.stop);
                form->buttonBox->button(c.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                    ->click();
            });
            EXPECT_EQ(dialog.exec(), c.accept ? QDialog::Accepted : QDialog::Rejected);
        }
        // The preference is read after the dialog is destroyed at the end of its block.
        EXPECT_EQ(appContext().preferences().autoCheckForUpdates, c.autoCheck);
    }
}

} // namespace

} // namespace wizard_test
