// Printing and PDF export: the options, then every version's pages on one
// device. Several versions vary the document in place between versions and
// bring it back from a snapshot at the end.

#include "app/MainWindow.h"

#include "app/MPrintOptionsDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"
#include "util/core/MSaveFile.h"
#include "util/core/TwipsPainter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Painter units per inch after setupTwipsPainter; turns the printable area's inch offsets into
// painter coordinates.
constexpr double kUnitsPerInch = 1440.0;

MDocument& doc()
{
    return appContext().document();
}

void setDocumentPaper(QPagedPaintDevice& device)
{
    // The document's page size is used directly as a QPageSize id; orientation 1 gives landscape
    // and any other value portrait.
    device.setPageSize(QPageSize(QPageSize::PageSizeId(doc().pageSize())));
    device.setPageOrientation(doc().orientation() == 1 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
}

// Where a version of the document is saved: the current file's folder and
// base name (else the documents folder and the heading's title), the
// version number, and the current file's suffix (else the document's).
QString versionPath(const QString& currentFile, int version)
{
    const QFileInfo info(currentFile);
    // canonicalPath is empty when the file does not exist, which also falls back to the documents
    // folder.
    QString folder = currentFile.isEmpty() ? QString() : info.canonicalPath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = doc().heading().Title.toQString();
    QString suffix = info.suffix();
    if (suffix.isEmpty())
        suffix = appContext().programInfo().extension();
    // Example: current file /work/Quiz.abc and version 3 give /work/Quiz 3.abc; with no current
    // file and title Review, the documents folder plus Review 3 and the program's extension.
    return folder + base + QStringLiteral(" %1.").arg(version) + suffix;
}

} // namespace

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    const int versions = options.numVersions();
    QPrinter printer(QPrinter::HighResolution);
    setDocumentPaper(printer);
    QPrintDialog dialog(&printer, this);
    // Only a single version offers a page range, limited to the pages these options print; with
    // several versions the dialog shows no range.
    if (versions == 1) {
        const int pages = doc().printPageCount(options.answerMode(), options.printAssignment());
        dialog.setMinMax(1, pages);
        printer.setFromTo(1, pages);
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The warning appears only when the device failed; a Save As cancelled inside printOrExport
    // returns false silently.
    if (!printOrExport(&printer, options, printer.fromPage(), printer.toPage()) &&
        m_printDeviceFailed)
        showWarning(tr("Unable to Print"), tr("The printer could not be opened."));
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF (*.pdf)"));
    // A name typed without an extension becomes a .pdf file.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(startDirectory());
    dialog.selectFile(proposedFileName());
    QString path;
    // Anything but exactly one chosen file leaves path empty, and nothing is exported.
    if (dialog.exec() == QDialog::Accepted && dialog.selectedFiles().size() == 1)
        path = dialog.selectedFiles().constFirst();
    if (!path.isEmpty())
        exportPdf(path, options);
}

bool MainWindow::exportPdf(const QString& path, const MPrintOptionsDlg& options)
{
    const auto failed = [this, &path](const QString& cause) {
        QString text =
            tr("The PDF file \"%1\" could not be written.").arg(QDir::toNativeSeparators(path));
        if (!cause.isEmpty())
            text += QStringLiteral("\n\n") + cause;
        showWarning(tr("Unable to Save PDF"), text);
    };
    // A PDF of that name is replaced only by a complete one.
    MSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        applicationLog().add(1, "The print device could not be opened");
        failed(file.errorString());
        return false;
    }
    bool done = false;
    {
        // The writer lives in this block so it is gone before the file is committed or cancelled.
        QPdfWriter writer(&file);
        setDocumentPaper(writer);
        // The document's pages are measured from the paper's edge.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(appContext().programInfo().displayName().toQString() +
                        QStringLiteral(" - ") + doc().heading().Title.toQString());
        // Every page from 1 to the document's print page count for these options.
        done = printOrExport(&writer, options, 1,
                             doc().printPageCount(options.answerMode(), options.printAssignment()));
    }
    // The partial output is dropped. The write error is read before cancel(), and a warning
    // appears only if the device or a write failed, so a cancelled Save As stays silent.
    if (!done) {
        const bool writeFailed = file.writeFailed();
        const QString cause = file.errorString();
        file.cancel();
        if (m_printDeviceFailed || writeFailed)
            failed(writeFailed ? cause : QString());
        return false;
    }
    // Only a successful commit puts the new PDF in place of any file of that name.
    if (!file.commit()) {
        applicationLog().add(2, "Saving the PDF failed - %s",
                             file.errorString().toUtf8().constData());
        failed(file.errorString());
        return false;
    }
    return true;
}

