/*
 * Arithmetic, conversion, display and graphing for exact complex numbers whose parts are symbolic
 * expressions. Each value keeps one stored pair, rectangular or polar by isPolar, and derives the
 * other on request through realPart, imaginaryPart, modulus and angle; polar components come from
 * exact trig values where available, else from doubles. Rectangular products, quotients and powers
 * use the algebraic formulas, while mixed forms go through toPolarForm. Results are simplified
 * with one fixed mode after each operation, and the graph methods approximate the parts to
 * doubles, logging and zeroing any that fail, before building a newly allocated graph.
 */
#include "generators/common/MComplexNumber.h"

#include "Common/expression/TrigValues.h"
#include "generators/common/MeasureStatements.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kSimplifyMode = 600;
constexpr double kPi = 3.14159265358979323846;
// Beyond this a square of the bound leaves the int range.
constexpr int kMaxRandomBound = 46340;
// Converts the size argument, given in inches, to the graph's twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr int kSmallestGraphRadius = 4;
// A window as wide as the int range would overflow the plane's arithmetic; a
// number this far out is drawn off its graph instead.
constexpr int kLargestGraphRadius = 1000000;
constexpr int kPointWidth = 80;
constexpr int kPointColour = 0xff0000; // blue, 0x00BBGGRR

// n choose k in 64 bits, 0 when it leaves the int range. After step i the
// running value is C(n - m + i, i), which only grows, so it is exact at every
// step and can stop at the first value beyond the range; a value within the
// range times a factor within it fits in 64 bits. (C(30, 15) fits though
// C(30, 14) times 16 does not.)
int binomialInIntRange(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    // Counting the shorter side keeps the loop at most n/2 steps. C(5, 3): m = 2, r = 1·4/1 = 4,
    // then 4·5/2 = 10.
    const int m = std::min(k, n - k);
    qint64 r = 1;
    for (int i = 1; i <= m; ++i) {
        // The product equals i times C(n - m + i, i), so the integer division is exact.
        r = r * (qint64(n) - m + i) / i;
        if (r > std::numeric_limits<int>::max())
            return 0;
    }
    return int(r);
}

// Takes its argument by value, so the caller's expression is untouched.
MExpression simplified(MExpression e)
{
    e.simplifyWith(kSimplifyMode);
    return e;
}

// cos (code 1) or sin (code 0) of the polar angle times the modulus.
MExpression polarComponent(const MExpression& modulus, const MExpression& angle, int code)
{
    double degrees = 0.0;
    // An angle without a numeric value cannot pick a factor, so the component is illegal.
    if (!angle.evaluate(degrees))
        return makeIllegal();
    MExpression factor;
    // Without an exact value the double cos or sin is used (37° gives about 0.7986 for cos) and
    // multiplied into the modulus.
    if (!exactTrigValue(code, &factor, degrees, true)) {
        const double radians = degrees * kPi / 180.0;
        factor = MExpression(code == 1 ? std::cos(radians) : std::sin(radians));
    }
    return simplified(factor * modulus);
}

double valueOrZero(const MExpression& e)
{
    double v = 0.0;
    return e.evaluate(v) ? v : 0.0;
}

double approximatePart(const MExpression& part, const char* where, const char* what)
{
    double v = 0.0;
    // Non-finite values are logged and zeroed too, so graphs and rounding always get a finite
    // number.
    if (!part.evaluate(v) || !std::isfinite(v)) {
        qWarning("%s - Failed to approximate %s %s", where, what, part.plainText().constData());
        return 0.0;
    }
    return v;
}

int graphRadius(double extent)
{
    // Capping the extent first keeps ceilToInt from seeing values past the int range. Extent 3.2
    // gives 4, 12.1 gives 13.
    return std::clamp(ceilToInt(std::min(extent, double(kLargestGraphRadius))),
                      kSmallestGraphRadius, kLargestGraphRadius);
}

