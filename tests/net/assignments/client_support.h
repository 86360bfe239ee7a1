/*
 * Provides a fixture for assignment-client tests: each test gets a client wired to an in-process
 * fake service, a clock the test sets and moves, a fresh memory secret store and cleared settings.
 * SetUp installs the clock and the store before the client is created and initialised, then
 * settles the store's pending answers and deletes the log so logText shows only this test's lines.
 * Helpers sign in against a canned reply or fire a refresh, each waiting on the event loop for the
 * outcome.
 */
#pragma once

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "fake_service.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"
#include "token_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

// A client on the in-process service, a clock the test moves, an empty
// memory secret store and settings group, and the preferences' defaults.
class ClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_now = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
        // The source reads m_now through this, so advance moves the client's clock.
        MCorvelClock::setSource([this] { return m_now; });
        auto store = std::make_unique<MMemorySecretStore>();
        // A raw pointer is kept because ownership moves into MSecretStore.
        m_store = store.get();
        MSecretStore::replaceInstance(std::move(store));
        QSettings().remove("Corvel");
        appContext().preferences().corvelRememberEmail = 1;
        appContext().preferences().corvelAutoSignOut = 0;
        m_client = std::make_unique<MCorvelInterface>();
        m_client->setNetworkAccessManager(&m_service);
        m_client->initialize();
        settle();
        QFile::remove(QString::fromUtf8(applicationLog().path().constData()));
    }

    void TearDown() override
    {
        // The client is destroyed first, while the clock source still refers to this fixture.
        m_client.reset();
        MCorvelClock::setSource(nullptr);
        QSettings().remove("Corvel");
    }

    // Lets the secret store answer what it was asked, and the answers land.
    void settle()
    {
        m_store->finishPending(2000);
        QCoreApplication::processEvents();
    }

    // Seconds from now.
    qint64 at(qint64 seconds) const { return m_now.toSecsSinceEpoch() + seconds; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

    static FakeResponse json(const QByteArray& body, int status = 200)
    {
        FakeResponse r;
        r.status = status;
        r.body = body;
        return r;
    }
    static FakeResponse tokenReply(const QString& token, const char* key = "Token")
    {
        // key lets a test put the token under a different field name.
        return json("{\"" + QByteArray(key) + "\":\"" + token.toLatin1() +
                    "\",\"FirstName\":\"Ada\",\"LastName\":\"Byron\",\"Location\":\"London\"}");
    }

    // Signs in against the given reply; the outcome of doneSignIn.
    bool signInWith(const FakeResponse& reply)
    {
        m_service.reply("POST /authentication_/signin", reply);
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
        m_client->signIn(QStringLiteral("teacher@example.org"), QStringLiteral("pass word"));
        // wait takes milliseconds and returns false if doneSignIn is not emitted in time, which
        // counts as a failed sign-in.
        if (!done.wait(2000))
            return false;
        // The first argument of the first emission.
        return done.at(0).at(0).toBool();
    }

    // Fires the refresh as the timer would and waits for its reply.
    void refreshNow()
    {
        const int before = m_service.requests.size();
        m_client->jwtRefreshTriggered();
        // Waits only when the trigger actually sent a request, for at most 200 rounds of up to 5
        // ms each.
        if (m_service.requests.size() > before) {
            for (int i = 0; i < 200 && m_client->refreshInFlight(); ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    static QString logText()
    {
        QFile file(QString::fromUtf8(applicationLog().path().constData()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QDateTime m_now;
    MMemorySecretStore* m_store = nullptr;
    FakeServiceManager m_service;
    std::unique_ptr<MCorvelInterface> m_client;
};
