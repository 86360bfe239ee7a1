#include "posting_service.h"
#include "posting_support.h"

#include "net/assignments/CorvelBytes.h"
#include "net/assignments/token_support.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <zlib.h>

using testnet::Request;
using testnet::Response;

namespace {

// Wraps the body in a text response labelled as UTF-8 JSON, so the client reads it as JSON
// whatever the status.
Response jsonReply(int status, const QByteArray& body)
{
    Response r = Response::text(body, status);
    r.headers.append(qMakePair(QByteArray("Content-Type"),
                               QByteArray("application/json; charset=utf-8")));
    return r;
}

// These routes are counted by postingRequests, bound to handlers by the PostingService constructor
// and turned to 410 by its destructor.
const char* const kPostingRoutes[] = {"/assignment_/queryimages", "/assignment_/uploadimages",
                                      "/assignment_/post"};

// 16 + MAX_WBITS makes zlib expect a gzip header. Output stops at 4 MiB, so a larger or corrupt
// member does not reach Z_STREAM_END and gives an empty array, which the caller's SVG check then
// reports.
QByteArray gunzip(const QByteArray& gz)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray out(4 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    stream.avail_in = static_cast<uInt>(gz.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    out.resize(static_cast<int>(stream.total_out));
    inflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace

// Returns the quoted value of `key` in a Content-Disposition. For `form-data; name="x"` and key
// "name", the padded string has the marker at 11, so the value starts at 11 + 7 - 1 = 17 in the
// original. The leading space in the marker keeps "name" from matching inside "filename". A
// missing key or a missing closing quote gives an empty array.
QByteArray dispositionValue(const QByteArray& disposition, const char* key)
{
    const QByteArray marker = QByteArray(" ") + key + "=\"";
    const int at = (" " + disposition).indexOf(marker);
    if (at < 0)
        return QByteArray();
    // The -1 undoes the space that was prepended only for the search.
    const int start = at + marker.size() - 1;
    const int end = disposition.indexOf('"', start);
    return end < 0 ? QByteArray() : disposition.mid(start, end - start);
}

// Gives an empty list unless the request is multipart/form-data with a boundary. Each part keeps
// its disposition, content type and raw body. Walking stops at the closing delimiter or at the
// first part whose blank line or following delimiter is missing.
QList<MultipartPart> splitMultipart(const Request& request)
{
    QList<MultipartPart> parts;
    const QByteArray type = request.header("Content-Type");
    const int b = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || b < 0)
        return parts;
    // 9 is the length of "boundary=". Everything after it is taken, and surrounding quotes are
    // stripped below.
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int at = request.body.indexOf(delimiter);
    while (at >= 0) {
        // The +2 skips the CRLF that ends the delimiter line.
        const int headersStart = at + delimiter.size() + 2;
        // A delimiter followed by "--" is the closing one, so no parts follow.
        if (request.body.mid(at + delimiter.size(), 2) == "--")
            break;
        const int headersEnd = request.body.indexOf("\r\n\r\n", headersStart);
        const int next = request.body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            break;
        MultipartPart part;
        for (const QByteArray& line : request.body.mid(headersStart, headersEnd - headersStart)
                                          .split('\n')) {
            const QByteArray trimmed = line.trimmed();
            // Header names are matched case-insensitively. 20 and 13 are the lengths of
            // "content-disposition:" and "content-type:".
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(20).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(13).trimmed();
        }
        // The body runs from past the blank line (+4) up to, but not including, the CRLF before
        // the next delimiter.
        part.body = request.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        // The +2 lands on the next delimiter itself, past its CRLF.
        at = next + 2;
    }
    return parts;
}

LoopbackService::LoopbackService()
{
    EXPECT_TRUE(server.ok()) << server.errorText().toStdString();
    // Generous for the sanitizers; a stalled reply still ends the test.
    context.setTransferTimeout(5000);
    context.endpoints().setEndpoint(MServiceEndpoints::Api,
                                    MServiceEndpoint{QStringLiteral("127.0.0.1"), server.port()});
}

LoopbackService::~LoopbackService() = default;

// Sign-in answers with a token that expires at `expires`, in seconds since the epoch, and the
// course list comes back empty.
void LoopbackService::routeSignIn(qint64 expires)
{
    server.route("/authentication_/signin",
                 jsonReply(200, "{\"Token\":\"" + makeTokenExp(expires).toLatin1() +
                                    "\",\"FirstName\":\"Ada\",\"LastName\":\"B\","
                                    "\"Location\":\"L\"}"));
    server.route("/faculty_/veskgetcourses", jsonReply(200, "[]"));
}

int LoopbackService::postingRequests() const
{
    int n = 0;
    for (const char* path : kPostingRoutes)
        n += server.requestCount(QLatin1String(path));
    return n;
}

// Fails the test if any plain, non-TLS connection reached the server, or if the network context
// refused any host.
void LoopbackService::expectNothingLeaked() const
{
    EXPECT_EQ(server.plainConnections(), 0);
    EXPECT_TRUE(loopback.refusedHosts().isEmpty())
        << loopback.refusedHosts().join(", ").toStdString();
}

// The handlers capture `this`, which is why the destructor rebinds the routes.
PostingService::PostingService(LoopbackService& service) : m_service(service)
{
    testnet::MFakeHttpsServer& server = service.server;
    server.route(kPostingRoutes[0], [this](const Request& r) { return query(r); });
    server.route(kPostingRoutes[1], [this](const Request& r) { return upload(r); });
    server.route(kPostingRoutes[2], [this](const Request& r) { return post(r); });
}

PostingService::~PostingService()
{
    // Later requests get 410 Gone instead of reaching handlers bound to a destroyed object.
    for (const char* path : kPostingRoutes)
        m_service.server.route(path, Response::text("Gone\n", 410));
}

// Problems are recorded rather than asserted, so a test checks `problems` once at its end.
void PostingService::expectPost(const Request& request)
{
    if (request.method != "POST")
        problems.append(QString::fromLatin1(request.method + " " + request.path));
    if (!request.header("Authorization").startsWith("Bearer "))
        problems.append(QString::fromLatin1(request.path + " without the token"));
}

// A set queryBody replaces the computed answer. Otherwise each asked hash not in `known` is
// listed: asked [a, b] with known {a} gives NeededImages [b].
Response PostingService::query(const Request& request)
{
    ++queries;
    expectPost(request);
    if (!queryBody.isNull())
        return jsonReply(queryStatus, queryBody);
    QJsonArray needed;
    const QJsonArray asked =
        QJsonDocument::fromJson(request.body).object().value("ImageHash").toArray();
    for (const QJsonValue& hash : asked) {
        if (!known.contains(hash.toString()))
            needed.append(hash);
    }
    return jsonReply(queryStatus,
                     QJsonDocument(QJsonObject{{"NeededImages", needed}}).toJson());
}

// Only parts named "math-image" are checked. The filename must be the base64url signature of the
// gzipped bytes, and the unzipped bytes must parse as namespace-aware XML. Each image is stored
// under its filename even when a check fails.
Response PostingService::upload(const Request& request)
{
    ++uploads;
    expectPost(request);
    for (const MultipartPart& part : splitMultipart(request)) {
        if (dispositionValue(part.disposition, "name") != "math-image")
            continue;
        const QString name = QString::fromLatin1(dispositionValue(part.disposition, "filename"));
        const QString hash = corvel::toBase64Url(corvel::signRequestBody(part.body));
        if (hash != name)
            problems.append("image named " + name + " hashes to " + hash);
        const QByteArray svg = gunzip(part.body);
        QDomDocument document;
        if (!document.setContent(svg, true))
            problems.append("image " + name + " is not SVG");
        uploadedSvgs.insert(name, svg);
    }
    return jsonReply(uploadStatus, "{}");
}

// The JSON is the json_assignment part, or the whole body when there is none. The
// original_assignment filename must be the hex signature of the document, and the Vesk-HMAC header
// must be the hex signature of the JSON.
Response PostingService::post(const Request& request)
{
    ++posts;
    expectPost(request);
    QByteArray json;
    for (const MultipartPart& part : splitMultipart(request)) {
        const QByteArray name = dispositionValue(part.disposition, "name");
        if (name == "json_assignment") {
            json = part.body;
        } else if (name == "original_assignment") {
            postedDocument = part.body;
            if (dispositionValue(part.disposition, "filename") !=
                corvel::signRequestBody(part.body).toHex())
                problems.append("the document's name is not its signature");
        }
    }
    if (json.isNull())
        json = request.body;
    postedJson = json;
    if (request.header("Vesk-HMAC") != corvel::signRequestBody(json).toHex())
        problems.append("the request signature does not match the JSON");
    const QJsonDocument parsed = QJsonDocument::fromJson(json);
    // QJsonObject serializes keys in sorted order, so the bytes match only when the client sent
    // compact JSON with sorted keys.
    if (parsed.toJson(QJsonDocument::Compact) != json)
        problems.append("the JSON is not compact with sorted keys");
    QStringList names;
    imageHashesIn(parsed.object().value("Assignment"), names);
    // Each image hash named in the assignment must be known beforehand or have been uploaded
    // during this service's life.
    for (const QString& name : names) {
        if (!known.contains(name) && !uploadedSvgs.contains(name))
            problems.append("image " + name + " was never uploaded");
    }
    return jsonReply(postStatus, "{}");
}
