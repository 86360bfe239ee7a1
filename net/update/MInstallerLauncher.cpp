/*
 * Chooses how the downloaded installer is started. A function-local system launcher is used unless
 * a launcher has been installed. Installed launchers form a chain through m_previous, so
 * destroying the newest one restores the one before it. The system launcher runs msiexec from the
 * system folder, detached, with "/i" and the installer path as separate arguments.
 */
#include "net/update/MInstallerLauncher.h"

#include "object/MLogFile.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
MInstallerLauncher* g_installed = nullptr;
}

MInstallerLauncher::MInstallerLauncher() = default;

MInstallerLauncher::~MInstallerLauncher()
{
    // Only the launcher that is still the current one puts its predecessor back.
    if (m_installed && g_installed == this)
        g_installed = m_previous;
}

MInstallerLauncher& MInstallerLauncher::current()
{
    static MInstallerLauncher system;
    return g_installed ? *g_installed : system;
}

void MInstallerLauncher::install()
{
    if (m_installed)
        return;
    m_previous = g_installed;
    g_installed = this;
    m_installed = true;
}

QString MInstallerLauncher::program()
{
    // The system folder's own copy, not whatever a search path finds first.
    QString root = QProcessEnvironment::systemEnvironment().value(QStringLiteral("SystemRoot"));
    // Falls back to the default system folder when the environment has no SystemRoot.
    if (root.isEmpty())
        root = QStringLiteral("C:\\Windows");
    return QDir::toNativeSeparators(root + QStringLiteral("/System32/msiexec.exe"));
}

QStringList MInstallerLauncher::arguments(const QString& installerPath)
{
    return {QStringLiteral("/i"), QDir::toNativeSeparators(installerPath)};
}

bool MInstallerLauncher::launch(const QString& installerPath)
{
#ifdef Q_OS_WIN
    if (QProcess::startDetached(program(), arguments(installerPath)))
        return true;
    applicationLog().add(3, "The installer could not be started");
    return false;
#else
    applicationLog().add(2, "Not starting the installer %s: this system has no installer service",
                         escapedForLog(CString(installerPath)).constData());
    return false;
#endif
}
