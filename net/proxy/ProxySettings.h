#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

#include <functional>

class NetContext;
class QObject;
class QNetworkAccessManager;
class QNetworkProxyQuery;

// The proxy of the program's traffic, chosen by the user in the settings
// group "Proxy": "ProxyChoice" 0 none, 1 the system's (the default), 2 a
// custom one ("HostName", "Port", "Type", "UserName"). The custom proxy's
// password is never kept in the settings file: it lives in the secret store
// under kProxyPasswordKey. When the store fails, the password serves this
// run only. The store is never waited for: its answers arrive later, from
// the event loop.
extern const char* const kProxyPasswordKey;

// The custom proxy: SOCKS5 for "Type" 0, HTTP for any other value; a
// "Port" outside 1 to 65535 reads as 0. Its password is this run's password
// when there is one (just typed, or kept because the store failed), else
// empty: the stored one comes through loadProxyPassword.
QNetworkProxy loadProxySettings();
// This run's password, if any, else the secret store's; done hears it from
// the event loop (empty when none is stored or the store failed, which goes
// to the log), unless the context is gone by then.
void loadProxyPassword(QObject* context, std::function<void(const QString& password)> done);

// Takes the custom proxy's password for this run at once, and asks the
// secret store to keep it, or to remove what it holds when the password is
// empty. When the store has answered, done hears whether it kept it
// (unless the context is gone). A store that failed leaves the password for
// this run only, with "secret store unavailable" in the log.
void storeProxyPassword(const QString& password, QObject* context,
                        std::function<void(bool stored)> done);
// The message that tells the teacher the password lasts this run only.
QString proxyPasswordNotKeptText();
// True the first time it is asked in a run, false after: the teacher hears
// once a run that the password is not kept, not at every OK.
bool proxyPasswordNoticeDue();
// Forgets this run's password, and that the teacher was told it is not
// kept (in tests).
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
// it at start-up and after the proxy dialog was accepted. A custom proxy
// whose password is in the secret store is set at once without it and again
// with it when the store answers (unless the choice was applied anew
// meanwhile); the line describing it is logged then.
// applied, when given, runs once the manager has the proxy with its
// password: at once, or when the store has answered.
void applyProxySettings(QNetworkAccessManager& manager, std::function<void()> applied = nullptr);
// The same on the current network context's manager (without one, only
// applied runs).
void applyProxySettings(std::function<void()> applied = nullptr);
