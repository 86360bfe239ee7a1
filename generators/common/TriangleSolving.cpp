/*
 * Solves triangles in degrees from three known parts. This is done either by fixed-pattern solvers
 * (SSA, ASA, AAS, SAS, SSS) or by solveFromStatedParts, which reads which parts are stated and
 * chooses the law of sines or of cosines. The fixed solvers can round intermediate results through
 * roundToFraction. The SAS and SSS solvers also recompute each angle by other routes and return
 * the largest disagreement. The remaining functions support question building: checking a shown
 * tenth, drawing triangle names and scaled values from runtimeRand, finding undefined trig points
 * and intersecting circles.
 */
#include "generators/common/TriangleSolving.h"

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/TrigValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

double sinDeg(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

double cosDeg(double degrees)
{
    return std::cos(degreesToRadians(degrees));
}

double asinDeg(double x)
{
    return radiansToDegrees(std::asin(x));
}

double acosDeg(double x)
{
    return radiansToDegrees(std::acos(x));
}

double rounded(double x, int n)
{
    // n = 0 keeps the exact value, and any other n goes to roundToFraction. Rounded results feed
    // later steps, so the rounding error carries forward.
    return n != 0 ? roundToFraction(x, n) : x;
}

// max - min of the values.
double spread(std::initializer_list<double> values)
{
    // The list must not be empty, since minmax_element would then return end; every call passes
    // three or six values.
    const auto range = std::minmax_element(values.begin(), values.end());
    return *range.second - *range.first;
}

// The largest power of ten a grid may use: an int times 10^9 and the span of
// two such products stay within 64 bits.
constexpr int kMaxDecimals = 9;

// A draw of the runtime generator wide enough for the range: one value for
// ranges up to its 32768 values, more joined bit by bit for larger ones, so
// that every value of the range can come out.
qint64 drawBelow(qint64 range)
{
    // Example: range 100000 exceeds 2^15, so a second draw is shifted in to give 30 bits before
    // the remainder is taken. range must be at least 1.
    constexpr int kBitsPerDraw = 15;
    quint64 value = quint64(runtimeRand());
    int bits = kBitsPerDraw;
    while (bits < 64 && (quint64(1) << bits) < quint64(range)) {
        value = (value << kBitsPerDraw) | quint64(runtimeRand());
        bits += kBitsPerDraw;
    }
    return qint64(value % quint64(range));
}

} // namespace

int solveTriangleSSA(double angleA, double sideB, double sideA, double& angleC, double& angleB,
                     double& sideC, int rounding)
{
    // Returns 1 only when exactly one triangle fits. No triangle and the two-triangle case both
    // return 0 and leave the outputs untouched. When angleA is obtuse or right, side a must be the
    // longer one; when it is acute, a must equal the height b sin A or be at least b. In every
    // such case the acute arcsine is the correct B. Example: A = 30, b = 4, a = 5 give B =
    // asin(0.4) ≈ 23.58, C ≈ 126.42 and c ≈ 8.05.
    if (angleA >= 90 && sideB >= sideA)
        return 0;
    if (angleA < 90) {
        // No tolerance: the boundary a = h is compared as computed.
        const double h = sideB * sinDeg(angleA);
        if (sideA < h || (h < sideA && sideA < sideB))
            return 0;
    }
    const double b = rounded(asinDeg(sideB * sinDeg(angleA) / sideA), rounding);
    const double c = 180 - angleA - b;
    angleB = b;
    angleC = c;
    sideC = rounded(sinDeg(c) * sideA / sinDeg(angleA), rounding);
    return 1;
}

void solveTriangleASA(double angleA, double sideB, double angleC, double& sideA, double& angleB,
                      double& sideC, int rounding)
{
    // sideB lies between the two given angles. B is rounded first, and both sides are computed
    // with the rounded B.
    angleB = rounded(180 - angleA - angleC, rounding);
    sideA = rounded(sinDeg(angleA) * sideB / sinDeg(angleB), rounding);
    sideC = rounded(sinDeg(angleC) * sideB / sinDeg(angleB), rounding);
}

