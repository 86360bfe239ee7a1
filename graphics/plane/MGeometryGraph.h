#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/shapes/MShape.h"

class MEquation;
class MExpression;
class MInequality;
class MLineSegment;
class MMathObject;
class MOrderedPair;
class MPiecewiseFunction;
class MPointElement;
class MRange;
class MUserGraphElement;

// The coordinate plane that questions, answers and choices carry: a shape
// whose own children are its axes (at indexes 0 and 1), grid lines and scale
// numbers, and onto which curves, asymptotes, lines, points, bars, shaded
// regions and the teacher's drawing commands are added.
//
// The graph keeps its visible window in graph units (whole numbers) and its
// size in layout units; graph x and y map to layout x and y by two positive
// factors and no offset, sx = deviceWidth / (xMax - xMin) and
// sy = deviceHeight / (yMax - yMin), so the graph's origin is the layout
// origin. Every element in the tree is in layout units; the adding
// operations take elements in graph units and map them.
//
// A graph whose window is empty or whose size is not positive and finite
// (made by class name, or read from a damaged file) converts nothing: its
// conversions leave their arguments as they are, everything that adds to it
// returns null, and buildAxesAndGrid builds nothing. It still saves what it
// read.
//
// Sources by concern, all in graphics/plane/: the plane itself
// (MGeometryGraph.cpp), axes and grid (GraphAxes.cpp), function plotting
// (GraphPlotting.cpp), lines, markers and bars (GraphMarkers.cpp), relations
// and band shading (GraphRelations.cpp), systems and shading between curves
// (GraphSystems.cpp), the teacher's drawing commands (GraphCommands.cpp).
class MGeometryGraph : public MShape
{
    M_DECLARE_SERIAL(MGeometryGraph)

public:
    // Unit kinds of an axis: how angles are read and which steps are used.
    enum UnitKind : int
    {
        PlainNumbers = 1,
        Degrees = 2,
        Radians = 3,
    };

