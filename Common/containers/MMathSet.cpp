/*
 * Implements a duplicate-free set of math objects over a list of owned heap copies: add and the
 * set operations copy what they keep, while clear, remove and the destructor delete it. Membership
 * is a linear scan with MMathObject's operator==, so adding n elements costs on the order of n²
 * comparisons. Elements stay in insertion order, and getAt counts from the head.
 */
#include "Common/containers/MMathSet.h"

#include "Common/MMathObject.h"

M_IMPLEMENT_SERIAL(MMathSet, CObject, 1)

namespace {

MMathObject* elementOf(POSITION position)
{
    return static_cast<MMathObject*>(static_cast<CObject*>(position->data));
}

} // namespace

MMathSet::MMathSet() = default;

MMathSet::MMathSet(const MMathSet& other) : CObject(other)
{
    // The other set has no duplicates: its elements are copied as they are.
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next) {
        m_elements.AddTail(static_cast<CObject*>(new MMathObject(*elementOf(pos))));
    }
}

MMathSet& MMathSet::operator=(const MMathSet& other)
{
    if (this != &other) {
        // The copy is made first, so a failure while copying leaves this set untouched; its
        // pointers are then moved over rather than copied a second time.
        MMathSet copy(other);
        clear();
        while (!copy.m_elements.IsEmpty()) {
            m_elements.AddTail(copy.m_elements.RemoveHead());
        }
    }
    return *this;
}

MMathSet::~MMathSet()
{
    clear();
}

void MMathSet::clear()
{
    while (!m_elements.IsEmpty()) {
        delete static_cast<MMathObject*>(static_cast<CObject*>(m_elements.RemoveHead()));
    }
}

bool MMathSet::contains(const MMathObject& object) const
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next) {
        if (*elementOf(pos) == object) {
            return true;
        }
    }
    return false;
}

bool MMathSet::add(const MMathObject& object)
{
    if (contains(object)) {
        return false;
    }
    m_elements.AddTail(static_cast<CObject*>(new MMathObject(object)));
    return true;
}

MMathObject* MMathSet::take(const MMathObject& object)
{
    for (POSITION pos = m_elements.GetHeadPosition(); pos; pos = pos->next) {
        MMathObject* element = elementOf(pos);
        if (*element == object) {
            m_elements.RemoveAt(pos);
            // The caller now owns the returned element and must delete it.
            return element;
        }
    }
    return nullptr;
}

bool MMathSet::remove(const MMathObject& object)
{
    MMathObject* element = take(object);
    delete element;
    return element != nullptr;
}

void MMathSet::subtract(const MMathSet& other)
{
    // Removing from this list while walking it would leave pos dangling, so a set minus itself is
    // simply emptied.
    if (this == &other) {
        clear();
        return;
    }
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next) {
        remove(*elementOf(pos));
    }
}

void MMathSet::unite(const MMathSet& other)
{
    // Every element is already present, so nothing would be added.
    if (this == &other) {
        return;
    }
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos; pos = pos->next) {
        add(*elementOf(pos));
    }
}

MMathSet MMathSet::intersection(const MMathSet& a, const MMathSet& b)
{
    // On equal counts a is taken as the smaller; walking the smaller set keeps the scans of the
    // larger one as few as possible.
    const MMathSet& smaller = b.getCount() < a.getCount() ? b : a;
    const MMathSet& larger = &smaller == &a ? b : a;
    MMathSet result;
    for (POSITION pos = smaller.m_elements.GetHeadPosition(); pos; pos = pos->next) {
        const MMathObject& element = *elementOf(pos);
        if (larger.contains(element)) {
            result.add(element);
        }
    }
    return result;
}

MMathObject* MMathSet::getAt(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    POSITION position = m_elements.FindIndex(index);
    return position ? elementOf(position) : nullptr;
}
