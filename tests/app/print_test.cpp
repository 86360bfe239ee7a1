// The print options dialog and the PDF export, checked with poppler's
// pdfinfo and pdftotext.

#include "app_support.h"

#include "app/MPrintOptionsDlg.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "document/ProgramInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace print_test {

namespace {

// Fixture for the export tests: it adds two sets, titles the worksheet so the PDF's text and title
// can be searched, and gives each test an empty temporary folder for its files.
class PrintTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The poppler tools read each exported file's page count, title and text; an ASSERT here
        // ends the test before any export is tried when one of them cannot be found.
        ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty())
            << "pdfinfo is missing: install poppler-utils (scripts/install-deps.sh does)";
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
            << "pdftotext is missing: install poppler-utils (scripts/install-deps.sh does)";
        // Two sets of 14 questions, whose directions the PDF text checks search for.
        addSet(14, "Evaluate.");
        addSet(14, "Find the sum.", 40);
        // The heading is copied, changed and set back whole; "Quiz 7" is later looked for in both
        // the PDF text and its title.
        MHeading heading(document().heading());
        heading.Title = "Quiz 7";
        document().setHeading(heading);
        // Cleared after the setup's own edits, so a test can expect that exporting left the
        // document unmodified.
        document().setModified(false);
        // QTemporaryDir makes its folder on construction; the tests write every file inside it.
        ASSERT_TRUE(folder.isValid());
    }

    // A file name inside the temporary folder, which is removed along with the fixture.
    QString pdfPath(const char* name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

// The options as a teacher sets them: what to print (0 both, 1 the
// assignment, 2 the answers), the answer form and the versions.
void choose(MPrintOptionsDlg& dialog, int toPrint, int ansFormat, const QString& versions = "1")
{
    dialog.form().toPrint->setCurrentIndex(toPrint);
    dialog.form().ansFormat->setCurrentIndex(ansFormat);
    // The versions count goes in as typed text; the dialog reads it back through numVersions.
    dialog.form().numVersions->setText(versions);
}

} // namespace

TEST_F(MainWindowTest, PrintOptionsGiveTheAnswerModeAndVariations)
{
    MPrintOptionsDlg dialog;
    const auto& f = dialog.form();
    // A fresh dialog prints both parts and reports answer mode 2, and with a single version the
    // variations stay off.
    EXPECT_EQ(dialog.answerMode(), 2);
    EXPECT_TRUE(dialog.printAssignment());
    EXPECT_FALSE(f.variationBox->isEnabled());
    EXPECT_EQ(dialog.variationFlags(), 0x01);

    // Printing just the assignment disables the answer format and gives mode 3 whichever format is
    // chosen.
    f.toPrint->setCurrentIndex(1);
    EXPECT_FALSE(f.ansFormat->isEnabled());
    for (int format : {0, 1, 2}) {
        f.ansFormat->setCurrentIndex(format);
        EXPECT_EQ(dialog.answerMode(), 3);
    }
    // Just the answers enables the format again; format 1 then gives mode 1.
    f.toPrint->setCurrentIndex(2);
    EXPECT_TRUE(f.ansFormat->isEnabled());
    EXPECT_FALSE(dialog.printAssignment());
    f.ansFormat->setCurrentIndex(1);
    EXPECT_EQ(dialog.answerMode(), 1);

    f.scrambleChoices->setChecked(true);
    f.scrambleQuestions->setChecked(true);
    // isEnabledTo ignores the variation box, which stays disabled at one version, so this checks
    // only that the scramble type follows its check boxes.
    EXPECT_TRUE(f.scrambleType->isEnabledTo(f.variationBox));
    const int expected[] = {0x04, 0x08, 0x10};
    for (int type = 0; type < 3; ++type) {
        f.scrambleType->setCurrentIndex(type);
        // With both scramble boxes checked the flags are 0x01 | 0x02 plus one bit for the scramble
        // type; type 1 gives 0x0B.
        EXPECT_EQ(dialog.variationFlags(), 0x01 | 0x02 | expected[type]);
    }
}

