#pragma once

#include "Common/containers/MMathList.h"
#include "object/CString.h"

#include <QList>
#include <QStringList>

// What the counting topics (combinations and permutations) share: the item
// sets, the listing sizes, the enumerations and their column layout, the
// wrong answers near a count and the size slider's rescaling.

namespace counting {

// The five item sets, six one-character texts each; kind 1 numbers, 2
// letters, 3 symbols.
constexpr int kItemSetCount = 5;
QStringList itemSet(int draw);
int itemSetKind(int draw);

// Draws one of the five sets (1 to 5, equally likely).
int drawItemSet();

// (n, r) of a listing problem for the slider index; combinations or
// permutations.
struct ListingSize
{
    int n = 0;
    int r = 0;
};
ListingSize drawListingSize(int index, bool combinations);

// Every arrangement of r of the lines, in order of the lines' positions
// (each line a text; an arrangement is the texts side by side).
QStringList allPermutations(const QStringList& lines, int r);
// Every selection of r of the lines, in order of position.
QStringList allCombinations(const QStringList& lines, int r);

// The permutations of the first n items taken r, cut into n columns (column
// j holds those beginning with item j).
QList<QStringList> permutationColumns(const QStringList& items, int n, int r);
// The combinations of the first n items taken r, in columns of n - 1 lines
// (1 line for n of 2 or less); the last column holds the remainder.
QList<QStringList> combinationColumns(const QStringList& items, int n, int r);

// A listing as an answer: the columns side by side, four spaces between.
MMathList columnsToList(const QList<QStringList>& columns);

// The second wrong answer of a listing: a copy with some arrangements
// missing (the last column, or one line of every column).
QList<QStringList> listingWithGaps(const QList<QStringList>& columns);

// The question of a listing: the first n items with commas, then ", taken
// <r in words> at a time" when withTaken is set.
MMathList listingQuestion(const QStringList& items, int n, int r, bool withTaken);

// A wrong count near value for the size m and the rounding step: false when
// no candidate in range was found within the bounded draws (the caller
// restarts the question). The product is taken in 64 bits, and one above the
// int range is drawn again.
bool nearbyCount(int value, int m, int step, int& result);

// The position of the size slider kept in proportion when its maximum
// changes to newMax.
int rescaledSize(int size, int currentMax, int newMax);

// The size label of the listing mode for a slider index ("1 - 9" ...).
CString listingSizeLabel(int index);

} // namespace counting
