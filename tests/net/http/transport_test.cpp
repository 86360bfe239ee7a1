// Requests, replies and the service hosts against the loopback server.

#include "net/http/MNetworkReplyInfo.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/MReplyGuard.h"
#include "net/http/MServiceEndpoints.h"
#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"
#include "support/net/MFakeHttpsServer.h"
#include "support/short_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>

namespace transport_test {

using namespace testnet;

namespace {

class Transport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
        context.setTransferTimeout(2000);
    }
    void TearDown() override { EXPECT_EQ(server.plainConnections(), 0); }

    // Waits for the reply's end; the reply is deleted with the test.
    QNetworkReply* finish(QNetworkReply* reply, int ms = 3000)
    {
        if (!reply)
            return nullptr;
        replies.emplace_back(reply);
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); }, ms));
        return reply;
    }
    QNetworkReply* get(const QString& path)
    {
        MNetworkRequestHelper helper(manager());
        helper.url = server.url(path);
        return finish(helper.get());
    }
    QNetworkAccessManager* manager() { return context.manager(); }

    MFakeHttpsServer server;
    LoopbackOnlyManager loopback;
    NetContext context{&loopback};
    std::vector<std::unique_ptr<QNetworkReply>> replies;
};

TEST_F(Transport, GetAndPostEncodeTheItemsWithoutLeavingPlusSigns)
{
    server.route("/echo", Response::text("ok\n"));
    MNetworkRequestHelper get(manager());
    get.url = server.url("/echo");
    get.userAgent = "Tester 1.0";
    get.addQueryItem("a", "x y");
    get.addQueryItem("b", "1&2");
    ASSERT_TRUE(isHttpOk(finish(get.get())));
    EXPECT_EQ(get.url.query(QUrl::FullyEncoded), "a=x%20y&b=1%262");

    MNetworkRequestHelper post(manager());
    post.url = server.url("/echo");
    post.addQueryItem("a", "x y");
    post.addQueryItem("b", "1&2");
    post.addQueryItem("c", "2+2");
    ASSERT_TRUE(isHttpOk(finish(post.post())));

    ASSERT_EQ(server.requests().size(), 2);
    const Request& sentGet = server.requests()[0];
    EXPECT_EQ(sentGet.method, "GET");
    EXPECT_EQ(sentGet.target, "/echo?a=x%20y&b=1%262");
    EXPECT_EQ(sentGet.header("User-Agent"), "Tester 1.0");
    const Request& sentPost = server.requests()[1];
    EXPECT_EQ(sentPost.method, "POST");
    EXPECT_EQ(sentPost.target, "/echo");
    EXPECT_EQ(sentPost.body, "a=x%20y&b=1%262&c=2%2B2");
    EXPECT_EQ(sentPost.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(sentPost.header("User-Agent").isEmpty() ||
                !sentPost.header("User-Agent").startsWith("Tester"));
}

TEST_F(Transport, NothingGoesOutWithoutTls)
{
    server.route("/echo", Response::text("ok\n"));
    // The user's old "UseHttps" choice does not matter: http is never sent.
    QUrl plain = server.url("/echo");
    plain.setScheme("http");
    plain.setPort(server.plainPort());
    for (const QUrl& url : {QUrl(), QUrl("http://"), plain}) {
        MNetworkRequestHelper helper(manager());
        helper.url = url;
        EXPECT_EQ(helper.get(), nullptr) << url.toString().toStdString();
        EXPECT_EQ(helper.post(), nullptr) << url.toString().toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());

    MNetworkRequestHelper helper(manager());
    helper.url = QUrl("http://127.0.0.1:1/updates/x.txt?v=1");
    ASSERT_TRUE(helper.useHttpsIfPossible());
    EXPECT_EQ(helper.url.toString(), "https://127.0.0.1:1/updates/x.txt?v=1");
}

TEST_F(Transport, OnlyStatus200Succeeds)
{
    QUrl plain = server.url("/echo");
    plain.setScheme("http");
    plain.setPort(server.plainPort());
    server.route("/200", Response::text("ok"));
    server.route("/201", Response::text("made", 201));
    server.route("/204", Response::text("", 204));
    server.route("/302", Response::redirect(plain.toEncoded()));
    server.route("/401", Response::text("no", 401));
    const struct
    {
        const char* path;
        bool ok;
    } cases[] = {{"/200", true}, {"/201", false}, {"/204", false},
                 {"/302", false}, {"/401", false}, {"/missing", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isHttpOk(get(c.path)), c.ok) << c.path;
    // The redirection was not followed.
    EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(Transport, CertificateChecksStayOn)
{
    for (Certificate certificate :
         {Certificate::Untrusted, Certificate::Expired, Certificate::WrongName}) {
        MFakeHttpsServer bad(certificate);
        ASSERT_TRUE(bad.ok());
        bad.route("/echo", Response::text("ok"));
        MNetworkRequestHelper helper(manager());
        helper.url = bad.url("/echo");
        QNetworkReply* reply = finish(helper.get());
        EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
        EXPECT_TRUE(bad.requests().isEmpty());
    }
    // The name is checked against the address used: "localhost" is in the
    // good leaf as well.
    server.route("/echo", Response::text("ok"));
    MNetworkRequestHelper helper(manager());
    helper.url = server.url("/echo", "localhost");
    EXPECT_TRUE(isHttpOk(finish(helper.get())));
}

TEST_F(Transport, AStalledServerEndsInATimeout)
{
    Response stall = Response::text(QByteArray(5000, 'x'));
    stall.mode = Response::Stall;
    stall.stallAfter = 100;
    server.route("/stall", stall);
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/silent", silent);
    for (const char* path : {"/stall", "/silent"}) {
        MNetworkRequestHelper helper(manager());
        helper.url = server.url(path);
        helper.transferTimeout = 150;
        QNetworkReply* reply = finish(helper.get(), 2000);
        ASSERT_TRUE(reply->isFinished()) << path;
        EXPECT_NE(reply->error(), QNetworkReply::NoError) << path;
        EXPECT_FALSE(isHttpOk(reply));
    }
}

// A server can neither grow the program's memory without end nor hold a
// request open by sending now and then: every GET and POST is capped and has
// a deadline, cut off as a cancelled reply that tells which limit ended it.
TEST_F(Transport, EveryRequestIsCappedAndHasADeadline)
{
    Response endless = Response::text("data\n");
    endless.mode = Response::Endless;
    server.route("/endless", endless);
    Response announced = Response::text(QByteArray(5000, 'a'));
    announced.mode = Response::Stall; // the length goes out, the body never
    server.route("/announced", announced);
    server.route("/exact", Response::text(QByteArray(1000, 'e')));
    Response trickle = Response::text("t");
    trickle.mode = Response::Trickle;
    trickle.interval = 50; // well inside the transfer time-out
    server.route("/trickle", trickle);
    const struct
    {
        const char* path;
        qint64 maxBytes;
        qint64 expectedBytes;
        MReplyGuard::Limit limit;
        int deadline; // the context's allowance; the sizes are checked well inside it
    } cases[] = {
        {"/endless", 0, 0, MReplyGuard::TooLarge, 60000},
        {"/endless", 100000, 0, MReplyGuard::TooLarge, 60000},
        {"/announced", 1000, 0, MReplyGuard::TooLarge, 60000},
        {"/exact", 1000, 0, MReplyGuard::None, 60000},
        {"/trickle", 0, 0, MReplyGuard::TooSlow, 400},
        // 4 KB expected at the slowest rate add half a second.
        {"/trickle", 0, MReplyGuard::kMinimumRate / 2, MReplyGuard::TooSlow, 400},
    };
    for (bool isPost : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(isPost ? "POST " : "GET ") + c.path);
            context.setRequestDeadline(c.deadline);
            MNetworkRequestHelper helper(manager());
            helper.url = server.url(c.path);
            helper.maxBytes = c.maxBytes;
            helper.expectedBytes = c.expectedBytes;
            helper.addQueryItem("k", "v");
            QElapsedTimer timer;
            timer.start();
            QNetworkReply* reply = isPost ? helper.post() : helper.get();
            ASSERT_TRUE(reply);
            auto received = std::make_shared<qint64>(0);
            QObject::connect(reply, &QNetworkReply::downloadProgress,
                             [received](qint64 bytes, qint64) { *received = qMax(*received, bytes); });
            finish(reply, 10000);
            const qint64 elapsed = timer.elapsed();
            EXPECT_EQ(MReplyGuard::limitHit(reply), c.limit);
            if (c.limit == MReplyGuard::None) {
                EXPECT_TRUE(isHttpOk(reply));
                continue;
            }
            EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
            if (c.limit == MReplyGuard::TooLarge) {
                // At most what the toolkit hands over at once beyond the cap
                // (some hundred kilobytes on the loopback), not megabytes.
                const qint64 cap = c.maxBytes > 0 ? c.maxBytes : MReplyGuard::kDefaultMaxBytes;
                EXPECT_LE(*received, cap + 1024 * 1024);
                continue;
            }
            // Not before its deadline. The trickle never falls silent for the
            // transfer time-out, so only the deadline can have ended it (a
            // busy machine may end it later than the deadline, never sooner).
            const qint64 deadline = MReplyGuard::deadlineFor(c.deadline, c.expectedBytes);
            EXPECT_GE(elapsed, deadline);
        }
    }
    EXPECT_EQ(server.requestCount("/trickle"), 4);
}

TEST(ReplyGuard, TheDeadlineAllowsTheBytesAtTheMinimumRate)
{
    const qint64 rate = MReplyGuard::kMinimumRate;
    const struct
    {
        int base;
        qint64 bytes;
        qint64 deadline;
    } cases[] = {
        {60000, 0, 60000},
        {60000, rate, 61000},
        {1000, rate * 3 / 2, 2500},
        {1000, 1, 1000},
        {1000, -5, 1000},
        {-1, 0, 0},
        // The largest installer waits long but finitely; nothing overflows.
        {60000, qint64(4) << 30, 60000 + (qint64(4) << 30) / rate * 1000},
        {60000, std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MReplyGuard::deadlineFor(c.base, c.bytes), c.deadline) << c.base << " " << c.bytes;
}

// The cap holds while the program is too busy to look at the reply: the
// network's side stops reading at it. A POST starts a turn of the event loop
// after it is made; until the cap reached the network's side with the answer,
// a busy program found megabytes waiting for it.
TEST(ReplyGuard, TheCapHoldsWhileTheProgramIsBusy)
{
    // The server answers on a thread of its own, so that it goes on sending
    // while this thread sleeps.
    struct ServerThread
    {
        QThread thread;
        QObject anchor;
        std::unique_ptr<MFakeHttpsServer> server;
        std::atomic<int> requests{0};

        ServerThread()
        {
            anchor.moveToThread(&thread);
            thread.start();
            QMetaObject::invokeMethod(
                &anchor,
                [this] {
                    server = std::make_unique<MFakeHttpsServer>();
                    // The answer waits a little, so that it comes while the
                    // program is busy.
                    Response endless = Response::text("data\n");
                    endless.mode = Response::Endless;
                    endless.delay = 200;
                    server->route("/endless", endless);
                    QObject::connect(server.get(), &MFakeHttpsServer::requestReceived,
                                     [this] { ++requests; });
                },
                Qt::BlockingQueuedConnection);
        }
        ~ServerThread()
        {
            QMetaObject::invokeMethod(&anchor, [this] { server.reset(); },
                                      Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    } served;
    ASSERT_TRUE(served.server->ok()) << served.server->errorText().toStdString();

    LoopbackOnlyManager loopback;
    NetContext context{&loopback};
    context.setTransferTimeout(2000);
    const qint64 cap = 100000;
    for (bool isPost : {false, true}) {
        SCOPED_TRACE(isPost ? "POST" : "GET");
        const int before = served.requests;
        MNetworkRequestHelper helper(context.manager());
        helper.url = served.server->url("/endless");
        helper.maxBytes = cap;
        std::unique_ptr<QNetworkReply> reply(isPost ? helper.post() : helper.get());
        ASSERT_TRUE(reply);
        auto received = std::make_shared<qint64>(0);
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                         [received](qint64 bytes, qint64) { *received = qMax(*received, bytes); });
        // The program is free until the request has reached the server (the
        // handshake and the body need this thread), then busy long enough
        // for the server to send tens of megabytes.
        QElapsedTimer free;
        free.start();
        while (served.requests == before && free.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ASSERT_GT(served.requests, before);
        QThread::msleep(800);
        EXPECT_TRUE(waitFor([&reply] { return reply->isFinished(); }, 10000));
        EXPECT_EQ(MReplyGuard::limitHit(reply.get()), MReplyGuard::TooLarge);
        EXPECT_LE(*received, cap + 1024 * 1024);
    }
}

TEST_F(Transport, ReplyLines)
{
    server.route("/three", Response::text("1.2.3\r\n/path\r\n\r\n"));
    server.route("/open", Response::text("1.2.3\n/path"));
    server.route("/long", Response::text(QByteArray(5000, 'y') + "\nend\n"));
    EXPECT_EQ(readReplyLines(get("/three")), QStringList({"1.2.3", "/path", ""}));
    EXPECT_EQ(readReplyLines(get("/open")), QStringList({"1.2.3", "/path"}));

    const QStringList pieces = readReplyLines(get("/long"));
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces[0].size(), 2047);
    EXPECT_EQ(pieces[1].size(), 2047);
    EXPECT_EQ(pieces[2].size(), 906);
    EXPECT_EQ(pieces[3], "end");

    // The caller's cap stops the reading.
    const QStringList capped = readReplyLines(get("/three"), 8);
    EXPECT_EQ(capped, QStringList({"1.2.3", "/"})); // 8 bytes

    // An unfinished reply gives nothing.
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/silent", silent);
    MNetworkRequestHelper helper(manager());
    helper.url = server.url("/silent");
    std::unique_ptr<QNetworkReply> pending(helper.get());
    EXPECT_TRUE(readReplyLines(pending.get()).isEmpty());
    pending->abort();
}

TEST_F(Transport, TheLoopbackManagerRefusesOtherHosts)
{
    MNetworkRequestHelper helper(manager());
    helper.url = QUrl("https://worksheets.example.org/updates/TRV-X.txt");
    QNetworkReply* reply = finish(helper.get());
    EXPECT_EQ(reply->error(), QNetworkReply::HostNotFoundError);
    EXPECT_EQ(loopback.refusedHosts(), QStringList{"worksheets.example.org"});
}

TEST_F(Transport, ReplyStatesOfARealGetAndPost)
{
    server.route("/echo", Response::text(QByteArray(3000, 'z')));
    for (bool isPost : {false, true}) {
        MNetworkRequestHelper helper(manager());
        helper.url = server.url("/echo");
        helper.addQueryItem("k", QString(200, 'v'));
        QNetworkReply* reply = isPost ? helper.post() : helper.get();
        MNetworkReplyInfo info(reply, nullptr);
        QSignalSpy spy(&info, &MNetworkReplyInfo::stateChanged);
        finish(reply);
        QList<int> states;
        for (const auto& arguments : spy)
            states << arguments.at(0).toInt();
        const QList<int> expected =
            isPost ? QList<int>{MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting,
                                MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished}
                   : QList<int>{MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished};
        EXPECT_EQ(states, expected) << (isPost ? "POST" : "GET");
        EXPECT_EQ(info.stateText(), "Finished");
    }
}

TEST_F(Transport, WritingTheBodyToAFile)
{
    server.route("/file", Response::text("installer bytes"));
    QTemporaryDir folder;
    const QString path = folder.filePath("setup.msi");
    {
        QNetworkReply* reply = get("/file");
        MNetworkReplyInfo info(reply, nullptr);
        ASSERT_TRUE(info.writeToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "installer bytes");
        // The bytes were consumed: nothing more to write.
        EXPECT_FALSE(info.writeToFile(folder.filePath("again.msi")));
        EXPECT_FALSE(QFile::exists(folder.filePath("again.msi")));
    }
    {
        // A disk that fills up: no truncated installer is left for saved.
        QNetworkReply* reply = get("/file");
        MNetworkReplyInfo info(reply, nullptr);
        ShortWritesInSaveFiles fullDisk(5);
        const QString truncated = folder.filePath("short.msi");
        EXPECT_FALSE(info.writeToFile(truncated));
        EXPECT_FALSE(QFile::exists(truncated));
    }
}

TEST(ReplyInfo, SpeedAndStatesFromProgress)
{
    qint64 now = 0;
    MNetworkReplyInfo info(nullptr, nullptr);
    info.setClock([&now] { return now; });
    QSignalSpy spy(&info, &MNetworkReplyInfo::stateChanged);
    EXPECT_EQ(info.currentSpeed(), -1);

    info.replyUploadProgress(0, 100);
    EXPECT_EQ(info.currentSpeed(), -1); // one sample
    now = 1000;
    info.replyUploadProgress(100, 100);
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Waiting);
    EXPECT_EQ(spy.size(), 2);
    EXPECT_TRUE(info.speedText().isEmpty()); // samples, but waiting
    // Late and earlier-state signals change nothing.
    info.replyUploadProgress(50, 100);
    info.replyFinished();
    info.replyMetaDataChanged();
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Finished);
    EXPECT_EQ(spy.size(), 3);

    MNetworkReplyInfo download(nullptr, nullptr);
    download.setClock([&now] { return now; });
    download.replyMetaDataChanged();
    now = 0;
    download.replyDownloadProgress(0, -1);
    now = 1000;
    download.replyDownloadProgress(5000, -1);
    now = 2000;
    EXPECT_EQ(download.currentSpeed(), 2500);
    EXPECT_EQ(download.speedText(), "2.4 KB/s");
    // Samples younger than 1.5 s: measured from the oldest.
    now = 1200;
    EXPECT_EQ(download.currentSpeed(), 5000 * 1000 / 1200);

    // A long transfer, a signal every 10 ms, 1 KB/s and then 2 KB/s: the
    // speed is the last 1.5 s's whatever was dropped on the way.
    MNetworkReplyInfo longer(nullptr, nullptr);
    longer.setClock([&now] { return now; });
    longer.replyMetaDataChanged();
    qint64 bytes = 0;
    for (now = 0; now <= 20000; now += 10) {
        longer.replyDownloadProgress(bytes, -1);
        bytes += now < 10000 ? 10 : 20;
    }
    now = 20000;
    EXPECT_EQ(longer.currentSpeed(), 2000);
    now = 20500; // measured from the sample 1.5 s before, still held
    EXPECT_EQ(longer.currentSpeed(), (30000 - 28000) * 1000 / 1500);
}

TEST(NetworkText, ByteSizes)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},           {1023, "1023 B"},          {1024, "1.0 KB"},
        {1536, "1.5 KB"},     {1048575, "1024.0 KB"},    {1048576, "1.0 MB"},
        {-5, "-5 B"},         {qint64(1) << 30, "1.0 GB"}, {qint64(3) << 40, "3.0 TB"},
        {qint64(1) << 50, "1.0 PB"}, {std::numeric_limits<qint64>::max(), "8.0 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byteSizeText(c.bytes), c.text) << c.bytes;
}

