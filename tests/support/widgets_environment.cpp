// One QApplication for a whole test executable of windows and dialogs, with
// the settings store, the per-user data folder and the log kept in a
// temporary folder, so that a run neither reads nor changes the machine's
// settings. Linked by mt_add_test(... WIDGETS ...).

#include "document/MAppContext.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class WidgetsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (QApplication::instance() != nullptr)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ASSERT_TRUE(m_dir.isValid());
        // The per-user data and documents folders of the toolkit follow these.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
    }

    void TearDown() override
    {
        if (!m_app)
            return;
        // The document's sets and the per-thread fonts go while the
        // application object lives.
        appContext().setReporter(nullptr);
        appContext().setMainWindow(nullptr);
        appContext().shutdown();
        m_app.reset();
    }

private:
    int m_argc = 1;
    char m_name[8] = "tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WidgetsTestEnvironment);

} // namespace