MPointElement* complexPoint(double x, double y)
{
    // Returns a new point; both graph methods hand it straight to addPointElement.
    auto* point = new MPointElement(x, y, "Complex Point");
    point->style().setWidth(kPointWidth);
    point->style().setColor(kPointColour, 255);
    return point;
}

} // namespace

MComplexNumber::MComplexNumber()
    : storedModulus(0), storedAngle(0), storedReal(0), storedImaginary(0)
{
}

MComplexNumber::MComplexNumber(const MExpression& a, const MExpression& b, int polar)
    : isPolar(polar ? 1 : 0)
{
    if (isPolar) {
        storedModulus = a;
        storedAngle = b;
    } else {
        storedReal = a;
        storedImaginary = b;
    }
}

void MComplexNumber::setZero()
{
    storedReal = MExpression(0);
    storedImaginary = MExpression(0);
    isPolar = 0;
}

void MComplexNumber::setRandomRectangular(int max)
{
    // The bound is clamped to ±kMaxRandomBound, then made non-negative, so -5 gives parts in [-5,
    // 5].
    max = std::abs(std::min(std::max(max, -kMaxRandomBound), kMaxRandomBound));
    storedReal = MExpression(randomInt(-max, max));
    storedImaginary = MExpression(randomInt(-max, max));
    isPolar = 0;
}

void MComplexNumber::setRandomPolar(int max)
{
    // At least 2 keeps randomInt(2, max) a non-empty range; at most kMaxRandomBound keeps max *
    // max below 2^31 for the radicand.
    max = std::min(std::max(max, 2), kMaxRandomBound);
    // The special angle is drawn as a double and rounded to a whole degree.
    storedAngle = MExpression(int(std::lround(randomSpecialAngle(false))));
    storedModulus = MExpression(randomInt(2, max));
    isPolar = 1;
    // Replaces the integer modulus already drawn with the simplified square root of an integer in
    // [2, max²].
    if (randomChance(30))
        storedModulus = simplified(makeSquareRoot(MExpression(randomInt(2, max * max))));
}

MExpression MComplexNumber::realPart() const
{
    return isPolar ? polarComponent(storedModulus, storedAngle, 1) : storedReal;
}

MExpression MComplexNumber::imaginaryPart() const
{
    return isPolar ? polarComponent(storedModulus, storedAngle, 0) : storedImaginary;
}

MExpression MComplexNumber::modulus() const
{
    if (isPolar)
        return storedModulus;
    // In rectangular form the modulus is sqrt(re² + im²) kept exact: 3 + 4i gives the simplified
    // square root of 25.
    return simplified(makeSquareRoot(storedReal * storedReal + storedImaginary * storedImaginary));
}

MExpression MComplexNumber::angle(int unit) const
{
    if (isPolar)
        return unit == MExpression::AngleDegrees ? storedAngle
                                                 : degreesToRadianExpression(storedAngle);
    double re = 0.0;
    double im = 0.0;
    // 0 + 0i has no direction; both parts within the nearlyEqual tolerance count as zero and give
    // angle 0.
    if (!storedReal.evaluate(re) || !storedImaginary.evaluate(im) ||
        (nearlyEqual(re, 0.0, 4) && nearlyEqual(im, 0.0, 4)))
        return MExpression(0);
    // atan2 picks the quadrant from both signs: 1 - i gives -45, normalized to 315; 3 + 4i gives
    // 53.13, rounded to 53.1.
    const double t = normalizeDegrees(roundToFraction(std::atan2(im, re) * 180.0 / kPi, 10));
    return unit == MExpression::AngleDegrees ? MExpression(t) : degreesToRadianExpression(t);
}

bool MComplexNumber::isReal() const
{
    // Works in either form because imaginaryPart derives the sine of the angle times the modulus
    // in polar form.
    return imaginaryPart().isEquivalent(MExpression(0));
}

