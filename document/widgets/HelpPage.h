#pragma once

#include <QObject>

#include <functional>

class QUrl;

// Opens the web help's page of a topic (0: its home page) in the browser;
// false when the topic has no page or nothing could take it. A page that no
// browser took is reported to the teacher with its address.
bool openHelpPage(int topic);

// Opens an address in the desktop's web browser. False when nothing could
// even be asked to open it; the teacher is then told so, with the address to
// type in by hand, through the context's reporter. The desktop's opener may
// also fail later, after this returned true (it found no browser): the
// teacher is told the same once it has ended.
bool openInBrowser(const QUrl& url);

// What hands an address to the browser: the desktop's opener, unless a test
// put its own here (its answer is the outcome at once). An empty function
// puts the desktop's back.
using BrowserOpener = std::function<bool(const QUrl&)>;
void setBrowserOpener(BrowserOpener opener);

// Tells when the desktop's opener, run for an address, has ended: opened is
// false when it failed, and the teacher has been told by then.
class BrowserOpenerEvents : public QObject
{
    Q_OBJECT

signals:
    void finished(const QUrl& url, bool opened);
};
BrowserOpenerEvents& browserOpenerEvents();
