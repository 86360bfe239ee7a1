#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {

// The options dialogs are widgets; the log and settings stay in the test's
// own folder.
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment);

} // namespace
