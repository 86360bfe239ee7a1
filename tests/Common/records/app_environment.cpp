#include "support/GuiTestEnvironment.h"

namespace {
// Measuring and drawing in this executable's tests need the application object.
const ::testing::Environment* const g_appEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);
} // namespace
