#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVOptions.h"

// "Mutually exclusive events, word problems": a short story of one random
// pick ending in an "or" event; the student says whether its two events are
// mutually exclusive, finds the probability of the compound event, or both.
// Wrong answers are the answers of other stories.
class MProbabilityMutuallyExclusiveWordProblemsTRVGenerator
    : public MRecordTopic<MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord,
                          MProbabilityMutuallyExclusiveWordProblemsTRVOptions>
{
    M_DECLARE_SERIAL(MProbabilityMutuallyExclusiveWordProblemsTRVGenerator)

public:
    static constexpr int kKindCode = 571;

    MProbabilityMutuallyExclusiveWordProblemsTRVGenerator();
    ~MProbabilityMutuallyExclusiveWordProblemsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
};
