// Opening and saving: a file that cannot be read keeps the open document, a
// save that fails says why and keeps the old file, the extension rules, the
// save question, file-open requests and closing the window.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

namespace files_test {

namespace {

// Checks the main window's file handling on files made in a QTemporaryDir. Each test builds
// documents with writeDocumentFile or addSet, then calls openFile, saveToFile, maybeSave, the save
// action, file-open events or close, answering every question box through whenModal and
// pressButton. It then checks the document, the title's modified mark, the current file, the
// recent files, the undo count and the bytes on disk. readAll returns a file's bytes, or an empty
// array when the file cannot be opened.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(MainWindowTest, AFileThatCannotBeReadKeepsTheOpenDocument)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.qd-trv");
    // writeDocumentFile returns the bytes it wrote, and half of them are used below as a damaged
    // file; the 2 sets read from the file plus addSet(1) make the 3 sets every case expects.
    const QByteArray bytes = writeDocumentFile(good, {3, 2});
    ASSERT_TRUE(window->openFile(good));
    addSet(1);
    const int undo = window->undoCount();
    const QString title = window->windowTitle();

    struct Case
    {
        const char* name;
        QByteArray content; // none: the file does not exist
        const char* message;
    };
    const Case cases[] = {
        {"damaged.qd-trv", bytes.left(bytes.size() / 2), "Corrupted File"},
        {"text.qd-trv", QByteArray("just some text"), "Corrupted File"},
        {"missing.qd-trv", QByteArray(), "Unable to Open Assignment"},
    };
    for (const Case& c : cases) {
        reporter.titles.clear();
        const QString path = dir.filePath(QLatin1String(c.name));
        // A null content means no file is written, which gives the missing-file case; the other
        // two cases are written before they are opened.
        if (!c.content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Each failed open must report exactly one titled message and must leave the sets, the
        // modified mark, the title, the current file, the undo count and the recent files as they
        // were; a truncated file and plain text both count as corrupted.
        EXPECT_FALSE(window->openFile(path)) << c.name;
        EXPECT_EQ(reporter.titles, QStringList{QLatin1String(c.message)}) << c.name;
        EXPECT_EQ(document().setCount(), 3) << c.name;
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->currentFile(), good);
        EXPECT_EQ(window->undoCount(), undo);
        EXPECT_EQ(window->recentFiles(), QStringList{good});
    }
    // The reason of a file that does not open is part of the message.
    EXPECT_TRUE(reporter.texts.last().contains(QStringLiteral("missing.qd-trv")));
}

TEST_F(MainWindowTest, OpeningAFileStartsAFreshHistory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two sets.qd-trv");
    writeDocumentFile(path, {3, 2});
    addSet(1);
    addSet(1);
    // Opening replaces the two added sets with the file's 2 sets of 3 and 2 questions, clears the
    // mark and empties the undo history.
    ASSERT_TRUE(window->openFile(path));
    EXPECT_EQ(document().setCount(), 2);
    EXPECT_EQ(document().questionCount(), 5);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->undoCount(), 0);
    // "[*]" is where Qt shows the window-modified mark; the title is the file name followed by the
    // program name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("two sets.qd-trv[*] - Worksheets"));
}

// The title's mark follows the saved state through undo and redo.
TEST_F(MainWindowTest, UndoBackToTheSavedStateClearsTheMark)
{
    QTemporaryDir dir;
    QAction* undo = window->form().actionUndo;
    QAction* redo = window->form().actionRedo;
    addSet(1);
    ASSERT_TRUE(window->saveToFile(dir.filePath("saved.qd-trv")));
    EXPECT_FALSE(window->isWindowModified());
    addSet(2);
    EXPECT_TRUE(window->isWindowModified());
    // Undoing back to the saved state clears both the title mark and the document's modified flag,
    // and redoing sets the mark again.
    undo->trigger();
    EXPECT_EQ(document().setCount(), 1);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(document().isModified());
    redo->trigger();
    EXPECT_TRUE(window->isWindowModified());

    ASSERT_TRUE(window->on_actionSave_triggered());
    EXPECT_FALSE(window->isWindowModified());
    // After the second save, the saved state is the two-set one, so undo now leaves it and sets
    // the mark.
    undo->trigger();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(document().isModified());
}

