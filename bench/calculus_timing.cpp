// How long do the derivative and integral topics take? Every topic of the
// family the build registers, at its Hard preset (see topic_timing.h).
//
//   calculus_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "derivative and integral",
                          {
                              "MDifferentiationInstROCTRVGenerator",
                              "MDifferentiationSecantsTRVGenerator",
                              "MDifferentiationDefinitionTRVGenerator",
                              "MDiffAppMotionLineTRVGenerator",
                              "MDifferentiationPowerRuleTRVGenerator",
                              "MIntegrationRiemannTRVGenerator",
                              "MIntegrationAreaByLimitsTRVGenerator",
                              "MIntegrationIndefiniteTRVGenerator",
                          },
                          522);
}
