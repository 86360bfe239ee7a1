/*
 * Adds, inserts, removes, deduplicates and converts the CStrings of a CStringArray, all working on
 * its single QList. Insertion clamps an out-of-range index and removal ignores one, whereas the
 * inline accessors in the header pass the index straight to the list.
 */
#include "object/CStringArray.h"

int CStringArray::Add(const CString& text)
{
    m_items.append(text);
    // The index of the new element: adding to an array of 3 returns 3.
    return m_items.size() - 1;
}

int CStringArray::Append(const CStringArray& other)
{
    // The returned index is where the first copied element lands, which is the old size even when
    // other is empty.
    int before = m_items.size();
    // Copy first: the other array may be this one.
    QList<CString> copies = other.m_items;
    m_items.append(copies);
    return before;
}

void CStringArray::InsertAt(int index, const CString& text)
{
    // An index below 0 inserts at the front and one past the end appends: with 3 elements,
    // InsertAt(7, s) puts s at index 3.
    m_items.insert(qBound(0, index, m_items.size()), text);
}

void CStringArray::RemoveAt(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void CStringArray::removeDuplicates(bool exact)
{
    // Keeps the first of each group of equal strings, in its place, and removes later ones; with
    // exact false qstricmp ignores case, so of "Abc" and "ABC" only "Abc" stays. The work grows
    // with the square of the size.
    for (int i = 0; i < m_items.size(); ++i) {
        // j advances only when nothing was removed, because removeAt moves the next element into
        // slot j.
        for (int j = i + 1; j < m_items.size();) {
            bool same = exact ? m_items[j] == m_items[i]
                              : qstricmp(m_items[j].constData(), m_items[i].constData()) == 0;
            if (same)
                m_items.removeAt(j);
            else
                ++j;
        }
    }
}

QStringList CStringArray::toQStringList() const
{
    QStringList list;
    list.reserve(m_items.size());
    for (const CString& s : m_items)
        list.append(s.toQString());
    return list;
}

QStringList CStringArray::toQStringList(const char* codecName) const
{
    QStringList list;
    list.reserve(m_items.size());
    // Decodes each element with the named codec instead of the conversion the overload above uses.
    for (const CString& s : m_items)
        list.append(s.toQString(codecName));
    return list;
}
