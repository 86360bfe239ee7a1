/*
 * Plays an HTTP or silent proxy on a loopback port for tests. Each accepted socket is counted and
 * kept in a guarded list. Its readyRead handler gathers bytes until the header ends, records the
 * request line and checks Proxy-Authorization against the stored credentials. It then answers by
 * behaviour, or hands the socket to openTunnel, which pipes it to a loopback port.
 */
#include "support/net/MFakeProxy.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace testnet {

MFakeProxy::MFakeProxy(Behaviour behaviour, QObject* parent)
    : QTcpServer(parent), m_behaviour(behaviour)
{
    // Refuse also listens first, so a free port is really taken; closing it afterwards leaves that
    // port with nobody listening.
    listen(QHostAddress::LocalHost);
    m_port = serverPort();
    if (behaviour == Refuse)
        close();
}

int MFakeProxy::openConnections() const
{
    int open = 0;
    for (const QPointer<QTcpSocket>& client : m_clients) {
        // A deleted socket reads as null through QPointer, and closed ones stay listed, so both
        // are skipped here rather than removed.
        if (client && client->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

void MFakeProxy::incomingConnection(qintptr descriptor)
{
    auto* client = new QTcpSocket(this);
    client->setSocketDescriptor(descriptor);
    ++m_connections;
    m_clients.append(client);
    // Shared by the lambda so a header split over several readyRead calls keeps accumulating.
    auto buffer = std::make_shared<QByteArray>();
    connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
        buffer->append(client->readAll());
        if (m_behaviour == Silent)
            return;
        if (m_behaviour == Drop) {
            client->disconnectFromHost();
            return;
        }
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QByteArray line = lines.value(0).trimmed();
        // Bytes sent after the blank line, pipelined with CONNECT; the tunnel forwards them once
        // upstream connects.
        const QByteArray rest = buffer->mid(end + 4);
        buffer->clear();
        m_requestLines << line;
        QByteArray authorization;
        for (const QByteArray& header : lines) {
            if (header.toLower().startsWith("proxy-authorization:"))
                authorization = header.mid(header.indexOf(':') + 1).trimmed();
        }
        // With no credentials every request is admitted; otherwise the header must match exactly,
        // e.g. "user:pw" needs "Basic dXNlcjpwdw==".
        const bool admitted =
            m_credentials.isEmpty() || authorization == "Basic " + m_credentials.toBase64();
        // A failed check always answers 407. Silent and Drop returned above, so the default case
        // answers nothing.
        switch (admitted ? m_behaviour : AskPassword) {
        case AskPassword:
            client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"school\"\r\n"
                          "Content-Length: 0\r\n\r\n");
            break;
        case ErrorAnswer:
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            break;
        case Tunnel:
            // Without this, tunnelled bytes would still be parsed as headers; openTunnel installs
            // the forwarding handler instead.
            disconnect(client, &QTcpSocket::readyRead, client, nullptr);
            openTunnel(client, line.split(' ').value(1), rest);
            break;
        default:
            break;
        }
    });
}

void MFakeProxy::openTunnel(QTcpSocket* client, const QByteArray& target, const QByteArray& rest)
{
    const QList<QByteArray> hostAndPort = target.split(':');
    const QByteArray host = hostAndPort.value(0);
    // A tunnel to anywhere but this machine is never opened.
    if (host != "127.0.0.1" && host != "localhost") {
        client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    // Parented to the client, so it is deleted along with it.
    auto* upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::connected, client, [client, upstream, rest] {
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        if (!rest.isEmpty())
            upstream->write(rest);
    });
    connect(upstream, &QTcpSocket::readyRead, client,
            [client, upstream] { client->write(upstream->readAll()); });
    connect(client, &QTcpSocket::readyRead, upstream,
            [client, upstream] { upstream->write(client->readAll()); });
    connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    connect(client, &QTcpSocket::disconnected, upstream, &QTcpSocket::disconnectFromHost);
    // A target with no or an unreadable port gives port 0.
    upstream->connectToHost(QHostAddress::LocalHost, hostAndPort.value(1).toUShort());
}

} // namespace testnet
