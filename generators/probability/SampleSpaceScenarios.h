#pragma once

// The experiments of "Sample spaces and The Fundamental Counting Principle":
// one-stage experiments with their sample spaces and wrong sets, two-stage
// experiments whose sample spaces are sets of ordered pairs, and many-stage
// experiments that are only counted. The texts are data a teacher reads,
// used exactly as they stand.

#include "Common/containers/MMathList.h"
#include "object/CString.h"

// One drawn experiment: what a question is made of.
struct MSampleSpaceScenario
{
    CString text;
    // The row, from 1.
    int number = 0;
    // Lines of text items; empty for the many-stage experiments.
    MMathList sampleSpace;
    int outcomes = 0;
    // The drawn numbers of a many-stage experiment (0 where none is drawn).
    int first = 0;
    int second = 0;
};

namespace sample_space {

constexpr int kOneStageRows = 40;
constexpr int kTwoStageRows = 50;
// Rows from this one on pick two of three items without putting the first
// back; their sample spaces are fixed texts.
constexpr int kFirstWithoutReplacementRow = 41;
constexpr int kManyStageRows = 24;

// Whether a row has the second wording (the band instead of the chess club).
bool oneStageHasTwoWordings(int row);
bool twoStageHasTwoWordings(int row);

// The row as it stands (rows outside the table take the nearest one);
// chessClub picks the wording of the rows that have two.
void oneStageScenario(int row, bool chessClub, MSampleSpaceScenario& out);
void twoStageScenario(int row, bool chessClub, MSampleSpaceScenario& out);
// A many-stage row with its numbers n and m (m only where the row has it).
// Every number written in words draws once from the runtime generator.
void manyStageScenario(int row, int n, int m, MSampleSpaceScenario& out);

// Random rows, with their wordings and numbers.
void drawOneStageScenario(MSampleSpaceScenario& out);
void drawTwoStageScenario(MSampleSpaceScenario& out);
void drawManyStageScenario(MSampleSpaceScenario& out);

// The wrong set number `variant` of a row, added to the list: one stage,
// variants 0 to 4 from the row's table, nothing beyond; two stages, the
// row's outcome lists written in the form `variant`.
void oneStageWrongSet(int variant, int row, MMathList& out);
void twoStageWrongSet(int variant, int row, MMathList& out);

// Writes the set of pairs of two outcome lists ("H,T", "1,2,3") in one of
// the layouts: 0 the sample space of the two stages, one line per first
// outcome; 1 to 7 wrong sets made of the same labels; any other form "{(k)}"
// with a random whole number k from 1 to 20. The list is emptied first.
void writeSampleSpace(const CString& first, const CString& second, MMathList& out, int form);

// The number of outcomes a written set shows: one more than its commas, line
// by line (one stage); its pairs, counted by their "(" (two stages).
int outcomesByCommas(const MMathList& space);
int outcomesByPairs(const MMathList& space);

// A many-stage row's template and the kinds of its fills in order: 's' a
// number in words, 'i' a number in digits.
const char* manyStageTemplate(int row);
const char* manyStageFills(int row);
// The smallest and largest values a many-stage row draws for n and for m
// (0 and 0 where it draws no m).
void manyStageRanges(int row, int& nLo, int& nHi, int& mLo, int& mHi);

} // namespace sample_space