MComplexNumber MComplexNumber::toPolarForm() const
{
    if (isPolar)
        return *this;
    // The angle is taken in degrees, since the polar pair holds degrees; 3 + 4i gives modulus
    // sqrt(25) and angle 53.1.
    MComplexNumber result(modulus(), angle(MExpression::AngleDegrees), 1);
    result.storedReal = MExpression(0);
    result.storedImaginary = MExpression(0);
    return result;
}

MComplexNumber MComplexNumber::operator*(const MComplexNumber& other) const
{
    // (a + bi)(c + di) = (ac - bd) + (ad + bc)i; (1 + 2i)(3 + 4i) gives -5 + 10i.
    if (!isPolar && !other.isPolar) {
        const MExpression& a = storedReal;
        const MExpression& b = storedImaginary;
        const MExpression& c = other.storedReal;
        const MExpression& d = other.storedImaginary;
        return MComplexNumber(simplified(a * c - b * d), simplified(a * d + b * c), 0);
    }
    // Otherwise moduli multiply and angles add, with no reduction into [0, 360).
    const MComplexNumber p = toPolarForm();
    const MComplexNumber q = other.toPolarForm();
    return MComplexNumber(simplified(p.storedModulus * q.storedModulus),
                          simplified(p.storedAngle + q.storedAngle), 1);
}

MComplexNumber MComplexNumber::operator/(const MComplexNumber& other) const
{
    if (!isPolar && !other.isPolar) {
        const MExpression& a = storedReal;
        const MExpression& b = storedImaginary;
        const MExpression& c = other.storedReal;
        const MExpression& d = other.storedImaginary;
        // Dividing by c + di multiplies by its conjugate over c² + d²: (1 + 2i) / (1 + i) has
        // denominator 2 and gives 1.5 + 0.5i.
        const MExpression denominator = simplified(c * c + d * d);
        return MComplexNumber(simplified((a * c + b * d) / denominator),
                              simplified((b * c - a * d) / denominator), 0);
    }
    // Polar quotients divide moduli and subtract angles, so the angle can come out negative.
    const MComplexNumber p = toPolarForm();
    const MComplexNumber q = other.toPolarForm();
    return MComplexNumber(simplified(p.storedModulus / q.storedModulus),
                          simplified(p.storedAngle - q.storedAngle), 1);
}

MComplexNumber MComplexNumber::power(int n) const
{
    if (n == 1)
        return *this;
    // De Moivre in polar form: modulus to the n, angle times n. This runs before the n == 0 and n
    // < 0 cases, so those apply only in rectangular form.
    if (isPolar)
        return MComplexNumber(simplified(storedModulus ^ MExpression(n)),
                              simplified(storedAngle * MExpression(n)), 1);
    if (n == 0)
        return MComplexNumber(MExpression(1), MExpression(0), 0);
    if (n < 0) {
        // -n would overflow for the smallest int; no coefficient fits anyway.
        if (n == std::numeric_limits<int>::min())
            return MComplexNumber(makeIllegal(), makeIllegal(), 0);
        // The positive power is rectangular, so the reciprocal goes through the rectangular
        // quotient.
        return MComplexNumber(MExpression(1), MExpression(0), 0) / power(-n);
    }
    MExpression realSum;
    MExpression imaginarySum;
    bool haveReal = false;
    bool haveImaginary = false;
    // Expands (a + bi)^n binomially; powers of i cycle 1, i, -1, -i, so bit 2 of i gives the sign
    // and the parity of i picks the part. n = 2 for 1 + 2i: 1, then 4i, then -4, giving -3 + 4i.
    for (int i = 0; i <= n; ++i) {
        const int c = binomialInIntRange(n, i);
        if (c == 0)
            return MComplexNumber(makeIllegal(), makeIllegal(), 0);
        // A zeroth power is left out: 0^0 would make the pure imaginary and
        // pure real numbers illegal.
        MExpression term(int((i & 2) ? -c : c));
        if (n - i > 0)
            term = term * (storedReal ^ MExpression(n - i));
        if (i > 0)
            term = term * (storedImaginary ^ MExpression(i));
        // The have flags let the first term start each sum instead of adding to an empty
        // expression.
        MExpression& sum = (i % 2 == 0) ? realSum : imaginarySum;
        bool& have = (i % 2 == 0) ? haveReal : haveImaginary;
        sum = have ? sum + term : term;
        have = true;
    }
    return MComplexNumber(simplified(realSum), simplified(imaginarySum), 0);
}

