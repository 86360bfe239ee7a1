/*
 * Adds a File-menu command that posts the current document to the online service as an assignment.
 * setupPostingAction puts the command just above the sign-in action, so setupOnlineActions must
 * have run first for it to land there. The command checks that signing is configured before it
 * makes an MCorvelAssignment on the document and starts it.
 */
#include "app/MainWindow.h"

#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/posting/MCorvelAssignment.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

void MainWindow::setupPostingAction()
{
    const QString service = appContext().programInfo().onlineServiceName();
    m_actionCorvelPostAssignment = new QAction(tr("Post Assignment to %1...").arg(service), this);
    m_actionCorvelPostAssignment->setObjectName(QStringLiteral("actionCorvelPostAssignment"));
    ui->menu_File->insertAction(m_actionCorvelSignIn, m_actionCorvelPostAssignment);
    connect(m_actionCorvelPostAssignment, &QAction::triggered, this,
            &MainWindow::on_actionCorvelPostAssignment_triggered);
}

void MainWindow::on_actionCorvelPostAssignment_triggered()
{
    // A program without the service's shared values cannot sign what it
    // sends: say so before exporting anything.
    if (!corvel::signatureConfigured()) {
        QMessageBox::information(this, appContext().programInfo().displayNameText(),
                                 corvel::notConfiguredText(), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return;
    }
    // The assignment deletes itself when its flow ends.
    auto* assignment = new MCorvelAssignment(appContext().document());
    // Nothing here keeps the pointer; post() starts the flow.
    assignment->post();
}
