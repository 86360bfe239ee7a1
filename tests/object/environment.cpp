#include "object/MLogFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps the application log out of the working folder for the whole run.
class ObjectTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
    }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ObjectTestEnvironment);

} // namespace
