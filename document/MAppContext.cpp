/*
 * Builds the program's single shared context and the services it hands out. appContext creates the
 * context on first use. The constructor sets up program identity, default preferences and a live
 * document. initialize then loads saved preferences, resets the document, points the log at the
 * user's data folder and warms up image drawing. MDocumentReporter turns messages meant for a
 * person into log lines.
 */
#include "document/MAppContext.h"

#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// Messages quote paths and names from outside: each is logged as one line.
constexpr int kMaxLoggedMessageLength = 2000;

// Escapes the text and cuts it to kMaxLoggedMessageLength.
CString loggedMessage(const QString& text)
{
    return escapedForLog(CString(text), kMaxLoggedMessageLength);
}

} // namespace

MDocumentReporter::~MDocumentReporter() = default;

void MDocumentReporter::warning(const QString& title, const QString& text)
{
    // Warnings are logged at level 2 and information at level 1.
    applicationLog().add(2, "%s: %s", loggedMessage(title).constData(),
                         loggedMessage(text).constData());
}

void MDocumentReporter::information(const QString& title, const QString& text)
{
    applicationLog().add(1, "%s: %s", loggedMessage(title).constData(),
                         loggedMessage(text).constData());
}

bool MDocumentReporter::askYesNo(const QString& title, const QString& text)
{
    // No one is asked: the question is logged and the answer is always no.
    applicationLog().add(1, "%s: %s (answered No)", loggedMessage(title).constData(),
                         loggedMessage(text).constData());
    return false;
}

void MDocumentReporter::readOnlyNotice()
{
    applicationLog().add(1, "Some question sets are read-only in this program");
}

MAppContext::MAppContext()
    : m_programInfo(std::make_unique<ProgramInfo>()),
      m_preferences(std::make_unique<MPreferences>()), m_platform(QStringLiteral("Win"))
{
    // Identity and defaults first: the document's reset reads them. Nothing
    // here may ask for appContext(), which is being built.
    m_programInfo->initialize();
    m_preferences->setDefaults(*m_programInfo);
    m_document = std::make_unique<MDocument>(*m_preferences);
    m_document->setLive(true);
    m_document->reset(*m_preferences);
}

MAppContext::~MAppContext() = default;

void MAppContext::initialize()
{
    m_programInfo->initialize();
    m_preferences->setDefaults(*m_programInfo);
    // Saved preferences override the defaults just set. The document is then reset from them and
    // marked unmodified, since a reset is not an edit by the user.
    m_preferences->load();
    m_document->reset(*m_preferences);
    m_document->setModified(false);
    buildAsciiMathSymbolList();

    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The log writes into the folder; it does not make it.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    // The folder gets a trailing slash so that the log name joins it as a file inside it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    applicationLog().setPath(CString(folder + QStringLiteral("debug.log")));
    MLogFile::installMessageHandler();
    logStartupHeader();
    warmUpImageWriter();
}

void MAppContext::logStartupHeader()
{
    MLogFile& log = applicationLog();
    // Two blank lines and a rule of 75 dashes mark where each run begins in the shared log.
    log.add(1, " ");
    log.add(1, " ");
    log.add(1, "%s", QByteArray(75, '-').constData());
    log.add(1, "%s v%s", m_programInfo->displayName().constData(),
            m_programInfo->version().print(2).constData());
    log.add(1, "%s", CString(platformDescription()).constData());
    log.add(1, "Built with Qt %s (%s)", QT_VERSION_STR, QSysInfo::buildAbi().toUtf8().constData());
    log.add(1, "Running on Qt %s", qVersion());
}

void MAppContext::warmUpImageWriter()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The toolkit sets up drawing text on such images on first use,
        // without a lock: done here, before any generation worker draws.
        QPainter painter(&image);
        painter.drawText(0, 5, QStringLiteral("x"));
    }
    // The image is also saved as PNG into a buffer that is then dropped, so the image writer is
    // first used here as well.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

MLogFile& MAppContext::log()
{
    return applicationLog();
}

MThreadFontCache& MAppContext::fontStore()
{
    return mathFontCache();
}

MDocumentReporter& MAppContext::reporter()
{
    // An installed reporter is used when there is one; otherwise messages go to the log reporter.
    return m_reporter ? *m_reporter : m_logReporter;
}

void MAppContext::shutdown()
{
    m_document->removeAllSets();
    releaseMathFonts();
}

MAppContext& appContext()
{
    // A function-local static is built once, on the first call, even when threads race, and it is
    // destroyed at exit.
    static MAppContext context;
    return context;
}

QString platformDescription()
{
    // The product name, with the kernel version in brackets.
    return QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
}
