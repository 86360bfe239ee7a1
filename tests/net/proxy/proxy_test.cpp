/*
 * Checks how the proxy choice is read from the "Proxy" settings group, turned into the network
 * manager's proxy and edited in the configure dialog, with the password kept only in the secret
 * store. Each test gets a fresh in-memory store whose failing and held modes stand for a broken or
 * slow store, a system proxy answer the test sets in m_systemAnswer, and a loopback-only manager.
 * Store calls answer later, so tests call settle to let the answers arrive and their callbacks run
 * before checking what was kept. The session password, which holds a password for one run when the
 * store fails, is cleared between tests, and clearing it mid-test stands for starting the program
 * again. Results are read from the manager's proxy, the settings and their raw file, visible
 * message boxes and the log written since SetUp.
 */
#include "net/http/NetContext.h"
#include "net/proxy/MConfigureProxy.h"
#include "net/proxy/ProxySettings.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"
#include "support/event_loop_turns.h"
#include "support/net/MFakeHttpsServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace proxy_test {

namespace {

MMemorySecretStore& memoryStore()
{
    // A reference dynamic_cast throws std::bad_cast if the installed store is not the memory one,
    // so no test silently checks a different store.
    return dynamic_cast<MMemorySecretStore&>(MSecretStore::instance());
}

// Lets the secret store answer what it was asked, and the answers land.
void settle()
{
    // Pending store requests are given up to 2000 to finish, then processEvents runs the callbacks
    // they queued.
    MSecretStore::instance().finishPending(2000);
    QCoreApplication::processEvents();
}

// Keeps the password as the dialog's OK does; whether the store kept it.
bool keepPassword(const QString& password)
{
    bool stored = false;
    // The callback writes a local through a reference, so settle runs it before this function
    // returns.
    storeProxyPassword(password, nullptr, [&stored](bool kept) { stored = kept; });
    settle();
    return stored;
}

// The messages telling the teacher that the password lasts this run only.
int notKeptMessages()
{
    int count = 0;
    // Only visible boxes with exactly the not-kept text count, so closed boxes and other messages
    // are ignored.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->text() == proxyPasswordNotKeptText())
            ++count;
    }
    return count;
}

void closeMessages()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget))
            widget->close();
    }
    // Deferred deletions run now, so closed boxes that were scheduled for deletion are gone before
    // the next count of top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every test starts from an empty "Proxy" group, an empty working store, no
// system proxy and its own loopback-only network context.
class ProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(QStringLiteral("Proxy"));
        // sync writes the removal out, so settingsFile later reads a file without leftovers from
        // earlier tests.
        QSettings().sync();
        // A new store per test drops the passwords and the failing or held modes left by the one
        // before.
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        clearSessionProxyPassword();
        // Every system proxy query is answered with m_systemAnswer, which stays empty until a test
        // fills it; an empty answer reads as no system proxy.
        setSystemProxyQuery([this](const QNetworkProxyQuery&) { return m_systemAnswer; });
        m_context = std::make_unique<NetContext>(&m_manager);
        // The log's size marks where newLog starts, so searches see only this test's lines.
        m_logStart = QFile(logPath()).size();
    }

    void TearDown() override
    {
        closeMessages();
        m_context.reset();
        setSystemProxyQuery(nullptr);
        clearSessionProxyPassword();
    }

    static QString logPath() { return applicationLog().path().toQString(); }
    QString newLog() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        file.seek(m_logStart < 0 ? 0 : m_logStart);
        return QString::fromUtf8(file.readAll());
    }
    static QByteArray settingsFile()
    {
        // sync flushes pending writes, so the bytes read are what the settings hold now; tests
        // search them for passwords that must never be written there.
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every key goes under "Proxy/", the group that SetUp empties.
    static void store(const QString& key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/") + key, value);
    }
    static QVariant stored(const QString& key)
    {
        return QSettings().value(QStringLiteral("Proxy/") + key);
    }

    QList<QNetworkProxy> m_systemAnswer;
    testnet::LoopbackOnlyManager m_manager;
    std::unique_ptr<NetContext> m_context;
    qint64 m_logStart = 0;
};

