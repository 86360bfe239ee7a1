#pragma once

// What the shell's tests share: a fixture with a fresh main window over a
// reset document and an empty settings store, a reporter that captures the
// document's messages, and a way to answer modal dialogs without blocking.

#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "support/CapturingReporter.h"
#include "test_topic.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs `answer` on the next modal widget once it is open (the toolkit's
// nested event loop of exec() runs the poll). On a loaded machine a dialog
// can take seconds to open, so the poll waits up to a minute; a dialog that
// never opens fails the test instead of hanging it, and one that opens after
// the poll gave up is rejected, so its exec() returns; a dialog that opens
// and is not answered is closed by the fixture.
void whenModal(std::function<void(QWidget*)> answer);
// Presses the button with that text (mnemonics ignored) in the modal widget.
void pressButton(QWidget* modal, const QString& text);
// The text of a message box.
QString messageText(QWidget* modal);

// Writes the document's test topic sets into a new file; its bytes.
QByteArray writeDocumentFile(const QString& path, const QList<int>& setSizes,
                             bool answersRevealed = true, const char* directions = "Evaluate.");

// A new main window for each test, built after the settings store was
// emptied, the preferences set to their defaults and the document reset; the
// window's first turn of the event loop (loadSettings) has run.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Destroys the window and builds a new one over the same store.
    void rebuildWindow();
    // Appends a test-topic set of n questions to the document, renumbered,
    // and reports the change.
    MTestTopicGenerator* addSet(int n, const char* directions = "Evaluate.", int firstValue = 1);

    MDocument& document() const { return appContext().document(); }
    // Types into the topic filter. The field's clear button fades in and out
    // with an animation the window does not own; the fixture lets it end.
    void search(const QString& text);

    std::unique_ptr<MainWindow> window;
    CapturingReporter reporter;

private:
    bool m_searched = false;
};

// What a teacher sees of the worksheet: the heading's title, the paper, and
// each set's directions with its questions' numbers, values and formats.
QString worksheet(const MDocument& document);

// Lets queued work run (timers of 0 ms, deferred layout).
void processEvents();

// A PDF read back with poppler's tools: a field of pdfinfo ("Pages",
// "Title") and the text of pdftotext -layout (empty when the tool fails).
QString pdfInfo(const QString& path, const QString& field);
QString pdfText(const QString& path);
