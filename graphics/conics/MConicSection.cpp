/*
 * Base for the conic shapes: six coefficients A to F, read by generalFormEquation as A x² + B x +
 * C y² + D y + E + F xy = 0. Every public setter writes the coefficients and then calls the
 * virtual coefficientsChanged, where a subclass drops its kept values; normalizeKeepingValues
 * alone skips that hook. The rest prints the conic as equations, rotates it with exact
 * trigonometric values, reduces it to numbers for hashing and limits, builds a graph through the
 * virtual drawOnGraph, and archives the coefficients under a schema number in which schema 1 has
 * no F.
 */
#include "graphics/conics/MConicSection.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/expression/TrigValues.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr int kStandard = 600;
// The schema written before the coefficients; records of schema 1 are read with F = 0.
constexpr qint32 kConicSectionSchema = 2;

MExpression product(const MExpression& a, const MExpression& b)
{
    return a * b;
}

} // namespace

bool sameSignValues(const MExpression& a, const MExpression& b)
{
    return sameSign(a, b);
}

// x and y are written only after both coordinates evaluate, so a failure leaves them unchanged.
bool pairValues(const MOrderedPair& p, double& x, double& y)
{
    double vx = 0.0;
    double vy = 0.0;
    if (!p.x.evaluate(vx) || !p.y.evaluate(vy))
        return false;
    x = vx;
    y = vy;
    return true;
}

MGeometryGraph* makeFittedConicGraph(const MConicSection& conic, double x0, double x1, double y0,
                                     double y1, double size)
{
    // Whole-unit bounds that an int window holds; a conic whose values are
    // not finite or leave that range has no window.
    constexpr double kLimit = 1.0e9;
    for (double v : {x0, x1, y0, y1}) {
        if (!std::isfinite(v) || std::fabs(v) > kLimit)
            return nullptr;
    }
    // Rounded outward with floor and ceil so the int window still contains the bounds, then passed
    // to balanceGraphWindow; size serves as both height and width.
    int xMin = floorToInt(x0);
    int xMax = ceilToInt(x1);
    int yMin = floorToInt(y0);
    int yMax = ceilToInt(y1);
    balanceGraphWindow(xMin, xMax, yMin, yMax);
    return conic.makeGraph(xMin, xMax, yMin, yMax, size, size, true, true, true, true);
}

MConicSection::MConicSection()
{
    zeroCoefficients();
}

// Copies the coefficients only; a subclass's kept values are handled by that subclass.
MConicSection::MConicSection(const MConicSection& other) : CObject()
{
    for (int i = 0; i < Count; ++i)
        m_coefficients[i] = other.m_coefficients[i];
}

MConicSection::~MConicSection() = default;

void MConicSection::setCoefficient(int which, const MExpression& value)
{
    // An index outside 0..Count-1 is ignored, and the hook is not called for it.
    if (which < 0 || which >= Count)
        return;
    m_coefficients[which] = value;
    coefficientsChanged();
}

void MConicSection::setCoefficients(const MExpression& a, const MExpression& b,
                                    const MExpression& c, const MExpression& d,
                                    const MExpression& e, const MExpression& f)
{
    m_coefficients[A] = a;
    m_coefficients[B] = b;
    m_coefficients[C] = c;
    m_coefficients[D] = d;
    m_coefficients[E] = e;
    m_coefficients[F] = f;
    coefficientsChanged();
}

MConicSection& MConicSection::copyCoefficients(const MConicSection& other)
{
    if (&other != this) {
        for (int i = 0; i < Count; ++i)
            m_coefficients[i] = other.m_coefficients[i];
    }
    // The hook runs even for a self-copy, so the caller's kept values are always dropped.
    coefficientsChanged();
    return *this;
}

void MConicSection::zeroCoefficients()
{
    for (MExpression& c : m_coefficients)
        c = MExpression(0);
}

void MConicSection::setCoefficientsToZero()
{
    zeroCoefficients();
    coefficientsChanged();
}

void MConicSection::normalizeCoefficients()
{
    normalizeKeepingValues();
    coefficientsChanged();
}

