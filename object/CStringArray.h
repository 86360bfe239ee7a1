/*
 * Declares CStringArray, a CObject that keeps CStrings in one QList, with counts and indexed
 * access inline and the changing and converting operations defined out of line.
 */
#pragma once

#include "object/CObject.h"

#include <QList>
#include <QStringList>

// An ordered array of strings; removing an element destroys it.
class CStringArray : public CObject
{
public:
    // GetSize and GetCount return the same count.
    int GetSize() const { return m_items.size(); }
    int GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    // The index must lie in 0 to size-1; unlike InsertAt and RemoveAt, these accessors and SetAt
    // do not clamp or ignore a bad index.
    const CString& GetAt(int index) const { return m_items.at(index); }
    CString& ElementAt(int index) { return m_items[index]; }
    const CString& operator[](int index) const { return m_items.at(index); }
    CString& operator[](int index) { return m_items[index]; }
    void SetAt(int index, const CString& text) { m_items[index] = text; }

    int Add(const CString& text);
    int Append(const CStringArray& other);
    void InsertAt(int index, const CString& text);
    void RemoveAt(int index);
    void RemoveAll() { m_items.clear(); }
    void removeDuplicates(bool exact);

    QStringList toQStringList() const;
    QStringList toQStringList(const char* codecName) const;

private:
    // The only storage; every member reads or changes this list.
    QList<CString> m_items;
};
