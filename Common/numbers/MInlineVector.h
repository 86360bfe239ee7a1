#pragma once

// A vector whose first N items live inside it: a list that rarely holds more
// than N items is copied without a heap block. The variables of a term are
// such a list (x, or x and y), and terms are copied with every expression:
// with std::vector, their lists were a fifth of all the heap blocks the math
// core asks for. Only what the term's list uses is here.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

template <class T, std::size_t N>
class MInlineVector
{
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    MInlineVector() = default;
    MInlineVector(const MInlineVector& other)
    {
        reserve(other.m_size);
        // Room is made: the items are copied straight into it.
        std::uninitialized_copy(other.begin(), other.end(), m_data);
        m_size = other.m_size;
    }
    MInlineVector(MInlineVector&& other) noexcept { takeFrom(other); }
    MInlineVector& operator=(const MInlineVector& other)
    {
        if (this != &other) {
            // Copied before anything of this one goes: other may live inside
            // one of this vector's items.
            MInlineVector copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    MInlineVector& operator=(MInlineVector&& other) noexcept
    {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    ~MInlineVector() { release(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }

    // The items go; the room stays.
    void clear()
    {
        std::destroy(begin(), end());
        m_size = 0;
    }
    void reserve(std::size_t n)
    {
        if (n > m_capacity)
            grow(n);
    }
    void push_back(const T& item)
    {
        if (m_size == m_capacity) {
            // item may be one of this vector's own.
            T copy(item);
            grow(std::max<std::size_t>(2 * m_capacity, 4));
            new (m_data + m_size) T(std::move(copy));
        } else {
            new (m_data + m_size) T(item);
        }
        ++m_size;
    }
    T* erase(T* position) { return erase(position, position + 1); }
    T* erase(T* first, T* last)
    {
        if (first == last)
            return first;
        T* newEnd = std::move(last, end(), first);
        std::destroy(newEnd, end());
        m_size -= std::size_t(last - first);
        return first;
    }

private:
    T* inlineSlots() { return reinterpret_cast<T*>(m_inline); }
    bool onHeap() const { return m_data != reinterpret_cast<const T*>(m_inline); }

    void grow(std::size_t capacity)
    {
        T* block = static_cast<T*>(::operator new(capacity * sizeof(T)));
        std::uninitialized_move(begin(), end(), block);
        std::destroy(begin(), end());
        if (onHeap())
            ::operator delete(m_data);
        m_data = block;
        m_capacity = capacity;
    }
    // Empty again, on the inline slots.
    void release()
    {
        clear();
        if (onHeap())
            ::operator delete(m_data);
        m_data = inlineSlots();
        m_capacity = N;
    }
    // This vector is empty on its inline slots; other's items become its own
    // and other is left so.
    void takeFrom(MInlineVector& other) noexcept
    {
        if (other.onHeap()) {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
            m_size = other.m_size;
            other.m_data = other.inlineSlots();
            other.m_capacity = N;
            other.m_size = 0;
            return;
        }
        std::uninitialized_move(other.begin(), other.end(), inlineSlots());
        m_size = other.m_size;
        other.clear();
    }

    alignas(T) unsigned char m_inline[N * sizeof(T)];
    T* m_data = inlineSlots();
    std::size_t m_size = 0;
    std::size_t m_capacity = N;
};
