#pragma once

#include "Common/composite/MPoint.h"
#include "graphics/shapes/MShape.h"

class MEquation;
class MExpression;
class MLineSegment;
class MRange;
class MSimplePolyLine;

// A polar grid and the curves r = f(θ) plotted on it: an MShape of figure
// elements in device units (1/1440 inch) around the pole at (0, 0), y up.
// The grid is concentric rings, 24 radii (every 15 degrees, angle labels on
// every second one) and magnitude labels along the polar axis; the curves
// and lines through the pole are appended as "Curve" shapes.
//
// A caller sets the display fields, calls buildGrid once, then adds points
// and curves. The graph has no record of its own: it saves, copies and
// loads as the plain MShape it holds, so its fields live only while it is
// being built.
//
// Polar points are MPoints with x = r (graph units) and y = θ (degrees).
//
// A grid that cannot be built (a diameter below 2 units, a size that is
// not positive and finite) stays empty and unbuilt: rMax and scale stay 0,
// and every point or curve added to it is refused.
//
// Sources: the grid (MPolarGraph.cpp), the curve sampling
// (MPolarCurveSampler.cpp).
class MPolarGraph : public MShape
{
public:
    // Angle unit codes: degree labels for 90, radian labels for any other.
    static constexpr int kDegrees = 90;
    static constexpr int kRadians = 91;

    explicit MPolarGraph(const CString& name = CString());
    MPolarGraph(const MPolarGraph& other);
    ~MPolarGraph() override;

    // --- display fields (set before buildGrid) ---
    bool showRadii() const { return m_showRadii; }
    void setShowRadii(bool on) { m_showRadii = on; }
    bool showRadiiLabels() const { return m_showRadiiLabels; }
    void setShowRadiiLabels(bool on) { m_showRadiiLabels = on; }
    int angleUnit() const { return m_angleUnit; }
    void setAngleUnit(int code) { m_angleUnit = code; }
    bool showMagnitudeLabels() const { return m_showMagnitudeLabels; }
    void setShowMagnitudeLabels(bool on) { m_showMagnitudeLabels = on; }
    bool showCircles() const { return m_showCircles; }
    void setShowCircles(bool on) { m_showCircles = on; }
    // Ring spacings of 1/10, 1/4 and 1/2 allowed.
    bool fractionalRings() const { return m_fractionalRings; }
    void setFractionalRings(bool on) { m_fractionalRings = on; }
    // The diameter of the grid area in device units (2880 is two inches).
    double sizeTwips() const { return m_sizeTwips; }
    void setSizeTwips(double twips) { m_sizeTwips = twips; }
    // The same diameter in graph units; half of it (rounded down) is the
    // nominal radius R.
    int diameterUnits() const { return m_diameterUnits; }
    void setDiameterUnits(int units) { m_diameterUnits = units; }
    // The outer radius is cut down to a whole number of rings.
    bool snapToRings() const { return m_snapToRings; }
    void setSnapToRings(bool on) { m_snapToRings = on; }

    // --- set by buildGrid ---
    // The radius of the outermost ring in graph units; 0 until built.
    int rMax() const { return m_rMax; }
    // Device units per graph unit; 0 until built.
    double scale() const { return m_scale; }
    using MShape::scale;
    // buildGrid has run with usable fields.
    bool isBuilt() const { return m_rMax > 0 && m_scale > 0.0; }

    // Computes rMax and scale and adds the grid groups the flags ask for
    // (circles, radii, radius labels, magnitude labels, in that order). A
    // second call adds a second grid. Unusable fields build nothing.
    void buildGrid();

    // The device point of a polar point: (r cos θ, r sin θ) x scale.
    MPoint polarToDevice(const MPoint& polar) const;

    // Moves the element from its polar position (an MPointElement's centre,
    // a line segment's first point) to device units and adds it; the graph
    // owns it. On an unbuilt grid the element is deleted and the result is
    // null.
    MGeometryElement* addPointElement(MGeometryElement* element);

