#pragma once

// The service as the posting tests play it: the tests' loopback https
// server with the sign-in, course-list and three posting routes, reached
// through the loopback-only manager of a network context of its own. What
// the posting routes receive they recompute: each image's signature over the
// gzipped bytes that came over the wire, the SVG inside (parsed with
// namespaces), the request signature over the JSON, the document's name
// over its bytes, the JSON against its compact sorted form, and that every
// image the JSON names was uploaded or already known.

#include "net/http/NetContext.h"
#include "support/net/MFakeHttpsServer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

struct MultipartPart
{
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data body; empty when it is not one.
QList<MultipartPart> splitMultipart(const testnet::Request& request);
// The value of name="..." or filename="..." in a disposition.
QByteArray dispositionValue(const QByteArray& disposition, const char* key);

// The server, the manager that lets nothing off the machine, and the
// network context that points the program's client (and any client made
// while it lives) at the server. One per test.
class LoopbackService
{
public:
    LoopbackService();
    ~LoopbackService();

    // Sign-in answers a token valid until `expires` (seconds since the
    // epoch); the course list is empty.
    void routeSignIn(qint64 expires);

    // Requests that reached the posting routes.
    int postingRequests() const;
    // No request went out unencrypted and none left the machine.
    void expectNothingLeaked() const;

    testnet::MFakeHttpsServer server;
    testnet::LoopbackOnlyManager loopback;
    NetContext context{&loopback};
};

// The three posting routes on a loopback service. A new PostingService
// takes the routes over with fresh counts; when it goes, they answer 410.
class PostingService
{
public:
    explicit PostingService(LoopbackService& service);
    ~PostingService();
    PostingService(const PostingService&) = delete;
    PostingService& operator=(const PostingService&) = delete;

    // The hashes the service holds before the test (base64url texts).
    QSet<QString> known;
    // Replies of the three routes; without a query body the reply names the
    // images not known.
    int queryStatus = 200;
    QByteArray queryBody;
    int uploadStatus = 200;
    int postStatus = 201;

    // What went wrong with what was received; empty when all checked out.
    QStringList problems;
    QHash<QString, QByteArray> uploadedSvgs;
    QByteArray postedJson;
    QByteArray postedDocument;
    int queries = 0;
    int uploads = 0;
    int posts = 0;

private:
    testnet::Response query(const testnet::Request& request);
    testnet::Response upload(const testnet::Request& request);
    testnet::Response post(const testnet::Request& request);
    void expectPost(const testnet::Request& request);

    LoopbackService& m_service;
};
