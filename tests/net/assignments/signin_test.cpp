// The sign-in dialog through proxies that fail in each way a proxy can, with
// Cancel usable at every moment, and its message whole at any font.

#include "client_support.h"
#include "document/MAppContext.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/MCorvelSignInDlg.h"
#include "net/http/NetContext.h"
#include "net/secrets/MSecretStore.h"
#include "support/net/MFakeHttpsServer.h"
#include "support/net/MFakeProxy.h"
#include "support/widget_fit.h"
#include "token_support.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace signin_test {

using testnet::MFakeProxy;
using testnet::waitFor;

namespace {

const char* const kSignInPath = "/authentication_/signin";

testnet::Response json(const QByteArray& body, int status = 200)
{
    testnet::Response r = testnet::Response::text(body, status);
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return r;
}

// The program's own client on the loopback service, behind whatever proxy
// a test puts on the access manager. The time-out is far longer than any
// test waits: nothing here may pass by waiting it out.
class SignInThroughProxy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
        appContext();
        context.setTransferTimeout(600000);
        context.endpoints().setEndpoint(MServiceEndpoints::Api,
                                        MServiceEndpoint{QStringLiteral("127.0.0.1"), server.port()});
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
    }
    void TearDown() override
    {
        EXPECT_EQ(server.plainConnections(), 0);
        EXPECT_TRUE(loopback.refusedHosts().isEmpty());
        QSettings().remove("Corvel");
    }

    void useProxy(const MFakeProxy& proxy, QNetworkProxy::ProxyType type = QNetworkProxy::HttpProxy)
    {
        loopback.setProxy(QNetworkProxy(type, QStringLiteral("127.0.0.1"), proxy.port(),
                                        QStringLiteral("teacher"), QStringLiteral("s3cret!")));
    }
    void submit(MCorvelSignInDlg& dialog)
    {
        dialog.show();
        QTest::keyClicks(dialog.emailEdit(), "t@example.org");
        QTest::keyClicks(dialog.passwordEdit(), "secret-word");
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    static QPushButton* ok(MCorvelSignInDlg& dialog)
    {
        return dialog.buttonBox()->button(QDialogButtonBox::Ok);
    }
    static QPushButton* cancel(MCorvelSignInDlg& dialog)
    {
        return dialog.buttonBox()->button(QDialogButtonBox::Cancel);
    }

    testnet::MFakeHttpsServer server;
    testnet::LoopbackOnlyManager loopback;
    NetContext context{&loopback};
    MCorvelInterface client;
};

// A proxy that drops the connection used to hold the dialog for the whole
// time-out and then blame the internet connection; each failure now says
// at once which proxy failed and how, and the password never leaves.
TEST_F(SignInThroughProxy, AFailingProxyIsNamedWithWhatItDid)
{
    const struct
    {
        const char* name;
        MFakeProxy::Behaviour behaviour;
        QNetworkProxy::ProxyType type;
        const char* did;
    } rows[] = {
        {"HTTP proxy drops", MFakeProxy::Drop, QNetworkProxy::HttpProxy, "dropped the connection"},
        {"SOCKS5 proxy drops", MFakeProxy::Drop, QNetworkProxy::Socks5Proxy,
         "dropped the connection"},
        {"refuses", MFakeProxy::Refuse, QNetworkProxy::HttpProxy, "refused the connection"},
        {"asks for a password", MFakeProxy::AskPassword, QNetworkProxy::HttpProxy,
         "asked for a user name and password"},
        {"answers 502", MFakeProxy::ErrorAnswer, QNetworkProxy::HttpProxy,
         "answered with an error"},
    };
    server.route(kSignInPath, json("{\"Token\":\"" +
                                   makeTokenExp(QDateTime::currentSecsSinceEpoch() + 7200).toLatin1() +
                                   "\"}"));
    for (const auto& row : rows) {
        MFakeProxy proxy(row.behaviour);
        useProxy(proxy, row.type);
        MCorvelSignInDlg dialog(nullptr, &client);
        QSignalSpy done(&client, &MCorvelInterface::doneSignIn);
        submit(dialog);
        ASSERT_TRUE(waitFor([&] { return done.count() == 1; }, 20000)) << row.name;
        const QString says = dialog.messageLabel()->text();
        EXPECT_TRUE(says.startsWith("The proxy server 127.0.0.1 ")) << row.name << ": " << says.toStdString();
        EXPECT_TRUE(says.contains(row.did)) << row.name << ": " << says.toStdString();
        EXPECT_FALSE(says.contains("internet")) << row.name << ": " << says.toStdString();
        EXPECT_TRUE(dialog.isVisible()) << row.name;
        EXPECT_TRUE(ok(dialog)->isEnabled()) << row.name;
        EXPECT_TRUE(cancel(dialog)->isEnabled()) << row.name;
        // A proxy's failure is not a wrong password.
        EXPECT_NE(dialog.passwordEdit()->styleSheet(), "color: red") << row.name;
        EXPECT_FALSE(client.signInUnderWay()) << row.name;
        EXPECT_TRUE(client.signInBody().isEmpty()) << row.name;
    }
    EXPECT_EQ(server.requestCount(kSignInPath), 0);
}

