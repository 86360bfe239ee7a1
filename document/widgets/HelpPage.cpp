#include "document/widgets/HelpPage.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

BrowserOpener& browserOpener()
{
    static BrowserOpener opener;
    return opener;
}

// Without a browser (or with none registered for the scheme) the desktop's
// services answer false and say nothing; the teacher would see nothing
// happen at all.
bool openOrReport(const QUrl& url, const QString& title, const QString& text)
{
    const BrowserOpener& opener = browserOpener();
    const bool opened =
        url.isValid() && (opener ? opener(url) : QDesktopServices::openUrl(url));
    if (opened)
        return true;
    const QString address = url.toDisplayString();
    applicationLog().add(2, "No web browser opened %s", escapedForLog(CString(address)).constData());
    appContext().reporter().warning(title, text.arg(address));
    return false;
}

} // namespace

bool openHelpPage(int topic)
{
    const QString page = appContext().programInfo().helpPage(topic);
    if (page.isEmpty())
        return false;
    return openOrReport(QUrl(page), QCoreApplication::translate("HelpPage", "Help"),
                        QCoreApplication::translate(
                            "HelpPage", "The help could not be opened in a web browser.\n\n"
                                        "To read it, open this address in a web browser:\n%1"));
}

bool openInBrowser(const QUrl& url)
{
    return openOrReport(url, appContext().programInfo().displayNameText(),
                        QCoreApplication::translate(
                            "HelpPage", "The page could not be opened in a web browser.\n\n"
                                        "To see it, open this address in a web browser:\n%1"));
}

void setBrowserOpener(BrowserOpener opener)
{
    browserOpener() = std::move(opener);
}
