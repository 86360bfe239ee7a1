/*
 * Appends levelled lines to a text log file and keeps that file down to its newest m_maximumLines
 * lines. add formats the text; addText takes the lock, adds the level tag and prefix, and hands
 * the line to write. write opens the file for each line, adds the timestamp, appends the line and
 * then runs the trim. The trim recounts lines only when the file's size differs from what this log
 * last left. A failure while logging is logged again at level 3 through the same path, and a depth
 * counter cuts that nesting off. The file also escapes outside text for log lines, holds the
 * single application log and routes the toolkit's messages into it.
 */
#include "object/MLogFile.h"

#include "object/MMutexLocker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const char* levelTag(int level)
{
    // Levels 0 to 3 get their tags; any other level gets four spaces so that the text column still
    // lines up.
    switch (level) {
    case 0:
        return "(D) ";
    case 1:
        return "(I) ";
    case 2:
        return "(W) ";
    case 3:
        return "(!) ";
    default:
        return "    ";
    }
}

// The three spaces that MLogIndent adds to the prefix and takes off again.
const char kIndent[] = "   ";

} // namespace

MLogFile::MLogFile(const CString& path, int minimumLevel, bool timestamps)
    : m_path(path), m_minimumLevel(minimumLevel), m_timestamps(timestamps)
{
}

void MLogFile::setPath(const CString& path)
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    m_path = path;
    // A new path means the file's size and line count are unknown, so the next trim recounts.
    m_knownSize = -1;
}

CString MLogFile::path() const
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    return m_path;
}

void MLogFile::setMinimumLevel(int level)
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    m_minimumLevel = level;
}

int MLogFile::minimumLevel() const
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    return m_minimumLevel;
}

CString MLogFile::prefix() const
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    return m_prefix;
}

void MLogFile::appendToPrefix(const CString& text)
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    m_prefix += text;
}

bool MLogFile::add(int level, const char* format, ...)
{
    // The level is checked before formatting so that filtered lines cost no formatting; addText
    // checks again under the lock, because the level can change in between.
    if (level < minimumLevel())
        return true;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    // Passes true so that a failure of this write is itself logged.
    return addText(level, text, true);
}

void MLogFile::report(bool reportErrors, const CString& text)
{
    // The report goes in at level 3 with reportErrors false, so a failure while logging the report
    // is not reported again.
    if (reportErrors)
        addText(3, text, false);
}

bool MLogFile::addText(int level, const CString& text, bool reportErrors)
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    if (level < m_minimumLevel)
        return true;
    // The lock is recursive: only this thread can be nested here.
    if (m_depth >= 2)
        return false;
    // Counts this thread's nesting: the outer line runs at depth 1 and the report of its failure
    // at depth 2; a call made at depth 2 returns false without writing.
    ++m_depth;
    CString body = text;
    // Line feeds around the text are trimmed so that the entry ends with the single line feed
    // added next.
    body.Trim('\n');
    // Level 2, prefix "   " and text "x" give "(W)    x" followed by a line feed.
    CString line = levelTag(level) + m_prefix + body + "\n";
    bool ok = write(line, reportErrors);
    --m_depth;
    return ok;
}

