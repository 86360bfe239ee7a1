// The inline vector of a term's variables: items on the inline slots and on
// the heap alike survive copying, moving, erasing and growing, and every item
// made is destroyed exactly once.

#include "Common/numbers/MInlineVector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace inline_vector_test {

namespace {

// Counts the items alive; a heap string makes a double destruction or a
// lost item visible to the sanitizers as well.
struct Item
{
    static int alive;
    explicit Item(int v) : text(std::to_string(v) + std::string(24, '.')) { ++alive; }
    Item(const Item& other) : text(other.text) { ++alive; }
    Item(Item&& other) noexcept : text(std::move(other.text)) { ++alive; }
    Item& operator=(const Item&) = default;
    Item& operator=(Item&&) noexcept = default;
    ~Item() { --alive; }
    int value() const { return std::stoi(text); }
    std::string text;
};
int Item::alive = 0;

using Vector = MInlineVector<Item, 2>;

Vector filled(int count)
{
    Vector v;
    for (int i = 0; i < count; ++i)
        v.push_back(Item(i));
    return v;
}

std::vector<int> values(const Vector& v)
{
    std::vector<int> out;
    for (const Item& item : v)
        out.push_back(item.value());
    return out;
}

std::vector<int> range(int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(i);
    return out;
}

class InlineVector : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { EXPECT_EQ(Item::alive, 0); }
};

} // namespace

// 0 to 2 items stay inline, 3 and 9 are on the heap.
INSTANTIATE_TEST_SUITE_P(Sizes, InlineVector, ::testing::Values(0, 1, 2, 3, 9));

TEST_P(InlineVector, CopiesAndMovesKeepTheItems)
{
    const int n = GetParam();
    Vector original = filled(n);
    const Vector copy(original);
    EXPECT_EQ(values(copy), range(n));

    Vector moved(std::move(original));
    EXPECT_EQ(values(moved), range(n));
    EXPECT_TRUE(original.empty());
    original.push_back(Item(7)); // a moved-from vector is usable again
    EXPECT_EQ(values(original), std::vector<int>{7});

    // Assignments onto vectors of every size, copying and moving.
    for (int before : {0, 2, 5}) {
        Vector target = filled(before);
        target = copy;
        EXPECT_EQ(values(target), range(n)) << before;
        Vector other = filled(before);
        other = std::move(target);
        EXPECT_EQ(values(other), range(n)) << before;
        EXPECT_TRUE(target.empty());
    }
    Vector self = filled(n);
    const Vector& alias = self;
    self = alias;
    EXPECT_EQ(values(self), range(n));
}

TEST_P(InlineVector, ErasesAndClears)
{
    const int n = GetParam();
    for (int from = 0; from <= n; ++from) {
        for (int to = from; to <= n; ++to) {
            Vector v = filled(n);
            Item* at = v.erase(v.begin() + from, v.begin() + to);
            EXPECT_EQ(at, v.begin() + from);
            std::vector<int> expected = range(n);
            expected.erase(expected.begin() + from, expected.begin() + to);
            EXPECT_EQ(values(v), expected) << from << ".." << to;
        }
    }
    Vector v = filled(n);
    v.clear();
    EXPECT_TRUE(v.empty());
    v.push_back(Item(4));
    EXPECT_EQ(values(v), std::vector<int>{4});
}

TEST(InlineVectorGrowth, PushingItsOwnItemWhileGrowing)
{
    {
        Vector v = filled(2);
        // The inline slots are full: the item pushed lives in the old room.
        v.push_back(v[0]);
        v.push_back(v[2]);
        v.push_back(v[1]);
        EXPECT_EQ(values(v), (std::vector<int>{0, 1, 0, 0, 1}));
        v.reserve(40);
        EXPECT_EQ(values(v), (std::vector<int>{0, 1, 0, 0, 1}));
    }
    EXPECT_EQ(Item::alive, 0);
}

} // namespace inline_vector_test
