/*
 * Builds each question of the sample-space topic. It draws an experiment through the sample_space
 * functions for the chosen number of stages, then puts either its sample-space set or its outcome
 * count in the answer. It also makes four distinct wrong choices at the same time and hands them
 * over as deferred choices. buildQuestion sets restart whenever the scenario is unusable or the
 * wrong choices cannot be found, and makeWrongAnswer always sets it, so every usable wrong choice
 * comes from buildQuestion. Both kinds of wrong choice go through pickWrongChoices; only the
 * source of candidates differs.
 */
#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "generators/common/AnswerBuilders.h"

#include <functional>
#include <vector>

M_IMPLEMENT_SERIAL(MProbabilitySampleSpaceWordProblemsTRVGenerator, CObject, 1)

namespace {

// True when the candidate matches the answer or any choice already taken, either as the same list
// (==) or by equalInValue, so a set written differently but equal in value is rejected too.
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
    // Reset first so nothing from the previous build survives into the new draw; stages 0 and 1
    // choose the one- and two-stage tables, every other value many stages.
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
    // Any stages value other than 0 or 1 adds nothing, so out stays as passed; addWrongSets passes
    // a fresh list, which then comes back empty and is skipped by pickWrongChoices.
    if (stages == 0)
        sample_space::oneStageWrongSet(variant, scenario, out);
    else if (stages == 1)
        sample_space::twoStageWrongSet(variant, scenario, out);
}

void MProbabilitySampleSpaceWordProblemsTRVGenerator::buildQuestion(bool)
{
    const MProbabilitySampleSpaceWordProblemsTRVOptionsRecord o = activeOptions();
    buildScenario(o.stages, m_scenario);
    // Complexity 0 asks for the set itself; any other value asks for the count.
    const bool listing = o.complexity == 0;
    // A listing question needs a written sample space, which manyStageScenario never fills, and
    // every question needs at least one outcome; otherwise restart is set and building stops here.
    if ((listing && m_scenario.sampleSpace.getCount() == 0) || m_scenario.outcomes < 1) {
        restart = true;
        return;
    }
    // The answer is the scenario's whole sample-space list (one line or several), or a single
    // number object holding the outcome count.
    if (listing)
        answerContent.append(m_scenario.sampleSpace);
    else
        answerContent.add(MMathObject(MExpression(m_scenario.outcomes)));
    // Sets are compared against the answer just appended; counts build their own one-object answer
    // from the outcome count to compare with.
    const bool found = listing ? addWrongSets(answerContent, o.stages, m_scenario.number)
                               : addWrongCounts(m_scenario.outcomes, o.stages);
    if (!found) {
        restart = true;
        return;
    }
    questionContent.setMarkup(m_scenario.text, appContext().document().questionTextWidth(),
                              nullptr);
    // Row, n and m identify the question; first and second are set only by manyStageScenario, so
    // for one- and two-stage rows they hold whatever the reset scenario holds.
    signature[0] = m_scenario.number;
    signature[1] = m_scenario.first;
    signature[2] = m_scenario.second;
}

bool MProbabilitySampleSpaceWordProblemsTRVGenerator::pickWrongChoices(
    const MMathList& answer, const std::function<MMathList()>& nextCandidate,
    std::vector<MMathList>& picked)
{
    // picked is emptied, then filled position by position; on failure it keeps the choices found
    // so far.
    picked.clear();
    while (int(picked.size()) < kWrongChoices) {
        bool added = false;
        // Each position gets its own budget of kMaxWrongCandidates calls; when one position
        // exhausts it the whole pick fails, even after earlier positions succeeded.
        for (int tries = 0; tries < kMaxWrongCandidates && !added; ++tries) {
            const MMathList candidate = nextCandidate();
            // A one-stage row has five wrong sets and nothing beyond: an
            // empty choice would show nothing.
            if (candidate.getCount() == 0 || repeatsAny(candidate, answer, picked))
                continue;
            picked.push_back(candidate);
            added = true;
        }
        if (!added)
            return false;
    }
    return true;
}

bool MProbabilitySampleSpaceWordProblemsTRVGenerator::addWrongSets(const MMathList& answer,
                                                                   int stages, int scenario)
{
    // variant is captured by reference, so each call asks for the next form: 0, 1, 2 and on.
    // One-stage variants from 5 return empty lists. For two-stage table rows variant 0 rewrites
    // the answer and is rejected, and variants from 8 give a random one-number set {(k)} with k in
    // 1..20, so later tries still yield new candidates.
    int variant = 0;
    std::vector<MMathList> picked;
    const bool found = pickWrongChoices(
        answer,
        [&variant, stages, scenario] {
            MMathList candidate;
            wrongSampleSpace(stages, variant, scenario, candidate);
            ++variant;
            return candidate;
        },
        picked);
    // Even a failed pick hands over its partial choices; buildQuestion then sets restart.
    for (const MMathList& wrong : picked)
        addDeferredChoice(wrong);
    return found;
}

bool MProbabilitySampleSpaceWordProblemsTRVGenerator::addWrongCounts(int outcomes, int stages)
{
    std::vector<MMathList> picked;
    const bool found = pickWrongChoices(
        MMathList(MMathObject(MExpression(outcomes))),
        [outcomes, stages] {
            // Each candidate starts again from the exact count, so perturbations never accumulate
            // between tries; many-stage counts go through perturbByPercent, the others through
            // perturbNumbers.
            MExpression count(outcomes);
            if (stages == 2)
                count.perturbByPercent(50, 10, 40, true);
            else
                count.perturbNumbers(5, 40, true, false);
            return MMathList(MMathObject(count));
        },
        picked);
    for (const MMathList& wrong : picked)
        addDeferredChoice(wrong);
    return found;
}

void MProbabilitySampleSpaceWordProblemsTRVGenerator::updateDirections()
{
    // Directions and description follow complexity alone: 0 keeps the constructor's set-notation
    // wording, any other value switches to counting.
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
    // Setting restart means a wrong choice asked for beyond the deferred ones makes the question
    // be drawn again; the placeholder is returned together with it.
    restart = true;
    return placeholderWrongAnswer();
}