TEST_F(ProxyTest, StoredCustomProxyReadsBack)
{
    struct Case
    {
        QVariant type;
        QVariant port;
        QNetworkProxy::ProxyType wantedType;
        quint16 wantedPort;
    };
    // Any type but 0 is HTTP; a port that is no port (out of range, not a
    // number) reads as 0 instead of being cut to 16 bits.
    const Case cases[] = {
        {0, 1080, QNetworkProxy::Socks5Proxy, 1080},  {1, 3128, QNetworkProxy::HttpProxy, 3128},
        {5, 8080, QNetworkProxy::HttpProxy, 8080},    {-1, 65535, QNetworkProxy::HttpProxy, 65535},
        {0, 70000, QNetworkProxy::Socks5Proxy, 0},    {0, "abc", QNetworkProxy::Socks5Proxy, 0},
        {QVariant(), QVariant(), QNetworkProxy::Socks5Proxy, 0},
    };
    // Each case writes all four keys again, so nothing carries over from the case before, and host
    // and user read back unchanged whatever the type and port. An invalid QVariant for both reads
    // like type 0 with port 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toString().toStdString() + " / " + c.port.toString().toStdString());
        store("HostName", "proxy.school.test");
        store("UserName", "teacher");
        store("Type", c.type);
        store("Port", c.port);
        const QNetworkProxy proxy = loadProxySettings();
        EXPECT_EQ(proxy.type(), c.wantedType);
        EXPECT_EQ(proxy.port(), c.wantedPort);
        EXPECT_EQ(proxy.hostName(), "proxy.school.test");
        EXPECT_EQ(proxy.user(), "teacher");
    }
}

TEST_F(ProxyTest, SystemProxyPrefersSocksThenHttp)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, "http.proxy.test", 3128);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, "socks.proxy.test", 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, "cache.proxy.test", 80);

    // A caching proxy is passed over even when it comes first: SOCKS5 wins when present, plain
    // HTTP otherwise, and with neither the result has NoProxy type, an empty host and port 0.
    m_systemAnswer = {caching, http, socks};
    EXPECT_EQ(querySystemProxy().hostName(), "socks.proxy.test");
    m_systemAnswer = {caching, http};
    EXPECT_EQ(querySystemProxy().hostName(), "http.proxy.test");
    m_systemAnswer = {caching, QNetworkProxy(QNetworkProxy::NoProxy)};
    const QNetworkProxy none = querySystemProxy();
    EXPECT_EQ(none.type(), QNetworkProxy::NoProxy);
    EXPECT_TRUE(none.hostName().isEmpty());
    EXPECT_EQ(none.port(), 0);
}

TEST_F(ProxyTest, ApplyFollowsTheStoredChoiceAndHidesThePassword)
{
    // Choice 0 uses no proxy, 1 uses the system proxy (or none when the system has none), 2 uses
    // the stored custom proxy with its password, and any other value changes nothing.
    store("HostName", "proxy.school.test");
    store("Port", 3128);
    store("Type", 1);
    store("UserName", "teacher");
    // The later password check means something only if the store really kept the password.
    ASSERT_TRUE(keepPassword("s3cret!"));
    m_systemAnswer = {QNetworkProxy(QNetworkProxy::HttpProxy, "system.proxy.test", 8080)};

    store("ProxyChoice", 0);
    applyProxySettings();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);

    store("ProxyChoice", 1);
    applyProxySettings();
    EXPECT_EQ(m_manager.proxy().hostName(), "system.proxy.test");

    m_systemAnswer.clear();
    // This is still choice 1, but the system now answers nothing, so applying falls back to no
    // proxy.
    applyProxySettings();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);

    store("ProxyChoice", 2);
    applyProxySettings();
    // The custom password comes from the store, so it can be checked only after the store has
    // answered.
    settle();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(m_manager.proxy().hostName(), "proxy.school.test");
    EXPECT_EQ(m_manager.proxy().password(), "s3cret!");

    // An unknown choice leaves the manager as it was.
    store("ProxyChoice", 7);
    applyProxySettings();
    EXPECT_EQ(m_manager.proxy().hostName(), "proxy.school.test");

    const QString log = newLog();
    EXPECT_TRUE(log.contains("Proxy selection: None"));
    EXPECT_TRUE(log.contains("Using the system proxy"));
    EXPECT_TRUE(log.contains("No system proxy detected.  Not using a proxy"));
    EXPECT_TRUE(log.contains("Using a custom proxy"));
    EXPECT_TRUE(log.contains("Host: 'proxy.school.test'  /  Port: 3128  /  Type: HTTP  /  "
                             "User Name: 'teacher'  /  Password: '***'"));
    // The log masks the password as three stars and never contains it.
    EXPECT_FALSE(log.contains("s3cret!"));
}

