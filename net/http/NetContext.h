#pragma once

#include "net/http/MServiceEndpoints.h"

#include <QByteArray>
#include <QObject>

#include <map>
#include <memory>

class QNetworkAccessManager;

// The program's network context: the one access manager through which
// every request goes, the service hosts, the transfer time-outs and the
// requests' overall deadline.
//
// The shell makes one in main() once the application object exists; a test
// makes its own with its loopback-only manager and its server's hosts. The
// newest living context is the current one; destroying it makes the one
// before current again.
class NetContext
{
public:
    // Without a manager the context makes and owns its own; a given one is
    // not owned.
    explicit NetContext(QNetworkAccessManager* manager = nullptr);
    ~NetContext();
    NetContext(const NetContext&) = delete;
    NetContext& operator=(const NetContext&) = delete;

    // The current context, or null when none lives.
    static NetContext* current();
    // The current context's service addresses, or the defaults when none
    // lives.
    static MServiceEndpoints currentEndpoints();

    QNetworkAccessManager* manager() const { return m_manager; }
    MServiceEndpoints& endpoints() { return m_endpoints; }
    const MServiceEndpoints& endpoints() const { return m_endpoints; }

    // Milliseconds without progress after which a request fails (a stalled
    // server must never freeze the program); the installer's download gets
    // longer.
    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int ms) { m_transferTimeout = ms; }
    int installerTimeout() const { return m_installerTimeout; }
    void setInstallerTimeout(int ms) { m_installerTimeout = ms; }
    // Milliseconds a request may take in all, however steadily bytes arrive;
    // a request that moves more gets longer (see MReplyGuard).
    int requestDeadline() const { return m_requestDeadline; }
    void setRequestDeadline(int ms) { m_requestDeadline = ms; }

    // Objects of the services above this layer that live as long as the
    // context (the online service's client): the context owns them and
    // deletes them before its manager.
    QObject* attached(const QByteArray& name) const
    {
        const auto it = m_attached.find(name);
        return it == m_attached.end() ? nullptr : it->second.get();
    }
    void attach(const QByteArray& name, std::unique_ptr<QObject> object)
    {
        m_attached[name] = std::move(object);
    }

    static constexpr int kDefaultTransferTimeout = 30000;
    static constexpr int kDefaultInstallerTimeout = 120000;
    static constexpr int kDefaultRequestDeadline = 60000;

private:
    std::unique_ptr<QNetworkAccessManager> m_ownManager;
    QNetworkAccessManager* m_manager;
    MServiceEndpoints m_endpoints;
    int m_transferTimeout = kDefaultTransferTimeout;
    int m_installerTimeout = kDefaultInstallerTimeout;
    int m_requestDeadline = kDefaultRequestDeadline;
    NetContext* m_previous;
    std::map<QByteArray, std::unique_ptr<QObject>> m_attached;
};
