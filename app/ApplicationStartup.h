#pragma once

#include <QString>

#include <functional>

class QWidget;

// Loads the translation of that name from the resource folder ":/Lang/" and
// installs it; false (the built-in English texts stay) when there is none.
bool installTranslator(const QString& name);

// The toolkit's settings that only count before the application object
// exists: widgets scale by the screen's own factor (1.25 at 125 %, not a
// rounded one), and pixmaps carry their pixel ratio.
void setApplicationAttributes();

// Runs the function once the window is on screen and the event loop, with
// nothing left to do, is about to wait: the first showing and painting come
// first. A window never shown still gets it, after a while. Nothing runs
// when the window is gone by then.
void runWhenWindowIdle(QWidget* window, std::function<void()> function);

// The program from start to end: the attributes, the application object,
// the context, the main window and the event loop. Gives the exit code.
// Nothing on the network or in the secret store runs before the window is
// up: the proxy, the stored sign-in and the start-up checks follow it.
int runProgram(int& argc, char** argv);
