#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVOptions.h"

// "Independent and dependent events, word problems": a short story of two
// or more trials naming one outcome of each; the student says whether the
// events are independent or dependent, finds the probability of the
// compound event, or both. Wrong answers are the answers of other stories.
class MProbabilityIndependenceWordProblemsTRVGenerator
    : public MRecordTopic<MProbabilityIndependenceWordProblemsTRVOptionsRecord,
                          MProbabilityIndependenceWordProblemsTRVOptions>
{
    M_DECLARE_SERIAL(MProbabilityIndependenceWordProblemsTRVGenerator)

public:
    static constexpr int kKindCode = 569;

    MProbabilityIndependenceWordProblemsTRVGenerator();
    ~MProbabilityIndependenceWordProblemsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
};
