#pragma once

#include "Common/expression/MExpression.h"

#include <QList>

class MGeometryGraph;
class MPolarGraph;
class MShape;

// An exact complex number kept either in rectangular form (real and imaginary
// parts) or in polar form (modulus and angle in degrees). Only the pair that
// isPolar selects is meaningful; the other pair is derived on demand and is
// never kept up to date. A plain value type: copies are deep.
class MComplexNumber
{
public:
    // 0 + 0i, rectangular.
    MComplexNumber();
    // Polar: modulus a and angle b (degrees); otherwise real part a and
    // imaginary part b. The other two expressions stay empty.
    MComplexNumber(const MExpression& a, const MExpression& b, int polar);

    // 0 + 0i, rectangular; modulus and angle are left as they were.
    void setZero();
    // Integer parts in [-max, max], real part drawn first.
    void setRandomRectangular(int max);
    // A special angle (0 ... 330) and an integer modulus in [2, max], which
    // becomes a simplified square root with a chance of 30 percent.
    void setRandomPolar(int max);

    // In polar form these need a numeric angle; without one they give an
    // illegal expression, since any number would pass for a real value.
    MExpression realPart() const;
    MExpression imaginaryPart() const;
    MExpression modulus() const;
    // unit: MExpression::AngleDegrees or MExpression::AngleRadians. In
    // rectangular form the angle is rounded to tenths of a degree in
    // [0, 360); 0 + 0i and parts without a value give 0.
    MExpression angle(int unit) const;
    bool isReal() const;
    bool polar() const { return isPolar != 0; }

    MComplexNumber toPolarForm() const;
    // Mixed forms are computed in polar form; a polar angle is not reduced.
    MComplexNumber operator*(const MComplexNumber& other) const;
    MComplexNumber operator/(const MComplexNumber& other) const;
    // A negative n in rectangular form is the reciprocal of the |n|-th
    // power. When a binomial coefficient leaves the int range both parts
    // are illegal rather than a sum with terms missing.
    MComplexNumber power(int n) const;
    // The n roots, with angles (t + 360 k) / n reduced to [0, 360); empty for
    // n <= 0.
    QList<MComplexNumber> roots(int n) const;
    // Polar only: the numeric angle reduced to [0, 360).
    void normalizeAngle();

    // a + b i, (r (cos t + i sin t)) and r e^(i t). A polar form keeps its
    // shape whatever the value (1 as cos 0° + i sin 0°), and an angle in
    // degrees carries the degree sign.
    MExpression rectangularForm() const;
    MExpression polarForm(int unit) const;
    MExpression exponentialForm() const;
    // form 0 rectangular, 1 polar (in the unit), any other exponential.
    MExpression formExpression(int form, int unit) const;
    // Rectangular, both parts taken to the nearest multiple of step (halves
    // away from zero); a part without a value is logged and taken as 0.
    MComplexNumber approxRectangularForm(double step) const;
    // The number as a dot ("Complex Point", width 80, blue) on a graph size
    // inches square; the caller owns the graph. A part without a value is
    // logged and drawn as 0.
    // polar: graphPolar(size, unit), else graphRectangular(size).
    MShape* graph(bool polar, double size, int unit) const;
    // A square plane from -R to R on both axes, R the larger whole part of
    // |re| and |im| rounded up, at least 4.
    MGeometryGraph* graphRectangular(double size) const;
    // A polar grid of radius ceil(1.5 |r|), at least 4, its angles labelled in
    // unit (90 degrees, 91 radians).
    MPolarGraph* graphPolar(double size, int unit) const;
    // Built from the derived parts, so both forms of one value hash alike
    // when their parts simplify alike.
    quint32 fingerprint() const;

    MExpression storedModulus;
    MExpression storedAngle;
    MExpression storedReal;
    MExpression storedImaginary;
    int isPolar = 0;
};

// The distance between the two points in the complex plane; a part without a
// numeric value counts as 0.
double complexDistance(const MComplexNumber& a, const MComplexNumber& b);

// How a number written in a form looks at a glance: with a radical or
// without, and, in rectangular form, with both a real and an imaginary part
// or on an axis. A wrong choice that looks otherwise than the answer gives
// the answer away (the only radical, the only point off the axes).
struct MComplexLook
{
    bool radical = false;
    bool offAxis = false;

    bool operator==(const MComplexLook& other) const
    {
        return radical == other.radical && offAxis == other.offAxis;
    }
    bool operator!=(const MComplexLook& other) const { return !(*this == other); }
};

// The look of z written as formExpression(form, unit) writes it.
MComplexLook complexLook(const MComplexNumber& z, int form, int unit);
