#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {
// Linked into every test executable whose tests build dialogs: the log and
// settings stay in the test's own folder.
const ::testing::Environment* const g_isolatedEnvironment =
    ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment);
} // namespace