    // Adds a shape "Curve" in the colour (0x00BBGGRR) holding r = f(θ) over
    // the θ range (degrees), or with throughPole the line through the pole
    // at the angle f evaluates to, and returns it. Null, adding nothing, on
    // an unbuilt grid, for a θ range that is not finite or spans more than
    // 100 turns, or for a line whose angle does not evaluate.
    MShape* plotExpression(const MExpression& f, const MRange& theta, bool throughPole, int color);
    // Recognises cot θ = c, tan θ = c and θ = c (lines through the pole),
    // r² = f(θ) and r = f(θ) (curves over θ from 1 to 360) and adds the
    // "Curve"; null, adding nothing, for any other form, for a line whose
    // angle does not evaluate, and on an unbuilt grid.
    MShape* plotEquation(const MEquation& equation, int color);

    // The ring spacing in graph units for a grid of halfSize device units
    // and nominal radius R: the first candidate whose rings lie more than
    // 150 device units apart (1/10, 1/4, 1/2 when fractional rings are
    // allowed; then 1, 2, 5; then a bounded power-of-ten search). When
    // exact is given it receives the spacing as an exact expression.
    static double chooseRingUnit(double halfSize, double R, MExpression* exact,
                                 bool fractionalAllowed);

    // The radius figure of the grid at the angle (degrees), length device
    // units long; the caller owns it.
    MLineSegment* makeRadius(int length, int angle) const;

    // --- curve sampling (MPolarCurveSampler.cpp) ---
    // A sample is valid at θ when f evaluates there to r with |r| <= rMax.
    bool isValidSample(const MExpression& f, char variable, double theta) const;
    // The sectioned sampling: a new shape "Curve" of polylines
    // "Section 1", "Section 2", ..., possibly none; null when a section's
    // sampling meets a failure or no gap follows a section that ended early.
    MShape* plotSections(const MExpression& f, const MRange& theta) const;
    // The simple sampling, every whole degree, broken where the curve leaves
    // the grid; a new shape "Curve", never null.
    MShape* plotSimple(const MExpression& f, const MRange& theta) const;
    // The first valid θ from `from` on (within 0.0001 degree); false when
    // there is none up to `to`.
    bool findSectionStart(const MExpression& f, char variable, double from, double to, double step,
                          double& out) const;
    // The last valid θ of the run starting at the valid `from`.
    bool findSectionEnd(const MExpression& f, char variable, double from, double to, double step,
                        double& out) const;
    // The first invalid θ after the valid `from`; false when the curve stays
    // valid up to `to`. Gaps narrower than the step may be walked over.
    bool findGapStart(const MExpression& f, char variable, double from, double to, double step,
                      double& out) const;

    // θ ranges beyond this many degrees (100 turns) plot nothing.
    static constexpr double kMaxThetaSpan = 36000.0;

private:
    // The first θ from `from` on (within 0.0001 degree) where the sample's
    // validity is `valid`; false when there is none up to `to`.
    bool findFirst(const MExpression& f, char variable, double from, double to, double step,
                   bool valid, double& out) const;
    void addCircles(const CString& ownName, int rings, double unit, int grey);
    void addRadii(const CString& ownName);
    void addMagnitudeLabels(int rings, double unit);
    // The line through the pole at θ0 degrees across the whole grid.
    MShape* addLineThroughPole(double theta0, int color, bool asPolyLineFigure);

    bool m_showRadii = true;
    bool m_showRadiiLabels = true;
    int m_angleUnit = kDegrees;
    bool m_showMagnitudeLabels = true;
    bool m_showCircles = true;
    bool m_fractionalRings = false;
    double m_sizeTwips = 0.0;
    int m_diameterUnits = 0;
    int m_rMax = 0;
    bool m_snapToRings = true;
    double m_scale = 0.0;
};
