// Saving and exporting onto a disk that fills up: the command fails, the
// teacher is told which file and why, the previous file stays byte for byte
// and no temporary file is left beside it.

#include "app_support.h"

#include "app/MPrintOptionsDlg.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "support/short_write.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

namespace full_disk_test {

namespace {

// Returns an empty array when the file cannot be opened. A missing file then compares unequal to
// any non-empty earlier content, and the test reports that instead of stopping.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written. A short write counts as failure, so
// a test whose starting file came out incomplete stops at its ASSERT_TRUE.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lists plain and hidden files sorted by name, without subfolders. Hidden files are included so
// that a leftover hidden file beside the target would still break the single-name comparisons.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Adds two things to the main-window fixture: capturing the message box that a failing command
// raises, and the cause text that the failing device reports.
class FullDiskTest : public MainWindowTest
{
protected:
    // Runs `command` and answers the message box it shows; its title and
    // text, empty when none was shown.
    QStringList messageOf(const std::function<bool()>& command, bool* result)
    {
        QStringList shown;
        // The handler is set up before command() runs, because the box it answers opens inside
        // that call.
        whenModal([&shown](QWidget* modal) {
            // Each box adds two strings, its title and then its text. Callers therefore assert a
            // size of 2: zero means no box appeared, and four means a second box opened.
            shown << modal->windowTitle() << messageText(modal);
            pressButton(modal, QStringLiteral("OK"));
        });
        *result = command();
        return shown;
    }

    // Every expected message embeds this text after the file name. The checks therefore prove that
    // the reason reaches the teacher, not only that the command failed.
    const QString diskFullCause = ShortWriteDevice::diskFull();
};

} // namespace

TEST_F(FullDiskTest, ASaveThatFillsTheDiskSaysWhichFileAndWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("quiz.qd-trv");
    // The bytes returned here are the baseline that every failed save must leave untouched.
    const QByteArray previous = writeDocumentFile(path, {2});
    ASSERT_TRUE(window->openFile(path));
    addSet(12);
    addSet(12, "Find the sum.", 40);
    // The two added sets leave the window modified, so Save has something to write and the flag
    // can be checked after each failure.
    ASSERT_TRUE(window->isWindowModified());

    // Nothing written, in the framing, in the body.
    for (qint64 limit : {0, 30, 400}) {
        // Tags each failure with its byte limit, so a failing pass names the case.
        SCOPED_TRACE(limit);
        ShortWritesInSaveFiles disk(limit);
        // Starts as true so that EXPECT_FALSE passes only if the command really returned false.
        bool saved = true;
        const QStringList shown =
            messageOf([this] { return window->on_actionSave_triggered(); }, &saved);
        EXPECT_FALSE(saved);
        // ASSERT, not EXPECT: shown[1] below would be out of range if no box had appeared.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0], "Unable to Save Assignment");
        // Compared as std::string so that gtest prints both full texts on a mismatch. The path
        // goes through toNativeSeparators because the message shows it in the platform's form.
        EXPECT_EQ(shown[1].toStdString(),
                  QStringLiteral("The assignment could not be saved as \"%1\".\n\n"
                                 "The assignment could not be written: %2")
                      .arg(QDir::toNativeSeparators(path), diskFullCause)
                      .toStdString());
        // A failed save must change nothing: same bytes, no extra file, still modified, same
        // current file.
        EXPECT_EQ(readAll(path), previous);
        EXPECT_EQ(filesIn(dir.path()), QStringList{"quiz.qd-trv"});
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(window->currentFile(), path);
    }

    // New asks to save first; a save that fails keeps the worksheet open.
    {
        // Limit 0 makes the save started by New fail at once.
        ShortWritesInSaveFiles disk(0);
        // The handlers nest because the warning opens while Yes is being handled. The warning's
        // handler must therefore be registered before Yes is pressed.
        whenModal([](QWidget* question) {
            whenModal([](QWidget* warning) { pressButton(warning, QStringLiteral("OK")); });
            pressButton(question, QStringLiteral("Yes"));
        });
        window->on_actionNew_triggered();
    }
    // All three sets are still present (the file's set plus the two added), so New discarded
    // nothing after the failed save.
    EXPECT_EQ(document().setCount(), 3);
    EXPECT_EQ(window->currentFile(), path);
    EXPECT_EQ(readAll(path), previous);
}

TEST_F(FullDiskTest, APdfThatFillsTheDiskKeepsThePreviousPdf)
{
    QTemporaryDir dir;
    addSet(14);
    const QString path = dir.filePath("quiz.pdf");
    // Any bytes with a PDF header serve here; only their survival is checked.
    const QByteArray previous("%PDF-1.4 the previous export");
    ASSERT_TRUE(writeFile(path, previous));
    MPrintOptionsDlg options;
    // Each limit cuts the export at a different depth. Writing is restricted only inside each
    // pass, so the export after the loop runs with room.
    for (qint64 limit : {0, 100, 5000}) {
        SCOPED_TRACE(limit);
        ShortWritesInSaveFiles disk(limit);
        bool exported = true;
        const QStringList shown =
            messageOf([&] { return window->exportPdf(path, options); }, &exported);
        EXPECT_FALSE(exported);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0], "Unable to Save PDF");
        EXPECT_EQ(shown[1].toStdString(),
                  QStringLiteral("The PDF file \"%1\" could not be written.\n\n%2")
                      .arg(QDir::toNativeSeparators(path), diskFullCause)
                      .toStdString());
        EXPECT_EQ(readAll(path), previous);
        // Only quiz.pdf may remain, so a failed export leaves no partial or temporary file.
        EXPECT_EQ(filesIn(dir.path()), QStringList{"quiz.pdf"});
    }
    // With room, the export replaces it.
    ASSERT_TRUE(window->exportPdf(path, options));
    EXPECT_TRUE(readAll(path).startsWith("%PDF"));
    EXPECT_NE(readAll(path), previous);
    // The page count must match what the document reports for printing with the same arguments.
    // This shows the export finished rather than only starting with a header.
    EXPECT_EQ(pdfInfo(path, "Pages").toInt(), document().printPageCount(2, true));
}

