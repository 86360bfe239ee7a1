// The shell's doors to the network services: the Help menu's feedback form,
// the start-up look at the notifications feed and the General page's proxy
// link.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "app/prefs/MPreferencePageGeneral.h"
#include "document/MPreferences.h"
#include "net/feedback/MFeedbackDlg.h"
#include "net/http/NetContext.h"
#include "net/proxy/MConfigureProxy.h"
#include "net/proxy/ProxySettings.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyQuery>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTextEdit>
#include <QTimer>

namespace network_services_test {

namespace {

// Reads from byte offset start to the end, or returns empty if the log cannot be opened. Used with
// logSize taken just before an action, it yields only that action's lines.
QString logSince(qint64 start)
{
    QFile file(applicationLog().path().toQString());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    file.seek(start);
    return QString::fromUtf8(file.readAll());
}

qint64 logSize()
{
    // The log size before an action, as a byte offset for logSince.
    return QFile(applicationLog().path().toQString()).size();
}

// A network context whose web host is a loopback port nobody listens on:
// every send is refused at once, and nothing leaves the machine.
class RefusingNetwork
{
public:
    // Binds a server to a free loopback port, reads the port and closes the server. The port is
    // then known to be unused, and connections to it are refused.
    RefusingNetwork()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        // Points the web endpoint at that closed port.
        m_context.endpoints().setEndpoint(MServiceEndpoints::Web, {QStringLiteral("127.0.0.1"), port});
        // The 2000 ms limit bounds any send that is not refused right away.
        m_context.setTransferTimeout(2000);
    }

private:
    // Declared before m_context, so the manager is built first and destroyed after the context
    // that was given its address.
    QNetworkAccessManager m_manager;
    NetContext m_context{&m_manager};
};

// Answers the next message box (and only a message box: the form under it
// is modal too) once it is open; gives up after a few seconds.
void whenMessageBox(std::function<void(QMessageBox*)> answer, int triesLeft = 500)
{
    // Polls every 10 ms; the default 500 tries give up after about five seconds with a test
    // failure.
    QTimer::singleShot(10, [answer, triesLeft] {
        // Only the topmost modal widget is checked; any modal that is not a message box, such as
        // the feedback form under it, is passed over.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(box);
            return;
        }
        if (triesLeft > 0)
            whenMessageBox(answer, triesLeft - 1);
        else
            ADD_FAILURE() << "no message box opened";
    });
}

} // namespace

