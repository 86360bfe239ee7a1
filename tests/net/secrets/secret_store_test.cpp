#include "net/secrets/MSecretStore.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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

TEST(MemorySecretStore, KeepsReplacesAndRemovesSecrets)
{
    MMemorySecretStore store;
    EXPECT_EQ(store.read("proxy-password").status, MSecretResult::NotFound);

    ASSERT_TRUE(store.write("proxy-password", QString::fromUtf8("p\xC3\xA4ss word")).ok());
    ASSERT_TRUE(store.write("token", "t1").ok());
    ASSERT_TRUE(store.write("token", "t2").ok());
    EXPECT_EQ(store.read("proxy-password").value, QString::fromUtf8("p\xC3\xA4ss word"));
    EXPECT_EQ(store.read("token").value, "t2");

    // An empty secret is a secret, not an absence.
    ASSERT_TRUE(store.write("empty", QString()).ok());
    EXPECT_EQ(store.read("empty").status, MSecretResult::Ok);

    EXPECT_TRUE(store.remove("token").ok());
    EXPECT_EQ(store.read("token").status, MSecretResult::NotFound);
    // Removing what is not there leaves the store as asked: still Ok.
    EXPECT_TRUE(store.remove("token").ok());
    EXPECT_EQ(store.read("proxy-password").status, MSecretResult::Ok);
}

TEST(MemorySecretStore, AFailingStoreChangesNothingAndSaysWhy)
{
    MMemorySecretStore store;
    ASSERT_TRUE(store.write("kept", "old").ok());
    store.setFailing(true);

    const MSecretResult results[] = {store.read("kept"), store.write("kept", "new"),
                                     store.write("other", "x"), store.remove("kept")};
    for (const MSecretResult& result : results) {
        EXPECT_TRUE(result.failed());
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.value.isEmpty());
    }

    store.setFailing(false);
    EXPECT_EQ(store.read("kept").value, "old");
    EXPECT_FALSE(store.contains("other"));
}

TEST(SecretStoreInstance, TestsReplaceTheProcessWideStore)
{
    auto memory = std::make_unique<MMemorySecretStore>();
    MMemorySecretStore* raw = memory.get();
    std::unique_ptr<MSecretStore> before = MSecretStore::replaceInstance(std::move(memory));
    EXPECT_EQ(&MSecretStore::instance(), raw);

    ASSERT_TRUE(MSecretStore::instance().write("proxy-password", "secret").ok());
    EXPECT_EQ(raw->read("proxy-password").value, "secret");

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

// No key store on this session: every operation fails with a reason, within
// the time-out, and the library's plain-file fallback never writes anything.
TEST(KeychainSecretStore, WithoutAKeyStoreFailsAndWritesNoFile)
{
    const QStringList before = filesBelow(SecretsEnvironment::home());
    MKeychainSecretStore store(MKeychainSecretStore::defaultServiceName(), 2000);

    QElapsedTimer clock;
    clock.start();
    const MSecretResult written = store.write("proxy-password", "hunter2");
    const MSecretResult read = store.read("proxy-password");
    const MSecretResult removed = store.remove("proxy-password");
    EXPECT_LT(clock.elapsed(), 3 * 2000 + 500);

    for (const MSecretResult& result : {written, read, removed}) {
        EXPECT_TRUE(result.failed());
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.value.isEmpty());
    }
    EXPECT_EQ(filesBelow(SecretsEnvironment::home()), before);
}

} // namespace
