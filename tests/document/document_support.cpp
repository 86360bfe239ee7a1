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

M_IMPLEMENT_SERIAL(MTestTopicGenerator, CObject, 1)

MTestTopicGenerator::MTestTopicGenerator()
{
    setDefaultDirections("Evaluate.");
    setDescription("test sums of a kind");
}

MQuestion* MTestTopicGenerator::makeQuestion()
{
    const int addend = sameEveryTime ? nextAddend : nextAddend++;
    auto* q = makeTestQuestion(firstAddend + addend);
    if (illegalLeft > 0) {
        --illegalLeft;
        MMathList broken;
        broken.add(MMathObject(makeIllegal()));
        q->setQuestion(broken);
    }
    return q;
}

void MTestTopicGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        if (failWhenStored)
            MArchiveEndOfData().raise();
        ar << qint32(1) << firstAddend << kind;
        return;
    }
    readRecordSchema(ar, 1);
    ar >> firstAddend >> kind;
}

CapturingReporter& reporter()
{
    static CapturingReporter instance;
    return instance;
}

MMathList mathList(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

MExpQuestion* makeTestQuestion(int value, int answer, int format)
{
    auto* q = new MExpQuestion();
    q->setQuestion(mathList(QByteArray::number(value).prepend("1+").constData()));
    for (int i = 0; i < 5; ++i) {
        const int shown = value + 1 + (i - answer);
        q->addChoice(i, mathList(QByteArray::number(shown).constData()), i == answer);
    }
    q->setAnswerFormat(format);
    q->setSignature(77, value, 0, 0, 0, 0, 0);
    return q;
}

MTestTopicGenerator* makeSet(int count, const char* directions, int firstValue)
{
    auto* set = new MTestTopicGenerator();
    set->setDefaultDirections(directions);
    for (int i = 0; i < count; ++i)
        set->addQuestion(makeTestQuestion(firstValue + i));
    return set;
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
    for (quint32 i = 2; i < parts.headerCount; ++i) {
        qint8 skipped = 0;
        ar >> skipped;
    }
    readByteArray(ar, parts.compressedBody);
    ar.Close();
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