QList<MComplexNumber> MComplexNumber::roots(int n) const
{
    QList<MComplexNumber> result;
    if (n <= 0)
        return result;
    const MComplexNumber p = toPolarForm();
    // The nth root of the modulus is shared by all n roots; only the angle changes.
    const MExpression r = simplified(makeRoot(MExpression(n), p.storedModulus));
    for (int k = 0; k < n; ++k) {
        // Cube roots of a number at 0° get angles 0, 120 and 240.
        MComplexNumber root(
            r, simplified((p.storedAngle + MExpression(360) * MExpression(k)) / MExpression(n)), 1);
        // Needed when the angle lies outside [0, 360): a square root of a number at -90° starts at
        // -45, which becomes 315.
        root.normalizeAngle();
        result.append(root);
    }
    return result;
}

void MComplexNumber::normalizeAngle()
{
    if (!isPolar)
        return;
    double v = 0.0;
    if (!storedAngle.evaluate(v))
        return;
    // k whole turns are removed: -45 has k = -1 and gains 360, 725 has k = 2 and loses 720. A
    // value already in range keeps its exact form, since nothing is added.
    const double k = std::floor(v / 360.0);
    if (k != 0.0)
        storedAngle = simplified(storedAngle + MExpression(-360.0 * k));
}

MExpression MComplexNumber::rectangularForm() const
{
    const MExpression re = realPart();
    MExpression im = imaginaryPart();
    const int type = im.nodeType();
    // A plain term, a root, or a product containing a root is simplified after the factor i is
    // attached, so the i joins it; other shapes keep the product as built.
    const bool tidy = type == MExpression::TermNode || type == MExpression::Root ||
                      (type == MExpression::Product && im.hasChildOfType(MExpression::Root));
    im = im * MExpression("i");
    if (tidy)
        im.simplifyWith(kSimplifyMode);
    return addFolding(re, im);
}

MExpression MComplexNumber::polarForm(int unit) const
{
    // Degrees are written through degreeMeasure, which adds the degree signs to the angle.
    const MExpression t =
        unit == MExpression::AngleDegrees ? degreeMeasure(angle(unit)) : angle(unit);
    const MExpression r = modulus();
    const MExpression trig = makeCos(t) + MExpression("i") * makeSin(t);
    // Only the modulus folds: cos 0° + i sin 0° has the value 1, yet it is
    // the form asked for, so 15(cos 0° + i sin 0°) never shrinks to 15.
    const bool constantModulus = r.variableCount(true, true) == 0;
    MExpression result;
    if (constantModulus && r.isEquivalent(MExpression(0)))
        result = MExpression(0);
    else if (constantModulus && r.isEquivalent(MExpression(1)))
        result = trig;
    else
        result = r * trig;
    result.setDisplayCodeEverywhere(unit);
    return result;
}

MExpression MComplexNumber::exponentialForm() const
{
    // The exponent is in radians, whatever unit other forms use.
    const MExpression exponent = simplified(MExpression("i") * angle(MExpression::AngleRadians));
    MExpression result = multiplyFolding(modulus(), MExpression("e") ^ exponent);
    result.setDisplayCodeEverywhere(MExpression::AngleRadians);
    return result;
}

MExpression MComplexNumber::formExpression(int form, int unit) const
{
    if (form == 0)
        return rectangularForm();
    if (form == 1)
        return polarForm(unit);
    return exponentialForm();
}

