// How long do the conic equation topics take? (see topic_timing.h)
//
//   conics_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "conic equation",
                          {
                              "MEquationsParabolaTRVGenerator",
                              "MPropertiesParabolaTRVGenerator",
                              "MEquationsCircleTRVGenerator",
                              "MEquationsEllipseTRVGenerator",
                              "MEquationsHyperbolaTRVGenerator",
                          },
                          508);
}
