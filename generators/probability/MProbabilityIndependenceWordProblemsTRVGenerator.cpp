/*
 * Builds one word problem about independent or dependent events from the active options.
 * buildQuestion decides whether the story is dependent and whether it has two or more trials. It
 * then draws a numbered story of that kind and fills the question, the answer and the signature
 * from it. updateDirections sets the directions and description for the chosen complexity; the
 * constructor starts with those of complexity 0.
 */
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/probability/IndependenceScenarios.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MProbabilityIndependenceWordProblemsTRVGenerator, CObject, 1)

MProbabilityIndependenceWordProblemsTRVGenerator::MProbabilityIndependenceWordProblemsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setSpaceTrailing(800);
    setDefaultDirections(
        "Determine whether the scenario involves independent or dependent events.");
    setDescription("Determining Independence, Word Problems");
}

MProbabilityIndependenceWordProblemsTRVGenerator::
    ~MProbabilityIndependenceWordProblemsTRVGenerator() = default;

void MProbabilityIndependenceWordProblemsTRVGenerator::buildQuestion(bool variant)
{
    const MProbabilityIndependenceWordProblemsTRVOptionsRecord o = activeOptions();
    bool dependent = false;
    // A variant question ignores the event-type option and picks at random, as eventType 2
    // ("either") does; otherwise eventType 1 means dependent and 0 independent.
    if (variant)
        dependent = !randomChance(50);
    else if (o.eventType == 2)
        dependent = !randomChance(50);
    else
        dependent = o.eventType == 1;
    // numEvents 1 always gives more than two trials, 2 leaves it to chance, and 0 keeps two
    // trials.
    bool many = o.numEvents == 1;
    if (o.numEvents == 2)
        many = !randomChance(50);
    // Story numbers run from 1 to the count of stories of this kind; the number goes into
    // signature[1] to tell stories apart.
    const int number = randomInt(1, independenceScenarioCount(dependent, many));
    MStoryDraw story = drawIndependenceScenario(dependent, many, number);
    story.probability.simplify(600);

    questionContent.setMarkup(story.text(), appContext().document().questionTextWidth(), nullptr);
    choiceCount = 5;
    answerContent.clear();
    const char* verdict = dependent ? "Dependent" : "Independent";
    // Complexity 0 asks only for the verdict, with two choices; 1 gives the list of approximations
    // of the probability; 2 puts the verdict and ";   " before that list.
    if (o.complexity == 0) {
        choiceCount = 2;
        answerContent.add(MMathObject(verdict));
    } else {
        if (o.complexity == 2) {
            answerContent.add(MMathObject(verdict));
            answerContent.add(MMathObject(";   "));
        }
        answerContent.append(approximationAnswerList(story.probability, 1000, false));
    }
    signature[0] = dependent ? 1 : 0;
    signature[1] = number;
    signature[2] = o.numEvents;
    // Slots 3 and 4 take the story's own signature only when a probability is asked; at complexity
    // 0 they are left as they were.
    if (o.complexity != 0) {
        signature[3] = story.signature[0];
        signature[4] = story.signature[1];
    }
}

void MProbabilityIndependenceWordProblemsTRVGenerator::updateDirections()
{
    switch (activeOptions().complexity) {
    case 0:
        setDefaultDirections(
            "Determine whether the scenario involves independent or dependent events.");
        setDescription("Determining Independence, Word Problems");
        break;
    case 1:
        setDefaultDirections("Find the probability.");
        setDescription("Probability and Independence, Word Problems");
        break;
    default:
        setDefaultDirections("Determine whether the scenario involves independent or dependent "
                             "events.  Then find the probability.");
        setDescription("Probability and Independence, Word Problems");
        break;
    }
}
