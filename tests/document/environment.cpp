#include "document_support.h"

#include "support/IsolatedWidgetsTestEnvironment.h"

namespace {

// The undo window is a main window and the framework's dialogs are widgets;
// the log, the settings store and the document's messages stay with the test.
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment(&reporter()));

} // namespace