TEST_F(FullDiskTest, VersionsThatFillTheDiskAreListedWithTheCause)
{
    QTemporaryDir dir;
    addSet(4);
    const QString file = dir.filePath("quiz.qd-trv");
    // The assignment is saved first; its bytes must come through the version export unchanged.
    ASSERT_TRUE(window->saveToFile(file));
    const QByteArray saved = readAll(file);
    // The whole heading is copied, changed and set back, because setHeading takes a full heading.
    MHeading heading(document().heading());
    heading.Version = 1;
    document().setHeading(heading);
    MPrintOptionsDlg options;
    options.form().numVersions->setText(QStringLiteral("2"));
    options.form().saveVersions->setChecked(true);
    // Only the version files fill the disk.
    ShortWritesInSaveFiles disk(64, QStringLiteral(".qd-trv"));
    QString message;
    // Declared as a std::function so that the lambda can register itself again by reference. Any
    // modal that is not a QMessageBox is left alone, and the handler waits for the next one.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        if (!qobject_cast<QMessageBox*>(modal)) {
            whenModal(answer);
            return;
        }
        message = messageText(modal);
        // close() ends the box whatever buttons it has.
        modal->close();
    };
    whenModal(answer);
    EXPECT_TRUE(window->exportPdf(dir.filePath("quiz.pdf"), options));
    // The message must name the version file that failed, with the path in native form.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dir.filePath("quiz 2.qd-trv"))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(diskFullCause)) << message.toStdString();
    // No version file is left behind; only the PDF and the original assignment exist.
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"quiz.pdf", "quiz.qd-trv"}));
    EXPECT_EQ(readAll(file), saved);
}

TEST_F(FullDiskTest, AFullFileSystemFailsSaveAndExport)
{
    // A real 256 KiB file system; when it cannot be mounted, the test skips with the reason given.
    SmallFileSystem disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString()
                     << "; the cases with a device that fills up still ran";
    const QString path = disk.filePath("quiz.qd-trv");
    const QString pdf = disk.filePath("quiz.pdf");
    const QByteArray previous = writeDocumentFile(path, {2});
    const QByteArray previousPdf("%PDF-1.4 the previous export");
    ASSERT_TRUE(writeFile(pdf, previousPdf));
    ASSERT_TRUE(window->openFile(path));
    // Larger than the room left: 20 sets, one change.
    for (int i = 0; i < 19; ++i)
        document().appendSet(makeSet(12, "Find the sum.", 1 + 20 * i));
    addSet(12);
    // Leaves 4096 bytes free, less than twenty sets need, so the save and the export both run out
    // of room part way.
    ASSERT_TRUE(disk.fillLeaving(4096));

    bool done = true;
    QStringList shown = messageOf([this] { return window->on_actionSave_triggered(); }, &done);
    EXPECT_FALSE(done);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].toStdString(),
              QStringLiteral("The assignment could not be saved as \"%1\".\n\n"
                             "The assignment could not be written: %2")
                  .arg(QDir::toNativeSeparators(path), diskFullCause)
                  .toStdString());
    EXPECT_EQ(readAll(path), previous);
    EXPECT_TRUE(window->isWindowModified());

    MPrintOptionsDlg options;
    shown = messageOf([&] { return window->exportPdf(pdf, options); }, &done);
    EXPECT_FALSE(done);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].toStdString(),
              QStringLiteral("The PDF file \"%1\" could not be written.\n\n%2")
                  .arg(QDir::toNativeSeparators(pdf), diskFullCause)
                  .toStdString());
    EXPECT_EQ(readAll(pdf), previousPdf);
    // The filler is the only entry beside the two files, so neither failure left a temporary file.
    EXPECT_EQ(disk.entries(), (QStringList{"filler", "quiz.pdf", "quiz.qd-trv"}));

    // With the room back, both succeed.
    ASSERT_TRUE(QFile::remove(disk.filePath("filler")));
    EXPECT_TRUE(window->on_actionSave_triggered());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->exportPdf(pdf, options));
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
}

} // namespace full_disk_test
