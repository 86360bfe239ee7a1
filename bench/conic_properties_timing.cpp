// How long do the conic property topics take? (see topic_timing.h)
//
//   conic_properties_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "conic property",
                          {
                              "MPropertiesCircleTRVGenerator",
                              "MPropertiesEllipseTRVGenerator",
                              "MPropertiesHyperbolasTRVGenerator",
                              "MRotatedConicsGenerator",
                          },
                          532);
}
