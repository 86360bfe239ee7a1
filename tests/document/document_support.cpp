/*
 * Helpers shared by the document tests: one reporter for the whole run, taking a saved file apart
 * and framing a body back into one, and loading bytes into a document. SetUp and TearDown put the
 * preferences and the live document back to defaults. A file holds four magic numbers, a version,
 * a header count and a 16-bit checksum, then one byte per header past the second, then the
 * compressed body.
 */
#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "document/MPreferences.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

CapturingReporter& reporter()
{
    static CapturingReporter instance;
    return instance;
}

FileParts splitFile(const QByteArray& file)
{
    FileParts parts;
    QByteArray copy(file);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    for (qint32& m : parts.magic)
        ar >> m;
    ar >> parts.version >> parts.headerCount >> parts.checksum;
    // With headerCount 2 nothing is skipped; with 5, three bytes are.
    for (quint32 i = 2; i < parts.headerCount; ++i) {
        qint8 skipped = 0;
        ar >> skipped;
    }
    readByteArray(ar, parts.compressedBody);
    ar.Close();
    // qUncompress gives an empty body when the data is not valid compressed data.
    parts.body = qUncompress(parts.compressedBody);
    return parts;
}

QByteArray frameBody(const QByteArray& compressedBody, qint32 version, quint32 headerCount,
                     const QByteArray& extraHeader)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << MDocument::kMagic1 << MDocument::kMagic2 << MDocument::kMagic3 << MDocument::kMagic4
       << version << headerCount
       << quint16(qChecksum(compressedBody.constData(), uint(compressedBody.size())));
    ar.Write(extraHeader.constData(), extraHeader.size());
    writeByteArray(ar, compressedBody);
    ar.Close();
    return buffer.data();
}

bool openBytes(MDocument& document, const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    return document.loadFromDevice(&buffer);
}

void resetDocument(MDocument& document)
{
    MPreferences& p = appContext().preferences();
    // The preferences go back to defaults before reset, so the document takes the default heading.
    p.setDefaults();
    document.reset();
    document.setModified(false);
}

void DocumentTest::SetUp()
{
    reporter().clear();
    resetDocument(appContext().document());
}

void DocumentTest::TearDown()
{
    // The live document publishes its page to every question's layout.
    resetDocument(appContext().document());
    reporter().clear();
}