    // The window and size (height before width), variables "x" and "y",
    // then buildAxesAndGrid with the settings and unit kinds.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double deviceHeight, double deviceWidth,
                   int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                   const CString& name, int xUnitKind, int yUnitKind, int integerStepsOnly);
    // The window and size only; nothing is built.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double deviceHeight, double deviceWidth,
                   const CString& name);
    // Window 0..0 by 0..0, size 0 (what creation by class name makes).
    explicit MGeometryGraph(const CString& name = CString());
    MGeometryGraph(const MGeometryGraph& other);
    ~MGeometryGraph() override;

    // The shape (deep copy of every child) and every field.
    MGeometryGraph& assign(const MGeometryGraph& other);

    // --- window and variables (none of these rebuilds anything) ---
    void setRange(int xMin, int xMax, int yMin, int yMax, double deviceHeight, double deviceWidth);
    void setGraphRange(int xMin, int xMax, int yMin, int yMax);
    void setDeviceSize(double deviceHeight, double deviceWidth);
    void getRange(int& xMin, int& xMax, int& yMin, int& yMax) const;
    double deviceWidth() const { return m_deviceWidth; }
    double deviceHeight() const { return m_deviceHeight; }
    int xUnitKind() const { return m_xUnitKind; }
    int yUnitKind() const { return m_yUnitKind; }
    const CString& xVariable() const { return m_xVariable; }
    const CString& yVariable() const { return m_yVariable; }
    void setXVariable(CString name);
    void setYVariable(CString name);
    // sx (0 when the graph converts nothing).
    double deviceUnitsPerX() const;
    double deviceUnitsPerY() const;
    // The window is not empty and both sizes are positive and finite.
    bool hasUsableWindow() const;
    // Display code 91 (radians) on every node of e when the x axis (ofX) or
    // the y axis is in radians, else 90 (degrees).
    void setAngleMode(MExpression& e, bool ofX) const;
    // The angle code of an axis: 91 in radians, else 90.
    int angleCode(bool ofX) const;

    // --- conversions (virtual: other planes map differently) ---
    // e mapped by (x / sx, y / sy), in place.
    virtual void deviceToGraphElement(MGeometryElement* e) const;
    // e mapped by (sx x, sy y), in place; a shape maps all its children.
    virtual void graphToDeviceShape(MGeometryElement* e) const;
    virtual MPoint& deviceToGraphPoint(MPoint& p) const;
    // v divided in place; a new point equal to it.
    virtual MPoint deviceToGraphPointCopy(MVector& v) const;
    virtual MPoint& graphToDevicePoint(MPoint& p) const;
    virtual MPoint graphToDevicePointCopy(const MPoint& p) const;
    // v multiplied in place; a new point equal to it.
    virtual MPoint graphToDeviceVector(MVector& v) const;
    virtual double xLengthToDevice(double dx) const;
    virtual double yLengthToDevice(double dy) const;
    // xMin <= x <= xMax and yMin <= y <= yMax (graph units, bounds
    // included): 1, else 0.
    virtual int containsXY(const double* x, const double* y) const;
    virtual int containsPoint(const MPoint& p) const;

    // --- geometry helpers (graph units) ---
    // 1 when p lies outside the window shrunk by margin layout units
    // (strictly), else 0.
    int isNearEdge(MPoint p, double margin) const;
    // Where the segment (x1, y1)-(x2, y2) crosses the window's edge: of the
    // border lines it crosses strictly, the crossing that lies on the edge
    // itself and nearest the end that is inside (the first end when neither
    // or both are). 0, outputs untouched, when there is none.
    int borderCrossing(double x1, double y1, double x2, double y2, double& x, double& y) const;

    // --- adding elements given in graph units ---
    // Maps e and appends it (the graph owns it). Null, e deleted, when the
    // graph converts nothing.
    MGeometryElement* addInGraphUnits(MGeometryElement* e);
    // A dot (width 72) at p; null off the window.
    MPointElement* addPoint(MPoint p);
    // Maps only the first point of e (a point element's centre, a segment's
    // first end) and appends e. Null, e deleted, when the graph converts
    // nothing.
    MGeometryElement* addPointElement(MGeometryElement* e);
    // The child at 0 (1) when its name contains "X-Axis" ("Y-Axis").
    MLineSegment* findXAxis() const;
    MLineSegment* findYAxis() const;

    // --- axes, grid and scale numbers (GraphAxes.cpp) ---
    // Stores the unit kinds, then appends the axes (inserted at 0 and 1),
    // their names, grid lines and scale numbers as the flags ask. A second
    // call adds a second set.
    void buildAxesAndGrid(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                          int xUnitKind, int yUnitKind, int integerStepsOnly);

    // --- function plotting (GraphPlotting.cpp) ---
    // The graph of y = f(x) (isFunctionOfX 1) or x = f(y) (0): the "Curve"
    // shape inserted after what the graph held before, jump markers after
    // it, then the "Discontinuities" shape and the horizontal asymptote. The
    // curve, or null when no curve was drawn. minStep 0 or less is 0.01;
    // only the two ends of the domain are used.
    virtual MShape* plotFunction(const MExpression& f, int curveColour, int markColour,
                                 int isFunctionOfX, int markBreaks, int verticalAsymptotes,
                                 int horizontalAsymptote, double minStep, const MRange* domain);
    // The sampled "Curve" shape, not added (markers are added as it runs).
    MShape* plotCurve(MExpression f, int curveColour, double deviceUnitsPerSample,
                      int isFunctionOfX, double minStep, const MRange* domain, int markBreaks,
                      int markColour);
    // The "Discontinuities" shape (dashed vertical asymptotes, open circles
    // at holes) or null; not added.
    MShape* addAsymptotesAtDiscontinuities(MExpression f, int markColour, int isFunctionOfX,
                                           int markBreaks, int verticalAsymptotes,
                                           const MRange* domain);
    // The dashed "Horizontal Asymptote" or null; not added.
    MLineSegment* addHorizontalAsymptote(MExpression f, int markColour, int isFunctionOfX);

    // --- lines, markers and bars (GraphMarkers.cpp) ---
    // The line of a linear equation in x and y across the window, black,
    // width 20, arrowheads at both ends; null when e is no such line or the
    // line misses the window.
    MLineSegment* graphLine(MEquation e);
    // The dot at the evaluated pair (angles by the x axis's unit); null when
    // a coordinate has no value or the point is off the window.
    MPointElement* addPointFromPair(const MOrderedPair& p);
    // An open circle at the evaluated pair; null as addPointFromPair.
    MShape* makePointMarker(MOrderedPair p, int colour);
    // An open circle at p (a white dot under a ring of radius 40 in the
    // colour), appended; null off the window.
    MShape* addOpenDot(MPoint p, int colour);
    // The bars of a Riemann sum of f over [a, b] (mode 0 left, 1 right, 2
    // midpoint, 3 trapezoid, 4 lower, 5 upper), as "Bars" holding "Fill" and
    // "Stroke"; null when no bar was made or the width is not positive and
    // finite. Bars that would leave the window are left out.
    MShape* addAreaBars(MExpression f, int mode, double a, double b, double width, int strokeColour,
                        int strokeAlpha, int fillColour, int fillAlpha);

    // --- relations and band shading (GraphRelations.cpp) ---
    // The drawing of a typed math object (an expression, equation,
    // inequality, ordered pair or pair-like tuple) in the colour, line
    // widths times widthFactor; null when it draws nothing.
    MGeometryElement* graphRelation(MMathObject* m, int colour, double widthFactor);
    // The "Inequality" shape ("Boundary" and "Shading"), added; null when q
    // has no normal form or its boundary draws nothing.
    MShape* graphInequality(const MInequality* q, int curveColour, int markColour,
                            int shadingColour, int shadingAlpha, int markBreaks,
                            int verticalAsymptotes, int horizontalAsymptote, double minStep);
    // The band shading of one side of a boundary over the visible range.
    MShape* shadeInequality(const MExpression* boundary, int side, int isFunctionOfX, int colour,
                            int alpha);
    // side 1 below (left of) the boundary, 0 above (right of) it, from lo to
    // hi; added, or null when nothing was shaded.
    MShape* shadeSideOfCurve(MExpression boundary, int side, double lo, double hi,
                             int isFunctionOfX, int colour, int alpha);
    // lo..hi clipped to the sampled axis and put in order, the other axis's
    // range written; false when nothing is left.
    bool clipShadingRange(double* lo, double* hi, double* otherMin, double* otherMax,
                          int isFunctionOfX) const;

    // --- systems and shading between curves (GraphSystems.cpp) ---
    // The "System of Inequalities" shape, added; null (nothing added) when
    // an inequality has no normal form or a vertical line no value.
    MShape* graphSystemOfInequalities(const MInequality* inequalities, int count, int curveColour,
                                      int markColour, int shadingColour, int shadingAlpha,
                                      int markBreaks, int verticalAsymptotes,
                                      int horizontalAsymptote, double minStep, int setAngleModes);
    MShape* shadeSystemRegion(const MExpression* functions, const int* sides, int count, double lo,
                              double hi, int isFunctionOfX, int colour, int alpha);
    MShape* shadeBetweenCurves(const MExpression* f1, const MExpression* f2, int isFunctionOfX,
                               int colour, int alpha);
    MShape* shadeBetweenCurvesOver(MExpression f1, MExpression f2, double lo, double hi,
                                   int isFunctionOfX, int colour, int alpha);

    // --- the teacher's drawing commands (GraphCommands.cpp) ---
    // One typed line: a shape command, a system, a function or piecewise
    // command, a shade-between command, or plain math. The drawn element,
    // or null; error is emptied first and holds the message of a line that
    // was recognised but could not be drawn. Function and piecewise
    // commands draw straight into the graph and return null.
    MGeometryElement* drawUserCommand(CString command, int colour, double widthFactor,
                                      const CString& elementName, CString* error);
    MGeometryElement* drawShapeCommand(CString command, int colour, double widthFactor,
                                       const CString& elementName, CString* error);
    MShape* drawSystemCommand(CString command, int colour, double widthFactor,
                              const CString& elementName, CString* error);
    bool drawFunctionCommand(CString command, int colour, double widthFactor,
                             const CString& elementName, CString* error);
    bool drawPiecewiseCommand(CString command, int colour, double widthFactor,
                              const CString& elementName, CString* error);
    MShape* drawShadeBetweenCommand(CString command, int colour, double widthFactor,
                                    const CString& elementName, CString* error);
    // One stored line drawn; the element and the message kept in it.
    MGeometryElement* drawUserGraphElement(MUserGraphElement* element, CString* error);

    // The shape's record, then schema 2, the size, the window and the two
    // variable names. Schema 1 has no names ("x" and "y"); the unit kinds
    // are not stored (a loaded graph has kind 1). A damaged record changes
    // nothing.
    void Serialize(CArchive& ar) override;
    MGeometryElement* clone() const override;

