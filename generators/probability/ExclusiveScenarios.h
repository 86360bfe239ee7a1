#pragma once

#include "generators/probability/StoryScenario.h"

// The stories of "Mutually exclusive events, word problems": one random
// pick, then a compound "or" event. Eleven stories name two outcomes that
// cannot happen together; eight name two that can.

// The number of stories of a kind: 11 mutually exclusive, 8 overlapping.
int exclusiveScenarioCount(bool exclusive);

// Draws story `number` of the kind (clamped into 1 to the kind's count):
// its counts, its text with every number in words, and the probability of
// its "or" event as a sum of quotients or one quotient, unsimplified. The
// code is the story's code and the signature its four numbers. A draw
// whose two outcomes could not be told apart within a bound is marked
// failed.
MStoryDraw drawExclusiveScenario(bool exclusive, int number);

// The story templates of the mutually exclusive stories 1 to 11, of the
// overlapping die, numbered-item and two-kind stories (1 to 8, the numbered
// items in their comparison form first, then their parity form), and the
// four event sentences of the two-kind stories 3 to 8, for the tests that
// pin the texts.
const char* exclusiveStoryTemplate(int number);
const char* overlappingStoryTemplate(int number);
const char* numberedItemsParityTemplate();
const char* eventSentence(int story, int index);