TEST_F(MainWindowTest, TheVersionsFieldTakesOneToNinetyNine)
{
    MPrintOptionsDlg dialog;
    QLineEdit* field = dialog.form().numVersions;
    // Each row types into the field and checks the text kept, the count read and whether
    // variations open: "0" is refused, a third digit after "10" is refused so "100" stays "10", an
    // empty field counts as one version, and only counts above one enable the variation box.
    const struct
    {
        const char* typed;
        QString shown;
        int versions;
        bool variations;
    } cases[] = {{"3", "3", 3, true},    {"0", "", 1, false}, {"100", "10", 10, true},
                 {"99", "99", 99, true}, {"", "", 1, false},  {"1", "1", 1, false}};
    for (const auto& c : cases) {
        // Cleared first so each row's keys are typed into an empty field.
        field->clear();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.shown) << c.typed;
        EXPECT_EQ(dialog.numVersions(), c.versions) << c.typed;
        EXPECT_EQ(dialog.form().variationBox->isEnabled(), c.variations) << c.typed;
    }
}

TEST_F(MainWindowTest, PrintOptionsAreStoredOnlyWhenAccepted)
{
    {
        MPrintOptionsDlg dialog;
        choose(dialog, 1, 0, "4");
        // Rejected, so the check below finds no key written.
        dialog.reject();
    }
    QSettings settings;
    EXPECT_FALSE(settings.contains("PrintOptions/WhatToPrint"));
    {
        MPrintOptionsDlg dialog;
        // Accepting the untouched defaults still writes every option key.
        dialog.accept();
    }
    for (const char* key : {"WhatToPrint", "ansFormat", "scrambleChoices", "scrambleQuestions",
                            "scrambleType", "regenQuestions"})
        EXPECT_TRUE(settings.contains(QString("PrintOptions/") + key)) << key;
    {
        MPrintOptionsDlg dialog;
        choose(dialog, 2, 0, "5");
        dialog.form().scrambleQuestions->setChecked(true);
        dialog.form().scrambleType->setCurrentIndex(2);
        // These choices are read back by a new dialog below.
        dialog.accept();
    }
    MPrintOptionsDlg again;
    EXPECT_EQ(again.form().toPrint->currentIndex(), 2);
    EXPECT_EQ(again.form().ansFormat->currentIndex(), 0);
    EXPECT_TRUE(again.form().scrambleType->isEnabledTo(again.form().variationBox));
    EXPECT_EQ(again.form().scrambleType->currentIndex(), 2);
    EXPECT_EQ(again.numVersions(), 1) << "the versions always start at 1";
}

TEST_F(PrintTest, APdfHoldsThePrintedPagesAndNamesTheWorksheet)
{
    // The PDF's title is the program's display name joined to the worksheet title.
    const QString title =
        appContext().programInfo().displayName().toQString() + QStringLiteral(" - Quiz 7");
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        MPrintOptionsDlg options;
        // Modes 0 to 2 print both parts with the mode as the answer format; mode 3 comes only from
        // printing the assignment alone, and the ASSERT confirms each pairing.
        choose(options, mode == 3 ? 1 : 0, mode == 3 ? 0 : mode);
        ASSERT_EQ(options.answerMode(), mode);
        const QString path = pdfPath(qPrintable(QString("mode%1.pdf").arg(mode)));
        ASSERT_TRUE(window->exportPdf(path, options));
        // The PDF's page count must match the document's own count for the same mode with the
        // assignment included.
        EXPECT_EQ(pdfInfo(path, "Pages").toInt(), document().printPageCount(mode, true));
        EXPECT_EQ(pdfInfo(path, "Title"), title);
        const QString text = pdfText(path);
        EXPECT_TRUE(text.contains("Evaluate.")) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains("Find the sum."));
        EXPECT_TRUE(text.contains("Quiz 7"));
        // The answer section's heading appears for modes 0 and 1 only.
        EXPECT_EQ(text.contains("Answers to"), mode == 0 || mode == 1);
        // Kept for a look when screenshots are asked for.
        const QString shots = qEnvironmentVariable("MT_SCREENSHOT_DIR");
        if (!shots.isEmpty() && QDir().mkpath(shots)) {
            // Removed first because QFile::copy does not overwrite an existing file.
            QFile::remove(QDir(shots).filePath(QFileInfo(path).fileName()));
            QFile::copy(path, QDir(shots).filePath(QFileInfo(path).fileName()));
        }
    }
    EXPECT_FALSE(document().isModified());
}

TEST_F(PrintTest, JustTheAnswersLeaveTheAssignmentOut)
{
    MPrintOptionsDlg options;
    choose(options, 2, 0);
    const QString path = pdfPath("answers.pdf");
    ASSERT_TRUE(window->exportPdf(path, options));
    // The count passes false where the exports that print the assignment pass true, and the
    // assignment's directions are absent from the text.
    EXPECT_EQ(pdfInfo(path, "Pages").toInt(), document().printPageCount(0, false));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Answers to"));
    EXPECT_FALSE(text.contains("Evaluate."));
}

