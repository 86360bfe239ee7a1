#include "support/GuiTestEnvironment.h"

namespace {
// Linked into every test executable whose tests measure or draw: they need the
// application object.
const ::testing::Environment* const g_appEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);
} // namespace
