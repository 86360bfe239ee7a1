#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MProbabilityIndependentDependentTRVOptions.h"

class MProbabilityNotation;

// "Independent and dependent events": statements P(event) = value about two
// events A and B, then whether the events are independent, or the one
// missing probability of independent or dependent events. Wrong answers
// are the answers of other problems of the same options.
class MProbabilityIndependentDependentTRVGenerator
    : public MRecordTopic<MProbabilityIndependentDependentTRVOptionsRecord,
                          MProbabilityIndependentDependentTRVOptions>
{
    M_DECLARE_SERIAL(MProbabilityIndependentDependentTRVGenerator)

public:
    static constexpr int kKindCode = 568;

    MProbabilityIndependentDependentTRVGenerator();
    ~MProbabilityIndependentDependentTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The form (1 to 15) of the last build.
    int lastForm() const { return m_form; }

private:
    int m_form = 0;
};
