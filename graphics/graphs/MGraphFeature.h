#pragma once

#include "Common/composite/MOrderedPair.h"
#include "Common/expression/MExpression.h"
#include "object/CObject.h"

#include <QBrush>
#include <QPen>

class CArchive;

// Relation codes of a curve or vertical line of the older function graph:
// the codes of MInequality.
namespace graphRelation {
constexpr int kEqual = 90;     // no region
constexpr int kLess = 40;      // below the curve / left of the line, dashed boundary
constexpr int kGreater = 50;   // above / right, dashed boundary
constexpr int kLessEq = 60;    // below / left
constexpr int kGreaterEq = 70; // above / right
} // namespace graphRelation

// The pen settings that every feature of the older function graph (MGraph)
// shares: a colour 0x00BBGGRR, a width in layout units and a line style (10
// solid; any other value dashes the pen and cross-hatches the brush).
class MGraphFeature : public CObject
{
    M_DECLARE_SERIAL(MGraphFeature)

public:
    static constexpr int kSolid = 10;

    MGraphFeature() = default;
    MGraphFeature(int color, int width, int style);
    MGraphFeature(const MGraphFeature& other) = default;
    MGraphFeature& operator=(const MGraphFeature& other) = default;
    ~MGraphFeature() override;

    // Version 1, colour, width, style.
    void Serialize(CArchive& ar) override;

    virtual QPen makePen() const;
    virtual QBrush makeBrush() const;

    int color() const { return m_color; }
    void setColor(int color) { m_color = color; }
    int width() const { return m_width; }
    int style() const { return m_style; }

protected:
    // The feature part of a record, read aside so that a damaged record
    // changes nothing.
    struct Part
    {
        qint32 color = 0;
        qint32 width = 0;
        qint32 style = 0;
    };
    static Part readPart(CArchive& ar);
    void adoptPart(const Part& part);

private:
    qint32 m_color = 0xFF0000;
    qint32 m_width = 18;
    qint32 m_style = kSolid;
};

// The vertical line x = x, possibly the boundary of a region.
class MVerticalLine : public MGraphFeature
{
    M_DECLARE_SERIAL(MVerticalLine)

public:
    // x = -1, relation 90, the default pen.
    MVerticalLine();
    // Relations 40 and 50 get style 20 (dashed).
    MVerticalLine(double x, int color, int width, int style, int relation);
    MVerticalLine(const MVerticalLine& other) = default;
    ~MVerticalLine() override;

    // The feature record, version 1, x (double), relation.
    void Serialize(CArchive& ar) override;

    // The two x values are equal; pens take no part.
    bool isEqual(const MVerticalLine& other) const;

    double x() const { return m_x; }
    int relation() const { return m_relation; }

private:
    double m_x = -1.0;
    qint32 m_relation = graphRelation::kEqual;
};

// The curve y = expression in one variable, possibly the boundary of a
// region.
class MGraphFunction : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphFunction)

public:
    // The constant 1, no variable, relation 90.
    MGraphFunction();
    MGraphFunction(const MExpression& expression, int color, int width, int style, int relation);
    MGraphFunction(const MGraphFunction& other) = default;
    ~MGraphFunction() override;

    // Takes the expression when it has at most one variable (e and pi left
    // out); with two or more it becomes the constant 1 with relation 90 and
    // the result is false.
    bool setExpression(const MExpression& expression);
    // y at x; false when the expression has no real value there.
    bool evaluateAt(double x, double& y) const;

    // The feature record, version 1, the expression, the variable (one
    // signed byte), relation.
    void Serialize(CArchive& ar) override;

    // Equal relations, and the expressions equivalent once each one's
    // variable is called x.
    bool isEqual(const MGraphFunction& other) const;

    const MExpression& expression() const { return m_expression; }
    char variable() const { return m_variable; }
    int relation() const { return m_relation; }

private:
    // The expression with its variable renamed x.
    MExpression inX() const;

    MExpression m_expression;
    char m_variable = 0;
    qint32 m_relation = graphRelation::kEqual;
};

// A point (x, y) whose coordinates are expressions.
class MGraphPoint : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphPoint)

public:
    MGraphPoint() = default;
    MGraphPoint(const MOrderedPair& point, int color, int width, int style);
    MGraphPoint(const MGraphPoint& other) = default;
    ~MGraphPoint() override;

    MOrderedPair orderedPair() const { return m_point; }

    // The feature record, version 1, the ordered pair's record.
    void Serialize(CArchive& ar) override;

    bool isEqual(const MGraphPoint& other) const;

private:
    MOrderedPair m_point;
};
