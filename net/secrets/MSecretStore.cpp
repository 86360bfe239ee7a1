/*
 * Asynchronous secret store with one installed instance, plus the result helpers and an in-memory
 * store. begin wraps each subclass's start so that every answer comes from the event loop, at most
 * once, and only while the store and the caller's context live. It also counts open operations for
 * finishPending. The in-memory store answers on a later loop turn, or holds operations until
 * released, and overwrites secrets once they are used.
 */
#include "net/secrets/MSecretStore.h"

#include "net/secrets/SecretWipe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

std::unique_ptr<MSecretStore>& installedStore()
{
    static std::unique_ptr<MSecretStore> store;
    return store;
}

// Overwrites a secret's characters where they lie, then empties it.
void overwrite(QString& secret)
{
    // data() on a shared string would detach and wipe only a fresh copy, so a shared buffer is
    // just released.
    if (!secret.isDetached()) {
        secret.clear();
        return;
    }
    QChar* data = secret.data();
    for (int i = 0; i < secret.size(); ++i)
        data[i] = QChar(0);
    secret.clear();
}

// Runs a function on the next turn of the GUI thread's event loop.
void later(std::function<void()> function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(function),
                              Qt::QueuedConnection);
}

} // namespace

MSecretResult MSecretResult::success(const QString& value)
{
    MSecretResult result;
    result.status = Ok;
    result.value = value;
    return result;
}

MSecretResult MSecretResult::notFound()
{
    MSecretResult result;
    result.status = NotFound;
    return result;
}

MSecretResult MSecretResult::failure(const QString& error)
{
    MSecretResult result;
    result.status = Failed;
    result.error = error.isEmpty() ? QStringLiteral("unknown error") : error;
    return result;
}

MSecretStore::~MSecretStore() = default;

void MSecretStore::read(const QString& key, QObject* context, MSecretCallback done)
{
    begin(Read, key, QString(), context, std::move(done));
}

void MSecretStore::write(const QString& key, const QString& secret, QObject* context,
                         MSecretCallback done)
{
    begin(Write, key, secret, context, std::move(done));
}

void MSecretStore::remove(const QString& key, QObject* context, MSecretCallback done)
{
    begin(Remove, key, QString(), context, std::move(done));
}

void MSecretStore::begin(Operation operation, const QString& key, const QString& secret,
                         QObject* context, MSecretCallback done)
{
    // Counted before start, so finishPending waits for an answer that start schedules for later.
    ++m_pending;
    const std::weak_ptr<bool> alive = m_alive;
    const QPointer<QObject> guard(context);
    // Separates "no context given", which always delivers, from a context that existed and was
    // destroyed, whose QPointer is now null.
    const bool guarded = context != nullptr;
    auto answered = std::make_shared<bool>(false);
    auto starting = std::make_shared<bool>(true);
    MSecretCallback deliver = [this, alive, guard, guarded, answered,
                               done = std::move(done)](const MSecretResult& result) {
        if (*answered || alive.expired())
            return;
        *answered = true;
        // The count drops even when done is skipped for a dead context, so finishPending is never
        // left waiting on it.
        --m_pending;
        if (done && (!guarded || guard))
            done(result);
    };
    start(operation, key, secret, [deliver, starting](const MSecretResult& result) {
        // A store that answers at once still answers from the event loop,
        // so that no caller meets its outcome before the call returned.
        if (*starting) {
            later([deliver, result] { deliver(result); });
            return;
        }
        deliver(result);
    });
    *starting = false;
}

// Spins a nested event loop, checking every 10 ms, until nothing is pending or timeoutMs ends it;
// with 500 ms that is about 50 checks at most. It returns whether all operations answered.
bool MSecretStore::finishPending(int timeoutMs)
{
    if (m_pending == 0)
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (m_pending == 0)
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return m_pending == 0;
}

MSecretStore& MSecretStore::instance()
{
    std::unique_ptr<MSecretStore>& store = installedStore();
    if (!store)
        store = std::make_unique<MKeychainSecretStore>(MKeychainSecretStore::defaultServiceName());
    return *store;
}

std::unique_ptr<MSecretStore> MSecretStore::replaceInstance(std::unique_ptr<MSecretStore> store)
{
    // The previous store is handed back so a test can put it in place again afterwards.
    std::unique_ptr<MSecretStore> previous = std::move(installedStore());
    installedStore() = std::move(store);
    return previous;
}

QString MKeychainSecretStore::defaultServiceName()
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    // With no organization the name is just the application's; otherwise it is "Org App", joined
    // by one space.
    if (organization.isEmpty())
        return application;
    return organization + QLatin1Char(' ') + application;
}

MMemorySecretStore::~MMemorySecretStore()
{
    // Secrets of operations still held are wiped, since their answers will never come.
    for (Waiting& waiting : m_waiting)
        overwrite(waiting.secret);
}

void MMemorySecretStore::start(Operation operation, const QString& key, const QString& secret,
                               MSecretCallback answer)
{
    Waiting waiting{operation, key, secret, std::move(answer)};
    // While held, operations only queue, until releaseHeld answers them in order.
    if (m_held) {
        m_waiting.push_back(std::move(waiting));
        return;
    }
    answerLater(std::move(waiting));
}

void MMemorySecretStore::put(const QString& key, const QString& secret)
{
    m_secrets.insert(key, ownedCopy(secret));
}

void MMemorySecretStore::releaseHeld()
{
    std::vector<Waiting> waiting;
    // Swapped out first, so operations started while these are scheduled go into a fresh list.
    waiting.swap(m_waiting);
    for (Waiting& one : waiting)
        answerLater(std::move(one));
}

void MMemorySecretStore::answerLater(Waiting waiting)
{
    const std::weak_ptr<bool> alive = m_alive;
    auto shared = std::make_shared<Waiting>(std::move(waiting));
    later([this, alive, shared] {
        if (alive.expired())
            return;
        // The operation runs only when answered, so m_failing and the contents at that moment
        // decide the result.
        MSecretResult result = perform(*shared);
        overwrite(shared->secret);
        shared->answer(result);
        // An answer that kept a copy shares the buffer, so this only drops the store's reference
        // and leaves that copy intact.
        overwrite(result.value);
    });
}

MSecretResult MMemorySecretStore::perform(const Waiting& waiting)
{
    // While failing, every operation fails, removals included, and the contents stay untouched.
    if (m_failing)
        return MSecretResult::failure(QStringLiteral("the in-memory store is set to fail"));
    switch (waiting.operation) {
    case Read: {
        const auto it = m_secrets.constFind(waiting.key);
        if (it == m_secrets.constEnd())
            return MSecretResult::notFound();
        // Buffers of their own: a holder that wipes its secret must not
        // wipe the store's.
        return MSecretResult::success(ownedCopy(*it));
    }
    case Write:
        m_secrets.insert(waiting.key, ownedCopy(waiting.secret));
        return MSecretResult::success();
    case Remove:
        m_secrets.remove(waiting.key);
        return MSecretResult::success();
    }
    // Reached only for an operation outside the three cases; the empty text becomes "unknown
    // error".
    return MSecretResult::failure(QString());
}
