#pragma once

// The shell's tools run the real window over a sandbox: a widget
// application (offscreen unless another platform is chosen) whose settings
// store, per-user data folders and log live in a temporary folder, so that
// the machine's settings are neither read nor changed, and the application
// context filled with the default preferences and an empty document. The
// context's sets and fonts go before the application object does.

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class ShellSandbox
{
public:
    explicit ShellSandbox(char* programName)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", m_scratch.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_scratch.filePath("config").toUtf8());
        m_argv[0] = programName;
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_scratch.filePath("settings"));
        applicationLog().setPath(CString(m_scratch.filePath("debug.log")));
        applicationLog().setMinimumLevel(4);
        MAppContext& context = appContext();
        context.preferences().setDefaults(context.programInfo());
        context.document().reset();
    }
    ~ShellSandbox()
    {
        appContext().document().setModified(false);
        appContext().setMainWindow(nullptr);
        appContext().shutdown();
    }
    ShellSandbox(const ShellSandbox&) = delete;
    ShellSandbox& operator=(const ShellSandbox&) = delete;

    // A path in the temporary folder.
    QString scratchPath(const QString& name) const { return m_scratch.filePath(name); }

private:
    QTemporaryDir m_scratch;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_app;
};
