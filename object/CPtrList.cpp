/*
 * Implements a doubly linked list of untyped pointers and its archivable CObject subclass. A
 * POSITION is a node pointer: GetNext and GetPrev return the element at it and step it, reaching
 * null past either end. Every insertion and removal keeps m_head, m_tail and m_count in step.
 * CObList writes a count and objects to a CArchive, appends what it reads back, and undoes a
 * partial load.
 */
#include "object/CPtrList.h"

#include "object/CArchive.h"

CPtrList::~CPtrList()
{
    // Only nodes are freed; the pointed-to data is left to its owner.
    RemoveAll();
}

void*& CPtrList::GetHead()
{
    // The list must not be empty: m_head is null then.
    return m_head->data;
}

void*& CPtrList::GetTail()
{
    return m_tail->data;
}

void*& CPtrList::GetNext(POSITION& position)
{
    // Returns the element at position and moves position on, so a loop ends when position becomes
    // null after the tail.
    CPtrListNode* node = position;
    position = node->next;
    return node->data;
}

void* CPtrList::GetNext(POSITION& position) const
{
    CPtrListNode* node = position;
    position = node->next;
    return node->data;
}

void*& CPtrList::GetPrev(POSITION& position)
{
    CPtrListNode* node = position;
    position = node->prev;
    return node->data;
}

void* CPtrList::GetPrev(POSITION& position) const
{
    CPtrListNode* node = position;
    position = node->prev;
    return node->data;
}

void*& CPtrList::GetAt(POSITION position)
{
    return position->data;
}

void* CPtrList::GetAt(POSITION position) const
{
    return position->data;
}

void CPtrList::SetAt(POSITION position, void* data)
{
    position->data = data;
}

POSITION CPtrList::AddHead(void* data)
{
    // The braces fill data, next, prev in that order: no previous node, and the old head follows.
    auto* node = new CPtrListNode{data, m_head, nullptr};
    // The first node of an empty list is also its tail.
    if (m_head)
        m_head->prev = node;
    else
        m_tail = node;
    m_head = node;
    ++m_count;
    return node;
}

POSITION CPtrList::AddTail(void* data)
{
    auto* node = new CPtrListNode{data, nullptr, m_tail};
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::AddHead(const CPtrList* other)
{
    // Walking from the other list's tail keeps its order; a snapshot of its
    // length makes adding a list to itself finite.
    POSITION pos = other->m_tail;
    // Both the count and the null check bound the walk.
    for (int n = other->m_count; n > 0 && pos; --n) {
        void* data = pos->data;
        pos = pos->prev;
        AddHead(data);
    }
}

void CPtrList::AddTail(const CPtrList* other)
{
    POSITION pos = other->m_head;
    for (int n = other->m_count; n > 0 && pos; --n) {
        void* data = pos->data;
        pos = pos->next;
        AddTail(data);
    }
}

POSITION CPtrList::InsertBefore(POSITION position, void* data)
{
    // A null position means the front, as for AddHead.
    if (!position)
        return AddHead(data);
    auto* node = new CPtrListNode{data, position, position->prev};
    if (position->prev)
        position->prev->next = node;
    else
        m_head = node;
    position->prev = node;
    ++m_count;
    return node;
}

POSITION CPtrList::InsertAfter(POSITION position, void* data)
{
    // A null position means the back, as for AddTail.
    if (!position)
        return AddTail(data);
    auto* node = new CPtrListNode{data, position->next, position};
    if (position->next)
        position->next->prev = node;
    else
        m_tail = node;
    position->next = node;
    ++m_count;
    return node;
}

void* CPtrList::RemoveHead()
{
    // An empty list gives nullptr, which looks the same as a stored null element.
    if (!m_head)
        return nullptr;
    void* data = m_head->data;
    RemoveAt(m_head);
    return data;
}

void* CPtrList::RemoveTail()
{
    if (!m_tail)
        return nullptr;
    void* data = m_tail->data;
    RemoveAt(m_tail);
    return data;
}

void CPtrList::RemoveAt(POSITION position)
{
    // A null position is ignored; any other must belong to this list and is invalid afterwards.
    if (!position)
        return;
    if (position->prev)
        position->prev->next = position->next;
    else
        m_head = position->next;
    if (position->next)
        position->next->prev = position->prev;
    else
        m_tail = position->prev;
    delete position;
    --m_count;
}

void CPtrList::RemoveAll()
{
    CPtrListNode* node = m_head;
    while (node) {
        CPtrListNode* next = node->next;
        delete node;
        node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CPtrList::FindIndex(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    // Walks from whichever end is nearer: with 5 elements, index 3 takes one step back from the
    // tail, index 2 two steps from the head.
    if (index > m_count / 2) {
        CPtrListNode* node = m_tail;
        for (int i = m_count - 1 - index; i > 0; --i)
            node = node->prev;
        return node;
    }
    CPtrListNode* node = m_head;
    for (int i = index; i > 0; --i)
        node = node->next;
    return node;
}

POSITION CPtrList::Find(const void* data, POSITION startAfter) const
{
    // Search resumes after startAfter, so passing the last hit finds the next one.
    CPtrListNode* node = startAfter ? startAfter->next : m_head;
    for (; node; node = node->next) {
        if (node->data == data)
            return node;
    }
    return nullptr;
}

M_IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(quint32(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar.WriteObject(GetNextObject(pos));
        return;
    }
    quint32 count = ar.ReadCount();
    // Every element takes at least its two-byte tag.
    ar.checkLength(count, 2);
    // Remembered so a failed load knows where its own nodes begin: after the old tail, or at the
    // head if the list was empty.
    POSITION before = GetTailPosition();
    try {
        for (quint32 i = 0; i < count; ++i)
            AddTail(ar.readObjectChecked(nullptr, true));
    } catch (...) {
        // A failed load leaves the list as it was and frees what it read.
        POSITION pos = before ? before->next : GetHeadPosition();
        while (pos) {
            POSITION here = pos;
            // Object and node go together; here is kept because GetNext has already moved pos on.
            deleteOwned(static_cast<CObject*>(GetNext(pos)));
            RemoveAt(here);
        }
        throw;
    }
}

void CObList::deleteAll()
{
    while (!IsEmpty())
        deleteOwned(static_cast<CObject*>(RemoveHead()));
}

void CObList::deleteOwned(CObject* object)
{
    // A list inside an owned list owns its elements too.
    if (object && object->IsKindOf(RUNTIME_CLASS(CObList)))
        static_cast<CObList*>(object)->deleteAll();
    // Deleting null is a no-op, so null elements pass through.
    delete object;
}
