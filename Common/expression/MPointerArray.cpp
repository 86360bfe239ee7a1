/*
 * Keeps a node's ordered child pointers in two slots inside the object, and moves them to a single
 * malloc'd block once a third is needed. Only growTo allocates or enlarges that block; reserve,
 * append's growByOne and insertFront all reach it. Moves hand the block to the new owner and point
 * the source back at its own slots, so exactly one destructor frees it. The remaining methods edit
 * the list in place with memmove. A few of them also delete items or build expression nodes from
 * them.
 */
#include "Common/expression/MPointerArray.h"

#include "Common/expression/MExpression.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

// Up to two items fit the inline slots. More get a block of exactly other.m_count slots, so five
// items give capacity 5 rather than a growth step.
MPointerArray::MPointerArray(const MPointerArray& other) : MPointerArray()
{
    if (other.m_count > 2) {
        growTo(other.m_count);
    }
    std::memcpy(m_items, other.m_items, sizeof(MExpression*) * size_t(other.m_count));
    m_count = other.m_count;
}

MPointerArray::MPointerArray(MPointerArray&& other) noexcept : MPointerArray()
{
    // Inline items must be copied, because other's m_items points into other itself; a heap block
    // can simply change hands.
    if (other.usesInlineSlots()) {
        m_inline[0] = other.m_inline[0];
        m_inline[1] = other.m_inline[1];
    } else {
        m_items = other.m_items;
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    // Pointing other back at its own slots leaves it empty and makes its destructor free nothing,
    // so the taken block has one owner.
    other.m_items = other.m_inline;
    other.m_capacity = 2;
    other.m_count = 0;
}

MPointerArray& MPointerArray::operator=(MPointerArray&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    if (other.usesInlineSlots()) {
        // At most two items: they fit whatever buffer this array has, which
        // keeps its own capacity.
        m_items[0] = other.m_inline[0];
        m_items[1] = other.m_inline[1];
    } else {
        // This array's previous block is freed only when it is on the heap, just before other's
        // block replaces it.
        if (!usesInlineSlots()) {
            std::free(m_items);
        }
        m_items = other.m_items;
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    other.m_items = other.m_inline;
    other.m_capacity = 2;
    other.m_count = 0;
    return *this;
}

void MPointerArray::freeBlock(MExpression** block)
{
    std::free(block);
}

void MPointerArray::growTo(int n)
{
    // The buffer never shrinks: a request at or below the current capacity returns at once.
    if (n <= m_capacity) {
        return;
    }
    const size_t bytes = sizeof(MExpression*) * size_t(n);
    // Leaving the inline slots needs malloc plus a copy of both slots, because realloc cannot take
    // memory that lives inside the object.
    if (usesInlineSlots()) {
        auto* block = static_cast<MExpression**>(std::malloc(bytes));
        // On failure nothing has changed yet, because m_items and m_capacity are only set after a
        // successful allocation.
        if (!block) {
            throw std::bad_alloc();
        }
        block[0] = m_inline[0];
        block[1] = m_inline[1];
        m_items = block;
    } else {
        auto* block = static_cast<MExpression**>(std::realloc(m_items, bytes));
        if (!block) {
            throw std::bad_alloc();
        }
        m_items = block;
    }
    m_capacity = n;
}

namespace {

// The next capacity of a full block: 4 more slots, or half as many again for
// a large block.
int grownCapacity(int capacity)
{
    // Worked steps: 2, 6, 10, 14, 18, then 27 and 40. Above INT_MAX / 3 * 2 the next size is
    // INT_MAX itself, and the first guard throws once 4 more slots would overflow.
    if (capacity > INT_MAX - 4) {
        throw std::bad_alloc();
    }
    if (capacity <= 16) {
        return capacity + 4;
    }
    return capacity > INT_MAX / 3 * 2 ? INT_MAX : capacity + capacity / 2;
}

} // namespace

void MPointerArray::growByOne()
{
    growTo(grownCapacity(m_capacity));
}

void MPointerArray::appendAll(const MPointerArray& other)
{
    // Read other's count first: other may be this array.
    const int added = other.m_count;
    // The sum of both counts must stay a valid int before it is passed to reserve.
    if (added > INT_MAX - m_count) {
        throw std::bad_alloc();
    }
    // other.m_items is read only after reserve. When other is this array, growing may move the
    // very block being copied from.
    reserve(m_count + added);
    std::memmove(m_items + m_count, other.m_items, sizeof(MExpression*) * size_t(added));
    m_count += added;
}

void MPointerArray::assign(const MPointerArray& other)
{
    if (this == &other) {
        return;
    }
    reserve(other.m_count);
    std::memcpy(m_items, other.m_items, sizeof(MExpression*) * size_t(other.m_count));
    m_count = other.m_count;
}

void MPointerArray::clear()
{
    m_count = 0;
}

void MPointerArray::deleteAll()
{
    // Each slot is nulled and the count lowered before its item is deleted, so the array never
    // holds a pointer to a destroyed item.
    while (m_count > 0) {
        --m_count;
        MExpression* item = m_items[m_count];
        m_items[m_count] = nullptr;
        delete item;
    }
}

bool MPointerArray::removeItem(MExpression* p)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_items[i] == p) {
            // Only the first matching slot goes; duplicates of p stay.
            return removeAt(i);
        }
    }
    return false;
}

