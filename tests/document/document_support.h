#pragma once

// What the document tests share: a test-only topic generator registered
// under its own name, a reporter that captures the document's messages,
// and builders of questions, sets and documents.

#include "Common/containers/MMathList.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A topic that asks for n + k with choices n + k + 0 ... n + k + 4; its
// options are the first addend and a kind code, stored after the base
// record.
class MTestTopicGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MTestTopicGenerator)

public:
    MTestTopicGenerator();

    MQuestion* makeQuestion() override;
    void optionsToDialog() override { ++optionsToDialogCalls; }
    void dialogToOptions() override {}
    void Serialize(CArchive& ar) override;

    qint32 firstAddend = 3;
    qint32 kind = 1;
    // The next questions' second addends, one per question; then counting on.
    int nextAddend = 1;
    // Questions made illegal on purpose (the expression is an illegal node).
    int illegalLeft = 0;
    // Every question the same (nextAddend stays).
    bool sameEveryTime = false;
    // Writing the set's options fails as a full disk would.
    bool failWhenStored = false;
    int optionsToDialogCalls = 0;
};

// Collects the document's messages.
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

// The reporter installed for the whole run; each test clears it.
CapturingReporter& reporter();

// A list of one typed expression, or one text.
MMathList mathList(const char* typed);
MMathList textList(const char* text);

// A multiple-choice question "n + k" whose choices are n + k ... n + k + 4,
// the answer at index answer, with the given signature value.
MExpQuestion* makeTestQuestion(int value, int answer = 0, int format = MQuestion::kMultipleChoice);

// A test set of `count` questions with directions, numbered from startNum.
MTestTopicGenerator* makeSet(int count, const char* directions, int firstValue = 1);

// The parts of a saved file.
struct FileParts
{
    qint32 magic[4] = {0, 0, 0, 0};
    qint32 version = 0;
    quint32 headerCount = 0;
    quint16 checksum = 0;
    QByteArray compressedBody;
    QByteArray body;
};
FileParts splitFile(const QByteArray& file);

// A file around a body (compressed with qCompress), with a correct checksum
// unless one is given.
QByteArray frameBody(const QByteArray& compressedBody, qint32 version = 3, quint32 headerCount = 2,
                     const QByteArray& extraHeader = QByteArray());

// Opens bytes as a file into the document; true when it took them.
bool openBytes(MDocument& document, const QByteArray& bytes);

// Resets the document to a known state: Letter portrait, default margins,
// two columns, the default heading, no sets.
void resetDocument(MDocument& document);

// Drops the document's sets and messages between tests.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};
