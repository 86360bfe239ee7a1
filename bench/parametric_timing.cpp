// How long do the polar-equation and parametric topics take? (see
// topic_timing.h)
//
//   parametric_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

int main(int argc, char* argv[])
{
    return runTopicTiming(argc, argv, "polar and parametric",
                          {
                              "MPolarEquationsGenerator",
                              "MParametricEquationsGenerator",
                              "MParametricWordProblemsGenerator",
                          },
                          508);
}
