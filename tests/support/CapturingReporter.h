#pragma once

// A reporter that collects the document's messages instead of showing them,
// for tests that check what the teacher would be told.

#include "document/MAppContext.h"

#include <QString>
#include <QStringList>

class CapturingReporter : public MDocumentReporter
{
public:
    void warning(const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
    }
    void readOnlyNotice() override { ++notices; }
    void clear()
    {
        titles.clear();
        texts.clear();
        notices = 0;
    }

    QStringList titles;
    QStringList texts;
    int notices = 0;
};
