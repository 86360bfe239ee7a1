#pragma once

#include "Common/MPrintable.h"
#include "Common/expression/MExpression.h"
#include "object/CObject.h"
#include "object/CString.h"

class CArchive;
class MPoint;

// A point written with expressions, (x, y): answers give points, vertices,
// intersections and solutions of systems as pairs. Owns both coordinates.
class MOrderedPair : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedPair)

public:
    // Two empty expressions (the term 0).
    MOrderedPair();
    MOrderedPair(const MExpression& x, const MExpression& y);
    MOrderedPair(const MOrderedPair& other);
    // Each coordinate a constant: the double as a normalized decimal (a whole
    // value becomes an integer).
    explicit MOrderedPair(const MPoint& point);
    MOrderedPair& operator=(const MOrderedPair& other);
    ~MOrderedPair() override;

    // Both coordinates equivalent.
    bool operator==(const MOrderedPair& other) const;
    bool operator!=(const MOrderedPair& other) const { return !(*this == other); }

    // "(x, y)".
    CString plainText() const;
    // "[(x, y)]" with the coordinates' editable texts.
    CString editableText() const;
    // hash(x) * 5 + hash(y), wrapping.
    int hash() const;
    // The larger of the coordinates' largest numbers (x on a tie); false, out
    // unchanged, when either has none.
    bool largestNumber(double& out) const;
    void invalidateLayout();
    // Either coordinate is not well formed (an illegal node anywhere in it).
    bool isIllegal() const;
    bool containsType(int nodeType) const;

    // schema 1, x, y. A newer schema raises before anything changes.
    void Serialize(CArchive& ar) override;

    // Drawn in the given font: the coordinates separated by ", " between
    // stretched parentheses.
    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

    MExpression x;
    MExpression y;
};
