/*
 * Builds "permutations vs combinations" questions: buildQuestion takes the kind from the options
 * or a coin flip, draws stories until the count fits, and stores the count, the other kind's count
 * for the same n and k, and the complexity. makeWrongAnswer reads those stored values, so it must
 * run after buildQuestion for the same question. Both methods set restart when their draws run
 * out, and the question is then made anew. updateDirections picks the directions and description
 * from the complexity.
 */
#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QtGlobal>

#include <climits>

M_IMPLEMENT_SERIAL(MCombinatoricsWordProblemsTRVGenerator, CObject, 1)

namespace {

// The widest spread of a nearby wrong count.
constexpr qint64 kMostSpread = 1000000;

} // namespace

MCombinatoricsWordProblemsTRVGenerator::MCombinatoricsWordProblemsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // The directions follow the options as they stand when the generator is made.
    updateDirections();
}

MCombinatoricsWordProblemsTRVGenerator::~MCombinatoricsWordProblemsTRVGenerator() = default;

// Complexity 0 gives only the kind's name, 1 gives name, "; " and count, 2 gives the count alone,
// and any other value gives an empty list; for example (1, 1, 10) gives "Combination", "; ", "10".
MMathList MCombinatoricsWordProblemsTRVGenerator::makeAnswerList(int complexity, int combination,
                                                                 int count)
{
    MMathList list;
    if (complexity == 0 || complexity == 1)
        list.add(MMathObject(combination ? "Combination" : "Permutation"));
    if (complexity == 1)
        list.add(MMathObject("; "));
    if (complexity == 1 || complexity == 2)
        list.add(MMathObject(formatInteger(count, true)));
    return list;
}

void MCombinatoricsWordProblemsTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MCombinatoricsWordProblemsTRVOptionsRecord o = activeOptions();
    m_complexity = o.complexity;
    // Type 0 is permutations and 1 combinations; type 2 flips a coin for each question.
    int combination = o.type == 1 ? 1 : 0;
    if (o.type == 2)
        combination = randomChance(50) ? 0 : 1;
    m_combination = combination;
    // A count that leaves the int range (race finalists, mostly) is drawn
    // again, the kind kept.
    Scenario s;
    int count = 0;
    // An invalid story is skipped before any count is computed; once 100 draws give no count of at
    // least 1, the question is restarted below.
    for (int draw = 0; draw < kScenarioDraws && count < 1; ++draw) {
        s = combination ? drawCombinationScenario() : drawPermutationScenario();
        if (!s.valid)
            continue;
        count = combination ? binomialCoefficient(s.n, s.k) : permutationCount(s.n, s.k);
    }
    if (count < 1) {
        restart = true;
        return;
    }
    m_count = count;
    // For n 5 and k 2 the counts are C 10 and P 20, so a combination question stores 10 and 20
    // here.
    m_otherCount = combination ? permutationCount(s.n, s.k) : binomialCoefficient(s.n, s.k);
    if (o.complexity == 0) {
        // At complexity 0 the only other choice is the other kind's name, which with the answer
        // makes up the two choices set below.
        addDeferredChoice(makeAnswerList(0, 1 - combination, 0));
    } else if (randomChance(65) && m_otherCount >= 1) {
        // The other kind's count of the same n and k; a count that does not
        // fit is no answer to offer.
        addDeferredChoice(makeAnswerList(o.complexity, 1 - combination, m_otherCount));
    }
    // Kind, story number, n and k together tell this question apart from repeats.
    signature[0] = combination;
    signature[1] = s.number;
    signature[2] = s.n;
    signature[3] = s.k;
    questionContent.setMarkup(s.text, appContext().document().questionTextWidth(), nullptr);
    answerContent = makeAnswerList(o.complexity, combination, count);
    // At complexity 0 there are just the two names; otherwise five choices, filled by the deferred
    // other-kind choice and by makeWrongAnswer.
    choiceCount = o.complexity == 0 ? 2 : 5;
}

MMathList MCombinatoricsWordProblemsTRVGenerator::makeWrongAnswer()
{
    const qint64 c = m_count;
    qint64 v = 0;
    // Drawing stops once a value lies in 1 to INT_MAX, and gives up after 100 draws.
    for (int draw = 0; draw < kWrongDraws && (v < 1 || v > INT_MAX); ++draw) {
        if (randomChance(40)) {
            // Half the count, kept between 5 and 1,000,000: for count 120 the spread is 60, so the
            // offset is drawn between -60 and 60.
            const qint64 spread = qBound(qint64(5), c / 2, kMostSpread);
            v = c + randomInt(int(-spread), int(spread), true);
            if (v < 1 || v > INT_MAX)
                continue;
            // When the answer ends in 0, the wrong value is usually rounded to a multiple of 5 as
            // well.
            if (c % 10 == 0 && randomChance(90))
                v = qint64(roundToMultiple(double(v), 5));
        } else {
            // Factors 2 to 6, mostly low: count 120 with factor 4 gives 30 or 480; a count below
            // the factor divides to 0, which the loop rejects and draws again.
            const int factor = randomIntLowBiased(2, 6);
            // In 64 bits, so that a product beyond the int range is drawn
            // again rather than wrapped.
            v = randomChance(50) ? c / factor : c * factor;
        }
    }
    if (v < 1 || v > INT_MAX) {
        restart = true;
        return MMathList();
    }
    // The name shown with a wrong count is random, so a wrong choice can carry the right kind's
    // name.
    const int kind = randomChance(50) ? 1 : 0;
    return makeAnswerList(m_complexity, kind, int(v));
}

void MCombinatoricsWordProblemsTRVGenerator::updateDirections()
{
    switch (activeOptions().complexity) {
    case 0:
        setDefaultDirections("State if each scenario involves a permutation or a combination.");
        setDescription("Identifying Permutations & Combinations");
        break;
    case 1:
        setDefaultDirections("State if each scenario involves a permutation or a combination.  "
                             "Then find the number of possibilities.");
        setDescription("Identifying and Calculating Permutations & Combinations");
        break;
    // Complexity 2 and any other value share these directions.
    default:
        setDefaultDirections("Find the number of possibilities in each scenario.");
        setDescription("Calculating Permutations & Combinations");
        break;
    }
}