void solveTriangleAAS(double angleA, double angleB, double sideA, double& sideC, double& sideB,
                      double& angleC, int rounding)
{
    // C stays unrounded here; only the sides are rounded.
    angleC = 180 - angleA - angleB;
    sideB = rounded(sinDeg(angleB) * sideA / sinDeg(angleA), rounding);
    sideC = rounded(sinDeg(angleC) * sideA / sinDeg(angleA), rounding);
}

double solveTriangleSAS(double a, double gamma, double b, double& alpha, double& c, double& beta,
                        int n)
{
    // c comes from the law of cosines. Each base angle is then found three ways: alpha by cosines,
    // and beta and alpha each by sines (made obtuse when the opposite side's square exceeds the
    // other two's), each with its partner taken as the remainder to 180. Example: a = 3, b = 4,
    // gamma = 90 give c = 5, and every route gives 36.87 and 53.13, so the return is 0 up to
    // floating error.
    c = rounded(std::sqrt(a * a + b * b - 2 * a * b * cosDeg(gamma)), n);
    const double alpha1 = rounded(acosDeg((c * c + b * b - a * a) / (2 * c * b)), n);
    const double beta1 = 180 - gamma - alpha1;
    double betaS = rounded(asinDeg(sinDeg(gamma) * b / c), n);
    if (c * c + a * a < b * b)
        betaS = 180 - betaS;
    double alpha2 = 180 - gamma - betaS;
    double alphaS = rounded(asinDeg(sinDeg(gamma) * a / c), n);
    if (c * c + b * b < a * a)
        alphaS = 180 - alphaS;
    double beta3 = 180 - gamma - alphaS;
    // The sines route is reported unless its beta failed or came out near 0; in that case the
    // cosines route is used.
    if (!std::isfinite(betaS) || nearlyEqual(betaS, 0.0, 4)) {
        alpha = alpha1;
        beta = beta1;
    } else {
        alpha = alpha2;
        beta = betaS;
    }
    // A failed sines route enters the spread as 0, so it shows up as a large disagreement instead
    // of a NaN comparison.
    if (!std::isfinite(betaS))
        betaS = alpha2 = 0;
    if (!std::isfinite(alphaS))
        alphaS = beta3 = 0;
    return std::max(spread({alpha1, alpha2, alphaS}), spread({beta1, betaS, beta3}));
}

double solveTriangleSSS(double a, double b, double c, double& outBeta, double& outGamma,
                        double& outAlpha, int n)
{
    // alpha and gamma come from the law of cosines and beta is the remainder. Each angle is then
    // recomputed by sines from each of the other two. The return is the largest spread among any
    // one angle's estimates, near 0 for consistent sides without rounding.
    const double alpha = rounded(acosDeg((b * b + c * c - a * a) / (2 * b * c)), n);
    const double gamma = rounded(acosDeg((a * a + b * b - c * c) / (2 * a * b)), n);
    const double beta = 180 - alpha - gamma;
    // The angle opposite `opposite` by the law of sines from a known angle
    // and its side, taken obtuse when the opposite side's square exceeds the
    // other two's.
    auto bySines = [n](double known, double knownSide, double opposite, double other1,
                       double other2) {
        double angle = rounded(asinDeg(sinDeg(known) * opposite / knownSide), n);
        if (opposite * opposite > other1 * other1 + other2 * other2)
            angle = 180 - angle;
        return angle;
    };
    const double alpha1 = bySines(beta, b, a, b, c);  // from beta
    const double gamma1 = bySines(beta, b, c, a, b);  // from beta
    const double alpha2 = bySines(gamma, c, a, b, c); // from gamma
    const double beta2 = bySines(gamma, c, b, a, c);  // from gamma
    const double beta3 = bySines(alpha, a, b, a, c);  // from alpha
    const double gamma3 = bySines(alpha, a, c, a, b); // from alpha
    // The outputs come in the order beta, gamma, alpha.
    outBeta = beta;
    outGamma = gamma;
    outAlpha = alpha;
    const double betaSpread =
        spread({beta, 180 - gamma - alpha2, beta3, beta, beta2, 180 - alpha - gamma3});
    const double gammaSpread =
        spread({180 - beta - alpha1, gamma, 180 - alpha - beta3, gamma1, gamma, gamma3});
    const double alphaSpread =
        spread({alpha1, alpha2, alpha, 180 - beta - gamma1, 180 - gamma - beta2, alpha});
    return std::max({betaSpread, gammaSpread, alphaSpread});
}