TEST_F(ProxyTest, AFailingStoreKeepsThePasswordForThisRunOnly)
{
    // When the store fails, the password is still used for this run; the store ends up with
    // nothing and the settings file never holds it.
    memoryStore().setFailing(true);
    store("ProxyChoice", 2);
    store("HostName", "proxy.school.test");
    store("Port", 3128);
    EXPECT_FALSE(keepPassword("s3cret!"));
    applyProxySettings();
    settle();
    EXPECT_EQ(m_manager.proxy().password(), "s3cret!");
    EXPECT_TRUE(newLog().contains("secret store unavailable"));

    // The next run has no password, and says why.
    clearSessionProxyPassword();
    applyProxySettings();
    settle();
    EXPECT_TRUE(m_manager.proxy().password().isEmpty());
    EXPECT_EQ(newLog().count("secret store unavailable"), 2);
    // With failing turned off, the store is shown to hold no entry at all.
    memoryStore().setFailing(false);
    EXPECT_EQ(memoryStore().size(), 0);
    EXPECT_FALSE(settingsFile().contains("s3cret"));
}

// --- the dialog ---

QList<QWidget*> customWidgets(const MConfigureProxyForm& f)
{
    // The labels and fields of the custom section, which are expected to be enabled or disabled
    // together.
    return {f.usrHostLabel, f.usrHost,      f.usrUserNameLabel, f.usrUserName, f.usrPortlabel,
            f.usrPort,      f.usrPassLabel, f.usrPassword,      f.usrTypeLabel, f.usrType};
}

QList<QWidget*> systemWidgets(const MConfigureProxyForm& f)
{
    // The same list for the system section, which shows the detected proxy.
    return {f.sysHostLabel, f.sysHost, f.sysPortLabel, f.sysPort, f.sysTypeLabel, f.sysType};
}

void clickOk(MConfigureProxy& dialog)
{
    // Clicks the real OK button so that the dialog's own accept path runs, including its checks.
    dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
}

TEST_F(ProxyTest, FirstOpeningOffersTheSystemProxy)
{
    // With no stored choice and a detected system proxy, the dialog starts on the system proxy and
    // shows its host, port and type. The custom type combo starts on Socks5, and the custom fields
    // are empty and disabled.
    m_systemAnswer = {QNetworkProxy(QNetworkProxy::Socks5Proxy, "socks.proxy.test", 1080)};
    MConfigureProxy dialog;
    const MConfigureProxyForm& f = dialog.form();
    EXPECT_TRUE(f.useSystem->isChecked());
    EXPECT_EQ(f.useSystem->text(), "Use system proxy");
    EXPECT_EQ(f.sysHost->text(), "socks.proxy.test");
    EXPECT_EQ(f.sysPort->text(), "1080");
    EXPECT_EQ(f.sysType->text(), "Socks5");
    EXPECT_EQ(f.usrType->currentText(), "Socks5");
    for (QLineEdit* field : {f.usrHost, f.usrPort, f.usrUserName, f.usrPassword})
        EXPECT_TRUE(field->text().isEmpty());
    for (QWidget* widget : customWidgets(f))
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    for (QWidget* widget : systemWidgets(f))
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    // The maximum height equals the size hint, so the dialog cannot be stretched taller, and it
    // has no context help button.
    EXPECT_EQ(dialog.maximumHeight(), dialog.sizeHint().height());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);

    // Choosing custom swaps which section is enabled.
    f.useCustom->click();
    for (QWidget* widget : customWidgets(f))
        EXPECT_TRUE(widget->isEnabled());
    for (QWidget* widget : systemWidgets(f))
        EXPECT_FALSE(widget->isEnabled());
}

