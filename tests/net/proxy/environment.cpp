// One widget application for the proxy tests, its settings and log in a
// temporary folder, the program's identity set (where the settings live) and
// an in-memory secret store in place of the desktop's.

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/secrets/MSecretStore.h"
#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {

class ProxyTestEnvironment : public IsolatedWidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        IsolatedWidgetsTestEnvironment::SetUp();
        appContext().programInfo().initialize();
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
    }

    void TearDown() override
    {
        MSecretStore::replaceInstance(nullptr);
        IsolatedWidgetsTestEnvironment::TearDown();
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ProxyTestEnvironment);

} // namespace