void MConicSection::normalizeKeepingValues()
{
    const MExpression one(1);
    const MExpression zero(0);
    for (MExpression& c : m_coefficients)
        c.simplifyWith(kStandard);

    // Clearing denominators: the least common multiple of the denominators of the quotient
    // coefficients multiplies every coefficient. Example: 1/2, 3, 1/2, 0, -2 becomes 1, 6, 1, 0,
    // -4.
    MExpression lcm(1);
    for (const MExpression& c : m_coefficients) {
        if (c.nodeType() == MExpression::Quotient)
            lcm = leastCommonMultiple(lcm, *c.child(1));
    }
    if (lcm.isNotEquivalent(one)) {
        for (MExpression& c : m_coefficients) {
            c *= lcm;
            c.simplifyWith(kStandard);
        }
    }

    // The common factor starts at A: with A = 0 it starts (and stays) at 1.
    MExpression common(1);
    if (m_coefficients[A].isNotEquivalent(zero))
        common = m_coefficients[A];
    for (int i = B; i < Count; ++i) {
        if (m_coefficients[i].isNotEquivalent(zero))
            common = greatestCommonFactor(m_coefficients[i], common);
    }
    // Dividing by the common factor: 2, 4, 2, -6, 8 becomes 1, 2, 1, -3, 4. A factor of 1 or 0
    // leaves the coefficients as they are, so all-zero coefficients are never divided.
    if (common.isNotEquivalent(one) && common.isNotEquivalent(zero)) {
        for (MExpression& c : m_coefficients) {
            c /= common;
            c.simplifyWith(kStandard);
        }
    }
}

MEquation MConicSection::generalFormEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression* k = m_coefficients;
    // The terms are summed as x², y², x, y and the constant, with the xy term appended last.
    MExpression sum = ((((k[A] * x) * x + (k[C] * y) * y) + k[B] * x) + k[D] * y) + k[E];
    sum = sum + (k[F] * x) * y;
    sum.simplifyWith(603);
    sum.pullConstantDenominators(false);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::rotatedAxesGeneralForm(bool inUV) const
{
    const char first = inUV ? 'u' : 'x';
    const char second = inUV ? 'v' : 'y';
    const MExpression x{MTerm(first, 1)};
    const MExpression y{MTerm(second, 1)};
    const MExpression x2{MTerm(first, 2)};
    const MExpression y2{MTerm(second, 2)};
    const MExpression xy(inUV ? "uv" : "xy");
    const MExpression* k = m_coefficients;
    // Built with the folding add and multiply helpers, innermost first, in u and v when inUV, else
    // in x and y.
    MExpression sum =
        addFolding(multiplyFolding(k[A], x2),
                   addFolding(multiplyFolding(k[F], xy),
                              addFolding(multiplyFolding(k[C], y2),
                                         addFolding(multiplyFolding(k[B], x),
                                                    addFolding(multiplyFolding(k[D], y), k[E])))));
    sum.simplifyWith(605);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::shuffledEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression* k = m_coefficients;
    // F is left out, so an xy term never appears in this form.
    MExpression terms[5] = {(k[A] * x) * x, k[B] * x, (k[C] * y) * y, k[D] * y, k[E]};
    for (MExpression& t : terms)
        t.simplifyWith(kStandard);
    int order[5] = {0, 1, 2, 3, 4};
    shuffleInts(order, 5);
    MExpression left(0);
    MExpression right(0);
    // The five terms are visited in shuffled order; each goes either to the left side as it is or
    // to the right side negated, so the equation keeps the same solutions. Example: if only E = -4
    // moves, the right side is 4.
    for (int i : order) {
        if (randomChance(50))
            left = left + terms[i];
        else
            right = right + product(MExpression(-1), terms[i]);
    }
    left.simplifyWith(kStandard);
    right.simplifyWith(kStandard);
    return MEquation(left, right);
}

