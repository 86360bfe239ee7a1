/*
 * Secret store on the platform's key store through the keychain library. Each operation starts one
 * self-deleting job under the service name and turns its end into a single MSecretResult. A timer
 * races the job, and a flag shared by both lets only the first of the two answer.
 */
#include "net/secrets/MSecretStore.h"

#include <qt5keychain/keychain.h>

#include <QTimer>

namespace {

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

void MKeychainSecretStore::start(Operation operation, const QString& key, const QString& secret,
                                 MSecretCallback answer)
{
    QKeychain::Job* job = nullptr;
    switch (operation) {
    case Read:
        job = new QKeychain::ReadPasswordJob(m_service);
        break;
    case Write: {
        auto* write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(secret);
        job = write;
        break;
    }
    case Remove:
        job = new QKeychain::DeletePasswordJob(m_service);
        break;
    }
    job->setKey(key);
    // The keychain library would otherwise keep the secret in a plain file
    // when the desktop has no key store.
    job->setInsecureFallback(false);
    // The job deletes itself once it has finished, however late.
    job->setAutoDelete(true);

    // Shared by the finish handler and the timer, so whichever fires second finds it set and
    // returns without answering.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [operation, answer, answered](QKeychain::Job* done) {
                         if (*answered)
                             return;
                         *answered = true;
                         const QKeychain::Error error = done->error();
                         if (error == QKeychain::NoError) {
                             QString value;
                             if (operation == Read)
                                 value = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
                             answer(MSecretResult::success(value));
                         } else if (error == QKeychain::EntryNotFound) {
                             answer(operation == Remove ? MSecretResult::success()
                                                        : MSecretResult::notFound());
                         } else {
                             answer(MSecretResult::failure(done->errorString()));
                         }
                     });
    // The time-out lives no longer than the job: a job that finished took
    // it along.
    const int timeoutMs = m_timeoutMs;
    // The timer has the job as context, so a job that has already deleted itself cancels its
    // time-out.
    QTimer::singleShot(timeoutMs, job, [answer, answered, timeoutMs] {
        if (*answered)
            return;
        *answered = true;
        answer(MSecretResult::failure(timeoutText(timeoutMs)));
    });
    // Started only after both handlers are connected, so an early finish cannot slip past them.
    job->start();
}
