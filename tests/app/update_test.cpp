// The software update from the main window: the start-up check's schedule,
// the Help menu's command, the update-available dialog leading into the
// wizard, and handing the verified installer to the launcher.

#include "app/MainWindowForm.h"
#include "app_support.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "net/http/NetContext.h"
#include "net/update/MInstallerLauncher.h"
#include "net/update/MUpdateTrust.h"
#include "net/update/MWinUpdateAvailableDlg.h"
#include "net/update/MWinUpdateCheckTask.h"
#include "net/update/MWinUpdateWizard.h"
#include "support/net/MFakeHttpsServer.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

namespace update_test {

using namespace testnet;

namespace {

class FakeLauncher : public MInstallerLauncher
{
public:
    bool launch(const QString& path) override
    {
        paths << path;
        return result;
    }
    QStringList paths;
    bool result = true;
};

QByteArray installer()
{
    return QByteArray(30000, 'i') + "end";
}

// Acts on the next modal window of that class, once it shows.
template <class Window> void onModal(std::function<void(Window*)> act, int waited = 0)
{
    QTimer::singleShot(10, [act, waited] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            act(window);
        } else if (waited < 20000) {
            onModal<Window>(act, waited + 10);
        } else {
            ADD_FAILURE() << "no " << Window::staticMetaObject.className() << " opened";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
        }
    });
}

class Updates : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
        trust.install();
        launcher.install();
        net.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", server.port()});
        net.endpoints().setEndpoint(MServiceEndpoints::Download, {"localhost", server.port()});
        net.setTransferTimeout(3000);
        net.setInstallerTimeout(3000);
        // Installers go to a temporary folder of the test's own.
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        window->show();
    }
    void TearDown() override
    {
        qputenv("TMPDIR", m_oldTemp);
        EXPECT_EQ(server.plainConnections(), 0);
        MainWindowTest::TearDown();
    }
    QStringList installersLeft() const
    {
        QStringList found;
        QDirIterator it(m_temp.path(), {"*.msi"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    void publish(const QByteArray& version)
    {
        const QByteArray file = version + "\n/files/setup-2.53.msi\n/dl/setup-2.53.msi\nsha256=" +
                                QCryptographicHash::hash(installer(), QCryptographicHash::Sha256)
                                    .toHex() +
                                "\nsize=" + QByteArray::number(installer().size()) + "\n";
        server.route("/updates/TRV-X.txt", Response::text(file));
        server.route("/updates/TRV-X.txt.sig", Response::text(signWithUpdateKey(file)));
        server.route("/dl/setup-2.53.msi", Response::text(installer()));
    }
    int checks() const { return server.requestCount("/updates/TRV-X.txt"); }
    // Walks the wizard from wherever it is to its last page and presses the
    // page's Finish button.
    static void finishWizard(MWinUpdateWizard* wizard)
    {
        // The check may be over before this runs.
        if (wizard->currentId() == MWinUpdateWizard::CheckPage)
            ASSERT_TRUE(QTest::qWaitFor([wizard] { return wizard->currentId() != MWinUpdateWizard::CheckPage; },
                                        5000));
        if (wizard->currentId() == MWinUpdateWizard::AvailablePage)
            wizard->button(QWizard::NextButton)->click();
        ASSERT_TRUE(QTest::qWaitFor([wizard] { return wizard->page(wizard->currentId())->nextId() == -1
                                                       && wizard->currentId() != MWinUpdateWizard::DownloadPage; },
                                    5000));
        wizard->button(QWizard::FinishButton)->click();
    }

    MFakeHttpsServer server;
    LoopbackOnlyManager loopback;
    NetContext net{&loopback};
    MUpdateTrust trust{updatePublicKey()};
    FakeLauncher launcher;

private:
    QTemporaryDir m_temp;
    QByteArray m_oldTemp;
};

TEST_F(Updates, TheStartUpCheckRunsOnceAWeek)
{
    publish("2.52");
    const QDate today = QDate::currentDate();
    const struct
    {
        int autoCheck;
        QDate last;
        bool checks;
    } cases[] = {
        {1, QDate(), true},
        {1, today.addDays(-7), true},
        {1, today.addDays(-6), false},
        {1, today.addDays(3), false},
        // A clock once set far ahead must not stop the checks until then.
        {1, today.addDays(8), true},
        {0, QDate(), false},
    };
    for (const auto& c : cases) {
        rebuildWindow();
        appContext().preferences().autoCheckForUpdates = c.autoCheck;
        appContext().preferences().lastUpdateCheck = c.last;
        const int before = checks();
        window->applicationStartup();
        const auto tasks = window->findChildren<MWinUpdateCheckTask*>();
        ASSERT_EQ(tasks.size(), c.checks ? 1 : 0) << c.last.toString().toStdString();
        if (c.checks) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return tasks[0]->outcome != MWinUpdateCheckTask::NotFinished; }, 5000));
            EXPECT_EQ(tasks[0]->outcome, MWinUpdateCheckTask::UpToDate);
            EXPECT_EQ(checks(), before + 1);
            EXPECT_EQ(appContext().preferences().lastUpdateCheck, today);
        }
    }
}

