#include "document_support.h"

#include "object/MLogFile.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A QApplication for the whole run, with the log, the settings store and
// the document's messages kept to the test.
class DocumentTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        ASSERT_TRUE(m_dir.isValid());
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        appContext().setReporter(&reporter());
    }

    void TearDown() override
    {
        appContext().setReporter(nullptr);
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

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DocumentTestEnvironment);

} // namespace
