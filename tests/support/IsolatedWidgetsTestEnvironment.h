#pragma once

// A QApplication for a whole test executable whose log and settings store
// live in a temporary folder of its own, so that no test reads or writes the
// user's; the document's messages optionally go to a reporter of the test's
// instead of message boxes. Registered once from a static initialiser:
//
//     const auto* const g_env =
//         ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment);

#include "document/MAppContext.h"
#include "object/MLogFile.h"
#include "support/WidgetsTestEnvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class IsolatedWidgetsTestEnvironment : public WidgetsTestEnvironment
{
public:
    explicit IsolatedWidgetsTestEnvironment(MDocumentReporter* reporter = nullptr)
        : m_reporter(reporter)
    {
    }

    void SetUp() override
    {
        WidgetsTestEnvironment::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        applicationLog().setPath(CString(m_dir.filePath("debug.log")));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        if (m_reporter)
            appContext().setReporter(m_reporter);
    }

    void TearDown() override
    {
        if (m_reporter)
            appContext().setReporter(nullptr);
        appContext().shutdown();
        WidgetsTestEnvironment::TearDown();
    }

private:
    MDocumentReporter* m_reporter;
    QTemporaryDir m_dir;
};
