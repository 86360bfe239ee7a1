#include "net/secrets/MSecretStore.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<MSecretStore>& installedStore()
{
    static std::unique_ptr<MSecretStore> store;
    return store;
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

MSecretStore& MSecretStore::instance()
{
    std::unique_ptr<MSecretStore>& store = installedStore();
    if (!store)
        store = std::make_unique<MKeychainSecretStore>(MKeychainSecretStore::defaultServiceName());
    return *store;
}

std::unique_ptr<MSecretStore> MSecretStore::replaceInstance(std::unique_ptr<MSecretStore> store)
{
    std::unique_ptr<MSecretStore> previous = std::move(installedStore());
    installedStore() = std::move(store);
    return previous;
}

QString MKeychainSecretStore::defaultServiceName()
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (organization.isEmpty())
        return application;
    return organization + QLatin1Char(' ') + application;
}

MSecretResult MMemorySecretStore::read(const QString& key)
{
    if (m_failing)
        return MSecretResult::failure(QStringLiteral("the in-memory store is set to fail"));
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        return MSecretResult::notFound();
    return MSecretResult::success(*it);
}

MSecretResult MMemorySecretStore::write(const QString& key, const QString& secret)
{
    if (m_failing)
        return MSecretResult::failure(QStringLiteral("the in-memory store is set to fail"));
    m_secrets.insert(key, secret);
    return MSecretResult::success();
}

MSecretResult MMemorySecretStore::remove(const QString& key)
{
    if (m_failing)
        return MSecretResult::failure(QStringLiteral("the in-memory store is set to fail"));
    m_secrets.remove(key);
    return MSecretResult::success();
}