TEST_F(PrintTest, ThreeVersionsPrintThreeAssignmentsAndRestoreTheDocument)
{
    const QString before = worksheet(document());
    const int version = document().heading().Version;
    MPrintOptionsDlg options;
    choose(options, 1, 0, "3");
    // Three versions set the 0x01 bit of the variation flags.
    ASSERT_EQ(options.variationFlags() & 0x01, 0x01);
    const QString path = pdfPath("versions.pdf");
    ASSERT_TRUE(window->exportPdf(path, options));

    const QString text = pdfText(path);
    EXPECT_EQ(text.count("Evaluate."), 3);
    EXPECT_EQ(text.count("Find the sum."), 3);
    // Each version prints the assignment alone, so the pages are three times the mode-3 count.
    EXPECT_EQ(pdfInfo(path, "Pages").toInt(), 3 * document().printPageCount(3, true));

    // Making the versions must leave the worksheet, its version number, both modified marks and
    // the redo list as they were.
    EXPECT_EQ(worksheet(document()), before);
    EXPECT_EQ(document().heading().Version, version);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->redoCount(), 0);
}

TEST_F(PrintTest, AFileThatCannotBeOpenedIsReported)
{
    MPrintOptionsDlg options;
    QString message;
    // Reads and closes the message box the failed export shows, so the test does not wait on it.
    whenModal([&](QWidget* modal) {
        message = messageText(modal);
        modal->close();
    });
    // The subfolders do not exist, so exportPdf reports the failure and returns false.
    EXPECT_FALSE(window->exportPdf(folder.filePath("missing/folder/out.pdf"), options));
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
}

TEST_F(PrintTest, VersionFilesThatCannotBeSavedAreReported)
{
    // Folders stand where the versions would be written, so no version file
    // can be made, whoever runs the test.
    const QString file = folder.filePath("quiz.qd-trv");
    // Saving first gives the document a file name from which the version files' names are made.
    ASSERT_TRUE(window->saveToFile(file));
    for (const char* version : {"quiz 2.qd-trv", "quiz 3.qd-trv"})
        ASSERT_TRUE(QDir(folder.path()).mkdir(QLatin1String(version)));
    MPrintOptionsDlg options;
    choose(options, 1, 0, "3");
    options.form().saveVersions->setChecked(true);
    // The versions' regeneration shows its progress first; the message box
    // comes after it.
    QString message;
    // A std::function rather than auto, so the lambda can register itself again for the next modal
    // window while the progress dialog shows.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        if (!qobject_cast<QMessageBox*>(modal)) {
            whenModal(answer);
            return;
        }
        message = messageText(modal);
        modal->close();
    };
    whenModal(answer);
    // The PDF is still written although no version file could be saved, and one message names both
    // failed files.
    EXPECT_TRUE(window->exportPdf(pdfPath("saved.pdf"), options));
    EXPECT_TRUE(message.contains("quiz 2.qd-trv")) << message.toStdString();
    EXPECT_TRUE(message.contains("quiz 3.qd-trv")) << message.toStdString();
}

TEST_F(PrintTest, SavedVersionsAreNumberedAfterTheFirst)
{
    const QString file = folder.filePath("quiz.qd-trv");
    ASSERT_TRUE(window->saveToFile(file));
    MHeading heading(document().heading());
    // The worksheet is version 1, so of three versions only the other two are saved as files.
    heading.Version = 1;
    document().setHeading(heading);
    MPrintOptionsDlg options;
    choose(options, 1, 0, "3");
    options.form().saveVersions->setChecked(true);
    ASSERT_TRUE(window->exportPdf(pdfPath("saved.pdf"), options));
    // Each saved name puts a space and the version number after the file's base name; version 1
    // gets no file of its own.
    EXPECT_FALSE(QFile::exists(folder.filePath("quiz 1.qd-trv")));
    EXPECT_TRUE(QFile::exists(folder.filePath("quiz 2.qd-trv")));
    EXPECT_TRUE(QFile::exists(folder.filePath("quiz 3.qd-trv")));
    // The heading's version is back at 1 after the other versions are made.
    EXPECT_EQ(document().heading().Version, 1);
}

} // namespace print_test
