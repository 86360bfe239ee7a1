/*
 * Supplies the shared pieces of the counting topics: fixed item sets, (n, r) sizes drawn per
 * slider index, recursive enumeration of permutations and combinations, their split into display
 * columns, and wrong answers built from a listing or near a count. A listing goes from itemSet
 * through permutationColumns or combinationColumns, then either straight to columnsToList or first
 * through listingWithGaps for a wrong answer. Randomness comes only from the Random helpers; the
 * functions here keep no state of their own between calls.
 */
#include "generators/probability/CountingMachinery.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <climits>

namespace counting {

namespace {

// Row draw - 1 holds set number draw, and kKinds is indexed the same way, so the two tables must
// keep their rows in step.
const char* const kSets[kItemSetCount][6] = {
    {"1", "2", "3", "4", "5", "6"},
    {"4", "5", "6", "7", "8", "9"},
    {"A", "B", "C", "D", "E", "F"},
    {"T", "V", "W", "X", "Y", "Z"},
    {"\u263A", "\u263C", "\u2665", "\u25B2", "\u25A0", "\u2605"},
};
const int kKinds[kItemSetCount] = {1, 1, 2, 2, 3};

// Draws for a wrong count before the question is made anew.
constexpr int kNearbyDraws = 200;

} // namespace

QStringList itemSet(int draw)
{
    // Any out-of-range draw, including 0, falls back to set 1 instead of failing.
    if (draw < 1 || draw > kItemSetCount)
        draw = 1;
    QStringList items;
    for (const char* item : kSets[draw - 1])
        items << QString::fromUtf8(item);
    return items;
}

int itemSetKind(int draw)
{
    return draw >= 1 && draw <= kItemSetCount ? kKinds[draw - 1] : 1;
}

int drawItemSet()
{
    return randomInt(1, kItemSetCount);
}

ListingSize drawListingSize(int index, bool combinations)
{
    switch (index) {
    case 0:
        if (combinations) {
            // The weights passed differ between the two branches, so combinations and permutations
            // favour the three sizes differently; any pick beyond 1 lands on (3, 3).
            const int pick = randomWeightedIndex(10, 80);
            return pick == 0   ? ListingSize{2, 2}
                   : pick == 1 ? ListingSize{3, 2}
                               : ListingSize{3, 3};
        } else {
            const int pick = randomWeightedIndex(20, 40);
            return pick == 0   ? ListingSize{2, 2}
                   : pick == 1 ? ListingSize{3, 2}
                               : ListingSize{3, 3};
        }
    case 1:
        return {4, 2};
    case 2:
        if (combinations) {
            const int pick = randomWeightedIndex(45, 10);
            return pick == 0   ? ListingSize{4, 3}
                   : pick == 1 ? ListingSize{4, 4}
                               : ListingSize{5, 2};
        } else {
            // Permutations give the three sizes an equal chance instead of a weighted pick.
            const int third = randomInt(1, 3);
            return third == 1   ? ListingSize{4, 3}
                   : third == 2 ? ListingSize{4, 4}
                                : ListingSize{5, 2};
        }
    default:
        return {6, 2};
    }
}

QStringList allPermutations(const QStringList& lines, int r)
{
    QStringList out;
    for (int i = 0; i < lines.size(); ++i) {
        // With r of 1 or less each line stands alone; otherwise each line is prefixed to every
        // arrangement of r - 1 of the remaining lines. For A, B, C and r = 2 this yields AB, AC,
        // BA, BC, CA, CB, grouped by first line.
        if (r < 2) {
            out << lines[i];
            continue;
        }
        QStringList rest = lines;
        rest.removeAt(i);
        for (const QString& tail : allPermutations(rest, r - 1))
            out << lines[i] + tail;
    }
    return out;
}

QStringList allCombinations(const QStringList& lines, int r)
{
    QStringList out;
    // r equal to the line count has exactly one selection, all lines joined; r above it has none,
    // so the list comes back empty.
    if (r >= lines.size()) {
        if (r == lines.size())
            out << lines.join(QString());
        return out;
    }
    QStringList working = lines;
    // Only the first size - r + 1 lines can start a selection that still has r - 1 lines after it.
    // For A, B, C, D and r = 2: A with B, C, D, then B with C, D, then C with D, six in all.
    const int rounds = lines.size() - r + 1;
    for (int i = 0; i < rounds; ++i) {
        if (r < 2) {
            out << lines[i];
            continue;
        }
        // takeFirst shrinks working each round, so later lines combine only with lines after them
        // and no selection appears again in another order.
        const QString taken = working.takeFirst();
        for (const QString& tail : allCombinations(working, r - 1))
            out << taken + tail;
    }
    return out;
}

QList<QStringList> permutationColumns(const QStringList& items, int n, int r)
{
    const QStringList all = allPermutations(items.mid(0, n), r);
    QList<QStringList> columns;
    // Permutations come out grouped by first item in groups of equal size, so dividing by n cuts
    // at group boundaries: n = 3, r = 2 gives six, two per column.
    const int perColumn = n > 0 ? all.size() / n : 0;
    for (int j = 0; j < n && perColumn > 0; ++j)
        columns << all.mid(j * perColumn, perColumn);
    return columns;
}

QList<QStringList> combinationColumns(const QStringList& items, int n, int r)
{
    const QStringList all = allCombinations(items.mid(0, n), r);
    // For n = 4, r = 2 the six combinations fill two columns of three.
    const int perColumn = n <= 2 ? 1 : n - 1;
    QList<QStringList> columns;
    for (int at = 0; at < all.size(); at += perColumn)
        columns << all.mid(at, perColumn);
    return columns;
}

MMathList columnsToList(const QList<QStringList>& columns)
{
    MMathList list;
    for (int j = 0; j < columns.size(); ++j) {
        if (j > 0)
            list.add(MMathObject("    "));
        MVerticalList column;
        for (const QString& line : columns[j])
            column.addLine(MMathObject(CString(line)));
        list.add(MMathObject(column));
    }
    return list;
}

QList<QStringList> listingWithGaps(const QList<QStringList>& columns)
{
    QList<QStringList> copy = columns;
    if (copy.isEmpty())
        return copy;
    // With exactly two columns the last one is always dropped; otherwise half the time a whole
    // column goes, else row index b, drawn from the first column's length, is removed from every
    // column long enough to have it.
    if (copy.size() == 2 || randomChance(50)) {
        copy.removeLast();
        return copy;
    }
    const int b = randomInt(0, copy.first().size() - 1);
    for (QStringList& column : copy)
        if (b < column.size())
            column.removeAt(b);
    return copy;
}

MMathList listingQuestion(const QStringList& items, int n, int r, bool withTaken)
{
    MMathList question;
    for (int i = 0; i < n && i < items.size(); ++i) {
        if (i > 0)
            question.add(MMathObject(", "));
        question.add(MMathObject(CString(items[i])));
    }
    if (withTaken) {
        // The count r is spelled out and lowercased so it reads inside the sentence.
        CString words = numberToWords(formatInteger(r, false));
        words.MakeLower();
        question.add(MMathObject(CString(", taken ") + words + " at a time"));
    }
    return question;
}

bool nearbyCount(int value, int m, int step, int& result)
{
    // Additive branch: spread is half the value held to 5 through 1000000, so a value of 120 gives
    // candidates from 60 to 180.
    if (randomChance(40)) {
        int spread = value / 2;
        if (spread > 1000000)
            spread = 1000000;
        if (spread < 5)
            spread = 5;
        for (int draw = 0; draw < kNearbyDraws; ++draw) {
            const qint64 candidate = qint64(value) + randomInt(-spread, spread, true);
            // Candidates are formed in 64 bits so value plus spread cannot overflow; those outside
            // the range are redrawn, and a positive value never gets a non-positive wrong count.
            if (candidate < -1000000 || candidate > INT_MAX)
                continue;
            if (value >= 1 && candidate < 1)
                continue;
            int a = int(candidate);
            // A value ending in 0 usually has its candidate rounded to a multiple of step; the
            // rounded result is used only if it fits in an int.
            if (value % 10 == 0 && randomChance(92)) {
                const double rounded = roundToMultiple(double(a), double(step));
                if (rounded <= double(INT_MAX) && rounded >= double(INT_MIN))
                    a = int(rounded);
            }
            result = a;
            return true;
        }
        return false;
    }
    // Otherwise half the time the value is divided, truncating, by a low-biased integer from 2 to
    // m; the rest of the time it is multiplied by one, with products outside the int range
    // redrawn.
    if (randomChance(50)) {
        const int divisor = randomIntLowBiased(2, m);
        result = divisor != 0 ? value / divisor : value;
        return true;
    }
    for (int draw = 0; draw < kNearbyDraws; ++draw) {
        const int factor = randomIntLowBiased(2, m);
        const qint64 product = qint64(value) * qint64(factor);
        if (product > INT_MAX || product < INT_MIN)
            continue;
        result = int(product);
        return true;
    }
    return false;
}

int rescaledSize(int size, int currentMax, int newMax)
{
    // A non-positive old maximum gives no ratio, so the size is only clamped.
    if (currentMax <= 0)
        return qBound(0, size, newMax);
    // Keeps the proportion: size 5 of a maximum of 10, rescaled to a maximum of 4, gives 2.
    const int scaled = roundToInt(double(size) * double(newMax) / double(currentMax));
    return qBound(0, scaled, newMax);
}

CString listingSizeLabel(int index)
{
    // Indices match the cases of drawListingSize; 3 and above share the last label.
    switch (index) {
    case 0:
        return "1 - 9";
    case 1:
        return "10 - 19";
    case 2:
        return "20 - 29";
    default:
        return "30+";
    }
}

} // namespace counting
