#pragma once

#include <QHash>
#include <QString>

#include <memory>

// The outcome of one secret-store operation. A read that finds nothing is
// NotFound, not a failure: the caller then has no secret, but the store
// works. Failed carries the store's own reason, for the log.
struct MSecretResult
{
    enum Status
    {
        Ok,
        NotFound,
        Failed
    };

    Status status = Failed;
    QString value; // the secret of a successful read
    QString error; // why it failed

    bool ok() const { return status == Ok; }
    bool failed() const { return status == Failed; }

    static MSecretResult success(const QString& value = QString());
    static MSecretResult notFound();
    static MSecretResult failure(const QString& error);
};

// Where secrets live: a small named store of texts, kept where other
// programs of the same user cannot simply read them (never in the settings
// file). Every call finishes before it returns.
//
// The program holds one store for the whole process (instance()); it is the
// desktop's key store unless something replaced it, as tests do with an
// in-memory one. The store is used from the GUI thread only.
class MSecretStore
{
public:
    virtual ~MSecretStore();

    virtual MSecretResult read(const QString& key) = 0;
    virtual MSecretResult write(const QString& key, const QString& secret) = 0;
    // Ok when nothing is stored under the key afterwards, whether or not
    // something was before.
    virtual MSecretResult remove(const QString& key) = 0;

    // The process-wide store, built on first use as a keychain store named
    // after the application's organization and name.
    static MSecretStore& instance();
    // Puts another store in place and returns the one it replaces (null when
    // none was built yet). A null store means: build the default on next use.
    static std::unique_ptr<MSecretStore> replaceInstance(std::unique_ptr<MSecretStore> store);
};

// The desktop's key store (the secret service or its equivalent), reached
// through the keychain library. Each operation is waited for in a local
// event loop, at most the time-out; a store that does not answer in time is
// a failure. There is no fallback: without a key store every operation
// fails, and nothing is ever written to a file instead.
class MKeychainSecretStore : public MSecretStore
{
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit MKeychainSecretStore(const QString& service, int timeoutMs = kDefaultTimeoutMs);

    // "<organization> <application>" of the running application (the
    // application's name alone when it has no organization).
    static QString defaultServiceName();

    QString service() const { return m_service; }

    MSecretResult read(const QString& key) override;
    MSecretResult write(const QString& key, const QString& secret) override;
    MSecretResult remove(const QString& key) override;

private:
    QString m_service;
    int m_timeoutMs;
};

// Secrets held in memory for this process only, for tests and for a run
// that must not touch the desktop's key store. It can be told to fail, so
// that callers' handling of a broken store can be exercised.
class MMemorySecretStore : public MSecretStore
{
public:
    MSecretResult read(const QString& key) override;
    MSecretResult write(const QString& key, const QString& secret) override;
    MSecretResult remove(const QString& key) override;

    // While failing, every operation fails and nothing changes.
    void setFailing(bool failing) { m_failing = failing; }
    bool contains(const QString& key) const { return m_secrets.contains(key); }
    int size() const { return m_secrets.size(); }

private:
    QHash<QString, QString> m_secrets;
    bool m_failing = false;
};
