// How long do the derivative and integral topics take? (see topic_timing.h)
//
//   calculus_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "derivative and integral",
                          {
                              "MDifferentiationPowerRuleTRVGenerator",
                              "MIntegrationIndefiniteTRVGenerator",
                          },
                          526);
}
