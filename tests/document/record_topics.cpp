/*
 * Implements the two test topics declared beside it. Each normalise keeps stored fields in the
 * ranges that buildQuestion and updateDirections rely on. Each buildQuestion reads activeOptions,
 * draws its numbers, and fills questionContent, answerContent and signature. updateDirections sets
 * the directions and the description.
 */
#include "record_topics.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "util/core/Random.h"

#include <cstdlib>

// --- ints and bool bytes ---

void MFlagsTestRecord::normalise()
{
    // A default-built record supplies the fallback that keepWithin is given for each field.
    const MFlagsTestRecord defaults;
    keepWithin(terms, 1, 9, defaults.terms);
    // kind indexes the three-entry table in updateDirections, so it has to stay in 0 to kKinds -
    // 1.
    keepWithin(kind, 0, kKinds - 1, defaults.kind);
}

bool MFlagsTestRecord::operator==(const MFlagsTestRecord& other) const
{
    return terms == other.terms && negatives == other.negatives && kind == other.kind &&
           blankGraph == other.blankGraph;
}

M_IMPLEMENT_SERIAL(MFlagsTestTopic, CObject, 1)

MFlagsTestTopic::MFlagsTestTopic()
{
    kindCode = 4301;
}

void MFlagsTestTopic::buildQuestion(bool)
{
    const MFlagsTestRecord options = activeOptions();
    QByteArray typed;
    int sum = 0;
    for (int i = 0; i < options.terms; ++i) {
        int term = 0;
        // This redraws only on 0. Without negatives the range is 1 to 9, so the first draw always
        // stands.
        do {
            term = randomInt(options.negatives ? -9 : 1, 9);
        } while (term == 0);
        sum += term;
        if (i > 0)
            typed += '+';
        typed += QByteArray::number(term);
        // terms may be up to 9, but only the first six terms go into signature.
        if (i < 6)
            signature[i] = term;
    }
    questionContent = MMathList(MMathObject(MExpression(typed.constData())));
    answerContent = MMathList(MMathObject(MExpression(sum)));
}

void MFlagsTestTopic::updateDirections()
{
    static const char* const kinds[MFlagsTestRecord::kKinds] = {"Add.", "Find the sum.",
                                                                "Evaluate."};
    // The index is not checked here; it relies on normalise having kept kind in range.
    setDefaultDirections(kinds[activeOptions().kind]);
    setDescription("flags record test");
}

// --- a text and a later version's field ---

void MTextTestRecord::upgradeFrom(qint32 storedVersion)
{
    // A record stored before version 2 has no functionGraph, so it takes the blankGraph value.
    if (storedVersion < 2)
        functionGraph = blankGraph;
}

void MTextTestRecord::normalise()
{
    const MTextTestRecord defaults;
    keepWithin(complexity, 0, 1, defaults.complexity);
    keepNumberText(range, 1, 20, defaults.range);
}

bool MTextTestRecord::operator==(const MTextTestRecord& other) const
{
    return complexity == other.complexity && range == other.range &&
           blankGraph == other.blankGraph && functionGraph == other.functionGraph;
}

M_IMPLEMENT_SERIAL(MTextTestTopic, CObject, 1)

MTextTestTopic::MTextTestTopic()
{
    kindCode = 4302;
}

void MTextTestTopic::buildQuestion(bool)
{
    const MTextTestRecord options = activeOptions();
    // normalise keeps the text within 1 to 20, so the range is at least 1 and the loop below ends.
    const int range = wholeNumberOfText(options.range);
    int point = 0;
    do {
        point = randomInt(-range, range);
    } while (point == 0);
    signature[0] = point;
    signature[1] = options.complexity;
    // For example, with range "5" and a drawn point of -3, complexity 0 gives "abs(-3)" with
    // answer 3, and complexity 1 gives "-3^2" with answer 9.
    const QByteArray typed = options.complexity == 0 ? "abs(" + QByteArray::number(point) + ")"
                                                     : QByteArray::number(point) + "^2";
    questionContent = MMathList(MMathObject(MExpression(typed.constData())));
    const int answer = options.complexity == 0 ? std::abs(point) : point * point;
    answerContent = MMathList(MMathObject(MExpression(answer)));
}

void MTextTestTopic::updateDirections()
{
    setDefaultDirections("Evaluate.");
    setDescription("text record test");
}
