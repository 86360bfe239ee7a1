/*
 * Shows the document's warnings, notices and yes/no questions as modal boxes over appContext()'s
 * main window.
 */
#include "document/widgets/MDialogReporter.h"

#include "document/widgets/MReadOnlyGeneratorDlg.h"

#include <QMessageBox>

void MDialogReporter::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(appContext().mainWindow(), title, text);
}

void MDialogReporter::information(const QString& title, const QString& text)
{
    QMessageBox::information(appContext().mainWindow(), title, text);
}

bool MDialogReporter::askYesNo(const QString& title, const QString& text)
{
    // Any answer but Yes gives false.
    return QMessageBox::question(appContext().mainWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MDialogReporter::readOnlyNotice()
{
    // The notice lives on the stack and runs modally, so it is gone when the call returns.
    MReadOnlyGeneratorWarningDlg dialog(appContext().mainWindow());
    dialog.exec();
}
