#pragma once

#include <QString>

// Loads the translation of that name from the resource folder ":/Lang/" and
// installs it; false (the built-in English texts stay) when there is none.
bool installTranslator(const QString& name);
