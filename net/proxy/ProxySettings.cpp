#include "net/proxy/ProxySettings.h"

#include "net/http/NetContext.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>

#include <optional>

const char* const kProxyPasswordKey = "proxy-password";

namespace {

SystemProxyQuery& systemProxyQuery()
{
    static SystemProxyQuery query;
    return query;
}

// The password of this run when the secret store could not keep it.
std::optional<QString>& sessionPassword()
{
    static std::optional<QString> password;
    return password;
}

void logStoreFailure(const MSecretResult& result)
{
    applicationLog().addText(
        1, CString(QStringLiteral("secret store unavailable: ") + escapedForLog(result.error).toQString()),
        false);
}

QString proxyPassword()
{
    if (sessionPassword())
        return *sessionPassword();
    const MSecretResult result = MSecretStore::instance().read(QString::fromLatin1(kProxyPasswordKey));
    if (result.failed()) {
        logStoreFailure(result);
        return QString();
    }
    return result.value;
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
    const uint storedPort = settings.value(QStringLiteral("Port"), 0).toUInt(&isNumber);
    // Cut to 16 bits, 70000 would become port 4464: a port out of range is
    // no port.
    const quint16 port = isNumber && storedPort <= 65535 ? quint16(storedPort) : quint16(0);
    const int type = settings.value(QStringLiteral("Type"), 0).toInt();
    const QString user = settings.value(QStringLiteral("UserName")).toString();
    settings.endGroup();

    QNetworkProxy proxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port);
    proxy.setUser(user);
    proxy.setPassword(proxyPassword());
    return proxy;
}

bool storeProxyPassword(const QString& password)
{
    const QString key = QString::fromLatin1(kProxyPasswordKey);
    MSecretStore& store = MSecretStore::instance();
    const MSecretResult result = password.isEmpty() ? store.remove(key) : store.write(key, password);
    if (result.failed()) {
        logStoreFailure(result);
        sessionPassword() = password;
        return false;
    }
    sessionPassword().reset();
    return true;
}

void clearSessionProxyPassword()
{
    sessionPassword().reset();
}

void setSystemProxyQuery(SystemProxyQuery query)
{
    systemProxyQuery() = std::move(query);
}

QNetworkProxy querySystemProxy()
{
    const QNetworkProxyQuery query(webHostName(), -1, QStringLiteral("http"));
    const QList<QNetworkProxy> answer = systemProxyQuery()
                                            ? systemProxyQuery()(query)
                                            : QNetworkProxyFactory::systemProxyForQuery(query);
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
    return QStringLiteral("Unknown");
}

void describeProxy(const QNetworkProxy& proxy)
{
    const QString line =
        QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
            .arg(escapedForLog(proxy.hostName()).toQString())
            .arg(proxy.port())
            .arg(proxyTypeName(proxy.type()))
            .arg(escapedForLog(proxy.user()).toQString())
            .arg(proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
    applicationLog().addText(1, CString(line), false);
}

void applyProxySettings(QNetworkAccessManager& manager)
{
    QSettings settings;
    const int choice = settings.value(QStringLiteral("Proxy/ProxyChoice"), 1).toInt();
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
        describeProxy(custom);
        manager.setProxy(custom);
        break;
    }
    default:
        break;
    }
}

void applyProxySettings()
{
    if (NetContext* context = NetContext::current()) {
        if (QNetworkAccessManager* manager = context->manager())
            applyProxySettings(*manager);
    }
}