// Through a proxy that does its job (here one that wants its password) the
// check is one more tunnel, opened and closed before the request's own.
TEST_F(SignInThroughProxy, AWorkingProxySignsIn)
{
    server.route(kSignInPath, json("{\"Token\":\"" +
                                   makeTokenExp(QDateTime::currentSecsSinceEpoch() + 7200).toLatin1() +
                                   "\",\"FirstName\":\"Ada\"}"));
    MFakeProxy proxy(MFakeProxy::Tunnel);
    proxy.requirePassword("teacher:s3cret!");
    useProxy(proxy);
    MCorvelSignInDlg dialog(nullptr, &client);
    submit(dialog);
    ASSERT_TRUE(waitFor([&] { return dialog.result() == QDialog::Accepted; }, 20000))
        << dialog.messageLabel()->text().toStdString();
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(client.account().firstName, "Ada");
    EXPECT_EQ(server.requestCount(kSignInPath), 1);
    // The check's tunnel and the request's.
    EXPECT_EQ(proxy.connections(), 2);
}

// Cancel is never greyed while a sign-in runs, and clicking it ends the
// sign-in there and then, in whichever stage it is.
TEST_F(SignInThroughProxy, CancelEndsTheSignInAtEveryStage)
{
    testnet::Response never;
    never.mode = testnet::Response::NeverAnswer;
    server.route(kSignInPath, never);
    enum Stage { CheckingTheProxy, WaitingThroughTheProxy, WaitingDirect };
    for (Stage stage : {CheckingTheProxy, WaitingThroughTheProxy, WaitingDirect}) {
        MFakeProxy proxy(stage == CheckingTheProxy ? MFakeProxy::Silent : MFakeProxy::Tunnel);
        if (stage == WaitingDirect)
            loopback.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        else
            useProxy(proxy);
        const int sentBefore = server.requestCount(kSignInPath);
        MCorvelSignInDlg dialog(nullptr, &client);
        QSignalSpy done(&client, &MCorvelInterface::doneSignIn);
        EXPECT_TRUE(cancel(dialog)->isEnabled()) << stage;
        submit(dialog);
        if (stage == CheckingTheProxy)
            ASSERT_TRUE(waitFor([&] { return proxy.connections() == 1; })) << stage;
        else
            ASSERT_TRUE(waitFor([&] { return server.requestCount(kSignInPath) > sentBefore; }))
                << stage;
        EXPECT_TRUE(client.signInUnderWay()) << stage;
        EXPECT_FALSE(ok(dialog)->isEnabled()) << stage;
        ASSERT_TRUE(cancel(dialog)->isEnabled()) << stage;

        QTest::mouseClick(cancel(dialog), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << stage;
        EXPECT_FALSE(dialog.isVisible()) << stage;
        EXPECT_FALSE(client.signInUnderWay()) << stage;
        EXPECT_TRUE(client.signInBody().isEmpty()) << stage;
        // The connection to the proxy goes with it.
        EXPECT_TRUE(waitFor([&] { return proxy.openConnections() == 0; })) << stage;
        EXPECT_FALSE(client.isSignedIn()) << stage;
        for (const QList<QVariant>& signal : done)
            EXPECT_FALSE(signal.at(0).toBool()) << stage;
    }
    // The password went out only in the stages past the proxy.
    EXPECT_EQ(server.requestCount(kSignInPath), 2);
}

using SignInMessageTest = ClientTest;

TEST_F(SignInMessageTest, TheWholeMessageShowsAtAnyFont)
{
    FakeResponse hostNotFound;
    hostNotFound.error = QNetworkReply::HostNotFoundError;
    m_service.reply("POST /authentication_/signin", hostNotFound);
    // Every label and button shows whole, the message at its full height,
    // as opened, with the message and shrunk to its smallest.
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        const std::string& where = font.name();
        MCorvelSignInDlg dialog(nullptr, m_client.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << where << ", opened";
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
        QTest::keyClicks(dialog.passwordEdit(), "secret-word");
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ASSERT_TRUE(done.wait(20000)) << where;
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog.messageLabel()->isVisible()) << where;
        EXPECT_TRUE(dialog.messageLabel()->text().endsWith("then try again.")) << where;
        EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << where << ", with the message";
        dialog.resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << where << ", at its smallest";
    }
}

} // namespace

} // namespace signin_test
