/*
 * Runs an HTTPS server on loopback inside the test process, along with helpers for the fixture's
 * certificates, the update signing key, a loopback-only access manager and an event-loop wait.
 * Each accepted connection becomes a QSslSocket. Its bytes collect in m_buffers until readFrom has
 * a whole request, which is stored in m_requests and passed to answer. answer looks up the route,
 * and send writes the status line and headers, then sends the body in the way the response's mode
 * asks for. The constructor must leave ok() true before the server is used, since a failed setup
 * returns before listening or before wiring the plain twin.
 */
#include "support/net/MFakeHttpsServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QtTest/QTest>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace testnet {

namespace {

// Reads a file from the fixture's folder; a missing or unreadable file gives an empty array, which
// callers turn into null certificates and keys, an empty CA list or an empty signature.
QByteArray readFile(const QString& name)
{
    QFile file(QDir(certificateFolder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Gives the file stem for the chosen leaf; the constructor appends ".pem" and ".key". A value
// outside the enum yields an empty stem, so both reads fail and the server reports missing
// certificates.
QString leafName(Certificate certificate)
{
    switch (certificate) {
    case Certificate::Good: return QStringLiteral("good");
    case Certificate::Expired: return QStringLiteral("expired");
    case Certificate::WrongName: return QStringLiteral("wrongname");
    case Certificate::Untrusted: return QStringLiteral("untrusted");
    }
    return QString();
}

// Supplies a reason phrase only when the Response leaves `reason` empty; unlisted codes such as
// 418 go out as "418 Status".
QByteArray reasonFor(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A reply that fails at once, sending nothing.
class RefusedReply : public QNetworkReply
{
public:
    // The error is set at once, but errorOccurred and finished are emitted on the next event-loop
    // turn, so a caller that connects to the reply after createRequest returns still sees them.
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                 QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(ReadOnly);
        setError(HostNotFoundError, QStringLiteral("Refused by the tests: not a loopback host"));
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(HostNotFoundError);
            setFinished(true);
            emit finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    // No data ever arrives: bytesAvailable is 0 and any read reports failure.
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

// Accepts the configured folder only when its ca.pem exists, and gives an empty string when the
// build defines no folder at all.
QString certificateFolder()
{
#ifdef MT_NET_CERT_DIR
    const QString folder = QStringLiteral(MT_NET_CERT_DIR);
    if (QFile::exists(QDir(folder).filePath(QStringLiteral("ca.pem"))))
        return folder;
#endif
    return QString();
}

QList<QSslCertificate> testAuthority()
{
    // An empty list when ca.pem is missing, which leaves the loopback manager trusting no
    // authority.
    return QSslCertificate::fromData(readFile(QStringLiteral("ca.pem")), QSsl::Pem);
}

QByteArray updatePublicKey()
{
    return readFile(QStringLiteral("update.pub.raw"));
}

// Parses the PEM private key and signs in one shot with no digest named, so the key type decides
// the hashing. The unique_ptr deleters free the BIO, key and context on every return, and any
// failure yields an empty array.
QByteArray signWithUpdateKey(const QByteArray& bytes)
{
    const QByteArray pem = readFile(QStringLiteral("update.key"));
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()),
                                                  &BIO_free);
    if (!bio)
        return QByteArray();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    if (!key || !context ||
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return QByteArray();
    // In-out length: the 64-byte buffer's size goes in, the actual signature length comes back and
    // the buffer is trimmed to it.
    size_t length = 64;
    QByteArray signature(64, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(bytes.constData()),
                       size_t(bytes.size())) != 1)
        return QByteArray();
    signature.resize(int(length));
    return signature;
}

Response Response::text(const QByteArray& body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    return response;
}

// A redirect carries only the Location header and an empty body; the caller picks the status, 302
// by default.
Response Response::redirect(const QByteArray& location, int status)
{
    Response response;
    response.status = status;
    response.headers.append(qMakePair(QByteArray("Location"), location));
    return response;
}

MFakeHttpsServer::MFakeHttpsServer(Certificate certificate, QObject* parent)
    : QTcpServer(parent)
{
    const QString leaf = leafName(certificate);
    m_certificate = QSslCertificate(readFile(leaf + ".pem"), QSsl::Pem);
    m_key = QSslKey(readFile(leaf + ".key"), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || m_key.isNull()) {
        m_error = QStringLiteral("the tests' certificates are missing (the fixture makes them)");
        return;
    }
    if (!listen(QHostAddress::LocalHost, 0) || !m_plain.listen(QHostAddress::LocalHost, 0)) {
        m_error = QStringLiteral("no loopback port");
        return;
    }
    connect(&m_plain, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection per signal; each is counted and aborted without reading,
        // so nothing sent in plain text ever gets an answer.
        while (QTcpSocket* socket = m_plain.nextPendingConnection()) {
            ++m_plainConnections;
            socket->abort();
            socket->deleteLater();
        }
    });
    m_ok = true;
}

MFakeHttpsServer::~MFakeHttpsServer() = default;

// The port is the TLS listener's; the path is set as given, so it should start with "/".
QUrl MFakeHttpsServer::url(const QString& path, const QString& host) const
{
    QUrl result;
    result.setScheme(QStringLiteral("https"));
    result.setHost(host);
    result.setPort(port());
    result.setPath(path);
    return result;
}

quint16 MFakeHttpsServer::plainPort() const
{
    return m_plain.serverPort();
}

void MFakeHttpsServer::route(const QString& path, const Response& response)
{
    // The response is copied into the handler, so changing the caller's object later has no
    // effect; routing the same path again replaces the earlier entry.
    m_routes.insert(path, [response](const Request&) { return response; });
}

void MFakeHttpsServer::route(const QString& path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

int MFakeHttpsServer::requestCount(const QString& path) const
{
    int count = 0;
    // Matches the stored path, which excludes the query, against the Latin-1 form of `path`.
    for (const Request& request : m_requests)
        count += request.path == path.toLatin1() ? 1 : 0;
    return count;
}

void MFakeHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    // Overriding incomingConnection makes every accepted descriptor an encrypted socket; a
    // descriptor that cannot be adopted is dropped.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // The server asks no certificate of the client; only the client's check of the server's leaf
    // can fail the handshake.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        // Only errors raised before encryption is established count as handshake failures; errors
        // later in a session are ignored.
        if (!socket->isEncrypted())
            ++m_handshakeFailures;
    });
    // Dropping the buffer on disconnect keeps m_buffers from holding keys to deleted sockets.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void MFakeHttpsServer::readFrom(QSslSocket* socket)
{
    // Bytes accumulate across readyRead calls until the blank line that ends the head arrives.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    // Lines are split on '\n' and trimmed, which strips the '\r'. "GET /a?b=1 HTTP/1.1" gives
    // target "/a?b=1", path "/a" and query "b=1".
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    const int mark = request.target.indexOf('?');
    request.path = mark < 0 ? request.target : request.target.left(mark);
    request.query = mark < 0 ? QByteArray() : request.target.mid(mark + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing Content-Length counts as 0. With the head ending at offset 40 and a length of 10,
    // the request completes once 54 bytes are buffered.
    const int length = request.header("content-length").toInt();
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    // The buffer is cleared once the request is complete, so the next request on this socket is
    // parsed from fresh bytes.
    buffer.clear();
    m_requests.append(request);
    emit requestReceived();
    answer(socket, request);
}

void MFakeHttpsServer::answer(QSslSocket* socket, const Request& request)
{
    // Lookup is by path alone, so every method and query reaches the same handler.
    const auto handler = m_routes.find(QString::fromLatin1(request.path));
    const Response response = handler == m_routes.end() ? Response::text("Not found\n", 404)
                                                        : (*handler)(request);
    // The guarded pointer lets a delayed send find null instead of a deleted socket when the
    // client hangs up during the delay.
    QPointer<QSslSocket> target(socket);
    if (response.delay > 0)
        QTimer::singleShot(response.delay, this, [this, target, response] { send(target, response); });
    else
        send(target, response);
}

void MFakeHttpsServer::send(QPointer<QSslSocket> socket, const Response& response)
{
    // NeverAnswer writes nothing and leaves the connection open until the client gives up.
    if (!socket || response.mode == Response::NeverAnswer)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      (response.reason.isEmpty() ? reasonFor(response.status) : response.reason) +
                      "\r\n";
    bool typed = false;
    for (const auto& header : response.headers) {
        head += header.first + ": " + header.second + "\r\n";
        // A Content-Type given in any letter case suppresses the text/plain default.
        typed = typed || header.first.toLower() == "content-type";
    }
    if (!typed)
        head += "Content-Type: text/plain\r\n";
    const bool unbounded = response.mode == Response::Trickle || response.mode == Response::Endless;
    // Normal, Stall and CloseEarly announce the full body length, so Stall and CloseEarly promise
    // more bytes than they send.
    if (response.mode != Response::NoLength && !unbounded)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    switch (response.mode) {
    case Response::Stall:
        // The prefix is flushed and the socket is left open and silent.
        socket->write(response.body.left(int(response.stallAfter)));
        socket->flush();

        return;
    case Response::CloseEarly:
        socket->write(response.body.left(int(response.stallAfter)));
        socket->disconnectFromHost();
        return;
    case Response::Trickle: {
        // The timer is a child of the socket and dies with it. The shared counter cycles through
        // the body: with "ab" it sends a, b, a, b and so on. An empty body is replaced by "x".
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        const QByteArray body = response.body.isEmpty() ? QByteArray("x") : response.body;
        connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(body.constData() + (*sent)++ % body.size(), 1);
        });
        timer->start(response.interval);
        return;
    }
    case Response::Endless: {
        // The body is repeated to about 16 KiB: 1000 bytes repeat 16 times into 16000, and an
        // empty body becomes 16384 "x" bytes.
        const QByteArray piece = (response.body.isEmpty() ? QByteArray("x") : response.body)
                                     .repeated(qMax(1, 16 * 1024 / qMax(1, response.body.size())));
        auto more = [socket, piece] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return;
            // Refills while fewer than four pieces are queued, both plain and encrypted. Each
            // written signal calls this again, so the stream lasts as long as the client reads.
            while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < 4 * piece.size()) {
                if (socket->write(piece) <= 0)
                    return;
            }
        };
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
        connect(socket, &QSslSocket::bytesWritten, socket, more);
        more();
        return;
    }
    default:
        stream(socket, response.body);
        return;
    }
}

