#pragma once

// A proxy of the network tests' own on 127.0.0.1, behaving as a real one
// may: it opens the tunnel an HTTP client asks for with CONNECT (to
// loopback only), or it drops the connection, refuses it, asks for a
// password, answers with an error or says nothing. Drop, silence and
// refusal are the same to a SOCKS5 client; the others speak HTTP.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace testnet {

class MFakeProxy : public QTcpServer
{
    Q_OBJECT

public:
    enum Behaviour {
        Tunnel,      // answers CONNECT with 200 and carries the bytes both ways
        Drop,        // reads the client's first words and closes the connection
        Refuse,      // nobody listens on its port
        AskPassword, // answers CONNECT with 407
        ErrorAnswer, // answers CONNECT with 502
        Silent,      // reads and never answers
    };

    explicit MFakeProxy(Behaviour behaviour, QObject* parent = nullptr);

    // A Tunnel that opens only for Basic credentials "user:password", and
    // answers 407 to any other CONNECT.
    void requirePassword(const QByteArray& userColonPassword) { m_credentials = userColonPassword; }

    // Where clients reach it (for Refuse, a port just given up).
    quint16 port() const { return m_port; }
    // Connections accepted, and those still open.
    int connections() const { return m_connections; }
    int openConnections() const;
    // The first line of each HTTP request it read ("CONNECT host:port HTTP/1.1").
    const QList<QByteArray>& requestLines() const { return m_requestLines; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void openTunnel(QTcpSocket* client, const QByteArray& target, const QByteArray& rest);

    Behaviour m_behaviour;
    quint16 m_port = 0;
    int m_connections = 0;
    QList<QPointer<QTcpSocket>> m_clients;
    QList<QByteArray> m_requestLines;
    QByteArray m_credentials;
};

} // namespace testnet