MComplexNumber MComplexNumber::approxRectangularForm(double step) const
{
    static const char* const where = "MComplexNumber::approxRectangularForm";
    const double re = approximatePart(realPart(), where, "real component");
    const double im = approximatePart(imaginaryPart(), where, "imag. component");
    // A step that is not a positive number leaves the values as they are.
    const bool round = step > 0.0 && std::isfinite(step);
    // A step of 0.5 takes 2.3 to 2.5.
    return MComplexNumber(MExpression(round ? roundToMultiple(re, step) : re),
                          MExpression(round ? roundToMultiple(im, step) : im), 0);
}

MGeometryGraph* MComplexNumber::graphRectangular(double size) const
{
    static const char* const where = "MComplexNumber::graphRectangular";
    const double re = approximatePart(realPart(), where, "real component");
    const double im = approximatePart(imaginaryPart(), where, "imag. component");
    // The window follows the larger of |re| and |im|: 3.5 - 7i gives R = 7.
    const int r = graphRadius(std::max(std::fabs(re), std::fabs(im)));
    // A size of 2 inches is 2880 twips on each side.
    const double twips = size * kTwipsPerInch;
    auto* graph =
        new MGeometryGraph(-r, r, -r, r, twips, twips, "Complex Number Rectangular Graph");
    graph->setXVariable(" Real");
    graph->setYVariable("Imaginary");
    graph->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    graph->addPointElement(complexPoint(re, im));
    return graph;
}

MPolarGraph* MComplexNumber::graphPolar(double size, int unit) const
{
    static const char* const where = "MComplexNumber::graphPolar";
    const double t = approximatePart(angle(MExpression::AngleDegrees), where, "angle");
    const double r = approximatePart(modulus(), where, "radius");
    // The factor 1.5 leaves room around the point: |r| = 5 gives 7.5, radius 8, diameter 16 units.
    const int radius = graphRadius(std::fabs(r) * 1.5);
    auto* graph = new MPolarGraph("Complex Number Polar Graph");
    graph->setAngleUnit(unit);
    graph->setSizeTwips(size * kTwipsPerInch);
    graph->setDiameterUnits(2 * radius);
    graph->buildGrid();
    // The point's coordinates here are the modulus and the angle in degrees, not x and y.
    graph->addPointElement(complexPoint(r, t));
    return graph;
}

MShape* MComplexNumber::graph(bool polar, double size, int unit) const
{
    if (polar)
        return graphPolar(size, unit);
    return graphRectangular(size);
}

quint32 MComplexNumber::fingerprint() const
{
    // Unsigned arithmetic wraps modulo 2^32, so the mix of the two hashes is defined for any
    // values.
    return imaginaryPart().hash() * 51u + realPart().hash();
}

double complexDistance(const MComplexNumber& a, const MComplexNumber& b)
{
    // 1 + 2i and 4 + 6i differ by -3 and -4, a distance of 5.
    const double dx = valueOrZero(a.realPart()) - valueOrZero(b.realPart());
    const double dy = valueOrZero(a.imaginaryPart()) - valueOrZero(b.imaginaryPart());
    return std::sqrt(dx * dx + dy * dy);
}

MComplexLook complexLook(const MComplexNumber& z, int form, int unit)
{
    MComplexLook look;
    // Checks the expression as formExpression builds it in the requested form.
    look.radical = z.formExpression(form, unit).containsRoot();
    if (form == 0) {
        double re = 0.0;
        double im = 0.0;
        // Off an axis only when both parts evaluate and each exceeds 1e-9 in size; a part without
        // a value counts as on an axis. Polar and exponential forms leave offAxis false.
        look.offAxis = z.realPart().evaluate(re) && z.imaginaryPart().evaluate(im) &&
                       std::fabs(re) > 1e-9 && std::fabs(im) > 1e-9;
    }
    return look;
}
