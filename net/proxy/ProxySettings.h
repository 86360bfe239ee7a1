#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

#include <functional>

class NetContext;
class QNetworkAccessManager;
class QNetworkProxyQuery;

// The proxy of the program's traffic, chosen by the user in the settings
// group "Proxy": "ProxyChoice" 0 none, 1 the system's (the default), 2 a
// custom one ("HostName", "Port", "Type", "UserName"). The custom proxy's
// password is never kept in the settings file: it lives in the secret store
// under kProxyPasswordKey. When the store fails, the password serves this
// run only.
extern const char* const kProxyPasswordKey;

// The custom proxy: SOCKS5 for "Type" 0, HTTP for any other value; a
// "Port" outside 1 to 65535 reads as 0. The password comes from the secret
// store (or this run's password when the store failed).
QNetworkProxy loadProxySettings();

// Keeps the custom proxy's password in the secret store, or removes it
// there when it is empty. False when the store failed: the password then
// holds for this run only, and "secret store unavailable" goes to the log.
bool storeProxyPassword(const QString& password);
// Forgets this run's password (after a successful store, and in tests).
void clearSessionProxyPassword();

// The proxy the system uses for an "http" request to the program's web
// host: its first SOCKS5 proxy, else its first HTTP proxy, else a no-proxy
// answer with empty host, port 0 and no user or password.
QNetworkProxy querySystemProxy();
// Tests put their own answer in place of the system's; an empty function
// restores the system's.
using SystemProxyQuery = std::function<QList<QNetworkProxy>(const QNetworkProxyQuery&)>;
void setSystemProxyQuery(SystemProxyQuery query);

// Logs one line describing the proxy; the password shows as "***".
void describeProxy(const QNetworkProxy& proxy);
QString proxyTypeName(QNetworkProxy::ProxyType type);

// Reads the stored choice again and gives the access manager its proxy,
// logging the choice; an unknown choice changes nothing. The program calls
// it at start-up and after the proxy dialog was accepted.
void applyProxySettings(QNetworkAccessManager& manager);
// The same on the current network context's manager (nothing without one).
void applyProxySettings();
