// How long do the derivative and integral topics take? One question of each
// at its Hard preset by default (see topic_timing.h).
//
//   calculus_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "derivative and integral",
                          {
                              "MIntegrationRiemannTRVGenerator",
                              "MIntegrationAreaByLimitsTRVGenerator",
                          },
                          527);
}
