#pragma once

// What the posting tests share: hand-made questions with the content a case
// needs, real topic sets with generated questions, and the export of sets
// through the export threads.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "net/assignments/export/MExportedQuestionSet.h"

#include <QJsonObject>

#include <memory>
#include <string>
#include <vector>

inline MMathList expressionList(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

inline MMathList plainTextList(const char* text)
{
    return MMathList(MMathObject(text));
}

// "1 + value" with the choices value + 1 ... value + 5 (the answer first),
// multiple choice, signature (kind 77, value, 0, ...), numbered value.
MExpQuestion* handQuestion(int value);

// A real topic set of the class with its defaults (or the options dialog's
// preset: 1 easy, 2 medium, 3 hard) and `count` questions made by the set
// itself, numbered from 1; null when the class is missing.
std::unique_ptr<MGenerator> topicSet(const std::string& className, int count,
                                     bool multipleChoice = true, int preset = 0);

// The exports of the sets made and filled through the export threads
// (waitForExport without a parent), in the sets' order.
std::vector<std::unique_ptr<MExportedQuestionSet>> exportSets(const std::vector<MGenerator*>& sets);

// Every image hash written in a JSON value, recursively.
void imageHashesIn(const QJsonValue& value, QStringList& out);