bool MainWindow::printOrExport(QPagedPaintDevice* device, const MPrintOptionsDlg& options,
                               int first, int last)
{
    // Cleared first so callers see only this call's device failure.
    m_printDeviceFailed = false;
    MDocument& document = doc();
    const int versions = options.numVersions();
    const int answerMode = options.answerMode();
    const bool assignment = options.printAssignment();
    const int flags = options.variationFlags();
    // Saving versions needs both several versions and the option.
    const bool saveVersions = versions > 1 && options.saveVersions();
    // Measured before any variation; every later version is set to this length.
    const double length = document.measureLength(false, false);

    // Saving versions needs a file name; if there is none the user is asked, and a cancelled Save
    // As aborts a printer job so nothing prints.
    if (saveVersions && m_currentFile.isEmpty() && !on_actionSaveAs_triggered()) {
        if (auto* printer = dynamic_cast<QPrinter*>(device))
            printer->abort();
        return false;
    }

    QPainter painter;
    if (!painter.begin(device)) {
        m_printDeviceFailed = true;
        applicationLog().add(1, "The print device could not be opened");
        return false;
    }
    setupTwipsPainter(&painter, 0, 1.0);
    // Page coordinates start at the paper's edge; the device may start at its
    // printable area.
    const QRectF printable = device->pageLayout().paintRect(QPageLayout::Inch);
    painter.translate(-printable.left() * kUnitsPerInch, printable.top() * kUnitsPerInch);

    const bool wasModified = document.isModified();
    QByteArray snapshot;
    if (versions > 1) {
        // The questions on screen are about to be replaced.
        pageView()->clearSelectedQuestions();
        // Taken before any variation so the original document can come back.
        snapshot = takeSnapshot();
    }
    QStringList unsaved;
    // With 3 versions: pass 0 prints the original and varies it; pass 1 prints and saves the
    // second version and varies again; pass 2 prints and saves the third. The first version is not
    // saved here, and only pass 0 passes true as the last argument.
    for (int i = 0; i < versions; ++i) {
        printPageRange(&painter, first, last, answerMode, assignment, i == 0);
        if (versions == 1)
            break;
        if (i > 0 && saveVersions) {
            const QString path = versionPath(m_currentFile, document.heading().Version);
            QString why;
            if (!document.saveToFile(path, &why))
                unsaved << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
        }
        if (i + 1 < versions) {
            document.applyVersionChanges(flags);
            document.setLength(length);
            // Each variation raises the heading's version by one, which also names the saved file.
            document.setHeadingVersion(document.heading().Version + 1);
        }
    }
    // The result is kept while the document is restored regardless.
    const bool finished = painter.end();

    if (versions > 1) {
        // An empty snapshot counts as not restored.
        bool restored = !snapshot.isEmpty() && restore(snapshot);
        // Signals are blocked so putting back the modified flag sends no notice; the refresh below
        // updates the window once.
        const bool blocked = document.blockSignals(true);
        document.setModified(wasModified);
        document.blockSignals(blocked);
        refreshAfterChange();
        pageView()->docChanged();
        if (!restored) {
            // The last version stays: never an empty worksheet.
            applicationLog().add(1, "The document could not be restored after printing versions");
            showWarning(tr("Printing Versions"),
                        tr("The assignment could not be returned to the version before printing; "
                           "the last printed version is shown."));
        }
        if (!unsaved.isEmpty())
            showWarning(tr("Unable to Save Versions"),
                        tr("These versions could not be saved:\n\n%1").arg(unsaved.join('\n')));
    }
    if (!finished) {
        m_printDeviceFailed = true;
        return false;
    }
    return true;
}
