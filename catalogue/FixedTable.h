#pragma once

// A read-only view of a table compiled into the program. The tables are
// constant data: nothing builds them at start-up and every thread may read
// them.
template <class Row> class MFixedTable
{
public:
    constexpr MFixedTable(const Row* begin, const Row* end) : m_begin(begin), m_end(end) {}
    template <int N>
    constexpr explicit MFixedTable(const Row (&rows)[N]) : MFixedTable(rows, rows + N)
    {
    }

    constexpr const Row* begin() const { return m_begin; }
    constexpr const Row* end() const { return m_end; }
    constexpr int size() const { return int(m_end - m_begin); }
    constexpr const Row& operator[](int index) const { return m_begin[index]; }

private:
    const Row* m_begin;
    const Row* m_end;
};
