// One QApplication for the shell's tests, with the settings store, the
// per-user data folder and the log kept in a temporary folder, so that a run
// neither reads nor changes the machine's settings.

#include "document/MAppContext.h"
#include "object/MLogFile.h"
#include "support/WidgetsTestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ShellTestEnvironment : public WidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The per-user data and documents folders of the toolkit follow these.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        WidgetsTestEnvironment::SetUp();
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
    }

    void TearDown() override
    {
        // The document's sets and the per-thread fonts go while the
        // application object lives.
        appContext().setReporter(nullptr);
        appContext().setMainWindow(nullptr);
        appContext().shutdown();
        WidgetsTestEnvironment::TearDown();
    }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

} // namespace
