#include "document/widgets/HelpPage.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"

#include <QDesktopServices>
#include <QUrl>

bool openHelpPage(int topic)
{
    const QUrl url(appContext().programInfo().helpPage(topic));
    return url.isValid() && QDesktopServices::openUrl(url);
}
