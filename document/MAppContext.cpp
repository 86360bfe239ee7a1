#include "document/MAppContext.h"

#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"

MDocumentReporter::~MDocumentReporter() = default;

void MDocumentReporter::warning(const QString& title, const QString& text)
{
    applicationLog().add(2, "%s: %s", CString(title).constData(), CString(text).constData());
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
    return m_reporter ? *m_reporter : m_logReporter;
}

void MAppContext::shutdown()
{
    m_document->removeAllSets();
    releaseMathFonts();
}

MAppContext& appContext()
{
    static MAppContext context;
    return context;
}
