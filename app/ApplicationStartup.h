#pragma once

#include <QString>

// Loads the translation of that name from the resource folder ":/Lang/" and
// installs it; false (the built-in English texts stay) when there is none.
bool installTranslator(const QString& name);

// The toolkit's settings that only count before the application object
// exists: widgets scale by the screen's own factor (1.25 at 125 %, not a
// rounded one), and pixmaps carry their pixel ratio.
void setApplicationAttributes();

// The program from start to end: the attributes, the application object,
// the context, the main window and the event loop. Gives the exit code.
int runProgram(int& argc, char** argv);