private:
    // sx and sy; false when the graph converts nothing.
    bool scales(double& sx, double& sy) const;
    // The window's spans in 64 bits.
    qint64 xSpan() const { return qint64(m_xMax) - m_xMin; }
    qint64 ySpan() const { return qint64(m_yMax) - m_yMin; }
    void mapElement(MGeometryElement* e, double kx, double ky) const;

    // The grid lines and scale numbers of one axis (GraphAxes.cpp).
    void addGridLines(bool vertical, double step, double sx, double sy, double left, double right,
                      double bottom, double top, int strongGrey, int lightGrey);
    void addScaleLabels(bool xAxis, double step, const MExpression& stepExpression, double sx,
                        double sy, int textGrey);
    // The arc command's checks and drawing, after its five values were read
    // (centre x and y, radius, start and end angle in degrees): the added
    // spiral, or null with the message set.
    MGeometryElement* drawArcCommand(const double* values, int colour, double widthFactor,
                                     CString& message);
    // The width-factor and usage steps of the function and piecewise
    // commands: the pieces drawn straight onto the graph.
    void drawPiecewiseOnGraph(MPiecewiseFunction& function, int colour, double widthFactor);

    double m_deviceWidth = 0.0;
    double m_deviceHeight = 0.0;
    qint32 m_xMin = 0;
    qint32 m_xMax = 0;
    qint32 m_yMin = 0;
    qint32 m_yMax = 0;
    qint32 m_xUnitKind = PlainNumbers;
    qint32 m_yUnitKind = PlainNumbers;
    CString m_xVariable;
    CString m_yVariable;
};

// Brings an inequality to its normal form: y (or x) alone on the left, the
// boundary on the right not containing it. side 1 for "<" and "<=", 0 for
// ">" and ">="; isFunctionOfX 1 for y on the left. False (outputs untouched)
// when there is no such form.
bool inequalityBoundary(MInequality q, MExpression* boundary, int* side, int* isFunctionOfX);

// The two shapes of an inequality's boundary: each takes its first child's
// style with width 25 (first) or 30 (second) and passes it on; with dashed
// the second is dashed (code 7).
void styleBoundaryShapes(MShape* first, MShape* second, int dashed);
