#pragma once

#include "generators/probability/StoryScenario.h"

// The stories of "Independent and dependent events, word problems": runs of
// two trials (19 independent, 16 dependent) and of more than two (17 and
// 14), each naming one outcome of every trial. Picks with replacement are
// independent, picks without it dependent.

// The number of stories of a group.
int independenceScenarioCount(bool dependent, bool moreThanTwo);

// The template of story `number` (1 to the group's count); empty outside.
const char* independenceScenarioTemplate(bool dependent, bool moreThanTwo, int number);

// Draws the counts of story `number` of the group (clamped into 1 to the
// group's count), writes them in words and builds the probability of the
// story's outcome, unsimplified. The code is the story's number; the
// signature holds its two values, then 0 and 0.
MStoryDraw drawIndependenceScenario(bool dependent, bool moreThanTwo, int number);
