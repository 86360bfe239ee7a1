#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "object/CObject.h"
#include "object/CString.h"

class CArchive;
class MGeometryGraph;
class MShape;

// The general second-degree equation A x² + B x + C y² + D y + E + F xy = 0
// of a conic, held as six exact coefficients, and what the four kinds of
// conic share: the general forms, rotation by a special angle, reduction of
// the coefficients to lowest terms, a numeric key, the largest coefficient
// and the coordinate plane the conic draws itself on.
//
// The class has no record of its own: only its four kinds are created by
// name, so a loaded conic is recognised by a C++ cast to this class.
//
// Every operation that changes the coefficients tells the kind through
// coefficientsChanged(), which drops the derived values an ellipse, circle
// or hyperbola has cached from the old coefficients. The kinds' own setters
// keep what they set: their values do not depend on the equation's scale.
class MConicSection : public CObject
{
public:
    // Storage order, also the archive order.
    enum Coefficient
    {
        A = 0, // x²
        B,     // x
        C,     // y²
        D,     // y
        E,     // constant
        F,     // xy
        Count
    };

    MConicSection();
    MConicSection(const MConicSection& other);
    ~MConicSection() override;

    const MExpression& coefficient(int which) const { return m_coefficients[which]; }
    // Sets one coefficient as given (no simplification).
    void setCoefficient(int which, const MExpression& value);
    // All six as given (F 0 unless given); no simplification.
    void setCoefficients(const MExpression& a, const MExpression& b, const MExpression& c,
                         const MExpression& d, const MExpression& e,
                         const MExpression& f = MExpression(0));

    MConicSection& copyCoefficients(const MConicSection& other);
    void setCoefficientsToZero();
    // Denominators cleared, then the common factor (which starts at A, or 1
    // when A is 0) divided out.
    void normalizeCoefficients();

    // A x² + C y² + B x + D y + E + F xy = 0, simplified.
    MEquation generalFormEquation() const;
    // A x² + F xy + C y² + B x + D y + E = 0 (in u and v when inUV).
    MEquation rotatedAxesGeneralForm(bool inUV) const;
    // The five terms but F spread at random over both sides.
    MEquation shuffledEquation() const;
    // (100 B + 100000 A, 100 D + 100000 C, 1000 E) rounded; a coefficient
    // without a value counts as 0. Returns the third.
    virtual int hashKey(int* first, int* second, int* third) const;
    // The largest |A| .. |E|; a coefficient without a value counts as 0.
    double largestCoefficient() const;
    // The conic in axes turned by degrees. False, nothing changed, when the
    // angle's exact sine or cosine is not known (only multiples of 15° and
    // odd multiples of 22.5° are).
    bool rotate(double degrees);

    virtual bool isValid() const = 0;
    virtual bool fitsOnGraph(int range) const = 0;
    virtual CString typeName() const = 0;
    virtual MEquation standardFormEquation() const = 0;
    virtual MExpression eccentricity() const = 0;

    // A square window -range..range with every display flag on.
    virtual MGeometryGraph* makeSquareGraph(int range, double size) const;
    // A new plane of that window and size with the conic drawn on it; null
    // (and no graph left) when the conic draws nothing there.
    virtual MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double height,
                                      double width, bool labelAxes, bool drawGrid,
                                      bool squareAspectRatio, bool labelScale) const;
    // The shape added to the graph, or null when nothing was drawn.
    virtual MShape* drawOnGraph(MGeometryGraph* graph) const = 0;
    virtual MGeometryGraph* makeFittedGraph(double size) const = 0;

    // Schema 2, A to E, F. Schema 1 has no F (it loads as 0).
    void Serialize(CArchive& ar) override;

protected:
    // The derived values of the kind are stale.
    virtual void coefficientsChanged() {}
    // Normalization without dropping derived values: for the kinds' setters,
    // whose values survive a change of scale.
    void normalizeKeepingValues();
    // The base record, then the kind's own version (newest `ownVersion`).
    // Loading reads everything before it changes anything, and then calls
    // coefficientsChanged().
    void serializeWithVersion(CArchive& ar, qint32 ownVersion);
    // R = B²C + AD² - 4ACE, unsimplified: completing both squares turns the
    // equation into A (x - h)² + C (y - k)² = R / 4AC.
    MExpression squaresNumerator() const;
    // The value of a coefficient, 0 when it has none.
    double valueOr0(int which) const;
    // True when the value exists; out untouched otherwise.
    bool valueOf(int which, double& out) const;

    MExpression m_coefficients[Count];

private:
    void zeroCoefficients();
    void readBaseRecord(CArchive& ar, MExpression* out) const;
};

// The sign test of the conic kinds: both have values and are both negative,
// both positive or both nearly zero.
bool sameSignValues(const MExpression& a, const MExpression& b);

// The x and y of a pair as doubles; false when either has no value.
class MOrderedPair;
bool pairValues(const MOrderedPair& p, double& x, double& y);
// A window of whole units around [x0, x1] x [y0, y1] balanced about the
// origin, with the graph made for it: the fitted graphs of the conic kinds.
// Null when a bound is not finite.
MGeometryGraph* makeFittedConicGraph(const MConicSection& conic, double x0, double x1, double y0,
                                     double y1, double size);
