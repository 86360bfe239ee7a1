#pragma once

#include <QString>

#include <memory>

class MDocument;
class MLogFile;
class MPreferences;
class MThreadFontCache;
class ProgramInfo;
class QWidget;

// Where the document's messages go: the warnings of opening a file, the
// information boxes and questions of the set operations, and the notice
// about read-only question sets. MDialogReporter (document/widgets) shows
// them as message boxes and the notice dialog over the main window; without
// a reporter they go to the log (and questions are answered No). Tests
// install their own to capture them.
class MDocumentReporter
{
public:
    virtual ~MDocumentReporter();
    // A warning box with one OK button.
    virtual void warning(const QString& title, const QString& text);
    // An information box with one OK button.
    virtual void information(const QString& title, const QString& text);
    // A question box with Yes and No: true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text);
    // The document holds question sets that cannot be regenerated here.
    virtual void readOnlyNotice();
};

// The application-wide context: the program's identity, the one document,
// the preferences, the log, the per-thread font store, the main window as
// the parent of dialogs, the message reporter and the platform name.
//
// Built on first use (appContext()), never as a static with toolkit members.
// The program fills it once the application object exists (initialize).
// shutdown() empties the document and frees the per-thread fonts while the
// application object still lives; the shell calls it after the event loop's
// end, and so do tests and tools.
class MAppContext
{
public:
    MAppContext();
    ~MAppContext();
    MAppContext(const MAppContext&) = delete;
    MAppContext& operator=(const MAppContext&) = delete;

    // The start-up sequence, once, with the application object alive: the
    // identity (and with it where the settings live), the saved preferences,
    // an empty unmodified document, the lookup tables, the log at
    // "debug.log" in the per-user data folder with the toolkit's messages
    // routed to it, the log header and the image writer warmed up.
    void initialize();
    void logStartupHeader();
    // Writes a tiny PNG into memory, so that the first real export does not
    // pay for loading the image writer.
    static void warmUpImageWriter();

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

// The operating system's product name and its kernel version in parentheses.
QString platformDescription();
