/*
 * Builds the test topic and the questions the document tests work with: each question reads 1 plus
 * its value, carries five choices around the right answer, and stores the value in its signature
 * so tests can trace it. The generator can hand out broken questions, fail while storing, and
 * writes its own fields behind a schema number that loading checks.
 */
#include "test_topic.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"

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
        // Raised after the base class has stored its part but before any field of this class is
        // written.
        if (failWhenStored)
            MArchiveEndOfData().raise();
        ar << qint32(1) << firstAddend << kind;
        return;
    }
    readRecordSchema(ar, 1);
    ar >> firstAddend >> kind;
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
        // The choice at index answer shows value+1: for value 5 and answer 2 the choices are 4, 5,
        // 6, 7, 8.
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
