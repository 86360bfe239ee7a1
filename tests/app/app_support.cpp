/*
 * Implements the shell tests' shared helpers: the MainWindowTest fixture, the answering of modal
 * dialogs, document files built from test-topic sets, and PDF readers that call poppler's
 * command-line tools. whenModal starts a timer-driven poll that runs inside the dialog's own event
 * loop and hands the dialog to the answer. A dialog that opens only after the poll has given up is
 * rejected. SetUp clears the settings and resets the preferences and the document before the
 * window is built. TearDown closes leftover modals, then detaches the window and the reporter from
 * the shared app context.
 */
#include "app_support.h"

#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/MainWindowForm.h"

#include <memory>

// Three passes let work posted during one pass, such as a 0 ms timer started by an event, run in
// the next.
void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

namespace {

// Returns the tool's standard output as UTF-8, or an empty string when waitForFinished fails
// within 30 s, which includes a tool that could not be started.
QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Matches lines of the form "Field: value"; for "Pages" a line "Pages:    3" yields "3". Returns
// an empty string when no line matches.
QString pdfInfo(const QString& path, const QString& field)
{
    for (const QString& line : toolOutput("pdfinfo", {path}).split('\n')) {
        if (line.startsWith(field + ":"))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

QString pdfText(const QString& path)
{
    // "-" sends the text to standard output, and -layout keeps the page's physical layout.
    return toolOutput("pdftotext", {"-layout", path, "-"});
}

namespace {

constexpr qint64 kModalWaitMs = 60000;

// Polls every 10 ms until a modal widget is open or the time is up. The first
// poll reports a dialog that never opened and then watches as long again for
// one that opens late, to reject it.
void pollForModal(std::function<void(QWidget*)> answer, std::shared_ptr<QElapsedTimer> waited,
                  bool late)
{
    // Each poll is a new single-shot timer, so it fires from whichever event loop is running,
    // including a dialog's exec().
    QTimer::singleShot(10, [answer, waited, late]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            if (!late) {
                answer(modal);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            return;
        }
        if (waited->elapsed() < kModalWaitMs) {
            pollForModal(answer, waited, late);
            return;
        }
        // After 60 s without a modal, the failure is recorded once, the clock restarts, and a late
        // poll watches for another 60 s; a late poll that times out ends silently.
        if (late)
            return;
        ADD_FAILURE() << "no modal dialog opened";
        waited->restart();
        pollForModal(answer, waited, true);
    });
}

} // namespace

void whenModal(std::function<void(QWidget*)> answer)
{
    // Shared by every rescheduled poll, so the elapsed time adds up across polls rather than
    // restarting each time.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    pollForModal(std::move(answer), waited, false);
}

void pressButton(QWidget* modal, const QString& text)
{
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        // Ampersands mark mnemonics, so a button labelled "&OK" matches "OK".
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    // Rejecting the dialog when no button matches lets its exec() return, so the test goes on
    // instead of hanging.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
}

QString messageText(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

QByteArray writeDocumentFile(const QString& path, const QList<int>& setSizes, bool answersRevealed,
                             const char* directions)
{
    MDocument file;
    file.reset();
    // Values run on across sets: sizes {2, 3} start the first set at 1 and the second at 3.
    int value = 1;
    for (int n : setSizes) {
        file.appendSet(makeSet(n, directions, value));
        value += n;
    }
    // Renumbering runs once, after every set is appended.
    file.renumber();
    file.setAnswersRevealed(answersRevealed);
    EXPECT_TRUE(file.saveToFile(path));
    // The saved file is read back, so the caller gets exactly the bytes on disk.
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

void MainWindowTest::SetUp()
{
    // The settings store and the preferences are reset before the window is built, because the
    // window loads its settings on its first turn of the event loop.
    QSettings().clear();
    MAppContext& context = appContext();
    context.preferences().setDefaults(context.programInfo());
    context.document().reset();
    context.document().setModified(false);
    context.setReporter(&reporter);
    rebuildWindow();
}

void MainWindowTest::search(const QString& text)
{
    window->form().searchFilter->setText(text);
    m_searched = true;
}

void MainWindowTest::TearDown()
{
    // After search(), waiting lets the filter's clear-button animation finish before the window is
    // destroyed.
    if (m_searched)
        QTest::qWait(300);
    // A dialog a failed test left open.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        processEvents();
    }
    // The window is destroyed before the context's pointer to it is cleared, and the document is
    // reset last so the next test starts empty.
    window.reset();
    appContext().setMainWindow(nullptr);
    appContext().setReporter(nullptr);
    appContext().document().reset();
}

void MainWindowTest::rebuildWindow()
{
    // The old window is destroyed before the new one is built, so two main windows never exist at
    // once.
    window.reset();
    window = std::make_unique<MainWindow>();
    appContext().setMainWindow(window.get());
    processEvents();
}

MTestTopicGenerator* MainWindowTest::addSet(int n, const char* directions, int firstValue)
{
    MTestTopicGenerator* set = makeSet(n, directions, firstValue);
    // Renumbering and marking the document modified follow each append, as writeDocumentFile does
    // for a file.
    document().appendSet(set);
    document().renumber();
    document().setModified(true);
    return set;
}

// What a teacher sees of the worksheet: the heading's title, the paper, and
// each set's directions with its questions' numbers, values and formats.
QString worksheet(const MDocument& document)
{
    // Each question adds " number=value/format", where the value is the second entry of its
    // signature.
    QString text =
        document.heading().Title.toQString() + QString(" paper %1\n").arg(document.pageSize());
    for (int i = 0; i < document.setCount(); ++i) {
        const MGenerator* set = document.setAt(i);
        text += set->effectiveDirections().toQString() + ":";
        for (int k = 0; k < set->questionCount(); ++k) {
            const MQuestion* q = set->questionAt(k);
            text +=
                QString(" %1=%2/%3").arg(q->number()).arg(q->signature()[1]).arg(q->answerFormat());
        }
        text += "\n";
    }
    return text;
}
