#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;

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

// The outcome of an operation, delivered once on the GUI thread.
using MSecretCallback = std::function<void(const MSecretResult&)>;

// Where secrets live: a small named store of texts, kept where other
// programs of the same user cannot simply read them (never in the settings
// file).
//
// Every operation returns at once and never waits: the desktop's key store
// may take seconds to answer, or never answer, and the window must stay
// usable meanwhile. The outcome reaches the callback later, on the GUI
// thread's event loop (never inside the call itself), unless the context
// object is destroyed first: then the outcome is dropped.
//
// The program holds one store for the whole process (instance()); it is the
// desktop's key store unless something replaced it, as tests do with an
// in-memory one. The store is used from the GUI thread only.
class MSecretStore
{
public:
    virtual ~MSecretStore();

    void read(const QString& key, QObject* context, MSecretCallback done);
    void write(const QString& key, const QString& secret, QObject* context, MSecretCallback done);
    // Ok when nothing is stored under the key afterwards, whether or not
    // something was before.
    void remove(const QString& key, QObject* context, MSecretCallback done);

    // Operations started and not answered yet.
    int pending() const { return m_pending; }
    // At the end of the run, with no window left: lets the event loop run
    // until every started operation has answered (a token written at close)
    // or the time is up. True when none is left.
    bool finishPending(int timeoutMs);

    // The process-wide store, built on first use as a keychain store named
    // after the application's organization and name.
    static MSecretStore& instance();
    // Puts another store in place and returns the one it replaces (null when
    // none was built yet). A null store means: build the default on next use.
    static std::unique_ptr<MSecretStore> replaceInstance(std::unique_ptr<MSecretStore> store);

protected:
    enum Operation
    {
        Read,
        Write,
        Remove
    };
    // Starts one operation; the store calls answer exactly once, from the
    // event loop, never before start returns.
    virtual void start(Operation operation, const QString& key, const QString& secret,
                       MSecretCallback answer) = 0;

private:
    void begin(Operation operation, const QString& key, const QString& secret, QObject* context,
               MSecretCallback done);

    int m_pending = 0;
    // Cleared when the store goes, so that a late answer is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The desktop's key store (the secret service or its equivalent), reached
// through the keychain library. A job that has not answered within the
// time-out is a failure; should it answer later, that answer is dropped.
// There is no fallback: without a key store every operation fails, and
// nothing is ever written to a file instead.
class MKeychainSecretStore : public MSecretStore
{
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit MKeychainSecretStore(const QString& service, int timeoutMs = kDefaultTimeoutMs);

    // "<organization> <application>" of the running application (the
    // application's name alone when it has no organization).
    static QString defaultServiceName();

    QString service() const { return m_service; }

protected:
    void start(Operation operation, const QString& key, const QString& secret,
               MSecretCallback answer) override;

private:
    QString m_service;
    int m_timeoutMs;
};

// Secrets held in memory for this process only, for tests and for a run
// that must not touch the desktop's key store. Like the desktop's store it
// answers from the event loop. It can be told to fail, or to hold its
// answers until released (a store that answers late, or never), so that
// callers' handling of a slow or broken store can be exercised.
class MMemorySecretStore : public MSecretStore
{
public:
    ~MMemorySecretStore() override;

    // While failing, every operation fails and nothing changes.
    void setFailing(bool failing) { m_failing = failing; }
    // While held, operations wait unanswered; releaseHeld answers them, in
    // the order they came, as the store stands then.
    void setHeld(bool held) { m_held = held; }
    void releaseHeld();
    int heldCount() const { return int(m_waiting.size()); }

    // What is stored, looked at and changed directly (tests).
    bool contains(const QString& key) const { return m_secrets.contains(key); }
    QString value(const QString& key) const { return m_secrets.value(key); }
    void put(const QString& key, const QString& secret);
    void erase(const QString& key) { m_secrets.remove(key); }
    int size() const { return m_secrets.size(); }

protected:
    void start(Operation operation, const QString& key, const QString& secret,
               MSecretCallback answer) override;

private:
    struct Waiting
    {
        Operation operation;
        QString key;
        QString secret;
        MSecretCallback answer;
    };
    MSecretResult perform(const Waiting& waiting);
    void answerLater(Waiting waiting);

    QHash<QString, QString> m_secrets;
    std::vector<Waiting> m_waiting;
    bool m_failing = false;
    bool m_held = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
