#pragma once

#include "document/MAppContext.h"

#include <QString>

// Loads the translation of that name from the resource folder ":/Lang/" and
// installs it; false (the built-in English texts stay) when there is none.
bool installTranslator(const QString& name);

// The document's messages as message boxes over the main window.
class MessageBoxReporter : public MDocumentReporter
{
public:
    void warning(const QString& title, const QString& text) override;
};
