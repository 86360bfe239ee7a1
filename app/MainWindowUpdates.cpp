// The software update, from the main window: the start-up check, the
// update-available dialog, the Check for updates command and starting the
// saved installer.

#include "app/MainWindow.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "net/update/MInstallerLauncher.h"
#include "net/update/MWinUpdateAvailableDlg.h"
#include "net/update/MWinUpdateCheckTask.h"
#include "net/update/MWinUpdateWizard.h"
#include "net/update/UpdateSchedule.h"
#include "object/MLogFile.h"

#include <QDate>

void MainWindow::checkForUpdates()
{
    const MPreferences& preferences = appContext().preferences();
    // Nothing is checked while the automatic check is off.
    if (!preferences.autoCheckForUpdates) {
        applicationLog().add(1, "Not checking for updates.  Option is off.");
        return;
    }
    int days = 0;
    // updateCheckDue decides from the last check date and today, and reports the number of days
    // since that check. An invalid date means no check has ever run, and the check goes ahead.
    const bool due = updateCheckDue(preferences.lastUpdateCheck, QDate::currentDate(), &days);
    if (!preferences.lastUpdateCheck.isValid())
        applicationLog().add(1, "Never checked for updates.  Checking now...");
    else if (due)
        applicationLog().add(1, "Last checked for updates %i days ago.  Checking...", days);
    else {
        applicationLog().add(1, "Last checked for updates %i days ago.  Not checking.", days);
        return;
    }
    // The task gets the window as its parent, and it is connected before begin so that its signal
    // cannot be missed.
    m_updateTask = new MWinUpdateCheckTask(this);
    connect(m_updateTask, &MWinUpdateCheckTask::updateAvailable, this,
            &MainWindow::updateAvailable);
    m_updateTask->begin();
}

void MainWindow::updateAvailable()
{
    // This does nothing unless a start-up check created the task.
    if (!m_updateTask)
        return;
    bool accepted = false;
    {
        MWinUpdateAvailableDlg dialog(this);
        dialog.setVersion(m_updateTask->latestVersion.print(2).toQString());
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        runUpdateWizard(m_updateTask);
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    // A null task means the wizard runs without a result from an earlier check.
    runUpdateWizard(nullptr);
}

void MainWindow::runUpdateWizard(MWinUpdateCheckTask* task)
{
    MWinUpdateWizard wizard(this, task);
    if (wizard.exec() != QDialog::Accepted || wizard.installerPath().isEmpty())
        return;
    // The downloaded installer is kept before launching. It is released again unless
    // closeAndRunInstaller reports that it started, so a cancelled save or a failed launch leaves
    // no installer behind.
    wizard.keepInstaller(true);
    m_installerStarted = false;
    closeAndRunInstaller(wizard.installerPath());
    if (!m_installerStarted)
        wizard.keepInstaller(false);
}

void MainWindow::closeAndRunInstaller(const QString& path)
{
    // If the user cancels the save prompt, nothing is launched.
    if (!maybeSave())
        return;
    if (!MInstallerLauncher::current().launch(path))
        return;
    m_installerStarted = true;
    appContext().document().reset();
    applicationLog().add(1, "Starting installer for new version and quitting");
    // The document was saved or discarded in maybeSave, so close must not ask again.
    m_promptToSave = false;
    close();
}
