// The client on the wire: the seven requests as the loopback https server
// receives them, and the replies the transport itself must stop (a redirect
// to plain http, a reply of 2 MB, a stall, a certificate for another host).

#include "document/MAppContext.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/http/NetContext.h"
#include "net/secrets/MSecretStore.h"
#include "support/net/MFakeHttpsServer.h"
#include "token_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace wire_test {

using namespace testnet;

namespace {

Response json(const QByteArray& body, int status = 200)
{
    Response r = Response::text(body, status);
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return r;
}

bool isCompactSorted(const QByteArray& body)
{
    // Re-serialising compactly drops all whitespace, and QJsonObject writes its keys in sorted
    // order, so equality holds only for a body that was already compact and sorted. For example,
    // {"b":1,"a":2} comes back as {"a":2,"b":1} and fails.
    return QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact) == body;
}

class Wire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test needs the loopback https server listening before it can route anything.
        ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
        // The program's identity names the settings store: settle it first.
        appContext();
        // Two seconds without data fails a transfer, so a stalled reply cannot hang the suite.
        context.setTransferTimeout(2000);
        pointAt(server);
        // Tokens saved during sign-in go to an in-memory store, not the process-wide default.
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
    }
    void TearDown() override
    {
        // No request may ever arrive over plain http, and the loopback manager may not have
        // refused any host that was not loopback.
        EXPECT_EQ(server.plainConnections(), 0);
        EXPECT_TRUE(loopback.refusedHosts().isEmpty());
        // The signature settings written by a test are dropped so that they cannot carry over into
        // the next one.
        QSettings().remove("Corvel");
    }

    void pointAt(const MFakeHttpsServer& target)
    {
        context.endpoints().setEndpoint(MServiceEndpoints::Api,
                                        MServiceEndpoint{QStringLiteral("127.0.0.1"), target.port()});
    }

    bool signIn()
    {
        // The spy is made before the call, so an emission that comes during the call is not
        // missed.
        QSignalSpy done(&client, &MCorvelInterface::doneSignIn);
        client.signIn("teacher@example.org", "pass word");
        // The first signal argument is the success flag. It is read only if a signal arrived
        // within three seconds.
        return done.wait(3000) && done.at(0).at(0).toBool();
    }

    MFakeHttpsServer server;
    LoopbackOnlyManager loopback;
    NetContext context{&loopback};
    MCorvelInterface client;
};

TEST_F(Wire, SevenRequestsAsTheServiceReceivesThem)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString token = makeTokenExp(now + 1000); // due for a refresh
    const QString renewed = makeTokenExp(now + 7200);
    server.route("/authentication_/signin",
                 json("{\"Token\":\"" + token.toLatin1() + "\",\"FirstName\":\"Ada\"}"));
    server.route("/account_/refreshtoken", json("{\"token\":\"" + renewed.toLatin1() + "\"}"));
    server.route("/faculty_/veskgetcourses",
                 json(R"([{"courseId":"c1","title":"Algebra","courseStatus":"ACTIVE"}])"));
    server.route("/faculty_/veskaddcourse", json(R"({"courseId":"c2","title":"New"})", 201));
    server.route("/assignment_/queryimages", json("{\"NeededImages\":[\"AQID\"]}"));
    server.route("/assignment_/uploadimages", json("{}"));
    server.route("/assignment_/post", json("{}", 201));
    {
        QSettings settings;
        // The signature key and suffix are stored base64url-encoded. The scope closes the
        // QSettings object before the client reads them, and the post's Vesk-HMAC at the end is
        // checked against them.
        settings.setValue(corvel::kSignatureKeySetting, corvel::toBase64Url(QByteArray(37, 'k')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(44, 's')));
    }

    ASSERT_TRUE(signIn());
    EXPECT_EQ(client.account().firstName, "Ada");
    // The refresh is called directly rather than waiting for a timer. The test then polls until
    // the client holds the renewed token.
    client.jwtRefreshTriggered();
    ASSERT_TRUE(waitFor([this, &renewed] { return client.token() == renewed; }, 3000));

    QSignalSpy courses(&client, &MCorvelInterface::doneUpdateCourseList);
    client.updateCourseList();
    ASSERT_TRUE(courses.wait(30000));
    EXPECT_TRUE(courses.at(0).at(0).toBool());
    QSignalSpy added(&client, &MCorvelInterface::doneAddCourse);
    client.addCourse("New", QDate(2027, 1, 4), QString(), 1);
    ASSERT_TRUE(added.wait(30000));
    EXPECT_TRUE(added.at(0).at(0).toBool());
    // One course from the list (c1) plus the one just added (c2) makes two.
    EXPECT_EQ(client.courseList().courses().size(), 2);

    QSignalSpy queried(&client, &MCorvelInterface::doneQueryImages);
    client.queryImages({QByteArray("\x01\x02\x03", 3)});
    ASSERT_TRUE(queried.wait(30000));
    // The second argument lists the images the service asked for. Since the reply names the one
    // image sent, exactly that image comes back.
    EXPECT_EQ(queried.at(0).at(1).value<QByteArrayList>(), QByteArrayList{QByteArray("\x01\x02\x03", 3)});
    QSignalSpy uploaded(&client, &MCorvelInterface::doneUploadImages);
    client.uploadImages({{QByteArray("\x01\x02\x03", 3), QByteArray("\x1f\x8b gz")}});
    ASSERT_TRUE(uploaded.wait(30000));
    EXPECT_FALSE(uploaded.at(0).at(0).value<MCorvelActionResult>().error);
    QSignalSpy posted(&client, &MCorvelInterface::donePostAssignment);
    client.postAssignment(QJsonObject{{"Title", "Quiz"}}, QByteArray());
    ASSERT_TRUE(posted.wait(30000));
    const MCorvelActionResult postResult = posted.at(0).at(0).value<MCorvelActionResult>();
    EXPECT_FALSE(postResult.error) << postResult.message.toStdString();
    EXPECT_EQ(postResult.httpStatus, 201);

    struct Expected
    {
        const char* method;
        const char* path;
        bool bearer;
        const char* contentType; // start of it
    };
    const Expected expected[] = {
        {"POST", "/authentication_/signin", false, "application/json"},
        {"GET", "/account_/refreshtoken", true, ""},
        {"GET", "/faculty_/veskgetcourses", true, ""},
        {"POST", "/faculty_/veskaddcourse", true, "application/json"},
        {"POST", "/assignment_/queryimages", true, "application/json"},
        {"POST", "/assignment_/uploadimages", true, "multipart/form-data; boundary="},
        {"POST", "/assignment_/post", true, "application/json"},
    };
    const QVector<Request>& requests = server.requests();
    // The seven requests arrive in call order: sign-in, refresh, course list, add course, image
    // query, upload and post.
    ASSERT_EQ(requests.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Request& r = requests.at(i);
        const Expected& e = expected[i];
        EXPECT_EQ(r.method, e.method) << e.path;
        EXPECT_EQ(r.path, e.path);
        EXPECT_TRUE(r.query.isEmpty()) << e.path;
        EXPECT_EQ(r.header("Vesk-Client"), "Win Desktop/1.0") << e.path;
        EXPECT_TRUE(r.header("User-Agent").startsWith("TR v2.52 on ")) << e.path;
        // An empty expected prefix matches anything, so the content type of the two GETs is not
        // checked.
        EXPECT_TRUE(r.header("Content-Type").startsWith(e.contentType)) << e.path;
        // The refresh request (index 1) still carries the token being refreshed. Every later
        // request carries the renewed one.
        const QByteArray bearer = "Bearer " + (i == 1 ? token : renewed).toLatin1();
        if (e.bearer) {
            EXPECT_EQ(r.header("Authorization"), bearer) << e.path;
        } else {
            // Sign-in is the only request without a bearer token.
            EXPECT_FALSE(r.headers.contains("authorization")) << e.path;
        }
        if (QByteArray(e.contentType) == "application/json") {
            EXPECT_TRUE(isCompactSorted(r.body)) << e.path;
        }
        if (r.method == "GET") {
            EXPECT_TRUE(r.body.isEmpty()) << e.path;
        }
    }
    const QJsonObject signInBody = QJsonDocument::fromJson(requests.at(0).body).object();
    EXPECT_EQ(signInBody.keys(), QStringList({"AppInfo", "email", "password", "userType"}));
    EXPECT_EQ(signInBody.value("password").toString(), "pass word");
    // The HMAC must match a signature over the exact bytes the server received, so the body may
    // not change after signing.
    EXPECT_EQ(requests.at(6).header("Vesk-HMAC"), corvel::signRequestBody(requests.at(6).body).toHex());
    // The upload's multipart part declares its content as gzip. Its file name is the one the query
    // reply gave for the needed image.
    EXPECT_TRUE(requests.at(5).body.contains("Content-Encoding: gzip"));
    EXPECT_TRUE(requests.at(5).body.contains("filename=\"AQID\""));
}

