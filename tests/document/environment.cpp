#include "document_support.h"

#include <gtest/gtest.h>

namespace {

// The document's messages are captured for the whole run (the widget test
// environment makes the application and keeps the settings and the log in a
// temporary folder).
class DocumentTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { appContext().setReporter(&reporter()); }
    void TearDown() override { appContext().setReporter(nullptr); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DocumentTestEnvironment);

} // namespace
