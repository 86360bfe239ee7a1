#pragma once

#include "Common/MPrintable.h"
#include "Common/expression/MExpression.h"
#include "object/CString.h"

#include <QFont>
#include <QString>

class MSimplifyOptions;
class MSolutionSet;
class QPainter;

// Two expressions joined by a relation: the common part of equations,
// approximations and inequalities. The sides are owned by value. Operations
// that act on "both sides" act on lhs first, then rhs. Relations keep no
// layout cache of their own; the sides cache theirs.
class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation();
    MBinaryRelation(const MExpression& lhs, const MExpression& rhs);
    MBinaryRelation(const MBinaryRelation& other);
    MBinaryRelation& operator=(const MBinaryRelation& other);
    ~MBinaryRelation() override;

    MExpression leftSide() const { return m_lhs; }
    MExpression rightSide() const { return m_rhs; }
    const MExpression& lhs() const { return m_lhs; }
    const MExpression& rhs() const { return m_rhs; }
    MExpression& lhs() { return m_lhs; }
    MExpression& rhs() { return m_rhs; }
    void setSides(const MExpression& lhs, const MExpression& rhs);

    // MExpression::simplifyWith on both sides.
    void simplify(int mode, MSimplifyOptions* options = nullptr);
    // MExpression::substitute on both sides.
    void substitute(char symbol, const MExpression& value, int option);
    void invalidateLayout();
    // MExpression::setDisplayCodeEverywhere on both sides.
    void setDisplayCode(int code);
    // Either side is not well formed.
    bool isIllegal() const;
    // Either side contains a node of the type.
    bool containsType(int nodeType) const;
    bool containsNodeType(int nodeType) const { return containsType(nodeType); }
    // The variables of lhs + rhs.
    int variableCount(bool excludeE, bool excludePi) const;
    CString variableSymbols(bool excludeE, bool excludePi) const;
    // The larger of the sides' largest numbers; false when either has none.
    bool largestNumber(double& out) const;
    bool maxValue(double& out) const { return largestNumber(out); }
    // Both sides are flat.
    bool isFlat() const;
    // Exchanges the sides (an inequality also mirrors its relation).
    virtual void swapSides();

    // Draws lhs, the sign, rhs in the font; the sign is " " + glyph + " " in
    // the symbol form of the font.
    virtual MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                 bool measureOnly) const = 0;

    // MPrintable. draw uses the shared math font.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    QList<const MPrintable*> children() const override;
    int maxDecimalPlaces() const override;

    // --- solving (declared and defined by the solver) ---
    // The union of the undefined points of both sides (MSolutionSetAlgebra.cpp).
    MSolutionSet undefinedPoints() const;
    // --- end solving ---

protected:
    MExtent drawSides(QPainter* painter, CPoint& position, const QFont& font, const QString& glyph,
                      bool measureOnly) const;

    MExpression m_lhs;
    MExpression m_rhs;
};
