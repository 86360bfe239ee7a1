#pragma once

#include "object/CObject.h"

struct CPtrListNode;
using POSITION = CPtrListNode*;

// A doubly linked list of untyped pointers walked by positions. The list owns
// its nodes, never the data they point to.
class CPtrList : public CObject
{
public:
    CPtrList() = default;
    ~CPtrList() override;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    void*& GetHead();
    void*& GetTail();
    void*& GetNext(POSITION& position);
    void* GetNext(POSITION& position) const;
    void*& GetPrev(POSITION& position);
    void* GetPrev(POSITION& position) const;
    void*& GetAt(POSITION position);
    void* GetAt(POSITION position) const;
    void SetAt(POSITION position, void* data);

    POSITION AddHead(void* data);
    POSITION AddTail(void* data);
    void AddHead(const CPtrList* other);
    void AddTail(const CPtrList* other);
    POSITION InsertBefore(POSITION position, void* data);
    POSITION InsertAfter(POSITION position, void* data);

    void* RemoveHead();
    void* RemoveTail();
    void RemoveAt(POSITION position);
    void RemoveAll();

    POSITION FindIndex(int index) const;
    POSITION Find(const void* data, POSITION startAfter = nullptr) const;

private:
    CPtrListNode* m_head = nullptr;
    CPtrListNode* m_tail = nullptr;
    qint32 m_count = 0;
};

struct CPtrListNode
{
    void* data;
    CPtrListNode* next;
    CPtrListNode* prev;
};

// The archivable list of CObject pointers. Like CPtrList it frees only its
// nodes: whoever fills it deletes the objects.
class CObList : public CPtrList
{
    M_DECLARE_SERIAL(CObList)
public:
    void Serialize(CArchive& ar) override;

    CObject* GetNextObject(POSITION& position) const
    {
        return static_cast<CObject*>(GetNext(position));
    }
    // Removes every element and deletes it; elements that are lists are
    // emptied the same way first.
    void deleteAll();
    static void deleteOwned(CObject* object);
};
