/*
 * Keeps the user's proxy choice and gives the network access manager its proxy, with the custom
 * proxy's password going through the secret store asynchronously. Function-local statics hold the
 * state shared by all calls: a test override for the system query, this run's password, whether
 * the not-kept notice was given, and a counter of applications. applyProxySettings reads
 * "ProxyChoice". For a custom proxy it sets the proxy from loadProxySettings at once and again
 * when loadProxyPassword answers. storeProxyPassword puts the password into this run's slot before
 * asking the store, so an application in between already sees it.
 */
#include "net/proxy/ProxySettings.h"

#include "net/http/NetContext.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>

#include <optional>

// One key serves the read, the write and the remove of the password, so a removal clears exactly
// what a write stored.
const char* const kProxyPasswordKey = "proxy-password";

namespace {

// Empty until setSystemProxyQuery installs a function; querySystemProxy then asks the system
// itself.
SystemProxyQuery& systemProxyQuery()
{
    static SystemProxyQuery query;
    return query;
}

// The password of this run: typed in the dialog (until the store has kept
// it) or kept here because the secret store could not.
std::optional<QString>& sessionPassword()
{
    static std::optional<QString> password;
    return password;
}

// The teacher was told this run that the password is not kept.
bool& passwordNoticeGiven()
{
    static bool given = false;
    return given;
}

// Counts the applications of the choice, so that a password arriving for an
// earlier one is not applied over a later one.
int& applyGeneration()
{
    static int generation = 0;
    return generation;
}

void logStoreFailure(const MSecretResult& result)
{
    applicationLog().addText(
        1, CString(QStringLiteral("secret store unavailable: ") + escapedForLog(result.error).toQString()),
        false);
}

QString webHostName()
{
    return NetContext::currentEndpoints().web().host;
}

QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

} // namespace

QNetworkProxy loadProxySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    const QString host = settings.value(QStringLiteral("HostName")).toString();
    bool isNumber = false;
    // A stored value that is not a number gives isNumber false and so port 0 below, the same as an
    // absent "Port".
    const uint storedPort = settings.value(QStringLiteral("Port"), 0).toUInt(&isNumber);
    // Cut to 16 bits, 70000 would become port 4464: a port out of range is
    // no port.
    const quint16 port = isNumber && storedPort <= 65535 ? quint16(storedPort) : quint16(0);
    // An absent "Type" defaults to 0, so an unconfigured custom proxy is SOCKS5.
    const int type = settings.value(QStringLiteral("Type"), 0).toInt();
    const QString user = settings.value(QStringLiteral("UserName")).toString();
    settings.endGroup();

    QNetworkProxy proxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port);
    proxy.setUser(user);
    // Set only while a typed password awaits the store's answer or after the store failed;
    // otherwise the password stays empty here.
    if (sessionPassword())
        proxy.setPassword(*sessionPassword());
    return proxy;
}

void loadProxyPassword(QObject* context, std::function<void(const QString& password)> done)
{
    // This run's password wins over the store's, so a password just typed is used even before the
    // store has confirmed it.
    if (sessionPassword()) {
        const QString password = *sessionPassword();
        // From the event loop, as the store would answer.
        QObject* receiver = context ? context : QCoreApplication::instance();
        // Queued even though the value is at hand, so done never runs before loadProxyPassword has
        // returned, just as with a store answer.
        QMetaObject::invokeMethod(
            receiver, [password, done] { done(password); }, Qt::QueuedConnection);
        return;
    }
    MSecretStore::instance().read(QString::fromLatin1(kProxyPasswordKey), context,
                                  [done](const MSecretResult& result) {
                                      if (result.failed())
                                          logStoreFailure(result);
                                      // Any result that is not ok yields an empty password; only a
                                      // failure is logged, so a missing entry leaves no log line.
                                      done(result.ok() ? result.value : QString());
                                  });
}

void storeProxyPassword(const QString& password, QObject* context, std::function<void(bool stored)> done)
{
    // Used at once, whatever the store does and however long it takes.
    sessionPassword() = password;
    const QString key = QString::fromLatin1(kProxyPasswordKey);
    MSecretStore& store = MSecretStore::instance();
    auto answered = [password, done](const MSecretResult& result) {
        if (result.failed()) {
            logStoreFailure(result);
        } else if (sessionPassword() && *sessionPassword() == password) {
            // Kept by the store: later runs and readers ask it. A newer
            // password typed meanwhile stays this run's until its own
            // answer.
            sessionPassword().reset();
        }
        if (done)
            done(!result.failed());
    };
    // An empty password removes the stored one, while this run's slot briefly holds the empty
    // string until the store answers.
    if (password.isEmpty())
        store.remove(key, context, answered);
    else
        store.write(key, password, context, answered);
}

