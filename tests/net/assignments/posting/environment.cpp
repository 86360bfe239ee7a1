#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {

// Dialogs and the topics' options are widgets; the log and settings stay in
// the test's own folder.
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment);

} // namespace
