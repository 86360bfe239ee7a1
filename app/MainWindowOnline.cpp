/*
 * Adds the online service's account commands to the main window and gives the preferences dialog a
 * page for the service. setupOnlineActions makes the sign-in and sign-out actions, puts them in
 * the File menu and keeps their enabled state in step with the client returned by
 * MCorvelInterface::program(), through its signedIn and signedOut signals.
 * installOnlineServicePreferences hands the dialog a factory for the service page and a callback
 * that makes the client apply changed preferences. removeOnlineServicePreferences takes both away
 * again.
 */
#include "app/MainWindow.h"

#include "app/MainWindowForm.h"
#include "app/OnlineService.h"
#include "app/prefs/MPreferencePageCorvel.h"
#include "app/prefs/MPreferencesDlg.h"
#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/assignments/MCorvelInterface.h"

#include <QAction>
#include <QMenu>

// The account commands sit in the File menu above Exit; they follow the
// client's sign-in state, whichever way it changes (a sign-in, a lapsed
// token, a sign-out).
void MainWindow::setupOnlineActions()
{
    const QString service = appContext().programInfo().onlineServiceName();
    m_actionCorvelSignIn = new QAction(tr("Sign In to %1...").arg(service), this);
    m_actionCorvelSignIn->setObjectName(QStringLiteral("actionCorvelSignIn"));
    m_actionCorvelSignOut = new QAction(tr("Sign Out of %1").arg(service), this);
    m_actionCorvelSignOut->setObjectName(QStringLiteral("actionCorvelSignOut"));
    QMenu* file = ui->menu_File;
    // Each insertion goes just above Exit, so the menu ends sign in, sign out, separator, Exit.
    file->insertAction(ui->actionExit, m_actionCorvelSignIn);
    file->insertAction(ui->actionExit, m_actionCorvelSignOut);
    file->insertSeparator(ui->actionExit);
    connect(m_actionCorvelSignIn, &QAction::triggered, this,
            &MainWindow::on_actionCorvelSignIn_triggered);
    connect(m_actionCorvelSignOut, &QAction::triggered, this,
            &MainWindow::on_actionCorvelSignOut_triggered);

    MCorvelInterface& client = MCorvelInterface::program();
    connect(&client, &MCorvelInterface::signedIn, this, &MainWindow::updateCorvelSignedInStatus);
    connect(&client, &MCorvelInterface::signedOut, this, &MainWindow::updateCorvelSignedInStatus);
    // Called once here so the two actions match the client's state before any signal arrives.
    updateCorvelSignedInStatus();
}

void installOnlineServicePreferences()
{
    MPreferencesDlg::setOnlineServicePage(
        appContext().programInfo().onlineServiceName(),
        [](MPreferences* edited, QWidget* parent) -> MPreferencePage* {
            // The dialog calls this factory when it needs the page, passing the preferences it
            // edits and the parent widget.
            return new MPreferencePageCorvel(edited, parent);
        });
    MPreferencesDlg::setOnlineServiceChanged(
        [] { MCorvelInterface::program().applyPreferences(); });
}

void removeOnlineServicePreferences()
{
    // Undoes installOnlineServicePreferences by handing the dialog an empty name and null
    // callables.
    MPreferencesDlg::setOnlineServicePage(QString(), nullptr);
    MPreferencesDlg::setOnlineServiceChanged(nullptr);
}

void MainWindow::on_actionCorvelSignIn_triggered()
{
    MCorvelInterface::program().showSignInDialog();
}

void MainWindow::on_actionCorvelSignOut_triggered()
{
    MCorvelInterface::program().signOut();
}

void MainWindow::updateCorvelSignedInStatus()
{
    const bool signedIn = MCorvelInterface::program().isSignedIn();
    // Exactly one of the two actions is enabled at any time.
    m_actionCorvelSignIn->setEnabled(!signedIn);
    m_actionCorvelSignOut->setEnabled(signedIn);
}
