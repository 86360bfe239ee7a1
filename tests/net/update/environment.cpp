// One QApplication for the update's tests, with the settings store and the
// log in a temporary folder.

#include "object/MLogFile.h"
#include "support/WidgetsTestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A gtest global environment owns the temporary folder for the whole run, so every path pointed
// into it stays valid until the environment is torn down.
class UpdateTestEnvironment : public WidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The variables are set before the base SetUp runs. TMPDIR also makes QDir::tempPath the
        // folder the wizard tests search for left-over installers.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        qputenv("TMPDIR", m_dir.filePath("").toUtf8());
        WidgetsTestEnvironment::SetUp();
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Settings and the log go to files in the same folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
    }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new UpdateTestEnvironment);

} // namespace
