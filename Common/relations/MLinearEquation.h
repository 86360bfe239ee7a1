#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "object/CObject.h"

#include <QtGlobal>

class CArchive;
class MOrderedPair;

// The line a x + b y = c with integer coefficients.
class MLinearEquation : public CObject
{
    M_DECLARE_SERIAL(MLinearEquation)

public:
    // (0, 0, 0).
    MLinearEquation();
    MLinearEquation(int a, int b, int c);
    MLinearEquation(const MLinearEquation& other);
    MLinearEquation& operator=(const MLinearEquation& other);
    // y = slope x + intercept; an undefined slope gives x = 0.
    MLinearEquation(const MExpression& slope, const MExpression& intercept);
    // The line through two points; x = p.x when the x coordinates are equal.
    MLinearEquation(const MOrderedPair& p, const MOrderedPair& q);
    ~MLinearEquation() override;

    // The line through (px, py) and (qx, qy); x = px when the x coordinates
    // are equal.
    static MLinearEquation throughPoints(const MExpression& px, const MExpression& py,
                                         const MExpression& qx, const MExpression& qy);

    void getCoefficients(int& a, int& b, int& c) const;
    // Divides by the common divisor and makes a non-negative.
    void reduce();
    // Integer coefficients from three constant rational expressions; nothing
    // changes when one has a variable, is not rational, or does not give a
    // 32-bit integer once the denominators are cleared.
    bool fromExpressions(MExpression a, MExpression b, MExpression c);
    // -a / b; illegal when b = 0.
    MExpression slope() const;
    // c / b; illegal when b = 0.
    MExpression intercept() const;
    // y = m x + k, y = k, y = m x, or x = c / a for a vertical line; x is the
    // given expression or the variable x.
    MEquation toEquation(const MExpression* x = nullptr) const;
    // (LinearForms.cpp) toEquation with its right side simplified in mode
    // 600: y = m x + k, y = k or y = m x (x = c / a for a vertical line).
    MEquation slopeInterceptForm(const MExpression* x = nullptr) const;

    // Schema 1: a, b, c.
    void Serialize(CArchive& ar) override;

protected:
    qint32 m_a = 0;
    qint32 m_b = 0;
    qint32 m_c = 0;
};

// A random line through two points with integer coordinates in
// [-range, range]; with the chance percentAxisParallel it is vertical or
// horizontal (half and half). throughYAxis puts the first point on the y
// axis (for lines that are not vertical). The redraws of the second point
// are capped; when the range leaves no second point the line is drawn
// through the first point with the smallest step allowed.
MLinearEquation randomLinearEquation(int percentAxisParallel, bool throughYAxis, int range);
// The same, also giving the two points.
MLinearEquation randomLinearEquation(int percentAxisParallel, bool throughYAxis, int range,
                                     MOrderedPair& p, MOrderedPair& q);
