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
    void information(const QString& title, const QString& text) override
    {
        infoTitles << title;
        infoTexts << text;
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        questionTitles << title;
        questionTexts << text;
        return answerYes;
    }
    void readOnlyNotice() override { ++notices; }
    void clear()
    {
        titles.clear();
        texts.clear();
        infoTitles.clear();
        infoTexts.clear();
        questionTitles.clear();
        questionTexts.clear();
        answerYes = false;
        notices = 0;
    }

    QStringList titles;
    QStringList texts;
    QStringList infoTitles;
    QStringList infoTexts;
    QStringList questionTitles;
    QStringList questionTexts;
    // The answer to every question.
    bool answerYes = false;
    int notices = 0;
};