TEST_F(ProxyTest, WithoutASystemProxyTheSectionCollapses)
{
    // With no system proxy, the label says none was detected, the grid layout is gone and the
    // system fields are hidden.
    MConfigureProxy dialog;
    const MConfigureProxyForm& f = dialog.form();
    EXPECT_EQ(f.useSystem->text(), "Use system proxy (None detected)");
    EXPECT_EQ(f.gridLayout, nullptr);
    for (QWidget* widget : systemWidgets(f))
        EXPECT_TRUE(widget->isHidden());

    // Choosing it still stores 1; the program then uses no proxy.
    store("ProxyChoice", 0);
    MConfigureProxy again;
    again.form().useSystem->click();
    // OK from a dialog opened on choice 0 stores 1 and applies it at once; with nothing detected,
    // the manager then uses no proxy.
    clickOk(again);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 1);
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);
}

TEST_F(ProxyTest, StoredTypeFiveShowsAndAppliesHttp)
{
    // Type 5 is not 0, so it shows as HTTP in the combo and is applied as HTTP, as in the
    // read-back cases.
    store("ProxyChoice", 2);
    store("HostName", "proxy.school.test");
    store("Port", 3128);
    store("Type", 5);
    MConfigureProxy dialog;
    EXPECT_TRUE(dialog.form().useCustom->isChecked());
    EXPECT_EQ(dialog.form().usrType->currentText(), "HTTP");
    EXPECT_TRUE(dialog.form().usrHost->isEnabled());
    applyProxySettings();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::HttpProxy);
}

TEST_F(ProxyTest, OkKeepsThePasswordInTheSecretStoreOnly)
{
    // A scrambled password from an earlier version goes once the dialog is
    // accepted.
    store("Design", QByteArray("\x13\x37scrambled"));
    MConfigureProxy dialog;
    // settle lets the dialog's read of the stored password answer before the fields are set.
    settle();
    const MConfigureProxyForm& f = dialog.form();
    f.useCustom->click();
    f.usrHost->setText("127.0.0.1");
    f.usrPort->setText("3128");
    // Index 1 of the type combo is HTTP: it is stored as type 1 and applied as an HTTP proxy.
    f.usrType->setCurrentIndex(1);
    f.usrUserName->setText("teacher");
    // The password has a space, a plus and non-ASCII UTF-8 bytes, and it must come back unchanged
    // from the store while staying out of the settings file and the log.
    f.usrPassword->setText("pa ss+w\xc3\xb6rd");
    clickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 2);
    EXPECT_EQ(stored("HostName").toString(), "127.0.0.1");
    EXPECT_EQ(stored("Port").toInt(), 3128);
    EXPECT_EQ(stored("Type").toInt(), 1);
    EXPECT_EQ(stored("UserName").toString(), "teacher");
    // The old key is gone both from the settings and from the raw file.
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    const QByteArray file = settingsFile();
    EXPECT_FALSE(file.contains("Design"));
    EXPECT_FALSE(file.contains("pa ss"));
    // In use at once, kept when the store has answered.
    EXPECT_EQ(m_manager.proxy().password(), QString::fromUtf8("pa ss+w\xc3\xb6rd"));
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::HttpProxy);
    settle();
    EXPECT_EQ(memoryStore().value(kProxyPasswordKey), QString::fromUtf8("pa ss+w\xc3\xb6rd"));
    EXPECT_EQ(m_manager.proxy().password(), QString::fromUtf8("pa ss+w\xc3\xb6rd"));
    EXPECT_FALSE(newLog().contains("pa ss"));
    EXPECT_EQ(notKeptMessages(), 0);
    // The field let go of it.
    EXPECT_TRUE(f.usrPassword->text().isEmpty());

    // Shown again the next time; an emptied password leaves the store.
    MConfigureProxy again;
    settle();
    // The reopened dialog shows the kept password only after the store has answered.
    EXPECT_EQ(again.form().usrPassword->text(), QString::fromUtf8("pa ss+w\xc3\xb6rd"));
    again.form().usrPassword->clear();
    clickOk(again);
    settle();
    EXPECT_FALSE(memoryStore().contains(kProxyPasswordKey));
}

