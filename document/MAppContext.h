#pragma once

#include <QString>

#include <memory>

class MDocument;
class MLogFile;
class MPreferences;
class MThreadFontCache;
class ProgramInfo;
class QWidget;

// Where the document's messages go: the warnings of opening a file and the
// notice about read-only question sets. The shell shows them as message
// boxes and the notice dialog over its main window; without one they go to
// the log. Tests install their own to capture them.
class MDocumentReporter
{
public:
    virtual ~MDocumentReporter();
    // A warning box with one OK button.
    virtual void warning(const QString& title, const QString& text);
    // The document holds question sets that cannot be regenerated here.
    virtual void readOnlyNotice();
};

// The application-wide context: the program's identity, the one document,
// the preferences, the log, the per-thread font store, the main window as
// the parent of dialogs, the message reporter and the platform name.
//
// Built on first use (appContext()), never as a static with toolkit members.
// shutdown() empties the document and frees the per-thread fonts while the
// application object still lives; the shell calls it before the event loop's
// end, and so do tests and tools.
class MAppContext
{
public:
    MAppContext();
    ~MAppContext();
    MAppContext(const MAppContext&) = delete;
    MAppContext& operator=(const MAppContext&) = delete;

    ProgramInfo& programInfo() { return *m_programInfo; }
    MPreferences& preferences() { return *m_preferences; }
    MDocument& document() { return *m_document; }
    MLogFile& log();
    MThreadFontCache& fontStore();

    QWidget* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    QString platform() const { return m_platform; }

    MDocumentReporter& reporter();
    // The context does not own the reporter; null restores the log one.
    void setReporter(MDocumentReporter* reporter) { m_reporter = reporter; }

    // Empties the document and frees every thread's math font.
    void shutdown();

private:
    std::unique_ptr<ProgramInfo> m_programInfo;
    std::unique_ptr<MPreferences> m_preferences;
    std::unique_ptr<MDocument> m_document;
    QWidget* m_mainWindow = nullptr;
    MDocumentReporter* m_reporter = nullptr;
    MDocumentReporter m_logReporter;
    QString m_platform;
};

// The one context, built on first use.
MAppContext& appContext();
