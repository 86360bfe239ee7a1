#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MCombinatoricsWordProblemsTRVOptions.h"
#include "object/CString.h"

// "Permutations vs combinations": short counting stories (a race, an
// election, trips, a lock, a batting order ...); the student states whether
// the story counts permutations or combinations, finds the count, or both.
// Wrong answers: the other kind (with its count of the same n and k), and
// counts near or scaled from the answer.
class MCombinatoricsWordProblemsTRVGenerator
    : public MRecordTopic<MCombinatoricsWordProblemsTRVOptionsRecord,
                          MCombinatoricsWordProblemsTRVOptions>
{
    M_DECLARE_SERIAL(MCombinatoricsWordProblemsTRVGenerator)

public:
    static constexpr int kKindCode = 575;
    // Scenario draws whose count fits before the question is made anew.
    static constexpr int kScenarioDraws = 100;
    // Draws of a wrong count before the question is made anew.
    static constexpr int kWrongDraws = 100;

    // A drawn story: its number, n and k of the count, and its text.
    struct Scenario
    {
        int number = 0;
        int n = 0;
        int k = 0;
        CString text;
        bool valid = false;
    };

    MCombinatoricsWordProblemsTRVGenerator();
    ~MCombinatoricsWordProblemsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer of a kind (1 combination, 0 permutation) as the complexity
    // shows it: the kind's name, "; " and the count, or either alone.
    static MMathList makeAnswerList(int complexity, int combination, int count);

    // The catalogue's draws.
    static Scenario drawPermutationScenario();
    static Scenario drawCombinationScenario();
    // The templates of a kind (1 combination): how many scenarios, and the
    // text of a scenario (1 up) and variant (0 up); null past the end.
    static int scenarioCount(int combination);
    static const char* scenarioTemplate(int combination, int scenario, int variant = 0);

    // The last build.
    int lastCombination() const { return m_combination; }
    int lastCount() const { return m_count; }
    int lastOtherCount() const { return m_otherCount; }

private:
    int m_combination = 0;
    int m_count = 0;
    int m_otherCount = 0;
    int m_complexity = 1;
};