TEST_F(MainWindowTest, AFailedSaveSaysWhyAndKeepsTheOldFileAndTheMark)
{
    QTemporaryDir dir;
    // A folder that does not exist.
    addSet(2);
    QString shown;
    whenModal([&shown](QWidget* modal) {
        shown = messageText(modal);
        pressButton(modal, QStringLiteral("OK"));
    });
    // A path inside a folder that does not exist fails with a message and leaves the document
    // unnamed and marked.
    EXPECT_FALSE(window->saveToFile(dir.filePath("no folder/a.qd-trv")));
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->currentFile().isEmpty());

    // A save whose writing fails leaves the previous file byte for byte.
    const QString path = dir.filePath("kept.qd-trv");
    const QByteArray old = writeDocumentFile(path, {1});
    ASSERT_TRUE(window->openFile(path));
    // failWhenStored makes this set fail while it is written; the save must fail, and the file on
    // disk must still hold exactly the bytes writeDocumentFile wrote.
    addSet(2)->failWhenStored = true;
    shown.clear();
    whenModal([&shown](QWidget* modal) {
        shown = messageText(modal);
        pressButton(modal, QStringLiteral("OK"));
    });
    EXPECT_FALSE(window->on_actionSave_triggered());
    EXPECT_TRUE(shown.contains(QStringLiteral("The assignment could not be written.")));
    EXPECT_EQ(readAll(path), old);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->currentFile(), path);
}

TEST_F(MainWindowTest, AFolderThatRefusesWritingIsReported)
{
    // A "folder" that is a plain file refuses every new file, whoever runs
    // the test.
    QTemporaryDir dir;
    const QString blocker = dir.filePath("notAFolder");
    {
        QFile plain(blocker);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("kept");
    }
    const QString path = blocker + QStringLiteral("/a.qd-trv");
    addSet(2);
    QString shown;
    whenModal([&shown](QWidget* modal) {
        shown = messageText(modal);
        pressButton(modal, QStringLiteral("OK"));
    });
    EXPECT_FALSE(window->saveToFile(path));
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be saved"))) << shown.toStdString();
    // The blocking file must still hold "kept" after the failed save.
    EXPECT_EQ(readAll(blocker), QByteArray("kept"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->currentFile().isEmpty());
}

TEST_F(MainWindowTest, SavingGivesOtherExtensionsTheDocumentExtension)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* chosen;
        const char* saved;
        bool renamed;
    };
    const Case cases[] = {
        {"quiz.txt", "quiz.qd-trv", true},         {"quiz.QD-TRV", "quiz.QD-TRV", false},
        {"quiz.qd-old", "quiz.qd-old", false},     {"noext", "noext.qd-trv", true},
        {"two.dots.doc", "two.dots.qd-trv", true},
    };
    // Each case adds a set so there is a change to save. Another extension, or none, is saved with
    // qd-trv after an information box: "quiz.txt" becomes "quiz.qd-trv", and "two.dots.doc"
    // becomes "two.dots.qd-trv", with only the last suffix replaced. "quiz.QD-TRV" shows that the
    // match ignores case, and "quiz.qd-old" is kept as it is.
    for (const Case& c : cases) {
        addSet(1);
        QString info;
        if (c.renamed) {
            whenModal([&info](QWidget* modal) {
                info = messageText(modal);
                pressButton(modal, QStringLiteral("OK"));
            });
        }
        ASSERT_TRUE(window->saveToFile(dir.filePath(QLatin1String(c.chosen)))) << c.chosen;
        EXPECT_EQ(window->currentFile(), dir.filePath(QLatin1String(c.saved)));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QLatin1String(c.saved))));
        if (c.renamed) {
            EXPECT_EQ(info,
                      QStringLiteral("This file is being saved in a new format with the extension "
                                     "'qd-trv'."));
            // No file is left behind under the name that was chosen.
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(QLatin1String(c.chosen))));
        }
    }
}