TEST(NetworkText, ErrorTexts)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {{0, "No error"},
                 {2, "Remove host closed"},
                 {5, "Operation canceled"},
                 {99, "Unknown network error"},
                 {105, "Proxy authentication required"},
                 {204, "Authentication required"},
                 {206, "Unknown error code (206)"},
                 {399, "Protocol failure"},
                 {-1, "Unknown error code (-1)"}};
    for (const auto& c : cases)
        EXPECT_EQ(networkErrorText(c.code), c.text) << c.code;
}

TEST(ServiceEndpoints, StoredHostsMustBeBareNames)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("s.ini"), QSettings::IniFormat);
    const struct
    {
        const char* stored;
        const char* web;
    } cases[] = {
        {"mirror.example.net", "mirror.example.net"},
        {"Mirror.Example.NET", "mirror.example.net"},
        {"", "worksheets.example.org"},
        {"http://evil.example", "worksheets.example.org"},
        {"evil.example:8080", "worksheets.example.org"},
        {"evil.example/x", "worksheets.example.org"},
        {"user@evil.example", "worksheets.example.org"},
        {"evil .example", "worksheets.example.org"},
        {"-evil.example", "worksheets.example.org"},
        {"evil..example", "worksheets.example.org"},
    };
    for (const auto& c : cases) {
        settings.setValue("Services/WebHost", c.stored);
        MServiceEndpoints endpoints;
        endpoints.load(settings);
        EXPECT_EQ(endpoints.web().host, c.web) << c.stored;
        EXPECT_EQ(endpoints.download().host, "download.worksheets.example.org");
        EXPECT_EQ(endpoints.web().port, -1);
    }

    MServiceEndpoint web{"worksheets.example.org", -1};
    const QUrl url = web.url("/updates/TRV-X.txt");
    EXPECT_EQ(url.toString(), "https://worksheets.example.org/updates/TRV-X.txt");
    EXPECT_TRUE(web.owns(url));
    for (const char* other : {"http://worksheets.example.org/x", "https://u@worksheets.example.org/x",
                              "https://worksheets.example.org:444/x", "https://evil.example/x"})
        EXPECT_FALSE(web.owns(QUrl(other))) << other;
}

} // namespace

} // namespace transport_test
