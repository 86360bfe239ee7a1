/*
 * Checks MMathSet: add keeps one element per value, so 2(x+1) counts as 2x+2 while a text object
 * of the same characters stays apart. It also covers take, remove, unite and subtract, including a
 * set applied to itself, the order unite appends in, and intersection following its smaller
 * operand. The helpers build every element from a parsed expression.
 */
#include "Common/MMathObject.h"
#include "Common/containers/MMathSet.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <memory>

namespace math_set_test {

namespace {

MMathObject value(const char* text)
{
    return MMathObject(MExpression(text), 1);
}

MMathSet setOf(std::initializer_list<const char*> texts)
{
    MMathSet set;
    for (const char* t : texts) {
        set.add(value(t));
    }
    return set;
}

TEST(MathSetTest, AddKeepsOneOfEqualElements)
{
    MMathSet set;
    EXPECT_TRUE(set.add(value("2x+2")));
    EXPECT_FALSE(set.add(value("2(x+1)"))) << "equal after simplification";
    EXPECT_TRUE(set.add(MMathObject("2x+2"))) << "a text is another kind";
    EXPECT_EQ(set.getCount(), 2);
    EXPECT_TRUE(set.contains(value("2+2x")));
    // Two elements make 0 and 1 the only valid indices, so an index past either end gives nullptr.
    EXPECT_EQ(set.getAt(2), nullptr);
    EXPECT_EQ(set.getAt(-1), nullptr);
}

TEST(MathSetTest, TakeRemoveSubtractUnite)
{
    MMathSet set = setOf({"1", "2", "3"});
    // The test owns what take returns, so the unique_ptr frees it.
    std::unique_ptr<MMathObject> taken(set.take(value("2")));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(set.getCount(), 2);
    EXPECT_EQ(set.take(value("2")), nullptr);
    EXPECT_TRUE(set.remove(value("3")));
    EXPECT_FALSE(set.remove(value("3")));

    MMathSet self = setOf({"1", "2"});
    self.unite(self);
    EXPECT_EQ(self.getCount(), 2);
    self.subtract(self);
    EXPECT_EQ(self.getCount(), 0);

    MMathSet a = setOf({"1", "2"});
    // Only new elements are appended, in the argument's order, giving 1, 2, 5, 7.
    a.unite(setOf({"2", "5", "1", "7"}));
    ASSERT_EQ(a.getCount(), 4);
    EXPECT_TRUE(*a.getAt(2) == value("5"));
    EXPECT_TRUE(*a.getAt(3) == value("7"));
    a.subtract(setOf({"5", "9"}));
    EXPECT_EQ(a.getCount(), 3);
}

TEST(MathSetTest, IntersectionFollowsTheSmallerSet)
{
    // {3, 2} is the smaller set, so the result reads 3, 2 rather than 2, 3.
    const MMathSet both = MMathSet::intersection(setOf({"1", "2", "3"}), setOf({"3", "2"}));
    ASSERT_EQ(both.getCount(), 2);
    EXPECT_TRUE(*both.getAt(0) == value("3"));
    EXPECT_TRUE(*both.getAt(1) == value("2"));
    EXPECT_EQ(MMathSet::intersection(MMathSet(), setOf({"1"})).getCount(), 0);
    MMathSet copy = both;
    EXPECT_EQ(copy.getCount(), 2);
}

} // namespace

} // namespace math_set_test