TEST_F(MainWindowTest, ARenamedSaveAsksBeforeReplacingAnotherFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("quiz.qd-trv");
    const QByteArray old = writeDocumentFile(existing, {1});
    addSet(4);
    // Queues a handler for the rename notice; pressing OK there queues a second handler for the
    // replace question, which opens only after the notice closes.
    const auto answer = [](const QString& button) {
        whenModal([button](QWidget* info) {
            pressButton(info, QStringLiteral("OK"));
            whenModal([button](QWidget* question) { pressButton(question, button); });
        });
    };
    answer(QStringLiteral("No"));
    // quiz.txt is renamed to quiz.qd-trv, which already exists; No cancels the save and leaves the
    // old bytes in place.
    EXPECT_FALSE(window->saveToFile(dir.filePath("quiz.txt")));
    EXPECT_EQ(readAll(existing), old);
    EXPECT_TRUE(window->isWindowModified());

    answer(QStringLiteral("Yes"));
    EXPECT_TRUE(window->saveToFile(dir.filePath("quiz.txt")));
    EXPECT_NE(readAll(existing), old);
    EXPECT_EQ(window->currentFile(), existing);
}

TEST_F(MainWindowTest, TheSaveQuestionDecidesWhetherToGoOn)
{
    // An unchanged new document needs no question, so maybeSave returns true at once.
    EXPECT_TRUE(window->maybeSave());

    QTemporaryDir dir;
    const QString path = dir.filePath("a.qd-trv");
    writeDocumentFile(path, {1});
    ASSERT_TRUE(window->openFile(path));
    addSet(3);

    QString title;
    whenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        pressButton(modal, QStringLiteral("Cancel"));
    });
    // Cancel stops the caller, so maybeSave returns false.
    EXPECT_FALSE(window->maybeSave());
    EXPECT_EQ(title, QStringLiteral("Worksheets"));

    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("No")); });
    // No lets the caller go on without saving, so the mark stays.
    EXPECT_TRUE(window->maybeSave());
    EXPECT_TRUE(window->isWindowModified());

    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("Yes")); });
    EXPECT_TRUE(window->maybeSave());
    EXPECT_FALSE(window->isWindowModified());
    MDocument reread;
    ASSERT_TRUE(reread.loadFromFile(path));
    // Yes saves to the open file: its 1 question plus the 3 added make 4 when the file is read
    // again.
    EXPECT_EQ(reread.questionCount(), 4);
}

TEST_F(MainWindowTest, NewGivesAnEmptyUnnamedDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.qd-trv");
    writeDocumentFile(path, {2});
    ASSERT_TRUE(window->openFile(path));
    window->form().actionNew->trigger();
    EXPECT_EQ(document().setCount(), 0);
    EXPECT_TRUE(window->currentFile().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Worksheets"));
    EXPECT_EQ(window->undoCount(), 0);
}

TEST_F(MainWindowTest, FileOpenRequestsAskBeforeReplacingChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("requested.qd-trv");
    writeDocumentFile(path, {4});
    addSet(1);

    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("Cancel")); });
    QFileOpenEvent cancelled(path);
    // The open request goes to the application object; Cancel at the save question keeps the
    // one-question document.
    QApplication::sendEvent(qApp, &cancelled);
    EXPECT_EQ(document().questionCount(), 1);

    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("No")); });
    QFileOpenEvent accepted(path);
    QApplication::sendEvent(qApp, &accepted);
    EXPECT_EQ(document().questionCount(), 4);
    EXPECT_EQ(window->currentFile(), path);

    // An empty request only leaves a note in the log.
    QFileOpenEvent empty{QString()};
    QApplication::sendEvent(qApp, &empty);
    // The empty request must not change the current file.
    EXPECT_EQ(window->currentFile(), path);
}

TEST_F(MainWindowTest, ClosingAsksFirstThenSavesSettingsAndEmptiesTheDocument)
{
    addSet(2);
    window->show();
    processEvents();

    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("Cancel")); });
    // Cancel refuses the close, so the window stays visible and its one set remains.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(document().setCount(), 1);

    // The warning preference is set to 0 so the test can see that value saved on close.
    appContext().preferences().warnOnHeadingClick = 0;
    whenModal([](QWidget* modal) { pressButton(modal, QStringLiteral("No")); });
    EXPECT_TRUE(window->close());
    EXPECT_EQ(document().setCount(), 0);
    QSettings settings;
    EXPECT_TRUE(settings.contains(QStringLiteral("mwGeometry")));
    // After the close, the settings must hold the window geometry, a zoom of 100 and the heading
    // warning preference at 0.
    EXPECT_EQ(settings.value(QStringLiteral("zoom")).toInt(), 100);
    EXPECT_EQ(settings.value(QStringLiteral("Defaults/WarnOnHeadingClick")).toInt(), 0);
}

} // namespace files_test