bool MLogFile::write(const CString& line, bool reportErrors)
{
    QString path = m_path.toQString();
    QFileInfo info(path);
    QDir folder = info.absoluteDir();
    // mkpath(".") creates the whole missing chain of folders on the log's path.
    if (!folder.exists() && !folder.mkpath(".")) {
        CString message;
        message.Format("Failed to create path: %s", CString(folder.absolutePath()).constData());
        report(reportErrors, message);
        return false;
    }
    QFile file(path);
    // The file is opened and closed for each line, so a new path from setPath takes effect at the
    // next line.
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        CString message;
        message.Format("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add",
                       m_path.constData(), CString(file.errorString()).constData(),
                       line.constData());
        report(reportErrors, message);
        return false;
    }
    CString stamped = line;
    if (m_timestamps) {
        // The stamp (month/day/year, time and two spaces) goes in front of the level tag.
        CString stamp(QDateTime::currentDateTime().toString("MM/dd/yy hh:mm:ss  "));
        stamped = stamp + line;
    }
    qint64 sizeBefore = file.size();
    file.seek(file.size());
    file.write(stamped.constData(), stamped.GetLength());
    qint64 sizeAfter = file.size();
    file.close();
    // The cache stays valid only if the file was exactly as this log left it. For example, a known
    // size of 100 and a sizeBefore of 100 with 30 bytes written make the known size 130 and add
    // one line; any other sizeBefore drops the cache.
    if (m_knownSize == sizeBefore && m_knownSize >= 0) {
        m_knownSize = sizeAfter;
        m_knownLines +=
            std::count(stamped.constData(), stamped.constData() + stamped.GetLength(), '\n');
    } else {
        m_knownSize = -1;
    }
    // Runs after every successful write, still under the lock, so a trim never interleaves with
    // another thread's line.
    enforceMaxFileLengthLocked(reportErrors);
    return true;
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    MMutexLocker<QRecursiveMutex> locker(&m_lock);
    // Forgets the cache so that this public call always reads and counts the file.
    m_knownSize = -1;
    enforceMaxFileLengthLocked(reportErrors);
}

void MLogFile::enforceMaxFileLengthLocked(bool reportErrors)
{
    QFile file(m_path.toQString());
    // Fast path: the cache is valid, the count is within the limit, and the file still has the
    // size this log left.
    if (m_knownSize >= 0 && m_knownLines <= m_maximumLines && file.size() == m_knownSize)
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CString message;
        message.Format("%s: Error opening file to count number of lines (%s: %s)",
                       "MLogFile::enforceMaxFileLength", m_path.constData(),
                       CString(file.errorString()).constData());
        report(reportErrors, message);
        return;
    }
    QByteArray content = file.readAll();
    file.close();
    // Counts line feeds, so a last line that has no line feed is not counted.
    qint64 lines = content.count('\n');
    m_knownSize = content.size();
    m_knownLines = lines;
    if (lines <= m_maximumLines)
        return;
    // Keep every byte after the (lines - maximum)-th line feed.
    qint64 skip = lines - m_maximumLines;
    // With 10005 lines and a maximum of 10000, skip is 5 and cut ends on the fifth line feed, so
    // the first five lines are dropped.
    int cut = -1;
    for (qint64 i = 0; i < skip; ++i)
        cut = content.indexOf('\n', cut + 1);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        CString message;
        message.Format("%s: Error opening file to rewrite with fewer lines (%s: %s)",
                       "MLogFile::enforceMaxFileLength", m_path.constData(),
                       CString(file.errorString()).constData());
        // The cache is dropped, so the next trim reads the file again.
        m_knownSize = -1;
        report(reportErrors, message);
        return;
    }
    QByteArray header = "...Beginning has been removed...\n--------------------------------\n";
    file.write(header);
    file.write(content.constData() + cut + 1, content.size() - cut - 1);
    m_knownSize = file.size();
    // The two header lines are counted together with the kept lines.
    m_knownLines = m_maximumLines + 2;
    file.close();
}

bool MLogFile::removeFromPrefix(const CString& text)
{
    // Removing an empty text always succeeds.
    if (text.IsEmpty())
        return true;
    CString before;
    {
        MMutexLocker<QRecursiveMutex> locker(&m_lock);
        // Only a suffix comes off, which matches how indents stack: the one added last is removed
        // first.
        if (m_prefix.endsWith(text)) {
            m_prefix = m_prefix.Left(m_prefix.GetLength() - text.GetLength());
            return true;
        }
        before = m_prefix;
    }
    // The warning is logged after the locked scope ends, using the prefix as it was copied under
    // the lock.
    applicationLog().add(2, "%s: Unable to find '%s' at end of '%s'", "MLogFile::removeFromPrefix",
                         text.constData(), before.constData());
    return false;
}