void MFakeHttpsServer::stream(QPointer<QSslSocket> socket, const QByteArray& body)
{
    // A large body goes out as the client takes it, so a client that gives
    // up early stops the work at once (encrypting megabytes in one go is
    // slow under the sanitizers).
    static constexpr int kPiece = 64 * 1024;
    // The counter is shared among all calls of the lambda so each call resumes where the last one
    // stopped.
    auto sent = std::make_shared<int>(0);
    auto next = [socket, body, sent] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // Waits while more than one piece is still queued; the next written signal retries.
        if (socket->bytesToWrite() + socket->encryptedBytesToWrite() > kPiece)
            return;
        // An empty body closes the connection at once, since nothing remains to send.
        if (*sent >= body.size()) {
            socket->disconnectFromHost();
            return;
        }
        const int n = qMin(kPiece, body.size() - *sent);
        socket->write(body.constData() + *sent, n);
        *sent += n;
        if (*sent >= body.size())
            socket->disconnectFromHost();
    };
    // A body of at most 64 KiB goes out in the single call below with no signals connected; larger
    // ones continue from the written signals.
    if (body.size() > kPiece) {
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, next);
        connect(socket, &QSslSocket::bytesWritten, socket, next);
    }
    next();
}

LoopbackOnlyManager::LoopbackOnlyManager(QObject* parent) : QNetworkAccessManager(parent)
{
    // No proxy: a proxy from the environment would carry the tests' requests
    // off the machine.
    setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* LoopbackOnlyManager::createRequest(Operation op, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    const QString host = request.url().host();
    // Exact host strings only: any other name, even one that resolves to loopback, is refused and
    // recorded.
    const bool loopback = host == QLatin1String("127.0.0.1") ||
                          host == QLatin1String("localhost") || host == QLatin1String("::1");
    if (!loopback) {
        m_refused.append(host);
        return new RefusedReply(op, request, this);
    }
    QNetworkRequest trusted(request);
    QSslConfiguration configuration = trusted.sslConfiguration();
    // The CA list is replaced rather than extended, so loopback requests trust only the tests'
    // authority.
    configuration.setCaCertificates(testAuthority());
    trusted.setSslConfiguration(configuration);
    return QNetworkAccessManager::createRequest(op, trusted, outgoingData);
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    // Short slices: a steady stream of events must not keep the condition
    // unchecked past a time-out the test is racing against.
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition is checked before the first slice, so one that already holds returns true
    // without waiting.
    while (!done()) {
        if (elapsed.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Deferred deletes are flushed explicitly so sockets given deleteLater are destroyed while
        // the test waits.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qSleep(1);
    }
    return true;
}

} // namespace testnet
