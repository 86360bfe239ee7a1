#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MProbabilityMutuallyExclusiveTRVOptions.h"

// "Mutually exclusive events": statements P(event) = value about two events
// A and B, then whether the events are mutually exclusive, or the one
// missing probability of events that are or are not. Wrong answers are the
// answers of other problems of the same options.
class MProbabilityMutuallyExclusiveTRVGenerator
    : public MRecordTopic<MProbabilityMutuallyExclusiveTRVOptionsRecord,
                          MProbabilityMutuallyExclusiveTRVOptions>
{
    M_DECLARE_SERIAL(MProbabilityMutuallyExclusiveTRVGenerator)

public:
    static constexpr int kKindCode = 570;

    MProbabilityMutuallyExclusiveTRVGenerator();
    ~MProbabilityMutuallyExclusiveTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The form (1 to 11) of the last build.
    int lastForm() const { return m_form; }

private:
    int m_form = 0;
};