int solveFromStatedParts(const TriangleParts& parts, const int angleStated[3],
                         const int sideStated[3], TriangleParts out[2])
{
    // Needs exactly three stated parts, at least one of them a side. Unstated parts are zeroed;
    // stated angles must lie strictly between 0 and 180 and stated sides must be positive. Side i
    // lies across the angle at vertex i - 1 (mod 3). Returns how many triangles were written to
    // out: 0, 1 or 2.
    auto next = [](int i, int step) { return (i + step) % 3; };
    int angles = 0;
    int sides = 0;
    for (int i = 0; i < 3; ++i) {
        angles += angleStated[i] ? 1 : 0;
        sides += sideStated[i] ? 1 : 0;
    }
    if (angles + sides != 3 || sides == 0)
        return 0;
    TriangleParts t = parts;
    for (int i = 0; i < 3; ++i) {
        if (!angleStated[i])
            t.angle[i] = 0;
        if (!sideStated[i])
            t.side[i] = 0;
        if ((angleStated[i] && !(t.angle[i] > 0 && t.angle[i] < 180)) ||
            (sideStated[i] && !(t.side[i] > 0)))
            return 0;
    }
    // The angle at vertex v from the three sides (side v + 1 lies across).
    auto angleFromSides = [&](int v) {
        const double b = t.side[v];
        const double c = t.side[next(v, 2)];
        const double a = t.side[next(v, 1)];
        // The cosine is clamped so that rounding just past ±1 cannot make acos return NaN.
        return acosDeg(std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0, 1.0));
    };

    if (angles == 2) {
        // Two angles: the third from their sum, the sides by the law of
        // sines from the stated one.
        int missing = 0;
        while (angleStated[missing])
            ++missing;
        // Example: stated angles of 50 at vertex 1 and 60 at vertex 2 give 70 at vertex 0. A sum
        // of 180 or more leaves this angle non-positive, and the call fails.
        t.angle[missing] = 180 - t.angle[next(missing, 1)] - t.angle[next(missing, 2)];
        if (!(t.angle[missing] > 0))
            return 0;
        int known = 0;
        while (!sideStated[known])
            ++known;
        // k is the common ratio of a side to the sine of the angle across it, so every side is
        // recomputed from k, the stated one included.
        const double k = t.side[known] / sinDeg(t.angle[next(known, 2)]);
        for (int i = 0; i < 3; ++i)
            t.side[i] = k * sinDeg(t.angle[next(i, 2)]);
        out[0] = t;
        return 1;
    }
    if (sides == 3) {
        const double* s = t.side;
        // The triangle inequality is strict, so a degenerate triple fails.
        if (s[0] >= s[1] + s[2] || s[1] >= s[0] + s[2] || s[2] >= s[0] + s[1])
            return 0;
        for (int v = 0; v < 3; ++v)
            t.angle[v] = angleFromSides(v);
        out[0] = t;
        return 1;
    }
    int v = 0;
    while (!angleStated[v])
        ++v;
    // The stated angle is at v; whether the side across it is stated separates SAS from SSA.
    const int opposite = next(v, 1);
    if (!sideStated[opposite]) {
        // Two sides and the angle between them: the third side by the law
        // of cosines, then every angle from the sides.
        const double b = t.side[v];
        const double c = t.side[next(v, 2)];
        t.side[opposite] = std::sqrt(b * b + c * c - 2 * b * c * cosDeg(t.angle[v]));
        for (int w = 0; w < 3; ++w)
            if (w != v)
                t.angle[w] = angleFromSides(w);
        out[0] = t;
        return 1;
    }
    // Two sides and an angle across from one of them: the angle at w,
    // across from the other stated side, by the law of sines.
    const int adjacent = sideStated[v] ? v : next(v, 2);
    const int w = next(adjacent, 2);
    const int far = 3 - v - w;
    const double a = t.angle[v];
    const double sine = t.side[adjacent] * sinDeg(a) / t.side[opposite];
    // A hair past 1 is the right angle of an opposite side that equals the
    // height.
    constexpr double kRightAngleSlack = 1e-12;
    if (sine > 1 + kRightAngleSlack)
        return 0;
    const double acute = sine >= 1 - kRightAngleSlack ? 90 : asinDeg(sine);
    // An obtuse or right angle gives one triangle when the side across it is the longer side, and
    // none otherwise. An acute angle gives two when the side across it is the shorter side and the
    // found angle is below 90. Example: angle 30 at v, opposite side 5, adjacent side 8 give sine
    // 0.8 and acute 53.13. The two solutions have angles 53.13 and 96.87, or 126.87 and 23.13,
    // with last side 9.93 or 3.93.
    int count = 1;
    if (a >= 90)
        count = t.side[opposite] > t.side[adjacent] ? 1 : 0;
    else if (acute < 90 && t.side[opposite] < t.side[adjacent])
        count = 2;
    for (int n = 0; n < count; ++n) {
        TriangleParts solved = t;
        solved.angle[w] = n == 0 ? acute : 180 - acute;
        solved.angle[far] = 180 - a - solved.angle[w];
        // A non-positive third angle ends the loop and returns the number of triangles written so
        // far.
        if (!(solved.angle[far] > 0))
            return n;
        const double k = t.side[opposite] / sinDeg(a);
        solved.side[next(far, 1)] = k * sinDeg(solved.angle[far]);
        out[n] = solved;
    }
    return count;
}

