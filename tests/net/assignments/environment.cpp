#include "net/secrets/MSecretStore.h"
#include "support/IsolatedWidgetsTestEnvironment.h"

#include <memory>

namespace {

// Widgets, with the log, the settings and the secret store the tests' own:
// nothing reaches the user's files or key store.
class AssignmentsEnvironment : public IsolatedWidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        IsolatedWidgetsTestEnvironment::SetUp();
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
    }

    void TearDown() override
    {
        MSecretStore::replaceInstance(nullptr);
        IsolatedWidgetsTestEnvironment::TearDown();
    }
};

const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new AssignmentsEnvironment);

} // namespace
