#pragma once

#include "object/CString.h"

#include <QRecursiveMutex>
#include <QtGlobal>

// Timestamped, levelled lines appended to a text file that is kept to its
// newest lines. Levels: 0 debug "(D) ", 1 information "(I) ", 2 warning
// "(W) ", 3 error "(!) ".
//
// Any thread may log. A whole write (and a trim of the file) runs under one
// recursive lock, so lines from several threads never tear or get lost; the
// log reports its own failures to itself, and that nesting on one thread is
// cut off at a depth of two.
class MLogFile
{
public:
    MLogFile(const CString& path, int minimumLevel, bool timestamps);

    // The text form: the line as given, no formatting.
    bool addText(int level, const CString& text, bool reportErrors);
    bool add(int level, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    void enforceMaxFileLength(bool reportErrors);

    // Nested work is shown by growing the prefix by three spaces and taking
    // them off again when the step ends.
    void appendToPrefix(const CString& text);
    bool removeFromPrefix(const CString& text);
    CString prefix() const;

    void setPath(const CString& path);
    CString path() const;
    void setMinimumLevel(int level);
    int minimumLevel() const;
    int maximumLines() const { return m_maximumLines; }

    static void installMessageHandler();

private:
    bool write(const CString& line, bool reportErrors);
    void report(bool reportErrors, const CString& text);
    void enforceMaxFileLengthLocked(bool reportErrors);

    CString m_path;
    CString m_prefix;
    qint32 m_minimumLevel;
    qint32 m_maximumLines = 10000;
    bool m_timestamps;
    qint32 m_depth = 0;
    // Line count of the file as this log last left it, and the size it had
    // then; lets a write skip recounting a file that nobody else touched.
    qint64 m_knownSize = -1;
    qint64 m_knownLines = 0;
    mutable QRecursiveMutex m_lock;
};

// A text from outside (read from a file, a file's name, a stored key) as a
// harmless piece of one log line: a backslash doubled; a line feed, carriage
// return and tab as \n, \r and \t; other control characters as \xNN;
// line and paragraph separators and invisible format characters as \uNNNN;
// and cut after kMaxLoggedTextLength characters, "..." marking the cut. So no
// such text starts a line of its own that reads like the program's.
// A message of the program's own that may quote such texts (a file's path)
// keeps up to maxCharacters.
constexpr int kMaxLoggedTextLength = 200;
CString escapedForLog(const CString& text, int maxCharacters = kMaxLoggedTextLength);

// The program's one log. Its path is "debug.log" in the application's data
// folder once the shell has started; tests point it elsewhere.
MLogFile& applicationLog();

// Keeps three spaces on the application log's prefix for one nested step.
class MLogIndent
{
public:
    MLogIndent();
    ~MLogIndent();
    MLogIndent(const MLogIndent&) = delete;
    MLogIndent& operator=(const MLogIndent&) = delete;
};
