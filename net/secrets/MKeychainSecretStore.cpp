#include "net/secrets/MSecretStore.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// Runs one keychain job to its end or the time-out. A job that has not
// finished in time is left to delete itself whenever it does finish; its
// result no longer reaches anyone.
bool runJob(QKeychain::Job* job, int timeoutMs)
{
    // The keychain library would otherwise keep the secret in a plain file
    // when the desktop has no key store.
    job->setInsecureFallback(false);
    job->setAutoDelete(false);

    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop](QKeychain::Job*) {
        finished = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    job->start();
    if (!finished) {
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
    }
    return finished;
}

QString timeoutText(int timeoutMs)
{
    return QStringLiteral("the key store did not answer within %1 ms").arg(timeoutMs);
}

} // namespace

MKeychainSecretStore::MKeychainSecretStore(const QString& service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs)
{
}

MSecretResult MKeychainSecretStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs))
        return MSecretResult::failure(timeoutText(m_timeoutMs));
    std::unique_ptr<QKeychain::ReadPasswordJob> owned(job);
    switch (job->error()) {
    case QKeychain::NoError:
        return MSecretResult::success(job->textData());
    case QKeychain::EntryNotFound:
        return MSecretResult::notFound();
    default:
        return MSecretResult::failure(job->errorString());
    }
}

MSecretResult MKeychainSecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    if (!runJob(job, m_timeoutMs))
        return MSecretResult::failure(timeoutText(m_timeoutMs));
    std::unique_ptr<QKeychain::WritePasswordJob> owned(job);
    if (job->error() == QKeychain::NoError)
        return MSecretResult::success();
    return MSecretResult::failure(job->errorString());
}

MSecretResult MKeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs))
        return MSecretResult::failure(timeoutText(m_timeoutMs));
    std::unique_ptr<QKeychain::DeletePasswordJob> owned(job);
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        return MSecretResult::success();
    return MSecretResult::failure(job->errorString());
}
