#pragma once

#include "Common/MPrintable.h"
#include "Common/expression/MExpression.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <vector>

class CArchive;
class MOrderedPair;

// Any number of expression components, (a, b, c, ...): three-dimensional
// points and vector components. Owns its components.
class MOrderedNTuple : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedNTuple)

public:
    // The largest component count a record may hold; a larger stored count is
    // refused before anything is allocated.
    static constexpr int kMaxComponents = 4096;

    // The empty tuple, n = 0.
    MOrderedNTuple();
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    MOrderedNTuple(const MOrderedNTuple& other);
    MOrderedNTuple& operator=(const MOrderedNTuple& other);
    ~MOrderedNTuple() override;

    // n = 3 and copies of a, b, c.
    void set(const MExpression& a, const MExpression& b, const MExpression& c);
    // n empty expressions (a negative n gives the empty tuple).
    void resize(int n);
    int count() const { return int(components.size()); }
    // Index errors answer false (an empty expression for at), never throw.
    bool setAt(int i, const MExpression& e);
    bool getAt(int i, MExpression& out) const;
    MExpression at(int i) const;
    // n = 2: out gets both components; otherwise false, out unchanged.
    bool toOrderedPair(MOrderedPair& out) const;

    // Same n and every component equivalent, in order.
    bool operator==(const MOrderedNTuple& other) const;
    bool operator!=(const MOrderedNTuple& other) const { return !(*this == other); }

    // "(a, b, c)"; "(Empty n-tuple)" for n = 0.
    CString plainText() const;
    // "[" + plainText + "]".
    CString editableText() const;
    // h = hash(component) - 3 h over the components, wrapping.
    int hash() const;
    void invalidateLayout();
    // Some component is not well formed.
    bool isIllegal() const;
    bool containsType(int nodeType) const;
    // The largest of the components' largest numbers (first wins ties);
    // false for n = 0 or when a component has none.
    bool largestNumber(double& out) const;

    // schema 1, n, the n components. A newer schema raises before anything
    // changes; a count out of range raises before allocating.
    void Serialize(CArchive& ar) override;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

    std::vector<MExpression> components;
};