bool MConicSection::valueOf(int which, double& out) const
{
    double v = 0.0;
    // which is not range-checked, so callers pass A to F; out is left unchanged when the value
    // fails to evaluate or is not finite.
    if (!m_coefficients[which].evaluate(v) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double MConicSection::valueOr0(int which) const
{
    double v = 0.0;
    return valueOf(which, v) ? v : 0.0;
}

MExpression MConicSection::squaresNumerator() const
{
    const MExpression* k = m_coefficients;
    // The right side of A(x + B/2A)² + C(y + D/2C)² = B²/4A + D²/4C - E, multiplied by 4AC, gives
    // B²C + AD² - 4ACE.
    return ((k[B] * k[B]) * k[C] + (k[A] * k[D]) * k[D]) - ((MExpression(4) * k[A]) * k[C]) * k[E];
}

int MConicSection::hashKey(int* first, int* second, int* third) const
{
    // Each key packs two coefficients at different scales: A = 1, B = -4 gives 100000 - 400 =
    // 99600, and E = 9 gives 9000. A value that fails to evaluate counts as 0, and F takes no
    // part.
    const int one = roundToInt(100.0 * valueOr0(B) + 100000.0 * valueOr0(A));
    const int two = roundToInt(100.0 * valueOr0(D) + 100000.0 * valueOr0(C));
    const int three = roundToInt(1000.0 * valueOr0(E));
    if (first)
        *first = one;
    if (second)
        *second = two;
    if (third)
        *third = three;
    return three;
}

double MConicSection::largestCoefficient() const
{
    double largest = 0.0;
    // Only A through E are compared; all zero, or none that evaluate, gives 0.
    for (int i = A; i <= E; ++i)
        largest = std::max(largest, std::fabs(valueOr0(i)));
    return largest;
}

bool MConicSection::rotate(double degrees)
{
    MExpression c;
    MExpression s;
    // An angle with no exact value for c or s returns false with the coefficients untouched.
    if (!exactTrigValue(1, &c, degrees, true) || !exactTrigValue(0, &s, degrees, true))
        return false;
    // The undefined marker never comes for sine and cosine, but an exact value
    // that is not legal must not reach the coefficients.
    if (!c.isLegal() || !s.isLegal())
        return false;
    const MExpression two(2);
    const MExpression c2 = c ^ two;
    const MExpression s2 = s ^ two;
    const MExpression cs = c * s;
    const MExpression a = m_coefficients[A];
    const MExpression b = m_coefficients[B];
    const MExpression cc = m_coefficients[C];
    const MExpression d = m_coefficients[D];
    const MExpression f = m_coefficients[F];

    // The coefficients after substituting the rotated coordinates; E is unchanged. Example: c = 0
    // and s = 1 give A' = C, B' = D, C' = A, D' = -B and F' = -F.
    MExpression next[Count] = {
        (a * c2 + cc * s2) + f * cs, b * c + d * s,
        (a * s2 + cc * c2) - f * cs, d * c - b * s,
        m_coefficients[E],           (((f * c2 - f * s2) - (two * a) * cs) + (two * cc) * cs),
    };
    for (int i = 0; i < Count; ++i) {
        next[i].simplifyWith(kStandard);
        m_coefficients[i] = std::move(next[i]);
    }
    // normalizeCoefficients runs the hook, so a subclass's kept values are dropped after a
    // rotation.
    normalizeCoefficients();
    return true;
}

MGeometryGraph* MConicSection::makeSquareGraph(int range, double size) const
{
    return makeGraph(-range, range, -range, range, size, size, true, true, true, true);
}

MGeometryGraph* MConicSection::makeGraph(int xMin, int xMax, int yMin, int yMax, double height,
                                         double width, bool labelAxes, bool drawGrid,
                                         bool squareAspectRatio, bool labelScale) const
{
    // The unique_ptr frees the graph when drawOnGraph fails; on success the caller receives the
    // released pointer.
    auto graph =
        std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, height, width, labelAxes, drawGrid,
                                         squareAspectRatio, labelScale, CString(""), 1, 1, 0);
    if (!drawOnGraph(graph.get()))
        return nullptr;
    return graph.release();
}

void MConicSection::readBaseRecord(CArchive& ar, MExpression* out) const
{
    const qint32 schema = readRecordSchema(ar, kConicSectionSchema);
    // A through E are always read; F is read only from schema 2 onward, else it is set to 0.
    for (int i = A; i <= E; ++i)
        ar >> out[i];
    if (schema >= 2)
        ar >> out[F];
    else
        out[F] = MExpression(0);
}

void MConicSection::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kConicSectionSchema;
        for (const MExpression& c : m_coefficients)
            ar << c;
        return;
    }
    // Read into temporaries first, then moved into the coefficients and followed by the hook, so
    // kept values from before the load are dropped.
    MExpression read[Count];
    readBaseRecord(ar, read);
    for (int i = 0; i < Count; ++i)
        m_coefficients[i] = std::move(read[i]);
    coefficientsChanged();
}

void MConicSection::serializeWithVersion(CArchive& ar, qint32 ownVersion)
{
    if (ar.IsStoring()) {
        MConicSection::Serialize(ar);
        // On store the subclass version follows the base record, and the load path reads them back
        // in that order.
        ar << ownVersion;
        return;
    }
    MExpression read[Count];
    readBaseRecord(ar, read);
    // The subclass version is read through readRecordSchema and its returned value is not kept
    // here.
    readRecordSchema(ar, ownVersion);
    for (int i = 0; i < Count; ++i)
        m_coefficients[i] = std::move(read[i]);
    coefficientsChanged();
}
