#include "document/widgets/HelpPage.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"

#include <QDesktopServices>
#include <QUrl>

bool openHelpPage(int topic)
{
    const QString page = appContext().programInfo().helpPage(topic);
    if (page.isEmpty())
        return false;
    const QUrl url(page);
    return url.isValid() && QDesktopServices::openUrl(url);
}