TEST_F(MainWindowTest, FeedbackOpensFromTheHelpMenu)
{
    QAction* action = window->form().actionFeedback;
    EXPECT_EQ(action->text(), QStringLiteral("Send feedback..."));
    EXPECT_TRUE(window->form().menuHelp->actions().contains(action));

    RefusingNetwork network;
    const char* const message = "The unit circle questions are great.";
    // The button to press on the address question, and whether a send and its warning follow.
    struct Case
    {
        const char* answer;
        bool sent;
    };
    // No address in the text: No and Cancel keep the form as it was; Yes
    // sends, the send is refused, and the form stays with its text.
    for (const Case& c : {Case{"No", false}, Case{"Cancel", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.answer);
        QStringList seen;
        QString keptText;
        bool keptOpen = false;
        whenModal([&](QWidget* modal) {
            auto* feedback = qobject_cast<MFeedbackDlg*>(modal);
            ASSERT_NE(feedback, nullptr);
            EXPECT_EQ(feedback->windowTitle(), QStringLiteral("Send Feedback"));
            EXPECT_EQ(feedback->parentWidget(), window.get());
            // The text contains no email address, which makes sending ask the "No Email Address"
            // question.
            feedback->form().message->setPlainText(message);
            // Registered before the click because the question opens inside it.
            whenMessageBox([&](QMessageBox* question) {
                seen << question->windowTitle();
                if (c.sent) {
                    // Only Yes sends, so the refusal warning is expected only then. Its handler
                    // must exist before Yes is pressed.
                    whenMessageBox([&](QMessageBox* warning) {
                        seen << warning->windowTitle() << warning->text();
                        pressButton(warning, QStringLiteral("OK"));
                    });
                }
                pressButton(question, QLatin1String(c.answer));
            });
            feedback->form().sendButton->click();
            // Read after the send returns: whatever the answer, the form must still be open with
            // its text.
            keptOpen = feedback->isVisible();
            keptText = feedback->form().message->toPlainText();
            // Cancelling the form lets action->trigger() below return.
            pressButton(feedback, QStringLiteral("Cancel"));
        });
        action->trigger();
        EXPECT_TRUE(keptOpen);
        EXPECT_EQ(keptText, QLatin1String(message));
        ASSERT_EQ(seen.value(0), QStringLiteral("No Email Address"));
        if (c.sent) {
            EXPECT_EQ(seen.value(1), QStringLiteral("Feedback Not Sent"));
            // The refusal from the closed port must reach the teacher in the warning.
            EXPECT_TRUE(seen.value(2).contains(QStringLiteral("Connection refused")));
        } else {
            EXPECT_EQ(seen.size(), 1);
        }
    }
}

TEST(NotificationCheck, WhenTheCheckIsDue)
{
    // A fixed day keeps the cases independent of the clock.
    const QDate today(2026, 12, 15);
    // Traced: no date, any past date and today are all due. One to seven days ahead is not due.
    // Eight days or more ahead is due, so a next-check date beyond a week is not trusted.
    const std::pair<QDate, bool> cases[] = {
        {QDate(), true},
        {today.addDays(-30), true},
        {today, true},
        {today.addDays(1), false},
        {today.addDays(7), false},
        // A clock once set years ahead must not silence the feed until then.
        {today.addDays(8), true},
        {today.addYears(5), true},
    };
    for (const auto& [next, due] : cases)
        EXPECT_EQ(MainWindow::notificationCheckDue(next, today), due) << next.toString().toStdString();
}

TEST_F(MainWindowTest, NotificationsAreCheckedOnlyWhenWantedAndDue)
{
    MPreferences& preferences = appContext().preferences();
    struct Case
    {
        int show;
        QDate next;
        const char* logged;
        bool started;
    };
    // Cases are relative to the real date, as checkForNotifications is called without a date.
    const QDate today = QDate::currentDate();
    const Case cases[] = {
        {0, QDate(), "Not checking for notifications.  The option is off.", false},
        {1, today.addDays(3), "Not checking for notifications.  It hasn't been long enough.", false},
        {1, today.addYears(3), "Checking for notifications", true},
        {1, QDate(), "Checking for notifications", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Each case starts from a newly built window, so notificationsTask reflects only this
        // case's call.
        rebuildWindow();
        preferences.showNotifications = c.show;
        preferences.nextNotificationCheck = c.next;
        // The log offset is taken just before the call, so only its lines are searched.
        const qint64 start = logSize();
        window->checkForNotifications();
        EXPECT_TRUE(logSince(start).contains(QLatin1String(c.logged)));
        // A task exists exactly when a check was started.
        EXPECT_EQ(window->notificationsTask() != nullptr, c.started);
    }
    // Turned back on and made due, so that only the update check can hold the feed back at
    // start-up.
    preferences.showNotifications = 1;
    preferences.nextNotificationCheck = QDate();

    // At start-up the update check goes first; while it runs, the feed waits
    // for another day.
    rebuildWindow();
    // The update preferences are saved here and restored at the end.
    const int autoCheck = preferences.autoCheckForUpdates;
    const QDate lastCheck = preferences.lastUpdateCheck;
    preferences.autoCheckForUpdates = 1;
    // No date recorded means the update check logs that it never ran.
    preferences.lastUpdateCheck = QDate();
    const qint64 start = logSize();
    window->applicationStartup();
    // Lets the start-up work that was queued run before the log is read.
    processEvents();
    const QString log = logSince(start);
    EXPECT_LT(log.indexOf(QLatin1String("Never checked for updates")),
              log.indexOf(QLatin1String("Not checking for notifications because we're checking for updates.")));
    // indexOf gives -1 for a missing line. This check keeps the order check above from passing on
    // an absent update line.
    EXPECT_GE(log.indexOf(QLatin1String("Never checked for updates")), 0);
    EXPECT_EQ(window->notificationsTask(), nullptr);
    window->hide();
    preferences.autoCheckForUpdates = autoCheck;
    preferences.lastUpdateCheck = lastCheck;
}

// Each test gets an in-memory secret store, no session proxy password and no "Proxy" settings
// group, so nothing stored earlier leaks in.
class ProxyLinkTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The previous store is kept so TearDown can put it back.
        m_savedStore = MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        clearSessionProxyPassword();
        QSettings().remove(QStringLiteral("Proxy"));
    }

    void TearDown() override
    {
        // Clears any system proxy lookup a test installed, before the store is restored.
        setSystemProxyQuery(nullptr);
        MSecretStore::replaceInstance(std::move(m_savedStore));
        MainWindowTest::TearDown();
    }

    // Opens the dialog through the General page's link and lets `act` work
    // on it.
    void throughTheLink(const std::function<void(MConfigureProxy*)>& act)
    {
        // A copy of the preferences, so the page cannot change the application's own.
        MPreferences preferences = appContext().preferences();
        MPreferencePageGeneral page(&preferences, window.get());
        // The link must be showing for the click through it to make sense.
        ASSERT_FALSE(page.form().proxySettings->isHidden());
        bool opened = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<MConfigureProxy*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The dialog must be parented to the page that opened it.
            EXPECT_EQ(dialog->parentWidget(), &page);
            opened = true;
            act(dialog);
        });
        // Emitted directly, as a click on the link would; the link text itself is not checked.
        emit page.form().proxySettings->linkActivated(QStringLiteral("1"));
        EXPECT_TRUE(opened);
    }

    QNetworkAccessManager m_manager;
    std::unique_ptr<MSecretStore> m_savedStore;
};

