/*
 * Builds one word problem about mutual exclusivity. It decides whether the story's events overlap,
 * draws a numbered story of that kind and sets its text as the question. It answers with the
 * exclusivity label, the probability, or both, as the complexity asks.
 */
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/probability/ExclusiveScenarios.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MProbabilityMutuallyExclusiveWordProblemsTRVGenerator, CObject, 1)

MProbabilityMutuallyExclusiveWordProblemsTRVGenerator::
    MProbabilityMutuallyExclusiveWordProblemsTRVGenerator()
{
    kindCode = kKindCode;
    // Only choiceMode is fixed here; buildQuestion sets choiceCount from the complexity.
    choiceMode = 1;
    setSpaceTrailing(800);
    setDefaultDirections("Determine if the scenario involves mutually exclusive events.");
    setDescription("Determining Mutual Exclusivity, Word Problems");
}

MProbabilityMutuallyExclusiveWordProblemsTRVGenerator::
    ~MProbabilityMutuallyExclusiveWordProblemsTRVGenerator() = default;

void MProbabilityMutuallyExclusiveWordProblemsTRVGenerator::buildQuestion(bool variant)
{
    const MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord o = activeOptions();
    // Events 0 gives exclusive events, 1 overlapping events and 2 even odds; a variant build takes
    // even odds whatever the options.
    bool overlapping = o.events == 1;
    if (variant)
        overlapping = randomChance(50);
    else if (o.events == 2)
        overlapping = !randomChance(50);
    int number = randomInt(1, exclusiveScenarioCount(!overlapping));
    // The numbered items are the likeliest of the overlapping stories.
    if (overlapping && randomChance(25))
        number = 2;
    MStoryDraw story = drawExclusiveScenario(!overlapping, number);
    if (story.failed) {
        restart = true;
        return;
    }
    story.probability.simplify(600);

    questionContent.setMarkup(story.text(), appContext().document().questionTextWidth(), nullptr);
    // Complexity 0 offers only the two labels. Complexity 1 answers with the list from
    // approximationAnswerList, and complexity 2 with the label, a separator and that list.
    choiceCount = o.complexity == 0 ? 2 : 5;
    answerContent.clear();
    if (o.complexity != 1)
        answerContent.add(
            MMathObject(overlapping ? "Not mutually exclusive" : "Mutually exclusive"));
    if (o.complexity == 2)
        answerContent.add(MMathObject(";   "));
    if (o.complexity != 0)
        answerContent.append(approximationAnswerList(story.probability, 1000, false));
    // The story's own signature joins only when its probability is part of the answer.
    signature[0] = overlapping ? 1 : 0;
    signature[1] = story.code;
    if (o.complexity != 0)
        for (int i = 0; i < 4; ++i)
            signature[2 + i] = story.signature[i];
}

void MProbabilityMutuallyExclusiveWordProblemsTRVGenerator::updateDirections()
{
    // The directions follow the complexity; the constructor's text is the complexity 0 case.
    switch (activeOptions().complexity) {
    case 0:
        setDefaultDirections("Determine if the scenario involves mutually exclusive events.");
        setDescription("Determining Mutual Exclusivity, Word Problems");
        break;
    case 1:
        setDefaultDirections("Find the probability.");
        setDescription("Probability and Mutual Exclusivity, Word Problems");
        break;
    default:
        setDefaultDirections("Determine if the scenario involves mutually exclusive events.  "
                             "Then find the probability.");
        setDescription("Probability and Mutual Exclusivity, Word Problems");
        break;
    }
}
