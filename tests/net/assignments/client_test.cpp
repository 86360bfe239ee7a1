/*
 * Drives the assignment service client against a recording fake network service and a fake secret
 * store. It covers sign-in, token refresh, reply checking, course and image requests, signed posts
 * and where the session is kept. Each test puts a canned reply on m_service for a method-and-path
 * key, calls one client operation, then waits on a QSignalSpy of the matching done signal or uses
 * the fixture's signInWith, refreshNow, advance and settle helpers. Recorded requests are then
 * checked for headers and body, and logText shows what reached the application log. Time moves
 * with advance in seconds, so token lifetimes and timer intervals are checked to the second.
 */
#include "client_support.h"
#include "document/ProgramInfo.h"

#include <QJsonArray>
#include <QJsonObject>

namespace client_test {

namespace {

// Re-serializes the body through QJsonDocument in compact form. QJsonObject keeps its keys sorted,
// so equality with the original shows the body was sent compact with its keys in order.
QByteArray sortedCompact(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact);
}

TEST_F(ClientTest, SignInSendsFourMembersAndArmsTheRefresh)
{
    // The token ends 3600 s from now. The refresh interval below is 1200 s before expiry, counted
    // from 3599 s: 3599 - 1200 = 2399 s, that is 2,399,000 ms.
    const QString token = makeTokenExp(at(3600));
    QSignalSpy signedIn(m_client.get(), &MCorvelInterface::signedIn);
    ASSERT_TRUE(signInWith(tokenReply(token)));
    EXPECT_TRUE(m_client->isSignedIn());
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(m_client->token(), token);
    EXPECT_EQ(m_client->refreshTimer().interval(), (3599 - 1200) * 1000);
    EXPECT_TRUE(m_client->refreshTimer().isActive());
    EXPECT_EQ(m_client->account().firstName, "Ada");
    EXPECT_EQ(m_client->account().phone, "");
    EXPECT_EQ(m_client->email(), "teacher@example.org");

    ASSERT_EQ(m_service.requests.size(), 1);
    const RecordedRequest& r = m_service.requests.at(0);
    EXPECT_EQ(r.url.scheme(), "https");
    EXPECT_FALSE(r.hasHeader("Authorization"));
    EXPECT_EQ(r.header("Vesk-Client"), "Win Desktop/1.0");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // The text after the prefix differs from machine to machine, so only the prefix is compared,
    // and the full header is printed on failure.
    EXPECT_TRUE(r.header("User-Agent").startsWith("TR v2.52 on ")) << r.header("User-Agent").constData();
    // Compact, keys in order, exactly the four members.
    EXPECT_EQ(sortedCompact(r.body), r.body);
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.keys(), QStringList({"AppInfo", "email", "password", "userType"}));
    EXPECT_EQ(body.value("email").toString(), "teacher@example.org");
    EXPECT_EQ(body.value("password").toString(), "pass word");
    EXPECT_EQ(body.value("userType").toString(), "faculty");
    EXPECT_EQ(body.value("AppInfo").toObject().value("Product").toString(), "TR");

    // Every other request carries the token.
    m_service.reply("GET /faculty_/veskgetcourses", json("[]"));
    QSignalSpy courses(m_client.get(), &MCorvelInterface::doneUpdateCourseList);
    m_client->updateCourseList();
    // 30 s is only an upper bound; the spy returns as soon as the signal arrives.
    ASSERT_TRUE(courses.wait(30000));
    EXPECT_EQ(m_service.requests.last().header("Authorization"), "Bearer " + token.toLatin1());
}

