#pragma once

// The service's three posting routes as the tests play them, on the
// in-process service of the client's tests. What it receives it recomputes:
// each image's signature over the gzipped bytes it got, the SVG inside
// (parsed with namespaces), the request signature over the JSON, the
// document's name over its bytes, the JSON against its compact sorted form,
// and that every image the JSON names was uploaded or already known.

#include "net/assignments/fake_service.h"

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
QList<MultipartPart> splitMultipart(const RecordedRequest& request);
// The value of name="..." or filename="..." in a disposition.
QByteArray dispositionValue(const QByteArray& disposition, const char* key);

class PostingService
{
public:
    explicit PostingService(FakeServiceManager& manager);

    // The hashes the service holds before the test (base64url texts).
    QSet<QString> known;
    // Replies of the three routes; "needed" names the images asked for
    // (null: every image not known).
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
    FakeResponse query(const RecordedRequest& request);
    FakeResponse upload(const RecordedRequest& request);
    FakeResponse post(const RecordedRequest& request);
};
