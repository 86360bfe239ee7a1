#pragma once

// One line that stands for a made question: its text, its choices (the answer
// starred) and a digest of its saved record. Two builds of the program (two
// compilers, two optimisation levels) that make the same seeded questions
// write the same lines, so their questions compare line by line.

#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "object/CArchive.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QString>

#include <string>

namespace questionline {

inline QString oneLine(const CString& text)
{
    QString line = text.toQString();
    line.replace('\n', "\\n");
    return line;
}

inline QByteArray recordHash(MQuestion* question)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar.WriteObject(question);
        ar.Close();
    }
    return QCryptographicHash::hash(buffer.data(), QCryptographicHash::Sha1).toHex().left(16);
}

inline QString describe(MQuestion* made)
{
    auto* question = dynamic_cast<MExpQuestion*>(made);
    if (!question)
        return made ? QString("not an MExpQuestion") : QString("no question");
    QString line = oneLine(question->questionMarkup());
    for (int i = 0; i < 5; ++i) {
        const CString choice = question->choiceMarkup(i);
        if (!choice.IsEmpty())
            line += QString(" | %1%2").arg(i == question->answerIndex() ? "*" : "").arg(oneLine(choice));
    }
    return line + " #" + QString::fromLatin1(recordHash(made));
}

// The whole line: the topic class, the case and the seed, then describe().
inline std::string line(const std::string& className, int preset, bool multipleChoice, int seed,
                        MQuestion* made)
{
    return className + " preset " + std::to_string(preset) + " mc " +
           (multipleChoice ? "1" : "0") + " seed " + std::to_string(seed) + ": " +
           describe(made).toStdString();
}

} // namespace questionline