TEST_F(Wire, TheTransportStopsWhatTheServiceMustNotDo)
{
    // A redirect to plain http is not followed: the password would travel
    // in the clear.
    server.route("/authentication_/signin",
                 Response::redirect("http://127.0.0.1:" + QByteArray::number(server.plainPort()) +
                                    "/authentication_/signin"));
    // The redirect points at the server's plain-http port. Not following it makes sign-in fail,
    // and TearDown confirms that no plain connection was made.
    EXPECT_FALSE(signIn());
    EXPECT_EQ(server.requestCount("/authentication_/signin"), 1);

    // 2 MB, announced or not, is cut off.
    QSignalSpy courses(&client, &MCorvelInterface::doneUpdateCourseList);
    // Two MiB of blanks inside brackets is still valid JSON, so the failure can only come from the
    // size cap and not from parsing.
    Response huge = json("[" + QByteArray(2 * 1024 * 1024, ' ') + "]");
    // The same reply is sent once with its length announced and once without, so the cap must hold
    // on the bytes that arrive as well as on the header.
    for (Response::Mode mode : {Response::Normal, Response::NoLength}) {
        huge.mode = mode;
        server.route("/faculty_/veskgetcourses", huge);
        client.updateCourseList();
        ASSERT_TRUE(courses.wait(30000));
        // takeFirst empties the spy, so the next wait counts only the next emission.
        EXPECT_FALSE(courses.takeFirst().at(0).toBool());
    }
    // A service that never answers ends in a failure, not a wait for ever.
    context.setTransferTimeout(200);
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/faculty_/veskgetcourses", silent);
    client.updateCourseList();
    ASSERT_TRUE(courses.wait(30000));
    EXPECT_FALSE(courses.takeFirst().at(0).toBool());
}

TEST_F(Wire, ACertificateForAnotherHostSendsNothing)
{
    // The impostor's certificate names another host, so the TLS check must fail before any request
    // bytes are sent.
    MFakeHttpsServer impostor(Certificate::WrongName);
    ASSERT_TRUE(impostor.ok());
    impostor.route("/authentication_/signin", json("{\"Token\":\"x\"}"));
    pointAt(impostor);
    EXPECT_FALSE(signIn());
    // No recorded request means the sign-in body, password included, never reached the impostor.
    EXPECT_TRUE(impostor.requests().isEmpty());
    EXPECT_EQ(impostor.plainConnections(), 0);
}

} // namespace

} // namespace wire_test
