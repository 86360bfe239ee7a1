#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QList>

class CArchive;
class MExpression;
class MMathObject;

// A row of math objects laid out left to right on one baseline: the text of
// a question, an answer, a choice or a label. Each item is a heap
// MMathObject owned by the list; adding an object stores a deep copy, adopt()
// takes the pointer given. The list caches its measured extent until a change
// clears it.
//
// This build has the list itself, its drawing and measuring, comparison,
// texts and archive record; lines, wrapping and the style setters arrive with
// the containers.
class MMathList : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathList)

public:
    MMathList();
    explicit MMathList(const MMathObject& item);
    // Copies of all items; keeps the other's cached extent.
    MMathList(const MMathList& other);
    // Takes the other's items, flag and extent; the other is left empty.
    MMathList(MMathList&& other);
    ~MMathList() override;
    // clear(), then append(other).
    MMathList& operator=(const MMathList& other);
    MMathList& operator=(MMathList&& other);
    void assign(const MMathList& other) { *this = other; }

    // Each of these drops the cached extent.
    void add(const MMathObject& item);
    // The list takes ownership of item (null is ignored).
    void adopt(MMathObject* item);
    // Appends copies of the other's items. A list that was empty takes over the
    // other's cached extent as well.
    void append(const MMathList& other);
    // clear(), then one plain-text item.
    void setText(const CString& text);
    // Deletes the item at index: 1 when there was one, else 0.
    int removeAt(int index);
    void clear();

    int getCount() const { return m_items.GetCount(); }
    // The item, or null when index is out of range.
    MMathObject* getAt(int index) const;
    // The expression of a list of exactly one expression item; else null.
    MExpression* getExpression() const;

    bool operator==(const MMathList& other) const;
    bool operator!=(const MMathList& other) const { return !(*this == other); }
    // h = itemFingerprint - 3h over the items, wrapping in 32 bits.
    int fingerprint() const;
    bool hasIllegalItem() const;
    bool containsNodeType(int nodeType) const;
    bool containsMath() const;

    // The items' plain texts, concatenated.
    CString plainText() const;

    // The extent of the row at (0, 0): with measureOnly on the given painter,
    // or on a scratch image painter when none is given.
    MExtent measure(QPainter* painter = nullptr) const;
    // Measures any printable the same way (its draw with measureOnly set).
    static MExtent measure(const MPrintable& object, QPainter* painter);
    // Drops the cached extent; with deep, the items drop theirs as well.
    void invalidateLayout(bool deep);

    // CObject: schema 1, then the items as an object list.
    void Serialize(CArchive& ar) override;

    // MPrintable. A measurement is cached; painting draws every item on the
    // baseline, edge to edge, and returns the cached extent once there is one.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // Every item has markup in the format (true for an empty list).
    bool hasMarkupText(int format) const override;
    // The single item's markup; "" unless the list holds exactly one item.
    CString markupText(int format) const override;
    // The items' MathJax texts, concatenated.
    CString mathJaxText(int mode) const override;
    // The held objects of all items.
    QList<const MPrintable*> children() const override;

private:
    CObList m_items;
    mutable bool m_measured = false;
    mutable MExtent m_cachedExtent;
};