TEST_F(Updates, TheHelpMenuCommandRunsTheWizard)
{
    QMenu* help = window->form().menuHelp;
    EXPECT_TRUE(help->actions().contains(window->form().actionCheckForUpdates));
    EXPECT_EQ(window->form().actionCheckForUpdates->text(), "Check for updates...");

    // Cancel while checking: nothing runs.
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/updates/TRV-X.txt", silent);
    onModal<MWinUpdateWizard>([this](MWinUpdateWizard* wizard) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return checks() == 1; }, 5000));
        wizard->button(QWizard::CancelButton)->click();
    });
    window->form().actionCheckForUpdates->trigger();
    EXPECT_TRUE(launcher.paths.isEmpty());

    // Found, downloaded, verified: the installer starts and the window closes.
    publish("2.53");
    addSet(2);
    document().setModified(false);
    onModal<MWinUpdateWizard>([](MWinUpdateWizard* wizard) { finishWizard(wizard); });
    window->form().actionCheckForUpdates->trigger();
    ASSERT_EQ(launcher.paths.size(), 1);
    EXPECT_TRUE(launcher.paths[0].endsWith("/setup-2.53.msi"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(document().setCount(), 0);
    // The installer's folder stays for the installer.
    EXPECT_EQ(installersLeft(), launcher.paths);
}

TEST_F(Updates, TheUpdateAvailableDialogLeadsToTheDownload)
{
    // A temporary folder whose path has blanks and quotes: the launcher
    // still gets it as one whole argument.
    QTemporaryDir odd;
    const QString folder = odd.filePath("my \"odd\" folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    qputenv("TMPDIR", QFile::encodeName(folder));

    publish("2.53");
    appContext().preferences().lastUpdateCheck = QDate();
    onModal<MWinUpdateAvailableDlg>([](MWinUpdateAvailableDlg* dialog) {
        EXPECT_EQ(dialog->form()->newVersion->text(), "Version 2.53 is now available.");
        onModal<MWinUpdateWizard>([](MWinUpdateWizard* wizard) {
            // On loopback the download may be over before this runs: ask
            // where the wizard began, not where it is.
            EXPECT_EQ(wizard->visitedIds().value(0), MWinUpdateWizard::DownloadPage);
            finishWizard(wizard);
        });
        dialog->form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    window->applicationStartup();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !launcher.paths.isEmpty(); }, 10000));
    EXPECT_EQ(checks(), 1); // no second check
    ASSERT_EQ(launcher.paths.size(), 1);
    EXPECT_TRUE(launcher.paths[0].startsWith(folder));
    EXPECT_EQ(MInstallerLauncher::arguments(launcher.paths[0]),
              QStringList({"/i", QDir::toNativeSeparators(launcher.paths[0])}));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Updates, WithoutAnInstallerServiceTheWindowStays)
{
    publish("2.53");
    addSet(3);
    document().setModified(false);
    MInstallerLauncher system; // the real one: none on this platform
    system.install();
    onModal<MWinUpdateWizard>([](MWinUpdateWizard* wizard) { finishWizard(wizard); });
    window->form().actionCheckForUpdates->trigger();
    EXPECT_TRUE(launcher.paths.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(document().setCount(), 1);
    // The unused installer went with the wizard.
    EXPECT_TRUE(installersLeft().isEmpty());
}

} // namespace

} // namespace update_test
