#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "generators/common/AnswerBuilders.h"

#include <vector>

M_IMPLEMENT_SERIAL(MProbabilitySampleSpaceWordProblemsTRVGenerator, CObject, 1)

namespace {

constexpr int kWrongChoices = 4;

bool repeatsAny(const MMathList& candidate, const MMathList& answer,
                const std::vector<MMathList>& taken)
{
    if (candidate == answer || equalInValue(candidate, answer))
        return true;
    for (const MMathList& earlier : taken)
        if (candidate == earlier || equalInValue(candidate, earlier))
            return true;
    return false;
}

} // namespace

MProbabilitySampleSpaceWordProblemsTRVGenerator::MProbabilitySampleSpaceWordProblemsTRVGenerator()
{
    kindCode = kKindCode;
    // The wrong choices are made with the question and offered as deferred
    // choices once the question is configured.
    choiceMode = 0;
    setSpaceTrailing(1200);
    setDefaultDirections("Represent the sample space using set notation.");
    setDescription("Representing Sample Spaces");
}

MProbabilitySampleSpaceWordProblemsTRVGenerator::
    ~MProbabilitySampleSpaceWordProblemsTRVGenerator() = default;

void MProbabilitySampleSpaceWordProblemsTRVGenerator::buildScenario(int stages,
                                                                    MSampleSpaceScenario& out)
{
    out = MSampleSpaceScenario();
    if (stages == 0)
        sample_space::drawOneStageScenario(out);
    else if (stages == 1)
        sample_space::drawTwoStageScenario(out);
    else
        sample_space::drawManyStageScenario(out);
}

void MProbabilitySampleSpaceWordProblemsTRVGenerator::wrongSampleSpace(int stages, int variant,
                                                                       int scenario, MMathList& out)
{
    if (stages == 0)
        sample_space::oneStageWrongSet(variant, scenario, out);
    else if (stages == 1)
        sample_space::twoStageWrongSet(variant, scenario, out);
}

void MProbabilitySampleSpaceWordProblemsTRVGenerator::buildQuestion(bool)
{
    const MProbabilitySampleSpaceWordProblemsTRVOptionsRecord o = activeOptions();
    buildScenario(o.stages, m_scenario);
    const bool listing = o.complexity == 0;
    if ((listing && m_scenario.sampleSpace.getCount() == 0) || m_scenario.outcomes < 1) {
        restart = true;
        return;
    }
    if (listing)
        answerContent.append(m_scenario.sampleSpace);
    else
        answerContent.add(MMathObject(MExpression(m_scenario.outcomes)));
    const bool found = listing ? addWrongSets(answerContent, o.stages, m_scenario.number)
                               : addWrongCounts(m_scenario.outcomes, o.stages);
    if (!found) {
        restart = true;
        return;
    }
    questionContent.setMarkup(m_scenario.text, appContext().document().questionTextWidth(),
                              nullptr);
    signature[0] = m_scenario.number;
    signature[1] = m_scenario.first;
    signature[2] = m_scenario.second;
}

bool MProbabilitySampleSpaceWordProblemsTRVGenerator::addWrongSets(const MMathList& answer,
                                                                   int stages, int scenario)
{
    std::vector<MMathList> taken;
    int variant = 0;
    while (int(taken.size()) < kWrongChoices) {
        bool added = false;
        for (int tries = 0; tries < kMaxWrongCandidates && !added; ++tries) {
            MMathList candidate;
            wrongSampleSpace(stages, variant, scenario, candidate);
            ++variant;
            // A one-stage row has five wrong sets and nothing beyond: an
            // empty choice would be an answer of nothing.
            if (candidate.getCount() == 0 || repeatsAny(candidate, answer, taken))
                continue;
            taken.push_back(candidate);
            added = true;
        }
        if (!added)
            return false;
    }
    for (const MMathList& wrong : taken)
        addDeferredChoice(wrong);
    return true;
}

bool MProbabilitySampleSpaceWordProblemsTRVGenerator::addWrongCounts(int outcomes, int stages)
{
    const MMathList answer{MMathObject(MExpression(outcomes))};
    std::vector<MMathList> taken;
    while (int(taken.size()) < kWrongChoices) {
        bool added = false;
        for (int tries = 0; tries < kMaxWrongCandidates && !added; ++tries) {
            MExpression count(outcomes);
            if (stages == 2)
                count.perturbByPercent(50, 10, 40, true);
            else
                count.perturbNumbers(5, 40, true, false);
            const MMathList candidate{MMathObject(count)};
            if (repeatsAny(candidate, answer, taken))
                continue;
            taken.push_back(candidate);
            added = true;
        }
        if (!added)
            return false;
    }
    for (const MMathList& wrong : taken)
        addDeferredChoice(wrong);
    return true;
}

void MProbabilitySampleSpaceWordProblemsTRVGenerator::updateDirections()
{
    if (activeOptions().complexity == 0) {
        setDefaultDirections("Represent the sample space using set notation.");
        setDescription("Representing Sample Spaces");
    } else {
        setDefaultDirections("Find the number of possible outcomes in the sample space.");
        setDescription("Fundamental Counting Principle");
    }
}

MMathList MProbabilitySampleSpaceWordProblemsTRVGenerator::makeWrongAnswer()
{
    restart = true;
    return placeholderWrongAnswer();
}
