// The File commands: a new document, opening (by dialog, recent file,
// command line or the platform's file-open request), saving, saving under a
// new name, the question whether to save unsaved changes, and the window
// title with the recent files.

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Title shared by the warnings raised when an assignment cannot be opened; it is passed through
// tr() at each use so a translation applies.
const char* const kUnableToOpen = "Unable to Open Assignment";

} // namespace

void MainWindow::showWarning(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text);
}

// Opens the file read-only. On failure it reports through the app context's reporter, giving the
// path with native separators and Qt's own error text, and returns false so the caller stops
// before the document is touched.
bool MainWindow::openForReading(QFile& file)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    appContext().reporter().warning(
        tr(kUnableToOpen), tr("The assignment \"%1\" could not be opened.\n\n%2")
                               .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return false;
}

// Returns whether the caller may go on and drop the current document. An unmodified window passes
// at once. Yes saves, using Save As when there is no file yet, and passes only if that save
// succeeds. Cancel refuses, and any other answer passes without saving.
bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    QMessageBox box(QMessageBox::Warning, appContext().programInfo().displayNameText(),
                    tr("This assignment has been modified.  Do you want to save your changes?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return m_currentFile.isEmpty() ? on_actionSaveAs_triggered() : saveToFile(m_currentFile);
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

// The modified flag is cleared after the reset, so the blank document is not asked about later.
// The undo history restarts and the view goes back to the top.
void MainWindow::on_actionNew_triggered()
{
    if (!maybeSave())
        return;
    MDocument& document = appContext().document();
    document.reset();
    setWindowTitleFor(QString());
    document.setModified(false);
    resetUndo();
    ui->scrollArea->verticalScrollBar()->setValue(0);
    updateActions();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!maybeSave())
        return;
    // An empty path means the dialog was cancelled, and the current document stays as it is.
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Assignment"), startDirectory(),
                                                      appContext().programInfo().openFilter());
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::onRecentFile_triggered()
{
    // All recent-file actions share this slot, and each carries its path in its data. sender() is
    // null when the slot is called directly, which the check covers.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !maybeSave())
        return;
    openFile(action->data().toString());
}

// Returns true only when the file opened and the document accepted it. The title, recent list,
// modified flag and undo history change only in that case.
bool MainWindow::openFile(const QString& path)
{
    QFile file(path);
    if (!openForReading(file))
        return false;
    // The document reads into a copy and takes it only when the whole file
    // read; a refusal has been reported and changes nothing here.
    MDocument& document = appContext().document();
    if (!document.loadFromDevice(&file))
        return false;
    setWindowTitleFor(path);
    document.setModified(false);
    resetUndo();
    updateActions();
    return true;
}

void MainWindow::openCommandLineFile()
{
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself. Only the second argument is taken as a file, and any later
    // ones are ignored.
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    applicationLog().add(1, "Opening assignment passed as command line parameter");
    openFile(arguments.at(1));
}

void MainWindow::handleFileOpenEvent(QEvent* event)
{
    // The cast has no type check, so the caller must pass only a file-open event.
    auto* open = static_cast<QFileOpenEvent*>(event);
    const QString name = open->file();
    // With no local file name there is nothing to open. The URL is logged and the function returns
    // before the save question, so the document is left untouched.
    if (name.isEmpty()) {
        applicationLog().add(1, "File open event, file name is empty");
        applicationLog().add(1, "File open event, url = %s",
                             escapedForLog(CString(open->url().toString())).constData());
        return;
    }
    if (!maybeSave())
        return;
    applicationLog().add(1, "File open event, file name = %s",
                         escapedForLog(CString(name)).constData());
    openFile(name);
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveToFile(m_currentFile);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(appContext().programInfo().saveFilter());
    // A name typed without an extension gets the document's, as the
    // platform's own save dialogs do; otherwise saveToFile would tell the
    // teacher that the file is saved "in a new format".
    dialog.setDefaultSuffix(appContext().programInfo().extension());
    dialog.setDirectory(startDirectory());
    dialog.selectFile(proposedFileName());
    QString path;
    // A cancelled dialog, or a selection other than exactly one file, leaves path empty and
    // returns false without saving.
    if (dialog.exec() == QDialog::Accepted && dialog.selectedFiles().size() == 1)
        path = dialog.selectedFiles().constFirst();
    return path.isEmpty() ? false : saveToFile(path);
}

bool MainWindow::saveToFile(const QString& chosen)
{
    const QString extension = appContext().programInfo().extension();
    QString path = chosen;
    const QFileInfo info(chosen);
    // A name whose extension does not start with "qd-", in any case, is rebuilt with the program's
    // extension. For example, "/home/t/Quiz.tar.gz" has suffix "gz" and complete base name
    // "Quiz.tar", so it becomes "/home/t/Quiz.tar." followed by the extension.
    if (info.suffix().left(3).compare(QLatin1String("qd-"), Qt::CaseInsensitive) != 0) {
        QString folder = info.path();
        // QFileInfo::path() has no trailing slash except at a root such as "/", so the slash is
        // added only when it is missing.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        path = folder + info.completeBaseName() + QLatin1Char('.') + extension;
        applicationLog().add(1, "Changing file name from '%s' to '%s'",
                             info.fileName().toUtf8().constData(),
                             QFileInfo(path).fileName().toUtf8().constData());
        QMessageBox::information(
            this, tr("New File Name"),
            tr("This file is being saved in a new format with the extension '%1'.").arg(extension));
        // The teacher chose another name: a file under the new one is not
        // replaced without asking.
        if (QFileInfo::exists(path) &&
            QMessageBox::question(this, tr("Replace File"),
                                  tr("\"%1\" already exists.  Do you want to replace it?")
                                      .arg(QFileInfo(path).fileName()),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return false;
    }

    MDocument& document = appContext().document();
    QString reason;
    // On failure, reason receives the explanation that the warning below shows.
    const bool ok = document.saveToFile(path, &reason);
    if (ok) {
        // Saving is no change of the worksheet: no undo step.
        disconnect(&document, &MDocument::changed, this,
                   QOverload<>::of(&MainWindow::onDocumentChanged));
        document.setModified(false);
        connect(&document, &MDocument::changed, this,
                QOverload<>::of(&MainWindow::onDocumentChanged));
        markSaved();
    }
    // These refreshes run whether or not the save worked, and they come before any warning
    // appears.
    setWindowModified(document.isModified());
    updateActions();
    updateStatusText();
    updateCurrentSetsList();
    // The combo lists column counts starting from one, so two columns select index 1.
    m_columnsCombo->setCurrentIndex(document.numColumns() - 1);
    pageView()->redrawAllPages();
    if (!ok) {
        showWarning(tr("Unable to Save Assignment"),
                    tr("The assignment could not be saved as \"%1\".\n\n%2")
                        .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    // Only a successful save moves the title and the recent list to the new path. After a failed
    // save, m_currentFile keeps the old path.
    setWindowTitleFor(path);
    return true;
}

// Makes path the current file and clears the modified marker; an empty path shows as untitled. A
// non-empty path is moved to the front of the recent files with any duplicate removed, and its
// folder becomes m_lastFolder. In the title, "[*]" is where Qt shows the modified marker.
void MainWindow::setWindowTitleFor(const QString& path)
{
    m_currentFile = path;
    setWindowModified(false);
    QString shown = tr("Assignment");
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        shown = info.fileName();
        m_recentFiles.removeAll(path);
        m_recentFiles.prepend(path);
        updateRecentFiles();
        const QString folder = info.absolutePath();
        if (!folder.isEmpty())
            m_lastFolder = folder;
    }
    setWindowTitle(tr("%1[*] - %2").arg(shown, appContext().programInfo().displayNameText()));
}
