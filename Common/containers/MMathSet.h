#pragma once

#include "object/CObject.h"
#include "object/CPtrList.h"

class MMathObject;

// A small set of math objects without duplicates, in insertion order. Two
// elements are the same when their holders are equal (same kind, equal held
// objects). Used to gather distinct values; never drawn nor stored.
class MMathSet : public CObject
{
    M_DECLARE_SERIAL(MMathSet)

public:
    MMathSet();
    MMathSet(const MMathSet& other);
    MMathSet& operator=(const MMathSet& other);
    ~MMathSet() override;

    bool contains(const MMathObject& object) const;
    // Appends a copy unless an equal element is present (then false).
    bool add(const MMathObject& object);
    // Unlinks the first equal element and hands it over; null when none.
    MMathObject* take(const MMathObject& object);
    bool remove(const MMathObject& object);
    void subtract(const MMathSet& other);
    void unite(const MMathSet& other);
    // Copies of the elements in both, in the order of the smaller set.
    static MMathSet intersection(const MMathSet& a, const MMathSet& b);
    void clear();

    int getCount() const { return m_elements.GetCount(); }
    MMathObject* getAt(int index) const;

private:
    CObList m_elements;
};