CString escapedForLog(const CString& text, int maxCharacters)
{
    // Clamped to between 1 and 1048576 characters, so the byte window computed below stays within
    // int.
    maxCharacters = qBound(1, maxCharacters, 1 << 20);
    // Enough bytes for the characters kept, whatever their encoding: a
    // character is at most four bytes of UTF-8.
    const int taken = qMin(text.GetLength(), 4 * maxCharacters + 4);
    // Only the window is decoded; invalid UTF-8 bytes become replacement characters, which are
    // copied through unchanged.
    const QString decoded = QString::fromUtf8(text.constData(), taken);
    QString out;
    int kept = 0;
    int i = 0;
    // kept counts characters, not UTF-16 units: a surrogate pair counts once and copies two units.
    for (; i < decoded.size() && kept < maxCharacters; ++kept) {
        uint c = decoded.at(i).unicode();
        int units = 1;
        if (decoded.at(i).isHighSurrogate() && i + 1 < decoded.size() &&
            decoded.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decoded.at(i), decoded.at(i + 1));
            units = 2;
        }
        const QChar::Category category = QChar::category(c);
        if (c == '\\')
            out += QStringLiteral("\\\\");
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else if (category == QChar::Other_Format || category == QChar::Separator_Line ||
                 category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate)
            out += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            out += decoded.mid(i, units);
        i += units;
    }
    // A cut is marked when characters remain in the window or when the window left bytes of the
    // text undecoded.
    if (i < decoded.size() || taken < text.GetLength())
        out += QStringLiteral("...");
    return CString(out);
}

MLogFile& applicationLog()
{
    // Built on first use and never destroyed, so destructors that run at exit
    // can still log.
    static MLogFile* log = new MLogFile("Set_Below.txt", 1, true);
    return *log;
}

MLogIndent::MLogIndent()
{
    applicationLog().appendToPrefix(kIndent);
}

MLogIndent::~MLogIndent()
{
    applicationLog().removeFromPrefix(kIndent);
}

namespace {

// Guards only the formatting below, not the write to the log.
QMutex g_handlerLock;

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Waits at most 20 ms; a message that cannot get the lock in that time is dropped rather than
    // blocking the thread that emitted it.
    if (!g_handlerLock.tryLock(20))
        return;
    annotateLockAcquired(&g_handlerLock);
    QString fileName =
        context.file ? QFileInfo(QString::fromLatin1(context.file)).fileName() : QString();
    int line = context.line;
    QString text;
    if (fileName.isEmpty())
        text = line <= 0 ? message : QString("%1    (line %2)").arg(message).arg(line);
    else
        text = line <= 0 ? QString("%1    (%2)").arg(message, fileName)
                         : QString("%1    (%2:%3)").arg(message, fileName).arg(line);
    // A message counts as the toolkit's own when its source file name, or the message itself when
    // there is no file, starts with q or Q; such debug messages are raised to level 1.
    bool toolkitOwn = fileName.isEmpty() ? (message.startsWith('q') || message.startsWith('Q'))
                                         : (fileName.startsWith('q') || fileName.startsWith('Q'));
    annotateLockReleasing(&g_handlerLock);
    // The lock is released before logging, so the log's lock is never taken while this one is
    // held.
    g_handlerLock.unlock();
    int level = 0;
    switch (type) {
    case QtDebugMsg:
        level = toolkitOwn ? 1 : 0;
        break;
    case QtInfoMsg:
        level = 1;
        break;
    case QtWarningMsg:
        level = 2;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = 3;
        break;
    }
    // reportErrors is false, so a failure to log a toolkit message is not logged again.
    applicationLog().addText(level, CString(text), false);
}

} // namespace

void MLogFile::installMessageHandler()
{
    // Replaces any earlier handler; from then on the toolkit's debug, info, warning, critical and
    // fatal messages go to the application log.
    qInstallMessageHandler(handleQtMessage);
}