TEST_F(ProxyTest, AFailingStorePersistsNoPasswordAndSaysSo)
{
    // With a failing store, OK still succeeds and the password is used for this run. None of the
    // password reaches the store or the settings file, and the failure is logged.
    memoryStore().setFailing(true);
    MConfigureProxy dialog;
    settle();
    const MConfigureProxyForm& f = dialog.form();
    f.useCustom->click();
    f.usrHost->setText("127.0.0.1");
    f.usrPort->setText("3128");
    f.usrPassword->setText("s3cret!");
    clickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The teacher hears it once the store has answered.
    EXPECT_EQ(notKeptMessages(), 0);
    settle();
    EXPECT_EQ(notKeptMessages(), 1);
    EXPECT_EQ(m_manager.proxy().password(), "s3cret!");
    EXPECT_FALSE(settingsFile().contains("s3cret"));
    EXPECT_FALSE(QSettings().contains("Proxy/Design"));
    memoryStore().setFailing(false);
    EXPECT_EQ(memoryStore().size(), 0);
    EXPECT_TRUE(newLog().contains("secret store unavailable"));
}

// The teacher hears once a run, in plain words, that the password is not
// kept; the log keeps its own line at every failure.
TEST_F(ProxyTest, APasswordNotKeptIsToldOnceARun)
{
    memoryStore().setFailing(true);
    const QString text = proxyPasswordNotKeptText();
    EXPECT_TRUE(text.at(0).isUpper()) << text.toStdString();
    EXPECT_FALSE(text.contains("secret store", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains("proxy password")) << text.toStdString();
    auto okWithPassword = [this](const QString& password) {
        MConfigureProxy dialog;
        settle();
        const MConfigureProxyForm& f = dialog.form();
        f.useCustom->click();
        f.usrHost->setText("127.0.0.1");
        f.usrPort->setText("3128");
        f.usrPassword->setText(password);
        // setModified marks the field as edited, as typing would; setText alone leaves that flag
        // false.
        f.usrPassword->setModified(true);
        clickOk(dialog);
        settle();
        const int shown = notKeptMessages();
        closeMessages();
        return shown;
    };
    // Only the first failure in a run shows the message; later OKs in the same run show none.
    EXPECT_EQ(okWithPassword("first"), 1);
    EXPECT_EQ(okWithPassword("second"), 0);
    EXPECT_EQ(okWithPassword("third"), 0);
    // The first dialog's read of the stored password, and each OK's write.
    EXPECT_EQ(newLog().count("secret store unavailable"), 4);
    EXPECT_EQ(m_manager.proxy().password(), "third");
    // The next run tells it again.
    clearSessionProxyPassword();
    // Clearing the session password stands for a new run, so the message shows again.
    EXPECT_EQ(okWithPassword("fourth"), 1);
    memoryStore().setFailing(false);
}

TEST_F(ProxyTest, NoProxyAfterACustomOneKeepsItsValues)
{
    // Choosing no proxy stores choice 0 but leaves the stored custom host, port, type, user and
    // password alone, so a later dialog shows them all when custom is chosen again.
    store("ProxyChoice", 2);
    store("HostName", "proxy.school.test");
    store("Port", 3128);
    store("Type", 1);
    store("UserName", "teacher");
    ASSERT_TRUE(keepPassword("s3cret!"));

    MConfigureProxy dialog;
    dialog.form().noProxy->click();
    // The custom fields are disabled as soon as no proxy is chosen.
    EXPECT_FALSE(dialog.form().usrHost->isEnabled());
    clickOk(dialog);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 0);
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);

    MConfigureProxy again;
    settle();
    const MConfigureProxyForm& f = again.form();
    EXPECT_TRUE(f.noProxy->isChecked());
    f.useCustom->click();
    EXPECT_EQ(f.usrHost->text(), "proxy.school.test");
    EXPECT_EQ(f.usrPort->text(), "3128");
    EXPECT_EQ(f.usrType->currentText(), "HTTP");
    EXPECT_EQ(f.usrUserName->text(), "teacher");
    EXPECT_EQ(f.usrPassword->text(), "s3cret!");
}