QString proxyPasswordNotKeptText()
{
    return QCoreApplication::translate(
        "MConfigureProxy",
        "This computer could not store the proxy password safely, so it will be remembered "
        "only until you close the program.");
}

bool proxyPasswordNoticeDue()
{
    // Reading also marks the notice as given, so a second call in the same run returns false.
    const bool due = !passwordNoticeGiven();
    passwordNoticeGiven() = true;
    return due;
}

void clearSessionProxyPassword()
{
    sessionPassword().reset();
    passwordNoticeGiven() = false;
}

void setSystemProxyQuery(SystemProxyQuery query)
{
    systemProxyQuery() = std::move(query);
}

QNetworkProxy querySystemProxy()
{
    // Port -1 leaves the port unspecified, so the system answers for the web host by scheme alone.
    const QNetworkProxyQuery query(webHostName(), -1, QStringLiteral("http"));
    const QList<QNetworkProxy> answer = systemProxyQuery()
                                            ? systemProxyQuery()(query)
                                            : QNetworkProxyFactory::systemProxyForQuery(query);
    // Type order is the outer loop, so a SOCKS5 proxy anywhere in the answer beats an earlier HTTP
    // one: for [HTTP a, SOCKS5 b] the result is b. Every other type is skipped.
    for (QNetworkProxy::ProxyType wanted : {QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy}) {
        for (const QNetworkProxy& proxy : answer) {
            if (proxy.type() == wanted)
                return proxy;
        }
    }
    return noProxy();
}

QString proxyTypeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS5");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HTTP");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("Http-caching");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("Ftp-caching");
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("Default");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("None");
    }
    // Reached only for a type value that matches none of the cases above, since the switch has no
    // default.
    return QStringLiteral("Unknown");
}

void describeProxy(const QNetworkProxy& proxy)
{
    // Host and user are escaped for the log, and the password shows only whether one is set.
    const QString line =
        QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
            .arg(escapedForLog(proxy.hostName()).toQString())
            .arg(proxy.port())
            .arg(proxyTypeName(proxy.type()))
            .arg(escapedForLog(proxy.user()).toQString())
            .arg(proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
    applicationLog().addText(1, CString(line), false);
}

void applyProxySettings(QNetworkAccessManager& manager, std::function<void()> applied)
{
    QSettings settings;
    // With no stored choice the default 1 makes the program use the system's proxy.
    const int choice = settings.value(QStringLiteral("Proxy/ProxyChoice"), 1).toInt();
    // Choices 0 and 1 bump the counter here and choice 2 bumps it below, so any valid choice makes
    // a pending password answer stale. An unknown choice leaves the counter alone, and a pending
    // answer can still apply.
    if (choice >= 0 && choice <= 1)
        ++applyGeneration();
    MLogFile& log = applicationLog();
    switch (choice) {
    case 0:
        log.add(1, "Proxy selection: None");
        manager.setProxy(noProxy());
        break;
    case 1: {
        const QNetworkProxy system = querySystemProxy();
        if (system.type() == QNetworkProxy::NoProxy) {
            manager.setProxy(noProxy());
            log.add(1, "No system proxy detected.  Not using a proxy");
        } else {
            log.add(1, "Using the system proxy");
            describeProxy(system);
            manager.setProxy(system);
        }
        break;
    }
    case 2: {
        const QNetworkProxy custom = loadProxySettings();
        log.add(1, "Using a custom proxy");
        // Set at once without the password so traffic goes through the proxy while the store is
        // asked.
        manager.setProxy(custom);
        const int generation = ++applyGeneration();
        // The manager is also the context of the password request, so the callback, and this
        // pointer, are used only while it exists.
        QNetworkAccessManager* target = &manager;
        loadProxyPassword(&manager, [target, custom, generation, applied](const QString& password) {
            // A later application of the choice has set the proxy since.
            if (generation == applyGeneration()) {
                QNetworkProxy withPassword = custom;
                withPassword.setPassword(password);
                describeProxy(withPassword);
                target->setProxy(withPassword);
            }
            if (applied)
                applied();
        });
        // Returns early so applied runs once, from the callback, and not also at the end.
        return;
    }
    default:
        break;
    }
    if (applied)
        applied();
}

void applyProxySettings(std::function<void()> applied)
{
    // Without a current context or manager nothing is changed, but applied still runs so a waiting
    // caller is not left hanging.
    if (NetContext* context = NetContext::current()) {
        if (QNetworkAccessManager* manager = context->manager()) {
            applyProxySettings(*manager, std::move(applied));
            return;
        }
    }
    if (applied)
        applied();
}
