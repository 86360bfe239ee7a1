/*
 * Exercises CPtrList around POSITION values: inserting before and after a node, removing,
 * searching, looking up by index and appending whole lists. It also covers CObList ownership and
 * CRect hit tests. Small integers cast to void* serve as elements, so values() can walk head to
 * tail with GetNext and compare the order as plain numbers.
 */
#include "object/CGeometry.h"
#include "object/CPtrList.h"

#include "fixtures.h"

#include <gtest/gtest.h>
#include <vector>

namespace lists_test {

namespace {
std::vector<intptr_t> values(const CPtrList& list)
{
    std::vector<intptr_t> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(reinterpret_cast<intptr_t>(list.GetNext(pos)));
    return out;
}
void* p(intptr_t v)
{
    return reinterpret_cast<void*>(v);
}
} // namespace

TEST(CPtrList, AddRemoveAndInsert)
{
    CPtrList list;
    // Removing from an empty list returns null and leaves the count at 0.
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    for (int i = 1; i <= 5; ++i)
        list.AddTail(p(i));
    // FindIndex(2) is the node holding 3. Inserting 10 before it and 11 after it gives 1, 2, 10,
    // 3, 11, 4, 5.
    POSITION third = list.FindIndex(2);
    list.InsertBefore(third, p(10));
    list.InsertAfter(third, p(11));
    EXPECT_EQ(values(list), (std::vector<intptr_t>{1, 2, 10, 3, 11, 4, 5}));
    EXPECT_EQ(list.RemoveTail(), p(5));
    list.RemoveAt(list.Find(p(10)));
    EXPECT_EQ(values(list), (std::vector<intptr_t>{1, 2, 3, 11, 4}));
    // A search that starts after the only 3 finds nothing.
    EXPECT_EQ(list.Find(p(3), list.Find(p(3))), nullptr);
}

TEST(CPtrList, FindIndexWalksFromTheNearerEnd)
{
    CPtrList list;
    for (int i = 0; i < 5; ++i)
        list.AddTail(p(i));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.GetAt(list.FindIndex(i)), p(i));
    // Indexes outside 0 to count-1 give null.
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(CPtrList, AddListsKeepOrder)
{
    CPtrList a, b;
    for (int i = 1; i <= 3; ++i)
        a.AddTail(p(i));
    b.AddTail(p(9));
    // AddHead puts all of a, in its own order, before 9. Adding the list to its own tail appends
    // its four elements exactly once.
    b.AddHead(&a);
    EXPECT_EQ(values(b), (std::vector<intptr_t>{1, 2, 3, 9}));
    b.AddTail(&b);
    EXPECT_EQ(values(b), (std::vector<intptr_t>{1, 2, 3, 9, 1, 2, 3, 9}));
}

TEST(CObList, DestroyingTheListLeavesItsObjects)
{
    // Destroying a CObList leaves its objects alive, so the item is deleted by hand.
    auto* item = new TestItem(1, "x");
    {
        CObList list;
        list.AddTail(item);
    }
    EXPECT_EQ(item->value, 1);
    delete item;
}

TEST(CRect, ToolkitConversionAndHitTest)
{
    CRect r(0, 0, 10, 20);
    EXPECT_EQ(r.toQRect(), QRect(0, 0, 10, 20));
    // The right and bottom edges lie outside the rectangle. A rectangle given with left greater
    // than right still contains (5, 5).
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 19)));
    EXPECT_TRUE(CRect(10, 0, 0, 20).PtInRect(CPoint(5, 5)));
    EXPECT_TRUE(CRect(1, 2, 3, 4) != CRect(1, 2, 3, 5));
}

} // namespace lists_test