bool MPointerArray::removeAt(int index)
{
    if (index < 0 || index >= m_count) {
        return false;
    }
    // Example: count 4, index 1 moves items 2 and 3 down one place. The stale last slot lies past
    // the new count.
    std::memmove(m_items + index, m_items + index + 1,
                 sizeof(MExpression*) * size_t(m_count - index - 1));
    --m_count;
    return true;
}

bool MPointerArray::deleteAt(int index)
{
    if (index < 0 || index >= m_count) {
        return false;
    }
    // The pointer is read before removeAt shifts the following items into its slot.
    MExpression* item = m_items[index];
    removeAt(index);
    delete item;
    return true;
}

MExpression* MPointerArray::replaceAt(int index, MExpression* p)
{
    if (index < 0 || index >= m_count) {
        return nullptr;
    }
    MExpression* old = m_items[index];
    m_items[index] = p;
    return old;
}

void MPointerArray::clearAt(int index)
{
    if (index >= 0 && index < m_count) {
        m_items[index] = nullptr;
    }
}

void MPointerArray::compact()
{
    // Writes the non-null items forward in order, so [a, null, b] becomes [a, b] with count 2.
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_items[i]) {
            m_items[kept++] = m_items[i];
        }
    }
    m_count = kept;
}

void MPointerArray::moveToFront(int index)
{
    // Index 0 is already at the front.
    if (index <= 0 || index >= m_count) {
        return;
    }
    MExpression* item = m_items[index];
    // Items 0..index-1 move up one place, overwriting the saved slot at index.
    std::memmove(m_items + 1, m_items, sizeof(MExpression*) * size_t(index));
    m_items[0] = item;
}

void MPointerArray::moveToBack(int index)
{
    // The last item is already at the back.
    if (index < 0 || index >= m_count - 1) {
        return;
    }
    MExpression* item = m_items[index];
    std::memmove(m_items + index, m_items + index + 1,
                 sizeof(MExpression*) * size_t(m_count - index - 1));
    m_items[m_count - 1] = item;
}

void MPointerArray::spliceChildren(int index)
{
    MExpression* e = at(index);
    if (!e) {
        return;
    }
    MPointerArray& inner = e->childArray();
    const int n = inner.count();
    if (n == 0) {
        removeAt(index);
        delete e;
        return;
    }
    // Replacing one item by n children grows the count by n - 1.
    if (n - 1 > INT_MAX - m_count) {
        throw std::bad_alloc();
    }
    reserve(m_count + n - 1);
    // Example: count 3, index 1 and n 2. Item 2 moves to slot 3, the children fill slots 1 and 2,
    // and the count becomes 4.
    std::memmove(m_items + index + n, m_items + index + 1,
                 sizeof(MExpression*) * size_t(m_count - index - 1));
    std::memcpy(m_items + index, inner.m_items, sizeof(MExpression*) * size_t(n));
    m_count += n - 1;
    // The children now belong here alone; e's shell goes.
    inner.clear();
    delete e;
}

bool MPointerArray::removeUnitFactors()
{
    bool removed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* item = m_items[i];
        if (!item) {
            continue;
        }
        // 1 and x^0 count as units; 0^0 does not.
        bool unit = item->equalsInteger(1);
        if (!unit && item->nodeType() == MExpression::Power && item->childCount() >= 2) {
            unit = item->child(1)->equalsInteger(0) && !item->child(0)->equalsInteger(0);
        }
        if (unit) {
            delete item;
            m_items[i] = nullptr;
            removed = true;
        }
    }
    // Deleted slots were left null so the loop's indexes stay valid; they are closed in one pass
    // at the end.
    if (removed) {
        compact();
    }
    return removed;
}

bool MPointerArray::unwrapFirstPowers()
{
    bool changed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* item = m_items[i];
        // child(1) is checked for null before its value is read.
        if (item && item->nodeType() == MExpression::Power && item->child(1) &&
            item->child(1)->equalsInteger(1)) {
            item->replaceByChild(0);
            changed = true;
        }
    }
    return changed;
}

MExpression* MPointerArray::toProduct()
{
    if (m_count == 0) {
        return new MExpression(1);
    }
    if (m_count == 1) {
        MExpression* only = m_items[0];
        clear();
        return only;
    }
    // The first two items seed the product node and the rest are appended. clear() then leaves the
    // pointers held by the product alone.
    auto* product = new MExpression(MExpression::Product, m_items[0], m_items[1]);
    for (int i = 2; i < m_count; ++i) {
        product->childArray().append(m_items[i]);
    }
    clear();
    return product;
}

void MPointerArray::insertFront(MExpression* item)
{
    // Grows in the same steps as append().
    if (m_count == m_capacity) {
        growTo(grownCapacity(m_capacity));
    }
    std::memmove(m_items + 1, m_items, sizeof(MExpression*) * size_t(m_count));
    m_items[0] = item;
    ++m_count;
}

bool MPointerArray::negateProduct()
{
    for (int i = 0; i < m_count; ++i) {
        MExpression* item = m_items[i];
        // Only the first term item is negated. Its layout is invalidated whether or not the
        // negation succeeded.
        if (item && item->nodeType() == MExpression::TermNode) {
            const bool negated = item->term().negate();
            item->invalidateLayout();
            return negated;
        }
    }
    // With no term item to carry the sign, a -1 factor is put in front.
    insertFront(new MExpression(-1));
    return true;
}
