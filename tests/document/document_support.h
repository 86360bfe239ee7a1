#pragma once

// What the document tests share: a test-only topic generator registered
// under its own name, a reporter that captures the document's messages,
// and builders of questions, sets and documents.

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "support/CapturingReporter.h"
#include "test_topic.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The reporter installed for the whole run; each test clears it.
CapturingReporter& reporter();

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
