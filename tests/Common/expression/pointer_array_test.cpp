/*
 * Tests MPointerArray, a growable list of MExpression pointers that starts in two inline slots and
 * moves to heap storage when it outgrows them. The tests cover growth, copy and move, and
 * removing, replacing and reordering items. They also cover the calls that delete items or rebuild
 * them into new expression nodes. Tests that only rearrange pointers keep the objects alive in an
 * Owned. Tests whose calls delete or restructure items build them with leaf and finish with
 * deleteAll.
 */
#include "Common/expression/MExpression.h"
#include "Common/expression/MPointerArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pointer_array_test {

namespace {

// Returns a fresh heap node that the caller must free, either through Owned or through an array's
// delete calls.
MExpression* leaf(const char* text)
{
    return new MExpression(text);
}

// Builds base ^ exponent as a Power node with two children.
MExpression* power(MExpression* base, MExpression* exponent)
{
    return new MExpression(MExpression::Power, base, exponent);
}

// Owns what an array points to, so that tests that only rearrange pointers
// free everything at the end.
struct Owned
{
    // Owned is declared before the arrays in each test, so the arrays are destroyed first and
    // never hold dangling pointers while alive.
    std::vector<std::unique_ptr<MExpression>> nodes;
    MExpression* make(const char* text)
    {
        nodes.emplace_back(leaf(text));
        return nodes.back().get();
    }
};

// Copies the pointers out through count() and at() so that whole arrays can be compared with
// EXPECT_EQ.
std::vector<MExpression*> itemsOf(const MPointerArray& array)
{
    std::vector<MExpression*> items;
    for (int i = 0; i < array.count(); ++i)
        items.push_back(array.at(i));
    return items;
}

TEST(PointerArray, KeepsTwoItemsInlineAndMovesTheThirdToTheHeap)
{
    Owned owned;
    MPointerArray array;
    EXPECT_EQ(array.capacity(), 2);
    MExpression* a = owned.make("a");
    MExpression* b = owned.make("b");
    MExpression* c = owned.make("c");
    // append returns the index the item landed at.
    EXPECT_EQ(array.append(a), 0);
    EXPECT_EQ(array.append(b), 1);
    EXPECT_TRUE(array.usesInlineSlots());
    EXPECT_EQ(array.append(c), 2);
    EXPECT_FALSE(array.usesInlineSlots());
    // Capacity goes 2 inline, then 6 on the third append, then 10 on the seventh, which fits
    // growth by four slots at a time.
    EXPECT_EQ(array.capacity(), 6);
    EXPECT_EQ(itemsOf(array), (std::vector<MExpression*>{a, b, c}));
    for (int i = 0; i < 4; ++i)
        array.append(a);
    EXPECT_EQ(array.capacity(), 10);
    // Both a negative index and an index equal to count() read as nullptr rather than failing.
    EXPECT_EQ(array.at(-1), nullptr);
    EXPECT_EQ(array.at(array.count()), nullptr);
}

TEST(PointerArray, CopiesShallowlyAndMovesLeaveTheSourceReusable)
{
    Owned owned;
    MPointerArray heap;
    for (const char* t : {"a", "b", "c"})
        heap.append(owned.make(t));
    const MPointerArray copy(heap);
    EXPECT_EQ(itemsOf(copy), itemsOf(heap));
    // The copy of a three-item heap array gets capacity 3, exactly its count, not the source's 6.
    EXPECT_EQ(copy.capacity(), 3);

    MPointerArray small;
    small.append(owned.make("d"));
    // The move is checked from a heap source and from an inline source. Either way the source must
    // come back empty, inline, with capacity 2, and able to take appends.
    for (MPointerArray* source : {&heap, &small}) {
        const std::vector<MExpression*> before = itemsOf(*source);
        MPointerArray moved(std::move(*source));
        EXPECT_EQ(itemsOf(moved), before);
        EXPECT_EQ(source->count(), 0);
        EXPECT_EQ(source->capacity(), 2);
        EXPECT_TRUE(source->usesInlineSlots());
        source->append(owned.make("e"));
        EXPECT_EQ(source->count(), 1);

        MPointerArray target;
        target.append(owned.make("f"));
        // Move assignment drops the target's own item "f", so only the moved items remain.
        target = std::move(moved);
        EXPECT_EQ(itemsOf(target), before);
        EXPECT_EQ(moved.count(), 0);
        EXPECT_EQ(moved.capacity(), 2);
    }
}

TEST(PointerArray, RemovesReplacesAndCompacts)
{
    Owned owned;
    MExpression* a = owned.make("a");
    MExpression* b = owned.make("b");
    MExpression* c = owned.make("c");
    MPointerArray array;
    for (MExpression* p : {a, b, a, c})
        array.append(p);
    EXPECT_TRUE(array.removeItem(a)); // only the first of the two
    EXPECT_EQ(itemsOf(array), (std::vector<MExpression*>{b, a, c}));
    EXPECT_FALSE(array.removeItem(owned.make("z")));
    // The array holds three items here, so index 3 is out of range and removeAt reports false.
    EXPECT_FALSE(array.removeAt(3));
    EXPECT_EQ(array.replaceAt(5, a), nullptr);
    EXPECT_EQ(array.replaceAt(0, c), b);
    // Trace: after replaceAt the array is [c, a, c]. clearAt(1) blanks the middle slot, clearAt(9)
    // is out of range and changes nothing, and compact closes the gap to give [c, c].
    array.clearAt(1);
    array.clearAt(9);
    array.compact();
    EXPECT_EQ(itemsOf(array), (std::vector<MExpression*>{c, c}));

    MPointerArray other;
    other.assign(array);
    // Appending an array to itself copies only the items it had before the call, so two become
    // four rather than looping.
    other.appendAll(other);
    EXPECT_EQ(itemsOf(other), (std::vector<MExpression*>{c, c, c, c}));
}

TEST(PointerArray, MovesItemsToTheFrontAndBack)
{
    struct Case
    {
        const char* name;
        bool front;
        int index;
        std::vector<int> order;
    };
    // moveToFront(2) on [0,1,2,3] lifts item 2 out and gives [2,0,1,3]. moveToBack(1) gives
    // [0,2,3,1]. Out-of-range indexes and items already in place leave the order unchanged.
    const Case cases[] = {
        {"front 2", true, 2, {2, 0, 1, 3}},   {"front 0", true, 0, {0, 1, 2, 3}},
        {"front -1", true, -1, {0, 1, 2, 3}}, {"front 4", true, 4, {0, 1, 2, 3}},
        {"back 1", false, 1, {0, 2, 3, 1}},   {"back 3", false, 3, {0, 1, 2, 3}},
        {"back -1", false, -1, {0, 1, 2, 3}},
    };
    Owned owned;
    std::vector<MExpression*> items;
    for (const char* t : {"a", "b", "c", "d"})
        items.push_back(owned.make(t));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MPointerArray array;
        for (MExpression* p : items)
            array.append(p);
        if (c.front)
            array.moveToFront(c.index);
        else
            array.moveToBack(c.index);
        std::vector<MExpression*> expected;
        for (int i : c.order)
            expected.push_back(items[i]);
        EXPECT_EQ(itemsOf(array), expected);
    }
}

