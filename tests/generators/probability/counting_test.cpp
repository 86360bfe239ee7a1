// The counting machinery: enumerations and their columns, the listing
// question, the wrong counts near an answer, and the size slider's rescale.

#include "generators/probability/CountingMachinery.h"
#include "probability_support.h"

#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace counting_test {

using namespace counting;

TEST(CountingMachinery, EnumerationsInOrder)
{
    // With the first three items taken two at a time there are 3 × 2 = 6 permutations. They are
    // listed in lexicographic order of positions, so the first item leads ("12", "13") before the
    // second. Combinations of four taken two give 4C2 = 6. When r equals n there is exactly one
    // combination.
    const QStringList items = {"1", "2", "3", "4"};
    EXPECT_EQ(allPermutations(items.mid(0, 3), 2),
              QStringList({"12", "13", "21", "23", "31", "32"}));
    EXPECT_EQ(allCombinations(items, 2), QStringList({"12", "13", "14", "23", "24", "34"}));
    EXPECT_EQ(allCombinations(items.mid(0, 3), 3), QStringList({"123"}));
    // Every k-permutation and k-combination, each once, of every size.
    const QStringList six = itemSet(3);
    // For each n up to 6 and r up to n, the listed counts must equal the closed forms.
    // Permutations must hold no duplicates. Each combination's characters must already be in
    // ascending order, so no combination appears in a reordered form.
    for (int n = 1; n <= 6; ++n)
        for (int r = 1; r <= n; ++r) {
            const QStringList perms = allPermutations(six.mid(0, n), r);
            const QStringList combs = allCombinations(six.mid(0, n), r);
            EXPECT_EQ(perms.size(), exactPermutations(n, r)) << n << r;
            EXPECT_EQ(combs.size(), exactCombinations(n, r)) << n << r;
            // Building a std::set drops repeats, so equal sizes mean every permutation string is
            // distinct.
            EXPECT_EQ(int(std::set<QString>(perms.begin(), perms.end()).size()), perms.size());
            for (const QString& c : combs) {
                QString sorted = c;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted, c);
            }
        }
}

TEST(CountingMachinery, Columns)
{
    const QStringList items = itemSet(1);
    // 4P3 = 24 lines split into four columns of 6. Column j holds exactly the permutations that
    // begin with item j.
    const QList<QStringList> perms = permutationColumns(items, 4, 3);
    ASSERT_EQ(perms.size(), 4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(perms[j].size(), 6);
        for (const QString& line : perms[j])
            EXPECT_TRUE(line.startsWith(items[j]));
    }
    // 4C2 = 6 lines fill two columns of three. 2C2 = 1 line makes a single column, and 2P2 = 2
    // lines make one column per leading item.
    EXPECT_EQ(combinationColumns(items, 4, 2),
              (QList<QStringList>{{"12", "13", "14"}, {"23", "24", "34"}}));
    EXPECT_EQ(combinationColumns(items, 2, 2), (QList<QStringList>{{"12"}}));
    EXPECT_EQ(permutationColumns(items, 2, 2), (QList<QStringList>{{"12"}, {"21"}}));
    // The remainder goes to the last column: 10 lines in columns of 4.
    const QList<QStringList> five = combinationColumns(items, 5, 2);
    ASSERT_EQ(five.size(), 3);
    EXPECT_EQ(five[2].size(), 2);
    // Four spaces between columns.
    const MMathList shown = columnsToList(perms);
    EXPECT_EQ(shown.getCount(), 7);
    EXPECT_EQ(columnsOf(shown), perms);
}

TEST(CountingMachinery, ListingQuestionAndLabels)
{
    // Both the flag and the ratio of r to n differ between these two calls. Here "taken two at a
    // time" spells r as a word, while the 3-of-3 call with false lists only the items.
    EXPECT_EQ(listingQuestion(itemSet(1), 4, 2, true).plainText().toQString(),
              QStringLiteral("1, 2, 3, 4, taken two at a time"));
    EXPECT_EQ(listingQuestion(itemSet(3), 3, 3, false).plainText().toQString(),
              QStringLiteral("A, B, C"));
    // One label per slider index 0 to 3, so an index outside 0..3 is not exercised here.
    const char* labels[] = {"1 - 9", "10 - 19", "20 - 29", "30+"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(listingSizeLabel(i), CString(labels[i]));
    EXPECT_EQ(itemSetKind(5), 3);
    EXPECT_EQ(itemSet(5).size(), 6);
}

TEST(CountingMachinery, ListingSizesOfEachIndex)
{
    // The seed is fixed and there are 600 draws per index. The expected sets are exact, so a new
    // (n, r) pair or a pair that is never drawn both fail, for combinations and permutations
    // alike.
    runtimeSrand(11);
    for (bool combinations : {true, false}) {
        std::set<std::pair<int, int>> seen[4];
        for (int i = 0; i < 600; ++i)
            for (int index = 0; index < 4; ++index) {
                const ListingSize s = drawListingSize(index, combinations);
                seen[index].insert({s.n, s.r});
            }
        EXPECT_EQ(seen[0], (std::set<std::pair<int, int>>{{2, 2}, {3, 2}, {3, 3}}));
        EXPECT_EQ(seen[1], (std::set<std::pair<int, int>>{{4, 2}}));
        EXPECT_EQ(seen[2], (std::set<std::pair<int, int>>{{4, 3}, {4, 4}, {5, 2}}));
        EXPECT_EQ(seen[3], (std::set<std::pair<int, int>>{{6, 2}}));
    }
}

TEST(CountingMachinery, NearbyCounts)
{
    // Seeded so the 3000 draws are repeatable. The answer itself (1) must never come back.
    runtimeSrand(12);
    // An answer of 1 spreads to 2..6, or is divided to 0, or multiplied to
    // 2..m.
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int a = -1;
        ASSERT_TRUE(nearbyCount(1, 5, 5, a));
        seen.insert(a);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3, 4, 5, 6}));
    // The largest counts with long words never leave the int range.
    for (int i = 0; i < 3000; ++i) {
        int a = -1;
        // nearbyCount may decline (returns false); only accepted values are checked, and they must
        // be positive and differ from the answer.
        if (nearbyCount(479001600, 12, 10, a)) {
            EXPECT_GE(a, 1);
            EXPECT_NE(a, 479001600);
        }
    }
}

TEST(CountingMachinery, SliderRescale)
{
    struct Case
    {
        int size, from, to, expected;
    };
    // Each expected value is consistent with size × to / from rounded to nearest. For example,
    // 4·3/9 ≈ 1.33 gives 1 and 5·3/9 ≈ 1.67 gives 2. Going the other way, 1·9/3 = 3, while 0 stays
    // 0 and an unchanged range keeps 6.
    const Case cases[] = {{4, 9, 3, 1}, {5, 9, 3, 2}, {8, 9, 3, 3}, {9, 9, 3, 3},
                          {1, 3, 9, 3}, {3, 3, 9, 9}, {6, 9, 9, 6}, {0, 9, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rescaledSize(c.size, c.from, c.to), c.expected) << c.size << " " << c.from;
}

} // namespace counting_test
