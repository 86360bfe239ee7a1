#include "support/WidgetsTestEnvironment.h"

namespace {
// Linked into every test executable whose tests build widgets.
const ::testing::Environment* const g_widgetsEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetsTestEnvironment);
} // namespace
