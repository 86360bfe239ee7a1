#pragma once

// The network tests' own server: https on 127.0.0.1 at a free port, with a
// table of routes, a record of every request and the faults a real network
// shows (a slow answer, a stall, an early close, no length, no answer). Its
// certificates and the update signing key are made during the run (see
// CMakeLists.txt); TestCertificates finds them.
//
// Every server has a plain-HTTP twin on another port that answers nothing:
// a request that ever reaches it is a request that went out unencrypted, and
// each test checks that it saw none.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

#include <functional>

class QSslSocket;
class QTcpSocket;

namespace testnet {

// Which leaf the server presents.
enum class Certificate {
    Good,      // for localhost and 127.0.0.1, signed by the tests' CA
    Expired,   // the right names, signed by the CA, expired
    WrongName, // signed by the CA for another host name
    Untrusted, // the right names, signed by nobody the tests trust
};

// The folder with the files the fixture made; empty when it is missing.
QString certificateFolder();
// The tests' CA, the only one the loopback manager trusts.
QList<QSslCertificate> testAuthority();
// The update signing key pair: the raw 32-byte public key and a signature
// of `bytes` with the private key.
QByteArray updatePublicKey();
QByteArray signWithUpdateKey(const QByteArray& bytes);

struct Response
{
    enum Mode {
        Normal,      // headers and the whole body
        Stall,       // headers and the first `stallAfter` bytes, then silence
        CloseEarly,  // announces the whole length, sends `stallAfter` bytes, closes
        NoLength,    // no Content-Length: the body ends when the server closes
        NeverAnswer, // reads the request and says nothing
        Trickle,     // no length; the body's bytes one at a time every `interval` ms, for ever
        Endless,     // no length; the body again and again, as fast as the client takes it
    };

    int status = 200;
    QByteArray reason;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Mode mode = Normal;
    qint64 stallAfter = 0;
    // Milliseconds before the answer starts.
    int delay = 0;
    // Milliseconds between the bytes of a trickle.
    int interval = 500;

    static Response text(const QByteArray& body, int status = 200);
    static Response redirect(const QByteArray& location, int status = 302);
};

struct Request
{
    QByteArray method;
    QByteArray target; // path and query, as sent
    QByteArray path;
    QByteArray query;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

class MFakeHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<Response(const Request&)>;

    explicit MFakeHttpsServer(Certificate certificate = Certificate::Good,
                              QObject* parent = nullptr);
    ~MFakeHttpsServer() override;

    // False (with the reason in errorText) when the certificates are missing
    // or a port could not be opened.
    bool ok() const { return m_ok; }
    QString errorText() const { return m_error; }

    quint16 port() const { return serverPort(); }
    // "https://127.0.0.1:<port><path>"; host "localhost" on request.
    QUrl url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const;
    // The plain twin's port and the connections it ever saw.
    quint16 plainPort() const;
    int plainConnections() const { return m_plainConnections; }

    // A route answers every method on its path (the query aside); an
    // unknown path gets 404.
    void route(const QString& path, const Response& response);
    void route(const QString& path, Handler handler);

    const QVector<Request>& requests() const { return m_requests; }
    int requestCount(const QString& path) const;
    // Connections whose TLS handshake failed (an untrusted client).
    int handshakeFailures() const { return m_handshakeFailures; }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Connection;
    void readFrom(QSslSocket* socket);
    void answer(QSslSocket* socket, const Request& request);
    void send(QPointer<QSslSocket> socket, const Response& response);
    void stream(QPointer<QSslSocket> socket, const QByteArray& body);

    bool m_ok = false;
    QString m_error;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, Handler> m_routes;
    QVector<Request> m_requests;
    QHash<QSslSocket*, QByteArray> m_buffers;
    QTcpServer m_plain;
    int m_plainConnections = 0;
    int m_handshakeFailures = 0;
};

// The tests' access manager: trusts only the tests' CA and refuses every
// host but loopback with HostNotFoundError, sending nothing, so no test can
// reach the internet whatever address it builds.
class LoopbackOnlyManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit LoopbackOnlyManager(QObject* parent = nullptr);
    // The hosts it refused.
    const QStringList& refusedHosts() const { return m_refused; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    QStringList m_refused;
};

// Runs the event loop until `done` holds or `ms` pass; true when it holds.
bool waitFor(const std::function<bool()>& done, int ms = 30000);

} // namespace testnet
