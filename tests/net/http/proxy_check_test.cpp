// The proxy check against misbehaving loopback proxies, and the words for
// a failed proxy.

#include "net/http/ConnectionProblem.h"
#include "net/http/MProxyCheck.h"
#include "support/net/MFakeHttpsServer.h"
#include "support/net/MFakeProxy.h"

#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace proxy_check_test {

using namespace testnet;

namespace {

// The check's one report: NoError for passed, else failed's code; -1 while
// none came.
struct Outcome
{
    explicit Outcome(MProxyCheck& check)
    {
        QObject::connect(&check, &MProxyCheck::passed, [this] { record(QNetworkReply::NoError); });
        QObject::connect(&check, &MProxyCheck::failed, [this](int error) { record(error); });
    }
    void record(int error)
    {
        ++reports;
        code = error;
    }
    int code = -1;
    int reports = 0;
};

TEST(ProxyCheck, SaysWhatTheProxyDid)
{
    MFakeHttpsServer server;
    ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
    const struct
    {
        const char* name;
        QNetworkProxy::ProxyType type;
        MFakeProxy::Behaviour behaviour;
        int timeoutMs;
        int expected;
        const char* credentials = "";
    } rows[] = {
        // Far longer time-outs than the answers take: a report that had to
        // wait for the deadline would not come in time.
        {"HTTP, dropped", QNetworkProxy::HttpProxy, MFakeProxy::Drop, 60000,
         QNetworkReply::ProxyConnectionClosedError},
        {"SOCKS5, dropped", QNetworkProxy::Socks5Proxy, MFakeProxy::Drop, 60000,
         QNetworkReply::ProxyConnectionClosedError},
        {"HTTP, refused", QNetworkProxy::HttpProxy, MFakeProxy::Refuse, 60000,
         QNetworkReply::ProxyConnectionRefusedError},
        {"SOCKS5, refused", QNetworkProxy::Socks5Proxy, MFakeProxy::Refuse, 60000,
         QNetworkReply::ProxyConnectionRefusedError},
        {"407", QNetworkProxy::HttpProxy, MFakeProxy::AskPassword, 60000,
         QNetworkReply::ProxyAuthenticationRequiredError},
        {"502", QNetworkProxy::HttpProxy, MFakeProxy::ErrorAnswer, 60000,
         QNetworkReply::UnknownProxyError},
        {"silent", QNetworkProxy::HttpProxy, MFakeProxy::Silent, 200,
         QNetworkReply::ProxyTimeoutError},
        {"tunnel", QNetworkProxy::HttpProxy, MFakeProxy::Tunnel, 60000, QNetworkReply::NoError},
        {"tunnel for the right password", QNetworkProxy::HttpProxy, MFakeProxy::Tunnel, 60000,
         QNetworkReply::NoError, "teacher:s3cret!"},
        {"tunnel for another password", QNetworkProxy::HttpProxy, MFakeProxy::Tunnel, 60000,
         QNetworkReply::ProxyAuthenticationRequiredError, "teacher:other"},
    };
    for (const auto& row : rows) {
        MFakeProxy proxy(row.behaviour);
        if (*row.credentials)
            proxy.requirePassword(row.credentials);
        MProxyCheck check(QNetworkProxy(row.type, QStringLiteral("127.0.0.1"), proxy.port(),
                                        QStringLiteral("teacher"), QStringLiteral("s3cret!")),
                          server.url(QStringLiteral("/authentication_/signin")), row.timeoutMs);
        Outcome outcome(check);
        check.start();
        EXPECT_EQ(outcome.reports, 0) << row.name << ": reported inside start()";
        ASSERT_TRUE(waitFor([&] { return outcome.reports > 0; }, 30000)) << row.name;
        EXPECT_EQ(outcome.code, row.expected) << row.name;
        // The check's connection is closed once it has its answer.
        EXPECT_TRUE(waitFor([&] { return proxy.openConnections() == 0; })) << row.name;
        waitFor([] { return false; }, 50);
        EXPECT_EQ(outcome.reports, 1) << row.name;
        if (row.behaviour == MFakeProxy::Tunnel) {
            const QByteArray connect =
                "CONNECT 127.0.0.1:" + QByteArray::number(server.port()) + " HTTP/1.1";
            ASSERT_FALSE(proxy.requestLines().isEmpty()) << row.name;
            for (const QByteArray& line : proxy.requestLines())
                EXPECT_EQ(line, connect) << row.name;
        }
    }
    EXPECT_EQ(server.requests().size(), 0);
}

TEST(ProxyCheck, EndsWithItsOwner)
{
    MFakeProxy proxy(MFakeProxy::Silent);
    auto check = std::make_unique<MProxyCheck>(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()),
        QUrl(QStringLiteral("https://127.0.0.1:9/")), 60000);
    Outcome outcome(*check);
    check->start();
    ASSERT_TRUE(waitFor([&] { return proxy.openConnections() == 1; }));
    check.reset();
    EXPECT_TRUE(waitFor([&] { return proxy.openConnections() == 0; }));
    EXPECT_EQ(outcome.reports, 0);
}

// A failed proxy is named with what it did; without its name the words
// stay general. Neither blames the internet connection.
TEST(ConnectionProblem, NamesTheProxyAndWhatItDid)
{
    const QString who = QStringLiteral("Worksheets Online");
    const QString host = QStringLiteral("proxy.school.test");
    const QString advice = QStringLiteral(" Check the proxy settings, then try again.");
    const struct
    {
        QNetworkReply::NetworkError error;
        const char* says;
    } rows[] = {
        {QNetworkReply::ProxyConnectionRefusedError,
         "The proxy server proxy.school.test refused the connection."},
        {QNetworkReply::ProxyConnectionClosedError,
         "The proxy server proxy.school.test dropped the connection before passing it on to "
         "Worksheets Online."},
        {QNetworkReply::ProxyNotFoundError, "The proxy server proxy.school.test could not be found."},
        {QNetworkReply::ProxyTimeoutError,
         "The proxy server proxy.school.test did not answer in time."},
        {QNetworkReply::ProxyAuthenticationRequiredError,
         "The proxy server proxy.school.test asked for a user name and password, or did not "
         "accept the ones given."},
        {QNetworkReply::UnknownProxyError,
         "The proxy server proxy.school.test answered with an error instead of passing the "
         "connection on to Worksheets Online."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(connectionProblemText(row.error, who, host), QString::fromUtf8(row.says) + advice)
            << row.error;
        const QString unnamed = connectionProblemText(row.error, who);
        EXPECT_TRUE(unnamed.startsWith("The proxy server ")) << row.error;
        EXPECT_FALSE(unnamed.contains("internet")) << row.error;
    }
    // A proxy's name changes nothing for an error that is not the proxy's.
    EXPECT_EQ(connectionProblemText(QNetworkReply::HostNotFoundError, who, host),
              connectionProblemText(QNetworkReply::HostNotFoundError, who));
}

} // namespace

} // namespace proxy_check_test
