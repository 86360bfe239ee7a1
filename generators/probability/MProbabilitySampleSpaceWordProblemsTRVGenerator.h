#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVOptions.h"
#include "generators/probability/SampleSpaceScenarios.h"

#include <functional>
#include <vector>

// "Sample spaces and The Fundamental Counting Principle": a short story of
// an experiment of one, two or many stages, whose sample space is written
// in set notation or whose outcomes are counted. The wrong choices are wrong
// sets of the same experiment, or counts near the right one, made with the
// question.
class MProbabilitySampleSpaceWordProblemsTRVGenerator
    : public MRecordTopic<MProbabilitySampleSpaceWordProblemsTRVOptionsRecord,
                          MProbabilitySampleSpaceWordProblemsTRVOptions>
{
    M_DECLARE_SERIAL(MProbabilitySampleSpaceWordProblemsTRVGenerator)

public:
    static constexpr int kKindCode = 572;
    // Candidates tried for one wrong choice before the question is drawn
    // afresh.
    static constexpr int kMaxWrongCandidates = 200;
    static constexpr int kWrongChoices = 4;

    MProbabilitySampleSpaceWordProblemsTRVGenerator();
    ~MProbabilitySampleSpaceWordProblemsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // Every wrong choice comes with the question; one asked for beyond them
    // has the question drawn again.
    MMathList makeWrongAnswer() override;

    // A random experiment of the set of the given number of stages (0 one,
    // 1 two, else many).
    static void buildScenario(int stages, MSampleSpaceScenario& out);
    // The wrong set number `variant` of a row; nothing for many stages.
    static void wrongSampleSpace(int stages, int variant, int scenario, MMathList& out);
    static void writeSampleSpace(const CString& first, const CString& second, MMathList& out,
                                 int form)
    {
        sample_space::writeSampleSpace(first, second, out, form);
    }

    // Four candidates, none empty, equal to the answer or to one picked
    // before (as lists or in value); false when some position found none
    // in kMaxWrongCandidates tries.
    static bool pickWrongChoices(const MMathList& answer,
                                 const std::function<MMathList()>& nextCandidate,
                                 std::vector<MMathList>& picked);

    // The experiment of the last build.
    const MSampleSpaceScenario& lastScenario() const { return m_scenario; }

private:
    // The wrong choices, distinct from the answer and from each other, as
    // deferred choices; false when they could not be found.
    bool addWrongSets(const MMathList& answer, int stages, int scenario);
    bool addWrongCounts(int outcomes, int stages);

    MSampleSpaceScenario m_scenario;
};
