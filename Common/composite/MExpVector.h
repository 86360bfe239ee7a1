#pragma once

#include "Common/MPrintable.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QFont>

class CArchive;
class MShape;
class QPainter;

// A vector given by its component expressions, written <a, b> or <a, b, c>:
// the common part of the two- and three-dimensional vectors that expression
// nodes of types 43 and 44 hold. The components live in an n x 1 matrix,
// component i in row i (1-based).
class MExpVectorBase : public CObject, public MPrintable
{
public:
    // n components, each the term 0.
    explicit MExpVectorBase(int n);
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    // Only the component matrices are compared.
    bool operator==(const MExpVectorBase& other) const;
    bool operator!=(const MExpVectorBase& other) const { return !(*this == other); }

    // Componentwise sums; components of another size make every component
    // the term 0.
    MExpVectorBase& operator+=(const MExpVectorBase& b);
    // The same sum, for callers that checked the dimensions (the sum pass).
    void add(const MExpVectorBase& other) { *this += other; }
    // Every component times the factor (appended as a further factor).
    void scale(const MExpression& factor);

    int dimension() const { return m_dimension; }
    const MMatrix& componentMatrix() const { return m_components; }
    MMatrix& componentMatrix() { return m_components; }
    // A copy of component i (1-based); the term 0 out of range.
    MExpression component(int i) const;
    MExpression x() const { return component(1); }
    MExpression y() const { return component(2); }
    MExpression z() const { return component(3); }

    // sqrt(c1^2 + c2^2 (+ c3^2)), built, not simplified.
    MExpression magnitude() const;
    // n h1 + 37 h3 - 17 h2 over the component matrix's partial hashes.
    int fingerprint() const;

    // "<a, b>".
    CString plainText() const;
    // "vector(a, b)".
    CString editableText() const;
    bool containsType(int nodeType) const;
    bool isFlat() const;
    bool isWellFormed() const;
    bool largestNumber(double& out) const;
    void invalidateLayout();
    void setDisplayCode(int code);
    void simplifyComponents(int mode);

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

protected:
    // The shared record of both vector classes: schema 1, then the
    // component matrix's record. The dimension is not stored; a record whose
    // matrix is not n x 1 is refused and the vector is left unchanged.
    void serializeComponents(CArchive& ar);

    MMatrix m_components;
    qint32 m_dimension = 0;
};

class MExpVector2D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector2D)

public:
    // Two components 0; both points at the origin.
    MExpVector2D();
    // Copies; the terminal point is the components' values (0 where a
    // component has none), the initial point the origin.
    MExpVector2D(const MExpression& x, const MExpression& y);
    MExpVector2D(const MExpVector2D& other);
    MExpVector2D& operator=(const MExpVector2D& other);
    ~MExpVector2D() override;

    // Componentwise sums and differences, points at the origin; two
    // components 0 when the sizes differ.
    MExpVector2D operator+(const MExpVector2D& other) const;
    MExpVector2D operator-(const MExpVector2D& other) const;
    // Every component with e appended as a further factor.
    MExpVector2D operator*(const MExpression& e) const;
    MExpVector2D& operator*=(const MExpression& e);
    using MExpVectorBase::operator+=;

    // The vector divided by its magnitude, simplified (mode 600).
    MExpVector2D unit() const;
    // x i + y j with the unit vector variables.
    MExpression toUnitVectorForm() const;
    // The components' values; (0, 0) when either has none.
    MVector numericValue(bool* ok = nullptr) const;
    // The direction angle of the numeric value in degrees, rounded to
    // hundredths, in [0, 360), with a degree sign, as a math list at 12 points.
    MMathList directionText() const;
    // The arrow figure of the vector for a diagram, blue, its line w x 10
    // units wide: from p1 to p2, or, when both are the origin, from the
    // origin along the numeric value, s x 1000 units long. The caller owns
    // it. Defined with the figures (graphics), which the math core does not
    // include.
    MShape* makeShape(double s, const MPoint& p1, const MPoint& p2, double w) const;

    void Serialize(CArchive& ar) override;

    MPoint terminalPoint;
    MPoint initialPoint;
};

// Components e * component.
MExpVector2D operator*(const MExpression& e, const MExpVector2D& v);

class MExpVector3D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector3D)

public:
    // Three components 0; both points empty tuples.
    MExpVector3D();
    MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
    MExpVector3D(const MExpVector3D& other);
    MExpVector3D& operator=(const MExpVector3D& other);
    ~MExpVector3D() override;

    MExpVector3D operator+(const MExpVector3D& other) const;
    MExpVector3D operator-(const MExpVector3D& other) const;
    using MExpVectorBase::operator+=;

    MExpVector3D unit() const;
    // x i + y j + z k, addends equivalent to 0 left out (0 when all are).
    MExpression toUnitVectorForm() const;
    // a x b, each component simplified with mode 610.
    MExpVector3D crossProduct(const MExpVector3D& b) const;

    void Serialize(CArchive& ar) override;

    MOrderedNTuple terminalPoint;
    MOrderedNTuple initialPoint;
};

MExpVector3D operator*(const MExpression& e, const MExpVector3D& v);
