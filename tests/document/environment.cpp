#include "document_support.h"

#include "object/MLogFile.h"
#include "support/WidgetsTestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A QApplication for the whole run (the undo window is a main window, the
// framework's dialogs are widgets), with the log, the settings store and the
// document's messages kept to the test.
class DocumentTestEnvironment : public WidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        WidgetsTestEnvironment::SetUp();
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
        WidgetsTestEnvironment::TearDown();
    }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DocumentTestEnvironment);

} // namespace
