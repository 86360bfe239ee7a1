#include "posting_service.h"
#include "posting_support.h"

#include "net/assignments/CorvelBytes.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

namespace {

FakeResponse jsonReply(int status, const QByteArray& body)
{
    FakeResponse r;
    r.status = status;
    r.body = body;
    return r;
}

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

QByteArray dispositionValue(const QByteArray& disposition, const char* key)
{
    const QByteArray marker = QByteArray(" ") + key + "=\"";
    const int at = (" " + disposition).indexOf(marker);
    if (at < 0)
        return QByteArray();
    const int start = at + marker.size() - 1;
    const int end = disposition.indexOf('"', start);
    return end < 0 ? QByteArray() : disposition.mid(start, end - start);
}

QList<MultipartPart> splitMultipart(const RecordedRequest& request)
{
    QList<MultipartPart> parts;
    const QByteArray type = request.header("Content-Type");
    const int b = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || b < 0)
        return parts;
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const int headersStart = at + delimiter.size() + 2;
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
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(20).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(13).trimmed();
        }
        part.body = request.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        at = next + 2;
    }
    return parts;
}

PostingService::PostingService(FakeServiceManager& manager)
{
    manager.route("POST /assignment_/queryimages",
                  [this](const RecordedRequest& r) { return query(r); });
    manager.route("POST /assignment_/uploadimages",
                  [this](const RecordedRequest& r) { return upload(r); });
    manager.route("POST /assignment_/post", [this](const RecordedRequest& r) { return post(r); });
}

FakeResponse PostingService::query(const RecordedRequest& request)
{
    ++queries;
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

FakeResponse PostingService::upload(const RecordedRequest& request)
{
    ++uploads;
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

FakeResponse PostingService::post(const RecordedRequest& request)
{
    ++posts;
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
    if (parsed.toJson(QJsonDocument::Compact) != json)
        problems.append("the JSON is not compact with sorted keys");
    QStringList names;
    imageHashesIn(parsed.object().value("Assignment"), names);
    for (const QString& name : names) {
        if (!known.contains(name) && !uploadedSvgs.contains(name))
            problems.append("image " + name + " was never uploaded");
    }
    return jsonReply(postStatus, "{}");
}