bool showsExactTenth(double shown, double exact)
{
    // Far beyond the error of a double or a pocket calculator, far below a
    // shown digit.
    constexpr double kHalfwaySlack = 1e-6;
    // shown must equal exact rounded to tenths within 1e-9, and a non-finite exact never matches.
    // Example: exact 2.34 shown as 2.3 passes, while exact 2.35 sits on a halfway point and fails
    // whatever is shown.
    if (!std::isfinite(exact) || std::fabs(shown - roundToFraction(exact, 10)) > 1e-9)
        return false;
    const double tenths = 10 * std::fabs(exact);
    return std::fabs(tenths - std::floor(tenths) - 0.5) > kHalfwaySlack;
}

void randomTriangleNames(char sides[4], char vertices[4])
{
    // Entry i of the two tables belongs together: the side letter at index (j + 1) mod 3 names the
    // side across vertex j, matching solveFromStatedParts. Each copy of four bytes includes the
    // terminating NUL, so both arrays need four chars.
    static const char* const kVertices[6] = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
    static const char* const kSides[6] = {"cab", "zxy", "trs", "fde", "rpq", "khp"};
    const int pick = runtimeRand() % 6;
    std::memcpy(vertices, kVertices[pick], 4);
    std::memcpy(sides, kSides[pick], 4);
    rotateTriangleNames(sides, vertices);
}

void rotateTriangleNames(char sides[4], char vertices[4])
{
    auto swapBoth = [&](int i, int j) {
        std::swap(sides[i], sides[j]);
        std::swap(vertices[i], vertices[j]);
    };
    // Both branches are cyclic shifts applied to both arrays alike, so each side letter stays
    // across its vertex. About a third of calls take each shift, and the rest keep the order.
    // Example: ABC / cab becomes BCA / abc or CAB / bca.
    if (runtimeRand() % 100 < 33) {
        swapBoth(0, 1);
        swapBoth(1, 2);
    } else if (runtimeRand() % 100 < 50) {
        swapBoth(1, 2);
        swapBoth(0, 1);
    }
}

