#include "net/secrets/MSecretStore.h"
#include "support/event_loop_turns.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace secret_store_test {

namespace {

// A core application whose home and configuration folders are an empty
// temporary folder, on a session without any key store: the session bus
// address leads nowhere. Whatever the keychain library might write shows up
// in that folder.
class SecretsEnvironment : public ::testing::Environment
{
public:
    static QString home() { return s_home ? s_home->path() : QString(); }

    void SetUp() override
    {
        s_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", s_home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (s_home->path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (s_home->path() + "/data").toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + s_home->path().toUtf8() + "/no-bus");
        qunsetenv("DISPLAY");
        m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
        QCoreApplication::setOrganizationName("Worksheet Test Maker");
        QCoreApplication::setApplicationName("Secrets Test");
    }

    void TearDown() override
    {
        MSecretStore::replaceInstance(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        s_home.reset();
    }

private:
    static std::unique_ptr<QTemporaryDir> s_home;
    int m_argc = 1;
    char m_name[8] = "tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

std::unique_ptr<QTemporaryDir> SecretsEnvironment::s_home;

const ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new SecretsEnvironment);

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Runs the event loop until the operation has answered (or 30 s passed);
// the result, and whether it came only after the call had returned.
struct Answer
{
    bool arrived = false;
    bool duringCall = false;
    MSecretResult result;
};

template <typename Start>
Answer await(Start start)
{
    Answer answer;
    bool calling = true;
    start([&answer, &calling](const MSecretResult& result) {
        answer.arrived = true;
        answer.duringCall = calling;
        answer.result = result;
    });
    calling = false;
    QElapsedTimer clock;
    clock.start();
    while (!answer.arrived && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return answer;
}

Answer readOf(MSecretStore& store, const QString& key)
{
    return await([&](MSecretCallback done) { store.read(key, nullptr, done); });
}

Answer writeOf(MSecretStore& store, const QString& key, const QString& secret)
{
    return await([&](MSecretCallback done) { store.write(key, secret, nullptr, done); });
}

Answer removeOf(MSecretStore& store, const QString& key)
{
    return await([&](MSecretCallback done) { store.remove(key, nullptr, done); });
}

TEST(MemorySecretStore, KeepsReplacesAndRemovesSecretsAnsweringFromTheEventLoop)
{
    MMemorySecretStore store;
    const Answer missing = readOf(store, "proxy-password");
    ASSERT_TRUE(missing.arrived);
    EXPECT_FALSE(missing.duringCall);
    EXPECT_EQ(missing.result.status, MSecretResult::NotFound);

    for (const Answer& written :
         {writeOf(store, "proxy-password", QString::fromUtf8("p\xC3\xA4ss word")),
          writeOf(store, "token", "t1"), writeOf(store, "token", "t2"),
          writeOf(store, "empty", QString())}) {
        EXPECT_TRUE(written.result.ok());
        EXPECT_FALSE(written.duringCall);
    }
    EXPECT_EQ(readOf(store, "proxy-password").result.value, QString::fromUtf8("p\xC3\xA4ss word"));
    EXPECT_EQ(readOf(store, "token").result.value, "t2");
    // An empty secret is a secret.
    EXPECT_EQ(readOf(store, "empty").result.status, MSecretResult::Ok);

    EXPECT_TRUE(removeOf(store, "token").result.ok());
    EXPECT_EQ(readOf(store, "token").result.status, MSecretResult::NotFound);
    // Removing what is not there is no failure.
    EXPECT_TRUE(removeOf(store, "token").result.ok());
    EXPECT_EQ(readOf(store, "proxy-password").result.status, MSecretResult::Ok);
    EXPECT_EQ(store.pending(), 0);
}

TEST(MemorySecretStore, AFailingStoreChangesNothingAndSaysWhy)
{
    MMemorySecretStore store;
    store.put("kept", "old");
    store.setFailing(true);

    for (const Answer& answer : {readOf(store, "kept"), writeOf(store, "kept", "new"),
                                 writeOf(store, "other", "x"), removeOf(store, "kept")}) {
        ASSERT_TRUE(answer.arrived);
        EXPECT_TRUE(answer.result.failed());
        EXPECT_FALSE(answer.result.error.isEmpty());
        EXPECT_TRUE(answer.result.value.isEmpty());
    }
    EXPECT_EQ(store.value("kept"), "old");
    EXPECT_FALSE(store.contains("other"));
}

// A store that does not answer leaves the caller's event loop running; its
// answer arrives when it comes, and not for a context that is gone.
TEST(MemorySecretStore, HeldAnswersArriveWhenReleasedAndNeverForAGoneContext)
{
    MMemorySecretStore store;
    store.put("token", "t");
    store.setHeld(true);

    int answers = 0;
    QString value;
    store.read("token", nullptr, [&](const MSecretResult& result) {
        ++answers;
        value = result.value;
    });
    auto gone = std::make_unique<QObject>();
    store.write("token", "t2", gone.get(), [&](const MSecretResult&) { ++answers; });

    EXPECT_TRUE(turnEventLoop(6));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(store.pending(), 2);
    EXPECT_EQ(store.heldCount(), 2);

    gone.reset();
    store.setHeld(false);
    store.releaseHeld();
    EXPECT_TRUE(store.finishPending(5000));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(value, "t");
    // The write was done; only its answer had nobody left to hear it.
    EXPECT_EQ(store.value("token"), "t2");
}

TEST(MemorySecretStore, AnAnswerPendingWhenTheStoreGoesIsDropped)
{
    int answers = 0;
    {
        MMemorySecretStore store;
        store.read("token", nullptr, [&](const MSecretResult&) { ++answers; });
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

// At the end of the run the application's loop has returned; what was
// written at close still gets its answer.
TEST(MemorySecretStore, FinishPendingAfterTheApplicationLoopEnded)
{
    MMemorySecretStore store;
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    bool answered = false;
    store.write("token", "t", nullptr, [&answered](const MSecretResult& result) {
        answered = result.ok();
    });
    EXPECT_TRUE(store.finishPending(2000));
    EXPECT_TRUE(answered);
    EXPECT_EQ(store.value("token"), "t");
}

TEST(SecretStoreInstance, ReplacingPutsAnotherStoreInPlace)
{
    auto memory = std::make_unique<MMemorySecretStore>();
    MMemorySecretStore* raw = memory.get();
    std::unique_ptr<MSecretStore> before = MSecretStore::replaceInstance(std::move(memory));
    EXPECT_EQ(&MSecretStore::instance(), raw);

    ASSERT_TRUE(writeOf(MSecretStore::instance(), "proxy-password", "secret").result.ok());
    EXPECT_TRUE(raw->contains("proxy-password"));

    std::unique_ptr<MSecretStore> replaced = MSecretStore::replaceInstance(std::move(before));
    EXPECT_EQ(replaced.get(), raw);
    EXPECT_NE(&MSecretStore::instance(), raw);
}

TEST(SecretStoreInstance, DefaultsToTheKeychainNamedAfterTheApplication)
{
    std::unique_ptr<MSecretStore> saved = MSecretStore::replaceInstance(nullptr);
    auto* keychain = dynamic_cast<MKeychainSecretStore*>(&MSecretStore::instance());
    ASSERT_NE(keychain, nullptr);
    EXPECT_EQ(keychain->service(), "Worksheet Test Maker Secrets Test");
    MSecretStore::replaceInstance(std::move(saved));
}

// No key store on this session: every call returns at once, the event loop
// keeps turning while the store is asked, every operation then fails with a
// reason within the time-out, and the library's plain-file fallback never
// writes anything.
TEST(KeychainSecretStore, WithoutAKeyStoreAnswersFailureLaterAndWritesNoFile)
{
    const QStringList before = filesBelow(SecretsEnvironment::home());
    MKeychainSecretStore store(MKeychainSecretStore::defaultServiceName(), 2000);

    std::vector<MSecretResult> results;
    QElapsedTimer clock;
    clock.start();
    const auto keep = [&results](const MSecretResult& result) { results.push_back(result); };
    store.write("proxy-password", "hunter2", nullptr, keep);
    store.read("proxy-password", nullptr, keep);
    store.remove("proxy-password", nullptr, keep);
    // Each call returned before its answer: none has come yet.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(store.pending(), 3);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    // Each answer is the job's failure or, at the latest, the store's own
    // time-out after 2 s, a timer that a busy machine does not hold back.
    // The wait only ends a hang: it leaves twenty seconds to spare and still
    // ends before the 25 s the session bus gives a call by default, so the
    // bus's own answer cannot be what ends it.
    while (results.size() < 3 && clock.elapsed() < 2000 + 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(store.pending(), 0);
    for (const MSecretResult& result : results) {
        EXPECT_TRUE(result.failed());
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.value.isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(filesBelow(SecretsEnvironment::home()), before);
}

} // namespace

} // namespace secret_store_test
