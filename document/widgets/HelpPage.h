#pragma once

#include <functional>

class QUrl;

// Opens the web help's page of a topic (0: its home page) in the browser;
// false when the topic has no page or no browser took it. A page that no
// browser took is reported to the teacher with its address.
bool openHelpPage(int topic);

// Opens an address in the desktop's web browser; false when nothing opened
// it, and then the teacher is told so, with the address to type in by hand,
// through the context's reporter.
bool openInBrowser(const QUrl& url);

// What hands an address to the browser: the desktop's services, unless a
// test put its own here. An empty function puts the desktop's back.
using BrowserOpener = std::function<bool(const QUrl&)>;
void setBrowserOpener(BrowserOpener opener);
