// One widget application for the feedback tests, its settings and log in a
// temporary folder and the program's identity set.

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {

class FeedbackTestEnvironment : public IsolatedWidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        IsolatedWidgetsTestEnvironment::SetUp();
        appContext().programInfo().initialize();
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new FeedbackTestEnvironment);

} // namespace