TEST(PointerArray, DeletesItsItemsOnlyWhenAsked)
{
    MPointerArray array;
    array.append(leaf("a"));
    array.append(leaf("b"));
    array.append(leaf("c"));
    // deleteAt frees "b" and shifts "c" down to index 1. That leaves two items, so index 2 is then
    // out of range.
    EXPECT_TRUE(array.deleteAt(1));
    EXPECT_FALSE(array.deleteAt(2));
    EXPECT_EQ(array.at(1)->plainText(), "c");
    array.deleteAll();
    EXPECT_EQ(array.count(), 0);
}

// The children of the spliced node end up owned through this array alone: the
// sanitizer build reports a leak or a second delete if the shell is kept.
TEST(PointerArray, SplicesAChildsChildrenAndDeletesItsShell)
{
    MPointerArray array;
    array.append(leaf("a"));
    array.append(new MExpression(MExpression::Sum, leaf("b"), leaf("c")));
    array.append(leaf("d"));
    // The Sum at index 1 is replaced in place by its two children, so the count goes from 3 to 4
    // with the original order kept.
    array.spliceChildren(1);
    ASSERT_EQ(array.count(), 4);
    const char* expected[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(array.at(i)->plainText(), expected[i]);

    // A child without children is removed (and deleted).
    array.append(new MExpression(MExpression::Sum, nullptr));
    array.spliceChildren(4);
    EXPECT_EQ(array.count(), 4);
    // Index 7 is past the end, so the call changes nothing.
    array.spliceChildren(7);
    EXPECT_EQ(array.count(), 4);
    array.deleteAll();
}

TEST(PointerArray, DropsUnitFactorsAndUnwrapsFirstPowers)
{
    MPointerArray array;
    array.append(leaf("1"));
    array.append(power(leaf("x"), leaf("0")));
    array.append(power(leaf("0"), leaf("0")));
    array.append(leaf("y"));
    array.append(new MExpression(MExpression::Power, leaf("z")));
    // From the five items, the literal 1 and x^0 are dropped. 0^0 and the one-child Power survive.
    // The call returns true because it changed something.
    EXPECT_TRUE(array.removeUnitFactors());
    ASSERT_EQ(array.count(), 3);
    EXPECT_EQ(array.at(0)->plainText(), "0 ^ 0"); // 0^0 stays
    EXPECT_EQ(array.at(1)->plainText(), "y");
    EXPECT_EQ(array.at(2)->nodeType(), MExpression::Power); // one child: kept
    // A second pass finds nothing to drop and returns false.
    EXPECT_FALSE(array.removeUnitFactors());

    array.append(power(leaf("w"), leaf("1")));
    // w^1 at index 3 is replaced by its base as a plain term node.
    EXPECT_TRUE(array.unwrapFirstPowers());
    EXPECT_EQ(array.at(3)->nodeType(), MExpression::TermNode);
    EXPECT_EQ(array.at(3)->plainText(), "w");
    EXPECT_FALSE(array.unwrapFirstPowers());
    array.deleteAll();
}

TEST(PointerArray, ToProductMovesTheItemsOutInEveryCase)
{
    MPointerArray empty;
    // An empty array yields a new node equal to 1.
    std::unique_ptr<MExpression> one(empty.toProduct());
    EXPECT_TRUE(one->equalsInteger(1));

    MPointerArray single;
    MExpression* x = leaf("x");
    single.append(x);
    std::unique_ptr<MExpression> same(single.toProduct());
    // A single item is handed back as the same pointer rather than wrapped in a Product.
    EXPECT_EQ(same.get(), x);
    EXPECT_EQ(single.count(), 0);

    MPointerArray several;
    for (const char* t : {"2", "x", "y"})
        several.append(leaf(t));
    std::unique_ptr<MExpression> product(several.toProduct());
    EXPECT_EQ(several.count(), 0);
    EXPECT_EQ(product->nodeType(), MExpression::Product);
    // The new Product takes all three items as children and is marked NotSimplified.
    EXPECT_EQ(product->state(), MExpression::NotSimplified);
    EXPECT_EQ(product->childCount(), 3);
    EXPECT_EQ(product->plainText(), "2 * x * y");
}

TEST(PointerArray, NegatesTheFirstTermOrPutsMinusOneInFront)
{
    MPointerArray withTerm;
    withTerm.append(new MExpression(MExpression::Sum, leaf("a"), leaf("b")));
    withTerm.append(leaf("2"));
    withTerm.append(leaf("x"));
    // The leading Sum is skipped. The first term node, "2", is negated in place to -2, so no item
    // is added.
    EXPECT_TRUE(withTerm.negateProduct());
    EXPECT_EQ(withTerm.count(), 3);
    EXPECT_TRUE(withTerm.at(1)->equalsInteger(-2));
    EXPECT_EQ(withTerm.at(2)->plainText(), "x");
    withTerm.deleteAll();

    MPointerArray withoutTerm;
    withoutTerm.append(new MExpression(MExpression::Sum, leaf("a"), leaf("b")));
    withoutTerm.append(power(leaf("x"), leaf("2")));
    // With no term node to negate, a -1 is put in front, so two items become three.
    EXPECT_TRUE(withoutTerm.negateProduct());
    ASSERT_EQ(withoutTerm.count(), 3);
    EXPECT_TRUE(withoutTerm.at(0)->equalsInteger(-1));
    EXPECT_EQ(withoutTerm.at(1)->nodeType(), MExpression::Sum);
    withoutTerm.deleteAll();
}

} // namespace

} // namespace pointer_array_test
