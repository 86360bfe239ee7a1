#pragma once

#include <QString>
#include <QStringList>

// Starts the downloaded installer. The system's installer service takes the
// file's path as one argument of its own (never a command line to be
// split), so a path with blanks or quotes cannot become another command.
//
// Where the installer service is missing (every system but Windows) launch()
// logs why and returns false. Tests install a launcher of their own.
class MInstallerLauncher
{
public:
    MInstallerLauncher();
    virtual ~MInstallerLauncher();
    MInstallerLauncher(const MInstallerLauncher&) = delete;
    MInstallerLauncher& operator=(const MInstallerLauncher&) = delete;

    // The installed launcher, or the system's.
    static MInstallerLauncher& current();
    // Makes this launcher the current one until it is destroyed.
    void install();

    // True when the installer was started.
    virtual bool launch(const QString& installerPath);

    // The installer service and its arguments for a file.
    static QString program();
    static QStringList arguments(const QString& installerPath);

private:
    MInstallerLauncher* m_previous = nullptr;
    bool m_installed = false;
};
