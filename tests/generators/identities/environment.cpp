#include "document/MAppContext.h"
#include "object/MLogFile.h"
#include "support/WidgetsTestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A QApplication for the whole run (the options dialogs are widgets), with
// the log and the settings store kept to the test.
class IdentitiesTestEnvironment : public WidgetsTestEnvironment
{
public:
    void SetUp() override
    {
        WidgetsTestEnvironment::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    void TearDown() override
    {
        appContext().shutdown();
        WidgetsTestEnvironment::TearDown();
    }

private:
    QTemporaryDir m_dir;
};

const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IdentitiesTestEnvironment);

} // namespace
