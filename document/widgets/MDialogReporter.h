#pragma once

#include "document/MAppContext.h"

// The document's messages as the program shows them: message boxes and the
// read-only notice, modal over the main window. The shell installs one
// (MAppContext::setReporter).
class MDialogReporter : public MDocumentReporter
{
public:
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    void readOnlyNotice() override;
};