double randomScaledValue(int lo, int hi, bool excludeZero, int decimalsChance, int maxDecimals)
{
    qint64 k = 1;
    // With decimalsChance in 100 (and maxDecimals > 0), the value gets d decimals, d from 1 to
    // maxDecimals and capped at 9. The integer range is then scaled by 10^d and drawn with
    // drawBelow. Example: lo = 1, hi = 5, d = 2 draw 100 to 500 and return hundredths from 1.00 to
    // 5.00.
    if (runtimeRand() % 100 < decimalsChance && maxDecimals > 0) {
        int d = maxDecimals == 1 ? 1 : runtimeRand() % maxDecimals + 1;
        d = std::min(d, kMaxDecimals);
        for (int i = 0; i < d; ++i)
            k *= 10;
    }
    const qint64 low = qint64(lo) * k;
    const qint64 high = qint64(hi) * k;
    // An empty or one-point range returns lo without a draw, even when it is 0 and excludeZero is
    // set.
    if (low >= high)
        return double(low) / double(k);
    const qint64 range = high - low + 1;
    qint64 value = 0;
    do {
        value = low + drawBelow(range);
    } while (excludeZero && value == 0);
    return double(value) / double(k);
}

bool trigUndefinedAt(int function, double angle, bool inDegrees)
{
    const double reduced = normalizeDegrees(inDegrees ? angle : radiansToDegrees(angle));
    // Only angles within nearlyEqual of a whole degree are checked; any other angle is never
    // undefined. The extra % 360 folds 360 onto 0.
    if (!std::isfinite(reduced) || !nearlyEqual(reduced, roundToInt(reduced), 400))
        return false;
    const int degrees = roundToInt(reduced) % 360;
    // Codes 2 and 4 are undefined at 90 and 270, codes 3 and 5 at 0 and 180; every other code is
    // never undefined.
    switch (function) {
    case 2:
    case 4:
        return degrees == 90 || degrees == 270;
    case 3:
    case 5:
        return degrees == 0 || degrees == 180;
    default:
        return false;
    }
}

bool trigValueOfExpression(int function, double& out, const MExpression& angle, bool inDegrees)
{
    double value = 0;
    // Returns false when the angle has no numeric value; otherwise approximateTrigValue decides.
    if (!angle.evaluate(value))
        return false;
    return approximateTrigValue(function, &out, value, inDegrees);
}

int circleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                       MPoint& first, MPoint& second)
{
    const MPoint c1(x1, y1);
    const MVector between(c1, MPoint(x2, y2));
    const double d = between.length();
    // No points when one circle lies inside the other without touching, or when they are too far
    // apart. Identical circles also give 0 rather than infinitely many points.
    if (d < std::fabs(r1 - r2) || d > r1 + r2)
        return 0;
    if (nearlyEqual(x1, x2, 4) && nearlyEqual(y1, y2, 4) && nearlyEqual(r1, r2, 4))
        return 0;
    // Rounding may push the cosine of touching circles past 1.
    double cosine = (d * d + r1 * r1 - r2 * r2) / (2 * d * r1);
    cosine = std::isfinite(cosine) ? std::clamp(cosine, -1.0, 1.0) : 1.0;
    // alpha is the angle at the first centre between the centre line and a meeting point, found by
    // the law of cosines. The first point lies along that line turned by +alpha; the second
    // mirrors it by turning -2 alpha. Example: centres (0, 0) and (8, 0) with radii 5 give cosine
    // 0.8, alpha 36.87, and points (4, 3) and (4, -3).
    const double alpha = acosDeg(cosine);
    const MVector v = MVector(between.angle() + alpha) * r1;
    first = c1 + v;
    second = c1 + v.rotated(-2 * alpha);
    // Touching circles give alpha 0, so both points coincide and 1 is returned.
    return first == second ? 1 : 2;
}