TEST_F(ProxyLinkTest, OkStoresAndAppliesCancelDoesNot)
{
    // A context over m_manager, so the proxy the dialog applies can be read from that manager.
    NetContext context(&m_manager);
    throughTheLink([](MConfigureProxy* dialog) {
        const MConfigureProxyForm& f = dialog->form();
        f.useCustom->click();
        f.usrHost->setText(QStringLiteral("proxy.school.test"));
        f.usrPort->setText(QStringLiteral("3128"));
        f.usrUserName->setText(QStringLiteral("teacher"));
        f.usrPassword->setText(QStringLiteral("s3cret!"));
        f.buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    // OK writes the choice to settings, writes no Proxy/Design key, and applies the host and
    // password to the manager.
    EXPECT_EQ(QSettings().value(QStringLiteral("Proxy/ProxyChoice")).toInt(), 2);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Proxy/Design")));
    EXPECT_EQ(m_manager.proxy().hostName(), QStringLiteral("proxy.school.test"));
    EXPECT_EQ(m_manager.proxy().password(), QStringLiteral("s3cret!"));

    // Choosing no proxy and then cancelling leaves both the stored choice and the manager's proxy
    // as OK set them.
    throughTheLink([](MConfigureProxy* dialog) {
        dialog->form().noProxy->click();
        dialog->form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(QSettings().value(QStringLiteral("Proxy/ProxyChoice")).toInt(), 2);
    EXPECT_EQ(m_manager.proxy().hostName(), QStringLiteral("proxy.school.test"));
}

TEST_F(ProxyLinkTest, TheSystemSectionCollapsesWithoutASystemProxy)
{
    NetContext context(&m_manager);
    // With no system proxy found, the label says none was detected and the host row is hidden.
    setSystemProxyQuery([](const QNetworkProxyQuery&) { return QList<QNetworkProxy>(); });
    int collapsedHeight = 0;
    throughTheLink([&](MConfigureProxy* dialog) {
        EXPECT_EQ(dialog->form().useSystem->text(), QStringLiteral("Use system proxy (None detected)"));
        EXPECT_TRUE(dialog->form().sysHost->isHidden());
        // The height is recorded so the next case can show that the section grows.
        collapsedHeight = dialog->height();
        dialog->reject();
    });
    // With a system proxy found, its host is shown and the dialog is taller than before.
    setSystemProxyQuery([](const QNetworkProxyQuery&) {
        return QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("system.proxy.test"), 8080)};
    });
    throughTheLink([&](MConfigureProxy* dialog) {
        EXPECT_EQ(dialog->form().useSystem->text(), QStringLiteral("Use system proxy"));
        EXPECT_EQ(dialog->form().sysHost->text(), QStringLiteral("system.proxy.test"));
        EXPECT_GT(dialog->height(), collapsedHeight);
        dialog->reject();
    });
}

} // namespace network_services_test