TEST_F(ClientTest, RefusedSignInsLeaveNobodySignedInAndNothingInTheLog)
{
    // Header for the two-part row. A token needs three dot-separated parts, and that row has only
    // header and payload, which the log check below expects reported as 2 part(s).
    const QString header = corvel::toBase64Url("{\"alg\":\"none\"}");
    FakeResponse plain = json("{\"Token\":\"x.y.z\"}");
    plain.contentType = "text/plain";
    // A body of about 2 MB. It must be refused both when its length is announced up front and,
    // with announceLength false, when the size only shows while reading.
    FakeResponse huge = json("{\"Token\":\"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}");
    FakeResponse hugeUnannounced = huge;
    hugeUnannounced.announceLength = false;
    FakeResponse offline;
    offline.error = QNetworkReply::ConnectionRefusedError;
    struct Row
    {
        const char* name;
        FakeResponse reply;
    };
    // Each row is one way a sign-in reply must be refused. The loop runs them one after another on
    // the same client, so a token left over from one row would show in the next. The sign-in reply
    // must name Token with a capital T, while the refresh reply in a later test uses lower-case
    // token.
    const Row rows[] = {
        {"401", json("{\"error\":\"bad password\"}", 401)},
        {"text/plain", plain},
        {"Token a number", json("{\"Token\":5}")},
        {"lower-case token", tokenReply(makeTokenExp(at(3600)), "token")},
        {"two parts", tokenReply(header + "." + corvel::toBase64Url("{\"exp\":99999999999}"))},
        {"exp a string", tokenReply(makeToken("{\"exp\":\"123\",\"sub\":\"claimvalue\"}"))},
        {"exp a fraction", tokenReply(makeToken("{\"exp\":1.5}"))},
        {"expired", tokenReply(makeTokenExp(at(-10)))},
        {"truncated JSON", json("{\"Token\":\"abc")},
        {"an array", json("[\"Token\"]")},
        {"2 MB announced", huge},
        {"2 MB unannounced", hugeUnannounced},
        {"network error", offline},
        {"302", json("{}", 302)},
        {"204", json("", 204)},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(signInWith(row.reply)) << row.name;
        EXPECT_FALSE(m_client->isSignedIn()) << row.name;
        EXPECT_TRUE(m_client->token().isEmpty()) << row.name;
        EXPECT_FALSE(m_client->refreshTimer().isActive()) << row.name;
    }
    const QString log = logText();
    EXPECT_TRUE(log.contains("token already expired"));
    EXPECT_TRUE(log.contains("Token has unexpected format, 2 part(s)"));
    EXPECT_TRUE(log.contains("HTTP Code 204"));
    // The log may say why a token was refused but must not echo claim values, the password or the
    // exp number. claimvalue and 123 come from the exp-a-string row, and 99999999999 from the
    // two-parts row.
    for (const char* secret : {"claimvalue", "123", "pass word", "99999999999"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

TEST_F(ClientTest, ReplyRulesOfEveryOperation)
{
    struct Row
    {
        const char* name;
        int status;
        QByteArray type;
        QByteArray body;
        bool ok;
        QString message;
    };
    // The one message a malformed 2xx reply gets; other statuses report their code instead.
    const QString unexpected = MCorvelInterface::unexpectedReplyText();
    // 201 counts like 200, and the media type matches regardless of case and parameters. 204 fails
    // for lack of a body, and an object where the course list expects an array is as unexpected as
    // text/plain or broken JSON.
    const Row rows[] = {
        {"201 counts", 201, "application/json", "[]", true, ""},
        {"type in capitals with charset", 200, "Application/JSON; charset=utf-8", "[]", true, ""},
        {"204 fails", 204, "application/json", "", false, "HTTP Code 204"},
        {"500", 500, "application/json", "[]", false, "HTTP Code 500"},
        {"text/plain", 200, "text/plain", "[]", false, unexpected},
        {"an object", 200, "application/json", "{\"courses\":[]}", false, unexpected},
        {"unparsable", 200, "application/json", "[{", false, unexpected},
    };
    for (const Row& row : rows) {
        FakeResponse reply = json(row.body, row.status);
        reply.contentType = row.type;
        m_service.reply("GET /faculty_/veskgetcourses", reply);
        // The request is built and read through the client's own helpers rather than
        // updateCourseList, so the verdict of readReply is checked on its own.
        QNetworkRequest request = m_client->createRequest(MCorvelInterface::kCourseList);
        QNetworkReply* network = m_service.get(request);
        QSignalSpy finished(network, &QNetworkReply::finished);
        ASSERT_TRUE(finished.wait(30000)) << row.name;
        QJsonDocument document;
        const MCorvelActionResult result =
            m_client->readReply(network, document, MCorvelInterface::kCourseList);
        // The reply came straight from the access manager, so the test deletes it once readReply
        // is done with it.
        delete network;
        EXPECT_EQ(result.error, !row.ok) << row.name;
        EXPECT_EQ(result.message, row.message) << row.name;
        // A document is filled in only when the reply is accepted.
        EXPECT_EQ(document.isArray(), row.ok) << row.name;
        if (row.status == 500) {
            EXPECT_EQ(result.httpStatus, 500);
        }
        if (row.ok) {
            // The stored content type is the bare lower-case media type, even for the
            // Application/JSON; charset=utf-8 row.
            EXPECT_EQ(result.contentType, "application/json") << row.name;
        }
    }
}

TEST_F(ClientTest, RefreshKeepsTheSessionAliveAndRetriesOnFailure)
{
    // Counted as above, 1501 s to expiry leaves 1500 s; less the 1200 s margin that is 300 s.
    const QString first = makeTokenExp(at(1501));
    ASSERT_TRUE(signInWith(tokenReply(first)));
    EXPECT_EQ(m_client->refreshTimer().interval(), 300000); // 25 minutes left: 5 minutes

    advance(300);
    const QString second = makeTokenExp(at(3600));
    // A refresh reply names the new token in lower case.
    m_service.reply("GET /account_/refreshtoken", json("{\"token\":\"" + second.toLatin1() + "\"}"));
    refreshNow();
    // The refresh is a GET authorized with the token being replaced.
    EXPECT_EQ(m_service.requests.last().header("Authorization"), "Bearer " + first.toLatin1());
    EXPECT_EQ(m_service.requests.last().method, "GET");
    EXPECT_EQ(m_client->token(), second);
    EXPECT_EQ(m_client->refreshTimer().interval(), (3599 - 1200) * 1000);

    // A reply without "token" at 5 minutes left: again in two minutes.
    QSignalSpy signedOut(m_client.get(), &MCorvelInterface::signedOut);
    // The second token was made after the first advance, so 3299 s on leaves about 300 s, well
    // inside the 1200 s margin.
    advance(3599 - 300);
    // Token with a capital T is not taken on refresh, so this counts as a failed refresh.
    m_service.reply("GET /account_/refreshtoken", tokenReply(makeTokenExp(at(3600)), "Token"));
    refreshNow();
    EXPECT_EQ(m_client->refreshTimer().interval(), 120000);
    EXPECT_TRUE(m_client->refreshTimer().isActive());
    EXPECT_EQ(signedOut.count(), 0);
    // At 100 s left: signed out once, the token kept, no further tries.
    advance(200);
    m_service.reply("GET /account_/refreshtoken", json("{}", 500));
    refreshNow();
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_FALSE(m_client->refreshTimer().isActive());
    EXPECT_EQ(m_client->token(), second);
}

TEST_F(ClientTest, ShortTokensRefreshAMinuteApartAndFarOnesWaitADay)
{
    ASSERT_TRUE(signInWith(tokenReply(makeTokenExp(at(600)))));
    EXPECT_EQ(m_client->refreshTimer().interval(), 60000); // 10 minutes left: a minute

    // An hour of 15-minute tokens.
    m_service.route("GET /account_/refreshtoken", [this](const RecordedRequest&) {
        // Evaluated at each refresh, so every reply is a token ending 900 s after the current fake
        // time.
        return json("{\"token\":\"" + makeTokenExp(at(900)).toLatin1() + "\"}");
    });
    const QDateTime end = m_now.addSecs(3600);
    int refreshes = 0;
    // The cap of 1000 ends the loop even if the interval came out zero and time stopped moving.
    while (m_now < end && refreshes < 1000) {
        ASSERT_TRUE(m_client->refreshTimer().isActive());
        advance(m_client->refreshTimer().interval() / 1000);
        refreshNow();
        ++refreshes;
    }
    // A 900 s token is already inside the 1200 s margin, so each refresh waits one minute, giving
    // at most 60 in the hour.
    EXPECT_LE(refreshes, 60);
    EXPECT_TRUE(m_client->isSignedIn());

    // Past January 2038: accepted, the timer a day ahead, and a day later
    // it only waits again.
    m_client->signOut();
    // 2^31 + 5 seconds after the epoch, beyond the range of a signed 32-bit time.
    ASSERT_TRUE(signInWith(tokenReply(makeTokenExp((qint64(1) << 31) + 5))));
    EXPECT_TRUE(m_client->isSignedIn());
    EXPECT_EQ(m_client->refreshTimer().interval(), 24 * 3600 * 1000);
    // Counting requests to the refresh path shows whether the day-long wait sent anything.
    const int sent = m_service.count("/account_/refreshtoken");
    advance(24 * 3600);
    refreshNow();
    EXPECT_EQ(m_service.count("/account_/refreshtoken"), sent);
    EXPECT_EQ(m_client->refreshTimer().interval(), 24 * 3600 * 1000);
}

TEST_F(ClientTest, ATokenEndingNowSignsInAndOutAtOnce)
{
    QSignalSpy in(m_client.get(), &MCorvelInterface::signedIn);
    QSignalSpy out(m_client.get(), &MCorvelInterface::signedOut);
    // A token ending 1 s from now is taken and signedIn fires once. It is already past the refresh
    // point and lapses at once, so signInWith reports failure and the account data is empty again.
    EXPECT_FALSE(signInWith(tokenReply(makeTokenExp(at(1)))));
    EXPECT_EQ(in.count(), 1);
    EXPECT_TRUE(m_client->account().firstName.isEmpty());
    EXPECT_GE(out.count(), 2); // the sign-in's own clearing, then the lapse
    EXPECT_FALSE(m_client->isSignedIn());
    EXPECT_TRUE(m_client->token().isEmpty());
}

TEST_F(ClientTest, SignOutAndANewSignInOvertakeRequestsUnderWay)
{
    ASSERT_TRUE(signInWith(tokenReply(makeTokenExp(at(3600)))));
    FakeResponse stalled;
    stalled.stall = true;
    m_service.reply("GET /account_/refreshtoken", stalled);
    // 2400 s on, 1200 s remain, the point where the refresh timer would fire. Calling
    // jwtRefreshTriggered directly starts a refresh against the stalled reply.
    advance(2400);
    m_client->jwtRefreshTriggered();
    EXPECT_TRUE(m_client->refreshInFlight());
    m_client->signOut();
    EXPECT_FALSE(m_client->refreshInFlight());
    EXPECT_FALSE(m_client->isSignedIn());

    // A sign-in aborted from outside reports failure and signs nobody in.
    m_service.reply("POST /authentication_/signin", stalled);
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
    m_client->signIn("a@example.org", "pw");
    EXPECT_TRUE(m_client->signInUnderWay());
    m_client->abortSignIn();
    // The failure is reported through the event loop, so events are processed before counting.
    QCoreApplication::processEvents();
    ASSERT_EQ(done.count(), 1);
    // The first argument of doneSignIn is the success flag.
    EXPECT_FALSE(done.at(0).at(0).toBool());
    EXPECT_FALSE(m_client->isSignedIn());
}

TEST_F(ClientTest, CourseListIsReplacedOnlyByAnArray)
{
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneUpdateCourseList);
    m_service.reply("GET /faculty_/veskgetcourses",
                    json(R"([{"courseId":"c1","title":"Algebra","courseStatus":"ACTIVE"},
                             {"courseId":"c2","title":"Old","courseStatus":"ARCHIVED"}])"));
    m_client->updateCourseList();
    ASSERT_TRUE(done.wait(30000));
    // takeFirst consumes the signal, so each later wait counts only the next one.
    EXPECT_TRUE(done.takeFirst().at(0).toBool());
    EXPECT_EQ(m_client->courseList().courses().size(), 2);
    EXPECT_FALSE(m_service.requests.last().hasHeader("Authorization")); // no token yet

    FakeResponse plain = json("[]");
    plain.contentType = "text/plain";
    // An object, a text/plain body and a 500 each fail and leave the two courses from the first
    // reply in place.
    for (const FakeResponse& bad : {json("{\"courses\":[]}"), plain, json("[]", 500)}) {
        m_service.reply("GET /faculty_/veskgetcourses", bad);
        m_client->updateCourseList();
        ASSERT_TRUE(done.wait(30000));
        EXPECT_FALSE(done.takeFirst().at(0).toBool());
        EXPECT_EQ(m_client->courseList().courses().size(), 2);
    }
}

TEST_F(ClientTest, AddCourseSendsItsMembersAndAppendsTheReply)
{
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneAddCourse);
    m_service.reply("POST /faculty_/veskaddcourse",
                    json(R"({"courseId":"n1","title":"New","courseStatus":"FUTURE"})", 201));
    const QDate start(2027, 1, 10);
    // An empty clone source sends no cloneFrom member at all, as the key list below shows.
    m_client->addCourse("New", start, QString(), 2);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(done.takeFirst().at(0).toBool());
    ASSERT_EQ(m_client->courseList().courses().size(), 1);
    EXPECT_EQ(m_client->courseList().courses().at(0)->courseId, "n1");
    const QByteArray body = m_service.requests.last().body;
    EXPECT_EQ(sortedCompact(body), body);
    const QJsonObject sent = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(sent.keys(), QStringList({"AppInfo", "numSemesters", "start", "title"}));
    // The start date goes out as milliseconds since the epoch at local midnight. It is a JSON
    // number, so it reads back as a double.
    EXPECT_EQ(qint64(sent.value("start").toDouble()),
              QDateTime(start, QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(sent.value("numSemesters").toInt(), 2);

    // An array where the new course object is expected fails and appends nothing.
    m_service.reply("POST /faculty_/veskaddcourse", json("[]"));
    m_client->addCourse("Copy", start, "c9", 1);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_FALSE(done.takeFirst().at(0).toBool());
    EXPECT_EQ(m_client->courseList().courses().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(m_service.requests.last().body)
                  .object()
                  .value("cloneFrom")
                  .toString(),
              "c9");
}

TEST_F(ClientTest, ImageQueryDecodesTheNeededHashes)
{
    // Two 32-byte hashes that are easy to tell apart. The service names them back as base64url
    // texts.
    const QByteArray a(32, '\x01');
    const QByteArray b(32, '\xfe');
    struct Row
    {
        const char* name;
        QByteArray reply;
        bool ok;
        QByteArrayList needed;
    };
    // The needed list keeps the service's order, b before a, not the order asked. A reply that is
    // not an object, or whose NeededImages is not an array of texts, fails with an empty list. A
    // missing member succeeds with nothing needed.
    const Row rows[] = {
        {"two needed", "{\"NeededImages\":[\"" + corvel::toBase64Url(b).toLatin1() + "\",\"" +
                           corvel::toBase64Url(a).toLatin1() + "\"]}",
         true, {b, a}},
        {"none named", "{}", true, {}},
        {"not texts", "{\"NeededImages\":[5]}", false, {}},
        {"not an array", "{\"NeededImages\":\"x\"}", false, {}},
        {"an array", "[]", false, {}},
    };
    for (const Row& row : rows) {
        m_service.reply("POST /assignment_/queryimages", json(row.reply));
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneQueryImages);
        m_client->queryImages({a, b});
        ASSERT_TRUE(done.wait(30000)) << row.name;
        const auto result = done.at(0).at(0).value<MCorvelActionResult>();
        EXPECT_EQ(result.error, !row.ok) << row.name;
        EXPECT_EQ(done.at(0).at(1).value<QByteArrayList>(), row.needed) << row.name;
    }
    const QByteArray body = m_service.requests.last().body;
    EXPECT_EQ(body, sortedCompact(body));
    // The request lists the hashes under ImageHash as base64url, in the order they were passed.
    const QJsonArray hashes = QJsonDocument::fromJson(body).object().value("ImageHash").toArray();
    ASSERT_EQ(hashes.size(), 2);
    EXPECT_EQ(hashes.at(0).toString(), corvel::toBase64Url(a));
}

class SignedPostTest : public ClientTest
{
protected:
    // Puts the two shared signing values into QSettings before each test. The plain ClientTest
    // fixture lacks them, and a later test depends on that.
    void SetUp() override
    {
        ClientTest::SetUp();
        QSettings settings;
        settings.setValue(corvel::kSignatureKeySetting, corvel::toBase64Url(QByteArray(37, 'K')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(44, 'S')));
    }
};

TEST_F(SignedPostTest, PostAndUploadCarryTheirParts)
{
    QSignalSpy posted(m_client.get(), &MCorvelInterface::donePostAssignment);
    m_service.reply("POST /assignment_/post", json("{}", 201));
    QJsonObject assignment;
    assignment.insert("Title", "Quiz");
    m_client->postAssignment(assignment, QByteArray());
    ASSERT_TRUE(posted.wait(30000));
    EXPECT_FALSE(posted.takeFirst().at(0).value<MCorvelActionResult>().error);
    RecordedRequest r = m_service.requests.last();
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // The signature header is the hex of signRequestBody over the exact body sent.
    EXPECT_EQ(r.header("Vesk-HMAC"), corvel::signRequestBody(r.body).toHex());
    EXPECT_EQ(r.body, sortedCompact(r.body));

    // With document bytes the post becomes multipart. The signature covers only the compact JSON
    // part, which is built here the same way, and the document part's file name is the hex
    // signature of the document bytes.
    m_client->postAssignment(assignment, QByteArray("document bytes"));
    ASSERT_TRUE(posted.wait(30000));
    r = m_service.requests.last();
    const QByteArray sent =
        QJsonDocument(QJsonObject{{"AppInfo", appContext().programInfo().appInfoJson()},
                                  {"Assignment", assignment}})
            .toJson(QJsonDocument::Compact);
    EXPECT_EQ(r.header("Vesk-HMAC"), corvel::signRequestBody(sent).toHex());
    EXPECT_TRUE(r.body.contains("name=\"json_assignment\""));
    EXPECT_TRUE(r.body.contains(sent));
    EXPECT_TRUE(r.body.contains("filename=\"" + corvel::signRequestBody("document bytes").toHex() + "\""));
    EXPECT_TRUE(r.body.contains("document bytes"));

    QSignalSpy uploaded(m_client.get(), &MCorvelInterface::doneUploadImages);
    m_service.reply("POST /assignment_/uploadimages", json("{}"));
    // Each image is a pair of hash and gzip data, and its part is named after the base64url hash.
    m_client->uploadImages({{QByteArray(32, '\x07'), QByteArray("gz-bytes")}});
    ASSERT_TRUE(uploaded.wait(30000));
    EXPECT_FALSE(uploaded.at(0).at(0).value<MCorvelActionResult>().error);
    r = m_service.requests.last();
    EXPECT_TRUE(r.body.contains("name=\"details\""));
    EXPECT_TRUE(r.body.contains("Content-Encoding: gzip"));
    EXPECT_TRUE(r.body.contains("filename=\"" + corvel::toBase64Url(QByteArray(32, '\x07')).toLatin1() + "\""));
    EXPECT_TRUE(r.body.contains("gz-bytes"));
}

TEST_F(ClientTest, WithoutTheSharedValuesNothingSignedIsSent)
{
    QSignalSpy posted(m_client.get(), &MCorvelInterface::donePostAssignment);
    m_client->postAssignment(QJsonObject(), QByteArray("doc"));
    EXPECT_EQ(posted.count(), 0); // reported like a reply, later
    ASSERT_TRUE(posted.wait(30000));
    const auto result = posted.at(0).at(0).value<MCorvelActionResult>();
    EXPECT_TRUE(result.error);
    EXPECT_EQ(result.message, "The online service is not configured");
    EXPECT_TRUE(m_service.requests.isEmpty());
}

TEST_F(ClientTest, SessionRestsInTheSecretStoreOnly)
{
    const QString token = makeTokenExp(at(7200));
    ASSERT_TRUE(signInWith(tokenReply(token)));
    // settle lets the store's answer arrive before anything is checked.
    m_client->saveSession();
    settle();
    EXPECT_EQ(m_store->value(MCorvelInterface::kTokenSecret), token);
    QSettings settings;
    EXPECT_EQ(settings.value("Corvel/email").toString(), "teacher@example.org");
    // The address is kept in QSettings under Corvel/email; the token never is.
    EXPECT_FALSE(settings.contains("Corvel/token"));

    // A restart: a new client finds the token and the address.
    m_client = std::make_unique<MCorvelInterface>();
    m_client->setNetworkAccessManager(&m_service);
    m_client->initialize();
    settle();
    EXPECT_TRUE(m_client->isSignedIn());
    EXPECT_EQ(m_client->email(), "teacher@example.org");

    // A token an older version left in the settings is erased, not used.
    m_store->erase(MCorvelInterface::kTokenSecret);
    settings.setValue("Corvel/token", token);
    settings.sync();
    m_client = std::make_unique<MCorvelInterface>();
    m_client->initialize();
    settle();
    EXPECT_FALSE(m_client->isSignedIn());
    QSettings reread;
    EXPECT_FALSE(reread.contains("Corvel/token"));
}

TEST_F(ClientTest, AFailingStoreKeepsNothing)
{
    ASSERT_TRUE(signInWith(tokenReply(makeTokenExp(at(7200)))));
    // The store fails only for the save and works again before checking, so contains shows what
    // was really kept.
    m_store->setFailing(true);
    m_client->saveSession();
    settle();
    m_store->setFailing(false);
    EXPECT_FALSE(m_store->contains(MCorvelInterface::kTokenSecret));
    EXPECT_TRUE(logText().contains("secret store unavailable"));
    m_client = std::make_unique<MCorvelInterface>();
    m_client->initialize();
    settle();
    EXPECT_FALSE(m_client->isSignedIn());
    EXPECT_FALSE(QSettings().contains("Corvel/token"));
}

TEST_F(ClientTest, PreferencesForgetTheAddressAndTheToken)
{
    ASSERT_TRUE(signInWith(tokenReply(makeTokenExp(at(7200)))));
    m_client->saveSession();
    settle();
    MPreferences& preferences = appContext().preferences();
    // Not remembering the address and signing out automatically drop the saved address and the
    // stored token at once, while the running session goes on.
    preferences.corvelRememberEmail = 0;
    preferences.corvelAutoSignOut = 1;
    m_client->applyPreferences();
    settle();
    EXPECT_TRUE(m_client->email().isEmpty());
    EXPECT_FALSE(QSettings().contains("Corvel/email"));
    EXPECT_FALSE(m_store->contains(MCorvelInterface::kTokenSecret));
    EXPECT_TRUE(m_client->isSignedIn()); // until the program closes
    m_client->saveSession();
    settle();
    EXPECT_FALSE(m_store->contains(MCorvelInterface::kTokenSecret));
    // Put back, because the change went through a reference into the application context and would
    // otherwise outlast this test.
    preferences.corvelRememberEmail = 1;
    preferences.corvelAutoSignOut = 0;
}

// The key store may answer late or never: the client goes on signed out and
// takes the stored session when it comes, unless the teacher signed in or
// out meanwhile; a failed read is logged and leaves the client signed out.
TEST_F(ClientTest, TheStoredSessionIsTakenWhenTheStoreAnswers)
{
    const QString token = makeTokenExp(at(7200));
    m_store->put(MCorvelInterface::kTokenSecret, token);
    // A held store answers no read until releaseHeld.
    m_store->setHeld(true);
    m_client = std::make_unique<MCorvelInterface>();
    m_client->setNetworkAccessManager(&m_service);
    QSignalSpy signedIn(m_client.get(), &MCorvelInterface::signedIn);
    m_client->initialize();
    EXPECT_TRUE(m_client->sessionLoading());
    // About 100 ms of event processing with the store held, during which nobody may be signed in.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(m_client->isSignedIn());
    EXPECT_EQ(signedIn.count(), 0);
    m_store->releaseHeld();
    settle();
    EXPECT_FALSE(m_client->sessionLoading());
    EXPECT_TRUE(m_client->isSignedIn());
    EXPECT_EQ(m_client->token(), token);
    EXPECT_EQ(signedIn.count(), 1);

    // Signed out while the store was still asked: the stored token stays out.
    m_client = std::make_unique<MCorvelInterface>();
    m_client->initialize();
    m_client->signOut();
    m_store->releaseHeld();
    settle();
    EXPECT_FALSE(m_client->isSignedIn());
    EXPECT_TRUE(m_client->token().isEmpty());

    m_store->setHeld(false);
    m_store->setFailing(true);
    // Removes the log file so the check below sees only this client's message.
    QFile::remove(QString::fromUtf8(applicationLog().path().constData()));
    m_client = std::make_unique<MCorvelInterface>();
    m_client->initialize();
    settle();
    EXPECT_FALSE(m_client->isSignedIn());
    EXPECT_TRUE(logText().contains("secret store unavailable"));
    m_store->setFailing(false);
}

// The body goes out whole, and the buffer the network layer read it from is
// wiped once the reply is in; a buffer shared before the wipe shows it.
TEST_F(ClientTest, TheSignInBodyIsWipedWhereTheNetworkLayerHeldIt)
{
    m_service.reply("POST /authentication_/signin", tokenReply(makeTokenExp(at(7200))));
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
    m_client->signIn(QStringLiteral("teacher@example.org"), QStringLiteral("pass word"));
    // signInBody shares the buffer the request was sent from, so the copy kept here shows the wipe
    // made in it.
    const QByteArray held = m_client->signInBody();
    EXPECT_TRUE(held.contains("pass word"));
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(m_service.requests.last().body.contains("pass word"));
    EXPECT_TRUE(m_client->signInBody().isEmpty());
    ASSERT_FALSE(held.isEmpty());
    // The shared copy keeps its bytes, but they no longer hold the password.
    EXPECT_FALSE(held.contains("pass"));
    EXPECT_TRUE(held.startsWith("kr kr"));

    // An aborted sign-in lets go of its body too.
    FakeResponse stalled;
    stalled.stall = true;
    m_service.reply("POST /authentication_/signin", stalled);
    m_client->signIn(QStringLiteral("teacher@example.org"), QStringLiteral("pass word"));
    // Taken before the abort; the abort must still clear what it shows.
    const QByteArray aborted = m_client->signInBody();
    m_client->abortSignIn();
    EXPECT_FALSE(aborted.contains("pass word"));
}

} // namespace

} // namespace client_test
