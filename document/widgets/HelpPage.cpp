#include "document/widgets/HelpPage.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

// On the free desktops an address goes to the browser through xdg-open.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_IOS) && !defined(Q_OS_ANDROID)
#define MT_RUNS_XDG_OPEN 1
#endif

namespace {

BrowserOpener& browserOpener()
{
    static BrowserOpener opener;
    return opener;
}

void reportNotOpened(const QUrl& url, const QString& title, const QString& text, const char* why)
{
    const QString address = url.toDisplayString();
    applicationLog().add(2, "No web browser opened %s (%s)",
                         escapedForLog(CString(address)).constData(), why);
    appContext().reporter().warning(title, text.arg(address));
}

#ifdef MT_RUNS_XDG_OPEN
// The toolkit's own call starts xdg-open and answers true at once, though
// xdg-open may find no browser at all and only say so on its error output:
// the teacher would see nothing happen. Run here, its exit status tells.
// The GUI thread does not wait for it (it may wait for the browser itself);
// a failure is reported when it ends. False when there is no xdg-open to run.
bool startXdgOpen(const QUrl& url, const QString& title, const QString& text)
{
    // An address without a scheme could pass for one of xdg-open's options.
    if (url.scheme().isEmpty())
        return false;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    // Not the window's child: a browser that xdg-open waits for outlives the
    // program, which must not kill it on the way out.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const auto end = [process, url, title, text](bool opened, const char* why) {
        if (process->property("mtEnded").toBool())
            return;
        process->setProperty("mtEnded", true);
        if (!opened)
            reportNotOpened(url, title, text, why);
        emit browserOpenerEvents().finished(url, opened);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [end](QProcess::ProcessError error) {
                         // A crash ends with finished() as well.
                         if (error == QProcess::FailedToStart)
                             end(false, "xdg-open did not start");
                     });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     process, [end](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit)
                             end(false, "xdg-open crashed");
                         else if (code != 0)
                             end(false, "xdg-open failed");
                         else
                             end(true, "");
                     });
    process->start();
    return true;
}
#endif

// Without a browser (or with none registered for the scheme) the desktop's
// services fail and say nothing; the teacher would see nothing happen at all.
bool openOrReport(const QUrl& url, const QString& title, const QString& text)
{
    const BrowserOpener& opener = browserOpener();
    bool opened = false;
    if (url.isValid()) {
        if (opener)
            opened = opener(url);
#ifdef MT_RUNS_XDG_OPEN
        else if (startXdgOpen(url, title, text))
            return true;
#endif
        else
            opened = QDesktopServices::openUrl(url);
    }
    if (opened)
        return true;
    reportNotOpened(url, title, text, url.isValid() ? "refused" : "not a valid address");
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

BrowserOpenerEvents& browserOpenerEvents()
{
    static BrowserOpenerEvents events;
    return events;
}
