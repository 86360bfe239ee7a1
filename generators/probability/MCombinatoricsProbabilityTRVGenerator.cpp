/*
 * Builds probability word problems that use counting. buildQuestion picks one of seven problem
 * kinds, takes the problem's text, signature and exact answer, and formats the answer through
 * valueChoice. makeWrongAnswer asks makeWrongValue for a value of the same kind and formats it the
 * same way. As a result, right and wrong choices share one form, either exact or as a percent.
 */
#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "generators/common/AnswerBuilders.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MCombinatoricsProbabilityTRVGenerator, CObject, 1)

using G = MCombinatoricsProbabilityTRVGenerator;

MCombinatoricsProbabilityTRVGenerator::MCombinatoricsProbabilityTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // Word problems need room to work; the set's space stays the teacher's
    // to change.
    setSpaceTrailing(kSpaceTrailing);
    setDefaultDirections("Find the probability of each event.");
    setDescription("Probability with Combinatorics");
}

MCombinatoricsProbabilityTRVGenerator::~MCombinatoricsProbabilityTRVGenerator() = default;

void MCombinatoricsProbabilityTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MCombinatoricsProbabilityTRVOptionsRecord o = activeOptions();
    int kind = o.problemKind;
    // kAnyKind draws any of the seven kinds, 0-6, for each question.
    if (kind == MCombinatoricsProbabilityTRVOptionsRecord::kAnyKind)
        kind = randomInt(0, 6);
    m_kind = kind;
    Problem problem;
    switch (kind) {
    case 1:
        problem = fairTrialProblem(Exactly);
        break;
    case 2:
        problem = fairTrialProblem(randomInt(1, 2));
        break;
    case 3:
        problem = typeSelectionProblem(Exactly);
        break;
    case 4:
        problem = typeSelectionProblem(randomInt(1, 2));
        break;
    case 5:
        problem = binomialTrialProblem(Exactly);
        break;
    case 6:
        problem = binomialTrialProblem(randomInt(1, 2));
        break;
    // Kind 0, and any kind not listed above, picks an ordered or unordered selection at even odds.
    default:
        if (randomChance(50))
            problem = orderedSelectionProblem();
        else
            problem = unorderedSelectionProblem();
        break;
    }
    if (!problem.valid) {
        restart = true;
        return;
    }
    for (int i = 0; i < 6; ++i)
        signature[i] = problem.signature[i];
    // The answer stays on the generator after the question is built.
    m_answer = problem.answer;
    questionContent.setMarkup(problem.text, appContext().document().questionTextWidth(), nullptr);
    answerContent = valueChoice(m_answer, o.showExactAnswer != 0);
    choiceCount = 5;
}

MMathList MCombinatoricsProbabilityTRVGenerator::makeWrongAnswer()
{
    const MExpression value = makeWrongValue(m_kind);
    // An Illegal expression means no wrong value was produced, so the question is made anew.
    if (value.nodeType() == MExpression::Illegal) {
        restart = true;
        return MMathList();
    }
    return valueChoice(value, activeOptions().showExactAnswer != 0);
}

MMathList MCombinatoricsProbabilityTRVGenerator::valueChoice(const MExpression& value,
                                                             bool showExact)
{
    if (showExact)
        return approximationAnswerList(value, 1000, true);
    double v = 0;
    if (!value.evaluate(v))
        return MMathList(MMathObject("Expression not numeric"));
    MMathList list;
    // Otherwise the value is shown as a percent. For example, 0.125 passes 12.5 to
    // roundToFraction, which is followed by a % sign.
    list.add(MMathObject(MExpression(roundToFraction(v * 100, 1000))));
    list.add(MMathObject("%"));
    return list;
}

void MCombinatoricsProbabilityTRVGenerator::updateDirections()
{
    // The text is the same whatever the options.
    setDefaultDirections("Find the probability of each event.");
    setDescription("Probability with Combinatorics");
}