TEST_F(ProxyTest, OkRefusesAMissingHostOrAPortThatIsNoPort)
{
    struct Case
    {
        const char* host;
        const char* port;
        bool hostMarked;
        bool portMarked;
    };
    // A missing host, or a port that is not a number or lies outside 1 to 65535 (0, -1 and 70000
    // are all refused), keeps the dialog open, marks each bad field with a style sheet and stores
    // nothing.
    const Case cases[] = {
        {"proxy.school.test", "", false, true}, {"", "3128", true, false}, {"", "", true, true},
        {"proxy.school.test", "70000", false, true}, {"proxy.school.test", "abc", false, true},
        {"proxy.school.test", "0", false, true},     {"proxy.school.test", "-1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + ":" + c.port);
        MConfigureProxy dialog;
        const MConfigureProxyForm& f = dialog.form();
        f.useCustom->click();
        f.usrHost->setText(c.host);
        f.usrPort->setText(c.port);
        clickOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(f.usrHost->styleSheet().isEmpty(), !c.hostMarked);
        EXPECT_EQ(f.usrPort->styleSheet().isEmpty(), !c.portMarked);
        // Neither the choice nor the port is written when OK is refused.
        EXPECT_FALSE(QSettings().contains("Proxy/ProxyChoice"));
        EXPECT_FALSE(QSettings().contains("Proxy/Port"));

        // Leaving the custom choice takes the borders away.
        f.useSystem->click();
        EXPECT_TRUE(f.usrHost->styleSheet().isEmpty());
        EXPECT_TRUE(f.usrPort->styleSheet().isEmpty());
    }

    // Typed, letters do not even get in.
    MConfigureProxy dialog;
    dialog.form().useCustom->click();
    // insert goes through the field's validator as typing does, so the letters are dropped and the
    // field stays empty.
    dialog.form().usrPort->setFocus();
    for (const char* key : {"a", "b", "c"})
        dialog.form().usrPort->insert(key);
    EXPECT_TRUE(dialog.form().usrPort->text().isEmpty());
}

TEST_F(ProxyTest, CancelStoresAndAppliesNothing)
{
    // Cancel after editing the custom fields stores nothing new and leaves the manager's proxy as
    // it was.
    store("ProxyChoice", 0);
    const QNetworkProxy before = m_manager.proxy();
    MConfigureProxy dialog;
    dialog.form().useCustom->click();
    dialog.form().usrHost->setText("proxy.school.test");
    dialog.form().usrPort->setText("3128");
    dialog.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(stored("ProxyChoice").toInt(), 0);
    EXPECT_FALSE(QSettings().contains("Proxy/HostName"));
    EXPECT_EQ(m_manager.proxy(), before);
}

// A key store that answers late, or not at all, never holds the program
// up: the event loop keeps turning, the proxy is used at once and gets its
// password when the answer comes, the dialog opens at once, and an untouched
// password that has not arrived is left as it is stored.
TEST_F(ProxyTest, ASlowStoreHoldsNothingUpAndItsAnswerIsAppliedWhenItComes)
{
    store("ProxyChoice", 2);
    store("HostName", "proxy.school.test");
    store("Port", 3128);
    store("Type", 1);
    store("UserName", "teacher");
    memoryStore().put(kProxyPasswordKey, "stored!");
    // While held, the store's answers wait until releaseHeld, which stands for a slow store.
    memoryStore().setHeld(true);

    // What waits for the proxy (the start-up checks) waits for its password.
    int applied = 0;
    // The callback runs only once the password has been applied, so it counts the waiters that
    // have heard the answer.
    applyProxySettings([&applied] { ++applied; });
    EXPECT_EQ(m_manager.proxy().hostName(), "proxy.school.test");
    EXPECT_TRUE(m_manager.proxy().password().isEmpty());
    // turnEventLoop returning true shows events kept being processed while the answer was held;
    // the password and the callback still wait.
    EXPECT_TRUE(turnEventLoop(20));
    EXPECT_TRUE(m_manager.proxy().password().isEmpty());
    EXPECT_EQ(applied, 0);

    {
        // OK before the stored password came: it stays stored.
        MConfigureProxy dialog;
        EXPECT_TRUE(dialog.form().usrPassword->text().isEmpty());
        EXPECT_EQ(dialog.form().usrHost->text(), "proxy.school.test");
        clickOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        // What the teacher typed before the answer is not overwritten by it.
        MConfigureProxy dialog;
        QTest::keyClicks(dialog.form().usrPassword, "typed");
        // The answer is released after typing, and it must not overwrite the typed text.
        memoryStore().releaseHeld();
        settle();
        EXPECT_EQ(dialog.form().usrPassword->text(), "typed");
    }
    // The last application of the choice got the password; the first one's
    // waiter heard when its answer came.
    EXPECT_EQ(m_manager.proxy().password(), "stored!");
    EXPECT_EQ(applied, 1);
    // The second dialog closed without OK, so the typed text changed nothing in the store.
    EXPECT_EQ(memoryStore().value(kProxyPasswordKey), "stored!");
    EXPECT_TRUE(newLog().contains("User Name: 'teacher'  /  Password: '***'"));

    // A failure that comes late is told when it comes, after the dialog is
    // gone.
    memoryStore().setHeld(false);
    memoryStore().setFailing(true);
    {
        MConfigureProxy dialog;
        settle();
        // The store is held only after the dialog's read has settled, so only the write made by OK
        // waits.
        memoryStore().setHeld(true);
        dialog.form().usrPassword->setText("new one");
        clickOk(dialog);
    }
    // The new password is used at once, even though its write has not yet answered.
    EXPECT_EQ(m_manager.proxy().password(), "new one");
    EXPECT_EQ(notKeptMessages(), 0);
    memoryStore().releaseHeld();
    settle();
    EXPECT_EQ(notKeptMessages(), 1);
    memoryStore().setFailing(false);
    // The failed write left the earlier stored value in place.
    EXPECT_EQ(memoryStore().value(kProxyPasswordKey), "stored!");
}

// The typed password does not linger in the field's buffer once OK took it.
TEST_F(ProxyTest, OkWipesThePasswordFromTheField)
{
    MConfigureProxy dialog;
    settle();
    const MConfigureProxyForm& f = dialog.form();
    f.useCustom->click();
    f.usrHost->setText("127.0.0.1");
    f.usrPort->setText("3128");
    QTest::keyClicks(f.usrPassword, "hunter22");
    // This copy is taken before OK. Afterwards it reads as eight zero characters, which shows that
    // the wipe overwrote the buffer this copy shares with the field, not just the field's text.
    const QString original = f.usrPassword->text();
    clickOk(dialog);
    EXPECT_TRUE(f.usrPassword->text().isEmpty());
    EXPECT_EQ(original.size(), 8);
    EXPECT_EQ(original, QString(8, QChar(0)));
    EXPECT_EQ(m_manager.proxy().password(), "hunter22");

    // A password shown from this run's keeping is the field's own copy:
    // wiping it at OK leaves the one in use alone.
    memoryStore().setFailing(true);
    ASSERT_FALSE(keepPassword("run-only"));
    // A copy of the proxy as loaded now, which must keep its password after the dialog wipes its
    // field.
    const QNetworkProxy inUse = loadProxySettings();
    MConfigureProxy again;
    settle();
    ASSERT_EQ(again.form().usrPassword->text(), "run-only");
    clickOk(again);
    // Both the earlier copy and the manager still hold the run-only password.
    EXPECT_EQ(inUse.password(), "run-only");
    EXPECT_EQ(m_manager.proxy().password(), "run-only");
    memoryStore().setFailing(false);
}

// An HTTP proxy on loopback that wants credentials: it answers 407 to a
// CONNECT without them, and with them opens the tunnel to the target.
class FakeConnectProxy : public QTcpServer
{
public:
    // Listens on any free loopback port; callers read it from serverPort and check isListening.
    FakeConnectProxy() { listen(QHostAddress::LocalHost); }

    QList<QByteArray> requestLines;
    QList<QByteArray> credentials;

protected:
    // Each connection collects bytes in its own buffer until a blank line ends the request head,
    // then records the first line and any Proxy-Authorization value. Without Basic credentials it
    // answers 407 and keeps the connection open so the client can retry on it. With them, it
    // connects on loopback to the port named in the CONNECT line and relays bytes both ways.
    void incomingConnection(qintptr descriptor) override
    {
        // The socket's parent is the server, so the socket is deleted with it.
        auto* client = new QTcpSocket(this);
        client->setSocketDescriptor(descriptor);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
            buffer->append(client->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            // Bytes after the head already belong to the tunnel; they are forwarded once upstream
            // connects.
            const QByteArray rest = buffer->mid(end + 4);
            // Clearing the buffer lets a retried request on the same connection be parsed from its
            // start.
            buffer->clear();
            requestLines << lines.value(0).trimmed();
            QByteArray authorization;
            for (const QByteArray& line : lines) {
                // The header name is compared in lower case because header names are
                // case-insensitive.
                if (line.toLower().startsWith("proxy-authorization:"))
                    authorization = line.mid(line.indexOf(':') + 1).trimmed();
            }
            if (!authorization.startsWith("Basic ")) {
                client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                              "Proxy-Authenticate: Basic realm=\"school\"\r\n"
                              "Content-Length: 0\r\n\r\n");
                return;
            }
            // From here on the connection is the tunnel.
            QObject::disconnect(client, &QTcpSocket::readyRead, client, nullptr);
            // Skips the six characters of "Basic " and decodes the rest, giving user:password.
            credentials << QByteArray::fromBase64(authorization.mid(6));
            const QList<QByteArray> target = lines.value(0).split(' ').value(1).split(':');
            auto* upstream = new QTcpSocket(client);
            QObject::connect(upstream, &QTcpSocket::connected, client, [client, upstream, rest] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!rest.isEmpty())
                    upstream->write(rest);
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, client,
                             [client, upstream] { client->write(upstream->readAll()); });
            QObject::connect(client, &QTcpSocket::readyRead, upstream,
                             [client, upstream] { upstream->write(client->readAll()); });
            // When the target closes, the client side is closed too.
            QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            upstream->connectToHost(QHostAddress::LocalHost, target.value(1).toUShort());
        });
    }
};

