#pragma once

#include <QtGlobal>

class MExpression;

// The children array of an expression node: plain pointers in order, with two
// slots inside the array itself so that nodes of one or two children allocate
// nothing. A third item moves the array to a heap block; the block grows by 4
// slots when append() finds it full (by half its size once it holds more than
// 16, so that a sum built term by term is not copied once per four terms), to
// exactly the size needed in reserve(), assign() and appendAll(), and never
// shrinks.
//
// Ownership: the array never copies the pointed-to expressions and its
// destructor does not delete them; the node that holds the array owns them.
// Only deleteAll(), deleteAt(), removeUnitFactors(), spliceChildren() and
// unwrapFirstPowers() delete items, as each says below. Items may be null
// between clearAt() and compact(); every other operation expects non-null
// items.
class MPointerArray
{
public:
    // The hottest members are inline: every node of every copied tree makes
    // an array, fills it and drops it.
    MPointerArray() : m_capacity(2), m_count(0), m_items(m_inline), m_inline{nullptr, nullptr} {}
    // A shallow copy: the pointers, not the expressions. A copy of more than
    // two items gets a heap block of exactly that many slots.
    MPointerArray(const MPointerArray& other);
    // Takes the other's items (its heap block, or copies of its inline
    // slots); the other is left empty on its inline slots.
    MPointerArray(MPointerArray&& other) noexcept;
    MPointerArray& operator=(MPointerArray&& other) noexcept;
    // Copying pointers into an existing array is assign(), spelled out.
    MPointerArray& operator=(const MPointerArray&) = delete;
    // Frees a heap block; the items are not deleted.
    ~MPointerArray()
    {
        if (!usesInlineSlots()) {
            freeBlock(m_items);
        }
    }

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }
    // True while the items live in the two slots inside the array.
    bool usesInlineSlots() const { return m_items == m_inline; }

    // The item, or null when index is outside 0..count()-1. Inline: every
    // walk over a tree's children goes through it.
    MExpression* at(int index) const
    {
        return index < 0 || index >= m_count ? nullptr : m_items[index];
    }

    // Stores the pointer after the last item, growing by 4 slots when full;
    // returns its index.
    int append(MExpression* item)
    {
        if (m_count == m_capacity) {
            growByOne();
        }
        m_items[m_count] = item;
        return m_count++;
    }
    // Grows to count() + other.count(), then appends other's pointers.
    void appendAll(const MPointerArray& other);
    // This array's pointers become other's (growing when needed).
    void assign(const MPointerArray& other);
    // Makes room for n slots; the buffer moves to or grows on the heap.
    void reserve(int n)
    {
        if (m_capacity < n) {
            growTo(n);
        }
    }

    // count() becomes 0; the buffer and the pointed-to objects stay.
    void clear();
    // Deletes every item, from the last to the first, and empties the array.
    void deleteAll();
    // Removes the first slot holding p, closing the gap; false when p is not
    // held.
    bool removeItem(MExpression* p);
    // Removes the slot at index, closing the gap; false when out of range.
    bool removeAt(int index);
    // Deletes the item at index and removes its slot; false when out of range.
    bool deleteAt(int index);
    // Stores p at index and returns the pointer that was there; null (and
    // nothing stored) when index is out of range.
    MExpression* replaceAt(int index, MExpression* p);
    // Sets the slot to null when index is in range.
    void clearAt(int index);
    // Removes the null slots, keeping the order of the others.
    void compact();

    // For 0 < index < count(): the item moves to position 0 and the items
    // before it move up one place. Other indexes change nothing.
    void moveToFront(int index);
    // For 0 <= index < count() - 1: the item moves to the end and the items
    // after it move down one place. Other indexes change nothing.
    void moveToBack(int index);

    // Flattens a nested node into this array: the item e at index is replaced
    // by e's own children, in order. e gives up its children (its array is
    // emptied) and is deleted, so each child is owned through this array's
    // node alone. An item without children is simply removed and deleted.
    // Nothing happens for an index out of range.
    void spliceChildren(int index);

    // Deletes the factors equal to the integer 1 and the powers x^0 whose base
    // is not the integer 0 (0^0 stays), then compacts. False, and nothing
    // changed, when there were none.
    bool removeUnitFactors();
    // Every power whose exponent is the integer 1 becomes its base in place.
    // True when any item changed.
    bool unwrapFirstPowers();

    // One expression for the list of factors. The items always move out: the
    // array is empty afterwards and the caller owns the result. No items: a
    // new integer 1. One item: that item itself. More: a new unsimplified
    // product node whose children are the items.
    MExpression* toProduct();

    // Negates the product of the items: the first term item has its
    // coefficient negated (false when that number cannot be negated); with no
    // term item, a new integer -1 is inserted in front and the result is true.
    bool negateProduct();

private:
    // Grows the buffer to exactly n slots (n > capacity).
    void growTo(int n);
    // Room for one item more, in the steps the array grows by.
    void growByOne();
    static void freeBlock(MExpression** block);
    void insertFront(MExpression* item);

    qint32 m_capacity;
    qint32 m_count;
    MExpression** m_items;
    MExpression* m_inline[2];
};