TEST_F(ProxyTest, RequestsGoThroughTheCustomProxyWithTheStoredCredentials)
{
    testnet::MFakeHttpsServer server;
    ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
    server.route("/hello", testnet::Response::text("through the proxy"));
    FakeConnectProxy proxy;
    ASSERT_TRUE(proxy.isListening());

    MConfigureProxy dialog;
    settle();
    const MConfigureProxyForm& f = dialog.form();
    f.useCustom->click();
    f.usrHost->setText("127.0.0.1");
    f.usrPort->setText(QString::number(proxy.serverPort()));
    f.usrType->setCurrentIndex(1);
    f.usrUserName->setText("teacher");
    // The colon in the password must come through unchanged in the decoded credentials checked
    // below.
    f.usrPassword->setText("s3cret:!");
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    // The manager now carries the custom proxy, so this request goes through the fake proxy to the
    // HTTPS server.
    std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(server.url("/hello"))));
    ASSERT_TRUE(testnet::waitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), "through the proxy");

    const QByteArray connectLine = "CONNECT 127.0.0.1:" + QByteArray::number(server.port()) + " HTTP/1.1";
    // There are at least two CONNECT lines: the first, without credentials, drew the 407, and the
    // last carried them; only that last one recorded credentials.
    ASSERT_GE(proxy.requestLines.size(), 2);
    EXPECT_EQ(proxy.requestLines.first(), connectLine);
    EXPECT_EQ(proxy.requestLines.last(), connectLine);
    EXPECT_EQ(proxy.credentials, QList<QByteArray>{"teacher:s3cret:!"});
    // The server saw only TLS, so the tunnel carried the encrypted connection end to end.
    EXPECT_EQ(server.plainConnections(), 0);
}

} // namespace

} // namespace proxy_test
